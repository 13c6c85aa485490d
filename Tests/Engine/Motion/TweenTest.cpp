/*
 * Plays tweens frame by frame and checks the values they write, the callbacks they fire and what
 * the Tweening queries report. A FrameRunner is made before the tweens in all tests but one,
 * because a tween created without an application is inactive from the start. Steps then move time
 * on, tweens write through a Box, a Transform or a setter lambda, and callbacks record into locals
 * that the test compares afterwards. Expected values follow from the number of frames, often with
 * a linear ease so that progress is simply elapsed time over duration.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Tween.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LogCapture.h"

using namespace Engine;

namespace {

// Four steps add up to exactly 1 s. With 0.1, ten additions give slightly less than 1 and a loop
// end would slip by a frame.
constexpr double DT = 0.25;  // exact in binary, so that loop ends fall on frames

// A float property with a count of writes.
struct Box {
    float value = 0;
    int writes = 0;
    // The closures hold the address of this Box, so it must neither move nor go away while its
    // tween can still step.
    std::function<float()> Get() {
        return [this] { return value; };
    }
    std::function<void(float)> Set() {
        return [this](float v) {
            // Each call counts, even one that writes the value already there; that is how a test
            // tells an untouched target from one rewritten in place.
            value = v;
            ++writes;
        };
    }
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Rotations equal up to the sign of the quaternion.
void ExpectSameRotation(Quaternion a, Quaternion b) {
    // For unit quaternions the dot product is the cosine of half the angle between them, and q and
    // -q are the same turn, hence the absolute value. A tolerance of 1e-4 lets through a
    // difference of about 1.6 degrees.
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    EXPECT_NEAR(std::fabs(dot), 1.f, 1e-4f);
}

}  // namespace

TEST(Tween, RunsWithTheDefaultEaseCallsBackInOrderAndIsKilledAtTheEnd) {
    Tests::FrameRunner run;
    Box box;
    std::vector<std::string> log;
    // No ease is set here, so the curve checked below is the one tweens get by default.
    Tween t = Tween::To(box.Get(), box.Set(), 10.f, 1)
                  .OnStart([&] { log.push_back("start"); })
                  .OnPlay([&] { log.push_back("play"); })
                  .OnStepComplete([&] { log.push_back("step"); })
                  .OnComplete([&] { log.push_back("complete"); })
                  .OnKill([&] { log.push_back("kill"); });
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(box.writes, 0);  // nothing moves before the first frame
    run.Step(DT);
    // OutQuad is 1 - (1 - t)^2: at t = 0.25 that is 1 - 0.5625 = 0.4375, so 4.375 of 10.
    EXPECT_FLOAT_EQ(box.value, 10 * (1 - 0.75f * 0.75f));  // OutQuad a quarter in
    EXPECT_EQ(log, (std::vector<std::string>{"start", "play"}));
    run.Steps(3, DT);
    EXPECT_FLOAT_EQ(box.value, 10);
    // The last frame fires three callbacks, and their order matters: the step ends first, then the
    // whole tween, and the kill comes last.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "play", "step", "complete", "kill"}));
    EXPECT_FALSE(t.IsActive());
    // The handle still answers for a tween that has been killed, so completion can be asked about
    // afterwards.
    EXPECT_TRUE(t.IsComplete());
    run.Step(DT);
    // Four frames made four writes; the fifth frame adds none because the tween is gone.
    EXPECT_EQ(box.writes, 4);
    EXPECT_EQ(Tweening::TotalActiveTweens(), 0);
}

TEST(Tween, LoopsByCountAndType) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        std::vector<float> values;  // after each quarter second, linear 0 -> 1 over 1 s
        int steps;
        bool completes;
    };
    // On a frame that falls on an inner loop end, Restart already shows the start of the next
    // pass, so the fourth value is 0, not 1; only the final end rests on 1. Yoyo runs every second
    // pass backwards, so two loops finish at 0 and three at 1. Incremental adds the whole change
    // per pass: a quarter into the second pass gives 1 + 0.25. The endless case covers 12 frames,
    // or 3 s, and so counts three steps without completing.
    const Case cases[] = {
        {"restart", 2, LoopType::Restart, {0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 1}, 2, true},
        {"yoyo", 2, LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0}, 2, true},
        {"yoyo three",
         3,
         LoopType::Yoyo,
         {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f, 0.5f, 0.75f, 1},
         3,
         true},
        {"incremental", 2, LoopType::Incremental, {0.25f, 0.5f, 0.75f, 1, 1.25f, 1.5f, 1.75f, 2}, 2, true},
        {"endless",
         -1,
         LoopType::Restart,
         {0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 0},
         3,
         false},
    };
    for (const Case& c : cases) {
        Tests::FrameRunner run;
        Box box;
        int steps = 0, completes = 0;
        Tween t = Tween::To(box.Get(), box.Set(), 1.f, 1)
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type)
                      .OnStepComplete([&] { ++steps; })
                      .OnComplete([&] { ++completes; });
        std::vector<float> seen;
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            run.Step(DT);
            seen.push_back(box.value);
        }
        for (std::size_t i = 0; i < c.values.size(); ++i)
            EXPECT_NEAR(seen[i], c.values[i], 1e-5) << c.name << " " << i;
        EXPECT_EQ(steps, c.steps) << c.name;
        EXPECT_EQ(completes, c.completes ? 1 : 0) << c.name;
        EXPECT_EQ(t.IsActive(), !c.completes) << c.name;
        // Duration counts all loops unless told otherwise: two passes of 1 s give 2, and an
        // endless tween gives infinity.
        EXPECT_EQ(t.Duration(), c.loops < 0 ? INFINITY : static_cast<float>(c.loops)) << c.name;
    }
}

TEST(Tween, DelayHoldsTheTargetUntouchedAndStartsAfterIt) {
    Tests::FrameRunner run;
    // A start other than 0 shows that the start value is read through the getter.
    Box box{5};
    int starts = 0;
    Tween::To(box.Get(), box.Set(), 6.f, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
    run.Step(DT);
    EXPECT_EQ(box.writes, 0);
    EXPECT_EQ(starts, 0);
    // Two frames use up the 0.5 s exactly, leaving no time for movement, so the setter may run but
    // only with 5. The next frame is the first to move: 5 + 0.25 * 1.
    run.Step(DT);  // the delay is over: the tween starts at its start value
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(box.value, 5);
    run.Step(DT);
    EXPECT_FLOAT_EQ(box.value, 5.25f);
    // Seven frames make 1.75 s, which is 1.25 s past the delay, so the tween has ended and has
    // started only once.
    run.Steps(4, DT);
    EXPECT_FLOAT_EQ(box.value, 6);
    EXPECT_EQ(starts, 1);
}

TEST(Tween, UnscaledTweensAndDelayedCallsRunWhenTimeIsStopped) {
    Tests::FrameRunner run;
    Box scaled, unscaled;
    Tween::To(scaled.Get(), scaled.Set(), 1.f, 1).SetEase(Ease::Linear);
    // SetUpdate(true) makes the tween, its delay included, run on time that ignores the time
    // scale.
    Tween::To(unscaled.Get(), unscaled.Set(), 1.f, 1).SetEase(Ease::Linear).SetUpdate(true).SetDelay(0.25f);
    int calls = 0, scaledCalls = 0;
    // Delayed calls ignore the time scale by default; the final false in the next one ties it to
    // scaled time.
    Tween::DelayedCall(0.5f, [&] { ++calls; });
    Tween::DelayedCall(
        0.5f, [&] { ++scaledCalls; }, false);
    // Set after the tweens exist, so the scale has to be applied as they play, not when they are
    // created.
    Time::SetTimeScale(0);
    run.Steps(3, DT);
    EXPECT_EQ(scaled.value, 0);
    // Three frames are 0.75 s of unscaled time; less the 0.25 s delay, that leaves half of the 1 s
    // tween.
    EXPECT_FLOAT_EQ(unscaled.value, 0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scaledCalls, 0);
    Time::SetTimeScale(2);
    run.Step(DT);
    // One frame at scale 2 counts as 0.5 s: half the scaled tween, and just enough for the scaled
    // call.
    EXPECT_FLOAT_EQ(scaled.value, 0.5f);
    EXPECT_EQ(scaledCalls, 1);
}

TEST(Tween, PlayingRateOfOneTweenAndOfAll) {
    Tests::FrameRunner run;
    Box fast, slow;
    Tween::To(fast.Get(), fast.Set(), 1.f, 1).SetEase(Ease::Linear).SetTimeScale(2);
    Tween::To(slow.Get(), slow.Set(), 1.f, 1).SetEase(Ease::Linear);
    // The global rate also reaches tweens that already exist and multiplies with their own: 0.25 *
    // 2 * 0.5 = 0.25 for the fast one, 0.25 * 0.5 = 0.125 for the slow one.
    Tweening::Defaults().timeScale = 0.5f;
    run.Step(DT);
    EXPECT_FLOAT_EQ(fast.value, 0.25f);
    EXPECT_FLOAT_EQ(slow.value, 0.125f);
}

TEST(Tween, KillAndCompleteByIdByTargetAndAll) {
    Tests::FrameRunner run;
    auto* holder = GameObject::Create("holder");
    Box a, b, c, d;
    std::vector<std::string> log;
    // The name is captured by value because the callbacks outlive this call; the log is shared by
    // reference so that the order across tweens shows.
    auto track = [&log](Tween t, std::string name) {
        t.OnComplete([&log, name] { log.push_back(name + " complete"); }).OnKill([&log, name] {
            log.push_back(name + " kill");
        });
    };
    track(Tween::To(a.Get(), a.Set(), 1.f, 1).SetId("a"), "a");
    track(Tween::To(b.Get(), b.Set(), 1.f, 1).SetId(7), "b");
    track(Tween::To(holder, c.Get(), c.Set(), 1.f, 1), "c");
    // This one has both an id and a target, so it can be found by either, while \"c\" has only the
    // target.
    track(Tween::To(d.Get(), d.Set(), 1.f, 1).SetId("d").SetTarget(holder), "d");
    run.Step(DT);
    EXPECT_TRUE(Tweening::IsTweening("a"));
    EXPECT_TRUE(Tweening::IsTweening(holder));
    EXPECT_EQ(Tweening::TweensByTarget(holder).size(), 2u);

    // Kill returns how many tweens it ended. Without the complete flag the tween stops where it
    // is, and only its kill callback runs.
    EXPECT_EQ(Tweening::Kill("a"), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a kill"}));
    EXPECT_FALSE(Tweening::IsTweening("a"));

    EXPECT_EQ(Tweening::Kill(7, true), 1);  // completed first
    EXPECT_FLOAT_EQ(b.value, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a kill", "b complete", "b kill"}));

    // With both a target and an id given, a tween must match both: \"nope\" finds nothing although
    // the holder has two tweens, and \"d\" takes just one. The call by target alone then gets the
    // one left.
    EXPECT_EQ(Tweening::Kill(holder, "nope", false), 0);
    EXPECT_EQ(Tweening::Kill(holder, "d", false), 1);
    EXPECT_EQ(Tweening::Kill(holder), 1);
    EXPECT_FALSE(Tweening::IsTweening(holder));
    // Killed after a single frame without completing, so it stays part of the way.
    EXPECT_LT(c.value, 1);
    EXPECT_EQ(Tweening::TotalActiveTweens(), 0);

    Box e, f;
    Tween::To(e.Get(), e.Set(), 3.f, 1).SetId("done");
    Tween endless = Tween::To(f.Get(), f.Set(), 1.f, 1).SetLoops(-1);
    // Completing jumps to the end value without a frame, and the automatic kill follows at once,
    // which is why the id is no longer found.
    EXPECT_EQ(Tweening::Complete("done"), 1);
    EXPECT_FLOAT_EQ(e.value, 3);
    EXPECT_FALSE(Tweening::IsTweening("done"));
    endless.Complete();  // endless loops never complete
    EXPECT_TRUE(endless.IsActive());
    EXPECT_EQ(Tweening::KillAll(), 1);
    EXPECT_FALSE(endless.IsActive());
}

TEST(Tween, DestroyedTargetIsKilledWithoutBeingTouched) {
    Tests::FrameRunner run;
    Testing::LogCapture logs;
    auto* go = GameObject::Create("mover");
    Transform* tr = go->transform();
    bool called = false;
    Tween move =
        Tween::LocalMove(tr, {10, 0, 0}, 1).OnComplete([&] { called = true; }).OnKill([&] { called = true; });
    Box box;
    // The box outlives the object, so a write after the target is gone would show in its count.
    // The object is only the tween's target here, not what it writes to.
    Tween generic = Tween::To(go, box.Get(), box.Set(), 1.f, 1);
    auto* other = GameObject::Create("paused");
    Tween paused = Tween::Move(other->transform(), {1, 1, 1}, 1);
    paused.Pause();
    run.Step(DT);
    // Taken after one live frame, so that the later comparison covers only what happens once the
    // object is destroyed.
    int writes = box.writes;
    DestroyImmediate(go);  // its memory goes now: a touch would be caught by the address checker
    DestroyImmediate(other);
    run.Step(DT);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(generic.IsActive());
    EXPECT_FALSE(paused.IsActive());
    // Losing the target is not an ordinary kill: neither the complete nor the kill callback runs.
    EXPECT_FALSE(called);
    EXPECT_EQ(box.writes, writes);
    // A line for each playing tween the check caught; none for the paused one.
    EXPECT_EQ(logs.Warnings(), 2);
    EXPECT_TRUE(logs.Has(LogType::Warning, "target was destroyed"));
    run.Step(DT);
    // The caught tweens are gone after one warning each; another frame does not report them again.
    EXPECT_EQ(logs.Warnings(), 2);
}

TEST(Tween, FromRelativeAndChangedStartValues) {
    Tests::FrameRunner run;
    Transform* t = GameObject::Create("t")->transform();
    t->SetLocalPosition({1, 2, 3});
    // From swaps the ends: the tween starts at the given (5, 2, 3) and returns to the (1, 2, 3) it
    // found, passing x = 3 halfway.
    Tween::LocalMove(t, {5, 2, 3}, 1).SetEase(Ease::Linear).From();
    ExpectNear(t->localPosition(), {5, 2, 3});  // sent to the end value at once
    run.Steps(2, DT);
    ExpectNear(t->localPosition(), {3, 2, 3});
    run.Steps(2, DT);
    ExpectNear(t->localPosition(), {1, 2, 3});

    // Relative makes 4 an offset, so x ends at 1 + 4 = 5.
    Tween::LocalMoveX(t, 4, 1).SetEase(Ease::Linear).SetRelative();
    run.Steps(4, DT);
    ExpectNear(t->localPosition(), {5, 2, 3});

    Box box{0};
    // From with a value replaces only the start: 6 to 10, so 8 at half time.
    Tween::To(box.Get(), box.Set(), 10.f, 1).SetEase(Ease::Linear).From(6.f);
    EXPECT_FLOAT_EQ(box.value, 6);
    run.Steps(2, DT);
    EXPECT_FLOAT_EQ(box.value, 8);

    Box looped{0};
    Tweener<float> loop = Tween::To(looped.Get(), looped.Set(), 1.f, 1).SetEase(Ease::Linear).SetLoops(-1);
    // Attached in a separate statement, once loop holds its tween, since the callback reaches the
    // tween through that variable. It runs at the end of each pass and gives the next one a new
    // start and length.
    loop.OnStepComplete([&loop] { loop.ChangeStartValue(0.5f, 0.5f); });
    run.Steps(4, DT);  // first pass 0 -> 1 over 1 s, then 0.5 -> 1 over 0.5 s
    run.Step(DT);
    // The fifth frame is 0.25 s into a pass of 0.5 s: halfway from 0.5 to 1.
    EXPECT_FLOAT_EQ(looped.value, 0.75f);
    // Passing false leaves out the loops; counting them would give infinity.
    EXPECT_FLOAT_EQ(loop.Duration(false), 0.5f);
}

TEST(Tween, RotationsTurnTheShortWayOrThroughTheWholeAngle) {
    Tests::FrameRunner run;
    Transform* t = GameObject::Create("t")->transform();
    t->SetLocalRotation(Quaternion::Euler(10, 20, 30));
    Tween::LocalRotate(t, {10, 20, 60}, 1).SetEase(Ease::Linear);
    run.Steps(2, DT);
    ExpectSameRotation(t->localRotation(), Quaternion::Euler(10, 20, 45));

    Transform* s = GameObject::Create("s")->transform();
    Tween::Rotate(s, {0, 0, -90}, 1).SetEase(Ease::Linear);  // from 0: a quarter turn back, not three forward
    run.Steps(2, DT);
    // The long way round would stand at 135 degrees here.
    ExpectSameRotation(s->rotation(), Quaternion::Euler(0, 0, -45));

    Transform* w = GameObject::Create("w")->transform();
    std::vector<Quaternion> seen;
    // FastBeyond360 keeps the full angle instead of reducing it to the nearest equal turn, which
    // for 720 would be no turn at all.
    Tween::LocalRotate(w, {0, 0, 720}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear).OnUpdate([&] {
        seen.push_back(w->localRotation());
    });
    run.Steps(4, DT);
    ASSERT_EQ(seen.size(), 4u);
    ExpectSameRotation(seen[0], Quaternion::Euler(0, 0, 180));  // half a turn a quarter in: two turns in all
    // 360 degrees looks like no rotation, which is why the first sample at 180 is the one that
    // proves the turning.
    ExpectSameRotation(seen[1], Quaternion::Identity());
    ExpectSameRotation(seen[3], Quaternion::Identity());
}

TEST(Tween, PunchesAndShakesStayWithinTheirStrengthAndEndWhereTheyBegan) {
    Tests::FrameRunner run;
    // A fixed seed gives the shake the same random path on each run.
    Tweening::SetRandomSeed(42);
    Transform* p = GameObject::Create("punched")->transform();
    Transform* s = GameObject::Create("shaken")->transform();
    s->SetLocalPosition({3, 4, 5});
    // Begins at the resting scale of 1, so lowest changes only if the scale swings below it.
    float largest = 0, lowest = 1;
    bool beyondStrength = false, depthMoved = false;
    Tween::PunchScale(p, {0.5f, 0.5f, 0}, 1, 10, 1).OnUpdate([&] {
        largest = std::max(largest, p->localScale().x);
        lowest = std::min(lowest, p->localScale().x);
    });
    Tween::ShakePosition(s, 1, Vector3{2, 2, 0}, 10, 90).OnUpdate([&] {
        Vector3 d = s->localPosition() - Vector3{3, 4, 5};
        beyondStrength |= std::fabs(d.x) > 2 + 1e-4f || std::fabs(d.y) > 2 + 1e-4f;
        // Compared exactly, without a tolerance: an axis of strength 0 must not drift even by
        // rounding.
        depthMoved |= d.z != 0;
    });
    // Small steps, because samples a quarter second apart could miss the swings of a vibrato of
    // 10.
    for (int i = 0; i < 60; ++i) run.Step(1.0 / 60);
    EXPECT_GT(largest, 1.2f);  // swings out towards the punch
    EXPECT_LT(lowest, 0.95f);  // and back past the start
    // The scale starts at 1 and the punch is 0.5, so 1.5 is the limit.
    EXPECT_LE(largest, 1.5f + 1e-4f);
    ExpectNear(p->localScale(), {1, 1, 1});
    EXPECT_FALSE(beyondStrength);
    EXPECT_FALSE(depthMoved);
    ExpectNear(s->localPosition(), {3, 4, 5});

    // Vibrato 0 and no elasticity: out once and straight back.
    Transform* q = GameObject::Create("q")->transform();
    float qLowest = 1;
    Tween::PunchScale(q, {0.3f, 0.3f, 0}, 0.5f, 0, 0).OnUpdate([&] {
        qLowest = std::min(qLowest, q->localScale().x);
    });
    run.Steps(2, DT);
    // Without elasticity the scale must not swing back past its start.
    EXPECT_GE(qLowest, 1.f - 1e-5f);
    ExpectNear(q->localScale(), {1, 1, 1});
}

TEST(Tween, PauseRestartRewindAndGoto) {
    Tests::FrameRunner run;
    Box box;
    std::vector<std::string> log;
    Tween t = Tween::To(box.Get(), box.Set(), 1.f, 1)
                  .SetEase(Ease::Linear)
                  .SetAutoKill(false)
                  .OnPlay([&] { log.push_back("play"); })
                  .OnPause([&] { log.push_back("pause"); })
                  .OnComplete([&] { log.push_back("complete"); });
    run.Step(DT);
    t.Pause();
    run.Steps(2, DT);
    EXPECT_FLOAT_EQ(box.value, 0.25f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    run.Steps(3, DT);
    EXPECT_FLOAT_EQ(box.value, 1);
    EXPECT_TRUE(t.IsActive());  // kept: no automatic kill
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FLOAT_EQ(t.ElapsedPercentage(), 1);

    // Goto writes the value at once, with no frame needed, and without its second argument leaves
    // the tween paused.
    t.Goto(0.5f);
    EXPECT_FLOAT_EQ(box.value, 0.5f);
    EXPECT_FALSE(t.IsPlaying());
    t.Rewind();
    EXPECT_FLOAT_EQ(box.value, 0);
    EXPECT_FALSE(t.IsComplete());
    // Unlike Rewind, Restart also plays, so the next frame moves again from 0.
    t.Restart();
    run.Step(DT);
    EXPECT_FLOAT_EQ(box.value, 0.25f);
    t.Goto(2, true);  // past the end: completes
    EXPECT_FLOAT_EQ(box.value, 1);
    // Goto and Rewind add no pause entries. The third play comes from Restart; the last Goto adds
    // only a completion, as the tween was already playing.
    EXPECT_EQ(log, (std::vector<std::string>{"play", "pause", "play", "complete", "play", "complete"}));
}

TEST(Tween, RoutineWaitsForCompletionOrKill) {
    struct Waiter : Behaviour {
        std::vector<int> frames;
        // The handle is taken by value, so the coroutine keeps its own copy while it is suspended.
        Routine Wait(Tween t, bool kill) {
            if (kill)
                co_await t.WaitForKill();
            else
                co_await t.WaitForCompletion();
            frames.push_back(Time::frameCount());
        }
    };
    Tests::FrameRunner run;
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    Box a, b;
    Tween done = Tween::To(a.Get(), a.Set(), 1.f, 0.5f);
    // At 5 s it cannot finish within this test's three frames, so only the explicit Kill can end
    // the wait.
    Tween killed = Tween::To(b.Get(), b.Set(), 1.f, 5);
    w->StartRoutine(w->Wait(done, false));
    w->StartRoutine(w->Wait(killed, true));
    run.Steps(2, DT);  // frame 2 completes the tween after the routines ran
    EXPECT_TRUE(w->frames.empty());
    killed.Kill();
    run.Step(DT);
    // Both waits resume in frame 3: one tween completed late in frame 2, the other was killed
    // between the frames.
    EXPECT_EQ(w->frames, (std::vector<int>{3, 3}));
}

TEST(Tween, GenericFadeValueAndAxisTweensLeaveTheRestAlone) {
    Tests::FrameRunner run;
    Color color{1, 0.5f, 0.25f, 1};
    auto* owner = GameObject::Create("graphic");
    Tween::Fade(
        owner, [&] { return color; }, [&](Color c) { color = c; }, 0, 1)
        .SetEase(Ease::Linear);
    std::vector<float> values;
    Tween::Value(10, 20, 1, [&](float v) { values.push_back(v); }).SetEase(Ease::Linear);
    auto* rect = GameObject::CreateUI("rect")->transform();
    // The cast is unchecked and relies on CreateUI giving its object a RectTransform.
    auto* rt = static_cast<RectTransform*>(rect);
    rt->SetAnchoredPosition({5, 7});
    Tween::AnchorPosY(rt, 11, 1).SetEase(Ease::Linear);
    run.Steps(2, DT);
    // The fade passes whole colours through the getter and setter, yet only alpha may change: 1 to
    // 0, so 0.5 halfway. Likewise y goes from 7 to 9 on its way to 11 while x keeps its 5.
    EXPECT_EQ(color, (Color{1, 0.5f, 0.25f, 0.5f}));
    EXPECT_EQ(values, (std::vector<float>{12.5f, 15}));
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{5, 9}));
}

TEST(Tween, SettingsAndCapacity) {
    Tests::FrameRunner run;
    Tweening::SetTweensCapacity(200, 125);
    EXPECT_EQ(Tweening::Capacity().tweeners, 200);
    EXPECT_EQ(Tweening::Capacity().sequences, 125);
    // Ease and automatic kill are set before the tween is created so that it takes them up.
    Tweening::Defaults().ease = Ease::Linear;
    Tweening::Defaults().autoKill = false;
    Box box;
    Tween t = Tween::To(box.Get(), box.Set(), 1.f, 1);
    run.Steps(4, DT);
    EXPECT_FLOAT_EQ(box.value, 1);
    run.Step(DT);
    EXPECT_TRUE(t.IsActive());  // the default automatic kill was switched off
    // A finished tween that is kept counts as active but not as playing.
    EXPECT_EQ(Tweening::PlayingTweens().size(), 0u);
    EXPECT_EQ(Tweening::TotalActiveTweens(), 1);
}

TEST(Tween, WithoutAnApplicationNothingPlaysAndNothingThrows) {
    // The error below is expected, so the console echo is off for this test and switched back on
    // at its end.
    Debug::SetConsoleEcho(false);
    Testing::LogCapture logs;
    Box box;
    // There is no FrameRunner here: the handle comes back inactive, and later calls on it must do
    // nothing.
    Tween t = Tween::To(box.Get(), box.Set(), 1.f, 1).SetEase(Ease::InQuad).OnComplete([] {});
    EXPECT_FALSE(t.IsActive());
    t.Complete();
    EXPECT_EQ(box.writes, 0);
    EXPECT_EQ(Tweening::Kill("x"), 0);
    EXPECT_TRUE(logs.Has(LogType::Error, "no application"));
    // A handle that never had a tween accepts the same calls, chained ones included.
    Tween empty;
    empty.Kill();
    empty.SetLoops(3).SetId("nothing");
    EXPECT_FALSE(empty.IsActive());
    Debug::SetConsoleEcho(true);
}

TEST(Tween, CallbacksMayKillOrRestartTheirOwnTween) {
    Tests::FrameRunner run;
    Box stopped, replayed;
    Tween self;
    // Declared first and assigned afterwards because the callback needs the handle of the very
    // tween being built.
    self = Tween::To(stopped.Get(), stopped.Set(), 1.f, 1).SetEase(Ease::Linear).OnUpdate([&] {
        if (stopped.value >= 0.5f) self.Kill();  // the pattern of a row that gives up past a limit
    });
    int passes = 0;
    Tween again;
    again = Tween::To(replayed.Get(), replayed.Set(), 1.f, 0.5f)
                .SetEase(Ease::Linear)
                .SetAutoKill(false)
                .OnComplete([&] {
                    // The first and second completions restart the tween and the third lets it
                    // rest. Automatic kill is off so that the tween is still there to restart.
                    if (++passes < 3) again.Restart();
                });
    run.Steps(8, DT);
    // The limit is reached in the second frame; the six frames after it must not move the value.
    EXPECT_FLOAT_EQ(stopped.value, 0.5f);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(passes, 3);
    EXPECT_TRUE(again.IsComplete());
}

TEST(Tween, PlayingTweensFoundByIdAreThoseNotYetComplete) {
    Tests::FrameRunner run;
    Box a, b, c;
    Tween::To(a.Get(), a.Set(), 1.f, 0.5f).SetId("step");
    Tween::To(b.Get(), b.Set(), 1.f, 1).SetId("step").SetDelay(0.5f);
    Tween paused = Tween::To(c.Get(), c.Set(), 1.f, 1).SetId("step");
    paused.Pause();
    EXPECT_EQ(Tweening::TweensById("step").size(), 3u);
    // The delayed tween counts as playing although it has not begun to move; only the paused one
    // is left out.
    EXPECT_EQ(Tweening::TweensById("step", true).size(), 2u);
    EXPECT_TRUE(Tweening::IsTweening("step", true));
    run.Steps(2, DT);
    EXPECT_EQ(Tweening::TweensById("step", true).size(), 1u);
    // Six frames in all make 1.5 s, which covers the second tween's 0.5 s delay and its 1 s run.
    run.Steps(4, DT);
    EXPECT_FALSE(Tweening::IsTweening("step", true));
    EXPECT_TRUE(Tweening::IsTweening("step"));  // the paused one still exists
}
