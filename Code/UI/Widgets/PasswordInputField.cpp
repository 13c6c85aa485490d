/*
 * Switches a password input between masked and readable text and keeps the eye icon in step. A
 * click flips _passwordVisibility, SetPasswordVisibility sets it outright, and both end in
 * UpdatePasswordVisibility, which carries the flag to the icon and the field. Writing the flag
 * directly changes nothing on screen until that method runs.
 */
#include "Code/UI/Widgets/PasswordInputField.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"

namespace VEDErire {

void PasswordInputField::Awake() {
    if (Engine::Button* eye = _visibilityButton.Get())
        eye->onClick.Add(this, &PasswordInputField::ChangeVisibilityIcon);
}

void PasswordInputField::OnDestroy() {
    if (Engine::Button* eye = _visibilityButton.Get())
        eye->onClick.Remove(this, &PasswordInputField::ChangeVisibilityIcon);
}

void PasswordInputField::ChangeVisibilityIcon() {
    _passwordVisibility = !_passwordVisibility;
    UpdatePasswordVisibility();
}

void PasswordInputField::UpdatePasswordVisibility() {
    Engine::InputField* field = _inputField.Get();
    // The icon shows what a click would do next: readable text gets the hide sprite, masked text
    // the show sprite.
    if (Engine::Image* icon = _visibilityIcon.Get())
        icon->SetSprite(_passwordVisibility ? _hidePasswordSprite : _showPasswordSprite);
    if (!field) return;
    field->SetContentType(_passwordVisibility ? Engine::InputField::ContentType::Standard
                                              : Engine::InputField::ContentType::Password);
    field->ForceLabelUpdate();
}

void PasswordInputField::SetPasswordVisibility(bool visibility) {
    _passwordVisibility = visibility;
    UpdatePasswordVisibility();
}

void PasswordInputField::ResetInputField() {
    if (Engine::InputField* field = _inputField.Get()) field->SetText("");
    SetActiveOutline(false);
    SetPasswordVisibility(false);
}

void PasswordInputField::SetActiveOutline(bool active) {
    if (Engine::Behaviour* outline = _outlineError.Get()) outline->SetEnabled(active);
}

std::string PasswordInputField::GetPasswordPlainText() const {
    // The field keeps the typed text whatever its content type; only the label is masked.
    const Engine::InputField* field = _inputField.Get();
    // A missing field reads the same as an empty one, so callers cannot tell them apart.
    return field ? field->text() : std::string();
}

}  // namespace VEDErire
