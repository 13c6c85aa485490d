/*
 * Ties three named animation events to methods that each pass a fixed length to one shared helper,
 * which plays it as a haptic pattern.
 */
#include "Games/Solitaire/AnimEventVibrate.h"

#include <array>

#include "Engine/Motion/AnimationClip.h"
#include "Engine/Native/Haptics.h"

namespace Solitaire {

void AnimEventVibrate::Awake() {
    // The strings are the names that clip events call, so their spelling must match the clips
    // exactly.
    Engine::AnimationEvents::Register(this, "Vibrate1000Miliseconds", [this] { Vibrate1000Miliseconds(); });
    Engine::AnimationEvents::Register(this, "Vibrate500Miliseconds", [this] { Vibrate500Miliseconds(); });
    Engine::AnimationEvents::Register(this, "Vibrate50Miliseconds", [this] { Vibrate50Miliseconds(); });
}

void AnimEventVibrate::Vibrate1000Miliseconds() {
    Vibrate(1000);
}

void AnimEventVibrate::Vibrate500Miliseconds() {
    Vibrate(500);
}

void AnimEventVibrate::Vibrate50Miliseconds() {
    Vibrate(50);
}

void AnimEventVibrate::Vibrate(int milliseconds) {
    // No pause first, then the buzz.
    const std::array<int, 2> pattern{0, milliseconds};
    Engine::Haptics::PlayPattern(pattern);
}

}  // namespace Solitaire
