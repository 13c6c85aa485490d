// The block puzzle's interactive tutorial played headless to its end, and its rules pages.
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
#include "Games/Blocks/Tutorial/InteractiveTutorial.h"
#include "Games/Blocks/VedErireController.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Kits/Tutorial/QuickTutorialController.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Tests/Games/Kits/RecorderLog.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"

namespace {

// The block tutorial's own preference: its prefix followed by the tutorial manager's common
// suffix. A finished tutorial stores 1 under it.
const std::string FINISHED_KEY = std::string(QNU::TUTORIAL_KEY_PREFIX) + Kits::GameTutorialManager::FINISHED_KEY;

// Gives each test registered scenes, a fresh recording platform and no stored finish. The adapter,
// the statistics, the scene registry and the preferences outlive a single test, so they are reset
// both before and after it.
class BlocksTutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetResolution(1920, 1080);
        // A 1 left by an earlier run would let the finish check pass without the tutorial having
        // ended.
        Engine::Preferences::DeleteKey(FINISHED_KEY);
        Kits::VedErireAdapter::ResetForTests();
        Kits::VedErireAdapter::SetPlatformForTests(platform);
        QNU::AppConfig::ResetStat();
        QNU::RegisterScenes();
    }
    void TearDown() override {
        // A scene name left out of this list would stay registered for the tests that follow.
        for (const char* name : {QNU::GAME_SCENE, QNU::PLATFORM_GAME_SCENE, QNU::TUTORIAL_SCENE, QNU::QUICK_TUTORIAL_SCENE})
            Engine::SceneManager::Unregister(name);
        Kits::VedErireAdapter::ResetForTests();
        QNU::AppConfig::ResetStat();
        Engine::Preferences::DeleteKey(FINISHED_KEY);
    }

    // The shape of a container dropped with its first cell on (row, column).
    static bool Drop(QNU::GamePlayUI& match, int container, int row, int column) {
        // Press and release come as a pair. The result is true only if the shape was placed, which
        // is how the scenarios tell a refused drop from an accepted one.
        match.OnPointerDown(container);
        return match.OnPointerUp(container, row, column);
    }

    // Shared with the adapter, so a test can read the recorded calls and change what the platform
    // answers.
    std::shared_ptr<Tests::RecordingPlatform> platform = std::make_shared<Tests::RecordingPlatform>();
    Tests::FrameRunner run;
};

// Each scenario waits until its board is laid out, tries drops that must be refused, then makes
// the one that moves the step index on. The waits matter, because the step changes at once but its
// board takes some frames more.
TEST_F(BlocksTutorialTest, TheThreeScenariosPlayToTheEndWithoutAScoreRecordingOrEnd) {
    Tests::RecorderLog recorder;
    Engine::SceneManager::LoadScene(QNU::TUTORIAL_SCENE);
    run.Steps(3);
    QNU::LoadLevelData* level = QNU::LoadLevelData::Instance();
    auto* tutorial = Engine::FindObjectOfType<Kits::GameTutorialManager>();
    ASSERT_TRUE(level && tutorial);
    QNU::GamePlayUI& match = *level->Match();
    QNU::GamePlay& board = match.gamePlay;
    ASSERT_TRUE(board.IsTutorial);
    auto& containers = match.blockShapeController.allShapeContainers;
    ASSERT_TRUE(containers[0].blockShape && containers[1].blockShape && containers[2].blockShape);
    EXPECT_EQ(containers[0].blockShape->name, "TutorialColumn");
    EXPECT_EQ(containers[1].blockShape->name, "TutorialSingle");
    EXPECT_EQ(containers[2].blockShape->name, "TutorialSquare");
    ASSERT_EQ(tutorial->CurrentStepIndex(), 0);

    // First: the board is emptied, then only the four cells of column 0 take the column of four.
    ASSERT_TRUE(run.StepUntil([&] { return !board.At(3, 1)->isAvailable; }, 200));
    EXPECT_TRUE(containers[1].hidden);
    // Container 1 is hidden, so its shape is refused even on a cell that belongs to the goal.
    EXPECT_FALSE(Drop(match, 1, 2, 0));
    // Right shape, wrong place: from row 0 the column would cover rows 0 to 3, while the goal
    // starts at row 2 and ends at row 5.
    EXPECT_FALSE(Drop(match, 0, 0, 0));
    EXPECT_TRUE(Drop(match, 0, 2, 0));
    ASSERT_EQ(tutorial->CurrentStepIndex(), 1);

    // Second: the single cell completes the bottom-right area; the square is put aside.
    ASSERT_TRUE(run.StepUntil([&] { return containers[2].hidden && !containers[1].hidden; }, 200));
    // The hidden square is refused on the very cell that then takes the single one.
    EXPECT_FALSE(Drop(match, 2, 6, 6));
    EXPECT_FALSE(Drop(match, 1, 0, 0));
    EXPECT_TRUE(Drop(match, 1, 6, 6));
    ASSERT_EQ(tutorial->CurrentStepIndex(), 2);

    // Third: the centre's square completes two rows and two columns at once.
    ASSERT_TRUE(run.StepUntil([&] { return !board.At(3, 0)->isAvailable && board.At(3, 3)->IsFree(); }, 200));
    // Area {1, 1} starts at row and column 1 * 3 = 3, the cell on which the square is dropped
    // next.
    EXPECT_EQ(board.cachedHighlightingAreas, (std::vector<QNU::AreaId>{{1, 1}}));
    EXPECT_TRUE(Drop(match, 2, 3, 3));
    ASSERT_EQ(tutorial->CurrentStepIndex(), 3);
    // The last step empties the board and puts the light out.
    ASSERT_TRUE(run.StepUntil([&] { return board.cachedHighlightingAreas.empty(); }, 200));
    // The last step asks for no drop, so it is ended by hand.
    tutorial->Next();
    EXPECT_TRUE(tutorial->IsFinished());
    EXPECT_EQ(Engine::Preferences::GetInt(FINISHED_KEY), 1);
    EXPECT_EQ(platform->skippedTutorials, std::vector<std::string>{"Blocks"});
    // Five more seconds give a late score or end call the time to show up before the lists are
    // checked.
    run.RunFor(5);

    // The drops above completed a column, an area and crossing lines, yet none of it may reach the
    // platform or the recorder.
    EXPECT_TRUE(platform->runningScores.empty());
    EXPECT_TRUE(platform->finalScores.empty());
    EXPECT_TRUE(platform->gameEnds.empty());
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(BlocksTutorialTest, WithoutThePlatformTheEndCallsNothing) {
    // Set before the scene loads, so the whole tutorial runs without a platform. It must still
    // count as finished, only without the skip call.
    platform->present = false;
    Engine::SceneManager::LoadScene(QNU::TUTORIAL_SCENE);
    run.Steps(3);
    auto* tutorial = Engine::FindObjectOfType<Kits::GameTutorialManager>();
    ASSERT_NE(tutorial, nullptr);
    tutorial->EndTutorial();
    EXPECT_TRUE(tutorial->IsFinished());
    EXPECT_TRUE(platform->skippedTutorials.empty());
}

TEST_F(BlocksTutorialTest, TheRulesPagesSpeakThePlayersLanguageAndEnglishOtherwise) {
    struct Case {
        const char* language;
        int index;
        const char* start;
    };
    // There is no German text, so "de" expects the English one.
    for (const Case& c : {Case{"es", 0, "OBTENGA PUNTOS"}, Case{"fr", 4, "CHAQUE MATCH"}, Case{"de", 2, "FILL AN ENTIRE ROW"},
                          Case{"en", 3, "FILLING MORE THAN ONE ROW"}}) {
        SCOPED_TRACE(c.language);
        // rfind from position 0 can match only at the very start, which makes this a test of the
        // text's beginning.
        EXPECT_EQ(QNU::QuickTutorialPage::TextFor(c.language, c.index).rfind(c.start, 0), 0u);
    }
    EXPECT_EQ(QNU::QuickTutorialPage::_tutDescriptionEN.size(), 5u);
    // Five texts have the indices 0 to 4; 5 is one past the end and gives an empty text.
    EXPECT_TRUE(QNU::QuickTutorialPage::TextFor("en", 5).empty());

    Engine::SceneManager::LoadScene(QNU::QUICK_TUTORIAL_SCENE);
    run.Steps(3);
    auto* controller = Engine::FindObjectOfType<Kits::QuickTutorialController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->PageCount(), 5);
}

}  // namespace
