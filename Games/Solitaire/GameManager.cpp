/*
 * Runs one match: it has the board prepared, starts the clock at the first move, keeps the score
 * and closes the game. Awake configures the adapter and launches it before SetUp lets the board
 * deal, and input stays off until the opening animation is reported finished. Reported moves and
 * recycles then change _points and the display. _points holds the score without the time bonus,
 * which is worked out anew for the display and the upload. The flags for first move, finish and
 * tutorial decide which calls still act.
 */
#include "Games/Solitaire/GameManager.h"

#include <algorithm>
#include <cmath>

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/EventSystem.h"
#include "Games/Kits/VedErireAdapter.h"

namespace Solitaire {

using Kits::VedErireAdapter;

namespace {
Engine::Ref<GameManager>& Cached() {
    static Engine::Ref<GameManager> instance;
    return instance;
}

// The adapter serves this game: its tutorial flag and its match record.
void ConfigureAdapter() {
    // The callbacks look the manager up at each call instead of capturing it, so they still give
    // an answer after it has been destroyed.
    Kits::AdapterGame game;
    game.gameplayEvent = GameManager::GAMEPLAY_EVENT;
    game.isTutorial = [] {
        GameManager* manager = GameManager::SharedManager();
        return manager && manager->IsTutorial();
    };
    game.matchRecord = [](const Kits::MatchIds& ids) {
        GameManager* manager = GameManager::SharedManager();
        if (!manager) return Kits::EventProperties{};
        Solitaire::GameplayInfo& record = manager->GameplayInfo();
        record.SetMatchID(ids.matchID);
        record.SetTournamentID(ids.tournamentID);
        record.SetPlayerID(ids.playerID);
        record.SetScore(ids.score);
        return record.GetDictionary();
    };
    VedErireAdapter::Configure(std::move(game));
}
}  // namespace

// Searches the scene only while nothing is cached, so it can work before the manager's Awake; a
// failed search is repeated at the next call.
GameManager* GameManager::SharedManager() {
    if (GameManager* cached = Cached().Get()) return cached;
    GameManager* found = Engine::FindObjectOfType<GameManager>();
    Cached() = found;
    return found;
}

// An ace gives 100, a two 90 and a ten 10. Jack, queen and king would come to 0, -10 and -20, so
// the floor gives them 10.
int GameManager::FoundationValue(int cardNumber) {
    return std::max(110 - 10 * cardNumber, 10);
}

void GameManager::Awake() {
    if (!Cached()) Cached() = this;
    // Made before ConfigureAdapter, whose matchRecord callback writes into this record.
    _gameplayInfo = std::make_unique<Solitaire::GameplayInfo>();
    if (!_dispatcher) _dispatcher = Engine::FindObjectOfType<VEDErire::Dispatcher>();
    ConfigureAdapter();
    // Seeded before any card is shuffled.
    VedErireAdapter::LaunchGame();
    if (!_gameStarted) SetUp();
}

void GameManager::OnDestroy() {
    // Another manager may hold the cache by now, and its entry must stay.
    if (Cached().Get() == this) Cached() = nullptr;
}

void GameManager::LaunchGame() {
    if (!_gameStarted) SetUp();
}

void GameManager::SetUp() {
    _gameplayInfo = std::make_unique<Solitaire::GameplayInfo>();
    // No card can be touched while the deal lands.
    SetInput(false);
    _gameStarted = true;
    _userMadeFirstMovement = false;
    if (_gameplayUI) {
        _gameplayUI->SetPoints(0, Engine::Vector3{});
        _gameplayUI->InitializeTimer(_gameDurationInSeconds);
    }
    // Comes last, so that a board that ends its deal at once can switch input on without the
    // SetInput(false) above undoing it.
    if (_board) _board->PrepareBoard();
}

void GameManager::SetInput(bool enabled) {
    if (Engine::EventSystem* events = _eventSystem.Get()) events->SetEnabled(enabled);
}

void GameManager::OnInitialAnimationHasFinished() {
    SetInput(true);
}

void GameManager::LaunchTutorialEvents(const std::string& eventName) {
    if (VEDErire::Dispatcher* dispatcher = _dispatcher.Get()) dispatcher->Invoke(TUTORIAL_NOTICE, eventName);
}

void GameManager::OnUserStartedMovingCard() {
    if (_userMadeFirstMovement || _gameFinished || _isTutorial) return;
    _userMadeFirstMovement = true;
    // The routine waits a frame before it does anything, so the upload below goes out first
    // although it stands later.
    StartRoutine(StartClockNextFrame());
    // The platform hears of the match's start before the clock runs.
    VedErireAdapter::UploadPartialPoints(-1);
}

Engine::Routine GameManager::StartClockNextFrame() {
    co_await Engine::NextFrame{};
    VedErireAdapter::StartRecordVideo();
    if (_gameplayUI) _gameplayUI->SetStopTime(false);
}

void GameManager::UserMadeValidMovement() {
    if (_gameplayUI) _gameplayUI->SetRollBackButtonEnabled(true);
}

void GameManager::ModifyUserPointsOnCardMovement(CardLocation origin, CardLocation destiny, int cardNumber,
                                                 Engine::Vector3 position, bool cardHasBeenRevealed,
                                                 bool cardHasBeenHidden) {
    // Each scored move and its reverse carry opposite sums, so moving back takes what the move
    // gave: an ace from a game stack to COMPLETED adds 100, and the way back subtracts 100.
    const int value = FoundationValue(cardNumber);
    int sum = 0;
    if (origin == CardLocation::GRAVEYARD && destiny == CardLocation::GAME_STACK)
        sum = TAKE_CARD_FROM_GRAVEYARD_POINTS;
    else if (origin == CardLocation::GAME_STACK && destiny == CardLocation::GRAVEYARD)
        sum = -TAKE_CARD_FROM_GRAVEYARD_POINTS;
    else if (origin == CardLocation::GRAVEYARD && destiny == CardLocation::COMPLETED)
        sum = value + TAKE_CARD_FROM_GRAVEYARD_POINTS;
    else if (origin == CardLocation::COMPLETED && destiny == CardLocation::GRAVEYARD)
        sum = -(value + TAKE_CARD_FROM_GRAVEYARD_POINTS);
    else if (origin == CardLocation::GAME_STACK && destiny == CardLocation::COMPLETED)
        sum = value;
    else if (origin == CardLocation::COMPLETED && destiny == CardLocation::GAME_STACK)
        sum = -value;
    if (cardHasBeenRevealed)
        sum += REVEAL_CARD_POINTS;
    else if (cardHasBeenHidden)
        sum -= REVEAL_CARD_POINTS;
    if (sum == 0) return;
    _points = std::max(_points + sum, 0);
    if (_gameplayUI) _gameplayUI->SetPoints(_points, position);
}

void GameManager::OnUserPutGraveyardInDeck(Engine::Vector3 position) {
    // Tested before the count drops: with one free recycle left this one is free and the next is
    // paid. The count goes on below zero, so that each undo can add exactly one back.
    if (_freeDrawsRemaining < 1) {
        _points = std::max(_points - DRAW_COST_IN_POINTS, 0);
        if (_gameplayUI) _gameplayUI->SetPoints(_points, position);
    }
    --_freeDrawsRemaining;
}

void GameManager::OnUserRolledBackPuttingGraveyardOnDeck(Engine::Vector3 position, int points) {
    ++_freeDrawsRemaining;
    // The score is set, not raised by the cost: a charge at 30 points may have stopped at 0, and
    // adding the full cost back could then give more than 30.
    _points = points;
    if (_gameplayUI) _gameplayUI->SetPoints(points, position);
}

int GameManager::AcesPlaced() const {
    return _board ? _board->GetAcesPlaced() : 0;
}

int GameManager::CalculateTimeBonusPoints() const {
    // The tutorial's clock never runs, so it keeps its full time.
    const float remaining = _gameplayUI ? _gameplayUI->GetRemainingTime() : _gameDurationInSeconds;
    const float left = std::max(remaining, 0.0f);
    // With 90.5 seconds left and 3 aces placed the product 271.5 is cut to 271; without an ace
    // there is no bonus.
    return static_cast<int>(std::trunc(left * static_cast<float>(AcesPlaced())));
}

void GameManager::UpdateEndGameScore(bool isTimeOut) {
    const int bonus = CalculateTimeBonusPoints();
    if (_isTutorial) return;
    if (_gameOverController)
        _gameOverController->ConfigureWithPoints(_points, bonus, VedErireAdapter::GetBestDayScore(),
                                                 VedErireAdapter::GetBestScoreScore(), isTimeOut,
                                                 AcesPlaced());
    // The bonus goes into the upload only; _points stays as it is, so a repeated call does not add
    // it twice.
    VedErireAdapter::UploadPartialPoints(_points + bonus);
}

void GameManager::FinishGame(bool isTimeOut) {
    if (_gameFinished) return;
    VedErireAdapter::SetGameplayPaused(false);
    const int bonus = CalculateTimeBonusPoints();
    if (bonus > 0 && _gameplayUI) _gameplayUI->SetPoints(_points + bonus, std::nullopt);
    if (!_isTutorial) {
        VedErireAdapter::StopRecordVideo();
        if (_gameOverController) {
            _gameOverController->ConfigureWithPoints(_points, bonus, VedErireAdapter::GetBestDayScore(),
                                                     VedErireAdapter::GetBestScoreScore(), isTimeOut,
                                                     AcesPlaced());
            _gameOverController->Show();
        }
    }
    if (_userMadeFirstMovement && _gameplayUI) _gameplayUI->SetStopTime(true);
    _gameFinished = true;
}

void GameManager::RollBackLastAction() {
    if (_board) _board->RollBackLastAction();
}

void GameManager::ShowConfirmationMessage() {
    if (_messagePopup) _messagePopup->Show();
    // The popup opens before the first move too, but the clock and the paused state change only
    // once play has begun.
    if (!_userMadeFirstMovement) return;
    if (_gameplayUI) _gameplayUI->SetStopTime(true);
    VedErireAdapter::SetGameplayPaused(true);
}

void GameManager::OnConfirmationMessageHidden() {
    // Without this test, closing the popup before the first move would start the clock.
    if (!_userMadeFirstMovement) return;
    if (_gameplayUI) _gameplayUI->SetStopTime(false);
    VedErireAdapter::SetGameplayPaused(false);
}

void GameManager::ShowSoundSettings() {
    if (_soundSettingsPopup) _soundSettingsPopup->Show();
}

void GameManager::OnApplicationPause(bool paused) {
    // Back from the background: play goes on only through the pause popup.
    if (!paused && _userMadeFirstMovement && !_gameFinished) ShowConfirmationMessage();
}

}  // namespace Solitaire
