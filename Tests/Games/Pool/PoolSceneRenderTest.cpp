// The pool scene drawn off-screen: the HUD above the table, the controls below, the aim, and the
// pocket values once the opening shot is resolved.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Engine/Window/Window.h"
#include "Tests/Games/Pool/PoolSceneFixture.h"
#include "Tests/Support/PixelCounts.h"

namespace Tests {
namespace {

Engine::Rect Around(Engine::Vector2 p, float half) {
    return {p.x - half, p.y - half, 2 * half, 2 * half};
}

TEST_F(PoolSceneTest, TheTableShowsUnderItsHudWithTheAimAndThePocketValues) {
    Open();
    Engine::Window& window = Engine::Window::Get();
    window.backgroundColor = Engine::Color::Black();
    const Engine::Color32 band{18, 26, 41, 255};
    const Engine::Color32 felt{13, 107, 51, 255};
    const Engine::Color32 green{0, 255, 0, 255};
    {
        const Engine::Texture2D& shot = window.RenderToTexture();
        // The HUD's band across the top and the controls' across the bottom, the felt between.
        EXPECT_GT(Matching(shot, {0, 1920 - 230, 1080, 20}, band, 12), 1080 * 20 / 2);
        EXPECT_GT(Matching(shot, {0, 5, 1080, 20}, band, 12), 1080 * 20 / 2);
        EXPECT_GT(Matching(shot, Around(Screen({2.5f, -1, 0}), 60), felt), 120 * 120 * 95 / 100);
        // The cue stick behind the cue ball, along the aim.
        const Engine::Vector3 behind = CueBall() - Engine::Vector3{0, 2, 0};
        EXPECT_GT(Matching(shot, Around(Screen(behind), 4), {199, 153, 92, 255}, 12), 20);
        // No pocket value before the opening shot.
        EXPECT_EQ(
            Matching(shot, Around(Screen(scene.table.pockets[0]->transform()->position()), 30), green, 60),
            0);
    }
    TapAt({-3, CueBall().y, 0});
    Pull(0.4f);
    ASSERT_TRUE(runner->StepUntil([&] { return play().shotCount() == 1; }, 120));
    ASSERT_TRUE(WaitReady());
    runner->RunFor(0.5);
    const Engine::Texture2D& shot = window.RenderToTexture();
    if (const char* path = std::getenv("ZUV_POOL_SHOT")) window.SaveScreenshot(path);
    for (const auto& pocket : scene.table.pockets)
        EXPECT_GT(
            Matching(shot, Around(Screen(pocket->transform()->position()), 30), green, 60) +
                Matching(shot, Around(Screen(pocket->transform()->position()), 30), {255, 235, 4, 255}, 60),
            20);
}

}  // namespace
}  // namespace Tests
