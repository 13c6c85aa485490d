#pragma once

#include "Code/Account/SocialFacade.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace VEDErire {

// A badge with the number of received friend requests, wherever it is placed: shown exactly when
// there is at least one, the number written without a cap.
class FriendNotificationsCounter : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _notificationCounterText;
    Engine::Ref<Engine::GameObject> _notificationIcon;

    void Start() override;
    void OnDestroy() override;
    void UpdateCounter();

private:
    SocialFacade* _socialFacade = nullptr;
    SocialFacade::ListenerId m_listener = 0;
};

}  // namespace VEDErire
