/*
 * Keeps one static touch flag and a routine that reopens it after a delay.
 */
#include "Games/Blocks/InputManager.h"

namespace QNU {

bool InputManager::canInput(float delay, bool disableOnAvailable) {
    // Read before closing, so the press that closes the gate still gets true.
    const bool available = isTouchAvailable;
    if (available && disableOnAvailable) DisableTouchForDelay(delay);
    return available;
}

void InputManager::DisableTouchForDelay(float delay) {
    DisableTouch();
    // An earlier reopening would otherwise cut the new delay short.
    StopRoutine(_pendingEnable);
    _pendingEnable = StartRoutine(EnableAfter(delay));
}

void InputManager::DisableTouch() {
    isTouchAvailable = false;
}

void InputManager::EnableTouch() {
    isTouchAvailable = true;
}

Engine::Routine InputManager::EnableAfter(float delay) {
    co_await Engine::WaitSeconds(delay);
    EnableTouch();
}

}  // namespace QNU
