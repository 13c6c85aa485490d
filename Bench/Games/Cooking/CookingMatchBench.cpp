#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Games/Cooking/Audio/AudioManager.h"
#include "Games/Cooking/Clients/ClientsController.h"
#include "Games/Cooking/Kitchen/KitchenBuilder.h"
#include "Games/Cooking/Kitchen/KitchenData.h"
#include "Games/Cooking/Score/ScoreController.h"
#include "Games/Cooking/Views/KitchenViews.h"
#include "Games/Kits/MatchPlatform.h"
#include "Tests/Games/Cooking/KitchenPlayer.h"
#include "Tests/Games/Kits/RecordingPlatform.h"

namespace {

constexpr double FRAME = 1.0 / 30.0;
// The clock's 120 s stretch with the bonus time and freezes the player fires.
constexpr double MOST_SECONDS = 400;

// One seeded burger kitchen with its sound manager, its views attached, played headless by the cook's taps
// from the start button until the clock has stopped and the clients are gone.
void BM_CookingWholeMatch(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    Engine::Debug::SetEnabled(false);
    auto platform = std::make_shared<Tests::RecordingPlatform>();
    Kits::MatchPlatform::SetPlatformForTests(platform);
    const std::optional<Cooking::KitchenData> data = Cooking::KitchenData::Load("KitchenBurgers");
    if (!data) {
        state.SkipWithError("the burger kitchen does not load");
        return;
    }
    double seconds = 0;
    int score = 0, taps = 0;
    for (auto _ : state) {
        auto clock = std::make_shared<Engine::ManualClock>();
        auto app = std::make_unique<Engine::Application>(clock);
        VEDErire::ZuvRandom::InitState(2027);
        // The kitchen scene holds its sound manager; every sound of the match goes through it.
        Engine::GameObject::Create("Sounds")->AddComponent<Cooking::AudioManager>();
        Cooking::KitchenParts parts = Cooking::BuildKitchen(*data);
        Cooking::AttachKitchenViews(parts);
        Tests::KitchenPlayer player(parts);
        clock->Advance(FRAME);
        app->Step();
        parts.kitchen->SetRunning(true);
        parts.clients->StartGame();
        seconds = 0;
        while (!parts.clients->IsStopping() && seconds < MOST_SECONDS) {
            clock->Advance(FRAME);
            app->Step();
            player.Act();
            seconds += FRAME;
        }
        // The clients leave and the score screen's turn comes two seconds later.
        for (int i = 0; i < 75; ++i) {
            clock->Advance(FRAME);
            app->Step();
        }
        score = parts.score->TotalScore();
        taps = player.taps;
        benchmark::DoNotOptimize(score);
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
    Kits::MatchPlatform::SetPlatformForTests(nullptr);
    state.counters["seconds"] = seconds;
    state.counters["score"] = score;
    state.counters["taps"] = taps;
}
BENCHMARK(BM_CookingWholeMatch)->Unit(benchmark::kMillisecond);

}  // namespace
