/*
 * Hooks MyValidate into the field while the component is enabled and unhooks it on disable; Awake
 * looks the field up unless one is already set.
 */
#include "Code/UI/Widgets/CharInputValidator.h"

#include "Engine/UI/InputField.h"

namespace VEDErire {

void CharInputValidator::Awake() {
    if (!m_inputField) m_inputField = GetComponent<Engine::InputField>();
}

void CharInputValidator::OnEnable() {
    if (Engine::InputField* field = m_inputField.Get())
        field->onValidateInput = &CharInputValidator::MyValidate;
}

void CharInputValidator::OnDisable() {
    if (Engine::InputField* field = m_inputField.Get()) field->onValidateInput = nullptr;
}

}  // namespace VEDErire
