#pragma once

#include <chrono>

#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"
#include "Games/Vokat/IModel.h"

namespace VEDErire {
class Timer;
}

namespace VOKAT {

class StateData;

// The match clock: 180 seconds counted frame by frame from the first panel. At expiry the match
// ends as soon as play is back at waiting for a word.
class TimerData : public Engine::Behaviour, public IModel {
public:
    static constexpr int TOTAL_PLAY_TIME = 180;

    void Awake() override;
    void Start() override { _isPlayTimerInitialized = false; }

    ModelsId GetId() const override { return ModelsId::TimerData; }
    void SetData(VEDErire::Dispatcher* dispatcher, DataModels* dataModels) override;

    void InitPlayTime();
    void Pause();
    void Resume();
    // The clock's elapsed time becomes its duration less the remaining seconds given.
    void SetMillisecondCounted(float remainingSeconds);
    static constexpr std::chrono::seconds TotalPlayTime() { return std::chrono::seconds(TOTAL_PLAY_TIME); }
    float DurationPlayTime() const;
    int GameTimeRemaining() const { return _gameTimeRemaining; }
    float GameTimeRemainingMilliseconds() const { return _gameTimeRemainingMilliseconds; }
    bool IsPlayTimerInitialized() const { return _isPlayTimerInitialized; }
    // The seconds tick of the kit; the word game does not start it.
    void OnTickPlayTime(int elapsedTime);

private:
    void OnFrame(float elapsed);
    void OnExpired();
    Engine::Routine EndWhenWaiting();

    VEDErire::Timer* _playTimer = nullptr;
    int _gameTimeRemaining = TOTAL_PLAY_TIME;
    float _gameTimeRemainingMilliseconds = TOTAL_PLAY_TIME;
    bool _isPlayTimerInitialized = false;
    VEDErire::Dispatcher* _dispatcher = nullptr;
    StateData* _stateData = nullptr;
};

}  // namespace VOKAT
