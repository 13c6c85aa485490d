// The pool table drawn off-screen from above, the first cue ball in place.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Engine/Core/Screen.h"
#include "Engine/UI/Camera.h"
#include "Engine/Window/Window.h"
#include "Tests/Games/Pool/PoolFixture.h"
#include "Tests/Support/PixelCounts.h"

namespace Tests {
namespace {

// A square of pixels around a world point.
Engine::Rect Around(Engine::Vector3 world, float half) {
    const Engine::Vector3 p = Engine::Camera::main()->WorldToScreenPoint(world);
    return {p.x - half, p.y - half, 2 * half, 2 * half};
}

TEST_F(PoolTest, TheTableIsDrawnFromAboveWithItsCushionsPocketsAndBalls) {
    screenWidth = 1080;
    screenHeight = 1920;
    Open();
    Engine::Window& window = Engine::Window::Get();
    window.backgroundColor = Engine::Color::Black();
    const Engine::Texture2D& shot = window.RenderToTexture();
    const Engine::Color32 felt{13, 107, 51, 255};
    const Engine::Color32 cue{245, 245, 235, 255};
    const Engine::Color32 hole{5, 5, 5, 255};
    const Engine::Color32 yellow{250, 204, 26, 255};
    // Beside the aim's path from the cue ball to the rack only felt shows.
    const Engine::Vector3 centre{2.2f, -1, 0};
    const Engine::Rect open = Around(centre, 120);
    EXPECT_GT(Matching(shot, open, felt), 240 * 240 * 97 / 100);
    EXPECT_GT(Matching(shot, Around(play()._currBall->transform()->position(), 12), cue), 24 * 24 * 9 / 10);
    EXPECT_GT(Matching(shot, Around(table.pockets[0]->transform()->position(), 12), hole), 24 * 24 * 9 / 10);
    // Ball 1 is yellow around its white spot, which carries its number in dark ink; the black
    // ball dark around its own.
    const Engine::Vector3 one = Ball(1)->transform()->position();
    EXPECT_GT(Matching(shot, Around(one + Engine::Vector3(0.22f, 0, 0), 3), yellow), 30);
    EXPECT_GT(Light(shot, Around(one, 12)), 24 * 24 / 2);
    EXPECT_GT(Matching(shot, Around(one, 7), {13, 13, 13, 255}, 40), 10);
    const Engine::Vector3 eight = Ball(8)->transform()->position();
    EXPECT_GT(Matching(shot, Around(eight + Engine::Vector3(0.22f, 0, 0), 3), {20, 20, 20, 255}), 30);
    // Cushions line the long sides beside the side pockets, not across them.
    const Engine::Color32 wood{107, 61, 26, 255};
    EXPECT_GT(Matching(shot, Around({4.5f, 3, 0}, 20), wood), 40 * 40 * 9 / 10);
    EXPECT_EQ(Matching(shot, Around({4.5f, 0, 0}, 10), wood), 0);
    // A potted ball leaves the picture.
    Miss();
    Pot(Ball(1), 0);
    runner->RunFor(1.1);
    const Engine::Texture2D& later = window.RenderToTexture();
    EXPECT_EQ(Matching(later, Around(one + Engine::Vector3(0.22f, 0, 0), 3), yellow), 0);
}

}  // namespace
}  // namespace Tests
