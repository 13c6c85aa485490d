/*
 * Turns friend operations into server requests and their answers into EventsManager events. A
 * public call prepares the body or path and hands a routine to Start; the routine issues the
 * request through the data manager, and its reply callback raises the event. List loads raise an
 * event only on success, while requests, answers and deletions also report a failed reply. Only
 * the search raises a result when the request ends without calling back. Callbacks share m_alive
 * to notice that this object is gone, and _searchingFriends keeps searches from overlapping.
 */
#include "Code/Server/ServerSocialCalls.h"

#include <optional>
#include <utility>

#include "Code/Core/EventsManager.h"
#include "Code/Core/FriendsRecords.h"
#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/EndpointReply.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/UI/Localization/LocalizationManager.h"

namespace VEDErire {
namespace {

// Replies are std::string, so comparing one with this constant compares the text, not the pointer.
constexpr const char* ERROR = ServerDataManager::ERROR;

// Tells ListRoutine which event a loaded list belongs to; it is unscoped so that a value converts
// to the routine's int parameter.
enum List { FRIENDS = 0, REQUESTS_SENT = 1, REQUESTS_RECEIVED = 2 };

// An error reply and an unreadable one both come back as nullopt, so callers need a single failure
// branch. Only the unreadable one is logged here, by size and without its content; callers add
// their own line for either.
std::optional<FriendsDataList> ReadList(const std::string& reply) {
    if (reply == ERROR) return std::nullopt;
    std::optional<FriendsDataList> list = Engine::Json::FromJson<FriendsDataList>(reply);
    if (!list)
        Log::Show("ServerSocialCalls: a players reply could not be read (" + std::to_string(reply.size()) +
                      " bytes)",
                  Log::LogType::ERROR);
    return list;
}

}  // namespace

ServerSocialCalls::ServerSocialCalls(ServerDataManager* manager)
    : m_serverDataManager(manager), zuvManager(ZUVManager::Instance()) {}

// m_alive is declared last and so is destroyed first. It has a single owner, as the class cannot
// be copied, so every weak_ptr taken from it expires before the other members go.
ServerSocialCalls::~ServerSocialCalls() = default;

std::string ServerSocialCalls::Url(const std::string& path) const {
    return Endpoint::Url(m_serverDataManager, path);
}

// The routines use m_serverDataManager without a null check of their own, so its presence is
// passed along with the host.
void ServerSocialCalls::Start(const char* name, Engine::Routine routine) {
    Endpoint::StartOnHost(zuvManager.Get(), m_serverDataManager != nullptr, "ServerSocialCalls", name,
                          std::move(routine));
}

void ServerSocialCalls::ShowToast(const std::string& key) const {
    ZUVManager* app = zuvManager.Get();
    LocalizationManager* localization = app ? app->GetLocalizationManager() : nullptr;
    // Without a localization manager the key itself is shown, for example "#TOAST_ACCEPT_FRIEND".
    OnToastShown.Invoke(localization ? localization->GetLocalizedText(key, false) : key);
}

// ---------------------------------------------------------------- lists

void ServerSocialCalls::GetFriendsList() {
    Start("GetFriendsList", ListRoutine(FRIENDS_PATH, FRIENDS));
}

void ServerSocialCalls::GetRequestSentList() {
    Start("GetRequestSentList", ListRoutine(REQUESTS_PATH, REQUESTS_SENT));
}

void ServerSocialCalls::GetFriendshipRequestList() {
    Start("GetFriendshipRequestList", ListRoutine(REQUESTS_TO_ME_PATH, REQUESTS_RECEIVED));
}

// Routine parameters are taken by value: a reference to a caller's temporary would dangle once the
// routine is suspended.
Engine::Routine ServerSocialCalls::ListRoutine(std::string path, int list) {
    const std::weak_ptr<int> alive = m_alive;
    ServerDataManager::ResultCallback onReply = [alive, list](const std::string& reply) {
        // The answer is dropped without an event or a log line when the object is gone.
        if (alive.expired()) return;
        std::optional<FriendsDataList> friends = ReadList(reply);
        if (list == FRIENDS) {
            // The return sends the event and also skips the error line below it; the other two
            // branches work the same way.
            if (friends) return EventsManager::Trigger_FriendListLoaded(*friends);
            Log::Show("ERROR GETTING FRIENDS LIST", Log::LogType::ERROR);
        } else if (list == REQUESTS_SENT) {
            // This is the overload that takes a list; RequestRoutine raises the one with an
            // outcome and an id.
            if (friends) return EventsManager::Trigger_FriendRequestSent(*friends);
            Log::Show("ERROR GETTING FRIENDS REQUEST SENT", Log::LogType::ERROR);
        } else {
            if (friends) return EventsManager::Trigger_FriendRequest(*friends);
            Log::Show("ERROR GETTING FRIENDS REQUEST", Log::LogType::ERROR);
        }
    };
    Engine::Routine get = m_serverDataManager->AWSGet(Url(path), std::move(onReply));
    co_await std::move(get);
}

// ---------------------------------------------------------------- requests and answers

void ServerSocialCalls::SendFriendshipRequest(const std::string& friendId) {
    FriendRequest body;
    body.friendId = friendId;
    // The id travels twice: inside the JSON body for the server, and as a separate copy that the
    // reply handler needs for its event and log line.
    Start("SendFriendshipRequest", RequestRoutine(friendId, Engine::Json::ToJson(body)));
}

Engine::Routine ServerSocialCalls::RequestRoutine(std::string friendId, std::string body) {
    const std::weak_ptr<int> alive = m_alive;
    ServerDataManager::ResultCallback onReply = [alive, friendId](const std::string& reply) {
        if (alive.expired()) return;
        const bool ok = reply != ERROR;
        if (!ok) Log::Show("ERROR SENDING FRIEND REQUEST TO ID " + friendId, Log::LogType::ERROR);
        EventsManager::Trigger_FriendRequestSent(ok, friendId);
    };
    Engine::Routine post =
        m_serverDataManager->AWSPost(Url(REQUESTS_PATH), std::move(body), std::move(onReply));
    co_await std::move(post);
}

void ServerSocialCalls::SendFriendshipResponse(const std::string& friendId, const std::string& action) {
    FriendResponse body;
    body.friendId = friendId;
    body.action = action;
    Start("SendFriendshipResponse", ResponseRoutine(friendId, action, Engine::Json::ToJson(body)));
}

Engine::Routine ServerSocialCalls::ResponseRoutine(std::string friendId, std::string action,
                                                   std::string body) {
    const std::weak_ptr<int> alive = m_alive;
    // Captures this for ShowToast, so the alive check has to stay ahead of any member use.
    ServerDataManager::ResultCallback onReply = [this, alive, friendId, action](const std::string& reply) {
        if (alive.expired()) return;
        if (reply == ERROR) {
            EventsManager::Trigger_FriendResponseSent(false, friendId, action);
            Log::Show("ERROR RESPONDING REQUEST TO ID=" + friendId + " ACTION =" + action,
                      Log::LogType::ERROR);
            return;
        }
        EventsManager::Trigger_FriendResponseSent(true, friendId, action);
        // The event has already gone out, so its listeners run before the toast. An action other
        // than "A" or "R" still raises the event but shows no toast.
        if (action == ACCEPT)
            ShowToast(TOAST_ACCEPT);
        else if (action == REJECT)
            ShowToast(TOAST_REJECT);
    };
    Engine::Routine put =
        m_serverDataManager->AWSPut(Url(RESPONSE_PATH), std::move(body), std::move(onReply));
    co_await std::move(put);
}

void ServerSocialCalls::DeleteFriendship(const std::string& friendId) {
    // The id is escaped before it joins the path: id 42 gives "player/friends/42".
    Start("DeleteFriendship", DeleteRoutine(friendId, Url(std::string(FRIENDS_PATH) + "/" +
                                                          ServerDataManager::EscapeQueryValue(friendId))));
}

Engine::Routine ServerSocialCalls::DeleteRoutine(std::string friendId, std::string url) {
    const std::weak_ptr<int> alive = m_alive;
    // The detailed error is ignored; the outcome comes from the reply text alone.
    ServerDataManager::DeleteCallback onReply = [alive, friendId](const std::string& reply,
                                                                  const std::optional<FullLocalizedError>&) {
        if (alive.expired()) return;
        const bool ok = reply != ERROR;
        EventsManager::Trigger_FriendDeleted(ok, friendId);
        if (!ok) Log::Show("ERROR DELETING FRIENDSHIP", Log::LogType::ERROR);
    };
    Engine::Routine remove = m_serverDataManager->AWSDelete(std::move(url), std::move(onReply));
    co_await std::move(remove);
}

// ---------------------------------------------------------------- player search

void ServerSocialCalls::SearchForFriends(const std::string& query) {
    if (_searchingFriends) return;
    // Raised before the routine starts, so that a second call during the wait already returns at
    // the guard above.
    _searchingFriends = true;
    Start("SearchForFriends", SearchRoutine(query));
    // Nothing runs the search: the next one may go.
    if (!zuvManager.Get() || !m_serverDataManager) _searchingFriends = false;
}

Engine::Routine ServerSocialCalls::SearchRoutine(std::string query) {
    const std::weak_ptr<int> alive = m_alive;
    // However the search ends (an answer, none at all, the routine stopped), the next may go.
    struct Searching {
        // Holds its own weak_ptr because the routine may end after the object is gone, when flag
        // would point into freed memory.
        std::weak_ptr<int> alive;
        bool* flag;
        ~Searching() {
            if (!alive.expired()) *flag = false;
        }
    } searching{alive, &_searchingFriends};
    Engine::WaitSeconds wait(SEARCH_WAIT_SECONDS);
    co_await wait;
    // The object may have been destroyed during the wait, and the request below uses its members.
    if (alive.expired()) co_return;
    // Shared between the callback and the routine, which reads it after the request to tell an
    // answered search from a silent one.
    auto answered = std::make_shared<bool>(false);
    ServerDataManager::ResultCallback onReply = [this, alive, answered, query](const std::string& reply) {
        if (alive.expired()) return;
        *answered = true;
        std::optional<FriendsDataList> found = ReadList(reply);
        _searchingFriends = false;
        if (!found) {
            Log::Show("ERROR SEARCHING PLAYERS WITH QUERY =" + query, Log::LogType::ERROR);
            // A failed search sends an empty list, so listeners waiting for a result are still
            // released.
            return EventsManager::Trigger_FriendSearchResult(FriendsDataList{});
        }
        Log::Show("PLAYERS FOUND: " + std::to_string(found->items.size()));
        EventsManager::Trigger_FriendSearchResult(*found);
    };
    Engine::Routine get = m_serverDataManager->AWSGet(Url(PLAYERS_PATH), std::move(onReply),
                                                      "q=" + ServerDataManager::EscapeQueryValue(query));
    co_await std::move(get);
    // Alive is tested first because the lines below write a member. An answered search has already
    // raised its event, and going on would raise a second, empty one.
    if (alive.expired() || *answered) co_return;
    Log::Show("ERROR SEARCHING PLAYERS WITH QUERY =" + query + ": no answer", Log::LogType::ERROR);
    _searchingFriends = false;
    EventsManager::Trigger_FriendSearchResult(FriendsDataList{});
}

}  // namespace VEDErire
