/*
 * Builds the offers button's badge and countdown and keeps them in step with the loyalty data.
 * CheckNotification is the hub: notification updates, clicks, the loaded-data event and moves to
 * another layout lead to it, and it either considers the badge or hides it and starts a countdown.
 * When the countdown finishes, EndChrono starts ReloadLater, which waits, asks for the loyalty
 * data and hands the reply to LoadedLoyaltyData. That method stores the data and raises the
 * loaded-data event, which brings control back to CheckNotification.
 */
#include "Code/UI/Shell/OfferLayoutButton.h"

#include <chrono>

#include "Code/Account/NotificationManager.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Offers/LoyaltyVisualization.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

LoyaltyVisualization* Loyalty() {
    ZUVManager* app = AppAccess::App();
    return app ? app->GetLoyalty() : nullptr;
}

NotificationManager* Notifications() {
    DataManager* data = AppAccess::Data();
    return data ? data->NotificationManager() : nullptr;
}

}  // namespace

OfferLayoutButton* OfferLayoutButton::Attach(Engine::GameObject& button) {
    using namespace WidgetBuild;
    Engine::GameObject* badge = Engine::GameObject::CreateUI("OffersBadge", button.transform());
    if (Engine::RectTransform* rect = RectOf(badge)) {
        // With a zero size delta the anchors alone set the size: on a button 200 units wide the
        // badge spans 144 to 190, so 46 units, and it scales with the button.
        rect->SetAnchors({0.72f, 0.62f}, {0.95f, 0.95f});
        rect->SetSizeDelta({0, 0});
    }
    auto* mark = badge->AddComponent<Engine::Image>();
    mark->SetColor({0.85f, 0.15f, 0.15f, 1});
    // The badge must not catch the touch, or a tap on it would miss the button underneath.
    mark->SetRaycastTarget(false);
    Engine::Text* label = Label("Label", badge->transform(), {40, 40});
    label->SetText("!");
    label->SetFontSize(24);
    label->SetColor(Engine::Color::White());
    badge->SetActive(false);

    Engine::GameObject* timer = Engine::GameObject::CreateUI("OffersCountdown", button.transform());
    if (Engine::RectTransform* rect = RectOf(timer)) {
        rect->SetAnchors({0, 0}, {1, 0.3f});
        rect->SetSizeDelta({0, 0});
    }
    auto* text = timer->AddComponent<Engine::Text>();
    text->SetFontSize(20);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetColor({0.98f, 0.78f, 0.22f, 1});
    text->SetRaycastTarget(false);
    auto* chrono = timer->AddComponent<Chrono>();
    // The countdown runs only once one is started.
    chrono->SetEnabled(false);

    auto* offers = button.AddComponent<OfferLayoutButton>();
    offers->_buttonOffer = button.GetComponent<Engine::Button>();
    offers->m_notificationIcon = badge;
    offers->_chrono = chrono;
    return offers;
}

// The m_created guard makes a repeated call harmless; each listener is added once.
void OfferLayoutButton::Awake() {
    if (m_created) return;
    m_created = true;
    // The pointer is kept so that OnDestroy can tell whether this same manager is still in use.
    if ((m_notifications = Notifications()))
        m_notifications->OnNotificationsUpdated.Add(this, &OfferLayoutButton::CheckNotification);
    if (Engine::Button* button = _buttonOffer.Get())
        button->onClick.Add(this, &OfferLayoutButton::CheckNotification);
    UIEvents::OnGoLayout.Add(this, &OfferLayoutButton::CheckLayout);
    LoyaltyVisualization* loyalty = Loyalty();
    // This first state looks at claimability alone; CheckNotification also weighs the availability
    // status and may hide the badge again.
    ShowBadge(loyalty && loyalty->IsAbleToClaim());
    if (Dispatcher* dispatcher = AppAccess::AppDispatcher())
        dispatcher->AddListener(LoyaltyVisualization::LOYALTY_DATA_LOADED, this,
                                &OfferLayoutButton::CheckNotification);
}

void OfferLayoutButton::OnEnable() {
    if (Loyalty()) CheckNotification();
}

void OfferLayoutButton::OnDestroy() {
    UIEvents::OnGoLayout.Remove(this, &OfferLayoutButton::CheckLayout);
    if (Engine::Button* button = _buttonOffer.Get())
        button->onClick.Remove(this, &OfferLayoutButton::CheckNotification);
    if (Dispatcher* dispatcher = AppAccess::AppDispatcher())
        dispatcher->RemoveListener(LoyaltyVisualization::LOYALTY_DATA_LOADED, this,
                                   &OfferLayoutButton::CheckNotification);
    // Only while the manager it was added to is still the data manager's.
    if (m_notifications && m_notifications == Notifications())
        m_notifications->OnNotificationsUpdated.Remove(this, &OfferLayoutButton::CheckNotification);
    m_notifications = nullptr;
}

void OfferLayoutButton::ShowBadge(bool show) {
    if (Engine::GameObject* badge = m_notificationIcon.Get()) badge->SetActive(show);
}

void OfferLayoutButton::CheckNotification() {
    LoyaltyVisualization* loyalty = Loyalty();
    const bool claimable = loyalty && loyalty->IsAbleToClaim();
    const std::string status = loyalty ? loyalty->AvailabilityStatus() : std::string("unavailable");
    // The status outranks claimability: a claimable reward with status "available_with_video"
    // still hides the badge. A missing loyalty object lands here too, since its status defaults to
    // "unavailable".
    if (!claimable || status == "available_with_video" || status == "unavailable") {
        ShowBadge(false);
        const std::string next = loyalty ? loyalty->GetTime() : std::string();
        // With no next moment given, a countdown already running is left as it is.
        if (next.empty()) return;
        const std::optional<Engine::DateTime> date = Engine::DateTime::ParseRoundTrip(next);
        if (!date) {
            Log::Show("OfferLayoutButton: the next reward's moment is no date", Log::LogType::WARNING);
            return;
        }
        _lastRewardTime = date->ToUniversalTime();
        // Both moments are in UTC, so their ticks can be subtracted. A reward 90 minutes ahead
        // starts a 90-minute countdown; one that is due or past gives zero or less and starts
        // none.
        const int64_t left = _lastRewardTime.ticks - Engine::DateTime::UtcNow().ticks;
        if (left > 0) CountdownClock(_chrono.Get(), Chrono::TimeSpan{left});
        return;
    }
    ViewsManager* views = AppAccess::Views();
    // From here on the reward is claimable, so away from the offers view only
    // _isThisLayoutSelected can keep the badge hidden.
    if (!views || views->CurrentType() != ViewTypes::LAYOUT_OFFERS) {
        ShowBadge(claimable && !_isThisLayoutSelected);
        return;
    }
    // Remembers that the player was on the offers view with a claimable reward. The badge then
    // stays hidden elsewhere until LoadedLoyaltyData clears the flag.
    _isThisLayoutSelected = true;
}

// The item is compared with LayoutManager's constant, while CheckNotification compares the current
// view with the one in ViewTypes; the two are separate values. Entering the offers hides the badge
// without touching _isThisLayoutSelected.
void OfferLayoutButton::CheckLayout(int item) {
    if (item == LayoutManager::LAYOUT_OFFERS)
        QuitNotifications();
    else
        CheckNotification();
}

void OfferLayoutButton::QuitNotifications() {
    ShowBadge(false);
}

void OfferLayoutButton::CountdownClock(Chrono* chrono, Chrono::TimeSpan difference) {
    if (!AppAccess::Data() || !chrono) return;
    chrono->SetTexts("");
    // The action holds a Ref, not a bare pointer, because the countdown may finish after the
    // button is gone.
    chrono->SetActionAfterFinish([self = Engine::Ref<OfferLayoutButton>(this)] {
        if (OfferLayoutButton* button = self.Get()) button->EndChrono();
    });
    // The second argument turns true at exactly one day: 24 or 30 hours pass true, 5 hours pass
    // false.
    chrono->SetCountDownByTimeSpan(difference, difference >= std::chrono::hours(24), false, false, false);
}

void OfferLayoutButton::EndChrono() {
    if (Chrono* chrono = _chrono.Get()) chrono->SetActionAfterFinish({});
    // Run by the platform manager, as the other loyalty waits are.
    if (ZUVManager* app = AppAccess::App()) {
        // Stays true only during the delay: ReloadLater clears it before the request goes out, so
        // it does not tell whether a reply is pending.
        m_reloadWaiting = true;
        app->StartRoutine(ReloadLater(Engine::Ref<OfferLayoutButton>(this)));
    }
}

// Static, with the Ref taken by value, because the app runs the routine and it can outlast the
// button. The Ref is therefore tested again after the wait and once more when the reply arrives.
Engine::Routine OfferLayoutButton::ReloadLater(Engine::Ref<OfferLayoutButton> self) {
    co_await Engine::WaitSeconds(RELOAD_DELAY_SECONDS);
    if (OfferLayoutButton* button = self.Get()) button->m_reloadWaiting = false;
    DataManager* data = AppAccess::Data();
    if (!data || !self.Get()) co_return;
    data->GetLoyaltyProgramData(
        [self](const LoyaltyData& record) {
            if (OfferLayoutButton* button = self.Get()) button->LoadedLoyaltyData(record);
        },
        false);
}

void OfferLayoutButton::LoadedLoyaltyData(const LoyaltyData& loyaltyData) {
    LoyaltyVisualization* loyalty = Loyalty();
    // Stored before the event below is raised, since CheckNotification reads the loyalty object
    // and not this record.
    if (loyalty) loyalty->SetLoyaltyData(loyaltyData);
    // A claimable reward clears the flag, so the badge may show again; otherwise the flag is set.
    // Without a loyalty object the reply's own field decides.
    _isThisLayoutSelected = !(loyalty ? loyalty->IsAbleToClaim() : loyaltyData.isAbleToClaim);
    // The event also reaches this button through the listener added in Awake, so a direct call is
    // needed only when there is no dispatcher.
    if (Dispatcher* dispatcher = AppAccess::AppDispatcher())
        dispatcher->Invoke(LoyaltyVisualization::LOYALTY_DATA_LOADED);
    else
        CheckNotification();
}

}  // namespace VEDErire
