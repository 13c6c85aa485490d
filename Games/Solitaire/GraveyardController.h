#pragma once

#include <array>
#include <vector>

#include "Engine/Core/Routine.h"
#include "Games/Solitaire/CardContainer.h"

namespace Solitaire {

// The waste: the drawn cards, fanned in three slots with the top card in the highest occupied slot
// and the only one that takes taps; the cards below the three are hidden.
class GraveyardController : public CardContainer {
public:
    static constexpr float ADD_NEW_CARD_TIME = 0.008f;
    static constexpr float DRAW_CARD_TIME = 0.06f;
    static constexpr float HIDE_DELAY = 0.3f;
    static constexpr float HIDE_FADE_TIME = 0.2f;
    static constexpr int VISIBLE_CARDS = 3;

    GraveyardController() : CardContainer(ContainerType::Graveyard) {}

    void OnCardHasChangedToOtherContainer(CardView* cardView, bool updateContainer) override;
    // The waste's flags follow its own fan.
    void SetContainerInteractable(bool, const CardView*) override {}

    // A draw: the held cards make room and the new ones are laid on DRAW_CARD_TIME apart.
    void SendDrawedCardsToGraveyard(const std::vector<CardView*>& cards);
    // The lowest amountCards held cards slide to slot 0 and hide; the rest take the left slots.
    void HideCards(int amountCards);
    Engine::Routine AddNewCards(std::vector<CardView*> cards, float timeBetweenCards);
    // Hands over every card; the waste is empty after.
    std::vector<CardView*> TakeAllCards();
    // The undo of a recycle: the cards are laid back ADD_NEW_CARD_TIME apart.
    void SendAllCardsToGraveyardForRollback(const std::vector<CardView*>& cards);
    // The undo of a draw: the top amountCards cards, the top one first, without laying out again.
    std::vector<CardView*> TakeLastCardsForRollback(int amountCards);
    // The undo of a move that took the waste's top card.
    void AddCardForRollback(CardView* cardView);
    void SetOnlyFirstLikeInteractableCard();
    void SetInteractableCards(bool interactable);
    // Lays the fan out again after the top card left.
    void SetTheLastGraveyard();
    void SetCorrectCardOrder();
    int GetAmountOfCards() const { return static_cast<int>(_cards.size()); }

    // The three slot positions: 0 the deepest visible card, 2 the top card.
    std::array<Engine::Vector3, VISIBLE_CARDS> _containers{};

private:
    void Place(CardView* card, int slot, bool interactable);
    Engine::Routine HideLater(CardView* card);
    // Slides a card out of sight under slot 0, fading it out, and hides it.
    Engine::Routine HideCard(CardView* card);
    // The card is held and lies below the top three.
    bool IsBelowTheFan(const CardView* card) const;
};

}  // namespace Solitaire
