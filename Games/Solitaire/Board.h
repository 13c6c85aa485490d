#pragma once

#include <array>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Games/Solitaire/GameManager.h"
#include "Games/Solitaire/TableContracts.h"

namespace Engine {
class RectTransform;
class Transform;
}  // namespace Engine

namespace Solitaire {

class CardContainer;
class CardContainerCompleted;
class CardContainerGame;
class CardView;
class DeckController;
class GraveyardController;

enum class UserActionType { DrawCards = 0, PutGraveyardOnDeck = 1, MoveCardBetweenContainers = 2 };

// The one action an undo reverts. A draw sets only its type and count, a recycle only its type and
// the points before it; the other fields keep what an earlier action left.
struct UserAction {
    UserActionType type = UserActionType::DrawCards;
    int amountCardsDrawed = 0;
    int pointsBeforeAction = 0;
    bool hasRevealedCard = false;
    Engine::Ref<CardContainer> origin;
    Engine::Ref<CardContainer> destiny;
    Engine::Ref<CardView> cardView;
};

// The card table: seven columns, four foundations, the stock and the waste. It deals, carries out
// taps and drag-and-drops with the Klondike rules of the piles, keeps the last user action for a
// one-level undo, scores every move through the game manager, finishes by itself once nothing is
// hidden and dances the cards off the table at the end.
class Board : public Engine::Behaviour, public IBoard {
public:
    static constexpr float MovementCardSkipAnimationTime = 0.01f;
    static constexpr float MovementCardAnimationTime = 0.1f;
    static constexpr float ShakeCardAnimationTime = 0.24f;
    static constexpr float DELAY_BETWEEN_INITIAL_CARDS_ANIMATIONS = 0.06f;
    // The undo's wait while running animations jump to their end.
    static constexpr float ROLLBACK_FORCE_TIME = 0.075f;
    static constexpr float CARD_SOUND_DELAY = 0.22f;
    static constexpr float AUTO_FINISH_CARD_TIME = 0.01f;
    static constexpr float SCORE_BOARD_DELAY = 2.0f;
    static constexpr float DANCE_START_DELAY = 0.2f;
    static constexpr float DANCE_CARD_INTERVAL = 0.2f;
    static constexpr const char* FINISH_NOTICE = "FINISH";
    static constexpr int COLUMNS = 7;
    static constexpr int FOUNDATIONS = 4;

    // The table the scene sets: foundations and columns in their fixed order.
    std::array<Engine::Ref<CardContainerCompleted>, FOUNDATIONS> _completedCards;
    Engine::Ref<GraveyardController> _cardGraveyard;
    Engine::Ref<DeckController> _deck;
    std::array<Engine::Ref<CardContainerGame>, COLUMNS> _cardContainers;
    Engine::Ref<Engine::Transform> _playingCardsZone;
    // A card view; an empty template makes bare views (the rules without pictures).
    Engine::Template _cardViewTemplate;

    // IBoard
    void PrepareBoard() override;
    void PrepareBoardForLastKing() override;
    void RollBackLastAction() override;
    void CardsHaveBeenDrawedFromDeck(const std::vector<PokerCard>& cards) override;
    void MoveAllCardsFromGraveyardToDeck() override;
    int GetAcesPlaced() const override { return GetNumberOfAcesPlaced(); }
    Engine::Transform* PlayingArea() const override { return PlayingCardsZone(); }

    int GetNumberOfAcesPlaced() const;
    bool IsGameFinished() const;

    // The card views' reports.
    void OnCardHasBeenClicked(CardView* cardView, CardContainer* previousContainer);
    void OnCardHasBeenGrabbed(CardView* cardView);
    void OnCardHasBeenDropped(CardView* cardView, CardContainer* previousContainer);
    void OnCardHasFinishedAnimation(CardView* cardView);

    bool IsAutoFinishing() const { return _isAutoFinishing; }
    bool ForceFinishSolitaireEndAnimation() const { return _forceFinishSolitaireEndAnimation; }
    void SetForceFinishSolitaireEndAnimation(bool force) { _forceFinishSolitaireEndAnimation = force; }
    bool GrabbingCard() const { return _grabbingCard; }
    void SetGrabbingCard(bool grabbing) { _grabbingCard = grabbing; }
    Engine::RectTransform* DeckRectTransform() const;
    Engine::Transform* PlayingCardsZone() const { return _playingCardsZone.Get(); }
    const UserAction& LastUserAction() const { return _lastUserAction; }
    // An undo is waiting for the running animations to jump to their end.
    bool IsRollingBack() const { return _rollingBack; }

    static CardLocation GetCardLocation(const CardContainer* container);

    // The steps of the rules, public for the tutorial and the tests.
    void CardHasChangedLocation(CardContainer* origin, CardContainer* destiny, CardView* cardView,
                                bool revealed);
    CardContainer* SendCardToValidContainer(CardView* cardView);
    bool MoveKsToCardContainerGameplay(CardView* cardView, CardContainer* previousContainer, bool revealed);
    static bool WillRevealCardIfWeTakeThisCard(const CardContainer* previousContainer,
                                               const CardView* cardView);
    bool TrySendCardToCompleted(CardView* cardView);
    bool ShouldStartAutoFinishingGame() const;
    std::vector<CardView*> GetAllUncompletedCards() const;
    void DealCardsForTutorial(int column);

private:
    void DealInitialCards();
    void DealTutorialLastKingCards();
    void CreateInitialCardForContainer(int row, int column, float delay, bool isLastCard, bool forceReverse);
    // A new view of the card, face down at the stock's place under the playing area.
    CardView* NewCardView(const PokerCard& card);
    void BringToFront(CardView* cardView);
    void UserDrawedCards(int amount);
    void UserMovedGraveyardToDeck(int pointsBeforeAction);
    void RemoveAllCards();
    Engine::Routine RollBack();
    void RollBackAction();
    Engine::Routine AutoFinishGame();
    Engine::Routine WaitAndShowScoreBoard();
    Engine::Routine CardsDanceAfterFinish();
    // The table's sounds, played by the game's sound manager once it is part of the scene.
    enum class Sound { InitialCards, TakeCard, CardError, Grab, CompletedCard, Recycle };
    void PlayBoardSound(Sound sound, int cards = 1, float delay = 0);

    Engine::Ref<CardView> _lastInitialCard;
    UserAction _lastUserAction;
    bool _isAutoFinishing = false;
    bool _forceFinishSolitaireEndAnimation = false;
    bool _grabbingCard = false;
    bool _rollingBack = false;
};

}  // namespace Solitaire
