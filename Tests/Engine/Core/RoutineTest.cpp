/*
 * Drives routines frame by frame and checks when they resume. Tests start a coroutine on a Host,
 * advance time with a FrameRunner, and compare what was written to a trace, a log or a counter
 * with the expected frame numbers. Within a frame the order is Update, then routines waiting for
 * the next frame, then LateUpdate, then routines waiting for the end of the frame. A routine
 * started on an active object runs at once up to its first wait, still under the number of the
 * last frame stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Tests/Support/FrameRunner.h"

using namespace Engine;

namespace {

class Host : public Behaviour {
public:
    // Host callbacks and routines both append here, so the order of the entries is the order of
    // execution within a frame.
    std::vector<std::string> trace;
    void Update() override { trace.push_back("Update" + std::to_string(Time::frameCount())); }
    void LateUpdate() override { trace.push_back("Late" + std::to_string(Time::frameCount())); }
};

// Leaves n entries, each followed by a wait, then a last one. Started in frame 1 with n = 2 it
// writes r1, r2 and end3.
Routine Frames(Host& h, int n) {
    for (int i = 0; i < n; ++i) {
        h.trace.push_back("r" + std::to_string(Time::frameCount()));
        co_await NextFrame{};
    }
    h.trace.push_back("end" + std::to_string(Time::frameCount()));
}

// The coroutine holds frames by reference, so the vector must outlive the wait.
Routine Seconds(std::vector<int>& frames, float s, bool real) {
    if (real)
        co_await WaitRealSeconds(s);
    else
        co_await WaitSeconds(s);
    frames.push_back(Time::frameCount());
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child start");
    co_await NextFrame{};
    co_await NextFrame{};
    log.push_back("child end " + std::to_string(Time::frameCount()));
}

Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent start");
    // Awaiting a Routine runs the child at once up to its first wait; the parent stays suspended
    // until the child ends.
    co_await Child(log);
    log.push_back("parent after " + std::to_string(Time::frameCount()));
}

Routine EndOfFrameRoutine(Host& h) {
    co_await EndOfFrame{};
    h.trace.push_back("eof" + std::to_string(Time::frameCount()));
}

}  // namespace

TEST(Routine, RunsAtOnceThenResumesAfterUpdateEachFrame) {
    Tests::FrameRunner run;
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    run.Step();  // frame 1
    h->StartRoutine(Frames(*h, 2));
    EXPECT_EQ(h->trace.back(), "r1");  // ran up to its first wait before StartRoutine returned
    run.Step();
    run.Step();
    run.Step();
    EXPECT_EQ(h->trace, (std::vector<std::string>{"Update1", "Late1", "r1", "Update2", "r2", "Late2",
                                                  "Update3", "end3", "Late3", "Update4", "Late4"}));
}

TEST(Routine, EndOfFrameResumesAfterLateUpdateTheSameFrame) {
    struct Starter : Behaviour {
        Host* h = nullptr;
        bool once = false;
        void Update() override {
            // exchange returns the old value, so only the first Update starts the routine.
            if (!std::exchange(once, true)) StartRoutine(EndOfFrameRoutine(*h));
        }
    };
    Tests::FrameRunner run;
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    run.Step();
    GameObject::Create("starter")->AddComponent<Starter>()->h = h;
    h->trace.clear();
    run.Step();  // started in Update of frame 2, resumed after LateUpdate of that frame
    EXPECT_EQ(h->trace, (std::vector<std::string>{"Update2", "Late2", "eof2"}));
    h->trace.clear();
    h->StartRoutine(EndOfFrameRoutine(*h));  // between frames: waits for the end of the next one
    run.Step();
    EXPECT_EQ(h->trace, (std::vector<std::string>{"Update3", "Late3", "eof3"}));
}

TEST(Routine, ScaledSecondsStopWithTimeScaleRealSecondsDoNot) {
    Tests::FrameRunner run;
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    std::vector<int> scaled, real;
    h->StartRoutine(Seconds(scaled, 1.0f, false));
    h->StartRoutine(Seconds(real, 1.0f, true));
    Time::SetTimeScale(0);
    run.RunFor(2.0, 0.25);
    EXPECT_TRUE(scaled.empty());
    ASSERT_EQ(real.size(), 1u);
    EXPECT_EQ(real[0], 4);  // 1.0 s of real time at 0.25 s a frame
    // Two frames of 0.25 s at scale 2 add 1.0 s of scaled time, just what the first routine waits
    // for; unscaled time goes from 2.0 to 2.5.
    Time::SetTimeScale(2);
    run.RunFor(0.5, 0.25);
    EXPECT_EQ(scaled.size(), 1u);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 2.5f);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-4);
}

TEST(Routine, UntilWhileAndNestedRoutines) {
    Tests::FrameRunner run;
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    bool flag = false;
    int resumedAt = -1, whileEnded = -1;
    // Captures live in the closure object, not in the coroutine frame, so the closure must still
    // exist when the routine resumes in a later frame; calling a temporary lambda would break
    // that.
    auto until = [&]() -> Routine {
        WaitUntil raised([&] { return flag; });
        co_await raised;
        resumedAt = Time::frameCount();
    };
    auto whileR = [&]() -> Routine {
        WaitWhile lowered([&] { return !flag; });
        co_await lowered;
        whileEnded = Time::frameCount();
    };
    h->StartRoutine(until());
    h->StartRoutine(whileR());
    run.Steps(3);
    EXPECT_EQ(resumedAt, -1);
    flag = true;
    run.Step();
    EXPECT_EQ(resumedAt, 4);
    EXPECT_EQ(whileEnded, 4);

    std::vector<std::string> log;
    h->StartRoutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    // The child waits twice from frame 4 on, so it ends in frame 6.
    run.Steps(2);
    EXPECT_EQ(log.back(), "parent after 6");  // the parent resumes in the frame its child ends
    EXPECT_EQ(log[2], "child end 6");
}

TEST(Routine, EndsWithItsHostAndCanBeStopped) {
    Tests::FrameRunner run;
    auto* go = GameObject::Create("h");
    auto* h = go->AddComponent<Host>();
    int ticks = 0;
    auto counter = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    };
    RoutineHandle handle = h->StartRoutine(counter());
    run.Steps(2);
    // One tick at the start and one for each of the two frames.
    EXPECT_EQ(ticks, 3);
    // Deactivating the object ends its routines for good, unlike disabling the component further
    // down.
    go->SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    go->SetActive(true);
    run.Steps(2);
    EXPECT_EQ(ticks, 3);  // not resumed on reactivation

    handle = h->StartRoutine("named", counter());
    // The start itself made the fourth tick; stopping by name prevents the next.
    h->StopRoutine("named");
    run.Step();
    EXPECT_EQ(ticks, 4);

    handle = h->StartRoutine(counter());
    h->SetEnabled(false);  // disabling the component keeps its routines
    run.Step();
    // 5 at the start, 6 in the frame that ran while the component was disabled.
    EXPECT_EQ(ticks, 6);
    h->StopAllRoutines();
    run.Step();
    EXPECT_EQ(ticks, 6);

    handle = h->StartRoutine(counter());
    // Destroy takes effect at the end of the frame, so the routine is resumed once more: 7 at the
    // start, 8 in this frame, none after.
    Destroy(go);
    run.Step();
    EXPECT_FALSE(handle.IsRunning());
    run.Step();
    EXPECT_EQ(ticks, 8);
}

TEST(Routine, ObjectsCreatedAndDestroyedInsideARoutine) {
    Tests::FrameRunner run;
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    // A Ref tests false once its object is destroyed, which makes the moment of destruction
    // visible here.
    Ref<GameObject> made;
    auto script = [&]() -> Routine {
        made = GameObject::Create("made");
        auto* inner = made->AddComponent<Host>();
        co_await NextFrame{};
        EXPECT_FALSE(inner->trace.empty());  // it started and updated in the frame after its creation
        Destroy(made.Get());
        co_await NextFrame{};
    };
    h->StartRoutine(script());
    EXPECT_TRUE(made);
    run.Step();
    EXPECT_FALSE(made);  // destroyed at the end of the frame in which the routine asked
}

TEST(Routine, StartOnInactiveObjectFailsWithError) {
    Tests::FrameRunner run;
    auto* go = GameObject::Create("h");
    auto* h = go->AddComponent<Host>();
    go->SetActive(false);
    RoutineHandle handle = h->StartRoutine(Frames(*h, 1));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(run.Logged(LogType::Error, "inactive"));
}

TEST(Routine, ExceptionEndsOnlyThatRoutine) {
    Tests::FrameRunner run;
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    auto bad = []() -> Routine {
        co_await NextFrame{};
        // Thrown in frame 1, after the first resume, so it leaves the coroutine while a frame is
        // being run and not inside StartRoutine.
        throw std::runtime_error("routine failed");
    };
    RoutineHandle handle = h->StartRoutine(bad());
    h->StartRoutine(Frames(*h, 3));
    run.Steps(4);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(run.Logged(LogType::Error, "routine failed"));
    // end3 is written two frames after the throw, which shows that the other routine was still
    // being resumed.
    EXPECT_NE(std::find(h->trace.begin(), h->trace.end(), "end3"), h->trace.end());
}

TEST(Routine, AwaitsAnAsyncOperationAndResumesTheFrameAfter) {
    Tests::FrameRunner run;
    auto* h = GameObject::Create("h")->AddComponent<Host>();
    auto op = std::make_shared<AsyncOperation>();
    int resumed = -1;
    auto wait = [&]() -> Routine {
        co_await op;
        resumed = Time::frameCount();
    };
    h->StartRoutine(wait());
    run.Steps(2);
    op->Complete();  // completes between frames 2 and 3 (as if in frame 2)
    run.Step();
    EXPECT_EQ(resumed, 3);
}
