/*
 * Shows a picture on a badge, finding the image component on first use and keeping it for later
 * calls.
 */
#include "Code/Account/NotificationImageIcon.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"

namespace VEDErire {

void NotificationImageIcon::InitNotification() {
    m_notificationImage = gameObject()->GetComponentInChildren<Engine::Image>(true);
}

void NotificationImageIcon::UpdateNotificationImage(const Engine::Sprite& sprite) {
    // Makes an earlier InitNotification call optional; if no image was found, the next picture
    // searches again.
    if (!m_notificationImage) InitNotification();
    if (Engine::Image* image = m_notificationImage.Get()) image->SetSprite(sprite);
}

void NotificationImageIcon::ActiveIcon(bool active) {
    gameObject()->SetActive(active);
}

bool NotificationImageIcon::GetIconState() const {
    return gameObject()->activeSelf();
}

}  // namespace VEDErire
