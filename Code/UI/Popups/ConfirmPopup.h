#pragma once

#include <any>
#include <string>
#include <vector>

#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Popups/AlertPopup.h"
#include "Engine/Core/Event.h"

namespace VEDErire {

// The stock confirmation ("Confirm"): a question with a confirm button, an optional close button
// (its back action) and an optional decline button (its own action, which closes the dialog
// itself). Populated with [title, text, confirm caption, confirm handler, back action, show close,
// show decline, decline action, decline caption]; five or six elements leave the buttons they do
// not name as the last showing left them.
//
// The confirm handler listens on UIEvents::OnConfirmSent for one showing: it runs at most once,
// and a new showing drops the handler of one that ended another way (replaced by another popup,
// declined), so that it cannot answer a later dialog. A showing reopened from the popup history
// keeps its handler and still answers.
class ConfirmPopup : public AlertPopup {
public:
    ~ConfirmPopup() override;

    // The alert's, then the confirm button confirms again.
    void Init() override;
    void Populate(const std::vector<std::any>& args) override;
    // The close button: the back action, and the showing ends without an answer.
    void GoBack() override;
    // The confirm button: closes, then runs the confirm handler.
    void GoTo();
    // The platform UI is left.
    void UnsubscribeAll();
    void OnDestroy() override;

    Engine::Ref<Engine::Button> _declineButton;
    Engine::Ref<Engine::Text> _declineButtonText;
    // Run when the dialog is closed without confirming; emptied when a showing ends.
    Engine::Event<> backEvent;
    // The confirm handler of the current showing (empty when it has none).
    UIEvents::ConfirmSent _confirmSentEvent;

    // Whether the current showing's handler still listens (for the tests).
    bool HasConfirmHandler() const { return m_confirmSentId != 0; }

private:
    void DropConfirmSentEvent();
    // The showing that was on when an answer began is over: its handler and back actions go,
    // unless the answer itself populated the dialog for a new showing.
    void EndShowing(unsigned showing);
    void StopListening();

    Engine::Event<>::Id m_confirmSentId = 0;
    unsigned m_showing = 0;
    bool m_listeningUnSubscribe = false;
};

}  // namespace VEDErire
