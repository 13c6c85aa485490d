/*
 * Ties the board, the shape supply, the score and the timer into one game driven by pointer events
 * and Step. A drop goes to the board first; only when it is placed is its container emptied, and
 * then the listeners and the supply are told. When the supply finds no move, a delayed call ends
 * the game unless it has ended already.
 */
#include "Games/Blocks/GamePlayUI.h"

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/Log.h"
#include "Games/Blocks/AppConfig.h"
#include "Games/Blocks/Feedback.h"
#include "Games/Blocks/GameProgressTracker.h"
#include "Games/Blocks/VedErireController.h"

namespace QNU {

// The parts keep pointers to sibling members and the callbacks capture this, so the object must
// stay at one address once built.
GamePlayUI::GamePlayUI(GamePlaySettings settings) : gamePlaySettings(std::move(settings)) {
    gamePlay.scoreManager = &scoreManager;
    blockShapeController.Bind(&gamePlay, &gamePlaySettings);
    blockShapeController.onNoMove = [this] { TryRescueGame(); };
    gameTimer.gamePlay = &gamePlay;
    gameTimer.onTimeOut = [this] {
        if (onGameOver) onGameOver();
    };
}

void GamePlayUI::StartGamePlay(GameMode mode) {
    currentGameMode = mode;
    currentModeSettings = GetCurrentModeSettings();
    gamePlay.GenerateBoard(currentModeSettings);
    blockShapeController.currentGameMode = mode;
    blockShapeController.PrepareShapeContainer(currentModeSettings);
    scoreManager.OnGameStarted(gamePlaySettings, 0);
    // Sent last, so listeners find the board, containers and score already set up.
    OnGameStartedEvent.Invoke(mode);
}

int GamePlayUI::GetRemainingTimer() const {
    if (currentGameMode != GameMode::Timed) return 0;
    const TimeModeProgresssBar* bar = TimeModeProgresssBar::Existing();
    return bar ? bar->GetRemainingTimer() : 0;
}

// Null for an index out of range and for an empty or hidden container. The pointer is into the
// container, so it must not be used after that container is reset.
BlockShape* GamePlayUI::ShapeIn(int container) {
    if (container < 0 || container >= static_cast<int>(blockShapeController.allShapeContainers.size())) return nullptr;
    ShapeContainer& held = blockShapeController.allShapeContainers[static_cast<std::size_t>(container)];
    return held.blockShape && !held.hidden ? &*held.blockShape : nullptr;
}

void GamePlayUI::OnPointerDown(int container) {
    // The first press starts play even on an empty container, because this runs before the shape
    // is looked up.
    if (!AppConfig::IS_TOUCH) {
        AppConfig::IS_TOUCH = true;
        AppConfig::IS_PLAYING = true;
        // Only in a platform match: never in free play or the tutorial.
        VedErireController::PushFirstTouch();
    }
    if (ShapeIn(container)) UIFeedback::PlayBlockShapePickEffect();
}

bool GamePlayUI::OnDrag(int container, int row, int column) {
    BlockShape* shape = ShapeIn(container);
    return shape && gamePlay.CheckCanPlaceShape(*shape, row, column);
}

bool GamePlayUI::OnPointerUp(int container, int row, int column, float pressedSeconds) {
    BlockShape* shape = ShapeIn(container);
    if (!shape) return false;
    // Before play starts a release never places the shape, but it can still turn it.
    if (!AppConfig::IS_PLAYING) {
        if (gamePlay.onHideScore) gamePlay.onHideScore();
        ReturnShape(container, pressedSeconds);
        return false;
    }
    // Cleared so that a placed drop doesn't report the turn of an earlier release.
    turnedOnLastUp = false;
    const bool placed = gamePlay.TryPlacingShape(*shape, row, column);
    if (gamePlay.onHideScore) gamePlay.onHideScore();
    if (!placed) {
        UIFeedback::PlayBlockShapeResetEffect();
        ReturnShape(container, pressedSeconds);
        return false;
    }
    UIFeedback::PlayBlockShapePlaceEffect();
    // The container is emptied before the supply runs in OnShapePlaced; shape is not used from
    // here on.
    blockShapeController.allShapeContainers[static_cast<std::size_t>(container)].Reset();
    OnShapePlaced();
    return true;
}

void GamePlayUI::ClearPreview() {
    gamePlay.StopHighlight();
    if (gamePlay.onHideScore) gamePlay.onHideScore();
}

void GamePlayUI::OnPointerUpOffBoard(int container, float pressedSeconds) {
    ClearPreview();
    ReturnShape(container, pressedSeconds);
}

void GamePlayUI::ReturnShape(int container, float pressedSeconds) {
    BlockShape* shape = ShapeIn(container);
    // The checks run left to right: with no shape or with rotation off, the press time is never
    // tested and the result is false.
    turnedOnLastUp = shape && currentModeSettings.allowRotation && shape->CheckForShapeRotation(pressedSeconds);
}

void GamePlayUI::OnShapePlaced() {
    // The bombs count this drop before the supply may place a new one, which starts at its full count.
    OnShapePlacedEvent.Invoke();
    blockShapeController.OnShapePlaced();
    if (dispatcher) dispatcher->Invoke<std::string>("TUTORIAL", "PLACED");
}

void GamePlayUI::TryRescueGame() {
    if (AppConfig::IS_GAMEOVER) return;
    if (onNoMove) onNoMove();
    // The flag is tested again when the delay ends, since the game may have ended in the meantime.
    _calls.After(GAME_OVER_DELAY, [this] {
        if (!AppConfig::IS_GAMEOVER) OnGameOver();
    });
}

void GamePlayUI::OnGameOver() {
    Engine::Debug::Log("FAIL GAMEOVER");
    if (onGameOver) onGameOver();
}

void GamePlayUI::ResetGame() {
    gamePlay.totalLinesCompleted = 0;
    rescueDone = false;
    gamePlay.ResetGame();
    blockShapeController.ResetGame();
    scoreManager.ResetGame();
    // Drops a pending game over, which would otherwise end the next game.
    _calls.Clear();
}

void GamePlayUI::RestartGame() {
    if (GameProgressTracker* tracker = GameProgressTracker::Existing()) tracker->ClearProgressData();
    ResetGame();
    StartGamePlay(currentGameMode);
}

void GamePlayUI::Step(float seconds) {
    gamePlay.Step(seconds);
    blockShapeController.Step(seconds);
    scoreManager.Step(seconds);
    gameTimer.Update(seconds);
    _calls.Step(seconds);
}

}  // namespace QNU
