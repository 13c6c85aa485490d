#pragma once

#include <chrono>

#include "Engine/Core/Component.h"
#include "Games/BallBlast/Main.h"

namespace VEDErire {
class Dispatcher;
class Timer;
}  // namespace VEDErire

namespace BallBlast {

class GameData;
class StateData;

// The five clocks of a match, each counting whole seconds: the match clock and one per booster.
class TimerData : public Engine::Behaviour, public IModel {
public:
    explicit TimerData(bool isTutorial = false) : _isTutorial(isTutorial) {}

    // Each clock on an object of its own under this one.
    void Awake() override;
    void Start() override { _isPlayTimerInitialized = false; }

    ModelsId GetId() const override { return ModelsId::TimerData; }
    void SetData(VEDErire::Dispatcher* dispatcher, DataModels* dataModels) override;

    void InitPlayTime();
    // A booster clock raises its flag and (re)starts from zero.
    void InitShieldTimer();
    void InitDoubleTimer();
    void InitX10Timer();
    void InitFreezingTimer();
    void InitBoosterTimer(CannonBoosterType type);
    // Stop and go on from the last whole second: the part of a second already run is counted again.
    void PausePlayTime();
    void ContinuePlayTime();

    bool IsPlayTimerInitialized() const { return _isPlayTimerInitialized; }
    std::chrono::seconds TotalPlayTime() const;
    float DurationPlayTime() const;
    float GameTimeRemaining() const { return static_cast<float>(_gameTimeRemaining); }
    float ShieldTimeRemaining() const { return static_cast<float>(_shieldTimeRemaining); }
    float DoubleTimeRemaining() const { return static_cast<float>(_doubleTimeRemaining); }
    float X10TimeRemaining() const { return static_cast<float>(_x10TimeRemaining); }
    float FreezingTimeRemaining() const { return static_cast<float>(_freezingTimeRemaining); }

private:
    struct Booster {
        VEDErire::Timer* timer = nullptr;
        int* remaining = nullptr;
        bool GameData::* flag = nullptr;
        const char* tick = nullptr;
        const char* finished = nullptr;
        const char* log = nullptr;
        int (GameData::*seconds)() const = nullptr;
    };
    Booster BoosterOf(CannonBoosterType type);
    void RunBooster(const Booster& booster);

    VEDErire::Timer* _playTimer = nullptr;
    VEDErire::Timer* _shieldTimer = nullptr;
    VEDErire::Timer* _doubleTimer = nullptr;
    VEDErire::Timer* _x10Timer = nullptr;
    VEDErire::Timer* _freezingTimer = nullptr;
    bool _isTutorial = false;
    bool _isPlayTimerInitialized = false;
    VEDErire::Dispatcher* _dispatcher = nullptr;
    StateData* _stateData = nullptr;
    GameData* _gameData = nullptr;
    int _gameTimeRemaining = 0;
    int _shieldTimeRemaining = 0;
    int _doubleTimeRemaining = 0;
    int _x10TimeRemaining = 0;
    int _freezingTimeRemaining = 0;
};

}  // namespace BallBlast
