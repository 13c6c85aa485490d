// "Change Password" with placeholder art: a dark dialog, three light password fields each with
// an eye button and a red error frame, the error line and a blue accept button.
#include <string>

#include "Code/Account/AccountWidgets.h"
#include "Code/Account/ChangePassPopup.h"
#include "Code/UI/Widgets/FieldLimits.h"
#include "Code/UI/Widgets/PasswordInputField.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

using namespace WidgetBuild;
using namespace AccountWidgets;

constexpr Engine::Color DIALOG{0.13f, 0.16f, 0.24f, 1};
constexpr Engine::Color ERROR_INK{1, 0.35f, 0.35f, 1};
// Shared by the field, its error frame and the place of the eye button, so a new size moves all
// three together.
constexpr Engine::Vector2 FIELD_SIZE{860, 120};

// Builds one field with its parts and ties them to the PasswordInputField. The frame is created
// first so that the field lies over it; being 16 larger each way, 876 by 136 around 860 by 120, it
// shows as a border of 8.
PasswordInputField* Password(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                             const std::string& hint) {
    Engine::Image* frame = Picture(name + "Outline", parent, {FIELD_SIZE.x + 16, FIELD_SIZE.y + 16}, at);
    frame->SetColor(ERROR_INK);
    // The frame takes no taps and starts switched off; it is the outline that ChangePass turns on
    // for a refused field.
    frame->SetRaycastTarget(false);
    frame->SetEnabled(false);
    Engine::Text* typed = nullptr;
    Engine::InputField* field = TextField(name, parent, FIELD_SIZE, at, hint, &typed);
    field->SetInputType(Engine::InputField::InputType::Password);
    field->SetCharacterLimit(FieldLimits::PASSWORD);
    auto* password = field->gameObject()->AddComponent<PasswordInputField>();
    password->_inputField = field;
    password->_password = typed;
    password->_outlineError = frame;
    // Found by its name under the field. If no such child exists, the reference stays unset and
    // Localize leaves the hint alone.
    if (Engine::Transform* hintAt = field->transform()->Find("Placeholder"))
        password->_placeHolder = hintAt->gameObject()->GetComponent<Engine::Text>();
    Engine::Text* eyeText = nullptr;
    Engine::Button* eye =
        TextButton("Eye", field->transform(), {120, 100}, {FIELD_SIZE.x / 2 - 70, 0}, &eyeText);
    eyeText->SetText("SHOW");
    eyeText->SetFontSize(28);
    password->_visibilityButton = eye;
    password->_visibilityIcon = eye->GetComponent<Engine::Image>();
    return password;
}

}  // namespace

// The English texts are only a first filling: Localize replaces the title, the accept caption and
// the three hints when Init runs.
Engine::Template ChangePassPopup::PlaceholderTemplate() {
    return Engine::Template(
        "ChangePassPopup",
        [](Engine::GameObject& root) {
            Stretch(&root);
            Engine::Image* dialog = Picture("Panel", root.transform(), {960, 1100});
            dialog->SetColor(DIALOG);
            Engine::Transform* panel = dialog->transform();
            auto* popup = root.AddComponent<ChangePassPopup>();

            popup->_titleLabel = WhiteText("Title", panel, {740, 110}, {0, 460}, 56, "CHANGE PASSWORD");
            popup->closeButton = FilledButton("CloseButton", panel, {110, 110}, {405, 460}, SECONDARY, "X");
            // The fields are 170 apart; with frames 136 high that leaves 34 between one frame and
            // the next.
            popup->_passwordInputFieldOld = Password("OldPasswordField", panel, {0, 280}, "current password");
            popup->_passwordInputFieldNew = Password("NewPasswordField", panel, {0, 110}, "new password");
            popup->_passwordInputFieldRepeatNew =
                Password("RepeatNewPasswordField", panel, {0, -60}, "repeat the new password");
            popup->_errorText = WhiteText("ErrorText", panel, {860, 80}, {0, -200}, 34, "");
            popup->_errorText->SetColor(ERROR_INK);
            Engine::Text* accept = nullptr;
            popup->_acceptButton =
                FilledButton("AcceptButton", panel, {860, 140}, {0, -380}, PRIMARY, "ACCEPT", &accept);
            popup->_acceptLabel = accept;
            // This is the button's own image, the same one the popup would fall back to if the
            // reference were unset.
            popup->_acceptButtonImage = popup->_acceptButton->GetComponent<Engine::Image>();
        },
        true);
}

}  // namespace VEDErire
