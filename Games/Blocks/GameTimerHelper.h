#pragma once

#include <functional>
#include <string>

namespace QNU {

class GamePlay;

// The match clock: counts down from the first touch, slides in the thirty-seconds banner once and
// ends the match when less than a second is left.
class GameTimerHelper {
public:
    static constexpr float WARNING_SECONDS = 30.0f;
    static constexpr float BANNER_MOVE_SECONDS = 0.5f;
    static constexpr float BANNER_WAIT_SECONDS = 3.0f;
    static constexpr const char* BANNER_KEY = "#30_SECONDS_LEFT";

    enum class Banner { Hidden, MovingIn, Shown, MovingOut, Gone };

    float gameTimer = 5.0f;
    int minutes = 0;
    int seconds = 0;
    bool _isSecond30LeftAnimationPlayed = false;
    bool timeCountActivated = true;
    const GamePlay* gamePlay = nullptr;
    // The match ends at time-out (the shell's game over).
    std::function<void()> onTimeOut;

    void Start();
    // One frame of the given length.
    void Update(float frameSeconds);
    // "{0:0}:{1:00}": 90.4 s shows 1:30.
    std::string LBL_TIMER();
    static std::string FormatClock(float secondsLeft);
    void UpdateDataFromServer(float time, float points);
    Banner BannerState() const { return _banner; }

private:
    void StepBanner(float frameSeconds);
    Banner _banner = Banner::Hidden;
    float _bannerTime = 0;
};

}  // namespace QNU
