#include "Code/UI/Popups/UnexpectedErrorPopup.h"

#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopsManager.h"

namespace VEDErire {

UnexpectedErrorPopup::~UnexpectedErrorPopup() {
    UnSubscribePopupCallback();
}

PopsManager* UnexpectedErrorPopup::popupsManager() const {
    ZUVManager* app = ZUVManager::Instance();
    return app && app->GetUIManager() ? app->PopsManager() : nullptr;
}

void UnexpectedErrorPopup::ShowUnexpectedErrorPopup(std::function<void()> onPopupClosed) {
    PopsManager* pops = popupsManager();
    if (!pops) {
        Log::Show(
            "UnexpectedErrorPopup: no lobby UI; the error alert is not shown and the call is not repeated",
            Log::LogType::WARNING);
        return;
    }
    pops->ForceClose(false);
    pops->ShowAlertPopup(TITLE, TEXT, BUTTON, false);
    UnSubscribePopupCallback();
    PopUp* alert = pops->Current();
    if (!alert || !onPopupClosed) return;
    m_closedPopup = alert;
    // The hook is spent once it has run; the action may end this object's owner, so it runs last.
    m_closeId = alert->OnClose().Add([this, action = std::move(onPopupClosed)] {
        m_closedPopup = nullptr;
        m_closeId = 0;
        action();
    });
}

void UnexpectedErrorPopup::UnSubscribePopupCallback() {
    // The alert's close list empties itself once it has run; removing an id it no longer holds
    // does nothing.
    if (PopUp* alert = m_closedPopup.Get(); alert && m_closeId) alert->OnClose().Remove(m_closeId);
    m_closedPopup = nullptr;
    m_closeId = 0;
}

}  // namespace VEDErire
