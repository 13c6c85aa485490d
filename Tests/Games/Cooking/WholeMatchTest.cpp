// A seeded kitchen played for its whole clock by the cook's taps alone.
#include "Tests/Games/Cooking/CookingFixture.h"
#include "Tests/Games/Cooking/KitchenPlayer.h"

namespace Tests {
namespace {

struct Outcome {
    int total = 0;
    int served = 0;
    int lost = 0;
    int tips = 0;
    int taps = 0;
    bool operator==(const Outcome&) const = default;
};

class CookingWholeMatch : public CookingTest {
protected:
    Outcome PlayMatch(int seed) {
        runner.reset();
        VEDErire::ZuvRandom::InitState(seed);
        Open();
        Play();
        KitchenPlayer player(parts);
        int frames = 0;
        // 60 frames a second until the clock has stopped and the clients are sent away; bonus
        // time and freezes make the match longer than its 120 s.
        while (!(parts.clients->IsStopping() && AllGone()) && frames < 60 * 400) {
            runner->Step(1.0 / 60);
            player.Act();
            ++frames;
        }
        Outcome outcome;
        const auto& score = *parts.score;
        for (auto kind : {Cooking::FoodKind::DRINKS, Cooking::FoodKind::DESERTS, Cooking::FoodKind::SIMPLE,
                          Cooking::FoodKind::COMPLEX})
            outcome.served += score.GetFoodCount(kind);
        outcome.total = score.TotalScore();
        outcome.lost = score.clientsLostCount;
        outcome.tips = score.customersTipsScore;
        outcome.taps = player.taps;
        seconds = frames / 60.0;
        return outcome;
    }
    bool AllGone() const {
        for (const auto& chair : parts.chairs)
            if (chair->activeClient) return false;
        return true;
    }

    double seconds = 0;
};

TEST_F(CookingWholeMatch, TheCookServesASeededKitchenForTheWholeClockAndTheSameSeedPlaysTheSame) {
    const Outcome first = PlayMatch(2027);
    EXPECT_GE(seconds, 120);
    EXPECT_TRUE(parts.clients->IsStopping());
    EXPECT_FALSE(parts.clients->IsRunning());
    EXPECT_GE(first.served, 15);
    EXPECT_GT(first.tips, 0);
    EXPECT_GT(first.total, 5000);
    const auto& score = *parts.score;
    EXPECT_EQ(score.TotalScore(),
              std::max(0, score.TotalFoodScore() + score.scoreByClientsLost + score.customersTipsScore +
                              score.scoreByFoodWasted + score.extraScore));
    ASSERT_FALSE(platform->runningScores.empty());
    EXPECT_EQ(std::vector<std::string>{"begin"}, recorder.calls);
    // No client seated after the end; every seated one came from the drawn list.
    EXPECT_LE(parts.clients->orderNumber, 50);
    EXPECT_EQ(first, PlayMatch(2027));
}

}  // namespace
}  // namespace Tests
