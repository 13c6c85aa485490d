/*
 * Lets the player change nickname and avatar, from the profile or as a step of onboarding.
 * NormalSetUp and InitTutorial prepare these two variants; Init starts the normal one by itself
 * once the tutorial is done, while the onboarding caller must call InitTutorial. When the keyboard
 * closes, CheckNickName asks the server and NicknameOK takes the answer; a chosen picture passes
 * through CropImage to SetProfileImage. Both paths leave flags and data that UpdateChanges moves
 * into the shared player record and sends. Event subscriptions are tracked by an id and flags, so
 * setup, update and destruction can drop them in any order.
 */
#include "Code/Account/EditProfilePopup.h"

#include "Code/Account/AccountWidgets.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/Matching/MatchAnalytics.h"
#include "Code/Server/ErrorManager.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ScreenKeyboard.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Code/UI/Utilities/AppCommonConfig.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/Utilities/GlobalMethods.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/AvatarPlaceholder.h"
#include "Code/UI/Widgets/FieldLimits.h"
#include "Code/UI/Widgets/FlagPlaceholder.h"
#include "Code/Wallet/DeviceImageManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/Native/AppSettingsPage.h"
#include "Engine/Native/ImagePicker.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// Characters, not bytes: a nickname may hold accents.
int CharacterCount(const std::string& text) {
    // In UTF-8 a continuation byte has the form 10xxxxxx, so only bytes that begin a character are
    // counted: "José" has 5 bytes and gives 4. A letter followed by a separate combining accent
    // gives 2.
    int count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

void Interactable(const Engine::Ref<Engine::Button>& button, bool on) {
    if (Engine::Button* b = button.Get()) b->SetInteractable(on);
}

void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

// The argument names the player's step: "ChangeName", "Camera" or "Gallery".
void SendAnalytics(const std::string& pressed) {
    // Only the onboarding reports on this popup.
    if (MatchAnalytics::OnboardingDone()) return;
    MatchAnalytics::SendOnboardingEngagementEvent(EditProfilePopup::ANALYTICS_EVENT, "In Progress", -1, -1,
                                                  pressed, "", false);
}

}  // namespace

// Without a localization manager the key itself is returned, and upper has no effect.
std::string EditProfilePopup::Text(const std::string& key, bool upper) const {
    return localizationManager ? localizationManager->GetLocalizedText(key, upper) : key;
}

// Points into the data manager's own record, so a write through it, as in UpdateChanges, changes
// the shared player data at once. Null without a data manager, which callers have to check.
PlayerData* EditProfilePopup::Record() const {
    return dataManager ? &dataManager->GetPlayerData() : nullptr;
}

// Missing local data counts as not done: Init then leaves the setup to InitTutorial, and
// UpdateChanges does not close the popup.
bool EditProfilePopup::TutorialDone() const {
    LocalDataManager* local = dataManager ? dataManager->GetLocalData() : nullptr;
    return local && local->GetTutorialStep() == DataManager::TUTORIAL_DONE;
}

std::string EditProfilePopup::TypedText() const {
    const Engine::InputField* field = _nicknameInput.Get();
    return field ? field->text() : std::string();
}

// Takes a localization key, not a finished text; an empty key clears the line without a lookup.
void EditProfilePopup::SetError(const std::string& key) {
    Write(_errorText, key.empty() ? std::string() : Text(key));
}

void EditProfilePopup::ColourNickname(Engine::Color text, Engine::Color border) {
    if (Engine::Text* typed = _nicknameText.Get()) typed->SetColor(text);
    if (Engine::Image* frame = _inputFieldBorder.Get()) frame->SetColor(border);
}

// If the country has no sprite, the image keeps the one it had; the placeholder is told the
// country in both cases.
void EditProfilePopup::ShowFlag(const std::string& country) {
    Engine::Image* flag = _flagImage.Get();
    if (!flag || !localizationManager) return;
    if (std::optional<Engine::Sprite> sprite = localizationManager->GetCountryFlag(country))
        flag->SetSprite(*sprite);
    FlagPlaceholder::Show(flag, country);
}

// Each call with true needs a call with false on every way out: SetProfileImage after cropping,
// ImageError after a failure, and the branch for a denied permission. A way out without it would
// leave the popup covered.
void EditProfilePopup::ShowBlocker(bool shown) {
    if (Engine::GameObject* blocker = _fullBackgroundImage.Get()) blocker->SetActive(shown);
    if (shown)
        UIEvents::Trigger_ShowLoading();
    else
        UIEvents::Trigger_HideLoading(false);
}

// ---------------------------------------------------------------- opening

void EditProfilePopup::Init() {
    PopUp::Init();
    if (LayoutBackground* background = layoutManager ? layoutManager->GetLayoutBackground() : nullptr) {
        background->ActivateExtendTopNavigationBar(false, background->defaultTopColor);
        background->ActivateExtendBottomNavigationBar(false, background->defaultBottomColor);
    }
    if (Engine::Button* update = _updateButton.Get()) {
        // Taken only while still empty: at a later Init the button may already wear the grey
        // sprite set by SetUpdateButtonInteractable.
        if (!_enableButtonSprite)
            if (auto* image = update->GetComponent<Engine::Image>(); image && image->sprite())
                _enableButtonSprite = *image->sprite();
        if (!_disableButtonSprite) {
            AppCommonConfig* config = uiManager ? uiManager->AppCommonConfig() : nullptr;
            if (const PlayColor* grey = config ? config->GetPlayColor("grey") : nullptr)
                _disableButtonSprite = grey->BgPlayButton;
        }
    }
    // Update acts on a change of focus. A true left from an earlier opening would look like
    // leaving the field and turn the update button on in the first frame.
    m_wasFocused = false;
    if (TutorialDone()) NormalSetUp();
}

void EditProfilePopup::NormalSetUp() {
    if (Engine::GameObject* login = _loginSection.Get()) login->SetActive(false);
    if (Engine::GameObject* back = _backIcon.Get()) back->SetActive(true);
    Localize();
    // Must come before the bindings below, since it empties the click lists; after them it would
    // remove the new handlers, and without it a repeated setup would run UpdateChanges twice per
    // press.
    UnsubscribeAll();
    SetError({});
    if (Engine::Button* close = closeButton.Get()) close->onClick.Add([this] { GoBack(); });
    if (Engine::Button* update = _updateButton.Get()) update->onClick.Add([this] { UpdateChanges(); });

    PlayerData* record = Record();
    if (!record) return;
    if (Engine::Image* avatar = _avatarImage.Get(); avatar && !record->repoAvatar.big.empty()) {
        // Created on first need and kept for later setups; OnDestroy stops it.
        if (!_avatarLoader) _avatarLoader.emplace();
        _avatarLoader->LoadPlayerAvatar(avatar, record->avatarUrl, false, record->repoAvatar.big);
    }
    ShowFlag(record->country);
    if (Engine::InputField* field = _nicknameInput.Get()) field->SetTextWithoutNotify(record->nickname);
    ColourNickname(_enableChangeNicknameColor, _enableChangeNicknameColor);

    // With an email, the picture buttons depend on device permissions and the nickname on the
    // changes left: at 0 changes the field is locked and an error is shown, yet a picture can
    // still be chosen. Without an email this branch locks the field and both picture buttons.
    if (!record->email.empty()) {
        if (record->changes < 1) {
            SetError("#POP_CHANGE_ALIAS_ERROR1");
            if (Engine::Image* frame = _inputFieldBorder.Get()) frame->SetColor(_disableChangeNicknameColor);
        }
        RefreshMediaButtons();
        const bool canRename = record->changes > 0;
        if (Engine::Button* corner = _leftCornerButton.Get()) corner->gameObject()->SetActive(canRename);
        if (Engine::InputField* field = _nicknameInput.Get()) field->SetInteractable(canRename);
    } else {
        SetError("#POP_CHANGE_ALIAS_ERROR4");
        if (Engine::InputField* field = _nicknameInput.Get()) field->SetInteractable(false);
        Interactable(_galleryButton, false);
        Interactable(_cameraButton, false);
    }
    SetRemainingChanges();
    AttachEndOfEditing();
    BindPictureButtons();
    // A lambda cannot be named again for removal, so the id is kept; UnsubscribeAll reads 0 as
    // "not subscribed".
    m_unSubscribeId = EventsManager::OnUnSubscribe.Add([this] { UnsubscribeAll(); });
    SubscribeKeyboard();
    SetUpdateButtonInteractable(CanBeUpdated(), true);
}

// Prepares the onboarding variant. The proposed nickname goes into the player record straight
// away, so UpdateChanges counts it as unchanged if the player keeps it. continueAction is run by
// UpdateChanges, loginAction by the login button.
void EditProfilePopup::InitTutorial(const std::string& newNickname, const std::string& country,
                                    std::function<void()> continueAction, std::function<void()> loginAction) {
    PlayerData* record = Record();
    if (record) record->nickname = newNickname;
    _continueAction = std::move(continueAction);
    PopUp::Init();
    if (Engine::GameObject* login = _loginSection.Get()) login->SetActive(true);
    if (Engine::GameObject* back = _backIcon.Get()) back->SetActive(false);
    Localize();
    // Has to follow Localize, which writes "#UPDATE" into the same label.
    Write(_updateButtonText, Text("#NEXT", true));
    UnsubscribeAll();
    SetError({});
    Write(_remainingChangesText, "");

    ShowFlag(country);
    if (Engine::InputField* field = _nicknameInput.Get()) {
        field->SetTextWithoutNotify(newNickname);
        field->SetInteractable(true);
    }
    // The proposed name counts as available until the player enters another one and CheckNickName
    // asks about it.
    _isNicknameAvailable = true;
    AttachEndOfEditing();
    BindPictureButtons();
    Write(_termsAndConditions, Text("#CREATE_PROFILE_LEGAL_TERMS"));
    if (Engine::Button* terms = _termsButton.Get()) {
        // ClearListeners leaves out the terms and login buttons, so they are emptied here;
        // otherwise a second call would stack handlers.
        terms->onClick.Clear();
        terms->onClick.Add([this] {
            if (zUVManager) zUVManager->GoToc();
        });
    }
    if (Engine::Button* update = _updateButton.Get()) {
        update->onClick.Clear();
        update->onClick.Add([this] { UpdateChanges(); });
    }
    if (Engine::Button* login = _logInButton.Get()) {
        login->onClick.Clear();
        if (loginAction) login->onClick.Add(std::move(loginAction));
    }
    m_unSubscribeId = EventsManager::OnUnSubscribe.Add([this] { UnsubscribeAll(); });
    SubscribeKeyboard();
}

void EditProfilePopup::Localize() {
    Write(_titleText, Text(Type == PopupTypes::PROFILE_TUTORIAL ? "#CREATE_YOUR_PROFILE"
                                                                : "#POP_PROFILE_EDIT_PROFILE_BUTTON_TEXT",
                           true));
    Write(_setYourNickname, Text("#SET_YOUR_NICKNAME"));
    Write(_defaultNicknamePlaceholder, Text("#POP_EDIT_INFO_PLACEHOLDER_TEXT"));
    Write(_updateButtonText, Text("#UPDATE"));
    Write(_logInText, Text("#ALREADY_USER_LOGIN"));
}

void EditProfilePopup::Populate(const std::vector<std::any>&) {
    RefreshMediaButtons();
}

// Only a denial turns a button off. Any other answer leaves it on, and if the permission is denied
// at the press, TakeImageFromCamera or GetImageFromGallery handles it.
void EditProfilePopup::RefreshMediaButtons() {
    Interactable(_cameraButton,
                 Engine::ImagePicker::CheckCameraPermission() != Engine::MediaPermission::Denied);
    Interactable(_galleryButton,
                 Engine::ImagePicker::CheckGalleryPermission() != Engine::MediaPermission::Denied);
}

void EditProfilePopup::SetRemainingChanges() {
    PlayerData* record = Record();
    const int changes = record ? record->changes : 0;
    // A missing record, zero and a negative count all show "0"; a count such as 3 goes through
    // NumberLocalized.
    const std::string count = changes < 1 ? "0" : Converters::NumberLocalized(changes, "n0");
    Write(_remainingChangesText, Text("#POP_EDIT_INFO_REMAINING_CHANGES_HINT_TEXT", true) + " " + count);
}

// The end of editing is read from the keyboard: a hide counts only after a show. A hide reported
// before the keyboard was ever up starts no check, and two hides in a row start just one.
void EditProfilePopup::AttachEndOfEditing() {
    Engine::InputField* field = _nicknameInput.Get();
    if (!field) return;
    m_keyboardShown = false;
    SubscribeTextFieldKeyboardVisibility(field, [this](bool visible, float) {
        if (visible) {
            m_keyboardShown = true;
        } else if (m_keyboardShown) {
            m_keyboardShown = false;
            CheckNickName(TypedText());
        }
    });
}

// Adds without clearing, so it must follow UnsubscribeAll, as it does in both setups; called twice
// alone, one press would open the picker twice.
void EditProfilePopup::BindPictureButtons() {
    if (Engine::Button* gallery = _galleryButton.Get())
        gallery->onClick.Add([this] { GetImageFromGallery(); });
    if (Engine::Button* camera = _cameraButton.Get()) camera->onClick.Add([this] { TakeImageFromCamera(); });
}

// Called by both setups, and again by SetProfileImage once the cropper has closed.
void EditProfilePopup::SubscribeKeyboard() {
    SubscribeKeyboardGlobalVisibility(
        [this](bool visible, float height) { OnKeyBoardVisibilityChanged(visible, height); });
    // The return key does nothing here.
    if (Engine::InputField* field = _nicknameInput.Get()) SubscribeKeyboardReturnButton(field, [] {});
}

// The global subscription is found by the popup's address, the return key one by the field, so the
// field must still exist for the second to be removed.
void EditProfilePopup::UnsubscribeKeyboard() {
    ScreenKeyboard::UnSubscribeGlobalVisibility(this);
    if (Engine::InputField* field = _nicknameInput.Get()) UnSubscribeKeyboardReturnButton(field);
}

// Raises the panel until the reference rectangle clears the keyboard, and lowers it again on hide.
// m_keyboardOpened changes when a move has ended; once the panel is up, further show reports are
// ignored, so it is not raised a second time.
void EditProfilePopup::OnKeyBoardVisibilityChanged(bool status, float keyboardHeight) {
    Engine::RectTransform* panel = _viewSubContainer.Get();
    if (!panel || !uiManager) return;
    if (!status) {
        uiManager->MoveRecttransformSmoothly(panel, 0, [this] { m_keyboardOpened = false; });
        return;
    }
    if (m_keyboardOpened) return;
    // The safe area's y offset is added to the height: a keyboard of 800 with an offset of 34
    // gives 834.
    const float keyboardTop = keyboardHeight + Engine::Screen::safeArea().y;
    uiManager->MoveRecttransformByOffsetFromRectAndScreenPoint(
        panel, _rectTransformReference.Get(), keyboardTop, [this] { m_keyboardOpened = true; });
}

void EditProfilePopup::Update() {
    // Typing in the field blocks the update button until the field is left.
    const Engine::InputField* field = _nicknameInput.Get();
    const bool focused = field && field->isFocused();
    // Acts only in the frame where the focus changes; setting the button in every frame would
    // overwrite what NicknameOK and UpdateChanges have set.
    if (focused != m_wasFocused) {
        m_wasFocused = focused;
        SetUpdateButtonInteractable(!focused, false);
    }
}

// With changeLook false only the reaction to presses changes while caption and sprite stay, as
// Update and UpdateChanges want for a passing block.
void EditProfilePopup::SetUpdateButtonInteractable(bool interactable, bool changeLook) {
    Engine::Button* update = _updateButton.Get();
    if (!update) return;
    update->SetInteractable(interactable);
    if (!changeLook) return;
    AppTextStyles* styles = uiManager ? uiManager->AppTextStyles() : nullptr;
    if (Engine::Text* label = _updateButtonText.Get(); label && styles)
        styles->StylingText(label, interactable ? StyleTypes::BLUE_BUTTON : StyleTypes::BLOCKED_BUTTON);
    // If no look was stored, the button keeps its present sprite.
    const std::optional<Engine::Sprite>& look = interactable ? _enableButtonSprite : _disableButtonSprite;
    if (auto* image = update->GetComponent<Engine::Image>(); image && look) image->SetSprite(*look);
}

// ---------------------------------------------------------------- nickname

void EditProfilePopup::CheckNickName(const std::string& text) {
    SendAnalytics("ChangeName");
    SetError({});
    // A name that is too short is refused here without a request to the server.
    if (CharacterCount(text) < MIN_NICKNAME) {
        ColourNickname(_notAvailableNicknameColor, _notAvailableNicknameColor);
        SetError("#POP_EDIT_INFO_ERROR1");
        return;
    }
    // Cleared before the request goes out: if update is pressed while the answer is still on its
    // way, UpdateChanges finds the new name not available and does not write it to the record.
    _isNicknameAvailable = false;
    PlayerData* record = Record();
    // Without a record there is nothing to compare with, so the text counts as changed.
    _nicknameHasChanged = !record || text != record->nickname;
    if (!_nicknameHasChanged) {
        // Keeping the present name needs no request.
        _isNicknameAvailable = true;
        return;
    }
    if (!dataManager) {
        // A name that cannot be checked is refused in the same way as a taken one.
        NicknameOK(false, ServerDataManager::ERROR, "");
        return;
    }
    Engine::Ref<EditProfilePopup> self = this;
    // The reply may come after the popup is gone, hence the reference. A call reported as ok can
    // still carry the ERROR value, so both are tested before the name counts as available.
    dataManager->CheckNickName(text, [self](bool ok, const std::string& reply, const std::string& country) {
        if (EditProfilePopup* popup = self.Get())
            popup->NicknameOK(ok && reply != ServerDataManager::ERROR, reply, country);
    });
}

void EditProfilePopup::NicknameOK(bool available, const std::string&, const std::string&) {
    _isNicknameAvailable = available;
    if (available) {
        if (Engine::Image* frame = _inputFieldBorder.Get()) frame->SetColor(_availableNicknameColor);
        if (Engine::Text* typed = _nicknameText.Get()) typed->SetColor(_enableChangeNicknameColor);
        SetError({});
        // Remembers the accepted name; IsNicknameChanged compares with it and so answers false
        // until the field's text differs again.
        if (dataManager) dataManager->SetRandomNickname(TypedText());
        SetUpdateButtonInteractable(true, true);
        // Comes after the restyling in the call above, so that this colour is the one that stays.
        if (Engine::Text* label = _updateButtonText.Get()) label->SetColor(_enabledMaterial);
    } else {
        ColourNickname(_notAvailableNicknameColor, _notAvailableNicknameColor);
        SetError("#NOT_AVAILABLE_NICKNAME");
        // A refused name does not by itself turn the button off: CanBeUpdated decides, and
        // UpdateChanges looks at the availability flag again.
        SetUpdateButtonInteractable(CanBeUpdated(), true);
        if (Engine::Text* label = _updateButtonText.Get()) label->SetColor(_disabledMaterial);
    }
}

// Compares with the name last handed to SetRandomNickname, not with the player record as
// UpdateChanges does. Without a data manager the name counts as changed.
bool EditProfilePopup::IsNicknameChanged() const {
    return !dataManager || TypedText() != dataManager->RandomNickname();
}

// A taken name is recognised by a marker inside ExtraInfo. Other errors show their description but
// leave the availability flag as it was.
void EditProfilePopup::OnErrorCheckNickname(const FullLocalizedError& error) {
    const std::string& extra = error.ExtraInfo;
    if (extra.find("nicknameAlreadyTaken") != std::string::npos ||
        extra.find("UsernameExistsException") != std::string::npos) {
        _isNicknameAvailable = false;
        if (Engine::Text* typed = _nicknameText.Get()) typed->SetColor(_notAvailableNicknameColor);
    }
    // The description is written as it is; SetError would treat it as a key and look it up.
    Write(_errorText, error.ErrorDescription);
}

// ---------------------------------------------------------------- picture

void EditProfilePopup::TakeImageFromCamera() {
    // Goes up before the request: if a callback ran at once, it would take the blocker down first,
    // and raising it afterwards would leave it up.
    ShowBlocker(true);
    SendAnalytics("Camera");
    Engine::Ref<EditProfilePopup> self = this;
    const Engine::MediaPermission permission = DeviceImageManager::TakeImageFromCamera(
        [self](const std::string& path) {
            if (EditProfilePopup* popup = self.Get()) popup->CropImage(path);
        },
        [self] {
            if (EditProfilePopup* popup = self.Get()) popup->ImageError();
        });
    // A denial arrives as the return value, so the blocker is taken down here before the settings
    // page opens.
    if (permission == Engine::MediaPermission::Denied) {
        ShowBlocker(false);
        NativePermissionsPopup();
    }
}

// Follows the same course as the camera: a path goes to CropImage, a failure to ImageError, a
// denial to the settings page.
void EditProfilePopup::GetImageFromGallery() {
    ShowBlocker(true);
    SendAnalytics("Gallery");
    Engine::Ref<EditProfilePopup> self = this;
    const Engine::MediaPermission permission = DeviceImageManager::ChoseImageFromGallery(
        [self](const std::string& path) {
            if (EditProfilePopup* popup = self.Get()) popup->CropImage(path);
        },
        [self] {
            if (EditProfilePopup* popup = self.Get()) popup->ImageError();
        });
    if (permission == Engine::MediaPermission::Denied) {
        ShowBlocker(false);
        NativePermissionsPopup();
    }
}

void EditProfilePopup::NativePermissionsPopup() {
    Engine::AppSettingsPage::Open();
}

void EditProfilePopup::CropImage(const std::string& path) {
    std::shared_ptr<Engine::Texture2D> picture = Engine::ImagePicker::LoadImageAtPath(path, 0);
    // A file that cannot be loaded ends like a failed pick, which also takes the blocker down.
    if (!picture) {
        ImageError();
        return;
    }
    Engine::Ref<EditProfilePopup> self = this;
    // The blocker stays up during cropping; SetProfileImage removes it for either result.
    Engine::ImageCropper::Show(picture, cropSettings,
                               [self](bool result, std::shared_ptr<Engine::Texture2D> uncropped,
                                      std::shared_ptr<Engine::Texture2D> cropped) {
                                   if (EditProfilePopup* popup = self.Get())
                                       popup->SetProfileImage(result, std::move(uncropped),
                                                              std::move(cropped));
                               });
}

void EditProfilePopup::SetProfileImage(bool result, std::shared_ptr<Engine::Texture2D>,
                                       std::shared_ptr<Engine::Texture2D> cropped) {
    // Done before the result is looked at, so a cancelled crop also uncovers the popup and brings
    // the keyboard handling back.
    ShowBlocker(false);
    SubscribeKeyboard();
    // A cropper that says yes without a picture gives nothing to send.
    const bool picked = result && cropped && cropped->width() > 0 && cropped->height() > 0;
    if (picked) {
        // Encoded into a local first: only a picture that encodes replaces the earlier choice, so
        // after a failure the previous picture and its flag still stand.
        AvatarImages encoded(*cropped);
        if (encoded.IsInitialized()) {
            _imageHasChanged = true;
            _avatarImages = std::move(encoded);
            m_avatarTexture = std::move(cropped);
            if (Engine::Image* avatar = _avatarImage.Get()) {
                Engine::Sprite sprite =
                    Engine::Sprite::Create("Avatar", {static_cast<float>(m_avatarTexture->width()),
                                                      static_cast<float>(m_avatarTexture->height())});
                // The sprite holds a bare pointer, so m_avatarTexture has to own the texture for
                // as long as the image shows it.
                sprite.texture = m_avatarTexture.get();
                avatar->SetSprite(sprite);
            }
        } else {
            Log::Show("EditProfilePopup: the picture could not be encoded; it is not sent",
                      Log::LogType::ERROR);
        }
    }
    // Applies the rule of NormalSetUp again: the field opens only with an email and at least one
    // change left. During onboarding the field is left as it is.
    if (TutorialDone()) {
        PlayerData* record = Record();
        if (Engine::InputField* field = _nicknameInput.Get())
            field->SetInteractable(record && !record->email.empty() && record->changes > 0);
    }
    if (Type != PopupTypes::PROFILE_TUTORIAL) SetUpdateButtonInteractable(CanBeUpdated(), true);
}

// Ends the attempt without a message; the popup is uncovered and the player can pick again.
void EditProfilePopup::ImageError() {
    ShowBlocker(false);
}

// ---------------------------------------------------------------- saving

void EditProfilePopup::UpdateChanges() {
    // Keeps a second press from starting another update while this one is being worked out.
    SetUpdateButtonInteractable(false, false);
    PlayerData* record = Record();
    if (!record) return;
    const std::string typed = TypedText();
    // Worked out afresh, because the flag may stem from a check of an earlier text or from no
    // check at all.
    _nicknameHasChanged = typed != record->nickname;
    const int length = CharacterCount(typed);
    std::string error;
    // The order decides the message. Having no changes left comes first, so even an unchanged name
    // gives ERROR1 then. An unchanged name need only reach MIN_KEPT_NICKNAME, while a new one must
    // reach MIN_NICKNAME and have been found available; only then is it written to the record.
    if (record->changes < 1)
        error = "#POP_CHANGE_ALIAS_ERROR1";
    else if (!_nicknameHasChanged && length >= MIN_KEPT_NICKNAME)
        error.clear();
    else if (length >= MIN_NICKNAME) {
        if (_isNicknameAvailable)
            record->nickname = typed;
        else
            error = "#POP_CHANGE_ALIAS_ERROR2";
    } else {
        error = "#VIEW_LOGIN_ERROR16";
    }
    if (!error.empty()) {
        SetError(error);
        // A new picture still goes.
        if (!_imageHasChanged) return;
    }

    // Leftovers of an earlier press are dropped first, so each handler is subscribed once and one
    // event does not run it twice.
    DropUpdateSubscriptions();
    // Both subscriptions are made before the request, so an answer that comes at once is not
    // missed.
    EventsManager::OnPlayerDataLoaded.Add(this, &EditProfilePopup::EndUpdate);
    m_listeningPlayerData = true;
    ErrorManager::OnServerError.Add(this, &EditProfilePopup::OnErrorUpdating);
    m_listeningError = true;
    // The request takes nothing but a callback, so the name, the picture and their change marks
    // must be in the record before it is made.
    if (_imageHasChanged || _nicknameHasChanged) {
        if (_nicknameHasChanged) record->SetNicknameChanged();
        if (_imageHasChanged && _avatarImages) {
            record->SetAvatarChanged();
            record->avatarImage = *_avatarImages;
        }
        if (dataManager) {
            Engine::Ref<EditProfilePopup> self = this;
            // The pointer and the player id are copied out because the callback may run when the
            // popup and its members no longer exist.
            DataManager* data = dataManager;
            const std::string playerId = record->playerId;
            // The own profile is asked for again whether or not the popup still exists.
            data->UpdatePlayerProfileData([self, data, playerId](const std::string& result) {
                if (EditProfilePopup* popup = self.Get()) {
                    popup->OnProfileUpdate(result);
                    return;
                }
                data->GetAnyUserProfileData(playerId);
                UIEvents::Trigger_HideLoading(false);
            });
        }
        // Cleared here so that a later press does not send the same picture again.
        _imageHasChanged = false;
    }
    // Onboarding moves on without waiting for the server's reply.
    if (_continueAction) {
        _continueAction();
        _nicknameHasChanged = false;
    }
    // The normal variant closes at once as well; the reply is handled later by the callback above,
    // with or without the popup.
    if (TutorialDone()) GoBack();
}

// Each flag stands for one subscription, so a call with nothing subscribed, or a second call in a
// row, removes nothing.
void EditProfilePopup::DropUpdateSubscriptions() {
    if (m_listeningPlayerData) EventsManager::OnPlayerDataLoaded.Remove(this, &EditProfilePopup::EndUpdate);
    if (m_listeningError) ErrorManager::OnServerError.Remove(this, &EditProfilePopup::OnErrorUpdating);
    m_listeningPlayerData = m_listeningError = false;
}

// Runs when player data has been loaded after an update. It unsubscribes before going back, so the
// next load does not call it again.
void EditProfilePopup::EndUpdate() {
    SetRemainingChanges();
    DropUpdateSubscriptions();
    // The popup has closed already in the normal variant; another back would close whatever
    // popup the player opened since.
    if (gameObject()->activeInHierarchy()) GoBack();
}

// The reply's text is not read: the profile is fetched again whatever it says, and the loading
// sign is taken away.
void EditProfilePopup::OnProfileUpdate(const std::string&) {
    PlayerData* record = Record();
    if (dataManager && record) dataManager->GetAnyUserProfileData(record->playerId);
    UIEvents::Trigger_HideLoading(false);
}

// Ends the waiting, so that a later load of player data for some other reason does not run
// EndUpdate.
void EditProfilePopup::OnErrorUpdating(const FullLocalizedError&) {
    DropUpdateSubscriptions();
}

// ---------------------------------------------------------------- closing

void EditProfilePopup::GoBack() {
    // Only the return key is released here; OnDestroy also drops the global keyboard subscription.
    if (Engine::InputField* field = _nicknameInput.Get()) UnSubscribeKeyboardReturnButton(field);
    PopUp::GoBack();
    if (popupsManager) popupsManager->GoBack();
}

// Clear empties the whole click list, including handlers added from elsewhere. The terms and login
// buttons are not among these; InitTutorial clears them itself.
void EditProfilePopup::ClearListeners() {
    for (const Engine::Ref<Engine::Button>& button :
         {closeButton, _updateButton, _galleryButton, _cameraButton})
        if (Engine::Button* b = button.Get()) b->onClick.Clear();
    if (Engine::InputField* field = _nicknameInput.Get()) UnSubscribeKeyboardVisibility(field);
}

// Called at the start of both setups, on the unsubscribe event and on destruction, so it has to
// work with nothing subscribed: an id of 0 and a false flag skip their removal.
void EditProfilePopup::UnsubscribeAll() {
    if (m_unSubscribeId) EventsManager::OnUnSubscribe.Remove(m_unSubscribeId);
    m_unSubscribeId = 0;
    if (m_listeningPlayerData) EventsManager::OnPlayerDataLoaded.Remove(this, &EditProfilePopup::EndUpdate);
    m_listeningPlayerData = false;
    ClearListeners();
}

// The event sources outlive the popup and hold handlers that use its address, so these must be
// gone before the object is.
void EditProfilePopup::OnDestroy() {
    UnsubscribeAll();
    DropUpdateSubscriptions();
    UnsubscribeKeyboard();
    // The loader was given the avatar image as its target, so it is stopped before that image
    // goes.
    if (_avatarLoader) _avatarLoader->StopImageLoader();
    PopUp::OnDestroy();
}

// ---------------------------------------------------------------- placeholder screen

Engine::Template EditProfilePopup::PlaceholderTemplate() {
    // One tree serves both variants; NormalSetUp and InitTutorial switch the parts that differ.
    return Engine::Template(
        "EditProfilePopup",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            using namespace AccountWidgets;
            Stretch(&root);
            auto* popup = root.AddComponent<EditProfilePopup>();
            // A layer of its own between root and panel: the keyboard moves this one, while the
            // blocker, a child of the root, stays in place.
            Engine::GameObject* sub = Engine::GameObject::CreateUI("SubContainer", root.transform());
            Stretch(sub);
            popup->_viewSubContainer = RectOf(sub);
            Engine::Image* panel = Picture("Panel", sub->transform(), {960, 1500});
            panel->SetColor(BACKGROUND);
            Engine::Transform* t = panel->transform();

            popup->_titleText = WhiteText("Title", t, {760, 100}, {0, 660}, 52, "EDIT PROFILE");
            // The same pointer is reused for three buttons, so it must be read right after each
            // FilledButton call, before the next one overwrites it.
            Engine::Text* label = nullptr;
            popup->closeButton =
                FilledButton("CloseButton", t, {110, 110}, {-400, 660}, SECONDARY, "X", &label);
            // This is the "X" caption, not the button. Hiding it in onboarding leaves the button
            // there, but without a handler.
            popup->_backIcon = label->gameObject();

            Engine::Image* avatar = Picture("Avatar", t, {320, 320}, {0, 390});
            avatar->SetColor({0.7f, 0.72f, 0.8f, 1});
            popup->_avatarImage = avatar;
            Engine::Image* flag = Picture("Flag", t, {90, 60}, {200, 260});
            flag->SetColor({0.9f, 0.9f, 0.9f, 1});
            popup->_flagImage = flag;
            popup->_galleryButton =
                FilledButton("GalleryButton", t, {300, 100}, {-170, 160}, SECONDARY, "GALLERY");
            popup->_cameraButton =
                FilledButton("CameraButton", t, {300, 100}, {170, 160}, SECONDARY, "CAMERA");

            popup->_setYourNickname =
                WhiteText("SetYourNickname", t, {800, 60}, {0, 50}, 36, "SET YOUR NICKNAME");
            // 820 by 140 around a field of 800 by 120 leaves a rim of 10 on each side, which
            // carries the colour of the check's result.
            Engine::Image* border = Picture("InputBorder", t, {820, 140}, {0, -60});
            border->SetColor({1, 1, 1, 1});
            popup->_inputFieldBorder = border;
            Engine::Text* typed = nullptr;
            popup->_nicknameInput = TextField("NicknameInput", t, {800, 120}, {0, -60}, "nickname", &typed);
            popup->_nicknameInput->SetCharacterLimit(FieldLimits::NICKNAME);
            popup->_nicknameText = typed;
            // Needs the typed text object, so it comes after the field although the avatar was
            // built earlier.
            AvatarPlaceholder::Attach(*avatar->gameObject(), FIELD_TEXT)->Follow(typed);
            // The hint is made inside TextField and found by its child name; if the name did not
            // match, the reference would stay empty and Localize would skip it.
            if (auto* hint = popup->_nicknameInput->gameObject()->transform()->Find("Placeholder"))
                popup->_defaultNicknamePlaceholder = hint->gameObject()->GetComponent<Engine::Text>();
            popup->_leftCornerButton = FilledButton("EditCorner", t, {90, 90}, {350, -60}, PRIMARY, "E");
            // The field's frame is the part that must stay above the keyboard when the panel is
            // raised.
            popup->_rectTransformReference = RectOf(border->gameObject());

            popup->_errorText = WhiteText("ErrorText", t, {860, 70}, {0, -180}, 34, "");
            popup->_errorText->SetColor({1, 0.4f, 0.4f, 1});
            popup->_remainingChangesText = WhiteText("RemainingChanges", t, {860, 60}, {0, -250}, 32, "");
            popup->_updateButton =
                FilledButton("UpdateButton", t, {700, 130}, {0, -380}, PRIMARY, "UPDATE", &label);
            popup->_updateButtonText = label;

            Engine::GameObject* login = Element("LoginSection", t, {860, 220}, {0, -590});
            popup->_loginSection = login;
            popup->_termsAndConditions = WhiteText("Terms", login->transform(), {860, 60}, {0, 70}, 28, "");
            popup->_termsButton =
                FilledButton("TermsButton", login->transform(), {400, 60}, {0, 10}, SECONDARY, "T&C");
            popup->_logInButton = FilledButton("LoginButton", login->transform(), {600, 90}, {0, -70},
                                               SECONDARY, "LOGIN", &label);
            popup->_logInText = label;
            // Hidden until InitTutorial shows it.
            login->SetActive(false);

            // Created last and under the root, to cover the whole popup; the zero size does not
            // matter because Stretch fits it afterwards.
            Engine::GameObject* blocker =
                TintedBox("FullBackground", root.transform(), {0, 0}, {}, {0, 0, 0, 0.5f});
            Stretch(blocker);
            blocker->SetActive(false);
            popup->_fullBackgroundImage = blocker;
        },
        true);
}

}  // namespace VEDErire
