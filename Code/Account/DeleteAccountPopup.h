#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/ScreenReferences.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace Engine

namespace VEDErire {

// The popup "Delete Account": the player types the confirmation word, the deletion request goes
// to the server and a completion panel is shown. The device keeps its session: the player stays
// signed in until signing out.
class DeleteAccountPopup : public PopUp {
public:
    static Engine::Template PlaceholderTemplate();

    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Button> m_goBackButton;
    Engine::Ref<Engine::Text> _infoText;
    Engine::Ref<Engine::Text> _descriptionText;
    Engine::Ref<Engine::Text> _buttonText;
    Engine::Ref<Engine::Text> _inputDescriptionText;
    Engine::Ref<Engine::Text> _CompletedText;
    Engine::Ref<Engine::Text> _confirmText;
    Engine::Ref<Engine::Text> _inputFieldPlaceholder;
    Engine::Ref<Engine::Button> _sendButton;
    Engine::Ref<Engine::Button> _backCompleteButton;
    Engine::Ref<Engine::InputField> _inputField;
    Engine::Ref<Engine::GameObject> _CompletePanel;
    Engine::Ref<Engine::GameObject> _InfoPanel;
    std::optional<Engine::Sprite> _disableButtonSprite;
    std::optional<Engine::Sprite> _enableButtonSprite;

    void Init() override;
    void Localize() override;
    void ClearListeners() override;
    void Populate(const std::vector<std::any>& /*args*/) override {}
    void GoBack() override;

    // Send is on exactly when the text, in lower case, is the localized confirmation word.
    void CheckInputText(const std::string& text);
    void SendConfirmation();
    void OnDeleteUser(bool deleted);

    bool CompletionShown() const;

private:
    void OnUnSubscribe();

    UnSubscribeListener m_unSubscribe;
    bool m_looksTaken = false;
};

}  // namespace VEDErire
