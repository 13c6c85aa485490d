/*
 * Keeps the number badges on the bottom bar's my-games and wallet buttons and on the game buttons
 * of a carousel. Place puts a badge and its component on a bar button; from then on the components
 * listen to application events and, at each one, read the count afresh from the notification
 * manager or the wallet view instead of counting themselves. The two bar buttons also follow page
 * changes, since each hides its badge on its own page. Listener ids are kept so that OnDestroy can
 * take off what was registered, with 0 meaning not registered.
 */
#include "Code/Account/NotificationSelectableButton.h"

#include "Code/Account/NotificationManager.h"
#include "Code/Account/NotificationNumberIcon.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Animations/ReflectionAnimation.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/View.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/Wallet/LayoutWallet.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// Null when the data manager or its notification manager is not there; the callers then work with
// a count of 0.
NotificationManager* Notifications() {
    DataManager* data = AppAccess::Data();
    return data ? data->NotificationManager() : nullptr;
}

}  // namespace

// --- HistoryLayoutButton

void HistoryLayoutButton::Start() {
    if (NotificationNumberIcon* icon = _notificationNumberIcon.Get()) icon->InitNotification();
    m_matchesId =
        EventsManager::OnMatchSockedReceived.Add(this, &HistoryLayoutButton::CheckNotificationState);
    // The page index is not needed, because the check looks up the current view itself.
    m_goLayoutId = UIEvents::OnGoLayout.Add([this](int) { CheckNotificationState(false); });
    CheckNotificationState(false);
}

void HistoryLayoutButton::OnDestroy() {
    if (m_matchesId != 0) EventsManager::OnMatchSockedReceived.Remove(m_matchesId);
    if (m_goLayoutId != 0) UIEvents::OnGoLayout.Remove(m_goLayoutId);
    m_matchesId = m_goLayoutId = 0;
}

// The socket flag is ignored: a pushed change and a page change get the same treatment. With a
// count of 3 the badge shows 3 on other views and is hidden on LAYOUT_GAMES, while the count
// itself stays 3 and shows again after the player leaves.
void HistoryLayoutButton::CheckNotificationState(bool) {
    NotificationNumberIcon* icon = _notificationNumberIcon.Get();
    if (!icon) return;
    NotificationManager* notifications = Notifications();
    const int count = notifications ? notifications->GetPendingHistoryNotifications() : 0;
    ViewsManager* views = AppAccess::Views();
    const View* current = views ? views->Current() : nullptr;
    const bool onMyGames = current && current->Type == ViewTypes::LAYOUT_GAMES;
    if (count > 0 && !onMyGames) {
        icon->UpdateNotificationNumber(count);
        icon->ActiveIcon(true);
    } else {
        icon->ActiveIcon(false);
    }
}

// --- WalletLayoutButton

void WalletLayoutButton::Init() {
    SetShine(false);
    if (!m_notificationIcon)
        m_notificationIcon = gameObject()->GetComponentInChildren<NotificationNumberIcon>(true);
    if (NotificationNumberIcon* icon = m_notificationIcon.Get()) icon->InitNotification();
    // The listeners are added only while their id is 0, so a second Init does not register them
    // twice and lose the first ids.
    if (m_goLayoutId == 0) m_goLayoutId = UIEvents::OnGoLayout.Add(this, &WalletLayoutButton::CheckLayout);
    if (m_walletId == 0)
        m_walletId = EventsManager::OnWalletDataLoaded.Add([this] { CheckNotificationState(); });
    if (m_dailyRewardId == 0)
        m_dailyRewardId = EventsManager::OnDailyRewardAvailable.Add([this] { CheckNotificationState(); });
    DataManager* data = AppAccess::Data();
    m_localDataManager = data ? data->GetLocalData() : nullptr;
    UIManager* ui = AppAccess::Ui();
    m_layoutManager = ui ? ui->layoutManager() : nullptr;
    // A new button has a count of 0 and starts hidden; Init does not ask the wallet, so the badge
    // first appears after one of the events above.
    if (m_notificationsNumber == 0 || _isThisLayoutSelected)
        if (NotificationNumberIcon* icon = m_notificationIcon.Get()) icon->ActiveIcon(false);
}

void WalletLayoutButton::OnDestroy() {
    if (m_goLayoutId != 0) UIEvents::OnGoLayout.Remove(m_goLayoutId);
    if (m_walletId != 0) EventsManager::OnWalletDataLoaded.Remove(m_walletId);
    if (m_dailyRewardId != 0) EventsManager::OnDailyRewardAvailable.Remove(m_dailyRewardId);
    m_goLayoutId = m_walletId = m_dailyRewardId = 0;
}

void WalletLayoutButton::CheckLayout(int page) {
    if (page == WALLET_PAGE) {
        // The flag has to be right before CheckNotificationState runs, because Redraw reads it to
        // decide whether the badge may show.
        _isThisLayoutSelected = true;
        if (NotificationNumberIcon* icon = m_notificationIcon.Get()) icon->ActiveIcon(false);
        return;
    }
    _isThisLayoutSelected = false;
    CheckNotificationState();
}

// The count is only ever 0 or 1: 1 when the wallet view exists and reports its special payment as
// not yet seen, 0 when it was seen or there is no such view.
void WalletLayoutButton::CheckNotificationState() {
    int count = 0;
    ViewsManager* views = AppAccess::Views();
    if (auto* wallet =
            views ? dynamic_cast<LayoutWallet*>(views->GetView(ViewTypes::LAYOUT_WALLET)) : nullptr)
        count = wallet->CheckSpecialPaymentHaveBeenSeen() ? 0 : 1;
    Redraw(count);
    // The flag is set by page-change events alone, so the layout manager's active page is asked
    // too. This hides what Redraw may just have shown, while m_notificationsNumber keeps the
    // count.
    if (m_layoutManager && m_layoutManager->GetActiveLayoutIndex() == WALLET_PAGE) {
        if (NotificationNumberIcon* icon = m_notificationIcon.Get()) icon->ActiveIcon(false);
        SetShine(false);
    }
}

void WalletLayoutButton::Redraw(int count) {
    m_notificationsNumber = count;
    ReflectionAnimation* shine = _reflectionAnimation.Get();
    // A running animation is stopped before either branch, so the shine is never hidden while
    // still playing and never started on top of itself.
    if (shine) shine->StopAnimation();
    NotificationNumberIcon* icon = m_notificationIcon.Get();
    if (count < 1 || _isThisLayoutSelected) {
        SetShine(false);
        if (shine) shine->AutoStartAnimation = false;
        if (icon) icon->ActiveIcon(false);
        return;
    }
    // The shine's object is switched on before its animation is started below.
    SetShine(true);
    if (shine) {
        shine->AutoStartAnimation = true;
        shine->ExecuteAnimation();
    }
    if (Engine::Image* background = _bgButton.Get()) background->SetSprite(_bgButtonNotificationSprite);
    if (icon) {
        icon->UpdateNotificationNumber(count);
        icon->ActiveIcon(true);
    }
}

void WalletLayoutButton::SetShine(bool on) {
    if (ReflectionAnimation* shine = _reflectionAnimation.Get()) shine->gameObject()->SetActive(on);
}

// --- NotificationSelectableButton

void NotificationSelectableButton::SetValues(const Engine::Sprite* spriteGame, std::string id) {
    // The base class gets the id first, because CheckNotificationState looks up the count by _id.
    // The parameter is moved from here and must not be read afterwards.
    SelectableButton::SetValues(spriteGame, std::move(id));
    // A count of 0 leaves the badge as it is in CheckNotificationState, so a button given another
    // game has to be hidden first.
    if (NotificationNumberIcon* icon = _notificationNumberIcon.Get()) icon->ActiveIcon(false);
    CheckNotificationState(false);
}

void NotificationSelectableButton::UpdateSelectableButton() {
    SelectableButton::UpdateSelectableButton();
    CheckNotificationState(false);
}

void NotificationSelectableButton::Start() {
    if (m_matchesId == 0)
        m_matchesId = EventsManager::OnMatchSockedReceived.Add(
            this, &NotificationSelectableButton::CheckNotificationState);
}

void NotificationSelectableButton::OnEnable() {
    // An empty id means no game was assigned yet, so there is no count to look up.
    if (!_id.empty()) CheckNotificationState(false);
}

void NotificationSelectableButton::OnDestroy() {
    if (m_matchesId != 0) EventsManager::OnMatchSockedReceived.Remove(m_matchesId);
    m_matchesId = 0;
}

void NotificationSelectableButton::CheckNotificationState(bool) {
    NotificationManager* notifications = Notifications();
    NotificationNumberIcon* icon = _notificationNumberIcon.Get();
    _notificationsNumber = notifications ? notifications->GetGameNotifications(_id) : 0;
    DataManager* data = AppAccess::Data();
    const LocalDataManager* local = data ? data->GetLocalData() : nullptr;
    // The empty-id test keeps a button without a game from matching when no game is active and
    // both ids are empty.
    if (local && !_id.empty() && local->GetActiveGameId() == _id) {
        if (icon) icon->ActiveIcon(false);
        if (notifications) notifications->RemoveGameNotifications(_id);
        return;
    }
    if (_notificationsNumber >= 1 && icon) {
        icon->UpdateNotificationNumber(_notificationsNumber);
        icon->ActiveIcon(true);
    }
}

// --- places on the bottom bar

namespace NotificationBadges {

NotificationNumberIcon* MakeNumberBadge(Engine::GameObject& button) {
    Engine::GameObject* badge = Engine::GameObject::CreateUI("NotificationBadge", button.transform());
    if (Engine::RectTransform* rect = WidgetBuild::RectOf(badge)) {
        // The size delta of 0 makes the badge fill exactly the area between its anchors, so it
        // scales with the button: on a button of 100 by 100 it reaches from 62 to 95 on both axes,
        // 33 by 33.
        rect->SetAnchors({0.62f, 0.62f}, {0.95f, 0.95f});
        rect->SetSizeDelta({0, 0});
    }
    auto* image = badge->AddComponent<Engine::Image>();
    image->SetColor({0.85f, 0.15f, 0.15f, 1});
    // The badge lies over the button, so neither its image nor its number may catch the taps meant
    // for the button.
    image->SetRaycastTarget(false);
    Engine::GameObject* number = Engine::GameObject::CreateUI("Number", badge->transform());
    WidgetBuild::Stretch(number);
    auto* text = number->AddComponent<Engine::Text>();
    text->SetFontSize(22);
    text->SetColor(Engine::Color::White());
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    auto* icon = badge->AddComponent<NotificationNumberIcon>();
    // With the text set here, InitNotification has nothing to search for.
    icon->_notificationText = text;
    badge->SetActive(false);
    return icon;
}

void Place(Engine::GameObject& button, int pageIndex) {
    // The range is checked before the index is used to look up a layout type; an index outside it
    // gets no badge.
    if (pageIndex < 0 || pageIndex >= ViewsManager::PAGE_COUNT) return;
    const std::string type = ViewsManager::GetLayoutType(pageIndex);
    if (type == ViewTypes::LAYOUT_GAMES) {
        auto* history = button.AddComponent<HistoryLayoutButton>();
        history->_notificationNumberIcon = MakeNumberBadge(button);
    } else if (pageIndex == WalletLayoutButton::WALLET_PAGE) {
        // The returned badge is not handed over: Init finds it among the button's children,
        // inactive ones included, so it must exist before the component's Start runs.
        MakeNumberBadge(button);
        auto* wallet = button.AddComponent<WalletLayoutButton>();
        wallet->_bgButton = button.GetComponent<Engine::Image>();
    }
}

}  // namespace NotificationBadges
}  // namespace VEDErire
