#pragma once

#include <any>
#include <string>
#include <vector>

#include "Code/UI/Core/PopUp.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Button;
class InputField;
class Text;
}  // namespace Engine

namespace VEDErire {

// The stock one-line input ("Input"): populated with [title, message, initial text (optional)].
// The send button, enabled only while the text is not empty, raises UIEvents::OnInputSent with
// the text; the close button runs the close list. Callers listen to both before populating.
class InputPopup : public PopUp {
public:
    ~InputPopup() override;

    void Awake() override;
    void Init() override;
    void Localize() override {}
    void ClearListeners() override;
    void Populate(const std::vector<std::any>& args) override;
    void GoBack() override;
    void Send();
    void CheckInput(const std::string& text);
    void UpdateButtonState();
    // The platform UI is left.
    void UnsucribeAll();
    void OnDestroy() override;

    Engine::Ref<Engine::Text> headerTitle;
    Engine::Ref<Engine::Text> messageText;
    Engine::Ref<Engine::Button> sendButton;
    Engine::Ref<Engine::InputField> inputField;

private:
    void SetText(std::string text);
    void StopListening();

    bool m_listeningUnSubscribe = false;
};

}  // namespace VEDErire
