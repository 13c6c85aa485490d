/*
 * Drives bubbles, score labels and pooled effects in the grid scene on a stepped clock and checks
 * their state between steps. Most tests place a lone red bubble under the panel, start a bounce or
 * a pop, advance the clock by a chosen fraction of its time and look at position and flags. The
 * ring shake instead loads a small level, because it needs real neighbours. Since effects progress
 * only as the runner steps, the length and order of the steps are part of each check.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Physics2D/Collider2D.h"
#include "Engine/UI/Text.h"
#include "Games/Bubble/Effects/MyAutoKillPooled.h"
#include "Tests/Games/Bubble/GridSceneFixture.h"

namespace Tests {
namespace {

using Bubble::BubbleColor;
using Bubble::BubbleItem;

// A lone bubble of the grid, dressed, at a panel-local position.
class BubbleItemTest : public GridScene {
protected:
    // Parents the bubble to the panel's view, so the position is panel-local, and dresses it
    // before the view is switched on.
    BubbleItem* Lone(Engine::Vector3 local) {
        Engine::GameObject* object = Engine::Instantiate(BubbleItem::PlaceholderTemplate(), presenter->_viewObject->transform());
        auto* item = object->GetComponent<BubbleItem>();
        item->SetColorType(*grid->GetBubbleData(BubbleColor::Red));
        item->SetLocalPosition(local);
        presenter->_viewObject->SetActive(true);
        return item;
    }
};

struct ExtraColliderCase {
    int x, y;
    bool extra;
    // Unused when no extra collider is expected; those rows carry 0.
    float side;  // +1 towards the right wall, -1 the left
};

class ExtraCollider : public BubbleItemTest, public ::testing::WithParamInterface<ExtraColliderCase> {};

TEST_P(ExtraCollider, OnlyTheEndsOfAHalfShiftedRowFillTheGapToTheWall) {
    const ExtraColliderCase& c = GetParam();
    // Every column but 0 gets the same right-hand position. Columns 8, 9 and 4 thus stand in one
    // place and yet differ in outcome, which shows that the coordinates decide and not the
    // position.
    const float x = c.x == 0 ? C() * 2 : Bubble::BubbleData::Diameter * 8.5f + C();
    BubbleItem* item = Lone({x, 0, 0});
    item->SetCoordinates(c.x, c.y);
    Engine::CircleCollider2D* extra = item->GetExtraCollider();
    ASSERT_EQ(extra != nullptr, c.extra);
    if (!extra) return;
    EXPECT_FALSE(extra->isTrigger());
    EXPECT_FLOAT_EQ(extra->radius(), item->_collider->radius());
    // Two radii to the side puts the extra circle edge to edge with a circle of the same size
    // centred on the bubble.
    EXPECT_FLOAT_EQ(extra->offset().x, c.side * 2 * item->_collider->radius());
    // A reset bubble must not carry the wall filler into its next cell.
    item->ResetBubble();
    EXPECT_EQ(item->GetExtraCollider(), nullptr);
}

// Odd rows are the shifted ones, with columns 0 and 8 as their ends. Row -1 counts as odd too: in
// C++ -1 % 2 is -1, so a test for a remainder of 1 would miss it.
INSTANTIATE_TEST_SUITE_P(Table, ExtraCollider,
                         ::testing::Values(ExtraColliderCase{0, 1, true, -1}, ExtraColliderCase{8, 1, true, 1},
                                           ExtraColliderCase{0, 0, false, 0}, ExtraColliderCase{8, 2, false, 0},
                                           ExtraColliderCase{9, 1, false, 0}, ExtraColliderCase{4, 3, false, 0},
                                           ExtraColliderCase{0, -1, true, -1}));

TEST_F(BubbleItemTest, TheRingShakePushesEachBandByOneOverItsRingSquared) {
    Level("5 5 5 5 5 5 5 5 5 0\n2 2 2 2 2 2 2 2 2 2\n5 5 5 5 5 5 5 5 5 0\n2 2 2 2 2 2 2 2 2 2", 4);
    Bubble::GridBubble* centre = At(4, 1);
    struct Band {
        Bubble::GridBubble* bubble;
        float ring;
    };
    // Direct neighbours are ring 2, two cells away ring 3; the ball's own ring 0 and 1 hold none.
    const std::vector<Band> bands = {{At(3, 1), 2}, {At(5, 1), 2}, {At(4, 0), 2}, {At(2, 1), 3}, {At(6, 1), 3}};
    // Confirms the layout first: each bubble must lie inside the distance limits of its ring, or
    // the expected pushes below would mean nothing.
    for (const Band& band : bands) {
        const float d = Engine::Vector3::Distance(band.bubble->GetLocalPosition(), centre->GetLocalPosition());
        const float r = band.ring;
        EXPECT_GT(d, (r - 1) * Bubble::BubbleData::Diameter - C());
        EXPECT_LT(d, r * Bubble::BubbleData::Diameter - C());
    }
    // The push's peak: half of the bounce.
    std::vector<Engine::Vector3> homes;
    // Home positions are recorded before the shake, as later checks measure from them.
    for (const Band& band : bands) homes.push_back(static_cast<BubbleItem*>(band.bubble)->transform()->localPosition());
    Panel().ReboundEffectInRing(*centre, 2);
    Panel().ReboundEffectInRing(*centre, 3);
    // One single step of half the bounce time lands on the peak. Ring 2 should then be 1/4 = 0.25
    // away from home and ring 3 1/9, about 0.111.
    runner.Step(BubbleItem::BOUNCE_TIME / 2);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        auto* item = static_cast<BubbleItem*>(bands[i].bubble);
        const float moved = Engine::Vector3::Distance(item->transform()->localPosition(), homes[i]);
        EXPECT_NEAR(moved, 1 / (bands[i].ring * bands[i].ring), 1e-3f) << "band " << i;
        EXPECT_TRUE(item->IsBouncing());
    }
    // The centre belongs to neither ring, so the shake leaves it alone.
    EXPECT_FALSE(static_cast<BubbleItem*>(centre)->IsBouncing());
    runner.RunFor(0.2);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        auto* item = static_cast<BubbleItem*>(bands[i].bubble);
        EXPECT_LT(Engine::Vector3::Distance(item->transform()->localPosition(), homes[i]), 1e-4f);
        EXPECT_FALSE(item->IsBouncing());
    }
}

TEST_F(BubbleItemTest, ABounceIsNotRestartedWhileBouncingAndStopsWhenTheBubbleIsRemoved) {
    BubbleItem* item = Lone({1, 1, 0});
    item->BounceFrom({0, 1, 0}, 2);
    // A quarter of the bounce leaves the bubble displaced and still on its way out.
    runner.Step(BubbleItem::BOUNCE_TIME / 4);
    // A second push towards the other side while bouncing: no second bounce starts.
    item->BounceFrom({2, 1, 0}, 2);
    // The flag is still set right after the second push, so it cannot show whether a new bounce
    // began; the position after the next step does.
    EXPECT_TRUE(item->IsBouncing());
    runner.Step(BubbleItem::BOUNCE_TIME / 4);
    // The first bounce was completed at once, back home, and no second one runs.
    EXPECT_NEAR(item->transform()->localPosition().x, 1, 1e-4f) << "a second bounce started";

    BubbleItem* other = Lone({3, 1, 0});
    other->BounceFrom({2, 1, 0}, 2);
    runner.Step(BubbleItem::BOUNCE_TIME / 4);
    // Removal freezes the bubble where it is in mid-bounce and does not send it home, hence the
    // exact comparison after more time has passed.
    const Engine::Vector3 where = other->transform()->localPosition();
    other->DesactiveBubble();
    EXPECT_FALSE(other->IsBouncing());
    runner.RunFor(0.3);
    EXPECT_EQ(other->transform()->localPosition(), where) << "the bounce went on after the removal";
}

TEST_F(BubbleItemTest, AScoreOfNothingOrLessIsOutlinedRedAPositiveOneYellow) {
    struct Case {
        int score;
        bool red;
    };
    Engine::GameObject* object = Engine::Instantiate(Bubble::ScoreView::PlaceholderTemplate());
    auto* view = object->GetComponent<Bubble::ScoreView>();
    // Zero is the last red score and 1 the first yellow. One view serves all four cases, so
    // Initialize has to replace the colour left by the previous score.
    for (const Case& c : {Case{-25, true}, Case{0, true}, Case{1, false}, Case{270, false}}) {
        view->Initialize(c.score);
        const Engine::Color outline = view->scoreTextBorder->color();
        const Engine::Color expected = c.red ? view->redColor : view->yellowColor;
        EXPECT_EQ(view->scoreText->text(), std::to_string(c.score));
        EXPECT_EQ(view->scoreTextBorder->text(), std::to_string(c.score));
        EXPECT_FLOAT_EQ(outline.r, expected.r) << c.score;
        EXPECT_FLOAT_EQ(outline.g, expected.g) << c.score;
    }
}

TEST_F(BubbleItemTest, TheTutorialHoldsAClustersLaterPopsButNeverOneAtExactlyATenth) {
    struct Case {
        float delay;
        bool held;
    };
    game->IsTutorial = true;
    for (const Case& c : {Case{0.1f, false}, Case{0.125f, true}, Case{0.15f, true}, Case{0.2f, true}}) {
        // The game model is shared by the four cases, so the flag is cleared before each pop.
        game->IsDoneExplossionAnimation = false;
        BubbleItem* item = Lone({1, 1, 0});
        item->SetGameData(game);
        bool done = false;
        item->DesactivateObject(c.delay, [&done] { done = true; }, {}, false, false);
        // A second is five times the longest delay, so a pop that has not finished by now is held
        // and not merely late.
        runner.RunFor(1.0);
        EXPECT_EQ(done, !c.held) << c.delay;
        if (c.held) {
            item->ContinueExplossionForTutorial();
            // Released pops get twice their delay plus a margin: 0.5 seconds for a delay of 0.2.
            // The callback writes to a local of this iteration, so it has to run before the
            // iteration ends.
            runner.RunFor(2 * c.delay + 0.1);
            EXPECT_TRUE(done) << c.delay;
        }
        EXPECT_FALSE(item->IsActive());
    }
}

TEST_F(BubbleItemTest, APooledEffectIsGivenBackAfterItsDelayAndReused) {
    Bubble::ObjectPooling* pool = main->GetPool(Bubble::PoolsId::Effects);
    Engine::GameObject* effect = pool->GetPooledObject();
    effect->SetActive(true);
    auto* kill = effect->GetComponent<Bubble::MyAutoKillPooled>();
    ASSERT_NE(kill, nullptr);
    // Stops 0.1 seconds short of the delay; the next 0.2 seconds carry the clock 0.1 past it.
    runner.RunFor(kill->Delay - 0.1);
    EXPECT_TRUE(effect->activeSelf());
    runner.RunFor(0.2);
    EXPECT_FALSE(effect->activeSelf());
    // The same object comes back, so the pool reuses the effect once it is inactive instead of
    // creating another.
    EXPECT_EQ(pool->GetPooledObject(), effect);
}

}  // namespace
}  // namespace Tests
