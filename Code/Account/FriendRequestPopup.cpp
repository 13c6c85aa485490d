/*
 * Shows the received friend requests as rows of a recycled list and rebuilds all the rows whenever
 * the social facade reports a change. Init subscribes to the facade, the close button and the
 * player data event. StopListening undoes all three, whether it is reached through the unsubscribe
 * callback or through OnDestroy. The template at the end builds the same popup in code and fills
 * the references that the methods use.
 */
#include "Code/Account/FriendRequestPopup.h"

#include "Code/Account/AccountWidgets.h"
#include "Code/Account/FriendItems.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/InfiniteScroller.h"
#include "Code/UI/Widgets/RecycledList.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

void Write(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

void FriendRequestsPopup::Init() {
    PopUp::Init();
    // The flag keeps a repeated Init from subscribing twice, which would run each handler two
    // times per event.
    if (!m_initialized) {
        m_initialized = true;
        if (Engine::GameObject* empty = m_noMoreRequests.Get()) empty->SetActive(false);
        m_socialFacade = dataManager ? dataManager->GetSocialFacade() : nullptr;
        if (SocialFacade* social = m_socialFacade)
            m_requestsId = social->AddFriendRequestsUpdatedListener([this] { RequestsUpdated(); });
        Localize();
        if (Engine::Button* close = closeButton.Get()) close->onClick.Add(this, &FriendRequestsPopup::GoBack);
        // The language is set before the texts are written again, since the player data can arrive
        // while the popup is already open.
        m_playerDataId = EventsManager::OnPlayerDataLoaded.Add([this] {
            SetLanguage();
            Localize();
        });
    }
    m_unSubscribe.Listen([this] {
        StopListening();
        // A later opening subscribes again.
        m_initialized = false;
    });
}

void FriendRequestsPopup::Localize() {
    LocalizationManager* texts = localizationManager;
    // Without a localization manager the key itself becomes the text, so the title would read
    // "#FRIEND_REQUESTS".
    auto localized = [texts](const char* key) {
        return texts ? texts->GetLocalizedText(key) : std::string(key);
    };
    Write(m_friendRequests, localized("#FRIEND_REQUESTS"));
    Write(m_noRequests, localized("#POP_FRIEND_REQUESTS_NO_REQUESTS"));
}

void FriendRequestsPopup::ClearListeners() {}

void FriendRequestsPopup::RequestsUpdated() {
    SocialFacade* social = m_socialFacade;
    if (!social || !social->Requests()) return;
    const FriendsDataList& requests = *social->Requests();
    if (Engine::GameObject* empty = m_noMoreRequests.Get()) empty->SetActive(requests.items.empty());
    std::vector<std::any> rows;
    // Each std::any holds its own copy of a FriendsData, the type the rows' UpdateData accepts.
    // Storing a pointer or another type here would leave the rows unchanged.
    for (const FriendsData& record : requests.items) rows.emplace_back(record);
    if (InfiniteScroller* list = m_infiniteScroller.Get()) list->SetData(rows);
}

void FriendRequestsPopup::GoBack() {
    PopUp::GoBack();
    if (popupsManager) popupsManager->GoBack();
}

void FriendRequestsPopup::StopListening() {
    if (Engine::Button* close = closeButton.Get()) close->onClick.Remove(this, &FriendRequestsPopup::GoBack);
    if (SocialFacade* social = m_socialFacade; social && m_requestsId != 0)
        social->RemoveFriendRequestsUpdatedListener(m_requestsId);
    if (m_playerDataId != 0) EventsManager::OnPlayerDataLoaded.Remove(m_playerDataId);
    // Zero means not subscribed. Clearing both ids lets OnDestroy call this method again after the
    // callback has run without removing the same listeners twice.
    m_requestsId = m_playerDataId = 0;
    m_unSubscribe.Stop();
}

void FriendRequestsPopup::OnDestroy() {
    DataManager* data = AppAccess::Data();
    // This must come before StopListening, which calls through the stored pointer. If the data
    // layer is gone or holds another facade, the pointer is dropped and the removal is skipped.
    if (!data || data->GetSocialFacade() != m_socialFacade) m_socialFacade = nullptr;
    StopListening();
    PopUp::OnDestroy();
}

Engine::Template FriendRequestsPopup::PlaceholderTemplate() {
    using namespace WidgetBuild;
    using namespace AccountWidgets;
    return Engine::Template(
        "FriendRequestPopup",
        [](Engine::GameObject& root) {
            Stretch(&root);
            auto* popup = root.AddComponent<FriendRequestsPopup>();
            Engine::Image* panel = Picture("Panel", root.transform(), {1040, 1700});
            panel->SetColor(BACKGROUND);
            Engine::Transform* t = panel->transform();
            popup->m_friendRequests = WhiteText("Title", t, {760, 110}, {0, 760}, 56, "FRIEND REQUESTS");
            popup->closeButton = FilledButton("CloseButton", t, {120, 110}, {440, 760}, SECONDARY, "X");
            Engine::GameObject* list = Element("RequestsList", t, {1000, 1450}, {0, -60});
            popup->m_infiniteScroller =
                MakeRecycledList(list, FriendRequestItem::PlaceholderTemplate(), 12).rows;
            // The box takes the list's position and starts inactive, so it appears only once an
            // update finds no requests.
            Engine::GameObject* empty = TintedBox("NoRequests", t, {900, 300}, {0, -60}, SECONDARY);
            popup->m_noRequests =
                WhiteText("NoRequestsText", empty->transform(), {860, 260}, {}, 44, "NO REQUESTS");
            empty->SetActive(false);
            popup->m_noMoreRequests = empty;
        },
        true);
}

}  // namespace VEDErire
