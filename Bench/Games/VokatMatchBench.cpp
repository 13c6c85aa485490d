/*
 * Plays whole matches against a clock that moves only when the benchmark moves it, so a match of
 * minutes takes just the time its frames cost to compute. Each iteration builds an application and
 * the scene, waits for the first panel, starts the game and then acts through the scene's state,
 * game and booster objects whenever they are ready for input. Between actions it keeps stepping
 * frames. The fake platform with its fixed seed is installed before the first scene is built and
 * removed after the last.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Vokat/EventConstants.h"
#include "Games/Vokat/Models/BoosterData.h"
#include "Games/Vokat/Models/GameData.h"
#include "Games/Vokat/Scene/VokatScene.h"
#include "Games/Vokat/StateData.h"
#include "Tests/Games/Kits/RecordingPlatform.h"

namespace {

constexpr double FRAME = 1.0 / 30.0;
// The match's clock and the results' few seconds after it.
constexpr double PLAYED_SECONDS = 185;

// A whole seeded 180-second match played headless on a 1080 x 1920 screen: on each panel a wrong
// word, then the answer, the letter reveal once, and a skip every fifth panel.
void BM_VokatMatch180Seconds(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    Engine::Debug::SetEnabled(false);
    auto platform = std::make_shared<Tests::RecordingPlatform>();
    platform->seed = 52817;
    Kits::MatchPlatform::SetPlatformForTests(platform);
    int panels = 0, score = 0;
    for (auto _ : state) {
        auto clock = std::make_shared<Engine::ManualClock>();
        auto app = std::make_unique<Engine::Application>(clock);
        Engine::Screen::SetResolution(1080, 1920);
        VOKAT::VokatScene scene = VOKAT::BuildVokatScene();
        double played = 0;
        // The clock moves before the step, so the frame sees the new time. Played seconds also
        // include the wait for the first panel.
        auto step = [&] {
            clock->Advance(FRAME);
            app->Step();
            played += FRAME;
        };
        while (!scene.game->HasPanel() && played < 1) step();
        scene.states->ClickedStartGame();
        bool revealed = false;
        int attempt = 0;
        panels = 0;
        while (played < PLAYED_SECONDS) {
            // Input goes in only when the game waits for a word, no panel animates and no booster
            // is active; otherwise the loop just steps another frame.
            if (scene.states->CurrentState() == VOKAT::State::WaitClickWord &&
                !scene.game->AnyPanelAnimationRunning() && scene.boosters->IsBoosterNotActive()) {
                const std::string answer = scene.game->CurrentWordToGuess().GetWord();
                if (!revealed) {
                    revealed = true;
                    scene.main->Bus()->Invoke<VOKAT::BoosterId>(VOKAT::EventConstants::BOOSTER_USED,
                                                                VOKAT::BoosterId::GoldBall);
                } else if (attempt % 10 == 9) {
                    scene.states->ClickedSkipPanel();
                    ++panels;
                    ++attempt;
                } else {
                    // Even attempts type a word that must differ from the answer, so CRANE stands
                    // in when the answer is SLATE.
                    const std::string word =
                        attempt % 2 == 0 ? (answer == "SLATE" ? "CRANE" : "SLATE") : answer;
                    // Over a revealed first cell the cursor stops at 1: a row's worth of erasing clears it.
                    for (int i = 0; i <= scene.game->GetWordLength(); ++i) scene.game->RemoveLastCharacter();
                    for (char c : word) scene.game->AddNewCharacter(static_cast<char16_t>(c));
                    scene.states->ClickedCheckWord();
                    if (attempt % 2 == 1) ++panels;
                    ++attempt;
                }
            }
            step();
        }
        score = scene.game->TotalScore;
        benchmark::DoNotOptimize(score);
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
    Kits::MatchPlatform::SetPlatformForTests(nullptr);
    // Panels restart at zero in each iteration, so both counters describe the last match played,
    // not a sum.
    state.counters["panels"] = panels;
    state.counters["score"] = score;
}
BENCHMARK(BM_VokatMatch180Seconds)->Unit(benchmark::kMillisecond);

}  // namespace
