#include <benchmark/benchmark.h>

#include <memory>

#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/Preferences.h"
#include "Games/Cooking/Scene/CookingScenes.h"
#include "Games/Cooking/Scene/KitchenController.h"
#include "Games/Cooking/Score/ScoreController.h"
#include "Games/Kits/MatchPlatform.h"
#include "Tests/Games/Cooking/KitchenPlayer.h"
#include "Tests/Games/Kits/RecordingPlatform.h"

namespace {

constexpr double FRAME = 1.0 / 30.0;
// The clock's 120 seconds and the bonus time the power-ups add, the clients leaving, the score
// screen's reveal and its own send.
constexpr double LONGEST_MATCH = 600;

// One whole seeded cooking match played headless, kitchen scene, shapes and bars included: the
// start button, a player serving every order it can make, toppings included, and picking up the tips, the
// clock's end, and the score screen that ends the match by itself.
void BM_CookingWholeMatch(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    Engine::Debug::SetEnabled(false);
    auto platform = std::make_shared<Tests::RecordingPlatform>();
    platform->seed = 31337;
    Kits::MatchPlatform::SetPlatformForTests(platform);
    int frames = 0, fetched = 0, score = 0;
    for (auto _ : state) {
        auto clock = std::make_shared<Engine::ManualClock>();
        auto app = std::make_unique<Engine::Application>(clock);
        platform->gameEnds.clear();
        VEDErire::ZuvRandom::InitState(platform->seed);
        Cooking::KitchenSceneParts parts = Cooking::BuildKitchenScene({.rulesPages = false});
        clock->Advance(FRAME);
        app->Step();
        parts.kitchen->PlayGame();
        Tests::KitchenPlayer player(parts.world);
        frames = 0;
        for (double played = 0; played < LONGEST_MATCH && platform->gameEnds.empty(); played += FRAME) {
            player.Act();
            clock->Advance(FRAME);
            app->Step();
            ++frames;
        }
        fetched = player.taps;
        score = parts.world.score->TotalScore();
        benchmark::DoNotOptimize(score);
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
    Kits::MatchPlatform::SetPlatformForTests(nullptr);
    state.counters["frames"] = frames;
    state.counters["taps"] = fetched;
    state.counters["score"] = score;
    state.counters["ended"] = static_cast<double>(platform->gameEnds.size());
}
BENCHMARK(BM_CookingWholeMatch)->Unit(benchmark::kMillisecond);

}  // namespace
