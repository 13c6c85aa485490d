#include "Code/UI/Core/UIManager.h"

#include "Code/Core/EventsManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

namespace VEDErire {

UIManager::UIManager() : m_viewManager(std::make_unique<ViewsManager>()) {}

UIManager::~UIManager() {
    OnUnsubscribe();
}

void UIManager::Init() {
    if (m_initialized) return;
    m_initialized = true;
    m_popsManager = std::make_unique<PopsManager>(this, popupsDatabase.get());
    ZuvEvents::OnZuvMode.Add(this, &UIManager::OnZuvMode);
    EventsManager::OnUnSubscribe.Add(this, &UIManager::OnUnsubscribe);
    m_subscribed = true;
}

Engine::Transform* UIManager::PoolTransform() const {
    if (Engine::RectTransform* pool = poolDeployArea.Get()) return pool;
    return transform();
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
    m_subscribed = false;
}

void UIManager::HideAllUI() {
    m_allHidden = true;
    m_viewManager->ForceClose();
}

void UIManager::ShowAllUI() {
    m_allHidden = false;
}

void UIManager::OnNetworkConnectionTurnedOn() {
    m_networkChanges.push_back(true);
}

void UIManager::OnNetworkConnectionTurnedOff() {
    m_networkChanges.push_back(false);
}

}  // namespace VEDErire
