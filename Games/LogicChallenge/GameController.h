#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/Routine.h"
#include "Games/LogicChallenge/GameplayPanel.h"

namespace VEDErire {
class Dispatcher;
}

namespace Logic {

class AudioSourcesController;
class CharacterAnimation;
class GameoverPanel;
class PausePanel;

// The match controller of the play scene and of the tutorial scene: it hands the managers the
// scene's parts when it wakes and, outside the tutorial, starts the match a second after it starts.
class GameController : public Engine::Behaviour {
public:
    bool _isTutorial = false;
    Engine::Ref<GameplayPanel> _gameplayPanel;
    Engine::Ref<PausePanel> _pausePanel;
    Engine::Ref<GameoverPanel> _gameOverPanel;
    Engine::Ref<CharacterAnimation> _characterAnimation;
    Engine::Ref<Engine::Transform> _minigameParent;
    Engine::Ref<Engine::GameObject> _mainCamera;
    Engine::Ref<Engine::GameObject> _fluidCamera;
    Engine::Ref<Engine::GameObject> _renderFluidCamera;
    Engine::Ref<Engine::GameObject> _mainLight;
    Engine::Ref<Engine::GameObject> _fluidsLight;
    Engine::Ref<AudioSourcesController> _audioSourcesController;
    float _secondsPerMinigame = 10.0f;
    int _maxBusts = 3;
    int _basePoints = 1000;
    float _waitSeconds = 1.5f;
    float _endingWaitSeconds = 2.0f;

    bool IsTutorial() const { return _isTutorial; }
    int BasePoints() const { return _basePoints; }
    VEDErire::Dispatcher* Dispatcher() const { return _dispatcher.Get(); }
    float GetTimeToFinish() const { return _endingWaitSeconds; }

    void Awake() override;
    void Start() override;

    void StartPlaying();
    void GameplaySetUp();
    void MinigameStartCountdown(int total);
    void MinigameSequenceStarted();
    void AddPoints(int points);
    void UpdateBustCounter(int busts);
    void DisplayFadePanel(bool show);
    void DisplayInGameTip(bool show);
    void SetTimeBonusText(int bonus);
    void StartNewRound(int round);
    void SetInGameTip(const std::string& text, const std::string& icon, Engine::Color color);
    void DisplayCorrectResultSprite(int completedMinigames, int multiplier);
    void DisplayIncorrectResultSprite(bool isFinalBust, int multiplier);
    // The pause popup opens or closes; the clocks run on meanwhile.
    void PauseGame();
    void ResumeGame();
    bool Paused() const { return m_paused; }
    void EndMiniGameSequence(bool withWait, bool endByTime);
    void EndGameOverPanel();
    // Kept for the scenes' hooks; they change nothing.
    void SetPregameTipText(const std::string&) {}
    void SetTipSprite(const std::string&) {}
    void DisplayCharacterInHUD(bool) {}
    void DisplayDifficultyIncreased() {}

    // The game-over screen is open, and whether the clock (not the busts) ended the match.
    bool GameOverShown() const { return m_gameOverShown; }
    bool EndedByTime() const { return m_endedByTime; }

private:
    Engine::Routine StartAfterASecond();
    Engine::Routine OpenGameOver(bool withWait, bool endByTime);

    Engine::Ref<VEDErire::Dispatcher> _dispatcher;
    bool m_paused = false;
    bool m_gameOverShown = false;
    bool m_endedByTime = false;
};

}  // namespace Logic
