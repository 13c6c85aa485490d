/*
 * Fills and empties a screen's set of manager pointers, and keeps its single handler on
 * OnUnSubscribe. The pointers are borrowed: clearing them resets the fields and frees nothing.
 */
#include "Code/UI/Core/ScreenReferences.h"

#include "Code/Core/EventsManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/UIManager.h"

namespace VEDErire {

void ScreenReferences::TakeReferences() {
    zUVManager = ZUVManager::Instance();
    if (zUVManager) {
        uiManager = zUVManager->GetUIManager();
        localizationManager = zUVManager->GetLocalizationManager();
        dataManager = zUVManager->GetDataManager();
        errorManger = zUVManager->GetErrorManager();
        validator = zUVManager->GetValidator();
        dispatcher = zUVManager->GetDispatcher();
    }
    // Tests the field, not the app manager, so without a UI manager these four keep the values
    // they had.
    if (uiManager) {
        viewsManager = uiManager->viewManager();
        popupsManager = uiManager->popsManager();
        sideMenuManager = uiManager->sideMenuManager();
        layoutManager = uiManager->layoutManager();
    }
}

void ScreenReferences::ClearReferences() {
    *this = ScreenReferences{};
}

void UnSubscribeListener::Listen(std::function<void()> handler) {
    // A second call drops its handler and keeps the first, so m_id always names the one handler
    // that Stop has to remove.
    if (m_listening) return;
    m_id = EventsManager::OnUnSubscribe.Add(std::move(handler));
    m_listening = true;
}

void UnSubscribeListener::Stop() {
    if (!m_listening) return;
    EventsManager::OnUnSubscribe.Remove(m_id);
    m_listening = false;
}

}  // namespace VEDErire
