/*
 * Forwards keyboard subscriptions to the native edit box, either globally per screen or through
 * the box found on a field.
 */
#include "Code/UI/Core/ScreenKeyboard.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/InputField.h"

namespace VEDErire::ScreenKeyboard {
namespace {

// A null field and a field without an edit box both give null, so callers need one test.
Engine::NativeEditBox* EditBoxOf(Engine::InputField* field) {
    return field ? field->GetComponent<Engine::NativeEditBox>() : nullptr;
}

}  // namespace

// The screen pointer is only passed on as a key, so unsubscribing needs the same address.
void SubscribeGlobalVisibility(const void* screen, VisibilityHandler handler) {
    Engine::NativeEditBox::RemoveGlobalKeyboardVisibilityChanged(screen);
    Engine::NativeEditBox::AddGlobalKeyboardVisibilityChanged(screen, std::move(handler));
}

void UnSubscribeGlobalVisibility(const void* screen) {
    Engine::NativeEditBox::RemoveGlobalKeyboardVisibilityChanged(screen);
}

void SubscribeFieldVisibility(Engine::InputField* field, VisibilityHandler handler) {
    if (Engine::NativeEditBox* box = EditBoxOf(field)) box->SetKeyboardVisibilityChanged(std::move(handler));
}

void UnSubscribeFieldVisibility(Engine::InputField* field) {
    if (Engine::NativeEditBox* box = EditBoxOf(field)) box->RemoveKeyboardVisibilityChanged();
}

// Without an edit box the handler is dropped and the caller is not told.
void SubscribeReturnButton(Engine::InputField* field, ReturnPressedHandler handler, bool removeOld) {
    Engine::NativeEditBox* box = EditBoxOf(field);
    if (!box) return;
    if (removeOld) box->RemoveReturnPressed();
    box->SetReturnPressed(std::move(handler));
}

void UnSubscribeReturnButton(Engine::InputField* field) {
    if (Engine::NativeEditBox* box = EditBoxOf(field)) box->RemoveReturnPressed();
}

}  // namespace VEDErire::ScreenKeyboard
