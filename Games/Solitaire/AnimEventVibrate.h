#pragma once

#include "Engine/Core/Component.h"

namespace Solitaire {

// Lets clip animations vibrate the phone: their events call these by name.
class AnimEventVibrate : public Engine::Behaviour {
public:
    void Awake() override;

    void Vibrate1000Miliseconds();
    void Vibrate500Miliseconds();
    void Vibrate50Miliseconds();

private:
    static void Vibrate(int milliseconds);
};

}  // namespace Solitaire
