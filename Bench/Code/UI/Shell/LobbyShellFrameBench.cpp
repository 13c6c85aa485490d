#include <benchmark/benchmark.h>

#include <memory>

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
#include "Bench/Support/LobbyBenchScene.h"

using namespace VEDErire;

namespace {

// One frame of the lobby scene on the play page, with the shell around it and a burst of 20 coins
// flying into the balance bar (a new burst starts whenever one has landed). With range 1 the frame
// is also drawn, off-screen at 540 x 960.
void BM_LobbyFrameWithShellAndTwentyCoinBurst(benchmark::State& state) {
    const bool draw = state.range(0) != 0;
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
        if (draw) benchmark::DoNotOptimize(Engine::Window::Get().RenderToTexture().width());
        if (animator->SpawnedItems().size() > most) most = animator->SpawnedItems().size();
    }
    state.counters["bursts"] = bursts;
    state.counters["coins"] = static_cast<double>(most);
}
BENCHMARK(BM_LobbyFrameWithShellAndTwentyCoinBurst)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
