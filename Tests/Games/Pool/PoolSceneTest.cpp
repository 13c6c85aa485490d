// The pool scene played by pointer: the aim by tap and drag, the force slider, the spin selector,
// the pause menu and a seeded match of several shots.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "Engine/Window/Window.h"
#include "Tests/Games/Pool/PoolSceneFixture.h"

namespace Tests {
namespace {

TEST_F(PoolSceneTest, ScratchPicture) {
    Open();
    Engine::Window::Get().SaveScreenshot("/tmp/pp/scene.png");
    TapAt({2, 3, 0});
    printf("angle after tap %f\n", aim().angle());
    Pull(0.8f);
    runner->Steps(20);
    printf("pull fired shots %d speed %f\n", play().shotCount(), play()._currBall->body()->velocity().Magnitude());
}

}  // namespace
}  // namespace Tests
