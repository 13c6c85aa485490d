#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/EventSystemHandlers.h"
#include "Games/Solitaire/DeckSettings.h"
#include "Games/Solitaire/PokerCard.h"

namespace Engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine

namespace Solitaire {

class CardView;
class IBoard;

// The stock: the 52 cards shuffled once from the match seed, the draw of three, the recycle of the
// waste, and the stock's side of the undo. It holds card data only; a card has a view while it is
// on the table. Every random draw of a match happens in ShuffleCards, in a fixed order, through
// the adapter's GetRandomNumber.
class DeckController : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    using CardPositionConditions = Solitaire::CardPositionConditions;

    static constexpr float ROLLBACK_DELAY = 0.05f;
    static constexpr float GRAVEYARD_DELAY = 0.01f;
    static constexpr float GRAVEYARD_ANIMATION_TIME = 0.1f;
    static constexpr int DRAW_AMOUNT = 3;
    static constexpr const char* DRAW_NOTICE = "DRAW";
    static constexpr const char* FREE_DRAWS_KEY = "#GAMEPLAY_FREE_DRAWS";
    static constexpr const char* FREE_DRAW_KEY = "#GAMEPLAY_FREE_DRAW";
    static constexpr const char* POINTS_KEY = "#GAMEPLAY_POINTS";

    // The stock of the tutorial scene deals the fixed decks.
    bool IsTutorial = false;
    Engine::Ref<Engine::GameObject> _brightForFirstMovement;
    Engine::Ref<Engine::GameObject> _cardReverse;
    Engine::Ref<Engine::Text> _emptyDeckNumber;
    Engine::Ref<Engine::Text> _emptyDeckText;
    // The settings that decide the deal; Awake takes them from the build data.
    int _numberOfShuffles = 1;
    bool _specialShuffle = false;
    int _changeSuitPercentage = 50;
    bool _forceConditions = false;
    std::vector<CardPositionConditions> _allConditions;
    // The fixed deals of the tutorial; read from the build data when a tutorial stock first needs them.
    std::optional<CustomListCards> _tutorialCards;
    std::optional<CustomListCards> _tutorialFinishCards;
    // Taken from the game manager when the stock starts, unless set.
    IBoard* _board = nullptr;

    void Awake() override;
    void Start() override;

    void ApplySettings(const DeckSettings& settings);

    void ShuffleCards();
    void ShuffleLastKingCards();
    std::optional<PokerCard> DrawTopCard();
    int GetAmountOfCards() const { return static_cast<int>(_cards.size()); }
    // Index 0 is the top, the next card drawn.
    const std::vector<PokerCard>& GetCards() const { return _cards; }

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void DrawCards();
    void PutAllGraveyardCardsOnDeck();
    // The waste's cards come back, its bottom card becoming the top of the stock again.
    void ReceiveGraveyardCards(const std::vector<CardView*>& cardViews);
    // An undone draw: the views, the waste's top one first, go back on top of the stock.
    void RollBackDrawingCards(const std::vector<CardView*>& cardViews);
    // An undone recycle takes the whole stock back out.
    std::vector<PokerCard> RollBackReceivingGraveyardCards();
    void UpdateReverseCard();
    void UpdateEmptyDeckText();
    // The stock becomes the fixed deck (the shuffle before it has still drawn).
    void CreateCardFofTutorial(const CustomListCards& deck);

    Engine::RectTransform* DeckRectTransform() const;
    int ActiveRoutines() const { return _activeRoutines; }

    // The rules of the shuffle, each drawing through the adapter in its fixed order.
    static std::vector<PokerCard> NormalShuffle(int numberOfShuffles);
    static std::vector<PokerCard> SpecialShuffle(int changeSuitPercentage);
    static void ApplyPlacementConditions(std::vector<PokerCard>& deck,
                                         const std::vector<CardPositionConditions>& allConditions);
    // The 52 cards of a fixed deal; nothing when it holds fewer than 52 usable entries.
    static std::optional<std::vector<PokerCard>> TutorialDeck(const CustomListCards& deck);

private:
    std::vector<PokerCard> Shuffled() const;
    Engine::Routine FlyBack(Engine::Ref<CardView> cardView, float delay);

    std::vector<PokerCard> _cards;
    int _activeRoutines = 0;
    Engine::Ref<Engine::RectTransform> _deckRectTransform;
};

}  // namespace Solitaire
