/*
 * Counts a fixed match time down by subtracting the timer's elapsed seconds and keeps the result
 * as text for a label. Awake must come first, since it adds the timer that Init then starts. From
 * there the timer's callbacks drive the rest, through Show on a tick and through the end callback
 * at the finish.
 */
#include "Games/Bowling/TimeManager.h"

#include <cmath>

#include "Code/UI/Utilities/Timer.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"

namespace Bowling {

namespace {
Engine::Ref<TimeManager>& Cached() {
    static Engine::Ref<TimeManager> cached;
    return cached;
}
}  // namespace

TimeManager* TimeManager::Instance() {
    if (TimeManager* cached = Cached().Get()) return cached;
    TimeManager* found = Engine::FindObjectOfType<TimeManager>(true);
    Cached() = found;
    return found;
}

void TimeManager::Awake() {
    // The first clock to wake keeps the cached place; a later one leaves it alone.
    if (!Cached()) Cached() = this;
    _timer = gameObject()->AddComponent<VEDErire::Timer>();
    _restTime = GAMEPLAY_TIME;
    Show();
}

void TimeManager::OnDestroy() {
    if (Cached().Get() == this) Cached() = nullptr;
}

void TimeManager::Init() {
    if (!_timer) return;
    _timer->Execute(
        GAMEPLAY_TIME, [this] { OnFinishTimerText(); },
        [this](int32_t elapsed) { OnUpdateTimerText(elapsed); }, 1);
}

void TimeManager::OnUpdateTimerText(int32_t elapsed) {
    // After 7 elapsed seconds, 240 - 7 leaves 233, shown as "3:53".
    _restTime = GAMEPLAY_TIME - static_cast<float>(elapsed);
    Show();
}

void TimeManager::OnFinishTimerText() {
    // Set before the callback runs, so the callback already sees Finished() as true.
    _timerIsFinished = true;
    if (_timer) _timer->Reset();
    if (_endCallback) _endCallback();
}

void TimeManager::Pause() {
    if (_timer) _timer->Pause(true);
}

void TimeManager::Resume() {
    if (_timer) _timer->Pause(false);
}

void TimeManager::Play() {
    if (_timer) _timer->Init();
}

std::string TimeManager::FormatTime(float t) {
    // Both parts round down: 67.9 gives 1 minute and 7 seconds, padded to "1:07".
    const int minutes = static_cast<int>(std::floor(t / 60));
    const int seconds = static_cast<int>(std::floor(std::fmod(t, 60.0f)));
    return std::to_string(minutes) + (seconds > 9 ? ":" : ":0") + std::to_string(seconds);
}

void TimeManager::Show() {
    m_shown = FormatTime(_restTime);
    if (_timeText) _timeText->SetText(m_shown);
}

}  // namespace Bowling
