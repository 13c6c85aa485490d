/*
 * Times one pin puzzle from set-up to its end, without the match around it. The level data is
 * built once and lent to each run as raw pointers, so it has to outlive the loop. Each run makes a
 * new application, cameras and puzzle, lets the water settle, starts the puzzle, has the pins
 * played and steps until it is won, lost or out of frames.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Games/LogicChallenge/Minigames/PullThePin/FluidsMechanics.h"
#include "Games/LogicChallenge/MinigameData.h"
#include "Games/LogicChallenge/Minigames/PullThePin/PullThePin.h"
#include "Tests/Games/LogicChallenge/Players/PinsPlayer.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

// The hardest pin level set up headless, its water poured and settled, then played to the goal
// by pulling its gates: every frame with the physics of its sixty drops, rock and figure.
void BM_PinPuzzlePlayedToTheGoal(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    Engine::Debug::SetEnabled(false);
    Logic::RegisterMinigames();
    auto data = std::make_shared<Logic::MinigameInterstitialData>();
    auto entry = std::make_shared<Logic::MinigameInterstitialDificultyData>();
    // Both entries name the same level, so either one gives the same puzzle.
    entry->Levels = {"PinsWaterAndRock", "PinsWaterAndRock"};
    data->DifficultyDataList.push_back(entry);
    int frames = 0, won = 0, asleep = 0;
    for (auto _ : state) {
        auto clock = std::make_shared<Engine::ManualClock>();
        auto app = std::make_unique<Engine::Application>(clock);
        Engine::Screen::SetResolution(1080, 1920);
        const auto step = [&] {
            clock->Advance(FRAME);
            app->Step();
            ++frames;
        };
        const Logic::FluidCameras cameras = Logic::MakeFluidCameras();
        cameras.fluidCamera->SetActive(true);
        cameras.renderFluidCamera->SetActive(true);
        auto* pins = Engine::GameObject::Create("Pins")->AddComponent<Logic::MinigameInterstitial>();
        pins->GetLevelIndex(entry.get(), -1);
        pins->SetUp(data.get(), entry.get());
        // The countdown while the water settles.
        for (int i = 0; i < 60; ++i) step();
        pins->OnStartMinigame();
        Tests::PlayPins(*pins, true);
        // At most 600 frames, 10 seconds, after the 60 of settling, so a run that neither wins nor
        // loses stops at 660 frames.
        for (int i = 0; i < 600 && !pins->HasWon() && !pins->HasLost(); ++i) step();
        won += pins->HasWon() ? 1 : 0;
        // Counted before the application is destroyed, while the drops still exist. The physics
        // skips sleeping bodies, so this shows how much of the water had come to rest.
        for (const auto& drop : pins->SpawnedLevel()->SpawnedParticles())
            if (drop && drop->_rb && drop->_rb->IsSleeping()) ++asleep;
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["asleep"] = benchmark::Counter(asleep, benchmark::Counter::kAvgIterations);
    // The average of ones and zeros is the share of runs won: 1 when each run reaches the goal,
    // 0.5 when half do.
    state.counters["won"] = benchmark::Counter(won, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PinPuzzlePlayedToTheGoal)->Unit(benchmark::kMillisecond);

}  // namespace
