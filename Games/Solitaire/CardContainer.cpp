/*
 * Keeps the ordered list of cards in one pile, with the last entry on top, and the basic behaviour
 * that piles share. AddCard appends a card and sends its view to the pile, and
 * OnCardHasChangedToOtherContainer takes it off the list when it leaves. AddCard never lists the
 * same card twice.
 */
#include "Games/Solitaire/CardContainer.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Games/Solitaire/CardView.h"
#include "Games/Solitaire/GameManager.h"

namespace Solitaire {

void CardContainer::NotifyTutorial(const CardView* cardView) {
    if (GameManager* manager = GameManager::SharedManager())
        manager->LaunchTutorialEvents(cardView->GetCard().GetCardName());
}

void CardContainer::RemoveCard(const CardView* cardView) {
    auto it = std::find(_cards.begin(), _cards.end(), cardView);
    if (it != _cards.end()) _cards.erase(it);
}

void CardContainer::OnCardHasChangedToOtherContainer(CardView* cardView, bool updateContainer) {
    if (updateContainer) SetContainerInteractable(true, cardView);
    RemoveCard(cardView);
}

void CardContainer::OnCardReturning(CardView*) {}

// Subtracts DROP_POINT_SHIFT times the screen's width over height from y before testing, so on a
// 1080 by 1920 screen the constant is scaled by 0.5625. A target without a RectTransform is never
// hit.
bool CardContainer::ShiftedPointInside(const Engine::Component* target, Engine::Vector2 position) {
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(target->transform());
    if (!rect) return false;
    const float shift = DROP_POINT_SHIFT * static_cast<float>(Engine::Screen::width()) /
                        static_cast<float>(Engine::Screen::height());
    return Engine::RectTransformUtility::RectangleContainsScreenPoint(rect, {position.x, position.y - shift});
}

bool CardContainer::IsPositionInsideRect(Engine::Vector2 position) const {
    return ShiftedPointInside(this, position);
}

bool CardContainer::CanAcceptThisCard(const CardView* cardView) const {
    return !ContainsCard(cardView);
}

void CardContainer::AddCard(CardView* cardView) {
    // The tutorial hears of the card even when it is already here and nothing is added.
    NotifyTutorial(cardView);
    if (ContainsCard(cardView)) return;
    _cards.push_back(cardView);
    cardView->MoveToContainer(this, transform()->position(), true);
}

void CardContainer::SetContainerInteractable(bool interactable, const CardView* cardView) {
    for (CardView* card : _cards)
        if (card != cardView) card->SetInteractable(interactable);
}

bool CardContainer::ContainsCard(const CardView* card) const {
    return std::find(_cards.begin(), _cards.end(), card) != _cards.end();
}

bool CardContainer::IsOnlyOneCardFlipped() const {
    return std::count_if(_cards.begin(), _cards.end(),
                         [](const CardView* c) { return !c->IsShowingReverse(); }) == 1;
}

void CardContainer::Empty() {
    // The objects are destroyed while the list still names them; clearing it afterwards leaves no
    // pointers to destroyed cards.
    for (CardView* card : _cards) Engine::Destroy(card->gameObject());
    _cards.clear();
}

}  // namespace Solitaire
