/*
 * Runs the match's countdowns on child timer objects and passes their ticks and endings to the
 * dispatcher and the other models. Awake has to come before any call that starts, pauses or
 * extends a clock, because the timers are used without a null check. The dispatcher and models
 * come from SetData and may be absent; each use checks for that. The match, new-row and
 * double-score clocks share one pause mechanism, while the bicolor clock stands outside it.
 */
#include "Games/Bubble/Models/TimerData.h"

#include "Code/Core/Dispatcher.h"
#include "Code/UI/Utilities/Timer.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Games/Bubble/Models/BoosterData.h"
#include "Games/Bubble/Models/GameData.h"
#include "Games/Bubble/StateData.h"

namespace Bubble {

namespace {

VEDErire::Timer* MakeClock(Engine::Transform* parent, const char* name) {
    return Engine::GameObject::Create(name, parent)->AddComponent<VEDErire::Timer>();
}

}  // namespace

void TimerData::Awake() {
    _playTimer.timer = MakeClock(transform(), "Match clock");
    _newLineTimer.timer = MakeClock(transform(), "New line clock");
    _x2BoosterTimer.timer = MakeClock(transform(), "Double score clock");
    _bicolorTimer = MakeClock(transform(), "Bicolor clock");
}

void TimerData::SetData(VEDErire::Dispatcher* dispatcher, DataModels* dataModels) {
    _dispatcher = dispatcher;
    // Without a registry the model pointers keep their earlier values; only the dispatcher is
    // replaced.
    if (!dataModels) return;
    _gameData = dataModels->GetModelAs<GameData>(ModelsId::GameData);
    _stateData = dataModels->GetModelAs<StateData>(ModelsId::StateData);
    _boosterData = dataModels->GetModelAs<BoosterData>(ModelsId::BoosterData);
}

void TimerData::Raise(const char* name) {
    if (_dispatcher) _dispatcher->Invoke(name);
}

void TimerData::Raise(const char* name, int value) {
    if (_dispatcher) _dispatcher->Invoke(name, value);
}

void TimerData::InitPlayTime() {
    // Start clears this flag, so a call made before Start would lose it.
    _isPlayTimerInitialized = true;
    // A new run drops any pause held from the last one; otherwise ContinuePlayTime would act on a
    // clock that was not paused in this run.
    _playTimer.paused = false;
    _playTimer.timer->Execute(
        static_cast<float>(_playDuration), [this] { OnFinishedPlayTime(); },
        [this](int32_t elapsed) { OnTickPlayTime(elapsed); });
}

void TimerData::OnTickPlayTime(int elapsed) {
    if (_gameData && _gameData->IsTutorial) return;
    // Uses the current duration, bonuses included: at 30 elapsed seconds this is 60 of 90, or 71
    // after one bonus.
    _gameTimeRemaining = _playDuration - elapsed;
    Raise(SECOND_ELAPSED, elapsed);
}

void TimerData::OnFinishedPlayTime() {
    if (_isTutorial) return;
    if (_stateData) _stateData->GameOver();
}

void TimerData::PausePlayTime() {
    for (Clock* clock : {&_playTimer, &_newLineTimer, &_x2BoosterTimer}) {
        // A clock that is not running keeps its flag as it is, so a second pause does not forget
        // what the first one held.
        if (!clock->timer->IsRunning()) continue;
        clock->timer->Pause(true);
        clock->paused = true;
    }
}

void TimerData::ContinuePlayTime() {
    // Only a clock this pause held goes on: unpausing one that never ran would start it.
    for (Clock* clock : {&_playTimer, &_newLineTimer, &_x2BoosterTimer}) {
        if (!clock->paused) continue;
        clock->paused = false;
        clock->timer->Pause(false);
    }
}

void TimerData::SetTimeBonus() {
    Raise(ADD_TIME_BONUS);
    // The event above goes out before the duration grows. The stored remaining time changes only
    // at the next tick.
    _playDuration += BONUS_TIMER;
    _playTimer.timer->SetDuration(static_cast<float>(_playDuration));
}

void TimerData::InitNewLineTime(std::function<void()> callback) {
    _newLineTimer.paused = false;
    // The interval is read here, so SetTimeForNewLine affects the next start and not a count
    // already under way.
    _newLineTimer.timer->Execute(static_cast<float>(_timeToGenerateNewLine), std::move(callback), {});
}

void TimerData::InitX2BoosterTime(std::function<void()> callback) {
    _x2BoosterTimer.paused = false;
    _x2BoosterTimer.timer->Execute(static_cast<float>(X2_BOOSTER_TIMER), std::move(callback), {});
}

void TimerData::InitBicolorTime() {
    // Set at once, so that a reader before the first tick gets 5 and not what the last count left.
    _bicolorTimeRemaining = BICOLOR_TIMER;
    _bicolorTimer->Execute(
        static_cast<float>(BICOLOR_TIMER), [this] { OnFinishedBicolorTime(); },
        [this](int32_t elapsed) { OnTickBicolorTime(elapsed); });
}

// Sets no paused flag, so ContinuePlayTime does not resume this clock; InitBicolorTime starts the
// count again from the full 5 seconds.
void TimerData::PauseBicolorTime() { _bicolorTimer->Reset(); }

void TimerData::OnTickBicolorTime(int elapsed) {
    _bicolorTimeRemaining = BICOLOR_TIMER - elapsed;
    Raise(SECOND_BICOLOR_ELAPSED, elapsed);
}

void TimerData::OnFinishedBicolorTime() {
    // The choice timed out: the bicolor ball is lost.
    if (_boosterData) {
        // The booster is cleared before the popup is told to close, so a listener to that event
        // finds no booster in use.
        _boosterData->SetIsBoosterActive(false);
        _boosterData->SetCurrentBoosterUsed(BoosterId::None);
    }
    Raise(CLOSE_BICOLOR_POPUP);
}

}  // namespace Bubble
