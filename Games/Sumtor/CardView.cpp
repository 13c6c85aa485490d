#include "Games/Sumtor/CardView.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Games/Sumtor/Board.h"
#include "Games/Sumtor/CardContainer.h"
#include "Games/Sumtor/GameManager.h"

namespace Sumtor {

void CardView::SetCard(const PokerCard& card) {
    _card = card;
    _showReverse = true;
    gameObject()->SetName(card.GetCardName());
}

void CardView::MoveToContainer(CardContainer* container, Engine::Vector3 position, bool notifyPrevious,
                               bool isRollingBack) {
    if (_container && notifyPrevious && _container != container) _container->OnCardHasChangedToOtherContainer(this);
    _container = container;
    _isDiscarded = false;
    GameManager* manager = GameManager::SharedManager();
    if (manager && manager->IsPreparingBoard()) {
        MoveCardWithoutAnimation(position, isRollingBack);
        return;
    }
    StartRoutine(MoveCardAnimation(position, TAKE_CARD_ANIMATION_DURATION, isRollingBack));
}

void CardView::MoveCardWithoutAnimation(Engine::Vector3 position, bool isReturning) {
    transform()->SetPosition(position);
    if (GameManager* manager = GameManager::SharedManager())
        if (Board* board = manager->GetBoard()) board->OnCardHasFinishedAnimation(this, isReturning);
}

Engine::Routine CardView::MoveCardAnimation(Engine::Vector3 position, float duration, bool isReturning) {
    GameManager* manager = GameManager::SharedManager();
    Board* board = manager ? manager->GetBoard() : nullptr;
    if (manager) manager->OnAnimationStarted();
    if (board) board->AnyCardInMovement = true;
    const Engine::Vector3 start = transform()->position();
    for (float t = 0.0f; t < duration; t += Engine::Time::deltaTime()) {
        transform()->SetPosition(Engine::Vector3::Lerp(start, position, t / duration));
        co_await Engine::NextFrame{};
    }
    Landed(position, isReturning);
    if (board) board->AnyCardInMovement = false;
    if (manager) manager->OnAnimationFinished();
}

void CardView::Landed(Engine::Vector3 position, bool isReturning) {
    transform()->SetPosition(position);
    GameManager* manager = GameManager::SharedManager();
    if (Board* board = manager ? manager->GetBoard() : nullptr) board->OnCardHasFinishedAnimation(this, isReturning);
}

void CardView::MoveBottomRotating() {
    _isDiscarded = true;
    _isInteractable = false;
    transform()->Translate({0.0f, -FALL_DISTANCE, 0.0f});
}

}  // namespace Sumtor
