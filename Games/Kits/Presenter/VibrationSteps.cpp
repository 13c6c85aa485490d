/*
 * Carries out one step of a match clock's vibration schedule: when the clock reaches the step's
 * second, the device vibrates and the given objects shake.
 */
#include "Games/Kits/Presenter/VibrationSteps.h"

#include <array>

#include "Engine/Core/Transform.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Native/Haptics.h"

namespace Kits::Presenter {

void VibrationStepConfiguration::ApplyVibrationStep(int currentTime,
                                                    const std::vector<Engine::Transform*>& objectsToShake) const {
    // Only an exact match fires, so the caller should pass each second once: a skipped second
    // loses the step, a repeated one plays it again.
    if (currentTime != TimeToShake) return;
    ApplyDeviceVibration();
    // Null entries are passed over; the zero keeps the shake off the depth axis.
    for (Engine::Transform* object : objectsToShake)
        if (object)
            Engine::Tween::ShakePosition(object, ShakeDuration, Engine::Vector3{ShakeStrength, ShakeStrength, 0},
                                         ShakeVibration, 90, false, true);
}

void VibrationStepConfiguration::ApplyDeviceVibration() const {
    switch (VibrationType) {
        // Written in full because the member VibrationType hides the enum's name here.
        case Kits::Presenter::VibrationType::Peek:
            Engine::Haptics::Impact(Engine::HapticImpact::Light);
            break;
        case Kits::Presenter::VibrationType::Pop:
            Engine::Haptics::Impact(Engine::HapticImpact::Medium);
            break;
        case Kits::Presenter::VibrationType::Nope: {
            // Three short knocks: the phone's "no".
            static constexpr std::array<int, 6> NOPE{0, 40, 60, 40, 60, 40};
            Engine::Haptics::PlayPattern(NOPE);
            break;
        }
        case Kits::Presenter::VibrationType::None:
            break;
    }
}

}  // namespace Kits::Presenter
