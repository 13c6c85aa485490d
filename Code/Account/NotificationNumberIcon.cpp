/*
 * Shows a number in a text found among the badge's children and switches the whole badge object on
 * or off for its owner.
 */
#include "Code/Account/NotificationNumberIcon.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void NotificationNumberIcon::InitNotification() {
    if (!_notificationText) _notificationText = gameObject()->GetComponentInChildren<Engine::Text>(true);
}

void NotificationNumberIcon::UpdateNotificationNumber(int number) {
    // The text is looked up here as well, so a number can be set before Start has run.
    InitNotification();
    if (Engine::Text* text = _notificationText.Get()) text->SetText(std::to_string(number));
}

void NotificationNumberIcon::ActiveIcon(bool active) {
    gameObject()->SetActive(active);
}

bool NotificationNumberIcon::GetIconState() const {
    return gameObject()->activeSelf();
}

}  // namespace VEDErire
