#include "Code/UI/Core/UIManager.h"

#include "Code/Core/EventsManager.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/SideMenuManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Utilities/AppCommonConfig.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"

namespace VEDErire {

UIManager::UIManager() = default;

UIManager::~UIManager() {
    OnUnsubscribe();
}

void UIManager::Init() {
    if (m_initialized) return;
    m_initialized = true;
    const ZUVManager* app = ZUVManager::Instance();
    const SO_VedErireSettings* settings = app ? app->Settings() : nullptr;
    const bool full = !settings || settings->Value.BuildType == BUILD_TYPE::Full;
    m_layoutManager =
        std::make_unique<LayoutManager>(this, (full ? layoutDatabase : layoutDatabaseNoPayments).get());
    m_viewManager = std::make_unique<ViewsManager>(this, viewsDatabase.get());
    m_sideMenuManager = std::make_unique<SideMenuManager>(this, sideMenuDatabase.get());
    m_popsManager = std::make_unique<PopsManager>(this, popupsDatabase.get());
    ZuvEvents::OnZuvMode.Add(this, &UIManager::OnZuvMode);
    EventsManager::OnUnSubscribe.Add(this, &UIManager::OnUnsubscribe);
    m_subscribed = true;
}

AppCommonConfig* UIManager::AppCommonConfig() const {
    return gameObject()->GetComponent<VEDErire::AppCommonConfig>();
}

AppTextStyles* UIManager::AppTextStyles() const {
    return gameObject()->GetComponent<VEDErire::AppTextStyles>();
}

Engine::Transform* UIManager::PoolTransform() const {
    if (Engine::RectTransform* pool = poolDeployArea.Get()) return pool;
    return transform();
}

Engine::CanvasScaler* UIManager::canvasScaler() const {
    if (Engine::Canvas* own = canvas.Get())
        if (auto* scaler = own->GetComponent<Engine::CanvasScaler>()) return scaler;
    return GetComponent<Engine::CanvasScaler>();
}

float UIManager::ReferenceWidth() const {
    if (Engine::CanvasScaler* scaler = canvasScaler()) return scaler->referenceResolution.x;
    auto* own = dynamic_cast<Engine::RectTransform*>(transform());
    return own ? own->rect().width : 0.0f;
}

void UIManager::OnDestroy() {
    OnUnsubscribe();
}

void UIManager::OnZuvMode() {
    ShowAllUI();
}

void UIManager::OnUnsubscribe() {
    if (!m_subscribed) return;
    ZuvEvents::OnZuvMode.Remove(this, &UIManager::OnZuvMode);
    EventsManager::OnUnSubscribe.Remove(this, &UIManager::OnUnsubscribe);
    if (m_viewManager) m_viewManager->UnsuscribeAll();
    m_subscribed = false;
}

void UIManager::HideAllUI() {
    m_allHidden = true;
    if (m_layoutManager) m_layoutManager->HideAll();
    if (m_viewManager) m_viewManager->ForceClose();
}

void UIManager::ShowAllUI() {
    m_allHidden = false;
    if (m_layoutManager) m_layoutManager->ShowAll();
    if (m_viewManager) m_viewManager->ShowAll();
}

void UIManager::OnNetworkConnectionTurnedOn() {
    m_networkChanges.push_back(true);
    if (m_viewManager) m_viewManager->OnNetworkConnectionTurnedOn();
    if (m_sideMenuManager) m_sideMenuManager->OnNetworkConnectionTurnedOn();
}

void UIManager::OnNetworkConnectionTurnedOff() {
    m_networkChanges.push_back(false);
    if (m_viewManager) m_viewManager->OnNetworkConnectionTurnedOff();
    if (m_sideMenuManager) m_sideMenuManager->OnNetworkConnectionTurnedOff();
}

}  // namespace VEDErire
