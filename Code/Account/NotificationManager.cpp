/*
 * Keeps the player's notifications and the per-game counts of pending matches, and shows one
 * notice as a popup when asked. A login or Refresh only reloads the list and tells listeners.
 * GetNotificationOnDemand also keeps a continuation, which runs when there is nothing to show or
 * the popup is closed, but not when its button is clicked. Answers from the server and the popup
 * arrive later, so their handlers first check that the manager still exists.
 */
#include "Code/Account/NotificationManager.h"

#include <algorithm>
#include <utility>

#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerNotificationsCalls.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/RedirectSection.h"
#include "Code/UI/Core/UIManager.h"

namespace VEDErire {
namespace {

using Kind = NotificationData::NotificationType;

// The kinds that interrupt the player with a popup; the others only appear in the list.
bool IsPopupKind(Kind kind) {
    return kind == Kind::PAYOUT_REJECTED || kind == Kind::SEASON_PASS_RENEW_INSUFFICIENT_FUNDS;
}

// Looked up at each use, and null as soon as one link of the chain is missing.
PopsManager* Pops() {
    ZUVManager* app = ZUVManager::Instance();
    UIManager* ui = app ? app->GetUIManager() : nullptr;
    return ui ? ui->popsManager() : nullptr;
}

constexpr const char* DECLINE_CAPTION = "CANCEL";

}  // namespace

NotificationManager::NotificationManager(ServerDataManager* server) : m_serverDataManager(server) {
    m_userLoggedId = EventsManager::OnUserLogged.Add([this] { OnUserLogged(); });
    if (ZUVManager* app = ZUVManager::Instance()) ListenToPushChannel(app->GetWebsocketsWrapper());
}

NotificationManager::~NotificationManager() {
    // The handler holds a bare pointer to this manager, so it has to go before the object does.
    EventsManager::OnUserLogged.Remove(m_userLoggedId);
    ListenToPushChannel(nullptr);
}

void NotificationManager::OnUserLogged() {
    Refresh();
}

// ---------------------------------------------------------------- loading

void NotificationManager::Refresh() {
    ServerNotificationsCalls* calls =
        m_serverDataManager ? m_serverDataManager->notificationsCalls() : nullptr;
    if (!calls) return;
    // Expires with the manager, so a late answer can tell that this is gone before touching it.
    const std::weak_ptr<int> alive = m_alive;
    calls->UpdateNotifications([this, alive](bool success) {
        if (!alive.expired() && success) OnNotificationsUpdated.Invoke();
    });
}

void NotificationManager::GetNotificationOnDemand(std::function<void()> callback) {
    // Kept in a member because the popup may be closed long after this call. It stays there after
    // running, until the next call replaces it.
    _callbackNotShowingNotification = std::move(callback);
    ServerNotificationsCalls* calls =
        m_serverDataManager ? m_serverDataManager->notificationsCalls() : nullptr;
    if (!calls) {
        // Without a server to ask, the caller's flow goes on at once.
        RunKeptCallback();
        return;
    }
    const std::weak_ptr<int> alive = m_alive;
    calls->UpdateNotifications([this, alive](bool success) {
        if (!alive.expired()) OnDemandAnswered(success);
    });
}

void NotificationManager::OnDemandAnswered(bool success) {
    if (!success) {
        // A failed load must not hold the player up: the continuation runs, and listeners are not
        // told of an update.
        RunKeptCallback();
        return;
    }
    // Looks at the kind only. ShowNotification also checks the buttons, and runs the continuation
    // itself if no notice qualifies.
    if (m_notifications.items &&
        std::any_of(m_notifications.items->begin(), m_notifications.items->end(),
                    [](const NotificationData& n) { return IsPopupKind(n.notificationType); })) {
        ShowNotification();
        return;
    }
    RunKeptCallback();
    OnNotificationsUpdated.Invoke();
}

void NotificationManager::RunKeptCallback() const {
    if (_callbackNotShowingNotification) _callbackNotShowingNotification();
}

// ---------------------------------------------------------------- the popup

void NotificationManager::ShowNotification() {
    if (!m_notifications.items || m_notifications.items->empty()) return;
    const NotificationData* shown = nullptr;
    for (const NotificationData& n : *m_notifications.items) {
        // Takes the first match in list order. A PAYOUT_REJECTED with two buttons is passed over
        // for a later notice with one; front() below relies on that single button.
        if (IsPopupKind(n.notificationType) && n.popupNotificationModel.buttons.size() == 1) {
            shown = &n;
            break;
        }
    }
    if (!shown) {
        RunKeptCallback();
        return;
    }
    // Copied first: marking read empties the list.
    const NotificationData notice = *shown;
    const NotificationData::NotificationButtton& button = notice.popupNotificationModel.buttons.front();
    // Copied into a member because the click comes after this function and its local notice have
    // ended.
    _viewToOpenOnClick = button.screen;
    // Marked as read when shown, without waiting for the player to click or close.
    if (ServerNotificationsCalls* calls =
            m_serverDataManager ? m_serverDataManager->notificationsCalls() : nullptr)
        calls->SetSingleNotificationsAsRead(notice.id);
    PopsManager* pops = Pops();
    if (!pops) {
        Log::Show("NotificationManager: no popups to show a notice in", Log::LogType::WARNING);
        return;
    }
    const std::weak_ptr<int> alive = m_alive;
    pops->ShowConfirmPopupLocalized(
        notice.popupNotificationModel.title, notice.popupNotificationModel.message,
        [this, alive] {
            if (!alive.expired()) OnNotificationClick();
        },
        [this, alive] {
            if (!alive.expired()) OnNotificationClose();
        },
        button.text, true, false, {}, DECLINE_CAPTION);
}

void NotificationManager::OnNotificationClick() {
    // The player goes on in the screen the button opened: the continuation is not run.
    if (!_viewToOpenOnClick.empty()) RedirectSection().RedirectTo(_viewToOpenOnClick);
}

void NotificationManager::OnNotificationClose() {
    // The popup goes first, so that GoBack cannot close a screen the continuation opens.
    if (PopsManager* pops = Pops()) pops->GoBack();
    RunKeptCallback();
}

// ---------------------------------------------------------------- the list

void NotificationManager::AddNotification(const NotificationData& notification) {
    // The first notification creates the list, which is absent until something is loaded or added.
    if (!m_notifications.items) m_notifications.items.emplace();
    auto& items = *m_notifications.items;
    if (std::any_of(items.begin(), items.end(),
                    [&](const NotificationData& n) { return n.id == notification.id; }))
        return;
    // Reached only by a new id; for a known one the stored record stays unchanged. Listeners are
    // not told here, unlike in SetNotifications.
    items.push_back(notification);
}

void NotificationManager::ClearNotifications() {
    // Keeps the list present but empty, and raises no event.
    if (m_notifications.items) m_notifications.items->clear();
}

void NotificationManager::SetNotifications(NotificationListData notifications) {
    m_notifications = std::move(notifications);
    // Raised after the move, so listeners read the new list.
    OnNotificationsUpdated.Invoke();
}

bool NotificationManager::PendingNotifications() const {
    return m_notifications.items && std::any_of(m_notifications.items->begin(), m_notifications.items->end(),
                                                [](const NotificationData& n) { return !n.read; });
}

// Being in the list is enough here: unlike PendingNotifications, this and the two checks below
// ignore the read flag.
bool NotificationManager::HasPendingNotificationsOfType(Kind kind) const {
    return m_notifications.items &&
           std::any_of(m_notifications.items->begin(), m_notifications.items->end(),
                       [kind](const NotificationData& n) { return n.notificationType == kind; });
}

bool NotificationManager::IsPendingMatch(const std::string& matchId) const {
    return m_notifications.items &&
           std::any_of(
               m_notifications.items->begin(), m_notifications.items->end(), [&](const NotificationData& n) {
                   // Both kinds refer to a match; a notification of another kind with the same
                   // matchId does not count.
                   return (n.notificationType == Kind::MATCH || n.notificationType == Kind::CHALLENGE) &&
                          n.matchId == matchId;
               });
}

bool NotificationManager::IsPendingTourn(const std::string& tournId) const {
    return m_notifications.items && std::any_of(m_notifications.items->begin(), m_notifications.items->end(),
                                                [&](const NotificationData& n) {
                                                    // A TOURN_FINISHED notice for the same tournament
                                                    // does not make it pending.
                                                    return (n.notificationType == Kind::TOURN_REWARD ||
                                                            n.notificationType == Kind::TOURN_CHANGED) &&
                                                           n.tournId == tournId;
                                                });
}

void NotificationManager::SetAllNotificationsRead(bool onlyMatchesNotifications) {
    // Leaves the work to the server calls; the local list is not changed here.
    if (ServerNotificationsCalls* calls =
            m_serverDataManager ? m_serverDataManager->notificationsCalls() : nullptr)
        calls->SetAllNotificationsAsRead(onlyMatchesNotifications);
}

// ---------------------------------------------------------------- pending counts

int NotificationManager::GetGameNotifications(const std::string& gameId) const {
    // Searches without inserting, so asking about an unknown game gives 0 and adds no entry.
    auto found = _pendingNotificationsByGame.find(gameId);
    return found == _pendingNotificationsByGame.end() ? 0 : found->second;
}

void NotificationManager::RemoveGameNotifications(const std::string& gameId) {
    // The count is read before its entry is erased. With a total of 5 and 2 for this game, 3
    // remain; a second call subtracts 0.
    _pendingHistoryNotifications -= GetGameNotifications(gameId);
    _pendingNotificationsByGame.erase(gameId);
}

void NotificationManager::LoadMatchesPendingByGetPlayerData(MatchesPendingMessage message) {
    // The parameter is a copy, so the flag can be cleared here. It makes the event below report
    // false for data that came with the player's record.
    message.isFromSocket = false;
    ApplyPendingMatches(message);
}

void NotificationManager::ApplyPendingMatches(const MatchesPendingMessage& message) {
    // The total is taken from the message and not summed from the games, so it can exceed their
    // sum, for instance when an entry without a game id is skipped.
    _pendingHistoryNotifications = message.pendingHistoryNotifications;
    // The message replaces all earlier counts: a game it does not list falls back to 0.
    _pendingNotificationsByGame.clear();
    // A game listed twice keeps its last count.
    for (const MatchesPendingMessage::MatchesPendingData& game : message.matchesPendingData)
        if (!game.gameId.empty()) _pendingNotificationsByGame[game.gameId] = game.pendingMatchesCounter;
    // Comes last, so listeners find the total and the per-game counts already updated.
    EventsManager::MatchEndSocketUpdate(message.isFromSocket);
}

}  // namespace VEDErire
