/*
 * Fetches the player's unread notifications into the NotificationManager and marks them as read on
 * the server. Public calls go through Start, which hands a routine to the host; each routine
 * awaits its request and checks m_alive before it touches a member again. A fetch replaces the
 * kept list only once the reply has been read, and entries of unknown kinds are filtered out on
 * the way. Both ways of marking share ReadMark, and afterwards the kept list is emptied.
 */
#include "Code/Server/ServerNotificationsCalls.h"

#include <utility>

#include "Code/Account/NotificationManager.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/EndpointReply.h"
#include "Code/Server/ServerDataManager.h"

namespace VEDErire {
namespace {

using Kind = NotificationData::NotificationType;

constexpr const char* ERROR = ServerDataManager::ERROR;

// The server's kind names the app keeps; any other is dropped. Exact, case-sensitive.
constexpr std::pair<const char*, Kind> KINDS[] = {
    {"MATCH_FINISHED", Kind::MATCH},
    {"TOURN_REWARD", Kind::TOURN_REWARD},
    {"MATCH_CHALLENGE", Kind::CHALLENGE},
    {"TOURN_FINISHED", Kind::TOURN_FINISHED},
    {"TOURN_CHANGED", Kind::TOURN_CHANGED},
    {"PAYOUT_REJECTED", Kind::PAYOUT_REJECTED},
    {"SEASON_PASS_RENEW_INSUFFICIENT_FUNDS", Kind::SEASON_PASS_RENEW_INSUFFICIENT_FUNDS},
};

// Decides which ids are sent when only match notifications are to be marked: a PAYOUT_REJECTED
// entry is left out, a TOURN_CHANGED one is sent. A kind added to KINDS counts as unrelated until
// it is named here too.
bool IsMatchRelated(Kind kind) {
    return kind == Kind::MATCH || kind == Kind::TOURN_REWARD || kind == Kind::CHALLENGE ||
           kind == Kind::TOURN_FINISHED || kind == Kind::TOURN_CHANGED;
}

}  // namespace

ServerNotificationsCalls::ServerNotificationsCalls(ServerDataManager* manager)
    : m_serverDataManager(manager), zuvManager(ZUVManager::Instance()) {
    // Looked up once, here; Notifications tests it for null on each use.
    if (ZUVManager* app = zuvManager.Get()) dataManager = app->GetDataManager();
}

ServerNotificationsCalls::~ServerNotificationsCalls() = default;

// Null when there is no data manager, so callers test the result and ask again after a wait.
NotificationManager* ServerNotificationsCalls::Notifications() const {
    return dataManager ? dataManager->NotificationManager() : nullptr;
}

void ServerNotificationsCalls::Start(const char* name, Engine::Routine routine) {
    // The routines use m_serverDataManager without a null test of their own; the flag tells
    // StartOnHost whether there is a client.
    Endpoint::StartOnHost(zuvManager.Get(), m_serverDataManager != nullptr, "ServerNotificationsCalls", name,
                          std::move(routine));
}

std::optional<NotificationData> ServerNotificationsCalls::CreateNotification(NotificationData notification) {
    for (const auto& [name, kind] : KINDS) {
        // Compares the text of `type`, as one side is a std::string. The first match sets the enum
        // value, and `type` itself is left unchanged.
        if (notification.type == name) {
            notification.notificationType = kind;
            return notification;
        }
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- list

void ServerNotificationsCalls::UpdateNotifications(std::function<void(bool)> callback) {
    Start("UpdateNotifications", UpdateRoutine(std::move(callback)));
}

// A dropped call leaves the list alone and calls nobody back; a failed or unreadable one also
// leaves the list alone but reports false.
Engine::Routine ServerNotificationsCalls::UpdateRoutine(std::function<void(bool)> callback) {
    const std::weak_ptr<int> alive = m_alive;
    auto reply = std::make_shared<std::optional<std::string>>();
    ServerDataManager::ResultCallback onReply = [reply](const std::string& text) { *reply = text; };
    const std::string base = m_serverDataManager->BASE_API_URL();
    // An empty base address is passed on empty, so that the path alone is never used as an
    // address. The query asks for unread entries only.
    Engine::Routine get = m_serverDataManager->AWSGet(base.empty() ? base : base + NOTIFICATIONS_PATH,
                                                      std::move(onReply), "read=0");
    co_await std::move(get);
    if (alive.expired()) co_return;
    if (!*reply) {
        Log::Show(
            "ServerNotificationsCalls: the notifications got no answer (a repeated call, no session "
            "or maintenance)",
            Log::LogType::WARNING);
        co_return;
    }
    std::optional<NotificationsFeed> feed;
    // "ERROR" is kept away from the parser; the feed then stays empty and takes the failure path.
    if (**reply != ERROR) feed = Engine::Json::FromJson<NotificationsFeed>(**reply);
    NotificationManager* notifications = Notifications();
    if (!feed || !notifications) {
        // The list stays as it was.
        Log::Show("ERROR READING NOTIFICATIONS", Log::LogType::ERROR);
        if (callback) callback(false);
        co_return;
    }
    // Cleared only now, with a readable feed in hand, so the new entries replace the old ones and
    // are not added to them.
    notifications->ClearNotifications();
    for (NotificationData& item : feed->items)
        if (std::optional<NotificationData> kept = CreateNotification(std::move(item)))
            notifications->AddNotification(*kept);
    // Without a callback the routine ends here, so LOADED_NOTICE goes out only for callers that
    // passed one, and after their callback has run.
    if (!callback) co_return;
    callback(true);
    ZUVManager* app = zuvManager.Get();
    if (Dispatcher* dispatcher = app ? app->GetDispatcher() : nullptr) dispatcher->Invoke(LOADED_NOTICE);
}

// ---------------------------------------------------------------- read marks

void ServerNotificationsCalls::SetAllNotificationsAsRead(bool onlyMatchesNotifications) {
    Start("SetAllNotificationsAsRead", ReadAllRoutine(onlyMatchesNotifications));
}

void ServerNotificationsCalls::SetSingleNotificationsAsRead(const std::string& id) {
    Start("SetSingleNotificationsAsRead", ReadSingleRoutine(id));
}

Engine::Routine ServerNotificationsCalls::ReadAllRoutine(bool onlyMatchesNotifications) {
    const std::weak_ptr<int> alive = m_alive;
    NotificationManager* notifications = Notifications();
    // With no list held there are no ids to send, so the request is skipped and an empty list is
    // set straight away.
    if (notifications && notifications->m_notifications.items) {
        // The ids are copied out before the wait, because the list may change while the request
        // runs.
        std::vector<std::string> ids;
        for (const NotificationData& item : *notifications->m_notifications.items)
            if (!onlyMatchesNotifications || IsMatchRelated(item.notificationType)) ids.push_back(item.id);
        Engine::Routine mark = ReadMark(std::move(ids));
        co_await std::move(mark);
        if (alive.expired()) co_return;
        // Fetched again, as the pointer from before the wait may no longer be valid.
        notifications = Notifications();
        if (notifications) notifications->ClearNotifications();
    }
    // Stores a list that is present but has no entries, which differs from having no list at all.
    if (notifications) notifications->SetNotifications(NotificationListData{std::vector<NotificationData>{}});
    co_await Engine::NextFrame{};
}

Engine::Routine ServerNotificationsCalls::ReadSingleRoutine(std::string id) {
    const std::weak_ptr<int> alive = m_alive;
    // The braces make a list of one id, so a single mark takes the same path as many.
    Engine::Routine mark = ReadMark({std::move(id)});
    co_await std::move(mark);
    if (alive.expired()) co_return;
    if (NotificationManager* notifications = Notifications()) {
        notifications->ClearNotifications();
        notifications->SetNotifications(NotificationListData{std::vector<NotificationData>{}});
    }
    co_await Engine::NextFrame{};
}

// Sends the ids in one PUT. The outcome is only logged and not returned, so callers carry on the
// same way after a failure.
Engine::Routine ServerNotificationsCalls::ReadMark(std::vector<std::string> ids) {
    const std::weak_ptr<int> alive = m_alive;
    SetRead body;
    body.items = std::move(ids);
    const std::string base = m_serverDataManager->BASE_API_URL();
    // Captures nothing, so it can run even if this object is gone by then.
    ServerDataManager::ResultCallback onReply = [](const std::string& text) {
        // Any other answer is not read.
        if (text == ERROR) Log::Show("ERROR SETTING NOTIFICATION AS READ", Log::LogType::ERROR);
    };
    Engine::Routine put = m_serverDataManager->AWSPut(base.empty() ? base : base + READ_PATH,
                                                      Engine::Json::ToJson(body), std::move(onReply));
    co_await std::move(put);
    if (alive.expired()) co_return;
    co_await Engine::NextFrame{};
}

}  // namespace VEDErire
