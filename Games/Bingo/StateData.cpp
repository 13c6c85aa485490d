/*
 * Guards the moves between match states: a request compares _currentState with the states it may
 * leave, then passes the target to ChangeState or returns without effect. GameOver alone makes no
 * such check, so the match can end from a pause as well as from play.
 */
#include "Games/Bingo/StateData.h"

#include <string>

#include "Games/Bingo/EventConstants.h"

namespace Bingo {

void StateData::ClickedStartGame() {
    if (_currentState == State::InitScreen || _currentState == State::CountDown) ChangeState(State::Play);
}

void StateData::StartCoundDown() {
    if (_currentState == State::InitScreen) ChangeState(State::CountDown);
}

void StateData::StartPlaying() {
    if (_currentState == State::CountDown || _currentState == State::CheckNumber) ChangeState(State::Play);
}

void StateData::CheckNumber() {
    // The tutorial hears every tap that went to scoring, whatever the state.
    if (_isTutorial && _dispatcher)
        _dispatcher->Invoke<std::string>(EventConstants::TUTORIAL, TUTORIAL_CHECK);
    // A further tap while the state is already CheckNumber changes nothing; StartPlaying or
    // BackPlay leads back to Play.
    if (_currentState == State::Play) ChangeState(State::CheckNumber);
}

void StateData::RequestPause() {
    if (_currentState == State::Play || _currentState == State::Settings || _currentState == State::Tutorial)
        ChangeState(State::Pause);
}

void StateData::RequestTutorial() {
    if (_currentState == State::Pause) ChangeState(State::Tutorial);
}

void StateData::BackPlay() {
    if (_currentState == State::CheckNumber || _currentState == State::Pause) ChangeState(State::Play);
}

void StateData::GameOver() {
    ChangeState(State::GameOver);
}

}  // namespace Bingo
