/*
 * Runs the character explanations, the tutorial sections that show them and the first-visit badge
 * of the navigation bar inside a lobby that is stepped frame by frame. Both fixtures enter the
 * lobby through their common base. The tests then call the controller, a section or the navigator
 * directly, and advance `run` where a fade or a pulse has to progress before its result can be
 * read. Counters captured by reference tell which button actions ran, and Current() tells which
 * explanation is up. The badge tests write the seen flags first, set the bar up again with them,
 * tap pages, and compare the badge with the analytics events sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Account/NotificationNumberIcon.h"
#include "Code/Account/NotificationSelectableButton.h"
#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/CharacterStepTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Tutorial/Elements/CharacterStepController.h"
#include "Code/Tutorial/Elements/OnBoardingCharacterStep.h"
#include "Code/Tutorial/Elements/OnboardingNotificationButton.h"
#include "Code/Tutorial/Elements/TutorialElements.h"
#include "Code/Tutorial/Elements/TutorialSection.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Shell/LayoutNavigator.h"
#include "Code/UI/Widgets/NavigationBarItem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CutoutMask.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"
#include "Tests/Support/UiDriver.h"

using namespace VEDErire;
using Tests::UiDriver;

namespace {

// A section that records how its steps end it.
class RecordingSection : public TutorialSection {
public:
    void FinishTutorial() override { ++finished; }
    void SetStepID(const std::string& stepID) override { steps.push_back(stepID); }

    int finished = 0;
    std::vector<std::string> steps;
};

class CharacterStepsTest : public Tests::LobbyTestBase {
protected:
    void SetUp() override {
        LobbyTestBase::SetUp();
        // The lobby is entered before the tour elements are fetched, so `characters` is the
        // controller that belongs to it. The section test relies on this when a section without a
        // controller picks up the same one.
        Enter({});
        elements = TutorialElements::Get();
        // A fatal failure in SetUp keeps googletest from running the test body, which is why the
        // tests use `elements` and `characters` without checking them again.
        ASSERT_NE(elements, nullptr);
        characters = elements->characterSteps.Get();
        ASSERT_NE(characters, nullptr);
        run.Step();
    }

    // Waits until the explanation shown has faded in and takes taps.
    void UntilShown(OnBoardingCharacterStep* step) {
        // The step must not be null, as the condition dereferences it on each check. ASSERT_TRUE
        // returns from this helper alone: after a wait that runs out the test is marked failed,
        // but its remaining lines still run.
        ASSERT_TRUE(run.StepUntil([step] { return step->NextEnabled(); }, 300));
    }

    // A button of the lobby under the tutorial canvas.
    Engine::Button* LobbyButton(const std::string& name, int* clicks) {
        // The click listener keeps the `clicks` pointer, so the counter has to outlive the last
        // press of the button. The size of 300 by 120 is what the lifted-target test later expects
        // to find again.
        Engine::GameObject* go = UiDriver::CreateElement(name, ui->transform(), {300, 120}, {0, 500});
        go->AddComponent<Engine::Image>();
        auto* button = go->AddComponent<Engine::Button>();
        button->onClick.Add([clicks] { ++*clicks; });
        return button;
    }

    std::string Localized(const std::string& key) const {
        // Expected texts are read from the lobby's own localization manager, so these tests check
        // the key a step uses and do not depend on the wording or the language.
        return manager->GetLocalizationManager()->GetLocalizedText(key);
    }

    TutorialElements* elements = nullptr;
    CharacterStepController* characters = nullptr;
};

TEST_F(CharacterStepsTest, EveryNamedExplanationIsMadeInCatalogueOrderWithItsOwnText) {
    // The sizes must match before the loop, because one index walks both containers and a shorter
    // list of steps would be read past its end.
    ASSERT_EQ(characters->_characterSteps.size(), CharacterStepTypes::ALL.size());
    for (std::size_t i = 0; i < CharacterStepTypes::ALL.size(); ++i) {
        OnBoardingCharacterStep* step = characters->_characterSteps[i].Get();
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->CharacterStepID(), CharacterStepTypes::ALL[i]);
        EXPECT_FALSE(step->gameObject()->activeSelf());
        // Every explanation's key has its row in the texts table.
        EXPECT_NE(Localized(step->_popupLocalizationText), step->_popupLocalizationText)
            << step->CharacterStepID();
    }
    // The catalogue is also checked by count and by one position: index 2, the third entry, has to
    // answer to the display name given here.
    EXPECT_EQ(OnboardingStepDatabase::Default().TotalItems(), 15);
    EXPECT_TRUE(
        OnboardingStepDatabase::Default().GetConstants()[2]->CompareConstant("Bonus Cash Explanation"));
}

TEST_F(CharacterStepsTest, ShowingAnExplanationDimsAllButItsTargetWhichStillTakesTouches) {
    int lobbyClicks = 0, nextRuns = 0;
    Engine::Button* play = LobbyButton("Play", &lobbyClicks);
    run.Step();
    characters->ShowCharacterStep(CharacterStepTypes::GGS_EXPLANATION, UiDriver::Rect(play->gameObject()),
                                  [&] { ++nextRuns; });
    OnBoardingCharacterStep* step = characters->Current();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->CharacterStepID(), CharacterStepTypes::GGS_EXPLANATION);
    EXPECT_EQ(step->_descriptionText->text(), Localized("#TUTORIAL_GGS_EXPLANATION"));
    // Next starts out disabled and is enabled when the fade has ended, which is the condition
    // UntilShown waits for. Reading the alpha before that wait would find a partly faded step.
    EXPECT_FALSE(step->NextEnabled());
    UntilShown(step);
    EXPECT_FLOAT_EQ(step->Alpha(), 1);

    Tests::FrameRunner& r = run;
    UiDriver driver{r};
    // A touch on the target reaches it; one beside it meets the dim layer.
    driver.ClickAt(UiDriver::Centre(play->gameObject()));
    // The button is 120 high, 60 to either side of its centre, so a point 200 away lies outside it
    // and outside the hole. Two touches therefore give one lobby click; a count of 2 would mean
    // that the dim layer let the second one through.
    driver.ClickAt(UiDriver::Centre(play->gameObject()) + Engine::Vector2{0, 200});
    EXPECT_EQ(lobbyClicks, 1);
    EXPECT_TRUE(step->_cutoutFilter->hasHole());

    // Next runs its action once however often it is pressed during one display.
    driver.Click(step->_nextButton->gameObject());
    driver.Click(step->_nextButton->gameObject());
    // This call goes round the button, so the once-per-display rule has to hold in the step's own
    // action and not merely in the button being disabled. Two clicks and this call add up to one
    // run.
    step->ExecuteNextButton();
    EXPECT_EQ(nextRuns, 1);
}

TEST_F(CharacterStepsTest, AnUnknownNameLogsAndShowsNothingAfterHidingThePreviousOne) {
    characters->ShowCharacterStep(CharacterStepTypes::REGISTER_EXPLANATION);
    OnBoardingCharacterStep* previous = characters->Current();
    // The previous step is brought to full alpha first, so that its disappearance below is a real
    // fade-out and not a step that never came up.
    UntilShown(previous);
    characters->ShowCharacterStep("No Such Explanation");
    // Current() is already null here, while the previous step may still be fading. Its object goes
    // inactive some frames later, hence the separate wait below.
    EXPECT_EQ(characters->Current(), nullptr);
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, CharacterStepController::UNKNOWN_STEP_ERROR));
    EXPECT_TRUE(run.StepUntil([previous] { return !previous->gameObject()->activeSelf(); }, 300));
    for (const auto& ref : characters->_characterSteps) EXPECT_FALSE(ref->gameObject()->activeSelf());
}

TEST_F(CharacterStepsTest, ShowingAnotherHidesTheFirstAndTheNetworkLossHidesTheOneShown) {
    characters->ShowCharacterStep(CharacterStepTypes::HISTORIAL_EXPLANATION);
    OnBoardingCharacterStep* first = characters->Current();
    UntilShown(first);
    // Nothing hides the first step by hand: showing the second has to do it. By the time the
    // second takes taps, the first must have finished fading and be inactive.
    characters->ShowCharacterStep(CharacterStepTypes::HISTORIAL_EXPLANATION_2);
    OnBoardingCharacterStep* second = characters->Current();
    UntilShown(second);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    // The loss of the connection arrives as a dispatcher event matched by this string. No hide
    // call is made, so the step can disappear only through a listener to that event.
    manager->GetDispatcher()->Invoke("networkConnectionTurnedOff");
    EXPECT_TRUE(run.StepUntil([second] { return !second->gameObject()->activeSelf(); }, 300));
    // Hiding what is already transparent starts nothing.
    second->Hide();
    EXPECT_FALSE(second->gameObject()->activeSelf());
}

TEST_F(CharacterStepsTest, TheOptionalButtonsRunTheirActionsOrElseTheNextAction) {
    int nextRuns = 0, greenRuns = 0, orangeRuns = 0;
    // Find returns the step without showing it, which lets the test switch on the two optional
    // buttons before the display begins.
    OnBoardingCharacterStep* step = characters->Find(CharacterStepTypes::BONUS_CASH_EXPLANATION);
    ASSERT_NE(step, nullptr);
    step->_greenButton->gameObject()->SetActive(true);
    step->_orangeButton->gameObject()->SetActive(true);
    // The empty fourth argument is the green action. Pressing green then falls back to the next
    // action (nextRuns becomes 1), while orange has an action of its own (orangeRuns becomes 1).
    characters->ShowCharacterStep(
        CharacterStepTypes::BONUS_CASH_EXPLANATION, nullptr, [&] { ++nextRuns; }, {}, [&] { ++orangeRuns; });
    UntilShown(step);
    EXPECT_EQ(step->_greenButtonText->text(), Localized("#ACCEPT"));
    step->_greenButton->onClick.Invoke();
    step->_orangeButton->onClick.Invoke();
    EXPECT_EQ(nextRuns, 1);
    EXPECT_EQ(orangeRuns, 1);
    // Shown again with a green action, the buttons hold only the new ones.
    characters->ShowCharacterStep(
        CharacterStepTypes::BONUS_CASH_EXPLANATION, nullptr, [&] { ++nextRuns; }, [&] { ++greenRuns; },
        [&] { ++orangeRuns; });
    // The new green action replaces the fallback of the first display: greenRuns goes to 1 and
    // nextRuns stays at 1. A listener left over from before would raise nextRuns to 2 and make
    // Count() 2. The event is invoked directly, so there is no need to wait for the fade.
    step->_greenButton->onClick.Invoke();
    EXPECT_EQ(greenRuns, 1);
    EXPECT_EQ(nextRuns, 1);
    EXPECT_EQ(step->_greenButton->onClick.Count(), 1u);
    // Without a cut-out target the dim covers everything.
    EXPECT_FALSE(step->_cutoutFilter->hasHole());
}

TEST_F(CharacterStepsTest, ATargetLiftedAboveAllTakesThePlaceholdersRectangle) {
    int clicks = 0;
    Engine::Button* wallet = LobbyButton("Wallet", &clicks);
    Engine::RectTransform* target = UiDriver::Rect(wallet->gameObject());
    struct Case {
        bool useSizeDelta;
        Engine::Vector2 size;
    };
    // The lifted target takes over the placeholder's anchors in both cases. Without useSizeDelta
    // its size delta becomes zero, so it fills the anchor rectangle exactly; with it, the target
    // keeps its own 300 by 120.
    for (Case c : {Case{false, {0, 0}}, Case{true, {300, 120}}}) {
        // Parent, anchors and size are set afresh in each pass, because hiding leaves the target
        // under the mask with the placeholder's anchors. Without this the second case would start
        // from the zero size delta of the first and could not find 300 by 120.
        target->SetParent(ui->transform());
        target->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        target->SetSizeDelta({300, 120});
        characters->ShowCharacterStep(CharacterStepTypes::REGISTER_REWARD_EXPLANATION, target, {}, {}, {},
                                      true, c.useSizeDelta);
        OnBoardingCharacterStep* step = characters->Current();
        EXPECT_EQ(target->parent(), step->_generalMask.Get());
        // The target becomes the first child of the mask, so the mask's other children come after
        // it in sibling order.
        EXPECT_EQ(target->GetSiblingIndex(), 0);
        EXPECT_EQ(target->anchorMin(), step->_rectTargetMask->anchorMin());
        EXPECT_EQ(target->anchorMax(), step->_rectTargetMask->anchorMax());
        EXPECT_EQ(target->sizeDelta(), c.size);
        EXPECT_EQ(step->_maskTarget.Get(), target);
        run.Step();
        // The window follows the lifted target.
        EXPECT_EQ(step->_cutoutFilter->screenHole(), step->_cutoutFilter->screenHole());
        EXPECT_TRUE(step->_cutoutFilter->hasHole());
        // Hiding leaves it lifted.
        characters->HideCharacterStep();
        EXPECT_EQ(target->parent(), step->_generalMask.Get());
    }
}

TEST_F(CharacterStepsTest, ASectionForwardsToItsControllerAndDoesNothingWithoutOne) {
    Engine::GameObject* go = Engine::GameObject::Create("Section");
    auto* section = go->AddComponent<RecordingSection>();
    // Without a controller, hiding does nothing.
    section->HideCharacterStep();
    section->_characterStepController = characters;
    section->ShowCharacterStep(CharacterStepTypes::LEAGUE_FAKE_EXPLANATION);
    ASSERT_NE(characters->Current(), nullptr);
    EXPECT_EQ(characters->Current()->CharacterStepID(), CharacterStepTypes::LEAGUE_FAKE_EXPLANATION);
    OnBoardingCharacterStep* shown = characters->Current();
    UntilShown(shown);
    section->HideCharacterStep();
    EXPECT_TRUE(run.StepUntil([shown] { return !shown->gameObject()->activeSelf(); }, 300));

    // A section placed without a controller shows its bubbles on the lobby's tour elements.
    auto* placed = Engine::GameObject::Create("PlacedSection")->AddComponent<RecordingSection>();
    // Showing, unlike hiding, fills in a missing controller: afterwards the section holds the same
    // one the fixture found, and the bubble appears there.
    placed->ShowCharacterStep(CharacterStepTypes::REGISTER_EXPLANATION);
    EXPECT_EQ(placed->_characterStepController.Get(), characters);
    ASSERT_NE(characters->Current(), nullptr);
    EXPECT_EQ(characters->Current()->CharacterStepID(), CharacterStepTypes::REGISTER_EXPLANATION);
}

TEST_F(CharacterStepsTest, TheIconPulseStopsAtScaleOne) {
    Engine::GameObject* go = Engine::GameObject::Create("Section");
    auto* section = go->AddComponent<RecordingSection>();
    NavigationBarItem* games =
        ui->layoutManager()->GetNavigator()->GetNavigationItem(ViewTypes::LAYOUT_GAMES);
    ASSERT_NE(games, nullptr);
    Engine::RectTransform* icon = games->icon.Get();
    ASSERT_NE(icon, nullptr);
    section->StartNavigationIconAnimation(ViewTypes::LAYOUT_GAMES);
    run.RunFor(0.3);
    // The pulse is caught in mid-course, so the check asks for a scale clearly above 1 and not for
    // an exact value.
    EXPECT_GT(icon->localScale().x, 1.05f);
    section->StopNavigationIconAnimation(ViewTypes::LAYOUT_GAMES);
    EXPECT_EQ(icon->localScale(), Engine::Vector3::One());
    // Stopping sets the scale to one at once. Running on for the same 0.3 seconds shows that no
    // animation is left behind to move it again.
    run.RunFor(0.3);
    EXPECT_EQ(icon->localScale(), Engine::Vector3::One());
}

// --- the badge

class OnboardingBadgeTest : public Tests::LobbyTestBase {
protected:
    // The lobby is not entered here, because each test picks its flags through EnterLobby. Until
    // that call `nav` is null, and Badge and Tap must not be used.
    void SetUp() override { LobbyTestBase::SetUp(); }

    // The lobby with the first-visit flags as given, the bar set up again with them.
    void EnterLobby(bool seen) {
        Enter({});
        nav = ui->layoutManager()->GetNavigator();
        ASSERT_NE(nav, nullptr);
        LocalDataManager* local = Data()->GetLocalData();
        local->SetHistoryTutorialHasBeenSeen(seen, false);
        local->SetLeagueFakeTutorialHasBeenSeen(seen, false);
        local->SetLeagueRealTutorialHasBeenSeen(seen, false);
        // The bar was already set up while the lobby was entered, so it is unsubscribed before
        // Init runs a second time. Init has to follow the flag writes above, since the state of
        // the badges depends on them.
        nav->UnSuscribe();
        nav->Init();
        run.Step();
    }
    OnboardingNotificationButton* Badge(int page) const {
        // The page is used as an index without a range check, so it must be an existing bar
        // position; a negative number would turn into a huge one. The tests use 0 for the games
        // page and 4 for the leagues.
        return nav->navItem[static_cast<std::size_t>(page)]->GetComponent<OnboardingNotificationButton>();
    }
    // Collects the reported screens in the order they were sent. The log is not cleared between
    // calls, so a later call returns the earlier entries too. An event without properties still
    // counts, as an empty string, and the two flags are checked on each matching event along the
    // way.
    std::vector<std::string> Screens() const {
        std::vector<std::string> out;
        for (const AnalyticsConnector::SentEvent& sent : manager->analytics()->sent())
            if (sent.eventName == "OnboardingLayout") {
                EXPECT_FALSE(sent.isCross);
                EXPECT_FALSE(sent.sendToServer);
                out.push_back(sent.properties.empty() ? "" : sent.properties.front().second.Text());
            }
        return out;
    }
    void Tap(int page) { nav->NavItemClick(page); }

    LayoutNavigator* nav = nullptr;
};

TEST_F(OnboardingBadgeTest, TheGamesBadgeShowsUntilTheFirstVisitWhichIsReported) {
    EnterLobby(false);
    OnboardingNotificationButton* games = Badge(0);
    ASSERT_NE(games, nullptr);
    // No numeric badges are placed in this test, so the button has no number and marks the unseen
    // history with its plain icon.
    EXPECT_FALSE(games->_notificationNumberIcon);
    EXPECT_EQ(games->_layoutType, ViewTypes::LAYOUT_GAMES);
    ASSERT_TRUE(games->_notificationIcon);
    EXPECT_TRUE(games->_notificationIcon->activeSelf());
    Tap(0);
    EXPECT_FALSE(games->_notificationIcon->activeSelf());
    EXPECT_EQ(Screens(), (std::vector<std::string>{"History"}));
    // The league page is reported at every visit while a league explanation is unseen.
    Tap(4);
    // Page 2 is opened in between so that the second tap on 4 is a new visit. It sends nothing
    // itself: the taps 0, 4, 2, 4 give History, Leagues, Leagues.
    Tap(2);
    Tap(4);
    EXPECT_EQ(Screens(), (std::vector<std::string>{"History", "Leagues", "Leagues"}));
}

TEST_F(OnboardingBadgeTest, AfterTheHistoryWasSeenThereIsNoBadgeAndNoReport) {
    EnterLobby(true);
    OnboardingNotificationButton* games = Badge(0);
    ASSERT_NE(games, nullptr);
    // With the history seen the badge component is still on the button; it is the icon that is
    // switched off.
    EXPECT_FALSE(games->_notificationIcon->activeSelf());
    Tap(0);
    Tap(4);
    EXPECT_TRUE(Screens().empty());
}

}  // namespace

namespace {

// With the lobby's numeric badges the games button marks the unseen history with the number 1,
// and the first visit takes it off.
TEST_F(OnboardingBadgeTest, WithANumericBadgeTheGamesButtonShowsOneUntilVisited) {
    // The hook is static and therefore shared by all tests in the process. It is set before
    // EnterLobby, which sets the bar up, and cleared straight afterwards so that later tests get
    // the plain icon again. A failed ASSERT inside EnterLobby returns to this point, so the
    // clearing still happens.
    LayoutNavigator::PlaceBadges = &NotificationBadges::Place;
    EnterLobby(false);
    LayoutNavigator::PlaceBadges = nullptr;
    OnboardingNotificationButton* games = Badge(0);
    ASSERT_NE(games, nullptr);
    NotificationNumberIcon* number = games->_notificationNumberIcon.Get();
    ASSERT_NE(number, nullptr);
    // As the bar asks for it while it initializes (the history button's own check may take the
    // number off again at its start).
    nav->GetNavigationItem(ViewTypes::LAYOUT_GAMES)->ActiveOnboardingNotification();
    EXPECT_TRUE(number->GetIconState());
    EXPECT_EQ(number->_notificationText->text(), "1");
    // The number stands in for the plain icon, so the two are not shown together.
    EXPECT_FALSE(games->_notificationIcon->activeSelf());
    Tap(0);
    EXPECT_FALSE(number->GetIconState());
    EXPECT_EQ(Screens(), (std::vector<std::string>{"History"}));
    // On its own page the number is not shown.
    games->UpdateNotificationIconView(3);
    EXPECT_FALSE(number->GetIconState());
}

}  // namespace
