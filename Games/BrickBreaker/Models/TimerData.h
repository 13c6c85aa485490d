#pragma once

#include <chrono>

#include "Engine/Core/Component.h"
#include "Games/BrickBreaker/Main.h"

namespace VEDErire {
class Timer;
}

namespace BrickBreaker {

class StateData;

// The match clock: 300 seconds counted in whole seconds from the first volley.
class TimerData : public Engine::Behaviour, public IModel {
public:
    static constexpr int TOTAL_PLAY_TIME = 300;

    // The clock on an object of its own under this one.
    void Awake() override;

    ModelsId GetId() const override { return ModelsId::TimerData; }
    void SetData(VEDErire::Dispatcher* dispatcher, DataModels* dataModels) override;

    void InitPlayTime();
    // The count of whole seconds stays; the part of a second under way is lost.
    void PausePlayTime();
    void ContinuePlayTime();

    bool IsPlayTimerInitialized() const { return _isPlayTimerInitialized; }
    static constexpr std::chrono::seconds TotalPlayTime() { return std::chrono::seconds(TOTAL_PLAY_TIME); }
    int DurationPlayTime() const;
    int GameTimeRemaining() const { return _gameTimeRemaining; }
    VEDErire::Timer* PlayTimer() const { return _playTimer; }

private:
    void OnTickPlayTime(int elapsed);
    void OnFinishedPlayTime();

    VEDErire::Timer* _playTimer = nullptr;
    bool _isPlayTimerInitialized = false;
    int _gameTimeRemaining = TOTAL_PLAY_TIME;
    VEDErire::Dispatcher* _dispatcher = nullptr;
    StateData* _stateData = nullptr;
};

}  // namespace BrickBreaker
