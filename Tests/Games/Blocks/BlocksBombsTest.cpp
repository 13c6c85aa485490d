// Blast mode's bombs, the saved progress and the time bar.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Blocks/BlocksScene.h"
#include "Games/Blocks/BombView.h"
#include "Engine/Native/Haptics.h"
#include "Engine/Storage/Preferences.h"
#include "Games/Blocks/GameProgressTracker.h"
#include "Games/Blocks/GamePlayUI.h"
#include "Tests/Games/Blocks/BlocksFixture.h"
#include "Tests/Support/FrameRunner.h"

namespace {

using Engine::Preferences;
using QNU::Block;
using QNU::GameMode;
using QNU::GamePlaySettings;
using QNU::GamePlayUI;

// One-cell shapes of one colour on a 9 x 9 board without areas, in every mode.
GamePlaySettings OneCellShapes() {
    GamePlaySettings settings;
    // The two lists are tied together by the name "Dot": the template holds the one filled cell,
    // and the shape info refers to it.
    settings.shapeTemplates = {{"Dot", {"X"}}};
    settings.standardBlockShapesInfo = {{"Dot", "b2", 3}};
    // The list holds pointers, since a braced list of the structs themselves would copy them and
    // the writes would not reach settings.
    for (QNU::GameModeSettings* mode : {&settings.classicModeSettings, &settings.blastModeSettings,
                                        &settings.timeModeSettings}) {
        mode->boardSize = 9;
        mode->isAreaActivated = false;
        mode->blockSize = 10;
    }
    return settings;
}

// Starts each test without a stored tip flag, saved progress or recorded haptics, all of which
// live outside the match and could leak from one test into the next.
class BlocksBombsTest : public Tests::BlocksTest {
protected:
    void SetUp() override {
        BlocksTest::SetUp();
        Preferences::DeleteKey(QNU::BlockShapesController::BOMB_TIP_KEY);
        for (GameMode mode : {GameMode::Classic, GameMode::Blast, GameMode::Timed})
            QNU::GameProgressTracker::DeleteProgress(mode);
        Engine::Haptics::ClearRecorded();
    }

    // The shape of the first container dropped with its cell on (row, column).
    static bool Drop(GamePlayUI& match, int row, int column) {
        // Containers empty one by one as their shapes are used, so the first filled one is
        // searched anew at each drop. With all three empty the result is false.
        for (int k = 0; k < 3; ++k) {
            if (!match.blockShapeController.allShapeContainers[static_cast<std::size_t>(k)].blockShape) continue;
            match.OnPointerDown(k);
            const bool placed = match.OnPointerUp(k, row, column);
            // The refill and the fit checks run between drops, as a player's pace allows.
            match.Step(0.15f);
            return placed;
        }
        return false;
    }

    static int Heavy() {
        const auto& events = Engine::Haptics::recorded();
        return static_cast<int>(std::count_if(events.begin(), events.end(), [](const Engine::Haptics::Event& e) {
            return e.kind == Engine::Haptics::Event::Kind::Impact && e.impact == Engine::HapticImpact::Heavy;
        }));
    }
};

TEST_F(BlocksBombsTest, TheFifthDropPlacesABombByTheSeededShuffleAndItCountsDownPastZero) {
    Tests::FrameRunner run;
    GamePlayUI match(OneCellShapes());
    ScriptDraws({});
    match.StartGamePlay(GameMode::Blast);
    int tips = 0;
    match.blockShapeController.showBombPlaceTip = [&tips] { ++tips; };
    // 16 blocks in the two top rows leave 60 free cells once four drops are in.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 8; ++c) match.gamePlay.At(r, c)->PlaceBlock("b1", "b1");
    // Column 8 stays open in both top rows and row 8 gets four of its nine cells, so no line
    // completes and no clear disturbs the count of free cells.
    for (int c = 0; c < 4; ++c) ASSERT_TRUE(Drop(match, 8, c));
    EXPECT_TRUE(match.gamePlay.GetAllBombInfo().empty());

    // Gathered row by row, since the result of the shuffle depends on the order it starts from. Of
    // 81 cells 16 are preset and 4 dropped on; leaving out (8, 4), which the fifth drop is about
    // to take, gives 60.
    std::vector<Block*> free;
    for (const auto& row : match.gamePlay.allRows)
        for (Block* cell : row)
            if (cell->isAvailable && !(cell->RowId == 8 && cell->ColumnId == 4)) free.push_back(cell);
    ASSERT_EQ(free.size(), 60u);
    // Every scripted draw answers its lowest bound: the same shuffle picks the expected cell.
    std::vector<Block*> expected = free;
    QNU::Utils::Extensions::Shuffle(expected, [](int lo, int) { return lo; });

    // Forgets the draws made before, so that those counted below belong to the fifth drop.
    draws.clear();
    // The move is spelled out here because Drop would step the match by 0.15 s, and the checks
    // below need the bomb as it is before it grows.
    int held = 0;
    while (!match.blockShapeController.allShapeContainers[static_cast<std::size_t>(held)].blockShape) ++held;
    match.OnPointerDown(held);
    ASSERT_TRUE(match.OnPointerUp(held, 8, 4));
    // The shuffle draws once for each size from 60 down to 2 and needs none for the last cell: 59
    // draws, the first with the bounds 0 and 60, the last with 0 and 2.
    ASSERT_EQ(draws.size(), 59u);
    EXPECT_EQ(draws.front(), (std::pair<int, int>{0, 60}));
    EXPECT_EQ(draws.back(), (std::pair<int, int>{0, 2}));
    Block* bombCell = expected.front();
    const std::vector<QNU::BombInfo> bombs = match.gamePlay.GetAllBombInfo();
    ASSERT_EQ(bombs.size(), 1u);
    EXPECT_EQ(bombs[0], (QNU::BombInfo{bombCell->RowId, bombCell->ColumnId, 9}));
    ASSERT_TRUE(bombCell->thisBomb);
    EXPECT_TRUE(bombCell->isBomb);
    EXPECT_FALSE(bombCell->isAvailable);
    EXPECT_FALSE(bombCell->thisCollider.enabled);
    EXPECT_EQ(bombCell->thisBomb->txtCounter, "9");
    // The bomb is in the board's data at once but grows into view, from scale 0 to 1 within
    // CLEAR_SECONDS.
    EXPECT_FLOAT_EQ(bombCell->thisBomb->scale, 0);
    match.Step(Block::CLEAR_SECONDS);
    EXPECT_FLOAT_EQ(bombCell->thisBomb->scale, 1);
    EXPECT_EQ(tips, 1);
    EXPECT_EQ(Preferences::GetInt(QNU::BlockShapesController::BOMB_TIP_KEY), 1);

    // The sixth drop: the text shrinks, then shows the new count with the ring.
    ASSERT_TRUE(Drop(match, 8, 5));
    // The number and its text part ways here: the counter is 8 as soon as the drop is done, while
    // the text is checked only after the shrink, 0.45 s in all with the 0.15 s that Drop steps.
    EXPECT_EQ(bombCell->thisBomb->remainingCounter, 8);
    match.Step(0.3f);
    EXPECT_EQ(bombCell->thisBomb->txtCounter, "8");
    EXPECT_TRUE(bombCell->thisBomb->ringParticle);
    EXPECT_FLOAT_EQ(bombCell->thisBomb->counterScale, 1);
    EXPECT_EQ(match.gamePlay.GetAllBombInfo(),
              (std::vector<QNU::BombInfo>{{bombCell->RowId, bombCell->ColumnId, 8}}));

    // At 0 it goes on below zero and ends nothing.
    bombCell->thisBomb->SetCounter(0);
    ASSERT_TRUE(Drop(match, 8, 6));
    match.Step(0.3f);
    EXPECT_EQ(bombCell->thisBomb->txtCounter, "-1");
    EXPECT_FALSE(QNU::AppConfig::IS_GAMEOVER);

    // The tenth drop places a second bomb, but the tip shows only once.
    for (int c : {7, 8}) ASSERT_TRUE(Drop(match, 7, c));
    ASSERT_TRUE(Drop(match, 6, 0));
    EXPECT_EQ(match.gamePlay.GetAllBombInfo().size(), 2u);
    EXPECT_EQ(tips, 1);
}

TEST_F(BlocksBombsTest, AClearTakesTheBombWithAHeavyHapticAndOtherModesPlaceNone) {
    Tests::FrameRunner run;
    Engine::Haptics::ClearRecorded();
    GamePlayUI match(OneCellShapes());
    ScriptDraws({});
    match.StartGamePlay(GameMode::Blast);
    Block* cell = match.gamePlay.At(4, 4);
    cell->PlaceBomb(9);
    // Seven blocks and the bomb fill eight cells of row 4, so the drop on column 8 completes the
    // row only because a bomb counts as a filled cell.
    for (int c = 0; c < 8; ++c)
        if (c != 4) match.gamePlay.At(4, c)->PlaceBlock("b1", "b1");
    ASSERT_TRUE(Drop(match, 4, 8));
    // isBomb falls with the clear, but the bomb object stays in thisBomb until its removal has
    // played out.
    EXPECT_FALSE(cell->isBomb);
    EXPECT_EQ(Heavy(), 1);
    ASSERT_TRUE(cell->thisBomb);
    EXPECT_TRUE(cell->thisBomb->IsRemoving());
    match.Step(QNU::Bomb::GROW_SECONDS);
    EXPECT_FALSE(cell->thisBomb);
    EXPECT_TRUE(cell->isAvailable);
    EXPECT_TRUE(match.gamePlay.GetAllBombInfo().empty());

    // Freed at once by the explicit clear.
    Block* other = match.gamePlay.At(0, 0);
    other->PlaceBomb(3);
    other->ClearBombExplicitly();
    EXPECT_TRUE(other->isAvailable);
    EXPECT_TRUE(other->thisCollider.enabled);
    EXPECT_FALSE(other->isBomb);
    EXPECT_EQ(other->assignedSpriteTag, other->defaultSpriteTag);
    EXPECT_EQ(Heavy(), 2);

    // A full board gets no bomb and makes no draw.
    for (const auto& row : match.gamePlay.allRows)
        for (Block* each : row)
            if (each->isAvailable) each->PlaceBlock("b1", "b1");
    draws.clear();
    EXPECT_FALSE(match.gamePlay.PlaceBombAtRandomPlace(9));
    EXPECT_TRUE(draws.empty());

    // Five drops are enough to tell, as in Blast the first bomb comes with the fifth. Each mode
    // gets its own match, so nothing placed in one is left for the next.
    for (GameMode mode : {GameMode::Classic, GameMode::Timed}) {
        GamePlayUI plain(OneCellShapes());
        plain.StartGamePlay(mode);
        for (int c = 0; c < 5; ++c) ASSERT_TRUE(Drop(plain, 8, c));
        EXPECT_TRUE(plain.gamePlay.GetAllBombInfo().empty());
    }
}

TEST_F(BlocksBombsTest, EveryDropSavesTheGameASecondLaterAndARestartDeletesIt) {
    Tests::FrameRunner run;
    GamePlayUI match(OneCellShapes());
    ScriptDraws({});
    auto* tracker = Engine::GameObject::Create("Progress")->AddComponent<QNU::GameProgressTracker>();
    // The tracker must know the match before the start, since its record for the new game is
    // expected right after StartGamePlay.
    tracker->match = &match;
    const std::string key = QNU::GameProgressTracker::KeyFor(GameMode::Classic);
    EXPECT_EQ(key, "gameProgress_Classic");
    match.StartGamePlay(GameMode::Classic);
    ASSERT_TRUE(tracker->currentProgressData);
    ASSERT_TRUE(Drop(match, 2, 3));
    // The save delay runs on the frames of run, and the 0.15 s that Drop steps the match does not
    // count: 0.15 + 0.9 would be past one second, yet no key is there. After 0.9 + 0.2 = 1.1 s it
    // is.
    run.RunFor(0.9);
    EXPECT_FALSE(Preferences::HasKey(key));
    run.RunFor(0.2);
    ASSERT_TRUE(Preferences::HasKey(key));
    const std::string text = Preferences::GetString(key);
    // The public fields in their order.
    std::size_t at = 0;
    for (const char* field : {"gridData", "currentShapesInfo", "allBombInfo", "score", "totalLinesCompleted",
                              "rescueDone", "remainingTimer", "totalShapesPlaced"}) {
        // The name is searched with its quotes, so a longer name that contains it does not match.
        // Each position must lie past the one before, which checks the order.
        const std::size_t found = text.find(std::string("\"") + field + "\"");
        ASSERT_NE(found, std::string::npos) << field;
        EXPECT_GT(found, at == 0 ? 0 : at) << field;
        at = found;
    }
    std::string error;
    auto saved = Engine::Json::FromJson<QNU::ProgressData>(text, &error);
    ASSERT_TRUE(saved) << error;
    ASSERT_EQ(saved->gridData.size(), 9u);
    for (const std::string& row : saved->gridData) EXPECT_EQ(std::count(row.begin(), row.end(), ','), 8) << row;
    // Each cell is written as its availability, a dash and a tag. The drop on (2, 3) shows as the
    // fourth entry, the one that reads False.
    EXPECT_EQ(saved->gridData[2], "True-b0,True-b0,True-b0,False-b1,True-b0,True-b0,True-b0,True-b0,True-b0");
    EXPECT_EQ(saved->gridData[0].substr(0, 8), "True-b0,");
    ASSERT_EQ(saved->currentShapesInfo.size(), 3u);
    // The first container was emptied by the drop and is saved as a blank entry, so the other
    // shapes keep their places in the list.
    EXPECT_EQ(saved->currentShapesInfo[0], (QNU::ShapeInfo{}));
    EXPECT_EQ(saved->currentShapesInfo[1].shapeName, "Dot");
    EXPECT_EQ(saved->score, match.scoreManager.Score);
    EXPECT_EQ(saved->totalShapesPlaced, 1);
    EXPECT_TRUE(saved->allBombInfo.empty());
    EXPECT_FALSE(saved->rescueDone);
    EXPECT_EQ(saved->remainingTimer, 0);

    match.RestartGame();
    EXPECT_FALSE(Preferences::HasKey(key));
    // The new game keeps a fresh record.
    ASSERT_TRUE(tracker->currentProgressData);
    EXPECT_TRUE(tracker->currentProgressData->gridData.empty());

    // A mode that saves nothing leaves no key; Blast's bombs are saved with it.
    match.gamePlaySettings.classicModeSettings.saveProgress = false;
    match.RestartGame();
    ASSERT_TRUE(Drop(match, 0, 0));
    run.RunFor(1.1);
    EXPECT_FALSE(Preferences::HasKey(key));
    match.StartGamePlay(GameMode::Blast);
    match.gamePlay.At(5, 5)->PlaceBomb(7);
    ASSERT_TRUE(Drop(match, 0, 0));
    run.RunFor(1.1);
    auto blast = Engine::Json::FromJson<QNU::ProgressData>(
        Preferences::GetString(QNU::GameProgressTracker::KeyFor(GameMode::Blast)), &error);
    ASSERT_TRUE(blast) << error;
    // Placed at 7, saved as 6: the drop lowers the count before the save a second later reads it.
    EXPECT_EQ(blast->allBombInfo, (std::vector<QNU::BombInfo>{{5, 5, 6}}));
}

TEST_F(BlocksBombsTest, TheTimeBarStepsEachSecondFollowsThePausesAndStopsAtZero) {
    Tests::FrameRunner run;
    GamePlayUI match(OneCellShapes());
    match.StartGamePlay(GameMode::Timed);
    auto* bar = QNU::TimeModeProgresssBar::PlaceholderTemplate()->GetComponent<QNU::TimeModeProgresssBar>();
    ASSERT_NE(bar, nullptr);
    // Nothing sets a length: the first step stops it and the fill stays empty.
    bar->StartTimer();
    run.RunFor(1.05);
    EXPECT_FALSE(bar->IsRunning());
    EXPECT_FLOAT_EQ(bar->GetFillAmount(), 0);
    EXPECT_EQ(match.GetRemainingTimer(), 0);

    bar->maxTimer = 10;
    bar->remainingTime = 3;
    bar->StartTimer();
    run.RunFor(1.05);
    EXPECT_EQ(bar->GetRemainingTimer(), 2);
    EXPECT_EQ(match.GetRemainingTimer(), 2);
    run.RunFor(1.0);
    // The shown fill trails the count. Two steps down from 3 the count is 1, which is 0.1 of 10,
    // yet the bar still shows about 0.2, the share of the 2 before it.
    EXPECT_NEAR(bar->ShownFill(), 0.2f, 0.02f);
    match.PauseGame();
    // Three seconds would be enough to run the bar out; the count stays at 1 because the pause
    // halts it.
    run.RunFor(3.0);
    EXPECT_EQ(bar->GetRemainingTimer(), 1);
    match.ResumeGame();
    run.RunFor(1.05);
    EXPECT_EQ(bar->GetRemainingTimer(), 0);
    EXPECT_FALSE(bar->IsRunning());
    // The count has stopped, but the shown fill still has to glide to empty, so time runs on
    // before the check.
    run.RunFor(1.1);
    EXPECT_NEAR(bar->ShownFill(), 0.0f, 1e-4f);
}

}  // namespace

namespace {

TEST_F(BlocksBombsTest, TheBoardDrawsEachBombWithItsCountOverItsCell) {
    Tests::FrameRunner run;
    Engine::Screen::SetResolution(1920, 1080);
    QNU::RegisterScenes();
    Engine::SceneManager::LoadScene(QNU::GAME_SCENE);
    run.Steps(3);
    QNU::LoadLevelData* level = QNU::LoadLevelData::Instance();
    auto* view = Engine::FindObjectOfType<QNU::BombView>();
    auto* board = Engine::FindObjectOfType<QNU::BlocksBoardView>();
    ASSERT_TRUE(level && view && board);
    level->Match()->gamePlay.At(2, 5)->PlaceBomb(7);
    run.RunFor(0.3);
    Engine::Image* disc = view->_bombs[0].Get();
    ASSERT_NE(disc, nullptr);
    EXPECT_TRUE(disc->gameObject()->activeSelf());
    // The view has a second disc although the board holds one bomb, and keeps it inactive.
    EXPECT_FALSE(view->_bombs[1]->gameObject()->activeSelf());
    EXPECT_EQ(view->_counters[0]->text(), "7");
    const Engine::Vector2 at = VEDErire::WidgetBuild::RectOf(disc->gameObject())->anchoredPosition();
    const Engine::Vector2 cell = board->CellCentre(2, 5);
    EXPECT_NEAR(at.x, cell.x, 0.5f);
    EXPECT_NEAR(at.y, cell.y, 0.5f);
    // Registered scenes outlast the test, so both are taken out again.
    Engine::SceneManager::Unregister(QNU::GAME_SCENE);
    Engine::SceneManager::Unregister(QNU::PLATFORM_GAME_SCENE);
}

}  // namespace
