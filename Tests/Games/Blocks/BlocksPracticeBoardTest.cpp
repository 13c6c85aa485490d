// The practice board and the page tutorial of the block puzzle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/Storage/Preferences.h"
#include "Games/Blocks/AppConfig.h"
#include "Games/Blocks/BlocksScene.h"
#include "Games/Blocks/GamePlayUI.h"
#include "Games/Blocks/InputManager.h"
#include "Games/Blocks/ProfileManager.h"
#include "Engine/UI/Button.h"
#include "Games/Blocks/Screens/ScreenSettings.h"
#include "Games/Blocks/Screens/UIController.h"
#include "Games/Blocks/Themes.h"
#include "Games/Blocks/Tutorial/PracticeBoard.h"
#include "Games/Blocks/Tutorial/TutorialViews.h"
#include "Games/Blocks/UIControllerBase.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Tests/Games/Kits/RecorderLog.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"

namespace {

using QNU::Tutorial::GamePlayUI;

// Gives the tests a recording platform and two ways to pass time: Run steps a board held by the
// test itself, while the frame runner drives loaded scenes.
class BlocksPracticeBoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        Kits::VedErireAdapter::ResetForTests();
        // The recording platform goes in after the reset, so the reset cannot undo it.
        Kits::VedErireAdapter::SetPlatformForTests(platform);
        QNU::AppConfig::ResetStat();
    }
    void TearDown() override {
        Kits::VedErireAdapter::ResetForTests();
        QNU::AppConfig::ResetStat();
        // A press closes the input gate for a moment; the next test starts with it open.
        QNU::InputManager::isTouchAvailable = true;
    }
    static void Run(GamePlayUI& board, double seconds) {
        // The small margin absorbs rounding: the sum of thirty steps of 0.01 may land just under
        // 0.3, and a plain comparison would then run one step too many.
        for (double t = 0; t < seconds - 1e-9; t += 0.01) board.Step(0.01);
    }
    // The first container's shape dropped with its first cell on (row, column).
    static bool Drop(GamePlayUI& board, int row, int column) {
        // Takes the first container that holds a shape, whether or not it fits at the given cell,
        // so a refused drop can be tested as well.
        for (int k = 0; k < 3; ++k)
            if (board.blockShapeController.allShapeContainers[static_cast<std::size_t>(k)].blockShape) {
                board.OnPointerDown(k);
                return board.OnPointerUp(k, row, column);
            }
        return false;
    }

    std::shared_ptr<Tests::RecordingPlatform> platform = std::make_shared<Tests::RecordingPlatform>();
    Tests::FrameRunner run;
};

// Walks the practice through its two lessons with exact times, then starts it again on the same
// board object to show that nothing of the first run remains.
TEST_F(BlocksPracticeBoardTest, AColumnThenARowLeadToTheCompletionPopup) {
    GamePlayUI board;
    board.InitTutorial();
    ASSERT_EQ(board.gamePlay.allRows.size(), 5u);
    ASSERT_EQ(board.gamePlay.allColumns.size(), 5u);
    EXPECT_EQ(board.gamePlay.allRows[1][3]->name, "block-1-3");
    EXPECT_EQ(board.txtTutorialText1, "#INTER_TUT_0");
    EXPECT_TRUE(board.boardHighlightImage.shown);
    // The highlight picture is scaled against a block size of 90, so a block size of 45 would show
    // it at half size.
    EXPECT_FLOAT_EQ(board.boardHighlightImage.scale, board.currentModeSettings.blockSize / 90);
    // Only the middle column is lit and takes drops.
    for (const auto& row : board.gamePlay.allRows)
        for (const QNU::Block* cell : row) {
            EXPECT_EQ(cell->IsFree(), cell->ColumnId == 2) << cell->name;
            EXPECT_FLOAT_EQ(cell->backgroundImage.alpha, cell->ColumnId == 2 ? 1.0f : 0.3f) << cell->name;
        }
    auto& containers = board.blockShapeController.allShapeContainers;
    ASSERT_TRUE(containers[0].blockShape && containers[1].blockShape);
    EXPECT_FALSE(containers[2].blockShape);
    EXPECT_FLOAT_EQ(board.blockShapeController.slideX[0], 1500);
    Run(board, 0.3);
    // The shapes wait off to the side at 1500 before sliding: nothing has moved after 0.3 s, and
    // after 0.85 s they are in place at 0. The hand is checked 0.2 s later.
    EXPECT_FLOAT_EQ(board.blockShapeController.slideX[0], 1500);
    Run(board, 0.55);
    EXPECT_FLOAT_EQ(board.blockShapeController.slideX[0], 0);
    Run(board, 0.2);
    EXPECT_TRUE(board.shapeDragHandImage);

    // Outside the column the drop is refused and the shape stays.
    EXPECT_FALSE(Drop(board, 0, 0));
    EXPECT_TRUE(containers[0].blockShape);
    // The two pieces complete the column between them: the first covers rows 0 to 2 and the
    // second, dropped at row 3, covers rows 3 and 4.
    EXPECT_TRUE(Drop(board, 0, 2));
    EXPECT_EQ(board.txtTutorialText1, "#INTER_TUT_1");
    EXPECT_EQ(board.txtTutorialText2, "#INTER_TUT_1");
    EXPECT_TRUE(Drop(board, 3, 2));

    // The column clears from the middle out, three passes 0.03 s apart, then rests a second.
    auto cleared = [&board](int row) { return board.gamePlay.allColumns[2][static_cast<std::size_t>(row)]->clearsStarted; };
    // Adding the counters checks two cells at once. Rows 2 and 3 start in the drop itself, rows 1
    // and 4 one pass later, and row 0 in the last pass.
    EXPECT_EQ(cleared(2) + cleared(3), 2);
    EXPECT_EQ(cleared(1) + cleared(4) + cleared(0), 0);
    Run(board, 0.03);
    EXPECT_EQ(cleared(1) + cleared(4), 2);
    EXPECT_EQ(cleared(0), 0);
    Run(board, 0.03);
    EXPECT_EQ(cleared(0), 1);
    Run(board, 1.0);
    // Still step 1 at the end of the rest; the change comes within the next 0.05 s, which pins the
    // pause from both sides.
    EXPECT_EQ(board.tutorialStep, 1);
    Run(board, 0.05);
    ASSERT_EQ(board.tutorialStep, 2);

    // The row now: the same pieces lie across.
    EXPECT_EQ(board.txtTutorialText1, "#INTER_TUT_2");
    EXPECT_TRUE(board.txtTutorialText2.empty());
    EXPECT_FLOAT_EQ(board.boardHighlightImage.rotation, 90);
    EXPECT_EQ(containers[0].blockShape->rotation, 1);
    // allColumns is indexed by column and then row, allRows by row and then column. The top cell
    // of the middle column has closed, and the left cell of the middle row has opened.
    EXPECT_FALSE(board.gamePlay.allColumns[2][0]->IsFree());
    EXPECT_TRUE(board.gamePlay.allRows[2][0]->IsFree());
    EXPECT_TRUE(Drop(board, 2, 0));
    EXPECT_TRUE(Drop(board, 2, 3));
    Run(board, 1.2);
    ASSERT_EQ(board.tutorialStep, 3);
    EXPECT_TRUE(board.tutorialCompletePopup);
    EXPECT_TRUE(board.isRepeat);
    EXPECT_FALSE(board.boardShown);
    EXPECT_TRUE(board.txtTutorialText1.empty());
    // Two pieces for the column and two for the row; the refused drop at the start is not counted.
    EXPECT_EQ(board.blockShapeController.totalShapesPlaced, 4);

    // Left and opened again: step 1 on 25 fresh cells with the first text.
    board.gamePlay.ClearAll();
    // The cells, the generator and the shape containers are all reset before InitTutorial, which
    // then builds the first step anew.
    board.gamePlay.boardGenerator.ResetGame();
    board.blockShapeController.ResetGame();
    board.InitTutorial();
    EXPECT_EQ(board.tutorialStep, 1);
    EXPECT_FALSE(board.tutorialCompletePopup);
    EXPECT_EQ(board.txtTutorialText1, "#INTER_TUT_0");
    int fresh = 0;
    // A cell counts as fresh when it is available and no clearing has started on it. IsFree would
    // not do here, since in step 1 it holds just for the five cells of the middle column.
    for (const auto& row : board.gamePlay.allRows)
        for (const QNU::Block* cell : row) fresh += cell->isAvailable && cell->clearsStarted == 0 ? 1 : 0;
    EXPECT_EQ(fresh, 25);
}

TEST_F(BlocksPracticeBoardTest, HighlightsDrawOncePerLineAndStopKeepsTheExcludedLines) {
    GamePlayUI board;
    board.InitTutorial();
    QNU::Tutorial::GamePlay& lines = board.gamePlay;
    // Row 1 is passed twice but must be cached once, leaving {1, 3}.
    lines.HighlightAllRows({1, 1, 3}, "b2");
    lines.HighlightAllColmns({0}, "b2");
    EXPECT_EQ(lines.cachedHighlightingRows, (std::vector<int>{1, 3}));
    // Despite its name, CanHighlightRow is true here for a row that is already highlighted, and
    // false below once that row has been stopped.
    EXPECT_TRUE(lines.CanHighlightRow(1));
    EXPECT_TRUE(lines.allRows[3][4]->blockImage.shown);
    // The arguments are the rows and columns to keep. Row 3 stays, while row 1 and column 0 go
    // because neither is listed.
    lines.StopHighlight({3}, {});
    EXPECT_EQ(lines.cachedHighlightingRows, std::vector<int>{3});
    EXPECT_TRUE(lines.cachedHighlightingColumns.empty());
    // Column 4 is looked at because the highlighted column 0 does not touch it, so this cell
    // depends on row 1 alone.
    EXPECT_FALSE(lines.allRows[1][4]->blockImage.shown);
    EXPECT_FALSE(lines.CanHighlightRow(1));
    lines.StopHighlight();
    EXPECT_FALSE(lines.allRows[3][4]->isFilled);
}

// Goes from the tutorial pages to the practice board and out again in the real scene, and checks
// that the recording is paused and resumed while no score or match end is reported.
TEST_F(BlocksPracticeBoardTest, ThePagesLeadToThePracticeBoardAndItsEndResumesTheRecording) {
    Engine::Screen::SetResolution(1920, 1080);
    QNU::RegisterScenes();
    Engine::SceneManager::LoadScene(QNU::GAME_SCENE);
    run.Steps(3);
    QNU::LoadLevelData* level = QNU::LoadLevelData::Instance();
    QNU::TutController* pages = QNU::TutController::Instance();
    QNU::PracticeBoardView* practice = QNU::PracticeBoardView::Instance();
    ASSERT_TRUE(level && pages && practice);
    EXPECT_FALSE(practice->IsOpen());
    // The supply told the starter that its first shapes lie ready.
    auto* starter = Engine::FindObjectOfType<QNU::TutorialStarter>();
    ASSERT_NE(starter, nullptr);
    EXPECT_TRUE(starter->canShowTutorial);
    ASSERT_EQ(pages->panelPositions.size(), 4u);
    EXPECT_FLOAT_EQ(pages->panelPositions[1].y, pages->panelPositions[0].y - 0.9f);
    // Created after the scene has loaded, so the list of calls begins with the tutorial.
    Tests::RecorderLog recorder;

    QNU::UIControllerBase& shell = *level->Shell();
    shell.ShowInitTutorial();
    EXPECT_TRUE(QNU::AppConfig::IS_TUTORIAL);
    ASSERT_TRUE(run.StepUntil([&] { return pages->NextTakesTouches() && pages->PANEL_TUTORIALTEXT->activeSelf(); }, 120));
    // The pages count from 0 to 3. After the first three presses the test waits for the next page
    // to accept touches; the fourth press leads to the practice board instead, so its wait stands
    // after the loop.
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(pages->tutcount, page);
        pages->NextTut();
        if (page < 3) {
            ASSERT_TRUE(run.StepUntil([&] { return pages->tutcount == page + 1 && pages->NextTakesTouches(); }, 120));
        }
    }
    ASSERT_TRUE(run.StepUntil([&] { return practice->IsOpen(); }, 120));
    EXPECT_FALSE(shell.gameBoardShown);
    EXPECT_FALSE(pages->PANEL_INITTUTORIAL->activeSelf());
    ASSERT_NE(practice->Board(), nullptr);
    EXPECT_EQ(practice->Board()->tutorialStep, 1);

    shell.ExitTutorial();
    EXPECT_FALSE(practice->IsOpen());
    EXPECT_FALSE(QNU::AppConfig::IS_TUTORIAL);
    EXPECT_TRUE(shell.gameBoardShown);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"pause", "resume"}));
    run.RunFor(0.6);
    // Leaving resumes at once, and a second resume follows within 0.6 s. Both are part of the
    // expected order.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"pause", "resume", "resume"}));
    EXPECT_TRUE(platform->runningScores.empty());
    EXPECT_TRUE(platform->finalScores.empty());
    EXPECT_TRUE(platform->gameEnds.empty());
}

TEST_F(BlocksPracticeBoardTest, TheStarterResetsTheStoredFlagOnlyWhenAskedAndPresent) {
    struct Case {
        bool reset;
        bool present;
        int expected;
    };
    // With the flag stored as 5, a reset writes 0 and no reset leaves 5. With no flag stored, a
    // reset must not create one, so the read falls back to its default of -1.
    for (const Case& c : {Case{true, true, 0}, Case{false, true, 5}, Case{true, false, -1}}) {
        if (c.present) {
            Engine::Preferences::SetInt(QNU::TutorialStarter::TUTORIAL_KEY, 5);
        } else {
            Engine::Preferences::DeleteKey(QNU::TutorialStarter::TUTORIAL_KEY);
        }
        auto* starter = Engine::GameObject::Create("Starter")->AddComponent<QNU::TutorialStarter>();
        // The option is set before the first frame runs, since the starter reads it during that
        // frame.
        starter->resetTutorial = c.reset;
        run.Step();
        EXPECT_EQ(Engine::Preferences::GetInt(QNU::TutorialStarter::TUTORIAL_KEY, -1), c.expected);
    }
    Engine::Preferences::DeleteKey(QNU::TutorialStarter::TUTORIAL_KEY);
}

}  // namespace

namespace {

// Uses the window stack of the loaded scene to reach three features whose results are kept in
// preferences or on the screens. The keys involved are deleted before use and again afterwards, so
// stored values neither decide the outcome nor leak into other tests.
TEST_F(BlocksPracticeBoardTest, TheWindowStackReachesTheThemesTheVibrationSwitchAndTheBombTip) {
    Engine::Screen::SetResolution(1920, 1080);
    Engine::Preferences::DeleteKey(QNU::BlockShapesController::BOMB_TIP_KEY);
    QNU::RegisterScenes();
    Engine::SceneManager::LoadScene(QNU::GAME_SCENE);
    run.Steps(3);
    QNU::UIController* stack = QNU::UIController::Existing();
    QNU::LoadLevelData* level = QNU::LoadLevelData::Instance();
    ASSERT_TRUE(stack && level);
    Engine::GameObject* themes = stack->selectThemeScreen.Get();
    ASSERT_NE(themes, nullptr);
    EXPECT_TRUE(QNU::ScreenSettings::Current().uiThemesEnabled);
    QNU::UIExtentions::Activate(themes, true);
    run.Steps(2);
    auto* selection = themes->GetComponent<QNU::SelectTheme>();
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->cards.size(), 3u);
    EXPECT_EQ(stack->Peek(), QNU::SelectTheme::SCREEN_NAME);
    run.RunFor(0.3);
    selection->Close();
    EXPECT_FALSE(themes->activeSelf());

    // The settings screen's vibration row flips the profile's switch.
    Engine::Preferences::DeleteKey(QNU::ProfileManager::VIBRATION_KEY);
    QNU::UIExtentions::Activate(stack->settingScreen.Get(), true);
    run.Steps(2);
    auto* vibration = stack->settingScreen->GetComponentInChildren<QNU::VibrationButton>(true);
    ASSERT_NE(vibration, nullptr);
    ASSERT_TRUE(vibration->button);
    run.RunFor(0.3);
    vibration->button->onClick.Invoke();
    ASSERT_NE(QNU::ProfileManager::Instance(), nullptr);
    EXPECT_FALSE(QNU::ProfileManager::Instance()->isVibrationEnabled);
    EXPECT_FALSE(vibration->shownOn);
    // The stored value is the reverse of the switch: 1 stands for vibration turned off.
    EXPECT_EQ(Engine::Preferences::GetInt(QNU::ProfileManager::VIBRATION_KEY), 1);
    Engine::Preferences::DeleteKey(QNU::ProfileManager::VIBRATION_KEY);

    // The supply's first bomb asks the stack for its tip.
    QNU::GamePlayUI& match = *level->Match();
    match.blockShapeController.currentGameMode = QNU::GameMode::Blast;
    // The counter is set one short of the limit, so the single OnShapePlaced call below reaches
    // it. With a limit of 5 it would start at 4.
    match.blockShapeController.totalShapesPlaced = match.gamePlaySettings.addBombAfterMoves - 1;
    match.blockShapeController.OnShapePlaced();
    EXPECT_EQ(match.gamePlay.GetAllBombInfo().size(), 1u);
    // The stored key is the sign that the tip was asked for; it was deleted at the start, so the 1
    // must come from this bomb.
    EXPECT_EQ(Engine::Preferences::GetInt(QNU::BlockShapesController::BOMB_TIP_KEY), 1);
    Engine::Preferences::DeleteKey(QNU::BlockShapesController::BOMB_TIP_KEY);
}

}  // namespace

namespace {

// Opens the practice board by activating its object, without the pages before it, and checks that
// it still sets itself up completely.
TEST_F(BlocksPracticeBoardTest, ShownByItselfThePracticeBoardStartsAtItsFirstStep) {
    Engine::Screen::SetResolution(1920, 1080);
    QNU::RegisterScenes();
    Engine::SceneManager::LoadScene(QNU::GAME_SCENE);
    run.Steps(3);
    QNU::PracticeBoardView* practice = QNU::PracticeBoardView::Instance();
    ASSERT_NE(practice, nullptr);
    ASSERT_FALSE(practice->IsOpen());
    // As a window stack shows a screen.
    practice->gameObject()->SetActive(true);
    run.Steps(2);
    ASSERT_NE(practice->Board(), nullptr);
    EXPECT_EQ(practice->Board()->tutorialStep, 1);
    EXPECT_TRUE(practice->Board()->boardShown);
    EXPECT_EQ(practice->Board()->gamePlay.allRows.size(), 5u);
    // The match's own board view cannot be found while the practice board is open, and closing the
    // practice must bring it back.
    EXPECT_FALSE(Engine::FindObjectOfType<QNU::BlocksBoardView>());
    practice->Close();
    EXPECT_FALSE(practice->IsOpen());
    EXPECT_NE(Engine::FindObjectOfType<QNU::BlocksBoardView>(), nullptr);
}

}  // namespace
