#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/ScreenReferences.h"
#include "Code/UI/Localization/CountriesInfo.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace Engine

namespace VEDErire {

struct FullLocalizedError;

// The popup "Personal Info": the player's names, phone, e-mail (typed only while the account has
// no e-mail sign-in of its own) and, once, the birth date. The changes go into the player record
// and to the server with the player update; an alert tells the outcome.
class PersonalInfoPopup : public PopUp {
public:
    static constexpr const char* NO_BIRTH_DATE = "-/-/-";

    static Engine::Template PlaceholderTemplate();

    Engine::Ref<Engine::Text> _headerTitle, _nameTitle, _namePlaceHolder, _surnameTitle, _surnamePlaceHolder,
        _phoneTitle, _phonePlaceHolder, _mailTitle, _mailPlaceHolder, _birthdateTitle, _birthdateText,
        _updateButtonText, _countryTitle, _playerCountryText;
    Engine::Ref<Engine::Button> _backButton, _updateButton, _birthdayButton;
    Engine::Ref<Engine::InputField> _nameInputfield, _lastNameInputfield, _phoneNumberInputfield,
        _mailInputfield;
    std::vector<Engine::Ref<Engine::InputField>> _inputFields;
    Engine::Ref<Engine::Image> _flagImage;
    // Each error line is an object carrying its text; shown by its active flag.
    Engine::Ref<Engine::GameObject> _nameErrorTexts, _lastNameErrorTexts, _phoneNumberErrorTexts,
        _mailErrorTexts;
    // The error outline of the phone field and the frame of a read-only e-mail field.
    Engine::Ref<Engine::Image> _phoneNumberOutline, _mailOutline;
    Engine::Ref<Engine::Text> _emailText;
    Engine::Ref<Engine::Text> _countriesTitle;
    std::vector<Country> _countriesFlags;
    std::optional<Country> _countrySelected;
    CountryTranslation _countryTranslation;
    bool _comeFromLayoutWallet = false;
    int _previousLayoutView = 0;
    std::string CurrentLanguageUser;
    std::optional<Engine::Sprite> _disableButtonSprite;
    std::optional<Engine::Sprite> _enableButtonSprite;

    void Init() override;
    void Localize() override;
    void ClearListeners() override;
    // [0] bool opened from the wallet tab, [1] int the active page; both only kept.
    void Populate(const std::vector<std::any>& args) override;
    void GoBack() override;

    void GoToUpdate();
    void ShowBirthdaySelectionPopup();
    void UpdateBirthDate();
    void UnsucribeAll();

    void SetUpdateButtonInteractable(bool on);
    void SubscribeEventsAllChildrenInputFields();
    void UnSubscribeInputFieldsEvents();
    void ResetInputState(const std::string& = {});
    void CheckInputFieldValueChange(const std::string& = {});
    void CheckEmptyValues();
    bool ValidateThereIsNewInfInFields() const;
    bool ValidateThereIsEmptyInfInFields() const;
    void ResetErrors();
    bool ValidatePhone(const std::string& phone) const;
    static std::string CleanPhoneNumber(const std::string& phone);
    void PlayerDataLoaded();
    void ServerError(const FullLocalizedError& error);

    bool UpdatePending() const { return m_pending; }

private:
    void StopListeningAnswer();
    std::string FieldText(const Engine::Ref<Engine::InputField>& field) const;
    static std::string TextOf(const Engine::Ref<Engine::Text>& text);

    UnSubscribeListener m_unSubscribe;
    std::uint64_t m_playerDataId = 0;
    std::uint64_t m_errorId = 0;
    bool m_pending = false;
    bool m_looksTaken = false;
    // The country name the form showed: the caption is compared with it, not with the code.
    std::string m_shownCountry;
};

}  // namespace VEDErire
