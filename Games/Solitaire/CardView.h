#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Games/Solitaire/PokerCard.h"

namespace Solitaire {

class CardContainer;

// One card on the table: the card it shows, face up or down, whether it takes taps and drags, and
// the pile it belongs to. The piles lay cards out through MoveToContainer and turn them with
// FlipCardAnimation. In this form a move and a flip take effect at once, so the rules run headless
// without waiting on frames; the animated card view keeps these operations and their end states.
class CardView : public Engine::Behaviour {
public:
    // Keeps the card and names the object after it ("12 SPADES").
    void SetCard(const PokerCard& card);
    const PokerCard& GetCard() const { return _card; }

    void SetShowReverse(bool showReverse) { _showReverse = showReverse; }
    bool IsShowingReverse() const { return _showReverse; }
    void SetInteractable(bool interactable) { _isInteractable = interactable; }
    bool IsInteractable() const { return _isInteractable; }
    void SetContainerOrigin(CardContainer* container);
    CardContainer* GetContainerOrigin() const;

    bool IsMoving() const { return _isMoving; }
    bool IsShaking() const { return _isShaking; }
    bool IsRunningCardAnimation() const { return _isMoving || _isShaking; }

    // Sends the card to a pile's slot; with notifyPrevious its last pile is told it left.
    void MoveToContainer(CardContainer* cardContainer, Engine::Vector3 position, bool notifyPrevious);
    // Turns the card over.
    void FlipCardAnimation();
    // Not moving, not shaking, not interactable, upright.
    void ResetCard();
    // Hides the card's object (the waste hides the cards below its top three).
    void Deactivate();

private:
    PokerCard _card;
    bool _showReverse = true;
    bool _isInteractable = false;
    bool _isMoving = false;
    bool _isShaking = false;
    Engine::Ref<CardContainer> _cardContainerOrigin;
};

}  // namespace Solitaire
