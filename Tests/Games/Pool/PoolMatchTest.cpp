/*
 * Plays whole pool matches in simulated frames and checks the rules: the seeded rack, lives,
 * scoring, pocket values, the clock, fouls and how a match ends. A test sets its platform or
 * settings first, because Open takes them up, then shoots with Miss, sinks balls with Pot and
 * steps until the table is ready or a condition holds. Results are read from the play, labels,
 * lives and HUD, while what leaves the match is read from the recording platform, ends and
 * tutorialEvents.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Core/Time.h"
#include "Games/Pool/PoolRules.h"
#include "Tests/Games/Pool/PoolFixture.h"

namespace Tests {
namespace {

TEST_F(PoolTest, TheRackMovesByTwoSeededDrawsRThenABeforeAnyOther) {
    platform->seed = 777;
    Open();
    // Replays the draws from the same seed once the table is open. The order is part of the rule:
    // radius first, then angle. Swapping these two calls would give another offset from the same
    // seed.
    VEDErire::ZuvRandom::InitState(777);
    const float r = VEDErire::ZuvRandom::Range(0.0f, table.balls->radius);
    const float a = VEDErire::ZuvRandom::Range(0.0f, 360.0f);
    const Engine::Vector2 offset = Pool::RackOffset(r, a);
    const Engine::Vector3 at = table.balls->transform()->position();
    const Engine::Vector3 start = table.balls->startPosition();
    EXPECT_NEAR(at.x - start.x, offset.x, 1e-5f);
    EXPECT_NEAR(at.y - start.y, offset.y, 1e-5f);
    EXPECT_EQ(platform->seedRequests, 1);
    EXPECT_GT(r, 0);  // the seed moves it
}

TEST_F(PoolTest, WithoutAManagerTheRackDrawsFromTheEngineSourceAndNothingIsSeeded) {
    platform->present = false;
    Engine::Random::InitState(99);
    // These draws come before Open, so the upper bound is written out as 0.5 instead of being read
    // from the rack as in the test above. The offsets agree only while the rack draws over this
    // same range.
    const float r = Engine::Random::Range(0.0f, 0.5f);
    const float a = Engine::Random::Range(0.0f, 360.0f);
    // Seeding again rewinds the source, so Open meets the very numbers drawn above. Without it the
    // rack would take the next ones in the sequence.
    Engine::Random::InitState(99);
    Open();
    const Engine::Vector2 offset = Pool::RackOffset(r, a);
    const Engine::Vector3 at = table.balls->transform()->position();
    EXPECT_NEAR(at.x - table.balls->startPosition().x, offset.x, 1e-5f);
    EXPECT_NEAR(at.y - table.balls->startPosition().y, offset.y, 1e-5f);
    EXPECT_EQ(platform->seedRequests, 0);
}

TEST_F(PoolTest, TheOpeningShotIsNeverChargedAndALaterMissChargesOnlyAfterTheHighlights) {
    Open();
    EXPECT_EQ(table.lives->Count(), 2);
    Miss();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(table.lives->Count(), 2);
    // The values appeared on the labels.
    for (int i = 0; i < Pool::POCKET_COUNT; ++i) EXPECT_EQ(table.labels->Label(i)->text, Pool::PocketValueText(i));
    // Only the two top values light up, each in its colour.
    for (const auto& pocket : table.labels->pockets) {
        EXPECT_TRUE(pocket->show());
        // Every pocket reports show(), so only the line's alpha tells which ones are lit: opaque
        // from index 4 up, clear below.
        const float alpha = pocket->index >= 4 ? 1.0f : 0.0f;
        EXPECT_NEAR(pocket->lineColor.a, alpha, 1e-4f) << pocket->index;
        if (pocket->index >= 4) {
            EXPECT_EQ(pocket->lineColor.r, pocket->ColorForIndex(pocket->index).r);
        }
    }
    EXPECT_EQ(std::count(tutorialEvents.begin(), tutorialEvents.end(), "SHOOT"), 1);

    Miss();
    ASSERT_TRUE(runner->StepUntil([this] { return !play().waitingForRest(); }, 3000));
    // The highlights show first; the charge follows 0.2 s later.
    EXPECT_EQ(table.lives->Count(), 2);
    // The extra 0.05 s carries the run past the delay, so that frame rounding cannot stop it just
    // short of the charge.
    runner->RunFor(Pool::PEPocketLabels::LINE_DELAY + 0.05);
    EXPECT_EQ(table.lives->Count(), 1);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(table.lives->Count(), 1);
    EXPECT_FALSE(play().gameOver());

    Miss();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(table.lives->Count(), 0);
    // With no spare left a miss loses at once.
    Miss();
    ASSERT_TRUE(runner->StepUntil([this] { return play().gameOver(); }, 3000));
    EXPECT_EQ(ends, std::vector<bool>{false});
    // Four shots in all: the free opening, two that take the spares from 2 to 1 to 0, and the one
    // that loses.
    EXPECT_EQ(play().shotCount(), 4);
}

TEST_F(PoolTest, OpeningThreeThenSevenScoresThirtyAndOneFortyWithTheMultiplierAtThreeInYellow) {
    Open();
    Miss();
    Pot(Ball(3), 0);
    // Two frames let the pocket register ball 3 before ball 7 goes in, which fixes the order of
    // the two scores.
    runner->Steps(2);
    Pot(Ball(7), 2);
    runner->Steps(2);
    EXPECT_EQ(table.hud->score(), 170);
    // The platform receives the running total after each ball, not the ball's own points. Ball 3
    // gives 3 x 10 = 30, ball 7 gives 7 x 10 doubled = 140, and 30 + 140 = 170.
    EXPECT_EQ(platform->runningScores, (std::vector<float>{30, 170}));
    EXPECT_EQ(play().multiplicadorGeneral, 3);
    EXPECT_EQ(play().multiplicadorGeneralText, "x3");
    EXPECT_EQ(play().multiplicadorGeneralColor, Pool::POOL_YELLOW);
    // Eight balls start on the table and two are down.
    EXPECT_EQ(play().bolasRestantesText, "6");
    // 140 is above 99: every label bursts.
    for (const auto& label : table.labels->labels()) EXPECT_GE(label->bursts, 1);
    EXPECT_EQ(table.labels->Label(2)->pointsText, "140");
    // A ball entering a second pocket counts once.
    Pot(Ball(7), 4);
    runner->Steps(2);
    EXPECT_EQ(platform->runningScores.size(), 2u);
    // The label counts up to the score.
    ASSERT_TRUE(runner->StepUntil([this] { return table.hud->shownScore() == 170; }, 600));
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(table.lives->Count(), 2);
}

TEST_F(PoolTest, TheScoreIsMirroredIntoTheStoredSettingsAndTheLanguageIsTaken) {
    withSettings = true;
    Open();
    ASSERT_TRUE(Pool::PEGameSettings::instance());
    EXPECT_EQ(Pool::PEGameSettings::instance()->currentScore, 0);
    Miss();
    Pot(Ball(4), 1);
    runner->Steps(2);
    // Ball 4 on the opening shot is worth 4 x 10 = 40, and the stored copy follows within two
    // frames, before the shot has come to rest.
    EXPECT_EQ(Pool::PEGameSettings::instance()->currentScore, 40);
    EXPECT_EQ(Engine::Preferences::GetString("language", ""), "English");
}

TEST_F(PoolTest, ATrickyOneInTheX1PocketScoresSeventySixAndCountsATrickShot) {
    Open();
    Miss();
    ASSERT_TRUE(WaitReady());
    // Ball 2 knocked into ball 1: ball 1 is tricky while the contact goes on.
    Pool::PEBall* one = Ball(1);
    Pool::PEBall* two = Ball(2);
    Miss();
    // Ball 2 starts 0.55 to the right of ball 1 and moves left at speed 1, so the contact comes
    // from the physics rather than from a flag set by hand.
    two->transform()->SetPosition(one->transform()->position() + Engine::Vector3(0.55f, 0, 0));
    two->body()->SetVelocity({-1, 0});
    // Ball 1 has to be potted while it still counts as tricky, so stepping stops at the first
    // frame that says so and the pot follows at once.
    ASSERT_TRUE(runner->StepUntil([&] { return one->GetTricky(); }, 60));
    Pot(one, 0);
    runner->Steps(2);
    // 75 for the trick shot plus 1 for ball 1 in the x1 pocket. The same ball on the opening shot
    // of the tutorial test gives 10.
    EXPECT_EQ(table.hud->score(), 76);
    EXPECT_EQ(table.manager->GetTrickyShoots(), 1);
    // The badge comes up in the value's place, then the value comes back.
    Pool::PEPocketLabel* label = table.labels->Label(0);
    ASSERT_TRUE(runner->StepUntil([&] { return label->badgeAlpha == 1; }, 60));
    EXPECT_NEAR(label->textAlpha, 0, 1e-4f);
    ASSERT_TRUE(runner->StepUntil([&] { return label->badgeAlpha == 0 && label->textAlpha == 1; }, 240));
}

TEST_F(PoolTest, PocketValuesTurnOneStepPerPottingShotSoTheFirstX1ReadsX8AfterTwo) {
    Open();
    Miss();
    ASSERT_TRUE(WaitReady());
    ASSERT_EQ(ValueOf(0), 1);
    // Each pass is one shot that pots a ball and comes to rest, so the values turn twice. Index 0
    // goes x1, x10, x8: a step down from the lowest value wraps round to the highest.
    for (int number : {1, 2}) {
        Miss();
        Pot(Ball(number), 3);
        ASSERT_TRUE(WaitReady());
        std::cerr << "after " << number << " potted " << table.pockets[3]->potted << " value0 " << ValueOf(0) << " shots " << play().shotCount() << "\n";
    }
    EXPECT_EQ(ValueOf(0), 8);
    EXPECT_EQ(ValueOf(1), 10);  // x2, x1, x10
    EXPECT_EQ(ValueOf(2), 1);
    // Label i reads the value of index i, and sits at the pocket now there.
    for (int i = 0; i < Pool::POCKET_COUNT; ++i) {
        EXPECT_EQ(table.labels->pockets[static_cast<std::size_t>(i)]->index, i);
        const Engine::Vector3 a = table.labels->Label(i)->transform()->position();
        const Engine::Vector3 b = table.labels->pockets[static_cast<std::size_t>(i)]->transform()->position();
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
    }
    // Both shots after the opening potted a ball, so neither was charged as a miss.
    EXPECT_EQ(table.lives->Count(), 2);
}

TEST_F(PoolTest, TheBlackBallTurnsTheValuesThreeStepsWithTheClockStopped) {
    Open();
    Miss();
    ASSERT_TRUE(WaitReady());
    Miss();
    Pot(Ball(8), 1);
    ASSERT_TRUE(runner->StepUntil([this] { return table.labels->isBola8Running(); }, 3000));
    // Read once the turning has begun, so this is the value at which the clock was stopped.
    const float timer = play().timer;
    EXPECT_TRUE(play().tiempoParado);
    EXPECT_FALSE(play().piecesShown);
    const double started = Engine::Time::unscaledTime();
    float lastTimer = timer;
    ASSERT_TRUE(runner->StepUntil([&] {
        // The check for the end comes before the reading, so lastTimer holds the clock's last
        // value during the turning and never one from after it restarted.
        if (!table.labels->isBola8Running()) return true;
        lastTimer = play().timer;
        return false;
    }, 600));
    EXPECT_NEAR(Engine::Time::unscaledTime() - started, 3.6, 0.05);
    EXPECT_EQ(lastTimer, timer);
    EXPECT_FALSE(play().tiempoParado);
    EXPECT_TRUE(play().piecesShown);
    // The first x1 pocket: x10, x8, x6.
    EXPECT_EQ(ValueOf(0), 6);
    ASSERT_TRUE(WaitReady());
    runner->RunFor(1);
    EXPECT_LT(play().timer, timer);
}

TEST_F(PoolTest, ClearingTheTableWinsEvenWithTheCueBallDownAndAFoulOnThatShotIsNotCharged) {
    Open();
    Miss();
    // The remainder keeps the pocket number in range while the eight balls are spread over the
    // pockets.
    for (int n = 1; n <= 8; ++n) Pot(Ball(n), n % Pool::POCKET_COUNT);
    Pot(play()._currBall.Get(), 5);
    ASSERT_TRUE(runner->StepUntil([this] { return play().gameOver(); }, 3000));
    EXPECT_EQ(table.lives->Count(), 2);
    // The match is already decided here but not yet reported: a win reaches ends only after
    // WIN_DELAY, whereas the losing tests find false there as soon as gameOver turns true.
    EXPECT_TRUE(ends.empty());
    runner->RunFor(Pool::PEGamePlay::WIN_DELAY + 0.05);
    EXPECT_EQ(ends, std::vector<bool>{true});
    // One score for each numbered ball; the potted cue ball adds none.
    EXPECT_EQ(platform->runningScores.size(), 8u);
}

TEST_F(PoolTest, ACueBallPottedWithNoSpareLeftLosesThoughBallsDropped) {
    Open();
    // Three empty shots use up both spares, since the opening one is free.
    for (int i = 0; i < 3; ++i) {
        Miss();
        ASSERT_TRUE(WaitReady());
    }
    ASSERT_EQ(table.lives->Count(), 0);
    Miss();
    Pot(Ball(4), 2);
    Pot(play()._currBall.Get(), 3);
    ASSERT_TRUE(runner->StepUntil([this] { return play().gameOver(); }, 3000));
    EXPECT_EQ(ends, std::vector<bool>{false});
    // The ball potted in the losing shot still counts towards the score.
    EXPECT_GT(table.hud->score(), 0);
}

TEST_F(PoolTest, AFoulWithASpareCostsItAndResetsTheMultiplierAfterTheBallsScored) {
    Open();
    Miss();
    ASSERT_TRUE(WaitReady());
    Miss();
    Pot(Ball(5), 1);
    Pot(Ball(6), 1);
    Pot(play()._currBall.Get(), 0);
    runner->Steps(2);
    EXPECT_TRUE(play().fouled());
    // The foul is already noted, but the multiplier stands at 3, which is 1 plus one for each
    // ball, until the shot is over. The reset therefore cannot touch points scored in the same
    // shot.
    EXPECT_EQ(play().multiplicadorGeneral, 3);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(table.lives->Count(), 1);
    EXPECT_EQ(play().multiplicadorGeneral, 1);
    EXPECT_EQ(play().multiplicadorGeneralText, "x1");
    EXPECT_EQ(play().multiplicadorGeneralColor, Engine::Color::White());
    EXPECT_FALSE(play().fouled());
    // The new cue ball is in place and solid.
    ASSERT_TRUE(play()._currBall);
    // Spares wait as triggers, which the pockets ignore, so a cue ball left as one could not be
    // potted.
    EXPECT_FALSE(play()._currBall->collider()->isTrigger());
    // The next shot pots nothing and is charged as a miss only.
    Miss();
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(table.lives->Count(), 0);
}

TEST_F(PoolTest, TheClockRunsOnlyAfterTheFirstShotAndEndsTheMatchASecondAfterZero) {
    Open();
    runner->RunFor(2);
    // The 150 seconds stand untouched until a shot is taken, however long the player waits.
    EXPECT_EQ(play().timer, 150);
    EXPECT_EQ(play().tiempoText, "2:30");
    Miss();
    runner->RunFor(1);
    EXPECT_LT(play().timer, 149.5f);
    EXPECT_EQ(platform->finalScores.size(), 0u);
    // Writing the timer directly skips most of the match and leaves half a second to run out.
    play().timer = 0.5f;
    ASSERT_TRUE(runner->StepUntil([this] { return play().tiempoParado; }, 120));
    EXPECT_EQ(play().tiempoText, "0:00");
    EXPECT_FALSE(play().gameOver());
    // 0.9 s and then 0.2 s more bracket the one-second mark: not over at 0.9, over at 1.1.
    runner->RunFor(0.9);
    EXPECT_FALSE(play().gameOver());
    runner->RunFor(0.2);
    EXPECT_TRUE(play().gameOver());
    EXPECT_EQ(ends, std::vector<bool>{false});
}

TEST_F(PoolTest, GameOverActsOnceThoughTheRestWaitItStartsDecidesAgain) {
    Open();
    play().GameOver(false);
    play().GameOver(false);
    play().GameOver(true);
    // Time passes before the check so that a second verdict arriving late, such as a delayed win
    // or the one from the rest wait, would show up in ends.
    runner->RunFor(3);
    EXPECT_EQ(ends, std::vector<bool>{false});
    EXPECT_FALSE(play().enableBoard());
}

TEST_F(PoolTest, InTheTutorialNothingIsSeededTheClockStandsAndNoScoreGoesOut) {
    Open(true);
    EXPECT_EQ(platform->seedRequests, 0);
    EXPECT_EQ(table.rotate->angle(), 90);
    Miss();
    Pot(Ball(1), 0);
    runner->RunFor(2);
    EXPECT_EQ(play().timer, 150);
    EXPECT_TRUE(platform->runningScores.empty());
    // Scoring itself still works in the tutorial: ball 1 on the opening shot shows 10 on the HUD,
    // though nothing was sent to the platform.
    EXPECT_EQ(table.hud->score(), 10);
    EXPECT_NE(std::find(tutorialEvents.begin(), tutorialEvents.end(), "POCKET"), tutorialEvents.end());
}

TEST_F(PoolTest, ASpareWaitingAsATriggerIsIgnoredByThePockets) {
    Open();
    Pool::PEBall* spare = table.lives->Item(1);
    ASSERT_TRUE(spare->collider()->isTrigger());
    Pot(spare, 4);
    // Other tests find a pot registered after two frames, so a count of 0 after five means the
    // spare was ignored, not merely unseen so far.
    runner->Steps(5);
    EXPECT_EQ(table.pockets[4]->potted, 0);
    EXPECT_FALSE(spare->leaving());
    EXPECT_EQ(table.lives->Count(), 2);
}

}  // namespace
}  // namespace Tests

namespace Tests {
namespace {

TEST_F(PoolTest, AShotOfABrokenForceIsRefusedWithAnErrorAndTheBoardStaysReady) {
    Open();
    const float bad[] = {std::nanf(""), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()};
    for (float value : bad) {
        // Errors add up over the passes, so the count is taken afresh before each shot.
        const int errors = runner->ErrorCount();
        play().CueForce(value);
        EXPECT_EQ(runner->ErrorCount(), errors + 1) << value;
        // A refused shot leaves no trace: the board stays ready, the shot is not counted and the
        // game has not started.
        EXPECT_TRUE(play().ReadyForShot());
        EXPECT_EQ(play().shotCount(), 0);
        EXPECT_FALSE(play().gameStarted);
    }
    // The table plays on.
    Miss();
    ASSERT_TRUE(WaitReady());
    // Only the real shot is counted, not the three refused ones.
    EXPECT_EQ(play().shotCount(), 1);
    const Engine::Vector3 at = play()._currBall->transform()->position();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
}

}  // namespace
}  // namespace Tests
