#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Games/BallBlast/Cannon/CannonPresenter.h"
#include "Games/BallBlast/Cannon/CannonView.h"
#include "Engine/Core/Input.h"
#include "Games/BallBlast/Cannon/MissileSpawnPresenter.h"
#include "Games/BallBlast/Cannon/MissileSpawnView.h"
#include "Games/BallBlast/Scene/MatchDriver.h"
#include "Games/BallBlast/Screens/ResultsScreenPresenter.h"
#include "Engine/UI/Text.h"
#include "Tests/Games/BallBlast/BallBlastFixture.h"

namespace {

using BallBlast::State;

class BallBlastMatchTest : public BallBlastTests::BallBlastFixture {};

// A person's match: the pointer held low on the screen sweeps the cannon while it fires, until
// the clock or a meteor on the cannon ends it; the results then report the total once.
TEST_F(BallBlastMatchTest, AHeldPointerMovesTheCannonAndItsMissilesScoreUntilTheMatchEnds) {
    BallBlast::SceneOptions options;
    options.config.gamePlayTime = 30;
    Build(options);
    BallBlast::MatchDriver driver([&] { runner->Step(); });
    ASSERT_TRUE(driver.Start());
    const float startX = scene.cannon->View()->transform()->position().x;
    driver.Play(90);
    EXPECT_NE(scene.cannon->View()->transform()->position().x, startX) << "the cannon follows the pointer";
    ASSERT_TRUE(driver.Play(60 * 40));
    const int total = scene.game->TotalScore();
    EXPECT_GT(total, 0);
    runner->RunFor(4);
    EXPECT_EQ(platform->finalScores, std::vector<float>{static_cast<float>(total)});
    for (std::size_t i = 0; i < platform->runningScores.size(); ++i)
        EXPECT_GE(platform->runningScores[i], 50.0f * static_cast<float>(i + 1));
    auto* results = Engine::FindObjectOfType<BallBlast::ResultsScreenPresenter>();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(results->View()->gameObject()->activeInHierarchy());
    EXPECT_EQ(results->View()->_totalScoreText->text(), std::to_string(total));
    driver.Release();
}

// A touch in the top quarter fires but leaves the cannon where it is.
TEST_F(BallBlastMatchTest, ATouchHighOnTheScreenFiresWithoutMovingTheCannon) {
    Build();
    scene.game->IsShieldBoosterActive = true;
    BallBlast::MatchDriver driver([&] { runner->Step(); });
    ASSERT_TRUE(driver.Start());
    runner->Step();
    const float x = scene.cannon->View()->transform()->position().x;
    Engine::Input::InjectPointer({Engine::PointerEvent::Kind::Down, 0, {100, 1900}, {}});
    runner->Steps(30);
    EXPECT_EQ(scene.cannon->View()->transform()->position().x, x);
    EXPECT_GT(scene.shooters->_principalShooter->MissilesInFlight(), 0);
    Engine::Input::InjectPointer({Engine::PointerEvent::Kind::Up, 0, {100, 1900}, {}});
    runner->Step();
}

}  // namespace
