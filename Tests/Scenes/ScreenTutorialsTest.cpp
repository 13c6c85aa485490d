// The lobby's screens explain themselves on a first visit, once, through their sections.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "Code/Account/RegisterView.h"
#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/CharacterStepTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/GamesFacade.h"
#include "Code/Lobby/League/LayoutLeague.h"
#include "Code/Lobby/MyGames/LayoutGames.h"
#include "Code/Lobby/Play/LayoutPlay.h"
#include "Code/Lobby/Replays/SimpleReplayViews.h"
#include "Code/Tutorial/Elements/CharacterStepController.h"
#include "Code/Tutorial/Elements/OnBoardingCharacterStep.h"
#include "Code/Tutorial/Elements/TutorialElements.h"
#include "Code/Tutorial/Screens/ScreenExplanationSteps.h"
#include "Code/Tutorial/Screens/TutorialSections.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UISystem.h"
#include "Engine/Window/Window.h"
#include "Tests/Scenes/LobbySceneFixture.h"
#include "Tests/Support/ScreenChecks.h"
#include "Tests/Support/UiDriver.h"
#include "Tests/Support/RecordingAnalyticsFramework.h"

using namespace VEDErire;

namespace {

// Drives the lobby scene with simulated taps and checks which character explanation is on screen,
// which seen flag is stored and how often an analytics event goes out. The fixture clears the seen
// flags first; its helpers then open a tab, hand it data and step frames until the explanation
// takes a tap. The tests go screen by screen: play, register, games and league. The last group
// puts explanations straight onto their pages, without the sections that normally ask for them,
// and runs the text checks on what they draw.
constexpr int GAMES = 0;
constexpr int PLAY = 2;
constexpr int WALLET = 3;
constexpr int LEAGUE = 4;

// Builds a won match with an entry of 2 and earnings of 3.6 in the given currency. The id also
// names the video, so a replay test can tell from the address which match was opened: Match("old",
// "EUR", 5) is five days old and plays old.mp4.
MatchEndData Match(const std::string& id, const std::string& currency, int daysAgo) {
    MatchEndData match;
    match.id = id;
    match.matchId = id;
    match.status = "E";
    match.result = "W";
    // One instant feeds both the text and the date field, so the two cannot disagree about the
    // match's age.
    const Engine::DateTime when = Engine::DateTime::UtcNow().AddDays(-daysAgo);
    match.updated = when.ToRoundTrip();
    match.gameDate = when;
    match.bet.id = "bet-" + id;
    match.bet.name = "Duel";
    match.bet.currency = currency;
    match.bet.amount = 2;
    match.bet.total = 3.6f;
    match.bet.multiPlayer = 2;
    match.bet.entry = {2, currency};
    match.earnings = {{3.6f, currency}};
    match.position = 1;
    match.rivalName = "Ana";
    match.videoUrl = "https://videos.example/" + id + ".mp4";
    return match;
}

class ScreenTutorialsTest : public Tests::LobbySceneFixture {
protected:
    ScreenTutorialsTest() : LobbySceneFixture(540, 960, false) {}

    // As the first-run onboarding leaves them when it starts: no screen explained yet.
    void BeforeLobby() override {
        // The recorder is kept from here on, so Sent can also count what goes out before a test
        // body begins.
        recording = RecordAnalytics(manager->analytics());
        LocalDataManager* local = Local();
        // The braced list compiles only while the setters share one signature, because auto has to
        // deduce a single member pointer type. A screen with a new seen flag needs its setter
        // here, or its test starts from whatever value the storage holds.
        for (auto set : {&LocalDataManager::SetInitialTutorialHasBeenSeen, &LocalDataManager::SetHistoryTutorialHasBeenSeen,
                         &LocalDataManager::SetReplayTutorialHasBeenSeen, &LocalDataManager::SetPlayTutorialHasBeenSeen,
                         &LocalDataManager::SetRegisterTutorialHasBeenSeen,
                         &LocalDataManager::SetRegisterRewardTutorialHasBeenSeen,
                         &LocalDataManager::SetLeagueRealTutorialHasBeenSeen,
                         &LocalDataManager::SetLeagueFakeTutorialHasBeenSeen,
                         &LocalDataManager::SetLeagueNotDepositTutorialHasBeenSeen})
            (local->*set)(false, true);
    }

    LocalDataManager* Local() { return manager->GetDataManager()->GetLocalData(); }
    ViewsManager* Views() { return ui->viewManager(); }

    // Null when the scene has no tutorial elements or they hold no controller, so callers check
    // before use.
    CharacterStepController* Characters() {
        TutorialElements* elements = TutorialElements::Find();
        return elements ? elements->characterSteps.Get() : nullptr;
    }
    // The character explanation on screen, or "".
    std::string Shown() {
        // The empty string stands for three states: no controller, no current step, or a step that
        // is not active in the hierarchy. A test that expects "" therefore does not tell them
        // apart.
        CharacterStepController* characters = Characters();
        OnBoardingCharacterStep* step = characters ? characters->Current() : nullptr;
        return step && step->gameObject()->activeInHierarchy() ? step->CharacterStepID() : std::string();
    }
    // Waits for the explanation's buttons to take taps, then taps one as a finger would.
    void Tap(Engine::Ref<Engine::Button> OnBoardingCharacterStep::*button) {
        // A failed ASSERT in here returns from this helper only. The failure is recorded, but the
        // calling test goes on with its next line.
        CharacterStepController* characters = Characters();
        ASSERT_NE(characters, nullptr);
        OnBoardingCharacterStep* step = characters->Current();
        ASSERT_NE(step, nullptr);
        ASSERT_TRUE(run.StepUntil([&] { return step->NextEnabled(); }, 300)) << step->CharacterStepID();
        // The member pointer picks the button on whichever step is current, so one helper serves
        // them all. The parentheses are needed because the dot binds tighter than ->*.
        Engine::Button* target = (step->*button).Get();
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->gameObject()->activeInHierarchy());
        finger.Click(target->gameObject());
        // The steps let the click take effect before the caller looks at the screen again.
        run.Steps(2);
    }
    void Next() { Tap(&OnBoardingCharacterStep::_nextButton); }

    // Raises both events, the request to go to the page and the report that it is shown, so a tab
    // opens without a swipe being played.
    void GoTo(int page) {
        UIEvents::Trigger_GoLayout(page);
        UIEvents::Trigger_LayoutItemShown(page);
        run.Steps(3);
    }

    RecordingAnalyticsFramework* Analytics() { return recording; }
    // Null until BeforeLobby has run.
    RecordingAnalyticsFramework* recording = nullptr;
    // How often an engagement event went out with that property and value.
    int Sent(const std::string& name, const std::string& property, const std::string& value) {
        RecordingAnalyticsFramework* framework = Analytics();
        // -1 rather than 0, so that a test expecting no event fails when there is no recorder
        // instead of passing by accident.
        if (!framework) return -1;
        int count = 0;
        for (const auto& call : framework->Calls()) {
            if (call.name != name) continue;
            // Name, key and value must all match. A "History Explanation" event held as "Pressed"
            // is not counted when "Replay Explanation" is asked for, although both go out under
            // the same event name.
            for (const auto& [key, held] : call.properties)
                if (key == property && held == value) ++count;
        }
        return count;
    }

    // The games facade holds these matches, and the tab shows them and asks its explanations as
    // it does when the facade's load has answered.
    void AnswerGames(LayoutGames* games, std::vector<MatchEndData> matches) {
        // The order matters: the facade gets the matches and builds its end data before the tab
        // creates its sections, and the explanations are asked last, over a filled list.
        GamesFacade* facade = manager->GetDataManager()->GetGamesFacade();
        facade->SetMatchHistoryData(MatchEndDataList{std::move(matches)});
        facade->CreateEndData();
        games->CreateSections();
        ASSERT_TRUE(games->_historyTutorial && games->_replayTutorial);
        games->_historyTutorial();
        // Asked after the history, and only with a finished money match in the list. A list of GG
        // matches alone never gets this call, which is why the practice cases leave the replay
        // flag unset.
        if (games->HasAnyFinishedRealMatch()) games->_replayTutorial();
        run.Steps(3);
    }

    // The league tab once its data has answered, as the page asks its explanations then.
    LayoutLeague* AnswerLeague() {
        // The page is opened before the data arrives. The result is null when the league view is
        // missing or of another type, so each test asserts it before going on.
        GoTo(LEAGUE);
        auto* league = dynamic_cast<LayoutLeague*>(Views()->GetView(ViewTypes::LAYOUT_LEAGUE));
        if (league) {
            leagues.countdown = 86400000;
            // The page receives a pointer to the fixture's own object, and tests pass the same one
            // again to play a second visit.
            league->DataLeaguesLoaded(&leagues);
            run.Steps(2);
        }
        return league;
    }

    // Drives its input through the base fixture's frame runner, which exists by now because base
    // classes are built before these members.
    Tests::UiDriver finger{run};
    // A member and not a local of AnswerLeague, so the address handed to the page stays valid for
    // the whole test.
    LeaguesData leagues;
};

// ---- the play tab

TEST_F(ScreenTutorialsTest, ThePlayTabWaitsForTheOnboardingThenExplainsItsButtonOnce) {
    // Walks through four visits: one before the onboarding is over, one that starts the
    // explanation, one while it shows and one after it has been seen.
    ASSERT_NE(ui, nullptr);
    GoTo(PLAY);
    ASSERT_EQ(Views()->CurrentType(), ViewTypes::LAYOUT_PLAY);
    auto* play = dynamic_cast<LayoutPlay*>(Views()->Current());
    ASSERT_NE(play, nullptr);
    auto* section = play->GetComponent<TutorialPlay>();
    ASSERT_NE(section, nullptr);
    // Before the first-run onboarding is over nothing shows and the section stays.
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(section->IsRunning());

    // The stored flag alone starts nothing; the FastInit that follows makes the tab look at it
    // again, as a new visit would.
    Local()->SetInitialTutorialHasBeenSeen(true, true);
    play->FastInit();
    run.Steps(2);
    EXPECT_EQ(Shown(), CharacterStepTypes::SELECT_LAYOUT_PLAY_GAMES_EXPLANATION);
    Engine::GameObject* scaled = Engine::GameObject::Find(ShowLayoutPlayStep::TEMP_RECT_NAME);
    ASSERT_NE(scaled, nullptr);
    // The Ref turns false once the object is destroyed, whereas the raw pointer would dangle. That
    // makes the check after the tap possible.
    Engine::Ref<Engine::GameObject> scaledRef(scaled);
    // A second visit while it shows does not start it again.
    play->FastInit();
    run.Steps(1);
    EXPECT_EQ(Shown(), CharacterStepTypes::SELECT_LAYOUT_PLAY_GAMES_EXPLANATION);

    Next();
    // Closing takes several frames, so the rectangle and the character are checked only after
    // these steps.
    run.Steps(30);
    EXPECT_FALSE(scaledRef) << "the enlarged rectangle is destroyed";
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(Local()->GetPlayTutorialHasBeenSeen());
    EXPECT_EQ(Sent("Ob_Games_Layout_Play", "Select Games Explanation", "Pressed"), 1);
    // The section is gone from the tab, so the pointer taken at the start of the test must not be
    // used from here on.
    EXPECT_EQ(play->GetComponent<TutorialPlay>(), nullptr);

    // With neither a section nor an unset flag left, this visit has nothing to explain.
    play->FastInit();
    run.Steps(2);
    EXPECT_EQ(Shown(), "");
}

// Calls ShowRegisterReward twice, before and after the onboarding flag is set, and expects only
// the second call to show the explanation.
TEST_F(ScreenTutorialsTest, TheRegisterRewardOpensTheRegisterScreenFromItsGreenButton) {
    ASSERT_NE(ui, nullptr);
    GoTo(PLAY);
    auto* play = dynamic_cast<LayoutPlay*>(Views()->Current());
    ASSERT_NE(play, nullptr);
    // Before the onboarding is over it shows nothing.
    play->ShowRegisterReward();
    run.Steps(2);
    EXPECT_EQ(Shown(), "");
    Local()->SetInitialTutorialHasBeenSeen(true, true);
    // Keeps the play tab's own explanation out of the way, so that the reward is the one on
    // screen.
    Local()->SetPlayTutorialHasBeenSeen(true, true);
    // Without this flag the register screen would explain itself as soon as the green button opens
    // it, and the check for an empty screen below would fail.
    Local()->SetRegisterTutorialHasBeenSeen(true, true);
    play->ShowRegisterReward();
    run.Steps(2);
    EXPECT_EQ(Shown(), CharacterStepTypes::REGISTER_REWARD_EXPLANATION);

    Tap(&OnBoardingCharacterStep::_greenButton);
    run.Steps(30);
    EXPECT_EQ(Views()->CurrentType(), ViewTypes::REGISTER);
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(Local()->GetRegisterRewardTutorialHasBeenSeen());
    EXPECT_EQ(Sent("Ob_Games_Layout_Play", "Show Register reward explanation", "Pressed"), 1);
}

// ---- the register screen

TEST_F(ScreenTutorialsTest, TheRegisterScreenExplainsItselfOnItsFirstOpeningOnly) {
    // Opens the screen twice. The flag stored by the first explanation is what keeps the second
    // opening quiet.
    ASSERT_NE(ui, nullptr);
    Views()->OpenRegister(nullptr);
    run.Steps(2);
    ASSERT_EQ(Views()->CurrentType(), ViewTypes::REGISTER);
    EXPECT_EQ(Shown(), CharacterStepTypes::REGISTER_EXPLANATION);
    Next();
    run.Steps(30);
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(Local()->GetRegisterTutorialHasBeenSeen());
    // No onboarding runs, so nothing else ends; the screen stays.
    EXPECT_EQ(Views()->CurrentType(), ViewTypes::REGISTER);

    Views()->GoBack();
    run.Steps(2);
    Views()->OpenRegister(nullptr);
    run.Steps(2);
    EXPECT_EQ(Shown(), "");
}

// ---- the games tab

struct HistoryCase {
    // Serves as both the test's suffix and its printed parameter, so it has to be unique and made
    // of letters, digits or underscores.
    const char* name;
    // Copied into the settings' IsMultiGames; true adds a second history step.
    bool multiGame;
    std::vector<MatchEndData> matches;
    std::vector<std::string> explanations;  // in order, before the section ends
    bool replay;                            // the replay explanation follows
};

// GoogleTest finds this through the type's namespace and prints the name where it would otherwise
// dump the bytes of the struct.
void PrintTo(const HistoryCase& c, std::ostream* out) { *out << c.name; }

// Joins the lobby fixture with the parameter, so each case starts on a freshly set up lobby with
// its flags cleared.
class HistoryExplanations : public ScreenTutorialsTest, public ::testing::WithParamInterface<HistoryCase> {};

// Taps through the listed history steps, then either ends there or follows the replay explanation
// into the video view.
TEST_P(HistoryExplanations, TheGamesTabExplainsTheHistoryThenTheReplayWhenAMoneyMatchIsListed) {
    const HistoryCase& c = GetParam();
    ASSERT_NE(ui, nullptr);
    GoTo(GAMES);
    auto* games = dynamic_cast<LayoutGames*>(Views()->Current());
    ASSERT_NE(games, nullptr);
    // Set before AnswerGames, which already starts the first explanation.
    manager->Settings()->Value.IsMultiGames = c.multiGame;
    AnswerGames(games, c.matches);
    ASSERT_TRUE(games->HasAnySectionsActive());
    // One tap per step. PracticeOnlyMultiGame passes twice, first with HISTORIAL_EXPLANATION and
    // then with HISTORIAL_EXPLANATION_2, while the single game cases pass once.
    for (const std::string& explanation : c.explanations) {
        EXPECT_EQ(Shown(), explanation);
        Next();
    }
    run.Steps(30);
    EXPECT_TRUE(Local()->GetHistoryTutorialHasBeenSeen());
    EXPECT_EQ(Sent("Ob_Games_Layout_Play", "History Explanation", "Pressed"), 1);
    // Practice lists end here. The replay flag has to stay unset, so that the replay can still be
    // explained once a money match is listed.
    if (!c.replay) {
        EXPECT_EQ(Shown(), "");
        EXPECT_FALSE(Local()->GetReplayTutorialHasBeenSeen());
        EXPECT_EQ(games->GetComponent<TutorialHistory>(), nullptr);
        return;
    }
    EXPECT_EQ(Shown(), CharacterStepTypes::HISTORIAL_EXPLANATION_3);
    // The tab refreshed meanwhile: the replay is not explained a second time.
    games->_historyTutorial();
    // Both callbacks run while the replay step is still open; the event count of 1 further down
    // shows that they added no second round.
    games->_replayTutorial();
    run.Steps(3);
    Next();
    run.Steps(30);
    EXPECT_EQ(Views()->CurrentType(), ViewTypes::SIMPLE_REPLAY_PORTRAIT);
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(Local()->GetReplayTutorialHasBeenSeen());
    EXPECT_EQ(Sent("Ob_Games_Layout_Play", "Replay Explanation", "Pressed"), 1);
    // The replays' own section, idle until now, removes itself on the next answer of the tab.
    games->_replayTutorial();
    // The section is removed while the frames are stepped, so it is looked up only afterwards.
    run.Steps(2);
    EXPECT_EQ(games->GetComponent<TutorialReplay>(), nullptr);
    EXPECT_EQ(Sent("Ob_Games_Layout_Play", "Replay Explanation", "Pressed"), 1);
    // The oldest money match is the one replayed.
    auto* replay = dynamic_cast<SimpleReplayPortraitView*>(Views()->Current());
    ASSERT_NE(replay, nullptr);
    // Traced with the case's matches: gg is the oldest at nine days but is not played for money,
    // and of the two EUR matches old, at five days, comes before new, at one day.
    EXPECT_EQ(replay->videoAddress(), "https://videos.example/old.mp4");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HistoryExplanations,
    ::testing::Values(
        HistoryCase{"PracticeOnlySingleGame", false, {Match("p-1", "GG", 1)},
                    {CharacterStepTypes::HISTORIAL_EXPLANATION}, false},
        HistoryCase{"PracticeOnlyMultiGame", true, {Match("p-1", "GG", 1)},
                    {CharacterStepTypes::HISTORIAL_EXPLANATION, CharacterStepTypes::HISTORIAL_EXPLANATION_2},
                    false},
        HistoryCase{"MoneyMatches",
                    false,
                    {Match("new", "EUR", 1), Match("old", "EUR", 5), Match("gg", "GG", 9)},
                    {CharacterStepTypes::HISTORIAL_EXPLANATION},
                    true}),
    [](const ::testing::TestParamInfo<HistoryCase>& info) { return std::string(info.param.name); });

// Covers the replay explanation starting by itself, with no history explanation before it.
TEST_F(ScreenTutorialsTest, AReturningPlayerGetsOnlyTheReplayExplanation) {
    ASSERT_NE(ui, nullptr);
    // Stored before the tab opens, so the history section already finds itself seen when the
    // answer arrives.
    Local()->SetHistoryTutorialHasBeenSeen(true, true);
    GoTo(GAMES);
    auto* games = dynamic_cast<LayoutGames*>(Views()->Current());
    ASSERT_NE(games, nullptr);
    AnswerGames(games, {Match("old", "EUR", 3)});
    EXPECT_EQ(games->GetComponent<TutorialHistory>(), nullptr) << "the seen history section removes itself";
    EXPECT_EQ(Shown(), CharacterStepTypes::HISTORIAL_EXPLANATION_3);
    Next();
    run.Steps(30);
    EXPECT_EQ(Views()->CurrentType(), ViewTypes::SIMPLE_REPLAY_PORTRAIT);
    EXPECT_TRUE(Local()->GetReplayTutorialHasBeenSeen());
    // The count has to be exactly 0; a missing recorder would give -1 and fail here.
    EXPECT_EQ(Sent("Ob_Games_Layout_Play", "History Explanation", "Pressed"), 0);
}

// An empty list must not use up the explanation: nothing shows and the flag stays unset.
TEST_F(ScreenTutorialsTest, AnEmptyGamesTabShowsNothingAndExplainsOnTheNextAnswer) {
    ASSERT_NE(ui, nullptr);
    GoTo(GAMES);
    auto* games = dynamic_cast<LayoutGames*>(Views()->Current());
    ASSERT_NE(games, nullptr);
    AnswerGames(games, {});
    EXPECT_FALSE(games->HasAnySectionsActive());
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(Local()->GetHistoryTutorialHasBeenSeen());
    // The section is still attached, and a later answer with matches needs it there to have
    // something to start.
    ASSERT_NE(games->GetComponent<TutorialHistory>(), nullptr);
}

// ---- the league tab

TEST_F(ScreenTutorialsTest, WithoutADepositTheMoneyLeagueLeadsToTheWalletAndItsSectionStays) {
    // Follows the green button of the second league step to the wallet. This way out stores the
    // money league's flag but sends no closing event.
    ASSERT_NE(ui, nullptr);
    LayoutLeague* league = AnswerLeague();
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(Shown(), CharacterStepTypes::LEAGUE_REAL_EXPLANATION);
    Next();
    EXPECT_EQ(Shown(), CharacterStepTypes::LEAGUE_REAL_EXPLANATION_2);
    Tap(&OnBoardingCharacterStep::_greenButton);
    run.Steps(30);
    EXPECT_EQ(Views()->CurrentType(), ViewTypes::LAYOUT_WALLET);
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(Local()->GetLeagueRealTutorialHasBeenSeen());
    // Only the path through the ranking, in the next test, stores this flag.
    EXPECT_FALSE(Local()->GetLeagueNotDepositTutorialHasBeenSeen());
    EXPECT_EQ(Sent("Ob_Games_Layout_Play", "Real League Explanation Tutorial", "Pressed"), 0);
    EXPECT_NE(league->GetComponent<TutorialLeagueReal>(), nullptr) << "the section stays on the tab";
}

TEST_F(ScreenTutorialsTest, AfterADepositTheMoneyLeagueExplainsTheRankingAndClosesOnce) {
    ASSERT_NE(ui, nullptr);
    // Has to be set before AnswerLeague, which asks the explanations. With a deposit the first
    // step leads to the ranking, without one to the wallet step.
    manager->GetDataManager()->GetPlayerData().depositDone = true;
    LayoutLeague* league = AnswerLeague();
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(Shown(), CharacterStepTypes::LEAGUE_REAL_EXPLANATION);
    Next();
    // The ranking request answers (here without a server), then the ranking is explained.
    ASSERT_TRUE(run.StepUntil([&] { return Shown() == CharacterStepTypes::LEAGUE_RANKING_EXPLANATION; }, 2000));
    // Closes the ranking step, which completes the explanation and sends its event.
    Next();
    run.Steps(30);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Sent("Ob_Games_Layout_Play", "Real League Explanation Tutorial", "Pressed"), 1);
    // The league information popup closes the explanation a second time: no second event.
    run.RunFor(LayoutLeague::INFO_POPUP_DELAY + 1);
    // Runs one second past the popup's delay, so the popup's own close has happened by the time
    // the event is counted again.
    EXPECT_EQ(Sent("Ob_Games_Layout_Play", "Real League Explanation Tutorial", "Pressed"), 1);
    EXPECT_TRUE(Local()->GetLeagueRealTutorialHasBeenSeen());
    EXPECT_TRUE(Local()->GetLeagueNotDepositTutorialHasBeenSeen());

    // On the next visit the practice league's section finishes at once behind it.
    league->DataLeaguesLoaded(&leagues);
    // Nothing is tapped on this visit, yet the practice league's flag ends up stored.
    run.Steps(30);
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(Local()->GetLeagueFakeTutorialHasBeenSeen());
}

TEST_F(ScreenTutorialsTest, ABuildWithoutPaymentsExplainsThePracticeLeague) {
    ASSERT_NE(ui, nullptr);
    // Set before the league data arrives, so the page picks the practice league from the start.
    manager->Settings()->Value.BuildType = BUILD_TYPE::NoPayments;
    LayoutLeague* league = AnswerLeague();
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(Sent("LeaguesScreen", "unlock", "Fake"), 1);
    EXPECT_EQ(Shown(), CharacterStepTypes::LEAGUE_FAKE_EXPLANATION);
    Next();
    // The ranking step waits for an answer that takes an unknown number of frames, so the test
    // polls for it instead of stepping a fixed count.
    ASSERT_TRUE(run.StepUntil([&] { return Shown() == CharacterStepTypes::LEAGUE_RANKING_EXPLANATION; }, 2000));
    Next();
    run.RunFor(LayoutLeague::INFO_POPUP_DELAY + 1);
    EXPECT_EQ(Sent("Ob_Games_Layout_Play", "Fake League Explanation Tutorial", "Pressed"), 1);
    EXPECT_TRUE(Local()->GetLeagueFakeTutorialHasBeenSeen());
    // Still unset after the practice explanation; the second visit below is what stores it.
    EXPECT_FALSE(Local()->GetLeagueRealTutorialHasBeenSeen());
    // On the next visit the money league's explanation ends at once in such a build, with its
    // event once.
    league->DataLeaguesLoaded(&leagues);
    run.Steps(30);
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(Local()->GetLeagueRealTutorialHasBeenSeen());
    EXPECT_EQ(Sent("Ob_Games_Layout_Play", "Real League Explanation Tutorial", "Pressed"), 1);
}

}  // namespace

namespace {

// ---- what a person sees: each explanation over its page passes the screen checks

struct ShownCase {
    const char* name;
    // One of the page constants at the top, passed on to GoTo.
    int page;
    const char* explanation;
};

// Makes a failing case print its name instead of its raw bytes.
void PrintTo(const ShownCase& c, std::ostream* out) { *out << c.name; }

// Shares the fixture with the tests above, so the explanations appear over the same lobby at the
// same size.
class ExplanationScreens : public ScreenTutorialsTest, public ::testing::WithParamInterface<ShownCase> {};

// Opens the page, shows one explanation on it, draws the frame and reports each text problem found
// inside that explanation.
TEST_P(ExplanationScreens, AnExplanationOverItsPageShowsNoOverlappingSpilledOrNamingText) {
    const ShownCase& c = GetParam();
    ASSERT_NE(ui, nullptr);
    GoTo(c.page);
    TutorialElements* elements = TutorialElements::Get();
    ASSERT_NE(elements, nullptr);
    // Asked directly from the controller, past sections and flags. That way a later step such as
    // HISTORIAL_EXPLANATION_2 can be drawn without tapping through the one before it.
    elements->characterSteps->ShowCharacterStep(c.explanation, nullptr, [] {});
    run.RunFor(1.5);
    // Shown returns a std::string, so this compares the text and not two pointers.
    ASSERT_EQ(Shown(), c.explanation);
    // Drawn first, because the optional screenshot and the draw list check below both look at the
    // result.
    Engine::Window::Get().RenderToTexture();
    // The pictures for a person to look at, when asked for.
    if (const char* keep = std::getenv("ZUV_KEEP_EXPLANATION_SHOTS"))
        Engine::Window::Get().SaveScreenshot(std::string(keep) + "/" + c.name + ".png");
    Tests::ScreenCheckNames names;
    names.AddSceneNames();
    // Stops the test when the table cannot be loaded, since the checks would otherwise run without
    // its words.
    ASSERT_TRUE(names.AddTableWords("Localization/Texts.tsv"));
    Tests::ScreenCheckOptions options;
    // Has to equal the size the fixture gives the screen in its constructor.
    options.screenSize = {540, 960};
    // Only what the explanation draws: the page under it has its own gallery checks.
    const std::string root = Tests::ObjectPath(Characters()->Current()->gameObject());
    // rfind with position 0 can match only at the very start, so this keeps findings whose path
    // begins with the explanation's own. ADD_FAILURE does not stop the loop, and one run lists
    // them all.
    for (const Tests::ScreenFinding& f : Tests::CheckScreen(Engine::UISystem::Get().DrawList(), names, options))
        if (f.path.rfind(root, 0) == 0) ADD_FAILURE() << f.Describe();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExplanationScreens,
    ::testing::Values(ShownCase{"History", GAMES, CharacterStepTypes::HISTORIAL_EXPLANATION},
                      ShownCase{"HistoryGames", GAMES, CharacterStepTypes::HISTORIAL_EXPLANATION_2},
                      ShownCase{"Replay", GAMES, CharacterStepTypes::HISTORIAL_EXPLANATION_3},
                      ShownCase{"PlayButton", PLAY, CharacterStepTypes::SELECT_LAYOUT_PLAY_GAMES_EXPLANATION},
                      ShownCase{"RegisterReward", PLAY, CharacterStepTypes::REGISTER_REWARD_EXPLANATION},
                      ShownCase{"MoneyLeague", LEAGUE, CharacterStepTypes::LEAGUE_REAL_EXPLANATION},
                      ShownCase{"MoneyLeagueWallet", LEAGUE, CharacterStepTypes::LEAGUE_REAL_EXPLANATION_2},
                      ShownCase{"PracticeLeague", LEAGUE, CharacterStepTypes::LEAGUE_FAKE_EXPLANATION},
                      ShownCase{"Ranking", LEAGUE, CharacterStepTypes::LEAGUE_RANKING_EXPLANATION},
                      ShownCase{"Register", PLAY, CharacterStepTypes::REGISTER_EXPLANATION}),
    [](const ::testing::TestParamInfo<ShownCase>& info) { return std::string(info.param.name); });

}  // namespace
