#pragma once

#include "Engine/Core/Routine.h"
#include "Games/Blocks/Singleton.h"

namespace QNU {

// The input gate: a press handled closes it for a moment so that a second press is ignored.
class InputManager final : public Singleton<InputManager> {
public:
    static inline bool isTouchAvailable = true;

    // Answers whether input is open; when it is and disableOnAvailable is set, closes it for delay.
    bool canInput(float delay, bool disableOnAvailable);
    void DisableTouchForDelay(float delay);
    void DisableTouch();
    void EnableTouch();

private:
    Engine::Routine EnableAfter(float delay);
    Engine::RoutineHandle _pendingEnable;
};

}  // namespace QNU
