/*
 * Raises the event system's drag threshold at start in proportion to the screen's density, and
 * never lowers it below the scene's value.
 */
#include "Games/Solitaire/DragThresholdUtilGame.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Screen.h"
#include "Engine/UI/EventSystem.h"

namespace Solitaire {

int DragThresholdUtilGame::ScaledThreshold(int threshold, float dpi) {
    // The negated test also catches NaN. At 320 dpi a threshold of 10 becomes 20; at 150 dpi 9.375
    // is cut to 9, so 10 stays.
    if (!(dpi > 0)) return threshold;
    const float scaled = std::trunc(dpi * static_cast<float>(threshold) / REFERENCE_DPI);
    return std::max(threshold, static_cast<int>(scaled));
}

void DragThresholdUtilGame::Start() {
    if (!_eventSystem) _eventSystem = GetComponent<Engine::EventSystem>();
    Engine::EventSystem* events = _eventSystem.Get();
    if (!events) return;
    events->SetPixelDragThreshold(ScaledThreshold(events->pixelDragThreshold(), Engine::Screen::dpi()));
}

}  // namespace Solitaire
