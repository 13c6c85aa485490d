/*
 * Checks sprite-by-sprite playback and a few small components that turn or move an object, one
 * frame at a time. The fixture listens to the shared end event, builds an image with numbered
 * sprites, and reads the shown sprite's name to follow the playback. The rotation tests need no
 * fixture: each makes its own frame runner and objects, steps the frames and compares speeds,
 * positions or quaternions.
 */
#include "Code/UI/Animations/SpriteAnimatorManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Code/UI/Animations/RotationKeepers.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Tests/Support/FrameRunner.h"

using namespace VEDErire;
using Engine::GameObject;

namespace {

class SpriteAnimatorManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ended = SpriteAnimatorManager::OnAnimationEnded.Add([this] { ++endings; });
    }
    // The event is static and outlives the fixture, so a handler left on it would write to a
    // destroyed object during a later test.
    void TearDown() override { SpriteAnimatorManager::OnAnimationEnded.Remove(ended); }

    SpriteAnimatorManager* Animation(int sprites, bool loop) {
        GameObject* go = GameObject::CreateUI("Sparkle");
        // Kept inactive until the sprites and settings are in, because waking already shows the
        // first sprite.
        go->SetActive(false);
        image = go->AddComponent<Engine::Image>();
        auto* animation = go->AddComponent<SpriteAnimatorManager>();
        for (int i = 0; i < sprites; ++i)
            animation->m_sprites.push_back(Engine::Sprite::Create("frame" + std::to_string(i), {8, 8}));
        animation->m_loop = loop;
        // Works as seconds per sprite, not as a rate: at 0.1 sprites a second the first change
        // would take 10 s, yet the tests see several within 2 s.
        animation->m_fps = 0.1f;
        go->SetActive(true);
        return animation;
    }
    // Reads the image made by the latest Animation call and gives an empty name when no sprite is
    // set.
    std::string Showing() const { return image->sprite() ? image->sprite()->name : std::string(); }

    Tests::FrameRunner run;
    Engine::Image* image = nullptr;
    int endings = 0;
    Engine::Event<>::Id ended = 0;
};

}  // namespace

TEST_F(SpriteAnimatorManagerTest, ANonLoopingAnimationShowsEachSpriteThenTheFirstAgainAndEndsOnce) {
    auto* animation = Animation(4, false);
    EXPECT_EQ(Showing(), "frame0");
    animation->StartAnimation();
    std::vector<std::string> shown;
    for (int i = 0; i < 80; ++i) {
        // A quarter of a sprite's time per frame, so no sprite can be passed over unseen. Eighty
        // frames make 2 s, ample for four sprites.
        run.Step(0.025);
        // Records changes only. The frame0 shown at the start is left out, so the frame0 at the
        // end of the list is the return to the first sprite.
        if (shown.empty() ? Showing() != "frame0" : shown.back() != Showing()) shown.push_back(Showing());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"frame1", "frame2", "frame3", "frame0"}));
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(SpriteAnimatorManagerTest, ALoopGoesOnUntilStoppedWithoutTheEventAndStartsAgainAfterAStop) {
    auto* animation = Animation(3, true);
    animation->StartAnimation();
    run.RunFor(1);
    EXPECT_TRUE(animation->IsPlaying());
    animation->StopAnimation();
    // Neither the laps of a loop nor a stop by hand raises the event.
    EXPECT_EQ(endings, 0);
    const std::string held = Showing();
    run.RunFor(0.5);
    EXPECT_EQ(Showing(), held);
    animation->StartAnimation();
    // Longer than one sprite's 0.1 s and shorter than a lap of three, 0.3 s.
    run.RunFor(0.15);
    EXPECT_NE(Showing(), held);
    EXPECT_TRUE(animation->IsPlaying());
    animation->ResetAnimation();
    EXPECT_EQ(Showing(), "frame0");
}

TEST_F(SpriteAnimatorManagerTest, AnAnimationWithoutSpritesOrWithNoFrameTimeNeitherCrashesNorHangs) {
    auto* empty = Animation(0, false);
    // With nothing to show, a run still ends and raises the event once, so a listener is not left
    // waiting.
    empty->StartAnimation();
    run.RunFor(0.3);
    EXPECT_EQ(endings, 1);
    auto* instant = Animation(2, true);
    instant->m_fps = 0;
    instant->StartAnimation();
    // Getting past this line is part of the test: a sprite time of zero in a loop must still give
    // control back in each frame.
    run.Steps(5);
    EXPECT_TRUE(instant->IsPlaying());
}

TEST(RotationKeepersTest, TheMotionSpeedWindsUpAndDownByOneEachFrame) {
    Tests::FrameRunner run;
    GameObject* wheel = GameObject::Create("Wheel");
    auto* motion = wheel->AddComponent<RotationMotionAnimation>();
    motion->RotationSpeed = {0, 0, 3};
    run.Steps(2);
    // The speed climbs 1 a frame, whatever the frame's length: 2 after two frames, then held at
    // the target of 3 after five.
    EXPECT_FLOAT_EQ(motion->CurrentSpeed().z, 2.f);
    run.Steps(3);
    EXPECT_FLOAT_EQ(motion->CurrentSpeed().z, 3.f);
    motion->StopAnimation();
    run.Step();
    EXPECT_FLOAT_EQ(motion->CurrentSpeed().z, 2.f);
}

TEST(RotationKeepersTest, MaintainRotationUndoesAParentsTurnAndTheWandererStaysInItsRange) {
    Tests::FrameRunner run;
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    child->AddComponent<MaintainRotation>();
    parent->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 0, 45));
    run.Step();
    const Engine::Quaternion q = child->transform()->rotation();
    // For a rotation about one axis, w is the cosine of half the angle. Had the parent's 45
    // degrees come through, it would be about 0.924 instead of 1.
    EXPECT_NEAR(q.w, 1.f, 1e-4f);

    GameObject* wanderer = GameObject::Create("Wanderer");
    auto* random = wanderer->AddComponent<RandomMovementTest>();
    for (int i = 0; i < 300; ++i) {
        run.Step();
        const Engine::Vector3 p = wanderer->transform()->position();
        // The range limits each axis by itself, so the allowed space is a cube around the origin,
        // not a sphere.
        for (float c : {p.x, p.y, p.z}) {
            ASSERT_LE(std::fabs(c), random->Range + 1e-3f);
        }
    }
}

TEST(RotationKeepersTest, AConstantRotationAddsTheStepDurationToEachAngleInsteadOfScalingByIt) {
    Tests::FrameRunner run;
    GameObject* gear = GameObject::Create("Gear");
    auto* rotate = gear->AddComponent<ConstantRotateAnim>();
    rotate->zRotation = 10;
    const float step = Engine::Time::fixedDeltaTime();
    run.Step(step);
    // With a step of 0.02, for example, the angles would be 0.02, 0.02 and 10.02; scaling by the
    // step would give 0, 0 and 0.2.
    const Engine::Quaternion expected = Engine::Quaternion::Euler(step, step, 10 + step);
    const Engine::Quaternion q = gear->transform()->localRotation();
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1 instead of the separate components.
    EXPECT_NEAR(std::fabs(q.x * expected.x + q.y * expected.y + q.z * expected.z + q.w * expected.w), 1.f,
                1e-5f);
}
