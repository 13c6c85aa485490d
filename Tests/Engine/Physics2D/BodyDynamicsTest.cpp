/*
 * Checks how bodies spin, slow down, bounce, slide and sleep, mostly in a world without gravity so
 * that the value under test is the only influence. The fixture clears gravity before a test and
 * restores it afterwards, since the setting is static and shared. Tests set a property on a ball
 * or cushion, advance the frame runner and compare speeds with the formula for that property.
 * Loops that reuse the same spot destroy their objects and step once before the next case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Tests/Support/FrameRunner.h"

using namespace Engine;

namespace {

// Angular velocity is read in degrees per second, while impulse over inertia gives radians per
// second.
constexpr float RAD_TO_DEG = 57.29577951308232f;

// Balls on a table seen from above: no gravity, bodies that turn, bounce and fall asleep.
class BodyDynamicsTest : public ::testing::Test {
protected:
    void SetUp() override { Physics2D::SetGravity({0, 0}); }
    void TearDown() override { Physics2D::SetGravity({0, -9.81f}); }
    Rigidbody2D* Ball(Vector2 at, float radius = 0.5f, float mass = 1) {
        auto* go = GameObject::Create("Ball");
        go->transform()->SetPosition(Vector3(at));
        go->AddComponent<CircleCollider2D>()->SetRadius(radius);
        auto* body = go->AddComponent<Rigidbody2D>();
        body->SetMass(mass);
        return body;
    }
    // A collider without a body: balls bounce off it or slide on it and it does not move.
    BoxCollider2D* Cushion(Vector2 at, Vector2 size) {
        auto* go = GameObject::Create("Cushion");
        go->transform()->SetPosition(Vector3(at));
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        return box;
    }
    Tests::FrameRunner run;
};

TEST_F(BodyDynamicsTest, WithoutGravityAnUndampedBallKeepsItsVelocityAndADampedOneSlowsToSleep) {
    Rigidbody2D* free = Ball({0, 0});
    free->SetVelocity({2, 0});
    Rigidbody2D* damped = Ball({0, 5});
    damped->SetVelocity({2, 0});
    damped->SetDrag(3);
    run.RunFor(1);
    EXPECT_NEAR(free->velocity().x, 2, 1e-4f);
    EXPECT_NEAR(free->velocity().y, 0, 1e-6f);
    EXPECT_NEAR(free->position().x, 2, 0.05f);
    // Drag 3 for one second leaves about 2 * e^-3 = 0.1 of the speed.
    EXPECT_LT(damped->velocity().x, 0.2f);
    ASSERT_TRUE(run.StepUntil([&] { return damped->IsSleeping(); }, 600));
    // The control: a body that keeps moving must not be put to sleep.
    EXPECT_FALSE(free->IsSleeping());
}

TEST_F(BodyDynamicsTest, SleepStopsABodyAtOnceAndWakeUpLetsItMoveAgain) {
    Rigidbody2D* ball = Ball({0, 0});
    ball->SetVelocity({1, 1});
    ball->Sleep();
    EXPECT_TRUE(ball->IsSleeping());
    EXPECT_FALSE(ball->IsAwake());
    run.Steps(10);
    EXPECT_TRUE(ball->IsSleeping());
    // Exactly 0 although a velocity was set before Sleep, so not even one step of movement may
    // slip through.
    EXPECT_EQ(ball->position().x, 0);
    ball->WakeUp();
    ball->SetVelocity({1, 0});
    run.Steps(30);
    EXPECT_TRUE(ball->IsAwake());
    EXPECT_GT(ball->position().x, 0.4f);
}

// An angular impulse changes the spin by impulse / inertia; a circle's own inertia is m r^2 / 2.
TEST_F(BodyDynamicsTest, AnAngularImpulseTurnsTheBodyByImpulseOverInertia) {
    struct Case {
        float radius, mass, inertia;  // inertia below 0: from the shape
        float impulse;
        float expectedInertia;
    };
    // The first row gives 1 * 0.25 / 2 = 0.125, so an impulse of 0.5 adds 4 rad/s, about 229
    // degrees per second. The third turns backwards, and in the last the inertia set by hand
    // replaces the one from the shape.
    const Case cases[] = {
        {0.5f, 1, -1, 0.5f, 0.125f},
        {0.5f, 4, -1, 0.5f, 0.5f},
        {1.0f, 2, -1, -1, 1.0f},
        {0.5f, 1, 2, 1, 2},
    };
    for (const Case& c : cases) {
        Rigidbody2D* ball = Ball({0, 0}, c.radius, c.mass);
        ball->SetAngularDrag(0);
        if (c.inertia >= 0) ball->SetInertia(c.inertia);
        EXPECT_NEAR(ball->inertia(), c.expectedInertia, 1e-5f) << c.radius << " " << c.mass;
        ball->AddTorque(c.impulse, ForceMode2D::Impulse);
        // Checked before any step: an impulse changes the spin at once, unlike a plain torque.
        EXPECT_NEAR(ball->angularVelocity(), c.impulse / c.expectedInertia * RAD_TO_DEG, 1e-2f);
        // Spinning in place: the centre stays.
        run.Steps(5);
        EXPECT_NEAR(ball->position().x, 0, 1e-5f);
        // The next ball starts at the same point and would overlap this one.
        DestroyImmediate(ball->gameObject());
        run.Step();
    }
}

TEST_F(BodyDynamicsTest, ASetInertiaStaysThroughAMassChangeUntilResetAndAForceTorqueActsOverAStep) {
    Rigidbody2D* ball = Ball({0, 0}, 0.5f, 1);
    ball->SetInertia(3);
    // Would change an inertia derived from the shape, but must leave one set by hand alone.
    ball->SetMass(5);
    EXPECT_NEAR(ball->inertia(), 3, 1e-5f);
    ball->ResetInertia();
    EXPECT_NEAR(ball->inertia(), 5 * 0.25f / 2, 1e-5f);
    ball->SetAngularDrag(0);
    ball->AddTorque(6.25f);  // one step of torque: dw = T dt / I
    // The frame is one fixed step long, so the torque acts for just that time. The acceleration is
    // 6.25 / 0.625 = 10 rad/s per second.
    run.Step(Time::fixedDeltaTime());
    EXPECT_NEAR(ball->angularVelocity(), 6.25f / 0.625f * Time::fixedDeltaTime() * RAD_TO_DEG, 0.05f);
}

// A ball sent straight at a cushion comes back with the larger bounciness of the two surfaces;
// the material may change while the ball is on its way or touching.
TEST_F(BodyDynamicsTest, BouncinessSetsTheSpeedBackFromACushionAndChangesBetweenSteps) {
    struct Case {
        float ballBounce, cushionBounce;
        float expectedBack;  // of a speed of 4
    };
    // The larger value decides: with 0.25 against 0.75 the ball returns at 0.75 * 4 = 3.
    const Case cases[] = {{0, 0, 0}, {1, 0, 4}, {0, 0.5f, 2}, {0.25f, 0.75f, 3}};
    for (const Case& c : cases) {
        BoxCollider2D* cushion = Cushion({3, 0}, {1, 10});
        Rigidbody2D* ball = Ball({0, 0}, 0.25f);
        auto* collider = ball->GetComponent<CircleCollider2D>();
        collider->SetSharedMaterial({0.4f, c.ballBounce});
        cushion->SetSharedMaterial({0.4f, c.cushionBounce});
        EXPECT_EQ(collider->sharedMaterial().bounciness, c.ballBounce);
        ball->SetVelocity({4, 0});
        // Nothing slows the ball on its way, so a drop below 3.9 means it has reached the cushion.
        ASSERT_TRUE(run.StepUntil([&] { return ball->velocity().x < 3.9f; }, 120));
        run.Steps(2);
        EXPECT_NEAR(-ball->velocity().x, c.expectedBack, 0.05f) << c.ballBounce << " " << c.cushionBounce;
        DestroyImmediate(ball->gameObject());
        DestroyImmediate(cushion->gameObject());
        run.Step();
    }
}

TEST_F(BodyDynamicsTest, FrictionChangedOnATouchingPairTakesEffectAtTheNextStep) {
    // A ball pressed on a floor by a force slides; friction 0 lets it glide at its speed.
    Physics2D::SetGravity({0, -10});
    BoxCollider2D* floor = Cushion({0, -0.5f}, {40, 1});
    Rigidbody2D* ball = Ball({0, 0.25f}, 0.25f);
    // Without this, friction would set the ball rolling and it would keep moving instead of
    // stopping.
    ball->SetFreezeRotation(true);
    // Lets the contact form first, so the material changes below act on a pair that already
    // touches.
    run.Steps(20);
    floor->SetSharedMaterial({0, 0});
    ball->GetComponent<CircleCollider2D>()->SetSharedMaterial({0, 0});
    ball->SetVelocity({3, 0});
    run.Steps(30);
    EXPECT_NEAR(ball->velocity().x, 3, 1e-3f);
    // Both surfaces get the same value, so the result does not depend on how the two are combined.
    // Friction 1 under gravity 10 takes 10 off the speed per second, which stops a speed of 3 in
    // about 0.3 s.
    floor->SetSharedMaterial({1, 0});
    ball->GetComponent<CircleCollider2D>()->SetSharedMaterial({1, 0});
    run.Steps(30);
    EXPECT_LT(ball->velocity().x, 0.01f);
}

TEST_F(BodyDynamicsTest, TheListOfBodiesFollowsJoiningLeavingAndDestroying) {
    // Fails if a body from an earlier test is still in the world.
    EXPECT_TRUE(Physics2D::bodies().empty());
    Rigidbody2D* a = Ball({0, 0});
    Rigidbody2D* b = Ball({3, 0});
    Rigidbody2D* c = Ball({6, 0});
    Cushion({0, 5}, {1, 1});  // a fixed shape is no body
    EXPECT_EQ(Physics2D::bodies(), (std::vector<Rigidbody2D*>{a, b, c}));
    b->SetEnabled(false);
    EXPECT_EQ(Physics2D::bodies(), (std::vector<Rigidbody2D*>{a, c}));
    b->SetEnabled(true);
    // Bodies are listed in the order they joined, so one that leaves and returns goes to the end,
    // not to its old place.
    EXPECT_EQ(Physics2D::bodies(), (std::vector<Rigidbody2D*>{a, c, b}));
    DestroyImmediate(a->gameObject());
    run.Step();
    EXPECT_EQ(Physics2D::bodies(), (std::vector<Rigidbody2D*>{c, b}));
}

}  // namespace
