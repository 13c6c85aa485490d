#include "Code/UI/UnexpectedErrorPopup.h"

namespace VEDErire {

void UnexpectedErrorPopup::ShowUnexpectedErrorPopup(std::function<void()> onClosed) {
    ++m_requests;
    // The popup manager comes with the lobby's user interface; until then nothing is shown
    // and nothing is hooked, so no call is repeated behind the player's back.
    if (!m_popsManager) return;
    m_onClosed = std::move(onClosed);
}

void UnexpectedErrorPopup::UnSubscribePopupCallback() {
    m_onClosed = nullptr;
}

}  // namespace VEDErire
