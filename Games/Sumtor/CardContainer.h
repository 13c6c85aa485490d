#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Sumtor {

class CardView;

// Where a pile lies; no pile answers REMOVED.
enum class CardLocation { DRAWING_DECK = 0, CURRENT_CARD = 1, GAME_STACK = 2, REMOVED = 3 };

// A pile of card views, the bottom card first. Each new card's slot is worked out from the
// pile's count before it is added.
class CardContainer : public Engine::Behaviour {
public:
    void Awake() override {}

    virtual CardLocation GetLocation() const = 0;
    virtual bool CanAcceptThisCard(const CardView* card) const;
    // Appends the card, makes it a child of the pile and sends it there; its last pile drops it.
    virtual void AddCard(CardView* card);
    virtual void OnCardHasChangedToOtherContainer(CardView* card);
    // Whether the screen point, shifted down by 1.2 / (height / width), lies on the pile.
    virtual bool IsPositionInsideRect(Engine::Vector2 position) const;

    int GetAmountCards() const { return static_cast<int>(Cards.size()); }
    const std::vector<CardView*>& GetAllCards() const { return Cards; }
    bool Contains(const CardView* card) const;
    // Forgets the cards; their views stay.
    void ResetCards() { Cards.clear(); }

    std::vector<CardView*> Cards;

protected:
    virtual Engine::Vector3 CalculateNextPositionForCard() const;
    void Adopt(CardView* card);
};

// The face-down pile; its last card is the top.
class DrawingDeck : public CardContainer {
public:
    static constexpr float INITIAL_CARD_DELAY = 0.036f;

    Engine::Vector3 _firstCardPosition;
    Engine::Vector3 _lastCardPosition;

    CardLocation GetLocation() const override { return CardLocation::DRAWING_DECK; }
    CardView* GetTopCard() const { return Cards.empty() ? nullptr : Cards.back(); }
    Engine::Vector3 CalculateNextPositionForCard() const override;

    void AddInitialCard(CardView* card);
    void TakeInitialCard(CardView* card, float delay);
    Engine::Routine SendInitialCard(CardView* card, float delay);
    // Undo: back on top, face down.
    void RollbackCard(CardView* card);
};

// The slot of the card to play; at most one card.
class CurrentPlayableCard : public CardContainer {
public:
    CardLocation GetLocation() const override { return CardLocation::CURRENT_CARD; }
    CardView* GetCard() const { return Cards.empty() ? nullptr : Cards.front(); }
    // The wild warning follows the card: shown exactly for a black jack.
    void AddCard(CardView* card) override;

    void TakeInitialCardAfterDelay(CardView* card, float delay);
    Engine::Routine FlipCardAndMoveInside(CardView* card, float delay);
};

}  // namespace Sumtor
