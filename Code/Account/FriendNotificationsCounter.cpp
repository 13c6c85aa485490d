/*
 * Keeps a badge in step with the list of received friend requests. Start subscribes to the social
 * facade and counts straight away, and each later update from the facade counts again. Without a
 * facade or a request list the number is zero and the icon is hidden.
 */
#include "Code/Account/FriendNotificationsCounter.h"

#include <string>

#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void FriendNotificationsCounter::Start() {
    DataManager* data = AppAccess::Data();
    _socialFacade = data ? data->GetSocialFacade() : nullptr;
    if (_socialFacade)
        m_listener = _socialFacade->AddFriendRequestsUpdatedListener([this] { UpdateCounter(); });
    UpdateCounter();
}

void FriendNotificationsCounter::OnDestroy() {
    // The model lives as long as the app; it is asked again in case the data layer went first.
    DataManager* data = AppAccess::Data();
    // The pointers are compared before the stored one is used, so a facade that was replaced is
    // not called.
    if (data && data->GetSocialFacade() == _socialFacade && _socialFacade && m_listener != 0)
        _socialFacade->RemoveFriendRequestsUpdatedListener(m_listener);
    m_listener = 0;
    _socialFacade = nullptr;
}

void FriendNotificationsCounter::UpdateCounter() {
    std::size_t count = 0;
    if (_socialFacade && _socialFacade->Requests()) count = _socialFacade->Requests()->items.size();
    if (Engine::Text* text = _notificationCounterText.Get()) text->SetText(std::to_string(count));
    if (Engine::GameObject* icon = _notificationIcon.Get()) icon->SetActive(count > 0);
}

}  // namespace VEDErire
