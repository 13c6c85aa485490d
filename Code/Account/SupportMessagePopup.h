#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Code/Server/ServerPlayerCallsServicesJson.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/ScreenReferences.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class Dropdown;
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace Engine

namespace VEDErire {

struct FullLocalizedError;

// The popup "Support Message": the player picks one of the server's support topics, gives an
// e-mail address and a message and, for the match topic, the match id (a refund request). Works
// signed in or not. Sending stays off until the topics are shown, so a topic is always read from
// a real option. The typed texts are never logged.
class SupportMessagePopup : public PopUp {
public:
    // The server's code for a refund asked after its window closed.
    static constexpr const char* MATCH_OUTDATED_ERROR_CODE = "match_outdated";

    // The labelled fields, the topic list, the match-id row and the send button.
    static Engine::Template PlaceholderTemplate();

    Engine::Ref<Engine::Text> _titleLabel;
    Engine::Ref<Engine::Text> _emailLabel;
    Engine::Ref<Engine::Text> _errorText;
    Engine::Ref<Engine::Text> _topicLabel;
    Engine::Ref<Engine::Text> _matchIdLabel;
    Engine::Ref<Engine::Text> _messageLabel;
    Engine::Ref<Engine::Dropdown> _topicSupportDropdown;
    Engine::Ref<Engine::GameObject> _matchIDPanel;
    Engine::Ref<Engine::InputField> _emailInputField;
    Engine::Ref<Engine::InputField> _matchIDInputField;
    Engine::Ref<Engine::InputField> _messageInputField;
    Engine::Ref<Engine::Text> _emailPlaceholderText;
    Engine::Ref<Engine::Text> _messagePlaceholderText;
    // The error marks: shown by their enabled flag.
    Engine::Ref<Engine::Image> _emailOutline;
    Engine::Ref<Engine::Image> _matchIDOutline;
    Engine::Ref<Engine::Button> _sendButton;
    Engine::Ref<Engine::Text> _sendButtonText;
    std::optional<Engine::Sprite> _disableButtonSprite;
    std::optional<Engine::Sprite> _enableButtonSprite;

    std::optional<SupportTopics> _supportTopics;

    void Init() override;
    void Localize() override;
    void ClearListeners() override;
    // [0] a title (shown in upper case), [1] a placeholder for the message; both optional.
    void Populate(const std::vector<std::any>& args) override;
    void GoBack() override;

    // The checks in their order; the first failure goes to the error line, else the message goes.
    void SendMessage();
    // The match-id row follows the chosen topic.
    void CheckSupportTopic(int index);
    // The topics' answer; none when the request failed.
    void UpdateSupportTopicOptions(const std::optional<SupportTopics>& topics);
    // EventsManager::OnMessageSent.
    void MessageSent(bool sent);
    // The server's refusal, translated.
    void OnError(const FullLocalizedError& error);
    // Send is on exactly when the topics are shown and the e-mail and the message are filled in.
    void CheckInputsFilled();
    bool TopicsShown() const;
    bool IsSending() const { return m_sending; }

private:
    void AddListeners();
    void RemoveFieldListeners();
    void SetError(const std::string& text);
    void SetSendButton(bool enabled);
    void SetOutline(const Engine::Ref<Engine::Image>& outline, bool on);
    void StopListeningMessageSent();
    void OnUnSubscribe();
    void OnMessageChanged(const std::string&);
    void OnFieldEndEdit(const std::string&);
    std::string FieldText(const Engine::Ref<Engine::InputField>& field) const;

    UnSubscribeListener m_unSubscribe;
    std::uint64_t m_messageSentId = 0;
    bool m_listeningMessageSent = false;
    bool m_sending = false;
    std::string m_sentMatchId;
    bool m_sentWithSession = false;
    bool m_refused = false;
    bool m_looksTaken = false;
};

}  // namespace VEDErire
