#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Games/Solitaire/CardContainer.h"

namespace Engine {
class Image;
}

namespace Solitaire {

// A foundation: one suit from the ace up to the king. A card arriving makes its bright image flash.
class CardContainerCompleted : public CardContainer {
public:
    static constexpr float ANIMATION_DURATION = 0.3f;
    static constexpr float ANIMATION_INTERVAL = 0.05f;

    CardContainerCompleted() : CardContainer(ContainerType::Completed) {}

    // An empty foundation takes an ace; else the next card of its suit with nothing stacked on it.
    bool CanAcceptThisCard(const CardView* cardView) const override;
    void AddCard(CardView* cardView) override;

    bool IsAcePlaced() const { return !_cards.empty(); }
    bool IsCompleted() const { return _cards.size() == 13; }

    // The image over the foundation that flashes when a card arrives; may be empty.
    Engine::Ref<Engine::Image> m_cardBright;

private:
    Engine::Routine Flash();
};

}  // namespace Solitaire
