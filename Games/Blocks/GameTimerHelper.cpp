/*
 * Counts the match clock down by frame lengths, moves the warning banner through its states and
 * formats the time left. The banner advances before the playing test in Update, so it finishes its
 * way even when the clock rests. The clock runs only while the shared AppConfig flags say a match
 * is on.
 */
#include "Games/Blocks/GameTimerHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Engine/Core/Log.h"
#include "Games/Blocks/AppConfig.h"
#include "Games/Blocks/GamePlay.h"

namespace QNU {

void GameTimerHelper::Start() {
    timeCountActivated = false;
}

void GameTimerHelper::Update(float frameSeconds) {
    StepBanner(frameSeconds);
    if (!AppConfig::IS_PLAYING || AppConfig::IS_GAMEOVER || (gamePlay && gamePlay->IsTutorial)) return;
    // The flag limits the banner to one showing. A clock that begins at 30 s or less brings it in
    // on the first counted frame.
    if (gameTimer <= WARNING_SECONDS && !_isSecond30LeftAnimationPlayed) {
        _isSecond30LeftAnimationPlayed = true;
        _banner = Banner::MovingIn;
        _bannerTime = 0;
    }
    // Tested before the subtraction: 1.01 s less a frame of 0.02 s leaves 0.99, and the next
    // counted frame ends the match. The flags change before the callback, so it finds the match
    // already over and later frames return early.
    if (gameTimer < 1.0f) {
        AppConfig::IS_PLAYING = false;
        AppConfig::IS_GAMEOVER = true;
        if (onTimeOut) onTimeOut();
        Engine::Debug::Log("TIME OUT!");
        return;
    }
    gameTimer -= frameSeconds;
}

// Each change of state carries the surplus time on, and the tests run in order, so one long frame
// can pass several states. From a fresh MovingIn, 3.6 s leaves 3.1 s in Shown, then 0.1 s in
// MovingOut.
void GameTimerHelper::StepBanner(float frameSeconds) {
    if (_banner == Banner::Hidden || _banner == Banner::Gone) return;
    _bannerTime += frameSeconds;
    if (_banner == Banner::MovingIn && _bannerTime >= BANNER_MOVE_SECONDS) {
        _banner = Banner::Shown;
        _bannerTime -= BANNER_MOVE_SECONDS;
    }
    if (_banner == Banner::Shown && _bannerTime >= BANNER_WAIT_SECONDS) {
        _banner = Banner::MovingOut;
        _bannerTime -= BANNER_WAIT_SECONDS;
    }
    if (_banner == Banner::MovingOut && _bannerTime >= BANNER_MOVE_SECONDS) _banner = Banner::Gone;
}

std::string GameTimerHelper::FormatClock(float secondsLeft) {
    // A long last frame may take the clock below zero; the label stops at 0:00.
    secondsLeft = std::max(secondsLeft, 0.0f);
    // Both parts round down: 125.7 s gives 2 minutes and 5 seconds, shown as 2:05.
    const int wholeMinutes = static_cast<int>(std::floor(secondsLeft / 60.0f));
    const int wholeSeconds = static_cast<int>(std::floor(secondsLeft - 60.0f * static_cast<float>(wholeMinutes)));
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", wholeMinutes, wholeSeconds);
    return text;
}

// Also refreshes the minutes and seconds fields, from the same clamped time as the label.
std::string GameTimerHelper::LBL_TIMER() {
    const float shown = std::max(gameTimer, 0.0f);
    minutes = static_cast<int>(std::floor(shown / 60.0f));
    seconds = static_cast<int>(std::floor(shown - 60.0f * static_cast<float>(minutes)));
    return FormatClock(gameTimer);
}

void GameTimerHelper::UpdateDataFromServer(float time, float /*points*/) {
    if (AppConfig::IS_PLAYING) gameTimer = time;
}

}  // namespace QNU
