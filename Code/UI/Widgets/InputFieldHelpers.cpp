/*
 * Small behaviours that add missing reactions to input fields, buttons and dropdowns. They don't
 * depend on each other. Those that subscribe to events do so in Start and unsubscribe in
 * OnDestroy, and references that are not set are skipped.
 */
#include "Code/UI/Widgets/InputFieldHelpers.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"

namespace VEDErire {

void CustomInputField::Start() {
    if (Engine::InputField* field = _inputField.Get())
        field->onValueChanged.Add(this, &CustomInputField::CheckIsEmpty);
    if (Engine::InputField* rich = _richInputField.Get())
        rich->onValueChanged.Add(this, &CustomInputField::CheckIsEmpty);
}

void CustomInputField::OnDestroy() {
    if (Engine::InputField* field = _inputField.Get())
        field->onValueChanged.Remove(this, &CustomInputField::CheckIsEmpty);
    if (Engine::InputField* rich = _richInputField.Get())
        rich->onValueChanged.Remove(this, &CustomInputField::CheckIsEmpty);
}

// Both fields report here, so the image follows whichever changed last.
void CustomInputField::CheckIsEmpty(const std::string& value) {
    if (Engine::Image* image = _placeHolderImage.Get()) image->SetEnabled(value.empty());
}

void CleanInputField::Start() {
    if (Engine::Button* button = m_closeButton.Get())
        button->onClick.Add(this, &CleanInputField::CleanInputFieldButton);
}

void CleanInputField::OnDestroy() {
    if (Engine::Button* button = m_closeButton.Get())
        button->onClick.Remove(this, &CleanInputField::CleanInputFieldButton);
}

void CleanInputField::CleanInputFieldButton() {
    if (Engine::InputField* field = m_inputField.Get()) field->SetText("");
}

// Reads the field itself, since no value is passed in; without a field the button is hidden.
void CleanInputField::OnInputValueChanged() {
    Engine::InputField* field = m_inputField.Get();
    if (Engine::Button* button = m_closeButton.Get())
        button->gameObject()->SetActive(field && !field->text().empty());
}

void InputFieldFocus::OnSelect(Engine::BaseEventData& /*eventData*/) {
    if (_selectedAction) _selectedAction();
}

void InputFieldFocus::OnDeselect(Engine::BaseEventData& /*eventData*/) {
    if (_deselectedAction) _deselectedAction();
}

// Watches for the moment the keyboard goes from visible to hidden. Over four frames of hidden,
// visible, visible, hidden, OnEndEdit fires once, in the fourth.
void InputFieldSolver::Update() {
    const bool visible = Engine::TouchScreenKeyboard::visible();
    if (!visible && _touchScreenShowed) {
        // Cleared before the event, so one closing is reported once.
        _touchScreenShowed = false;
        const Engine::InputField* field = GetComponent<Engine::InputField>();
        OnEndEdit.Invoke(field ? field->text() : std::string());
    }
    if (visible) _touchScreenShowed = true;
}

void InputFieldSolver::OnApplicationFocus(bool focused) {
    // Acts only when focus returns to the app, not when it is lost.
    if (!focused) return;
    if (Engine::InputField* field = GetComponent<Engine::InputField>()) field->DeactivateInputField();
}

void IOSClickButtonSolver::OnPointerUp(Engine::PointerEventData& /*eventData*/) {
    // The action is dropped on disable, so it must be added again after the object is re-enabled;
    // until then a release does nothing.
    if (m_methodToInvoke) m_methodToInvoke();
}

void DropdownItem::Start() {
    // Relies on the item living only while the list is open. Every item writes the same scale, so
    // several items don't disturb each other.
    if (Engine::RectTransform* arrow = _dropdownArrow.Get()) arrow->SetLocalScale({1, -1, 1});
}

void DropdownItem::OnDestroy() {
    if (Engine::RectTransform* arrow = _dropdownArrow.Get()) arrow->SetLocalScale({1, 1, 1});
}

}  // namespace VEDErire
