/*
 * Checks the 3D physics through small scenes stepped by a frame runner: rolling, contacts,
 * triggers, sleep, forces, shapes, rays and repeatability. Helpers build a floor, balls and a pin
 * outline, and a listener on an object stores the notices it hears for the test to read
 * afterwards. Most tests run frames as long as one fixed step, so a count of steps is also a time:
 * 50 steps are one second. Expected values are worked out from plain mechanics or geometry, with
 * tolerances for the solver's margins. The last test plays one scene twice, each time with a new
 * runner, and compares the pins' poses bit for bit.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics3D/Collider.h"
#include "Engine/Physics3D/Physics.h"
#include "Engine/Physics3D/Rigidbody.h"
#include "Engine/UI/Camera.h"
#include "Tests/Support/FrameRunner.h"

using namespace Engine;

namespace {

// Length of a fixed step in seconds. The expected times, speeds and distances below are built on
// it.
constexpr float STEP = 0.02f;

// Writes down what its object's colliders hear.
struct Listener : Behaviour, ContactCallbacks {
    // Collisions are stored by value, so they can be read after the callback has returned.
    std::vector<Collision> enters, exits;
    // Names are taken down when the notice comes, so the lists hold no pointers to objects that
    // may be destroyed later.
    std::vector<std::string> triggerEnters, triggerExits;
    void OnCollisionEnter(const Collision& c) override { enters.push_back(c); }
    void OnCollisionExit(const Collision& c) override { exits.push_back(c); }
    void OnTriggerEnter(Collider& other) override { triggerEnters.push_back(other.gameObject()->name()); }
    void OnTriggerExit(Collider& other) override { triggerExits.push_back(other.gameObject()->name()); }
};

// The box is 1 high and centred at y = -0.5, which puts its upper face at y = 0. Heights in the
// tests can therefore be read as heights above the lane. Without a material the collider is given
// null.
GameObject* Floor(std::shared_ptr<PhysicMaterial> material = nullptr) {
    auto* go = GameObject::Create("Lane");
    go->transform()->SetPosition({0, -0.5f, 0});
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize({40, 1, 40});
    box->SetMaterial(std::move(material));
    return go;
}

// Returns the body, since that is what tests push and read; its object leads to the rest. A ball
// of radius r put at y = r starts out just touching the lane.
Rigidbody* Ball(Vector3 at, float radius = 0.5f, std::shared_ptr<PhysicMaterial> material = nullptr) {
    auto* go = GameObject::Create("Ball");
    go->transform()->SetPosition(at);
    auto* sphere = go->AddComponent<SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetMaterial(std::move(material));
    return go->AddComponent<Rigidbody>();
}

// A pin: a convex outline, lathed, of height 0.38 on its base.
std::vector<Vector3> PinOutline() {
    // Six rings of eight points, 48 in all, each ring at one height and each point 45 degrees on
    // from the last. The lowest ring is at height 0, so the object's origin is on the pin's base
    // and not at its middle.
    const float radii[] = {0.025f, 0.06f, 0.06f, 0.03f, 0.04f, 0.02f};
    const float heights[] = {0, 0.06f, 0.15f, 0.25f, 0.32f, 0.38f};
    std::vector<Vector3> points;
    for (int ring = 0; ring < 6; ++ring)
        for (int k = 0; k < 8; ++k) {
            const float a = static_cast<float>(k) * 3.14159265f / 4;
            points.push_back({radii[ring] * std::cos(a), heights[ring], radii[ring] * std::sin(a)});
        }
    return points;
}

class Physics3DTest : public ::testing::Test {
protected:
    // Belongs to the fixture, so each test has its own runner.
    Tests::FrameRunner run;
    // Whole fixed steps: frames of one fixed step each.
    void Steps(int n) { run.Steps(n, STEP); }
};

TEST_F(Physics3DTest, BallRollsOnPlaneWithoutSinkingAndSpinsToMatch) {
    Floor();
    Rigidbody* ball = Ball({0, 0.5f, 0});
    // The ball starts sliding at 3 without any spin. A solid sphere that friction brings to
    // rolling keeps 5/7 of its speed, about 2.1, so after one second it should be well past 1.5.
    ball->SetVelocity({3, 0, 0});
    Steps(50);
    const Vector3 p = ball->transform()->position();
    EXPECT_GT(p.x, 1.5f);
    EXPECT_NEAR(p.y, 0.5f, 0.02f);
    EXPECT_NEAR(p.z, 0, 1e-4f);
    // Friction turns the slide into rolling: spin about -z of v / r.
    const Vector3 v = ball->velocity(), w = ball->angularVelocity();
    EXPECT_GT(v.x, 1);
    // Radius 0.5 means a spin of twice the speed, negative about z for motion along +x. A tenth of
    // that value is allowed either way.
    EXPECT_NEAR(w.z, -v.x / 0.5f, 0.1f * v.x / 0.5f);
    EXPECT_EQ(run.ErrorCount(), 0);
}

TEST_F(Physics3DTest, TriggerHearsEnterAndExitOnceWithTheOtherObject) {
    auto* gate = GameObject::Create("EndOfLane");
    gate->transform()->SetPosition({0, 0, 5});
    auto* box = gate->AddComponent<BoxCollider>();
    box->SetSize({2, 2, 1});
    // The trigger is 1 deep around z = 5, so the ball, of radius 0.25, is in it while its centre
    // is between 4.25 and 5.75.
    box->SetIsTrigger(true);
    auto* gateHears = gate->AddComponent<Listener>();
    Rigidbody* ball = Ball({0, 0, 0}, 0.25f);
    ball->SetUseGravity(false);
    auto* ballHears = ball->gameObject()->AddComponent<Listener>();
    ball->SetVelocity({0, 0, 5});
    // Stays -1 until the gate first hears the ball, and then holds the index of that step; later
    // steps do not overwrite it.
    int enteredAt = -1;
    // Ends with the first exit. At 0.1 per step the ball is clear after about 58 steps, so 100
    // leaves room.
    for (int i = 0; i < 100 && gateHears->triggerExits.empty(); ++i) {
        Steps(1);
        if (enteredAt < 0 && !gateHears->triggerEnters.empty()) enteredAt = i;
    }
    // Comparing the whole list checks the name and the count together: a second notice would make
    // it longer.
    ASSERT_EQ(gateHears->triggerEnters, std::vector<std::string>{"Ball"});
    EXPECT_EQ(gateHears->triggerExits, std::vector<std::string>{"Ball"});
    EXPECT_EQ(ballHears->triggerEnters, std::vector<std::string>{"EndOfLane"});
    EXPECT_EQ(ballHears->triggerExits, std::vector<std::string>{"EndOfLane"});
    // The ball's front meets the gate's near face (z 4.5) at z 4.25: 0.85 s at 5 per second.
    EXPECT_NEAR(enteredAt * STEP, 0.85f, 0.05f);
    // It passes through: a trigger never pushes.
    EXPECT_NEAR(ball->velocity().z, 5, 1e-4f);
    EXPECT_TRUE(ballHears->enters.empty());
}

TEST_F(Physics3DTest, KinematicBodyMovedByHandTripsATriggerButFixedShapesDoNot) {
    auto* gate = GameObject::Create("Approach");
    gate->transform()->SetPosition({0, 0, 3});
    auto* box = gate->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    auto* hears = gate->AddComponent<Listener>();
    // A fixed shape put inside the trigger is no visitor.
    auto* post = GameObject::Create("Post");
    post->transform()->SetPosition({0, 0, 3});
    // The post overlaps the gate from the first step on. Were it counted as a visitor, its name
    // would appear beside "Ball" in the gate's list.
    post->AddComponent<SphereCollider>()->SetRadius(0.1f);
    Rigidbody* ball = Ball({0, 0, 0}, 0.25f);
    ball->SetIsKinematic(true);
    for (int i = 1; i <= 30; ++i) {
        // The ball moves 0.2 a step to z = 6. The gate reaches from 2.5 to 3.5, so with a radius
        // of 0.25 the ball is inside for centres from 2.25 to 3.75, several steps long, and cannot
        // jump over it.
        ball->transform()->SetPosition({0, 0, 0.2f * static_cast<float>(i)});
        Steps(1);
    }
    EXPECT_EQ(hears->triggerEnters, std::vector<std::string>{"Ball"});
    EXPECT_EQ(hears->triggerExits, std::vector<std::string>{"Ball"});
}

TEST_F(Physics3DTest, ContactTellsNameRelativeVelocityAndPointsToBothSides) {
    GameObject* lane = Floor();
    auto* laneHears = lane->AddComponent<Listener>();
    // Off centre in x and z, so that the contact point shows real world coordinates and not zeros
    // that would fit by chance.
    Rigidbody* ball = Ball({1, 3, 2});
    auto* ballHears = ball->gameObject()->AddComponent<Listener>();
    for (int i = 0; i < 100 && ballHears->enters.empty(); ++i) Steps(1);
    ASSERT_EQ(ballHears->enters.size(), 1u);
    // A reference into the listener's list. It is used before the world is stepped again, since
    // another enter could move the elements.
    const Collision& c = ballHears->enters[0];
    EXPECT_EQ(c.gameObject()->name(), "Lane");
    EXPECT_EQ(c.thisCollider->gameObject()->name(), "Ball");
    // rigidbody() speaks of the other side. The lane has no body, so the ball hears null, while
    // the lane's own notice below names the ball's body.
    EXPECT_EQ(c.rigidbody(), nullptr);
    // Fallen 2.5 units: about 7 per second, the lane's (still) minus the ball's (downwards).
    EXPECT_NEAR(c.relativeVelocity.y, std::sqrt(2 * 9.81f * 2.5f), 0.4f);
    EXPECT_NEAR(c.relativeVelocity.x, 0, 1e-4f);
    ASSERT_GE(c.contactCount(), 1);
    EXPECT_NEAR(c.GetContact(0).point.x, 1, 0.05f);
    EXPECT_NEAR(c.GetContact(0).point.y, 0, 0.1f);
    EXPECT_NEAR(c.GetContact(0).point.z, 2, 0.05f);
    EXPECT_NEAR(c.GetContact(0).normal.y, 1, 1e-3f);  // from the lane towards the ball

    ASSERT_EQ(laneHears->enters.size(), 1u);
    const Collision& l = laneHears->enters[0];
    EXPECT_EQ(l.gameObject()->name(), "Ball");
    EXPECT_EQ(l.rigidbody(), ball);
    // The two sides hear the same contact from opposite ends: relative velocity and normal change
    // sign, and the normal points towards whoever is listening.
    EXPECT_FLOAT_EQ(l.relativeVelocity.y, -c.relativeVelocity.y);
    EXPECT_NEAR(l.GetContact(0).normal.y, -1, 1e-3f);
    // Resting on the lane it stays in contact, settings changed or not: no exit, no second enter.
    Steps(50);
    // Changing a body's settings while it rests must not tear down its contact and build it again,
    // which would show as an exit and a second enter.
    ball->SetDrag(0.1f);
    ball->SetAngularDrag(0.2f);
    Steps(50);
    EXPECT_EQ(ballHears->enters.size(), 1u);
    EXPECT_TRUE(ballHears->exits.empty());
}

TEST_F(Physics3DTest, ContactEndsWithAnExitWhenTheBallLeaves) {
    Floor();
    // Put exactly on the lane, so the contact begins within the first steps and there is an enter
    // before the ball is thrown up.
    Rigidbody* ball = Ball({0, 0.5f, 0});
    auto* hears = ball->gameObject()->AddComponent<Listener>();
    Steps(3);
    ASSERT_EQ(hears->enters.size(), 1u);
    ball->SetVelocity({0, 8, 0});
    for (int i = 0; i < 20 && hears->exits.empty(); ++i) Steps(1);
    ASSERT_EQ(hears->exits.size(), 1u);
    EXPECT_EQ(hears->exits[0].gameObject()->name(), "Lane");
}

TEST_F(Physics3DTest, MaterialChangedBetweenStepsHoldsFromTheNext) {
    // Lane and block share this one material through the pointer, so a single write to a field
    // changes both sides of the contact.
    auto ice = std::make_shared<PhysicMaterial>("ice");
    ice->dynamicFriction = 0;
    Floor(ice);
    // A flat block: it slides rather than trips over its front edge.
    auto* block = GameObject::Create("Block");
    block->transform()->SetPosition({0, 0.1f, 0});
    auto* box = block->AddComponent<BoxCollider>();
    box->SetSize({1, 0.2f, 1});
    box->SetMaterial(ice);
    auto* body = block->AddComponent<Rigidbody>();
    // Angular drag is taken out of the picture, leaving friction as what changes the motion.
    body->SetAngularDrag(0);
    Steps(5);
    body->SetVelocity({4, 0, 0});
    Steps(10);
    // Without friction the block slides on at its speed.
    EXPECT_NEAR(body->velocity().x, 4, 1e-3f);
    ice->dynamicFriction = 0.5f;
    // Ten steps are 0.2 s, so the block loses 0.5 x 9.81 x 0.2 = 0.98 and goes on at about 3.02.
    Steps(10);
    // With friction 0.5 it loses half of g per second.
    EXPECT_NEAR(body->velocity().x, 4 - 0.5f * 9.81f * 0.2f, 0.1f);
    ice->dynamicFriction = 0;
    // Friction is off again, but the lost speed does not come back: the block must hold whatever
    // speed it has now.
    const float now = body->velocity().x;
    Steps(10);
    EXPECT_NEAR(body->velocity().x, now, 1e-3f);
}

TEST_F(Physics3DTest, KinematicBodyKeepsItsPlaceUntilLetGo) {
    Floor();
    Rigidbody* pin = Ball({0, 3, 0});
    // Given while the body is still dynamic, so that turning it kinematic has a velocity to clear.
    pin->SetVelocity({1, 0, 0});
    pin->SetIsKinematic(true);
    EXPECT_EQ(pin->velocity(), Vector3{});
    // Without the kinematic setting these 0.4 s would be a fall of roughly 0.8 units.
    Steps(20);
    EXPECT_EQ(pin->transform()->position(), Vector3(0, 3, 0));
    // Placed by hand, it is there at once, still.
    pin->transform()->SetPosition({2, 4, 0});
    Steps(5);
    EXPECT_EQ(pin->transform()->position(), Vector3(2, 4, 0));
    EXPECT_EQ(pin->position(), Vector3(2, 4, 0));
    pin->SetIsKinematic(false);
    Steps(10);
    // Ten steps of free fall cover about 0.2, from 4 to roughly 3.8, and reach a speed near 2.
    // That x stays at 2 shows the earlier jump from x = 0 left no sideways speed behind.
    EXPECT_LT(pin->transform()->position().y, 3.9f);
    EXPECT_NEAR(pin->transform()->position().x, 2, 1e-4f);
    EXPECT_LT(pin->velocity().y, -1);
}

TEST_F(Physics3DTest, KinematicBodyPushesADynamicOne) {
    auto* wall = Ball({0, 0, 0});
    wall->SetIsKinematic(true);
    // Both radii are 0.5, so a gap of 0.2 is left at the start and the bodies meet when the moved
    // one has come 0.2 along.
    Rigidbody* ball = Ball({1.2f, 0, 0}, 0.5f);
    ball->SetUseGravity(false);
    // Moved into the ball by hand, a step at a time.
    for (int i = 1; i <= 10; ++i) {
        // The kinematic body ends at x = 0.5. Kept a full diameter away, the ball would be at 1.5
        // or beyond; asking for more than 1.3 allows some overlap while still proving a push.
        wall->transform()->SetPosition({0.05f * static_cast<float>(i), 0, 0});
        Steps(1);
    }
    EXPECT_GT(ball->transform()->position().x, 1.3f);
    // The push must not work backwards: the kinematic body is exactly where the script left it.
    EXPECT_NEAR(wall->transform()->position().x, 0.5f, 1e-6f);
}

TEST_F(Physics3DTest, RayThroughTheCameraHitsWhatTheScreenPointShows) {
    Screen::SetResolution(800, 600);
    auto* eye = GameObject::Create("Camera");
    auto* camera = eye->AddComponent<Camera>();
    eye->transform()->SetPosition({0, 4, -10});
    // A positive angle about x tips the view downwards.
    eye->transform()->SetRotation(Quaternion::Euler(20, 0, 0));  // looking down the lane
    auto* target = GameObject::Create("Pin");
    target->transform()->SetPosition({1.5f, 0.5f, 3});
    target->AddComponent<SphereCollider>()->SetRadius(0.5f);
    const Vector3 onScreen = camera->ProjectToScreen({1.5f, 0.5f, 3});
    // Depth in front of the camera must be positive, otherwise the screen point would belong to
    // something behind it and the ray could not lead back.
    ASSERT_GT(onScreen.z, 0);
    const Ray ray = camera->ScreenPointToRay(onScreen);
    // The ray starts on the near plane and passes through the pin's centre.
    EXPECT_NEAR(Vector3::Dot(ray.origin - eye->transform()->position(), eye->transform()->rotation() * Vector3(0, 0, 1)),
                camera->nearClipPlane(), 1e-4f);
    const RaycastHit hit = Physics::Raycast(ray, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.transform(), target->transform());
    // The ray aims at the sphere's centre, so it strikes the surface one radius away from it and
    // head on: the normal is the exact opposite of the direction.
    EXPECT_NEAR(Vector3::Distance(hit.point, {1.5f, 0.5f, 3}), 0.5f, 1e-3f);
    EXPECT_NEAR(Vector3::Dot(hit.normal, ray.direction), -1, 1e-3f);
    // The screen's centre looks along the camera's axis, and past the pin.
    const Ray centre = camera->ScreenPointToRay({400, 300, 0});
    const Vector3 forward = eye->transform()->rotation() * Vector3(0, 0, 1);
    EXPECT_NEAR(Vector3::Dot(centre.direction, forward), 1, 1e-5f);
    // The axis sinks 13 x tan 20, about 4.7, by the depth of the pin and stays at x = 0, which
    // leaves it well clear of the sphere at (1.5, 0.5).
    EXPECT_FALSE(Physics::Raycast(centre, 100));
    // The top edge sees the view's upper half angle.
    const Ray top = camera->ScreenPointToRay({400, 600, 0});
    // An upper half angle of 30 degrees means a vertical field of view of 60. Screen y grows
    // upwards, so 600 is the top edge.
    EXPECT_NEAR(std::acos(Vector3::Dot(top.direction, forward)) * 180 / 3.14159265f, 30, 1e-2f);
}

TEST_F(Physics3DTest, OrthographicCameraCastsAlongItsAxis) {
    Screen::SetResolution(800, 600);
    auto* eye = GameObject::Create("Camera");
    auto* camera = eye->AddComponent<Camera>();
    camera->SetOrthographic(true);
    // The size is half the view's height; the width follows from the 800 by 600 screen.
    camera->SetOrthographicSize(3);
    eye->transform()->SetPosition({0, 10, 0});
    eye->transform()->SetRotation(Quaternion::Euler(90, 0, 0));  // from above
    // The middle of the right edge. Rays of this camera differ in their origin and not in their
    // direction, so the offset shows up in origin.x.
    const Ray ray = camera->ScreenPointToRay({800, 300, 0});
    EXPECT_NEAR(ray.direction.y, -1, 1e-5f);
    EXPECT_NEAR(ray.origin.x, 4, 1e-4f);  // half the width: 3 x 4 / 3
    EXPECT_NEAR(ray.origin.z, 0, 1e-4f);
}

struct RaycastCase {
    const char* name;
    float maxDistance;
    int layerMask;
    // Names in the order in which the ray must report them, nearest first.
    std::vector<std::string> hits;
};

TEST_F(Physics3DTest, RaycastAllGivesEveryHitNearestFirst) {
    LayerMask::SetLayerName(8, "Areas");
    // Made out of order, and one a trigger: the order is the distance's.
    const struct {
        const char* name;
        float z;
        bool trigger;
        int layer;
    } boxes[] = {{"Middle", 5, false, 0}, {"Near", 2, true, 0}, {"Far", 8, false, 8}};
    for (const auto& b : boxes) {
        auto* go = GameObject::Create(b.name);
        go->SetLayer(b.layer);
        go->transform()->SetPosition({0, 0, b.z});
        auto* box = go->AddComponent<BoxCollider>();
        box->SetIsTrigger(b.trigger);
    }
    // A body of two shapes tells each shape it was hit by.
    auto* pair = GameObject::Create("Pair");
    pair->transform()->SetPosition({0, 0, 11});
    pair->AddComponent<BoxCollider>();
    // The child has a collider but no body of its own; the Rigidbody added to the parent takes in
    // both shapes.
    auto* child = GameObject::Create("PairChild", pair->transform());
    child->transform()->SetLocalPosition({0, 0, 2});
    child->AddComponent<SphereCollider>();
    pair->AddComponent<Rigidbody>()->SetIsKinematic(true);

    // The ray starts at z = -1, and the boxes are 1 deep. The first faces therefore lie at 2.5,
    // 5.5, 8.5 and 11.5, and the child's sphere at 13.5. A reach of 6 stops between Middle and
    // Far.
    const RaycastCase cases[] = {
        {"all", Physics::INFINITY_DISTANCE, LayerMask::ALL, {"Near", "Middle", "Far", "Pair", "PairChild"}},
        {"within 6", 6, LayerMask::ALL, {"Near", "Middle"}},
        {"Default only", Physics::INFINITY_DISTANCE, LayerMask::GetMask({"Default"}), {"Near", "Middle", "Pair", "PairChild"}},
        {"Areas only", 10, LayerMask::GetMask({"Areas"}), {"Far"}},
        {"too short", 1, LayerMask::ALL, {}},
    };
    const Ray ray({0, 0, -1}, {0, 0, 1});
    for (const RaycastCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> names;
        // Below any real distance, so the first hit passes; after that each hit must be at least
        // as far as the one before.
        float last = -1;
        for (const RaycastHit& hit : Physics::RaycastAll(ray, c.maxDistance, c.layerMask)) {
            names.push_back(hit.collider->gameObject()->name());
            EXPECT_GE(hit.distance, last);
            last = hit.distance;
        }
        EXPECT_EQ(names, c.hits);
    }
    const std::vector<RaycastHit> all = Physics::RaycastAll(ray);
    ASSERT_EQ(all.size(), 5u);
    EXPECT_NEAR(all[0].distance, 2.5f, 1e-3f);  // the near face of the box at z 2
    EXPECT_NEAR(all[0].normal.z, -1, 1e-4f);
    EXPECT_NEAR(all[4].distance, 13.5f, 1e-3f);
    EXPECT_EQ(all[3].rigidbody(), pair->GetComponent<Rigidbody>());
    // The hit on the child reports the parent's body, although the collider belongs to another
    // object.
    EXPECT_EQ(all[4].rigidbody(), pair->GetComponent<Rigidbody>());
}

TEST_F(Physics3DTest, ScriptMovedColliderIsWhereTheRaySeesIt) {
    auto* go = GameObject::Create("Area");
    go->AddComponent<BoxCollider>();
    const Ray ray({5, 0, -5}, {0, 0, 1});
    EXPECT_FALSE(Physics::Raycast(ray));
    // There is no step between this and the cast: moving the transform is enough for the next ray
    // to find the box.
    go->transform()->SetPosition({5, 0, 0});
    EXPECT_TRUE(Physics::Raycast(ray));
}

TEST_F(Physics3DTest, BodyAtRestSleepsAndAForceWakesIt) {
    Floor();
    Rigidbody* ball = Ball({0, 0.6f, 0});
    EXPECT_FALSE(ball->IsSleeping());
    // Dropped from 0.1 above its resting height, the ball has up to 8 seconds to settle and fall
    // asleep.
    ASSERT_TRUE(run.StepUntil([&] { return ball->IsSleeping(); }, 400, STEP));
    const Vector3 rest = ball->transform()->position();
    Steps(20);
    // Exact equality: a sleeping body is not moved at all, not even by tiny corrections.
    EXPECT_EQ(ball->transform()->position(), rest);
    ball->AddForce({0, 0, 2}, ForceMode::Impulse);
    // Awake as soon as the impulse is given, before any step.
    EXPECT_FALSE(ball->IsSleeping());
    Steps(5);
    EXPECT_GT(ball->transform()->position().z, rest.z + 0.1f);
    // Sleep is forced while the ball is still rolling, so the zero velocity that follows is the
    // call's doing.
    ball->Sleep();
    EXPECT_TRUE(ball->IsSleeping());
    EXPECT_EQ(ball->velocity(), Vector3{});
}

// A sleeping body's contacts with what does not move are kept from step to step; a fixed shape or
// a trigger that a script moves off it is tested again and the contact ends.
TEST_F(Physics3DTest, FixedShapeOrTriggerMovedOffASleepingBodyEndsItsContact) {
    for (const bool trigger : {false, true}) {
        SCOPED_TRACE(trigger ? "trigger" : "floor");
        // Both rounds build in the same world; the second one stands at x = 10 to keep clear of
        // what the first left at x = 0.
        const float x = trigger ? 10.f : 0.f;
        auto* floor = GameObject::Create("Lane");
        floor->transform()->SetPosition({x, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({2, 1, 2});
        GameObject* gate = nullptr;
        if (trigger) {
            gate = GameObject::Create("Gate");
            // The gate covers heights 0.2 to 0.4 and reaches 0.3 to each side, so it overlaps the
            // upper half of the post, which stands 0.4 high on the floor.
            gate->transform()->SetPosition({x, 0.3f, 0});
            auto* box = gate->AddComponent<BoxCollider>();
            box->SetSize({0.6f, 0.2f, 0.6f});
            box->SetIsTrigger(true);
        }
        auto* post = GameObject::Create("Post");
        post->transform()->SetPosition({x, 0.2f, 0});
        post->AddComponent<BoxCollider>()->SetSize({0.2f, 0.4f, 0.2f});
        auto* body = post->AddComponent<Rigidbody>();
        auto* hears = post->AddComponent<Listener>();
        // The contacts have to be those of a sleeping body, so nothing is moved before the post is
        // asleep.
        ASSERT_TRUE(run.StepUntil([&] { return body->IsSleeping(); }, 400, STEP));
        Steps(5);
        ASSERT_EQ(hears->enters.size(), 1u);
        ASSERT_EQ(hears->triggerEnters.size(), trigger ? 1u : 0u);
        ASSERT_TRUE(hears->exits.empty());
        ASSERT_TRUE(hears->triggerExits.empty());
        // Moved 0.03 clear of the post: beyond the distance at which contacts are kept.
        if (trigger)
            gate->transform()->SetPosition({x + 0.43f, 0.3f, 0});
        else
            floor->transform()->SetPosition({x, -0.53f, 0});
        // The post reaches 0.1 sideways and the gate, moved by 0.43, now begins at 0.13. The
        // floor's top goes from 0 to -0.03. Either way the gap is 0.03, and the sleeping post must
        // still hear that the contact ended.
        Steps(3);
        // In the trigger round the floor under the post has not moved, so its contact goes on and
        // the trigger alone reports an exit.
        EXPECT_EQ(hears->exits.size(), trigger ? 0u : 1u);
        EXPECT_EQ(hears->triggerExits, trigger ? std::vector<std::string>{"Gate"} : std::vector<std::string>{});
    }
}

TEST_F(Physics3DTest, SimulationSwitchedOffLeavesTheWorldStill) {
    Rigidbody* ball = Ball({0, 5, 0});
    Steps(5);
    const Vector3 was = ball->transform()->position();
    // A setting of Physics as a whole and not of this scene, which is why it is switched on again
    // further down.
    Physics::SetAutoSimulation(false);
    Steps(20);
    EXPECT_EQ(ball->transform()->position(), was);
    // By hand it still steps.
    Physics::Simulate(STEP);
    EXPECT_LT(ball->transform()->position().y, was.y);
    Physics::SetAutoSimulation(true);
    const float before = ball->transform()->position().y;
    // Stepping with frames works again after the switch, going on from wherever the manual step
    // left the ball.
    Steps(5);
    EXPECT_LT(ball->transform()->position().y, before);
}

TEST_F(Physics3DTest, SpinIsHeldToTheLimitAndTorqueTurnsByTheInertia) {
    Rigidbody* ball = Ball({0, 0, 0}, 0.5f);
    ball->SetUseGravity(false);
    // Drag would take a little spin off in each step and blur the comparison with the plain
    // formula.
    ball->SetAngularDrag(0);
    ball->SetMass(2);
    ball->SetAngularVelocity({0, 100, 0});
    // Unless told otherwise a body spins at no more than 7 radians per second, so 100 is cut down
    // to that.
    EXPECT_NEAR(ball->angularVelocity().y, 7, 1e-4f);
    // Raised before the impulse below, whose result of 15 would otherwise be cut to 7.
    ball->SetMaxAngularVelocity(999999);
    ball->SetAngularVelocity({0, 0, 0});
    // Force mode: over one step, by the sphere's inertia 2/5 m r^2.
    ball->AddTorque({0, 4, 0}, ForceMode::Force);
    Steps(1);
    // Mass 2 and radius 0.5 give an inertia of 0.4 x 2 x 0.25 = 0.2. A torque of 4 accelerates by
    // 20 per second squared, and over a step of 0.02 that makes 0.4.
    EXPECT_NEAR(ball->angularVelocity().y, 4 / (0.4f * 2 * 0.25f) * STEP, 1e-3f);
    Steps(1);  // a force acts over one step only
    EXPECT_NEAR(ball->angularVelocity().y, 4 / (0.4f * 2 * 0.25f) * STEP, 1e-3f);
    ball->AddTorque({0, 0, 3}, ForceMode::Impulse);
    // Read without a step in between: an impulse changes the spin at once, by 3 / 0.2 = 15.
    EXPECT_NEAR(ball->angularVelocity().z, 3 / (0.4f * 2 * 0.25f), 1e-3f);
    // VelocityChange ignores the mass and adds the full 1. The Impulse that follows is divided by
    // the mass and adds 2 / 2 = 1. The Force needs a step and adds 100 / 2 x 0.02 = 1.
    ball->AddForce({1, 0, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(ball->velocity().x, 1, 1e-5f);
    ball->AddForce({2, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(ball->velocity().x, 2, 1e-5f);
    ball->AddForce({100, 0, 0}, ForceMode::Force);
    Steps(1);
    EXPECT_NEAR(ball->velocity().x, 2 + 100 / 2.f * STEP, 1e-3f);
}

TEST_F(Physics3DTest, InterpolatedBodyIsDrawnBetweenItsLastTwoSteps) {
    Rigidbody* ball = Ball({0, 0, 0});
    ball->SetUseGravity(false);
    ball->SetInterpolation(RigidbodyInterpolation::Interpolate);
    ball->SetVelocity({1, 0, 0});
    // Frames of a quarter step: the fixed steps land every fourth.
    for (int i = 0; i < 8; ++i) run.Step(STEP / 4);
    // Eight quarter frames hold two fixed steps, so the body now has a last position and one
    // before it to draw between.
    const float stepped = ball->position().x;
    run.Step(STEP / 2);  // half way to the next step, which has not come
    EXPECT_EQ(ball->position().x, stepped);
    // The body moves 0.02 per step. Half a step after the last one it is drawn halfway between the
    // last two, 0.01 behind the body's own position, which has not changed.
    EXPECT_NEAR(ball->transform()->position().x, stepped - STEP / 2, 1e-5f);
    // A script's move still carries the body.
    ball->transform()->SetPosition({5, 0, 0});
    // This second half completes the fixed step. The body starts from the script's 5 and moves on
    // by 0.02, and does not slip back to the interpolated course.
    run.Step(STEP / 2);
    EXPECT_NEAR(ball->position().x, 5 + STEP, 1e-5f);
}


struct RestCase {
    const char* name;
    // Adds and sets up the collider. It is called after the object was placed and scaled, and
    // before the body is added.
    std::function<void(GameObject&)> shape;
    Vector3 scale;
    float restHeight;  // of the object's origin
};

TEST_F(Physics3DTest, EachShapeComesToRestOnTheLaneAtItsSize) {
    // The scaled sphere shows that the largest axis of the scale sets the radius: 0.5 x 2 = 1. A
    // capsule's height counts its caps, so an upright one of height 2 rests at 1, and one lying
    // along x rests at its radius.
    const RestCase cases[] = {
        {"sphere", [](GameObject& go) { go.AddComponent<SphereCollider>()->SetRadius(0.5f); }, {1, 1, 1}, 0.5f},
        {"sphere scaled", [](GameObject& go) { go.AddComponent<SphereCollider>()->SetRadius(0.5f); }, {2, 1, 1}, 1},
        {"box", [](GameObject& go) { go.AddComponent<BoxCollider>()->SetSize({1, 0.4f, 1}); }, {1, 1, 1}, 0.2f},
        {"box scaled", [](GameObject& go) { go.AddComponent<BoxCollider>(); }, {1, 3, 1}, 1.5f},
        {"upright capsule", [](GameObject& go) {
             auto* c = go.AddComponent<CapsuleCollider>();
             c->SetRadius(0.3f);
             c->SetHeight(2);
         }, {1, 1, 1}, 1},
        {"capsule along x", [](GameObject& go) {
             auto* c = go.AddComponent<CapsuleCollider>();
             c->SetRadius(0.3f);
             c->SetDirection(0);
         }, {1, 1, 1}, 0.3f},
        {"shifted box", [](GameObject& go) {
             auto* b = go.AddComponent<BoxCollider>();
             b->SetCenter({0, 0.5f, 0});
         }, {1, 1, 1}, 0},
        {"pin outline", [](GameObject& go) { go.AddComponent<MeshCollider>()->SetPoints(PinOutline()); }, {1, 1, 1}, 0},
    };
    Floor();
    float x = -15;
    std::vector<std::pair<const RestCase*, Rigidbody*>> bodies;
    for (const RestCase& c : cases) {
        auto* go = GameObject::Create(c.name);
        // Each shape is 3 further along x, from -12 to 9, which keeps the shapes apart and on the
        // lane. All start 0.05 above their resting height.
        go->transform()->SetPosition({x += 3, c.restHeight + 0.05f, 0});
        go->transform()->SetLocalScale(c.scale);
        c.shape(*go);
        // Keeps a pointer into the array of cases, which outlives the list.
        bodies.emplace_back(&c, go->AddComponent<Rigidbody>());
    }
    // All shapes settle together for two seconds before the first one is checked.
    Steps(100);
    for (const auto& [c, body] : bodies) {
        SCOPED_TRACE(c->name);
        const Transform& t = *body->transform();
        // Margins round a hull's edges by a little.
        EXPECT_NEAR(t.position().y, c->restHeight, 0.012f);
        // Standing as it was put: none tips over.
        EXPECT_GT((t.rotation() * Vector3(0, 1, 0)).y, 0.999f);
    }
    EXPECT_EQ(run.ErrorCount(), 0);
}

TEST_F(Physics3DTest, CentreOfMassFollowsTheShapes) {
    auto* pin = GameObject::Create("Bowl_1");
    auto* box = pin->AddComponent<BoxCollider>();
    box->SetCenter({0, 0.2f, 0});
    auto* body = pin->AddComponent<Rigidbody>();
    // Read without a step: the centre of mass is up to date as soon as it is asked for.
    EXPECT_NEAR(body->centerOfMass().y, 0.2f, 1e-6f);
    pin->AddComponent<MeshCollider>()->SetPoints(PinOutline());
    // Two shapes, weighed by volume: the hull counts as its box (0.12 x 0.38 x 0.12, centre 0.19).
    const float hull = 0.12f * 0.38f * 0.12f;
    EXPECT_NEAR(body->centerOfMass().y, (0.2f * 1 + 0.19f * hull) / (1 + hull), 1e-5f);
    // The object stays put while its centre of mass moves.
    EXPECT_EQ(body->position(), Vector3(0, 0, 0));
}

TEST_F(Physics3DTest, ChildShapeMovesWithItsBodyAndTheBodyHearsIt) {
    Floor();
    auto* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({0, 2, 0});
    // The listener sits on the object that has the body. The collider is on the child, so the
    // notice has to travel from the shape to the body's object.
    auto* hears = ball->AddComponent<Listener>();
    auto* child = GameObject::Create("Shell", ball->transform());
    child->transform()->SetLocalPosition({0, -0.5f, 0});
    child->AddComponent<SphereCollider>()->SetRadius(0.25f);
    ball->AddComponent<Rigidbody>();
    ASSERT_TRUE(run.StepUntil([&] { return !hears->enters.empty(); }, 200, STEP));
    EXPECT_EQ(hears->enters[0].thisCollider->gameObject(), child);
    EXPECT_EQ(hears->enters[0].gameObject()->name(), "Lane");
    Steps(50);
    // The small sphere rests at its radius, 0.25, and the parent, 0.5 above it, at 0.75.
    EXPECT_NEAR(child->transform()->position().y, 0.25f, 0.02f);
    EXPECT_NEAR(ball->transform()->position().y, 0.75f, 0.02f);
}

TEST_F(Physics3DTest, ReplayRoundTripOfCollidersOffAndKinematicComesBackToContacts) {
    Floor();
    Rigidbody* ball = Ball({0, 0.5f, 0});
    auto* hears = ball->gameObject()->AddComponent<Listener>();
    Steps(5);
    ASSERT_EQ(hears->enters.size(), 1u);
    // Played back by hand: the body kinematic, its collider off, moved through the lane.
    auto* sphere = ball->GetComponent<SphereCollider>();
    // The body is made kinematic while it still touches the lane, and then the collider is
    // switched off; neither may send a notice.
    ball->SetIsKinematic(true);
    sphere->SetEnabled(false);
    for (int i = 0; i < 10; ++i) {
        // Goes down from 0.5 to -0.4, which would be deep inside the lane if the collider took
        // part.
        ball->transform()->SetPosition({0, 0.5f - 0.1f * static_cast<float>(i), 0});
        Steps(1);
    }
    EXPECT_TRUE(hears->exits.empty());  // switched off: no exit
    EXPECT_EQ(hears->enters.size(), 1u);
    EXPECT_NEAR(ball->transform()->position().y, -0.4f, 1e-6f);
    // Lifted clear of the lane before the collider comes back, so the second enter comes from a
    // real fall of one unit and not from an overlap.
    ball->transform()->SetPosition({0, 1.5f, 0});
    sphere->SetEnabled(true);
    ball->SetIsKinematic(false);
    ASSERT_TRUE(run.StepUntil([&] { return hears->enters.size() == 2; }, 100, STEP));
    Steps(20);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.02f);
}

TEST_F(Physics3DTest, ColliderDestroyedInContactSendsNoExit) {
    GameObject* lane = Floor();
    auto* laneHears = lane->AddComponent<Listener>();
    Rigidbody* ball = Ball({0, 0.5f, 0});
    Steps(3);
    ASSERT_EQ(laneHears->enters.size(), 1u);
    // Destroyed while it touches the lane. In contrast to a ball that flies off, the lane hears no
    // exit.
    Destroy(ball->gameObject());
    Steps(5);
    EXPECT_TRUE(laneHears->exits.empty());
    EXPECT_EQ(run.ErrorCount(), 0);
}

// Switches its object off and on again from its own destroy, as a teardown may.
struct Rejoiner : Behaviour {
    // Switching off and on from here would, if it were handled like any other switch, put the
    // shapes back into the world after they had been taken out.
    void OnDestroy() override {
        gameObject()->SetActive(false);
        gameObject()->SetActive(true);
    }
};

TEST_F(Physics3DTest, ShapeSwitchedOnAgainAfterItsDestroyStaysOutOfTheWorld) {
    for (const bool withBody : {false, true}) {
        SCOPED_TRACE(withBody ? "body" : "fixed shape");
        GameObject* post = GameObject::Create("Post");
        post->transform()->SetPosition({0, 0.5f, 4});
        post->AddComponent<SphereCollider>()->SetRadius(0.5f);
        // Kinematic, so the post stays on the ray's line instead of falling past it.
        if (withBody) post->AddComponent<Rigidbody>()->SetIsKinematic(true);
        post->AddComponent<Rejoiner>();
        Steps(1);
        const Ray ray{{0, 0.5f, 0}, {0, 0, 1}};
        // The post must be visible to the ray first, or its absence afterwards would prove
        // nothing.
        ASSERT_TRUE(Physics::Raycast(ray, 10));
        Destroy(post);
        Steps(2);
        EXPECT_FALSE(Physics::Raycast(ray, 10));
        EXPECT_TRUE(Physics::RaycastAll(ray, 10).empty());
    }
    EXPECT_EQ(run.ErrorCount(), 0);
}

TEST_F(Physics3DTest, WrongShapeArgumentsAreRefusedOrKeptHarmless) {
    auto* go = GameObject::Create("Odd");
    auto* capsule = go->AddComponent<CapsuleCollider>();
    // Directions are axis numbers, 0 to 2. A 3 is refused with an error, and the capsule keeps the
    // axis it had, 1.
    capsule->SetDirection(3);
    EXPECT_EQ(capsule->direction(), 1);
    EXPECT_TRUE(run.Logged(LogType::Error, "CapsuleCollider direction"));
    // No points, zero sizes: tiny shapes, no failure.
    auto* empty = GameObject::Create("Empty");
    // An outline without points and a box without size are put on one body, so its centre of mass
    // has to be weighed from shapes of next to no volume.
    empty->AddComponent<MeshCollider>();
    empty->AddComponent<BoxCollider>()->SetSize({0, 0, 0});
    empty->AddComponent<Rigidbody>();
    Steps(5);
    EXPECT_TRUE(Physics::RaycastAll(Ray({0, 0, -5}, {0, 0, 1})).size() >= 1);
}

// Ten pins in their triangle, a ball thrown at them with spin: every pose's bits, after 3 s.
std::vector<std::uint32_t> KnockPins(int& fallen) {
    Tests::FrameRunner run;
    Floor();
    std::vector<Rigidbody*> pins;
    int index = 0;
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k <= row; ++k) {
            auto* pin = GameObject::Create("Bowl_" + std::to_string(++index));
            // Row 0 has one pin and row 3 has four, ten in all. Taking off half the row number
            // centres each row: row 3 runs from x = -0.45 to 0.45. Rows are 0.26 apart, close to
            // 0.3 x 0.866, so neighbours form nearly equal triangles.
            pin->transform()->SetPosition({(static_cast<float>(k) - static_cast<float>(row) / 2) * 0.3f, 0,
                                           18 + static_cast<float>(row) * 0.26f});
            pin->AddComponent<MeshCollider>()->SetPoints(PinOutline());
            auto* body = pin->AddComponent<Rigidbody>();
            body->SetMass(1.5f);
            pins.push_back(body);
        }
    // At height 0.11, its own radius, the ball starts on the lane. It aims 0.05 off centre, so the
    // knock is not symmetrical.
    Rigidbody* ball = Ball({0.05f, 0.11f, 14}, 0.11f);
    ball->SetMass(6);
    // Must come before the torque: the impulse of 0.5 on an inertia of about 0.029 asks for
    // roughly 17 radians per second, more than the default limit of 7.
    ball->SetMaxAngularVelocity(999999);
    ball->SetVelocity({0, 0, 8});
    ball->AddTorque({0, 0.5f, 0}, ForceMode::Impulse);
    run.Steps(150, STEP);
    std::vector<std::uint32_t> bits;
    fallen = 0;
    for (Rigidbody* body : pins) {
        const Transform& t = *body->transform();
        const Vector3 up = t.rotation() * Vector3(0, 1, 0);
        // Counts a pin as fallen once its axis leans more than about 45 degrees.
        if (up.y < 0.7f) ++fallen;
        // Three position and four rotation values for each pin, 70 words in all. As bits, 0 and -0
        // differ and a NaN equals itself, neither of which holds when floats are compared.
        for (float f : {t.position().x, t.position().y, t.position().z, t.rotation().x, t.rotation().y,
                        t.rotation().z, t.rotation().w})
            bits.push_back(std::bit_cast<std::uint32_t>(f));
    }
    return bits;
}

TEST(Physics3DDeterminism, TwoRunsKnockThePinsTheSameToTheBit) {
    int fallenFirst = 0, fallenSecond = 0;
    const std::vector<std::uint32_t> first = KnockPins(fallenFirst);
    const std::vector<std::uint32_t> second = KnockPins(fallenSecond);
    // At least three pins must have fallen. A ball that missed would also give two equal runs, but
    // they would say nothing about contacts.
    EXPECT_GE(fallenFirst, 3);
    EXPECT_EQ(fallenFirst, fallenSecond);
    EXPECT_EQ(first, second);
}

}  // namespace
