/*
 * Runs one match from set-up to final score. Start creates the match record and, without a
 * tutorial, sets up the board at once; the clock then waits for the first card the player places.
 * Completed columns and no-bust bonuses raise _points and upload the new total, while GameplayUI
 * shows them. FinishGame works out the time bonus, hands the results to the game-over panel and
 * closes the match. Input hangs on a count of running animations, so it comes back when the last
 * of them ends.
 */
#include "Games/Sumtor/GameManager.h"

#include <cmath>

#include "Code/Core/DataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/EventSystem.h"
#include "Games/Sumtor/Board.h"
#include "Games/Sumtor/CardContainer.h"
#include "Games/Sumtor/GameplayUI.h"
#include "Games/Sumtor/SumtorKit.h"

namespace Sumtor {

namespace {
// A function-local static is built on first use, so it does not depend on the order in which other
// statics are initialised.
Engine::Ref<GameManager>& Cached() {
    static Engine::Ref<GameManager> instance;
    return instance;
}
}  // namespace

GameManager* GameManager::SharedManager() {
    if (GameManager* cached = Cached().Get()) return cached;
    GameManager* found = Engine::FindObjectOfType<GameManager>();
    // A failed search stores null, so the next call searches again instead of remembering the
    // miss.
    Cached() = found;
    return found;
}

int GameManager::StreakBonus(int completionsInARow) {
    switch (completionsInARow) {
        case 2: return COMBO_2_POINTS;
        case 3: return COMBO_3_POINTS;
        case 4: return COMBO_4_POINTS;
        case 5: return COMBO_5_POINTS;
        case 6: return COMBO_6_POINTS;
        default: return 0;
    }
}

int GameManager::CompletionPoints(bool hasBlackJack, bool sums21, bool has5Cards, int completionsInARow, bool multi) {
    // The streak bonus is inside the doubling: a 21 with five cards as the second completion in a
    // row gives 400 + 600 + 250 = 1250, and 2500 on the x2 column.
    int gain = (hasBlackJack ? BLACKJACK_POINTS : 0) + (sums21 ? SUM_21_POINTS : 0) +
               (has5Cards ? FIVE_CARDS_POINTS : 0) + StreakBonus(completionsInARow);
    return multi ? gain * 2 : gain;
}

int GameManager::TimeBonus(int cardsLeft, float remainingSeconds) {
    // With 13 cards left and 60 seconds, 1 - 13/52 = 0.75 and 0.75 x 600 = 450; with all 52 left
    // the bonus is 0. The casts matter: an integer division would give 0 for any count below 52.
    const float share = 1.0f - static_cast<float>(cardsLeft) / static_cast<float>(DECK_SIZE);
    return static_cast<int>(std::trunc(share * (remainingSeconds * 10.0f)));
}

void GameManager::Awake() {
    // An instance already cached is kept, so a second manager that wakes later does not replace
    // it.
    if (!Cached()) Cached() = this;
    VedErireAdapter::Configure();
}

void GameManager::Start() {
    // Seeded here, before any deal: the tutorial's start, which deals, comes after every Awake.
    VedErireAdapter::StartGame();
    StartRoutine(PauseVideoAfterInitialFrames());
    // The listener captures this, so its id is kept for OnDestroy to remove it; left subscribed,
    // it would call into a destroyed manager.
    m_focusSubscription = VEDErire::ZuvEvents::OnUpdateDataGameFromServer.Add(
        [this](float time, float points) { OnGetFocus(time, points); });
    m_subscribed = true;
    // The topic has to reach the board before LaunchGame prepares it.
    SetGameMode();
    // GameplayInfo() and FinishGame dereference this record without a check, so it must exist
    // before either is called.
    _gameplayInfo = std::make_unique<Sumtor::GameplayInfo>();
    _gameplayInfo->Reset();
    // Without the scripted tutorial nobody else launches the match.
    if (!_tutorial) LaunchGame();
}

void GameManager::OnDestroy() {
    if (m_subscribed) VEDErire::ZuvEvents::OnUpdateDataGameFromServer.Remove(m_focusSubscription);
    m_subscribed = false;
    if (Cached().Get() == this) Cached() = nullptr;
}

Engine::Routine GameManager::PauseVideoAfterInitialFrames() {
    co_await Engine::WaitSeconds(0.3f);
    // The tutorial is checked after the wait, not before it. The first card placed lifts this
    // pause in OnUserStartedMovingCard.
    if (IsTutorialDone()) VedErireAdapter::SetGameplayPaused(true);
}

void GameManager::SetGameMode() {
    std::string topic;
    if (VEDErire::ZUVManager* manager = VEDErire::ZUVManager::Instance())
        if (VEDErire::DataManager* data = manager->GetDataManager()) topic = data->GetTopicId();
    Engine::Debug::Log("Topic:#" + topic + "#");
    if (_board) _board->SetGameMode(topic);
}

void GameManager::LaunchGame() {
    // _gameStarted stays true after the match ends, so only a direct call of DoInitialSetup sets
    // up another one.
    if (!_gameStarted) DoInitialSetup();
}

void GameManager::DoInitialSetup() {
    if (!_gameplayInfo) _gameplayInfo = std::make_unique<Sumtor::GameplayInfo>();
    _points = 0;
    // Nothing in this method turns input back on: that happens when OnAnimationFinished brings the
    // count of animations to zero.
    SetInput(false);
    _userMadeFirstMovement = false;
    _gameFinished = false;
    _gameStarted = true;
    if (_gameplayUI) {
        _gameplayUI->StopDifferenceAnimation();
        _gameplayUI->ClearErrors();
        _gameplayUI->SetPoints(0);
        _gameplayUI->InitializeTimer(GAME_DURATION_IN_SECONDS);
    }
    if (_board) {
        _board->ResetScore();
        _board->PrepareBoard();
    }
    if (IsTutorialDone()) VedErireAdapter::StartRecordVideo();
}

void GameManager::SetInput(bool enabled) {
    if (Engine::EventSystem* events = m_eventSystem.Get()) events->SetEnabled(enabled);
}

void GameManager::OnUserStartedMovingCard() {
    // Only the first placement gets in here. Later ones skip the block and just enable the
    // rollback button, so the clock is not started twice.
    if (!_userMadeFirstMovement && _gameplayUI && !_gameplayUI->IsTimeRunning() && !_gameFinished) {
        _gameplayUI->SetStopped(false);
        _userMadeFirstMovement = true;
        _gameplayUI->UpdateTimer();
        VedErireAdapter::UploadPartialPoints(-1);
        if (IsTutorialDone()) VedErireAdapter::SetGameplayPaused(false);
    }
    UserMadeValidMovement();
}

void GameManager::UserMadeValidMovement() {
    if (_gameplayUI) _gameplayUI->SetRollBackButtonEnabled(true);
}

void GameManager::ModifyUserPointsOnCompletedColumn(Engine::Vector3 position, bool hasBlackJack, bool sums21,
                                                    bool has5Cards, int completionsInARow, bool multi) {
    if (_gameplayUI)
        _gameplayUI->ShowPointsCompletionAnimation(position, hasBlackJack, sums21, has5Cards, completionsInARow, multi);
    // The badges move the counter when their points fly to it.
    _points += CompletionPoints(hasBlackJack, sums21, has5Cards, completionsInARow, multi);
    // The whole total is sent, not the gain of this column.
    VedErireAdapter::UploadPartialPoints(_points);
}

void GameManager::AddNoBustBonusPoints(Engine::Vector3 position) {
    _points += NO_BUST_BONUS_POINTS;
    if (_gameplayUI) _gameplayUI->PlayNoBustBonusAnimation(position);
    VedErireAdapter::UploadPartialPoints(_points);
}

int GameManager::CalculateTimeBonusPoints() const {
    // Without a deck no cards count as left, and without a UI the full 180 seconds count as
    // remaining; with neither the bonus is 1800.
    const int cardsLeft = _board && _board->_drawingDeck ? _board->_drawingDeck->GetAmountCards() : 0;
    const float remaining = _gameplayUI ? _gameplayUI->GetTimeRemaining() : GAME_DURATION_IN_SECONDS;
    return TimeBonus(cardsLeft, remaining);
}

void GameManager::FinishGame(FinishedType finishedBy) {
    if (_gameFinished) return;
    const int used = _board ? _board->GetUsedCards() : 0;
    // Worked out once, so the panel and the match record hold the same bonus. _points itself stays
    // without it.
    const int bonus = CalculateTimeBonusPoints();
    StartRoutine(EndVideo());
    if (_gameOverController) {
        _gameOverController->Show();
        _gameOverController->ConfigureWithPoints(
            _points, bonus, used, DECK_SIZE - used, _board ? _board->BestCompletionsInARow() : 0,
            _board ? _board->AmountStacksCompleted() : 0, finishedBy,
            _gameplayUI ? _gameplayUI->GetTimeRemaining() : 0.0f);
    }
    SetInput(false);
    _gameplayInfo->SetTimeBonus(bonus);
    _gameplayInfo->SetScore(_points + bonus);
    _gameplayInfo->SetCompletedStacks(_board ? _board->AmountStacksCompleted() : 0);
    _gameplayInfo->SetTime(_gameplayUI ? _gameplayUI->GetTimeRemainingFormatted() : std::string());
    if (_userMadeFirstMovement && _gameplayUI) {
        _gameplayUI->SetStopped(true);
        _gameplayUI->UpdateTimer();
    }
    _gameFinished = true;
}

Engine::Routine GameManager::EndVideo() {
    co_await Engine::WaitSeconds(0.5f);
    if (IsTutorialDone()) VedErireAdapter::EndRecordVideo();
}

void GameManager::RollBackLastAction() {
    if (_board) _board->RollBackLastAction();
}

void GameManager::RollbackPointsAndErrors(int previousPoints, int previousFails) {
    _points = previousPoints;
    if (!_gameplayUI) return;
    _gameplayUI->RollbackPoints(previousPoints);
    // One rollback takes back at most one error, however far the two counts differ.
    if (previousFails < _gameplayUI->UserFails()) _gameplayUI->RemoveError();
}

void GameManager::OnAnimationStarted() {
    ++_animationsPlaying;
    SetInput(false);
}

void GameManager::OnAnimationFinished() {
    // The count stops at zero, so an unmatched finish cannot make it negative and leave input off
    // after the next animation.
    if (_animationsPlaying > 0) --_animationsPlaying;
    if (_animationsPlaying == 0) SetInput(true);
}

void GameManager::OnUserMadeFail() {
    if (_gameplayUI) _gameplayUI->AddError();
}

void GameManager::CleanTutorialErrors() {
    if (!_gameplayUI) return;
    for (int i = 0; i < 3; ++i) _gameplayUI->RemoveError();
}

void GameManager::ShowHomeScreen() {
    if (Engine::GameObject* home = m_homeScreen.Get()) home->SetActive(true);
}

void GameManager::ShowConfirmationMessage() {
    if (_userMadeFirstMovement && IsTutorialDone()) VedErireAdapter::SetGameplayPaused(true);
    if (_messagePopup) _messagePopup->Show();
}

void GameManager::OnConfirmationMessageHidden() {
    // Before the first placement the clock stays stopped, and OnUserStartedMovingCard is still the
    // one to start it.
    if (_userMadeFirstMovement && _gameplayUI) _gameplayUI->SetStopped(false);
    if (IsTutorialDone()) VedErireAdapter::SetGameplayPaused(false);
}

void GameManager::OnMatchEndConfirmed() {
    _gameplayInfo->SetMatchEndedButton("Yes");
    // Resumed before FinishGame, whose EndVideo ends the recording half a second later.
    VedErireAdapter::ResumeRecordVideo();
    FinishGame(FinishedType::COMPLETED);
}

void GameManager::OnGetFocus(float time, float) {
    // The server's time is taken only while the clock runs in a real match; the points that come
    // with it are ignored.
    if (!_gameplayUI || !_gameplayUI->IsTimeRunning() || !IsTutorialDone()) return;
    _gameplayUI->SetTimeRemaining(time, false);
    _gameplayUI->UpdateTimer();
}

void GameManager::OnApplicationPause(bool paused) {
    // Back from the background: play goes on only through the pause popup.
    if (!paused && _userMadeFirstMovement && !_gameFinished) ShowConfirmationMessage();
}

}  // namespace Sumtor
