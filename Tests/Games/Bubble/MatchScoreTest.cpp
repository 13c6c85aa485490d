/*
 * Checks the score model's arithmetic without a scene: a fresh score is driven by direct calls,
 * and its return values, running totals, partial sums and notices are compared with tables of
 * worked cases. The helper struct catches what the score reports through its two callbacks, notice
 * names and new totals. A shot follows a fixed order: reset the exploded count, announce the
 * clusters, then explode the bubbles one by one. Colour memory lasts from shot to shot within one
 * score, so the cases that must not affect each other each build their own.
 */
#include "Games/Bubble/Models/MatchScore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Bubble::BubbleColor;
using Bubble::ExplodedBubbleType;
using Bubble::MatchScore;

namespace {

// A score that records its notices and every total it reports.
struct Scored {
    // Both callbacks capture this, so a copy of the struct would still write into the original's
    // vectors. Each notice name arrives as a view and is stored as a string of its own.
    Scored() : score({}, [this](std::string_view name) { notices.emplace_back(name); }) {
        score.SetActions([this](int total) { totals.push_back(total); });
    }
    // One shot of one cluster of ordinary bubbles; answers each bubble's score.
    std::vector<int> Cluster(int size, BubbleColor color, bool x2 = false) {
        // Restarts the count of places, so that the first bubble of a later shot scores as a first
        // bubble again.
        score.ResetExplodedBubbles();
        score.SetInfoCombo(size, color, 0, BubbleColor::None);
        std::vector<int> values;
        for (int i = 0; i < size; ++i) values.push_back(score.ExplodedBubble(ExplodedBubbleType::Default, x2));
        return values;
    }
    // Declared before the two vectors and so constructed before them: the callbacks may run only
    // once the whole struct is built.
    MatchScore score;
    std::vector<std::string> notices;
    std::vector<int> totals;
};

}  // namespace

TEST(BubbleMatchScore, ClustersScoreEachBubbleByItsPlaceInTheShot) {
    struct Case {
        const char* name;
        int size;
        bool x2;
        std::vector<int> values;
        int total;
        int exploded;
        int x2Exploded;
        bool colorBonus;
    };
    // Seven bubbles give 10+10+10+20+30+40+50 = 170, and the bonus of 100 makes 270. Under double
    // score the bubbles give 340 and the bonus stays 100, so the plain sum holds just the bonus
    // and the total is 440.
    const Case cases[] = {
        {"three bubbles score the plain value", 3, false, {10, 10, 10}, 30, 30, 0, false},
        {"the fourth bubble scores twice the value", 4, false, {10, 10, 10, 20}, 50, 50, 0, false},
        {"six bubbles earn no colour bonus", 6, false, {10, 10, 10, 20, 30, 40}, 120, 120, 0, false},
        {"seven bubbles and the colour bonus", 7, false, {10, 10, 10, 20, 30, 40, 50}, 270, 270, 0, true},
        {"double score doubles the bubbles, not the bonus", 7, true, {20, 20, 20, 40, 60, 80, 100}, 440, 100, 340,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new score for each row: every row shoots red, and a colour kept from the row before
        // would double the values.
        Scored s;
        EXPECT_EQ(s.Cluster(c.size, BubbleColor::Red, c.x2), c.values);
        EXPECT_EQ(s.score.TotalScore(), c.total);
        EXPECT_EQ(s.score.ExplodedBubblesScore(), c.exploded);
        EXPECT_EQ(s.score.X2ExplodedBubblesScore(), c.x2Exploded);
        // The last bubble of the shot triggers the bonus, so its notice is the latest one; back()
        // needs the check for an empty list.
        const bool bonus = !s.notices.empty() && s.notices.back() == MatchScore::COLOR_BONUS;
        EXPECT_EQ(bonus, c.colorBonus);
        ASSERT_FALSE(s.totals.empty());
        EXPECT_EQ(s.totals.back(), c.total);
    }
}

TEST(BubbleMatchScore, TheBonusIsPaidWhenTheCountReachesBothClustersTogether) {
    Scored s;
    s.score.SetInfoCombo(4, BubbleColor::Red, 3, BubbleColor::Blue);
    int bonuses = 0;
    // Two bubbles more than the 4 + 3 announced, to show that the eighth and ninth do not pay the
    // bonus again.
    for (int i = 0; i < 9; ++i) {
        s.score.ExplodedBubble(ExplodedBubbleType::Default, false);
        if (!s.notices.empty() && s.notices.back() == MatchScore::COLOR_BONUS) {
            ++bonuses;
            // Without this the same notice would still be last after the next bubble and be
            // counted twice.
            s.notices.clear();
            EXPECT_EQ(i + 1, 7) << "only the seventh bubble completes the shot";
        }
    }
    EXPECT_EQ(bonuses, 1);
}

TEST(BubbleMatchScore, ARepeatedColourDoublesTheNextShotOnly) {
    struct Shot {
        int size;
        BubbleColor color;
        bool doubled;
    };
    struct Case {
        const char* name;
        std::vector<Shot> shots;
    };
    // Each row is a run of shots on one score, where doubled tells whether that shot repeats the
    // colour of the shot before it. A cluster of two leaves no colour behind, so the red three
    // after it scores plainly and only the next red one doubles.
    const Case cases[] = {
        {"the same colour twice", {{3, BubbleColor::Red, false}, {3, BubbleColor::Red, true}}},
        {"a third time still doubles",
         {{3, BubbleColor::Red, false}, {3, BubbleColor::Red, true}, {3, BubbleColor::Red, true}}},
        {"another colour in between", {{3, BubbleColor::Red, false}, {3, BubbleColor::Blue, false},
                                       {3, BubbleColor::Red, false}}},
        {"a cluster below three does not count",
         {{2, BubbleColor::Red, false}, {3, BubbleColor::Red, false}, {3, BubbleColor::Red, true}}},
        {"a shot with no cluster clears the colours",
         {{3, BubbleColor::Red, false}, {0, BubbleColor::None, false}, {3, BubbleColor::Red, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scored s;
        for (std::size_t i = 0; i < c.shots.size(); ++i) {
            const Shot& shot = c.shots[i];
            // Keeps a doubling notice of the previous shot from being taken for this one's.
            s.notices.clear();
            const std::vector<int> values = s.Cluster(shot.size, shot.color);
            EXPECT_EQ(s.score.LastComboSameColor(), shot.doubled) << "shot " << i;
            const bool noticed = !s.notices.empty() && s.notices.front() == MatchScore::DOUBLE_COLOR_BONUS;
            EXPECT_EQ(noticed, shot.doubled) << "shot " << i;
            // The shot of size 0 explodes nothing and has no first value to compare.
            if (!values.empty()) {
                EXPECT_EQ(values.front(), shot.doubled ? 20 : 10) << "shot " << i;
            }
        }
    }
}

TEST(BubbleMatchScore, OtherBubblesScoreTheirValues) {
    struct Case {
        const char* name;
        ExplodedBubbleType type;
        bool repeatedColour;
        bool x2;
        int value;
    };
    const Case cases[] = {
        {"a dropped bubble", ExplodedBubbleType::Unnconected, false, false, 10},
        {"a dropped bubble is not doubled by the colour", ExplodedBubbleType::Unnconected, true, false, 10},
        {"a gold bubble", ExplodedBubbleType::Gold, false, false, 25},
        {"a gold bubble under double score", ExplodedBubbleType::Gold, false, true, 50},
        {"a bicolor bubble", ExplodedBubbleType::Bicolor, false, false, 100},
        {"a bicolor bubble of a repeated colour", ExplodedBubbleType::Bicolor, true, false, 200},
        {"both doublings", ExplodedBubbleType::Bicolor, true, true, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scored s;
        // The second announcement finds the same colour as the first, which turns the doubling on;
        // neither adds to the total, as the last check shows.
        if (c.repeatedColour) {
            s.score.SetInfoCombo(3, BubbleColor::Green, 0, BubbleColor::None);
            s.score.SetInfoCombo(3, BubbleColor::Green, 0, BubbleColor::None);
        }
        // Clears the count but not the doubling: the bicolor bubble still scores 100 x 2 = 200,
        // and 400 with double score on top.
        s.score.ResetExplodedBubbles();
        EXPECT_EQ(s.score.ExplodedBubble(c.type, c.x2), c.value);
        EXPECT_EQ(s.score.TotalScore(), c.value);
    }
}

TEST(BubbleMatchScore, PenaltiesAndBonusesMoveTheTotalWithAFloorAtZero) {
    struct Case {
        const char* name;
        int start;
        int misses;
        int secondsLeft;
        int total;
        int failSum;
        int timeBonus;
    };
    // A secondsLeft of -1 skips the time bonus, which is 200 a second (42 x 200 = 8400). The sum
    // of misses keeps the full penalties even where the floor swallows them: two misses at 0 give
    // -50 while the total stays 0.
    const Case cases[] = {
        {"a miss at 10 leaves 0", 10, 1, -1, 0, -25, 0},
        {"a miss at 100 leaves 75", 100, 1, -1, 75, -25, 0},
        {"two misses at 0 stay at 0", 0, 2, -1, 0, -50, 0},
        {"42 seconds left pay 8400", 0, 0, 42, 8400, 0, 8400},
        {"a bonus after misses at 0 counts whole", 0, 3, 1, 200, -75, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scored s;
        s.score.IncreaseScore(c.start);
        // The misses come before the bonus, and the order matters: three misses at 0 and then 200
        // leave 200, whereas the bonus first would leave 125.
        for (int i = 0; i < c.misses; ++i) EXPECT_EQ(s.score.FailBubble(), -25);
        if (c.secondsLeft >= 0) {
            EXPECT_EQ(s.score.AllAchievedAnimals(c.secondsLeft), c.timeBonus);
        }
        EXPECT_EQ(s.score.TotalScore(), c.total);
        EXPECT_EQ(s.score.FailBubblesScore(), c.failSum);
        EXPECT_EQ(s.score.TotalTimeBonusScore(), c.timeBonus);
    }
}

// The floor applies at each change and leaves no debt: 500 - 600 is reported as 0, and the next 30
// gives 30, not -70.
TEST(BubbleMatchScore, AnimalsAndIncreasesReportEveryNewTotal) {
    Scored s;
    s.score.RescuedAnimal(500);
    s.score.IncreaseScore(-600);
    s.score.IncreaseScore(30);
    EXPECT_EQ(s.totals, (std::vector<int>{500, 0, 30}));
}
