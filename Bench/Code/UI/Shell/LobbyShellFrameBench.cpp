#include <benchmark/benchmark.h>

#include <memory>

#include "Bench/Support/LobbyBenchScene.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Shell/LayoutAnimator.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/Window/Window.h"

using namespace VEDErire;

namespace {

Engine::PixelSize WindowSize(std::int64_t width) {
    if (width <= 0) return {};
    return {static_cast<int>(width), static_cast<int>(width * 16 / 9)};
}

// Brings the frame at a window size up to date, as the window's present does; whether anything
// was drawn.
bool DrawFrame(Engine::PixelSize size) {
    return !Engine::Window::Get().UpdateFrame(size).empty();
}

// One frame of the lobby scene on the play page, with the shell around it and a burst of 20 coins
// flying into the balance bar (a new burst starts whenever one has landed). With a width the frame
// is also drawn off-screen at that window size (405 x 720 as the window shows it, 1080 x 1920 as
// the reference screen), redrawing what changed as the window does.
void BM_LobbyFrameWithShellAndTwentyCoinBurst(benchmark::State& state) {
    const Engine::PixelSize size = WindowSize(state.range(0));
    const bool draw = size.width > 0;
    Bench::LobbyBenchScene lobby;
    Tests::FrameRunner& run = lobby.run;
    ZUVManager* manager = lobby.manager;
    DataManager* data = lobby.data;
    UIManager* ui = manager->GetUIManager();
    LayoutManager* layout = ui ? ui->layoutManager() : nullptr;
    CoinsBar* bar = layout ? layout->GetCoinsBar() : nullptr;
    LayoutAnimator* animator = layout ? layout->GetAnimator() : nullptr;
    if (!bar || !animator) {
        state.SkipWithError("the lobby has no shell");
        return;
    }
    PlayerBalance balance;
    balance.real = 10;
    data->SetPlayerBalance(balance, PlayerData(), false);
    bar->Init(data, false);

    int bursts = 0;
    std::size_t most = 0;
    for (auto _ : state) {
        if (!animator->IsRunningAnimation()) {
            state.PauseTiming();
            bar->LaunchCoinsAnimation("R", nullptr, 60, 10, {}, nullptr, true);
            ++bursts;
            state.ResumeTiming();
        }
        run.Step();
        if (draw) benchmark::DoNotOptimize(DrawFrame(size));
        if (animator->SpawnedItems().size() > most) most = animator->SpawnedItems().size();
    }
    state.counters["bursts"] = bursts;
    state.counters["coins"] = static_cast<double>(most);
}
BENCHMARK(BM_LobbyFrameWithShellAndTwentyCoinBurst)
    ->Arg(0)
    ->Arg(405)
    ->Arg(1080)
    ->Unit(benchmark::kMillisecond);

// The idle lobby: a whole frame of the app with nothing changing, and the window's decision of
// whether (and what) to draw. `drawn` counts the frames that drew anything.
void BM_LobbyIdleFrame(benchmark::State& state) {
    const Engine::PixelSize size = WindowSize(state.range(0));
    Bench::LobbyBenchScene lobby;
    Tests::FrameRunner& run = lobby.run;
    // Let the opening moves settle.
    for (int i = 0; i < 600; ++i) {
        run.Step();
        DrawFrame(size);
    }
    long drawn = 0;
    for (auto _ : state) {
        run.Step();
        if (DrawFrame(size)) ++drawn;
    }
    state.counters["drawn"] = static_cast<double>(drawn);
}
BENCHMARK(BM_LobbyIdleFrame)->Arg(405)->Unit(benchmark::kMicrosecond);

}  // namespace
