/*
 * Runs the match clock and the four booster clocks on Timer components. Awake creates the clocks,
 * SetData links the models, and the Init calls start the counting, so they come last. When the
 * match clock runs out it ends the match through StateData; a booster clock holds a flag up in
 * GameData while it runs. The boosters share one path: BoosterOf picks the fields and events of a
 * type, and RunBooster works on whatever it is given.
 */
#include "Games/BallBlast/Models/TimerData.h"

#include "Code/Core/Dispatcher.h"
#include "Code/UI/Utilities/Timer.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Games/BallBlast/EventConstants.h"
#include "Games/BallBlast/Models/GameData.h"
#include "Games/BallBlast/Models/StateData.h"

namespace BallBlast {

namespace {

VEDErire::Timer* MakeClock(Engine::Transform* parent, const char* name) {
    return Engine::GameObject::Create(name, parent)->AddComponent<VEDErire::Timer>();
}

}  // namespace

void TimerData::Awake() {
    _playTimer = MakeClock(transform(), "Match clock");
    _shieldTimer = MakeClock(transform(), "Shield clock");
    _doubleTimer = MakeClock(transform(), "Double shot clock");
    _x10Timer = MakeClock(transform(), "Ray clock");
    _freezingTimer = MakeClock(transform(), "Freezing clock");
}

void TimerData::SetData(VEDErire::Dispatcher* dispatcher, DataModels* dataModels) {
    _dispatcher = dispatcher;
    if (!dataModels) return;
    _stateData = dataModels->GetModelAs<StateData>(ModelsId::StateData);
    _gameData = dataModels->GetModelAs<GameData>(ModelsId::GameData);
}

std::chrono::seconds TimerData::TotalPlayTime() const {
    // Zero as long as SetData has not found the game model.
    return std::chrono::seconds(_gameData ? _gameData->GameTime() : 0);
}

float TimerData::DurationPlayTime() const {
    return _playTimer ? _playTimer->Duration() : 0;
}

void TimerData::InitPlayTime() {
    _isPlayTimerInitialized = true;
    // Read once and captured below, so the remaining time is counted from the same length the
    // clock was started with.
    const int duration = _gameData ? _gameData->GameTime() : 0;
    _playTimer->Execute(
        static_cast<float>(duration),
        [this] {
            // In a tutorial the clock can run out without ending the match.
            if (!_isTutorial && _stateData) _stateData->GameOver();
        },
        [this, duration](int32_t elapsed) {
            if (_gameData && _gameData->IsTutorial) return;
            // With a length of 180, the tick at 5 leaves 175 here, while the event carries the
            // elapsed 5.
            _gameTimeRemaining = duration - elapsed;
            if (_dispatcher) _dispatcher->Invoke(EventConstants::SECOND_ELAPSED, static_cast<int>(elapsed));
        },
        1);
}

// The result points into this object for the clock and the remaining time, but holds the flag and
// the length as members of GameData, which RunBooster applies to _gameData.
TimerData::Booster TimerData::BoosterOf(CannonBoosterType type) {
    switch (type) {
        case CannonBoosterType::Shield:
            return {_shieldTimer, &_shieldTimeRemaining, &GameData::IsShieldBoosterActive,
                    EventConstants::SECOND_ELAPSED_SHIELD, EventConstants::FINISHED_SHIELD, "FINISHED SHIELD",
                    &GameData::ShieldTime};
        case CannonBoosterType::DoubleShoot:
            return {_doubleTimer, &_doubleTimeRemaining, &GameData::IsDoubleMissilesBoosterActive,
                    EventConstants::SECOND_ELAPSED_DOUBLE, EventConstants::FINISHED_DOUBLE, "FINISHED DOUBLE",
                    &GameData::DoubleTime};
        case CannonBoosterType::x10Shoot:
            return {_x10Timer, &_x10TimeRemaining, &GameData::IsX10MissilesBoosterActive,
                    EventConstants::SECOND_ELAPSED_X10, EventConstants::FINISHED_X10, "FINISHED X10",
                    &GameData::X10Time};
        // Freezing takes the return after the switch, which also gives the function a result on
        // every path.
        case CannonBoosterType::Freezing:
            break;
    }
    return {_freezingTimer, &_freezingTimeRemaining, &GameData::IsFreezingBoosterActive,
            EventConstants::SECOND_ELAPSED_FREEZING, EventConstants::FINISHED_FREEZING, "FINISHED FREEZING",
            &GameData::FreezingTime};
}

void TimerData::RunBooster(const Booster& booster) {
    if (!_gameData || !booster.timer) return;
    // Raised before the clock starts, so the booster counts as active from the first moment and
    // not from the first tick.
    _gameData->*booster.flag = true;
    const int seconds = (_gameData->*booster.seconds)();
    booster.timer->Execute(
        static_cast<float>(seconds),
        [this, booster] {
            Engine::Debug::Log(booster.log);
            // Lowered before the event goes out, so that a listener asking GameData already finds
            // the booster over.
            if (_gameData) _gameData->*booster.flag = false;
            if (_dispatcher) _dispatcher->Invoke(booster.finished);
        },
        [this, booster, seconds](int32_t elapsed) {
            *booster.remaining = seconds - elapsed;
            if (_dispatcher) _dispatcher->Invoke(booster.tick, static_cast<int>(elapsed));
        },
        1);
}

void TimerData::InitBoosterTimer(CannonBoosterType type) { RunBooster(BoosterOf(type)); }
void TimerData::InitShieldTimer() { InitBoosterTimer(CannonBoosterType::Shield); }
void TimerData::InitDoubleTimer() { InitBoosterTimer(CannonBoosterType::DoubleShoot); }
void TimerData::InitX10Timer() { InitBoosterTimer(CannonBoosterType::x10Shoot); }
void TimerData::InitFreezingTimer() { InitBoosterTimer(CannonBoosterType::Freezing); }

void TimerData::PausePlayTime() {
    // All five clocks stop together, so boosters lose no time in a pause. The check covers a call
    // made before Awake has created them.
    for (VEDErire::Timer* timer : {_playTimer, _x10Timer, _doubleTimer, _freezingTimer, _shieldTimer})
        if (timer) timer->Reset();
}

// There is no new Execute here: the clocks go on with the length and callbacks they were given
// when started.
void TimerData::ContinuePlayTime() {
    for (VEDErire::Timer* timer : {_playTimer, _x10Timer, _doubleTimer, _freezingTimer, _shieldTimer})
        if (timer) timer->Init();
}

}  // namespace BallBlast
