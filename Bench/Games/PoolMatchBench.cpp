/*
 * Measures a fixed span of pool play rather than a fixed number of matches. One manual clock and
 * one count of played seconds run on across the tables of an iteration, while each table gets its
 * own application. Whenever the table reports itself ready, the script turns the aim, shoots and
 * goes on stepping.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Pool/PEGameHud.h"
#include "Games/Pool/PEGamePlay.h"
#include "Games/Pool/PERotate.h"
#include "Games/Pool/PoolTable.h"
#include "Tests/Games/Kits/RecordingPlatform.h"

namespace {

// The scripted player's turns of the aim from where each shot leaves it, and its pulls.
constexpr std::array<float, 6> TURNS{0, 4, -6, 10, -3, 7};
// Six turns against four pulls repeat as pairs only after 12 shots. With shots at 7, the turn is
// TURNS[1] = 4 and the pull FORCES[3] = 12.
constexpr std::array<float, 4> FORCES{18, 14, 16, 12};
constexpr double FRAME = 1.0 / 30.0;
constexpr double PLAYED_SECONDS = 300;

// 300 seconds of seeded pool matches played headless on the 2D physics, shot after shot as soon
// as the board is ready; a new table is built when a match ends.
void BM_PoolMatches300Seconds(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    Engine::Debug::SetEnabled(false);
    auto platform = std::make_shared<Tests::RecordingPlatform>();
    platform->seed = 31337;
    Kits::MatchPlatform::SetPlatformForTests(platform);
    int matches = 0, shots = 0;
    int64_t score = 0;
    for (auto _ : state) {
        auto clock = std::make_shared<Engine::ManualClock>();
        double played = 0;
        matches = shots = 0;
        score = 0;
        while (played < PLAYED_SECONDS) {
            auto app = std::make_unique<Engine::Application>(clock);
            const Pool::PoolTable table = Pool::BuildPoolTable({.drawn = false});
            bool ended = false;
            // The handler keeps a reference to a local of this pass, so the application is reset
            // below while that local still exists.
            table.gamePlay->matchEnded.Add([&ended](bool) { ended = true; });
            ++matches;
            while (played < PLAYED_SECONDS && !ended) {
                if (table.gamePlay->ReadyForShot()) {
                    table.rotate->SetAngle(table.rotate->angle() + TURNS[static_cast<std::size_t>(shots) % TURNS.size()]);
                    table.gamePlay->CueForce(FORCES[static_cast<std::size_t>(shots) % FORCES.size()]);
                    ++shots;
                }
                clock->Advance(FRAME);
                app->Step();
                played += FRAME;
            }
            // A match cut off by the time limit adds its score so far.
            score += table.hud ? table.hud->score() : 0;
            benchmark::DoNotOptimize(score);
            state.PauseTiming();
            app.reset();
            state.ResumeTiming();
        }
    }
    Kits::MatchPlatform::SetPlatformForTests(nullptr);
    // Gravity is set for the whole process, so it is put to this value for whatever benchmark runs
    // next.
    Engine::Physics2D::SetGravity({0, -9.81f});
    state.counters["matches"] = matches;
    state.counters["shots"] = shots;
    state.counters["score"] = static_cast<double>(score);
}
BENCHMARK(BM_PoolMatches300Seconds)->Unit(benchmark::kMillisecond);

}  // namespace
