/*
 * Keeps the drawn cards in _cards, deepest first and top last, and shows the last three in the
 * slots of _containers. A draw first shifts or hides the held cards, then starts a routine that
 * appends the new ones. When a card leaves, the fan can be laid out again, and the rollback
 * methods reverse a draw, a recycle or a single move. The routines run on after their caller
 * returns, so after a wait they check the card and its place in _cards again.
 */
#include "Games/Solitaire/GraveyardController.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Games/Solitaire/CardView.h"
#include "Games/Solitaire/GameManager.h"

namespace Solitaire {

namespace {
bool AnimationsForced() {
    GameManager* manager = GameManager::SharedManager();
    return manager && manager->ForceFinishAnimations;
}
}  // namespace

void GraveyardController::Place(CardView* card, int slot, bool interactable) {
    card->gameObject()->SetActive(true);
    card->SetInteractable(interactable);
    card->MoveToContainer(this, _containers[static_cast<std::size_t>(slot)], false);
}

void GraveyardController::SendDrawedCardsToGraveyard(const std::vector<CardView*>& cards) {
    // Runs before the new cards join _cards, so they are counted in advance. With 5 held and 3
    // drawn all 5 hide; with 2 held and 1 drawn the result is 0, so the two take slots 0 and 1 and
    // slot 2 stays free.
    HideCards(GetAmountOfCards() + static_cast<int>(cards.size()) - VISIBLE_CARDS);
    for (CardView* card : _cards) card->ResetCard();
    StartRoutine(AddNewCards(cards, DRAW_CARD_TIME));
}

void GraveyardController::HideCards(int amountCards) {
    for (int i = 0; i < GetAmountOfCards(); ++i) {
        CardView* card = _cards[static_cast<std::size_t>(i)];
        card->ResetCard();
        if (i < amountCards) {
            if (card->gameObject()->activeSelf()) StartRoutine(HideCard(card));
        } else {
            card->SetInteractable(false);
            card->MoveToContainer(this, _containers[static_cast<std::size_t>(i - amountCards)], false);
        }
    }
}

// The vector is taken by value because the routine outlives the call that started it.
Engine::Routine GraveyardController::AddNewCards(std::vector<CardView*> cards, float timeBetweenCards) {
    // Held as handles: a card may be destroyed while the routine waits (the table is dealt anew).
    std::vector<Engine::Ref<CardView>> held(cards.begin(), cards.end());
    const int count = static_cast<int>(held.size());
    for (int a = 0; a < count; ++a) {
        CardView* card = held[static_cast<std::size_t>(a)].Get();
        if (!card) continue;
        const int fromEnd = count - a;
        // Slots are reckoned from the end: of 5 cards the first two go to slot 0 and hide later,
        // the last three to slots 0, 1 and 2. A single card goes to slot 2.
        const int slot = fromEnd <= VISIBLE_CARDS ? VISIBLE_CARDS - fromEnd : 0;
        if (!ContainsCard(card)) {
            _cards.push_back(card);
            card->gameObject()->SetActive(true);
            card->SetInteractable(false);
            // New views come face down.
            if (card->IsShowingReverse()) card->FlipCardAnimation();
            card->MoveToContainer(this, _containers[static_cast<std::size_t>(slot)], true);
            if (fromEnd > VISIBLE_CARDS) StartRoutine(HideLater(card));
        }
        if (!AnimationsForced() && timeBetweenCards > 0) co_await Engine::WaitSeconds{timeBetweenCards};
    }
    SetOnlyFirstLikeInteractableCard();
}

bool GraveyardController::IsBelowTheFan(const CardView* card) const {
    auto it = std::find(_cards.begin(), _cards.end(), card);
    // The distance to the end is 1 for the top card, so of 5 cards indexes 0 and 1 pass. A card no
    // longer held gives false and is left alone.
    return it != _cards.end() && _cards.end() - it > VISIBLE_CARDS;
}

Engine::Routine GraveyardController::HideLater(CardView* cardView) {
    Engine::Ref<CardView> card = cardView;
    co_await Engine::WaitSeconds{HIDE_DELAY};
    if (card && IsBelowTheFan(card.Get())) card->Deactivate();
}

Engine::Routine GraveyardController::HideCard(CardView* cardView) {
    Engine::Ref<CardView> card = cardView;
    card->MoveToContainer(this, _containers[0], false);
    Engine::CanvasGroup* group = card->GetComponent<Engine::CanvasGroup>();
    bool waited = false;
    for (float t = 0; t < HIDE_FADE_TIME && !AnimationsForced(); t += Engine::Time::deltaTime()) {
        if (group) group->SetAlpha(1.0f - t / HIDE_FADE_TIME);
        co_await Engine::NextFrame{};
        if (!card) co_return;
        waited = true;
    }
    // Full alpha again, or the card would still be faded when it is next activated.
    if (group) group->SetAlpha(1.0f);
    // A card the fan took back while it faded (an undo) stays shown.
    if (!waited || IsBelowTheFan(card.Get())) card->Deactivate();
}

std::vector<CardView*> GraveyardController::TakeAllCards() {
    std::vector<CardView*> cards;
    cards.swap(_cards);
    return cards;
}

void GraveyardController::SendAllCardsToGraveyardForRollback(const std::vector<CardView*>& cards) {
    StartRoutine(AddNewCards(cards, ADD_NEW_CARD_TIME));
}

std::vector<CardView*> GraveyardController::TakeLastCardsForRollback(int amountCards) {
    std::vector<CardView*> taken;
    for (int i = 0; i < amountCards && !_cards.empty(); ++i) {
        taken.push_back(_cards.back());
        _cards.pop_back();
    }
    return taken;
}

void GraveyardController::AddCardForRollback(CardView* cardView) {
    const int held = GetAmountOfCards();
    // With 5 held the lowest 3 hide, the other two take slots 0 and 1, and the returning card gets
    // slot 2. With 2 or fewer held none moves and it takes the next slot.
    if (held > 2) HideCards(held - 2);
    if (!ContainsCard(cardView)) {
        cardView->transform()->SetAsLastSibling();
        _cards.push_back(cardView);
        cardView->gameObject()->SetActive(true);
        cardView->MoveToContainer(this, _containers[static_cast<std::size_t>(std::min(held, 2))], true);
    }
    SetOnlyFirstLikeInteractableCard();
}

void GraveyardController::SetOnlyFirstLikeInteractableCard() {
    if (_cards.empty()) return;
    for (CardView* card : _cards) card->SetInteractable(false);
    _cards.back()->SetInteractable(true);
    SetCorrectCardOrder();
}

void GraveyardController::SetInteractableCards(bool interactable) {
    for (CardView* card : _cards) card->SetInteractable(interactable);
}

void GraveyardController::OnCardHasChangedToOtherContainer(CardView* cardView, bool updateContainer) {
    CardContainer::OnCardHasChangedToOtherContainer(cardView, updateContainer);
    if (updateContainer) SetTheLastGraveyard();
}

void GraveyardController::SetTheLastGraveyard() {
    const int n = GetAmountOfCards();
    auto at = [this](int i) { return _cards[static_cast<std::size_t>(i)]; };
    if (n >= 3) {
        // The card coming up from under the fan starts at the middle slot.
        at(n - 3)->transform()->SetPosition(_containers[1]);
        Place(at(n - 3), 0, false);
        Place(at(n - 2), 1, false);
        Place(at(n - 1), 2, true);
    } else if (n == 2) {
        Place(at(0), 0, false);
        Place(at(1), 1, true);
    } else if (n == 1) {
        Place(at(0), 0, true);
    }
}

void GraveyardController::SetCorrectCardOrder() {
    // From the deepest up, each card becomes the last sibling, so the top card ends up last.
    for (CardView* card : _cards) card->transform()->SetAsLastSibling();
}

}  // namespace Solitaire
