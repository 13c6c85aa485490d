#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Input.h"
#include "Engine/UI/EventData.h"

namespace Engine {

// Turns the frame's pointer events into UI events: raycasts each one, tracks presses, drags,
// hovering and the selected object, and sends the events to the handlers found. One event system
// serves the application (the first enabled; others stay idle with a warning).
class EventSystem : public Behaviour {
public:
    static EventSystem* current();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    GameObject* currentSelectedGameObject() const { return m_selected.Get(); }
    GameObject* firstSelectedGameObject() const { return m_firstSelected.Get(); }
    void SetFirstSelectedGameObject(GameObject* go) { m_firstSelected = go; }
    // Deselects the old object (its deselect handlers) and selects the new one.
    void SetSelectedGameObject(GameObject* go);
    void SetSelectedGameObject(GameObject* go, BaseEventData& eventData);
    bool alreadySelecting() const { return m_selecting; }

    // Pixels a pointer must move from its press before a drag begins.
    int pixelDragThreshold() const { return m_dragThreshold; }
    void SetPixelDragThreshold(int pixels);
    bool sendNavigationEvents = true;

    // Every hit of every raycaster at the event's position, top-most first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    // True while a pointer is over a UI object (any pointer for -1).
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // True when the pointer's last press (any pointer's for -1) went to a UI object that handles
    // it (a button, a slider, a scroll view), from the press through its release until the next
    // press: what reads the pointer for the world under the UI leaves that press, its hold and its
    // release to the UI.
    bool IsPressTakenByUI(int pointerId = -1) const;
    // The state of a pointer, or null before its first event.
    PointerEventData* GetPointerData(int pointerId);

    // Handles one pointer event at once (the input step calls it for each event of the frame).
    void ProcessPointerEvent(const PointerEvent& event);

    // Raised for every hit list (tests and debugging overlays).
    Event<const std::vector<RaycastResult>&> raycasted;

private:
    PointerEventData& Pointer(int id);
    void Press(PointerEventData& data);
    void Release(PointerEventData& data);
    void Drag(PointerEventData& data);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* over, BaseEventData& data);
    void UpdateCurrentRaycast(PointerEventData& data);
    void BecomeCurrent();

    std::map<int, std::unique_ptr<PointerEventData>> m_pointers;
    std::map<int, bool> m_pressed;
    std::map<int, bool> m_pressTaken;
    Ref<GameObject> m_selected;
    Ref<GameObject> m_firstSelected;
    bool m_selecting = false;
    int m_dragThreshold = 10;
    Event<const PointerEvent&>::Id m_subscription = 0;
    bool m_subscribed = false;
};

}  // namespace Engine
