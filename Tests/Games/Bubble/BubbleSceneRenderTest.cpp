// The bubble scene drawn off-screen at the first shot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "Engine/Core/Screen.h"
#include "Engine/Window/Window.h"
#include "Games/Bubble/Scene/BubbleScene.h"
#include "Games/Bubble/Scene/MatchDriver.h"
#include "Games/Kits/MatchPlatform.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/PixelCounts.h"

namespace {

using Tests::Matching;

TEST(BubbleSceneRenderTest, ThePlayBoxFillsTheScreensWidthUnderTheViewsAtTheFirstShot) {
    Kits::MatchPlatform::SetPlatformForTests(std::make_shared<Tests::RecordingPlatform>());
    Tests::FrameRunner runner;
    Engine::Screen::SetResolution(1080, 1920);
    Engine::Window& window = Engine::Window::Get();
    window.backgroundColor = Engine::Color::Black();
    Bubble::BuildBubbleScene();
    Bubble::MatchDriver driver([&] { runner.Step(); });
    ASSERT_TRUE(driver.Start());
    // The start popup gone and the grid moved into place.
    runner.RunFor(1);
    const Engine::Texture2D& shot = window.RenderToTexture();
    if (const char* path = std::getenv("ZUV_BUBBLE_SHOT")) window.SaveScreenshot(path);
    ASSERT_EQ(shot.width(), 1080);
    ASSERT_EQ(shot.height(), 1920);
    // 10 units across the 1080 pixels; 16 of the 17.8 units the screen is high, centred: the box
    // leaves a band of 96 pixels of the backdrop above (under the HUD) and below.
    const Engine::Color32 blue{23, 41, 82, 255};
    // Between the grid's last row and the limit line nothing covers the box.
    EXPECT_GT(Matching(shot, {0, 560, 1080, 520}, blue), 1080 * 520 * 99 / 100);
    EXPECT_EQ(Matching(shot, {0, 0, 1080, 80}, blue), 0);
    // The grid's rows over the box's top.
    EXPECT_LT(Matching(shot, {0, 1160, 1080, 520}, blue), 1080 * 520 * 60 / 100);
    Kits::MatchPlatform::SetPlatformForTests(nullptr);
}

}  // namespace
