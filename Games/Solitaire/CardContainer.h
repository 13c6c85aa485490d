#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Solitaire {

class CardView;

enum class ContainerType { Game = 0, Completed = 1, Graveyard = 2 };

// A pile of the table: it holds card views, the bottom card first, decides which card it takes and
// lays its cards out. The columns, the foundations and the waste derive from it. A card leaves its
// pile before its view is destroyed, except through Empty().
class CardContainer : public Engine::Behaviour {
public:
    // The height that a dropped card's point is shifted by, in screen widths over screen heights.
    static constexpr float DROP_POINT_SHIFT = 1.2f;

    // A card has left the pile; with updateContainer the pile's other cards take taps again.
    virtual void OnCardHasChangedToOtherContainer(CardView* cardView, bool updateContainer);
    // A card dragged from the pile came back.
    virtual void OnCardReturning(CardView* cardView);
    // Whether a card dropped at the screen point falls on the pile.
    virtual bool IsPositionInsideRect(Engine::Vector2 position) const;
    virtual bool CanAcceptThisCard(const CardView* cardView) const;
    virtual void AddCard(CardView* cardView);
    // Every card but cardView gets the flag; the waste ignores it.
    virtual void SetContainerInteractable(bool interactable, const CardView* cardView);

    bool ContainsCard(const CardView* card) const;
    bool IsEmpty() const { return _cards.empty(); }
    const std::vector<CardView*>& GetAllCards() const { return _cards; }
    ContainerType GetContainerType() const { return _ContainerType; }
    // Exactly one card of the pile is face up.
    bool IsOnlyOneCardFlipped() const;
    // Destroys every card object of the pile.
    void Empty();

protected:
    explicit CardContainer(ContainerType type) : _ContainerType(type) {}

    // The point shifted up as a dropped card's is, inside the object's screen rectangle.
    static bool ShiftedPointInside(const Engine::Component* target, Engine::Vector2 position);
    // The tutorial notice with the card's name.
    static void NotifyTutorial(const CardView* cardView);
    void RemoveCard(const CardView* cardView);

    ContainerType _ContainerType;
    std::vector<CardView*> _cards;
};

}  // namespace Solitaire
