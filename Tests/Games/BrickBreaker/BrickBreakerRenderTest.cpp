// The brick-breaker field drawn off-screen while the player aims.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Engine/Core/Input.h"
#include "Engine/UI/Camera.h"
#include "Engine/Window/Window.h"
#include "Games/BrickBreaker/Play/Bricks.h"
#include "Tests/Games/BrickBreaker/BrickBreakerFixture.h"
#include "Tests/Support/PixelCounts.h"

namespace {

using BrickBreaker::State;

class BrickBreakerRenderTest : public Tests::BrickBreakerTest {};

TEST_F(BrickBreakerRenderTest, PlayShowsTheFieldTheNumberedBricksAndTheAimLine) {
    Engine::Window& window = Engine::Window::Get();
    window.backgroundColor = Engine::Color::Black();
    Build();
    ASSERT_TRUE(driver.Start());
    // Two volleys, then a pull held half way: the aim line stands from the launch point.
    ASSERT_TRUE(driver.Play({0.3f, 1, 0}));
    ASSERT_TRUE(driver.Play({-0.4f, 1, 0}));
    run.RunFor(0.5);
    ASSERT_EQ(State(), State::WaitShoot);
    const Engine::Camera* camera = driver.Scene().camera;
    auto screen = [camera](Engine::Vector3 world) {
        const Engine::Vector3 s = camera->WorldToScreenPoint(world);
        return Engine::Vector2{s.x, s.y};
    };
    Engine::Input::InjectPointer({Engine::PointerEvent::Kind::Down, 0, screen({0, -2, 0}), {}});
    run.Step();
    Engine::Input::InjectPointer({Engine::PointerEvent::Kind::Move, 0, screen({1, -4, 0}), {}});
    run.Steps(2);
    const Engine::Texture2D& shot = window.RenderToTexture();
    if (const char* path = std::getenv("ZUV_BRICK_SHOT")) window.SaveScreenshot(path);
    ASSERT_EQ(shot.width(), 1080);
    ASSERT_EQ(shot.height(), 1920);
    // The field's blue fills the middle of the screen between the walls.
    const Engine::Color32 field{26, 33, 69, 255};
    EXPECT_GT(Tests::Matching(shot, {100, 500, 880, 300}, field), 880 * 300 / 2);
    // Three rows of bricks under the top wall: the field's blue gives way to them there.
    const Engine::Vector2 top = screen({-5, 7.5f, 0});
    const Engine::Vector2 rows = screen({5, 3.5f, 0});
    const float w = rows.x - top.x, h = top.y - rows.y;
    EXPECT_LT(Tests::Matching(shot, {top.x, rows.y, w, h}, field), static_cast<int>(w * h * 0.85f));
    // The aim line is white.
    EXPECT_GT(Tests::Matching(shot, {0, 0, 1080, 1920}, {255, 255, 255, 229}, 40), 100);
    Engine::Input::InjectPointer({Engine::PointerEvent::Kind::Up, 0, screen({1, -4, 0}), {}});
    run.Step();
}

}  // namespace
