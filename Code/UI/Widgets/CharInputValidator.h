#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class InputField;
}

namespace VEDErire {

// Keeps letters, digits, punctuation, separators, white space and the grave accent out of any
// script in a field; drops symbols (maths, currency, modifiers, emoji) and control characters.
class CharInputValidator : public Engine::Behaviour {
public:
    // The field on the same object, taken at creation.
    Engine::Ref<Engine::InputField> m_inputField;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The typed character when it is allowed, else the null character (the field drops it).
    static char32_t MyValidate(const std::string& input, int charIndex, char32_t addedChar);
};

}  // namespace VEDErire
