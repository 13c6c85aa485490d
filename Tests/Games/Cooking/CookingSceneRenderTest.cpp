// The kitchen in play drawn off-screen, turned as the platform turns it: the bar with the clock
// and the score above the kitchen, which the camera shows whole below it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "Engine/Core/Screen.h"
#include "Engine/Window/Window.h"
#include "Games/Kits/MatchPlatform.h"
#include "Tests/Games/Cooking/CookingScreens.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/PixelCounts.h"

namespace Tests {
namespace {

TEST(CookingSceneRenderTest, TheKitchenInPlayShowsItsBarsItsClientsAndItsStations) {
    Engine::Preferences::DeleteAll();
    auto platform = std::make_shared<RecordingPlatform>();
    Kits::MatchPlatform::SetPlatformForTests(platform);
    {
        FrameRunner runner;
        Engine::Screen::SetResolution(1920, 1080);
        std::string owner;
        ASSERT_EQ(OpenCookingScreen(runner, "kitchen", &owner), std::nullopt);
        Engine::Window& window = Engine::Window::Get();
        const Engine::Texture2D& shot = window.RenderToTexture();
        if (const char* path = std::getenv("ZUV_COOKING_SHOT")) window.SaveScreenshot(path);
        ASSERT_EQ(shot.width(), 1920);
        // The top bar across the top with the clock in white; the kitchen below it, whole: the ready
        // sources along the counter in the lower half, the two seated clients' orders in white in
        // the upper half, under the bar.
        EXPECT_GT(Matching(shot, {0, 1080 - 60, 1920, 20}, {46, 26, 15, 255}, 12), 1920 * 20 / 2);
        EXPECT_GT(Light(shot, {600, 1080 - 110, 260, 100}), 1000);
        EXPECT_GT(Matching(shot, {0, 200, 1920, 300}, {242, 230, 191, 255}, 10), 8 * 5000);
        EXPECT_GT(Matching(shot, {0, 600, 1920, 360}, {255, 255, 255, 255}, 6), 2 * 10000);
    }
    Kits::MatchPlatform::SetPlatformForTests(nullptr);
}

}  // namespace
}  // namespace Tests
