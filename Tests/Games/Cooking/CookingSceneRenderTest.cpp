// The kitchen in play drawn off-screen, turned as the platform turns it: the top bar over the
// floor, the clients in their colours with their orders, the stations along the counter, the power
// bar at the bottom.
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
        // The top bar across the top, the power bar across the bottom, the floor between.
        EXPECT_GT(Matching(shot, {0, 1080 - 60, 1920, 20}, {46, 26, 15, 255}, 12), 1920 * 20 / 2);
        EXPECT_GT(Matching(shot, {0, 10, 1920, 20}, {46, 26, 15, 255}, 12), 1920 * 20 / 3);
        EXPECT_GT(Matching(shot, {0, 300, 1920, 400}, {219, 199, 163, 255}, 12), 1920 * 400 / 3);
        // The two seated clients in their figures' colours, the ready sources on the counter.
        const Engine::Color32 figures[] = {{217, 115, 140, 255}, {102, 140, 217, 255}, {153, 115, 204, 255},
                                           {89, 179, 166, 255}};
        int clients = 0;
        for (const Engine::Color32& figure : figures) clients += Matching(shot, {0, 500, 1920, 400}, figure, 10) > 500;
        EXPECT_GE(clients, 1);
        EXPECT_GT(Matching(shot, {0, 100, 1920, 300}, {158, 217, 140, 255}, 10), 5000);
    }
    Kits::MatchPlatform::SetPlatformForTests(nullptr);
}

}  // namespace
}  // namespace Tests
