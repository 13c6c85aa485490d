// The physics a small level of falling water, pins, walls and a walking figure leans on: overlap
// queries, pairs that pass through each other, shapes moved by hand waking what rests on them,
// and sensors on children of a body.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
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

struct Listener : Behaviour, ContactCallbacks2D {
    std::vector<Ref<Collider2D>> enters, exits, triggers, triggerExits;
    void OnCollisionEnter2D(const Collision2D& c) override { enters.push_back(c.collider); }
    void OnCollisionExit2D(const Collision2D& c) override { exits.push_back(c.collider); }
    void OnTriggerEnter2D(Collider2D& other) override { triggers.emplace_back(&other); }
    void OnTriggerExit2D(Collider2D& other) override { triggerExits.emplace_back(&other); }
};

class Physics2DSceneTest : public ::testing::Test {
protected:
    void SetUp() override { Physics2D::SetGravity({0, -10}); }
    BoxCollider2D* Box(Vector2 at, Vector2 size, float degrees = 0, int layer = 0) {
        auto* go = GameObject::Create("Box");
        go->SetLayer(layer);
        go->transform()->SetPosition(Vector3(at));
        go->transform()->SetRotation(Quaternion::Euler(0, 0, degrees));
        auto* b = go->AddComponent<BoxCollider2D>();
        b->SetSize(size);
        return b;
    }
    CircleCollider2D* Circle(Vector2 at, float radius, int layer = 0) {
        auto* go = GameObject::Create("Circle");
        go->SetLayer(layer);
        go->transform()->SetPosition(Vector3(at));
        auto* c = go->AddComponent<CircleCollider2D>();
        c->SetRadius(radius);
        return c;
    }
    // A dynamic ball that tells what it meets.
    Listener* Ball(Vector2 at, float radius = 0.25f) {
        CircleCollider2D* c = Circle(at, radius);
        c->gameObject()->AddComponent<Rigidbody2D>();
        return c->gameObject()->AddComponent<Listener>();
    }
    static float Y(const Component* c) { return c->transform()->position().y; }
    Tests::FrameRunner run;
};

TEST_F(Physics2DSceneTest, OverlapQueriesFindTheShapesAtAPointOrWithinACircleOnTheMask) {
    LayerMask::SetLayerName(20, "Tappable");
    BoxCollider2D* head = Box({0, 0}, {2, 1}, 0, 20);
    BoxCollider2D* turned = Box({5, 0}, {2, 2}, 45);
    CircleCollider2D* disc = Circle({0, 3}, 1);
    CircleCollider2D* trigger = Circle({0.5f, 3}, 1);
    trigger->SetIsTrigger(true);
    const int tappable = LayerMask::GetMask({"Tappable"});
    struct Case {
        const char* what;
        Vector2 point;
        float radius;
        int mask;
        std::vector<Collider2D*> want;
    };
    const std::vector<Case> cases = {
        {"inside the box", {0.9f, 0.4f}, 0, LayerMask::ALL, {head}},
        {"on the box's edge", {1, 0}, 0, LayerMask::ALL, {head}},
        {"just beyond the box", {1.01f, 0}, 0, LayerMask::ALL, {}},
        {"inside on its layer", {0, 0}, 0, tappable, {head}},
        {"inside, other layers only", {0, 0}, 0, LayerMask::ALL & ~tappable, {}},
        {"within the turned box's corner", {5, 1.3f}, 0, LayerMask::ALL, {turned}},
        {"beside the turned box, inside its unturned box", {5.9f, 0.9f}, 0, LayerMask::ALL, {}},
        {"a circle reaching the box from below", {0, -0.9f}, 0.41f, LayerMask::ALL, {head}},
        {"a circle falling short of the box", {0, -0.9f}, 0.39f, LayerMask::ALL, {}},
        {"a point in a shape and a trigger", {0.2f, 3}, 0, LayerMask::ALL, {disc, trigger}},
        {"a circle over three shapes", {0, 1.5f}, 1.2f, LayerMask::ALL, {head, disc, trigger}},
        {"a circle over them on one layer", {0, 1.5f}, 1.2f, tappable, {head}},
        {"nothing", {20, 20}, 3, LayerMask::ALL, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Physics2D::OverlapCircleAll(c.point, c.radius, c.mask), c.want);
        Collider2D* first = c.want.empty() ? nullptr : c.want.front();
        EXPECT_EQ(Physics2D::OverlapCircle(c.point, c.radius, c.mask), first);
        if (c.radius == 0) {
            EXPECT_EQ(Physics2D::OverlapPoint(c.point, c.mask), first);
        }
    }
    // Queries see a transform where it is now, and a collider switched off not at all.
    head->transform()->SetPosition({10, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({10, 0}), head);
    head->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({10, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle({0, 3}, -1), nullptr);
}

TEST_F(Physics2DSceneTest, AGroundCheckCircleCountsTheFiguresOwnColliderAndTheGroundBelow) {
    Box({0, -0.5f}, {10, 1});
    Listener* figure = Ball({0, 0.5f}, 0.5f);
    run.RunFor(0.5);
    const Vector2 feet{0, Y(figure) - 0.45f};
    EXPECT_EQ(Physics2D::OverlapCircleAll(feet, 0.1f).size(), 2u);
    // Off the ledge, in the air, only its own.
    figure->transform()->SetPosition({8, 5, 0});
    EXPECT_EQ(Physics2D::OverlapCircleAll({8, 4.55f}, 0.1f).size(), 1u);
}

TEST_F(Physics2DSceneTest, AnIgnoredPairPassesThroughAndMeetsAgainWhenTheIgnoreEnds) {
    BoxCollider2D* floor = Box({0, 0}, {10, 2});
    Listener* resting = Ball({-3, 1.25f});
    Listener* falling = Ball({3, 4});
    auto* fallingShape = falling->GetComponent<CircleCollider2D>();
    Physics2D::IgnoreCollision(*fallingShape, *floor);
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(*floor, *fallingShape));
    // It sinks into the floor unheard while the other ball rests on it.
    ASSERT_TRUE(run.StepUntil([&] { return Y(falling) < 0.5f; }, 600));
    EXPECT_TRUE(falling->enters.empty());
    ASSERT_EQ(resting->enters.size(), 1u);
    // Meeting again, it is heard and pushed out of the floor.
    Physics2D::IgnoreCollision(*fallingShape, *floor, false);
    EXPECT_FALSE(Physics2D::GetIgnoreCollision(*fallingShape, *floor));
    ASSERT_TRUE(run.StepUntil([&] { return !falling->enters.empty(); }, 60));
    EXPECT_EQ(falling->enters[0].Get(), floor);
    // A touching pair told to ignore each other parts with an exit, and the ball falls through.
    auto* restingShape = resting->GetComponent<CircleCollider2D>();
    Physics2D::IgnoreCollision(*restingShape, *floor);
    ASSERT_TRUE(run.StepUntil([&] { return !resting->exits.empty(); }, 60));
    ASSERT_TRUE(run.StepUntil([&] { return Y(resting) < -2; }, 600));
    // The pair is forgotten when one of them is switched off.
    restingShape->SetEnabled(false);
    restingShape->SetEnabled(true);
    EXPECT_FALSE(Physics2D::GetIgnoreCollision(*restingShape, *floor));
    // A switched-off collider cannot be paired.
    restingShape->SetEnabled(false);
    Physics2D::IgnoreCollision(*restingShape, *floor);
    EXPECT_FALSE(Physics2D::GetIgnoreCollision(*restingShape, *floor));
    EXPECT_TRUE(run.Logged(LogType::Warning, "IgnoreCollision"));
}

TEST_F(Physics2DSceneTest, IgnoredLayersPassThroughEachOtherWhileOtherLayersStillMeet) {
    constexpr int BALLS = 9, FLOORS = 10;
    BoxCollider2D* floor = Box({0, 0}, {10, 2});
    floor->gameObject()->SetLayer(FLOORS);
    Listener* onFloor = Ball({-3, 4});
    Listener* sinking = Ball({3, 4});
    sinking->gameObject()->SetLayer(BALLS);
    Physics2D::IgnoreLayerCollision(FLOORS, BALLS);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(BALLS, FLOORS));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(BALLS, BALLS));
    // The ball of the ignored layer sinks through unheard; the default layer's lands.
    ASSERT_TRUE(run.StepUntil([&] { return Y(sinking) < -2; }, 600));
    EXPECT_TRUE(sinking->enters.empty());
    ASSERT_EQ(onFloor->enters.size(), 1u);
    EXPECT_EQ(onFloor->enters[0].Get(), floor);
    // Meeting again: a ball of that layer dropped now lands.
    Physics2D::IgnoreLayerCollision(BALLS, FLOORS, false);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(FLOORS, BALLS));
    Listener* landing = Ball({0, 4});
    landing->gameObject()->SetLayer(BALLS);
    ASSERT_TRUE(run.StepUntil([&] { return !landing->enters.empty(); }, 600));
    // A layer outside the 32 is refused with an error line.
    Physics2D::IgnoreLayerCollision(32, 0);
    EXPECT_TRUE(run.Logged(LogType::Error, "IgnoreLayerCollision"));
    Physics2D::IgnoreLayerCollision(BALLS, BALLS);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(BALLS, BALLS));
    Physics2D::IgnoreLayerCollision(BALLS, BALLS, false);
}

TEST_F(Physics2DSceneTest, ASleepingBallFallsWhenTheShapeUnderItIsMovedAway) {
    struct Case {
        const char* what;
        bool withBody;
    };
    for (const Case& c : {Case{"a fixed shape", false}, Case{"a kinematic body", true}}) {
        SCOPED_TRACE(c.what);
        BoxCollider2D* pin = Box({0, 0}, {4, 0.5f});
        if (c.withBody) pin->gameObject()->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        Listener* ball = Ball({0, 0.5f});
        auto* body = ball->GetComponent<Rigidbody2D>();
        ASSERT_TRUE(run.StepUntil([&] { return body->IsSleeping(); }, 600));
        const float rest = Y(ball);
        // Slid out sideways by hand, a little each frame, as a pulled pin goes.
        for (int i = 0; i < 30; ++i) {
            pin->transform()->Translate({0.2f, 0, 0});
            run.Step();
        }
        EXPECT_TRUE(run.StepUntil([&] { return Y(ball) < rest - 3; }, 300));
        Destroy(pin->gameObject());
        Destroy(ball->gameObject());
        run.Step();
    }
}

TEST_F(Physics2DSceneTest, ASensorOnAChildMovesWithTheBodyAndIsHeardOnBothObjects) {
    Physics2D::SetGravity({0, 0});
    BoxCollider2D* wall = Box({3, 0}, {1, 4});
    Listener* figure = Ball({0, 0}, 0.5f);
    auto* body = figure->GetComponent<Rigidbody2D>();
    GameObject* side = GameObject::Create("Right Side");
    side->transform()->SetParent(figure->transform());
    side->transform()->SetLocalPosition({1, 0, 0});
    auto* sensor = side->AddComponent<CircleCollider2D>();
    sensor->SetRadius(0.4f);
    sensor->SetIsTrigger(true);
    Listener* sideListener = side->AddComponent<Listener>();
    EXPECT_EQ(sensor->attachedRigidbody(), body);
    body->SetVelocity({2, 0});
    // The sensor reaches the wall's face at 2.5 well before the body's own circle does.
    ASSERT_TRUE(run.StepUntil([&] { return !sideListener->triggers.empty(); }, 300));
    EXPECT_LT(figure->transform()->position().x, 1.3f);
    EXPECT_EQ(sideListener->triggers[0].Get(), wall);
    ASSERT_EQ(figure->triggers.size(), 1u);
    EXPECT_EQ(figure->triggers[0].Get(), wall);
    // Resting against the wall for a while, the sensor is not rebuilt into fresh notices.
    run.RunFor(1.0);
    EXPECT_NEAR(figure->transform()->position().x, 2, 0.02f);
    EXPECT_EQ(sideListener->triggers.size(), 1u);
    EXPECT_TRUE(sideListener->triggerExits.empty());
    // Moved to the other side of the body, it leaves the wall.
    side->transform()->SetLocalPosition({-1, 0, 0});
    ASSERT_TRUE(run.StepUntil([&] { return !sideListener->triggerExits.empty(); }, 10));
    EXPECT_EQ(sensor->bounds().center.x, figure->transform()->position().x - 1);
    // The body switched off, the sensor stays where its object is as a fixed shape.
    body->SetEnabled(false);
    EXPECT_EQ(sensor->attachedRigidbody(), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({figure->transform()->position().x - 1, 0}), sensor);
}

TEST_F(Physics2DSceneTest, APinPulledFromBeforeAFigureAsleepAgainstItIsHeardLeavingItsSensor) {
    Box({0, -0.5f}, {20, 1});
    BoxCollider2D* pin = Box({1.5f, 1}, {0.5f, 2});
    pin->gameObject()->SetTag("Pin");
    Listener* figure = Ball({0, 0.5f}, 0.5f);
    auto* body = figure->GetComponent<Rigidbody2D>();
    GameObject* side = GameObject::Create("Right Side");
    side->transform()->SetParent(figure->transform());
    side->transform()->SetLocalPosition({1, 0.3f, 0});
    auto* sensor = side->AddComponent<CircleCollider2D>();
    sensor->SetRadius(0.4f);
    sensor->SetIsTrigger(true);
    Listener* sideListener = side->AddComponent<Listener>();
    ASSERT_TRUE(run.StepUntil([&] { return !sideListener->triggers.empty(); }, 60));
    EXPECT_EQ(sideListener->triggers[0].Get(), pin);
    ASSERT_TRUE(run.StepUntil([&] { return body->IsSleeping(); }, 600));
    // Slid up out of the way, a little each frame.
    for (int i = 0; i < 20 && sideListener->triggerExits.empty(); ++i) {
        pin->transform()->Translate({0, 0.25f, 0});
        run.Step();
    }
    ASSERT_EQ(sideListener->triggerExits.size(), 1u);
    EXPECT_EQ(sideListener->triggerExits[0].Get(), pin);
}

// Tells each notice with the fixed time of its step.
struct StayListener : Behaviour, ContactCallbacks2D {
    StayListener() { HearStays(); }
    void StopHearingStays() { HearStays(false); }
    struct Notice {
        char kind;
        float at;
        Ref<Collider2D> other;
        Vector2 normal;
    };
    std::vector<Notice> notices;
    void OnCollisionEnter2D(const Collision2D& c) override { notices.push_back({'E', Time::fixedTime(), c.collider, {}}); }
    void OnCollisionStay2D(const Collision2D& c) override {
        notices.push_back({'S', Time::fixedTime(), c.collider, c.contactCount() ? c.GetContact(0).normal : Vector2{}});
    }
    void OnCollisionExit2D(const Collision2D& c) override { notices.push_back({'X', Time::fixedTime(), c.collider, {}}); }
    void OnTriggerEnter2D(Collider2D& other) override { notices.push_back({'e', Time::fixedTime(), &other, {}}); }
    void OnTriggerStay2D(Collider2D& other) override { notices.push_back({'s', Time::fixedTime(), &other, {}}); }
    void OnTriggerExit2D(Collider2D& other) override { notices.push_back({'x', Time::fixedTime(), &other, {}}); }
    std::string Kinds() const {
        std::string kinds;
        for (const Notice& n : notices)
            if (kinds.empty() || kinds.back() != n.kind) kinds += n.kind;
        return kinds;
    }
};

TEST_F(Physics2DSceneTest, StayNoticesComeEveryStepAfterTheEnterUntilTheExitOnBothSides) {
    BoxCollider2D* floor = Box({0, -0.5f}, {10, 1});
    auto* floorListener = floor->gameObject()->AddComponent<StayListener>();
    // One that did not ask for stays hears the enter and the exit alone.
    auto* floorEnds = floor->gameObject()->AddComponent<StayListener>();
    floorEnds->StopHearingStays();
    CircleCollider2D* zone = Circle({0, 0}, 2);
    zone->SetIsTrigger(true);
    auto* zoneListener = zone->gameObject()->AddComponent<StayListener>();
    CircleCollider2D* ball = Circle({0, 1}, 0.25f);
    ball->gameObject()->AddComponent<Rigidbody2D>();
    auto* ballListener = ball->gameObject()->AddComponent<StayListener>();
    auto* body = ball->GetComponent<Rigidbody2D>();
    ASSERT_TRUE(run.StepUntil([&] { return body->IsSleeping(); }, 600));
    // At rest and asleep, the pair goes unheard.
    const std::size_t heard = floorListener->notices.size();
    run.RunFor(0.5);
    EXPECT_EQ(floorListener->notices.size(), heard);
    Physics2D::IgnoreCollision(*ball, *floor);
    ASSERT_TRUE(run.StepUntil([&] { return ball->transform()->position().y < -3; }, 300));
    run.RunFor(0.2);
    // Entered, stayed step after step, left; the zone saw the ball in it, then leave.
    EXPECT_EQ(floorListener->Kinds(), "ESX");
    EXPECT_EQ(floorEnds->Kinds(), "EX");
    EXPECT_EQ(zoneListener->Kinds(), "esx");
    std::string ballKinds;
    for (const auto& n : ballListener->notices)
        if (n.other.Get() == floor && (ballKinds.empty() || ballKinds.back() != n.kind)) ballKinds += n.kind;
    EXPECT_EQ(ballKinds, "ESX");
    for (const StayListener* listener : {floorListener, zoneListener}) {
        const auto& n = listener->notices;
        ASSERT_GT(n.size(), 20u);
        // The first stay comes one step after the enter, then one each step until the ball sleeps.
        for (std::size_t i = 1; i < heard - 1 && i + 1 < n.size(); ++i)
            EXPECT_NEAR(n[i].at - n[i - 1].at, Time::fixedDeltaTime(), 1e-4f) << listener->Kinds() << " at " << i;
        EXPECT_EQ(n.front().other.Get(), ball);
    }
    // Each side's normal points towards itself: up to the ball, down to the floor.
    for (const auto& n : floorListener->notices) {
        if (n.kind == 'S') {
            EXPECT_NEAR(n.normal.y, -1, 1e-4f);
        }
    }
    for (const auto& n : ballListener->notices) {
        if (n.kind == 'S' && n.other.Get() == floor) {
            EXPECT_NEAR(n.normal.y, 1, 1e-4f);
        }
    }
}

TEST_F(Physics2DSceneTest, WaterPouredIntoACupSettlesInsideIt) {
    // A cup of a floor and two walls, and a block of particles above it.
    Box({0, -0.25f}, {4, 0.5f});
    Box({-2.25f, 2}, {0.5f, 5});
    Box({2.25f, 2}, {0.5f, 5});
    std::vector<Rigidbody2D*> water;
    for (int i = 0; i < 100; ++i) {
        CircleCollider2D* drop = Circle({-1.5f + static_cast<float>(i % 10) * 0.3f, 6 + static_cast<float>(i / 10) * 0.3f}, 0.12f);
        drop->gameObject()->SetTag("Water Drop");
        water.push_back(drop->gameObject()->AddComponent<Rigidbody2D>());
    }
    run.RunFor(5.0);
    for (const Rigidbody2D* drop : water) {
        const Vector2 p = drop->position();
        EXPECT_GT(p.x, -2);
        EXPECT_LT(p.x, 2);
        EXPECT_GT(p.y, 0);
        EXPECT_LT(p.y, 3);
    }
}

}  // namespace

namespace {

TEST_F(Physics2DSceneTest, WithMorePositionPassesADeepPileOfWaterFallsAsleep) {
    EXPECT_EQ(Physics2D::velocityIterations(), 8);
    EXPECT_EQ(Physics2D::positionIterations(), 3);
    Physics2D::SetVelocityIterations(0);
    EXPECT_EQ(Physics2D::velocityIterations(), 1);
    Physics2D::SetVelocityIterations(8);
    Physics2D::SetPositionIterations(10);
    EXPECT_EQ(Physics2D::positionIterations(), 10);
    Box({0, -0.25f}, {5, 0.5f});
    Box({-2.75f, 2.5f}, {0.5f, 6});
    Box({2.75f, 2.5f}, {0.5f, 6});
    std::vector<Rigidbody2D*> water;
    for (int i = 0; i < 200; ++i) {
        CircleCollider2D* drop = Circle({-2 + static_cast<float>(i % 14) * 0.3f, 4 + static_cast<float>(i / 14) * 0.3f}, 0.12f);
        water.push_back(drop->gameObject()->AddComponent<Rigidbody2D>());
    }
    EXPECT_TRUE(run.StepUntil(
        [&] { return std::all_of(water.begin(), water.end(), [](const Rigidbody2D* d) { return d->IsSleeping(); }); },
        600));
}

}  // namespace

namespace {

// A tall box falls onto the edge of a ledge: it tips over unless its turn is held.
class FreezeRotationTest : public ::testing::Test {
protected:
    Tests::FrameRunner run;
};

TEST_F(FreezeRotationTest, ABodyHoldingItsTurnStaysUprightWhereAFreeOneTipsOver) {
    struct Case {
        bool freeze;
        bool tips;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.freeze ? "held" : "free");
        Physics2D::SetGravity({0, -10});
        auto* ledge = GameObject::Create("Ledge");
        ledge->transform()->SetPosition({-1, 0, 0});
        ledge->AddComponent<BoxCollider2D>()->SetSize({2, 1});
        auto* tall = GameObject::Create("Tall");
        tall->transform()->SetPosition({0.1f, 2, 0});
        tall->AddComponent<BoxCollider2D>()->SetSize({0.5f, 2});
        auto* body = tall->AddComponent<Rigidbody2D>();
        body->SetFreezeRotation(c.freeze);
        EXPECT_EQ(body->freezeRotation(), c.freeze);
        run.RunFor(1.5);
        EXPECT_EQ(std::abs(body->rotation()) > 5, c.tips) << body->rotation();
        if (c.freeze) {
            EXPECT_FLOAT_EQ(body->rotation(), 0);
        }
        DestroyImmediate(ledge);
        DestroyImmediate(tall);
    }
}

}  // namespace
