#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Text;
}

namespace VEDErire {
class Timer;
}

namespace Bowling {

// The match clock: 240 whole seconds from the first ball, pausable; when it runs out it stops and
// runs the end callback (the results view).
class TimeManager : public Engine::Behaviour {
public:
    static constexpr float GAMEPLAY_TIME = 240;

    // The scene's clock, found on first use; null when there is none.
    static TimeManager* Instance();

    void Awake() override;
    void OnDestroy() override;

    // Starts counting; the first ball of the match calls it.
    void Init();
    void OnUpdateTimerText(int32_t elapsed);
    void OnFinishTimerText();
    void Pause();
    void Resume();
    void Play();
    void SetEndCallback(std::function<void()> callback) { _endCallback = std::move(callback); }
    bool Finished() const { return _timerIsFinished; }
    float GetRestTime() const { return _restTime; }
    // The label's text: minutes, then seconds in two digits ("4:00", "0:07").
    static std::string FormatTime(float t);
    // What the clock shows now.
    const std::string& TimeText() const { return m_shown; }

    // The clock display; may be unset (the text is kept all the same).
    Engine::Ref<Engine::Text> _timeText;
    float _restTime = GAMEPLAY_TIME;

private:
    void Show();

    Engine::Ref<VEDErire::Timer> _timer;
    std::function<void()> _endCallback;
    bool _timerIsFinished = false;
    std::string m_shown;
};

}  // namespace Bowling
