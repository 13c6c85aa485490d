#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Games/Bubble/Models/GameData.h"
#include "Games/Bubble/Scene/BubbleScene.h"
#include "Games/Bubble/Scene/MatchDriver.h"
#include "Games/Kits/MatchPlatform.h"
#include "Tests/Games/Kits/RecordingPlatform.h"

namespace {

// Where the scripted player aims, in turn: straight, to both sides and off both walls.
constexpr std::array<Engine::Vector3, 6> TARGETS{
    {{0, 3, 0}, {-2.2f, 4, 0}, {2.6f, 3.5f, 0}, {-4.5f, 0, 0}, {1, 5, 0}, {4.5f, 0.5f, 0}}};
// The frames of the benchmark's clock; the physics runs its fixed steps within them.
constexpr double FRAME = 1.0 / 30.0;
constexpr double PLAYED_SECONDS = 300;

// 300 seconds of seeded matches played headless with the real aim and flight, a new match built
// when one ends, on a 1080 x 1920 screen.
void BM_BubbleMatches300Seconds(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    Engine::Debug::SetEnabled(false);
    auto platform = std::make_shared<Tests::RecordingPlatform>();
    platform->seed = 90417;
    Kits::MatchPlatform::SetPlatformForTests(platform);
    int matches = 0, shots = 0, score = 0;
    for (auto _ : state) {
        auto clock = std::make_shared<Engine::ManualClock>();
        double played = 0;
        matches = shots = score = 0;
        while (played < PLAYED_SECONDS) {
            auto app = std::make_unique<Engine::Application>(clock);
            Engine::Screen::SetResolution(1080, 1920);
            Bubble::BuildBubbleScene();
            Bubble::MatchDriver driver([&] {
                clock->Advance(FRAME);
                app->Step();
                played += FRAME;
            });
            ++matches;
            if (!driver.Start()) break;
            // A target the aim refuses (a wall met too flat) gives way to the next one.
            for (std::size_t turn = 0; played < PLAYED_SECONDS && driver.CurrentState() != Bubble::State::GameOver;
                 ++turn)
                if (driver.Play({TARGETS[turn % TARGETS.size()]})) ++shots;
            score += driver.Scene().game ? driver.Scene().game->TotalScore() : 0;
            benchmark::DoNotOptimize(score);
            state.PauseTiming();
            app.reset();
            state.ResumeTiming();
        }
    }
    Kits::MatchPlatform::SetPlatformForTests(nullptr);
    state.counters["matches"] = matches;
    state.counters["shots"] = shots;
    state.counters["score"] = score;
}
BENCHMARK(BM_BubbleMatches300Seconds)->Unit(benchmark::kMillisecond);

}  // namespace
