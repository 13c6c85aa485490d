#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Net/TlsSettings.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/Preferences.h"
#include "Scenes/EntryScene.h"
#include "Tests/Support/LoopbackBackEnd.h"
#include "Tests/Support/SettingsOverride.h"

namespace {

constexpr std::string_view INITIALIZED = "ZUVManager: initialized";
constexpr long MAX_FRAMES = 600;

// The start-up files the content network serves, the ones a manual run of the app gets.
void ServeLoopbackContent(Tests::LoopbackBackEnd& backEnd) {
    const std::filesystem::path root = ZUV_LOOPBACK_CONTENT;
    for (auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string path = "/" + std::filesystem::relative(entry.path(), root).generic_string();
        backEnd.ServeFile(path, std::move(bytes), "application/json");
    }
}

// A first start of the app against the loopback back end: a fresh application on the real clock
// loads the entry scene and runs the app's frame loop until the platform manager is initialized.
// Time and frames are counted from the scene load to that log line.
void BM_EntrySceneStartupOnLoopback(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    Engine::Debug::SetEnabled(true);
    std::string folder = (std::filesystem::temp_directory_path() / "zuv-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("no scratch folder");
        return;
    }
    Tests::LoopbackBackEnd backEnd;
    ServeLoopbackContent(backEnd);
    Tests::SettingsOverride settings(folder, Tests::SettingsOverride::PointAt(backEnd, backEnd.BaseUrl()));
    Engine::TlsSettings::AddTrustedAuthorityFile(backEnd.CaFile());
    Scenes::RegisterAll();

    using Clock = std::chrono::steady_clock;
    bool seen = false;
    Clock::time_point seenAt;
    const int sink = Engine::Debug::AddSink([&](Engine::LogType, std::string_view text) {
        if (!seen && text.starts_with(INITIALIZED)) {
            seen = true;
            seenAt = Clock::now();
        }
    });
    double frames = 0;
    for (auto _ : state) {
        // Every start is a first one: no stored preferences, no data from an earlier run.
        const std::filesystem::path data = std::filesystem::path(folder) / "data";
        std::filesystem::remove_all(data);
        Engine::DataFolder::SetPath(data.string());
        Engine::Preferences::Reload();
        seen = false;
        {
            Engine::Application app;
            const Clock::time_point begin = Clock::now();
            Engine::SceneManager::LoadScene(Scenes::ENTRY_SCENE);
            // The loop of Apps/ZuvApp.cpp.
            for (long frame = 0; !seen && frame < MAX_FRAMES; ++frame) {
                auto frameBegin = Clock::now();
                app.Step();
                if (seen) break;
                auto budget = std::chrono::microseconds(1000000 / std::max(1, app.targetFrameRate));
                app.WaitForNextFrame(frameBegin + budget);
            }
            if (!seen) {
                state.SkipWithError("the platform manager was not initialized");
                break;
            }
            state.SetIterationTime(std::chrono::duration<double>(seenAt - begin).count());
            frames += Engine::Time::frameCount();
        }
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    Engine::Debug::RemoveSink(sink);
    Engine::TlsSettings::ClearExtraAuthorities();
    Engine::DataFolder::SetPath("");
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_EntrySceneStartupOnLoopback)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

}  // namespace
