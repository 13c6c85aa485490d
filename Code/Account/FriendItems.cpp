#include "Code/Account/FriendItems.h"

#include "Code/Account/AccountWidgets.h"
#include "Code/Account/SocialFacade.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/UtilsZuvDLL.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/View.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/AvatarPlaceholder.h"
#include "Code/UI/Widgets/FlagPlaceholder.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// An unset text reference is skipped, so a layout may leave out a caption.
void Write(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

// --- FriendItemBase

void FriendItemBase::Awake() {
    // Bound as object and method rather than as a lambda, which lets OnDestroy remove exactly this
    // listener.
    if (Engine::Button* button = _viewFriendProfile.Get())
        button->onClick.Add(this, &FriendItemBase::ViewProfile);
    _viewsManager = AppAccess::Views();
    _popupsManager = AppAccess::Popups();
}

void FriendItemBase::OnEnable() {
    // Zero means "not subscribed"; the check keeps a repeated enable from adding a second handler
    // whose id would overwrite the first.
    if (m_playerDataId == 0)
        m_playerDataId = EventsManager::OnPlayerDataLoaded.Add([this] { Localization(); });
}

void FriendItemBase::OnDisable() {
    if (m_playerDataId != 0) EventsManager::OnPlayerDataLoaded.Remove(m_playerDataId);
    // Resetting the id makes a second call harmless, which matters because OnDestroy calls this
    // method too.
    m_playerDataId = 0;
}

void FriendItemBase::OnDestroy() {
    OnDisable();
    // The loader was handed a raw pointer to the avatar image, so its work is stopped before the
    // row goes away.
    if (_avatarLoader) _avatarLoader->StopImageLoader();
    if (Engine::Button* button = _viewFriendProfile.Get())
        button->onClick.Remove(this, &FriendItemBase::ViewProfile);
}

void FriendItemBase::UpdateData(const std::any& data) {
    // The pointer form of any_cast yields null for any other payload type, in which case the row
    // keeps what it shows.
    if (const auto* record = std::any_cast<FriendsData>(&data)) Init(*record);
}

void FriendItemBase::Init(const FriendsData& friendsData) {
    ZUVManager* app = AppAccess::App();
    _localizationManager = app ? app->GetLocalizationManager() : nullptr;
    DataManager* data = AppAccess::Data();
    _socialFacade = data ? data->GetSocialFacade() : nullptr;
    // The row keeps its own record because the button handlers run long after the caller's
    // reference may have ended.
    _friendsData = friendsData;
    if (Engine::Image* avatar = _friendAvatar.Get()) {
        if (friendsData.avatarUrl.empty()) {
            avatar->SetSprite(_defaultAvatarSprite);
        } else {
            // Created on the first record that has a picture address, then reused when the row is
            // filled again.
            if (!_avatarLoader) _avatarLoader.emplace();
            _avatarLoader->LoadImage(avatar, friendsData.avatarUrl, true, std::string());
        }
    }
    if (Engine::Image* flag = _friendFlag.Get(); flag && _localizationManager)
        if (auto sprite = _localizationManager->GetCountryFlag(friendsData.country)) flag->SetSprite(*sprite);
    FlagPlaceholder::Show(_friendFlag.Get(), friendsData.country);
    Write(_friendNickname, friendsData.nickname);
    // The dot needs both conditions: a row type that doesn't show online state keeps it hidden
    // even for a player who is online.
    if (Engine::GameObject* online = _onlineStatus.Get())
        online->SetActive(ShowsOnlineState() && friendsData.online);
    // Comes last because the captions go through Localized, which reads the localization manager
    // set above.
    Localization();
}

std::string FriendItemBase::Localized(const std::string& key, bool toUpper) const {
    // Without a manager the key itself is returned and toUpper has no effect, so "#ADD" is shown
    // as "#ADD".
    return _localizationManager ? _localizationManager->GetLocalizedText(key, toUpper) : key;
}

void FriendItemBase::ViewProfile() {
    // The player id wins and the friend id is the fallback: an empty playerId with friendId "42"
    // opens profile "42".
    const std::string id = _friendsData.playerId.empty() ? _friendsData.friendId : _friendsData.playerId;
    // The popup layer steps back before the profile view is requested. That view receives a
    // pointer to this row's record, not a separate copy.
    if (PopsManager* pops = _popupsManager) pops->GoBack();
    if (ViewsManager* views = _viewsManager) views->OpenUserProfile(id, false, &_friendsData, false);
}

// --- FriendItem

void FriendItem::Awake() {
    // The base step caches the views manager that Challenge uses and wires the profile button, so
    // an override must keep this call.
    FriendItemBase::Awake();
    if (Engine::Button* button = _challengeButton.Get()) button->onClick.Add(this, &FriendItem::Challenge);
}

void FriendItem::Localization() {
    Write(_challengeButtonText, Localized("#CHALLENGE", true));
}

void FriendItem::Challenge() {
    // Uses friendId directly, without ViewProfile's fallback, and passes the current view along
    // with it.
    if (ViewsManager* views = _viewsManager) views->OpenChallenge(_friendsData.friendId, views->Current());
}

// --- FriendRequestItem

void FriendRequestItem::Awake() {
    FriendItemBase::Awake();
    // Both buttons end in Answer; only the flag tells acceptance from rejection.
    if (Engine::Button* accept = _acceptButton.Get()) accept->onClick.Add([this] { Answer(true); });
    if (Engine::Button* reject = _rejectButton.Get()) reject->onClick.Add([this] { Answer(false); });
}

void FriendRequestItem::Answer(bool accepted) {
    if (SocialFacade* social = _socialFacade) social->SendFriendshipResponse(_friendsData, accepted);
}

// --- NewFriendItem

void NewFriendItem::Awake() {
    FriendItemBase::Awake();
    if (Engine::Button* add = _addFriendButton.Get()) add->onClick.Add(this, &NewFriendItem::AddFriend);
}

void NewFriendItem::Init(const FriendsData& friendsData) {
    FriendItemBase::Init(friendsData);
    // The base Init must run first, since it sets both the facade and the record queried here. If
    // the request was already sent, the argument becomes false and the "sent" button shows; with
    // no facade it becomes true and the "add" button shows.
    SetActiveAddFriendButton(!(_socialFacade && _socialFacade->IsRequestSent(&_friendsData)));
}

void NewFriendItem::Localization() {
    // Both captions are written although one button is hidden, so switching between them needs no
    // text update.
    Write(_addFriendText, Localized("#ADD", true));
    Write(_sentFriendText, Localized("#SENT", true));
}

// Keeps the two buttons exclusive: true shows "add" and hides "sent", false does the reverse.
void NewFriendItem::SetActiveAddFriendButton(bool active) {
    if (Engine::Button* add = _addFriendButton.Get()) {
        add->SetInteractable(active);
        add->gameObject()->SetActive(active);
    }
    if (Engine::Button* sent = _sentFriendButton.Get()) sent->gameObject()->SetActive(!active);
}

void NewFriendItem::AddFriend() {
    if (SocialFacade* social = _socialFacade) social->SendFriendRequest(_friendsData);
    // The row switches as soon as the request is handed over, without waiting for a result, which
    // also prevents a second tap on "add".
    SetActiveAddFriendButton(false);
    UtilsZuvDLL::ShowToast(Localized("#TOAST_ADDED_FRIEND", false));
}

// --- placeholder rows

namespace {

using namespace WidgetBuild;
using namespace AccountWidgets;

constexpr Engine::Vector2 ROW{1000, 150};

// The parts every row has: the button over the row, avatar, flag, online dot and nickname.
void BuildBase(Engine::GameObject& root, FriendItemBase& row) {
    if (Engine::RectTransform* rect = RectOf(&root)) rect->SetSizeDelta(ROW);
    Engine::Transform* t = root.transform();
    // Created before the other children so that they lie above this row-wide button. The avatar,
    // flag and dot ignore raycasts, letting taps on them reach it.
    row._viewFriendProfile = LabelledButton("ViewProfile", t, ROW, {}, SECONDARY, "", 30, std::nullopt);
    Engine::Image* avatar = Picture("Avatar", t, {110, 110}, {-420, 0});
    avatar->SetColor({0.75f, 0.78f, 0.86f, 1});
    avatar->SetRaycastTarget(false);
    row._friendAvatar = avatar;
    Engine::Image* flag = Picture("Flag", t, {48, 32}, {-360, -45});
    flag->SetRaycastTarget(false);
    row._friendFlag = flag;
    Engine::Image* online = Picture("Online", t, {28, 28}, {-370, 45});
    online->SetColor({0.2f, 0.85f, 0.35f, 1});
    online->SetRaycastTarget(false);
    // Hidden until Init has a record to decide from.
    online->gameObject()->SetActive(false);
    row._onlineStatus = online->gameObject();
    Engine::Text* nickname = WhiteText("Nickname", t, {420, 80}, {-90, 0}, 44, "");
    nickname->SetAlignment(Engine::TextAnchor::MiddleLeft);
    row._friendNickname = nickname;
    AvatarPlaceholder::Attach(*avatar->gameObject(), FIELD_TEXT)->Follow(nickname);
}

}  // namespace

Engine::Template FriendItem::PlaceholderTemplate() {
    return Engine::Template(
        "FriendItem",
        [](Engine::GameObject& root) {
            // The component is added first because BuildBase stores the widgets it creates in the
            // component's fields.
            auto* row = root.AddComponent<FriendItem>();
            BuildBase(root, *row);
            Engine::Text* caption = nullptr;
            row->_challengeButton = FilledButton("ChallengeButton", root.transform(), {300, 100}, {330, 0},
                                                 PRIMARY, "CHALLENGE", &caption);
            row->_challengeButtonText = caption;
        },
        true);
}

Engine::Template FriendRequestItem::PlaceholderTemplate() {
    return Engine::Template(
        "FriendRequestItem",
        [](Engine::GameObject& root) {
            auto* row = root.AddComponent<FriendRequestItem>();
            BuildBase(root, *row);
            row->_acceptButton =
                FilledButton("AcceptButton", root.transform(), {200, 100}, {250, 0}, PRIMARY, "ACCEPT");
            row->_rejectButton =
                FilledButton("RejectButton", root.transform(), {200, 100}, {400, 0}, GOOGLE, "REJECT");
        },
        true);
}

Engine::Template NewFriendItem::PlaceholderTemplate() {
    return Engine::Template(
        "NewFriendItem",
        [](Engine::GameObject& root) {
            auto* row = root.AddComponent<NewFriendItem>();
            BuildBase(root, *row);
            Engine::Text* caption = nullptr;
            row->_addFriendButton = FilledButton("AddFriendButton", root.transform(), {260, 100}, {350, 0},
                                                 PRIMARY, "ADD", &caption);
            row->_addFriendText = caption;
            // Shares size and position with the "add" button, as only one of them is visible at a
            // time. The caption variable is reused here, so the "add" caption has to be stored
            // before this call overwrites it.
            row->_sentFriendButton = FilledButton("SentFriendButton", root.transform(), {260, 100}, {350, 0},
                                                  SECONDARY, "SENT", &caption);
            row->_sentFriendText = caption;
            // This button only displays a state. SetActiveAddFriendButton changes its visibility
            // but never its interactability, so it stays unclickable when shown.
            row->_sentFriendButton->SetInteractable(false);
            row->_sentFriendButton->gameObject()->SetActive(false);
        },
        true);
}

}  // namespace VEDErire
