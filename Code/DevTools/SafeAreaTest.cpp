#include "Code/DevTools/SafeAreaTest.h"

#if ZUV_DEVELOPER_TOOLS

#include <cmath>
#include <cstdio>
#include <string>

#include "Code/DevTools/EditorMode.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"

namespace VEDErire {

namespace {

// A number as the log shows it: whole numbers without a fraction.
std::string Number(float value) {
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e9f)
        return std::to_string(static_cast<long long>(value));
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

std::string KeyName(Engine::KeyCode key) {
    const int code = static_cast<int>(key);
    if (code >= static_cast<int>(Engine::KeyCode::A) && code <= static_cast<int>(Engine::KeyCode::Z))
        return std::string(1, static_cast<char>('A' + code - static_cast<int>(Engine::KeyCode::A)));
    if (code >= static_cast<int>(Engine::KeyCode::Alpha0) &&
        code <= static_cast<int>(Engine::KeyCode::Alpha9))
        return "Alpha" + std::to_string(code - static_cast<int>(Engine::KeyCode::Alpha0));
    return std::to_string(code);
}

}  // namespace

void SafeAreaTest::Awake() {
    if (!EditorMode::IsOn()) {
        Engine::Destroy(this);
        return;
    }
    m_editor = true;
    if (!CustomSafeAreas.empty()) return;
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    CustomSafeAreas = {{0, 0, w, h},
                       {0, 0.05f * h, w, 0.95f * h},
                       {0, 0.05f * h, w, 0.9f * h},
                       {0.05f * w, 0.05f * h, 0.9f * w, 0.9f * h}};
}

void SafeAreaTest::Update() {
    if (m_editor && Engine::Input::GetKeyDown(KeySafeArea)) ToggleSafeArea();
}

void SafeAreaTest::ToggleSafeArea() {
    Engine::Debug::Log("=======> ToggleSafeArea ");
    if (CustomSafeAreas.empty()) return;
    SimIdx = (SimIdx + 1) % static_cast<int>(CustomSafeAreas.size());
    ApplySafeAreaToPanel(CustomSafeAreas[static_cast<std::size_t>(SimIdx)]);
    if (Logging)
        Engine::Debug::Log("Switched to test safe area index " + std::to_string(SimIdx) +
                           " with debug key '" + KeyName(KeySafeArea) + "'");
}

void SafeAreaTest::ApplySafeAreaToPanel(Engine::Rect rect) {
    auto* panel = Engine::FindObjectOfType<Engine::SafeAreaFitter>();
    if (!panel) {
        Engine::Debug::LogError("SafeArea component not found in the scene.");
        return;
    }
    auto* area = dynamic_cast<Engine::RectTransform*>(panel->transform());
    if (!area) {
        Engine::Debug::LogError("The SafeArea component on '" + panel->gameObject()->name() +
                                "' has no RectTransform.");
        return;
    }
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    area->SetAnchors({rect.x / w, rect.y / h}, {(rect.x + rect.width) / w, (rect.y + rect.height) / h});
    if (Logging)
        Engine::Debug::Log("Applied test safe area: x=" + Number(rect.x) + ", y=" + Number(rect.y) +
                           ", width=" + Number(rect.width) + ", height=" + Number(rect.height));
}

}  // namespace VEDErire

#endif
