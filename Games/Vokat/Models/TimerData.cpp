/*
 * Runs the match clock on a child Timer and turns its callbacks into dispatcher events.
 * InitPlayTime starts the count, OnFrame keeps the remaining time current, and OnExpired hands
 * over to a routine that ends the match through StateData.
 */
#include "Games/Vokat/Models/TimerData.h"

#include "Code/Core/Dispatcher.h"
#include "Code/UI/Utilities/Timer.h"
#include "Engine/Core/GameObject.h"
#include "Games/Vokat/EventConstants.h"
#include "Games/Vokat/StateData.h"

namespace VOKAT {

void TimerData::Awake() {
    _playTimer = Engine::GameObject::Create("Match clock", transform())->AddComponent<VEDErire::Timer>();
}

void TimerData::SetData(VEDErire::Dispatcher* dispatcher, DataModels* dataModels) {
    _dispatcher = dispatcher;
    _stateData = dataModels->GetModelAs<StateData>(ModelsId::StateData);
}

void TimerData::InitPlayTime() {
    _isPlayTimerInitialized = true;
    if (!_playTimer) return;
    _playTimer->Execute(
        static_cast<float>(TOTAL_PLAY_TIME), [this] { OnExpired(); }, {}, 0,
        [this](float elapsed) { OnFrame(elapsed); });
}

void TimerData::Pause() {
    if (_playTimer) _playTimer->Pause(true);
}

void TimerData::Resume() {
    if (_playTimer) _playTimer->Pause(false);
}

// The value is in seconds, despite the name. With 45 left of 180, the timer is set to 135 elapsed.
void TimerData::SetMillisecondCounted(float remainingSeconds) {
    if (_playTimer) _playTimer->SetCounterMilliseconds(DurationPlayTime() - remainingSeconds);
    // Known at once, before the next frame tick.
    _gameTimeRemainingMilliseconds = remainingSeconds;
}

float TimerData::DurationPlayTime() const {
    return _playTimer ? _playTimer->Duration() : static_cast<float>(TOTAL_PLAY_TIME);
}

void TimerData::OnFrame(float elapsed) {
    _gameTimeRemainingMilliseconds = DurationPlayTime() - elapsed;
    if (_dispatcher) _dispatcher->Invoke<float>(EventConstants::MILLISECOND_ELAPSED, elapsed);
}

void TimerData::OnTickPlayTime(int elapsedTime) {
    _gameTimeRemaining = static_cast<int>(DurationPlayTime()) - elapsedTime;
    if (_dispatcher) _dispatcher->Invoke<int>(EventConstants::SECOND_ELAPSED, elapsedTime);
}

void TimerData::OnExpired() {
    // Set to exactly zero, as the last frame's value need not be.
    _gameTimeRemainingMilliseconds = 0;
    if (_dispatcher) _dispatcher->Invoke(EventConstants::TIMER_EXPIRED);
    StartRoutine("EndWhenWaiting", EndWhenWaiting());
}

// Waiting lets a word that is being checked or animated finish before the match ends. Without
// StateData the routine ends and does nothing.
Engine::Routine TimerData::EndWhenWaiting() {
    while (_stateData && _stateData->CurrentState() != State::WaitClickWord) co_await Engine::NextFrame{};
    if (_stateData) _stateData->GameOver();
}

}  // namespace VOKAT
