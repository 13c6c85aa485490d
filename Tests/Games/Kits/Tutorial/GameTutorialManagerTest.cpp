/*
 * Drives a tutorial manager through a list of steps and checks what it does to the steps, the
 * popup, the shade, the targets and the stored finish. The base fixture builds a dispatcher, a
 * canvas with popup and shade, and three recording steps. Tests change steps before running
 * frames, because the manager shows step 0 in the second frame. From then on control comes through
 * "TUTORIAL" notices, popup buttons or direct calls, and the results are read from the shared log,
 * the finish count and the scene objects. Two derived fixtures give the same steps sprite targets
 * and UI targets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CutoutMask.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Kits/Tutorial/GameTutorialPopUp.h"
#include "Games/Kits/Tutorial/GameTutorialUIElements.h"
#include "Games/Kits/Tutorial/TutorialExecutionStep.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

namespace {

// Goes in front of the manager's key, so the finish stored by these tests has an entry of its own
// that the fixture can delete.
constexpr const char* PREFIX = "KitTest.";

// A step that writes down what the framework does with it.
class RecordingStep : public Kits::TutorialExecutionStep {
public:
    // Keeps the pointers it was handed, so a test can check that they are the manager's own
    // elements and popup.
    void Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) override {
        log->push_back("execute " + gameObject()->name());
        receivedElements = elements;
        receivedPopup = popup;
    }
    void FinishedStep() override { log->push_back("finished " + gameObject()->name()); }

    // Not owned. The steps share the fixture's log, which puts the entries of different steps in
    // one order; it has to be set before the manager runs the step.
    std::vector<std::string>* log = nullptr;
    Kits::GameTutorialUIElements* receivedElements = nullptr;
    Kits::GameTutorialPopUp* receivedPopup = nullptr;
};

// Trigger, object name and title of a step are built from one text, so a log entry or a popup
// title tells which step it came from.
class GameTutorialManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A finish left in the preferences would make IsFinishedStored true from the start, so the
        // key is deleted before each test as well as after it.
        Engine::Preferences::DeleteKey(std::string(PREFIX) + Kits::GameTutorialManager::FINISHED_KEY);
        dispatcher = Engine::GameObject::Create("Dispatcher")->AddComponent<VEDErire::Dispatcher>();
        Engine::Canvas* canvas = ui.CreateCanvas("Canvas", 0, {1920, 1080});
        popup = Engine::Instantiate(Kits::GameTutorialPopUp::PlaceholderTemplate(), canvas->transform())
                    ->GetComponent<Kits::GameTutorialPopUp>();
        elements = Engine::GameObject::Create("Elements")->AddComponent<Kits::GameTutorialUIElements>();
        Engine::GameObject* object = Engine::GameObject::Create("GameTutorialManager");
        // The manager's fields are filled in after the component is added, so no frame may run
        // until this method is done.
        manager = object->AddComponent<Kits::GameTutorialManager>();
        manager->_popup = popup;
        shade = Engine::GameObject::CreateUI("Shade", canvas->transform());
        // Hidden to begin with, so a shade that is found up was raised by the manager.
        shade->SetActive(false);
        manager->_fadeBackground = shade;
        manager->_uiElements = elements;
        manager->keyPrefix = PREFIX;
        manager->SetOnFinishAction([this] { ++finishes; });
        for (const char* trigger : {"WELCOME", "DRAW", "13 SPADES"}) {
            Engine::GameObject* stepObject = Engine::GameObject::Create(trigger, object->transform());
            auto* step = stepObject->AddComponent<RecordingStep>();
            step->log = &log;
            step->eventTrigger = trigger;
            step->stepTitle = std::string("#TITLE_") + trigger;
            steps.push_back(step);
            // The list entry and the step's own eventTrigger carry the same text; keep them equal
            // when adding steps.
            manager->steps.push_back({trigger, step});
        }
    }
    void TearDown() override {
        Engine::Preferences::DeleteKey(std::string(PREFIX) + Kits::GameTutorialManager::FINISHED_KEY);
    }
    // Goes through the dispatcher and not straight to the manager, so it has an effect only while
    // the manager listens.
    void Notice(const std::string& text) { dispatcher->Invoke("TUTORIAL", text); }

    // Has to stay above ui, which is built from it: members are made in order of declaration and
    // destroyed in reverse.
    Tests::FrameRunner run;
    Tests::UiDriver ui{run};
    VEDErire::Dispatcher* dispatcher = nullptr;
    Kits::GameTutorialPopUp* popup = nullptr;
    Kits::GameTutorialUIElements* elements = nullptr;
    Kits::GameTutorialManager* manager = nullptr;
    Engine::GameObject* shade = nullptr;
    // The index here is the manager's step index.
    std::vector<RecordingStep*> steps;
    std::vector<std::string> log;
    int finishes = 0;
};

TEST_F(GameTutorialManagerTest, StepsRunInOrderEachEndedOnlyByItsOwnTriggerAndTheFinishIsStored) {
    // The first step comes one frame after the scene starts.
    run.Step();
    EXPECT_EQ(manager->CurrentStepIndex(), -1);
    run.Step();
    ASSERT_EQ(manager->CurrentStepIndex(), 0);
    EXPECT_EQ(steps[0]->receivedElements, elements);
    EXPECT_EQ(steps[0]->receivedPopup, popup);
    EXPECT_EQ(popup->_title->text(), "#TITLE_WELCOME");
    // The popup shows the bare index, so the first step reads 0 and the third reads 2.
    EXPECT_EQ(popup->_stepNumber->text(), "0");

    // Another step's trigger, or one sent ahead of its time, changes nothing.
    Notice("DRAW");
    EXPECT_EQ(manager->CurrentStepIndex(), 0);
    // The next button sends the step's own trigger.
    ui.Click(popup->_nextButton->gameObject());
    ASSERT_EQ(manager->CurrentStepIndex(), 1);
    // This is the third step's trigger while the second is current. It is not kept for later: when
    // DRAW makes the third step current, that step still waits for a notice of its own.
    Notice("13 SPADES");
    EXPECT_EQ(manager->CurrentStepIndex(), 1);
    Notice("DRAW");
    ASSERT_EQ(manager->CurrentStepIndex(), 2);
    EXPECT_EQ(popup->_stepNumber->text(), "2");
    // Reaching the last step is not the end. The flag is stored once that step has been completed
    // too.
    EXPECT_FALSE(Kits::GameTutorialManager::IsFinishedStored(PREFIX));
    Notice("13 SPADES");

    EXPECT_TRUE(manager->IsFinished());
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(Kits::GameTutorialManager::IsFinishedStored(PREFIX));
    EXPECT_FALSE(popup->_panel->activeSelf());
    // Each step is told of its end before the next one is executed, so two steps are never under
    // way together.
    EXPECT_EQ(log, (std::vector<std::string>{"execute WELCOME", "finished WELCOME", "execute DRAW",
                                             "finished DRAW", "execute 13 SPADES", "finished 13 SPADES"}));
    // Once over, nothing more happens.
    Notice("13 SPADES");
    manager->Next();
    EXPECT_EQ(finishes, 1);
}

TEST_F(GameTutorialManagerTest, SkipEndsTheTutorialWhereItStands) {
    // Two frames bring up step 0, so the skip falls in the first step. That step is still told it
    // is finished, the other two are never executed, and the finish is counted and stored as after
    // a full run.
    run.Steps(2);
    ui.Click(popup->_skipButton->gameObject());
    EXPECT_TRUE(manager->IsFinished());
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(Kits::GameTutorialManager::IsFinishedStored(PREFIX));
    EXPECT_EQ(log, (std::vector<std::string>{"execute WELCOME", "finished WELCOME"}));
}

TEST_F(GameTutorialManagerTest, ThePopupFollowsTheStepsFlagsAndHighlightsAreFoundByName) {
    // Just one of the two names targeted below gets an object, so the step has to highlight one
    // and warn about the other.
    Engine::GameObject::Create("7 HEARTS");
    // The flags go on step 1 alone, so the checks made at step 0 show what an unchanged step does.
    steps[1]->showNextButton = false;
    steps[1]->hideSkipButton = true;
    steps[1]->showBlackBackground = true;
    steps[1]->objectsToTarget = {"7 HEARTS", "NOTHING HERE"};
    run.Steps(2);
    EXPECT_TRUE(popup->_nextButton->gameObject()->activeSelf());
    EXPECT_FALSE(popup->_blackBackground->activeSelf());
    manager->Next();
    ASSERT_EQ(manager->CurrentStepIndex(), 1);
    EXPECT_FALSE(popup->_nextButton->gameObject()->activeSelf());
    EXPECT_FALSE(popup->_skipButton->gameObject()->activeSelf());
    EXPECT_TRUE(popup->_blackBackground->activeSelf());
    ASSERT_EQ(manager->Highlighted().size(), 1u);
    EXPECT_EQ(manager->Highlighted()[0]->name(), "7 HEARTS");
    EXPECT_TRUE(run.Logged(Engine::LogType::Warning, "NOTHING HERE"));
    // The shade stands while something is highlighted.
    EXPECT_TRUE(shade->activeSelf());
    // Takes the shade down in the middle of the step. Step 2 highlights nothing, so moving on must
    // not raise it again.
    manager->DisableMaskPanel();
    EXPECT_FALSE(shade->activeSelf());
    manager->Next();
    EXPECT_FALSE(shade->activeSelf());
}

TEST_F(GameTutorialManagerTest, PreviousEndsTheStepAndShowsTheOneBeforeTheFirstAgain) {
    std::vector<int> shown;
    // Added before the first frames run, so the first showing of step 0 is caught as well.
    dispatcher->AddListener<int>("TUTORIALCONTROLLER", [&](int index) { shown.push_back(index); });
    run.Steps(2);
    // On step 0 there is nowhere to go back to: the index does not drop to -1, and step 0 is
    // finished and executed afresh.
    manager->Previous();
    EXPECT_EQ(manager->CurrentStepIndex(), 0);
    manager->Next();
    manager->Previous();
    EXPECT_EQ(manager->CurrentStepIndex(), 0);
    // The entries in turn: the start shows 0, Previous shows 0 again, Next shows 1, and the last
    // Previous shows 0.
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 1, 0}));
    // The last entry has no "finished" after it because step 0 is still current when the test
    // ends.
    EXPECT_EQ(log, (std::vector<std::string>{"execute WELCOME", "finished WELCOME", "execute WELCOME",
                                             "finished WELCOME", "execute DRAW", "finished DRAW",
                                             "execute WELCOME"}));
}

TEST_F(GameTutorialManagerTest, TheEndStopsListeningAndPutsTheManagerAway) {
    run.Steps(2);
    EXPECT_FALSE(shade->activeSelf());
    manager->EndTutorial();
    EXPECT_FALSE(manager->gameObject()->activeSelf());
    EXPECT_FALSE(shade->activeSelf());
    // A listener left on the dispatcher would let later notices reach a manager that is already
    // over.
    EXPECT_EQ(dispatcher->ListenerCount("TUTORIAL"), 0);
    // Ending twice must not run the finish action twice.
    manager->EndTutorial();
    EXPECT_EQ(finishes, 1);
}

TEST_F(GameTutorialManagerTest, AnEmptyListShowsNoStepAndLeavesTheShadeUp) {
    // Has to happen before the first frame, so that the manager starts without a single step.
    manager->steps.clear();
    run.Steps(3);
    EXPECT_EQ(manager->CurrentStepIndex(), -1);
    EXPECT_TRUE(shade->activeSelf());
    EXPECT_FALSE(popup->_panel->activeSelf());
    // With no steps, neither call may reach into the list or be taken for the end of the tutorial,
    // so the finish action stays unused.
    manager->Next();
    manager->Previous();
    EXPECT_EQ(finishes, 0);
}

TEST_F(GameTutorialManagerTest, ThePopupTakesTheStepsPlaceTitleAndTexts) {
    steps[1]->popupPosition = Kits::TutorialPopupPosition::Top;
    // An empty title hides the title box. Step 0 keeps its title, so the box is seen to go from
    // shown to hidden.
    steps[1]->stepTitle.clear();
    steps[1]->stepDescription = "#NEXT";
    run.Steps(2);
    EXPECT_TRUE(popup->_titleBox->activeSelf());
    auto* panel = static_cast<Engine::RectTransform*>(popup->_panel->transform());
    EXPECT_EQ(panel->anchoredPosition().y, 0);
    manager->Next();
    EXPECT_FALSE(popup->_titleBox->activeSelf());
    // Step 1 asks for Top, which is placement 1 in the popup. The check after this one makes sure
    // that this height differs from the 0 seen at step 0, so a panel that never moved cannot pass.
    EXPECT_EQ(panel->anchoredPosition().y, popup->_placements[1]->anchoredPosition().y);
    EXPECT_GT(panel->anchoredPosition().y, 0);
    // Keys are looked up; a text is shown as it stands.
    EXPECT_EQ(popup->_description->text(), "Next");
    EXPECT_EQ(popup->_nextText->text(), "Next");
    popup->SetDescriptionText("#NEXT");
    EXPECT_EQ(popup->_description->text(), "#NEXT");

    Engine::GameObject* from = Engine::GameObject::CreateUI("From", popup->transform());
    auto* source = static_cast<Engine::RectTransform*>(from->transform());
    source->SetAnchors({0.1f, 0.2f}, {0.3f, 0.4f});
    source->SetAnchoredPosition({12, -34});
    source->SetSizeDelta({56, 78});
    // Copies more than the size: both anchors, the anchored position and the size delta. The
    // source has a different number in each of them, so a value left out or swapped shows.
    Kits::GameTutorialPopUp::CopyRectSize(*source, *panel);
    EXPECT_EQ(panel->anchorMin(), (Engine::Vector2{0.1f, 0.2f}));
    EXPECT_EQ(panel->anchorMax(), (Engine::Vector2{0.3f, 0.4f}));
    EXPECT_EQ(panel->anchoredPosition(), (Engine::Vector2{12, -34}));
    EXPECT_EQ(panel->sizeDelta(), (Engine::Vector2{56, 78}));
}

TEST_F(GameTutorialManagerTest, ANoticeCompletesAStepOnlyWithItsExactTrigger) {
    run.Steps(2);
    manager->Next();
    ASSERT_EQ(manager->CurrentStepIndex(), 1);
    // Other letter case, a blank at either end, a text cut short and an empty one: the match may
    // not fold case, trim or accept a prefix.
    for (const char* near : {"draw", "Draw", "DRAW ", " DRAW", "DRA", ""}) {
        SCOPED_TRACE(near);
        Notice(near);
        EXPECT_EQ(manager->CurrentStepIndex(), 1);
    }
    Notice("DRAW");
    EXPECT_EQ(manager->CurrentStepIndex(), 2);
}

// Sprite targets are lifted above the shade while their step is current, and every one goes back
// when the step is left, whichever way.
class TutorialSpriteTargetsTest : public GameTutorialManagerTest {
protected:
    Engine::SpriteRenderer* Sprite(const std::string& name, Engine::Transform* parent = nullptr) {
        return Engine::GameObject::Create(name, parent)->AddComponent<Engine::SpriteRenderer>();
    }
    void SetUp() override {
        // Comes first because it fills steps, and steps[1] is used below.
        GameTutorialManagerTest::SetUp();
        card = Sprite("Card");
        pile = Engine::GameObject::Create("Pile");
        for (const char* name : {"Bottom", "Middle"}) parts.push_back(Sprite(name, pile->transform()));
        // A child without a sprite does not count.
        Engine::GameObject::Create("Label", pile->transform());
        // Label stands between Middle and Top. Counting children would give Top order 6; counting
        // sprites gives it 5.
        parts.push_back(Sprite("Top", pile->transform()));
        // One target has a sprite of its own, the other has sprites only in its children, which
        // are the two ways of lifting.
        steps[1]->targetObject = {card->gameObject(), pile};
    }
    // Card first, then the pile's sprites in child order, so lifted targets read 2, 3, 4, 5 and
    // those put back read 0 four times.
    std::vector<int> Orders() const {
        return {card->sortingOrder(), parts[0]->sortingOrder(), parts[1]->sortingOrder(), parts[2]->sortingOrder()};
    }

    Engine::SpriteRenderer* card = nullptr;
    Engine::GameObject* pile = nullptr;
    std::vector<Engine::SpriteRenderer*> parts;
};

TEST_F(TutorialSpriteTargetsTest, ASpriteTargetTakesOrderTwoAndTheSpriteChildrenOfOthersThreeFourFive) {
    run.Steps(2);
    EXPECT_EQ(Orders(), (std::vector<int>{0, 0, 0, 0}));
    manager->Next();
    EXPECT_EQ(Orders(), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_TRUE(shade->activeSelf());
    Notice("DRAW");
    EXPECT_EQ(Orders(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_FALSE(shade->activeSelf());
}

TEST_F(TutorialSpriteTargetsTest, GoingBackPutsTheLeftStepsTargetsBackBeforeTheOneBeforeIsShown) {
    run.Steps(2);
    manager->Next();
    ASSERT_EQ(Orders(), (std::vector<int>{2, 3, 4, 5}));
    manager->Previous();
    EXPECT_EQ(manager->CurrentStepIndex(), 0);
    EXPECT_EQ(Orders(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_FALSE(shade->activeSelf());
    // Shown again, the step lifts the same targets, once each.
    manager->Next();
    EXPECT_EQ(Orders(), (std::vector<int>{2, 3, 4, 5}));
    // Targets kept from the first visit to the step would make this 4.
    EXPECT_EQ(manager->Highlighted().size(), 2u);
    // Skipping puts them back too.
    manager->EndTutorial();
    EXPECT_EQ(Orders(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(TutorialSpriteTargetsTest, TheManagersBackgroundPanelFollowsTheStep) {
    Engine::GameObject* panel = Engine::GameObject::Create("BackgroundPanel");
    // Step 0 does not ask for a black background, so the manager has to put the panel away when it
    // shows that step.
    manager->_backgroundPanel = panel;
    steps[1]->showBlackBackground = true;
    run.Steps(2);
    EXPECT_FALSE(panel->activeSelf());
    manager->Next();
    EXPECT_TRUE(panel->activeSelf());
    manager->Next();
    EXPECT_FALSE(panel->activeSelf());
}

// UI targets are cut out of the shade: one hole each, touches only through the last.
class TutorialHolesTest : public GameTutorialManagerTest {
protected:
    void SetUp() override {
        GameTutorialManagerTest::SetUp();
        Engine::Transform* canvas = popup->transform()->parent();
        for (float x : {-600.f, 0.f, 600.f}) {
            // Taken before the push_back, so it is the index the new button will get. It goes into
            // the name, the width and the click counter.
            const int i = static_cast<int>(buttons.size());
            // The widths come out as 200, 220 and 240, so a hole over the wrong button fails on
            // its size as well as its place.
            buttons.push_back(VEDErire::WidgetBuild::TextButton("Button" + std::to_string(i), canvas,
                                                                {200 + 20.f * i, 100}, {x, 380}));
            // The index is captured by value, since the loop's own variable is gone by the time a
            // click comes.
            buttons.back()->onClick.Add([this, i] { ++clicks[static_cast<std::size_t>(i)]; });
        }
        // The shade stands above the buttons and under the popup.
        shade->transform()->SetAsLastSibling();
        // The later call wins the top place. In the other order the shade would cover the popup.
        popup->transform()->SetAsLastSibling();
        VEDErire::WidgetBuild::Stretch(shade);
        manager->MakeShade(*shade);
        // The steps have 2, 3 and 1 targets, so the number of holes tells which step cut them.
        steps[0]->targetObject = {buttons[0]->gameObject(), buttons[1]->gameObject()};
        steps[1]->targetObject = {buttons[0]->gameObject(), buttons[1]->gameObject(), buttons[2]->gameObject()};
        steps[2]->targetObject = {buttons[2]->gameObject()};
    }
    // Hole and button are compared by where they appear on screen, which does not depend on their
    // parents or anchors.
    static Engine::Rect Screen(const Engine::GameObject* object) {
        return Engine::RectTransformUtility::ScreenRect(
            static_cast<const Engine::RectTransform*>(object->transform()));
    }
    // Hole and button have separate numbers because they need not agree: the third step has its
    // single hole 0 over button 2.
    void ExpectHoleOver(std::size_t hole, int button) {
        SCOPED_TRACE("hole " + std::to_string(hole));
        const Engine::Rect h = Screen(manager->Holes()[hole]->gameObject());
        const Engine::Rect b = Screen(buttons[static_cast<std::size_t>(button)]->gameObject());
        EXPECT_NEAR(h.x, b.x, 0.5);
        EXPECT_NEAR(h.y, b.y, 0.5);
        EXPECT_NEAR(h.width, b.width, 0.5);
        EXPECT_NEAR(h.height, b.height, 0.5);
    }

    std::vector<Engine::Button*> buttons;
    std::vector<int> clicks = std::vector<int>(3, 0);
};

TEST_F(TutorialHolesTest, TwoUiTargetsMakeTwoHolesAndOnlyTheLastTakesTouches) {
    run.Steps(2);
    ASSERT_EQ(manager->Holes().size(), 2u);
    ExpectHoleOver(0, 0);
    ExpectHoleOver(1, 1);
    EXPECT_TRUE(shade->activeSelf());
    EXPECT_EQ(manager->_cutoutObj->target(), buttons[1]->transform());
    // Button 0 has a hole that is not the last and button 2 has none in this step, so of the three
    // clicks only the one on button 1 lands.
    ui.Click(buttons[0]->gameObject());
    ui.Click(buttons[2]->gameObject());
    ui.Click(buttons[1]->gameObject());
    EXPECT_EQ(clicks, (std::vector<int>{0, 1, 0}));
}

TEST_F(TutorialHolesTest, EachStepCutsFreshHolesAndTheEarlierOnesGo) {
    run.Steps(2);
    // A copy, because the manager's own list changes with the step. A Ref turns false once its
    // object is destroyed, which is what the loop below looks for.
    std::vector<Engine::Ref<Engine::Image>> first = manager->Holes();
    manager->Next();
    ASSERT_EQ(manager->Holes().size(), 3u);
    ExpectHoleOver(2, 2);
    manager->Next();
    ASSERT_EQ(manager->Holes().size(), 1u);
    ExpectHoleOver(0, 2);
    // The new list is right at once, but the old holes are looked at only after another frame.
    run.Step();
    for (const Engine::Ref<Engine::Image>& hole : first) EXPECT_FALSE(hole);
    EXPECT_EQ(manager->_cutoutObj->target(), buttons[2]->transform());
    // Going back re-cuts the step before from scratch.
    manager->Previous();
    // Three again and not four: the hole of the step that was left is not kept.
    ASSERT_EQ(manager->Holes().size(), 3u);
    ExpectHoleOver(0, 0);
    // At the end every hole goes, and the shade with it.
    manager->EndTutorial();
    EXPECT_TRUE(manager->Holes().empty());
    EXPECT_FALSE(shade->activeSelf());
    // The cutout lets go of its target too, so it does not point at a button after the end.
    EXPECT_EQ(manager->_cutoutObj->target(), nullptr);
}

}  // namespace
