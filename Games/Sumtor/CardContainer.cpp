/*
 * Keeps the piles of the game: each one lists its cards, makes them its children and sends them to
 * a slot. Adding follows one order: the slot is worked out, then the card is listed, adopted and
 * moved. During the deal cards arrive through delayed routines, later by a draw or an undo, and
 * the current slot also sets the board's wild warning.
 */
#include "Games/Sumtor/CardContainer.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Games/Sumtor/Board.h"
#include "Games/Sumtor/CardView.h"
#include "Games/Sumtor/GameManager.h"

namespace Sumtor {

bool CardContainer::CanAcceptThisCard(const CardView* card) const {
    return !Contains(card);
}

bool CardContainer::Contains(const CardView* card) const {
    return std::find(Cards.begin(), Cards.end(), card) != Cards.end();
}

Engine::Vector3 CardContainer::CalculateNextPositionForCard() const {
    return transform()->position();
}

void CardContainer::Adopt(CardView* card) {
    card->transform()->SetParent(transform());
}

void CardContainer::AddCard(CardView* card) {
    const Engine::Vector3 position = CalculateNextPositionForCard();
    Cards.push_back(card);
    Adopt(card);
    card->MoveToContainer(this, position, true, false);
}

void CardContainer::OnCardHasChangedToOtherContainer(CardView* card) {
    const auto at = std::find(Cards.begin(), Cards.end(), card);
    // A pile that has already forgotten the card, such as a column emptied for clearing, stays as
    // it is.
    if (at != Cards.end()) Cards.erase(at);
}

bool CardContainer::IsPositionInsideRect(Engine::Vector2 position) const {
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(transform());
    // Only a RectTransform has an area to test, and the height is a divisor below. A screen of
    // 1080 by 1920 gives a shift of 1.2 * 0.5625 = 0.675.
    if (!rect || Engine::Screen::height() <= 0) return false;
    const float shift =
        1.2f * static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
    return Engine::RectTransformUtility::RectangleContainsScreenPoint(rect, {position.x, position.y - shift});
}

Engine::Vector3 DrawingDeck::CalculateNextPositionForCard() const {
    // The first card gets share 0 and a 52nd would get 51 / 51 = 1, so a full pack spans the whole
    // way from first to last x. Only x varies; the height is that of _lastCardPosition.
    const float share = static_cast<float>(Cards.size()) / 51.0f;
    return {_firstCardPosition.x + (_lastCardPosition.x - _firstCardPosition.x) * share, _lastCardPosition.y, 1.0f};
}

void DrawingDeck::AddInitialCard(CardView* card) {
    const Engine::Vector3 position = CalculateNextPositionForCard();
    Cards.push_back(card);
    Adopt(card);
    card->MoveToContainer(this, position, true, false);
}

void DrawingDeck::TakeInitialCard(CardView* card, float delay) {
    StartRoutine(SendInitialCard(card, delay));
}

Engine::Routine DrawingDeck::SendInitialCard(CardView* card, float delay) {
    card->SetInteractable(true);
    co_await Engine::WaitSeconds(delay);
    AddInitialCard(card);
}

void DrawingDeck::RollbackCard(CardView* card) {
    // The count is again what it was without the drawn card, so the card gets its old slot back.
    const Engine::Vector3 position = CalculateNextPositionForCard();
    Cards.push_back(card);
    card->SetInteractable(true);
    Adopt(card);
    card->SetShowReverse(true);
    card->MoveToContainer(this, position, true, true);
}

// Deal, draw and undo all pass through here, so none of them has to set the warning itself.
void CurrentPlayableCard::AddCard(CardView* card) {
    CardContainer::AddCard(card);
    GameManager* manager = GameManager::SharedManager();
    if (Board* board = manager ? manager->GetBoard() : nullptr) board->ShowWildWarning(card->GetCard().IsBlackJack());
}

void CurrentPlayableCard::TakeInitialCardAfterDelay(CardView* card, float delay) {
    StartRoutine(FlipCardAndMoveInside(card, delay));
}

Engine::Routine CurrentPlayableCard::FlipCardAndMoveInside(CardView* card, float delay) {
    co_await Engine::WaitSeconds(delay);
    card->SetShowReverse(false);
    card->SetInteractable(true);
    GameManager* manager = GameManager::SharedManager();
    if (ISoundManager* sounds = manager ? manager->SoundManager() : nullptr) sounds->PlayDrawCardSound();
    AddCard(card);
}

}  // namespace Sumtor
