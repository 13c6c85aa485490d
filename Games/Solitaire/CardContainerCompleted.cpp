/*
 * Builds one suit upwards from the ace and flashes an image when a card lands. CanAcceptThisCard
 * only answers whether a card fits; AddCard hands the card to the base class, moves it under the
 * playing area and starts Flash. The flash is a routine of its own that touches the bright image
 * and not the list of cards.
 */
#include "Games/Solitaire/CardContainerCompleted.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"
#include "Games/Solitaire/CardView.h"
#include "Games/Solitaire/GameManager.h"

namespace Solitaire {

namespace {
bool HasStackedCard(const CardView* card) {
    Engine::Transform* t = card->transform();
    // Direct children are enough, because a column hangs each card on the one beneath it.
    for (int i = 0; i < t->childCount(); ++i)
        if (t->GetChild(i)->GetComponent<CardView>()) return true;
    return false;
}
}  // namespace

bool CardContainerCompleted::CanAcceptThisCard(const CardView* cardView) const {
    if (ContainsCard(cardView) || HasStackedCard(cardView)) return false;
    const PokerCard& card = cardView->GetCard();
    if (_cards.empty()) return card.number == 1;
    const PokerCard& top = _cards.back()->GetCard();
    // On the 5 of a suit only its 6 fits: 6 == 5 + 1.
    return card.suit == top.suit && card.number == top.number + 1;
}

void CardContainerCompleted::AddCard(CardView* cardView) {
    CardContainer::AddCard(cardView);
    GameManager* manager = GameManager::SharedManager();
    IBoard* board = manager ? manager->Board() : nullptr;
    // A card from a column is still the child of the card it lay on, and would go on following it
    // without a new parent.
    if (Engine::Transform* area = board ? board->PlayingArea() : nullptr)
        cardView->transform()->SetParent(area);
    if (m_cardBright) StartRoutine(Flash());
}

Engine::Routine CardContainerCompleted::Flash() {
    co_await Engine::WaitSeconds{ANIMATION_DURATION};
    if (!m_cardBright) co_return;
    // 0.05 / 0.3 is about 0.17 of alpha per tick, so the rise takes about six ticks.
    const float step = ANIMATION_INTERVAL / ANIMATION_DURATION;
    Engine::Color color = m_cardBright->color();
    color.a = 0;
    m_cardBright->SetColor(color);
    m_cardBright->gameObject()->SetActive(true);
    while (color.a < 1.0f) {
        co_await Engine::WaitSeconds{ANIMATION_INTERVAL};
        if (!m_cardBright) co_return;
        color.a = std::min(color.a + step, 1.0f);
        m_cardBright->SetColor(color);
    }
    while (color.a - step >= 0.0f) {
        co_await Engine::WaitSeconds{ANIMATION_INTERVAL};
        if (!m_cardBright) co_return;
        color.a -= step;
        m_cardBright->SetColor(color);
    }
    m_cardBright->gameObject()->SetActive(false);
}

}  // namespace Solitaire
