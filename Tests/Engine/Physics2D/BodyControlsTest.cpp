/*
 * Drives 2D bodies, polygon colliders and hinge joints through simulated frames and compares the
 * motion with values worked out by hand. A test builds its objects through the fixture's helpers,
 * changes a setting, lets the frame runner advance the world, then reads positions, speeds, logged
 * errors or recorded callbacks. Gravity is static state that outlives a test, so tests that turn
 * it off rely on the fixture to put it back. Two listener components store callbacks in vectors,
 * which the tests read after stepping.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/Joint2D.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Tests/Support/FrameRunner.h"

using namespace Engine;

namespace {

class BodyControlsTest : public ::testing::Test {
protected:
    // Runs after a failed ASSERT too, so a test that set gravity to zero cannot leak it into the
    // next one.
    void TearDown() override { Physics2D::SetGravity({0, -9.81f}); }
    // The mass is not set here, so tests that need a particular one call SetMass on the returned
    // body.
    Rigidbody2D* Ball(Vector2 at, float radius = 0.5f) {
        auto* go = GameObject::Create("Ball");
        go->transform()->SetPosition(Vector3(at));
        go->AddComponent<CircleCollider2D>()->SetRadius(radius);
        return go->AddComponent<Rigidbody2D>();
    }
    // Has a collider but no Rigidbody2D, so it stays fixed while bodies land on it. The position
    // is the centre: at y = -0.5 with height 1 the top face lies at y = 0.
    BoxCollider2D* Ground(Vector2 at, Vector2 size) {
        auto* go = GameObject::Create("Ground");
        go->transform()->SetPosition(Vector3(at));
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        return box;
    }
    Tests::FrameRunner run;
};

TEST_F(BodyControlsTest, GravityScaleScalesTheFall) {
    const std::vector<float> scales{1, 0, 0.5f, 2};
    std::vector<Rigidbody2D*> balls;
    for (std::size_t i = 0; i < scales.size(); ++i) {
        balls.push_back(Ball({static_cast<float>(i) * 3, 0}));
        balls.back()->SetGravityScale(scales[i]);
    }
    run.RunFor(0.5);
    // The first ball has scale 1 and serves as the yardstick. From rest the fall is proportional
    // to the acceleration, so scale 0.5 must give half of this distance and scale 0 none.
    const float unit = -balls[0]->position().y;
    // Without a real fall the comparisons below would hold for bodies that do not move at all.
    ASSERT_GT(unit, 0.5f);
    for (std::size_t i = 1; i < scales.size(); ++i) {
        SCOPED_TRACE(scales[i]);
        EXPECT_NEAR(-balls[i]->position().y, unit * scales[i], 1e-3f);
    }
}

TEST_F(BodyControlsTest, LinearAndAngularDampingSlowABody) {
    Physics2D::SetGravity({0, 0});
    Rigidbody2D* free = Ball({0, 0});
    Rigidbody2D* damped = Ball({0, 3});
    // Both balls start alike, with angular drag cleared explicitly, so the later SetDrag and
    // SetAngularDrag calls are the only difference in damping.
    for (Rigidbody2D* r : {free, damped}) {
        r->SetAngularDrag(0);
        r->SetVelocity({4, 0});
        r->SetAngularVelocity(180);
    }
    damped->SetDrag(2);
    damped->SetAngularDrag(2);
    run.RunFor(0.5);
    EXPECT_NEAR(free->velocity().x, 4, 1e-3f);
    EXPECT_NEAR(free->angularVelocity(), 180, 1e-2f);
    // About e^-1 of each speed is left after half a second at 2 per second.
    EXPECT_NEAR(damped->velocity().x, 4 * std::exp(-1.f), 0.1f);
    // 180 * e^-1 is about 66 degrees per second. Damping is applied step by step and only
    // approximates the exponential, hence the wide tolerance.
    EXPECT_NEAR(damped->angularVelocity(), 180 * std::exp(-1.f), 5.f);
}

TEST_F(BodyControlsTest, AFrozenAxisStaysPutUnderAPushWhileTheOthersMove) {
    struct Case {
        RigidbodyConstraints2D constraints;
        bool xHeld, yHeld, turnHeld;
    };
    const Case cases[] = {
        {RigidbodyConstraints2D::FreezePositionX, true, false, false},
        {RigidbodyConstraints2D::FreezePositionY, false, true, false},
        {RigidbodyConstraints2D::FreezeRotation, false, false, true},
        {RigidbodyConstraints2D::FreezeAll, true, true, true},
    };
    Physics2D::SetGravity({0, 0});
    // Pairs share an x and the push; the free ball is the control that shows the push is strong
    // enough to move an unconstrained body.
    std::vector<Rigidbody2D*> free, held;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        free.push_back(Ball({static_cast<float>(i) * 10, 0}));
        held.push_back(Ball({static_cast<float>(i) * 10, 5}));
        held.back()->SetConstraints(cases[i].constraints);
        EXPECT_EQ(held.back()->constraints(), cases[i].constraints);
    }
    for (int step = 0; step < 20; ++step) {
        for (std::size_t i = 0; i < std::size(cases); ++i)
            for (Rigidbody2D* r : {free[i], held[i]}) {
                // Renewed before every step, because a force acts over one step and is then used
                // up.
                r->AddForce({30, 20});
                r->AddTorque(5);
            }
        run.Step();
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(static_cast<int>(cases[i].constraints));
        const Case& c = cases[i];
        const Vector2 start{static_cast<float>(i) * 10, 5};
        EXPECT_GT(free[i]->position().x - start.x, 0.5f);
        // Comparing two booleans tests both directions: a frozen axis must keep its value exactly,
        // and an axis that is not frozen must have changed. For FreezePositionX, x stays at the
        // start while y and the rotation must differ.
        EXPECT_EQ(held[i]->position().x == start.x, c.xHeld);
        EXPECT_EQ(held[i]->position().y == start.y, c.yHeld);
        EXPECT_EQ(held[i]->rotation() == 0, c.turnHeld);
        EXPECT_EQ(held[i]->velocity().x == 0, c.xHeld);
    }
}

TEST_F(BodyControlsTest, TheBodyTypeSwitchedBetweenStepsChangesHowItMoves) {
    Rigidbody2D* ball = Ball({0, 0});
    ball->SetVelocity({2, 0});
    ball->SetIsKinematic(true);
    EXPECT_TRUE(ball->isKinematic());
    // Kinematic: its velocity stays, gravity and forces pass it by.
    for (int i = 0; i < 10; ++i) {
        // A large upward push, so that a force leaking through to the kinematic body would show in
        // the exact zero checks on y.
        ball->AddForce({0, 100});
        run.Step();
    }
    EXPECT_NEAR(ball->velocity().x, 2, 1e-5f);
    EXPECT_EQ(ball->velocity().y, 0);
    EXPECT_EQ(ball->position().y, 0);
    EXPECT_GT(ball->position().x, 0.1f);
    // Static: it stops where it is.
    ball->SetBodyType(RigidbodyType2D::Static);
    // Taken before the steps, so the exact comparisons below catch even a tiny drift. The
    // transform is checked as well as the body because the two are read separately.
    const Vector2 at = ball->position();
    run.Steps(10);
    EXPECT_EQ(ball->velocity(), Vector2(0, 0));
    EXPECT_EQ(ball->position(), at);
    EXPECT_EQ(ball->transform()->position().x, at.x);
    // Dynamic again: it falls.
    ball->SetIsKinematic(false);
    EXPECT_EQ(ball->bodyType(), RigidbodyType2D::Dynamic);
    run.Steps(10);
    EXPECT_LT(ball->position().y, at.y - 0.05f);
}

TEST_F(BodyControlsTest, APolygonIsHitByARayAndRestsOnTheGround) {
    struct Case {
        const char* name;
        std::vector<Vector2> points;
        float bottom;     // of the outline in local units
        float topAtHalf;  // its top at x = 0.5
        Vector2 normal;   // there
    };
    // The triangle's right edge runs from (1, -0.5) to (0, 1), so at x = 0.5 its height is 0.25.
    // The edge direction (-1, 1.5) gives the outward normal (1.5, 1), whose length is sqrt(3.25).
    // The triangle is listed counter-clockwise and the box clockwise, so both windings must be
    // accepted.
    const Case cases[] = {
        {"triangle", {{-1, -0.5f}, {1, -0.5f}, {0, 1}}, -0.5f, 0.25f, Vector2(1.5f, 1) / std::sqrt(3.25f)},
        {"box",
         {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}},
         -0.5f,
         0.5f,
         {0, 1}},  // clockwise
    };
    Ground({0, -0.5f}, {100, 1});
    std::vector<Rigidbody2D*> bodies;
    // No step runs inside this loop, so the queries meet the shapes exactly at y = 3, before
    // anything falls.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const float x = static_cast<float>(i) * 10;
        auto* go = GameObject::Create(c.name);
        go->transform()->SetPosition({x, 3, 0});
        auto* polygon = go->AddComponent<PolygonCollider2D>();
        ASSERT_TRUE(polygon->SetPoints(c.points));
        // A ray from above meets the outline with the normal of the face it crosses.
        const RaycastHit2D hit = Physics2D::Raycast({x + 0.5f, 10}, {0, -1});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider.Get(), polygon);
        EXPECT_NEAR(hit.point.y, 3 + c.topAtHalf, 1e-4f) << c.name;
        EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4f) << c.name;
        EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4f) << c.name;
        EXPECT_NEAR(polygon->bounds().min().y, 3 + c.bottom, 1e-4f);
        // One from the side, a quarter up, meets the outline at x = -0.5 for both.
        const RaycastHit2D side = Physics2D::Raycast({x - 4, 3.25f}, {1, 0}, 10);
        ASSERT_TRUE(side);
        EXPECT_NEAR(side.point.x, x - 0.5f, 1e-4f) << c.name;
        // A circle cast from above stops its radius short of the face.
        const RaycastHit2D swept = Physics2D::CircleCast({x + 0.5f, 10}, 0.25f, {0, -1});
        ASSERT_TRUE(swept);
        // The centroid is the circle's centre at the moment of touching, so its distance to the
        // contact point equals the radius, even on the sloping face.
        EXPECT_NEAR(Vector2::Distance(swept.centroid, swept.point), 0.25f, 1e-4f) << c.name;
        EXPECT_LT(swept.centroid.y, 10);
        EXPECT_GT(swept.centroid.y, 3 + c.topAtHalf);
        bodies.push_back(go->AddComponent<Rigidbody2D>());
    }
    ASSERT_TRUE(run.StepUntil([&] { return bodies[0]->IsSleeping() && bodies[1]->IsSleeping(); }, 600));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        // The ground's top is y = 0, so a resting body's origin sits as far above it as the
        // outline reaches below the origin: 0.5 for both shapes.
        EXPECT_NEAR(bodies[i]->position().y, -cases[i].bottom, 0.02f);
        EXPECT_NEAR(bodies[i]->rotation(), 0, 0.5f);
    }
}

TEST_F(BodyControlsTest, AnOutlineBox2DCannotHoldIsRefusedWithAnErrorAndTheOldKept) {
    struct Case {
        const char* name;
        std::vector<Vector2> points;
        const char* message;
    };
    // Nine equal points also enclose no area, yet the expected message is the one about the count.
    // In the third outline (1, 0.5) dents inward between (2, 0) and (2, 2); in the fourth the
    // points lie on one line.
    const Case cases[] = {
        {"two points", {{0, 0}, {1, 0}}, "3 to 8 points"},
        {"nine points", std::vector<Vector2>(9, Vector2{0, 0}), "3 to 8 points"},
        {"not convex", {{0, 0}, {2, 0}, {1, 0.5f}, {2, 2}, {0, 2}}, "convex"},
        {"no area", {{0, 0}, {1, 0}, {2, 0}}, "convex"},
    };
    Ground({0, -0.5f}, {100, 1});
    auto* go = GameObject::Create("Brick");
    go->transform()->SetPosition({0, 2, 0});
    auto* polygon = go->AddComponent<PolygonCollider2D>();
    // A copy, so it still holds the starting outline if the collider's own list changes.
    const std::vector<Vector2> before = polygon->points();
    go->AddComponent<Rigidbody2D>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int errors = run.ErrorCount();
        EXPECT_FALSE(polygon->SetPoints(c.points));
        // One refusal logs exactly one error.
        EXPECT_EQ(run.ErrorCount(), errors + 1);
        EXPECT_TRUE(run.Logged(LogType::Error, c.message));
        EXPECT_EQ(polygon->points(), before);
        // Stepping after a refusal shows that the body goes on simulating with the outline it had.
        run.Step();
    }
    ASSERT_TRUE(run.StepUntil([&] { return go->GetComponent<Rigidbody2D>()->IsSleeping(); }, 600));
    // Resting at 0.5 shows that the collision shape in the world was kept too, not just the list
    // returned by points().
    EXPECT_NEAR(go->transform()->position().y, 0.5f, 0.02f);
}

// The stored pointers are good for counting only. A broken joint is destroyed, so they must not be
// dereferenced after the steps.
struct BreakListener : Behaviour, ContactCallbacks2D {
    std::vector<Joint2D*> broken;
    void OnJointBreak2D(Joint2D& joint) override { broken.push_back(&joint); }
};

TEST_F(BodyControlsTest, AHingeMotorTurnsAtItsSpeedUnderItsTorqueLimit) {
    Physics2D::SetGravity({0, 0});
    struct Case {
        float torque;
        bool reaches;
    };
    const Case cases[] = {{1000, true}, {0.1f, false}};
    // No connected body is set, so the wheels are pinned to the world.
    std::vector<HingeJoint2D*> hinges;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Rigidbody2D* wheel = Ball({static_cast<float>(i) * 3, 0});
        wheel->SetMass(2);
        auto* hinge = wheel->gameObject()->AddComponent<HingeJoint2D>();
        hinge->SetUseMotor(true);
        // The first value is the target speed in degrees per second, the second the largest torque
        // the motor may use to reach it.
        hinge->SetMotor({90, cases[i].torque});
        hinges.push_back(hinge);
    }
    run.RunFor(1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].torque);
        auto* wheel = hinges[i]->gameObject()->GetComponent<Rigidbody2D>();
        // The hinge holds the wheel where it was.
        EXPECT_NEAR(wheel->position().x, static_cast<float>(i) * 3, 1e-4f);
        EXPECT_NEAR(wheel->position().y, 0, 1e-4f);
        if (cases[i].reaches) {
            EXPECT_NEAR(wheel->angularVelocity(), 90, 0.01f);
            EXPECT_NEAR(hinges[i]->jointSpeed(), 90, 0.01f);
            EXPECT_GT(hinges[i]->jointAngle(), 60);
        } else {
            // Held to torque / inertia (m r^2 / 2 = 0.25): 0.4 rad/s per second.
            EXPECT_NEAR(wheel->angularVelocity(), 0.4f * 57.29578f, 1.f);
        }
    }
    hinges[0]->SetUseMotor(false);
    // Changing the motor's values must not switch it back on.
    hinges[0]->SetMotor({0, 1000});
    EXPECT_FALSE(hinges[0]->useMotor());
}

TEST_F(BodyControlsTest, AJointBreaksOnceWhenItsForcePassesTheBreakForceAndHoldsBelowIt) {
    struct Case {
        float breakForce;
        bool breaks;
    };
    // A 1 kg ball hangs from the world: the hinge holds about 9.81 N.
    const Case cases[] = {{20, false}, {5, true}, {0, true}};
    std::vector<Rigidbody2D*> balls;
    std::vector<BreakListener*> listeners;
    // Ref turns false when its joint is destroyed; a raw pointer would dangle once the hinge
    // breaks.
    std::vector<Ref<HingeJoint2D>> hinges;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Rigidbody2D* ball = Ball({static_cast<float>(i) * 3, 0});
        auto* hinge = ball->gameObject()->AddComponent<HingeJoint2D>();
        hinge->SetBreakForce(cases[i].breakForce);
        hinges.emplace_back(hinge);
        balls.push_back(ball);
        listeners.push_back(ball->gameObject()->AddComponent<BreakListener>());
    }
    run.Steps(30);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].breakForce);
        if (cases[i].breaks) {
            // Exactly one entry: the callback must not repeat in the steps after the break.
            ASSERT_EQ(listeners[i]->broken.size(), 1u);
            EXPECT_FALSE(hinges[i]);
            EXPECT_EQ(balls[i]->gameObject()->GetComponent<HingeJoint2D>(), nullptr);
            EXPECT_LT(balls[i]->position().y, -0.1f);
        } else {
            EXPECT_TRUE(listeners[i]->broken.empty());
            ASSERT_TRUE(hinges[i]);
            // The reaction is the upward force that carries the ball, equal to its weight of 1 *
            // 9.81.
            EXPECT_NEAR(hinges[i]->reactionForce().y, 9.81f, 0.05f);
            EXPECT_NEAR(balls[i]->position().y, 0, 1e-3f);
        }
    }
}

TEST_F(BodyControlsTest, AJointOutlivesItsBodiesLeavingAndHoldsAgainWhenTheyAreBack) {
    Physics2D::SetGravity({0, 0});
    Rigidbody2D* cannon = Ball({0, 0});
    Rigidbody2D* wheel = Ball({1, 0}, 0.25f);
    auto* hinge = wheel->gameObject()->AddComponent<HingeJoint2D>();
    hinge->SetConnectedBody(cannon);
    run.Steps(3);
    // The wheel's place in the cannon's local space, worked out from the positions of the two
    // bodies.
    EXPECT_EQ(hinge->connectedAnchor(), Vector2(1, 0));
    // The cannon's body leaves: the wheel is free until it is back, then held where it then is.
    cannon->SetEnabled(false);
    wheel->SetVelocity({0, 1});
    run.Steps(10);
    EXPECT_GT(wheel->position().y, 0.1f);
    cannon->SetEnabled(true);
    cannon->SetVelocity({2, 0});
    run.Steps(10);
    // The two share the push.
    EXPECT_GT(wheel->position().x, 1.05f);
    // The held distance is slightly more than 1, because the wheel drifted upward while the cannon
    // was away.
    EXPECT_NEAR(Vector2::Distance(wheel->position(), cannon->position()), 1, 0.05f);
    // With the connected object destroyed the wheel holds to the world where it is.
    DestroyImmediate(cannon->gameObject());
    EXPECT_EQ(hinge->connectedBody(), nullptr);
    run.Step();
    // Read after the step, so any movement during it does not count against the tolerance below.
    const Vector2 at = wheel->position();
    wheel->SetVelocity({0, 3});
    run.Steps(10);
    EXPECT_NEAR(Vector2::Distance(wheel->position(), at), 0, 0.01f);
}

struct ContactLog : Behaviour, ContactCallbacks2D {
    std::vector<std::string> heard;  // own collider's object, other's object and tag
    void OnCollisionEnter2D(const Collision2D& c) override {
        // In the callback otherCollider is the listener's own collider, while collider and
        // gameObject() belong to the other side. A ball landing on the ground hears
        // "Ball>Ground:Wall".
        heard.push_back(c.otherCollider->gameObject()->name() + ">" + c.collider->gameObject()->name() + ":" +
                        c.gameObject()->tag());
    }
};

TEST_F(BodyControlsTest, AContactGivesBothSidesTheOtherColliderAndItsTag) {
    Rigidbody2D* ball = Ball({0, 2});
    ball->gameObject()->SetTag("Ball");
    BoxCollider2D* wall = Ground({0, -0.5f}, {10, 1});
    wall->gameObject()->SetTag("Wall");
    auto* ballLog = ball->gameObject()->AddComponent<ContactLog>();
    auto* wallLog = wall->gameObject()->AddComponent<ContactLog>();
    // Stops at the first contact, so a later bounce cannot add a second entry to either log.
    ASSERT_TRUE(run.StepUntil([&] { return !ballLog->heard.empty(); }, 300));
    EXPECT_EQ(ballLog->heard, std::vector<std::string>{"Ball>Ground:Wall"});
    // The wall has no Rigidbody2D of its own and still gets the callback, with the roles swapped.
    EXPECT_EQ(wallLog->heard, std::vector<std::string>{"Ground>Ball:Ball"});
}

}  // namespace
