/*
 * Runs the account deletion dialog: the typed text is compared with the localized confirmation
 * word, a match enables the send button, and a press asks the data layer to delete the account.
 * The reply either swaps the information panel for the completion panel or brings up the default
 * error. Init has to run first, because it binds the buttons, takes the two button looks that
 * CheckInputText swaps and sets the starting panels. Callbacks that can come late hold an
 * Engine::Ref and look the popup up again, so a reply for a popup that is gone is dropped.
 */
#include "Code/Account/DeleteAccountPopup.h"

#include "Code/Account/LoginViewChecks.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/UI/Utilities/AppCommonConfig.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/Utilities/GlobalMethods.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

std::string Text(const std::string& key, bool upper = false) {
    return LoginViewChecks::Localized(key, upper);
}

void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* target = label.Get()) target->SetText(text);
}

// Folds only the ASCII letters A to Z and leaves other bytes alone, so UTF-8 sequences stay
// intact: "DELETE" becomes "delete", while the bytes of an accented letter pass through unchanged.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

void DeleteAccountPopup::Init() {
    PopUp::Init();
    if (Engine::Button* send = _sendButton.Get()) {
        auto* image = send->gameObject()->GetComponent<Engine::Image>();
        // Taken once, before any styling changed the button's image.
        if (!m_looksTaken && !_enableButtonSprite && image && image->sprite())
            _enableButtonSprite = *image->sprite();
        // Set even if no sprite was found; otherwise a second Init could take the grey look put on
        // by CheckInputText for the enabled one.
        m_looksTaken = true;
        if (!_disableButtonSprite && uiManager)
            if (const AppCommonConfig* config = uiManager->AppCommonConfig())
                if (const PlayColor* grey = config->GetPlayColor(AppCommonConfig::GREY))
                    _disableButtonSprite = grey->BgPlayButton;
    }
    Localize();
    // Unbinding first keeps one binding per control when Init runs again; with two, one press
    // would send two deletion requests.
    ClearListeners();
    if (Engine::Button* back = m_goBackButton.Get()) back->onClick.Add(this, &DeleteAccountPopup::GoBack);
    if (Engine::Button* back = _backCompleteButton.Get())
        back->onClick.Add(this, &DeleteAccountPopup::GoBack);
    if (Engine::Button* send = _sendButton.Get())
        send->onClick.Add(this, &DeleteAccountPopup::SendConfirmation);
    if (Engine::InputField* input = _inputField.Get())
        input->onValueChanged.Add(this, &DeleteAccountPopup::CheckInputText);

    // No change event has fired yet, so the check is run by hand to give the button its state and
    // look before the first keystroke.
    CheckInputText("");
    if (Engine::GameObject* info = _InfoPanel.Get()) info->SetActive(true);
    if (Engine::GameObject* done = _CompletePanel.Get()) done->SetActive(false);
    const Engine::Ref<DeleteAccountPopup> self(this);
    m_unSubscribe.Listen([self] {
        if (DeleteAccountPopup* popup = self.Get()) popup->OnUnSubscribe();
    });
}

void DeleteAccountPopup::Localize() {
    const std::string word = Text("#DELETE_ACCOUNT_TOKEN");
    Write(_titleText, Text("#DELETE_ACCOUNT", true));
    // The word fills the placeholder of the information text and comes from the same key
    // CheckInputText reads, so the text names what the check accepts.
    Write(_infoText, StringUtilities::FormatPlaceholders(Text("#DELETE_ACCOUNT_INFO"), {word}));
    Write(_descriptionText, Text("#DELETE_ACCOUNT_EXTRA"));
    Write(_buttonText, Text("#DELETE_ACCOUNT_CONFIRM", true));
    // The key is the caption followed by the word; a table without such a key gets the caption
    // and the word, so the player still reads what to type.
    std::string ask = Text("#DELETE_ACCOUNT_WRITE " + word);
    if (ask.empty()) ask = Text("#DELETE_ACCOUNT_WRITE") + " " + word;
    Write(_inputDescriptionText, ask);
    Write(_inputFieldPlaceholder, Text("#DELETE_ACCOUNT_WRITE"));
    Write(_CompletedText, Text("#DELETE_ACCOUNT_CONFIRMATION"));
    Write(_confirmText, Text("#POP_WATCH_VIDEOS_CLOSE_VIDEO_BUTTON_TEXT", true));
}

// Mirrors the bindings made in Init. Remove takes out this popup's own handlers and leaves
// handlers added by others.
void DeleteAccountPopup::ClearListeners() {
    if (Engine::Button* back = m_goBackButton.Get()) back->onClick.Remove(this, &DeleteAccountPopup::GoBack);
    if (Engine::Button* back = _backCompleteButton.Get())
        back->onClick.Remove(this, &DeleteAccountPopup::GoBack);
    if (Engine::Button* send = _sendButton.Get())
        send->onClick.Remove(this, &DeleteAccountPopup::SendConfirmation);
    if (Engine::InputField* input = _inputField.Get())
        input->onValueChanged.Remove(this, &DeleteAccountPopup::CheckInputText);
}

void DeleteAccountPopup::CheckInputText(const std::string& text) {
    // With the word "DELETE", both "delete" and "Delete" match; "delete " with a trailing space
    // does not, as nothing is trimmed here.
    const bool matches = Lower(text) == Lower(Text("#DELETE_ACCOUNT_TOKEN"));
    Engine::Button* send = _sendButton.Get();
    if (!send) return;
    send->SetInteractable(matches);
    if (uiManager)
        if (AppTextStyles* styles = uiManager->AppTextStyles())
            if (Engine::Text* label = _buttonText.Get())
                styles->StylingText(label, matches ? StyleTypes::BLUE_BUTTON : StyleTypes::BLOCKED_BUTTON);
    if (auto* image = send->gameObject()->GetComponent<Engine::Image>()) {
        const std::optional<Engine::Sprite>& look = matches ? _enableButtonSprite : _disableButtonSprite;
        // Without a stored look the image is given null; it does not keep the sprite of the other
        // state.
        image->SetSprite(look ? &*look : nullptr);
    }
}

void DeleteAccountPopup::SendConfirmation() {
    DataManager* data = AppAccess::Data();
    if (!data) {
        Log::Show("DeleteAccountPopup: no data layer; the deletion is not sent", Log::LogType::ERROR);
        // Handled like a refused deletion, so the player sees the default error and not a button
        // that does nothing.
        OnDeleteUser(false);
        return;
    }
    const Engine::Ref<DeleteAccountPopup> self(this);
    data->DeleteUserAccount([self](bool deleted) {
        if (DeleteAccountPopup* popup = self.Get()) popup->OnDeleteUser(deleted);
    });
}

// A failure leaves the information panel and the typed word in place, so the player can send
// again.
void DeleteAccountPopup::OnDeleteUser(bool deleted) {
    if (!deleted) {
        if (PopsManager* pops = AppAccess::Popups()) pops->ShowDefaultError();
        return;
    }
    if (Engine::GameObject* done = _CompletePanel.Get()) done->SetActive(true);
    if (Engine::GameObject* info = _InfoPanel.Get()) info->SetActive(false);
}

bool DeleteAccountPopup::CompletionShown() const {
    const Engine::GameObject* done = _CompletePanel.Get();
    return done && done->activeSelf();
}

// After this the controls no longer react until Init binds them again.
void DeleteAccountPopup::OnUnSubscribe() {
    m_unSubscribe.Stop();
    ClearListeners();
}

// Serves the corner button and the completion panel's close button alike. A request already sent
// is not cancelled by closing.
void DeleteAccountPopup::GoBack() {
    PopUp::GoBack();
    if (PopsManager* pops = AppAccess::Popups()) pops->GoBack();
}

}  // namespace VEDErire
