/*
 * Shows and hides a message bubble, its popup object and its close button as one. Start wires the
 * button to Hide and then hides everything; OnDestroy unhooks it again. Show, Hide and
 * ShowHideControl all end in SetShown, which keeps _isShow in step with the objects.
 */
#include "Code/UI/Widgets/Tooltip.h"

#include "Code/Core/Log.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void Tooltip::Start() {
    AddListeners();
    Hide();
}

void Tooltip::OnDestroy() {
    RemoveListeners();
}

void Tooltip::AddListeners() {
    // The fallback is stored, so RemoveListeners later finds the same button.
    if (!_closeButton) _closeButton = GetComponent<Engine::Button>();
    if (Engine::Button* close = _closeButton.Get()) {
        close->onClick.Remove(this, &Tooltip::Hide);  // once, however often it is asked
        close->onClick.Add(this, &Tooltip::Hide);
    }
}

void Tooltip::RemoveListeners() {
    if (Engine::Button* close = _closeButton.Get()) close->onClick.Remove(this, &Tooltip::Hide);
}

void Tooltip::SetShown(bool shown) {
    gameObject()->SetActive(shown);
    if (Engine::GameObject* bubble = _popup.Get()) bubble->SetActive(shown);
    // The button may sit outside this object, so it is switched separately.
    if (Engine::Button* close = _closeButton.Get()) close->gameObject()->SetActive(shown);
    _isShow = shown;
}

void Tooltip::Show() {
    SetShown(true);
}

void Tooltip::Hide() {
    SetShown(false);
}

void Tooltip::ShowHideControl() {
    if (_isShow)
        Hide();
    else
        Show();
}

void Tooltip::SetMessage(const std::string& value) {
    Engine::Text* message = _message.Get();
    if (!message) {
        Log::Show("Not found assigned message text", Log::LogType::ERROR);
        return;
    }
    message->SetText(value);
}

}  // namespace VEDErire
