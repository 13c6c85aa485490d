#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "Bench/Support/LobbyBenchScene.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvRandom.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Shell/LayoutAnimator.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/UISystem.h"
#include "Engine/Window/AcceleratedRenderer.h"
#include "Engine/Window/Window.h"
#include "Games/Solitaire/DeckController.h"
#include "Games/Solitaire/GraveyardController.h"
#include "Games/Solitaire/SolitaireScene.h"
#include "Tests/Support/FrameRunner.h"

using namespace VEDErire;

namespace {

// The size the window shows the 540 x 960 lobby at: the 1080 x 1920 reference at 405 x 720.
constexpr int kWindowWidth = 405;
constexpr int kWindowHeight = 720;

// The lobby's coin bar, filled so that a burst of 20 coins can fly into it.
CoinsBar* ReadyBar(Bench::LobbyBenchScene& lobby, LayoutAnimator*& animator) {
    UIManager* ui = lobby.manager->GetUIManager();
    LayoutManager* layout = ui ? ui->layoutManager() : nullptr;
    CoinsBar* bar = layout ? layout->GetCoinsBar() : nullptr;
    animator = layout ? layout->GetAnimator() : nullptr;
    if (!bar || !animator) return nullptr;
    PlayerBalance balance;
    balance.real = 10;
    lobby.data->SetPlayerBalance(balance, PlayerData(), false);
    bar->Init(lobby.data, false);
    return bar;
}

void KeepCoinsFlying(CoinsBar* bar, LayoutAnimator* animator, int& bursts) {
    if (animator->IsRunningAnimation()) return;
    bar->LaunchCoinsAnimation("R", nullptr, 60, 10, {}, nullptr, true);
    ++bursts;
}

// One frame of the lobby with the shell and a burst of 20 coins, drawn through the accelerated
// path at the window's size: range 0 through SDL's software renderer into memory, range 1 through
// the GPU's renderer of a hidden window (needs a display). The label names the SDL renderer;
// draw_ms is the drawing alone.
void BM_LobbyFrameWithCoinBurstAcceleratedAtWindowSize(benchmark::State& state) {
    const bool gpu = state.range(0) != 0;
    if (gpu && !Engine::Window::DisplayAvailable()) {
        state.SkipWithError("no display (DISPLAY and WAYLAND_DISPLAY are unset): no GPU renderer to time");
        return;
    }
    Bench::LobbyBenchScene lobby;
    LayoutAnimator* animator = nullptr;
    CoinsBar* bar = ReadyBar(lobby, animator);
    if (!bar) {
        state.SkipWithError("the lobby has no shell");
        return;
    }
    auto target = Engine::AcceleratedTarget::Create(
        gpu ? Engine::AcceleratedTarget::Kind::HiddenWindow : Engine::AcceleratedTarget::Kind::Memory,
        kWindowWidth, kWindowHeight);
    if (!target) {
        state.SkipWithError("SDL made no renderer");
        return;
    }
    Engine::AcceleratedRenderer renderer(target->renderer());
    const Engine::Vector2 screen{static_cast<float>(Engine::Screen::width()),
                                 static_cast<float>(Engine::Screen::height())};
    const Engine::Color background = Engine::Window::Get().backgroundColor;
    int bursts = 0;
    double drawing = 0;
    for (auto _ : state) {
        state.PauseTiming();
        KeepCoinsFlying(bar, animator, bursts);
        state.ResumeTiming();
        lobby.run.Step();
        const auto start = std::chrono::steady_clock::now();
        renderer.Render(Engine::UISystem::Find()->DrawList(), screen, {0, 0, kWindowWidth, kWindowHeight},
                        background);
        // Drawing on a GPU is only done once its pixels can be read.
        target->Finish();
        drawing += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.SetLabel(renderer.name());
    state.counters["draw_ms"] = benchmark::Counter(drawing * 1000 / static_cast<double>(state.iterations()));
    state.counters["bursts"] = bursts;
}
BENCHMARK(BM_LobbyFrameWithCoinBurstAcceleratedAtWindowSize)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Frames the open window shows per second of wall time, as `./zuv run` draws them: range 0 the
// lobby with coins flying, range 1 a Solitaire table with cards drawn from the stock; the second
// range 1 through the accelerated renderer where there is one, 0 with the frame drawn in software.
// Needs a display (under xvfb-run the GPU is Mesa's on the CPU); the label names how it drew.
void BM_WindowFramesPerSecond(benchmark::State& state) {
    if (!Engine::Window::DisplayAvailable()) {
        state.SkipWithError(
            "no display (DISPLAY and WAYLAND_DISPLAY are unset): no window to count frames in");
        return;
    }
    const bool solitaire = state.range(0) != 0;
    const bool accelerated = state.range(1) != 0;
    std::unique_ptr<Bench::LobbyBenchScene> lobby;
    std::unique_ptr<Tests::FrameRunner> table;
    CoinsBar* bar = nullptr;
    LayoutAnimator* animator = nullptr;
    Solitaire::Table cards;
    if (solitaire) {
        Engine::Debug::SetConsoleEcho(false);
        table = std::make_unique<Tests::FrameRunner>();
        Engine::Screen::SetResolution(1920, 1080);
        VEDErire::ZuvRandom::InitState(20240501);
        cards = Solitaire::BuildTable();
        table->Steps(3);
    } else {
        lobby = std::make_unique<Bench::LobbyBenchScene>();
        bar = ReadyBar(*lobby, animator);
    }
    Tests::FrameRunner& run = solitaire ? *table : lobby->run;
    Engine::Window& window = Engine::Window::Get();
    if (!window.Open({.title = "Zuv frames", .accelerated = accelerated})) {
        state.SkipWithError("the window did not open");
        return;
    }
    run.Steps(5);  // the first frames make the textures and glyphs
    const int presentedBefore = window.presentedFrames();
    int bursts = 0, frame = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (bar) KeepCoinsFlying(bar, animator, bursts);
        if (solitaire && ++frame % 20 == 0) {
            if (cards.deck->GetAmountOfCards() > 0)
                cards.deck->DrawCards();
            else
                cards.deck->PutAllGraveyardCardsOnDeck();
        }
        run.Step();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetLabel(window.presentPath());
    state.counters["fps"] = benchmark::Counter(
        static_cast<double>(window.presentedFrames() - presentedBefore) / std::max(seconds, 1e-9));
    window.Close();
}
BENCHMARK(BM_WindowFramesPerSecond)
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->ArgNames({"solitaire", "accelerated"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

}  // namespace
