#pragma once

#include <array>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Sumtor {

class CardContainerGame;
class CardView;
class CurrentPlayableCard;
class DrawingDeck;
class InitialDeck;

// The table's rules: the deal, the placement of the current card on a column, the column rules
// (21, a wild black jack, five cards, or a bust), the streak and the one-level undo.
class Board : public Engine::Behaviour {
public:
    static constexpr int JACK_POINTS = 21;
    static constexpr int COLUMNS = 4;
    static constexpr float DEAL_DELAY_STEP = 0.036f;
    static constexpr int MULTIPLIER_COLUMN = 3;

    // The state a placement changed, kept so that the last one can be taken back.
    struct UserAction {
        int PointsBeforeAction = 0;
        int FailsBeforeAction = 0;
        int BestCompletionsInARowBeforeAction = 0;
        int AmountStacksCompletedBeforeAction = 0;
        int CompletionsInARowBeforeAction = 0;
        int UsedCardsBeforeAction = 0;
        CardContainerGame* ColumnAffected = nullptr;
        CardView* UsedCard = nullptr;
        std::vector<CardView*> PreviousCardsInColumn;
    };

    // References the scene sets.
    InitialDeck* _initialDeck = nullptr;
    DrawingDeck* _drawingDeck = nullptr;
    CurrentPlayableCard* _currentPlayableCard = nullptr;
    std::array<CardContainerGame*, COLUMNS> _cardContainers{};
    Engine::Ref<Engine::GameObject> _deletedCards;
    Engine::Ref<Engine::GameObject> _tutorialContainer;
    Engine::Ref<Engine::GameObject> _rocketAnimator;
    Engine::Ref<Engine::GameObject> _wildWarningContainer;
    Engine::Ref<Engine::Text> _cardsRemainingText;
    Engine::Sprite _wildSpriteEnglish, _wildSpriteSpanish, _wildSpriteFrench;
    // The card's look; a bare card view when the scene sets none.
    Engine::Template _cardViewTemplate;

    // Set while a card flies to a pile.
    bool AnyCardInMovement = false;

    void SetGameMode(const std::string& topic);
    void MultiplierMode();
    void NormalMode();

    void PrepareBoard();
    void DealInitialCards();
    void DrawNewCard();
    void ClearPreviousCards();

    void OnContainerHasBeenClicked(CardContainerGame* column);
    void OnCardHasBeenClicked(CardView* card);
    void OnCardHasFinishedAnimation(CardView* card, bool isReturning);
    void UpdateColumn(CardContainerGame* column, bool isRollback);
    void OnGameContainerEndedAnimation();
    void RollBackLastAction();
    // Every score badge still on screen goes at once.
    void DestroyScoreBadges();
    bool IsGameFinished() const;

    void ShowWildWarning(bool show);
    bool IsWildWarningShown() const { return m_wildWarningShown; }
    // The wild warning's picture for a language: Spanish, French, else English.
    const Engine::Sprite& WildWarningSpriteFor(const std::string& languageCode) const;
    const Engine::Sprite* WildWarningSprite() const { return m_wildSprite; }
    void ShowRocketAnimation(float x);
    void QuitRocketAnimation();
    void SetCardReverse(const Engine::Sprite* cardReverseSprite);
    const Engine::Sprite* CardReverse() const { return m_cardReverse; }

    int BestCompletionsInARow() const { return _bestCompletionsInARow; }
    int AmountStacksCompleted() const { return _amountStacksCompleted; }
    int CompletionsInARow() const { return _completionsInARow; }
    int GetUsedCards() const { return _amountUsedCards; }
    int GetUnusedCards() const { return 52 - _amountUsedCards; }
    void ResetScore();
    const UserAction& LastUserAction() const { return _lastUserAction; }
    const std::vector<CardView*>& AllCardsInGame() const { return _allCardsInGame; }
    const std::string& CardsRemainingLabel() const { return m_cardsRemaining; }

private:
    void SetCardsRemaining(int count);
    Engine::Routine EndGameAfterUsingAllCards();
    Engine::Routine WaitToStartNormalGameplay();

    std::vector<CardView*> _allCardsInGame;
    UserAction _lastUserAction;
    bool _hasTutorialBeenShown = false;
    int _completionsInARow = 0;
    int _amountUsedCards = 0;
    int _bestCompletionsInARow = 0;
    int _amountStacksCompleted = 0;
    bool m_wildWarningShown = false;
    const Engine::Sprite* m_wildSprite = nullptr;
    const Engine::Sprite* m_cardReverse = nullptr;
    std::string m_cardsRemaining;
};

}  // namespace Sumtor
