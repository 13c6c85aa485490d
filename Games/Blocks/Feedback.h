#pragma once

namespace QNU {

// The feel of the game: a click sound with a light haptic, and the board's light and heavy haptics.
// Haptics follow the profile's vibration switch, also while the sounds are off.
class UIFeedback {
public:
    UIFeedback() = delete;

    static void PlayHapticLight();
    static void PlayHapticMedium();
    static void PlayHapticHeavy();
    static void PlayButtonPressEffect();
    static void PlayBlockShapePickEffect();
    static void PlayBlockShapePlaceEffect();
    static void PlayBlockShapeResetEffect();
};

}  // namespace QNU
