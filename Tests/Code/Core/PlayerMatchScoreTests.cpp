/*
 * Checks the score record of a match: its time stamps, the rule that it holds one entry at most
 * after repeated adds, and its JSON forms. Time comes from a replaced clock, so stamps can be
 * compared exactly.
 */
#include "Code/Core/Storage/PlayerMatchScore.h"

#include <gtest/gtest.h>

#include "Engine/Core/DateTime.h"

namespace VEDErire {
namespace {

// Replaces the clock behind DateTime::UtcNow for one test.
class FixedClock {
public:
    explicit FixedClock(int64_t unixMicroseconds) { Set(unixMicroseconds); }
    // Clears the replacement, so a later test does not inherit a stopped clock.
    ~FixedClock() { Engine::DateTime::SetUtcNowSource(nullptr); }
    void Set(int64_t unixMicroseconds) {
        Engine::DateTime::SetUtcNowSource([unixMicroseconds] { return unixMicroseconds; });
    }
};

TEST(PlayerMatchScoreTests, TimeStampsAreMillisecondsRoundedHalfToEven) {
    struct Case {
        int64_t micros;
        const char* stamp;
    };
    // Ties go to the even millisecond below zero too: -1.5 and -2.5 both give -2.
    const Case cases[] = {
        {1'767'225'600'000'000, "1767225600000"},
        {1'767'225'600'000'400, "1767225600000"},
        {1'767'225'600'000'500, "1767225600000"},  // half: stays on the even millisecond
        {1'767'225'600'001'500, "1767225600002"},  // half: up to the even one
        {1'767'225'600'001'501, "1767225600002"},
        {1'767'225'600'002'600, "1767225600003"},
        {0, "0"},
        {-1'500, "-2"},
        {-2'500, "-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stamp);
        FixedClock clock(c.micros);
        EXPECT_EQ(PlayerMatchScore::GetUtcTimeStamp(), c.stamp);
    }
}

TEST(PlayerMatchScoreTests, AddingTwiceKeepsOneEntryTheLatest) {
    FixedClock clock(1'767'225'600'000'000);
    PlayerMatchScore score;
    // Set before the first add, because each entry takes its P from here.
    score.PlayerId = "p-1";
    score.AddScore(10.f);
    clock.Set(1'767'225'601'000'000);
    score.AddScore(25.5f);
    ASSERT_EQ(score.Scores.size(), 1u);
    EXPECT_EQ(score.Scores[0].P, "p-1");
    // The second add replaces score and stamp together; the stamp is one second later, as the
    // clock was moved.
    EXPECT_EQ(score.Scores[0].S, 25.5f);
    EXPECT_EQ(score.Scores[0].T, "1767225601000");
    EXPECT_EQ(Engine::Json::ToJson(score),
              R"({"PlayerId":"p-1","MatchId":"","TournamentId":"","TurnId":"","TournamentType":"",)"
              R"("CurrentSeed":0,"OldSeed":0,"Scores":[{"T":"1767225601000","S":25.5,"P":"p-1"}]})");

    std::vector<Score> plain = score.GetScores();
    ASSERT_EQ(plain.size(), 1u);
    // The plain form leaves out P.
    EXPECT_EQ(Engine::Json::ToJson(plain[0]), R"({"T":"1767225601000","S":25.5})");

    score.MatchId = "m-1";
    score.CurrentSeed = 7;
    // Reset clears the ids and the seed as well as the scores.
    score.Reset();
    EXPECT_EQ(Engine::Json::ToJson(score), Engine::Json::ToJson(PlayerMatchScore{}));
}

}  // namespace
}  // namespace VEDErire
