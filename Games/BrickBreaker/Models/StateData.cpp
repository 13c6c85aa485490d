/*
 * Guards the match's state changes: a request checks the current state against its own list and
 * calls ChangeState only on a match, so a call at the wrong moment is ignored without any signal
 * to the caller.
 */
#include "Games/BrickBreaker/Models/StateData.h"

#include <algorithm>
#include <initializer_list>

namespace BrickBreaker {

bool StateData::In(std::initializer_list<State> states) const {
    return std::find(states.begin(), states.end(), _currentState) != states.end();
}

void StateData::InitializedModels() {
    if (In({State::Init})) ChangeState(State::InitScreen);
}

void StateData::ClickedStartGame() {
    if (In({State::InitScreen})) ChangeState(State::WaitFirstShoot);
}

void StateData::ShootBall() {
    if (In({State::WaitFirstShoot, State::WaitShoot})) ChangeState(State::Shoot);
}

void StateData::BallCollision() {
    if (In({State::Shoot})) ChangeState(State::CheckCollision);
}

void StateData::WaitingForShoot() {
    if (In({State::CheckCollision, State::Pause})) ChangeState(State::WaitShoot);
}

void StateData::RequestPause() {
    // Settings and Tutorial are listed because returning to Pause is their way out.
    if (In({State::WaitFirstShoot, State::WaitShoot, State::CheckCollision, State::Settings, State::Tutorial}))
        ChangeState(State::Pause);
}

void StateData::RequestSettings() {
    if (In({State::Pause})) ChangeState(State::Settings);
}

void StateData::RequestTutorial() {
    if (In({State::Pause})) ChangeState(State::Tutorial);
}

void StateData::BackPlay() {
    if (!In({State::Pause})) return;
    // A last state of WaitFirstShoot or WaitShoot is restored as it was; any other leads to
    // CheckCollision.
    const bool waiting = _lastState == State::WaitFirstShoot || _lastState == State::WaitShoot;
    ChangeState(waiting ? _lastState : State::CheckCollision);
}

void StateData::GameOver() {
    // No request lists GameOver as a starting state, so a second call does nothing and no request
    // here leaves it.
    if (In({State::WaitShoot, State::Shoot, State::CheckCollision, State::Pause})) ChangeState(State::GameOver);
}

}  // namespace BrickBreaker
