/*
 * Update writes the elapsed fraction to the slider until it reaches the maximum, then calls back
 * once. Execute sets the duration and starts the filling but leaves _elapsed alone, so a fresh
 * countdown needs Reset first.
 */
#include "Code/UI/Animations/SliderTimer.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Slider.h"

namespace VEDErire {

void SliderTimer::Awake() {
    _slider = GetComponent<Engine::Slider>();
    Reset();
}

void SliderTimer::Reset() {
    _increaseValue = false;
    _elapsed = 0;
    if (Engine::Slider* slider = _slider.Get()) {
        slider->SetMinValue(0);
        slider->SetMaxValue(100);
        slider->SetValue(0);
    }
}

void SliderTimer::Execute(float totalSeconds, std::function<void()> completedTime) {
    _totalSeconds = totalSeconds;
    _completedTime = std::move(completedTime);
    _increaseValue = true;
}

void SliderTimer::SetSliderVisible(bool visible) {
    gameObject()->SetActive(visible);
    if (visible) _increaseValue = true;
}

void SliderTimer::Update() {
    Engine::Slider* slider = _slider.Get();
    if (!_increaseValue || !slider) return;
    const float min = slider->minValue();
    const float max = slider->maxValue();
    slider->SetValue(min + (max - min) * Engine::Mathf::Clamp01(_elapsed));
    // No duration fills at once rather than dividing by zero.
    _elapsed = _totalSeconds > 0 ? _elapsed + Engine::Time::deltaTime() / _totalSeconds : 1.f;
    // The exact comparison works because the fraction is clamped to exactly 1, which on the 0 to
    // 100 range gives exactly 100.
    if (slider->value() == max) {
        // Cleared before the call, so the callback already sees IsFilling as false.
        _increaseValue = false;
        if (_completedTime) _completedTime();
    }
}

}  // namespace VEDErire
