#pragma once

#include <cstddef>
#include <functional>

#include "Engine/Core/Component.h"

namespace Engine {

// The phone's own text field laid over an input field (on the same object): it reports when its
// on-screen keyboard shows or hides and when the keyboard's return key is pressed. A desktop has
// no such field, so nothing raises these by itself there; the Simulate calls are the scripted
// fake through which tests (and a device backend) report them.
class NativeEditBox : public Behaviour {
public:
    // visible: the keyboard is on screen; keyboardHeight: its height in screen pixels (0 when hidden).
    using KeyboardVisibilityHandler = std::function<void(bool visible, float keyboardHeight)>;
    using ReturnPressedHandler = std::function<void()>;

    // This field's own handlers; setting one replaces the one before.
    void SetKeyboardVisibilityChanged(KeyboardVisibilityHandler handler);
    void RemoveKeyboardVisibilityChanged();
    void SetReturnPressed(ReturnPressedHandler handler);
    void RemoveReturnPressed();
    bool HasKeyboardVisibilityChanged() const { return static_cast<bool>(m_visibility); }
    bool HasReturnPressed() const { return static_cast<bool>(m_return); }

    // Handlers of every field's keyboard, one per owner (a screen); adding again replaces the owner's.
    static void AddGlobalKeyboardVisibilityChanged(const void* owner, KeyboardVisibilityHandler handler);
    static void RemoveGlobalKeyboardVisibilityChanged(const void* owner);
    static std::size_t GlobalKeyboardVisibilityHandlers();

    // The fake: the return key of this field was pressed.
    void SimulateReturnPressed();
    // The fake: this field's keyboard showed or hid; its own handler runs, then the global ones.
    void SimulateKeyboardVisibility(bool visible, float keyboardHeight);

private:
    KeyboardVisibilityHandler m_visibility;
    ReturnPressedHandler m_return;
};

}  // namespace Engine
