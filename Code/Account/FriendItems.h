#pragma once

#include <any>
#include <optional>

#include "Code/Core/FriendsRecords.h"
#include "Code/UI/Utilities/ImageLoader.h"
#include "Code/UI/Widgets/ScrollableItem.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace VEDErire {

class LocalizationManager;
class PopsManager;
class SocialFacade;
class ViewsManager;

// A row of the friends lists: the player's avatar, flag, nickname and a button over the row that
// opens the player's profile. The list hands each row its FriendsData.
class FriendItemBase : public ScrollableItem {
public:
    Engine::Ref<Engine::Image> _friendAvatar;
    Engine::Ref<Engine::Image> _friendFlag;
    Engine::Ref<Engine::GameObject> _onlineStatus;
    Engine::Ref<Engine::Text> _friendNickname;
    Engine::Ref<Engine::Button> _viewFriendProfile;
    Engine::Sprite _defaultAvatarSprite;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The list's element: a FriendsData; anything else leaves the row as it is.
    void UpdateData(const std::any& data) override;
    virtual void Init(const FriendsData& friendsData);
    virtual void Localization() = 0;

    const FriendsData& Record() const { return _friendsData; }

protected:
    // Whether the online indicator follows the record (only in the friends list).
    virtual bool ShowsOnlineState() const { return false; }
    std::string Localized(const std::string& key, bool toUpper) const;
    void ViewProfile();

    LocalizationManager* _localizationManager = nullptr;
    FriendsData _friendsData;
    ViewsManager* _viewsManager = nullptr;
    PopsManager* _popupsManager = nullptr;
    SocialFacade* _socialFacade = nullptr;
    std::optional<ImageLoader> _avatarLoader;

private:
    Engine::Event<>::Id m_playerDataId = 0;
};

// A friend in "Social": online state and the challenge button.
class FriendItem : public FriendItemBase {
public:
    Engine::Ref<Engine::Text> _challengeButtonText;
    Engine::Ref<Engine::Button> _challengeButton;

    void Awake() override;
    void Localization() override;
    static Engine::Template PlaceholderTemplate();

protected:
    bool ShowsOnlineState() const override { return true; }

private:
    void Challenge();
};

// A received request in "Friend Request": accept and reject.
class FriendRequestItem : public FriendItemBase {
public:
    Engine::Ref<Engine::Button> _acceptButton;
    Engine::Ref<Engine::Button> _rejectButton;

    void Awake() override;
    void Localization() override {}
    static Engine::Template PlaceholderTemplate();

private:
    void Answer(bool accepted);
};

// A found or invited player in "Add Friend": the add button, or a passive "sent" one.
class NewFriendItem : public FriendItemBase {
public:
    Engine::Ref<Engine::Button> _addFriendButton;
    Engine::Ref<Engine::Button> _sentFriendButton;
    Engine::Ref<Engine::Text> _addFriendText;
    Engine::Ref<Engine::Text> _sentFriendText;

    void Awake() override;
    void Init(const FriendsData& friendsData) override;
    void Localization() override;
    // The add button is interactable and visible exactly when active; "sent" exactly when not.
    void SetActiveAddFriendButton(bool active);
    static Engine::Template PlaceholderTemplate();

private:
    void AddFriend();
};

}  // namespace VEDErire
