/*
 * Drives the line that warns of approaching bubbles and ends the match when one touches it, using
 * the real presenter and view stepped frame by frame. The tests place bubbles at chosen points,
 * step the runner, then read the measured distance, the fade's alpha and the match state. The view
 * starts inactive and is switched on by the presenter's first frame, so a step comes before any
 * measuring. Whether a contact ends the match at once or later depends on the state machine, which
 * the tests move by hand.
 */
#include "Games/Bubble/Limit/GameOverLimitPresenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>

#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Games/Bubble/Grid/BubbleItem.h"
#include "Games/Bubble/PhysicsLayers.h"
#include "Games/Bubble/Shooter/PlayArea.h"
#include "Games/Bubble/Shooter/ShooterBallPresenter.h"
#include "Tests/Games/Bubble/ShooterFixture.h"

using Bubble::BubbleItem;
using Bubble::GameOverLimitPresenter;
using Bubble::GameOverLimitView;
using Bubble::State;

namespace Tests {

// The view as the presenter's placeholder builds it.
class LimitViewHolder : public Engine::Behaviour {};

// Left empty because the tests assign the presenter's view object themselves. An explicit
// specialization has to be declared before anything instantiates the member, so it stands ahead of
// the first use of the scene type.
template <>
void ShooterScene<GameOverLimitPresenter, LimitViewHolder>::Dress(LimitViewHolder&) {}

}  // namespace Tests

namespace {

using Scene = Tests::ShooterScene<GameOverLimitPresenter, Tests::LimitViewHolder>;

// The line at y = 0, centred; its view is built from the placeholder under the scene's holder.
class LimitLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The bubble size is static data, set before any bubble is built and before a test reads
        // Radius.
        Bubble::BubbleData::SetBubbleData(0.325f);
        Engine::GameObject* line = Engine::Instantiate(GameOverLimitView::PlaceholderTemplate(), nullptr);
        line->SetActive(false);
        scene.presenter->_viewObject = line;
        view = line->GetComponent<GameOverLimitView>();
    }
    BubbleItem* BubbleAt(Engine::Vector2 at) {
        Engine::GameObject* go = Engine::Instantiate(BubbleItem::PlaceholderTemplate(), nullptr);
        go->transform()->SetPosition({at.x, at.y, 0});
        return go->GetComponent<BubbleItem>();
    }
    float Alpha() const { return view->_fadeMaxScroll->color.a; }

    Scene scene{9};
    GameOverLimitView* view = nullptr;
};

TEST_F(LimitLineTest, TheWarningFadesInWithinThreeUnitsOfTheNearestBubble) {
    const float r = Bubble::BubbleData::Radius;
    struct Case {
        float gap;  // from the line up to the bubble's lowest point
        float alpha;
    };
    // Alpha follows 1 - gap / 3, held at 0 beyond three units: a gap of 2.25 gives 0.25, and 0.3
    // gives 0.9.
    const std::vector<Case> cases = {{5, 0}, {3, 0}, {2.25f, 0.25f}, {1.5f, 0.5f}, {0.3f, 0.9f}};
    scene.runner.Step();
    ASSERT_TRUE(view->gameObject()->activeSelf()) << "the check starts at the presenter's first frame";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        // One of the rays runs at x = 0.24, so it meets the bubble at its lowest point. Adding the
        // radius to the gap puts that point exactly the gap above the line.
        BubbleItem* bubble = BubbleAt({0.24f, c.gap + r});
        scene.runner.Step();
        EXPECT_NEAR(view->NearestBubbleDistance(), c.gap, 1e-4f);
        EXPECT_NEAR(Alpha(), c.alpha, 1e-4f);
        // Removed at once, so that the next case measures its own bubble and not a nearer one left
        // behind.
        Engine::DestroyImmediate(bubble->gameObject());
    }
    EXPECT_FALSE(view->IsGameOver());
}

// The rays stand at x = -2.64 + 0.48 * i for i from 0 to 12, so the last is at 3.12 and the fan is
// not symmetric: 3.12 is seen while -3.12 is not.
TEST_F(LimitLineTest, ThirteenRaysCoverFromLeftToRightOfTheCentreInStepsOf048) {
    struct Case {
        float x;
        bool seen;
    };
    // A bubble's centre on a ray is seen; between two rays a small one slips through.
    const std::vector<Case> cases = {{3.12f, true},  {2.64f, true},  {0.24f, true}, {0, false},  {-2.64f, true},
                                     {-3.12f, false}, {2.88f, false}, {3.5f, false}, {-2.9f, false}};
    scene.runner.Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        BubbleItem* bubble = BubbleAt({c.x, 1});
        // Neighbouring rays are 0.48 apart, so a radius of 0.1 fits between them. At x = 2.88 the
        // nearest rays are 0.24 away on both sides and miss it.
        bubble->_collider->SetRadius(0.1f);
        scene.runner.Step();
        // A bubble one unit up measures far below 100, so the bound merely separates a hit from no
        // hit.
        EXPECT_EQ(view->NearestBubbleDistance() < 100, c.seen);
        Engine::DestroyImmediate(bubble->gameObject());
    }
}

TEST_F(LimitLineTest, ABubbleAtTheLineEndsTheMatchOnceAndTheFlyingBallNever) {
    std::vector<State> states;
    scene.Bus()->AddListener<State>("changedState", [&](State s) { states.push_back(s); });
    scene.runner.Step();
    scene.states->ClickedStartGame();
    scene.states->ShootBubble();
    // The ball on its way, across the line.
    Engine::GameObject* carrier = Engine::Instantiate(Bubble::ShooterBallPresenter::PlaceholderTemplate(), nullptr);
    auto* ball = carrier->GetComponentInChildren<Bubble::ShooterBallView>(true);
    ball->gameObject()->SetActive(true);
    ball->Shoot({0, 1}, 0, 0);
    // The ball gets the bubbles' own layer, so the layer alone cannot be what keeps it from ending
    // the match.
    ball->gameObject()->SetLayer(Bubble::PhysicsLayers::Of(Bubble::PhysicsLayers::BUBBLE));
    ball->transform()->SetPosition({0, 0, 0});
    scene.runner.Step();
    EXPECT_FALSE(view->IsGameOver());
    Engine::DestroyImmediate(carrier);
    // A grid bubble on the line while the shot resolves: the match ends when it is resolved.
    BubbleAt({0, 0.1f});
    scene.runner.Step();
    EXPECT_TRUE(view->IsGameOver());
    EXPECT_EQ(view->_fadeMaxScroll->color, (Engine::Color{1, 0, 0, 1}));
    // The contact is already noted by the view, yet the state stays at Shoot until the shot has
    // been resolved.
    EXPECT_EQ(scene.states->CurrentState(), State::Shoot);
    scene.states->BubbleCollision();
    scene.states->WaitingForShoot();
    EXPECT_EQ(scene.states->CurrentState(), State::GameOver);
    // The bubble still lies on the line during these frames, which would show up as further
    // GameOver entries if the end were raised again.
    scene.runner.Steps(5);
    EXPECT_EQ(std::count(states.begin(), states.end(), State::GameOver), 1);
}

TEST(LimitLine, AContactWhileWaitingOrPausedEndsTheMatchAtOnce) {
    for (bool pause : {false, true}) {
        SCOPED_TRACE(pause ? "paused" : "waiting");
        // There is no fixture here, so each pass sets the size and builds its own scene, line and
        // state machine.
        Bubble::BubbleData::SetBubbleData(0.325f);
        Scene scene(10);
        Engine::GameObject* line = Engine::Instantiate(GameOverLimitView::PlaceholderTemplate(), nullptr);
        line->SetActive(false);
        scene.presenter->_viewObject = line;
        scene.runner.Step();
        scene.states->ClickedStartGame();
        scene.Shot();
        if (pause) scene.states->RequestPause();
        // The bubble's centre lies on the line itself, at the x of a ray, and a single frame is
        // enough to end the match.
        Engine::Instantiate(BubbleItem::PlaceholderTemplate(), nullptr)->transform()->SetPosition({0.24f, 0, 0});
        scene.runner.Step();
        EXPECT_EQ(scene.states->CurrentState(), State::GameOver);
    }
}

}  // namespace
