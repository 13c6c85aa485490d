#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/PlayerData.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Utilities/ImageLoader.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/Native/ImageCropper.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class InputField;
class RectTransform;
class Text;
class Texture2D;
}  // namespace Engine

namespace VEDErire {

struct FullLocalizedError;

// The popups "Edit Profile" (the signed-in player's nickname and picture) and "Profile Tutorial"
// (the first-run variant, set up by the onboarding through InitTutorial). The nickname is checked
// with the server when editing ends; the picture comes from the camera or the gallery through the
// cropper and is sent as Base64 JPEG text.
class EditProfilePopup : public PopUp {
public:
    // At least this many characters for a nickname the server is asked about.
    static constexpr int MIN_NICKNAME = 4;
    // An unchanged nickname this long passes.
    static constexpr int MIN_KEPT_NICKNAME = 3;
    static constexpr const char* ANALYTICS_EVENT = "Ob_Profile";

    Engine::Ref<Engine::Text> _titleText, _nicknameText, _defaultNicknamePlaceholder, _remainingChangesText,
        _errorText, _updateButtonText, _setYourNickname;
    Engine::Ref<Engine::Image> _avatarImage, _flagImage;
    Engine::Ref<Engine::Button> _galleryButton, _cameraButton, _updateButton;
    Engine::Ref<Engine::InputField> _nicknameInput;
    Engine::Ref<Engine::Button> _leftCornerButton;
    Engine::Ref<Engine::Image> _inputFieldBorder;
    Engine::Ref<Engine::GameObject> _backIcon;
    Engine::ImageCropSettings cropSettings{1, 1, false, 0, 0};
    Engine::Ref<Engine::RectTransform> _rectTransformReference, _viewSubContainer;
    Engine::Ref<Engine::Text> _termsAndConditions;
    Engine::Ref<Engine::Button> _termsButton;
    Engine::Ref<Engine::GameObject> _fullBackgroundImage;
    Engine::Ref<Engine::GameObject> _loginSection;
    Engine::Ref<Engine::Text> _logInText;
    Engine::Ref<Engine::Button> _logInButton;
    Engine::Color _enableChangeNicknameColor{1, 1, 1, 1};
    Engine::Color _disableChangeNicknameColor{0.5f, 0.52f, 0.6f, 1};
    Engine::Color _notAvailableNicknameColor{0.95f, 0.3f, 0.3f, 1};
    Engine::Color _availableNicknameColor{0.3f, 0.85f, 0.4f, 1};
    // The update button's text colour, disabled and enabled.
    Engine::Color _disabledMaterial{0.7f, 0.7f, 0.75f, 1};
    Engine::Color _enabledMaterial{1, 1, 1, 1};
    std::optional<Engine::Sprite> _disableButtonSprite, _enableButtonSprite;

    // The dialog with its fields and buttons in labelled placeholder shapes.
    static Engine::Template PlaceholderTemplate();

    void Populate(const std::vector<std::any>& args) override;
    void GoBack() override;
    void Init() override;
    void Localize() override;
    void ClearListeners() override;
    void Update() override;
    void OnDestroy() override;

    // The onboarding's set-up: a proposed nickname, the device's ISO country and what the main
    // and the login buttons do.
    void InitTutorial(const std::string& newNickname, const std::string& country,
                      std::function<void()> continueAction, std::function<void()> loginAction);
    void CheckNickName(const std::string& text);
    void NicknameOK(bool available, const std::string& nickname, const std::string& country);
    void TakeImageFromCamera();
    void GetImageFromGallery();
    // The system's settings page of this app, where a denied camera or gallery can be granted.
    void NativePermissionsPopup();
    void CropImage(const std::string& path);
    void SetProfileImage(bool result, std::shared_ptr<Engine::Texture2D> uncropped,
                         std::shared_ptr<Engine::Texture2D> cropped);
    void ImageError();
    void UpdateChanges();
    void EndUpdate();
    void OnProfileUpdate(const std::string& result);
    void OnErrorUpdating(const FullLocalizedError& error);
    void UnsubscribeAll();
    void SetUpdateButtonInteractable(bool interactable, bool changeLook);
    void OnKeyBoardVisibilityChanged(bool status, float keyboardHeight);

    bool NicknameHasChanged() const { return _nicknameHasChanged; }
    // The typed text differs from the data layer's random nickname.
    bool IsNicknameChanged() const;
    bool CanBeUpdated() const { return _imageHasChanged || _nicknameHasChanged; }
    void OpenSettingsCallback() {}
    void OnErrorCheckNickname(const FullLocalizedError& error);

    // Read by the onboarding after the continue action, to send with the guest sign-up.
    const std::optional<AvatarImages>& avatarImages() const { return _avatarImages; }
    bool isNicknameAvailable() const { return _isNicknameAvailable; }
    bool imageHasChanged() const { return _imageHasChanged; }

private:
    void NormalSetUp();
    void RefreshMediaButtons();
    void AttachEndOfEditing();
    void BindPictureButtons();
    void SubscribeKeyboard();
    void UnsubscribeKeyboard();
    void ShowBlocker(bool shown);
    void SetRemainingChanges();
    void SetError(const std::string& key);
    void ColourNickname(Engine::Color text, Engine::Color border);
    void ShowFlag(const std::string& country);
    void DropUpdateSubscriptions();
    std::string TypedText() const;
    std::string Text(const std::string& key, bool upper = false) const;
    PlayerData* Record() const;
    bool TutorialDone() const;

    bool _isNicknameAvailable = false;
    std::optional<AvatarImages> _avatarImages;
    std::optional<ImageLoader> _avatarLoader;
    bool _imageHasChanged = false;
    bool _nicknameHasChanged = false;
    std::function<void()> _continueAction;
    std::shared_ptr<Engine::Texture2D> m_avatarTexture;
    bool m_keyboardOpened = false;
    bool m_keyboardShown = false;
    bool m_wasFocused = false;
    bool m_listeningPlayerData = false;
    bool m_listeningError = false;
    std::uint64_t m_unSubscribeId = 0;
};

}  // namespace VEDErire
