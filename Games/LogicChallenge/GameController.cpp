/*
 * Connects a scene's objects to the game's shared managers and steers a match from its first
 * countdown to its final score. Awake hands over the scene references, so the managers have to
 * exist before it runs; Start then waits a second and begins play unless this is the tutorial.
 * During the match most methods pass news on to the gameplay panel. EndMiniGameSequence opens the
 * game-over screen, and EndGameOverPanel reports the result, saves and puts everything back for
 * the menu.
 */
#include "Games/LogicChallenge/GameController.h"

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Games/LogicChallenge/Animations/UiAnimations.h"
#include "Games/LogicChallenge/GameOver/GameoverPanel.h"
#include "Games/LogicChallenge/GameplayPanel.h"
#include "Games/LogicChallenge/ManagerController.h"
#include "Games/LogicChallenge/Managers.h"
#include "Games/LogicChallenge/MinigameManager.h"
#include "Games/LogicChallenge/Panels/PausePanel.h"
#include "Games/LogicChallenge/PointsManager.h"
#include "Games/LogicChallenge/SaveManager.h"
#include "Games/LogicChallenge/ZuvFunctions.h"

namespace Logic {

namespace {

ManagerController* Root() {
    return ManagerController::Instance();
}

// Null when either the root or its audio manager is absent, so callers need only one test.
GameAudioManager* Audio() {
    return Root() ? Root()->AudioManager() : nullptr;
}

}  // namespace

void GameController::Awake() {
    ManagerController* root = Root();
    // Without the managers nothing is connected, and StartPlaying makes the same test, so no match
    // begins either.
    if (!root || !root->MinigameManager()) {
        Engine::Debug::LogError("Logic: the match controller woke before the game's managers");
        return;
    }
    root->MinigameManager()->SetSceneReferences(this, _minigameParent.Get(), _secondsPerMinigame, _maxBusts,
                                                _waitSeconds, ManagerController::PLAY_TIME);
    root->MinigameManager()->SetCharacterAnimation(_characterAnimation.Get());
    root->PointsManager()->SetGameController(this);
    CameraManager* cameras = root->CameraManager();
    cameras->mainCamera = _mainCamera;
    cameras->fluidCamera = _fluidCamera;
    cameras->renderFluidCamera = _renderFluidCamera;
    // The end of a match switches these lights through the manager, which needs the scene's own
    // lights for that.
    LightsManager* lights = root->LightsManager();
    lights->mainLight = _mainLight;
    lights->fluidsLight = _fluidsLight;
    if (GameAudioManager* audio = root->AudioManager()) {
        audio->AudioSourcesController = _audioSourcesController;
        // The mixer holds the stored volumes from the start, not only once a slider moves.
        if (const Logic::SaveManager* save = root->SaveManager()) {
            audio->TurnMusicVolume(save->MusicVolume);
            audio->TurnSoundVolume(save->SoundVolume);
        }
    }
}

void GameController::Start() {
    _dispatcher = Engine::FindObjectOfType<VEDErire::Dispatcher>(true);
    StartRoutine(StartAfterASecond());
}

Engine::Routine GameController::StartAfterASecond() {
    co_await Engine::WaitSeconds(1.0f);
    // The flag is read after the wait, so it still counts if it is set within a second of Start.
    if (!_isTutorial) StartPlaying();
}

// The first minigame is prepared before its countdown of 3 begins. The menu music stops here and
// returns in EndGameOverPanel.
void GameController::StartPlaying() {
    ManagerController* root = Root();
    if (!root || !root->MinigameManager()) return;
    Engine::Debug::Log("======================> StartPlaying <=============");
    root->MinigameManager()->PrepareFirstMinigame(-1);
    root->MinigameManager()->StartCountDown(3);
    if (GameAudioManager* audio = Audio()) audio->StopMusic();
}

// This and the similar methods below do nothing without a panel, which lets the minigame sequence
// run without its screen.
void GameController::GameplaySetUp() {
    if (_gameplayPanel) _gameplayPanel->EnablePanel(true);
}

void GameController::MinigameStartCountdown(int total) {
    if (_gameplayPanel) _gameplayPanel->StartCountDown(total);
}

void GameController::MinigameSequenceStarted() {
    if (_gameplayPanel) _gameplayPanel->MinigameSequenceStarted();
}

void GameController::AddPoints(int points) {
    if (_gameplayPanel) _gameplayPanel->AddPoints(points);
}

void GameController::UpdateBustCounter(int busts) {
    if (_gameplayPanel) _gameplayPanel->UpdateBustCounter(busts);
}

void GameController::DisplayFadePanel(bool show) {
    if (_gameplayPanel) _gameplayPanel->DisplayFadePanel(show);
}

void GameController::DisplayInGameTip(bool show) {
    if (_gameplayPanel) _gameplayPanel->DisplayIngameTip(show);
}

void GameController::SetTimeBonusText(int bonus) {
    if (_gameplayPanel) _gameplayPanel->SetTimeBonusText(bonus);
}

void GameController::StartNewRound(int round) {
    if (_gameplayPanel) _gameplayPanel->StartNewRound(round);
}

void GameController::SetInGameTip(const std::string& text, const std::string& icon, Engine::Color color) {
    if (_gameplayPanel) _gameplayPanel->SetInGameTip(text, icon, color);
}

void GameController::DisplayCorrectResultSprite(int completedMinigames, int multiplier) {
    // The streak sound starts with the third completed minigame: 2 stays silent, 3 plays. Other
    // effects are stopped first, as the reverse order would cut off the streak sound too. It plays
    // even without a gameplay panel.
    if (completedMinigames > 2)
        if (GameAudioManager* audio = Audio()) {
            audio->StopAllSounds();
            audio->PlayStreakParticlesSound();
        }
    if (_gameplayPanel) _gameplayPanel->DisplayCorrectResultSprite(multiplier, _basePoints);
}

void GameController::DisplayIncorrectResultSprite(bool isFinalBust, int multiplier) {
    if (_gameplayPanel) _gameplayPanel->DisplayIncorrectResultSprite(isFinalBust, multiplier, _basePoints);
}

// The paused flag changes even when there is no pause panel to show.
void GameController::PauseGame() {
    m_paused = true;
    if (_pausePanel) _pausePanel->ConfigurePausePopUp(true);
}

void GameController::ResumeGame() {
    m_paused = false;
    if (_pausePanel) _pausePanel->ConfigurePausePopUp(false);
}

// The main light comes on at once, before any wait, so the closing pause is already lit by it.
void GameController::EndMiniGameSequence(bool withWait, bool endByTime) {
    if (ManagerController* root = Root())
        if (root->LightsManager()) root->LightsManager()->ActivateMainLight(true);
    StartRoutine(OpenGameOver(withWait, endByTime));
}

Engine::Routine GameController::OpenGameOver(bool withWait, bool endByTime) {
    if (withWait) co_await Engine::WaitSeconds(_endingWaitSeconds);
    // Set after the wait and before the panel opens, so during the closing pause the game over
    // does not yet count as shown. Both values are also set when there is no panel.
    m_gameOverShown = true;
    m_endedByTime = endByTime;
    if (_gameOverPanel) {
        _gameOverPanel->EnablePanel(true, endByTime);
        co_return;
    }
    // A controller without its screen (the sequence played alone) still reports what opening
    // the screen reports; the final score also in the tutorial.
    ZuvFunctions::VedErireEndRecordVideo();
    ManagerController* root = Root();
    const int total = root && root->PointsManager() ? root->PointsManager()->GetTotalPoints() : 0;
    ZuvFunctions::SendFinalScore(total);
}

void GameController::EndGameOverPanel() {
    ManagerController* root = Root();
    if (!root) return;
    m_gameOverShown = false;
    // The total is read before anything is torn down or reset, and this value is the one reported
    // as the match's result. Without a points manager it is 0.
    const int total = root->PointsManager() ? root->PointsManager()->GetTotalPoints() : 0;
    root->DestroyMe();
    ZuvFunctions::ZuvGameEndMatch(total);
    if (root->SaveManager()) root->SaveManager()->Save();
    if (_gameplayPanel) {
        // The panel's data is cleared before the panel is disabled, so the next match does not
        // open on old values.
        _gameplayPanel->ResetData();
        _gameplayPanel->EnablePanel(false);
    }
    if (root->MinigameManager()) root->MinigameManager()->ResetData();
    // Returns to main light on and fluids light off, whichever minigame was played last.
    if (LightsManager* lights = root->LightsManager()) {
        lights->ActivateMainLight(true);
        lights->ActivateFluidsLight(false);
    }
    if (GameAudioManager* audio = root->AudioManager()) audio->SwitchToMainMenuMusic();
}

}  // namespace Logic
