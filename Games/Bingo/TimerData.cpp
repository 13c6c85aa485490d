/*
 * Runs the match clocks on Timer components and reports their progress over the dispatcher.
 * SetData must come first, as durations come from GameData and the end of the match goes to
 * StateData. An Init method starts a timer whose callbacks store the time left and raise notices.
 * _isBoosterActive is shared by the gold-ball and free-mark clocks and decides what Resume thaws,
 * while two more flags postpone a double-score start until ResumeX2Timer.
 */
#include "Games/Bingo/TimerData.h"

#include <cmath>

#include "Code/Core/Dispatcher.h"
#include "Games/Bingo/EventConstants.h"
#include "Games/Bingo/GameData.h"
#include "Games/Bingo/StateData.h"

namespace Bingo {

namespace E = EventConstants;

namespace {

// Cuts toward zero rather than rounding: 9.9 gives 9.
int WholePart(float value) {
    return static_cast<int>(std::trunc(value));
}

}  // namespace

void TimerData::SetData(VEDErire::Dispatcher* dispatcher, DataModels* dataModels) {
    _dispatcher = dispatcher;
    // Without models the dispatcher is still replaced, but the model pointers keep their earlier
    // values.
    if (!dataModels) return;
    _stateData = dataModels->GetModelAs<StateData>(ModelsId::StateData);
    _gameData = dataModels->GetModelAs<GameData>(ModelsId::GameData);
}

float TimerData::TotalPlayTime() const {
    return _gameData ? _gameData->GetGameTime() : 0.0f;
}

float TimerData::DurationPlayTime() const {
    return _playTimer ? _playTimer->Duration() : 0.0f;
}

void TimerData::InitPlayTime() {
    // Set even when there is no timer. TopBarPresenter tests it on each entry to Play, so coming
    // back from a pause does not start the clock afresh.
    _isPlayTimerInitialized = true;
    if (!_playTimer) return;
    const float duration = TotalPlayTime();
    _gameTimeRemainingMiliseconds = duration;
    _playTimer->Execute(
        duration,
        [this] {
            // The same timer is reused for the grace run. Its update callback does nothing, so the
            // time left is not recomputed from the short duration.
            _gameTimeRemainingMiliseconds = 0;
            // The grace clock: the last ball and tap still count, then the match ends.
            _playTimer->Execute(
                EXTRA_TIME, [this] { if (_stateData) _stateData->ChangeState(State::GameOver); }, {}, 0,
                [](float) {});
        },
        {}, 0,
        [this](float elapsed) {
            // Duration() is read anew on each update, so time granted by AddTime counts: 90 s
            // extended by 10, with 30 elapsed, leaves 70. The value is in seconds, despite the
            // field's name.
            _gameTimeRemainingMiliseconds = _playTimer->Duration() - elapsed;
            if (_dispatcher) _dispatcher->Invoke<float>(E::MILISECOND_ELAPSED, elapsed);
        });
}

void TimerData::PausePlayTime() {
    // Resets the clock instead of freezing it; Pause is the one that can be resumed.
    if (_playTimer) _playTimer->Reset();
}

void TimerData::AddTime(float time) {
    if (_gameData) _gameData->AddTime(time);
    if (!_playTimer) return;
    _playTimer->SetDuration(_playTimer->Duration() + time);
    // Raised at once, so a reader sees the bonus before the next update: 25 s left plus 10 reads
    // 35.
    _gameTimeRemainingMiliseconds += time;
}

void TimerData::PauseClock(VEDErire::Timer* timer, bool pause) {
    if (timer) timer->Pause(pause);
}

void TimerData::Pause() {
    PauseClock(_playTimer.Get(), true);
    Raise(E::STOP_BALL_SHOWER);
    PauseClock(_goldBallTimer.Get(), true);
    PauseClock(_goldBallTimerMark.Get(), true);
    PauseClock(_x2Timer.Get(), true);
    PauseClock(_freeMarkTimer.Get(), true);
    PauseClock(_ggMarkTimer.Get(), true);
}

void TimerData::Resume() {
    // A booster panel still waiting keeps the play time, the double score and the balls frozen.
    if (_isBoosterActive) {
        PauseClock(_goldBallTimer.Get(), false);
        PauseClock(_goldBallTimerMark.Get(), false);
        PauseClock(_freeMarkTimer.Get(), false);
        PauseClock(_ggMarkTimer.Get(), false);
        return;
    }
    PauseClock(_x2Timer.Get(), false);
    PauseClock(_playTimer.Get(), false);
    Raise(E::RESUME_BALL_SHOWER);
}

void TimerData::InitGoldBallTimer() {
    _isBoosterActive = true;
    if (!_goldBallTimer || !_gameData) return;
    const float duration = _gameData->GetData().TimeToChooseGoldball;
    _goldBallTimer->Reset();
    _goldBallTimer->Execute(
        duration,
        [this] {
            // Once marking has begun, _isBoosterActive belongs to that phase and must stay set;
            // otherwise the offer has lapsed and the freeze ends here.
            if (!_hasStartedSelectiongoldBall) _isBoosterActive = false;
            _hasStartedSelectiongoldBall = false;
            _goldBallTimeRemaining = 0;
            Raise(E::SECOND_GOLD_BALL_ELAPSED, 0);
            Raise(E::SELECT_GOLD_BALL);
        },
        [this, duration](int32_t count) {
            // The getter gives the time left but the notice carries the count: for a duration of 5
            // and a count of 2, they are 3 and 2.
            _goldBallTimeRemaining = WholePart(duration) - count;
            Raise(E::SECOND_GOLD_BALL_ELAPSED, count);
        },
        1);
}

void TimerData::InitGoldBallTimerMark() {
    // Tells the choosing clock's completion that marking has taken over, so it leaves
    // _isBoosterActive alone.
    _hasStartedSelectiongoldBall = true;
    PauseClock(_goldBallTimer.Get(), true);
    if (_goldBallTimer) _goldBallTimer->Reset();
    _isBoosterActive = true;
    if (!_goldBallTimerMark || !_gameData) return;
    const float duration = _gameData->GetData().TimeToSelectGoldBall;
    _goldBallTimerMark->Reset();
    _goldBallTimerMark->Execute(
        duration,
        [this] {
            _isBoosterActive = false;
            _goldBallTimeMarkRemaining = 0;
            Raise(E::SECOND_GOLD_BALL_MARK_ELAPSED, 0);
            Raise(E::CLOSE_GOLD_BALL_POPUP);
        },
        [this, duration](int32_t count) {
            _goldBallTimeMarkRemaining = WholePart(duration) - count;
            Raise(E::SECOND_GOLD_BALL_MARK_ELAPSED, count);
        },
        1);
}

void TimerData::StopGoldBallTimer() {
    _isBoosterActive = false;
    if (_goldBallTimer) _goldBallTimer->Reset();
    if (_goldBallTimerMark) _goldBallTimerMark->Reset();
}

void TimerData::InitX2Multi() {
    Raise(E::START_X2);
    // Boosters add up: one worth 10 s taken with 4 s left gives 14.
    if (_gameData) _x2TimeRemaining += _gameData->GetData().TimeToGetX2;
    Raise(E::SECOND_X2_ELAPSED, WholePart(_x2TimeRemaining));
    if (!_isPausedX2OnInit)
        Initx2();
    else
        _initializePausedX2 = true;
}

void TimerData::Initx2() {
    if (_x2Timer) {
        const float duration = _x2TimeRemaining;
        _x2Timer->Execute(
            duration,
            [this] {
                // Cleared before the delayed FINISH_X2, because TopBarPresenter::QuitMulti ignores
                // that notice while time remains.
                _x2TimeRemaining = 0;
                Raise(E::SECOND_X2_ELAPSED, 0);
                SendTimeCompleteEvent(E::FINISH_X2);
            },
            {}, 0,
            [this, duration](float elapsed) {
                // The added 1 makes the cut value count down to 1 rather than 0: for 10 s, 0.5
                // elapsed shows 10 and 9.2 elapsed shows 1.
                _x2TimeRemaining = static_cast<float>(WholePart(duration)) - elapsed + 1;
                Raise(E::SECOND_X2_ELAPSED, WholePart(_x2TimeRemaining));
            });
    }
    Raise(E::SECOND_X2_ELAPSED, WholePart(_x2TimeRemaining));
}

void TimerData::PauseX2Timer() {
    _isPausedX2OnInit = true;
    PauseClock(_x2Timer.Get(), true);
}

void TimerData::ResumeX2Timer() {
    // A start put off by InitX2Multi runs now, with all the time collected meanwhile, before the
    // clock is unfrozen.
    if (_initializePausedX2) {
        Initx2();
        _initializePausedX2 = false;
    }
    _isPausedX2OnInit = false;
    PauseClock(_x2Timer.Get(), false);
}

void TimerData::InitFreeMarkTimer() {
    _isBoosterActive = true;
    if (!_gameData) return;
    const float duration = _gameData->GetData().TimeToSelectFreeMark;
    _freeMarkTimeRemaining = duration;
    if (_freeMarkTimer)
        _freeMarkTimer->Execute(
            duration,
            [this] {
                _isBoosterActive = false;
                _freeMarkTimeRemaining = 0;
                Raise(E::SECOND_FREE_MARK_ELAPSED, 0);
                SendTimeCompleteEvent(E::CLOSE_FREE_MARK_POPUP);
                // Running out of time also releases the double score; StopFreeMarkTimer does not
                // do this itself.
                ResumeX2Timer();
            },
            [this, duration](int32_t count) {
                _freeMarkTimeRemaining = static_cast<float>(WholePart(duration) - count);
                Raise(E::SECOND_FREE_MARK_ELAPSED, count);
            },
            1);
    Raise(E::SECOND_FREE_MARK_ELAPSED, 0);
}

void TimerData::StopFreeMarkTimer() {
    _isBoosterActive = false;
    if (_freeMarkTimer) _freeMarkTimer->Reset();
}

void TimerData::InitGGMarkTimer() {
    if (!_ggMarkTimer || !_gameData) return;
    const float duration = _gameData->GetData().TimeToSelectGGMark;
    _ggMarkTimer->Reset();
    _ggMarkTimer->Execute(
        duration, [this] { Raise(E::CLOSE_GG_MARK_POPUP); },
        [this, duration](int32_t count) {
            _ggMarkTimeRemaining = static_cast<float>(WholePart(duration) - count);
            Raise(E::SECOND_GG_MARK_ELAPSED, count);
        },
        1);
}

void TimerData::SendTimeCompleteEvent(const char* nameEvent) {
    StartRoutine(SendLater(nameEvent));
}

// The routine keeps the pointer, not a copy of the text, so the name must outlive the wait;
// constants such as those in EventConstants suit it.
Engine::Routine TimerData::SendLater(const char* nameEvent) {
    co_await Engine::WaitSeconds(0.1f);
    Raise(nameEvent);
}

void TimerData::Raise(const char* notice) {
    if (_dispatcher) _dispatcher->Invoke(notice);
}

void TimerData::Raise(const char* notice, int value) {
    if (_dispatcher) _dispatcher->Invoke<int>(notice, value);
}

}  // namespace Bingo
