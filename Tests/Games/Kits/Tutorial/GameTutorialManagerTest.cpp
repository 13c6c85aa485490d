#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Kits/Tutorial/GameTutorialPopUp.h"
#include "Games/Kits/Tutorial/GameTutorialUIElements.h"
#include "Games/Kits/Tutorial/TutorialExecutionStep.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

namespace {

constexpr const char* PREFIX = "KitTest.";

// A step that writes down what the framework does with it.
class RecordingStep : public Kits::TutorialExecutionStep {
public:
    void Execute(Kits::GameTutorialUIElements* elements, Kits::GameTutorialPopUp* popup) override {
        log->push_back("execute " + gameObject()->name());
        receivedElements = elements;
        receivedPopup = popup;
    }
    void FinishedStep() override { log->push_back("finished " + gameObject()->name()); }

    std::vector<std::string>* log = nullptr;
    Kits::GameTutorialUIElements* receivedElements = nullptr;
    Kits::GameTutorialPopUp* receivedPopup = nullptr;
};

class GameTutorialManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Preferences::DeleteKey(std::string(PREFIX) + Kits::GameTutorialManager::FINISHED_KEY);
        dispatcher = Engine::GameObject::Create("Dispatcher")->AddComponent<VEDErire::Dispatcher>();
        Engine::Canvas* canvas = ui.CreateCanvas("Canvas", 0, {1920, 1080});
        popup = Engine::Instantiate(Kits::GameTutorialPopUp::PlaceholderTemplate(), canvas->transform())
                    ->GetComponent<Kits::GameTutorialPopUp>();
        elements = Engine::GameObject::Create("Elements")->AddComponent<Kits::GameTutorialUIElements>();
        Engine::GameObject* object = Engine::GameObject::Create("GameTutorialManager");
        manager = object->AddComponent<Kits::GameTutorialManager>();
        manager->_popup = popup;
        shade = Engine::GameObject::CreateUI("Shade", canvas->transform());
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
            manager->steps.push_back({trigger, step});
        }
    }
    void TearDown() override {
        Engine::Preferences::DeleteKey(std::string(PREFIX) + Kits::GameTutorialManager::FINISHED_KEY);
    }
    void Notice(const std::string& text) { dispatcher->Invoke("TUTORIAL", text); }

    Tests::FrameRunner run;
    Tests::UiDriver ui{run};
    VEDErire::Dispatcher* dispatcher = nullptr;
    Kits::GameTutorialPopUp* popup = nullptr;
    Kits::GameTutorialUIElements* elements = nullptr;
    Kits::GameTutorialManager* manager = nullptr;
    Engine::GameObject* shade = nullptr;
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
    EXPECT_EQ(popup->_stepNumber->text(), "0");

    // Another step's trigger, or one sent ahead of its time, changes nothing.
    Notice("DRAW");
    EXPECT_EQ(manager->CurrentStepIndex(), 0);
    // The next button sends the step's own trigger.
    ui.Click(popup->_nextButton->gameObject());
    ASSERT_EQ(manager->CurrentStepIndex(), 1);
    Notice("13 SPADES");
    EXPECT_EQ(manager->CurrentStepIndex(), 1);
    Notice("DRAW");
    ASSERT_EQ(manager->CurrentStepIndex(), 2);
    EXPECT_EQ(popup->_stepNumber->text(), "2");
    EXPECT_FALSE(Kits::GameTutorialManager::IsFinishedStored(PREFIX));
    Notice("13 SPADES");

    EXPECT_TRUE(manager->IsFinished());
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(Kits::GameTutorialManager::IsFinishedStored(PREFIX));
    EXPECT_FALSE(popup->_panel->activeSelf());
    EXPECT_EQ(log, (std::vector<std::string>{"execute WELCOME", "finished WELCOME", "execute DRAW",
                                             "finished DRAW", "execute 13 SPADES", "finished 13 SPADES"}));
    // Once over, nothing more happens.
    Notice("13 SPADES");
    manager->Next();
    EXPECT_EQ(finishes, 1);
}

TEST_F(GameTutorialManagerTest, SkipEndsTheTutorialWhereItStands) {
    run.Steps(2);
    ui.Click(popup->_skipButton->gameObject());
    EXPECT_TRUE(manager->IsFinished());
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(Kits::GameTutorialManager::IsFinishedStored(PREFIX));
    EXPECT_EQ(log, (std::vector<std::string>{"execute WELCOME", "finished WELCOME"}));
}

TEST_F(GameTutorialManagerTest, ThePopupFollowsTheStepsFlagsAndHighlightsAreFoundByName) {
    Engine::GameObject::Create("7 HEARTS");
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
    manager->DisableMaskPanel();
    EXPECT_FALSE(shade->activeSelf());
    manager->Next();
    EXPECT_FALSE(shade->activeSelf());
}

TEST_F(GameTutorialManagerTest, PreviousEndsTheStepAndShowsTheOneBeforeTheFirstAgain) {
    std::vector<int> shown;
    dispatcher->AddListener<int>("TUTORIALCONTROLLER", [&](int index) { shown.push_back(index); });
    run.Steps(2);
    manager->Previous();
    EXPECT_EQ(manager->CurrentStepIndex(), 0);
    manager->Next();
    manager->Previous();
    EXPECT_EQ(manager->CurrentStepIndex(), 0);
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 1, 0}));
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
    EXPECT_EQ(dispatcher->ListenerCount("TUTORIAL"), 0);
    manager->EndTutorial();
    EXPECT_EQ(finishes, 1);
}

TEST_F(GameTutorialManagerTest, AnEmptyListShowsNoStepAndLeavesTheShadeUp) {
    manager->steps.clear();
    run.Steps(3);
    EXPECT_EQ(manager->CurrentStepIndex(), -1);
    EXPECT_TRUE(shade->activeSelf());
    EXPECT_FALSE(popup->_panel->activeSelf());
    manager->Next();
    manager->Previous();
    EXPECT_EQ(finishes, 0);
}

TEST_F(GameTutorialManagerTest, ThePopupTakesTheStepsPlaceTitleAndTexts) {
    steps[1]->popupPosition = Kits::TutorialPopupPosition::Top;
    steps[1]->stepTitle.clear();
    steps[1]->stepDescription = "#NEXT";
    run.Steps(2);
    EXPECT_TRUE(popup->_titleBox->activeSelf());
    auto* panel = static_cast<Engine::RectTransform*>(popup->_panel->transform());
    EXPECT_EQ(panel->anchoredPosition().y, 0);
    manager->Next();
    EXPECT_FALSE(popup->_titleBox->activeSelf());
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
    Kits::GameTutorialPopUp::CopyRectSize(*source, *panel);
    EXPECT_EQ(panel->anchorMin(), (Engine::Vector2{0.1f, 0.2f}));
    EXPECT_EQ(panel->anchorMax(), (Engine::Vector2{0.3f, 0.4f}));
    EXPECT_EQ(panel->anchoredPosition(), (Engine::Vector2{12, -34}));
    EXPECT_EQ(panel->sizeDelta(), (Engine::Vector2{56, 78}));
}

}  // namespace
