/*
 * Fits a panel's anchors to the screen's safe area when it wakes, and again whenever Fit is
 * called.
 */
#include "Games/LogicChallenge/Panels/SafeZone.h"

#include "Engine/Core/Screen.h"

namespace Logic {

void SafeZone::Awake() {
    Fit();
}

void SafeZone::Fit() {
    Engine::RectTransform* rect = _rectTransform ? _rectTransform.Get() : dynamic_cast<Engine::RectTransform*>(transform());
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    // A screen without a size would mean dividing by zero, so the anchors stay as they are.
    if (!rect || w <= 0 || h <= 0) return;
    const Engine::Rect area = Engine::Screen::safeArea();
    // Anchors are fractions of the screen: 2000 high with a safe area from 100 to 1900 gives 0.05
    // and 0.95. The extras are fractions too and push the edges outward.
    rect->SetAnchors({area.x / w, area.y / h - _extraBottom}, {(area.x + area.width) / w, (area.y + area.height) / h + _extraTop});
}

}  // namespace Logic
