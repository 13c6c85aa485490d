#include "Games/Sumtor/InitialDeck.h"

#include <utility>

#include "Games/Sumtor/GameManager.h"
#include "Games/Sumtor/SumtorKit.h"

namespace Sumtor {

void InitialDeck::ShuffleCards() {
    GameManager* manager = GameManager::SharedManager();
    if (manager && !manager->IsTutorialDone()) {
        _cards = PokerCard::CreateCustomDeck(manager->Tutorial()->CustomPokerCardList());
        return;
    }
    _cards = PokerCard::CreateFullDeck();
    const int count = static_cast<int>(_cards.size());
    // The last draw can only answer 51; it is made all the same, so a shuffle is 52 draws.
    for (int i = 0; i < count; ++i) {
        const int j = VedErireAdapter::GetRandomNumber(i, count);
        std::swap(_cards[static_cast<std::size_t>(i)], _cards[static_cast<std::size_t>(j)]);
    }
}

std::optional<PokerCard> InitialDeck::DrawTopCard() {
    if (_cards.empty()) return std::nullopt;
    PokerCard card = _cards.front();
    _cards.erase(_cards.begin());
    return card;
}

}  // namespace Sumtor
