/*
 * Turns input injected between frames into the state that the query functions answer from. The
 * Inject functions only append to a queue or a text buffer; Deliver, run once a frame, clears the
 * previous frame's results, replays the queue in order and raises the pointer event for listeners.
 * Queries made before Deliver therefore still describe the frame before. The state belongs to the
 * current Application.
 */
#include "Engine/Core/Input.h"

#include "Engine/Core/Application.h"

namespace Engine {
namespace {
InputState& I() {
    return Application::Current().input();
}
// Mouse buttons share the key sets: button 1 becomes 323 + 1 = 324, which is Mouse1.
int MouseKey(int button) {
    return static_cast<int>(KeyCode::Mouse0) + button;
}
}  // namespace

void InputState::Deliver() {
    downThisFrame.clear();
    upThisFrame.clear();
    // Touches that ended last frame are gone; the others become stationary until they move.
    std::erase_if(touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    mouseScrollDelta = {};
    // The moved-from buffer has no guaranteed content, so it is cleared explicitly before new text
    // is appended.
    inputString = std::move(pendingText);
    pendingText.clear();
    // The queue is emptied before the replay, so an event injected by a listener waits for the
    // next frame and does not disturb this loop.
    auto events = std::move(queue);
    queue.clear();
    for (auto& e : events) {
        if (!e.isPointer) {
            int k = static_cast<int>(e.key);
            if (e.down) {
                // A repeated down for a key already held is not a new press. A press and release
                // within one frame appear in both downThisFrame and upThisFrame, though held no
                // longer has the key.
                if (!held.contains(k)) downThisFrame.insert(k);
                held.insert(k);
            } else {
                if (held.erase(k)) upThisFrame.insert(k);
            }
            continue;
        }
        const PointerEvent& p = e.pointer;
        // Pointers 0 to 2 stand for their own mouse buttons; ids from 3 up act as button 0.
        int mouseKey = MouseKey(p.pointerId < 3 ? p.pointerId : 0);
        auto touch = std::find_if(touches.begin(), touches.end(),
                                  [&](const Touch& t) { return t.fingerId == p.pointerId; });
        switch (p.kind) {
            case PointerEvent::Kind::Down:
                if (!held.contains(mouseKey)) downThisFrame.insert(mouseKey);
                held.insert(mouseKey);
                if (touch == touches.end())
                    touches.push_back({p.pointerId, p.position, {}, TouchPhase::Began});
                break;
            case PointerEvent::Kind::Up:
                if (held.erase(mouseKey)) upThisFrame.insert(mouseKey);
                if (touch != touches.end()) {
                    touch->deltaPosition = p.position - touch->position;
                    touch->position = p.position;
                    // The ended touch stays listed so that this frame's readers see it; the next
                    // Deliver erases it.
                    touch->phase = TouchPhase::Ended;
                }
                break;
            case PointerEvent::Kind::Move:
                if (touch != touches.end()) {
                    touch->deltaPosition = p.position - touch->position;
                    touch->position = p.position;
                    // A touch that begins and moves in one frame stays Began, or readers would
                    // miss its start.
                    if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
                }
                break;
            case PointerEvent::Kind::Scroll:
                mouseScrollDelta = mouseScrollDelta + p.scrollDelta;
                break;
        }
        // Set before the listeners run, so one that asks for the mouse position gets this event's.
        // Later events in the queue are not yet applied at that point.
        mousePosition = p.position;
        pointerEvents.Invoke(p);
    }
}

void Input::InjectPointer(const PointerEvent& event) {
    I().queue.push_back({true, event, KeyCode::None, false});
}
void Input::InjectKey(KeyCode key, bool down) {
    I().queue.push_back({false, {}, key, down});
}
void Input::InjectText(const std::string& text) {
    I().pendingText += text;
}
bool Input::GetKey(KeyCode key) {
    return I().held.contains(static_cast<int>(key));
}
bool Input::GetKeyDown(KeyCode key) {
    return I().downThisFrame.contains(static_cast<int>(key));
}
bool Input::GetKeyUp(KeyCode key) {
    return I().upThisFrame.contains(static_cast<int>(key));
}
bool Input::GetMouseButton(int b) {
    return I().held.contains(MouseKey(b));
}
bool Input::GetMouseButtonDown(int b) {
    return I().downThisFrame.contains(MouseKey(b));
}
bool Input::GetMouseButtonUp(int b) {
    return I().upThisFrame.contains(MouseKey(b));
}
Vector2 Input::mousePosition() {
    return I().mousePosition;
}
Vector2 Input::mouseScrollDelta() {
    return I().mouseScrollDelta;
}
int Input::touchCount() {
    InputState& s = I();
    return s.multiTouch ? static_cast<int>(s.touches.size())
                        : std::min<int>(1, static_cast<int>(s.touches.size()));
}
Touch Input::GetTouch(int index) {
    InputState& s = I();
    // An index out of range gives a default Touch, whose phase is Began, so callers need to check
    // touchCount first.
    if (index < 0 || index >= static_cast<int>(s.touches.size())) return {};
    return s.touches[static_cast<std::size_t>(index)];
}
// The reference is to the live state: its text is replaced at the next Deliver.
const std::string& Input::inputString() {
    return I().inputString;
}
bool Input::multiTouchEnabled() {
    return I().multiTouch;
}
void Input::SetMultiTouchEnabled(bool enabled) {
    I().multiTouch = enabled;
}
Event<const PointerEvent&>& Input::PointerEvents() {
    return I().pointerEvents;
}

}  // namespace Engine
