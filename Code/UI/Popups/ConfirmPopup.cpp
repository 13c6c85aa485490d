/*
 * Turns the alert into a question with a confirm, a back and an optional decline action. Populate
 * registers the confirm handler on the shared event UIEvents::OnConfirmSent and stores the back
 * action. GoTo then raises that event, while GoBack runs the back action and drops the handler
 * unheard. Handlers may open this same dialog again, so both compare showing numbers and handler
 * ids before they clean up.
 */
#include "Code/UI/Popups/ConfirmPopup.h"

#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Popups/PopupArguments.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

// Repeats the work of OnDestroy for a dialog destroyed without it. Both helpers do nothing the
// second time.
ConfirmPopup::~ConfirmPopup() {
    StopListening();
    DropConfirmSentEvent();
}

void ConfirmPopup::Init() {
    AlertPopup::Init();
    // Init may run for every showing; the flag keeps it to one registration.
    if (!m_listeningUnSubscribe) {
        EventsManager::OnUnSubscribe.Add(this, &ConfirmPopup::UnsubscribeAll);
        m_listeningUnSubscribe = true;
    }
    // The alert's Init points the button at GoBack (the back action); a showing that waited
    // behind another popup, or that the history reopens, is populated already and must confirm.
    if (Engine::Button* button = _confirmButton.Get()) {
        button->onClick.Clear();
        button->onClick.Add(this, &ConfirmPopup::GoTo);
    }
}

void ConfirmPopup::Populate(const std::vector<std::any>& args) {
    const std::size_t count = args.size();
    // The decline button's visibility, action and caption (arguments 6 to 8) come only together,
    // so 7 or 8 arguments would be an incomplete set. Refused before anything is changed.
    if (count < 5 || count == 7 || count == 8) {
        Log::Show("ConfirmPopup: a list of " + std::to_string(count) +
                      " arguments is not accepted (5, 6, or 9 and more); the dialog is left as it was",
                  Log::LogType::ERROR);
        return;
    }
    // A new showing: what an earlier one left behind does not answer for it.
    ++m_showing;
    DropConfirmSentEvent();
    backEvent.Clear();

    if (Engine::Button* button = _confirmButton.Get()) {
        button->onClick.Clear();
        button->onClick.Add(this, &ConfirmPopup::GoTo);
    }
    SetLabel(_titleText.Get(), PopupArguments::Text(args, 0));
    SetLabel(_descriptionText.Get(), PopupArguments::Text(args, 1));
    SetLabel(_confirmButtonText.Get(), PopupArguments::Text(args, 2));
    if (UIEvents::ConfirmSent handler = PopupArguments::Action(args, 3)) {
        _confirmSentEvent = handler;
        m_confirmSentId = UIEvents::OnConfirmSent.Add(std::move(handler));
    }
    if (std::function<void()> back = PopupArguments::Action(args, 4)) backEvent.Add(std::move(back));
    // With five arguments the close button keeps the visibility it had.
    if (count >= 6)
        if (Engine::Button* close = closeButton.Get())
            close->gameObject()->SetActive(PopupArguments::Flag(args, 5));
    if (count >= 9) {
        if (Engine::Button* decline = _declineButton.Get()) {
            decline->gameObject()->SetActive(PopupArguments::Flag(args, 6));
            decline->onClick.Clear();
            if (std::function<void()> action = PopupArguments::Action(args, 7))
                decline->onClick.Add(std::move(action));
        }
        SetLabel(_declineButtonText.Get(), PopupArguments::Text(args, 8));
    }
}

void ConfirmPopup::GoTo() {
    const unsigned showing = m_showing;
    const Engine::Event<>::Id handler = m_confirmSentId;
    // Leaves before the handlers run, so a dialog they open is not the one closed by this call.
    if (PopsManager* pops = popupsManager) pops->GoBack();
    UIEvents::Trigger_ConfirmSent();
    // Removed by its id: a handler that opened this dialog again has its own showing now.
    UIEvents::OnConfirmSent.Remove(handler);
    if (m_confirmSentId == handler) m_confirmSentId = 0;
    EndShowing(showing);
}

void ConfirmPopup::GoBack() {
    const unsigned showing = m_showing;
    const Engine::Event<>::Id handler = m_confirmSentId;
    backEvent.Invoke();
    UIEvents::OnConfirmSent.Remove(handler);
    if (m_confirmSentId == handler) m_confirmSentId = 0;
    EndShowing(showing);
    if (PopsManager* pops = popupsManager) pops->GoBack();
}

void ConfirmPopup::EndShowing(unsigned showing) {
    // If showing 4 was answered and its handler populated the dialog again, m_showing is 5 and the
    // new back action must survive.
    if (m_showing != showing) return;
    _confirmSentEvent = nullptr;
    backEvent.Clear();
}

void ConfirmPopup::UnsubscribeAll() {
    StopListening();
    DropConfirmSentEvent();
    backEvent.Clear();
    ClearListeners();
}

void ConfirmPopup::OnDestroy() {
    StopListening();
    DropConfirmSentEvent();
    AlertPopup::OnDestroy();
}

void ConfirmPopup::DropConfirmSentEvent() {
    // An id of 0 means that no handler is registered.
    if (m_confirmSentId) UIEvents::OnConfirmSent.Remove(m_confirmSentId);
    m_confirmSentId = 0;
    _confirmSentEvent = nullptr;
}

void ConfirmPopup::StopListening() {
    if (!m_listeningUnSubscribe) return;
    EventsManager::OnUnSubscribe.Remove(this, &ConfirmPopup::UnsubscribeAll);
    m_listeningUnSubscribe = false;
}

}  // namespace VEDErire
