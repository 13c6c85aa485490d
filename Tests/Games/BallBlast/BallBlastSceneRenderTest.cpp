// The ball blast scene drawn off-screen in play.

#include <gtest/gtest.h>

#include <cstdlib>

#include "Engine/Core/Input.h"
#include "Engine/Window/Window.h"
#include "Games/BallBlast/Scene/MatchDriver.h"
#include "Tests/Games/BallBlast/BallBlastFixture.h"
#include "Tests/Support/PixelCounts.h"

namespace {

using Tests::Matching;

class BallBlastSceneRenderTest : public BallBlastTests::BallBlastFixture {};

// The field fills the screen: the HUD over the sky at the top, the ground at the bottom, the cannon
// on it, meteors and missiles in the sky.
TEST_F(BallBlastSceneRenderTest, TheFieldFillsTheScreenWithTheCannonOnTheGroundAndMeteorsInTheSky) {
    Engine::Window& window = Engine::Window::Get();
    window.backgroundColor = Engine::Color::Black();
    Build();
    scene.game->IsShieldBoosterActive = true;
    BallBlast::MatchDriver driver([&] { runner->Step(); });
    ASSERT_TRUE(driver.Start());
    driver.Play(100);
    const Engine::Texture2D& shot = window.RenderToTexture();
    if (const char* path = std::getenv("ZUV_BALLBLAST_SHOT")) window.SaveScreenshot(path);
    ASSERT_EQ(shot.width(), 1080);
    ASSERT_EQ(shot.height(), 1920);
    // The ground's band: 1.5 of the field's 16 units across the bottom.
    const Engine::Color32 ground{64, 115, 64, 255};
    EXPECT_GT(Matching(shot, {150, 0, 780, 150}, ground), 780 * 150 * 95 / 100);
    // The cannon's hull on it, somewhere along the bottom.
    const Engine::Color32 hull{89, 140, 230, 255};
    EXPECT_GT(Matching(shot, {0, 200, 1080, 150}, hull), 5000);
    // The sky between, with meteors in it.
    const Engine::Color32 sky{31, 41, 89, 255};
    const int skyPixels = Matching(shot, {120, 400, 840, 1200}, sky);
    EXPECT_GT(skyPixels, 840 * 1200 / 2);
    EXPECT_LT(skyPixels, 840 * 1200 * 99 / 100);
    // The walls down both sides.
    const Engine::Color32 wall{51, 61, 115, 255};
    EXPECT_GT(Matching(shot, {0, 400, 100, 1200}, wall), 100 * 1200 * 80 / 100);
    driver.Release();
}

}  // namespace
