/*
 * Flies the shooter's ball through a stepped scene and checks where it bounces, what stops it and
 * what state the landing leaves it in. The fixture builds the walls, the shooter and a bus
 * listener; a test then places bubbles, loads a booster if it needs one, fires, and steps until
 * the state becomes CheckCollision. Fire and the listener share the fired ball through one field,
 * so the listener has nothing to move before a shot. Results are read from the grid's last shoot
 * data and from the ball itself. The last test flies one shot in two separate scenes and compares
 * the paths exactly.
 */
#include "Games/Bubble/Shooter/ShooterBallPresenter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Games/Bubble/Grid/BubbleItem.h"
#include "Games/Bubble/PhysicsLayers.h"
#include "Games/Bubble/Shooter/PlayArea.h"
#include "Games/Bubble/Shooter/ShooterGeneratorPresenter.h"
#include "Tests/Games/Bubble/ShooterFixture.h"

using Bubble::BoosterId;
using Bubble::BubbleData;
using Bubble::BubbleItem;
using Bubble::ShooterBallView;
using Bubble::ShooterGeneratorPresenter;
using Bubble::ShooterGeneratorView;
using Bubble::State;
using Engine::Vector2;

namespace Tests {

// The generator's view holding the real shooter-ball template.
class ShooterBallTemplateView : public ShooterGeneratorView {};

// Replaces just the dressing step of the shared scene for this view. An explicit specialization
// must be declared before anything instantiates it, so it stands ahead of the fixture that holds a
// Scene.
template <>
void ShooterScene<ShooterGeneratorPresenter, ShooterBallTemplateView>::Dress(ShooterBallTemplateView& view) {
    view._bubbleTemplate = Bubble::ShooterBallPresenter::PlaceholderTemplate();
}

}  // namespace Tests

namespace {

using Scene = Tests::ShooterScene<ShooterGeneratorPresenter, Tests::ShooterBallTemplateView>;

constexpr float PI = 3.14159265358979f;

// Unit vector for an angle counted counter-clockwise from the positive x axis: 90 is straight up,
// 30 gives about (0.87, 0.5), toward the right wall.
Vector2 Aim(float degrees) {
    return {std::cos(degrees * PI / 180), std::sin(degrees * PI / 180)};
}

// Walls from y = -8 to 8, the shooter at (0, -6); the grid logic's part is played by a listener
// that takes a landed ball under the panel, as the grid does at CheckCollision.
class BallFlightTest : public ::testing::Test {
public:
    void SetUp() override {
        // The bubble sizes are static, so they are set before a test reads Radius or
        // DistanceBetweenLines.
        BubbleData::SetBubbleData(0.325f);
        // Gravity is on during the flights, yet the tests expect a straight path at constant
        // speed: a pull of 9.81 over a step of 1/60 s, for instance, would add 0.16 and fail the
        // 1e-3 checks.
        Engine::Physics2D::SetGravity({0, -9.81f});
        Bubble::PlayAreaWalls::Build(nullptr, -8, 8);
        panel = Engine::GameObject::Create("Panel");
        scene.game->ShootGenerationPivot = {0, -6, 0};
        scene.Bus()->AddListener<State>("changedState", [this](State state) {
            if (state != State::CheckCollision || !landing) return;
            landing->transform()->SetParent(panel->transform());
            landedAt = landing->transform()->position();
        });
        scene.runner.Step();
        scene.states->ClickedStartGame();
    }
    // Grid coordinates are not set here; the supersonic test, which works by rows, sets them
    // itself.
    BubbleItem* BubbleAt(Vector2 at) {
        Engine::GameObject* go = Engine::Instantiate(BubbleItem::PlaceholderTemplate(), panel->transform());
        go->transform()->SetPosition({at.x, at.y, 0});
        return go->GetComponent<BubbleItem>();
    }
    // Fires the waiting ball along the aim, as a release does.
    ShooterBallView* Fire(float degrees) {
        // Read before the shot, because afterwards the shoot data holds the next waiting ball.
        Bubble::GridBubble* ball = scene.grid->ShootData()._bubble;
        landing = dynamic_cast<BubbleItem*>(ball);
        // The aim is doubled on purpose: the tests expect the launch speed and ShootDirection of
        // the unit aim, so the length given here must not count.
        scene.grid->ShootData()._shootDirection = Aim(degrees) * 2;
        scene.grid->LastBubbleShootData() = scene.grid->ShootData();
        // Comes last, so that the ball and its direction are in place when the state changes.
        scene.states->ShootBubble();
        return landing ? landing->GetComponent<ShooterBallView>() : nullptr;
    }
    // False if the state is not reached within the limit, so a ball that never lands fails the
    // test instead of hanging it.
    bool Landed() {
        return scene.runner.StepUntil([&] { return scene.states->CurrentState() == State::CheckCollision; }, 600);
    }

    Scene scene{7};
    Engine::GameObject* panel = nullptr;
    BubbleItem* landing = nullptr;
    Engine::Vector3 landedAt{};
};

// At 30 degrees the ball meets the right wall first. Each bounce flips x and keeps y: (0.87, 0.5),
// then (-0.87, 0.5), then (0.87, 0.5) again.
TEST_F(BallFlightTest, ABallMirrorsItsAimAtEachSideWallAndFliesOnWithTheBounceStrength) {
    std::vector<Engine::Vector3> wallHits;
    scene.Bus()->AddListener<Engine::Vector3>("collisionBubbleWall", [&](Engine::Vector3 p) { wallHits.push_back(p); });
    ShooterBallView* ball = Fire(30);
    ASSERT_NE(ball, nullptr);
    ASSERT_TRUE(ball->IsFlying());
    EXPECT_EQ(ball->gameObject()->layer(), Bubble::PhysicsLayers::Of(Bubble::PhysicsLayers::SHOOTER_BALL));
    auto* body = ball->GetComponent<Engine::Rigidbody2D>();
    // Speed is strength over mass, as for an impulse: a strength of 10 on a mass of 2 would give
    // 5.
    const float launch = scene.game->InitialShooterBallStrength() / body->mass();
    scene.runner.Step();
    EXPECT_NEAR(body->velocity().Magnitude(), launch, 1e-3f);
    // The flying ball is smaller than a bubble by the grid's modifier.
    EXPECT_NEAR(ball->_collider->radius(), ball->InitialColliderRadius() * 0.75f, 1e-6f);
    ASSERT_TRUE(scene.runner.StepUntil([&] { return wallHits.size() == 1; }, 300));
    EXPECT_NEAR(ball->ShootDirection().x, -Aim(30).x, 1e-6f);
    EXPECT_NEAR(ball->ShootDirection().y, Aim(30).y, 1e-6f);
    scene.runner.Step();
    // After a wall the speed comes from ShooterBallStrength, no longer from
    // InitialShooterBallStrength.
    const float bounce = scene.game->ShooterBallStrength() / body->mass();
    EXPECT_NEAR(body->velocity().x, -Aim(30).x * bounce, 1e-3f);
    EXPECT_NEAR(body->velocity().y, Aim(30).y * bounce, 1e-3f);
    ASSERT_TRUE(scene.runner.StepUntil([&] { return wallHits.size() == 2; }, 300));
    EXPECT_NEAR(ball->ShootDirection().x, Aim(30).x, 1e-6f) << "mirrored back at the left wall";
    EXPECT_GT(wallHits[0].x, 0);
    EXPECT_LT(wallHits[1].x, 0);
}

TEST_F(BallFlightTest, ABallEndsAtTheFirstBubbleItTouches) {
    BubbleItem* first = BubbleAt({0, 1});
    // Stands behind the first one in the same column, so it would be reported only if the ball
    // went on past its first contact.
    BubbleAt({0, 3});
    ShooterBallView* ball = Fire(90);
    ASSERT_TRUE(Landed());
    EXPECT_EQ(scene.grid->LastBubbleTouched(), first);
    const Vector2 end = scene.grid->LastBubbleShootData()._endShootPosition;
    EXPECT_NEAR(end.x, 0, 1e-3f);
    // The ball comes from below, so the contact lies one bubble radius under the centre at y = 1.
    // The ball's own centre would be lower still.
    EXPECT_NEAR(end.y, 1 - BubbleData::Radius, 0.02f) << "the contact point on the bubble";
    EXPECT_TRUE(scene.game->HasToCheckAllCollisions);
    EXPECT_FALSE(ball->IsFlying());
    // Landing undoes what the flight changed: the layer goes back to BUBBLE and the collider from
    // 0.75 to its full radius.
    EXPECT_EQ(ball->gameObject()->layer(), Bubble::PhysicsLayers::Of(Bubble::PhysicsLayers::BUBBLE));
    EXPECT_NEAR(ball->_collider->radius(), ball->InitialColliderRadius(), 1e-6f);
    scene.runner.Step();
    EXPECT_FALSE(ball->_rigidBody) << "a grid bubble has no body";
    EXPECT_NE(landing->gameObject(), nullptr);
}

TEST_F(BallFlightTest, ABallThroughAGapEndsAtTheTopWallAndIsSnappedIntoTheTopRow) {
    ShooterBallView* ball = Fire(80);
    ASSERT_TRUE(Landed());
    // With no bubble placed, only the top wall can end this flight. A null touched bubble marks
    // that case, and the full collision check is not asked for.
    EXPECT_EQ(scene.grid->LastBubbleTouched(), nullptr);
    EXPECT_FALSE(scene.game->HasToCheckAllCollisions);
    EXPECT_NEAR(scene.grid->LastBubbleShootData()._endShootPosition.y, 8, 0.02f);
    EXPECT_FALSE(ball->IsFlying());
}

TEST_F(BallFlightTest, ASupersonicBallBoresThroughItsRowsAndStopsAtTheFirstBubbleBeyond) {
    // One bubble per row straight up, rows 0 to 5 from the bottom.
    std::vector<BubbleItem*> column;
    for (int row = 0; row < 6; ++row) {
        // Row and height rise together, so column[i] is the bubble of row i and the ball meets
        // them in index order.
        BubbleItem* b = BubbleAt({0, 0.5f + row * BubbleData::DistanceBetweenLines});
        b->SetCoordinates(4, row);
        column.push_back(b);
    }
    std::vector<Bubble::GridBubble*> bored;
    scene.grid->SetActions([&](Bubble::GridBubble& b) { bored.push_back(&b); });
    scene.boosters->SetIsBoosterActive(true);
    scene.boosters->SetCurrentBoosterUsed(BoosterId::SuperSonic);
    // The event arms the ball that is waiting at that moment, so it has to precede Fire.
    scene.Bus()->Invoke("useBallBooster", BoosterId::SuperSonic);
    ShooterBallView* ball = Fire(90);
    ASSERT_TRUE(ball->SuperSonicApply());
    ASSERT_TRUE(Landed());
    // The first row met and AmountLinesTranspassedBySupersonic more go; the next one stops it.
    const auto rows = static_cast<std::size_t>(scene.game->AmountLinesTranspassedBySupersonic()) + 1;
    // Keeps column[rows] in range. If two more lines are bored, rows is 3: rows 0, 1 and 2 are
    // passed and column[3] stops the ball.
    ASSERT_LT(rows, column.size());
    EXPECT_EQ(bored.size(), rows);
    EXPECT_EQ(scene.grid->LastBubbleTouched(), column[rows]);
    EXPECT_FALSE(ball->_collider->isTrigger()) << "a grid bubble is solid";
}

TEST_F(BallFlightTest, ABoosterChosenAfterTheShotLeavesTheFlyingBallAsItWas) {
    ShooterBallView* ball = Fire(60);
    scene.runner.Step();
    scene.Bus()->Invoke("useBallBooster", BoosterId::SuperSonic);
    EXPECT_FALSE(ball->SuperSonicApply());
    EXPECT_FALSE(ball->_collider->isTrigger());
    EXPECT_NE(landing->GetBoosterType(), BoosterId::SuperSonic);
    // The next ball, still waiting, takes it.
    auto* next = dynamic_cast<BubbleItem*>(scene.grid->ShootData()._bubble);
    ASSERT_NE(next, nullptr);
    // Makes sure the shooter has already moved on to another ball; otherwise the check below would
    // ask the flying one.
    ASSERT_NE(next, landing);
    EXPECT_TRUE(next->GetComponent<ShooterBallView>()->SuperSonicApply());
}

// The same shot, twice, in two scenes: every position of its flight.
std::vector<Engine::Vector3> Flight(float degrees) {
    // TestBody is pure virtual in the test base class, so an empty one is needed to create the
    // fixture by hand. Nothing calls SetUp for such an object, hence the explicit call.
    struct Run : BallFlightTest {
        void TestBody() override {}
    } run;
    run.SetUp();
    run.BubbleAt({1.2f, 5});
    ShooterBallView* ball = run.Fire(degrees);
    std::vector<Engine::Vector3> path;
    for (int i = 0; i < 240 && run.scene.states->CurrentState() == State::Shoot; ++i) {
        run.scene.runner.Step();
        path.push_back(ball->transform()->position());
    }
    // Adds the contact point, so two runs that differ only in where they end are told apart.
    path.push_back({run.scene.grid->LastBubbleShootData()._endShootPosition.x,
                    run.scene.grid->LastBubbleShootData()._endShootPosition.y, 0});
    return path;
}

TEST(BallFlight, TwoRunsOfOneShotAreBitIdentical) {
    const std::vector<Engine::Vector3> first = Flight(50);
    const std::vector<Engine::Vector3> second = Flight(50);
    // The end point alone would give a path of length 1, so this rules out two flights that match
    // only because neither took place.
    ASSERT_GT(first.size(), 10u);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].x, second[i].x) << i;
        EXPECT_EQ(first[i].y, second[i].y) << i;
    }
}

}  // namespace
