/*
 * Checks the 2D physics with small scenes: colliders, bodies and walls are put on game objects, a
 * frame runner steps the world, and casts or recorded contacts are compared with distances worked
 * out by hand. A test class supplies the runner and makers for circles, walls and flying balls.
 * The balls store the collisions and triggers they hear, so a test steps until a list fills and
 * then reads it. Gravity belongs to Physics2D as a whole, not to a scene, so the class zeroes it
 * before each of its tests, and scenes built outside the class set it themselves.
 */
#include "Engine/Physics2D/Physics2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Tests/Support/FrameRunner.h"

using namespace Engine;

namespace {

// Mirrors its direction at walls and bounces on with a fresh impulse, as a fired ball does.
struct Ball : Behaviour, ContactCallbacks2D {
    // The course the ball is meant to fly, as a unit vector. A bounce is worked out from this and
    // not from the body's velocity, so whatever the contact did to the velocity cannot bend the
    // new course.
    Vector2 direction;
    // Length of the bounce impulse; the speed after a bounce is this divided by the body's mass.
    float strength = 10;
    std::vector<Collision2D> collisions;
    std::vector<Ref<Collider2D>> triggers, triggerExits;
    void OnCollisionEnter2D(const Collision2D& c) override {
        collisions.push_back(c);
        if (c.gameObject()->CompareTag("Wall")) {
            // The wall's face is told from the side of the origin it stands on: right of it the
            // normal points left, otherwise right. This holds for side walls of a scene centred on
            // x = 0, so a ceiling must not carry the tag "Wall".
            const Vector2 n = c.gameObject()->transform()->position().x > 0 ? Vector2{-1, 0} : Vector2{1, 0};
            // Reflection d - 2(d.n)n. With d = (0.707, 0.707) and n = (-1, 0) the dot product is
            // -0.707, the part taken away is (1.414, 0), and (-0.707, 0.707) is left.
            direction = direction - n * (2 * Vector2::Dot(direction, n));
            auto* body = GetComponent<Rigidbody2D>();
            // The old velocity goes first. An impulse adds to what is there, so without this the
            // speed after the bounce would depend on the approach as well as on strength.
            body->SetVelocity({});
            body->AddForce(direction * strength, ForceMode2D::Impulse);
        }
    }
    void OnTriggerEnter2D(Collider2D& other) override { triggers.emplace_back(&other); }
    void OnTriggerExit2D(Collider2D& other) override { triggerExits.emplace_back(&other); }
};

class Physics2DTest : public ::testing::Test {
protected:
    // One test sets a gravity of its own, and the setting is shared, so it is put back to zero
    // here rather than left to the order in which tests run.
    void SetUp() override { Physics2D::SetGravity({0, 0}); }
    // Makes a circle without a body, so it stands as a fixed shape until a caller adds a
    // Rigidbody2D to the same object.
    CircleCollider2D* Circle(Vector2 at, float radius, int layer = 0) {
        auto* go = GameObject::Create("Circle");
        go->SetLayer(layer);
        go->transform()->SetPosition(Vector3(at));
        auto* c = go->AddComponent<CircleCollider2D>();
        c->SetRadius(radius);
        return c;
    }
    // The tag decides how a Ball reacts: the default "Wall" makes it bounce, while a tag such as
    // "Top Wall" lets it record the hit and come to rest there.
    BoxCollider2D* Wall(Vector2 at, Vector2 size, std::string tag = "Wall") {
        auto* go = GameObject::Create("Wall");
        go->SetTag(tag);
        go->transform()->SetPosition(Vector3(at));
        auto* b = go->AddComponent<BoxCollider2D>();
        b->SetSize(size);
        return b;
    }
    // Builds on Circle with radius 0.25, so contact with a face comes when the centre is 0.25 away
    // from it. Gravity scale 0 keeps the flight straight. The launch strength is also stored for
    // bounces; a test that wants another bounce strength overwrites it afterwards.
    Ball* FlyingBall(Vector2 at, Vector2 direction, float strength) {
        CircleCollider2D* c = Circle(at, 0.25f);
        auto* body = c->gameObject()->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0);
        auto* ball = c->gameObject()->AddComponent<Ball>();
        ball->direction = direction;
        ball->strength = strength;
        body->AddForce(direction * strength, ForceMode2D::Impulse);
        return ball;
    }
    Tests::FrameRunner run;
};

TEST_F(Physics2DTest, ABallMirrorsItsDirectionAtASideWallAndFliesOnWithTheBounceStrength) {
    // Centred at x = 5.5 and 1 wide, the wall has its near face at x = 5. It is 40 high because
    // the ball climbs as fast as it goes sideways and meets the wall near y = 4.75.
    Wall({5.5f, 0}, {1, 40});
    const float s = std::sqrt(0.5f);
    Ball* ball = FlyingBall({0, 0}, {s, s}, 4);
    ball->GetComponent<Rigidbody2D>()->SetMass(2);
    // Launch 4 and bounce 6 differ on purpose: the speed of 3 checked below can come from 6 / 2
    // but not from the launch strength.
    ball->strength = 6;
    ASSERT_TRUE(run.StepUntil([&] { return !ball->collisions.empty(); }, 600));
    ASSERT_EQ(ball->collisions.size(), 1u);
    // Refers into the ball's own list, which a further collision would grow and perhaps move, so
    // it is read before any more steps are run.
    const Collision2D& hit = ball->collisions[0];
    ASSERT_GE(hit.contactCount(), 1);
    EXPECT_NEAR(hit.GetContact(0).point.x, 5, 0.02f);
    EXPECT_NEAR(hit.GetContact(0).normal.x, -1, 1e-4f);  // from the wall towards the ball
    EXPECT_NEAR(ball->direction.x, -s, 1e-6f);
    EXPECT_NEAR(ball->direction.y, s, 1e-6f);
    run.Step();
    // Impulse over mass: 6 / 2 along the mirrored direction.
    const Vector2 v = ball->GetComponent<Rigidbody2D>()->velocity();
    EXPECT_NEAR(v.x, -3 * s, 1e-3f);
    EXPECT_NEAR(v.y, 3 * s, 1e-3f);
    // Taken after the bounce; ten steps later the ball must be further left, which shows that it
    // left the wall instead of sticking to it.
    const float xAfter = ball->transform()->position().x;
    run.Steps(10);
    EXPECT_LT(ball->transform()->position().x, xAfter);
}

TEST_F(Physics2DTest, ACircleCastFindsTheFirstCircleWithItsDistanceAndNormal) {
    // The far circle is made before the near one, so an answer in order of creation would be the
    // wrong one.
    CircleCollider2D* far = Circle({0, 9}, 0.5f);
    CircleCollider2D* near = Circle({0.6f, 5}, 0.5f);
    Circle({3, 2}, 0.5f);  // beside the path
    run.Step();
    const RaycastHit2D hit = Physics2D::CircleCast({0, 0}, 0.5f, {0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider.Get(), near);
    // The swept centre stops 1 from the circle's centre: at y = 5 - sqrt(1 - 0.36).
    EXPECT_NEAR(hit.distance, 4.2f, 1e-5f);
    EXPECT_NEAR(hit.centroid.y, 4.2f, 1e-5f);
    // The normal runs from the circle's centre (0.6, 5) to the stopped centre (0, 4.2): a
    // difference of (-0.6, -0.8), which is already of length 1 because the two radii add up to 1.
    EXPECT_NEAR(hit.normal.x, -0.6f, 1e-5f);
    EXPECT_NEAR(hit.normal.y, -0.8f, 1e-5f);
    EXPECT_NEAR(hit.point.x, 0.3f, 1e-5f);  // halfway between the two centres
    EXPECT_NEAR(hit.point.y, 4.6f, 1e-5f);
    // This cast was given no length, and its fraction is 0. The ray below has a length of 20 and
    // reports 8.5 / 20 = 0.425.
    EXPECT_EQ(hit.fraction, 0.f);
    // A ray along the same line misses the near circle and meets the far one.
    const RaycastHit2D ray = Physics2D::Raycast({0, 0}, {0, 1}, 20);
    // The near circle's centre lies 0.6 off the line, more than its radius of 0.5, so a ray passes
    // it although the wider cast did not. The far one is met at 9 - 0.5 = 8.5, beyond the reach of
    // 8 tried last.
    EXPECT_EQ(ray.collider.Get(), far);
    EXPECT_NEAR(ray.distance, 8.5f, 1e-5f);
    EXPECT_NEAR(ray.fraction, 8.5f / 20, 1e-6f);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}, 8));  // too short
}

TEST_F(Physics2DTest, CastsMeetWallsAtTheirFacesAndStartInsideAtDistanceZero) {
    BoxCollider2D* top = Wall({0, 10}, {12, 1}, "Top Wall");
    // No step has run since the wall was made; a cast must see new shapes at once. The wall's
    // lower face is at 10 - 0.5 = 9.5, and the cast circle stops its radius short of it, at 9.25.
    const RaycastHit2D hit = Physics2D::CircleCast({1, 0}, 0.25f, {0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider.Get(), top);
    EXPECT_NEAR(hit.distance, 9.25f, 1e-5f);
    EXPECT_NEAR(hit.point.y, 9.5f, 1e-5f);
    EXPECT_NEAR(hit.normal.y, -1, 1e-6f);
    EXPECT_EQ(hit.transform()->gameObject()->tag(), "Top Wall");
    CircleCollider2D* bubble = Circle({0, 0}, 0.5f);
    // The origin (0.2, 0.1) is about 0.22 from the bubble's centre, so inside it. Such a hit has
    // distance 0 and a normal turned straight against the ray, here (0, -1), instead of one
    // pointing out from the centre.
    const RaycastHit2D inside = Physics2D::Raycast({0.2f, 0.1f}, {0, 1}, 100);
    EXPECT_EQ(inside.collider.Get(), bubble);
    EXPECT_EQ(inside.distance, 0.f);
    EXPECT_EQ(inside.normal.y, -1.f);
    // The nearest point of a shape, and the point itself inside it.
    EXPECT_NEAR(top->ClosestPoint({3, 0}).y, 9.5f, 1e-5f);
    EXPECT_NEAR(top->ClosestPoint({3, 0}).x, 3, 1e-5f);
    // Compared exactly: a point inside the shape comes back as it was given, not moved to the rim.
    EXPECT_EQ(bubble->ClosestPoint({0.1f, 0.1f}), Vector2(0.1f, 0.1f));
    EXPECT_NEAR(bubble->ClosestPoint({3, 0}).x, 0.5f, 1e-6f);
}

TEST_F(Physics2DTest, LayerMasksFilterCasts) {
    LayerMask::SetLayerName(9, "Bubble");
    LayerMask::SetLayerName(10, "ShooterBall");
    // The shooter ball stands in front of the bubble on the same line, so whichever of the two a
    // ray reports shows whether its mask was applied.
    Circle({0, 3}, 0.5f, 10);
    CircleCollider2D* bubble = Circle({0, 6}, 0.5f, 9);
    EXPECT_EQ(LayerMask::NameToLayer("Bubble"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("Nothing"), -1);
    EXPECT_EQ(LayerMask::GetMask({"Bubble", "ShooterBall"}), (1 << 9) | (1 << 10));
    const int notShooter = ~LayerMask::GetMask({"ShooterBall"});
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}, 100, notShooter).collider.Get(), bubble);
    // 512 is 1 << 9, the bubble's layer written as a plain number; masks are bit sets and not
    // layer indices.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}, 100, 512).collider.Get(), bubble);
    EXPECT_NE(Physics2D::Raycast({0, 0}, {0, 1}).collider.Get(), bubble);  // the shooter ball first
    // Layer 3 holds nothing in this scene, so the ray passes both circles and the hit converts to
    // false.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}, 100, 1 << 3));
    // A layer is one bit of a 32-bit mask, so 40 cannot be one. The call is answered with a logged
    // error.
    LayerMask::SetLayerName(40, "Out");
    EXPECT_TRUE(run.Logged(LogType::Error, "Layer 40"));
}

TEST_F(Physics2DTest, TriggerAndCollisionNoticesComeOnceWithContactPoints) {
    // Speed 5 straight up. The sensor covers y from 1.5 to 2.5, so the ball enters it with its
    // centre at 1.25, is clear at 2.75, and touches the wall at 5.25. By the time of the collision
    // both trigger notices must have come.
    Ball* ball = FlyingBall({0, 0}, {0, 1}, 5);
    CircleCollider2D* sensor = Circle({0, 2}, 0.5f);
    sensor->SetIsTrigger(true);
    // Tagged "Top Wall" and not "Wall", so the ball does not bounce and the later check on resting
    // contact has something to watch.
    BoxCollider2D* top = Wall({0, 6}, {4, 1}, "Top Wall");
    ASSERT_TRUE(run.StepUntil([&] { return !ball->collisions.empty(); }, 600));
    ASSERT_EQ(ball->triggers.size(), 1u);
    EXPECT_EQ(ball->triggers[0].Get(), sensor);
    EXPECT_EQ(ball->triggerExits.size(), 1u);  // it flew through
    ASSERT_EQ(ball->collisions.size(), 1u);
    const Collision2D& c = ball->collisions[0];
    EXPECT_EQ(c.collider.Get(), top);
    EXPECT_EQ(c.gameObject(), top->gameObject());
    ASSERT_GE(c.contactCount(), 1);
    EXPECT_NEAR(c.GetContact(0).point.y, 5.5f, 0.02f);
    EXPECT_NEAR(c.GetContact(0).normal.y, -1, 1e-4f);
    // The other side's velocity minus the ball's own: 0 - 5 = -5. It is the speed from before the
    // contact stopped the ball.
    EXPECT_NEAR(c.relativeVelocity.y, -5, 0.01f);
    run.Steps(30);  // resting against the wall starts nothing new
    EXPECT_EQ(ball->collisions.size(), 1u);
    EXPECT_EQ(ball->triggers.size(), 1u);
}

TEST_F(Physics2DTest, DisabledCollidersAndInactiveObjectsAreIgnored) {
    CircleCollider2D* off = Circle({0, 3}, 0.5f);
    off->SetEnabled(false);
    CircleCollider2D* hidden = Circle({0, 5}, 0.5f);
    hidden->gameObject()->SetActive(false);
    CircleCollider2D* last = Circle({0, 7}, 0.5f);
    // Cast before the ball is made at the same origin. Afterwards the ray would start inside the
    // ball and report that, at distance 0.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}).collider.Get(), last);
    Ball* ball = FlyingBall({0, 0}, {0, 1}, 5);
    ASSERT_TRUE(run.StepUntil([&] { return !ball->collisions.empty(); }, 600));
    EXPECT_EQ(ball->collisions[0].collider.Get(), last);
    // Switched on again, it is met again.
    off->SetEnabled(true);
    // The ball has flown on and rests below the last circle, near y = 6.25, so the circle at y = 3
    // is the first thing on the ray again.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}).collider.Get(), off);
}

TEST_F(Physics2DTest, ADestroyedObjectLeavesTheWorld) {
    CircleCollider2D* gone = Circle({0, 3}, 0.5f);
    CircleCollider2D* stays = Circle({0, 6}, 0.5f);
    Ball* ball = FlyingBall({0, 0}, {0, 1}, 5);
    Destroy(gone->gameObject());
    // The destroyed object has left the world once this step is done; the checks rely on the step
    // and not on Destroy alone.
    run.Step();
    // The ray starts at y = 0.4, ahead of the ball, whose top was at 0.25 before its single step.
    // From the origin it would begin inside the ball.
    EXPECT_EQ(Physics2D::Raycast({0, 0.4f}, {0, 1}).collider.Get(), stays);
    ASSERT_TRUE(run.StepUntil([&] { return !ball->collisions.empty(); }, 600));
    EXPECT_EQ(ball->collisions[0].collider.Get(), stays);
    // A destroyed body stops moving its object's colliders; a fixed one is left in its place.
    Destroy(ball->GetComponent<Rigidbody2D>());
    run.Step();
    EXPECT_EQ(ball->GetComponent<Rigidbody2D>(), nullptr);
    const Vector3 at = ball->transform()->position();
    run.Steps(20);
    EXPECT_EQ(ball->transform()->position(), at);
    // Cast from the side at the ball's own height, about 5.25. That passes below the circle at y =
    // 6, whose lowest point is 5.5, so only the ball's collider can answer.
    EXPECT_EQ(Physics2D::Raycast({3, at.y}, {-1, 0}).collider.Get(), ball->GetComponent<CircleCollider2D>());
}

TEST_F(Physics2DTest, AMovedTransformCarriesItsShapeAndABodyFallsUnderGravity) {
    CircleCollider2D* moved = Circle({0, 3}, 0.5f);
    run.Step();
    moved->transform()->SetPosition({4, 3, 0});
    // No step lies between the move and the cast: the shape has to follow its transform when it is
    // asked for. The step before the move made sure the old place was already known to the world.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}));
    Physics2D::SetGravity({0, -10});
    CircleCollider2D* c = Circle({-4, 0}, 0.5f);
    auto* body = c->gameObject()->AddComponent<Rigidbody2D>();
    // Half of the gravity of 10 gives 5 per second squared: after one second a speed of 5 and a
    // fall of about 2.5, hence the bound of -2.
    body->SetGravityScale(0.5f);
    run.RunFor(1.0);
    // About half of 10 m/s after one second, downwards.
    EXPECT_NEAR(body->velocity().y, -5, 0.2f);
    EXPECT_LT(c->transform()->position().y, -2);
    EXPECT_NEAR(c->transform()->position().x, -4, 1e-6f);
}

TEST_F(Physics2DTest, ASleepingWorldWakesForAnImpulseAndMeetsAWallMovedWithItsParent) {
    GameObject* holder = GameObject::Create("Holder");
    BoxCollider2D* top = Wall({0, 6}, {4, 1}, "Top Wall");
    // The holder stands at the origin, so the wall stays at y = 6 whether or not parenting keeps
    // world positions.
    top->transform()->SetParent(holder->transform());
    // Strength 0 makes the launch impulse zero, so the ball lies still and can fall asleep.
    Ball* ball = FlyingBall({0, 0}, {0, 1}, 0);
    auto* body = ball->GetComponent<Rigidbody2D>();
    run.RunFor(1.0);  // long enough for the resting ball to fall asleep
    // Only the parent moves: the wall's fixed body must follow it.
    holder->transform()->SetPosition({0, -3, 0});
    body->AddForce({0, 5}, ForceMode2D::Impulse);
    ASSERT_TRUE(run.StepUntil([&] { return !ball->collisions.empty(); }, 600));
    EXPECT_EQ(ball->collisions[0].collider.Get(), top);
    ASSERT_GE(ball->collisions[0].contactCount(), 1);
    // The holder moved down by 3, which puts the wall's centre at y = 3 and its lower face at 2.5.
    // A wall left in its old place would be met at 5.5.
    EXPECT_NEAR(ball->collisions[0].GetContact(0).point.y, 2.5f, 0.02f);
    // At rest against the wall it sleeps again; a script's move carries the body, a velocity wakes it.
    run.RunFor(1.0);
    ball->transform()->SetPosition({2, -2, 0});
    run.Step();
    // The body must have taken over the script's position, exactly, before a velocity is given to
    // it; otherwise it would fly on from the wall.
    EXPECT_EQ(body->position(), Vector2(2, -2));
    body->SetVelocity({0, 4});
    run.RunFor(0.25);
    // A quarter of a second at 4 per second lifts the ball from -2 to about -1. A body still
    // asleep would stay at -2 and fail the bound of -1.5.
    EXPECT_GT(ball->transform()->position().y, -1.5f);
    EXPECT_NEAR(ball->transform()->position().x, 2, 1e-5f);
}

// A cast asked twice with a change between: the second answer is the one the changed scene gives.
TEST(Physics2DRecall, ACastAskedAgainSeesEveryChangeSinceTheSameCastAnswered) {
    // The places named here hold at the start of each case. The circles and the panel share layer
    // 9, which the loop's mask selects.
    struct Scene {
        GameObject* grid;
        CircleCollider2D* near;  // under the grid, at (0, 3)
        CircleCollider2D* far;   // at (0, 6)
        RectTransform* panel;    // a rectangle holding a third circle at its top edge, off the ray
        CircleCollider2D* onPanel;
    };
    // One change made between two equal casts. The function makes the change and returns the
    // collider the ray must now meet; distance is how far along the ray it lies.
    struct Case {
        const char* change;
        std::function<Collider2D*(Scene&, Tests::FrameRunner&)> apply;  // the collider now first
        float distance;
    };
    const std::vector<Case> cases = {
        {"nothing", [](Scene& s, Tests::FrameRunner&) { return s.near; }, 2.5f},
        {"a frame passes", [](Scene& s, Tests::FrameRunner& run) { run.Step(); return s.near; }, 2.5f},
        {"the grid moves aside",
         [](Scene& s, Tests::FrameRunner&) {
             // The near circle is a child of the grid and goes with it to (3, 3). Only the parent
             // is touched, so noticing changes of the circle's own transform would not be enough.
             s.grid->transform()->SetPosition({3, 0, 0});
             return s.far;
         },
         5.5f},
        {"the grid grows",
         [](Scene& s, Tests::FrameRunner&) {
             // Doubling the parent moves the near circle from y = 3 to 6 and its radius from 0.5
             // to 1, so it is met at 5, still before the far circle's 5.5.
             s.grid->transform()->SetLocalScale({2, 2, 1});
             return s.near;
         },
         5.f},
        {"the circle goes to a lower parent, keeping its local place",
         [](Scene& s, Tests::FrameRunner&) {
             GameObject* low = GameObject::Create("Low");
             low->transform()->SetPosition({0, -1.5f, 0});
             // With false the local position (0, 3) is kept, and under a parent at -1.5 the circle
             // lands at y = 1.5: first met at 1.
             s.near->transform()->SetParent(low->transform(), false);
             return s.near;
         },
         1.f},
        {"the far circle comes in front",
         [](Scene& s, Tests::FrameRunner&) {
             s.far->transform()->SetPosition({0.4f, 1.5f, 0});
             return s.far;
         },
         1.2f},  // 1.5 less the half chord, 0.3, at 0.4 off its centre
        {"the far circle moves further off, behind the near one",
         [](Scene& s, Tests::FrameRunner&) {
             s.far->transform()->SetPosition({0, 9, 0});
             return s.near;
         },
         2.5f},
        {"the circle changes layer",
         [](Scene& s, Tests::FrameRunner&) {
             s.near->gameObject()->SetLayer(0);
             return s.far;
         },
         5.5f},
        {"a circle off the mask in front joins the mask",
         [](Scene& s, Tests::FrameRunner&) -> Collider2D* {
             auto* go = GameObject::Create("Joiner");
             go->SetLayer(4);
             go->transform()->SetPosition({0, 1.5f, 0});
             auto* joiner = go->AddComponent<CircleCollider2D>();
             // Off the mask it is passed by, and that answer is the one remembered.
             EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}, 100, 1 << 9).collider.Get(), s.near);
             // Changes the layer of a shape that was not the last answer. A check that looked at
             // the remembered collider alone would miss it.
             go->SetLayer(9);
             return joiner;
         },
         1.f},
        {"the circle leaves the mask and comes back",
         [](Scene& s, Tests::FrameRunner&) {
             // Both changes happen between two casts, so the answer ends as it began, however
             // often it was thrown away.
             s.near->gameObject()->SetLayer(0);
             s.near->gameObject()->SetLayer(9);
             return s.near;
         },
         2.5f},
        {"a circle behind the answer changes layer",
         [](Scene& s, Tests::FrameRunner&) {
             s.far->gameObject()->SetLayer(0);
             return s.near;
         },
         2.5f},
        {"the circle is switched off",
         [](Scene& s, Tests::FrameRunner&) {
             s.near->SetEnabled(false);
             return s.far;
         },
         5.5f},
        {"the circle's object is deactivated",
         [](Scene& s, Tests::FrameRunner&) {
             s.near->gameObject()->SetActive(false);
             return s.far;
         },
         5.5f},
        {"the circle shrinks",
         [](Scene& s, Tests::FrameRunner&) {
             s.near->SetRadius(0.25f);
             return s.near;
         },
         2.75f},
        {"the circle is destroyed",
         [](Scene& s, Tests::FrameRunner& run) {
             Destroy(s.near->gameObject());
             // The circle is gone after this step, as Destroy by itself is not relied on here.
             run.Step();
             return s.far;
         },
         5.5f},
        {"a new circle comes in front",
         [](Scene&, Tests::FrameRunner&) -> Collider2D* {
             auto* go = GameObject::Create("New");
             go->SetLayer(9);
             go->transform()->SetPosition({0, 1.5f, 0});
             return go->AddComponent<CircleCollider2D>();
         },
         1.f},
        {"a shorter rectangle lowers the circle at its top edge",
         [](Scene& s, Tests::FrameRunner&) {
             // The panel's height falls from 6 to 2, so its top edge, and the circle hung there,
             // goes from y = 3 to 1. The circle is then met at 1 - 0.5 = 0.5, though neither it
             // nor its hook was touched.
             s.panel->SetSizeDelta({4, 2});
             return s.onPanel;
         },
         0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Each case gets its own runner and scene, so no change carries over into the next one.
        Tests::FrameRunner run;
        Physics2D::SetGravity({0, 0});
        auto circle = [](const char* name, Vector3 at, Transform* parent) {
            auto* go = GameObject::Create(name, parent);
            go->SetLayer(9);
            go->transform()->SetLocalPosition(at);
            return go->AddComponent<CircleCollider2D>();
        };
        Scene s;
        s.grid = GameObject::Create("Grid");
        s.near = circle("Near", {0, 3, 0}, s.grid->transform());
        s.far = circle("Far", {0, 6, 0}, nullptr);
        // A rectangle of 4 x 6 centred at (-4, 0), a circle hung from the middle of its top edge.
        GameObject* panelObject = GameObject::CreateUI("Panel");
        s.panel = static_cast<RectTransform*>(panelObject->transform());
        s.panel->SetSizeDelta({4, 6});
        s.panel->SetLocalPosition({-4, 0, 0});
        GameObject* hook = GameObject::CreateUI("Hook", s.panel);
        auto* hookRect = static_cast<RectTransform*>(hook->transform());
        // Both anchors sit at half the width and full height of the panel. With no size and no
        // offset the hook lies exactly there, 6 / 2 = 3 above the panel's centre.
        hookRect->SetAnchors({0.5f, 1}, {0.5f, 1});
        hookRect->SetSizeDelta({0, 0});
        hookRect->SetAnchoredPosition({0, 0});
        s.onPanel = hook->AddComponent<CircleCollider2D>();
        hook->SetLayer(9);
        s.onPanel->SetRadius(0.5f);
        const int mask = 1 << 9;
        // The ray up x = 0 meets the near circle; the one up x = -4 the panel's circle at (-4, 3).
        EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}, 100, mask).collider.Get(), s.near);
        const RaycastHit2D side = Physics2D::Raycast({-4, 0}, {0, 1}, 100, mask);
        EXPECT_EQ(side.collider.Get(), s.onPanel);
        EXPECT_NEAR(side.distance, 2.5f, 1e-4f);
        // Runs between two casts with the same length and mask; everything after it must describe
        // the changed scene.
        Collider2D* expected = c.apply(s, run);
        // The panel case is asked along x = -4, the others along x = 0. Either way the same ray
        // was already cast before the change.
        const Vector2 origin = expected == s.onPanel ? Vector2{-4, 0} : Vector2{0, 0};
        const RaycastHit2D again = Physics2D::Raycast(origin, {0, 1}, 100, mask);
        EXPECT_EQ(again.collider.Get(), expected);
        EXPECT_NEAR(again.distance, c.distance, 1e-4f);
        // The same cast once more, with nothing changed, answers the same.
        const RaycastHit2D third = Physics2D::Raycast(origin, {0, 1}, 100, mask);
        EXPECT_EQ(third.collider.Get(), again.collider.Get());
        // Exact, unlike the distance above: nothing changed in between, so the numbers have to be
        // the same and not merely close.
        EXPECT_EQ(third.distance, again.distance);
        EXPECT_EQ(third.point, again.point);
    }
}

// While only fixed shapes are in the world its steps may wait; a body that comes later meets the
// shapes where they have gone, and only there.
TEST_F(Physics2DTest, ABodyComingAfterFixedShapesMovedMeetsThemWhereTheyAre) {
    CircleCollider2D* peg = Circle({0, 4}, 0.5f);
    run.Steps(3);
    // The peg goes half a unit each step, from x = 0 to 3, with no moving body in the world to
    // make those steps matter.
    for (int i = 1; i <= 6; ++i) {
        peg->transform()->SetPosition({0.5f * static_cast<float>(i), 4, 0});
        run.Step();
    }
    // One ball flies through the place the peg left and one towards the place it reached. The
    // first must hit nothing in a second of flight, and the second meets the peg's lower edge at 4
    // - 0.5 = 3.5.
    Ball* straight = FlyingBall({0, 0}, {0, 1}, 10);
    Ball* aimed = FlyingBall({3, 0}, {0, 1}, 10);
    run.RunFor(1.0);
    EXPECT_TRUE(straight->collisions.empty());
    ASSERT_FALSE(aimed->collisions.empty());
    EXPECT_EQ(aimed->collisions[0].collider.Get(), peg);
    EXPECT_NEAR(aimed->collisions[0].GetContact(0).point.y, 3.5f, 0.05f);
}

// Balls in a box of walls knocking into fixed circles: every position, every run.
std::vector<Vector3> PlayOnce() {
    Tests::FrameRunner run;
    Physics2D::SetGravity({0, -2});
    std::vector<Rigidbody2D*> bodies;
    // Returns nothing and sets no tag: the walls here are plain obstacles.
    auto wall = [](Vector2 at, Vector2 size) {
        auto* go = GameObject::Create("Wall");
        go->transform()->SetPosition(Vector3(at));
        go->AddComponent<BoxCollider2D>()->SetSize(size);
    };
    // The four walls leave a box with inner faces at x = -5 and 5 and y = -10 and 10.
    wall({-5.5f, 0}, {1, 20});
    wall({5.5f, 0}, {1, 20});
    wall({0, 10.5f}, {12, 1});
    wall({0, -10.5f}, {12, 1});
    for (int i = 0; i < 20; ++i) {
        auto* go = GameObject::Create("Peg");
        // Five columns from x = -4 to 4 and four rows from y = -3 to 3, 2 apart. Peg 7, for
        // example, has column 2 and row 1 and stands at (0, -1).
        go->transform()->SetPosition({static_cast<float>(i % 5) * 2 - 4, static_cast<float>(i / 5) * 2 - 3, 0});
        go->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    }
    for (int i = 0; i < 12; ++i) {
        auto* go = GameObject::Create("Ball");
        // Balls start 0.7 apart with a diameter of 0.5, so none overlaps another at the beginning,
        // and above the top row of pegs.
        go->transform()->SetPosition({static_cast<float>(i) * 0.7f - 4, 7, 0});
        go->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
        auto* body = go->AddComponent<Rigidbody2D>();
        // The sine gives each ball a different sideways push without random numbers, which would
        // spoil the comparison of two runs.
        body->AddForce({std::sin(static_cast<float>(i)) * 3, -2}, ForceMode2D::Impulse);
        bodies.push_back(body);
    }
    run.RunFor(5.0);
    std::vector<Vector3> out;
    for (Rigidbody2D* b : bodies) out.push_back(b->transform()->position());
    return out;
}

TEST(Physics2DRuns, TwoRunsGiveBitIdenticalPositions) {
    const std::vector<Vector3> first = PlayOnce();
    const std::vector<Vector3> second = PlayOnce();
    ASSERT_EQ(first.size(), second.size());
    // No tolerance is given: many contacts would magnify the smallest difference in order or
    // rounding between the runs.
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i], second[i]) << "ball " << i;
        EXPECT_GT(first[i].y, -10.f);  // the floor held them
    }
}

}  // namespace
