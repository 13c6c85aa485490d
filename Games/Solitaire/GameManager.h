#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Games/Solitaire/GameplayInfo.h"
#include "Games/Solitaire/TableContracts.h"

namespace Engine {
class EventSystem;
}
namespace VEDErire {
class Dispatcher;
}

namespace Solitaire {

class SoundManager;

// The place of a card for scoring; the board answers GAME_STACK for any pile that is neither waste
// nor foundation.
enum class CardLocation { COMPLETED = 0, GRAVEYARD = 1, GAME_STACK = 2 };

// The one match of the game scene: its set-up, the clock started by the first card interaction, the
// move points, the recycles, the time bonus, the end (once) and the pause. Every part of the game
// reaches the match through SharedManager().
//
// The scene builder makes its object inactive, sets the references and then activates it, so that
// the set-up on creation sees the table.
class GameManager : public Engine::Behaviour {
public:
    static constexpr const char* GAMEPLAY_EVENT = "GameplaySolitaire";
    static constexpr const char* TUTORIAL_NOTICE = "TUTORIAL";
    static constexpr int DRAW_COST_IN_POINTS = 15;
    static constexpr int TAKE_CARD_FROM_GRAVEYARD_POINTS = 30;
    static constexpr int REVEAL_CARD_POINTS = 30;
    static constexpr int FREE_DRAWS = 3;

    // The cached instance; else the one of the loaded scenes (cached); null when there is none.
    static GameManager* SharedManager();

    // References the scene sets.
    IGameplayUI* _gameplayUI = nullptr;
    IGameOverController* _gameOverController = nullptr;
    IGamePopup* _messagePopup = nullptr;
    IGamePopup* _soundSettingsPopup = nullptr;
    IBoard* _board = nullptr;
    Engine::Ref<Engine::EventSystem> _eventSystem;
    Solitaire::SoundManager* _soundManager = nullptr;
    bool _isTutorial = false;
    // The scene's notice bus; looked up in the scene when left empty.
    Engine::Ref<VEDErire::Dispatcher> _dispatcher;

    // Set for a moment by an undo so that running card animations jump to their end.
    bool ForceFinishAnimations = false;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    bool IsTutorial() const { return _isTutorial; }
    IGameplayUI* GameplayUI() const { return _gameplayUI; }
    IBoard* Board() const { return _board; }
    Engine::EventSystem* EventSystem() const { return _eventSystem.Get(); }
    Solitaire::SoundManager* SoundManager() const { return _soundManager; }
    Solitaire::GameplayInfo& GameplayInfo() { return *_gameplayInfo; }

    // The set-up, when it has not run yet.
    void LaunchGame();
    void LaunchTutorialEvents(const std::string& eventName);

    void OnUserStartedMovingCard();
    void UserMadeValidMovement();
    void ModifyUserPointsOnCardMovement(CardLocation origin, CardLocation destiny, int cardNumber,
                                        Engine::Vector3 position, bool cardHasBeenRevealed,
                                        bool cardHasBeenHidden);
    void OnUserPutGraveyardInDeck(Engine::Vector3 position);
    void OnUserRolledBackPuttingGraveyardOnDeck(Engine::Vector3 position, int points);

    int GetDrawCostPoints() const { return DRAW_COST_IN_POINTS; }
    int GetFreeDrawsRemaining() const { return _freeDrawsRemaining; }
    int GetPoints() const { return _points; }
    float GetGameDuration() const { return _gameDurationInSeconds; }
    bool IsGameFinished() const { return _gameFinished; }
    bool HasUserMadeFirstMovement() const { return _userMadeFirstMovement; }

    int CalculateTimeBonusPoints() const;
    void UpdateEndGameScore(bool isTimeOut);
    void FinishGame(bool isTimeOut);
    void RollBackLastAction();
    void ShowConfirmationMessage();
    void OnConfirmationMessageHidden();
    void ShowSoundSettings();
    void OnInitialAnimationHasFinished();

    // The foundation value of a card: max(110 - 10 n, 10).
    static int FoundationValue(int cardNumber);

private:
    void SetUp();
    void SetInput(bool enabled);
    int AcesPlaced() const;
    Engine::Routine StartClockNextFrame();

    float _gameDurationInSeconds = 300.0f;
    int _freeDrawsRemaining = FREE_DRAWS;
    int _points = 0;
    bool _gameFinished = false;
    bool _gameStarted = false;
    bool _userMadeFirstMovement = false;
    std::unique_ptr<Solitaire::GameplayInfo> _gameplayInfo;
};

}  // namespace Solitaire
