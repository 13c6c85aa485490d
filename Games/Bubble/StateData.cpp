/*
 * Moves the game between its states, each request taking effect only from the states it names and
 * otherwise being ignored. A round runs from WaitFirstShoot through Shoot and CheckCollision to
 * WaitShoot, and _isFromWaitShoot remembers which waiting state a pause must return to.
 */
#include "Games/Bubble/StateData.h"

#include <string>

namespace Bubble {

void StateData::ClickedStartGame() {
    if (_currentState != State::InitScreen) return;
    _isFromWaitShoot = false;
    ChangeState(State::WaitFirstShoot);
}

void StateData::ShootBubble() {
    if (_dispatcher) _dispatcher->Invoke<std::string>(TUTORIAL_NOTICE, TUTORIAL_SHOOT);
    if (_currentState == State::WaitFirstShoot || _currentState == State::WaitShoot) ChangeState(State::Shoot);
}

void StateData::BubbleCollision() {
    if (_currentState == State::Shoot) ChangeState(State::CheckCollision);
}

// A game over held back during the shot is applied first; the guard then lets only CheckCollision
// and Pause go on to WaitShoot.
void StateData::WaitingForShoot() {
    if (_finishGame) ChangeState(State::GameOver);
    if (_currentState != State::CheckCollision && _currentState != State::Pause) return;
    _isFromWaitShoot = true;
    ChangeState(State::WaitShoot);
}

// Also the way back from Settings and Tutorial. A ball in flight cannot be paused.
void StateData::RequestPause() {
    switch (_currentState) {
        case State::WaitFirstShoot:
        case State::WaitShoot:
        case State::Settings:
        case State::Tutorial:
            ChangeState(State::Pause);
            break;
        default:
            break;
    }
}

void StateData::RequestSettings() {
    if (_currentState == State::Pause) ChangeState(State::Settings);
}

void StateData::RequestTutorial() {
    if (_currentState == State::Pause) ChangeState(State::Tutorial);
}

void StateData::BackPlay() {
    if (_currentState != State::Pause) return;
    ChangeState(_isFromWaitShoot ? State::WaitShoot : State::WaitFirstShoot);
}

void StateData::GameOver() {
    switch (_currentState) {
        case State::WaitShoot:
        case State::Pause:
            ChangeState(State::GameOver);
            break;
        case State::Shoot:
        case State::CheckCollision:
            // The shot is played out, and WaitingForShoot acts on this flag.
            _finishGame = true;
            break;
        default:
            break;
    }
}

void StateData::InitializedModels() {
    if (_currentState == State::Init) ChangeState(State::InitScreen);
}

}  // namespace Bubble
