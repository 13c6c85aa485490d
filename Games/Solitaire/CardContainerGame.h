#pragma once

#include "Engine/Core/Routine.h"
#include "Games/Solitaire/CardContainer.h"

namespace Solitaire {

// A column: face-down cards at the bottom, a run of face-up cards of alternating colour on them.
// While a card lies in a column it is the child of the card beneath it, so a grabbed card carries
// the cards on it.
class CardContainerGame : public CardContainer {
public:
    static constexpr float CARD_DISPLACEMENT_FOR_REVERSE_FACTOR = 0.2f;
    static constexpr float CARD_DISPLACEMENT_FOR_STACKS_FACTOR = 0.64f;

    CardContainerGame() : CardContainer(ContainerType::Game) {}

    void Awake() override;
    void Start() override;

    void OnCardHasChangedToOtherContainer(CardView* cardView, bool updateContainer) override;
    void OnCardReturning(CardView* cardView) override;
    bool IsPositionInsideRect(Engine::Vector2 position) const override;
    // An empty column takes a king; else a card of the other colour one lower than its last.
    bool CanAcceptThisCard(const CardView* cardView) const override;
    void AddCard(CardView* cardView) override;

    // Appends the card and the chain of cards stacked on it, each taking the column as its pile.
    void AddCardAndDescendanceToArray(CardView* cardView);
    // Removes the card and every card after it.
    void RemoveCardAndDescendanceFromArray(const CardView* cardView);
    // Where the next card goes: 0.2 down after a face-down card, 0.64 after a face-up one, each
    // divided by the screen's height over width. considerLastCardAsHidden steps the first face-up
    // card as a face-down one (an undo is about to turn it down).
    Engine::Vector3 CalculateNextPositionForCard(bool considerLastCardAsHidden) const;

    // The opening deal: after the delay the card shows its back or its face and is placed.
    Engine::Routine SendInitialCard(CardView* cardView, float delay, bool showReverse);
    void TakeInitialCard(CardView* cardView, float delay, bool showReverse);
    void AddInitialCard(CardView* cardView);
    // Chains every card to the one before it; the first keeps its parent.
    void AdaptCardsHierarchyAfterInitialAnimation();

    void RevealLastCardIfNeeded();
    void HideLastCardForRollback();
    // The undo of a move that had turned up this column's last card.
    void HideLastCardAndAddForRollback(CardView* cardView);
    bool IsLastVisibleCardAndHasUnrevealedCardAbove(const CardView* cardView) const;
    bool HasAnyHiddenCard() const;

    float ScreenRatio() const { return _screenRatio; }

private:
    void TakeScreenRatio();
    CardView* LastCard() const { return _cards.empty() ? nullptr : _cards.back(); }

    float _screenRatio = 1.0f;
};

}  // namespace Solitaire
