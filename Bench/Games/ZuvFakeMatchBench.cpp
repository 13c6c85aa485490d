#include <benchmark/benchmark.h>

#include <memory>

#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Games/ZuvFake/GameManager.h"
#include "Games/ZuvFake/NiceInputField.h"
#include "Games/ZuvFake/ZuvFakeScene.h"

namespace {

constexpr double FRAME = 1.0 / 30.0;
constexpr int FRAMES = 60 * 30;

// A whole test-game run headless on a 1080 x 1920 screen: the screen built, 60 seconds of frames
// with a drawn score every second, a random picture every five, a typed score and the end.
void BM_ZuvFakeMatch(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    Engine::Debug::SetEnabled(false);
    int32_t score = 0;
    for (auto _ : state) {
        auto clock = std::make_shared<Engine::ManualClock>();
        auto app = std::make_unique<Engine::Application>(clock);
        Engine::Screen::SetResolution(1080, 1920);
        VEDErire::ZuvRandom::InitState(90417);
        ZuvFake::GameManager* game = ZuvFake::BuildZuvFakeScene();
        for (int frame = 0; frame < FRAMES; ++frame) {
            if (frame % 30 == 0) game->generateScore();
            if (frame % 150 == 0) game->TestRandom();
            clock->Advance(FRAME);
            app->Step();
        }
        game->scoreInput->SetText("57");
        game->endGame();
        score = game->m_score;
        benchmark::DoNotOptimize(score);
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
    state.counters["score"] = score;
}
BENCHMARK(BM_ZuvFakeMatch)->Unit(benchmark::kMillisecond);

}  // namespace
