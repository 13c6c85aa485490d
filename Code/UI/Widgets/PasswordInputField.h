#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class Image;
class InputField;
class Text;
}  // namespace Engine

namespace VEDErire {

// A password field with a show/hide eye and an error outline. The text is read only through
// GetPasswordPlainText and is never written to the log.
class PasswordInputField : public Engine::Behaviour {
public:
    bool _passwordVisibility = true;
    Engine::Sprite _showPasswordSprite;
    Engine::Sprite _hidePasswordSprite;
    Engine::Ref<Engine::InputField> _inputField;
    Engine::Ref<Engine::Text> _password;
    Engine::Ref<Engine::Text> _placeHolder;
    Engine::Ref<Engine::Button> _visibilityButton;
    Engine::Ref<Engine::Image> _visibilityIcon;
    // The outline effect shown on error; any component, switched by its enabled flag.
    Engine::Ref<Engine::Behaviour> _outlineError;

    Engine::InputField* InputField() const { return _inputField.Get(); }
    Engine::Text* Password() const { return _password.Get(); }
    Engine::Text* PlaceHolder() const { return _placeHolder.Get(); }
    Engine::Button* VisibilityButton() const { return _visibilityButton.Get(); }
    bool PasswordVisibility() const { return _passwordVisibility; }

    void Awake() override;
    void OnDestroy() override;

    std::string GetPasswordPlainText() const;
    void ResetInputField();
    void SetPasswordVisibility(bool visibility);
    void SetActiveOutline(bool active);
    void UpdatePasswordVisibility();
    void ChangeVisibilityIcon();
};

}  // namespace VEDErire
