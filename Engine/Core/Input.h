#pragma once

#include <deque>
#include <string>
#include <unordered_set>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"

namespace Engine {

// Key codes in the engine's numbering.
enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48,
    Alpha9 = 57,
    A = 97,
    Z = 122,
    Delete = 127,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    Mouse0 = 323,
    Mouse1 = 324,
    Mouse2 = 325,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// One pointer event as the window or a test delivers it; position in screen pixels, origin bottom-left.
struct PointerEvent {
    enum class Kind { Down, Up, Move, Scroll };
    Kind kind = Kind::Move;
    int pointerId = 0;
    Vector2 position;
    Vector2 scrollDelta;
};

// Pointer and key input. Events injected between frames are delivered at the input step of the
// next frame; GetKeyDown and friends answer for that frame.
class Input {
public:
    static void InjectPointer(const PointerEvent& event);
    static void InjectKey(KeyCode key, bool down);
    static void InjectText(const std::string& text);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    // The wheel's movement this frame, in notches (y up, away from the user).
    static Vector2 mouseScrollDelta();
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::string& inputString();  // text typed this frame
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // Raised at the input step for every pointer event of the frame, in order (the UI event system listens).
    static Event<const PointerEvent&>& PointerEvents();
};

struct InputState {
    struct Queued {
        bool isPointer;
        PointerEvent pointer;
        KeyCode key;
        bool down;
    };
    std::deque<Queued> queue;
    std::string pendingText;
    std::unordered_set<int> held, downThisFrame, upThisFrame;
    std::vector<Touch> touches;
    Vector2 mousePosition;
    Vector2 mouseScrollDelta;
    std::string inputString;
    bool multiTouch = true;
    Event<const PointerEvent&> pointerEvents;

    void Deliver();
};

}  // namespace Engine
