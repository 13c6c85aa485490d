#pragma once

#include "Games/BrickBreaker/Main.h"
#include "Games/Kits/Presenter/StateMachine.h"

namespace BrickBreaker {

// The state machine of the match: each request acts only in the states it names.
class StateData : public Kits::Presenter::StateMachine<Kit> {
public:
    void InitializedModels();
    void ClickedStartGame();
    void ShootBall();
    void BallCollision();
    void WaitingForShoot();
    // Refused while a volley is being fired.
    void RequestPause();
    void RequestSettings();
    void RequestTutorial();
    // Back to the wait the pause interrupted, else to the volley in flight.
    void BackPlay();
    void GameOver();

private:
    bool In(std::initializer_list<State> states) const;
};

}  // namespace BrickBreaker
