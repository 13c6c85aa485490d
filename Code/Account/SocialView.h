#pragma once

#include <any>
#include <string>
#include <vector>

#include "Code/Account/SocialFacade.h"
#include "Code/UI/Core/ScreenReferences.h"
#include "Code/UI/Core/View.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace VEDErire {

class InfiniteScroller;

// The view "Social": the player's friends with their online state and a challenge button each,
// the button to the received requests with their count, and the button that searches and adds
// players. It holds no friend data of its own: it reads the friends model and follows its notices.
class SocialView : public View {
public:
    static constexpr int MAX_SHOWN_REQUESTS = 99;

    Engine::Ref<Engine::Text> _socialHeaderText;
    Engine::Ref<Engine::Text> _addFriendsText;
    Engine::Ref<Engine::Text> _friendRequestsText;
    Engine::Ref<Engine::Text> _requestsNotification;
    Engine::Ref<Engine::Button> _goBackButton;
    Engine::Ref<Engine::Button> _friendRequests;
    Engine::Ref<Engine::Button> _addFriend;
    Engine::Ref<InfiniteScroller> _infiniteScroller;
    Engine::Ref<Engine::GameObject> _scrollNetworkDown;
    // A share control of the layout (ShareUrl); optional.
    Engine::Ref<Engine::Button> _shareButton;

    // Header, back, the two buttons with the requests count, the friends list with its
    // no-network cover, and a share button, in labelled placeholder shapes.
    static Engine::Template PlaceholderTemplate();

    void Init() override;
    void FastInit() override;
    void Populate(const std::vector<std::any>&) override {}
    void GoBack() override;
    void Hidden(const std::string&) override {}
    void ClearListeners() override;
    void Localize() override;
    void OnDestroy() override;

    // The share action: a guest is led to registration, anyone else shares the invitation.
    void ShareUrl();

    // The requests count as the button shows it: "99+" above 99.
    static std::string RequestsCountText(std::size_t count);

private:
    void OpenFriendRequests();
    void OpenAddFriends();
    void OpenForRegistered(const char* popupType);
    void UpdateRequestsCount();
    void UpdateRequestsButton();
    void OnConnectionChange(bool apiServerConnected, bool webSocketConnected);
    void UpdateFriendsList();

    SocialFacade* _socialFacade = nullptr;
    SocialFacade::ListenerId m_requestsId = 0;
    SocialFacade::ListenerId m_friendsId = 0;
    Engine::Event<bool, bool>::Id m_connectionId = 0;
    UnSubscribeListener m_unSubscribe;
};

}  // namespace VEDErire
