#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Games/Sumtor/Board.h"
#include "Games/Sumtor/CardContainer.h"
#include "Games/Sumtor/CardContainerGame.h"
#include "Games/Sumtor/CardView.h"
#include "Games/Sumtor/GameManager.h"
#include "Games/Sumtor/PointsImageAnimationController.h"
#include "Tests/Games/Sumtor/SumtorTable.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

namespace Tests {

struct SumtorPlacement {
    Sumtor::PokerCard card;
    int column;
};

// A ten, a five and a four on three columns, then an ace on the ten: the first twenty-one.
inline std::vector<SumtorPlacement> SumtorOpening() {
    using Sumtor::PokerCard;
    using Sumtor::PokerSuit;
    return {{PokerCard(PokerSuit::HEARTS, 10), 0},
            {PokerCard(PokerSuit::DIAMONDS, 5), 1},
            {PokerCard(PokerSuit::SPADES, 4), 2},
            {PokerCard(PokerSuit::CLOVER, 1), 0}};
}

// The draws that deal the opening first.
inline std::vector<int32_t> SumtorOpeningDraws() {
    std::vector<Sumtor::PokerCard> cards;
    for (const SumtorPlacement& p : SumtorOpening()) cards.push_back(p.card);
    return DrawsForPlayOrder(cards);
}

// The shared match's table at rest: a card in hand, nothing moving, input taken.
inline bool SumtorTableAtRest(FrameRunner& run) {
    run.Steps(2);
    return run.StepUntil(
        [] {
            Sumtor::GameManager* game = Sumtor::GameManager::SharedManager();
            Sumtor::Board* board = game ? game->GetBoard() : nullptr;
            return board && board->_currentPlayableCard && board->_currentPlayableCard->GetCard() &&
                   !game->IsAnyAnimationPlaying() && !board->AnyCardInMovement;
        },
        2000);
}

// Clicks the opening's columns as its cards come; true once the twenty-one's badge is up.
inline bool PlaySumtorOpening(FrameRunner& run, UiDriver& mouse) {
    for (const SumtorPlacement& p : SumtorOpening()) {
        if (!SumtorTableAtRest(run)) return false;
        Sumtor::Board* board = Sumtor::GameManager::SharedManager()->GetBoard();
        if (board->_currentPlayableCard->GetCard()->GetCard() != p.card) return false;
        mouse.Click(board->_cardContainers[static_cast<std::size_t>(p.column)]->gameObject());
    }
    return run.StepUntil(
        [] {
            Sumtor::GameManager* game = Sumtor::GameManager::SharedManager();
            Sumtor::Board* board = game ? game->GetBoard() : nullptr;
            return board && !board->gameObject()->GetComponentsInChildren<Sumtor::PointsImageAnimationController>().empty();
        },
        600);
}

}  // namespace Tests
