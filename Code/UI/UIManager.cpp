/*
 * Keeps the lobby's pool of views and the state of its root component. Opening a view hides the
 * current one, shows the pooled one and records its type in the history. Init subscribes the
 * manager to two static events, and either the unsubscribe event or destruction removes both.
 */
#include "Code/UI/UIManager.h"

#include "Code/Core/EventsManager.h"
#include "Code/Core/ZuvEvents.h"

namespace VEDErire {

View* ViewsManager::GetView(const std::string& type) {
    // The map's lookup adds an empty slot for a new type. Views are held by pointer, so
    // currentView stays valid as the map grows.
    auto& slot = m_views[type];
    if (!slot) {
        slot = std::make_unique<View>();
        slot->type = type;
    }
    return slot.get();
}

void ViewsManager::OpenView(const std::string& type, bool /*isNew*/, bool /*clearFriendId*/) {
    if (currentView) currentView->visible = false;
    currentView = GetView(type);
    currentView->visible = true;
    currentType = type;
    // Reopening a type adds it again, and ForceCloseCurrent leaves the history as it is.
    history.push_back(type);
}

void ViewsManager::ForceCloseCurrent() {
    if (currentView) currentView->visible = false;
    currentView = nullptr;
    currentType.clear();
}

void UIManager::Init() {
    if (m_initialized) return;
    m_initialized = true;
    ZuvEvents::OnZuvMode.Add(this, &UIManager::OnZuvMode);
    EventsManager::OnUnSubscribe.Add(this, &UIManager::OnUnsubscribe);
    m_subscribed = true;
}

void UIManager::OnDestroy() {
    OnUnsubscribe();
}

void UIManager::OnZuvMode() {
    ShowAllUI();
}

void UIManager::OnUnsubscribe() {
    // Both the event and OnDestroy can lead here; the flag makes the second call do nothing.
    // m_initialized stays true, so Init won't subscribe again.
    if (!m_subscribed) return;
    ZuvEvents::OnZuvMode.Remove(this, &UIManager::OnZuvMode);
    EventsManager::OnUnSubscribe.Remove(this, &UIManager::OnUnsubscribe);
    m_subscribed = false;
}

void UIManager::HideAllUI() {
    m_allHidden = true;
    viewManager.ForceCloseCurrent();
}

void UIManager::ShowAllUI() {
    // Only the flag is cleared: the view closed by HideAllUI stays closed until OpenView is
    // called.
    m_allHidden = false;
}

void UIManager::OnNetworkConnectionTurnedOn() {
    m_networkChanges.push_back(true);
}

void UIManager::OnNetworkConnectionTurnedOff() {
    m_networkChanges.push_back(false);
}

}  // namespace VEDErire
