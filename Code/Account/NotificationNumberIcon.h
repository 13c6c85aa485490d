#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace VEDErire {

// A badge with a number. It has no logic of its own: the button that carries it sets the number
// and shows or hides it.
class NotificationNumberIcon : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _notificationText;

    void Start() override { InitNotification(); }
    // Takes the number's text among the badge's children, inactive ones included.
    void InitNotification();
    // The number in plain decimal.
    void UpdateNotificationNumber(int number);
    void ActiveIcon(bool active);
    bool GetIconState() const;
};

}  // namespace VEDErire
