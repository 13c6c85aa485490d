#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/EventSystemHandlers.h"

namespace Engine {
class Button;
class Image;
class InputField;
class NativeEditBox;
class RectTransform;
}  // namespace Engine

namespace VEDErire {

// Shows a placeholder image exactly while the field on its object is empty.
class CustomInputField : public Engine::Behaviour {
public:
    Engine::Ref<Engine::InputField> _inputField;
    Engine::Ref<Engine::InputField> _richInputField;
    Engine::Ref<Engine::Image> _placeHolderImage;

    void Start() override;
    void OnDestroy() override;
    void CheckIsEmpty(const std::string& value);
};

// A clear button that empties the field and shows only while the field has text.
class CleanInputField : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> m_closeButton;
    Engine::Ref<Engine::InputField> m_inputField;

    void Start() override;
    void OnDestroy() override;
    void CleanInputFieldButton();
    // Bound to the field's value change.
    void OnInputValueChanged();
};

// Runs its actions when its object is selected or deselected.
class InputFieldFocus : public Engine::Behaviour,
                        public Engine::ISelectHandler,
                        public Engine::IDeselectHandler {
public:
    std::function<void()> _selectedAction;
    std::function<void()> _deselectedAction;

    void SetSelectedAction(std::function<void()> action) { _selectedAction = std::move(action); }
    void SetDeselectedAction(std::function<void()> action) { _deselectedAction = std::move(action); }
    void OnSelect(Engine::BaseEventData& eventData) override;
    void OnDeselect(Engine::BaseEventData& eventData) override;
};

// Ends the edit when the on-screen keyboard closes by itself (the phone's back or done key).
class InputFieldSolver : public Engine::Behaviour {
public:
    Engine::Event<const std::string&> OnEndEdit;
    // The keyboard was seen on screen since the last end.
    bool _touchScreenShowed = false;

    void Update() override;
    void OnApplicationFocus(bool focused) override;
};

// A click on pointer release, for buttons whose click the phone's keyboard swallows.
class IOSClickButtonSolver : public Engine::Behaviour, public Engine::IPointerUpHandler {
public:
    std::function<void()> m_methodToInvoke;

    // One action; a second call replaces the first.
    void AddListener(std::function<void()> action) { m_methodToInvoke = std::move(action); }
    void RemoveListener() { m_methodToInvoke = nullptr; }
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnDisable() override { RemoveListener(); }
};

// On a dropdown's item template: flips the arrow while the list is open.
class DropdownItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::RectTransform> _dropdownArrow;

    void Start() override;
    void OnDestroy() override;
};

// Leaves the typed text as it is; kept for the forms that carry it.
class RemoveSpacesInputField : public Engine::Behaviour {
public:
    Engine::Ref<Engine::InputField> _inputField;
    Engine::Ref<Engine::NativeEditBox> _native;

    void OnValueChanged(const std::string& /*value*/) {}
    void CheckSpacesInString() {}
};

}  // namespace VEDErire
