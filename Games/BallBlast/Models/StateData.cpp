/*
 * Moves the match from state to state, each request checking the current state first, so a late or
 * repeated tap changes nothing. A match goes from Init through InitScreen to Play, may pass
 * through Pause, and ends in GameOver.
 */
#include "Games/BallBlast/Models/StateData.h"

#include "Engine/Core/Log.h"

namespace BallBlast {

void StateData::InitializedModels() {
    Engine::Debug::Log("StateData: InitializedModels");
    if (_currentState == State::Init) ChangeState(State::InitScreen);
}

void StateData::ClickedStartGame() {
    if (_currentState != State::InitScreen) return;
    _isFromWaitShoot = false;
    ChangeState(State::Play);
}

void StateData::RequestPause() {
    if (_currentState == State::Play) ChangeState(State::Pause);
}

void StateData::RequestSettings() {
    if (_currentState == State::Pause) ChangeState(State::Settings);
}

void StateData::RequestTutorial() {
    if (_currentState == State::Pause) ChangeState(State::Tutorial);
}

void StateData::BackPlay() {
    if (_currentState == State::Pause) ChangeState(State::Play);
}

void StateData::BackToPause() {
    if (_currentState == State::Tutorial) ChangeState(State::Pause);
}

void StateData::GameOver() {
    if (_finishGame) return;
    // A paused match can end too. From other states the call is dropped with _finishGame still
    // false, so a later one can succeed.
    if (_currentState != State::Play && _currentState != State::Pause) return;
    // Set before the change, so that code run by ChangeState already reads FinishGame() as true.
    _finishGame = true;
    ChangeState(State::GameOver);
}

}  // namespace BallBlast
