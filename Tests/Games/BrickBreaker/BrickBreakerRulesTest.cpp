/*
 * Checks the rules one piece at a time, without building the game's scene: row health, brick
 * pictures, the state changes, the random choice of bricks in a row, and the ball. The row tests
 * replay the seeded draws on their own and then compare both the bricks shown and the next value
 * of the generator, so that a draw too many or too few is noticed as well. The ball tests call its
 * collision handler directly and use real frames for launches, falls and roll-backs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Games/BrickBreaker/Models/GameData.h"
#include "Games/BrickBreaker/Models/StateData.h"
#include "Games/BrickBreaker/Play/Balls.h"
#include "Games/BrickBreaker/Play/Bricks.h"
#include "Tests/Support/FrameRunner.h"

namespace {

using BrickBreaker::BallItem;
using BrickBreaker::BricksRow;
using BrickBreaker::GameData;
using BrickBreaker::State;
using BrickBreaker::StateData;

TEST(BrickBreakerRulesTest, RowHealthClimbsByOneThenByTwoFromTheFourthRow) {
    // Up to the third row the health equals the row number. From the fourth it is twice the number
    // less three: row 4 gives 5 and row 10 gives 17.
    const std::vector<std::pair<int, int>> cases = {{1, 1}, {2, 2}, {3, 3}, {4, 5}, {5, 7}, {6, 9}, {10, 17}};
    for (const auto& [row, health] : cases)
        EXPECT_EQ(GameData::GetHealthByRowIndex(row), health) << "row " << row;
}

TEST(BrickBreakerRulesTest, ABricksPictureGoesRoundTheTenEntriesAndNoneBelowOne) {
    const BrickBreaker::BrickSpritesData data = BrickBreaker::BrickSpritesData::Shipped();
    ASSERT_EQ(data.HealthSprites().size(), 10u);
    // The entry is the health less one, taken modulo ten, so 11 comes back to entry 0 and 17 lands
    // on 6. An entry of -1 here means that no picture is expected.
    const std::vector<std::pair<int, int>> cases = {{1, 0}, {10, 9}, {11, 0}, {17, 6}, {0, -1}, {-4, -1}};
    for (const auto& [health, entry] : cases) {
        const BrickBreaker::BrickData* found = data.GetBrickDataByHealth(health);
        if (entry < 0) {
            EXPECT_EQ(found, nullptr) << "health " << health;
            continue;
        }
        ASSERT_NE(found, nullptr) << "health " << health;
        // Subtracting the start of the table from the pointer gives the index, which works because
        // the lookup returns an element of the table itself and not a copy.
        EXPECT_EQ(found - data.HealthSprites().data(), entry) << "health " << health;
    }
    // Default-made data has no picture to give, even for a health that is otherwise valid.
    EXPECT_EQ(BrickBreaker::BrickSpritesData{}.GetBrickDataByHealth(1), nullptr);
}

// Each request acts only from its states; the pause is refused while a volley is being fired.
TEST(BrickBreakerRulesTest, EachRequestActsOnlyFromItsStates) {
    using Request = void (StateData::*)();
    struct Case {
        const char* what;
        std::vector<Request> path;
        State expected;
    };
    // Each path is run from a new state object, and a request that does not apply must leave the
    // state as it was. In the path for the final game over, the three requests after it change
    // nothing, so the result is still GameOver.
    const std::vector<Case> cases = {
        {"start", {&StateData::InitializedModels, &StateData::ClickedStartGame}, State::WaitFirstShoot},
        {"no shot before start", {&StateData::InitializedModels, &StateData::ShootBall}, State::InitScreen},
        {"pause refused in Shoot",
         {&StateData::InitializedModels, &StateData::ClickedStartGame, &StateData::ShootBall,
          &StateData::RequestPause},
         State::Shoot},
        {"pause in flight and back to it",
         {&StateData::InitializedModels, &StateData::ClickedStartGame, &StateData::ShootBall,
          &StateData::BallCollision, &StateData::RequestPause, &StateData::BackPlay},
         State::CheckCollision},
        {"pause before the first shot and back",
         {&StateData::InitializedModels, &StateData::ClickedStartGame, &StateData::RequestPause,
          &StateData::BackPlay},
         State::WaitFirstShoot},
        {"no game over before the first shot",
         {&StateData::InitializedModels, &StateData::ClickedStartGame, &StateData::GameOver},
         State::WaitFirstShoot},
        {"game over is final",
         {&StateData::InitializedModels, &StateData::ClickedStartGame, &StateData::ShootBall,
          &StateData::GameOver, &StateData::RequestPause, &StateData::WaitingForShoot, &StateData::BackPlay},
         State::GameOver},
        {"settings and tutorial only from the pause",
         {&StateData::InitializedModels, &StateData::ClickedStartGame, &StateData::RequestSettings,
          &StateData::RequestTutorial},
         State::WaitFirstShoot},
        {"the volley back",
         {&StateData::InitializedModels, &StateData::ClickedStartGame, &StateData::ShootBall,
          &StateData::BallCollision, &StateData::WaitingForShoot},
         State::WaitShoot},
    };
    Tests::FrameRunner run;
    for (const Case& c : cases) {
        auto* states = Engine::GameObject::Create("StateData")->AddComponent<StateData>();
        for (Request request : c.path) (states->*request)();
        EXPECT_EQ(states->CurrentState(), c.expected) << c.what;
    }
}

// A row's bricks as the seeded draws leave them, replayed on a second generator: one draw per
// slot, then one more only when all were shown.
std::vector<bool> ReplayRow(int seed, int slots) {
    // The upper bound is left out of the range, so each draw is 0 or 1. The extra draw for a full
    // row is skipped when there is a single slot, since hiding that one would leave the row empty.
    VEDErire::ZuvRandom::InitState(seed);
    std::vector<bool> shown;
    int count = 0;
    for (int i = 0; i < slots; ++i) {
        shown.push_back(VEDErire::ZuvRandom::Range(0, 2) == 1);
        count += shown.back();
    }
    if (count == 0)
        shown[0] = true;
    else if (count == slots && slots > 1)
        shown[static_cast<std::size_t>(VEDErire::ZuvRandom::Range(0, slots))] = false;
    return shown;
}

TEST(BrickBreakerRulesTest, ARowShowsWhatItsDrawsSayAndNeverAllOrNone) {
    Tests::FrameRunner run;
    const Engine::Template rowTemplate = BricksRow::PlaceholderTemplate();
    int fullRows = 0, emptyRows = 0;
    for (int seed = 1; seed <= 400; ++seed) {
        const std::vector<bool> expected = ReplayRow(seed, BricksRow::SLOTS);
        // The next value after the replay serves as a mark of how far the generator has gone. The
        // row under test must leave the generator at the same place.
        const int32_t nextAfterReplay = VEDErire::ZuvRandom::Range(0, 1000000);
        int drawnShown = 0;
        {
            // The replay returns the row after its correction, which no longer tells whether the
            // draws were all ones or all zeros. They are drawn again here to count those two
            // cases.
            VEDErire::ZuvRandom::InitState(seed);
            for (int i = 0; i < BricksRow::SLOTS; ++i) drawnShown += VEDErire::ZuvRandom::Range(0, 2);
        }
        fullRows += drawnShown == BricksRow::SLOTS;
        emptyRows += drawnShown == 0;
        Engine::GameObject* object = Engine::Instantiate(rowTemplate);
        auto* row = object->GetComponent<BricksRow>();
        // The seed is set after the object is made and right before the row is filled, so that the
        // draws counted are the row's own.
        VEDErire::ZuvRandom::InitState(seed);
        row->Initialize(3, {}, GameData::LIMIT_POSITION_Y, {});
        row->Show(true);
        std::vector<bool> shown;
        for (const auto& brick : row->_bricks) shown.push_back(brick->gameObject()->activeSelf());
        ASSERT_EQ(shown, expected) << "seed " << seed;
        // Exactly the draws the replay made.
        EXPECT_EQ(VEDErire::ZuvRandom::Range(0, 1000000), nextAfterReplay) << "seed " << seed;
        for (const auto& brick : row->_bricks) EXPECT_EQ(brick->Health(), 3);
        Engine::Destroy(object);
    }
    // The seeds met both corners.
    EXPECT_GT(fullRows, 0);
    EXPECT_GT(emptyRows, 0);
}

TEST(BrickBreakerRulesTest, AOneBrickRowAlwaysShowsItWithOneDraw) {
    Tests::FrameRunner run;
    for (int seed : {1, 2, 3, 4, 5, 6}) {
        Engine::GameObject* object = Engine::Instantiate(BricksRow::PlaceholderTemplate());
        auto* row = object->GetComponent<BricksRow>();
        // Cut to one brick, the row meets both corner cases at once: a draw of 0 means none shown
        // and a draw of 1 means all shown. Either way the brick must appear, and no second draw
        // may follow.
        row->_bricks.resize(1);
        VEDErire::ZuvRandom::InitState(seed);
        VEDErire::ZuvRandom::Range(0, 2);
        const int32_t next = VEDErire::ZuvRandom::Range(0, 1000000);
        VEDErire::ZuvRandom::InitState(seed);
        row->Initialize(1, {}, GameData::LIMIT_POSITION_Y, {});
        row->Show(true);
        EXPECT_TRUE(row->_bricks[0]->gameObject()->activeSelf());
        EXPECT_EQ(VEDErire::ZuvRandom::Range(0, 1000000), next) << "seed " << seed;
        Engine::Destroy(object);
    }
}

// A ball with a wall and a brick to be told about.
class BrickBreakerBallTest : public ::testing::Test {
protected:
    void SetUp() override {
        ball = Engine::Instantiate(BallItem::PlaceholderTemplate())->GetComponent<BallItem>();
        wall = Engine::GameObject::Create("Wall")->AddComponent<Engine::BoxCollider2D>();
        wall->gameObject()->SetTag(BrickBreaker::WALL_TAG);
        brick = Engine::GameObject::Create("Brick")->AddComponent<Engine::BoxCollider2D>();
        // The brick and the wall stand 50 units to either side, out of the ball's way, so the hits
        // that count are those the tests report through Hit.
        brick->transform()->SetPosition({50, 0, 0});
        wall->transform()->SetPosition({-50, 0, 0});
    }
    // Passes a collision straight to the ball's handler with only the other collider filled in.
    // The wall carries the wall tag and the brick does not, which is how the tests present the two
    // kinds of hit.
    void Hit(Engine::Collider2D* other) {
        Engine::Collision2D collision;
        collision.collider = other;
        ball->OnCollisionEnter2D(collision);
    }

    Tests::FrameRunner run;
    BallItem* ball = nullptr;
    Engine::BoxCollider2D* wall = nullptr;
    Engine::BoxCollider2D* brick = nullptr;
};

TEST_F(BrickBreakerBallTest, WallBouncesInARowSpeedTheBallUpToTwentyFiveAndABrickHitSlowsItBack) {
    ball->GetReadyAndAddForce({0, 1});
    run.Steps(2);
    // The first two hits keep the speed at 10. From the third on, each multiplies it by 1.2,
    // giving 12, then 14.4, up to 24.8832; the next would be about 29.9 and is held at 25.
    const std::vector<float> expected = {10, 10, 12, 14.4f, 17.28f, 20.736f, 24.8832f, 25, 25};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Hit(wall);
        EXPECT_NEAR(ball->Speed(), expected[i], 1e-3) << "wall hit " << i + 1;
    }
    Hit(brick);
    EXPECT_EQ(ball->Speed(), 10);
    EXPECT_EQ(ball->WallBounceCount(), 0);
    // The count starts again: the third wall hit after the brick is the first faster one.
    for (float speed : {10.f, 10.f, 12.f}) {
        Hit(wall);
        EXPECT_NEAR(ball->Speed(), speed, 1e-3);
    }
    // The speed is held every frame whatever the physics did.
    run.Steps(3);
    const Engine::Vector2 v = ball->Body()->velocity();
    EXPECT_NEAR(std::hypot(v.x, v.y), 12, 1e-2);
}

TEST_F(BrickBreakerBallTest, AFlatBounceOffAWallLeavesWithAVerticalSpeedOfThreeToEightTenths) {
    ball->GetReadyAndAddForce({1, 0});
    run.Steps(2);
    // The bounce is tried twenty times because the upward or downward part may differ from one to
    // the next. The speed grows along the way, so the checks are made against the ball's current
    // speed and not a fixed number.
    for (int i = 0; i < 20; ++i) {
        ball->Body()->SetVelocity({10, 0.05f});
        Hit(wall);
        const Engine::Vector2 v = ball->Body()->velocity();
        EXPECT_NEAR(std::hypot(v.x, v.y), ball->Speed(), 1e-3);
        // Normalised (10, r) x speed: |vy| = speed x r / |(10, r)|.
        const float r = std::fabs(v.y) * std::hypot(10.f, 0.8f) / ball->Speed();
        EXPECT_GE(r, 0.29f);
        EXPECT_LE(r, 0.81f);
    }
    // A steep path is left alone.
    ball->Body()->SetVelocity({3, 5});
    // Neither the direction nor the length is touched at the hit itself, so the vertical part is
    // still exactly 5.
    Hit(wall);
    EXPECT_EQ(ball->Body()->velocity().y, 5);
}

TEST_F(BrickBreakerBallTest, LaunchingABallStopsItsRollBackSoThatNothingHidesItInFlight) {
    int returned = 0;
    ball->SetCallbacks([](BallItem*) {}, [&] { ++returned; });
    ball->GetReadyAndAddForce({0, 1});
    ball->DisablePhysics();
    ball->transform()->SetPosition({4, -9.5f, 0});
    ball->BackToStartPosition({-4, -9.5f, 0});
    ASSERT_TRUE(Engine::Tweening::IsTweening(ball->transform()));
    run.Steps(10);
    // The next volley fires it while it still rolls.
    ball->transform()->SetPosition({0, -9.5f, 0});
    ball->GetReadyAndAddForce({0, 1});
    EXPECT_FALSE(Engine::Tweening::IsTweening(ball->transform()));
    // Long enough for a roll-back that had survived the launch to finish. It would then have
    // raised the count and hidden the ball in the air.
    run.RunFor(1.5);
    EXPECT_EQ(returned, 0);
    EXPECT_TRUE(ball->IsShown());
    EXPECT_GT(ball->transform()->position().y, -9);
}

TEST_F(BrickBreakerBallTest, AFallenBallStopsOnTheFloorLineAndSaysSo) {
    std::vector<BallItem*> finished;
    ball->SetCallbacks([&](BallItem* b) { finished.push_back(b); }, [] {});
    // The ball starts 1.5 units above the floor line at -9.5 and is sent straight down, so its x
    // should be the same when it stops.
    ball->transform()->SetPosition({1.5f, -8, 0});
    ball->GetReadyAndAddForce({0, -1});
    ASSERT_TRUE(run.StepUntil([&] { return !finished.empty(); }, 120));
    EXPECT_EQ(finished, std::vector<BallItem*>{ball});
    EXPECT_NEAR(ball->transform()->localPosition().y, -9.5f, 1e-4);
    EXPECT_NEAR(ball->transform()->localPosition().x, 1.5f, 1e-3);
    EXPECT_EQ(ball->Body()->bodyType(), Engine::RigidbodyType2D::Static);
    EXPECT_TRUE(ball->IsShown());
    // A roll-back of half a unit takes 0.05 s and then hides the ball.
    int returned = 0;
    // New callbacks replace the earlier ones, so from here only the end of the roll-back is
    // counted.
    ball->SetCallbacks([](BallItem*) {}, [&] { ++returned; });
    ball->BackToStartPosition({1, -9.5f, 0});
    run.RunFor(0.2);
    EXPECT_EQ(returned, 1);
    EXPECT_FALSE(ball->IsShown());
}

}  // namespace
