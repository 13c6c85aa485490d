#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Games/BrickBreaker/Play/Balls.h"
#include "Games/BrickBreaker/Play/Bricks.h"
#include "Games/BrickBreaker/Play/Shooter.h"
#include "Games/BrickBreaker/Screens/Screens.h"
#include "Games/BrickBreaker/ZuvConnection.h"
#include "Tests/Games/BrickBreaker/BrickBreakerFixture.h"

namespace {

using BrickBreaker::State;

// Up and a little to each side in turn.
const Engine::Vector3 AIMS[] = {{0.1f, 1, 0}, {-0.5f, 1, 0}, {0.6f, 1, 0}, {-0.2f, 1, 0}, {0.35f, 1, 0}};

class BrickBreakerMatchTest : public Tests::BrickBreakerTest {};

TEST_F(BrickBreakerMatchTest, AWholeSeededMatchPlaysToItsEndAndReportsAsItGoes) {
    Build();
    ASSERT_TRUE(driver.Start());
    int volleys = 0;
    for (int turn = 0; turn < 400 && State() != State::GameOver; ++turn)
        if (driver.Play(AIMS[turn % std::size(AIMS)])) ++volleys;
    ASSERT_EQ(State(), State::GameOver);

    EXPECT_GT(volleys, 5);
    const int score = driver.Scene().game->TotalScore();
    EXPECT_GT(score, 0);
    // A running score per point, the final one when the popup opened; the end only on send.
    ASSERT_EQ(platform->runningScores.size(), static_cast<std::size_t>(score));
    EXPECT_EQ(platform->runningScores.back(), score);
    EXPECT_EQ(platform->finalScores, std::vector<float>{static_cast<float>(score)});
    EXPECT_TRUE(platform->gameEnds.empty());
}

}  // namespace
