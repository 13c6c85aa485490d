#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Transform;
}

namespace VEDErire {

// Pinch-to-zoom on a scroll view: two fingers scale the content between minScale and maxScale,
// sampled in short periods; a scale pushed past a bound eases back onto it.
class PinchZoomCanvas : public Engine::Behaviour {
public:
    // Simulates a pinch with `distance` instead of touches.
    bool Test = false;
    float distance = 1;
    Engine::Ref<Engine::Transform> _toScale;
    float minScale = 0.7f;
    float maxScale = 2;
    // Time left in the sampling period.
    float time = 0.1f;

    void Start() override;
    void Update() override;

    void Scale(float distance);
    bool IsScalesOutOfBounderies() const { return _currentScale < minScale || _currentScale > maxScale; }
    // The greatest screen distance between the first touch and any other; 0 with one touch.
    float GetDistance() const;

    float CurrentScale() const { return _currentScale; }
    void SetCurrentScale(float scale) { _currentScale = scale; }

private:
    static constexpr float SAMPLING_PERIOD = 0.1f;

    float _currentScale = 1;
    float _temp = 0;
};

}  // namespace VEDErire
