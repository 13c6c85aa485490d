// The bingo board drawn off screen as play starts and after a mark.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "Engine/Core/Screen.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Window/Window.h"
#include "Games/Bingo/Boards.h"
#include "Games/Bingo/GameData.h"
#include "Games/Bingo/Scene/BingoScene.h"
#include "Games/Bingo/StateData.h"
#include "Games/Kits/MatchPlatform.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/PixelCounts.h"

namespace {

using Tests::Matching;

constexpr Engine::Rect SCREEN{0, 0, 1080, 1920};
// The fresh cell, the free centre and a marked cell.
constexpr Engine::Color32 FRESH{245, 245, 235, 255};
constexpr Engine::Color32 ORANGE{255, 153, 38, 255};
constexpr Engine::Color32 MARKED{64, 140, 242, 255};
constexpr int CELL_AREA = 162 * 162;

TEST(BingoBoardRenderTest, TheCardsCellsShowFreshAtPlayThenMarked) {
    Kits::MatchPlatform::SetPlatformForTests(std::make_shared<Tests::RecordingPlatform>());
    Tests::FrameRunner runner;
    Engine::Preferences::DeleteAll();
    Engine::Screen::SetResolution(1080, 1920);
    Engine::Window& window = Engine::Window::Get();
    window.backgroundColor = Engine::Color::Black();
    Bingo::BingoScene scene = Bingo::BuildBingoScene();
    // Cells are off, and drawn dimmed, until play starts after the countdown.
    ASSERT_TRUE(runner.StepUntil([&] { return scene.states->CurrentState() == Bingo::State::Play; }, 60 * 6));
    // The buttons' tint fades back to full colour.
    runner.RunFor(1);
    const Engine::Texture2D& start = window.RenderToTexture();
    if (const char* path = std::getenv("ZUV_BINGO_SHOT")) window.SaveScreenshot(path);
    ASSERT_EQ(start.width(), 1080);
    ASSERT_EQ(start.height(), 1920);
    // 24 fresh cells, their numbers drawn over them, and the orange centre around its star.
    EXPECT_GT(Matching(start, SCREEN, FRESH), 24 * CELL_AREA * 80 / 100);
    EXPECT_GT(Matching(start, SCREEN, ORANGE), CELL_AREA * 70 / 100);
    EXPECT_LT(Matching(start, SCREEN, MARKED), CELL_AREA / 10);

    // The first called number of the card marked.
    auto* boards = Engine::FindObjectOfType<Bingo::BoardManagerPresenter>();
    ASSERT_NE(boards, nullptr);
    ASSERT_NE(boards->Board(), nullptr);
    Bingo::CellPresenter* marked = nullptr;
    for (int i = 0; i < 60 * 40 && !marked; ++i) {
        runner.Step();
        for (int number : scene.game->NumbersCalled())
            if (Bingo::CellPresenter* cell = boards->Board()->View()->CellOf(number)) marked = cell;
    }
    ASSERT_NE(marked, nullptr);
    marked->OnClickedCell(marked->View()->GetNumber());
    runner.RunFor(0.5);
    const Engine::Texture2D& after = window.RenderToTexture();
    EXPECT_GT(Matching(after, SCREEN, MARKED), CELL_AREA * 70 / 100);
    EXPECT_LT(Matching(after, SCREEN, FRESH), 24 * CELL_AREA);
    Kits::MatchPlatform::SetPlatformForTests(nullptr);
}

}  // namespace
