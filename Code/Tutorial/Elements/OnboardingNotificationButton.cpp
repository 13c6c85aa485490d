/*
 * Shows a badge on a bar button until the page behind it is opened. Awake hides the plain badge
 * and looks for a number icon, and ActiveOnboardingNotification lights whichever of the two the
 * button has. OnGoLayout, subscribed in Start and dropped in OnDestroy, reports the visit and
 * clears the badge. It compares the current page's type with _layoutType, so each button can
 * listen to the same page event and react to its own page.
 */
#include "Code/Tutorial/Elements/OnboardingNotificationButton.h"

#include "Code/Account/NotificationNumberIcon.h"
#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/GameObject.h"

namespace VEDErire {

namespace {

// Null when the app or its data manager is missing; OnGoLayout then returns without reporting or
// touching the badge.
LocalDataManager* StoredPreferences() {
    ZUVManager* app = ZUVManager::Instance();
    DataManager* data = app ? app->GetDataManager() : nullptr;
    return data ? data->GetLocalData() : nullptr;
}

// Returns an empty string when a manager in the chain is missing, which doesn't match a button
// that has a page type set.
std::string CurrentPageType() {
    ZUVManager* app = ZUVManager::Instance();
    UIManager* ui = app ? app->GetUIManager() : nullptr;
    ViewsManager* views = ui ? ui->viewManager() : nullptr;
    return views ? views->CurrentType() : std::string();
}

}  // namespace

void OnboardingNotificationButton::Awake() {
    _notificationNumberIcon = GetComponentInChildren<NotificationNumberIcon>(true);
    if (Engine::GameObject* badge = _notificationIcon.Get()) badge->SetActive(false);
}

void OnboardingNotificationButton::Start() {
    // Listening from the first frame puts the check after the views manager's own page change,
    // which the lobby subscribes while it deploys, after the bar.
    if (m_goLayoutId) UIEvents::OnGoLayout.Remove(m_goLayoutId);
    // The lambda captures this, so the id must be kept for OnDestroy: a listener left behind would
    // call into a destroyed object.
    m_goLayoutId = UIEvents::OnGoLayout.Add([this](int index) { OnGoLayout(index); });
}

void OnboardingNotificationButton::OnDestroy() {
    if (m_goLayoutId) UIEvents::OnGoLayout.Remove(m_goLayoutId);
    m_goLayoutId = 0;
}

// The number icon takes precedence and goes through UpdateNotificationIconView, which keeps it off
// while the player is already on the page. The plain badge is switched on directly.
void OnboardingNotificationButton::ActiveOnboardingNotification() {
    if (_notificationNumberIcon) {
        UpdateNotificationIconView(1);
    } else if (Engine::GameObject* badge = _notificationIcon.Get()) {
        badge->SetActive(true);
    }
}

// A count of 1 lights the icon on another page; 1 on the button's own page, or 0 anywhere, turns
// it off.
void OnboardingNotificationButton::UpdateNotificationIconView(int notificationsNumber) {
    NotificationNumberIcon* number = _notificationNumberIcon.Get();
    if (!number) return;
    if (notificationsNumber > 0 && CurrentPageType() != _layoutType) {
        number->ActiveIcon(true);
        number->UpdateNotificationNumber(notificationsNumber);
    } else {
        number->ActiveIcon(false);
    }
}

void OnboardingNotificationButton::OnGoLayout(int index) {
    LocalDataManager* local = StoredPreferences();
    if (!local) return;
    // Index 4 is reported as "Leagues" and counts as new while either of its two tutorials is
    // unseen, so having seen just one still sends the event. The type check keeps buttons of other
    // pages from reacting.
    if (index == 4) {
        if ((!local->GetLeagueRealTutorialHasBeenSeen() || !local->GetLeagueFakeTutorialHasBeenSeen()) &&
            CurrentPageType() == _layoutType) {
            SendEngagementEvent("Leagues");
            if (Engine::GameObject* badge = _notificationIcon.Get()) badge->SetActive(false);
        }
    } else if (index == 0) {
        // Index 0 is reported as "History" and depends on a single flag.
        if (!local->GetHistoryTutorialHasBeenSeen() && CurrentPageType() == _layoutType) {
            SendEngagementEvent("History");
            if (NotificationNumberIcon* number = _notificationNumberIcon.Get())
                number->ActiveIcon(false);
            else if (Engine::GameObject* badge = _notificationIcon.Get())
                badge->SetActive(false);
        }
    }
}

// Without analytics the event is dropped silently. The event name is the same for each page; the
// SCREEN property tells them apart.
void OnboardingNotificationButton::SendEngagementEvent(const std::string& screenName) {
    ZUVManager* app = ZUVManager::Instance();
    AnalyticsConnector* analytics = app ? app->analytics() : nullptr;
    if (!analytics) return;
    analytics->SendEngagementCustomNameWithPropertiesEvent(EVENT_NAME, {{SCREEN, AnalyticsValue(screenName)}},
                                                           false, false);
}

}  // namespace VEDErire
