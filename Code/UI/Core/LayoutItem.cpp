#include "Code/UI/Core/LayoutItem.h"

#include "Code/Core/EventsManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/ScreenLanguage.h"
#include "Code/UI/Core/UIManager.h"

namespace VEDErire {

void LayoutItem::Init() {
    if (m_cached) return;
    m_cached = true;
    if (!m_subscribed) {
        EventsManager::OnUnSubscribe.Add(this, &LayoutItem::UnSuscribe);
        m_subscribed = true;
    }
    zUVManager = ZUVManager::Instance();
    if (zUVManager) {
        uiManager = zUVManager->GetUIManager();
        localizationManager = zUVManager->GetLocalizationManager();
        dataManager = zUVManager->GetDataManager();
        errorManger = zUVManager->GetErrorManager();
        validator = zUVManager->GetValidator();
    }
    if (uiManager) {
        viewsManager = uiManager->viewManager();
        layoutManager = uiManager->layoutManager();
        popupsManager = uiManager->popsManager();
        sideMenuManager = uiManager->sideMenuManager();
    }
    SetLanguage();
}

void LayoutItem::UnSuscribe() {
    StopListening();
    playerLanguage.clear();
    zUVManager = nullptr;
    uiManager = nullptr;
    viewsManager = nullptr;
    localizationManager = nullptr;
    layoutManager = nullptr;
    dataManager = nullptr;
    errorManger = nullptr;
    popupsManager = nullptr;
    sideMenuManager = nullptr;
    validator = nullptr;
    m_cached = false;
}

void LayoutItem::SetLanguage() {
    playerLanguage = ScreenLanguage(dataManager);
}

void LayoutItem::OnDestroy() {
    StopListening();
}

LayoutItem::~LayoutItem() {
    StopListening();
}

void LayoutItem::StopListening() {
    if (!m_subscribed) return;
    EventsManager::OnUnSubscribe.Remove(this, &LayoutItem::UnSuscribe);
    m_subscribed = false;
}

}  // namespace VEDErire
