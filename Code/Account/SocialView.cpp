/*
 * Runs the social screen: it wires the buttons, shows the friends list and the request count, and
 * covers the list while the API server is unreachable. Init subscribes to the SocialFacade and
 * then asks it to load; its notices come back through UpdateFriendsList, UpdateRequestsCount and
 * OnConnectionChange, which read the lists from the facade again instead of keeping a copy.
 * ClearListeners undoes the wiring and runs on a new Init, on the m_unSubscribe callback and on
 * destruction. The template at the end builds the widgets that these methods fill.
 */
#include "Code/Account/SocialView.h"

#include "Code/Account/AccountWidgets.h"
#include "Code/Account/FriendItems.h"
#include "Code/Account/ShareCode.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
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

// A reference that resolves to nothing is skipped, so callers can write to labels that a layout
// leaves out.
void Write(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.Get()) t->SetText(value);
}

// Copies each record into its own std::any, so the rows don't point into the facade's list, which
// may change later. An absent list gives no rows, the same as an empty one.
std::vector<std::any> Rows(const std::optional<FriendsDataList>& list) {
    std::vector<std::any> rows;
    if (list)
        for (const FriendsData& record : list->items) rows.emplace_back(record);
    return rows;
}

}  // namespace

// A count equal to the limit is still shown as a plain number; from one above it, the text is the
// limit followed by "+".
std::string SocialView::RequestsCountText(std::size_t count) {
    return count > MAX_SHOWN_REQUESTS ? std::to_string(MAX_SHOWN_REQUESTS) + "+" : std::to_string(count);
}

void SocialView::Init() {
    View::Init();
    Localize();
    _socialFacade = dataManager ? dataManager->GetSocialFacade() : nullptr;
    // Must come before the subscriptions below: adding the requests listener can call it at once,
    // and a later "0" would overwrite the real count.
    Write(_requestsNotification, "0");
    // Drops what an earlier Init attached, so running Init again doesn't make a button or notice
    // fire twice.
    ClearListeners();
    if (Engine::Button* back = _goBackButton.Get()) back->onClick.Add(this, &SocialView::GoBack);
    if (Engine::Button* requests = _friendRequests.Get())
        requests->onClick.Add(this, &SocialView::OpenFriendRequests);
    if (Engine::Button* add = _addFriend.Get()) add->onClick.Add(this, &SocialView::OpenAddFriends);
    if (Engine::Button* share = _shareButton.Get()) share->onClick.Add(this, &SocialView::ShareUrl);
    if (SocialFacade* social = _socialFacade) {
        m_connectionId = social->OnSocialConnectionStateChange.Add(this, &SocialView::OnConnectionChange);
        m_requestsId = social->AddFriendRequestsUpdatedListener([this] { UpdateRequestsCount(); });
        m_friendsId = social->AddFriendsUpdatedListener([this] { UpdateFriendsList(); });
    }
    // Has to follow the ClearListeners call above, because that call stops m_unSubscribe.
    m_unSubscribe.Listen([this] { ClearListeners(); });
    if (layoutManager) layoutManager->HideAll();
    // Asked for last, when the listeners are already in place to receive the result.
    if (SocialFacade* social = _socialFacade) social->UpdateFriendsData();
}

// Refreshes the data without wiring anything; it relies on the facade pointer and the listeners
// left by an earlier Init.
void SocialView::FastInit() {
    if (uiManager) uiManager->HideAllUI();
    if (SocialFacade* social = _socialFacade) social->UpdateFriendsData();
}

void SocialView::GoBack() {
    if (viewsManager) viewsManager->GoBack();
}

void SocialView::ClearListeners() {
    for (const Engine::Ref<Engine::Button>* button :
         {&_goBackButton, &_friendRequests, &_addFriend, &_shareButton})
        if (Engine::Button* b = button->Get()) b->onClick.Clear();
    // The model lives as long as the data layer, which may be gone before this view.
    DataManager* data = AppAccess::Data();
    // The stored pointer is only compared with the current facade, and is not used unless they
    // match. If the data layer is gone or holds another facade, the removals are skipped.
    if (SocialFacade* social = _socialFacade; social && data && data->GetSocialFacade() == social) {
        if (m_connectionId != 0) social->OnSocialConnectionStateChange.Remove(m_connectionId);
        if (m_requestsId != 0) social->RemoveFriendRequestsUpdatedListener(m_requestsId);
        if (m_friendsId != 0) social->RemoveFriendsUpdatedListener(m_friendsId);
    }
    // Zero marks "not subscribed", so a repeated call removes nothing twice.
    m_connectionId = m_requestsId = m_friendsId = 0;
    m_unSubscribe.Stop();
}

void SocialView::Localize() {
    LocalizationManager* texts = localizationManager;
    auto localized = [texts](const char* key, bool upper) {
        // Without a localization manager the raw key, such as "#SOCIAL", becomes the label.
        return texts ? texts->GetLocalizedText(key, upper) : std::string(key);
    };
    Write(_socialHeaderText, localized("#SOCIAL", true));
    Write(_addFriendsText, localized("#ADD_FRIEND", false));
    Write(_friendRequestsText, localized("#LAYOUT_FRIEND_REQUESTS", false));
}

void SocialView::OnDestroy() {
    ClearListeners();
    View::OnDestroy();
}

void SocialView::ShareUrl() {
    ShareCode::ShareInvitation(dataManager, localizationManager, popupsManager, viewsManager);
}

void SocialView::OpenFriendRequests() {
    OpenForRegistered(PopupTypes::FRIEND_REQUEST);
}

void SocialView::OpenAddFriends() {
    OpenForRegistered(PopupTypes::ADD_FRIEND);
}

// Registered players get the popup directly. Others go through a chain: date picker, then a
// confirmation, then the registration view. With no popup manager or data manager, nothing
// happens.
void SocialView::OpenForRegistered(const char* popupType) {
    PopsManager* pops = popupsManager;
    if (!pops || !dataManager) return;
    if (dataManager->IsRegisteredUser()) {
        pops->OpenPopup(popupType, true, true);
        return;
    }
    ViewsManager* views = viewsManager;
    // The callbacks capture the manager pointers and not this view, so they don't touch the view
    // if it is destroyed while a popup is open. The managers themselves must outlive the popups.
    pops->ShowDatePickerPopup(
        [pops, views] {
            pops->ShowConfirmPopup(
                "#WARNING", "#POP_SOCIAL_CONFIRM_DESCRIPTION",
                [views] {
                    if (views) views->OpenRegister(nullptr);
                },
                {}, "#REGISTER", true, false, {}, "#CANCEL");
        },
        true);
}

void SocialView::UpdateRequestsCount() {
    std::size_t count = 0;
    if (_socialFacade && _socialFacade->Requests()) count = _socialFacade->Requests()->items.size();
    // Writes the full number first; UpdateRequestsButton then replaces it with the capped text if
    // the count is above the limit.
    Write(_requestsNotification, std::to_string(count));
    UpdateRequestsButton();
}

// The button is enabled only when the request list is loaded, the API server is reachable and at
// least one request is waiting. The early return leaves the badge text as it was.
void SocialView::UpdateRequestsButton() {
    Engine::Button* button = _friendRequests.Get();
    SocialFacade* social = _socialFacade;
    if (!button || !social) return;
    if (!social->Requests() || !social->APIServerConnected()) {
        button->SetInteractable(false);
        return;
    }
    const std::size_t count = social->Requests()->items.size();
    button->SetInteractable(count >= 1);
    if (count > MAX_SHOWN_REQUESTS) Write(_requestsNotification, RequestsCountText(count));
}

// The second argument, the push channel state, is ignored: losing only that channel neither covers
// the list nor disables the button.
void SocialView::OnConnectionChange(bool apiServerConnected, bool) {
    if (Engine::GameObject* cover = _scrollNetworkDown.Get()) cover->SetActive(!apiServerConnected);
    UpdateRequestsButton();
}

void SocialView::UpdateFriendsList() {
    if (InfiniteScroller* list = _infiniteScroller.Get())
        list->SetData(Rows(_socialFacade ? _socialFacade->Friends() : std::nullopt));
}

Engine::Template SocialView::PlaceholderTemplate() {
    using namespace WidgetBuild;
    using namespace AccountWidgets;
    return Engine::Template(
        std::string(ViewTypes::SOCIAL) + "View",
        [](Engine::GameObject& root) {
            Stretch(&root);
            root.AddComponent<Engine::Image>()->SetColor(BACKGROUND);
            auto* view = root.AddComponent<SocialView>();
            Engine::Transform* t = root.transform();
            view->_socialHeaderText = WhiteText("Header", t, {700, 120}, {0, 860}, 64, "SOCIAL");
            view->_goBackButton = FilledButton("BackButton", t, {140, 120}, {-440, 860}, SECONDARY, "<");
            // Shared by the two FilledButton calls below, so each result must be stored in the
            // view before the next call overwrites it.
            Engine::Text* caption = nullptr;
            view->_addFriend =
                FilledButton("AddFriendButton", t, {420, 120}, {-230, 700}, PRIMARY, "ADD FRIEND", &caption);
            view->_addFriendsText = caption;
            view->_friendRequests = FilledButton("FriendRequestsButton", t, {420, 120}, {230, 700}, PRIMARY,
                                                 "FRIEND REQUESTS", &caption);
            view->_friendRequestsText = caption;
            Engine::Image* badge =
                Picture("RequestsBadge", view->_friendRequests->transform(), {90, 70}, {200, 50});
            badge->SetColor({0.85f, 0.15f, 0.15f, 1});
            // Keeps the badge from taking touches meant for the button it sits on.
            badge->SetRaycastTarget(false);
            view->_requestsNotification =
                WhiteText("RequestsCount", badge->transform(), {90, 70}, {}, 36, "0");
            view->_shareButton = FilledButton("ShareButton", t, {860, 110}, {0, -860}, SECONDARY, "SHARE");

            Engine::GameObject* list = Element("FriendsList", t, {1000, 1380}, {0, -80});
            view->_infiniteScroller = MakeRecycledList(list, FriendItem::PlaceholderTemplate(), 12).rows;
            // Has the same size and position as the friends list, so it covers exactly that area;
            // it stays hidden until a connection notice reports the API server as unreachable.
            Engine::GameObject* cover = TintedBox("NetworkDown", t, {1000, 1380}, {0, -80}, {0, 0, 0, 0.75f});
            WhiteText("NetworkDownLabel", cover->transform(), {900, 120}, {}, 44, "NO CONNECTION");
            cover->SetActive(false);
            view->_scrollNetworkDown = cover;
        },
        true);
}

}  // namespace VEDErire
