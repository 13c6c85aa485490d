/*
 * Plays whole bingo matches through the real scene and reports the last one's score, marks and
 * frame count. Bus listeners collect the called numbers and the state of the bingo claim, and
 * after each frame the loop turns them into button clicks. The recording platform is shared by all
 * iterations, and its list of game ends is what stops a match.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Games/Bingo/Boards.h"
#include "Games/Bingo/Claim.h"
#include "Games/Bingo/EventConstants.h"
#include "Games/Bingo/GameData.h"
#include "Games/Bingo/Scene/BingoScene.h"
#include "Games/Bingo/StateData.h"
#include "Games/Kits/MatchPlatform.h"
#include "Tests/Games/Kits/RecordingPlatform.h"

namespace {

constexpr double FRAME = 1.0 / 30.0;

// One seeded one-card match played headless from the countdown to its final send: every called
// number tapped on its cell the frame it comes, a tap on the bingo button whenever it lights.
void BM_BingoMatch(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    Engine::Debug::SetEnabled(false);
    auto platform = std::make_shared<Tests::RecordingPlatform>();
    platform->seed = 90417;
    Kits::MatchPlatform::SetPlatformForTests(platform);
    int score = 0, marks = 0, frames = 0;
    for (auto _ : state) {
        auto clock = std::make_shared<Engine::ManualClock>();
        auto app = std::make_unique<Engine::Application>(clock);
        Engine::Screen::SetResolution(1080, 1920);
        Bingo::BingoScene scene = Bingo::BuildBingoScene();
        // The listeners below hold references to these locals. The explicit app.reset() at the end
        // of the iteration takes the application down while they still exist; left to scope exit,
        // it would outlive them.
        std::vector<int> called;
        bool claimable = false;
        scene.main->Bus()->AddListener<int>(Bingo::EventConstants::SAY_NUMBER, [&](int n) { called.push_back(n); });
        scene.main->Bus()->AddListener<bool>(Bingo::EventConstants::THERE_IS_BINGO, [&](bool on) { claimable = on; });
        Bingo::BoardManagerPresenter* boards = nullptr;
        Bingo::BingoButtonPresenter* bingoButton = nullptr;
        std::size_t tapped = 0;
        frames = 0;
        // The cap of 6000 frames is 200 s of match time, so a match that never reports its end
        // still stops.
        while (platform->gameEnds.empty() && frames < 30 * 200) {
            clock->Advance(FRAME);
            app->Step();
            ++frames;
            if (!boards) boards = Engine::FindObjectOfType<Bingo::BoardManagerPresenter>();
            if (!bingoButton) bingoButton = Engine::FindObjectOfType<Bingo::BingoButtonPresenter>();
            // Numbers called before the board exists are not lost: tapped stays where it is, and
            // the loop below catches up later.
            if (!boards || !boards->Board()) continue;
            // The index carries over between frames, so each called number is handled once. A view
            // without that number gives a null cell and is passed over.
            for (; tapped < called.size(); ++tapped)
                for (Bingo::BoardView* view : boards->Board()->Views())
                    if (Bingo::CellPresenter* cell = view->CellOf(called[tapped]))
                        cell->View()->_button->onClick.Invoke();
            // Claimed with the bingo button, as a person does.
            if (claimable && bingoButton && bingoButton->IsLit()) bingoButton->View()->_bingoButton->onClick.Invoke();
        }
        score = scene.game->TotalScore();
        marks = scene.game->ScoreData().correctMark;
        benchmark::DoNotOptimize(score);
        state.PauseTiming();
        app.reset();
        // Without this the next match's loop would see the old end and stop before its first
        // frame.
        platform->gameEnds.clear();
        state.ResumeTiming();
    }
    Kits::MatchPlatform::SetPlatformForTests(nullptr);
    state.counters["score"] = score;
    state.counters["marks"] = marks;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_BingoMatch)->Unit(benchmark::kMillisecond);

}  // namespace
