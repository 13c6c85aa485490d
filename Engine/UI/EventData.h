#pragma once

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace Engine {

class Camera;
class EventSystem;
class GraphicRaycaster;

// One hit of a raycast: the object, the raycaster that found it and where it sorts.
struct RaycastResult {
    Ref<GameObject> gameObject;
    GraphicRaycaster* module = nullptr;
    float distance = 0;
    int index = 0;
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    int renderOrder = 0;  // the drawing layer's place among the root canvases
    Vector3 worldPosition;
    Vector2 screenPosition;
    bool isValid() const { return gameObject && module; }
};

// What every UI event carries: the event system and whether a handler used the event.
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* system) : m_system(system) {}
    virtual ~BaseEventData() = default;
    EventSystem* eventSystem() const { return m_system; }
    GameObject* selectedObject() const;
    bool used() const { return m_used; }
    void Use() { m_used = true; }
    void Reset() { m_used = false; }

private:
    EventSystem* m_system;
    bool m_used = false;
};

// A pointer's state as the handlers see it. One per pointer id, kept between events.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    explicit PointerEventData(EventSystem* system) : BaseEventData(system) {}

    Ref<GameObject> pointerEnter;
    // The object that received the press (its down handler, else its click handler).
    Ref<GameObject> pointerPress;
    Ref<GameObject> lastPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerClick;
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;

    bool eligibleForClick = false;
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    float clickTime = 0;
    int clickCount = 0;
    Vector2 scrollDelta;
    bool useDragThreshold = true;
    bool dragging = false;
    InputButton button = InputButton::Left;

    // Overlay canvases need no camera.
    Camera* pressEventCamera() const { return nullptr; }
    Camera* enterEventCamera() const { return nullptr; }
    bool IsPointerMoving() const { return delta.x * delta.x + delta.y * delta.y > 0; }
    bool IsScrolling() const { return scrollDelta.x * scrollDelta.x + scrollDelta.y * scrollDelta.y > 0; }
};

}  // namespace Engine
