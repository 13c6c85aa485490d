#pragma once

#include <functional>

#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"

namespace VEDErire {

class PopsManager;
class PopUp;

// The "data could not be loaded" alert of a retried server call: closing the alert runs the
// action the call hands over (its restart). Outside the lobby (no UI manager) it shows nothing and
// never runs the action, so no call is repeated behind the player's back.
class UnexpectedErrorPopup {
public:
    static constexpr const char* TITLE = "#DATA_COULD_NOT_BE_LOADED";
    static constexpr const char* TEXT = "#AN_ERROR_HAS_OCURRED";
    static constexpr const char* BUTTON = "#ACCEPT";

    UnexpectedErrorPopup() = default;
    ~UnexpectedErrorPopup();
    UnexpectedErrorPopup(const UnexpectedErrorPopup&) = delete;
    UnexpectedErrorPopup& operator=(const UnexpectedErrorPopup&) = delete;

    // Closes any popup and shows the alert; onPopupClosed runs once when it is closed.
    void ShowUnexpectedErrorPopup(std::function<void()> onPopupClosed);
    // Takes the action this object added off the alert it was added to, if that alert still has it.
    void UnSubscribePopupCallback();

    // The popups manager of the lobby that is open now; none outside the lobby. It is looked up at
    // each use: a call can outlive the lobby that was open when it was made.
    PopsManager* popupsManager() const;
    bool IsWaitingForClose() const { return m_closeId != 0 && m_closedPopup; }

private:
    Engine::Ref<PopUp> m_closedPopup;
    Engine::Event<>::Id m_closeId = 0;
};

}  // namespace VEDErire
