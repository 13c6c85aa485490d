#pragma once

#include <memory>
#include <string>

#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace VEDErire {

class ServerDataManager;
class ZUVManager;

// The friends endpoints, run through the manager's request routines. Results travel only as
// EventsManager events; no operation shows the loading indicator.
class ServerSocialCalls {
public:
    struct FriendRequest {
        std::string friendId;

        ZUV_RECORD(FriendRequest, friendId)
    };

    struct FriendResponse {
        std::string friendId;
        std::string action;  // ACCEPT or REJECT

        ZUV_RECORD(FriendResponse, friendId, action)
    };

    static constexpr const char* ACCEPT = "A";
    static constexpr const char* REJECT = "R";
    static constexpr const char* TOAST_ACCEPT = "#TOAST_ACCEPT_FRIEND";
    static constexpr const char* TOAST_REJECT = "#TOAST_REJECT_FRIEND";
    static constexpr const char* FRIENDS_PATH = "player/friends";
    static constexpr const char* REQUESTS_PATH = "player/friends/requests";
    static constexpr const char* REQUESTS_TO_ME_PATH = "player/friends/requests/me";
    static constexpr const char* RESPONSE_PATH = "player/friends/response";
    static constexpr const char* PLAYERS_PATH = "player/players";
    // A search waits this long before it is sent; searches asked for meanwhile are dropped.
    static constexpr float SEARCH_WAIT_SECONDS = 1.f;

    // The toast shown after an answered friend request, with its localized text; the platform's
    // toast listens here.
    static inline Engine::Event<const std::string&> OnToastShown;

    explicit ServerSocialCalls(ServerDataManager* manager);
    ~ServerSocialCalls();
    ServerSocialCalls(const ServerSocialCalls&) = delete;
    ServerSocialCalls& operator=(const ServerSocialCalls&) = delete;

    ServerDataManager* serverDataManager() const { return m_serverDataManager; }

    // EventsManager::Trigger_FriendListLoaded on success.
    void GetFriendsList();
    // EventsManager::Trigger_FriendRequestSent (list) on success.
    void GetRequestSentList();
    // EventsManager::Trigger_FriendRequest on success.
    void GetFriendshipRequestList();
    // EventsManager::Trigger_FriendRequestSent (outcome, friendId).
    void SendFriendshipRequest(const std::string& friendId);
    // EventsManager::Trigger_FriendResponseSent, then the accept or reject toast on success.
    void SendFriendshipResponse(const std::string& friendId, const std::string& action);
    // EventsManager::Trigger_FriendDeleted.
    void DeleteFriendship(const std::string& friendId);
    // One search at a time: EventsManager::Trigger_FriendSearchResult with the players found, or
    // an empty list when the search failed or got no answer.
    void SearchForFriends(const std::string& query);
    bool IsSearchingFriends() const { return _searchingFriends; }

private:
    std::string Url(const std::string& path) const;
    void Start(const char* name, Engine::Routine routine);
    void ShowToast(const std::string& key) const;

    Engine::Routine ListRoutine(std::string path, int list);
    Engine::Routine RequestRoutine(std::string friendId, std::string body);
    Engine::Routine ResponseRoutine(std::string friendId, std::string action, std::string body);
    Engine::Routine DeleteRoutine(std::string friendId, std::string url);
    Engine::Routine SearchRoutine(std::string query);

    ServerDataManager* m_serverDataManager;
    Engine::Ref<ZUVManager> zuvManager;
    bool _searchingFriends = false;
    // Handlers of requests in flight check this before touching the family.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace VEDErire
