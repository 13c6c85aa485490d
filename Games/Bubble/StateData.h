#pragma once

#include "Games/Bubble/IModel.h"
#include "Games/Kits/Presenter/StateMachine.h"

namespace Bubble {

// The state machine of the match: the only writer of the game's state. Each request acts only in
// the states it names and is ignored elsewhere without notice.
class StateData : public Kits::Presenter::StateMachine<Kit> {
public:
    // Raised with "SHOOT" at every shot, for the interactive tutorial.
    static constexpr const char* TUTORIAL_NOTICE = "TUTORIAL";
    static constexpr const char* TUTORIAL_SHOOT = "SHOOT";

    void ClickedStartGame();
    void ShootBubble();
    void BubbleCollision();
    void WaitingForShoot();
    void RequestPause();
    void RequestSettings();
    void RequestTutorial();
    void BackPlay();
    void GameOver();
    void InitializedModels();

    bool IsFromWaitShoot() const { return _isFromWaitShoot; }
    bool FinishGame() const { return _finishGame; }

private:
    // A shot has been made, so leaving the pause returns to WaitShoot.
    bool _isFromWaitShoot = false;
    // The match must end as soon as the flying shot is resolved.
    bool _finishGame = false;
};

}  // namespace Bubble
