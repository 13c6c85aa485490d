/*
 * Runs the match countdown on a timer of its own, announces each tick through the dispatcher and
 * asks the state machine to end the match when time is up. Awake has to run before InitPlayTime,
 * which uses the timer without a check.
 */
#include "Games/BrickBreaker/Models/TimerData.h"

#include "Code/Core/Dispatcher.h"
#include "Code/UI/Utilities/Timer.h"
#include "Engine/Core/GameObject.h"
#include "Games/BrickBreaker/Models/StateData.h"

namespace BrickBreaker {

void TimerData::Awake() {
    _playTimer = Engine::GameObject::Create("Match clock", transform())->AddComponent<VEDErire::Timer>();
    _playTimer->SetDuration(static_cast<float>(TOTAL_PLAY_TIME));
}

void TimerData::SetData(VEDErire::Dispatcher* dispatcher, DataModels* dataModels) {
    _dispatcher = dispatcher;
    // Without data models there is no state machine, and the end of the clock then changes
    // nothing.
    _stateData = dataModels ? dataModels->GetModelAs<StateData>(ModelsId::StateData) : nullptr;
}

int TimerData::DurationPlayTime() const {
    return _playTimer ? static_cast<int>(_playTimer->Duration()) : TOTAL_PLAY_TIME;
}

void TimerData::InitPlayTime() {
    // Opens the way for ContinuePlayTime, which ignores calls until this is set.
    _isPlayTimerInitialized = true;
    _playTimer->Execute(
        static_cast<float>(TOTAL_PLAY_TIME), [this] { OnFinishedPlayTime(); },
        [this](int32_t elapsed) { OnTickPlayTime(elapsed); });
}

void TimerData::OnTickPlayTime(int elapsed) {
    // With 300 seconds and 45 elapsed, 255 remain; the event carries the 45.
    _gameTimeRemaining = DurationPlayTime() - elapsed;
    if (_dispatcher) _dispatcher->Invoke<int>(EventConstants::SECOND_ELAPSED, elapsed);
}

void TimerData::OnFinishedPlayTime() {
    // StateData still decides, as GameOver acts only in the states it lists.
    if (_stateData) _stateData->GameOver();
}

void TimerData::PausePlayTime() {
    if (_playTimer && _playTimer->IsRunning()) _playTimer->Pause(true);
}

void TimerData::ContinuePlayTime() {
    // A clock that never ran stays stopped: the match clock starts with the first volley.
    if (_playTimer && _isPlayTimerInitialized) _playTimer->Pause(false);
}

}  // namespace BrickBreaker
