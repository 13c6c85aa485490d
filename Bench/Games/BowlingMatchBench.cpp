/*
 * Plays full bowling matches by injecting pointer events and reading the game's state machine to
 * decide what to do next. Small lambdas build on each other: step advances the clock and runs a
 * frame, pointer queues an event, and tap and flick combine the two. The main loop flicks when a
 * launch is ready and taps when a replay is showing. Frames, balls and points add up over all
 * iterations and are reported as averages per match.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Camera.h"
#include "Games/Bowling/BowlingKit.h"
#include "Games/Bowling/BowlingRoundsProgress.h"
#include "Games/Bowling/GameManager.h"
#include "Games/Bowling/GameStateMachine.h"
#include "Games/Bowling/InputManager.h"
#include "Games/Bowling/Lane.h"
#include "Games/Bowling/Scenes/BowlingScenes.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Tests/Games/Kits/RecordingPlatform.h"

namespace {

// One frame per fixed step.
constexpr double FRAME = 0.02;

// A seeded platform match on the lane scene with Bullet, headless: every ball grabbed, swung back
// and flicked up the screen by injected pointer input, rolled into the pins until they rest,
// counted, and its replay tapped away after a few frames, until the tenth frame is scored.
void BM_BowlingMatchWithPhysics(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    Engine::Debug::SetEnabled(false);
    int frames = 0, balls = 0, points = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The adapter and the random source keep state outside the match, so both are reset here
        // to give every iteration the same start.
        Kits::VedErireAdapter::ResetForTests();
        VEDErire::ZuvRandom::ResetForTests();
        auto platform = std::make_shared<Tests::RecordingPlatform>();
        Kits::VedErireAdapter::SetPlatformForTests(platform);
        auto clock = std::make_shared<Engine::ManualClock>();
        auto app = std::make_unique<Engine::Application>(clock);
        Engine::Screen::SetResolution(1080, 1920);
        state.ResumeTiming();

        const Bowling::BowlingLane lane = Bowling::BuildBowlingLane({});
        Bowling::GameStateMachine& machine = *lane.manager->gameStateMachine;
        // The clock moves before the step, so each frame sees 0.02 s pass. Frames run inside tap
        // and flick are counted here too.
        const auto step = [&] {
            clock->Advance(FRAME);
            app->Step();
            ++frames;
        };
        const auto pointer = [](Engine::PointerEvent::Kind kind, Engine::Vector2 at) {
            Engine::Input::InjectPointer({kind, 0, at, {}});
        };
        const auto tap = [&] {
            pointer(Engine::PointerEvent::Kind::Down, {540, 1800});
            step();
            pointer(Engine::PointerEvent::Kind::Up, {540, 1800});
            step();
        };
        // Pulls back 6 * 15 = 90 pixels from the ball's place on screen, then pushes up 34 pixels
        // a frame, which is 1700 pixels a second at this frame time. dx is the sideways drift per
        // frame.
        const auto flick = [&](float dx) {
            const Engine::Vector3 ball = lane.camera->ProjectToScreen(lane.ball->transform()->position());
            Engine::Vector2 at{ball.x, ball.y};
            pointer(Engine::PointerEvent::Kind::Down, at);
            step();
            for (int i = 0; i < 6; ++i) {
                at.y -= 15;
                pointer(Engine::PointerEvent::Kind::Move, at);
                step();
            }
            // Stops as soon as the input manager reports the release, or after 60 moves if it
            // never does.
            for (int i = 0; i < 60 && lane.input->state() != Bowling::InputState::RELEASED; ++i) {
                at = at + Engine::Vector2{dx, 34};
                pointer(Engine::PointerEvent::Kind::Move, at);
                step();
            }
            // Sent even when the ball has already gone, so that the pointer is not left down for
            // the next gesture.
            pointer(Engine::PointerEvent::Kind::Up, at);
            step();
        };
        // The match's own count: each match flicks the same sequence.
        int thrown = 0;
        step();
        Bowling::VedErireAdapter::HomeScreenRemoved();
        step();
        tap();
        // The guard counts passes of this loop, not frames: one pass with a flick runs many
        // frames.
        for (int guard = 0; guard < 40000 && machine.GetCurrentStateTag() != Bowling::GameStateTag::GAME_FINISHED;
             ++guard) {
            // Read once per pass. After a flick the machine may have moved on, but this value is
            // still LAUNCHING, so the replay check waits for the next pass.
            const Bowling::GameStateTag now = machine.GetCurrentStateTag();
            // Once the camera has cut to the throw: the flick starts where the ball is seen.
            if (now == Bowling::GameStateTag::LAUNCHING && machine.GetNextStateTag() == now &&
                machine.GetState(now)->TimeInCurrentState() > 0.05f) {
                // The drift runs through -2, -1, 0, 1 and 2 and then starts over, so the balls of
                // a match take different lines.
                flick(static_cast<float>(thrown % 5) - 2);
                ++thrown;
                ++balls;
            }
            if (now == Bowling::GameStateTag::LAUNCH_REPLAY && machine.GetState(now)->TimeInCurrentState() > 0.1f)
                tap();
            step();
        }
        // A match that hits the guard before its end adds -1000, which pulls the reported average
        // down visibly. The rounds are read before the application is torn down.
        points += lane.rounds->IsGameComplete() ? lane.rounds->FinishGameAndCalculatePoints() : -1000;
        state.PauseTiming();
        app.reset();
        Kits::VedErireAdapter::ResetForTests();
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["balls"] = benchmark::Counter(balls, benchmark::Counter::kAvgIterations);
    state.counters["points"] = benchmark::Counter(points, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BowlingMatchWithPhysics)->Unit(benchmark::kMillisecond);

}  // namespace
