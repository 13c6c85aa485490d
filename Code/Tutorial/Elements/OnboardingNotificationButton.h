#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"

namespace Engine {
class GameObject;
}

namespace VEDErire {

class NotificationNumberIcon;

// The badge of a bottom-bar button whose page explains itself on the first visit: shown until the
// player goes there, when the visit is reported to analytics ("OnboardingLayout").
class OnboardingNotificationButton : public Engine::Behaviour {
public:
    static constexpr const char* SCREEN = "Screen";
    static constexpr const char* EVENT_NAME = "OnboardingLayout";

    Engine::Ref<Engine::GameObject> _notificationIcon;
    // The page the button leads to ("Layout games", "Layout league").
    std::string _layoutType;
    Engine::Ref<NotificationNumberIcon> _notificationNumberIcon;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ActiveOnboardingNotification();
    void UpdateNotificationIconView(int notificationsNumber);
    static void SendEngagementEvent(const std::string& screenName);

private:
    void OnGoLayout(int index);

    Engine::Event<int>::Id m_goLayoutId = 0;
};

}  // namespace VEDErire
