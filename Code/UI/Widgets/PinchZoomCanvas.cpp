/*
 * Scales a target by the change in finger distance from one frame to the next. Update writes
 * _currentScale to the target first, so what Scale or the easing computes shows a frame later.
 * Successive Scale calls are linked by time, the countdown to a new baseline, and _temp, the last
 * distance.
 */
#include "Code/UI/Widgets/PinchZoomCanvas.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Input.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/ScrollRect.h"

namespace VEDErire {

void PinchZoomCanvas::Start() {
    if (Engine::Transform* target = _toScale.Get()) _currentScale = target->localScale().x;
}

void PinchZoomCanvas::Update() {
    Engine::Transform* target = _toScale.Get();
    if (!target) return;
    target->SetLocalScale({_currentScale, _currentScale, 1});
    if (Test) {
        Scale(distance);
        return;
    }
    const float dt = Engine::Time::deltaTime();
    if (_currentScale < minScale) {
        // Moves back by one unit of scale per second without overshooting: 0.65 with a dt of 0.1
        // stops at 0.7.
        _currentScale = std::min(minScale, _currentScale + dt);
    } else if (_currentScale > maxScale) {
        _currentScale = std::max(maxScale, _currentScale - dt);
    } else {
        Engine::ScrollRect* scroll = GetComponent<Engine::ScrollRect>();
        if (Engine::Input::touchCount() >= 2) {
            if (scroll) scroll->SetEnabled(false);
            Scale(GetDistance());
        } else if (scroll) {
            scroll->SetEnabled(true);
        }
    }
    time -= dt;
}

float PinchZoomCanvas::GetDistance() const {
    const int touches = Engine::Input::touchCount();
    if (touches < 2) return 0;
    const Engine::Vector2 first = Engine::Input::GetTouch(0).position;
    float greatest = 0;
    for (int i = 1; i < touches; ++i)
        greatest = std::max(greatest, Engine::Vector2::Distance(first, Engine::Input::GetTouch(i).position));
    return greatest;
}

void PinchZoomCanvas::Scale(float d) {
    // When the period has run out, this call just records a baseline, so a pinch after a longer
    // pause is not measured against an old distance.
    if (time <= 0) {
        _temp = d;
        time = SAMPLING_PERIOD;
        return;
    }
    const float dt = Engine::Time::deltaTime();
    if (d < _temp) {
        if (_currentScale < minScale) return;
        // With a dt of 0.02 and fingers 10 closer, t is 0.1 and a scale of 1 goes to 0.97 for a
        // minScale of 0.7.
        const float t = Engine::Mathf::Clamp01(dt * std::fabs(_temp - d) * 0.5f);
        _currentScale = _currentScale + (minScale - _currentScale) * t;
    } else if (d > _temp) {
        if (_currentScale > maxScale) return;
        const float t = Engine::Mathf::Clamp01(dt * (d - _temp) * 0.5f);
        _currentScale = _currentScale + (maxScale - _currentScale) * t;
    }
    _temp = d;
}

}  // namespace VEDErire
