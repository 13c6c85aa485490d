#pragma once

#include <set>
#include <string>
#include <vector>

#include "Code/Core/FriendsRecords.h"
#include "Engine/Core/Event.h"

namespace VEDErire {

class ServerDataManager;

// The player's friends as the friends endpoints last reported them, and the requests the player
// has sent. Follows the friends events while it lives.
class SocialFacade {
public:
    explicit SocialFacade(ServerDataManager* server);
    ~SocialFacade();
    SocialFacade(const SocialFacade&) = delete;
    SocialFacade& operator=(const SocialFacade&) = delete;

    // The friend with that id among the player's friends, or none.
    const FriendsData* GetFriend(const std::string& id) const;
    // A friend request to that player is pending.
    bool IsRequestSent(const std::string& id) const;
    // Records the attempt (the request counts as pending at once) and posts the request.
    void SendFriendRequest(const FriendsData& friendData);
    // Records the attempt and asks the server to end the friendship.
    void DeleteFriend(const FriendsData& friendData);

    const std::vector<FriendsData>& Friends() const { return m_friends; }
    // The ids whose deletion was asked for and not yet answered.
    const std::set<std::string>& DeletesAsked() const { return m_deletesAsked; }

    // The id a record stands for: the friend's id, else the player's.
    static std::string IdOf(const FriendsData& friendData);

    // The device's network changes, forwarded by the platform: the server-connected flag follows
    // them and its listeners hear (APIServerConnected, WebSocketConnected) when it changes.
    void OnNetworkConnectionTurnedOn();
    void OnNetworkConnectionTurnedOff();
    bool APIServerConnected() const { return m_apiServerConnected; }
    bool WebSocketConnected() const { return m_webSocketConnected; }
    Engine::Event<bool, bool> OnSocialConnectionStateChange;

private:
    ServerDataManager* m_server;
    std::vector<FriendsData> m_friends;
    std::set<std::string> m_requestsSent;
    std::set<std::string> m_deletesAsked;
    bool m_apiServerConnected = true;
    bool m_webSocketConnected = false;
    Engine::Event<>::Id m_friendsId = 0;
    Engine::Event<>::Id m_sentListId = 0;
    Engine::Event<>::Id m_sentId = 0;
    Engine::Event<>::Id m_deletedId = 0;
};

}  // namespace VEDErire
