/*
 * Keeps the player's friends and friend requests in memory, in step with the server and the push
 * channel. A connect or a connect error empties the model, subscribes to the list events and asks
 * for the lists; push messages then edit them or ask for one again. Friends and received requests
 * are each held twice, as a sorted list and as a map by friendId, and an edit must change both.
 * Requests, answers and deletions wait in m_attepmts until the server replies, and a refusal is
 * retried a limited number of times.
 */
#include "Code/Account/SocialFacade.h"

#include <algorithm>
#include <utility>

#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerSocialCalls.h"
#include "Code/Server/Sockets/PushMessages.h"
#include "Code/Server/WebsocketsWrapper.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Routine.h"

namespace VEDErire {
namespace {

// Without an app or a data layer the player counts as signed out.
bool IsSignedIn() {
    ZUVManager* app = ZUVManager::Instance();
    DataManager* data = app ? app->GetDataManager() : nullptr;
    return data && data->logged;
}

}  // namespace

// Stores a lifetime token beside the wrapper pointer, so that Push can tell later whether the
// wrapper still exists. Each handler is removed before it is added, which keeps it registered
// once. Loading is left to these connection handlers.
SocialFacade::SocialFacade(ServerDataManager* server)
    : m_serverDataManager(server), m_zuvManager(ZUVManager::Instance()) {
    if (ZUVManager* app = m_zuvManager.Get()) m_websockets = app->GetWebsocketsWrapper();
    if (m_websockets) m_websocketsAlive = m_websockets->Alive();
    if (WebsocketsWrapper* push = Push()) {
        push->RemoveOnConnectedListener(this, &SocialFacade::OnSocketConnected);
        push->SocketReconnected.Remove(this, &SocialFacade::OnSocketConnected);
        push->ConnectSocketError.Remove(this, &SocialFacade::OnSocketConnectError);
        push->AddOnConnectedListener(this, &SocialFacade::OnSocketConnected);
        push->SocketReconnected.Add(this, &SocialFacade::OnSocketConnected);
        push->ConnectSocketError.Add(this, &SocialFacade::OnSocketConnectError);
    }
    m_apiServerConnected = true;
}

SocialFacade::~SocialFacade() {
    // Must come first: StopListeningToAnswers returns early while a pending key of its kind
    // remains, and the event would then keep a lambda that points to a destroyed facade.
    m_attepmts.clear();
    StopListeningToLists();
    for (Action action : {Action::Request, Action::Response, Action::Delete}) StopListeningToAnswers(action);
    EventsManager::OnFriendSearchResultLoaded.Remove(m_searchId);
    EventsManager::OnMatchFinished.Remove(m_matchFinishedId);
    // The wrapper may be gone before the facade. Push is null then, and there is nothing left to
    // detach from.
    if (WebsocketsWrapper* push = Push()) {
        RemovePushListeners();
        push->RemoveOnConnectedListener(this, &SocialFacade::OnSocketConnected);
        push->SocketReconnected.Remove(this, &SocialFacade::OnSocketConnected);
        push->ConnectSocketError.Remove(this, &SocialFacade::OnSocketConnectError);
        push->SocketDisconnected.Remove(this, &SocialFacade::OnSocketDisconnected);
    }
}

// Returns null once the wrapper's token has expired, so callers ask again for each use and test
// the result instead of keeping the pointer.
WebsocketsWrapper* SocialFacade::Push() const {
    return m_websockets && !m_websocketsAlive.expired() ? m_websockets : nullptr;
}

// ---------------------------------------------------------------- reading

const FriendsData* SocialFacade::GetFriend(const std::string& friendId) const {
    if (!m_friends) return nullptr;
    // The returned pointer leads into the list's own storage. It is good only until the friends
    // are next loaded, sorted or edited.
    auto found = std::find_if(m_friends->items.begin(), m_friends->items.end(),
                              [&](const FriendsData& f) { return f.friendId == friendId; });
    return found == m_friends->items.end() ? nullptr : &*found;
}

// Looks the record up by its playerId, not its friendId; a null record counts as not sent.
bool SocialFacade::IsRequestSent(const FriendsData* friendData) const {
    return friendData && IsRequestSent(friendData->playerId);
}

bool SocialFacade::IsRequestSent(const std::string& friendId) const {
    return m_sentRequests && m_sentRequests->contains(friendId);
}

// ---------------------------------------------------------------- notices

SocialFacade::ListenerId SocialFacade::AddFriendRequestsUpdatedListener(std::function<void()> action) {
    // An empty action gets 0, the value that stands for no subscription throughout this class.
    if (!action) return 0;
    const ListenerId id = m_onFriendRequestsUpdated.Add(action);
    // A screen opened after the notice went out would otherwise stay unfilled until the next
    // change, so it is called directly.
    if (m_friendRequestsUpdatedTrigered) action();
    return id;
}

void SocialFacade::RemoveFriendRequestsUpdatedListener(ListenerId id) {
    m_onFriendRequestsUpdated.Remove(id);
}

SocialFacade::ListenerId SocialFacade::AddFriendsUpdatedListener(std::function<void()> action) {
    if (!action) return 0;
    const ListenerId id = m_onFriendsUpdated.Add(action);
    if (m_friendsUpdatedTrigered) action();
    return id;
}

void SocialFacade::RemoveFriendsUpdatedListener(ListenerId id) {
    m_onFriendsUpdated.Remove(id);
}

SocialFacade::ListenerId SocialFacade::AddSocialDataInitialized(std::function<void()> action) {
    if (!action) return 0;
    const ListenerId id = m_socialFacadeInitialized.Add(action);
    // The same direct call for latecomers, but this flag rises only when all three lists have
    // arrived.
    if (m_socialDataInitializedTriggered) action();
    return id;
}

void SocialFacade::RemoveSocialDataInitialized(ListenerId id) {
    m_socialFacadeInitialized.Remove(id);
}

void SocialFacade::RaiseFriendsUpdated() {
    m_friendsUpdatedTrigered = true;
    m_onFriendsUpdated.Invoke();
}

void SocialFacade::RaiseRequestsUpdated() {
    m_friendRequestsUpdatedTrigered = true;
    m_onFriendRequestsUpdated.Invoke();
}

void SocialFacade::RaiseInitializedWhenDue() {
    // The empty map means that no load is under way. Without this test the loop below would find
    // nothing unfinished and announce a cleared model as ready.
    if (m_socialDataInitializedTriggered || m_initializedData.empty()) return;
    // The answers may arrive in any order. With friends and received requests in but sent requests
    // still out, the false entry ends the call, and the last handler to run gets through.
    for (const auto& [key, ready] : m_initializedData)
        if (!ready) return;
    m_socialDataInitializedTriggered = true;
    m_socialFacadeInitialized.Invoke();
}

// ---------------------------------------------------------------- push channel

void SocialFacade::OnSocketConnected() {
    WebsocketsWrapper* push = Push();
    if (!push) return;
    m_webSocketConnected = true;
    // Reconnects arrive here too, so removing before adding avoids a second registration. The
    // error handler takes itself off when it runs and is put back here for the next failure.
    push->SocketDisconnected.Remove(this, &SocialFacade::OnSocketDisconnected);
    push->SocketDisconnected.Add(this, &SocialFacade::OnSocketDisconnected);
    push->ConnectSocketError.Remove(this, &SocialFacade::OnSocketConnectError);
    push->ConnectSocketError.Add(this, &SocialFacade::OnSocketConnectError);
    // The wrapper drops every message listener on connect.
    AddPushListeners();
    // The order matters: the old data and subscriptions go first, then PrepareLoad subscribes, and
    // only then are the lists requested, so that no answer comes in unheard. Actions pending in
    // m_attepmts are not touched and survive a reconnect.
    ClearModel();
    PrepareLoad();
    UpdateFriendsData();
    OnSocialConnectionStateChange.Invoke(m_apiServerConnected, m_webSocketConnected);
}

void SocialFacade::OnSocketConnectError() {
    // Loaded once from the server; without the channel nothing keeps the lists current.
    if (WebsocketsWrapper* push = Push())
        push->ConnectSocketError.Remove(this, &SocialFacade::OnSocketConnectError);
    ClearModel();
    PrepareLoad();
    UpdateFriendsData();
}

// The lists stay as they are and merely stop receiving pushed changes. The next OnSocketConnected
// replaces them with a full load.
void SocialFacade::OnSocketDisconnected() {
    m_webSocketConnected = false;
    RemovePushListeners();
    if (WebsocketsWrapper* push = Push())
        push->SocketDisconnected.Remove(this, &SocialFacade::OnSocketDisconnected);
    OnSocialConnectionStateChange.Invoke(m_apiServerConnected, m_webSocketConnected);
}

void SocialFacade::AddPushListeners() {
    WebsocketsWrapper* push = Push();
    if (!push) return;
    // Makes the method repeatable. A handler registered twice would, for example, request the
    // friends list twice for one acceptance.
    RemovePushListeners();
    push->AddListener(MessageType::friendRequest, this, &SocialFacade::OnFriendRequestMessage);
    push->AddListener(MessageType::friendRequestAccept, this, &SocialFacade::OnFriendRequestAcceptedMessage);
    push->AddListener(MessageType::friendRequestReject, this, &SocialFacade::OnFriendRequestRejectedMessage);
    push->AddListener(MessageType::playerDataChange, this, &SocialFacade::OnPlayerDataChangeMessage);
    push->AddListener(MessageType::connect, this, &SocialFacade::OnConnectMessage);
    push->AddListener(MessageType::disconnect, this, &SocialFacade::OnDisconnectMessage);
}

// Has to mirror AddPushListeners type by type. The destructor relies on it, so a type left out
// here could still call a facade that no longer exists.
void SocialFacade::RemovePushListeners() {
    WebsocketsWrapper* push = Push();
    if (!push) return;
    push->RemoveListener(MessageType::friendRequest, this, &SocialFacade::OnFriendRequestMessage);
    push->RemoveListener(MessageType::friendRequestAccept, this,
                         &SocialFacade::OnFriendRequestAcceptedMessage);
    push->RemoveListener(MessageType::friendRequestReject, this,
                         &SocialFacade::OnFriendRequestRejectedMessage);
    push->RemoveListener(MessageType::playerDataChange, this, &SocialFacade::OnPlayerDataChangeMessage);
    push->RemoveListener(MessageType::connect, this, &SocialFacade::OnConnectMessage);
    push->RemoveListener(MessageType::disconnect, this, &SocialFacade::OnDisconnectMessage);
}

void SocialFacade::OnFriendRequestMessage(const IMessage& message) {
    const auto* request = dynamic_cast<const FriendRequestMessage*>(&message);
    // A message of another class casts to null and is ignored, as is one without an id, which
    // could not serve as a key.
    if (!request || request->playerId.empty()) return;
    FriendsData player = request->player;
    // The sender's id becomes the record's friendId, the key under which requests are stored. The
    // sender is taken to be online. A repeated message changes nothing, because AddRequest turns
    // down a known id.
    player.playerId = request->playerId;
    player.friendId = request->playerId;
    player.online = true;
    AddRequest(player, true);
}

void SocialFacade::OnFriendRequestAcceptedMessage(const IMessage& message) {
    // The message is only a signal: the new friend arrives with the reloaded list, in
    // OnFriendsListLoaded.
    if (dynamic_cast<const FriendRequestAcceptedMessage*>(&message)) GetFriendsList();
}

void SocialFacade::OnFriendRequestRejectedMessage(const IMessage& message) {
    // The reloaded list replaces the stored one as a whole, so no single entry is taken out here.
    if (dynamic_cast<const FriendRequestRejectedMessage*>(&message)) GetRequestSentList();
}

void SocialFacade::OnPlayerDataChangeMessage(const IMessage& message) {
    const auto* change = dynamic_cast<const PlayerDataChangeMessage*>(&message);
    if (!change) return;
    // Works on a copy because the message is const, and friendId must be set before FriendUpdated
    // can find the stored record.
    FriendsData player = change->player;
    player.friendId = player.playerId;
    FriendUpdated(std::move(player), true);
}

void SocialFacade::OnConnectMessage(const IMessage& message) {
    // The namespace is needed: inside this class the bare name means this method and not the
    // message type.
    if (const auto* connected = dynamic_cast<const VEDErire::OnConnectMessage*>(&message))
        SetOnline(connected->playerId, true);
}

void SocialFacade::OnDisconnectMessage(const IMessage& message) {
    if (const auto* left = dynamic_cast<const VEDErire::OnDisconnectMessage*>(&message))
        SetOnline(left->playerId, false);
}

void SocialFacade::SetOnline(const std::string& playerId, bool online) {
    if (!m_friends || !m_friendsDict) return;
    auto stored = m_friendsDict->find(playerId);
    // The notice can concern a player who is not in the friends list; nothing is raised then.
    if (stored == m_friendsDict->end()) return;
    // Map and list hold separate copies, so both take the new state. FriendUpdated and AddFriend
    // later read it from the map.
    stored->second.online = online;
    for (FriendsData& f : m_friends->items)
        if (f.friendId == playerId) f.online = online;
    SortFriends();
    RaiseFriendsUpdated();
}

// ---------------------------------------------------------------- loading

void SocialFacade::ClearModel() {
    m_friendRequestsUpdatedTrigered = false;
    m_friendsUpdatedTrigered = false;
    m_socialDataInitializedTriggered = false;
    // With the three keys gone, RaiseInitializedWhenDue stays quiet until PrepareLoad puts them
    // back.
    m_initializedData.erase(FRIENDS_LOADED);
    m_initializedData.erase(REQUEST_LOADED);
    m_initializedData.erase(REQUEST_SENT_LOADED);
    StopListeningToLists();
    m_friends.reset();
    m_friendsDict.reset();
    m_requests.reset();
    m_requestsDict.reset();
    m_sentRequests.reset();
    m_searchedFriends.reset();
    // Screens show empty lists and a zero count until the new lists arrive.
    RaiseRequestsUpdated();
    RaiseFriendsUpdated();
}

void SocialFacade::PrepareLoad() {
    // The notices at the end of ClearModel have set the first two flags again. Lowered here, they
    // make a new listener wait for loaded data instead of being called for empty lists.
    m_friendRequestsUpdatedTrigered = false;
    m_friendsUpdatedTrigered = false;
    m_socialDataInitializedTriggered = false;
    m_initializedData = {{FRIENDS_LOADED, false}, {REQUEST_LOADED, false}, {REQUEST_SENT_LOADED, false}};
    StopListeningToLists();
    // These subscriptions outlast the first answer, so later reloads through GetFriendsList,
    // GetRequestSentList or UpdateFriendsData reach the same handlers.
    m_friendsListId =
        EventsManager::OnFriendsLoaded.Add([this](const FriendsDataList& l) { OnFriendsListLoaded(l); });
    m_requestsListId =
        EventsManager::OnFriendsRequestLoaded.Add([this](const FriendsDataList& l) { OnRequestsLoaded(l); });
    m_sentListId = EventsManager::OnFriendsRequestSentLoaded.Add(
        [this](const FriendsDataList& l) { OnSentRequestsLoaded(l); });
    // Present but empty, unlike the absent containers ClearModel leaves. SetOnline and
    // FriendUpdated do nothing to the lists unless both friend containers are present.
    m_friendsDict.emplace();
    m_requestsDict.emplace();
    m_sentRequests.emplace();
    m_searchedFriends.emplace();
    m_friends.emplace();
    m_requests.emplace();
}

void SocialFacade::StopListeningToLists() {
    EventsManager::OnFriendsLoaded.Remove(m_friendsListId);
    EventsManager::OnFriendsRequestLoaded.Remove(m_requestsListId);
    EventsManager::OnFriendsRequestSentLoaded.Remove(m_sentListId);
    // Forgetting the ids keeps a second call from removing by an id that is no longer in use.
    m_friendsListId = m_requestsListId = m_sentListId = 0;
}

// Sends three independent requests and does not touch the model, so the current lists stay visible
// until each answer replaces its own.
void SocialFacade::UpdateFriendsData() {
    if (!IsSignedIn()) return;
    ServerSocialCalls* calls = m_serverDataManager ? m_serverDataManager->socialCalls() : nullptr;
    if (!calls) return;
    calls->GetFriendsList();
    calls->GetFriendshipRequestList();
    calls->GetRequestSentList();
}

void SocialFacade::GetFriendsList() {
    if (ServerSocialCalls* calls = m_serverDataManager ? m_serverDataManager->socialCalls() : nullptr)
        calls->GetFriendsList();
}

void SocialFacade::GetRequestSentList() {
    if (ServerSocialCalls* calls = m_serverDataManager ? m_serverDataManager->socialCalls() : nullptr)
        calls->GetRequestSentList();
}

void SocialFacade::OnFriendsListLoaded(const FriendsDataList& list) {
    m_friends = list;
    // One entry per id: a repeated friendId keeps its first record.
    m_friendsDict.emplace();
    // The map decides what stays: emplace reports false for an id it already holds. Ids a, b, a
    // leave the rows a and b, with the first record of a in both containers.
    std::erase_if(m_friends->items,
                  [this](const FriendsData& f) { return !m_friendsDict->emplace(f.friendId, f).second; });
    SortFriends();
    m_initializedData[FRIENDS_LOADED] = true;
    RaiseFriendsUpdated();
    RaiseInitializedWhenDue();
}

void SocialFacade::OnRequestsLoaded(const FriendsDataList& list) {
    m_requests = list;
    m_requestsDict.emplace();
    std::erase_if(m_requests->items,
                  [this](const FriendsData& f) { return !m_requestsDict->emplace(f.friendId, f).second; });
    SortRequests();
    m_initializedData[REQUEST_LOADED] = true;
    // Here the initialized notice goes out before the list's own notice, while OnFriendsListLoaded
    // does it the other way round. A listener must not count on one order for both.
    RaiseInitializedWhenDue();
    RaiseRequestsUpdated();
}

// Only a map is kept, since sent requests are looked up by id and never shown as a sorted list
// here. The update raises no notice of its own, apart from the initialized one when this list is
// the last to arrive.
void SocialFacade::OnSentRequestsLoaded(const FriendsDataList& list) {
    m_sentRequests.emplace();
    for (const FriendsData& f : list.items) m_sentRequests->emplace(f.friendId, f);
    m_initializedData[REQUEST_SENT_LOADED] = true;
    RaiseInitializedWhenDue();
}

void SocialFacade::SortFriends() {
    if (!m_friends) return;
    std::sort(m_friends->items.begin(), m_friends->items.end(),
              [](const FriendsData& a, const FriendsData& b) {
                  // The comparison is three-way, and std::sort needs a strict "comes before",
                  // hence the test for below zero. Equal records must not count as smaller.
                  return FriendsData::CompareStateAndNickname(a, b) < 0;
              });
}

void SocialFacade::SortRequests() {
    if (!m_requests) return;
    std::sort(
        m_requests->items.begin(), m_requests->items.end(),
        [](const FriendsData& a, const FriendsData& b) { return FriendsData::CompareNickname(a, b) < 0; });
}

// ---------------------------------------------------------------- list edits

void SocialFacade::AddRequest(const FriendsData& friendData, bool notify) {
    // Created on demand, so a request can also be added or put back when no load has prepared the
    // containers.
    if (!m_requestsDict) m_requestsDict.emplace();
    if (!m_requests) m_requests.emplace();
    // A known id ends the call before the list and the notice, which keeps the list free of double
    // rows.
    if (!m_requestsDict->emplace(friendData.friendId, friendData).second) return;
    m_requests->items.push_back(friendData);
    SortRequests();
    if (notify) RaiseRequestsUpdated();
}

// An id that is not there is no error: nothing is erased, yet the notice still goes out when asked
// for.
void SocialFacade::RemoveRequest(const FriendsData& friendData, bool notify) {
    if (m_requestsDict) m_requestsDict->erase(friendData.friendId);
    if (m_requests)
        std::erase_if(m_requests->items,
                      [&](const FriendsData& f) { return f.friendId == friendData.friendId; });
    if (notify) RaiseRequestsUpdated();
}

void SocialFacade::FriendUpdated(FriendsData friendData, bool notify) {
    if (!m_friendsDict || !m_friends || !m_friendsDict->contains(friendData.friendId)) {
        Log::Show("[FRIEND UPDATED] friend id not found", Log::LogType::ERROR);
        return;
    }
    auto stored = m_friendsDict->find(friendData.friendId);
    // The online flag that came with the update is dropped in favour of the stored one. For a
    // known friend it changes through SetOnline or a newly loaded list.
    friendData.online = stored->second.online;
    std::erase_if(m_friends->items, [&](const FriendsData& f) { return f.friendId == friendData.friendId; });
    // The map gets its copy before the next line moves the record into the list.
    stored->second = friendData;
    m_friends->items.push_back(std::move(friendData));
    SortFriends();
    if (notify) RaiseFriendsUpdated();
}

void SocialFacade::RemoveFriend(const FriendsData& friendData, bool notify) {
    // erase returns the number of entries removed, so an unknown friend ends the call without a
    // notice.
    if (!m_friendsDict || !m_friendsDict->erase(friendData.friendId)) return;
    // By friendId, as the map: a record whose playerId differs would otherwise leave a stale row.
    if (m_friends) {
        auto row = std::find_if(m_friends->items.begin(), m_friends->items.end(),
                                [&](const FriendsData& f) { return f.friendId == friendData.friendId; });
        if (row != m_friends->items.end()) m_friends->items.erase(row);
    }
    if (notify) RaiseFriendsUpdated();
}

void SocialFacade::AddFriend(const FriendsData& friendData, bool notify) {
    // Becoming friends settles the open request. It leaves the request list without a notice, even
    // when notify is true.
    if (m_requestsDict && m_requestsDict->contains(friendData.friendId)) RemoveRequest(friendData, false);
    if (!m_friends) m_friends.emplace();
    if (!m_friendsDict) m_friendsDict.emplace();
    FriendsData added = friendData;
    auto stored = m_friendsDict->find(added.friendId);
    if (stored != m_friendsDict->end()) {
        // A friend who is already known keeps the stored online state, and the old row goes so
        // that the push below does not double it. A new friend keeps the state passed in.
        added.online = stored->second.online;
        std::erase_if(m_friends->items, [&](const FriendsData& f) { return f.friendId == added.friendId; });
    }
    (*m_friendsDict)[added.friendId] = added;
    m_friends->items.push_back(std::move(added));
    SortFriends();
    if (notify) RaiseFriendsUpdated();
}

// ---------------------------------------------------------------- search

void SocialFacade::SearchForFriends(const std::string& query) {
    ServerSocialCalls* calls = m_serverDataManager ? m_serverDataManager->socialCalls() : nullptr;
    if (!calls) return;
    // One subscription is enough however often the player searches before an answer; the handler
    // removes it and resets the id, so the next search subscribes anew.
    if (!m_searchId)
        m_searchId = EventsManager::OnFriendSearchResultLoaded.Add([this](const FriendsDataList& list) {
            EventsManager::OnFriendSearchResultLoaded.Remove(m_searchId);
            m_searchId = 0;
            m_searchedFriends = list;
            // The family answers a failed search with an empty list: a list is always there.
            OnSearchFriendsFound.Invoke(true);
        });
    calls->SearchForFriends(query);
}

// ---------------------------------------------------------------- actions

const char* SocialFacade::PrefixOf(Action action) {
    // The prefix separates the kinds of action within one map, so the same player can have a
    // request and a deletion pending side by side. No prefix may begin with another, because
    // StopListeningToAnswers matches by prefix.
    switch (action) {
        case Action::Request:
            return SEND_REQUEST_ACTION;
        case Action::Response:
            return RESPONSE_REQUEST_ACTION;
        case Action::Delete:
            return DELETE_FRIEND_ACTION;
    }
    return "";
}

void SocialFacade::SendFriendRequest(const FriendsData& friendData) {
    // Prefers playerId and falls back to friendId. The same id goes into the key and to the
    // server, since the answer is matched by it.
    const std::string id = friendData.playerId.empty() ? friendData.friendId : friendData.playerId;
    if (id.empty()) {
        Log::Show("SocialFacade: a friend request needs a player", Log::LogType::WARNING);
        return;
    }
    if (StartAction(Action::Request, SEND_REQUEST_ACTION + id, friendData))
        CallServer(Action::Request, id, false);
}

void SocialFacade::SendFriendshipResponse(const FriendsData& request, bool accepted) {
    const std::string& id = request.friendId;
    if (id.empty()) {
        Log::Show("SocialFacade: an answer needs a request", Log::LogType::WARNING);
        return;
    }
    // Shown at once; a final refusal puts it back.
    RemoveRequest(request, true);
    if (StartAction(Action::Response, RESPONSE_REQUEST_ACTION + id, request))
        CallServer(Action::Response, id, accepted);
}

void SocialFacade::DeleteFriend(const FriendsData& friendData) {
    const std::string& id = friendData.friendId;
    if (id.empty()) {
        Log::Show("SocialFacade: deleting a friend needs a friend", Log::LogType::WARNING);
        return;
    }
    if (StartAction(Action::Delete, DELETE_FRIEND_ACTION + id, friendData))
        CallServer(Action::Delete, id, false);
}

bool SocialFacade::StartAction(Action action, const std::string& key, const FriendsData& friendData) {
    // One action per kind and player: a second tap before the answer is logged, and the false
    // result keeps the caller from contacting the server again.
    if (m_attepmts.contains(key)) {
        Log::Show("SocialFacade: " + key + " is already pending", Log::LogType::WARNING);
        return false;
    }
    // The count covers resends, so it starts at 0 for the first call. The record is kept because
    // the answer brings only an id, while the record is needed to note a sent request, drop a
    // friend or restore a refused request.
    m_attepmts.emplace(key, FriendAttempts{0, friendData});
    // Subscribed before the caller goes on to CallServer, so even an immediate answer is heard.
    ListenToAnswers(action);
    return true;
}

// accepted matters for Response only; the other two kinds ignore it.
void SocialFacade::CallServer(Action action, const std::string& id, bool accepted) {
    ServerSocialCalls* calls = m_serverDataManager ? m_serverDataManager->socialCalls() : nullptr;
    if (!calls) return;
    switch (action) {
        case Action::Request:
            return calls->SendFriendshipRequest(id);
        case Action::Response:
            return calls->SendFriendshipResponse(
                id, accepted ? ServerSocialCalls::ACCEPT : ServerSocialCalls::REJECT);
        case Action::Delete:
            return calls->DeleteFriendship(id);
    }
}

void SocialFacade::ResendLater(Action action, const std::string& id, bool accepted) {
    ZUVManager* app = m_zuvManager.Get();
    // Without an app there is nothing to run the routine on, so the call is repeated at once.
    if (!app) return CallServer(action, id, accepted);
    // The server client drops the same call made again within its repeat window, which would leave
    // the action pending for ever: the resend waits the window out.
    const std::weak_ptr<int> alive = m_alive;
    // The lambda captures nothing and takes all it needs as parameters by value. These are copied
    // into the coroutine and outlive this method, whereas captures would vanish with the lambda.
    auto resend = [](SocialFacade* self, std::weak_ptr<int> alive, Action action, std::string id,
                     bool accepted) -> Engine::Routine {
        co_await Engine::WaitRealSeconds(static_cast<float>(ServerDataManager::REPEAT_WINDOW_SECONDS));
        // The facade may have been destroyed during the wait. The token must be tested before self
        // is used.
        if (alive.expired()) co_return;
        self->CallServer(action, id, accepted);
    };
    app->StartRoutine("SocialFacade resend", resend(this, alive, action, id, accepted));
}

// One subscription per kind serves all its pending actions; a nonzero id means it is already in
// place.
void SocialFacade::ListenToAnswers(Action action) {
    switch (action) {
        case Action::Request:
            if (!m_requestAnswerId)
                m_requestAnswerId =
                    EventsManager::OnFriendRequestSent.Add([this](bool ok, const std::string& id) {
                        OnActionAnswered(Action::Request, ok, id, {});
                    });
            break;
        case Action::Response:
            if (!m_responseAnswerId)
                m_responseAnswerId = EventsManager::OnFriendResponseSent.Add(
                    [this](bool ok, const std::string& id, const std::string& response) {
                        OnActionAnswered(Action::Response, ok, id, response);
                    });
            break;
        case Action::Delete:
            if (!m_deleteAnswerId)
                m_deleteAnswerId = EventsManager::OnFriendDeleted.Add(
                    [this](bool ok, const std::string& id) { OnActionAnswered(Action::Delete, ok, id, {}); });
            break;
    }
}

void SocialFacade::StopListeningToAnswers(Action action) {
    // Still listening while another action of the kind waits for its answer.
    const std::string prefix = PrefixOf(action);
    for (const auto& [key, attempt] : m_attepmts)
        if (key.starts_with(prefix)) return;
    switch (action) {
        case Action::Request:
            EventsManager::OnFriendRequestSent.Remove(m_requestAnswerId);
            m_requestAnswerId = 0;
            break;
        case Action::Response:
            EventsManager::OnFriendResponseSent.Remove(m_responseAnswerId);
            m_responseAnswerId = 0;
            break;
        case Action::Delete:
            EventsManager::OnFriendDeleted.Remove(m_deleteAnswerId);
            m_deleteAnswerId = 0;
            break;
    }
}

void SocialFacade::OnActionAnswered(Action action, bool success, const std::string& id,
                                    const std::string& response) {
    const std::string key = PrefixOf(action) + id;
    auto pending = m_attepmts.find(key);
    // The answer belongs to no waiting action, for instance because that action has already ended.
    // Nothing is changed or announced.
    if (pending == m_attepmts.end()) {
        Log::Show("Attempts " + key + " Not found ");
        return;
    }
    FriendActionConfirmationEvent& finished = action == Action::Request    ? OnSendRequestFinished
                                              : action == Action::Response ? OnSendResponseFinished
                                                                           : OnDeleteFriendFinished;
    if (success) {
        // Copied, because erasing the entry destroys the original and the steps below still need
        // it.
        const FriendsData record = pending->second.FriendData;
        m_attepmts.erase(pending);
        StopListeningToAnswers(action);
        switch (action) {
            case Action::Request:
                if (!m_sentRequests) m_sentRequests.emplace();
                (*m_sentRequests)[id] = record;
                break;
            case Action::Response:
                // An accepted player enters the friends through the reloaded list. A rejection
                // needs no further step, since the request left the list when the answer was sent.
                if (response == ServerSocialCalls::ACCEPT) GetFriendsList();
                break;
            case Action::Delete:
                // The sent list is only requested here and arrives later, while the friend
                // disappears from the local list right away.
                GetRequestSentList();
                RemoveFriend(record, true);
                break;
        }
        finished.Invoke(true, id);
        return;
    }
    // With a limit of n there are n resends after the first call, so refusal number n + 1 is
    // final. The entry stays in place meanwhile, which keeps the player from starting the same
    // action again.
    if (pending->second.AttemptsCount < MAX_ATTEMPS) {
        ++pending->second.AttemptsCount;
        // The original choice is not stored with the attempt, so it is read back from the response
        // that the answer carries.
        ResendLater(action, id, response == ServerSocialCalls::ACCEPT);
        return;
    }
    const FriendsData record = pending->second.FriendData;
    m_attepmts.erase(pending);
    // Undoes the early removal in SendFriendshipResponse, so the player can see the request and
    // answer it again.
    if (action == Action::Response) AddRequest(record, true);
    finished.Invoke(false, id);
    // Runs after the notice: if a listener has started another action of this kind by then, its
    // key is found and the subscription stays.
    StopListeningToAnswers(action);
}

// ---------------------------------------------------------------- network and games

void SocialFacade::OnNetworkConnectionTurnedOn() {
    // Repeated reports of the same state are swallowed, so listeners hear of changes only.
    if (m_apiServerConnected) return;
    m_apiServerConnected = true;
    OnSocialConnectionStateChange.Invoke(m_apiServerConnected, m_webSocketConnected);
}

void SocialFacade::OnNetworkConnectionTurnedOff() {
    if (!m_apiServerConnected) return;
    m_apiServerConnected = false;
    OnSocialConnectionStateChange.Invoke(m_apiServerConnected, m_webSocketConnected);
}

void SocialFacade::OnGameStart() {
    // Starting another game before the last one was reported finished still leaves a single
    // handler.
    EventsManager::OnMatchFinished.Remove(m_matchFinishedId);
    m_matchFinishedId =
        EventsManager::OnMatchFinished.Add([this](const MatchEndData* m) { OnGameFinished(m); });
}

void SocialFacade::OnGameFinished(const MatchEndData* /*matchEndData*/) {
    // The handler serves one match and has to be set again by OnGameStart. The refresh that
    // follows skips ClearModel, so the screens do not turn empty in between.
    EventsManager::OnMatchFinished.Remove(m_matchFinishedId);
    m_matchFinishedId = 0;
    UpdateFriendsData();
}

// ---------------------------------------------------------------- sample data

std::string SocialFacade::GenerateRandomName(int maxLetters) {
    static constexpr char CHARACTERS[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // Relies on Range leaving out its upper bound: for 12 the call is Range(1, 13), giving lengths
    // 1 to 12. A limit of 1 or less gives one character.
    const int length = maxLetters > 1 ? Engine::Random::Range(1, maxLetters + 1) : 1;
    std::string name;
    // sizeof counts the closing null character as well: 63 - 1 = 62 leaves the indexes 0 to 61.
    for (int i = 0; i < length; ++i)
        name += CHARACTERS[Engine::Random::Range(0, static_cast<int32_t>(sizeof(CHARACTERS) - 1))];
    return name;
}

// Only builds and returns the list; the model is not changed. A count of zero or less gives an
// empty list.
FriendsDataList SocialFacade::CreateFriendsData(int count) const {
    FriendsDataList list;
    for (int i = 0; i < count; ++i) {
        FriendsData f;
        f.friendId = GenerateRandomName(12);
        // Both ids are equal, as in records made from push messages, so lookups by either one
        // agree.
        f.playerId = f.friendId;
        f.nickname = GenerateRandomName(10);
        f.avatarIdx = Engine::Random::Range(0, 10);
        f.country = "es_ES";
        // Alternates the state, so a list of three holds online, offline, online and both cases
        // can be seen.
        f.online = i % 2 == 0;
        list.items.push_back(std::move(f));
    }
    return list;
}

}  // namespace VEDErire
