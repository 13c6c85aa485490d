#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Code/Core/FriendsRecords.h"
#include "Code/Core/PlayerData.h"
#include "Code/Lobby/Profile/ProfileSocial.h"
#include "Code/UI/Utilities/ImageLoader.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace VEDErire {

class DataManager;
class LocalizationManager;
class PopsManager;
class ProfileSocial;
class UIManager;
class ViewsManager;

// The top of a profile: avatar, nickname, flag, player id with a copy button, and the friend
// buttons, or the edit buttons on the player's own profile.
class ProfilePlayerInfo : public Engine::Behaviour {
public:
    // Where the profile's friend operations go; none: the data manager's social facade, and
    // without one "not a friend, nothing pending".
    static inline ProfileSocial* socialFacade = nullptr;
    // Puts a text on the device's clipboard with a toast; none: the device clipboard.
    static inline std::function<void(const std::string& text, const std::string& toast)> CopyToClipboard;

    Engine::Ref<Engine::Text> _playerNicknameText;
    Engine::Ref<Engine::Image> _avatarImage;
    Engine::Ref<Engine::Image> _flagImage;
    Engine::Ref<Engine::Text> _playerUID;
    Engine::Ref<Engine::Image> _goldBackground, _normalBackground;
    Engine::Sprite _defaultFlagIcon;
    Engine::Ref<Engine::Button> _addFriendButton, _addedFriendButton, _challengeButton, _removeFriendButton,
        _editProfileAvatarButton, _editProfileNicknameButton, _copyButton;
    Engine::Ref<Engine::Text> _addFriendButtonText, _addedFriendButtonText, _challengeButtonText,
        _removeFriendButtonText;

    void OnEnable() override;
    void OnDisable() override;

    // Fills the panel; showFastProfile does not change it.
    void SetData(const std::string& userId, bool currentPlayer, bool showFastProfile,
                 const PlayerProfileData& data, const FriendsData* friendsData);
    void UpdateAvatarAndNickname(const std::string& avatarUrl, const std::string& nickname);
    void ConfigurateFriendButtons(const FriendsData* friendsData);
    void Localize();

    void AddFriend();
    void AskToDeleteFriend();
    void DeleteFriend();
    void ChallengeFriend();
    void OpenEditProfilePopup();
    void EditProfileClosed();
    void CopyId();

    const std::optional<FriendsData>& friendData() const { return _friendData; }

private:
    void TakeManagers();
    void Wire(const Engine::Ref<Engine::Button>& button, void (ProfilePlayerInfo::*handler)());
    std::string Localized(const std::string& key, bool upper) const;

    LocalizationManager* _localizationManager = nullptr;
    UIManager* _uiManager = nullptr;
    DataManager* _dataManager = nullptr;
    // The data manager's social facade seen as the profile's friend operations.
    std::unique_ptr<ProfileSocial> _dataManagerSocial;
    ProfileSocial* Social();
    PopsManager* _popupsManager = nullptr;
    ViewsManager* _viewsManager = nullptr;
    std::optional<FriendsData> _friendData;
    std::string _userId;
    bool _isCurrentPlayer = false;
    std::optional<ImageLoader> avatarLoader;
    std::vector<std::pair<Engine::Ref<Engine::Button>, Engine::Event<>::Id>> _wired;
    Engine::Event<>::Id _confirmId = 0;
    Engine::Event<>::Id _alertOkId = 0;
};

}  // namespace VEDErire
