#pragma once

#include <chrono>
#include <functional>

#include "Engine/Core/Component.h"
#include "Games/Bubble/IModel.h"

namespace VEDErire {
class Dispatcher;
class Timer;
}  // namespace VEDErire

namespace Bubble {

class BoosterData;
class GameData;
class StateData;

// The four clocks of a match: the match clock, the new-row clock, the double-score clock and
// the clock of the bicolor colour choice, each counting whole seconds.
class TimerData : public Engine::Behaviour, public IModel {
public:
    static constexpr int TOTAL_PLAY_TIME = 90;
    static constexpr int BICOLOR_TIMER = 5;
    static constexpr int X2_BOOSTER_TIMER = 10;
    static constexpr int BONUS_TIMER = 11;

    static constexpr const char* SECOND_ELAPSED = "secondElapsed";
    static constexpr const char* ADD_TIME_BONUS = "addTimeBonus";
    static constexpr const char* SECOND_BICOLOR_ELAPSED = "secondBicolorElapsed";
    static constexpr const char* CLOSE_BICOLOR_POPUP = "closeBicolorPopup";

    explicit TimerData(bool isTutorial = false) : _isTutorial(isTutorial) {}

    // Each clock on an active object of its own under this one.
    void Awake() override;
    void Start() override { _isPlayTimerInitialized = false; }

    ModelsId GetId() const override { return ModelsId::TimerData; }
    void SetData(VEDErire::Dispatcher* dispatcher, DataModels* dataModels) override;

    void InitPlayTime();
    // Stop and resume the match, new-row and double-score clocks, each keeping its count.
    void PausePlayTime();
    void ContinuePlayTime();
    // 11 more seconds on the match clock.
    void SetTimeBonus();

    void InitNewLineTime(std::function<void()> callback);
    void SetTimeForNewLine(int seconds) { _timeToGenerateNewLine = seconds; }
    void InitX2BoosterTime(std::function<void()> callback);
    void InitBicolorTime();
    void PauseBicolorTime();

    bool IsPlayTimerInitialized() const { return _isPlayTimerInitialized; }
    void SetIsPlayTimerInitialized(bool value) { _isPlayTimerInitialized = value; }
    int GameTimeRemaining() const { return _gameTimeRemaining; }
    int BicolorTimeRemaining() const { return _bicolorTimeRemaining; }
    int TimeToGenerateNewLine() const { return _timeToGenerateNewLine; }
    static constexpr std::chrono::seconds TotalPlayTime() { return std::chrono::seconds(TOTAL_PLAY_TIME); }
    // 90 seconds and 11 for each time bonus.
    int DurationPlayTime() const { return _playDuration; }
    // Seconds left of the match clock when `elapsed` seconds have gone ("secondElapsed" carries them).
    int SecondsLeft(int elapsed) const { return _playDuration - elapsed; }

private:
    struct Clock {
        VEDErire::Timer* timer = nullptr;
        bool paused = false;
    };
    void OnTickPlayTime(int elapsed);
    void OnFinishedPlayTime();
    void OnTickBicolorTime(int elapsed);
    void OnFinishedBicolorTime();
    void Raise(const char* name);
    void Raise(const char* name, int value);

    bool _isTutorial = false;
    bool _isPlayTimerInitialized = false;
    Clock _playTimer, _newLineTimer, _x2BoosterTimer;
    VEDErire::Timer* _bicolorTimer = nullptr;
    VEDErire::Dispatcher* _dispatcher = nullptr;
    GameData* _gameData = nullptr;
    StateData* _stateData = nullptr;
    BoosterData* _boosterData = nullptr;
    int _timeToGenerateNewLine = 10;
    int _playDuration = TOTAL_PLAY_TIME;
    int _gameTimeRemaining = TOTAL_PLAY_TIME;
    int _bicolorTimeRemaining = BICOLOR_TIMER;
};

}  // namespace Bubble
