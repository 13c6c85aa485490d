/*
 * Drives the balls of a built pool table through contacts, potting, a foul and a whole repeated
 * match. Contacts are handed straight to a ball's logic, while the other tests let the runner step
 * the scene and then read positions, spares and scores. Open builds a new table each time it is
 * called, so a test that plays more than once resets the runner first and copies out what it still
 * needs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/Core/Time.h"
#include "Games/Pool/PoolLayers.h"
#include "Tests/Games/Pool/PoolFixture.h"

namespace Tests {
namespace {

using Pool::PEBall;
using Pool::PoolLayers;

// A contact as the ball hears it, from another object with a tag and a layer.
Engine::Collision2D ContactWith(Engine::Collider2D* other) {
    Engine::Collision2D c;
    c.collider = other;
    return c;
}

TEST_F(PoolTest, ContactsMakeAnObjectBallTrickyAndTheCueBallClearsIt) {
    Open();
    PEBall* one = Ball(1);
    PEBall* two = Ball(2);
    PEBall* cue = play()._currBall.Get();
    auto* cushion = Engine::GameObject::Find("Cushion")->GetComponent<Engine::BoxCollider2D>();
    ASSERT_TRUE(cushion);
    const struct {
        PEBall* receiver;
        Engine::Collider2D* other;
        // True for a contact that begins, false for one that goes on; the expected hit counts rise
        // only on a beginning contact.
        bool enter;
        bool trickyBefore, trickyAfter;
        int ballHits, borderHits;
    } cases[] = {
        {one, two->collider(), true, false, true, 1, 0},
        {one, cue->collider(), true, true, false, 1, 0},
        {one, two->collider(), false, false, true, 0, 0},  // a contact that goes on sets it too
        {one, cue->collider(), false, true, false, 0, 0},
        {one, cushion, true, true, true, 0, 1},            // a cushion leaves it as it was
        {one, cushion, false, false, false, 0, 0},
        {cue, one->collider(), true, false, false, 0, 0},  // the cue ball is never tricky
    };
    for (const auto& c : cases) {
        // The starting state is set on each pass, so no case depends on the one before. The helper
        // contact comes from whichever object ball is not the receiver, so a ball never meets
        // itself.
        if (c.trickyBefore)
            c.receiver->CollisionBallLogic(ContactWith(two == c.receiver ? one->collider() : two->collider()), false);
        else
            c.receiver->SetTrickyToFalse();
        // Cleared after the preparing contact, so the counts belong to the tested contact alone.
        c.receiver->ballHits = c.receiver->borderHits = 0;
        c.receiver->CollisionBallLogic(ContactWith(c.other), c.enter);
        EXPECT_EQ(c.receiver->GetTricky(), c.trickyAfter) << c.receiver->number() << " " << c.other->gameObject()->name();
        EXPECT_EQ(c.receiver->ballHits, c.ballHits);
        EXPECT_EQ(c.receiver->borderHits, c.borderHits);
    }
}

TEST_F(PoolTest, APottedBallFadesFasterTheFasterItDroppedAndIsGoneWithinASecond) {
    Open();
    // The two faster pairs both multiply to 0.6 (2.4 * 0.25 and 12 * 0.05), but the slowest gives
    // only 0.3, so its fade is shorter than that product would make it.
    const struct {
        float speed;
        float fade;
    } cases[] = {{0.6f, 0.5f}, {2.4f, 0.25f}, {12, 0.05f}};
    int number = 1;
    for (const auto& c : cases) {
        // Each case takes a new ball, as the previous one is gone by then.
        PEBall* ball = Ball(number++);
        ball->body()->SetVelocity({c.speed, 0});
        EXPECT_NEAR(ball->Remove(), c.fade, 1e-5f) << c.speed;
        EXPECT_TRUE(ball->leaving());
        EXPECT_EQ(ball->collider()->sharedMaterial(), ball->inactiveMaterial);
        // The reference turns false once the ball is destroyed, where the raw pointer would
        // dangle. The ball lasts twice its fade: at 0.5 it is still there after 0.95 seconds and
        // gone by 1.05.
        Engine::Ref<PEBall> kept(ball);
        runner->RunFor(2 * c.fade - 0.05);
        EXPECT_TRUE(kept) << c.speed;
        runner->RunFor(0.1);
        EXPECT_FALSE(kept) << c.speed;
    }
}

TEST_F(PoolTest, AFoulBringsTheSpareToItsPlaceOrBesideItWhenABallLiesThere) {
    for (const bool blocked : {false, true}) {
        SCOPED_TRACE(blocked);
        Open();
        Miss();
        ASSERT_TRUE(WaitReady());
        // No wait follows this shot, so both balls drop while it is still being played: ball 2 and
        // the cue ball go down in the same turn.
        Miss();
        Pot(Ball(2), 0);
        Pot(play()._currBall.Get(), 1);
        if (blocked) {
            // Ball 5 comes to rest on the cue ball's place.
            Ball(5)->transform()->SetPosition(play().startPosition + Engine::Vector3(0.1f, 0, 0));
        }
        ASSERT_TRUE(WaitReady());
        const Engine::Vector3 at = play()._currBall->transform()->position();
        const float r = play()._currBall->GetCircleColliderRadius();
        // With the place taken, the cue ball is expected three radii to the left of it, within
        // 0.2.
        EXPECT_NEAR(at.x, play().startPosition.x - (blocked ? 3 * r : 0), 0.2f);
        EXPECT_EQ(table.lives->Count(), 1);
        runner.reset();
        ends.clear();
    }
}

// Two matches on one seed with the same shots, a break into the rack among them, come out alike.
TEST_F(PoolTest, TheSameSeedAndShotsGiveTheSameRackAimResetsBallsAndScore) {
    struct Run {
        Engine::Vector3 rack;
        std::vector<float> angles;
        std::vector<Engine::Vector3> racked, places;
        int64_t score = 0;
        std::vector<float> running;
    };
    // This local name hides the fixture's play(), hence the explicit this-> inside.
    const auto play = [this] {
        Run out;
        Open();
        out.rack = table.balls->transform()->position();
        for (const auto& ball : table.balls->InstantiateBalls()) out.racked.push_back(ball->transform()->position());
        const float shots[][2] = {{0, 14}, {0, 12}, {20, 12}, {-30, 10}};
        for (const auto& shot : shots) {
            if (this->play().gameOver()) break;
            // The turn is added to the aim the seeded reset left, so a differing reset would
            // change the shot too. An entry of 20 turns it by 2 degrees, -30 by -3.
            table.rotate->SetAngle(table.rotate->angle() + shot[0] * 0.1f);
            this->play().CueForce(shot[1]);
            EXPECT_TRUE(WaitReady());
            out.angles.push_back(table.rotate->angle());
        }
        // A ball that is gone gets a far-off marker, which keeps the indices of both runs aligned
        // and counts as moved below.
        for (const auto& ball : table.balls->InstantiateBalls())
            out.places.push_back(ball ? ball->transform()->position() : Engine::Vector3(-99, -99, -99));
        out.score = table.hud->score();
        out.running = platform->runningScores;
        runner.reset();
        return out;
    };
    const Run a = play();
    // A new recorder starts the second run with an empty list of running scores.
    platform = std::make_shared<RecordingPlatform>();
    Kits::MatchPlatform::SetPlatformForTests(platform);
    const Run b = play();
    EXPECT_EQ(a.rack, b.rack);
    EXPECT_EQ(a.angles, b.angles);
    ASSERT_EQ(a.places.size(), b.places.size());
    for (std::size_t i = 0; i < a.places.size(); ++i) EXPECT_EQ(a.places[i], b.places[i]) << i;
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(a.running, b.running);
    // The break scattered the rack: the physics had something to agree on.
    int moved = 0;
    for (std::size_t i = 0; i < a.places.size(); ++i)
        if (Engine::Vector3::Distance(a.places[i], a.racked[i]) > 0.5f) ++moved;
    EXPECT_GE(moved, 3);
    // Four angles mean the match did not end early and every shot was played.
    EXPECT_EQ(a.angles.size(), 4u);
}

}  // namespace
}  // namespace Tests
