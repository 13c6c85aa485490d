#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Transform.h"
#include "Tests/Support/FrameRunner.h"

namespace Engine {
class Canvas;
class EventSystem;
}  // namespace Engine

namespace Tests {

// Drives a headless UI the way a finger would: finds objects by path, presses, releases, drags and
// types through injected input, one frame per step.
class UiDriver {
public:
    explicit UiDriver(FrameRunner& runner) : m_runner(runner) {}

    // The event system, made on first use.
    Engine::EventSystem* EnsureEventSystem();
    // A root overlay canvas with a raycaster (and a scaler when a reference width is given).
    Engine::Canvas* CreateCanvas(const std::string& name = "Canvas", int sortingOrder = 0,
                                 Engine::Vector2 referenceResolution = {});
    // An element under a parent, at a size, centred on its anchors' point unless placed.
    static Engine::GameObject* CreateElement(const std::string& name, Engine::Transform* parent,
                                             Engine::Vector2 size = {100, 100},
                                             Engine::Vector2 anchoredPosition = {});
    static Engine::RectTransform* Rect(Engine::GameObject* go);

    // "Canvas/Panel/Button" from a root, or a name anywhere; null (and a failed expectation) when absent.
    static Engine::GameObject* Find(std::string_view path);
    // The screen point at the centre of the object's rectangle (through its canvas's camera on a
    // world-space canvas).
    static Engine::Vector2 Centre(const Engine::GameObject* go);

    void Press(Engine::Vector2 at, int pointerId = 0);
    void Move(Engine::Vector2 to, int pointerId = 0);
    void Release(Engine::Vector2 at, int pointerId = 0);
    void ClickAt(Engine::Vector2 at, int pointerId = 0);
    bool Click(std::string_view path);
    void Click(const Engine::GameObject* go);
    // Presses at a point, moves in equal steps over the frames, releases at the end.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int frames = 5, int pointerId = 0);
    void Scroll(Engine::Vector2 at, Engine::Vector2 delta);
    // Types into the focused field over one frame.
    void Type(const std::string& text);
    // The text of the Text component on the object at a path ("" when there is none).
    static std::string TextOf(std::string_view path);

private:
    FrameRunner& m_runner;
};

}  // namespace Tests
