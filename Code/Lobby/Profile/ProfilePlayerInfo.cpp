/*
 * Runs the header of a profile: SetData fetches the managers, writes defaults, then puts the
 * player's data over them and picks the buttons that fit the relation to that player. Button
 * handlers live from OnEnable to OnDisable, and they act on the _userId and _friendData that the
 * last fill left behind. Friend operations go through Social(), which hides whether a replacement
 * service or the data manager's facade answers. Closing the edit popup requests the profile again
 * instead of changing the labels here.
 */
#include "Code/Lobby/Profile/ProfilePlayerInfo.h"

#include "Code/Account/SocialFacade.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/UtilsZuvDLL.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/Profile/ProfileSocial.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/View.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Utilities/AvatarDatabase.h"
#include "Code/UI/Utilities/ImageService.h"
#include "Code/UI/Widgets/FlagPlaceholder.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

namespace {

void ShowButton(const Engine::Ref<Engine::Button>& button, bool on) {
    if (Engine::Button* b = button.Get()) b->gameObject()->SetActive(on);
}

void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

}  // namespace

// Each pointer becomes null when a link before it is missing, and the methods that use them check
// for that. Calling it again refreshes them all.
void ProfilePlayerInfo::TakeManagers() {
    ZUVManager* manager = ZUVManager::Instance();
    _localizationManager = manager ? manager->GetLocalizationManager() : nullptr;
    _dataManager = manager ? manager->GetDataManager() : nullptr;
    _uiManager = manager ? manager->GetUIManager() : nullptr;
    _popupsManager = _uiManager ? _uiManager->popsManager() : nullptr;
    _viewsManager = _uiManager ? _uiManager->viewManager() : nullptr;
}

std::string ProfilePlayerInfo::Localized(const std::string& key, bool upper) const {
    return _localizationManager ? _localizationManager->GetLocalizedText(key, upper) : key;
}

// Stores the button together with its listener id, because OnDisable needs both to remove the
// handler. A missing button leaves no entry.
void ProfilePlayerInfo::Wire(const Engine::Ref<Engine::Button>& button,
                             void (ProfilePlayerInfo::*handler)()) {
    if (Engine::Button* b = button.Get())
        _wired.emplace_back(button, b->onClick.Add([this, handler] { (this->*handler)(); }));
}

// _addedFriendButton gets no handler here: it only shows that a request has been sent.
void ProfilePlayerInfo::OnEnable() {
    Wire(_addFriendButton, &ProfilePlayerInfo::AddFriend);
    Wire(_removeFriendButton, &ProfilePlayerInfo::AskToDeleteFriend);
    Wire(_challengeButton, &ProfilePlayerInfo::ChallengeFriend);
    Wire(_editProfileAvatarButton, &ProfilePlayerInfo::OpenEditProfilePopup);
    Wire(_editProfileNicknameButton, &ProfilePlayerInfo::OpenEditProfilePopup);
    Wire(_copyButton, &ProfilePlayerInfo::CopyId);
}

void ProfilePlayerInfo::OnDisable() {
    // A button may be gone by now, so its reference is resolved again before the removal. Clearing
    // the list then keeps a later OnEnable from piling up old entries.
    for (auto& [button, id] : _wired)
        if (Engine::Button* b = button.Get()) b->onClick.Remove(id);
    _wired.clear();
    if (_alertOkId) UIEvents::OnAlertOk.Remove(_alertOkId);
    if (_confirmId) UIEvents::OnConfirmSent.Remove(_confirmId);
    _alertOkId = _confirmId = 0;
    // Stops a picture still loading for a panel that is no longer shown.
    if (avatarLoader) avatarLoader->StopImageLoader();
}

void ProfilePlayerInfo::SetData(const std::string& userId, bool currentPlayer, bool /*showFastProfile*/,
                                const PlayerProfileData& data, const FriendsData* friendsData) {
    // Managers come first: Localize would otherwise write raw keys, and the avatar, flag and
    // friend lookups below would find nothing on the first fill.
    TakeManagers();
    _userId = userId;
    _isCurrentPlayer = currentPlayer;
    Localize();

    // The stock avatar goes in before the player's own, so a profile without a picture address
    // does not keep the previous player's face.
    if (Engine::Image* avatar = _avatarImage.Get()) {
        ImageService* service = _dataManager ? _dataManager->GetImageService() : nullptr;
        AvatarDatabase* avatars = service ? service->avatarDatabase() : nullptr;
        if (auto sprite = avatars ? avatars->GetAvatar(0) : std::nullopt) avatar->SetSprite(*sprite);
    }
    Write(_playerNicknameText, "-");
    // The default flag goes in first because the lookup below can return no sprite for a country.
    if (Engine::Image* flag = _flagImage.Get()) flag->SetSprite(_defaultFlagIcon);

    ShowButton(_editProfileAvatarButton, currentPlayer);
    ShowButton(_editProfileNicknameButton, currentPlayer);
    if (Engine::Image* gold = _goldBackground.Get()) gold->gameObject()->SetActive(data.isGoldProfile);
    if (Engine::Image* normal = _normalBackground.Get()) normal->gameObject()->SetActive(!data.isGoldProfile);

    UpdateAvatarAndNickname(data.playerData.avatarUrl, data.playerData.nickname);
    if (Engine::Image* flag = _flagImage.Get(); flag && _localizationManager)
        if (auto sprite = _localizationManager->GetCountryFlag(data.playerData.country))
            flag->SetSprite(*sprite);
    FlagPlaceholder::Show(_flagImage.Get(), data.playerData.country);

    // Needs _userId and _isCurrentPlayer from above, since both decide which buttons appear.
    ConfigurateFriendButtons(friendsData);
}

void ProfilePlayerInfo::Localize() {
    Write(_addFriendButtonText, Localized("#ADD", false));
    Write(_addedFriendButtonText, Localized("#SENT", true));
    Write(_challengeButtonText, Localized("#CHALLENGE", true));
    Write(_removeFriendButtonText, Localized("#POP_PROFILE_DELETE_FRIEND", false));
}

void ProfilePlayerInfo::UpdateAvatarAndNickname(const std::string& avatarUrl, const std::string& nickname) {
    // An empty address keeps the picture already there. The loader is created on first use and
    // then kept, so that OnDisable can stop it.
    if (Engine::Image* avatar = _avatarImage.Get(); avatar && !avatarUrl.empty()) {
        if (!avatarLoader) avatarLoader.emplace();
        avatarLoader->LoadImage(avatar, avatarUrl, true, std::string());
    }
    Write(_playerNicknameText, nickname);
    Write(_playerUID, _userId);
}

// Picks the buttons by relation: own profile none, a friend remove and challenge, a pending
// request the sent marker, anybody else add. Without a social service another player counts as a
// stranger and gets the add button.
void ProfilePlayerInfo::ConfigurateFriendButtons(const FriendsData* friendsData) {
    if (friendsData)
        _friendData = *friendsData;
    else
        _friendData.reset();
    // All four go off first, so the branches below only turn on what applies and nothing remains
    // from the previous player.
    ShowButton(_addFriendButton, false);
    ShowButton(_addedFriendButton, false);
    ShowButton(_removeFriendButton, false);
    ShowButton(_challengeButton, false);
    if (_isCurrentPlayer) return;
    const FriendsData* known = Social() ? Social()->GetFriend(_userId) : nullptr;
    if (known) {
        ShowButton(_removeFriendButton, true);
        ShowButton(_challengeButton, true);
        // The service's own record replaces the one passed in, so a later delete works with the
        // current one.
        _friendData = *known;
    } else if (Social() && Social()->IsRequestSent(_userId)) {
        ShowButton(_addedFriendButton, true);
    } else {
        ShowButton(_addFriendButton, true);
    }
}

void ProfilePlayerInfo::AddFriend() {
    // A stranger has no record, so one is made that carries just the player id; a record already
    // held is sent as it is.
    if (!_friendData) {
        FriendsData created;
        created.playerId = _userId;
        _friendData = created;
    }
    if (ProfileSocial* social = Social())
        social->SendFriendRequest(*_friendData);
    else
        Log::Show("ProfilePlayerInfo: no social service; the friend request is not sent",
                  Log::LogType::WARNING);
    // The marker replaces the button at once, without waiting for an answer, so the request is not
    // sent again by a second tap.
    ShowButton(_addFriendButton, false);
    ShowButton(_addedFriendButton, true);
}

// Nothing is deleted here: DeleteFriend is handed over as the popup's confirm action.
void ProfilePlayerInfo::AskToDeleteFriend() {
    if (!_popupsManager) return;
    _popupsManager->ShowConfirmPopup(
        "#POP_PROFILE_DELETE_FRIEND", "#POP_PROFILE_CONFIRM_POPUP_DELETE_FRIEND", [this] { DeleteFriend(); },
        {}, "#CONFIRM", true, false, {}, "#CANCEL");
}

// Leaves the profile afterwards, whether or not there was a record to delete.
void ProfilePlayerInfo::DeleteFriend() {
    if (_confirmId) UIEvents::OnConfirmSent.Remove(_confirmId);
    _confirmId = 0;
    if (ProfileSocial* social = Social(); social && _friendData) social->DeleteFriend(*_friendData);
    if (_viewsManager) _viewsManager->GoBack();
}

void ProfilePlayerInfo::ChallengeFriend() {
    if (_viewsManager) _viewsManager->OpenChallenge(_userId, static_cast<IView*>(_viewsManager->Current()));
}

void ProfilePlayerInfo::OpenEditProfilePopup() {
    // The profile view may open it before the first SetData.
    if (!_popupsManager) TakeManagers();
    // Opening again replaces the earlier listener, so one OK reloads the profile once. It is added
    // before the popup opens, so an early close is not missed.
    if (_alertOkId) UIEvents::OnAlertOk.Remove(_alertOkId);
    _alertOkId = UIEvents::OnAlertOk.Add([this] { EditProfileClosed(); });
    if (_popupsManager) _popupsManager->OpenPopup(PopupTypes::EDIT_PROFILE, true, true);
}

// Works once per opening: it removes its own listener, so the OK of a later, unrelated alert does
// not reload the profile.
void ProfilePlayerInfo::EditProfileClosed() {
    if (_alertOkId) UIEvents::OnAlertOk.Remove(_alertOkId);
    _alertOkId = 0;
    if (_dataManager) _dataManager->GetAnyUserProfileData(_userId);
}

void ProfilePlayerInfo::CopyId() {
    const std::string toast = Localized("#COPY_FRIEND_ID", false);
    // The replacement hook wins when set, and both routes get the same id and translated toast.
    if (CopyToClipboard)
        CopyToClipboard(_userId, toast);
    else
        UtilsZuvDLL::CopyToClipboard(_userId, toast);
}

namespace {

// Adapts the social facade to the interface the panel uses by passing each call straight on. It
// does not own the facade and does not check it for null, so it must be built with a valid one, as
// Social() does.
class DataManagerSocial final : public ProfileSocial {
public:
    explicit DataManagerSocial(SocialFacade* facade) : m_facade(facade) {}
    SocialFacade* facade() const { return m_facade; }
    const FriendsData* GetFriend(const std::string& id) const override { return m_facade->GetFriend(id); }
    bool IsRequestSent(const std::string& id) const override { return m_facade->IsRequestSent(id); }
    void SendFriendRequest(const FriendsData& friendData) override {
        m_facade->SendFriendRequest(friendData);
    }
    void DeleteFriend(const FriendsData& friendData) override { m_facade->DeleteFriend(friendData); }

private:
    SocialFacade* m_facade;
};

}  // namespace

// A service set in socialFacade wins; otherwise the data manager's facade is wrapped on demand.
// The wrapper is kept between calls and rebuilt only when the facade pointer has changed. The
// result belongs to this panel or to whoever set socialFacade, so callers must not delete it.
ProfileSocial* ProfilePlayerInfo::Social() {
    if (socialFacade) return socialFacade;
    SocialFacade* facade = _dataManager ? _dataManager->GetSocialFacade() : nullptr;
    if (!facade) return nullptr;
    // The cast holds because this method is the one place that fills _dataManagerSocial, and it
    // stores this type.
    auto* current = static_cast<DataManagerSocial*>(_dataManagerSocial.get());
    if (!current || current->facade() != facade)
        _dataManagerSocial = std::make_unique<DataManagerSocial>(facade);
    return _dataManagerSocial.get();
}

}  // namespace VEDErire
