/*
 * Turns simulated user actions into injected input and runs the frames that let the UI respond. A
 * low-level gesture queues one event through Input and then steps the shared runner once, so the
 * call returns after that frame. Clicks and drags are built from these gestures, and clicking by
 * path first resolves the object, then aims at the centre of its rectangle on screen. The static
 * helpers only build or inspect objects and advance no frame.
 */
#include "Tests/Support/UiDriver.h"

#include <gtest/gtest.h>

#include "Engine/Core/Input.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/Text.h"

namespace Tests {

using namespace Engine;

EventSystem* UiDriver::EnsureEventSystem() {
    if (EventSystem* es = EventSystem::current()) return es;
    return GameObject::Create("EventSystem")->AddComponent<EventSystem>();
}

Canvas* UiDriver::CreateCanvas(const std::string& name, int sortingOrder, Vector2 referenceResolution) {
    EnsureEventSystem();
    GameObject* go = GameObject::CreateUI(name);
    // Only the width decides: a reference resolution with x of 0 adds no scaler, whatever its y.
    if (referenceResolution.x > 0) {
        auto* scaler = go->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = referenceResolution;
    }
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    go->AddComponent<GraphicRaycaster>();
    canvas->FitToScreen();
    return canvas;
}

GameObject* UiDriver::CreateElement(const std::string& name, Transform* parent, Vector2 size,
                                    Vector2 anchoredPosition) {
    GameObject* go = GameObject::CreateUI(name, parent);
    RectTransform* rt = Rect(go);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(anchoredPosition);
    return go;
}

RectTransform* UiDriver::Rect(GameObject* go) {
    return go ? dynamic_cast<RectTransform*>(go->transform()) : nullptr;
}

GameObject* UiDriver::Find(std::string_view path) {
    GameObject* go = GameObject::Find(path);
    // EXPECT_NE records the failure but does not end the test, so null still reaches the caller,
    // which has to check for it.
    EXPECT_NE(go, nullptr) << "no active object at '" << path << "'";
    return go;
}

Vector2 UiDriver::Centre(const GameObject* go) {
    auto* rt = go ? dynamic_cast<RectTransform*>(go->transform()) : nullptr;
    if (!rt) return {};
    // An object of a world-space canvas is where its camera shows it.
    const Canvas* canvas = go->GetComponentInParent<Canvas>(true);
    const Camera* camera = canvas ? canvas->projectionCamera() : nullptr;
    return RectTransformUtility::ScreenRect(rt, camera).center();
}

void UiDriver::Press(Vector2 at, int pointerId) {
    Input::InjectPointer({PointerEvent::Kind::Down, pointerId, at, {}});
    m_runner.Step();
}

void UiDriver::Move(Vector2 to, int pointerId) {
    Input::InjectPointer({PointerEvent::Kind::Move, pointerId, to, {}});
    m_runner.Step();
}

void UiDriver::Release(Vector2 at, int pointerId) {
    Input::InjectPointer({PointerEvent::Kind::Up, pointerId, at, {}});
    m_runner.Step();
}

void UiDriver::ClickAt(Vector2 at, int pointerId) {
    // Down and up fall in separate frames, so a click costs two steps.
    Press(at, pointerId);
    Release(at, pointerId);
}

bool UiDriver::Click(std::string_view path) {
    GameObject* go = Find(path);
    if (!go) return false;
    Click(go);
    return true;
}

void UiDriver::Click(const GameObject* go) {
    ClickAt(Centre(go));
}

void UiDriver::Drag(Vector2 from, Vector2 to, int frames, int pointerId) {
    Press(from, pointerId);
    // Zero or negative counts become 1, which keeps the division below valid and guarantees one
    // move.
    frames = std::max(frames, 1);
    // Starting at 1 skips the pressed point and ends exactly on `to`: from x 0 to 100 in 4 frames,
    // the moves land on 25, 50, 75 and 100. With the press and release, that takes 6 steps.
    for (int i = 1; i <= frames; ++i)
        Move(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)), pointerId);
    Release(to, pointerId);
}

void UiDriver::Scroll(Vector2 at, Vector2 delta) {
    Input::InjectPointer({PointerEvent::Kind::Scroll, 0, at, delta});
    m_runner.Step();
}

void UiDriver::Type(const std::string& text) {
    Input::InjectText(text);
    m_runner.Step();
}

std::string UiDriver::TextOf(std::string_view path) {
    GameObject* go = Find(path);
    if (!go) return {};
    auto* t = go->GetComponent<Text>();
    // An object without a Text gives "" with no failed expectation, unlike a missing object, which
    // Find reports.
    return t ? t->text() : std::string();
}

}  // namespace Tests
