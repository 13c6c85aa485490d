/*
 * Holds the life cycle shared by popups and passes their keyboard handlers on to ScreenKeyboard.
 * Init takes the manager references once and keeps them until UnSubscribe, after which the next
 * Init takes them again.
 */
#include "Code/UI/Core/PopUp.h"

#include "Code/UI/Core/ScreenKeyboard.h"
#include "Code/UI/Core/ScreenLanguage.h"

namespace VEDErire {

void PopUp::GoBack() {
    m_onClose.Invoke();
    // Listeners serve one closing only, so those of this showing do not fire at the next.
    m_onClose.Clear();
}

void PopUp::Init() {
    // Later showings refresh only the language; references and the exit listener are still in
    // place.
    if (m_cached) {
        SetLanguage();
        return;
    }
    m_cached = true;
    m_unSubscribe.Listen([this] { UnSubscribe(); });
    // Comes before SetLanguage, which reads the language through dataManager.
    TakeReferences();
    SetLanguage();
    useForceClose = false;
}

void PopUp::SubscribeKeyboardGlobalVisibility(KeyboardVisibilityHandler handler) {
    ScreenKeyboard::SubscribeGlobalVisibility(this, std::move(handler));
}

void PopUp::SubscribeTextFieldKeyboardVisibility(Engine::InputField* field,
                                                 KeyboardVisibilityHandler handler) {
    ScreenKeyboard::SubscribeFieldVisibility(field, std::move(handler));
}

// Unlike a view, a popup removes the field's old return handler before setting the new one.
void PopUp::SubscribeKeyboardReturnButton(Engine::InputField* field, ReturnPressedHandler handler) {
    ScreenKeyboard::SubscribeReturnButton(field, std::move(handler), true);
}

void PopUp::UnSubscribeKeyboardReturnButton(Engine::InputField* field) {
    ScreenKeyboard::UnSubscribeReturnButton(field);
}

void PopUp::UnSubscribeKeyboardVisibility(Engine::InputField* field) {
    ScreenKeyboard::UnSubscribeFieldVisibility(field);
}

void PopUp::SetLanguage() {
    playerLanguage = ScreenLanguage(dataManager);
}

void PopUp::UnSubscribe() {
    StopListening();
    playerLanguage.clear();
    ClearReferences();
    m_cached = false;
}

void PopUp::AnalyzeShow() {
    // The event is optional, so an empty one reports nothing.
    if (PopupEvent) PopupEvent->Trigger(Type, true);
}

void PopUp::AnalyzeHide() {
    if (PopupEvent) PopupEvent->Trigger(Type, false);
}

void PopUp::OnDestroy() {
    StopListening();
}

PopUp::~PopUp() {
    StopListening();
}

void PopUp::StopListening() {
    ScreenKeyboard::UnSubscribeGlobalVisibility(this);
    // The listener's callback captures this popup, so it must stop before the popup is destroyed.
    m_unSubscribe.Stop();
}

}  // namespace VEDErire
