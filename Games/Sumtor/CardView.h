#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"
#include "Games/Sumtor/PokerCard.h"

namespace Sumtor {

class CardContainer;

// A card in play: its card, face or back, whether a tap reaches it, its pile, and its flight to a
// pile (which holds input and tells the board when it lands). How it looks is drawn elsewhere.
class CardView : public Engine::Behaviour {
public:
    static constexpr float TAKE_CARD_ANIMATION_DURATION = 0.15f;
    // Where a discarded card falls to, below its column.
    static constexpr float FALL_DISTANCE = 20.0f;

    // Keeps the card, names the object after it and shows the back.
    void SetCard(const PokerCard& card);
    const PokerCard& GetCard() const { return _card; }

    void SetShowReverse(bool showReverse) { _showReverse = showReverse; }
    bool IsShowingReverse() const { return _showReverse; }
    // Turns the card over.
    void FlipCard() { _showReverse = !_showReverse; }
    void SetInteractable(bool interactable) { _isInteractable = interactable; }
    bool IsInteractable() const { return _isInteractable; }
    CardContainer* GetContainer() const { return _container; }
    bool IsDiscarded() const { return _isDiscarded; }

    // The card now belongs to the pile; with notifyPrevious its last pile drops it. It jumps while
    // the tutorial lays out its board, else flies for 0.15 s.
    void MoveToContainer(CardContainer* container, Engine::Vector3 position, bool notifyPrevious,
                         bool isRollingBack);
    void MoveCardWithoutAnimation(Engine::Vector3 position, bool isReturning);
    // Into the discard, below the column.
    void MoveBottomRotating();

private:
    Engine::Routine MoveCardAnimation(Engine::Vector3 position, float duration, bool isReturning);
    void Landed(Engine::Vector3 position, bool isReturning);

    PokerCard _card;
    bool _showReverse = true;
    bool _isInteractable = true;
    bool _isDiscarded = false;
    CardContainer* _container = nullptr;
};

}  // namespace Sumtor
