/*
 * Runs a column and the display of its sum. A tap goes to the board, which adds the current card
 * and later asks for the low and the high sum, then has them shown or the cards cleared. Clearing
 * is a routine that empties the list before its first wait and, once the last card is sent off,
 * resets the sum and hands the turn back to the board.
 */
#include "Games/Sumtor/CardContainerGame.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Text.h"
#include "Games/Sumtor/Board.h"
#include "Games/Sumtor/CardView.h"
#include "Games/Sumtor/GameManager.h"

namespace Sumtor {

namespace {
void Show(Engine::Ref<Engine::Text>& label, const std::string& text, bool visible) {
    if (Engine::Text* t = label.Get()) {
        t->SetText(text);
        t->gameObject()->SetActive(visible);
    }
}
}  // namespace

void JackPointsContainer::Start() {
    Show(_oneNumberLabel, "0", true);
}

void JackPointsContainer::SetPoints(int points1, int points2, bool afterGetsScore) {
    // Ace and 4 give 5 and 15, shown as 5/15 with the line between; 7 and 8 give 15 twice and need
    // one label.
    const bool single = points1 == points2;
    m_shown = single ? std::to_string(points1) : std::to_string(points1) + "/" + std::to_string(points2);
    Show(_oneNumberLabel, std::to_string(points1), single);
    Show(_twoNumbersLabel1, std::to_string(points1), !single);
    Show(_twoNumbersLabel2, std::to_string(points2), !single);
    if (Engine::GameObject* line = _divisorLine.Get()) line->SetActive(!single);
    if (points1 == 0 && _hasMulti && afterGetsScore) {
        // The badge's appear animation starts over.
        if (Engine::GameObject* badge = _multiX2.Get()) {
            badge->SetActive(false);
            badge->SetActive(true);
        }
        ++m_reshows;
    }
}

void JackPointsContainer::SetMultiplier(bool isMulti) {
    _hasMulti = isMulti;
    if (Engine::GameObject* badge = _multiX2.Get()) badge->SetActive(isMulti);
}

void CardContainerGame::OnPointerClick(Engine::PointerEventData&) {
    Tap();
}

void CardContainerGame::Tap() {
    if (!m_tapsEnabled) return;
    GameManager* manager = GameManager::SharedManager();
    Board* board = _board ? _board : (manager ? manager->GetBoard() : nullptr);
    if (board) board->OnContainerHasBeenClicked(this);
    if (manager && !manager->IsTutorialDone()) {
        if (ITutorialFlow* tutorial = manager->Tutorial()) tutorial->PlayerInputDone();
        m_tapsEnabled = false;
    }
}

int CardContainerGame::CalculatePoints(bool minimum, const std::vector<CardView*>& cards) {
    int sum = 0;
    bool hasAce = false;
    for (const CardView* card : cards) {
        sum += std::min(card->GetCard().Number(), 10);
        hasAce = hasAce || card->GetCard().Number() == 1;
    }
    // At most one ace can count 11, as two make 22. Ace, ace and 9 sum to 11 and become 21; ace, 6
    // and king stay at 17, because 27 is too much.
    if (!minimum && hasAce && sum + 10 < 22) return sum + 10;
    return sum;
}

bool CardContainerGame::HasBlackJack() const {
    return std::any_of(Cards.begin(), Cards.end(), [](const CardView* c) { return c->GetCard().IsBlackJack(); });
}

bool CardContainerGame::WillExceedIfWeAddThisCard(const CardView* card) const {
    if (card->GetCard().IsBlackJack()) return false;
    // The low sum decides, as an ace can fall back to 1: at 14 a 7 still fits, an 8 does not.
    return CalculateMinimumPoints() + std::min(card->GetCard().Number(), 10) > JACK_POINTS;
}

void CardContainerGame::ShowArrowIfNeededWithCard(const CardView* card) {
    m_arrowShown = !WillExceedIfWeAddThisCard(card);
}

Engine::Vector3 CardContainerGame::CalculateNextPositionForCard() const {
    // The bottom card lies on _firstCardPosition and each further one a fixed 1 / MAX_CARDS of the
    // way on.
    const float share = static_cast<float>(Cards.size()) / static_cast<float>(MAX_CARDS);
    return {_firstCardPosition.x, _firstCardPosition.y + (_lastCardPosition.y - _firstCardPosition.y) * share, 1.0f};
}

void CardContainerGame::AddCard(CardView* card) {
    const Engine::Vector3 position = CalculateNextPositionForCard();
    Cards.push_back(card);
    card->SetInteractable(false);
    // Comes before the index, so that childCount() includes the card: with 4 children it goes to
    // index 2. As the only child it would get -1, hence the max.
    Adopt(card);
    // Second to last: the column's own sum display stays on top.
    card->transform()->SetSiblingIndex(std::max(0, transform()->childCount() - 2));
    card->MoveToContainer(this, position, true, false);
}

void CardContainerGame::RollbackCard(CardView* card) {
    const Engine::Vector3 position = CalculateNextPositionForCard();
    Cards.push_back(card);
    card->SetInteractable(false);
    Adopt(card);
    card->transform()->SetSiblingIndex(std::max(0, transform()->childCount() - 2));
    card->MoveToContainer(this, position, false, true);
}

void CardContainerGame::ClearAllCards(Engine::GameObject* discardedContainer, bool afterGetScore) {
    StartRoutine(SendCardsToDiscarded(discardedContainer, afterGetScore));
}

Engine::Routine CardContainerGame::SendCardsToDiscarded(Engine::GameObject* discardedContainer, bool afterGetScore) {
    const std::vector<CardView*> cards = Cards;
    // The column counts as empty from here on, before the first wait; the copy above keeps the
    // cards for the loop.
    Cards.clear();
    GameManager* manager = GameManager::SharedManager();
    HeldInput held;
    co_await Engine::WaitSeconds(0.1f);
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
        if (discardedContainer) (*it)->transform()->SetParent(discardedContainer->transform());
        (*it)->MoveBottomRotating();
        // The cards share 0.2 seconds, top card first: four leave 0.05 apart. An empty list skips
        // the loop, so nothing is divided by zero.
        co_await Engine::WaitSeconds(0.2f / static_cast<float>(cards.size()));
    }
    if (PointsContainer) PointsContainer->SetPoints(0, 0, afterGetScore);
    Board* board = _board ? _board : (manager ? manager->GetBoard() : nullptr);
    // Must stay last: it draws the next card or ends the game. A routine cut off by StopClearing()
    // does not get here, so no card is drawn onto a board being emptied.
    if (board) board->OnGameContainerEndedAnimation();
}

void CardContainerGame::StopClearing() {
    StopAllRoutines();
}

void CardContainerGame::ShowExceededAnimation() {
    ++m_busts;
    GameManager* manager = GameManager::SharedManager();
    if (ISoundManager* sounds = manager ? manager->SoundManager() : nullptr) {
        sounds->PlayExceededSound();
        sounds->DoErrorVibration();
    }
}

void CardContainerGame::SetMultiColumn(bool isMultiplier) {
    _hasMultiplier = isMultiplier;
    if (PointsContainer) PointsContainer->SetMultiplier(isMultiplier);
}

// Passing false keeps the multiplier badge from restarting, even when an undo brings an empty
// column back to 0.
void CardContainerGame::UpdatePointsText(int minPoints, int maxPoints) {
    if (PointsContainer) PointsContainer->SetPoints(minPoints, maxPoints, false);
}

void CardContainerGame::ClearPoints() {
    if (PointsContainer) PointsContainer->SetPoints(0, 0, false);
}

}  // namespace Sumtor
