#pragma once

#include "Games/Bingo/ModelsId.h"
#include "Games/Kits/Presenter/StateMachine.h"

namespace Bingo {

// The state machine of the match: the only writer of the game's state. Each request acts only in
// the states it names and is ignored elsewhere; GameOver is final.
class StateData : public Kits::Presenter::StateMachine<Kit> {
public:
    static constexpr const char* TUTORIAL_CHECK = "check";

    // Set in the tutorial scene.
    bool _isTutorial = false;

    void ClickedStartGame();
    void StartCoundDown();
    void StartPlaying();
    void CheckNumber();
    void RequestPause();
    void RequestTutorial();
    void BackPlay();
    void GameOver();
};

}  // namespace Bingo
