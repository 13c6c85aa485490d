/*
 * Stores the keyboard and return-key handlers of an edit box and calls them when a Simulate method
 * reports an event. Handlers for a single field live in the component, while the global ones sit
 * in a list belonging to the running application and are lost with it.
 */
#include "Engine/Native/NativeEditBox.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Engine/Core/Application.h"

namespace Engine {
namespace {

// The owner pointer is a key that is only compared, never dereferenced.
struct GlobalKeyboardHandlers {
    std::vector<std::pair<const void*, NativeEditBox::KeyboardVisibilityHandler>> handlers;
};

GlobalKeyboardHandlers* Globals() {
    return Application::Exists() ? &Application::Current().Service<GlobalKeyboardHandlers>() : nullptr;
}

}  // namespace

void NativeEditBox::SetKeyboardVisibilityChanged(KeyboardVisibilityHandler handler) {
    m_visibility = std::move(handler);
}

void NativeEditBox::RemoveKeyboardVisibilityChanged() {
    m_visibility = nullptr;
}

void NativeEditBox::SetReturnPressed(ReturnPressedHandler handler) {
    m_return = std::move(handler);
}

void NativeEditBox::RemoveReturnPressed() {
    m_return = nullptr;
}

void NativeEditBox::AddGlobalKeyboardVisibilityChanged(const void* owner, KeyboardVisibilityHandler handler) {
    GlobalKeyboardHandlers* globals = Globals();
    // An empty handler is ignored before the removal below, so it leaves the owner's present
    // handler in place.
    if (!globals || !handler) return;
    // Keeps one entry per owner. A replaced handler moves to the end of the calling order.
    RemoveGlobalKeyboardVisibilityChanged(owner);
    globals->handlers.emplace_back(owner, std::move(handler));
}

void NativeEditBox::RemoveGlobalKeyboardVisibilityChanged(const void* owner) {
    GlobalKeyboardHandlers* globals = Globals();
    if (!globals) return;
    auto& list = globals->handlers;
    list.erase(std::remove_if(list.begin(), list.end(), [owner](const auto& h) { return h.first == owner; }),
               list.end());
}

std::size_t NativeEditBox::GlobalKeyboardVisibilityHandlers() {
    GlobalKeyboardHandlers* globals = Globals();
    return globals ? globals->handlers.size() : 0;
}

void NativeEditBox::SimulateReturnPressed() {
    // Calls a local copy, so the handler may replace or remove itself while it runs.
    if (ReturnPressedHandler handler = m_return) handler();
}

void NativeEditBox::SimulateKeyboardVisibility(bool visible, float keyboardHeight) {
    if (KeyboardVisibilityHandler handler = m_visibility) handler(visible, keyboardHeight);
    // Looked up after the field's own handler has run, so a global handler added there is already
    // called this time.
    GlobalKeyboardHandlers* globals = Globals();
    if (!globals) return;
    // A copy: a handler may add or remove handlers.
    const auto handlers = globals->handlers;
    for (const auto& [owner, global] : handlers) global(visible, keyboardHeight);
}

}  // namespace Engine
