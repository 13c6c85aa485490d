/*
 * Checks how thrown balls turn into what the score bar shows, at two levels. The first tests feed
 * pin counts straight into the rounds and ask for the marks of one cell. The fixture tests throw
 * balls through the HUD and call the UI update themselves, then compare labels, backgrounds and
 * the running scores that reached the platform.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Bowling/BowlingRoundsProgress.h"
#include "Games/Bowling/PointsBar.h"
#include "Tests/Games/Bowling/BowlingHudFixture.h"

namespace {

using Bowling::FrameMarks;

TEST(BowlingScoreBarMarksTest, EachCellShowsItsBallsAsMarks) {
    struct Case {
        const char* name;
        std::vector<int> balls;
        int cell;
        // Empty for a cell that has no ball yet, which differs from a set of three marks that are
        // blank.
        std::optional<FrameMarks> expected;
    };
    // Eighteen zeros are nine open frames, so the next ball is the first one of cell 9, the tenth
    // frame.
    const std::vector<int> nine(18, 0);
    const auto tenth = [&](std::vector<int> last) {
        std::vector<int> balls = nine;
        balls.insert(balls.end(), last.begin(), last.end());
        return balls;
    };
    // In cells 0 to 8 the middle mark stays empty and the second ball goes to the last place, so 5
    // and 3 give 5, blank, 3. The tenth frame has a place for each ball. There a 0 as second ball
    // after a first that was no strike shows as 0, while a 0 after a strike or a spare shows as a
    // dash.
    const Case cases[] = {
        {"no ball yet", {}, 0, std::nullopt},
        {"the frame taking the next ball", {3, 4}, 1, std::nullopt},
        {"a frame not reached", {3, 4}, 2, std::nullopt},
        {"0 and 0", {0, 0}, 0, FrameMarks{"-", "", "-"}},
        {"a first ball alone", {5}, 0, FrameMarks{"5", "", ""}},
        {"an open frame", {5, 3}, 0, FrameMarks{"5", "", "3"}},
        {"a spare", {6, 4}, 0, FrameMarks{"6", "", "/"}},
        {"a gutter then a spare", {0, 10}, 0, FrameMarks{"-", "", "/"}},
        {"a strike", {10}, 0, FrameMarks{"X", "", ""}},
        {"tenth: 3 then 0", tenth({3, 0}), 9, FrameMarks{"3", "0", ""}},
        {"tenth: 0 then 0", tenth({0, 0}), 9, FrameMarks{"-", "0", ""}},
        {"tenth: X X X", tenth({10, 10, 10}), 9, FrameMarks{"X", "X", "X"}},
        {"tenth: 7, 3, 10", tenth({7, 3, 10}), 9, FrameMarks{"7", "/", "X"}},
        {"tenth: 7, 3, 0", tenth({7, 3, 0}), 9, FrameMarks{"7", "/", "-"}},
        {"tenth: 7 and 3, bonus not thrown", tenth({7, 3}), 9, FrameMarks{"7", "/", ""}},
        {"tenth: X, 7, 3", tenth({10, 7, 3}), 9, FrameMarks{"X", "7", "/"}},
        {"tenth: X, 0, 4", tenth({10, 0, 4}), 9, FrameMarks{"X", "-", "4"}},
        {"tenth: X, 7 so far", tenth({10, 7}), 9, FrameMarks{"X", "7", ""}},
        {"tenth: X, X, third not thrown", tenth({10, 10}), 9, FrameMarks{"X", "X", ""}},
    };
    Tests::FrameRunner runner;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bowling::BowlingRoundsProgress rounds;
        for (int pins : c.balls) rounds.OnUserFinishedLaunch(pins);
        EXPECT_EQ(Bowling::MarksOfFrame(rounds, c.cell), c.expected);
    }
}

TEST(BowlingScoreBarMarksTest, ATenthFrameOfTwoStrikesAndAnOpenThirdShowsItsSumOnceValued) {
    Tests::FrameRunner runner;
    Bowling::BowlingRoundsProgress rounds;
    for (int pins : std::vector<int>(18, 0)) rounds.OnUserFinishedLaunch(pins);
    for (int pins : {10, 10, 7}) rounds.OnUserFinishedLaunch(pins);
    // The 7 has been thrown, but its place stays blank until the final calculation gives the frame
    // its value.
    EXPECT_EQ(Bowling::MarksOfFrame(rounds, 9), (FrameMarks{"X", "X", ""}));
    rounds.FinishGameAndCalculatePoints();
    EXPECT_EQ(Bowling::MarksOfFrame(rounds, 9), (FrameMarks{"X", "X", "7"}));
}

class BowlingScoreBarTest : public Tests::BowlingHudTest {
protected:
    Bowling::PointsBar* Bar() const { return ui->m_topPointsBar.Get(); }
    std::string Points(int cell) const {
        return Bar()->m_pointsRounds[static_cast<std::size_t>(cell)]->pointsLabel->text();
    }
};

TEST_F(BowlingScoreBarTest, ACellReportsItsRunningTotalOnlyWhenItRises) {
    BuildHud();
    ui->UpdateUI();
    EXPECT_TRUE(platform->runningScores.empty());
    Throw(10);
    ui->UpdateUI();
    EXPECT_EQ(Points(0), "") << "a strike's total is not known yet";
    EXPECT_TRUE(platform->runningScores.empty()) << "nothing reported for an unknown total";
    Throw(3);
    ui->UpdateUI();
    EXPECT_EQ(Points(0), "");
    Throw(4);
    ui->UpdateUI();
    // The strike needs both following balls, so two totals become known in one update: 10 + 3 + 4
    // = 17, then 17 + 7 = 24. They are reported in cell order.
    EXPECT_EQ(Points(0), "17");
    EXPECT_EQ(Points(1), "24");
    EXPECT_EQ(platform->runningScores, (std::vector<float>{17, 24}));
    ui->UpdateUI();
    EXPECT_EQ(platform->runningScores, (std::vector<float>{17, 24}))
        << "a total that stays is not sent again";
    // Two gutter balls leave the total at 24, yet the third cell now has a total for the first
    // time and reports it. The comparison is therefore made per cell and not against the last
    // number sent; the second update adds nothing.
    Throw(0);
    Throw(0);
    ui->UpdateUI();
    ui->UpdateUI();
    EXPECT_EQ(Points(2), "24");
    EXPECT_EQ(platform->runningScores, (std::vector<float>{17, 24, 24}))
        << "each cell reports its own total once";
}

TEST_F(BowlingScoreBarTest, CellsOfFramesPlayedAreSolidAndTheBonusLabelShowsOnlyABonus) {
    BuildHud();
    Throw(3);
    Throw(4);
    ui->UpdateUI();
    const auto alpha = [&](int cell) {
        return Bar()->m_pointsRounds[static_cast<std::size_t>(cell)]->m_whiteBackground->color().a;
    };
    EXPECT_EQ(alpha(0), 1.0f);
    EXPECT_EQ(alpha(1), 1.0f) << "the frame taking the next ball";
    // After 3 and 4 the next ball belongs to cell 1, so cell 2 is the first one still drawn at
    // half strength.
    EXPECT_EQ(alpha(2), 0.5f);
    EXPECT_EQ(Bar()->bonusText->text(), "");
    // The bonus is passed in directly here; the ordinary update above left the label empty.
    Bar()->UpdateRounds(*rounds, 17);
    EXPECT_EQ(Bar()->bonusText->text(), "+17!");
}

}  // namespace
