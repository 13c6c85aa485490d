/*
 * Steps particle systems, trails and lines through frames of exact binary length and compares
 * counts, states and points after the steps. The settings are plain fields written after the
 * component is created and before the first step, which is early enough even though a system
 * starts playing on awake. Expected numbers follow from rate, lifetime and simulated time, so
 * changing a step length or a setting means working them out again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/LineRenderer.h"
#include "Engine/Motion/ParticleSystem.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LogCapture.h"

using namespace Engine;

namespace {
constexpr double EIGHTH = 0.125;
}

TEST(ParticleSystem, CountFollowsTheRateAndLifetime) {
    struct Case {
        const char* name;
        float rate, lifetime, simulationSpeed;
        std::vector<int> counts;  // after each eighth of a second
    };
    // The counts settle at rate times lifetime. At 4 a second each step adds half a particle, so
    // one appears every second step, and with 0.5 s to live two remain. At double speed a step
    // simulates 0.25 s: one particle a step, each living four steps.
    const Case cases[] = {
        {"8 a second for 1 s", 8, 1, 1, {1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 8, 8}},
        {"4 a second for 0.5 s", 4, 0.5f, 1, {0, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {"twice as fast", 4, 1, 2, {1, 2, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4}},
    };
    for (const Case& c : cases) {
        Tests::FrameRunner run;
        auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
        ps->emission.rateOverTime = c.rate;
        ps->main.startLifetime = c.lifetime;
        ps->main.simulationSpeed = c.simulationSpeed;
        ps->main.startColor = {1, 0, 0, 1};
        EXPECT_TRUE(ps->isPlaying()) << c.name;  // plays on awake
        std::vector<int> seen;
        for (std::size_t i = 0; i < c.counts.size(); ++i) {
            run.Step(EIGHTH);
            seen.push_back(ps->particleCount());
        }
        EXPECT_EQ(seen, c.counts) << c.name;
        // The newest particle is at the back, and the rows all expect some to be alive at the end,
        // so there is one to read.
        EXPECT_EQ(ps->particles().back().startColor, (Color{1, 0, 0, 1})) << c.name;
    }
}

// Follows a system that ends by itself. Emission stops when the 1 s duration is over, at the
// fourth step, but the system counts as playing until its last particle has died, one step later.
TEST(ParticleSystem, BurstsAndTheEndOfAOneShotSystem) {
    Tests::FrameRunner run;
    auto* ps = GameObject::Create("confetti")->AddComponent<ParticleSystem>();
    ps->main.loop = false;
    ps->main.duration = 1;
    ps->main.startLifetime = 0.75f;
    ps->emission.rateOverTime = 0;
    ps->emission.SetBursts({{0, 5}, {0.5f, 3}});
    std::vector<int> counts;
    std::vector<bool> emitting, playing;
    for (int i = 0; i < 5; ++i) {
        run.Step(0.25);
        counts.push_back(ps->particleCount());
        emitting.push_back(ps->isEmitting());
        playing.push_back(ps->isPlaying());
    }
    EXPECT_EQ(counts, (std::vector<int>{5, 8, 8, 3, 0}));  // the first five live 0.75 s
    EXPECT_EQ(emitting, (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(playing, (std::vector<bool>{true, true, true, true, false}));
    EXPECT_TRUE(ps->isStopped());

    // Looping bursts come back every cycle, repeated bursts at their interval.
    ps->main.loop = true;
    // Shorter than before, with a lifetime long enough that no particle dies during the check, so
    // the count is the total emitted.
    ps->main.duration = 0.5f;
    ps->main.startLifetime = 10;
    // Time, count, cycles and interval: one particle at 0, 0.125 and 0.25 s of each 0.5 s cycle.
    // The burst due at exactly 1 s belongs to the third cycle and isn't counted yet.
    ps->emission.SetBursts({{0, 1, 3, 0.125f}});
    ps->Play();
    run.Steps(4, 0.25);  // two cycles of three repeats each
    EXPECT_EQ(ps->particleCount(), 6);
}

// Calls go to the parent system, and the checks on the child show that Pause and Stop reach it
// too.
TEST(ParticleSystem, StopPauseClearEmitAndChildren) {
    Tests::FrameRunner run;
    auto* parent = GameObject::Create("parent");
    auto* ps = parent->AddComponent<ParticleSystem>();
    auto* child = GameObject::Create("child", parent->transform())->AddComponent<ParticleSystem>();
    for (ParticleSystem* p : {ps, child}) {
        p->emission.rateOverTime = 8;
        p->main.startLifetime = 1;
        // Below the 8 that rate times lifetime would allow, so the cap decides the count.
        p->main.maxParticles = 6;
    }
    run.Steps(8, EIGHTH);
    EXPECT_EQ(ps->particleCount(), 6);  // capped
    ps->Pause();
    run.Steps(4, EIGHTH);
    EXPECT_TRUE(child->isPaused());
    EXPECT_EQ(child->particleCount(), 6);
    ps->Play();
    ps->Stop();  // the living live on; nothing new
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(child->isEmitting());
    // An explicit Stop ends playing at once, but the system isn't stopped while particles remain.
    // It is in neither state until they die within the next second.
    EXPECT_FALSE(ps->isStopped());
    EXPECT_TRUE(ps->IsAlive());
    run.Steps(8, EIGHTH);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_FALSE(ps->IsAlive());

    ps->Emit(3);  // works while stopped
    EXPECT_EQ(ps->particleCount(), 3);
    // False leaves the children out; only the parent's own count is checked here.
    ps->Clear(false);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Play();
    run.Steps(2, EIGHTH);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(child->particleCount(), 0);

    // Deactivation clears; activation plays again.
    ps->Play();
    run.Step(EIGHTH);
    parent->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    parent->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
}

TEST(ParticleSystem, UnscaledTimeKeepsGoingWhenTimeStops) {
    Tests::FrameRunner run;
    auto* scaled = GameObject::Create("scaled")->AddComponent<ParticleSystem>();
    auto* unscaled = GameObject::Create("unscaled")->AddComponent<ParticleSystem>();
    unscaled->main.useUnscaledTime = true;
    for (ParticleSystem* p : {scaled, unscaled}) p->emission.rateOverTime = 8;
    Time::SetTimeScale(0);
    // Half a second at 8 a second gives 4 particles on real time and none on scaled time.
    run.Steps(4, EIGHTH);
    EXPECT_EQ(scaled->particleCount(), 0);
    EXPECT_EQ(unscaled->particleCount(), 4);
}

// The trail adds a point when the object has moved far enough, and drops points older than its
// time. A point aged exactly 0.5 s is still kept, which is why three remain after four steps.
TEST(TrailRenderer, RecordsItsTransformAndForgetsOldPoints) {
    Tests::FrameRunner run;
    auto* go = GameObject::Create("ball");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.5f;
    trail->SetStartColor({1, 0, 0, 1});
    EXPECT_EQ(trail->startColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(trail->endColor(), Color::White());
    for (int i = 1; i <= 4; ++i) {
        go->transform()->SetPosition({static_cast<float>(i), 0, 0});
        run.Step(0.25);
    }
    // Points of the last half second: recorded at 0.5, 0.75 and 1.0 s.
    EXPECT_EQ(trail->GetPositions(), (std::vector<Vector3>{{2, 0, 0}, {3, 0, 0}, {4, 0, 0}}));
    go->transform()->SetPosition({4.25f, 0, 0});  // closer than the minimum distance
    run.Step(0.25);
    // At 1.25 s the point from 0.5 s has expired and nothing was added, leaving those at x = 3 and
    // 4.
    EXPECT_EQ(trail->positionCount(), 2);
    trail->emitting = false;
    go->transform()->SetPosition({9, 0, 0});
    run.Step(0.25);
    // Not emitting stops new points, so the jump to 9 leaves no trace, but the old ones go on
    // expiring.
    EXPECT_EQ(trail->positionCount(), 1);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST(LineRenderer, KeepsPointsWidthsAndColours) {
    Tests::FrameRunner run;
    Testing::LogCapture logs;
    auto* line = GameObject::Create("aim")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {0, 3.5f, 0});
    // The count is 2, so index 2 is out of range: it is reported as an error and doesn't lengthen
    // the line.
    line->SetPosition(2, {1, 1, 1});
    EXPECT_EQ(logs.Errors(), 1);
    EXPECT_EQ(line->GetPosition(1), (Vector3{0, 3.5f, 0}));
    line->SetStartColor({0, 1, 0, 1});
    line->SetEndColor({0, 1, 0, 0});
    // Start and end colour are the two ends of the gradient, so alpha is halfway between 1 and 0
    // here.
    EXPECT_EQ(line->colorGradient.Evaluate(0.5f), (Color{0, 1, 0, 0.5f}));
    // Shrinking cuts points from the end and keeps the first.
    line->SetPositionCount(1);
    EXPECT_EQ(line->GetPositions(), (std::vector<Vector3>{{0, 0, 0}}));
    line->SetEnabled(false);
    EXPECT_FALSE(line->enabled());
}
