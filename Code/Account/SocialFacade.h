#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Code/Core/FriendsRecords.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"

namespace VEDErire {

class IMessage;
class ServerDataManager;
class WebsocketsWrapper;
class ZUVManager;
struct MatchEndData;

// The player's friendships: friends with their online state, the requests received and sent, and
// the last player search. Loaded from the friends endpoints on every connection of the push
// channel, kept current by its messages; the three friend actions resend a refused call a bounded
// number of times. Screens read the lists, subscribe to the notices and call the actions.
class SocialFacade {
public:
    using FriendActionConfirmationEvent = Engine::Event<bool, const std::string&>;
    using SearchFriendsEvent = Engine::Event<bool>;
    using SocialFacadeConnectionEvent = Engine::Event<bool, bool>;
    using Notice = Engine::Event<>;
    using ListenerId = Notice::Id;

    // A pending friend action: the resends made so far and the record it is about.
    struct FriendAttempts {
        uint32_t AttemptsCount = 0;
        FriendsData FriendData;
    };

    static constexpr uint32_t MAX_ATTEMPS = 3;
    static constexpr const char* SEND_REQUEST_ACTION = "S:";
    static constexpr const char* RESPONSE_REQUEST_ACTION = "R:";
    static constexpr const char* DELETE_FRIEND_ACTION = "D:";
    static constexpr const char* FRIENDS_LOADED = "friendsLoaded";
    static constexpr const char* REQUEST_LOADED = "requestLoaded";
    static constexpr const char* REQUEST_SENT_LOADED = "requestSentLoaded";

    // Final outcomes of the actions: (success, friend id).
    FriendActionConfirmationEvent OnSendRequestFinished;
    FriendActionConfirmationEvent OnDeleteFriendFinished;
    FriendActionConfirmationEvent OnSendResponseFinished;
    // A search was answered: (has a result list).
    SearchFriendsEvent OnSearchFriendsFound;
    // (API server reachable, push channel connected).
    SocialFacadeConnectionEvent OnSocialConnectionStateChange;

    explicit SocialFacade(ServerDataManager* server);
    ~SocialFacade();
    SocialFacade(const SocialFacade&) = delete;
    SocialFacade& operator=(const SocialFacade&) = delete;

    // --- reading; an absent list reads as empty
    const std::optional<FriendsDataList>& Friends() const { return m_friends; }
    const std::optional<FriendsDataList>& Requests() const { return m_requests; }
    const std::optional<FriendsDataList>& SearchedFriends() const { return m_searchedFriends; }
    const std::optional<std::map<std::string, FriendsData>>& SentRequests() const { return m_sentRequests; }
    bool WebSocketConnected() const { return m_webSocketConnected; }
    bool APIServerConnected() const { return m_apiServerConnected; }

    // The friend with that friendId, or none.
    const FriendsData* GetFriend(const std::string& friendId) const;
    // False for no record; else whether a request to the record's playerId was sent.
    bool IsRequestSent(const FriendsData* friendData) const;
    bool IsRequestSent(const std::string& friendId) const;
    // Actions of this key in flight ("S:", "R:" or "D:" + the other player's id).
    bool IsPending(const std::string& actionKey) const { return m_attepmts.contains(actionKey); }

    // --- notices: a listener added after the notice was raised for the current load is called
    // at once, then kept.
    ListenerId AddFriendRequestsUpdatedListener(std::function<void()> action);
    void RemoveFriendRequestsUpdatedListener(ListenerId id);
    ListenerId AddFriendsUpdatedListener(std::function<void()> action);
    void RemoveFriendsUpdatedListener(ListenerId id);
    ListenerId AddSocialDataInitialized(std::function<void()> action);
    void RemoveSocialDataInitialized(ListenerId id);

    // --- actions
    // Asks for friends, received and sent requests, in that order, when signed in.
    void UpdateFriendsData();
    void SearchForFriends(const std::string& query);
    void SendFriendRequest(const FriendsData& friendData);
    // Takes the request off the list at once; a final refusal puts it back.
    void SendFriendshipResponse(const FriendsData& request, bool accepted);
    void DeleteFriend(const FriendsData& friendData);

    // The device's network changes, forwarded by the platform.
    void OnNetworkConnectionTurnedOn();
    void OnNetworkConnectionTurnedOff();

    void OnGameStart();
    void OnGameFinished(const MatchEndData* matchEndData);

    // Adds or replaces a friend (keeping the stored online state), dropping its received request.
    void AddFriend(const FriendsData& friendData, bool notify);
    // A sample list of random players; nothing keeps it.
    FriendsDataList CreateFriendsData(int count = 10) const;
    static std::string GenerateRandomName(int maxLetters);

    // --- push channel life cycle (public for the wrapper's events)
    void OnSocketConnected();
    void OnSocketConnectError();
    void OnSocketDisconnected();

private:
    enum class Action { Request, Response, Delete };

    WebsocketsWrapper* Push() const;
    void AddPushListeners();
    void RemovePushListeners();
    void OnFriendRequestMessage(const IMessage& message);
    void OnFriendRequestAcceptedMessage(const IMessage& message);
    void OnFriendRequestRejectedMessage(const IMessage& message);
    void OnPlayerDataChangeMessage(const IMessage& message);
    void OnConnectMessage(const IMessage& message);
    void OnDisconnectMessage(const IMessage& message);
    void SetOnline(const std::string& playerId, bool online);

    void ClearModel();
    void PrepareLoad();
    void StopListeningToLists();
    void OnFriendsListLoaded(const FriendsDataList& list);
    void OnRequestsLoaded(const FriendsDataList& list);
    void OnSentRequestsLoaded(const FriendsDataList& list);
    void RaiseInitializedWhenDue();
    void RaiseFriendsUpdated();
    void RaiseRequestsUpdated();
    void SortFriends();
    void SortRequests();

    void AddRequest(const FriendsData& friendData, bool notify);
    void RemoveRequest(const FriendsData& friendData, bool notify);
    void FriendUpdated(FriendsData friendData, bool notify);
    void RemoveFriend(const FriendsData& friendData, bool notify);

    // The pattern of the three actions: start, answer, bounded resend.
    bool StartAction(Action action, const std::string& key, const FriendsData& friendData);
    void CallServer(Action action, const std::string& id, bool accepted);
    void ResendLater(Action action, const std::string& id, bool accepted);
    void OnActionAnswered(Action action, bool success, const std::string& id, const std::string& response);
    void ListenToAnswers(Action action);
    void StopListeningToAnswers(Action action);
    static const char* PrefixOf(Action action);

    void GetFriendsList();
    void GetRequestSentList();

    ServerDataManager* m_serverDataManager;
    Engine::Ref<ZUVManager> m_zuvManager;
    WebsocketsWrapper* m_websockets = nullptr;
    std::weak_ptr<const void> m_websocketsAlive;

    std::optional<FriendsDataList> m_friends;
    std::optional<std::map<std::string, FriendsData>> m_friendsDict;
    std::optional<FriendsDataList> m_requests;
    std::optional<std::map<std::string, FriendsData>> m_requestsDict;
    std::optional<std::map<std::string, FriendsData>> m_sentRequests;
    std::optional<FriendsDataList> m_searchedFriends;

    Notice m_onFriendRequestsUpdated;
    Notice m_onFriendsUpdated;
    Notice m_socialFacadeInitialized;
    bool m_friendRequestsUpdatedTrigered = false;
    bool m_friendsUpdatedTrigered = false;
    bool m_socialDataInitializedTriggered = false;
    std::map<std::string, bool> m_initializedData;
    std::map<std::string, FriendAttempts> m_attepmts;

    bool m_apiServerConnected = true;
    bool m_webSocketConnected = false;

    // EventsManager subscriptions: the three lists while a load is prepared, the answers of each
    // action kind while one is pending, the search while one runs, the match end after a start.
    Engine::Event<>::Id m_friendsListId = 0;
    Engine::Event<>::Id m_requestsListId = 0;
    Engine::Event<>::Id m_sentListId = 0;
    Engine::Event<>::Id m_requestAnswerId = 0;
    Engine::Event<>::Id m_responseAnswerId = 0;
    Engine::Event<>::Id m_deleteAnswerId = 0;
    Engine::Event<>::Id m_searchId = 0;
    Engine::Event<>::Id m_matchFinishedId = 0;
    // Resends waiting in a routine check this before touching the model.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace VEDErire
