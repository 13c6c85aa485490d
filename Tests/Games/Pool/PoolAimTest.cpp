// The aim on the table: the seeded reset after a shot, the prediction's ghost ball and guide
// lines, and the spin a shot gives the cue ball.
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Motion/LineRenderer.h"
#include "Games/Pool/PEPrediction.h"
#include "Games/Pool/Settings/PoolPreferences.h"
#include "Tests/Games/Pool/PoolFixture.h"

namespace Tests {
namespace {

// Every object ball but one put far along the top cushion, out of the aim's way.
void ClearTheWay(Pool::PoolTable& table, int keep) {
    float x = -3.4f;
    for (const auto& ball : table.balls->InstantiateBalls())
        if (ball && ball->number() != keep) {
            ball->transform()->SetPosition({x, 6.4f, 0});
            x += 0.8f;
        }
}

TEST_F(PoolTest, TheAimResetsTowardsTheTableCentreTurnedByOneSeededDraw) {
    Open();
    // Where the rack's two draws left the seeded source: the next draw turns the aim.
    struct Case {
        Engine::Vector3 at;
        float towardsCentre;  // degrees of the aim pointing at the origin
    } cases[] = {{{0, -4, 0}, 0}, {{2, 0, 0}, 90}, {{-3, 0, 0}, -90}, {{0, 5, 0}, 180}, {{2, -2, 0}, 45}};
    for (const Case& c : cases) {
        play()._currBall->transform()->SetPosition(c.at);
        table.rotate->SetTarget(play()._currBall.Get());
        const uint32_t seed = VEDErire::ZuvRandom::seed();
        // The draw the aim will make, then the same state again.
        VEDErire::ZuvRandom::InitState(seed);
        const float r = VEDErire::ZuvRandom::Range(-15.0f, 15.0f);
        VEDErire::ZuvRandom::InitState(seed);
        table.rotate->SetRandomAngle();
        // Towards the centre is 180 from b; the draw turns it and no wrap is applied.
        const float b = std::fmod(c.towardsCentre + 180 + 720, 360.0f);
        EXPECT_NEAR(table.rotate->angle(), b - (r + 180), 1e-3f) << c.at.x << "," << c.at.y;
        const Engine::Vector2 d = table.rotate->GetDirection();
        const Engine::Vector2 toCentre =
            Engine::Vector2{-c.at.x, -c.at.y} / Engine::Vector2{c.at.x, c.at.y}.Magnitude();
        EXPECT_NEAR(std::acos(std::clamp(d.x * toCentre.x + d.y * toCentre.y, -1.0f, 1.0f)) * 57.29578f,
                    std::fabs(r), 1e-2f);
    }
    EXPECT_TRUE(runner->Logged(Engine::LogType::Log, "SETTING RANDOM"));
}

TEST_F(PoolTest, WithoutATargetTheAimResetsToZeroAndDrawsNothing) {
    Open();
    table.rotate->SetAngle(40);
    const uint32_t seed = VEDErire::ZuvRandom::seed();
    VEDErire::ZuvRandom::InitState(seed);
    const float next = VEDErire::ZuvRandom::Value();
    VEDErire::ZuvRandom::InitState(seed);
    table.rotate->SetTarget(nullptr);
    table.rotate->SetRandomAngle();
    EXPECT_EQ(table.rotate->angle(), 0);
    EXPECT_EQ(VEDErire::ZuvRandom::Value(), next);
}

TEST_F(PoolTest, ThePredictionPutsTheGhostBallWhereTheCueBallTouchesTheStruckBall) {
    Open();
    ClearTheWay(table, 1);
    Pool::PEBall* one = Ball(1);
    one->transform()->SetPosition({0, 0, 0});
    const float r = one->GetCircleColliderRadius();
    // The cue ball straight below, off the line by `offset`: it meets ball 1 where the two
    // centres lie two radii apart.
    for (float offset : {0.0f, 0.2f, 0.35f, -0.45f}) {
        play()._currBall->transform()->SetPosition({offset, -4, 0});
        table.rotate->SetTarget(play()._currBall.Get());
        runner->Step();
        table.rotate->SetAngle(0);
        const Engine::Vector3 ghost = table.prediction->ghostPosition();
        EXPECT_NEAR(ghost.x, offset, 1e-2f) << offset;
        EXPECT_NEAR(ghost.y, -std::sqrt(4 * r * r - offset * offset), 2e-2f) << offset;
        EXPECT_TRUE(table.prediction->tocaBola) << offset;
        EXPECT_TRUE(one->lineaTrayectoria->enabledLine()) << offset;
        // Ball 1 leaves along the line from the contact through its centre.
        const auto& line = one->lineaTrayectoria->_direction->GetPositions();
        ASSERT_EQ(line.size(), 2u);
        const Engine::Vector3 away = line[1] - line[0];
        EXPECT_NEAR(away.x * (-ghost.y) - away.y * (-ghost.x), 0, 2e-2f) << offset;
    }
    // Aimed past every ball: the cushion takes the cast, and no guide line shows.
    table.rotate->SetAngle(90);
    EXPECT_FALSE(table.prediction->tocaBola);
    EXPECT_FALSE(one->lineaTrayectoria->enabledLine());
}

TEST_F(PoolTest, WithTheGuidesOffTheBallsLinesStayHiddenWhileThePathAndGhostShow) {
    Engine::Preferences::SetInt(Pool::PoolPreferences::GUIDES, 0);
    Open();
    ClearTheWay(table, 1);
    Ball(1)->transform()->SetPosition({0, 0, 0});
    table.rotate->SetTarget(play()._currBall.Get());
    runner->Step();
    table.rotate->SetAngle(0);
    EXPECT_TRUE(table.prediction->tocaBola);
    EXPECT_FALSE(Ball(1)->lineaTrayectoria->_direction->enabled());
    EXPECT_TRUE(table.prediction->_direction->enabled());
    EXPECT_TRUE(table.prediction->_ghostBall->activeSelf());
}

TEST_F(PoolTest, AMovedSpinMarkerSpinsTheCueBallAndReturnsToItsRest) {
    struct Case {
        float markerX;
        bool spins;
    } cases[] = {{0.04f, false}, {1.2f, true}, {-1.5f, true}};
    for (const Case& c : cases) {
        runner.reset();
        Open();
        play().circuloRojo = {c.markerX, 0.3f, 0};
        play().circuloRojoMini = {c.markerX / 6, 0.05f, 0};
        Shoot(90, 2);
        const float spin = play()._currBall->body()->angularVelocity();
        if (c.spins)
            EXPECT_GT(spin * c.markerX, 0) << c.markerX;
        else
            EXPECT_EQ(spin, 0) << c.markerX;
        EXPECT_EQ(play().circuloRojo, play().circuloRojoRest);
        EXPECT_EQ(play().circuloRojoMini, play().circuloRojoMiniRest);
    }
}

}  // namespace
}  // namespace Tests
