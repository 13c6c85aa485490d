#include <benchmark/benchmark.h>

#include <memory>

#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Games/Solitaire/Board.h"
#include "Games/Solitaire/CardContainerCompleted.h"
#include "Games/Solitaire/CardContainerGame.h"
#include "Games/Solitaire/CardView.h"
#include "Games/Solitaire/DeckController.h"
#include "Games/Solitaire/GameManager.h"
#include "Games/Solitaire/GameOverController.h"
#include "Games/Solitaire/GameplayUI.h"
#include "Games/Solitaire/GraveyardController.h"
#include "Games/Solitaire/SolitaireScene.h"

namespace {

using Solitaire::CardContainer;
using Solitaire::CardView;

// A player who taps cards home, moves runs between columns, draws, recycles and now and then takes
// a move back; one action per frame.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(const Solitaire::Table& table) : m_table(table) {}

    void Act() {
        ++m_actions;
        if (m_actions % 9 == 0 && m_table.hud->_rollBackButton->interactable()) {
            m_table.hud->OnRollBackButtonTapped();
            return;
        }
        for (auto* column : m_table.columns)
            if (!column->IsEmpty() && Home(column->GetAllCards().back(), column)) return;
        if (!m_table.waste->IsEmpty() && Home(m_table.waste->GetAllCards().back(), m_table.waste)) return;
        if (MoveRun()) return;
        if (!m_table.waste->IsEmpty() && Drop(m_table.waste->GetAllCards().back())) return;
        if (m_table.deck->GetAmountOfCards() > 0)
            m_table.deck->DrawCards();
        else if (!m_table.waste->IsEmpty() && m_table.manager->GetFreeDrawsRemaining() >= 0)
            m_table.deck->PutAllGraveyardCardsOnDeck();  // the three free recycles and one paid
    }

private:
    bool Home(CardView* card, CardContainer* pile) {
        if (!card->IsInteractable() || card->IsShowingReverse() || card->IsRunningCardAnimation())
            return false;
        for (auto* foundation : m_table.foundations)
            if (foundation->CanAcceptThisCard(card)) {
                m_table.board->OnCardHasBeenClicked(card, pile);
                return true;
            }
        return false;
    }
    // The first face-up card of a column that some other column takes (a king only from above
    // face-down cards, so that kings do not wander between empty columns).
    bool MoveRun() {
        for (auto* column : m_table.columns) {
            for (CardView* card : column->GetAllCards()) {
                if (card->IsShowingReverse()) continue;
                if (card->GetCard().number == 13 && column->GetAllCards().front() == card) break;
                if (Drop(card)) return true;
                break;
            }
        }
        return false;
    }
    // A drag of the card onto the first column that takes it, dropped where a finger would.
    bool Drop(CardView* card) {
        if (!card->IsInteractable() || card->IsRunningCardAnimation()) return false;
        for (auto* target : m_table.columns) {
            if (target == card->GetContainerOrigin() || !target->CanAcceptThisCard(card)) continue;
            const Engine::Vector3 at = target->IsEmpty()
                                           ? target->transform()->position()
                                           : target->GetAllCards().back()->transform()->position();
            CardContainer* from = card->GetContainerOrigin();
            m_table.board->OnCardHasBeenGrabbed(card);
            const float lift = CardContainer::DROP_POINT_SHIFT * static_cast<float>(Engine::Screen::width()) /
                               static_cast<float>(Engine::Screen::height());
            card->transform()->SetPosition({at.x, at.y + lift, 0});
            m_table.board->OnCardHasBeenDropped(card, from);
            return true;
        }
        return false;
    }

    Solitaire::Table m_table;
    int m_actions = 0;
};

// A seeded 300-second match played headless to its final score, on the table's rules without
// pictures, stepped in quarter-second frames (every card animation ends within one).
void BM_SolitaireSeededMatch(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    Engine::Debug::SetEnabled(false);
    int finalScore = 0;
    int frames = 0;
    for (auto _ : state) {
        auto clock = std::make_shared<Engine::ManualClock>();
        auto app = std::make_unique<Engine::Application>(clock);
        Engine::Screen::SetResolution(1920, 1080);
        VEDErire::ZuvRandom::InitState(20240501);
        Solitaire::Table table = Solitaire::BuildTable({.pictures = false});
        ScriptedPlayer player(table);
        frames = 0;
        while (!table.manager->IsGameFinished() && frames < 4000) {
            clock->Advance(0.25);
            app->Step();
            ++frames;
            if (table.events->enabled()) player.Act();
        }
        finalScore = table.results->TotalPoints();
        benchmark::DoNotOptimize(finalScore);
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
    state.counters["final_score"] = finalScore;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_SolitaireSeededMatch)->Unit(benchmark::kMillisecond);

}  // namespace
