#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Games/Sumtor/PokerCard.h"

namespace Sumtor {

// The cards still to deal, the first dealt first.
class InitialDeck : public Engine::Behaviour {
public:
    // The tutorial's fixed deck while it runs; else the full deck shuffled with exactly 52
    // seeded draws, the i-th in [i, 52).
    void ShuffleCards();
    int GetAmountOfCards() const { return static_cast<int>(_cards.size()); }
    std::optional<PokerCard> DrawTopCard();
    const std::vector<PokerCard>& Cards() const { return _cards; }

    std::vector<PokerCard> _cards;
};

}  // namespace Sumtor
