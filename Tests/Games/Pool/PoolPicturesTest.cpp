/*
 * Checks what the player sees move on the table: rolling ball models, the white and red ball
 * pictures, the black ball's turn, the pocket label animations and the win banner. Each test
 * brings the match to a known moment, steps for a time taken mostly from the game's own duration
 * constants, and compares alpha, angle or position. Halfway samples have loose bounds, as they
 * only show that the change is gradual, and end samples are often taken 0.05 s late so that frame
 * rounding cannot miss the end. The helpers at the top turn rotations into plain degrees for these
 * comparisons.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "Engine/Core/Time.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Tests/Games/Pool/PoolFixture.h"

namespace Tests {
namespace {

using Pool::PEBall;

// How far apart two rotations are, in degrees.
float DegreesBetween(Engine::Quaternion a, Engine::Quaternion b) {
    // A quaternion and its negative are the same rotation. Without fabs such a pair would give a
    // dot of -1 and read as 360 degrees apart instead of 0.
    const float dot = std::fabs(Engine::Quaternion::Dot(a.Normalized(), b.Normalized()));
    // Rounding can push the dot slightly above 1, where acos returns NaN, hence the min. The
    // result is doubled because a quaternion's dot gives the cosine of half the angle.
    return 2 * std::acos(std::min(1.0f, dot)) * 57.29578f;
}

// The turn about z of a picture, in degrees within (-180, 180].
float TurnZ(const Engine::Transform* t) {
    // Follows where the x axis ends up, so a picture turned by -270 reads as 90. Compare results
    // through AngleGap, not by subtraction.
    const Engine::Vector3 x = t->rotation() * Engine::Vector3{1, 0, 0};
    return std::atan2(x.y, x.x) * 57.29578f;
}

float AngleGap(float a, float b) {
    // Takes the short way round the circle. For 90 against -270: 90 + 270 + 540 = 900, the
    // remainder by 360 is 180, and minus 180 leaves 0. The added 540 also keeps the argument
    // positive for the angles used here, because fmod keeps the sign of its first operand.
    float d = std::fmod(a - b + 540.0f, 360.0f) - 180.0f;
    return std::fabs(d);
}

TEST_F(PoolTest, ARollingBallTurnsItsModelAboutTheCrossOfItsVelocityByItsSpeed) {
    Open();
    PEBall* ball = Ball(3);
    ASSERT_TRUE(ball->ball3D);
    EXPECT_NEAR(ball->c, ball->ballRadius * 3.1415927f, 1e-6f);
    Engine::Transform* model = ball->ball3D->transform();
    const struct {
        Engine::Vector2 velocity;
    } cases[] = {{{3, 4}}, {{-2, 0}}, {{0, 1.5f}}, {{0, 0}}};
    for (const auto& c : cases) {
        // Alone in the open felt, so that no contact changes its course within the frame.
        ball->transform()->SetPosition({0, -1, 0});
        // Starting from no rotation makes the model's rotation after the step equal to this one
        // frame's turn.
        model->SetRotation(Engine::Quaternion::Identity());
        ball->body()->SetVelocity(c.velocity);
        runner->Step();
        // The velocity is read back after the step, so the expected values use the ball's speed at
        // that point and not the one set above.
        const Engine::Vector2 v = ball->body()->velocity();
        const float speed = v.Magnitude();
        // The axis lies in the table plane at right angles to the motion: a velocity of (3, 4)
        // gives (4, -3, 0).
        EXPECT_NEAR(ball->axis.x, v.y, 1e-5f);
        EXPECT_NEAR(ball->axis.y, -v.x, 1e-5f);
        EXPECT_EQ(ball->axis.z, 0);
        // The angle is a rate in degrees per second, so it must be multiplied by the frame time to
        // get the turn. At speed 5 it is 5 x 360 / c x 2 = 3600 / c.
        EXPECT_NEAR(ball->angle, speed * 360 / ball->c * 2, 1e-3f);
        const float turned = ball->angle * Engine::Time::deltaTime();
        if (speed > 0) {
            EXPECT_LT(DegreesBetween(model->rotation(), Engine::Quaternion::AngleAxis(turned, ball->axis)), 0.05f)
                << c.velocity.x << "," << c.velocity.y;
            // Rolling forward brings the face towards the viewer forward too.
            const Engine::Vector3 face = model->rotation() * Engine::Vector3{0, 0, -1};
            EXPECT_GT(face.x * v.x + face.y * v.y, 0);
        } else {
            // With no speed the axis is the zero vector, and the model has to stay exactly as it
            // was.
            EXPECT_LT(DegreesBetween(model->rotation(), Engine::Quaternion::Identity()), 1e-3f);
        }
    }
}

TEST_F(PoolTest, EveryBallTurnsUprightAgainOverASecondOnceTheShotHasComeToRest) {
    Open();
    PEBall* ball = Ball(5);
    Engine::Transform* model = ball->ball3D->transform();
    const Engine::Quaternion turned = Engine::Quaternion::Euler(60, 0, 30);
    model->SetRotation(turned);
    Miss();
    ASSERT_TRUE(runner->StepUntil([this] { return !play().waitingForRest(); }, 3000));
    // Untouched by the shot until it rests, then on its way back.
    EXPECT_LT(DegreesBetween(model->rotation(), turned), 5.0f);
    runner->RunFor(Pool::PEBall::GIRO_RESET / 2);
    const float halfway = DegreesBetween(model->rotation(), Engine::Quaternion::Identity());
    // Halfway the model must be more than a degree away from both ends, which rules out a jump at
    // the start or at the end.
    EXPECT_GT(halfway, 1.0f);
    EXPECT_LT(halfway, DegreesBetween(turned, Engine::Quaternion::Identity()) - 1.0f);
    runner->RunFor(Pool::PEBall::GIRO_RESET / 2 + 0.05);
    EXPECT_LT(DegreesBetween(model->rotation(), Engine::Quaternion::Identity()), 1e-2f);
}

TEST_F(PoolTest, SparesShowTheWhitePictureUntilTheyRollInAndALeavingCueBallShowsRed) {
    const struct {
        const char* name;
        // How the cue ball in play is lost: a miss charged, or potted.
        bool potted;
    } cases[] = {{"missed", false}, {"potted", true}};
    for (const auto& c : cases) {
        runner.reset();  // one application at a time
        Open();
        ASSERT_EQ(table.lives->Count(), 2);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(table.lives->Item(i)->WhiteBallAlpha(), 1) << c.name;
            ASSERT_TRUE(table.lives->Item(i)->bolaRojaSprite);
            EXPECT_FALSE(table.lives->Item(i)->bolaRojaSprite->enabled());
        }
        // Held from here because _currBall will point to the spare by the end of the pass.
        Engine::Ref<PEBall> inPlay = play()._currBall;
        EXPECT_EQ(inPlay->WhiteBallAlpha(), 0) << c.name;
        EXPECT_FALSE(inPlay->bolaRojaSprite->enabled());
        // Item(0) is looked up again after the count drops, so this handle is what follows the
        // spare that is sent in.
        Engine::Ref<PEBall> spare = table.lives->Item(0);

        // The opening shot costs nothing, so the cue ball can only be lost on the second one.
        Miss();
        ASSERT_TRUE(WaitReady());
        Miss();
        if (c.potted) Pot(inPlay.Get(), 2);
        ASSERT_TRUE(runner->StepUntil([&] { return inPlay->leaving(); }, 3000)) << c.name;
        EXPECT_TRUE(inPlay->bolaRojaSprite->enabled()) << c.name;
        EXPECT_FALSE(spare->bolaRojaSprite->enabled());
        // The spare keeps its picture until it is sent in, then loses it on the way.
        ASSERT_TRUE(runner->StepUntil([&] { return table.lives->Count() == 1; }, 3000)) << c.name;
        EXPECT_EQ(spare->WhiteBallAlpha(), 1) << c.name;
        EXPECT_EQ(table.lives->Item(0)->WhiteBallAlpha(), 1);
        runner->RunFor(Pool::PEGamePlay::WHITE_BALL_FADE / 2);
        // Strictly between the two ends: the white picture fades while the ball rolls in and is
        // not switched off.
        EXPECT_GT(spare->WhiteBallAlpha(), 0);
        EXPECT_LT(spare->WhiteBallAlpha(), 1);
        runner->RunFor(Pool::PEGamePlay::WHITE_BALL_FADE / 2 + 0.05);
        EXPECT_EQ(spare->WhiteBallAlpha(), 0) << c.name;
        ASSERT_TRUE(WaitReady());
        EXPECT_EQ(play()._currBall.Get(), spare.Get());
        // The extra ball stays put away.
        ASSERT_TRUE(table.lives->bolaExtra);
        EXPECT_FALSE(table.lives->bolaExtra->activeSelf());
    }
}

TEST_F(PoolTest, TheBlackBallPictureFadesInAndTurnsToMinus90180And270ASecondEach) {
    Open();
    Miss();
    ASSERT_TRUE(WaitReady());
    Engine::SpriteRenderer* bola8 = table.labels->Bola8.Get();
    ASSERT_TRUE(bola8);
    EXPECT_FALSE(bola8->gameObject()->activeSelf());
    Miss();
    Pot(Ball(8), 1);
    ASSERT_TRUE(runner->StepUntil([this] { return table.labels->isBola8Running(); }, 3000));
    EXPECT_TRUE(bola8->gameObject()->activeSelf());
    // Stepping stopped at the first frame that reported the turning, so the fade has barely begun.
    EXPECT_LT(bola8->color.a, 0.2f);
    const double started = Engine::Time::unscaledTime();
    auto until = [&](double seconds) {
        // Every mark is measured from the same start, so frame rounding does not add up from one
        // to the next. The 1e-6 keeps a tiny error in the summed time from costing an extra frame.
        return runner->StepUntil([&] { return Engine::Time::unscaledTime() - started >= seconds - 1e-6; }, 600);
    };
    const struct {
        double at;
        float alpha;
        float z;
    } marks[] = {{Pool::PEPocketLabels::BOLA8_FADE, 1, 0},
                 {Pool::PEPocketLabels::BOLA8_FADE + 1, 1, -90},
                 {Pool::PEPocketLabels::BOLA8_FADE + 2, 1, -180},
                 {Pool::PEPocketLabels::BOLA8_FADE + 3, 1, -270}};
    for (const auto& m : marks) {
        ASSERT_TRUE(until(m.at));
        EXPECT_NEAR(bola8->color.a, m.alpha, 1e-4f) << m.at;
        // Within the frame or two it takes to sample.
        EXPECT_LT(AngleGap(TurnZ(bola8->transform()), m.z), 3.5f) << m.at << " " << TurnZ(bola8->transform());
    }
    ASSERT_TRUE(runner->StepUntil([this] { return !table.labels->isBola8Running(); }, 600));
    EXPECT_FALSE(bola8->gameObject()->activeSelf());
}

TEST_F(PoolTest, ANewTrickShotOrPointsAnimationCompletesTheRunningOneFirst) {
    Open();
    Miss();
    ASSERT_TRUE(WaitReady());
    Pool::PEPocketLabels& labels = *table.labels;
    // Both animations obey the same rule, so each case supplies how to start it, how a label looks
    // 0.9 s in, and how it looks when finished. The finished state is also the resting one, which
    // lets the second case reuse the labels of the first.
    const struct {
        const char* name;
        std::function<void(const Pool::PEPocket*)> start;
        std::function<void(const Pool::PEPocketLabel&)> inTheMiddle;
        std::function<void(const Pool::PEPocketLabel&)> completed;
    } cases[] = {
        {"trick shot", [&](const Pool::PEPocket* p) { labels.SacaTricky(p); },
         [](const Pool::PEPocketLabel& l) {
             EXPECT_NEAR(l.textAlpha, 0, 1e-4f);
             EXPECT_GT(l.badgeAlpha, 0.5f);
         },
         [](const Pool::PEPocketLabel& l) {
             EXPECT_EQ(l.textAlpha, 1);
             EXPECT_EQ(l.badgeAlpha, 0);
         }},
        {"points", [&](const Pool::PEPocket* p) { labels.LanzaPuntos(60, p); },
         [](const Pool::PEPocketLabel& l) {
             EXPECT_NEAR(l.textAlpha, 0, 1e-4f);
             EXPECT_GT(l.pointsAlpha, 0.5f);
         },
         [&](const Pool::PEPocketLabel& l) {
             EXPECT_EQ(l.textAlpha, 1);
             EXPECT_EQ(l.pointsAlpha, 0);
             EXPECT_EQ(l.pointsScale, 0.5f);
             // The flying points finish on the score, not back at their pocket.
             EXPECT_NEAR((l.pointsPosition - labels.scoreTarget).Magnitude(), 0, 1e-4f);
         }},
    };
    for (const auto& c : cases) {
        const Pool::PEPocket* first = labels.pockets[0].Get();
        const Pool::PEPocket* second = labels.pockets[3].Get();
        c.start(first);
        runner->RunFor(0.9);
        c.inTheMiddle(*labels.Label(0));
        // No frame runs between this call and the checks below, so the first animation must be
        // completed inside the call itself.
        c.start(second);
        // The first jumped to its end at once; the second begins from the start.
        c.completed(*labels.Label(0));
        EXPECT_EQ(labels.Label(3)->textAlpha, 1) << c.name;
        runner->RunFor(0.9);
        c.inTheMiddle(*labels.Label(3));
        // The first label stays finished while the second one plays.
        c.completed(*labels.Label(0));
        // Left alone, the second animation reaches the same end without another start to push it
        // there.
        runner->RunFor(4);
        c.completed(*labels.Label(3));
    }
}

TEST_F(PoolTest, TheWinBannerFadesInThenItsShineMovesToXSixOverASecond) {
    Open();
    Engine::SpriteRenderer* banner = play().success.Get();
    Engine::SpriteRenderer* shine = play().brillo.Get();
    ASSERT_TRUE(banner && shine);
    EXPECT_FALSE(banner->gameObject()->activeSelf());
    EXPECT_FALSE(shine->gameObject()->activeSelf());
    // Taken before the win, as the reference for telling that the shine has not moved far while
    // the banner fades in.
    const float startX = shine->transform()->position().x;
    Miss();
    for (int n = 1; n <= 8; ++n) Pot(Ball(n), n % Pool::POCKET_COUNT);
    ASSERT_TRUE(runner->StepUntil([this] { return play().gameOver(); }, 3000));
    EXPECT_TRUE(banner->gameObject()->activeSelf());
    ASSERT_TRUE(runner->StepUntil([&] { return banner->color.a >= 1; }, 60));
    // The sweep follows the fade, so at full alpha the shine may have moved only by what a few
    // frames allow.
    EXPECT_NEAR(shine->transform()->position().x, startX, 0.3f);
    runner->RunFor(Pool::PEGamePlay::BRILLO_SWEEP / 2);
    const float halfway = shine->transform()->position().x;
    EXPECT_GT(halfway, startX + 1);
    EXPECT_LT(halfway, Pool::PEGamePlay::BRILLO_END_X - 1);
    runner->RunFor(Pool::PEGamePlay::BRILLO_SWEEP / 2 + 0.05);
    EXPECT_NEAR(shine->transform()->position().x, Pool::PEGamePlay::BRILLO_END_X, 1e-4f);
    // Still nothing reported: the banner's fade and the shine's sweep both fit inside WIN_DELAY.
    // The delay was already running by now, so its full length again from here is enough to pass
    // it.
    EXPECT_EQ(ends, std::vector<bool>{});
    runner->RunFor(Pool::PEGamePlay::WIN_DELAY);
    EXPECT_EQ(ends, std::vector<bool>{true});
}

}  // namespace
}  // namespace Tests
