/*
 * Measures a full match of the logic game, from loading the play screen to its game-over screen or
 * a frame limit. A frame runner advances the match, and after each frame the scripted player looks
 * at the mini-game sequence and may answer the current one. Preferences and the platform adapter
 * are reset before each match and the seed is fixed, so a match does not build on what the
 * previous one saved. The counters hold the values of the last iteration, not sums or averages.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Storage/Preferences.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Games/LogicChallenge/GameController.h"
#include "Games/LogicChallenge/ManagerController.h"
#include "Games/LogicChallenge/MinigameManager.h"
#include "Games/LogicChallenge/Minigames/PullThePin/PullThePin.h"
#include "Games/LogicChallenge/PointsManager.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Games/LogicChallenge/LogicPlayScene.h"
#include "Tests/Games/LogicChallenge/Players/LogicPlayers.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/ScratchFolder.h"

namespace {

constexpr double FRAME = 1.0 / 30.0;

// A player who answers each round once it takes answers: right, except every fifth round, which
// costs a bust (two of the three in a match that lasts).
class ScriptedPlayer {
public:
    // True when it answered this frame.
    bool Act(Logic::MinigameManager& sequence) {
        if (sequence.MinigameState() != Logic::Enums::MinigameState::Started) return false;
        Logic::Minigame* current = sequence.CurrentMinigame();
        if (!current || current == m_answered) return false;
        // The count goes up before the test, so tries 1 to 4 are right and try 5 is wrong.
        const bool right = ++m_tries % 5 != 0;
        if (!Tests::AnswerLogicMinigame(*current, right)) {
            // An answer that was not taken gives its number back: a refused fifth try is made
            // again as the fifth, still wrong, on a later frame.
            --m_tries;
            return false;
        }
        // Remembered only once the answer is taken, so a refused one is tried again. The pointer
        // is compared and never followed, so it may outlive its mini-game.
        m_answered = current;
        return true;
    }

private:
    Logic::Minigame* m_answered = nullptr;
    int m_tries = 0;
};

// One seeded match of the shipped mini-games played headless from the countdown to the game-over
// screen, in 30 frames a second, its pin puzzle's physics included.
void BM_LogicMatchPlayedToTheEnd(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    Engine::Debug::SetEnabled(false);
    Engine::Testing::ScratchDataFolder data;
    auto platform = std::make_shared<Tests::RecordingPlatform>();
    int rounds = 0, answers = 0, score = 0, pins = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Preferences::DeleteAll();
        Kits::VedErireAdapter::ResetForTests();
        platform->seed = 90417;
        Kits::VedErireAdapter::SetPlatformForTests(platform);
        state.ResumeTiming();
        auto run = std::make_unique<Tests::FrameRunner>();
        Engine::Screen::SetResolution(1080, 1920);
        Logic::GameController* game = Tests::LoadLogicPlayScreen(*run);
        Logic::MinigameManager& sequence = *Logic::ManagerController::Instance()->MinigameManager();
        ScriptedPlayer player;
        answers = pins = 0;
        // The limit is 3900 frames, 130 seconds of game time, so a match that never reaches its
        // game-over screen still ends the loop.
        for (int frame = 0; frame < 130 * 30 && !game->GameOverShown(); ++frame) {
            run->Step(FRAME);
            if (player.Act(sequence)) {
                ++answers;
                // Counts the answered rounds that were pin puzzles; a null current mini-game fails
                // the cast and adds nothing.
                if (dynamic_cast<Logic::MinigameInterstitial*>(sequence.CurrentMinigame())) ++pins;
            }
        }
        rounds = static_cast<int>(sequence.GetMinigameResults().size());
        score = Logic::ManagerController::Instance()->PointsManager()->GetTotalPoints();
        benchmark::DoNotOptimize(score);
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    Kits::VedErireAdapter::ResetForTests();
    state.counters["rounds"] = rounds;
    state.counters["answers"] = answers;
    state.counters["pins"] = pins;
    state.counters["score"] = score;
}
BENCHMARK(BM_LogicMatchPlayedToTheEnd)->Unit(benchmark::kMillisecond);

}  // namespace
