#pragma once

#include "Engine/Native/NativeEditBox.h"

namespace Engine {
class InputField;
}

namespace VEDErire {

// The native keyboard hooks of views and popups. The field ones act only when the field carries a
// native edit box; the global one is keyed by the screen, which holds at most one.
namespace ScreenKeyboard {

using VisibilityHandler = Engine::NativeEditBox::KeyboardVisibilityHandler;
using ReturnPressedHandler = Engine::NativeEditBox::ReturnPressedHandler;

// Removes the screen's global handler, then adds this one.
void SubscribeGlobalVisibility(const void* screen, VisibilityHandler handler);
void UnSubscribeGlobalVisibility(const void* screen);
void SubscribeFieldVisibility(Engine::InputField* field, VisibilityHandler handler);
void UnSubscribeFieldVisibility(Engine::InputField* field);
// With removeOld the field's current handler goes before the new one is set (as popups do).
void SubscribeReturnButton(Engine::InputField* field, ReturnPressedHandler handler, bool removeOld);
void UnSubscribeReturnButton(Engine::InputField* field);

}  // namespace ScreenKeyboard
}  // namespace VEDErire
