/*
 * Keeps a column in two matching forms: the list of cards, bottom first, and a chain of transforms
 * in which a card hangs on the one beneath it. AddCard works out the slot, extends both forms and
 * calls MoveToContainer, which tells the old pile; a column told so cuts the cards off its list
 * and turns up the card laid bare. The opening deal fills only the list, so
 * AdaptCardsHierarchyAfterInitialAnimation must build the chain before a grabbed card can carry
 * others.
 */
#include "Games/Solitaire/CardContainerGame.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Games/Solitaire/CardView.h"
#include "Games/Solitaire/GameManager.h"

namespace Solitaire {

namespace {
// Where cards lie that rest on no other card.
Engine::Transform* PlayingArea() {
    GameManager* manager = GameManager::SharedManager();
    IBoard* board = manager ? manager->Board() : nullptr;
    return board ? board->PlayingArea() : nullptr;
}

// The first card stacked on a card, if any.
CardView* FirstChildCard(const CardView* card) {
    Engine::Transform* t = card->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* child = t->GetChild(i)->GetComponent<CardView>()) return child;
    return nullptr;
}
}  // namespace

void CardContainerGame::TakeScreenRatio() {
    const int width = Engine::Screen::width();
    _screenRatio =
        width > 0 ? static_cast<float>(Engine::Screen::height()) / static_cast<float>(width) : 1.0f;
}

void CardContainerGame::Awake() {
    TakeScreenRatio();
}

void CardContainerGame::Start() {
    TakeScreenRatio();
}

bool CardContainerGame::CanAcceptThisCard(const CardView* cardView) const {
    if (ContainsCard(cardView)) return false;
    const PokerCard& card = cardView->GetCard();
    const CardView* last = LastCard();
    if (!last) return card.number == PokerCard::NUM_OF_CARDS_BY_SUIT;
    // A red 8 at the end takes a black 7, as 8 == 7 + 1.
    return last->GetCard().IsOppositeColor(card) && last->GetCard().number == card.number + 1;
}

void CardContainerGame::AddCard(CardView* cardView) {
    NotifyTutorial(cardView);
    // The slot and the parent both depend on the old last card, so they are settled before the new
    // card joins the list.
    const Engine::Vector3 target = CalculateNextPositionForCard(false);
    if (CardView* last = LastCard()) {
        cardView->transform()->SetParent(last->transform());
    } else if (Engine::Transform* area = PlayingArea()) {
        cardView->transform()->SetParent(area);
        cardView->transform()->SetAsLastSibling();
    }
    AddCardAndDescendanceToArray(cardView);
    cardView->MoveToContainer(this, target, true);
}

void CardContainerGame::OnCardHasChangedToOtherContainer(CardView* cardView, bool) {
    // Runs while the leaving cards are still listed, so those stacked on cardView get the flag
    // too. The reveal comes last, because only after the removal is LastCard the card that was
    // uncovered.
    SetContainerInteractable(true, cardView);
    RemoveCardAndDescendanceFromArray(cardView);
    RevealLastCardIfNeeded();
}

void CardContainerGame::OnCardReturning(CardView*) {
    // Links the whole chain again, whatever parent the card had while it was dragged.
    AdaptCardsHierarchyAfterInitialAnimation();
}

bool CardContainerGame::IsPositionInsideRect(Engine::Vector2 position) const {
    if (const CardView* last = LastCard())
        if (ShiftedPointInside(last, position)) return true;
    return ShiftedPointInside(this, position);
}

void CardContainerGame::AddCardAndDescendanceToArray(CardView* cardView) {
    for (CardView* card = cardView; card && !ContainsCard(card); card = FirstChildCard(card)) {
        _cards.push_back(card);
        // The first card keeps its old pile here, since MoveToContainer still needs it to tell
        // that pile that the card has left.
        if (card != cardView) card->SetContainerOrigin(this);
    }
}

void CardContainerGame::RemoveCardAndDescendanceFromArray(const CardView* cardView) {
    auto it = std::find(_cards.begin(), _cards.end(), cardView);
    // For a card that is not in the column both ends are end(), and erasing the empty range
    // changes nothing.
    _cards.erase(it, _cards.end());
}

Engine::Vector3 CardContainerGame::CalculateNextPositionForCard(bool considerLastCardAsHidden) const {
    const Engine::Vector3 origin = transform()->position();
    float y = origin.y;
    bool firstFaceUp = true;
    // With a screen ratio of 2, a face-down card and a face-up one put the next slot 0.1 + 0.32 =
    // 0.42 below the origin; with considerLastCardAsHidden it is 0.1 + 0.1 = 0.2.
    for (const CardView* card : _cards) {
        float step = CARD_DISPLACEMENT_FOR_REVERSE_FACTOR;
        if (!card->IsShowingReverse()) {
            if (!(considerLastCardAsHidden && firstFaceUp)) step = CARD_DISPLACEMENT_FOR_STACKS_FACTOR;
            firstFaceUp = false;
        }
        y -= step / _screenRatio;
    }
    return {origin.x, y, 0};
}

Engine::Routine CardContainerGame::SendInitialCard(CardView* cardView, float delay, bool showReverse) {
    // The Ref shows whether the card was destroyed during the delay, which the plain pointer could
    // not.
    Engine::Ref<CardView> card = cardView;
    if (delay > 0) co_await Engine::WaitSeconds{delay};
    if (!card) co_return;
    card->SetShowReverse(showReverse);
    AddInitialCard(card.Get());
}

void CardContainerGame::TakeInitialCard(CardView* cardView, float delay, bool showReverse) {
    StartRoutine(SendInitialCard(cardView, delay, showReverse));
}

void CardContainerGame::AddInitialCard(CardView* cardView) {
    const Engine::Vector3 target = CalculateNextPositionForCard(false);
    _cards.push_back(cardView);
    cardView->MoveToContainer(this, target, true);
}

void CardContainerGame::AdaptCardsHierarchyAfterInitialAnimation() {
    for (std::size_t i = 1; i < _cards.size(); ++i)
        _cards[i]->transform()->SetParent(_cards[i - 1]->transform());
}

void CardContainerGame::RevealLastCardIfNeeded() {
    CardView* last = LastCard();
    if (last && last->IsShowingReverse()) last->FlipCardAnimation();
}

void CardContainerGame::HideLastCardForRollback() {
    CardView* last = LastCard();
    if (last && !last->IsShowingReverse()) last->FlipCardAnimation();
}

void CardContainerGame::HideLastCardAndAddForRollback(CardView* cardView) {
    HideLastCardForRollback();
    // An animated flip swaps the side only at its halfway point, so the card being hidden may
    // still count as face up here. Passing true gives it the face-down step already.
    const Engine::Vector3 target = CalculateNextPositionForCard(true);
    if (CardView* last = LastCard()) cardView->transform()->SetParent(last->transform());
    AddCardAndDescendanceToArray(cardView);
    cardView->MoveToContainer(this, target, true);
}

bool CardContainerGame::IsLastVisibleCardAndHasUnrevealedCardAbove(const CardView* cardView) const {
    auto it = std::find(_cards.begin(), _cards.end(), cardView);
    if (it == _cards.end() || it == _cards.begin()) return false;
    return (*(it - 1))->IsShowingReverse();
}

bool CardContainerGame::HasAnyHiddenCard() const {
    // Face-down cards lie beneath the face-up run, so the bottom card answers for the whole
    // column.
    return !_cards.empty() && _cards.front()->IsShowingReverse();
}

}  // namespace Solitaire
