/*
 * Asks the player for one line of text and publishes it as an event. Init resets the field and
 * wires the buttons, Populate fills in the texts and starts watching the field, and each change
 * then runs UpdateButtonState. Send and GoBack both end in the manager's GoBack, but only Send
 * raises the text. The subscription to EventsManager::OnUnSubscribe outlasts a single showing, so
 * a flag tracks it until StopListening.
 */
#include "Code/UI/Popups/InputPopup.h"

#include "Code/Core/EventsManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Popups/PopupArguments.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

InputPopup::~InputPopup() {
    StopListening();
}

void InputPopup::Awake() {
    UpdateButtonState();
}

void InputPopup::Init() {
    PopUp::Init();
    // Init can run again on the same object, so the old handlers are cleared to keep one press
    // from acting twice.
    ClearListeners();
    SetText({});
    if (Engine::Button* close = closeButton.Get()) close->onClick.Add(this, &InputPopup::GoBack);
    if (Engine::Button* send = sendButton.Get()) send->onClick.Add(this, &InputPopup::Send);
    UpdateButtonState();
    if (!m_listeningUnSubscribe) {
        EventsManager::OnUnSubscribe.Add(this, &InputPopup::UnsucribeAll);
        m_listeningUnSubscribe = true;
    }
}

void InputPopup::ClearListeners() {
    if (Engine::Button* send = sendButton.Get()) send->onClick.Clear();
    if (Engine::Button* close = closeButton.Get()) close->onClick.Clear();
}

void InputPopup::Populate(const std::vector<std::any>& args) {
    if (Engine::Text* message = messageText.Get()) message->SetText({});
    if (Engine::Text* title = headerTitle.Get()) title->SetText(PopupArguments::Text(args, 0));
    // With fewer than three elements the field keeps its content, which is empty after Init.
    if (args.size() >= 3) SetText(PopupArguments::Text(args, 2));
    if (Engine::Text* message = messageText.Get()) message->SetText(PopupArguments::Text(args, 1));
    if (Engine::InputField* field = inputField.Get()) {
        // Once per field, however often the popup is shown.
        field->onValueChanged.Remove(this, &InputPopup::CheckInput);
        field->onValueChanged.Add(this, &InputPopup::CheckInput);
    }
    // Needed after the initial text, which may have been set before CheckInput was listening.
    UpdateButtonState();
}

void InputPopup::GoBack() {
    PopUp::GoBack();
    SetText({});
    UpdateButtonState();
    if (PopsManager* pops = popupsManager) pops->GoBack();
}

void InputPopup::Send() {
    // Copied before the event, so the listeners' text does not depend on what they do to the
    // field. Without a field an empty string is sent.
    const std::string text = inputField ? inputField->text() : std::string();
    UIEvents::Trigger_InputSent(text);
    if (PopsManager* pops = popupsManager) pops->GoBack();
}

void InputPopup::CheckInput(const std::string& /*text*/) {
    UpdateButtonState();
}

void InputPopup::UpdateButtonState() {
    // A missing field counts as empty and leaves the button disabled.
    if (Engine::Button* send = sendButton.Get())
        send->SetInteractable(inputField && !inputField->text().empty());
}

void InputPopup::UnsucribeAll() {
    StopListening();
    ClearListeners();
}

void InputPopup::OnDestroy() {
    StopListening();
    PopUp::OnDestroy();
}

void InputPopup::SetText(std::string text) {
    if (Engine::InputField* field = inputField.Get()) field->SetText(std::move(text));
}

void InputPopup::StopListening() {
    // The flag makes this harmless to repeat: UnsucribeAll, OnDestroy and the destructor may all
    // reach it.
    if (!m_listeningUnSubscribe) return;
    EventsManager::OnUnSubscribe.Remove(this, &InputPopup::UnsucribeAll);
    m_listeningUnSubscribe = false;
}

}  // namespace VEDErire
