/*
 * Drives a CameraBrain frame by frame and checks which virtual camera it follows and how it moves
 * the real camera between two of them. The fixture keeps the brain and the camera on one object
 * and places each virtual camera on an object of its own. A change of priority or activity shows
 * after the next step, so the tests change something, step, and then read the position, rotation
 * or field of view from the driven object.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/CameraBrain.h"
#include "Tests/Support/FrameRunner.h"

using namespace Engine;

namespace {

class CameraBrainTest : public ::testing::Test {
protected:
    // Members initialise in this order: the runner stands before the first object is created, and
    // eye before the two components added to it.
    Tests::FrameRunner run;
    GameObject* eye = GameObject::Create("Main Camera");
    Camera* camera = eye->AddComponent<Camera>();
    CameraBrain* brain = eye->AddComponent<CameraBrain>();

    VirtualCamera* Place(const char* name, Vector3 at, float yaw, int priority, float fov = 60) {
        // Yaw is in degrees about the y axis: 0 looks along +z and 90 along +x, which the forward
        // check of the blend test relies on.
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->transform()->SetRotation(Quaternion::Euler(0, yaw, 0));
        auto* v = go->AddComponent<VirtualCamera>();
        v->SetPriority(priority);
        v->SetFieldOfView(fov);
        return v;
    }
};

TEST_F(CameraBrainTest, FollowsTheHighestPriorityAndTheLatestAmongEquals) {
    VirtualCamera* lane = Place("Lane", {0, 2, -5}, 0, 10);
    VirtualCamera* replay = Place("Replay", {3, 1, 4}, 90, 5);
    run.Step();
    EXPECT_EQ(brain->activeVirtualCamera(), lane);
    EXPECT_EQ(eye->transform()->position(), Vector3(0, 2, -5));
    // The first camera is taken at once, whatever the blend.
    EXPECT_FALSE(brain->isBlending());
    // With a cut the next switch is over within one step, so the position can be compared exactly.
    // Replay was placed after Lane and wins once both stand at 10.
    brain->SetDefaultBlend({CameraBlendStyle::Cut, 0});
    replay->SetPriority(10);  // equal: the latest enabled wins only when enabled again
    run.Step();
    EXPECT_EQ(brain->activeVirtualCamera(), replay);
    replay->gameObject()->SetActive(false);
    run.Step();
    EXPECT_EQ(brain->activeVirtualCamera(), lane);
    replay->gameObject()->SetActive(true);
    run.Step();
    EXPECT_EQ(brain->activeVirtualCamera(), replay);
    EXPECT_EQ(eye->transform()->position(), Vector3(3, 1, 4));
}

struct BlendCase {
    const char* name;
    CameraBlend blend;
    double after;         // seconds after the switch
    float expectedShare;  // of the way from the old camera to the new
};

TEST_F(CameraBrainTest, SwitchCutsOrEasesOverTheBlendTime) {
    const BlendCase cases[] = {
        {"cut", {CameraBlendStyle::Cut, 1}, 0, 1},
        {"eased, a quarter in", {CameraBlendStyle::EaseInOut, 1}, 0.25, 0.15625f},  // 3 p^2 - 2 p^3
        {"eased, half way", {CameraBlendStyle::EaseInOut, 1}, 0.5, 0.5f},
        {"eased, done", {CameraBlendStyle::EaseInOut, 1}, 1.25, 1},
    };
    VirtualCamera* from = Place("From", {0, 0, 0}, 0, 0, 40);
    VirtualCamera* to = Place("To", {10, 0, 0}, 90, 0, 60);
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share both cameras, so each round first cuts back to From: with To at 0 and
        // From at 20, one step settles on x = 0 and a field of view of 40.
        to->SetPriority(0);
        from->SetPriority(0);
        from->SetPriority(20);
        brain->SetDefaultBlend({CameraBlendStyle::Cut, 0});
        run.Step();
        ASSERT_EQ(brain->activeVirtualCamera(), from);
        brain->SetDefaultBlend(c.blend);
        to->SetPriority(30);
        run.Step(0);  // the switch, in a frame of no time
        // For the second case p = 0.25 gives 3 x 0.0625 - 2 x 0.015625 = 0.15625, so x is 1.5625,
        // the field of view 43.125 and the yaw 14.0625 degrees.
        run.RunFor(c.after, 0.125);
        EXPECT_NEAR(eye->transform()->position().x, 10 * c.expectedShare, 1e-4f);
        EXPECT_NEAR(camera->fieldOfView(), 40 + 20 * c.expectedShare, 1e-3f);
        const Vector3 forward = eye->transform()->rotation() * Vector3(0, 0, 1);
        EXPECT_NEAR(std::atan2(forward.x, forward.z) * 180 / 3.14159265f, 90 * c.expectedShare, 1e-2f);
        EXPECT_EQ(brain->isBlending(), c.expectedShare < 1);
    }
}

TEST_F(CameraBrainTest, BlendMayIgnoreTheTimeScale) {
    VirtualCamera* from = Place("From", {0, 0, 0}, 0, 20);
    run.Step();
    brain->SetDefaultBlend({CameraBlendStyle::EaseInOut, 1});
    brain->SetIgnoreTimeScale(true);
    Time::SetTimeScale(0.1f);
    Place("To", {10, 0, 0}, 0, 30);
    run.Step(0);
    run.RunFor(0.5, 0.125);
    // Half a second of unscaled time is half the blend, so x = 5. Scaled by 0.1 it would be p =
    // 0.05, a share of 0.00725 and x = 0.0725.
    EXPECT_NEAR(eye->transform()->position().x, 5, 1e-4f);
    // The scale is set through a static call and not on the fixture, so the test puts it back
    // itself.
    Time::SetTimeScale(1);
    (void)from;
}

}  // namespace
