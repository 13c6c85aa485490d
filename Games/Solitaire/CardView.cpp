#include "Games/Solitaire/CardView.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Games/Solitaire/CardContainer.h"

namespace Solitaire {

void CardView::SetCard(const PokerCard& card) {
    _card = card;
    gameObject()->SetName(card.GetCardName());
}

void CardView::SetContainerOrigin(CardContainer* container) {
    _cardContainerOrigin = container;
}

CardContainer* CardView::GetContainerOrigin() const {
    return _cardContainerOrigin.Get();
}

void CardView::MoveToContainer(CardContainer* cardContainer, Engine::Vector3 position, bool notifyPrevious) {
    CardContainer* previous = _cardContainerOrigin.Get();
    // A pile is never told that a card left it for itself.
    if (previous && notifyPrevious && previous != cardContainer)
        previous->OnCardHasChangedToOtherContainer(this, true);
    _cardContainerOrigin = cardContainer;
    transform()->SetPosition(position);
    // The move's end frees the pile's other cards again.
    if (cardContainer) cardContainer->SetContainerInteractable(true, this);
    _isMoving = false;
}

void CardView::FlipCardAnimation() {
    _showReverse = !_showReverse;
}

void CardView::ResetCard() {
    _isShaking = false;
    _isInteractable = false;
    _isMoving = false;
    transform()->SetLocalRotation(Engine::Quaternion::Identity());
}

void CardView::Deactivate() {
    gameObject()->SetActive(false);
}

}  // namespace Solitaire
