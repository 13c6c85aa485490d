#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Image;
}

namespace VEDErire {

// A badge with a picture, shown or hidden by its owner. No lobby screen places one today.
class NotificationImageIcon : public Engine::Behaviour {
public:
    // Takes the first image among the badge's children (the badge's own included).
    void InitNotification();
    void UpdateNotificationImage(const Engine::Sprite& sprite);
    void ActiveIcon(bool active);
    bool GetIconState() const;

    Engine::Image* Image() const { return m_notificationImage.Get(); }

private:
    Engine::Ref<Engine::Image> m_notificationImage;
};

}  // namespace VEDErire
