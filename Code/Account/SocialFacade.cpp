#include "Code/Account/SocialFacade.h"

#include <algorithm>

#include "Code/Core/EventsManager.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerSocialCalls.h"
#include "Engine/Core/Log.h"

namespace VEDErire {

SocialFacade::SocialFacade(ServerDataManager* server) : m_server(server) {
    m_friendsId =
        EventsManager::OnFriendsLoaded.Add([this](const FriendsDataList& list) { m_friends = list.items; });
    m_sentListId = EventsManager::OnFriendsRequestSentLoaded.Add([this](const FriendsDataList& list) {
        m_requestsSent.clear();
        for (const FriendsData& sent : list.items) m_requestsSent.insert(IdOf(sent));
    });
    m_sentId = EventsManager::OnFriendRequestSent.Add([this](bool success, const std::string& id) {
        if (!success) m_requestsSent.erase(id);
    });
    m_deletedId = EventsManager::OnFriendDeleted.Add([this](bool success, const std::string& id) {
        m_deletesAsked.erase(id);
        if (success)
            std::erase_if(m_friends, [&](const FriendsData& friendData) { return IdOf(friendData) == id; });
    });
}

SocialFacade::~SocialFacade() {
    EventsManager::OnFriendsLoaded.Remove(m_friendsId);
    EventsManager::OnFriendsRequestSentLoaded.Remove(m_sentListId);
    EventsManager::OnFriendRequestSent.Remove(m_sentId);
    EventsManager::OnFriendDeleted.Remove(m_deletedId);
}

void SocialFacade::OnNetworkConnectionTurnedOn() {
    if (m_apiServerConnected) return;
    m_apiServerConnected = true;
    OnSocialConnectionStateChange.Invoke(m_apiServerConnected, m_webSocketConnected);
}

void SocialFacade::OnNetworkConnectionTurnedOff() {
    if (!m_apiServerConnected) return;
    m_apiServerConnected = false;
    OnSocialConnectionStateChange.Invoke(m_apiServerConnected, m_webSocketConnected);
}

std::string SocialFacade::IdOf(const FriendsData& friendData) {
    return friendData.friendId.empty() ? friendData.playerId : friendData.friendId;
}

const FriendsData* SocialFacade::GetFriend(const std::string& id) const {
    if (id.empty()) return nullptr;
    auto found = std::find_if(m_friends.begin(), m_friends.end(),
                              [&](const FriendsData& friendData) { return IdOf(friendData) == id; });
    return found == m_friends.end() ? nullptr : &*found;
}

bool SocialFacade::IsRequestSent(const std::string& id) const {
    return m_requestsSent.contains(id);
}

void SocialFacade::SendFriendRequest(const FriendsData& friendData) {
    const std::string id = IdOf(friendData);
    if (id.empty()) {
        Engine::Debug::LogWarning("SocialFacade: a friend request needs a player");
        return;
    }
    m_requestsSent.insert(id);
    if (ServerSocialCalls* calls = m_server ? m_server->socialCalls() : nullptr)
        calls->SendFriendshipRequest(id);
}

void SocialFacade::DeleteFriend(const FriendsData& friendData) {
    const std::string id = IdOf(friendData);
    if (id.empty()) {
        Engine::Debug::LogWarning("SocialFacade: deleting a friend needs a friend");
        return;
    }
    m_deletesAsked.insert(id);
    if (ServerSocialCalls* calls = m_server ? m_server->socialCalls() : nullptr) calls->DeleteFriendship(id);
}

}  // namespace VEDErire
