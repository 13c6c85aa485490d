/*
 * Steps three small scene components by hand: lights that take turns, objects that keep to a
 * target, and a keeper of the frame rate. The tests create bare objects, fill in the public fields
 * that a scene would set, run frames and read back the result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Games/Bowling/SceneEffects.h"
#include "Tests/Support/FrameRunner.h"

namespace {

TEST(BowlingSceneEffectsTest, TheArrowsLightUpOneAfterAnotherOverTheLoop) {
    Tests::FrameRunner run;
    auto* arrow = Engine::GameObject::Create("Arrow")->AddComponent<Bowling::ForwardAnim>();
    arrow->SpriteON = Engine::Sprite{};
    arrow->SpriteON->name = "on";
    arrow->SpriteOff = Engine::Sprite{};
    arrow->SpriteOff->name = "off";
    // One second shared by four lights gives 0.25 s each. After 0.3 s the second light is on, and
    // a further 0.75 s makes about 1.05 s, past the end of the loop, so the index is 0 again.
    arrow->LoopTime = 1;
    std::vector<Engine::SpriteRenderer*> lights;
    for (int i = 0; i < 4; ++i) {
        lights.push_back(Engine::GameObject::Create("Light")->AddComponent<Engine::SpriteRenderer>());
        arrow->mySprites.push_back(lights.back());
    }
    run.Steps(2);
    EXPECT_EQ(arrow->Current(), 0);
    EXPECT_EQ(lights[0]->sprite()->name, "on");
    run.RunFor(0.3);
    EXPECT_EQ(arrow->Current(), 1) << "a quarter of the loop each";
    EXPECT_EQ(lights[0]->sprite()->name, "off");
    run.RunFor(0.75);
    EXPECT_EQ(arrow->Current(), 0) << "back to the first";
}

TEST(BowlingSceneEffectsTest, FollowersAndTheShadowKeepToTheirTarget) {
    Tests::FrameRunner run;
    Engine::Transform* ball = Engine::GameObject::Create("Ball")->transform();
    auto* follower = Engine::GameObject::Create("Follower")->AddComponent<Bowling::FollowPosition>();
    follower->transform()->SetPosition({5, 6, 7});
    follower->m_target = ball;
    follower->follow_x = true;
    // With y switched off the follower keeps its own height: from (5, 6, 7) it goes to (1, 6, 12)
    // when the ball is at (1, 0.5, 12).
    follower->follow_y = false;
    follower->follow_z = true;
    auto* shadow = Engine::GameObject::Create("ShadowKeeper")->AddComponent<Bowling::SHadowProjector>();
    shadow->projector = Engine::GameObject::Create("Shadow");
    // The offset is added to the target's height, so a ball at 0.5 puts the shadow at 2.5.
    shadow->YOffset = 2;
    run.Step();
    EXPECT_FALSE(shadow->projector->activeSelf()) << "no target";
    shadow->myTarget = ball;
    ball->SetPosition({1, 0.5f, 12});
    run.Step();
    EXPECT_EQ(follower->transform()->position(), (Engine::Vector3{1, 6, 12}));
    EXPECT_TRUE(shadow->projector->activeSelf());
    EXPECT_EQ(shadow->projector->transform()->position(), (Engine::Vector3{1, 2.5f, 12}));
}

TEST(BowlingSceneEffectsTest, TheFrameRateKeeperPutsItsTargetBack) {
    Tests::FrameRunner run;
    auto* keeper = Engine::GameObject::Create("FPS")->AddComponent<Bowling::FPSTarget>();
    EXPECT_EQ(Engine::Application::Current().targetFrameRate, 30);
    Engine::Application::Current().targetFrameRate = 60;
    run.Step();
    EXPECT_EQ(Engine::Application::Current().targetFrameRate, keeper->target);
    // The keeper goes before the rate is set to 60, because a living one would write its own
    // target over it on the next frame.
    Engine::DestroyImmediate(keeper->gameObject());
    Engine::Application::Current().targetFrameRate = 60;
}

}  // namespace
