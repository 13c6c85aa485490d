/*
 * Drives a round from the deal to the end of the deck. The deal sends the last card to the current
 * slot and the others to the deck; a tap on a column moves the current card there, and its landing
 * leads to UpdateColumn(), which scores, clears or just recounts the column.
 * OnGameContainerEndedAnimation() closes the turn, at once or after the column's clearing routine,
 * by drawing the next card or ending the game. _lastUserAction is filled before a placement
 * changes anything, which RollBackLastAction() depends on.
 */
#include "Games/Sumtor/Board.h"

#include <algorithm>

#include "Code/Core/ZUVManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Text.h"
#include "Games/Sumtor/CardContainer.h"
#include "Games/Sumtor/CardContainerGame.h"
#include "Games/Sumtor/CardView.h"
#include "Games/Sumtor/GameManager.h"
#include "Games/Sumtor/GameplayUI.h"
#include "Games/Sumtor/InitialDeck.h"
#include "Games/Sumtor/PointsImageAnimationController.h"

namespace Sumtor {

namespace {
GameManager* Manager() {
    return GameManager::SharedManager();
}

ISoundManager* Sounds() {
    GameManager* manager = Manager();
    return manager ? manager->SoundManager() : nullptr;
}

// The player's language; English while the game runs by itself.
std::string PlayerLanguage() {
    VEDErire::ZUVManager* manager = VEDErire::ZUVManager::Instance();
    return manager ? manager->Language() : std::string("en");
}
}  // namespace

void Board::SetGameMode(const std::string& topic) {
    if (topic == "1")
        MultiplierMode();
    else
        NormalMode();
}

void Board::MultiplierMode() {
    for (int i = 0; i < COLUMNS; ++i)
        if (CardContainerGame* column = _cardContainers[static_cast<std::size_t>(i)])
            column->SetMultiColumn(i == MULTIPLIER_COLUMN);
}

void Board::NormalMode() {
    for (CardContainerGame* column : _cardContainers)
        if (column) column->SetMultiColumn(false);
}

// Codes are compared whole, so "es-MX" gets the English picture. The result refers to a member,
// which lets PrepareBoard() keep its address while the board lives.
const Engine::Sprite& Board::WildWarningSpriteFor(const std::string& languageCode) const {
    if (languageCode == "es") return _wildSpriteSpanish;
    if (languageCode == "fr") return _wildSpriteFrench;
    return _wildSpriteEnglish;
}

void Board::PrepareBoard() {
    m_wildSprite = &WildWarningSpriteFor(PlayerLanguage());
    if (_initialDeck) _initialDeck->ShuffleCards();
    // The old record points at cards that the deal below destroys, so it has to go first; an undo
    // then finds no UsedCard and does nothing.
    _lastUserAction = UserAction{};
    Engine::Input::SetMultiTouchEnabled(false);
    DealInitialCards();
}

void Board::DealInitialCards() {
    if (!_initialDeck) return;
    // Taken before any card is drawn, as i == n - 1 picks out the last one. With n = 52, cards 0
    // to 50 go to the deck and card 51 to the current slot, with a delay of 51 * 0.036 = 1.836
    // seconds.
    const int n = _initialDeck->GetAmountOfCards();
    ClearPreviousCards();
    _allCardsInGame.clear();
    const Engine::Vector3 origin = _initialDeck->transform()->position();
    float delay = 0.0f;
    for (int i = 0; i < n; ++i) {
        const std::optional<PokerCard> card = _initialDeck->DrawTopCard();
        if (!card) break;
        Engine::GameObject* object = _cardViewTemplate ? Engine::Instantiate(_cardViewTemplate, transform())
                                                   : Engine::GameObject::Create(card->GetCardName(), transform());
        object->transform()->SetPosition(origin);
        CardView* view = object->GetComponent<CardView>();
        if (!view) view = object->AddComponent<CardView>();
        if (m_cardReverse) view->SetCardReverseSprite(m_cardReverse);
        _allCardsInGame.push_back(view);
        view->SetCard(*card);
        if (i == n - 1) {
            if (_currentPlayableCard) _currentPlayableCard->TakeInitialCardAfterDelay(view, delay);
        } else if (_drawingDeck) {
            _drawingDeck->TakeInitialCard(view, delay);
        }
        // The deck appends a card when its wait ends, so the rising delay also keeps the pile in
        // deal order.
        delay += DEAL_DELAY_STEP;
    }
    if (ISoundManager* sounds = Sounds()) sounds->PlayInitialCardsSound();
}

void Board::DrawNewCard() {
    if (!_drawingDeck || !_currentPlayableCard) return;
    CardView* card = _drawingDeck->GetTopCard();
    if (!card) return;
    card->FlipCard();
    card->SetInteractable(true);
    _currentPlayableCard->AddCard(card);
    SetCardsRemaining(_drawingDeck->GetAmountCards());
    if (ISoundManager* sounds = Sounds()) sounds->PlayDrawCardSound();
}

void Board::ClearPreviousCards() {
    if (_allCardsInGame.empty()) return;
    // A column still sending its cards off would touch them after they are gone.
    for (CardContainerGame* column : _cardContainers)
        if (column) column->StopClearing();
    // The piles' lists still hold these pointers until the resets below, so nothing in between may
    // read them. ResetCards() just empties a list and does not touch the views.
    for (CardView* card : _allCardsInGame) Engine::DestroyImmediate(card->gameObject());
    _allCardsInGame.clear();
    for (CardContainerGame* column : _cardContainers)
        if (column) column->ResetCards();
    if (_drawingDeck) _drawingDeck->ResetCards();
    if (_currentPlayableCard) _currentPlayableCard->ResetCards();
}

void Board::SetCardsRemaining(int count) {
    m_cardsRemaining = std::to_string(count);
    if (Engine::Text* label = _cardsRemainingText.Get()) label->SetText(m_cardsRemaining);
}

// Starts a turn. There is no test for 21 here: a card that is too high may be placed, and
// UpdateColumn() treats it as a bust once it lands.
void Board::OnContainerHasBeenClicked(CardContainerGame* column) {
    CardView* card = _currentPlayableCard ? _currentPlayableCard->GetCard() : nullptr;
    if (!card || !column) return;
    GameManager* manager = Manager();
    _lastUserAction.ColumnAffected = column;
    _lastUserAction.UsedCard = card;
    _lastUserAction.PointsBeforeAction = manager ? manager->GetPoints() : 0;
    _lastUserAction.FailsBeforeAction = manager && manager->GetGameplayUI() ? manager->GetGameplayUI()->UserFails() : 0;
    // A copy made before AddCard(): it leaves out the card being placed, and it outlives the
    // clearing that empties the column's own list.
    _lastUserAction.PreviousCardsInColumn = column->GetAllCards();
    _lastUserAction.BestCompletionsInARowBeforeAction = _bestCompletionsInARow;
    _lastUserAction.AmountStacksCompletedBeforeAction = _amountStacksCompleted;
    _lastUserAction.CompletionsInARowBeforeAction = _completionsInARow;
    _lastUserAction.UsedCardsBeforeAction = _amountUsedCards;
    card->SetInteractable(false);
    column->AddCard(card);
    for (CardContainerGame* each : _cardContainers)
        if (each) each->HideArrow();
    if (Engine::GameObject* hint = _tutorialContainer.Get()) hint->SetActive(false);
    ShowWildWarning(false);
    if (manager) manager->OnUserStartedMovingCard();
    if (ISoundManager* sounds = Sounds()) {
        sounds->PlayMoveCardSound();
        sounds->DoCardMovementVibration();
    }
}

void Board::OnCardHasBeenClicked(CardView* card) {
    // Cards are placed by tapping a column; a tap on a card only refuses.
    if (!card) return;
    card->DoErrorAnimation();
    if (GameManager* manager = Manager())
        if (ISoundManager* sounds = manager->SoundManager()) sounds->PlayCardErrorSound();
}

// The pile the card has landed in decides what follows: in the current slot it lets the columns
// work out their arrows, in a column it triggers the scoring. A returning card is not scored, as
// RollBackLastAction() recounts the column itself.
void Board::OnCardHasFinishedAnimation(CardView* card, bool isReturning) {
    CardContainer* pile = card->GetContainer();
    if (!pile) return;
    if (pile->GetLocation() == CardLocation::CURRENT_CARD) {
        if (!_hasTutorialBeenShown) {
            _hasTutorialBeenShown = true;
            if (Engine::Text* label = _cardsRemainingText.Get()) label->gameObject()->SetActive(true);
            if (GameManager* manager = Manager())
                if (GameplayUI* ui = manager->GetGameplayUI()) ui->SetPauseButtonInteractable(true);
        }
        for (CardContainerGame* column : _cardContainers)
            if (column) column->ShowArrowIfNeededWithCard(card);
    } else if (pile->GetLocation() == CardLocation::GAME_STACK && !isReturning) {
        // The cast holds only as long as GAME_STACK is answered by CardContainerGame alone.
        UpdateColumn(static_cast<CardContainerGame*>(pile), false);
    }
}

// min counts aces as 1, max may count one as 11. A king and an ace give 11 and 21, a twenty-one;
// 10, 6 and 8 give 24 twice, a bust; with a wild black jack in the column a sum of 24 would still
// complete it. A fifth card completes the column at any sum up to 21.
void Board::UpdateColumn(CardContainerGame* column, bool isRollback) {
    const int min = column->CalculateMinimumPoints();
    const int max = column->CalculateMaximumPoints();
    const bool blackJack = column->HasBlackJack();
    const int n = column->GetAmountCards();
    GameManager* manager = Manager();
    if (min < JACK_POINTS + 1 || blackJack || max == JACK_POINTS) {
        const bool twentyOne = min == JACK_POINTS || max == JACK_POINTS;
        if (blackJack || twentyOne || n == CardContainerGame::MAX_CARDS) {
            // Raised before the points call, so the first completion in a row passes 1.
            // _amountUsedCards grows only here, so busted cards do not count as used.
            ++_completionsInARow;
            ++_amountStacksCompleted;
            _amountUsedCards += n;
            _bestCompletionsInARow = std::max(_bestCompletionsInARow, _completionsInARow);
            if (manager)
                manager->ModifyUserPointsOnCompletedColumn(column->transform()->position(), blackJack, twentyOne,
                                                           n == CardContainerGame::MAX_CARDS, _completionsInARow,
                                                           column->HasMultiplier());
            column->ClearAllCards(_deletedCards.Get(), true);
            ShowRocketAnimation(column->transform()->position().x);
        } else {
            column->UpdatePointsText(min, max);
            // A placement that completes nothing also breaks the streak. Nothing has to be
            // cleared, so the next card is drawn right here; an undo does neither, as the streak
            // was just restored and the slot is already filled.
            if (!isRollback) {
                _completionsInARow = 0;
                OnGameContainerEndedAnimation();
            }
        }
    } else {
        _completionsInARow = 0;
        if (manager)
            if (GameplayUI* ui = manager->GetGameplayUI()) ui->AddError();
        column->ClearAllCards(_deletedCards.Get(), false);
        column->ShowExceededAnimation();
    }
    // Matters after an undo, which puts the drawn card back on the deck without writing the label.
    if (_drawingDeck) SetCardsRemaining(_drawingDeck->GetAmountCards());
}

// A turn must get here once: UpdateColumn() calls it for a column that plays on,
// SendCardsToDiscarded() for one that was cleared. A second call would draw a second card into the
// slot.
void Board::OnGameContainerEndedAnimation() {
    if (_drawingDeck && _drawingDeck->GetAmountCards() > 0) {
        DrawNewCard();
        return;
    }
    GameManager* manager = Manager();
    if (!manager || manager->IsTutorialDone())
        StartRoutine(EndGameAfterUsingAllCards());
    else
        StartRoutine(WaitToStartNormalGameplay());
}

Engine::Routine Board::EndGameAfterUsingAllCards() {
    GameManager* manager = Manager();
    if (!manager) co_return;
    manager->OnAnimationStarted();
    GameplayUI* ui = manager->GetGameplayUI();
    if (ui && ui->UserFails() == 0) {
        CardContainerGame* second = _cardContainers[1];
        manager->AddNoBustBonusPoints(second ? second->transform()->position() : Engine::Vector3{});
        co_await Engine::NextFrame{};
    }
    manager->FinishGame(FinishedType::COMPLETED);
    if (ui) ui->ShowGameFinishedByCompletion();
    manager->OnAnimationFinished();
}

Engine::Routine Board::WaitToStartNormalGameplay() {
    co_await Engine::WaitSeconds(1.0f);
    GameManager* manager = Manager();
    if (ITutorialFlow* tutorial = manager ? manager->Tutorial() : nullptr) tutorial->FinishTutorial();
}

void Board::RollBackLastAction() {
    CardView* drawn = _currentPlayableCard ? _currentPlayableCard->GetCard() : nullptr;
    CardView* used = _lastUserAction.UsedCard;
    CardContainerGame* column = _lastUserAction.ColumnAffected;
    // A card in the slot shows that the next draw has happened; while a column is still clearing
    // there is none, and the undo is refused.
    if (!drawn || !used || !column) return;
    if (_drawingDeck) _drawingDeck->RollbackCard(drawn);
    _currentPlayableCard->AddCard(used);
    used->SetInteractable(true);
    _bestCompletionsInARow = _lastUserAction.BestCompletionsInARowBeforeAction;
    _amountStacksCompleted = _lastUserAction.AmountStacksCompletedBeforeAction;
    _completionsInARow = _lastUserAction.CompletionsInARowBeforeAction;
    _amountUsedCards = _lastUserAction.UsedCardsBeforeAction;
    // A column that played on still has its earlier cards and gets nothing back. One that was
    // cleared is empty: after king, 5 and 6, the king and the 5 return in that order, each to the
    // slot its count gives.
    for (CardView* card : _lastUserAction.PreviousCardsInColumn)
        if (!column->Contains(card)) column->RollbackCard(card);
    DestroyScoreBadges();
    if (GameManager* manager = Manager())
        manager->RollbackPointsAndErrors(_lastUserAction.PointsBeforeAction, _lastUserAction.FailsBeforeAction);
    // Passing true keeps the streak restored above and draws no card; the sum and the deck count
    // are written again.
    UpdateColumn(column, true);
}

void Board::DestroyScoreBadges() {
    for (PointsImageAnimationController* badge :
         gameObject()->GetComponentsInChildren<PointsImageAnimationController>(true))
        Engine::DestroyImmediate(badge->gameObject());
}

bool Board::IsGameFinished() const {
    return !_drawingDeck || _drawingDeck->GetAmountCards() == 0;
}

void Board::ShowWildWarning(bool show) {
    m_wildWarningShown = show;
    if (Engine::GameObject* warning = _wildWarningContainer.Get()) warning->SetActive(show);
}

void Board::ShowRocketAnimation(float x) {
    if (Engine::GameObject* rocket = _rocketAnimator.Get()) {
        const Engine::Vector3 at = rocket->transform()->position();
        rocket->transform()->SetPosition({x, at.y, 0.0f});
        rocket->SetActive(true);
    }
}

void Board::QuitRocketAnimation() {
    if (Engine::GameObject* rocket = _rocketAnimator.Get()) rocket->SetActive(false);
}

// Cards on the table get the picture now, those of later deals through m_cardReverse. Only the
// pointer is kept, so the sprite must outlive its use here.
void Board::SetCardReverse(const Engine::Sprite* cardReverseSprite) {
    m_cardReverse = cardReverseSprite;
    for (CardView* card : _allCardsInGame)
        if (card) card->SetCardReverseSprite(cardReverseSprite);
}

void Board::ResetScore() {
    _completionsInARow = 0;
    _amountUsedCards = 0;
    _amountStacksCompleted = 0;
}

}  // namespace Sumtor
