/*
 * Drives whole frames through FrameRunner and checks what a frame promises: fixed steps, input
 * delivery, the end of destroyed objects, the manual clock, idle work and the order of systems.
 * Time moves by the amount a test passes in, so counts and dates can be stated exactly. Changes
 * asked for between or during frames, such as injected input, Destroy or a new system, are checked
 * both before and after the step that should apply them.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Time.h"
#include "Tests/Support/FrameRunner.h"

using namespace Engine;

namespace {
struct Counter : Behaviour {
    int fixed = 0, updates = 0;
    std::vector<float> deltas;
    void FixedUpdate() override { ++fixed; }
    void Update() override {
        ++updates;
        deltas.push_back(Time::deltaTime());
    }
};
}  // namespace

TEST(Frame, FixedStepsFollowScaledTimeAndStopAtTimeScaleZero) {
    Tests::FrameRunner run;
    auto* c = GameObject::Create("c")->AddComponent<Counter>();
    run.Steps(10, 0.05);  // 0.5 s at 0.02 s a step
    EXPECT_EQ(c->fixed, 25);
    Time::SetTimeScale(0);
    run.Steps(5, 0.05);
    // Scaled time stands still at 0, so the five frames add no fixed step.
    EXPECT_EQ(c->fixed, 25);
    EXPECT_EQ(c->updates, 15);  // Update still runs, with a delta of 0
    EXPECT_FLOAT_EQ(c->deltas.back(), 0.f);
    Time::SetTimeScale(0.5f);
    run.Steps(4, 0.05);
    // Four frames of 0.05 s at half speed are 0.1 s of scaled time, which is 5 more steps of 0.02
    // s.
    EXPECT_EQ(c->fixed, 30);
    // Frames are counted whatever the time scale: 10 + 5 + 4.
    EXPECT_EQ(Time::frameCount(), 19);
}

TEST(Frame, InjectedInputIsDeliveredAtTheNextFrame) {
    Tests::FrameRunner run;
    std::vector<PointerEvent::Kind> seen;
    Input::PointerEvents().Add([&](const PointerEvent& e) { seen.push_back(e.kind); });
    Input::InjectPointer({PointerEvent::Kind::Down, 0, {100, 200}});
    Input::InjectKey(KeyCode::Escape, true);
    // Injecting only queues the event, so handlers run inside a frame and not in the caller's
    // stack.
    EXPECT_TRUE(seen.empty());
    run.Step();
    EXPECT_EQ(seen, std::vector<PointerEvent::Kind>{PointerEvent::Kind::Down});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    run.Step();
    // GetKeyDown holds for the one frame of the press, while GetKey stays true until the release.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::InjectPointer({PointerEvent::Kind::Up, 0, {110, 200}});
    Input::InjectKey(KeyCode::Escape, false);
    run.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    // A lifted touch stays readable for one frame as Ended, and is gone in the next.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    run.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Frame, RefsReadEmptyOnceTheTargetIsDestroyed) {
    Tests::FrameRunner run;
    auto* go = GameObject::Create("x");
    auto* c = go->AddComponent<Counter>();
    Ref<Counter> rc(c);
    // A Ref to a derived type converts to one of its base and follows the same object, so both
    // read empty together below.
    Ref<Behaviour> rb = rc;
    Ref<GameObject> rg(go);
    EXPECT_EQ(rb.Get(), c);
    Destroy(go);
    EXPECT_TRUE(rg);  // until the end of the frame
    run.Step();
    EXPECT_FALSE(rc);
    EXPECT_FALSE(rb);
    EXPECT_FALSE(rg);
    EXPECT_EQ(rc, nullptr);
}

#include "Engine/Core/DateTime.h"

TEST(Frame, DatesFollowTheManualClock) {
    Tests::FrameRunner run;
    DateTime start = DateTime::UtcNow();
    EXPECT_EQ(start.ToRoundTrip(), "2026-01-01T00:00:00.0000000Z");
    run.RunFor(90.0, 0.25);
    // 90 s in steps of 0.25 s come out to the tick, as a quarter is exact in binary.
    EXPECT_EQ(DateTime::UtcNow().ToRoundTrip(), "2026-01-01T00:01:30.0000000Z");
}

#include <chrono>

namespace {
// Calls the wait between frames from inside a frame, which is refused.
struct WaitsInUpdate : Behaviour {
    void Update() override {
        // The deadline is far enough ahead that a wait that was not refused would visibly stall
        // the frame.
        Application::Current().WaitForNextFrame(std::chrono::steady_clock::now() + std::chrono::seconds(5));
    }
};
}  // namespace

TEST(Frame, TheWaitBetweenFramesRunsBusyServicesUpToTheDeadlineAndNeverInsideAFrame) {
    Tests::FrameRunner run;
    int turns = 0;
    bool pastDeadline = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    // The first function says whether the service is busy, the second gives it a turn with a time
    // to stop by. It reports busy until it has had two turns.
    run.app().AddIdleWork({[&] { return turns < 2; },
                           [&](std::chrono::steady_clock::time_point until) {
                               ++turns;
                               // Collected with |= so that one late limit is remembered through
                               // the later turns.
                               pastDeadline |= until > deadline;
                           }});
    run.app().WaitForNextFrame(deadline);
    EXPECT_EQ(turns, 2);  // then nothing was busy: the rest was slept
    EXPECT_FALSE(pastDeadline);

    turns = 0;
    GameObject::Create("w")->AddComponent<WaitsInUpdate>();
    run.Step();
    // The service would be busy again, so no turns means the refused wait did no idle work either.
    EXPECT_EQ(turns, 0);
    EXPECT_TRUE(run.Logged(LogType::Error, "WaitForNextFrame inside a frame"));
}

// A phase runs the systems it had when it began: one removed meanwhile still runs this time, one
// added meanwhile runs from the next frame; each keeps its order, and a system may remove itself.
TEST(Frame, SystemsAddedOrRemovedDuringAPhaseTakeEffectFromTheNextTime) {
    Tests::FrameRunner run;
    Application& app = run.app();
    using Phase = Application::Phase;
    std::vector<std::string> ran;
    // Declared ahead of the lambdas, which capture them by reference and read the ids only once a
    // frame runs.
    int second = 0, third = 0, added = 0, once = 0, inDraw = 0;
    app.AddSystem(Phase::BeginFrame, [&] {
        ran.push_back("first");
        // Limited to one frame, as the system would otherwise add another copy of itself's
        // follower each time it ran.
        if (Time::frameCount() == 1) {
            app.RemoveSystem(third);
            app.RemoveSystem(inDraw);  // another phase of the same frame: gone before it runs
            added = app.AddSystem(Phase::BeginFrame, [&] { ran.push_back("added"); });
        }
    });
    second = app.AddSystem(Phase::BeginFrame, [&] { ran.push_back("second"); });
    third = app.AddSystem(Phase::BeginFrame, [&] { ran.push_back("third"); });
    once = app.AddSystem(Phase::BeginFrame, [&] {
        ran.push_back("once");
        app.RemoveSystem(once);
    });
    inDraw = app.AddSystem(Phase::Draw, [&] { ran.push_back("draw"); });
    app.AddSystem(Phase::EndFrame, [&] { ran.push_back("end"); });

    run.Step();
    // third was removed during its own phase and still runs, while draw was removed before its
    // phase began and doesn't.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third", "once", "end"}));
    ran.clear();
    run.Step();
    // third and once are gone now, and added has its place after second.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "added", "end"}));
    ran.clear();
    app.RemoveSystem(second);
    app.RemoveSystem(added);
    app.RemoveSystem(added);  // twice, or an id never given: nothing happens
    app.RemoveSystem(9999);
    run.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "end"}));
}
