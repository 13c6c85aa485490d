#pragma once

#include <any>
#include <vector>

#include "Code/Account/SocialFacade.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/ScreenReferences.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace VEDErire {

class InfiniteScroller;

// The popup "Friend Request": the received requests by nickname, each with accept and reject; an
// empty list shows its empty state. The rows leave as the model answers them.
class FriendRequestsPopup : public PopUp {
public:
    Engine::Ref<Engine::Text> m_friendRequests;
    Engine::Ref<Engine::Text> m_noRequests;
    Engine::Ref<InfiniteScroller> m_infiniteScroller;
    Engine::Ref<Engine::GameObject> m_noMoreRequests;

    static Engine::Template PlaceholderTemplate();

    void Init() override;
    void Populate(const std::vector<std::any>&) override {}
    void GoBack() override;
    void ClearListeners() override;
    void Localize() override;
    void OnDestroy() override;

private:
    void RequestsUpdated();
    void StopListening();

    SocialFacade* m_socialFacade = nullptr;
    bool m_initialized = false;
    SocialFacade::ListenerId m_requestsId = 0;
    Engine::Event<>::Id m_playerDataId = 0;
    UnSubscribeListener m_unSubscribe;
};

}  // namespace VEDErire
