#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Games/BrickBreaker/Models/GameData.h"
#include "Games/BrickBreaker/Models/TimerData.h"
#include "Games/BrickBreaker/Scene/BrickBreakerScene.h"
#include "Games/BrickBreaker/Scene/MatchDriver.h"
#include "Games/Kits/MatchPlatform.h"
#include "Tests/Games/Kits/RecordingPlatform.h"

namespace {

// Up and a little to each side in turn.
constexpr std::array<Engine::Vector3, 5> AIMS{
    {{0.1f, 1, 0}, {-0.5f, 1, 0}, {0.6f, 1, 0}, {-0.2f, 1, 0}, {0.35f, 1, 0}}};
// The frames of the benchmark's clock; the physics runs its fixed steps within them.
constexpr double FRAME = 1.0 / 30.0;
constexpr double PLAYED_SECONDS = 300;

// 300 seconds of seeded matches played headless with the real aim, volleys and Box2D steps, a new
// match built when one ends, on a 1080 x 1920 screen.
void BM_BrickBreakerMatches300Seconds(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    Engine::Debug::SetEnabled(false);
    auto platform = std::make_shared<Tests::RecordingPlatform>();
    Kits::MatchPlatform::SetPlatformForTests(platform);
    int matches = 0, volleys = 0, score = 0;
    for (auto _ : state) {
        auto clock = std::make_shared<Engine::ManualClock>();
        double played = 0;
        matches = volleys = score = 0;
        while (played < PLAYED_SECONDS) {
            auto app = std::make_unique<Engine::Application>(clock);
            Engine::Screen::SetResolution(1080, 1920);
            // As the scene selector seeds it.
            VEDErire::ZuvRandom::InitState(90417 + matches);
            BrickBreaker::BuildBrickBreakerScene();
            BrickBreaker::MatchDriver driver([&] {
                clock->Advance(FRAME);
                app->Step();
                played += FRAME;
            });
            ++matches;
            if (!driver.Start()) break;
            for (std::size_t turn = 0;
                 played < PLAYED_SECONDS && driver.CurrentState() != BrickBreaker::State::GameOver; ++turn)
                if (driver.Play(AIMS[turn % AIMS.size()])) ++volleys;
            score += driver.Scene().game ? driver.Scene().game->TotalScore() : 0;
            benchmark::DoNotOptimize(score);
            state.PauseTiming();
            app.reset();
            state.ResumeTiming();
        }
    }
    Kits::MatchPlatform::SetPlatformForTests(nullptr);
    state.counters["matches"] = matches;
    state.counters["volleys"] = volleys;
    state.counters["score"] = score;
}
BENCHMARK(BM_BrickBreakerMatches300Seconds)->Unit(benchmark::kMillisecond);

}  // namespace
