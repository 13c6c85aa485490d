#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Games/Sumtor/GameplayInfo.h"
#include "Games/Sumtor/TableContracts.h"

namespace Engine {
class EventSystem;
class GameObject;
}  // namespace Engine

namespace Sumtor {

class Board;
class GameplayUI;

// The one match of the scene: its set-up, the 180-second clock from the first placement, the
// points, the three ends (once) and the pause. Every part of the game reaches it through
// SharedManager().
class GameManager : public Engine::Behaviour {
public:
    static constexpr float GAME_DURATION_IN_SECONDS = 180.0f;
    static constexpr int BLACKJACK_POINTS = 200;
    static constexpr int SUM_21_POINTS = 400;
    static constexpr int FIVE_CARDS_POINTS = 600;
    static constexpr int COMBO_2_POINTS = 250;
    static constexpr int COMBO_3_POINTS = 500;
    static constexpr int COMBO_4_POINTS = 750;
    static constexpr int COMBO_5_POINTS = 1000;
    static constexpr int COMBO_6_POINTS = 1250;
    static constexpr int NO_BUST_BONUS_POINTS = 100;
    static constexpr int DECK_SIZE = 52;

    // The cached instance; else the one of the loaded scenes (cached); null when there is none.
    static GameManager* SharedManager();

    // References the scene sets.
    GameplayUI* _gameplayUI = nullptr;
    IGameOverController* _gameOverController = nullptr;
    IMessagePopup* _messagePopup = nullptr;
    ISoundManager* _soundManager = nullptr;
    Sumtor::Board* _board = nullptr;
    Engine::Ref<Engine::GameObject> m_homeScreen;
    Engine::Ref<Engine::EventSystem> m_eventSystem;
    // The scripted first-time tutorial; none: the real match is played at once.
    ITutorialFlow* _tutorial = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    Sumtor::GameplayUI* GetGameplayUI() const { return _gameplayUI; }
    Sumtor::Board* GetBoard() const { return _board; }
    ISoundManager* SoundManager() const { return _soundManager; }
    Sumtor::GameplayInfo& GameplayInfo() { return *_gameplayInfo; }
    ITutorialFlow* Tutorial() const { return _tutorial; }
    bool IsTutorialDone() const { return !_tutorial || _tutorial->IsTutorialDone(); }
    bool IsPreparingBoard() const { return _tutorial && _tutorial->IsPreparingBoard(); }
    int GetPoints() const { return _points; }
    bool IsGameStarted() const { return _gameStarted; }
    bool IsGameFinished() const { return _gameFinished; }
    bool HasUserMadeFirstMovement() const { return _userMadeFirstMovement; }

    void SetGameMode();
    // The first set-up, unless the match is set up already.
    void LaunchGame();
    void DoInitialSetup();
    void OnUserStartedMovingCard();
    void UserMadeValidMovement();
    void ModifyUserPointsOnCompletedColumn(Engine::Vector3 position, bool hasBlackJack, bool sums21, bool has5Cards,
                                           int completionsInARow, bool multi);
    void AddNoBustBonusPoints(Engine::Vector3 position);
    int CalculateTimeBonusPoints() const;
    // Runs once; later calls, whatever their road, do nothing.
    void FinishGame(FinishedType finishedBy);
    void RollBackLastAction();
    void RollbackPointsAndErrors(int previousPoints, int previousFails);
    void OnAnimationStarted();
    void OnAnimationFinished();
    bool IsAnyAnimationPlaying() const { return _animationsPlaying > 0; }
    void OnUserMadeFail();
    void CleanTutorialErrors();
    void ShowHomeScreen();
    void ShowConfirmationMessage();
    void OnConfirmationMessageHidden();
    // The confirmation popup was closed by ending the match.
    void OnMatchEndConfirmed();
    void OnGetFocus(float time, float points);

    // Streak bonus by the number of consecutive completions: 2 to 6 pay, any other nothing.
    static int StreakBonus(int completionsInARow);
    // The points a completion pays, doubled on the x2 column.
    static int CompletionPoints(bool hasBlackJack, bool sums21, bool has5Cards, int completionsInARow, bool multi);
    // (1 - cards left / 52) x remaining seconds x 10, in single precision, truncated.
    static int TimeBonus(int cardsLeft, float remainingSeconds);

private:
    void SetInput(bool enabled);
    Engine::Routine PauseVideoAfterInitialFrames();
    Engine::Routine EndVideo();

    int _points = 0;
    bool _gameStarted = false;
    bool _gameFinished = false;
    bool _userMadeFirstMovement = false;
    int _animationsPlaying = 0;
    std::unique_ptr<Sumtor::GameplayInfo> _gameplayInfo;
    std::uint64_t m_focusSubscription = 0;
    bool m_subscribed = false;
};

// Holds input while it lives: an animation's routine takes one, so that a routine stopped half-way
// gives input back.
struct HeldInput {
    HeldInput() {
        if (GameManager* manager = GameManager::SharedManager()) manager->OnAnimationStarted();
    }
    ~HeldInput() {
        if (GameManager* manager = GameManager::SharedManager()) manager->OnAnimationFinished();
    }
    HeldInput(const HeldInput&) = delete;
    HeldInput& operator=(const HeldInput&) = delete;
};

}  // namespace Sumtor
