#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Math.h"
#include "Games/Solitaire/PokerCard.h"

namespace Engine {
class Transform;
}

namespace Solitaire {

// What the match and the stock ask of the board; the table's Board component provides it.
class IBoard {
public:
    virtual ~IBoard() = default;
    // Shuffles the stock and deals the opening 28 cards.
    virtual void PrepareBoard() = 0;
    // The tutorial's last-king deal: every pile emptied and that deal laid out.
    virtual void PrepareBoardForLastKing() = 0;
    virtual void RollBackLastAction() = 0;
    // The stock handed over the drawn cards: their views go to the waste, the draw is recorded.
    virtual void CardsHaveBeenDrawedFromDeck(const std::vector<PokerCard>& cards) = 0;
    // A tap on the empty stock: the waste's cards go back to the stock, the recycle is recorded.
    virtual void MoveAllCardsFromGraveyardToDeck() = 0;
    // Foundations that hold at least one card (0 to 4).
    virtual int GetAcesPlaced() const = 0;
    // Where cards lie that belong to no card beneath them (empty columns, foundations).
    virtual Engine::Transform* PlayingArea() const = 0;
};

// What the match asks of the HUD, which also runs the clock and sends every shown score.
class IGameplayUI {
public:
    virtual ~IGameplayUI() = default;
    // from: where the difference label starts; nullopt starts it at the HUD's own points label, the
    // zero position shows no flying label.
    virtual void SetPoints(int points, std::optional<Engine::Vector3> from) = 0;
    // The clock shows the full time and stands still.
    virtual void InitializeTimer(float seconds) = 0;
    virtual void SetStopTime(bool stopped) = 0;
    virtual void SetRollBackButtonEnabled(bool enabled) = 0;
    // Seconds left on the clock, with their fraction; 0 or less once it ran out.
    virtual float GetRemainingTime() const = 0;
};

// What the match asks of the results panel.
class IGameOverController {
public:
    virtual ~IGameOverController() = default;
    virtual void ConfigureWithPoints(int points, int timeBonus, int bestDayScore, int bestScore,
                                     bool isTimeOut, int acesPlaced) = 0;
    // Its first showing sends the final score.
    virtual void Show() = 0;
};

// A popup of the table the match opens (the pause popup, the sound settings).
class IGamePopup {
public:
    virtual ~IGamePopup() = default;
    virtual void Show() = 0;
};

}  // namespace Solitaire
