/*
 * Turns raw pointer events into calls on UI handlers. ProcessPointerEvent raycasts at the event's
 * position, keeps the top hit in that pointer's PointerEventData, and passes it to Press, Drag,
 * Release and HandleEnterExit, which read and update the same data. That data lives on between
 * events, so a release can be matched with its press and a press with the one before it. UISystem
 * holds the serving event system; others return early from events and from Update until the place
 * is free.
 */
#include "Engine/UI/EventSystem.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/EventSystemHandlers.h"
#include "Engine/UI/ExecuteEvents.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/UISystem.h"

namespace Engine {
namespace {

constexpr float kDoubleClickSeconds = 0.3f;

// The replaced object moves to lastPress. Release sets the press to null, so the object just let
// go lands there, where the next Press looks for a repeated click.
void SetPress(PointerEventData& data, GameObject* go) {
    if (data.pointerPress.Get() == go) return;
    data.lastPress = data.pointerPress;
    data.pointerPress = go;
}

// Finds the nearest object that is an ancestor of both, counting the objects themselves: for a
// parent and its child it is the parent. Null when either is null or they share no root.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->ParentObject())
        for (GameObject* y = b; y; y = y->ParentObject())
            if (x == y) return x;
    return nullptr;
}

}  // namespace

GameObject* BaseEventData::selectedObject() const {
    return m_system ? m_system->currentSelectedGameObject() : nullptr;
}

EventSystem* EventSystem::current() {
    UISystem* ui = UISystem::Find();
    return ui ? ui->eventSystem() : nullptr;
}

void EventSystem::BecomeCurrent() {
    UISystem& ui = UISystem::Get();
    EventSystem* existing = ui.eventSystem();
    // An active holder keeps its place; one that is disabled or inactive is replaced.
    if (existing && existing != this && existing->isActiveAndEnabled()) {
        Debug::LogWarning("EventSystem on '" + gameObject()->name() + "' stays idle: '" +
                          existing->gameObject()->name() + "' already serves the application");
        return;
    }
    ui.SetEventSystem(this);
    // Becoming current again must not subscribe twice, or each pointer event would be handled
    // twice.
    if (!m_subscribed) {
        m_subscription =
            Input::PointerEvents().Add([this](const PointerEvent& e) { ProcessPointerEvent(e); });
        m_subscribed = true;
    }
}

void EventSystem::OnEnable() {
    BecomeCurrent();
}

void EventSystem::OnDisable() {
    if (m_subscribed) {
        Input::PointerEvents().Remove(m_subscription);
        m_subscribed = false;
    }
    // Only the serving system gives up the place; an idle one being disabled must not unseat it.
    if (UISystem* ui = UISystem::Find(); ui && ui->eventSystem() == this) ui->SetEventSystem(nullptr);
}

// May follow an earlier OnDisable; the subscription flag and the check for the serving system make
// the second call do nothing.
void EventSystem::OnDestroy() {
    OnDisable();
}

void EventSystem::Update() {
    if (current() != this) {
        // Takes over when the serving one has gone.
        if (!current()) BecomeCurrent();
        return;
    }
    if (GameObject* selected = m_selected.Get()) {
        BaseEventData data(this);
        ExecuteEvents::Execute(selected, data, &IUpdateSelectedHandler::OnUpdateSelected);
    }
}

void EventSystem::SetPixelDragThreshold(int pixels) {
    if (pixels < 0) {
        Debug::LogWarning("EventSystem: the drag threshold cannot be negative; 0 is used");
        pixels = 0;
    }
    m_dragThreshold = pixels;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    BaseEventData data(this);
    SetSelectedGameObject(go, data);
}

void EventSystem::SetSelectedGameObject(GameObject* go, BaseEventData& eventData) {
    // Select and deselect handlers run inside this method. A selection made from one of them is
    // refused, since the outer call would otherwise overwrite it or send its events out of order.
    if (m_selecting) {
        Debug::LogError("EventSystem: cannot select '" + (go ? go->name() : std::string("nothing")) +
                        "' while a selection is being changed");
        return;
    }
    if (go == m_selected.Get()) return;
    m_selecting = true;
    // The deselect handler still sees the old object as selected; the select handler below already
    // sees the new one.
    if (GameObject* old = m_selected.Get())
        ExecuteEvents::Execute(old, eventData, &IDeselectHandler::OnDeselect);
    m_selected = go;
    if (go) ExecuteEvents::Execute(go, eventData, &ISelectHandler::OnSelect);
    m_selecting = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    results.clear();
    UISystem& ui = UISystem::Get();
    ui.SyncTransforms();
    for (GraphicRaycaster* r : ui.raycasters()) r->Raycast(eventData, results);
    // Sorting order decides first, then render order, then depth, the higher in front: a hit with
    // order 30000 beats one with order 0 whatever their depths. The stable sort keeps full ties in
    // the order the raycasters reported them.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        if (a.renderOrder != b.renderOrder) return a.renderOrder > b.renderOrder;
        return a.depth > b.depth;
    });
    // Numbered after sorting, so index 0 is the top-most hit.
    for (std::size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
    raycasted.Invoke(results);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    // A temporary pointer serves for the query, so the state of the real pointers is not touched.
    // The raycasted event is still raised.
    PointerEventData data(this);
    data.position = screenPoint;
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    return results;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (auto& [id, data] : m_pointers)
        if ((pointerId == -1 || id == pointerId) && data->pointerEnter) return true;
    return false;
}

bool EventSystem::IsPressTakenByUI(int pointerId) const {
    for (auto& [id, taken] : m_pressTaken)
        if ((pointerId == -1 || id == pointerId) && taken) return true;
    return false;
}

PointerEventData* EventSystem::GetPointerData(int pointerId) {
    auto it = m_pointers.find(pointerId);
    return it == m_pointers.end() ? nullptr : it->second.get();
}

// Made on first use and kept after the release, so the last press and click time are there for the
// next press.
PointerEventData& EventSystem::Pointer(int id) {
    auto& slot = m_pointers[id];
    if (!slot) {
        slot = std::make_unique<PointerEventData>(this);
        slot->pointerId = id;
    }
    return *slot;
}

void EventSystem::UpdateCurrentRaycast(PointerEventData& data) {
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    data.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
}

void EventSystem::ProcessPointerEvent(const PointerEvent& event) {
    if (!isActiveAndEnabled() || current() != this) return;
    PointerEventData& data = Pointer(event.pointerId);
    data.Reset();
    // A reference into the map, which stays valid while other pointers are added, because std::map
    // does not move its elements.
    bool& pressed = m_pressed[event.pointerId];
    switch (event.kind) {
        case PointerEvent::Kind::Down:
            // A press is no movement, even when it lands far from the pointer's last position.
            data.delta = {};
            data.position = event.position;
            data.scrollDelta = {};
            UpdateCurrentRaycast(data);
            if (pressed) Release(data);  // a press without its release: finish the old one first
            Press(data);
            pressed = true;
            // Taken when something of the UI handles it; a picture that only shows lets it through.
            m_pressTaken[event.pointerId] = data.pointerPress.Get() != nullptr || data.pointerDrag.Get() != nullptr;
            break;
        case PointerEvent::Kind::Move:
            // Taken before the position is overwritten, since it is the step from the previous
            // event.
            data.delta = event.position - data.position;
            data.position = event.position;
            UpdateCurrentRaycast(data);
            HandleEnterExit(data, data.pointerCurrentRaycast.gameObject.Get());
            if (pressed) Drag(data);
            break;
        case PointerEvent::Kind::Up:
            data.delta = event.position - data.position;
            data.position = event.position;
            UpdateCurrentRaycast(data);
            if (pressed) {
                // The last step counts as movement before the release: it can still pass the
                // threshold and begin a drag, and the release then gives no click.
                Drag(data);
                Release(data);
            }
            pressed = false;
            // Touch semantics: a lifted finger hovers nothing.
            HandleEnterExit(data, nullptr);
            break;
        case PointerEvent::Kind::Scroll: {
            data.position = event.position;
            data.scrollDelta = event.scrollDelta;
            UpdateCurrentRaycast(data);
            ExecuteEvents::ExecuteHierarchy(data.pointerCurrentRaycast.gameObject.Get(), data,
                                            &IScrollHandler::OnScroll);
            // The scroll amount belongs to this event alone; left in place, IsScrolling would stay
            // true during later moves.
            data.scrollDelta = {};
            break;
        }
    }
}

void EventSystem::DeselectIfSelectionChanged(GameObject* over, BaseEventData& data) {
    // Pressing something whose select handler is already selected keeps the selection. Otherwise
    // it is only cleared here; selecting the new object is left to the handlers.
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
    if (selectHandler != m_selected.Get()) SetSelectedGameObject(nullptr, data);
}

void EventSystem::Press(PointerEventData& data) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    // Kept apart from the current raycast, which later moves replace, so handlers can still see
    // where the press began.
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    DeselectIfSelectionChanged(over, data);
    HandleEnterExit(data, over);

    GameObject* newPressed = ExecuteEvents::ExecuteHierarchy(over, data, &IPointerDownHandler::OnPointerDown);
    GameObject* newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // An object that handles clicks but not presses still becomes the pressed one, so it gets
    // repeated-click counting and marks the press as taken by the UI.
    if (!newPressed) newPressed = newClick;
    float now = Time::unscaledTime();
    // The gap runs from press to press. Presses on one button at 1.0 s and 1.2 s count 1 and 2;
    // another at 1.6 s comes 0.4 s later and starts again at 1. lastPress must be read before
    // SetPress below changes it.
    if (newPressed && newPressed == data.lastPress.Get() && now - data.clickTime < kDoubleClickSeconds)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    SetPress(data, newPressed);
    data.rawPointerPress = over;
    data.pointerClick = newClick;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (GameObject* drag = data.pointerDrag.Get())
        ExecuteEvents::Execute(drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Drag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        // Measured from the press point, so slow small steps add up. Squares save a root: with a
        // threshold of 10, an offset of (6, 8) gives 100 and begins the drag, while (6, 7) gives
        // 85 and does not.
        Vector2 d = data.pressPosition - data.position;
        float threshold = static_cast<float>(m_dragThreshold);
        if (!data.useDragThreshold || d.x * d.x + d.y * d.y >= threshold * threshold) {
            ExecuteEvents::Execute(drag, data, &IBeginDragHandler::OnBeginDrag);
            data.dragging = true;
        }
    }
    if (!data.dragging) return;
    // A drag ends any chance of a click; a pressed object that is not the dragged one is released.
    data.eligibleForClick = false;
    if (GameObject* press = data.pointerPress.Get(); press && press != drag) {
        ExecuteEvents::Execute(press, data, &IPointerUpHandler::OnPointerUp);
        // With the press cleared, Release will not send this object a second pointer-up.
        SetPress(data, nullptr);
        data.rawPointerPress = nullptr;
    }
    // Read again because the handlers called above may have changed or destroyed the dragged
    // object. The event that begins a drag also delivers its first OnDrag.
    if ((drag = data.pointerDrag.Get())) ExecuteEvents::Execute(drag, data, &IDragHandler::OnDrag);
}

void EventSystem::Release(PointerEventData& data) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    if (GameObject* press = data.pointerPress.Get())
        ExecuteEvents::Execute(press, data, &IPointerUpHandler::OnPointerUp);
    GameObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    GameObject* click = data.pointerClick.Get();
    // A click needs the press and the release to lead to the same click handler with no drag
    // between them. Sliding off a button before letting go gives none.
    if (click && click == upHandler && data.eligibleForClick) {
        ExecuteEvents::Execute(click, data, &IPointerClickHandler::OnPointerClick);
    } else if (data.pointerDrag && data.dragging) {
        // The drop is sent before pointerDrag is cleared and before OnEndDrag, so the receiving
        // object can still read what was dragged.
        ExecuteEvents::ExecuteHierarchy(over, data, &IDropHandler::OnDrop);
    }
    data.eligibleForClick = false;
    SetPress(data, nullptr);
    data.rawPointerPress = nullptr;
    data.pointerClick = nullptr;
    if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging)
        ExecuteEvents::Execute(drag, data, &IEndDragHandler::OnEndDrag);
    data.dragging = false;
    data.pointerDrag = nullptr;
}

// Only the part of the hierarchy that changes is told. Moving from A to B under one panel exits A
// and enters B, and the panel hears nothing; coming from nowhere, B is entered first and then each
// of its parents.
void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    if (!newEnter || !data.pointerEnter) {
        // Moved out first, so the pointer's own list is already empty while the exit handlers run.
        auto hovered = std::move(data.hovered);
        data.hovered.clear();
        for (auto& h : hovered)
            if (GameObject* go = h.Get())
                ExecuteEvents::Execute(go, data, &IPointerExitHandler::OnPointerExit);
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.Get() == newEnter) return;
    GameObject* common = CommonRoot(data.pointerEnter.Get(), newEnter);
    if (GameObject* old = data.pointerEnter.Get()) {
        for (GameObject* go = old; go && go != common; go = go->ParentObject()) {
            ExecuteEvents::Execute(go, data, &IPointerExitHandler::OnPointerExit);
            // References to destroyed objects are dropped along with the object being left.
            std::erase_if(data.hovered, [go](const Ref<GameObject>& r) { return r.Get() == go || !r; });
        }
    }
    data.pointerEnter = newEnter;
    for (GameObject* go = newEnter; go && go != common; go = go->ParentObject()) {
        ExecuteEvents::Execute(go, data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.emplace_back(go);
    }
}

}  // namespace Engine
