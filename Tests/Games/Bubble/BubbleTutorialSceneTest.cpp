#include "Games/Bubble/Scene/BubbleTutorialScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Screen.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "Engine/Window/Window.h"
#include "Games/Bubble/Boosters/BoosterButton.h"
#include "Games/Bubble/Boosters/BoosterPanelPresenter.h"
#include "Games/Bubble/Boosters/BoosterPanelView.h"
#include "Games/Bubble/Grid/BubbleItem.h"
#include "Games/Bubble/Models/GameData.h"
#include "Games/Bubble/Scene/BubbleScene.h"
#include "Games/Bubble/Scene/MatchDriver.h"
#include "Games/Bubble/Shooter/ShooterPresenter.h"
#include "Games/Bubble/StateData.h"
#include "Games/Bubble/Tutorial/BubbleTutUIElements.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Kits/Tutorial/GameTutorialPopUp.h"
#include "Games/Kits/Tutorial/TutorialExecutionStep.h"
#include "Tests/Games/Kits/PlatformTexts.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/ScreenChecks.h"
#include "Tests/Support/UiDriver.h"

namespace {

using Bubble::State;

const std::string FINISHED_KEY = std::string("Bubble.") + Kits::GameTutorialManager::FINISHED_KEY;

// The tutorial match as the "BubbleTutorial" scene builds it, with the platform present, so that
// anything the tutorial sent would reach it.
class BubbleTutorialSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform = std::make_shared<Tests::RecordingPlatform>();
        Kits::MatchPlatform::SetPlatformForTests(platform);
        Engine::Preferences::DeleteKey(FINISHED_KEY);
        Engine::Screen::SetResolution(1080, 1920);
        scene = Bubble::BuildBubbleScene({.tutorial = true});
        scene.main->Bus()->AddListener<int>(Kits::GameTutorialManager::CONTROLLER_NOTICE,
                                            [this](int index) { shown.push_back(index); });
        ASSERT_TRUE(driver.StepUntil([&] {
            manager = Engine::FindObjectOfType<Kits::GameTutorialManager>();
            return manager && manager->CurrentStepIndex() == 0;
        }));
        elements = Engine::FindObjectOfType<Bubble::BubbleTutUIElements>();
        popup = manager->_popup.Get();
        shooter = Engine::FindObjectOfType<Bubble::ShooterPresenter>();
        ASSERT_NE(elements, nullptr);
        ASSERT_NE(shooter, nullptr);
    }
    void TearDown() override {
        Engine::Preferences::DeleteKey(FINISHED_KEY);
        Kits::MatchPlatform::SetPlatformForTests(nullptr);
    }

    bool ReachStep(int index) {
        return driver.StepUntil([&] { return manager->CurrentStepIndex() == index; });
    }
    std::string Title() const { return popup->_title->text(); }
    bool Shown(const char* name) const {
        Engine::GameObject* object = Engine::GameObject::Find(name);
        return object && object->activeInHierarchy();
    }
    // A person's shot at the middle of the screen: held, then released.
    void HoldAndRelease() {
        const Engine::Vector2 at{Engine::Screen::width() / 2.0f, Engine::Screen::height() / 2.0f};
        Engine::Input::InjectPointer({Engine::PointerEvent::Kind::Down, 0, at, {}});
        for (int frame = 0; frame < Bubble::MatchDriver::HOLD_FRAMES; ++frame) run.Step();
        Engine::Input::InjectPointer({Engine::PointerEvent::Kind::Up, 0, at, {}});
    }
    static std::size_t GridBubbles() {
        Engine::GameObject* panel = Engine::GameObject::Find("BubblesPanel");
        return panel ? panel->GetComponentsInChildren<Bubble::BubbleItem>().size() : 0;
    }
    void PressNext() { ui.Click(popup->_nextButton->gameObject()); }

    Tests::FrameRunner run;
    Tests::UiDriver ui{run};
    Bubble::MatchDriver driver{[this] { run.Step(); }};
    std::shared_ptr<Tests::RecordingPlatform> platform;
    Bubble::BubbleScene scene;
    Kits::GameTutorialManager* manager = nullptr;
    Kits::GameTutorialPopUp* popup = nullptr;
    Bubble::BubbleTutUIElements* elements = nullptr;
    Bubble::ShooterPresenter* shooter = nullptr;
    std::vector<int> shown;
};

TEST_F(BubbleTutorialSceneTest, TheTutorialMatchRunsEveryStepInOrderToItsEndAndSendsNothing) {
    // The welcome waits for start, with the shooter held.
    EXPECT_EQ(Title(), Tests::PlatformEnglish("#TUT_BUBBLE_WELCOME_TITLE"));
    EXPECT_TRUE(shooter->IsBlockedForTutorial());
    ASSERT_TRUE(driver.Start());

    // The swap: the shooter held, so that only the swap button goes on.
    ASSERT_TRUE(ReachStep(1));
    EXPECT_FALSE(Shown("Hand"));
    EXPECT_TRUE(shooter->IsBlockedForTutorial());
    EXPECT_FALSE(driver.Play({}, 30));
    ASSERT_EQ(manager->CurrentStepIndex(), 1);
    ASSERT_EQ(manager->Highlighted().size(), 1u);
    Engine::GameObject* exchange = manager->Highlighted().front().Get();
    ASSERT_NE(exchange, nullptr);
    const std::size_t before = GridBubbles();
    ui.Click(exchange);

    // The combo: the grid rebuilt as the combo level, the shot only from the marked area.
    ASSERT_TRUE(ReachStep(2));
    run.RunFor(1);
    EXPECT_EQ(GridBubbles(), 38u) << "before the combo: " << before;
    const Engine::Rect area = scene.game->TutorialShootRect;
    EXPECT_GT(area.width, 0);
    EXPECT_TRUE(area.Contains({540, 960}));
    EXPECT_TRUE(Shown("ShootMask"));
    EXPECT_FALSE(shooter->IsBlockedForTutorial());
    HoldAndRelease();

    // The combo's explosions are held while the player reads, until the shooter waits again; the
    // area is cleared.
    ASSERT_TRUE(ReachStep(3));
    EXPECT_FALSE(Shown("ShootMask"));
    EXPECT_EQ(scene.game->TutorialShootRect.width, 0);
    EXPECT_FALSE(scene.game->IsDoneExplossionAnimation);
    EXPECT_TRUE(shooter->IsBlockedForTutorial());

    // Then they are let go on, and the next button leads to the boosters.
    ASSERT_TRUE(ReachStep(4));
    EXPECT_EQ(driver.CurrentState(), State::WaitShoot);
    EXPECT_TRUE(scene.game->IsDoneExplossionAnimation);
    PressNext();
    ASSERT_TRUE(ReachStep(5));

    // The boosters picture, English without a language; the shooter held.
    EXPECT_TRUE(Shown("BoostersImageEN"));
    EXPECT_FALSE(Shown("BoostersImageES"));
    EXPECT_TRUE(shooter->IsBlockedForTutorial());
    PressNext();
    ASSERT_TRUE(ReachStep(6));
    EXPECT_FALSE(Shown("BoostersImageEN"));

    // A charged booster ends its step.
    auto* boosters = Engine::FindObjectOfType<Bubble::BoosterPanelPresenter>();
    ASSERT_NE(boosters, nullptr);
    boosters->UnlockBoosterCharger();
    ASSERT_TRUE(ReachStep(7));

    // The use of one: the charging booster filled by good shots as the grid reports them, then
    // tapped as a person would, with the shooter free. The tap fires no ball.
    Bubble::BoosterButton* charging = nullptr;
    for (const auto& button : boosters->View()->BoosterButtons)
        if (button && button->IsBoosterVisible() && !charging) charging = button.Get();
    ASSERT_NE(charging, nullptr);
    for (int shot = 0; shot < 10 && !charging->IsBoosterClaimable(); ++shot)
        scene.main->Bus()->Invoke(Bubble::BoosterPanelPresenter::SUCCESSFUL_SHOOT);
    ASSERT_TRUE(charging->IsBoosterClaimable());
    // Once its pop to full size is over.
    ASSERT_TRUE(driver.StepUntil([&] {
        return !scene.game->IsExchangingBubbles && charging->transform()->localScale().x >= 1;
    }));
    EXPECT_FALSE(shooter->IsBlockedForTutorial());
    const State waiting = driver.CurrentState();
    ui.Click(charging->_button->gameObject());
    ASSERT_TRUE(ReachStep(8));
    EXPECT_EQ(driver.CurrentState(), waiting) << "the tap on the booster fired a ball";

    // The animals, and the last words, end by their next buttons.
    EXPECT_EQ(Title(), Tests::PlatformEnglish("#TUT_BUBBLE_ANIMALS_TITLE"));
    PressNext();
    ASSERT_TRUE(ReachStep(9));
    PressNext();
    ASSERT_TRUE(driver.StepUntil([&] { return manager->IsFinished(); }));

    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // The end hands the game back to the platform and is remembered.
    EXPECT_EQ(platform->skippedTutorials, std::vector<std::string>{"Bubble"});
    EXPECT_TRUE(Kits::GameTutorialManager::IsFinishedStored("Bubble."));
    EXPECT_TRUE(platform->runningScores.empty());
    EXPECT_TRUE(platform->finalScores.empty());
    EXPECT_TRUE(platform->gameEnds.empty());
}

// The combo step over the match, drawn off screen, as a person sees it.
TEST_F(BubbleTutorialSceneTest, AStepIsDrawnOverTheMatchWithoutScreenFaults) {
    ASSERT_TRUE(driver.Start());
    ASSERT_TRUE(ReachStep(1));
    ui.Click(manager->Highlighted().front().Get());
    ASSERT_TRUE(ReachStep(2));
    run.RunFor(1);
    Engine::Window& window = Engine::Window::Get();
    window.RenderToTexture();
    Tests::ScreenCheckNames names;
    names.AddSceneNames();
    for (const char* word : {"TEST", "NEXT", "SKIP"}) names.AddPlayerWord(word);
    std::vector<std::string> faults;
    for (const Tests::ScreenFinding& f : Tests::CheckScreen(Engine::UISystem::Get().DrawList(), names, {{1080, 1920}}))
        faults.push_back(f.Describe());
    EXPECT_EQ(faults, std::vector<std::string>{});
    const std::string path = (std::filesystem::path(testing::TempDir()) / "bubble-tutorial-combo.png").string();
    ASSERT_TRUE(window.SaveScreenshot(path));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

}  // namespace
