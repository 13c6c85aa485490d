/*
 * Plays block-puzzle matches without an Application, stepping the match and its UI shell by hand
 * with the same frame time. DropSomewhere supplies the moves through the pointer handlers.
 * Game-over flag and final score live in the static AppConfig, so its state is reset before each
 * match and the score is read before the last reset.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "Engine/Core/Log.h"
#include "Games/Blocks/AppConfig.h"
#include "Games/Blocks/GamePlayUI.h"
#include "Games/Blocks/UIControllerBase.h"
#include "Games/Blocks/VedErireController.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Tests/Games/Kits/RecordingPlatform.h"

namespace {

constexpr float FRAME = 1.0f / 30.0f;
// A drop every half second, at the first spot where the first held shape that fits goes.
constexpr int FRAMES_PER_DROP = 15;

// Tries the held shapes in order and the board row by row, and makes one attempt at the first fit.
// The result is what OnPointerUp returns, or false when no held shape fits anywhere.
bool DropSomewhere(QNU::GamePlayUI& match) {
    for (int k = 0; k < 3; ++k) {
        const auto& held = match.blockShapeController.allShapeContainers[static_cast<std::size_t>(k)].blockShape;
        if (!held) continue;
        const QNU::BlockShape shape = *held;
        for (int r = 0; r < match.GetBoardSize(); ++r)
            for (int c = 0; c < match.GetBoardSize(); ++c)
                if (!match.gamePlay.FindTargets(shape, r, c).empty()) {
                    match.OnPointerDown(k);
                    return match.OnPointerUp(k, r, c);
                }
    }
    return false;
}

// One seeded two-minute match played headless to its end (time-out or no move), scripted drops
// on the manual frame clock, with the platform's calls recorded.
void BM_BlocksMatch(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    Engine::Debug::SetEnabled(false);
    auto platform = std::make_shared<Tests::RecordingPlatform>();
    platform->seed = 90417;
    Kits::VedErireAdapter::SetPlatformForTests(platform);
    const QNU::GamePlaySettings settings = QNU::GamePlaySettings::Load();
    int drops = 0;
    int finalScore = 0;
    for (auto _ : state) {
        QNU::AppConfig::ResetStat();
        QNU::GamePlayUI match(settings);
        QNU::UIControllerBase shell(match);
        QNU::VedErireController::SeedFromMatch();
        shell.Start();
        match.gameTimer.gameTimer = 120.0f;
        match.StartGamePlay(QNU::GameMode::Classic);
        drops = 0;
        // A match of 120 s takes about 3600 frames, so the cap of 20000 only stops one that never
        // ends.
        for (int frame = 0; !QNU::AppConfig::IS_GAMEOVER && frame < 20000; ++frame) {
            // Frames 0, 15, 30 and so on try a drop; the short circuit skips the search on the
            // others. That allows about 240 drops in a full match.
            if (frame % FRAMES_PER_DROP == 0 && DropSomewhere(match)) ++drops;
            match.Step(FRAME);
            shell.Step(FRAME);
        }
        finalScore = QNU::AppConfig::FINAL_SCORE;
        benchmark::DoNotOptimize(finalScore);
    }
    Kits::VedErireAdapter::ResetForTests();
    QNU::AppConfig::ResetStat();
    state.counters["drops"] = drops;
    state.counters["score"] = finalScore;
}
BENCHMARK(BM_BlocksMatch)->Unit(benchmark::kMillisecond);

}  // namespace
