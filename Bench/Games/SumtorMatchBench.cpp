#include <benchmark/benchmark.h>

#include <memory>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/EventSystem.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Games/Sumtor/Board.h"
#include "Games/Sumtor/CardContainer.h"
#include "Games/Sumtor/CardContainerGame.h"
#include "Games/Sumtor/CardView.h"
#include "Games/Sumtor/GameManager.h"
#include "Games/Sumtor/GameplayUI.h"
#include "Games/Sumtor/SumtorScene.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/ScratchFolder.h"

namespace {

// A player who puts each card on the column it brings closest to twenty-one without a bust (the
// first column when every one busts) and now and then takes a placement back; one action a frame
// when the table takes input.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(const Sumtor::SceneTable& table) : m_table(table) {}

    bool Act() {
        Sumtor::CardView* card = m_table.current->GetCard();
        if (!card || !m_table.events->enabled() || m_table.board->AnyCardInMovement) return false;
        ++m_actions;
        if (m_actions % 11 == 0 && m_table.hud->IsRollBackButtonEnabled()) {
            m_table.hud->OnRollBackButtonTapped();
            return true;
        }
        int best = 0, bestSum = -1;
        for (int i = 0; i < Sumtor::Board::COLUMNS; ++i) {
            Sumtor::CardContainerGame* column = m_table.columns[static_cast<std::size_t>(i)];
            if (column->WillExceedIfWeAddThisCard(card)) continue;
            std::vector<Sumtor::CardView*> cards = column->GetAllCards();
            cards.push_back(card);
            const int sum = Sumtor::CardContainerGame::CalculatePoints(false, cards);
            if (sum > bestSum) best = i, bestSum = sum;
        }
        m_table.columns[static_cast<std::size_t>(best)]->Tap();
        return true;
    }

private:
    Sumtor::SceneTable m_table;
    int m_actions = 0;
};

constexpr double FRAME = 1.0 / 30.0;
constexpr double PLAYED_SECONDS = 300;

// 300 seconds of seeded matches played headless on the table's rules without pictures, a new match
// built when one ends, in 30 frames a second; each run is a new player's, who has no results kept
// yet (each match's results are kept, and saved, as it ends).
void BM_SumtorMatches300Seconds(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    Engine::Debug::SetEnabled(false);
    Engine::Testing::ScratchDataFolder data;
    auto platform = std::make_shared<Tests::RecordingPlatform>();
    int matches = 0, placements = 0, score = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Preferences::DeleteAll();
        Engine::Preferences::Save();
        state.ResumeTiming();
        auto clock = std::make_shared<Engine::ManualClock>();
        double played = 0;
        matches = placements = score = 0;
        while (played < PLAYED_SECONDS) {
            auto app = std::make_unique<Engine::Application>(clock);
            Engine::Screen::SetResolution(1920, 1080);
            Kits::VedErireAdapter::ResetForTests();
            platform->seed = 90417 + matches;
            Kits::VedErireAdapter::SetPlatformForTests(platform);
            Sumtor::SceneTable table = Sumtor::BuildTable({.pictures = false});
            ScriptedPlayer player(table);
            ++matches;
            while (played < PLAYED_SECONDS && !table.manager->IsGameFinished()) {
                clock->Advance(FRAME);
                app->Step();
                played += FRAME;
                if (player.Act()) ++placements;
            }
            score += table.manager->GetPoints();
            benchmark::DoNotOptimize(score);
            state.PauseTiming();
            app.reset();
            state.ResumeTiming();
        }
    }
    Kits::VedErireAdapter::ResetForTests();
    state.counters["matches"] = matches;
    state.counters["actions"] = placements;
    state.counters["score"] = score;
}
BENCHMARK(BM_SumtorMatches300Seconds)->Unit(benchmark::kMillisecond);

}  // namespace
