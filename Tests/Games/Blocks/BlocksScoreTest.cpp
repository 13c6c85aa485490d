/*
 * Checks the score arithmetic, the texts that count up to a new score, and the bonus added when a
 * match ends. The first two tests work on ScoreManager alone; the others join a GamePlayUI to a
 * UIControllerBase, whose Start comes before the board or score is used. Results pass between
 * these parts through static state: the gain depends on GameData::SELECTED_BLOCK_ID, while running
 * and final scores land in AppConfig.
 */
#include <string>
#include <vector>

#include "Games/Blocks/GamePlayUI.h"
#include "Games/Blocks/ScoreManager.h"
#include "Games/Blocks/UIControllerBase.h"
#include "Tests/Games/Blocks/BlocksFixture.h"

namespace {

using QNU::AppConfig;
using QNU::GameData;
using QNU::ScoreManager;

using BlocksScoreTest = Tests::BlocksTest;

// One drop and its gain. The rows agree with 100 per line plus 5 * (colour + 1) per cell: colour 4
// with one line and five cells gives 100 + 5 * 25 = 225. Colour 0 earns nothing for its cells, so
// one line and four cells give just 100.
struct GainCase {
    int colour;
    int lines;
    int cells;
    int gained;
};

TEST_F(BlocksScoreTest, ADropEarnsItsLinesAndItsCellsByColour) {
    const GainCase cases[] = {
        {1, 0, 1, 10},  {2, 0, 2, 30},   {3, 2, 4, 280}, {4, 1, 5, 225},
        {5, 3, 3, 390}, {6, 0, 3, 105}, {6, 4, 9, 715}, {0, 1, 4, 100},
    };
    for (const GainCase& c : cases) {
        SCOPED_TRACE(c.colour);
        // Gained and GetTempScore take no colour argument; they read it from here, so it must be
        // set first.
        GameData::SELECTED_BLOCK_ID = c.colour;
        EXPECT_EQ(ScoreManager::Gained(c.lines, c.cells), c.gained);
        EXPECT_EQ(ScoreManager::GetTempScore(c.lines, c.cells), std::to_string(c.gained));
    }
}

TEST_F(BlocksScoreTest, TheScoreCountsUpInTenthsAndTheFloatingPointsHaveNoSeparators) {
    // The difference of 15 gives a whole step of 1, so nine texts run from 101 to 109 and the
    // tenth jumps to the exact target. Without that jump the rounding loss would stay on screen.
    EXPECT_EQ(ScoreManager::CountUpTexts(100, 115),
              (std::vector<std::string>{"101", "102", "103", "104", "105", "106", "107", "108", "109", "115"}));
    EXPECT_EQ(ScoreManager::CountUpTexts(0, 1280).back(), "1,280");
    EXPECT_EQ(ScoreManager::CountUpTexts(0, 1280)[0], "128");
    EXPECT_EQ(ScoreManager::FormatN0(1234567), "1,234,567");
    EXPECT_EQ(ScoreManager::FormatN0(0), "0");

    ScoreManager score;
    score.Score = 1000;
    GameData::SELECTED_BLOCK_ID = 4;
    // The gain is 2 * 100 + 16 * 25 = 600. Score takes it at once, while the shown text has made
    // its first tenth: 1000 + 60.
    score.AddScore(2, 16);  // two lines and 16 cells of 25
    EXPECT_EQ(score.Score, 1600);
    EXPECT_EQ(score.scoreAnimator.txtAnimatingScore, "600");
    EXPECT_EQ(score.txtScore, "1,060");
    // Nine more steps show the remaining nine of the ten texts.
    for (int i = 0; i < 9; ++i) score.Step(0.02f);
    EXPECT_EQ(score.txtScore, "1,600");
    EXPECT_FALSE(score.IsCounting());
    EXPECT_EQ(AppConfig::SCORE, 1600);
}

TEST_F(BlocksScoreTest, StreaksAndCombosBecomeTheFinalBonus) {
    // Lines cleared by five drops: 1, 1, 2, 0, 3.
    QNU::GamePlayUI match(QNU::GamePlaySettings{});
    QNU::UIControllerBase shell(match);
    shell.Start();
    match.gamePlay.GenerateBoard(Mode(9));
    QNU::GamePlay& board = match.gamePlay;
    int nextRow = 0;
    // Each line is a row filled but for its last cell, which a vertical bar completes.
    auto drop = [&](int lines) {
        std::vector<int> rows;
        // The five drops use 1 + 1 + 2 + 0 + 3 = 7 lines, so rows 0 to 6 are filled in turn and
        // row 8 stays free for the drop that clears nothing.
        for (int i = 0; i < lines; ++i) rows.push_back(nextRow++ % 9);
        for (int row : rows)
            for (int c = 0; c < 8; ++c) board.At(row, c)->PlaceBlock("b1", "b1");
        // A drop of zero lines still needs one cell to place, hence the minimum of 1.
        QNU::BlockShape shape = QNU::BlockShape::FromTemplate({"bar", std::vector<std::string>(static_cast<std::size_t>(std::max(lines, 1)), "X")});
        shape.spriteTag = "b1";
        const int top = lines > 0 ? rows.front() : 8;
        ASSERT_TRUE(board.TryPlacingShape(shape, top, 8));
        // One second of game time passes, so the drop's effects are in before the counters are
        // read.
        for (int i = 0; i < 100; ++i) match.Step(0.01f);
    };
    struct Expect {
        int lines, current, streaks, combos;
        const char* label;
    };
    // The current streak adds up cleared lines and falls to 0 on a drop without any. In these rows
    // the streak total grows when the current streak reaches 2 or more, and the combo total when
    // one drop clears at least two lines.
    const Expect steps[] = {
        {1, 1, 0, 0, ""}, {1, 2, 1, 0, "2 STREAK"}, {2, 4, 2, 1, "4 STREAK"}, {0, 0, 2, 1, ""}, {3, 3, 3, 2, "3 STREAK"},
    };
    for (const Expect& e : steps) {
        SCOPED_TRACE(e.lines);
        drop(e.lines);
        EXPECT_EQ(AppConfig::CURRENT_STREAK, e.current);
        EXPECT_EQ(AppConfig::TOTAL_STREAK, e.streaks);
        EXPECT_EQ(AppConfig::TOTAL_COMBO, e.combos);
        EXPECT_EQ(shell.LBL_STREAK, e.label);
    }
    EXPECT_EQ(shell.combosShown, 2);
    const int score = AppConfig::SCORE;
    shell.OnGameOver(0);
    // Three streaks at 300 and two combos at 100 add 1100 to the score read before the end.
    EXPECT_EQ(AppConfig::FINAL_SCORE, score + 3 * 300 + 2 * 100);
    EXPECT_EQ(AppConfig::ACTIVE_PANEL, "GAMEOVER");
    EXPECT_TRUE(AppConfig::IS_GAMEOVER);
}

TEST_F(BlocksScoreTest, TheServersPointsRestoreTheScoreAndTheFinalScoreSeesThem) {
    QNU::GamePlayUI match(QNU::GamePlaySettings{});
    QNU::UIControllerBase shell(match);
    shell.Start();
    AppConfig::SCORE = 300;
    match.scoreManager.Score = 300;
    // The fraction is cut, not rounded: 1234.9 becomes 1234 in the score, its text and AppConfig.
    match.scoreManager.UpdateDataFromServer(42.0f, 1234.9f);
    EXPECT_EQ(match.scoreManager.Score, 1234);
    EXPECT_EQ(match.scoreManager.txtScore, "1,234");
    EXPECT_EQ(AppConfig::SCORE, 1234);
    // A time-out before the next drop sends the restored score.
    shell.OnGameOver(0);
    // No streak or combo was made, so the final score is the restored score without a bonus.
    EXPECT_EQ(AppConfig::FINAL_SCORE, 1234);
    EXPECT_EQ(platform->finalScores, std::vector<float>{1234.0f});
}

}  // namespace
