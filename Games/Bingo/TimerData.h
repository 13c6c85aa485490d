#pragma once

#include "Code/UI/Utilities/Timer.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"
#include "Games/Bingo/Main.h"

namespace Bingo {

class GameData;
class StateData;

// The six clocks of a match (play time, gold-ball choosing and marking, double score, free mark
// and practice-money mark), their notices on the bus, and the freeze and thaw of the match for
// the pause popup and the booster panels. The play time running out ends the match after a short
// grace.
class TimerData : public Engine::Behaviour, public IModel {
public:
    // Seconds between the end of the play time and the end of the match.
    static constexpr float EXTRA_TIME = 0.5f;

    // Set by the scene.
    Engine::Ref<VEDErire::Timer> _playTimer;
    Engine::Ref<VEDErire::Timer> _goldBallTimer;
    Engine::Ref<VEDErire::Timer> _goldBallTimerMark;
    Engine::Ref<VEDErire::Timer> _x2Timer;
    Engine::Ref<VEDErire::Timer> _freeMarkTimer;
    Engine::Ref<VEDErire::Timer> _ggMarkTimer;

    ModelsId GetId() const override { return ModelsId::TimerData; }
    void SetData(VEDErire::Dispatcher* dispatcher, DataModels* dataModels) override;
    void Start() override { _isPlayTimerInitialized = false; }

    // Seconds of play of the match, before any bonus time.
    float TotalPlayTime() const;
    float DurationPlayTime() const;
    float GameTimeRemainingMiliseconds() const { return _gameTimeRemainingMiliseconds; }
    int GoldBallTimeRemaining() const { return _goldBallTimeRemaining; }
    int GoldBallTimeMarkRemaining() const { return _goldBallTimeMarkRemaining; }
    float MultiTimeRemaining() const { return _x2TimeRemaining; }
    float FreeMarkTimerRemaining() const { return _freeMarkTimeRemaining; }
    float GGMarkTimerRemaining() const { return _ggMarkTimeRemaining; }
    bool IsPlayTimerInitialized() const { return _isPlayTimerInitialized; }
    bool IsBoosterActive() const { return _isBoosterActive; }

    void InitPlayTime();
    void PausePlayTime();
    void AddTime(float time);

    void Pause();
    void Resume();

    void InitGoldBallTimer();
    void InitGoldBallTimerMark();
    void StopGoldBallTimer();

    void InitX2Multi();
    void Initx2();
    void PauseX2Timer();
    void ResumeX2Timer();

    void InitFreeMarkTimer();
    void StopFreeMarkTimer();
    void InitGGMarkTimer();

    // Raises the notice, without payload, 0.1 seconds later.
    void SendTimeCompleteEvent(const char* nameEvent);

private:
    Engine::Routine SendLater(const char* nameEvent);
    void Raise(const char* notice);
    void Raise(const char* notice, int value);
    static void PauseClock(VEDErire::Timer* timer, bool pause);

    bool _isBoosterActive = false;
    bool _hasStartedSelectiongoldBall = false;
    bool _isPlayTimerInitialized = false;
    float _gameTimeRemainingMiliseconds = 0;
    int _goldBallTimeRemaining = 0;
    int _goldBallTimeMarkRemaining = 0;
    float _x2TimeRemaining = 0;
    float _freeMarkTimeRemaining = 0;
    float _ggMarkTimeRemaining = 0;
    bool _isPausedX2OnInit = false;
    bool _initializePausedX2 = false;

    VEDErire::Dispatcher* _dispatcher = nullptr;
    StateData* _stateData = nullptr;
    GameData* _gameData = nullptr;
};

}  // namespace Bingo
