/*
 * Drives the onboarding sequence through its transitions with steps that only record being entered
 * or left, so the tests can check order, stored progress, preferences and analytics without the
 * steps' own screens. The fixture enters an app with two guided matches and a known balance, and
 * Begin() puts a probe into it. The step id kept in local data is both input and result: a test
 * writes it to choose where the sequence starts or resumes, and reads it back after a transition.
 * The probes share one static log, which must exist before a probe builds its steps. The last
 * tests cover the manager that picks an onboarding by id.
 */
#include "Code/Tutorial/Onboarding/OnBoardingTutorial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/SceneLauncher.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Lobby/PlayFacade.h"
#include "Code/Tutorial/Onboarding/AskForPushesPermissionStep.h"
#include "Code/Tutorial/TutorialManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Storage/Preferences.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"
#include "Tests/Support/LogCapture.h"

using namespace VEDErire;

namespace {

using Lines = std::vector<std::string>;

// A step that notes when it is entered and left.
class RecordingStep : public IState {
public:
    // The log is shared between the steps of a probe, so lines from different steps stand in one
    // list in the order they happened.
    RecordingStep(std::string id, std::shared_ptr<Lines> log) : m_id(std::move(id)), m_log(std::move(log)) {}
    std::string GetID() const override { return m_id; }
    void OnEnter() override { m_log->push_back("enter " + m_id); }
    // A recording step never moves the sequence on by itself; the tests make the transitions.
    void OnUpdate() override {}
    void OnExit() override { m_log->push_back("exit " + m_id); }

private:
    std::string m_id;
    std::shared_ptr<Lines> m_log;
};

// The sequence with recording steps in the places of its own, but the real push-permission step.
class SequenceProbe : public OnBoardingTutorial {
public:
    // The probe is made by AddComponent without arguments, so the log reaches CreateSteps through
    // this static. The steps copy the pointer when they are built, so replacing it later does not
    // redirect steps that already exist.
    static inline std::shared_ptr<Lines> log;

    using OnBoardingTutorial::ContinueWithTutorial;
    using OnBoardingTutorial::SetTutorialStepAfterMatch;

    // Gives an empty string when the machine is in no state, so a test can compare ids without a
    // null check.
    std::string Current() const {
        IState* state = GetCurrentState();
        return state ? state->GetID() : std::string();
    }

protected:
    // The list holds no SHOW_MATCHES_EXPLANATION, and the resume test depends on that: the id has
    // a constant, yet the machine cannot enter it. Adding it here would change the result of that
    // row.
    FiniteStateMachine::States CreateSteps() override {
        FiniteStateMachine::States states;
        for (const char* id : {TRANSPARENT_LOGIN_NEW_AVATAR, MANUAL_LOGIN, MATCH_MAKING_1, MATCH_RESULT_1, SHOW_GG_STEP,
                               SHOW_GG_MATCHES_EXPLANATION, MATCH_MAKING_2, MATCH_RESULT_2, SHOW_PERSONAL_OFFER_STEP,
                               SHOW_BONUS_EXPLANATION_STEP, PENDING_LOGIN})
            states.push_back(std::make_shared<RecordingStep>(id, log));
        // Kept real because a test follows it to its effects: the permission flag in local data
        // and the end of the onboarding.
        states.push_back(std::make_shared<AskForPushesPermissionStep>(this));
        return states;
    }
};

// Builds a bet for two players whose prize is twice the fee. With a fee of 5 the amount is 5, and
// the total and the main prize are 10.
BetDefinition GuidedBet(const std::string& id, int order, float fee) {
    BetDefinition bet;
    bet.id = id;
    bet.currency = "GG";
    bet.amount = fee;
    bet.total = fee * 2;
    bet.entry = AmountType(fee, "GG");
    bet.mainPrize = AmountType(fee * 2, "GG");
    bet.multiPlayer = 2;
    bet.boxColor = "green";
    bet.sectionType = PlaySectionType::AllCompetitions;
    // The flag and the order mark the bet as a guided match; SetUp checks that order 1 can be
    // looked up among the onboarding's play modes.
    bet.isOnBoarding = true;
    bet.onBoardingOrder = order;
    return bet;
}

class OnBoardingTutorialTest : public Tests::LobbyTestBase {
protected:
    // The order matters: the log must exist before a probe is made, and the balance and matches
    // need the app that Enter() starts. The tests then count on 1000 practice money, 20 real money
    // and guided fees of 1 and 5.
    void SetUp() override {
        LobbyTestBase::SetUp();
        Engine::Screen::SetResolution(1080, 1920);
        UseEmptyTutorialScene();
        SequenceProbe::log = std::make_shared<Lines>();
        Enter({});
        run.Step();
        // The tests begin with a player who is not logged in.
        Data()->logged = false;
        // The connector holds a pointer to the fixture and appends the names of mobile events to
        // its list, in the order they are sent.
        analytics()->AddSendMobileAnalyticsEventConnector([this](const std::string& name) { mobile.push_back(name); });
        PlayerBalance balance;
        balance.fake = 1000;
        balance.real = 20;
        Data()->SetPlayerBalance(balance, false);
        Data()->GetPlayFacade()->AddMatches({GuidedBet("guided-1", 1, 1), GuidedBet("guided-2", 2, 5)}, false);
        // Without a first guided match the sign-up would end the onboarding at once, and the step
        // tests would fail for a misleading reason. The assertion stops the test here instead.
        ASSERT_TRUE(Data()->GetPlayFacade()->GetOnboardingPlayModeData(1));
    }
    // The tutorial scene's registration and the static log outlive a fixture object, so they are
    // cleared here, before the base takes its own part down.
    void TearDown() override {
        Engine::SceneManager::Unregister(SceneLauncher::TUTORIAL_SCENE);
        SequenceProbe::log.reset();
        LobbyTestBase::TearDown();
    }

    AnalyticsConnector* analytics() const { return manager->analytics(); }
    LocalDataManager* Local() const { return Data()->GetLocalData(); }

    // A fresh device's onboarding, begun at its first step.
    SequenceProbe* Begin() {
        // Makes a new holder on every call and leaves earlier probes alone, so a test that wants
        // only one at a time destroys the old one itself. The loops also clear the stored step
        // before calling, or the previous row's progress would still be there.
        Engine::GameObject* holder = Engine::GameObject::Create(TutorialManager::OBJECT_NAME);
        Engine::GameObject* made = Engine::Instantiate(
            Engine::Template("Probe", [](Engine::GameObject& root) { root.AddComponent<SequenceProbe>(); }, true),
            holder->transform());
        return made->GetComponent<SequenceProbe>();
    }
    // Counts exact names, so 0 means not sent and 1 means sent once since the test began.
    int Count(const std::string& name) const { return static_cast<int>(std::count(mobile.begin(), mobile.end(), name)); }

    // Never cleared within a test, so counts add up over several onboardings.
    Lines mobile;
};

TEST_F(OnBoardingTutorialTest, AFreshStartBeginsAtTheGuestProfileAndSendsTutorialStartOnce) {
    constexpr const char* SENT = "SIMPLE PUBLIC SERVER EVENT TRIGGERED : tutorialStart";
    // The analytics connector's lines show with the monitor's debug setting.
    Log::SetConfigSource([] {
        // Static because the source hands out a pointer to it, which must stay valid after the
        // lambda returns.
        static const ErrorMonitorConfig debug{true, "debug"};
        return &debug;
    });
    // An optional lets the capture be replaced: emplace destroys the old one before it makes the
    // next, so the second check cannot find the line written by the first start.
    std::optional<Engine::Testing::LogCapture> log;
    log.emplace();
    SequenceProbe* tutorial = Begin();
    EXPECT_TRUE(log->Has(Engine::LogType::Log, SENT));
    EXPECT_EQ(tutorial->Current(), OnBoardingTutorial::TRANSPARENT_LOGIN_NEW_AVATAR);
    EXPECT_EQ(Local()->GetTutorialStep(), OnBoardingTutorial::TRANSPARENT_LOGIN_NEW_AVATAR);
    EXPECT_TRUE(Local()->GetFirstTutorialStarted());
    EXPECT_TRUE(Local()->GetWalletTutorialHasBeenSeen());
    // A second onboarding on the same installation does not count as a first start.
    log.emplace();
    // Clears the step but not the mark that a first onboarding has started, which is the state of
    // a second onboarding on the same device.
    Local()->SetTutorialStep("", true);
    Begin();
    EXPECT_FALSE(log->Has(Engine::LogType::Log, SENT));
    // A player who came from a game's log-in button begins at the log-in.
    Data()->ComeFromLogin = true;
    // The stored step is not cleared here, so the log-in flag decides the start although the
    // earlier run has left a step behind.
    EXPECT_EQ(Begin()->Current(), OnBoardingTutorial::MANUAL_LOGIN);
    // The source is set on the log itself, not on the fixture, so it is removed here. The checks
    // above do not leave the test when they fail, so this line is still reached.
    Log::SetConfigSource({});
}

// What NextStep does from each step.
TEST_F(OnBoardingTutorialTest, NextStepFollowsTheSequencesTable) {
    // One transition: the step to start from, the stored TutorialMatches value, then the step
    // expected in the machine and the one expected in local data. The last two are separate
    // because a transition could update one and not the other.
    struct Row {
        const char* from;
        int tutorialMatches;
        const char* current;
        const char* stored;
    };
    const Row rows[] = {
        {OnBoardingTutorial::TRANSPARENT_LOGIN_NEW_AVATAR, 0, OnBoardingTutorial::TRANSPARENT_LOGIN_NEW_AVATAR,
         OnBoardingTutorial::TRANSPARENT_LOGIN_NEW_AVATAR},
        {OnBoardingTutorial::MANUAL_LOGIN, 0, OnBoardingTutorial::MATCH_MAKING_1, OnBoardingTutorial::MATCH_MAKING_1},
        {OnBoardingTutorial::PENDING_LOGIN, 0, OnBoardingTutorial::MATCH_MAKING_1, OnBoardingTutorial::MATCH_MAKING_1},
        {OnBoardingTutorial::MATCH_MAKING_1, 0, OnBoardingTutorial::MATCH_MAKING_1, OnBoardingTutorial::MATCH_MAKING_1},
        {OnBoardingTutorial::MATCH_MAKING_2, 0, OnBoardingTutorial::MATCH_MAKING_2, OnBoardingTutorial::MATCH_MAKING_2},
        {OnBoardingTutorial::MATCH_RESULT_1, 0, OnBoardingTutorial::SHOW_GG_STEP, OnBoardingTutorial::SHOW_GG_STEP},
        {OnBoardingTutorial::SHOW_GG_STEP, 0, OnBoardingTutorial::SHOW_GG_MATCHES_EXPLANATION,
         OnBoardingTutorial::SHOW_GG_MATCHES_EXPLANATION},
        // The practice money was explained already.
        {OnBoardingTutorial::SHOW_GG_STEP, 1, OnBoardingTutorial::SHOW_GG_STEP, OnBoardingTutorial::SHOW_GG_STEP},
        {OnBoardingTutorial::SHOW_GG_MATCHES_EXPLANATION, 0, OnBoardingTutorial::MATCH_MAKING_2,
         OnBoardingTutorial::MATCH_MAKING_2},
        {OnBoardingTutorial::MATCH_RESULT_2, 0, OnBoardingTutorial::SHOW_BONUS_EXPLANATION_STEP,
         OnBoardingTutorial::SHOW_BONUS_EXPLANATION_STEP},
        // That step ends the onboarding itself.
        {OnBoardingTutorial::SHOW_BONUS_EXPLANATION_STEP, 0, OnBoardingTutorial::SHOW_BONUS_EXPLANATION_STEP,
         OnBoardingTutorial::SHOW_BONUS_EXPLANATION_STEP},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.from) + " with TutorialMatches " + std::to_string(row.tutorialMatches));
        Local()->SetTutorialStep("", true);
        // This value decides the SHOW_GG_STEP rows: with 0 the sequence goes on to the matches
        // explanation, with 1 it stays where it is.
        Local()->SetTutorialMatches(row.tutorialMatches, true);
        SequenceProbe* tutorial = Begin();
        // Puts the machine straight into the row's step, without walking through the steps before
        // it.
        tutorial->SetStepID(row.from);
        // Drops the lines written by Begin and SetStepID, leaving only what NextStep itself
        // causes.
        SequenceProbe::log->clear();
        tutorial->NextStep();
        EXPECT_EQ(tutorial->Current(), row.current);
        EXPECT_EQ(Local()->GetTutorialStep(), row.stored);
        // Compared as strings, since comparing two const char pointers would compare addresses.
        // The row expects the same step before and after, so only the log can show that the step
        // was really left and entered again.
        if (std::string(row.from) == OnBoardingTutorial::TRANSPARENT_LOGIN_NEW_AVATAR) {
            EXPECT_EQ(*SequenceProbe::log, (Lines{"exit " + std::string(row.from), "enter " + std::string(row.from)}));
        }
        // Holds for both rows of this step: 0 is raised to 1, and 1 is not raised to 2.
        if (std::string(row.from) == OnBoardingTutorial::SHOW_GG_STEP) {
            EXPECT_EQ(Local()->GetTutorialMatches(), 1);
        }
        // Removes the row's probe and lets a frame pass before the next row makes its own.
        Engine::Destroy(tutorial->gameObject());
        run.Step();
    }
}

// A step the onboarding does not hold (the welcome chooser's create-account button names one)
// changes nothing and says so.
TEST_F(OnBoardingTutorialTest, AStepTheOnboardingDoesNotHoldChangesNothing) {
    SequenceProbe* tutorial = Begin();
    // A step other than the first, so that staying put can be told from falling back to the start
    // of the sequence.
    tutorial->SetStepID(OnBoardingTutorial::PENDING_LOGIN);
    // Begins after the setup, so the error found below comes from the SetState call.
    Engine::Testing::LogCapture log;
    tutorial->SetState("RegisterStep");
    EXPECT_EQ(tutorial->Current(), OnBoardingTutorial::PENDING_LOGIN);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "State: RegisterStep not in the FMS")) << log.All();
}

// The guided matches keep the practice balance less the fee; the second also the real balance.
TEST_F(OnBoardingTutorialTest, EachGuidedMatchStoresThePracticeBalanceLessItsFee) {
    SequenceProbe* tutorial = Begin();
    // Removes a value left from earlier, so that the missing key below proves the first match does
    // not store the real balance.
    Engine::Preferences::DeleteKey(OnBoardingTutorial::LAST_REAL_BALANCE);
    tutorial->EndTransparentSingUp();
    EXPECT_EQ(Local()->GetTutorialStep(), OnBoardingTutorial::MATCH_MAKING_1);
    // 1000 practice money less the first match's fee of 1.
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat(OnBoardingTutorial::LAST_FAKE_BALANCE), 999);
    EXPECT_FALSE(Engine::Preferences::HasKey(OnBoardingTutorial::LAST_REAL_BALANCE));
    EXPECT_TRUE(Local()->hasTransparentSignUp());
    // The sign-up's single-game road shows the play list's tutorial as seen, the others not.
    EXPECT_TRUE(Local()->GetPlayTutorialHasBeenSeen());
    EXPECT_FALSE(Local()->GetHistoryTutorialHasBeenSeen());
    // Readies the second match. The step is then set by hand to the matches explanation, whose
    // next step is MATCH_MAKING_2.
    tutorial->GoToSecondMatch();
    tutorial->SetStepID(OnBoardingTutorial::SHOW_GG_MATCHES_EXPLANATION);
    tutorial->NextStep();
    EXPECT_EQ(tutorial->matchStep, 2);
    EXPECT_EQ(Local()->GetTutorialStep(), OnBoardingTutorial::MATCH_MAKING_2);
    // 1000 less the second fee of 5. The result is not 994, because the stored amount is worked
    // out from the player's current balance, which this test never lowers, and not from the 999
    // stored before.
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat(OnBoardingTutorial::LAST_FAKE_BALANCE), 995);
    // The real balance is stored as it is, with no fee taken off.
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat(OnBoardingTutorial::LAST_REAL_BALANCE), 20);
}

// Without a guided match from the server the onboarding ends at once, on the play page.
TEST_F(OnBoardingTutorialTest, WithoutAGuidedMatchTheOnboardingEnds) {
    // The empty list takes the place of the two bets from SetUp, so the lookup for the first
    // guided match finds nothing.
    Data()->GetPlayFacade()->AddMatches({}, false);
    SequenceProbe* tutorial = Begin();
    tutorial->EndTransparentSingUp();
    EXPECT_EQ(Local()->GetTutorialStep(), TutorialBase::TUTORIAL_DONE);
    EXPECT_TRUE(Local()->GetInitialTutorialHasBeenSeen());
    EXPECT_FALSE(Local()->hasTransparentSignUp());
    // This road does send the event, unlike the closing routine tested further down.
    EXPECT_EQ(Count("Tutorial_End"), 1);
}

// The developer switch "ShowOnboarding" ends the onboarding after the sign-up, outside PRODUCTION.
TEST_F(OnBoardingTutorialTest, TheDeveloperSwitchIsHonouredOutsideProductionOnly) {
    // The guided matches from SetUp are present for all rows, so a stored TUTORIAL_DONE can only
    // come from the switch. The third row has the switch on but in PRODUCTION, and the fourth has
    // it off elsewhere; both go on to the first match.
    struct Row {
        ENVIRONMENT environment;
        int showOnboarding;
        const char* stored;
    };
    const Row rows[] = {
        {ENVIRONMENT::SAND_BOX, 1, TutorialBase::TUTORIAL_DONE},
        {ENVIRONMENT::DEVELOPMENT, 1, TutorialBase::TUTORIAL_DONE},
        {ENVIRONMENT::PRODUCTION, 1, OnBoardingTutorial::MATCH_MAKING_1},
        {ENVIRONMENT::SAND_BOX, 0, OnBoardingTutorial::MATCH_MAKING_1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(EnvironmentName(row.environment)) + " " + std::to_string(row.showOnboarding));
        auto settings = std::make_shared<SO_VedErireSettings>();
        settings->Value.Environment = row.environment;
        manager->SetSettings(settings);
        // The switch lives in the preferences, not in the settings, so each row writes it anew.
        // The last row writes 0 and leaves it off.
        Engine::Preferences::SetInt(OnBoardingTutorial::SHOW_ONBOARDING, row.showOnboarding);
        Local()->SetTutorialStep("", true);
        // Set to seen first, so that the false read below shows a real reset and not a default.
        Local()->SetHistoryTutorialHasBeenSeen(true, true);
        SequenceProbe* tutorial = Begin();
        tutorial->EndTransparentSingUp();
        EXPECT_EQ(Local()->GetTutorialStep(), row.stored);
        // Either road shows the screen explanations again.
        EXPECT_FALSE(Local()->GetHistoryTutorialHasBeenSeen());
        Engine::Destroy(tutorial->gameObject());
        run.Step();
    }
}

// A restart after the sign-in resumes at the stored step; what the machine does not hold begins
// the sequence again.
TEST_F(OnBoardingTutorialTest, AResumeEntersTheStoredStepOrTheFirstOne) {
    // Holds the step stored before the resume, the step expected in the machine and the step
    // expected in storage afterwards. A stored result step moves one further: MATCH_RESULT_1
    // becomes SHOW_GG_STEP in both places. An id the machine lacks is replaced in storage too, so
    // the next resume does not meet it again.
    struct Row {
        const char* stored;
        const char* current;
        const char* storedAfter;
    };
    const Row rows[] = {
        {OnBoardingTutorial::MATCH_MAKING_1, OnBoardingTutorial::MATCH_MAKING_1, OnBoardingTutorial::MATCH_MAKING_1},
        {OnBoardingTutorial::MATCH_MAKING_2, OnBoardingTutorial::MATCH_MAKING_2, OnBoardingTutorial::MATCH_MAKING_2},
        // The result was seen before the restart: on to the play page.
        {OnBoardingTutorial::MATCH_RESULT_1, OnBoardingTutorial::SHOW_GG_STEP, OnBoardingTutorial::SHOW_GG_STEP},
        {OnBoardingTutorial::MATCH_RESULT_2, OnBoardingTutorial::SHOW_BONUS_EXPLANATION_STEP,
         OnBoardingTutorial::SHOW_BONUS_EXPLANATION_STEP},
        {OnBoardingTutorial::SHOW_GG_STEP, OnBoardingTutorial::SHOW_GG_STEP, OnBoardingTutorial::SHOW_GG_STEP},
        {OnBoardingTutorial::MANUAL_LOGIN, OnBoardingTutorial::MANUAL_LOGIN, OnBoardingTutorial::MANUAL_LOGIN},
        {OnBoardingTutorial::PENDING_LOGIN, OnBoardingTutorial::PENDING_LOGIN, OnBoardingTutorial::PENDING_LOGIN},
        {OnBoardingTutorial::SHOW_MATCHES_EXPLANATION, OnBoardingTutorial::TRANSPARENT_LOGIN_NEW_AVATAR,
         OnBoardingTutorial::TRANSPARENT_LOGIN_NEW_AVATAR},
        {"NoSuchStep", OnBoardingTutorial::TRANSPARENT_LOGIN_NEW_AVATAR,
         OnBoardingTutorial::TRANSPARENT_LOGIN_NEW_AVATAR},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        Local()->SetTutorialStep("", true);
        SequenceProbe* tutorial = Begin();
        // Written after Begin, because a fresh start stores the first step and would overwrite the
        // row's value.
        Local()->SetTutorialStep(row.stored, true);
        tutorial->ContinueWithTutorial();
        EXPECT_EQ(tutorial->Current(), row.current);
        EXPECT_EQ(Local()->GetTutorialStep(), row.storedAfter);
        Engine::Destroy(tutorial->gameObject());
        run.Step();
    }
}

// After a guided match the stored step is entered again; an older stored matches explanation asks
// for the push permission, which ends the onboarding.
TEST_F(OnBoardingTutorialTest, AfterAMatchTheStoredStepIsEnteredAndTheOldExplanationAsksForPushes) {
    SequenceProbe* tutorial = Begin();
    Local()->SetTutorialStep(OnBoardingTutorial::MATCH_RESULT_1, true);
    // Differs from a resume: coming from the match, the player has yet to see the result, so
    // MATCH_RESULT_1 is entered and not skipped.
    tutorial->SetTutorialStepAfterMatch();
    EXPECT_EQ(tutorial->Current(), OnBoardingTutorial::MATCH_RESULT_1);

    // The flag must be off beforehand, or the check after the second call would prove nothing.
    ASSERT_FALSE(Local()->GetNotificationPermissionAsked());
    Local()->SetTutorialStep(OnBoardingTutorial::SHOW_MATCHES_EXPLANATION, true);
    tutorial->SetTutorialStepAfterMatch();
    EXPECT_TRUE(Local()->GetNotificationPermissionAsked());
    EXPECT_EQ(Local()->GetTutorialStep(), TutorialBase::TUTORIAL_DONE);
}

// The closing routine stores "DONE" before the finish, so "Tutorial_End" is not sent on its road;
// the bonus step's finish sends it.
TEST_F(OnBoardingTutorialTest, TheClosingRoutineSendsNoTutorialEndTheBonusFinishDoes) {
    SequenceProbe* tutorial = Begin();
    tutorial->SetStepID(OnBoardingTutorial::SHOW_PERSONAL_OFFER_STEP);
    // From the personal offer step this starts the closing routine. It stores the end at once but
    // finishes only after a wait, so the two are checked separately.
    tutorial->NextStep();
    EXPECT_EQ(Local()->GetTutorialStep(), TutorialBase::TUTORIAL_DONE);
    // The finish comes after the routine's wait.
    EXPECT_FALSE(Local()->GetFirstTutorialEnded());
    // A tenth of a second past the wait, so the finish has run by the time of the checks.
    run.RunFor(OnBoardingTutorial::FINISH_PRE_WAIT + 0.1);
    EXPECT_TRUE(Local()->GetInitialTutorialHasBeenSeen());
    EXPECT_EQ(Count("Tutorial_End"), 0);
    EXPECT_TRUE(Local()->GetFirstTutorialEnded());

    Local()->SetTutorialStep("", true);
    tutorial = Begin();
    tutorial->SetStepID(OnBoardingTutorial::SHOW_BONUS_EXPLANATION_STEP);
    // The stored step is not TUTORIAL_DONE here, so this finish sends the event. The count was 0
    // before, which makes the 1 below this call's own.
    tutorial->FinishTutorial();
    EXPECT_EQ(Count("Tutorial_End"), 1);
    // A second finish of a done onboarding sends nothing more.
    tutorial->FinishTutorial();
    EXPECT_EQ(Count("Tutorial_End"), 1);
}

// The onboarding of the device's id, the "X005" one when the id has none; no manager, no answer.
TEST_F(OnBoardingTutorialTest, TheManagerCreatesTheOnboardingOfTheIdOrTheDefaultOne) {
    struct Row {
        const char* id;
        const char* created;
    };
    // An id with its own entry, an id without one, and the default id itself.
    for (const Row& row : {Row{"X007", "X007"}, Row{"Z999", "X005"}, Row{"X005", "X005"}}) {
        SCOPED_TRACE(row.id);
        Local()->SetTutorialStep("", true);
        Data()->CurrentOnboardingId = row.id;
        Engine::GameObject* holder = Engine::GameObject::Create(TutorialManager::OBJECT_NAME);
        auto* chooser = holder->AddComponent<TutorialManager>();
        auto list = std::make_shared<SO_KeySceneObjectList>();
        // The same probe serves all entries, so only the Id of the created tutorial tells which
        // entry was chosen.
        const Engine::Template probe("Probe", [](Engine::GameObject& root) { root.AddComponent<SequenceProbe>(); },
                                     true);
        // The default is not the first entry, so a fallback that simply took the front of the list
        // would give X003 and fail the Z999 row.
        list->list = {{"X003", probe}, {TutorialManager::DEFAULT, probe}, {"X007", probe}};
        // The list must be in place before the frame below, in which the manager creates its
        // onboarding.
        chooser->tutorials = list;
        run.Step();
        ASSERT_NE(chooser->Tutorial(), nullptr);
        EXPECT_EQ(chooser->Tutorial()->Id, row.created);
        Engine::Destroy(holder);
        run.Step();
    }
    // IsDone follows the stored step, so it can be asked here although the holder with the manager
    // has been destroyed.
    Local()->SetTutorialStep(TutorialBase::TUTORIAL_DONE, true);
    EXPECT_TRUE(TutorialManager::IsDone());
    Local()->SetTutorialStep(OnBoardingTutorial::SHOW_GG_STEP, true);
    EXPECT_FALSE(TutorialManager::IsDone());
}

// A plain test without the fixture: no app is started, and the answer must be false and not a
// crash.
TEST(TutorialManagerWithoutApp, IsNotDone) {
    EXPECT_FALSE(TutorialManager::IsDone());
}

}  // namespace
