#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <memory>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Net/TlsSettings.h"
#include "Engine/Net/WebSocket.h"
#include "Tests/Support/LoopbackBackEnd.h"

namespace {

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One reconnect of a secure web socket to the loopback back end, from Connect until it is open:
// the time the main thread spends on it (TLS set-up, handshake, frames), not the wall time that
// the server thread and the waits between frames take. The first connection of the run sets up the
// trust; every later one is a reconnect.
void BM_WebSocketReconnectMainThreadTime(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    Tests::LoopbackBackEnd backEnd;
    backEnd.AcceptSockets("/live/*");
    Engine::TlsSettings::ClearExtraAuthorities();
    Engine::TlsSettings::AddTrustedAuthorityFile(backEnd.CaFile());
    Engine::Application app(std::make_shared<Engine::ManualClock>());
    const std::string url = backEnd.WsUrl() + "live/v1";
    double wall = 0;
    for (auto _ : state) {
        Engine::WebSocket ws(url);
        bool opened = false, ended = false;
        ws.OnOpen.Add([&] { opened = true; });
        ws.OnClose.Add([&](std::uint16_t, const std::string&) { ended = true; });
        const auto wallStart = std::chrono::steady_clock::now();
        const double start = ThreadCpuSeconds();
        ws.Connect();
        for (int frame = 0; frame < 10000 && !opened && !ended; ++frame) {
            app.Step();
            if (!opened)
                app.WaitForNextFrame(std::chrono::steady_clock::now() + std::chrono::milliseconds(1));
        }
        state.SetIterationTime(ThreadCpuSeconds() - start);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        if (!opened) return state.SkipWithError("the socket did not open");
        ws.Close();
        for (int frame = 0; frame < 10000 && !ended; ++frame) {
            app.Step();
            if (!ended) app.WaitForNextFrame(std::chrono::steady_clock::now() + std::chrono::milliseconds(1));
        }
    }
    state.counters["wall_ms"] = benchmark::Counter(wall * 1e3 / static_cast<double>(state.iterations()));
    Engine::TlsSettings::ClearExtraAuthorities();
}
BENCHMARK(BM_WebSocketReconnectMainThreadTime)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
