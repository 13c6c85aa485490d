// The block puzzle's scene drawn off-screen: the board with placed blocks, and the final breakdown.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Code/UI/GamePausePopUp.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/UISystem.h"
#include "Engine/Window/Window.h"
#include "Games/Blocks/AppConfig.h"
#include "Games/Blocks/BlocksScene.h"
#include "Games/Blocks/GamePlayUI.h"
#include "Games/Blocks/UIControllerBase.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/PixelCounts.h"
#include "Tests/Support/ScreenChecks.h"
#include "Tests/Support/UiDriver.h"

namespace {

using Tests::Matching;

// Turns what the screen checks report about the UI system's current draw list into text, so that a
// failing comparison with an empty vector prints each finding. It reads whatever was last drawn,
// so the frames of interest must have run first.
std::vector<std::string> Findings() {
    Tests::ScreenCheckNames names;
    names.AddSceneNames();
    Tests::ScreenCheckOptions options;
    // Matches the 1920 by 1080 resolution that the calling test sets; a change to one needs the
    // same change to the other.
    options.screenSize = {1920, 1080};
    std::vector<std::string> out;
    for (const Tests::ScreenFinding& f : Tests::CheckScreen(Engine::UISystem::Get().DrawList(), names, options))
        out.push_back(f.Describe());
    return out;
}

// Does nothing unless ZUV_BLOCKS_SHOTS names a directory, so an ordinary run writes no pictures.
// The file name is joined to the directory with a slash.
void Save(const char* file) {
    if (const char* dir = std::getenv("ZUV_BLOCKS_SHOTS")) Engine::Window::Get().SaveScreenshot(std::string(dir) + "/" + file);
}

class BlocksSceneRenderTest : public ::testing::Test {
protected:
    // The adapter and AppConfig hold static state that outlives a test, so both are reset here and
    // again in TearDown. The recording platform goes in after the adapter's reset, which would
    // otherwise come on top of it.
    void SetUp() override {
        Kits::VedErireAdapter::ResetForTests();
        platform = std::make_shared<Tests::RecordingPlatform>();
        // Makes the run standalone: the tests below rely on this when they expect the recorded
        // score lists to stay empty.
        platform->present = false;
        Kits::VedErireAdapter::SetPlatformForTests(platform);
        QNU::AppConfig::ResetStat();
    }
    void TearDown() override {
        Kits::VedErireAdapter::ResetForTests();
        QNU::AppConfig::ResetStat();
    }
    // Shared with the adapter, so a test can read afterwards what was recorded.
    std::shared_ptr<Tests::RecordingPlatform> platform;
};

TEST_F(BlocksSceneRenderTest, TheBoardShowsItsPlacedBlocksAndTheFinalBreakdownItsScore) {
    Tests::FrameRunner run;
    Engine::Screen::SetResolution(1920, 1080);
    Engine::Window& window = Engine::Window::Get();
    window.backgroundColor = Engine::Color::Black();
    run.LoadScene(QNU::GAME_SCENE, QNU::BuildBlocksScene);
    run.Steps(3);
    QNU::LoadLevelData* level = QNU::LoadLevelData::Instance();
    ASSERT_NE(level, nullptr);
    QNU::GamePlayUI& match = *level->Match();
    // A row of blocks of colour 5 along the top of the board.
    for (int c = 0; c < 8; ++c) match.gamePlay.At(0, c)->PlaceBlock("b5", "b5");
    run.Steps(2);
    const Engine::Texture2D& shot = window.RenderToTexture();
    Save("blocks-board.png");
    ASSERT_EQ(shot.width(), 1920);
    // The board's top row, left of the centre: colour 5 is blue.
    const Engine::Color32 blue{77, 158, 250, 255};
    // The bound is 8 * 60 * 60 = 28800 pixels, so the eight blocks must average more than 60 by 60
    // pixels of this blue within the region. An empty or wrongly coloured row falls short of it.
    EXPECT_GT(Matching(shot, {300, 0, 800, 1080}, blue, 12), 8 * 60 * 60);
    EXPECT_EQ(Findings(), std::vector<std::string>{});

    // The standalone run ends on its breakdown and sends nothing.
    level->Shell()->OnGameOver(0);
    run.Steps(2);
    window.RenderToTexture();
    Save("blocks-final.png");
    EXPECT_EQ(Findings(), std::vector<std::string>{});
    EXPECT_TRUE(platform->finalScores.empty());
    EXPECT_TRUE(platform->runningScores.empty());
}

}  // namespace

namespace {

TEST_F(BlocksSceneRenderTest, TheMouseDragsAShapeFromItsContainerOntoTheBoard) {
    Tests::FrameRunner run;
    Tests::UiDriver ui{run};
    Engine::Screen::SetResolution(1920, 1080);
    run.LoadScene(QNU::GAME_SCENE, QNU::BuildBlocksScene);
    run.Steps(3);
    QNU::GamePlayUI& match = *QNU::LoadLevelData::Instance()->Match();
    auto* view = Engine::FindObjectOfType<QNU::BlocksBoardView>();
    ASSERT_NE(view, nullptr);
    // A copy, because a successful drop empties the container, as the check after the drag shows.
    const QNU::BlockShape shape = *match.blockShapeController.allShapeContainers[0].blockShape;
    // A free spot for the shape's first cell.
    int row = -1;
    int column = -1;
    // Both loop conditions test row, so the search stops at the first cell in row order where the
    // shape has targets.
    for (int r = 0; r < 9 && row < 0; ++r)
        for (int c = 0; c < 9 && row < 0; ++c)
            if (!match.gamePlay.FindTargets(shape, r, c).empty()) {
                row = r;
                column = c;
            }
    // With no free spot row would still be -1, and the pointer position below would be asked for a
    // cell off the board.
    ASSERT_GE(row, 0);
    // The canvas is the screen's size, its origin at the screen's centre.
    const Engine::Vector2 centre{960, 540};
    // Both points are in canvas units around the centre. Adding (960, 540) gives screen pixels: a
    // canvas point (-100, 50) becomes (860, 590).
    const Engine::Vector2 from = view->ContainerCentre(0);
    const Engine::Vector2 to = view->PointerFor(0, row, column);
    ui.Drag({from.x + centre.x, from.y + centre.y}, {to.x + centre.x, to.y + centre.y}, 8);
    run.Steps(2);
    EXPECT_TRUE(QNU::AppConfig::IS_PLAYING);
    // A drop that misses would leave the shape in its container, so this, the occupied cell and
    // the positive score together show that the drag really placed it.
    EXPECT_FALSE(match.blockShapeController.allShapeContainers[0].blockShape.has_value());
    EXPECT_FALSE(match.gamePlay.At(row, column)->IsFree());
    EXPECT_GT(match.scoreManager.Score, 0);
    // Standalone: nothing reaches the platform.
    EXPECT_TRUE(platform->runningScores.empty());
}

}  // namespace

namespace {

TEST_F(BlocksSceneRenderTest, ThePauseControlOpensThePlatformsPopupAndItsEndEndsTheMatch) {
    Tests::FrameRunner run;
    Tests::UiDriver ui{run};
    Engine::Screen::SetResolution(1920, 1080);
    run.LoadScene(QNU::GAME_SCENE, QNU::BuildBlocksScene);
    run.Steps(3);
    auto* view = Engine::FindObjectOfType<QNU::BlocksBoardView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->_pausePopUp.Get(), nullptr);
    // The popup is built with the scene but stays inactive until the pause control is clicked.
    EXPECT_FALSE(view->_pausePopUp->gameObject()->activeSelf());
    ui.Click(Engine::GameObject::Find("PauseButton"));
    run.Steps(2);
    EXPECT_EQ(QNU::AppConfig::ACTIVE_PANEL, "PAUSE");
    EXPECT_TRUE(view->_pausePopUp->gameObject()->activeSelf());
    // A second press while paused changes nothing.
    view->InitPause();
    EXPECT_EQ(QNU::AppConfig::ACTIVE_PANEL, "PAUSE");
    // Leaving goes through the shell and ends the match within the call: the panel and the flag
    // are read with no frame in between.
    QNU::LoadLevelData::Instance()->Shell()->OnConfirmLeavingGameButtonPressed();
    EXPECT_EQ(QNU::AppConfig::ACTIVE_PANEL, "GAMEOVER");
    EXPECT_TRUE(QNU::AppConfig::IS_GAMEOVER);
}

}  // namespace
