// The play screen drawn off screen at the reference size and at the window's: the HUD during a
// round, the game-over screen, the pause popup and a page of the tips, each free of texts piled on
// each other, spilling out of their boxes or naming a key, sprite or object.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/UISystem.h"
#include "Engine/Window/Window.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Games/LogicChallenge/GameOver/GameoverPanel.h"
#include "Games/LogicChallenge/GameplayPanel.h"
#include "Games/LogicChallenge/Minigame.h"
#include "Games/LogicChallenge/MinigameManager.h"
#include "Games/LogicChallenge/Panels/Tips.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Games/LogicChallenge/LogicPlayScene.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/PixelCounts.h"
#include "Tests/Support/ScreenChecks.h"

namespace {

std::vector<std::string> Findings(int width, int height) {
    Tests::ScreenCheckNames names;
    names.AddSceneNames();
    Tests::ScreenCheckOptions options;
    options.screenSize = {static_cast<float>(width), static_cast<float>(height)};
    std::vector<std::string> out;
    for (const Tests::ScreenFinding& f : Tests::CheckScreen(Engine::UISystem::Get().DrawList(), names, options))
        out.push_back(f.Describe());
    return out;
}

void Save(const std::string& file) {
    if (const char* dir = std::getenv("ZUV_LOGIC_SHOTS")) Engine::Window::Get().SaveScreenshot(std::string(dir) + "/" + file);
}

struct Size {
    int width, height;
};

std::vector<Size> Sizes() {
    const Engine::PixelSize window = Engine::Window::FitWindowSize({1080, 1920}, {1280, 800}, 900);
    return {{1080, 1920}, {window.width, window.height}};
}

class LogicScreensRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kits::VedErireAdapter::ResetForTests();
        VEDErire::ZuvRandom::ResetForTests();
        Engine::Preferences::DeleteAll();
        platform = std::make_shared<Tests::RecordingPlatform>();
        Kits::VedErireAdapter::SetPlatformForTests(platform);
    }
    void TearDown() override {
        Kits::VedErireAdapter::ResetForTests();
        VEDErire::ZuvRandom::ResetForTests();
        Engine::Preferences::DeleteAll();
    }

    // At each size: a match to its first round answered right, then the screen opened by `open`.
    void Check(const char* name, const std::function<void(Tests::FrameRunner&, Logic::GameController&)>& open) {
        for (const Size& size : Sizes()) {
            Tests::FrameRunner run;
            Engine::Screen::SetResolution(size.width, size.height);
            Engine::Window& window = Engine::Window::Get();
            window.backgroundColor = Engine::Color::Black();
            Logic::GameController* game = Tests::LoadLogicPlayScreen(run);
            Logic::MinigameManager& sequence = *Logic::ManagerController::Instance()->MinigameManager();
            ASSERT_TRUE(run.StepUntil([&] { return sequence.MinigameState() == Logic::Enums::MinigameState::Started; }, 600));
            sequence.SetRemainingMinigameTime(6.4f);
            sequence.CurrentMinigame()->CorrectAnswer();
            run.RunFor(1.6);
            ASSERT_TRUE(run.StepUntil([&] { return sequence.MinigameState() == Logic::Enums::MinigameState::Started; }, 600));
            open(run, *game);
            const Engine::Texture2D& shot = window.RenderToTexture();
            const std::string label = std::string(name) + "-" + std::to_string(size.width) + "x" + std::to_string(size.height);
            Save("logic-" + label + ".png");
            ASSERT_EQ(shot.width(), size.width);
            EXPECT_EQ(Findings(size.width, size.height), std::vector<std::string>{}) << label;
            drawn(shot, size);
        }
    }

    std::function<void(const Engine::Texture2D&, Size)> drawn = [](const Engine::Texture2D&, Size) {};
    std::shared_ptr<Tests::RecordingPlatform> platform;
};

TEST_F(LogicScreensRenderTest, TheHudDuringARound) {
    // The top band runs across the screen's top, its gold score and pause button in it.
    drawn = [](const Engine::Texture2D& shot, Size size) {
        const float top = size.height * 0.12f;
        EXPECT_GT(Tests::Matching(shot, {0, 0, static_cast<float>(size.width), top}, {26, 33, 66, 255}, 12),
                  size.width * top * 0.3f);
    };
    Check("hud", [](Tests::FrameRunner& run, Logic::GameController& game) {
        EXPECT_EQ(game._gameplayPanel->_roundText->text(), "ROUND 2");
        run.RunFor(0.3);
    });
}

TEST_F(LogicScreensRenderTest, TheGameOverScreen) {
    Check("game-over", [](Tests::FrameRunner& run, Logic::GameController& game) {
        Logic::ManagerController::Instance()->MinigameManager()->EndMinigameSequenceForTime(false);
        ASSERT_TRUE(run.StepUntil([&] { return game._gameOverPanel->_gameoverDisplay->_submitButton->interactable(); }, 600));
        run.RunFor(0.2);
    });
}

TEST_F(LogicScreensRenderTest, ThePausePopup) {
    Check("pause", [](Tests::FrameRunner& run, Logic::GameController& game) {
        game._gameplayPanel->Btn_PauseGameplay();
        run.RunFor(0.5);
    });
}

TEST_F(LogicScreensRenderTest, APageOfTheTips) {
    Check("tips", [](Tests::FrameRunner& run, Logic::GameController&) {
        auto* tips = Engine::FindObjectOfType<Logic::TipMenuPanel>();
        ASSERT_NE(tips, nullptr);
        tips->StartTutorial(nullptr);
        run.RunFor(0.5);
    });
}

}  // namespace
