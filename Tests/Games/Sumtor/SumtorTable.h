/*
 * Wires a playable match by hand, without the real scene, and computes the random draws that make
 * the shuffle yield a chosen order of cards. The constructor installs the platform and the random
 * source, builds the objects while they are inactive, then activates them and runs frames until
 * the first card lies in the current slot. Tests then place cards and read the outcome from the
 * manager, the columns and the recorded results. The platform and random source are shared state,
 * so only one table may exist at a time.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Games/Sumtor/Board.h"
#include "Games/Sumtor/CardContainer.h"
#include "Games/Sumtor/CardContainerGame.h"
#include "Games/Sumtor/CardView.h"
#include "Games/Sumtor/GameManager.h"
#include "Games/Sumtor/GameplayUI.h"
#include "Games/Sumtor/InitialDeck.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"

namespace Tests {

using Sumtor::PokerCard;
using Sumtor::PokerSuit;

// The results screen as the match opened it.
struct RecordingResults : Sumtor::IGameOverController {
    int shows = 0;
    // -1 marks a value that was never delivered, so it cannot be mistaken for a real 0.
    int points = -1, timeBonus = -1, used = -1, unused = -1, bestStreak = -1, completed = -1;
    // Starts at a valid reason, so it means something only once ConfigureWithPoints has been
    // called.
    Sumtor::FinishedType finishedBy = Sumtor::FinishedType::COMPLETED;
    void Show() override { ++shows; }
    void ConfigureWithPoints(int p, int bonus, int u, int un, int best, int done, Sumtor::FinishedType by,
                             float) override {
        points = p, timeBonus = bonus, used = u, unused = un, bestStreak = best, completed = done, finishedBy = by;
    }
};

// The draws that make the full deck play in the given order (the rest of the deck after it, in
// its unshuffled play order): the deal plays its list from the end.
inline std::vector<int32_t> DrawsForPlayOrder(const std::vector<PokerCard>& first) {
    std::vector<PokerCard> play = first;
    std::vector<PokerCard> rest = PokerCard::CreateFullDeck();
    std::reverse(rest.begin(), rest.end());
    for (const PokerCard& card : rest)
        if (std::find(play.begin(), play.end(), card) == play.end()) play.push_back(card);
    // Reversed because the deal takes from the end: the first card to play must be the last in the
    // list.
    std::vector<PokerCard> target(play.rbegin(), play.rend());
    std::vector<PokerCard> deck = PokerCard::CreateFullDeck();
    std::vector<int32_t> draws;
    for (std::size_t i = 0; i < deck.size(); ++i) {
        // Before step i the first i cards already match the target, so the search starts at i and
        // a draw is never below i. With the deck A B C and the target C A B: C is found at 2,
        // giving C B A; A is found at 2, giving C A B; B is at 2 already. The draws are 2, 2, 2.
        const auto at = std::find(deck.begin() + static_cast<std::ptrdiff_t>(i), deck.end(), target[i]);
        const auto j = static_cast<std::size_t>(at - deck.begin());
        draws.push_back(static_cast<int32_t>(j));
        // Repeats the swap the shuffle will make, since later positions depend on the earlier
        // swaps.
        std::swap(deck[i], deck[j]);
    }
    return draws;
}

// A headless table of the twenty-one game on the manual clock, over a recording platform.
class SumtorTable {
public:
    // The tutorial may be null. It is not owned and must outlive the table.
    explicit SumtorTable(std::vector<PokerCard> playOrder = {}, Sumtor::ITutorialFlow* tutorial = nullptr) {
        Kits::VedErireAdapter::ResetForTests();
        VEDErire::ZuvRandom::ResetForTests();
        platform = std::make_shared<RecordingPlatform>();
        Kits::VedErireAdapter::SetPlatformForTests(platform);
        if (!playOrder.empty()) {
            draws = DrawsForPlayOrder(playOrder);
            // Here min indexes the draws without a check, so with a play order a request must have
            // a min below the deck's size.
            Kits::VedErireAdapter::SetRandomSourceForTests([this](int32_t min, int32_t max) {
                bounds.emplace_back(min, max);
                return draws[static_cast<std::size_t>(min)];
            });
        } else {
            Kits::VedErireAdapter::SetRandomSourceForTests([this](int32_t min, int32_t max) {
                bounds.emplace_back(min, max);
                return min;
            });
        }
        root = Engine::GameObject::Create("SumtorTable");
        // Kept inactive until the references between the parts are set, so that no component
        // starts up on a half-built table.
        root->SetActive(false);
        Engine::GameObject* boardObject = Engine::GameObject::Create("Board", root->transform());
        board = boardObject->AddComponent<Sumtor::Board>();
        deck = Engine::GameObject::Create("InitialDeck", root->transform())->AddComponent<Sumtor::InitialDeck>();
        drawing = Engine::GameObject::Create("DrawingDeck", root->transform())->AddComponent<Sumtor::DrawingDeck>();
        drawing->_firstCardPosition = {-5, 5, 0};
        drawing->_lastCardPosition = {-4, 5, 0};
        current = Engine::GameObject::Create("Current", root->transform())->AddComponent<Sumtor::CurrentPlayableCard>();
        discard = Engine::GameObject::Create("Discarded", root->transform());
        for (int i = 0; i < 4; ++i) {
            Engine::GameObject* column = Engine::GameObject::Create("Column" + std::to_string(i), root->transform());
            column->transform()->SetPosition({static_cast<float>(i * 3), 0, 0});
            auto* c = column->AddComponent<Sumtor::CardContainerGame>();
            c->_firstCardPosition = {static_cast<float>(i * 3), 0, 0};
            // Columns stand 3 apart, each running 5 down: column 2 goes from (6, 0) to (6, -5).
            c->_lastCardPosition = {static_cast<float>(i * 3), -5, 0};
            c->PointsContainer = Engine::GameObject::Create("Points", column->transform())
                                     ->AddComponent<Sumtor::JackPointsContainer>();
            // The same index is used for the tests' array and the board's, so column i means the
            // same column in both.
            columns[static_cast<std::size_t>(i)] = c;
            board->_cardContainers[static_cast<std::size_t>(i)] = c;
        }
        board->_initialDeck = deck;
        board->_drawingDeck = drawing;
        board->_currentPlayableCard = current;
        board->_deletedCards = discard;
        ui = Engine::GameObject::Create("GameplayUI", root->transform())->AddComponent<Sumtor::GameplayUI>();
        manager = Engine::GameObject::Create("GameManager", root->transform())->AddComponent<Sumtor::GameManager>();
        manager->_board = board;
        manager->_gameplayUI = ui;
        // The manager keeps the address of a member, so the match must be destroyed before this
        // table's members are.
        manager->_gameOverController = &results;
        manager->_tutorial = tutorial;
        root->SetActive(true);
        // With a tutorial its controller launches the first set-up, after every start.
        run.Step();
        if (tutorial) manager->LaunchGame();
        // The deal lands its last card in the current slot.
        run.StepUntil([this] { return current->GetCard() != nullptr; }, 2000);
        Settle();
    }

    ~SumtorTable() {
        // Destroyed first, while the results and the draws that the match refers to still exist.
        Engine::DestroyImmediate(root);
        Kits::VedErireAdapter::ResetForTests();
        VEDErire::ZuvRandom::ResetForTests();
    }

    // Runs frames until no card moves and no animation holds input.
    void Settle() {
        run.StepUntil([this] { return !manager->IsAnyAnimationPlaying() && !board->AnyCardInMovement; }, 2000);
        run.Steps(2);
    }

    // Taps the column (0 to 3) and lets the placement settle.
    void Place(int column) {
        columns[static_cast<std::size_t>(column)]->Tap();
        Settle();
    }

    // Null when the slot is empty. The pointer refers to the card held by the view, so ask again
    // after a placement to get the new current card.
    const PokerCard* Current() const {
        Sumtor::CardView* card = current->GetCard();
        return card ? &card->GetCard() : nullptr;
    }

    FrameRunner run;
    std::shared_ptr<RecordingPlatform> platform;
    std::vector<int32_t> draws;
    std::vector<std::pair<int32_t, int32_t>> bounds;
    RecordingResults results;
    Engine::GameObject* root = nullptr;
    Engine::GameObject* discard = nullptr;
    Sumtor::Board* board = nullptr;
    Sumtor::InitialDeck* deck = nullptr;
    Sumtor::DrawingDeck* drawing = nullptr;
    Sumtor::CurrentPlayableCard* current = nullptr;
    // Null until the constructor has built the columns, from index 0 to 3.
    std::array<Sumtor::CardContainerGame*, 4> columns{};
    Sumtor::GameplayUI* ui = nullptr;
    Sumtor::GameManager* manager = nullptr;
};

}  // namespace Tests
