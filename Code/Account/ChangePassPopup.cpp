/*
 * Runs the password change dialog from typing to answer. Init wires the fields and buttons and
 * starts listening to two static events, and each finished edit or keyboard change runs
 * CheckEmptyFields, which switches the accept button. A press goes through ChangePass, which lets
 * CheckBeforeSending judge the input and then either shows its refusal or hands the passwords to
 * the data layer. The outcome comes back by two roads: the call's own callback stores the
 * credentials, while the events drive what the player sees. StopListeningAnswer ends the event
 * half and has to run before Init stores new ids.
 */
#include "Code/Account/ChangePassPopup.h"

#include "Code/Account/LoginViewChecks.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Server/ErrorManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Utilities/AppCommonConfig.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/Utilities/GlobalMethods.h"
#include "Code/UI/Widgets/PasswordInputField.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Utf8.h"

namespace VEDErire {
namespace {

std::string Text(const std::string& key, bool upper = false) {
    return LoginViewChecks::Localized(key, upper);
}

// Skips an absent label, so a layout may leave out texts without breaking the callers.
void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* target = label.Get()) target->SetText(text);
}

// Letter cases of the scripts the product is offered in (Latin, Greek, Cyrillic); a character of
// no case counts as neither.
bool IsUpper(char32_t c) {
    // U+00D7, the multiplication sign, lies inside the Latin-1 capitals and is left out because it
    // is no letter.
    return (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
           (c >= 0x100 && c <= 0x17F && c % 2 == 0) || (c >= 0x391 && c <= 0x3A9) ||
           (c >= 0x400 && c <= 0x42F);
}

bool IsLower(char32_t c) {
    // U+00F7, the division sign, is left out of the Latin-1 small letters for the same reason; the
    // range starts at U+00DF, the sharp s.
    return (c >= U'a' && c <= U'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7) ||
           (c >= 0x100 && c <= 0x17F && c % 2 == 1) || (c >= 0x3B1 && c <= 0x3C9) ||
           (c >= 0x430 && c <= 0x45F);
}

// Decimal digits of the common scripts: ASCII, Arabic-Indic, Devanagari and the full-width forms.
bool IsDigit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= 0x660 && c <= 0x669) || (c >= 0x6F0 && c <= 0x6F9) ||
           (c >= 0x966 && c <= 0x96F) || (c >= 0xFF10 && c <= 0xFF19);
}

// Stops at the first character that fits. Empty text gives false, so an empty password could not
// satisfy a character rule either.
template <class Pred>
bool Any(const std::u32string& text, Pred pred) {
    for (char32_t c : text)
        if (pred(c)) return true;
    return false;
}

}  // namespace

// Can run again on the same popup: the old listeners and event handlers are dropped before new
// ones are added, so one press or one answer is not handled twice.
void ChangePassPopup::Init() {
    PopUp::Init();
    Localize();
    ClearListeners();
    AddListeners();

    Write(_errorText, "");
    // Has to come before the two ids below are overwritten; with the old ids lost, the earlier
    // handlers could no longer be removed.
    StopListeningAnswer();
    // The handlers hold a Ref and ask it again on each call, so an event raised after the popup is
    // gone finds null and does nothing.
    const Engine::Ref<ChangePassPopup> self(this);
    m_passChangedId = EventsManager::OnPassChanged.Add([self] {
        if (ChangePassPopup* popup = self.Get()) popup->PassChanged();
    });
    m_errorId = ErrorManager::OnServerError.Add([self](const FullLocalizedError& error) {
        if (ChangePassPopup* popup = self.Get()) popup->OnError(error);
    });
    // Set when the handlers are added, not when a request is sent, so Waiting() is already true
    // while the player is still typing.
    m_listeningAnswer = true;
    m_unSubscribe.Listen([self] {
        if (ChangePassPopup* popup = self.Get()) popup->OnUnSubscribe();
    });

    for (const Engine::Ref<PasswordInputField>* field :
         {&_passwordInputFieldOld, &_passwordInputFieldNew, &_passwordInputFieldRepeatNew})
        if (PasswordInputField* target = field->Get()) target->ResetInputField();

    // The separate image reference wins; without one, the image on the accept button itself is
    // used. SetAcceptButton makes the same choice, so the sprite taken here belongs to the image
    // it later changes.
    Engine::Image* image = _acceptButtonImage.Get();
    if (!image)
        if (Engine::Button* accept = _acceptButton.Get())
            image = accept->gameObject()->GetComponent<Engine::Image>();
    // Taken once, before any styling changed the button's image.
    if (!m_looksTaken && !_enableButtonSprite && image && image->sprite())
        _enableButtonSprite = *image->sprite();
    // Set even when no sprite was found. Otherwise a later Init could take the grey sprite that
    // SetAcceptButton had put there for the enabled look.
    m_looksTaken = true;
    if (!_disableButtonSprite && uiManager)
        if (const AppCommonConfig* config = uiManager->AppCommonConfig())
            if (const PlayColor* grey = config->GetPlayColor(AppCommonConfig::GREY))
                _disableButtonSprite = grey->BgPlayButton;
    // Stays last because it paints the button with the two sprites settled above.
    CheckEmptyFields();
}

void ChangePassPopup::Localize() {
    Write(_titleLabel, Text("#CHANGE_PASSWORD", true));
    Write(_acceptLabel, Text("#ACCEPT"));
    const std::pair<const Engine::Ref<PasswordInputField>*, const char*> hints[] = {
        {&_passwordInputFieldOld, "#POP_CHANGE_PASSWORD_OLD_PASSWORD_PLACEHOLDER"},
        {&_passwordInputFieldNew, "#POP_CHANGE_PASSWORD_NEW_PASSWORD_PLACEHOLDER"},
        {&_passwordInputFieldRepeatNew, "#POP_CHANGE_PASSWORD_REPEAT_NEW_PASSWORD_PLACEHOLDER"},
    };
    for (const auto& [field, key] : hints)
        if (PasswordInputField* target = field->Get())
            if (Engine::Text* hint = target->PlaceHolder()) hint->SetText(Text(key));
}

void ChangePassPopup::AddListeners() {
    if (Engine::Button* close = closeButton.Get()) close->onClick.Add(this, &ChangePassPopup::GoBack);
    if (Engine::Button* accept = _acceptButton.Get()) accept->onClick.Add(this, &ChangePassPopup::ChangePass);
    for (const Engine::Ref<PasswordInputField>* field :
         {&_passwordInputFieldOld, &_passwordInputFieldNew, &_passwordInputFieldRepeatNew})
        if (PasswordInputField* target = field->Get())
            if (Engine::InputField* input = target->InputField())
                input->onEndEdit.Add(this, &ChangePassPopup::OnEndEdit);
    const Engine::Ref<ChangePassPopup> self(this);
    // Both arguments are ignored: a keyboard that appears or goes is only a prompt to read the
    // three fields again, next to the end of an edit.
    SubscribeKeyboardGlobalVisibility([self](bool, float) {
        if (ChangePassPopup* popup = self.Get()) popup->CheckEmptyFields();
    });
}

// Mirrors AddListeners and removes just this popup's own handlers. The two event handlers of Init
// are not touched here; StopListeningAnswer takes those.
void ChangePassPopup::ClearListeners() {
    if (Engine::Button* close = closeButton.Get()) close->onClick.Remove(this, &ChangePassPopup::GoBack);
    if (Engine::Button* accept = _acceptButton.Get())
        accept->onClick.Remove(this, &ChangePassPopup::ChangePass);
    for (const Engine::Ref<PasswordInputField>* field :
         {&_passwordInputFieldOld, &_passwordInputFieldNew, &_passwordInputFieldRepeatNew})
        if (PasswordInputField* target = field->Get())
            if (Engine::InputField* input = target->InputField())
                input->onEndEdit.Remove(this, &ChangePassPopup::OnEndEdit);
    Engine::NativeEditBox::RemoveGlobalKeyboardVisibilityChanged(this);
}

void ChangePassPopup::OnEndEdit(const std::string&) {
    CheckEmptyFields();
}

void ChangePassPopup::SetSecureTextEntry(bool status, PasswordInputField* field) {
    if (!field) return;
    if (Engine::InputField* input = field->InputField()) {
        input->SetContentType(status ? Engine::InputField::ContentType::Password
                                     : Engine::InputField::ContentType::Standard);
        input->ForceLabelUpdate();
    }
}

// A missing field reads as empty text, which keeps the accept button off and makes
// CheckBeforeSending refuse.
std::string ChangePassPopup::Plain(const Engine::Ref<PasswordInputField>& field) {
    const PasswordInputField* target = field.Get();
    return target ? target->GetPasswordPlainText() : std::string();
}

// Looks only for emptiness; the password rules wait for the press, so a weak password still lets
// the player press and read why it is refused.
void ChangePassPopup::CheckEmptyFields() {
    SetAcceptButton(!Plain(_passwordInputFieldOld).empty() && !Plain(_passwordInputFieldNew).empty() &&
                    !Plain(_passwordInputFieldRepeatNew).empty());
}

// Changes the press, the label style and the art together. Without a button it leaves at once, so
// label and image are not restyled on their own.
void ChangePassPopup::SetAcceptButton(bool enabled) {
    Engine::Button* accept = _acceptButton.Get();
    if (!accept) return;
    accept->SetInteractable(enabled);
    if (uiManager)
        if (AppTextStyles* styles = uiManager->AppTextStyles())
            if (Engine::Text* label = _acceptLabel.Get())
                styles->StylingText(label, enabled ? StyleTypes::BLUE_BUTTON : StyleTypes::BLOCKED_BUTTON);
    Engine::Image* image = _acceptButtonImage.Get();
    if (!image) image = accept->gameObject()->GetComponent<Engine::Image>();
    if (image) {
        const std::optional<Engine::Sprite>& look = enabled ? _enableButtonSprite : _disableButtonSprite;
        // With no sprite for this state the image is given null instead of keeping the art of the
        // other state.
        image->SetSprite(look ? &*look : nullptr);
    }
}

// The order decides which message is shown, since the first broken rule wins. Old "x" with new and
// repeat "abc" stops at the missing capital, although a digit and length fail too. "Abcdef1" has
// all three kinds of character but 7 of the 8 needed, so it gets the length message.
ChangePassPopup::Refusal ChangePassPopup::CheckBeforeSending(const std::string& oldPass,
                                                             const std::string& newPass,
                                                             const std::string& repeatPass) {
    const std::u32string next = Engine::Utf8::Decode(newPass);
    if (oldPass.empty()) return {"#POP_CHANGE_PASSWORD_ERROR5", true, false, false};
    if (newPass.empty()) return {"#POP_CHANGE_PASSWORD_ERROR6", false, true, false};
    if (repeatPass.empty()) return {"#VIEW_LOGIN_ERROR10", false, false, true};
    if (!Any(next, IsUpper)) return {"#VIEW_LOGIN_ERROR12", false, true, true};
    if (!Any(next, IsLower)) return {"#VIEW_LOGIN_ERROR4", false, true, true};
    if (!Any(next, IsDigit)) return {"#VIEW_LOGIN_ERROR5", false, true, true};
    // Counted as the player sees characters: a letter outside the basic plane is one.
    if (next.size() < static_cast<std::size_t>(MIN_LENGTH)) return {"#VIEW_LOGIN_ERROR15", false, true, true};
    // Compares the encoded text byte for byte, so capitals and accents must match exactly.
    // "Abcdefg1" repeated as "Abcdefg2" passes the rules above and is refused here.
    if (repeatPass != newPass) return {"#VIEW_LOGIN_ERROR9", false, true, true};
    // The empty key is the sign of success that ChangePass tests.
    return {};
}

// Reads the fields afresh and checks them itself, so it does not depend on the button state being
// up to date. Nothing is sent until CheckBeforeSending returns an empty key.
void ChangePassPopup::ChangePass() {
    Write(_errorText, "");
    for (const Engine::Ref<PasswordInputField>* field :
         {&_passwordInputFieldNew, &_passwordInputFieldRepeatNew})
        if (PasswordInputField* target = field->Get()) target->SetActiveOutline(false);

    const std::string oldPass = Plain(_passwordInputFieldOld);
    const std::string newPass = Plain(_passwordInputFieldNew);
    const Refusal refusal = CheckBeforeSending(oldPass, newPass, Plain(_passwordInputFieldRepeatNew));
    if (!refusal.key.empty()) {
        Write(_errorText, Text(refusal.key));
        const std::pair<const Engine::Ref<PasswordInputField>*, bool> outlines[] = {
            {&_passwordInputFieldOld, refusal.outlineOld},
            {&_passwordInputFieldNew, refusal.outlineNew},
            {&_passwordInputFieldRepeatNew, refusal.outlineRepeat},
        };
        for (const auto& [field, on] : outlines)
            if (on)
                if (PasswordInputField* target = field->Get()) target->SetActiveOutline(true);
        return;
    }

    DataManager* data = AppAccess::Data();
    if (!data) {
        Log::Show("ChangePassPopup: no data layer; the password is not changed", Log::LogType::ERROR);
        return;
    }
    const Engine::Ref<ChangePassPopup> self(this);
    // The new password is copied into the callback because the answer may come after this method
    // has returned and its locals are gone.
    data->ChangePassword(oldPass, newPass, [self, newPass](bool changed) {
        if (ChangePassPopup* popup = self.Get()) popup->OnChangeAnswered(changed, newPass);
    });
}

// A refused change ends here without a word; the text for the player comes through OnError. On
// success the password is saved under the email in the current player data.
void ChangePassPopup::OnChangeAnswered(bool changed, const std::string& newPass) {
    if (!changed) return;
    if (DataManager* data = AppAccess::Data())
        data->SaveSharedWebCredentialsIniCloudKeychain(data->GetPlayerData().email, newPass);
}

// The flag makes repeated calls harmless: Init, PassChanged, OnUnSubscribe and GoBack may follow
// one another in any order, and the ids are removed once.
void ChangePassPopup::StopListeningAnswer() {
    if (!m_listeningAnswer) return;
    EventsManager::OnPassChanged.Remove(m_passChangedId);
    ErrorManager::OnServerError.Remove(m_errorId);
    m_listeningAnswer = false;
}

// Ends listening before the alert is shown, so a server error raised from then on no longer writes
// into this popup.
void ChangePassPopup::PassChanged() {
    StopListeningAnswer();
    if (PopsManager* pops = AppAccess::Popups())
        pops->ShowAlertPopup("#PASS_CHANGE_TITLE", "#PASS_CHANGE_MESSAGE", "#ACCEPT", true);
}

// There is no filter by request: a server error of any origin raised while the popup listens is
// written here.
void ChangePassPopup::OnError(const FullLocalizedError& error) {
    // The popup stays open for another try; the fields keep what was typed.
    Write(_errorText, error.ErrorDescription);
}

void ChangePassPopup::OnUnSubscribe() {
    m_unSubscribe.Stop();
    StopListeningAnswer();
    ClearListeners();
}

// Drops the event handlers before the base class and the popup stack close it, so a late answer
// raises no alert from a popup the player has left.
void ChangePassPopup::GoBack() {
    StopListeningAnswer();
    PopUp::GoBack();
    if (PopsManager* pops = AppAccess::Popups()) pops->GoBack();
}

}  // namespace VEDErire
