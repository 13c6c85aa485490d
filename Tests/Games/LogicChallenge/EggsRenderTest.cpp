// The egg count and the picture equations drawn off screen on the play screen, and answered by a
// tap on their buttons.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/Screen.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/Window/Window.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Games/LogicChallenge/Minigames/EggCount/EggCount.h"
#include "Games/LogicChallenge/Minigames/PictureEquations/PictureEquations.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Games/LogicChallenge/LogicPlayScene.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/PixelCounts.h"
#include "Tests/Support/UiDriver.h"

namespace {

using Tests::Matching;

// The mini-games' boards (origin lower left), clear of the HUD.
constexpr Engine::Rect EGG_BOARD{60, 710, 960, 800};
constexpr Engine::Rect EQUATION_BOARD{20, 655, 1040, 920};
// The shipped data's blue and green base shades (blue is also the second picture's tint).
constexpr Engine::Color32 BLUE{0x3E, 0x86, 0xD8, 255};
constexpr Engine::Color32 GREEN{0x4F, 0xAF, 0x5B, 255};
// An egg is an upright oval in a 120 x 160 box: pi/4 of the box.
constexpr int EGG_AREA = 120 * 160 * 785 / 1000;

class EggsRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kits::VedErireAdapter::ResetForTests();
        VEDErire::ZuvRandom::ResetForTests();
        Engine::Preferences::DeleteAll();
        Kits::VedErireAdapter::SetPlatformForTests(std::make_shared<Tests::RecordingPlatform>());
        Engine::Screen::SetResolution(1080, 1920);
        Engine::Window::Get().backgroundColor = Engine::Color::Black();
    }
    void TearDown() override {
        Kits::VedErireAdapter::ResetForTests();
        VEDErire::ZuvRandom::ResetForTests();
        Engine::Preferences::DeleteAll();
    }

    // The shipped mini-game `id` first in a match, from the given draws.
    Logic::Minigame* Play(int id, std::vector<int> puzzle) {
        puzzle.insert(puzzle.begin(), id);
        Kits::VedErireAdapter::SetRandomSourceForTests([puzzle, i = std::size_t{0}](int lo, int) mutable {
            return i < puzzle.size() ? puzzle[i++] : lo;
        });
        Tests::LoadLogicPlayScreen(runner);
        ui.EnsureEventSystem();
        runner.StepUntil([&] { return Sequence().MinigameState() == Logic::Enums::MinigameState::Started; }, 600);
        // The eggs fade in and the rows slide in.
        runner.RunFor(1.0);
        return Sequence().CurrentMinigame();
    }

    static Logic::MinigameManager& Sequence() { return *Logic::ManagerController::Instance()->MinigameManager(); }

    Tests::FrameRunner runner;
    Tests::UiDriver ui{runner};
};

TEST_F(EggsRenderTest, TheEggsShowInTheirColoursAndATapOnTheRightNumberWins) {
    // Blue asked against green, three eggs (two blue), the answer 2 on the first of [2, 3, 1].
    auto* eggs = dynamic_cast<Logic::Minigame5*>(Play(Logic::EGG_COUNT_ID, {1, 2, 0, 0, 1, 0, 0, 1, -1}));
    ASSERT_NE(eggs, nullptr);
    const Engine::Texture2D& start = Engine::Window::Get().RenderToTexture();
    if (const char* path = std::getenv("ZUV_EGGS_SHOT")) Engine::Window::Get().SaveScreenshot(path);
    EXPECT_GT(Matching(start, EGG_BOARD, BLUE), 2 * EGG_AREA * 90 / 100);
    EXPECT_LT(Matching(start, EGG_BOARD, BLUE), 2 * EGG_AREA * 110 / 100);
    EXPECT_GT(Matching(start, EGG_BOARD, GREEN), EGG_AREA * 90 / 100);
    EXPECT_LT(Matching(start, EGG_BOARD, GREEN), EGG_AREA * 110 / 100);

    // The HUD dims the board once the answer is in; the button and the eggs say how it went.
    ui.Click(eggs->_buttons[0]->gameObject());
    runner.RunFor(0.5);
    ASSERT_EQ(Sequence().GetMinigameResults().size(), 1u);
    EXPECT_TRUE(Sequence().GetMinigameResults()[0].MinigameWon());
    EXPECT_EQ(eggs->_buttons[0]->_image->color(), eggs->_buttons[0]->_correctColor);
    for (const auto& egg : eggs->_eggBadges) EXPECT_FALSE(egg->IsShown());
}

TEST_F(EggsRenderTest, TheEquationsShowTheirTintedPicturesAndATapOnTheRightResultWins) {
    // Easy: picture 1 (the blue wide bar) times itself is 36, then minus itself; the answer 0 on
    // the second of [3, 0, -10].
    auto* equations =
        dynamic_cast<Logic::Minigame6*>(Play(5, {4, 4, 6, 3, 1, 1, 0, 1, 0, 0, 3, 1, -10}));
    ASSERT_NE(equations, nullptr);
    ASSERT_EQ(equations->_difficulty, "Easy");
    const Engine::Texture2D& start = Engine::Window::Get().RenderToTexture();
    if (const char* path = std::getenv("ZUV_EQUATIONS_SHOT")) Engine::Window::Get().SaveScreenshot(path);
    constexpr int FRONTS = 4 * 130 * 60;
    EXPECT_GT(Matching(start, EQUATION_BOARD, BLUE), FRONTS * 90 / 100);
    EXPECT_LT(Matching(start, EQUATION_BOARD, BLUE), FRONTS * 110 / 100);

    ui.Click(equations->_buttons[1].button->gameObject());
    runner.RunFor(0.6);
    ASSERT_EQ(Sequence().GetMinigameResults().size(), 1u);
    EXPECT_TRUE(Sequence().GetMinigameResults()[0].MinigameWon());
    EXPECT_EQ(equations->_buttons[1].image->color(), equations->_animations->_correctColor);
}

}  // namespace
