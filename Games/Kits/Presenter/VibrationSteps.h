#pragma once

#include <vector>

namespace Engine {
class Transform;
}

namespace Kits::Presenter {

// The device vibration of a step; which pulses stand for each is the haptics service's choice.
enum class VibrationType {
    None = 0,
    Peek = 1,
    Pop = 2,
    Nope = 3,
};

// One moment of a match clock's schedule: at TimeToShake seconds left the background shakes and
// the device vibrates.
struct VibrationStepConfiguration {
    int TimeToShake = 0;
    float ShakeDuration = 0.5f;
    // Largest offset on the horizontal and the vertical axis, in world units.
    float ShakeStrength = 0.2f;
    int ShakeVibration = 10;
    Kits::Presenter::VibrationType VibrationType = Kits::Presenter::VibrationType::None;

    // Fires when currentTime (seconds left) is this step's time.
    void ApplyVibrationStep(int currentTime, const std::vector<Engine::Transform*>& objectsToShake) const;
    void ApplyDeviceVibration() const;
};

}  // namespace Kits::Presenter
