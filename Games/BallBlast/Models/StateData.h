#pragma once

#include "Games/BallBlast/Main.h"
#include "Games/Kits/Presenter/StateMachine.h"

namespace BallBlast {

// The state machine of the match: the only writer of the game's state. Each request acts only in
// the states it names and is ignored elsewhere.
class StateData : public Kits::Presenter::StateMachine<Kit> {
public:
    void InitializedModels();
    void ClickedStartGame();
    void RequestPause();
    void RequestSettings();
    void RequestTutorial();
    // Back to play from the pause; from how-to-play back to the pause.
    void BackPlay();
    void BackToPause();
    // Final: once set, nothing leaves GameOver and a second call does nothing.
    void GameOver();

    bool FinishGame() const { return _finishGame; }

private:
    bool _isFromWaitShoot = false;
    bool _finishGame = false;
};

}  // namespace BallBlast
