#include <benchmark/benchmark.h>

#include <memory>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Games/BallBlast/Meteors/MeteorSpawnerPresenter.h"
#include "Games/BallBlast/Models/GameData.h"
#include "Games/BallBlast/Scene/BallBlastScene.h"
#include "Games/BallBlast/Scene/MatchDriver.h"
#include "Games/Kits/MatchPlatform.h"
#include "Tests/Games/Kits/RecordingPlatform.h"

namespace {

// The frames of the benchmark's clock; the physics runs its fixed steps of 0.02 s within them.
constexpr double FRAME = 1.0 / 30.0;
constexpr int MATCH_SECONDS = 300;

// One seeded 300-second match played headless on a 1080 x 1920 screen with the pointer held and
// swept, every Box2D step, contact and meteor release included. The cannon is kept shielded so
// that the match runs its whole clock.
void BM_BallBlastMatch300Seconds(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    Engine::Debug::SetEnabled(false);
    auto platform = std::make_shared<Tests::RecordingPlatform>();
    platform->seed = 90417;
    Kits::MatchPlatform::SetPlatformForTests(platform);
    int score = 0, released = 0;
    double played = 0;
    for (auto _ : state) {
        auto clock = std::make_shared<Engine::ManualClock>();
        auto app = std::make_unique<Engine::Application>(clock);
        Engine::Screen::SetResolution(1080, 1920);
        BallBlast::SceneOptions options;
        options.config.gamePlayTime = MATCH_SECONDS;
        BallBlast::GameData* game = BallBlast::BuildBallBlastScene(options).game;
        played = 0;
        BallBlast::MatchDriver driver([&] {
            // Held up again each frame: a shield coin's end would let it down.
            game->IsShieldBoosterActive = true;
            clock->Advance(FRAME);
            app->Step();
            played += FRAME;
        });
        if (!driver.Start()) break;
        driver.Play(static_cast<int>((MATCH_SECONDS + 5) / FRAME));
        score = driver.Scene().game->TotalScore();
        released = driver.Scene().spawner->Released();
        benchmark::DoNotOptimize(score);
        state.PauseTiming();
        driver.Release();
        app.reset();
        state.ResumeTiming();
    }
    Kits::MatchPlatform::SetPlatformForTests(nullptr);
    state.counters["score"] = score;
    state.counters["meteors"] = released;
    state.counters["seconds"] = played;
}
BENCHMARK(BM_BallBlastMatch300Seconds)->Unit(benchmark::kMillisecond);

}  // namespace
