#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Event.h"
#include "Games/Blocks/BlockShapesController.h"
#include "Games/Blocks/DelayedCalls.h"
#include "Games/Blocks/GamePlay.h"
#include "Games/Blocks/GamePlaySettings.h"
#include "Games/Blocks/GameTimerHelper.h"
#include "Games/Blocks/ScoreManager.h"

namespace VEDErire {
class Dispatcher;
}

namespace QNU {

enum class GameOverReason { GRID_FILLED = 0, TIME_OVER = 1, BOMB_BLAST = 2 };

// The match front: the board, the supply, the score and the clock of one game, the player's
// touches on the shapes, and the causes of game over.
class GamePlayUI {
public:
    static constexpr double GAME_OVER_DELAY = 1.5;

    GamePlaySettings gamePlaySettings;
    GameModeSettings currentModeSettings;
    GameMode currentGameMode = GameMode::Classic;
    GamePlay gamePlay;
    BlockShapesController blockShapeController;
    ScoreManager scoreManager;
    GameTimerHelper gameTimer;
    bool rescueDone = false;
    GameOverReason currentGameOverReason = GameOverReason::GRID_FILLED;
    // The scene's notice bus: "TUTORIAL" with "PLACED" after every drop; optional.
    VEDErire::Dispatcher* dispatcher = nullptr;

    // What the board and the clock tell the shell (the relay of the match shell).
    std::function<void()> onGameOver;
    std::function<void()> onNoMove;

    explicit GamePlayUI(GamePlaySettings settings);
    GamePlayUI(const GamePlayUI&) = delete;
    GamePlayUI& operator=(const GamePlayUI&) = delete;

    void StartGamePlay(GameMode mode);
    const GameModeSettings& GetCurrentModeSettings() const { return gamePlaySettings.ForMode(currentGameMode); }
    int GetBoardSize() const { return gamePlay.BoardSize(); }
    int GetAreaSize() const { return gamePlay.AreaSize(); }
    bool IsAreaActive() const { return gamePlay.IsAreaActive(); }
    int totalLinesCompleted() const { return gamePlay.totalLinesCompleted; }

    // The finger goes down on the shape of a container: the first one starts the match.
    void OnPointerDown(int container);
    // The dragged shape hovers with its first cell over (row, column): the preview.
    bool OnDrag(int container, int row, int column);
    // The finger goes up there: the drop, or the shape goes back (a short tap turns it).
    // pressedSeconds: how long the finger was down (a short press turns the shape when it stays).
    bool OnPointerUp(int container, int row, int column, float pressedSeconds = 1.0f);
    // The dragged shape left the board: nothing previewed.
    void ClearPreview();
    // The finger goes up away from the board.
    void OnPointerUpOffBoard(int container, float pressedSeconds = 1.0f);
    // Set when the last failed drop turned its shape: input rests for 0.2 s.
    bool turnedOnLastUp = false;

    void OnShapePlaced();
    // The pause screen rests the game while it is shown: told with the mode and true or false.
    static inline Engine::Event<GameMode, bool> OnGamePausedEvent;
    void PauseGame() { OnGamePausedEvent.Invoke(currentGameMode, true); }
    void ResumeGame() { OnGamePausedEvent.Invoke(currentGameMode, false); }
    // There is no second chance to cancel.
    void OnRescueCancelled() {}
    void TryRescueGame();
    void OnGameOver();
    void ResetGame();
    void RestartGame();

    // One frame of game time.
    void Step(float seconds);

private:
    void ReturnShape(int container, float pressedSeconds);
    BlockShape* ShapeIn(int container);
    DelayedCalls _calls;
};

}  // namespace QNU
