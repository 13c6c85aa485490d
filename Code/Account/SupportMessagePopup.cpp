/*
 * Runs the support message popup from opening to answer. Init resets the fields and requests the
 * topics, whose answer fills the dropdown through UpdateSupportTopicOptions. SendMessage checks
 * the input, registers for the result and hands the texts to the data layer. The result comes back
 * through MessageSent, while OnError notes a refusal that MessageSent then takes into account.
 * m_sending links these steps: it blocks a second send and makes MessageSent ignore results that
 * belong to no send of this popup.
 */
#include "Code/Account/SupportMessagePopup.h"

#include "Code/Account/LoginViewChecks.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/ConfigAppData.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/TextPatterns.h"
#include "Code/Server/ErrorManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/UI/Utilities/AppCommonConfig.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/Utilities/GlobalMethods.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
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

// Only a to z change, so 'c' (99) becomes 99 - 97 + 65 = 67, 'C'. The bytes of accented UTF-8
// letters pass through untouched, which keeps the text valid but leaves those letters in lower
// case.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

// The order matters: the fields are emptied before the e-mail is filled in from the player data,
// and the send button is judged last, when its inputs and its looks are known.
void SupportMessagePopup::Init() {
    PopUp::Init();
    // A reopened popup can send again. A late result of the previous opening finds the flag false
    // until the next send, and MessageSent drops it.
    m_sending = false;
    Localize();
    // Init runs at every opening, so handlers of an earlier one are taken off before they are
    // added again; otherwise one click could call SendMessage twice.
    RemoveFieldListeners();
    AddListeners();

    // Every opening asks again. Until the first answer the list is empty and send stays off; the
    // topics of an earlier answer stay shown meanwhile (the data layer drops a call repeated at
    // once, so an opening run twice in a row gets only the first answer).
    if (DataManager* data = AppAccess::Data()) {
        // The answer may come after the popup has gone, so the callback holds a Ref and tests it,
        // not a bare this. An answer that finds the popup hidden is dropped too.
        const Engine::Ref<SupportMessagePopup> self(this);
        data->UpdateSupportTopics(
            [self](const std::optional<SupportTopics>& topics) {
                SupportMessagePopup* popup = self.Get();
                if (!popup || !popup->gameObject()->activeInHierarchy()) return;
                popup->UpdateSupportTopicOptions(topics);
            },
            !data->HasSession());
    }

    if (Engine::GameObject* row = _matchIDPanel.Get()) row->SetActive(false);
    SetError("");
    // Setting without notice keeps OnMessageChanged from running during the reset.
    for (const Engine::Ref<Engine::InputField>* field :
         {&_emailInputField, &_matchIDInputField, &_messageInputField})
        if (Engine::InputField* target = field->Get()) target->SetTextWithoutNotify("");
    SetOutline(_emailOutline, false);
    SetOutline(_matchIDOutline, false);
    // With topics left from an earlier opening the choice returns to the first one. No change
    // event is raised, so the match-id row, hidden just above, is brought back by the direct call
    // if that first topic is the match topic.
    if (Engine::Dropdown* topics = _topicSupportDropdown.Get(); topics && TopicsShown()) {
        topics->SetValueWithoutNotify(0);
        CheckSupportTopic(0);
    }
    const Engine::Ref<SupportMessagePopup> self(this);
    m_unSubscribe.Listen([self] {
        if (SupportMessagePopup* popup = self.Get()) popup->OnUnSubscribe();
    });

    Write(_emailPlaceholderText, Text("#PLACHOLDER_MAIL"));
    if (DataManager* data = AppAccess::Data())
        if (Engine::InputField* email = _emailInputField.Get())
            email->SetTextWithoutNotify(data->GetPlayerData().email);

    if (Engine::Button* send = _sendButton.Get()) {
        auto* image = send->gameObject()->GetComponent<Engine::Image>();
        // Taken once, before any styling changed the button's image.
        if (!m_looksTaken && !_enableButtonSprite && image && image->sprite())
            _enableButtonSprite = *image->sprite();
        // Set even when no sprite was found. Otherwise a button without art, showing the grey
        // sprite by the next opening, would have that grey taken as its enabled look.
        m_looksTaken = true;
        if (!_disableButtonSprite && uiManager)
            if (const AppCommonConfig* config = uiManager->AppCommonConfig())
                if (const PlayColor* grey = config->GetPlayColor(AppCommonConfig::GREY))
                    _disableButtonSprite = grey->BgPlayButton;
    }
    CheckInputsFilled();
}

// Writes the default title and message hint, so a call after Populate replaces the texts given
// there. The e-mail hint is written by Init alone.
void SupportMessagePopup::Localize() {
    Write(_titleLabel, Text("#MESSAGE_SENT_TITLE", true));
    Write(_messagePlaceholderText, Text("#POP_ZUV_SUPPORT_INPUT_PLACEHOLDER_TEXT"));
    Write(_sendButtonText, Text("#SEND", true));
    Write(_emailLabel, Text("#RESEND_EMAIL_TEXT"));
    Write(_messageLabel, Text("#MESSAGE_SUPPORT_LABEL"));
    Write(_topicLabel, Text("#TOPIC_LABEL"));
    Write(_matchIdLabel, Text("#MATCH_ID_LABEL"));
}

// The pointer form of any_cast gives null for another type, so an argument stored as a const char*
// is skipped without an error and the text already shown stays.
void SupportMessagePopup::Populate(const std::vector<std::any>& args) {
    if (!args.empty())
        if (const auto* title = std::any_cast<std::string>(&args[0])) Write(_titleLabel, Upper(*title));
    if (args.size() > 1)
        if (const auto* placeholder = std::any_cast<std::string>(&args[1]))
            Write(_messagePlaceholderText, *placeholder);
}

// Typing in the message only clears the error line; the send button is judged anew when an edit of
// the message or the e-mail ends. Each pair added here needs its counterpart in
// RemoveFieldListeners.
void SupportMessagePopup::AddListeners() {
    if (Engine::Button* close = closeButton.Get()) close->onClick.Add(this, &SupportMessagePopup::GoBack);
    if (Engine::Button* send = _sendButton.Get()) send->onClick.Add(this, &SupportMessagePopup::SendMessage);
    if (Engine::InputField* message = _messageInputField.Get()) {
        message->onValueChanged.Add(this, &SupportMessagePopup::OnMessageChanged);
        message->onEndEdit.Add(this, &SupportMessagePopup::OnFieldEndEdit);
    }
    if (Engine::InputField* email = _emailInputField.Get())
        email->onEndEdit.Add(this, &SupportMessagePopup::OnFieldEndEdit);
    if (Engine::Dropdown* topics = _topicSupportDropdown.Get())
        topics->onValueChanged.Add(this, &SupportMessagePopup::CheckSupportTopic);
}

void SupportMessagePopup::RemoveFieldListeners() {
    if (Engine::Button* close = closeButton.Get()) close->onClick.Remove(this, &SupportMessagePopup::GoBack);
    if (Engine::Button* send = _sendButton.Get())
        send->onClick.Remove(this, &SupportMessagePopup::SendMessage);
    if (Engine::InputField* message = _messageInputField.Get()) {
        message->onValueChanged.Remove(this, &SupportMessagePopup::OnMessageChanged);
        message->onEndEdit.Remove(this, &SupportMessagePopup::OnFieldEndEdit);
    }
    if (Engine::InputField* email = _emailInputField.Get())
        email->onEndEdit.Remove(this, &SupportMessagePopup::OnFieldEndEdit);
    if (Engine::Dropdown* topics = _topicSupportDropdown.Get())
        topics->onValueChanged.Remove(this, &SupportMessagePopup::CheckSupportTopic);
}

void SupportMessagePopup::ClearListeners() {
    RemoveFieldListeners();
}

// Unlike ClearListeners this also drops the handler for the send result, so after it no result
// reaches MessageSent.
void SupportMessagePopup::OnUnSubscribe() {
    m_unSubscribe.Stop();
    StopListeningMessageSent();
    RemoveFieldListeners();
}

void SupportMessagePopup::OnMessageChanged(const std::string&) {
    SetError("");
}

void SupportMessagePopup::OnFieldEndEdit(const std::string&) {
    CheckInputsFilled();
}

// A field absent from the layout reads as empty and so counts as not filled in.
std::string SupportMessagePopup::FieldText(const Engine::Ref<Engine::InputField>& field) const {
    const Engine::InputField* target = field.Get();
    return target ? target->text() : std::string();
}

// SendMessage relies on this test before it indexes the options: true means that the dropdown
// exists and has at least one option.
bool SupportMessagePopup::TopicsShown() const {
    const Engine::Dropdown* topics = _topicSupportDropdown.Get();
    return _supportTopics && topics && !topics->options().empty();
}

// The match id is not part of the condition, and a message that is not empty may still fail the
// blank test; SendMessage reports both cases.
void SupportMessagePopup::CheckInputsFilled() {
    SetSendButton(!m_sending && TopicsShown() && !FieldText(_emailInputField).empty() &&
                  !FieldText(_messageInputField).empty());
}

void SupportMessagePopup::SetSendButton(bool enabled) {
    Engine::Button* send = _sendButton.Get();
    if (!send) return;
    send->SetInteractable(enabled);
    if (uiManager)
        if (AppTextStyles* styles = uiManager->AppTextStyles())
            if (Engine::Text* label = _sendButtonText.Get())
                styles->StylingText(label, enabled ? StyleTypes::BLUE_BUTTON : StyleTypes::BLOCKED_BUTTON);
    if (auto* image = send->gameObject()->GetComponent<Engine::Image>()) {
        const std::optional<Engine::Sprite>& look = enabled ? _enableButtonSprite : _disableButtonSprite;
        // A button without art of its own goes back to none, not to the disabled look.
        image->SetSprite(look ? &*look : nullptr);
    }
}

void SupportMessagePopup::SetError(const std::string& text) {
    Write(_errorText, text);
}

void SupportMessagePopup::SetOutline(const Engine::Ref<Engine::Image>& outline, bool on) {
    if (Engine::Image* mark = outline.Get()) mark->SetEnabled(on);
}

// On failure the step back comes before the error popup is shown, so that it does not apply to
// that popup.
void SupportMessagePopup::UpdateSupportTopicOptions(const std::optional<SupportTopics>& topics) {
    if (!topics) {
        GoBack();
        if (PopsManager* pops = AppAccess::Popups()) pops->ShowDefaultError();
        return;
    }
    // Stored before the dropdown is filled, because CheckSupportTopic and TopicsShown read it. The
    // options are added in the order of the topics, which lets an option's index serve as a
    // topic's index.
    _supportTopics = topics;
    if (Engine::Dropdown* list = _topicSupportDropdown.Get()) {
        std::vector<std::string> texts;
        texts.reserve(topics->topics.size());
        for (const Topic& topic : topics->topics) texts.push_back(topic.text);
        list->ClearOptions();
        list->AddOptions(texts);
        list->SetValueWithoutNotify(0);
        list->RefreshShownValue();
        // The first option may be the match topic: its row follows as for a choice.
        CheckSupportTopic(list->value());
    }
    CheckInputsFilled();
}

// With three topics, index 2 is looked up, while -1 and 3 count as not the match topic and hide
// the row.
void SupportMessagePopup::CheckSupportTopic(int index) {
    bool matchTopic = false;
    if (_supportTopics && index >= 0 && index < static_cast<int>(_supportTopics->topics.size()))
        matchTopic = _supportTopics->topics[static_cast<std::size_t>(index)].id == _supportTopics->idMatch;
    if (Engine::GameObject* row = _matchIDPanel.Get()) row->SetActive(matchTopic);
    if (matchTopic) return;
    SetError("");
    SetOutline(_matchIDOutline, false);
    // SendMessage reads this field even when its row is hidden, so an id left here would be
    // checked and sent with a topic it does not belong to.
    if (Engine::InputField* matchId = _matchIDInputField.Get()) matchId->SetTextWithoutNotify("");
}

void SupportMessagePopup::SendMessage() {
    if (m_sending) return;
    if (!TopicsShown()) {
        Log::Show("SupportMessagePopup: the topics have not arrived; nothing is sent", Log::LogType::WARNING);
        CheckInputsFilled();
        return;
    }
    const std::string message = FieldText(_messageInputField);
    const std::string email = FieldText(_emailInputField);
    const std::string matchId = FieldText(_matchIDInputField);
    const Engine::GameObject* row = _matchIDPanel.Get();
    // The row's own flag is read, the one CheckSupportTopic sets.
    const bool matchRowShown = row && row->activeSelf();

    struct Check {
        bool failed;
        const char* key;
        const Engine::Ref<Engine::Image>* outline;
    };
    // All conditions are evaluated at once, but only the first failure is reported, so the order
    // of the rows sets the priority. With message and e-mail both empty, the player sees the
    // message error alone. An empty match id fails only while its row is shown; one that is filled
    // in must have the right format in either case.
    const Check checks[] = {
        {message.empty() || TextPatterns::IsBlankLine(message), "#POP_CONTACT_ZUV_SUPPORT_ERROR1", nullptr},
        {email.empty(), "#VIEW_LOGIN_ERROR7", &_emailOutline},
        {matchRowShown && matchId.empty(), "#ERROR_SUPPORT_MATCH_ID", &_matchIDOutline},
        {!matchId.empty() && !TextPatterns::IsMatchId(matchId), "#MATCHID_WRONG_FORMAT", &_matchIDOutline},
        {!TextPatterns::IsLooseEmail(email), "#VIEW_LOGIN_ERROR3", &_emailOutline},
    };
    for (const Check& check : checks) {
        if (!check.failed) continue;
        SetError(Text(check.key));
        if (check.outline) SetOutline(*check.outline, true);
        return;
    }

    SetOutline(_emailOutline, false);
    SetOutline(_matchIDOutline, false);
    // TopicsShown passed above, so the list and an option exist. The server call gets the option's
    // text, not the topic's id.
    const Engine::Dropdown* list = _topicSupportDropdown.Get();
    const std::string topic = list->options()[static_cast<std::size_t>(list->value())].text;
    Write(_sendButtonText, Text("#SENDING_MESSAGE", true));
    m_sending = true;
    SetSendButton(false);
    // Kept as a copy, since the field may change before the answer and MessageSent picks its
    // closing text by the id that was sent.
    m_sentMatchId = matchId;
    m_refused = false;

    // The old handler goes first, as m_messageSentId can remember one. The new one is in place,
    // and m_sending set, before the call below, so a result raised during that call is not lost.
    StopListeningMessageSent();
    const Engine::Ref<SupportMessagePopup> self(this);
    m_messageSentId = EventsManager::OnMessageSent.Add([self](bool sent) {
        if (SupportMessagePopup* popup = self.Get()) popup->MessageSent(sent);
    });
    m_listeningMessageSent = true;

    DataManager* data = AppAccess::Data();
    // Noted at the time of sending, because the session may have changed when the answer comes.
    m_sentWithSession = data && data->HasSession();
    if (!data) {
        Log::Show("SupportMessagePopup: no data layer; the message is not sent", Log::LogType::ERROR);
        // Takes the usual failure path: m_refused is still false, so the button is restored and
        // the warning shown.
        MessageSent(false);
        return;
    }
    data->SendSupportMessage(message, email, topic, matchId, [self](const FullLocalizedError& error) {
        if (SupportMessagePopup* popup = self.Get()) popup->OnError(error);
    });
}

// The flag, not the id, tells whether a handler is registered, so repeated calls do no harm.
void SupportMessagePopup::StopListeningMessageSent() {
    if (!m_listeningMessageSent) return;
    EventsManager::OnMessageSent.Remove(m_messageSentId);
    m_listeningMessageSent = false;
}

void SupportMessagePopup::MessageSent(bool sent) {
    // The popup keeps its one listener until the platform UI is left; only the answer to its own
    // send is taken.
    if (!m_sending) return;
    m_sending = false;
    Write(_sendButtonText, Text("#SEND", true));
    SetSendButton(true);
    // A signed-in player keeps the refusal's alert (accepting it opens the popup anew); without a
    // session the warning below replaces it.
    if (!sent && m_refused && m_sentWithSession) return;
    PopsManager* pops = AppAccess::Popups();
    if (!pops) return;
    // Closing comes before the new alert is shown, so that it does not take the alert with it.
    pops->ForceClose(true);
    if (!sent)
        pops->ShowAlertPopup("#WARNING", "#ERROR_ON_SUPPORT_MESSAGE", "#ACCEPT", false);
    else
        pops->ShowAlertPopup("#MESSAGE_SENT_TITLE",
                             m_sentMatchId.empty() ? "#MESSAGE_SENT" : "#REFUND_REGISTERED", "#ACCEPT", true);
}

// Only records and shows the refusal; m_sending and the button stay as they are until MessageSent
// runs. The error code is searched for inside ExtraInfo, so other text may surround it. With a
// limit of 14 days the description is filled with "14", and without a config with "0".
void SupportMessagePopup::OnError(const FullLocalizedError& error) {
    m_refused = true;
    std::string description = error.ErrorDescription;
    if (error.ExtraInfo.find(MATCH_OUTDATED_ERROR_CODE) != std::string::npos) {
        const DataManager* data = AppAccess::Data();
        const ConfigAppData* config = data ? data->AppConfig() : nullptr;
        const int32_t days = config ? config->maxDaysToRequestRefund : 0;
        description = StringUtilities::FormatPlaceholders(description, {std::to_string(days)});
    }
    if (PopsManager* pops = AppAccess::Popups())
        pops->ShowAlertPopupLocalized(Text("#ERROR", true), description, "#ACCEPT", false);
}

void SupportMessagePopup::GoBack() {
    PopUp::GoBack();
    if (PopsManager* pops = AppAccess::Popups()) pops->GoBack();
}

}  // namespace VEDErire
