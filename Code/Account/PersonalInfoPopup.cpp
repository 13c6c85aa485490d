/*
 * Lets the player view and change name, phone, mail and country, and pick a birth date while none
 * is stored. Init prepares button looks, texts, language and listeners; Populate then fills the
 * fields from the player record, using the language and flags Init loaded. Each edit refreshes the
 * hints and decides whether the update button is active. GoToUpdate writes the fields into the
 * record, sends it and waits for either the player-data event or a server error, with m_pending
 * true for that time. UnsucribeAll takes off the listeners of all these steps.
 */
#include "Code/Account/PersonalInfoPopup.h"

#include "Code/Account/LoginViewChecks.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/TextPatterns.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/ErrorManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/UI/Utilities/AppCommonConfig.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/Utilities/GlobalMethods.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

using LoginViewChecks::Trim;

std::string Localized(const std::string& key) {
    return LoginViewChecks::Localized(key, true);
}

void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* target = label.Get()) target->SetText(text);
}

// The text is written only when the line is shown; hiding it leaves the old text in place.
void ShowLine(const Engine::Ref<Engine::GameObject>& line, bool shown, const std::string& text = {}) {
    Engine::GameObject* target = line.Get();
    if (!target) return;
    if (shown)
        if (auto* label = target->GetComponent<Engine::Text>()) label->SetText(text);
    target->SetActive(shown);
}

void SetOutline(const Engine::Ref<Engine::Image>& outline, bool on) {
    if (Engine::Image* mark = outline.Get()) mark->SetEnabled(on);
}

// The date without the time: the stored value up to its first blank.
std::string DatePart(const std::string& birthDate) {
    // A stored "1990-04-12 00:00:00" gives "1990-04-12". Without a blank, find returns npos and
    // the whole string is kept, and an empty value stays empty.
    return birthDate.substr(0, birthDate.find(' '));
}

LocalizationManager* Texts() {
    ZUVManager* app = ZUVManager::Instance();
    return app ? app->GetLocalizationManager() : nullptr;
}

}  // namespace

void PersonalInfoPopup::Init() {
    PopUp::Init();
    if (Engine::Button* update = _updateButton.Get()) {
        auto* image = update->gameObject()->GetComponent<Engine::Image>();
        // Taken once, before any styling changed the button's image.
        if (!m_looksTaken && !_enableButtonSprite && image && image->sprite())
            _enableButtonSprite = *image->sprite();
        // Set even when no sprite was found, so a later Init can't take the grey look for the
        // enabled one.
        m_looksTaken = true;
        if (!_disableButtonSprite && uiManager)
            if (const AppCommonConfig* config = uiManager->AppCommonConfig())
                if (const PlayColor* grey = config->GetPlayColor(AppCommonConfig::GREY))
                    _disableButtonSprite = grey->BgPlayButton;
    }
    Localize();
    // Init adds its listeners again each time it runs; without this a second run would make one
    // tap call GoToUpdate twice.
    ClearListeners();

    LocalizationManager* texts = Texts();
    _countriesFlags.clear();
    if (texts && texts->countriesFlags) _countriesFlags = texts->countriesFlags->countries;
    CurrentLanguageUser = texts ? texts->GetPlayerLanguageCode() : std::string();
    _countryTranslation = CountryTranslation();

    if (Engine::Button* update = _updateButton.Get())
        update->onClick.Add(this, &PersonalInfoPopup::GoToUpdate);
    // The button starts blocked, as nothing has been edited yet. This comes after both looks were
    // chosen above, because it applies one of them.
    SetUpdateButtonInteractable(false);

    const Engine::Ref<PersonalInfoPopup> self(this);
    m_unSubscribe.Listen([self] {
        // The callback holds a Ref instead of this and checks it when called, so it does nothing
        // once the popup can no longer be reached.
        if (PersonalInfoPopup* popup = self.Get()) popup->UnsucribeAll();
    });
    if (Engine::Button* back = _backButton.Get()) back->onClick.Add(this, &PersonalInfoPopup::GoBack);

    DataManager* data = AppAccess::Data();
    const bool hasBirthDate = data && !data->GetPlayerData().birthDate.empty();
    if (Engine::Button* birthday = _birthdayButton.Get()) {
        // The date can be picked only while the record has none. Without a data manager it counts
        // as missing and the button is shown.
        birthday->gameObject()->SetActive(!hasBirthDate);
        if (!hasBirthDate) birthday->onClick.Add(this, &PersonalInfoPopup::ShowBirthdaySelectionPopup);
    }
}

void PersonalInfoPopup::Localize() {
    Write(_headerTitle, Localized("#PERSONAL_INFO"));
    Write(_nameTitle, Localized("#NAME"));
    Write(_surnameTitle, Localized("#SURNAME"));
    Write(_phoneTitle, Localized("#POP_PERSONAL_INFO_PHONE"));
    Write(_mailTitle, Localized("#EMAIL"));
    Write(_birthdateTitle, Localized("#BIRTH_DATE"));
    Write(_countryTitle, Localized("#COUNTRY"));
    Write(_updateButtonText, Localized("#UPDATE"));
}

void PersonalInfoPopup::ClearListeners() {
    if (Engine::Button* back = _backButton.Get()) back->onClick.Remove(this, &PersonalInfoPopup::GoBack);
    if (Engine::Button* update = _updateButton.Get())
        update->onClick.Remove(this, &PersonalInfoPopup::GoToUpdate);
    if (Engine::Button* birthday = _birthdayButton.Get())
        birthday->onClick.Remove(this, &PersonalInfoPopup::ShowBirthdaySelectionPopup);
}

void PersonalInfoPopup::Populate(const std::vector<std::any>& args) {
    // The arguments go by position: a bool first, then an int. The pointer form of any_cast gives
    // null for another type instead of throwing, so a missing or different argument leaves the
    // member as it was.
    if (!args.empty())
        if (const bool* wallet = std::any_cast<bool>(&args[0])) _comeFromLayoutWallet = *wallet;
    if (args.size() > 1)
        if (const int* page = std::any_cast<int>(&args[1])) _previousLayoutView = *page;
    ResetErrors();

    DataManager* data = AppAccess::Data();
    const PlayerData record = data ? data->GetPlayerData() : PlayerData();
    // The fields are filled without raising their change events, so loading the record does not
    // count as an edit by the player.
    if (Engine::InputField* name = _nameInputfield.Get())
        name->SetTextWithoutNotify(StringUtilities::ValidateString(record.firstName));
    if (Engine::InputField* last = _lastNameInputfield.Get())
        last->SetTextWithoutNotify(StringUtilities::ValidateString(record.lastName));
    if (Engine::InputField* phone = _phoneNumberInputfield.Get())
        phone->SetTextWithoutNotify(StringUtilities::ValidateString(record.phone));
    // With a refresh token the record's mail is shown and locked, and the outline marks it;
    // without one the field starts empty and can be edited. ValidateThereIsNewInfInFields picks
    // its mail to compare with by the same condition.
    const bool emailAccount = data && data->hasRefreshToken();
    if (Engine::InputField* mail = _mailInputfield.Get()) {
        mail->SetTextWithoutNotify(emailAccount ? StringUtilities::ValidateString(record.email)
                                                : std::string());
        mail->SetReadOnly(emailAccount);
    }
    SetOutline(_mailOutline, emailAccount);

    Write(_birthdateText, record.birthDate.empty() ? NO_BIRTH_DATE : DatePart(record.birthDate));

    // Kept as the translated name, not the ISO code, because the later check for a new country
    // compares shown texts.
    m_shownCountry =
        CountryTranslation::GetCountryByISO(CurrentLanguageUser, record.country, _countriesFlags);
    Write(_playerCountryText, m_shownCountry);
    if (Engine::Image* flag = _flagImage.Get())
        if (LocalizationManager* texts = Texts()) {
            const std::optional<Engine::Sprite> sprite = texts->GetCountryFlag(record.country);
            // A country without a flag clears the image, so the flag of an earlier player record
            // does not stay.
            flag->SetSprite(sprite ? &*sprite : nullptr);
        }

    SubscribeEventsAllChildrenInputFields();
    // The silent filling above raised no change event, so the hints have to be set here.
    CheckEmptyValues();
}

void PersonalInfoPopup::SubscribeEventsAllChildrenInputFields() {
    // The old listeners are removed through the old list, so this must happen before the list is
    // cleared and collected anew.
    UnSubscribeInputFieldsEvents();
    _inputFields.clear();
    for (Engine::InputField* field : gameObject()->GetComponentsInChildren<Engine::InputField>(true))
        _inputFields.emplace_back(field);
    // The phone field gets two listeners: this one clears its error mark as soon as the player
    // types, and the general one below checks all the fields.
    if (Engine::InputField* phone = _phoneNumberInputfield.Get())
        phone->onValueChanged.Add(this, &PersonalInfoPopup::ResetInputState);
    for (const Engine::Ref<Engine::InputField>& field : _inputFields)
        if (Engine::InputField* target = field.Get())
            target->onValueChanged.Add(this, &PersonalInfoPopup::CheckInputFieldValueChange);
}

void PersonalInfoPopup::UnSubscribeInputFieldsEvents() {
    if (Engine::InputField* phone = _phoneNumberInputfield.Get())
        phone->onValueChanged.Remove(this, &PersonalInfoPopup::ResetInputState);
    for (const Engine::Ref<Engine::InputField>& field : _inputFields)
        if (Engine::InputField* target = field.Get())
            target->onValueChanged.Remove(this, &PersonalInfoPopup::CheckInputFieldValueChange);
}

void PersonalInfoPopup::ResetInputState(const std::string&) {
    ShowLine(_phoneNumberErrorTexts, false);
    SetOutline(_phoneNumberOutline, false);
}

void PersonalInfoPopup::CheckInputFieldValueChange(const std::string&) {
    CheckEmptyValues();
    // While an answer is awaited the button stays blocked whatever is typed, so a second update
    // can't start before the first has ended.
    SetUpdateButtonInteractable(!m_pending && ValidateThereIsNewInfInFields());
}

void PersonalInfoPopup::CheckEmptyValues() {
    const std::pair<const Engine::Ref<Engine::InputField>*, const Engine::Ref<Engine::Text>*> pairs[] = {
        {&_nameInputfield, &_namePlaceHolder},
        {&_lastNameInputfield, &_surnamePlaceHolder},
        {&_phoneNumberInputfield, &_phonePlaceHolder},
        {&_mailInputfield, &_mailPlaceHolder},
    };
    // A field holding only blanks counts as empty here, as it does when the update button is
    // decided.
    for (const auto& [field, hint] : pairs)
        Write(*hint, Trim(FieldText(*field)).empty() ? Localized("#POP_PERSONAL_INFO_DESC_PLACEHOLDER") : "");
}

std::string PersonalInfoPopup::FieldText(const Engine::Ref<Engine::InputField>& field) const {
    const Engine::InputField* target = field.Get();
    return target ? target->text() : std::string();
}

std::string PersonalInfoPopup::TextOf(const Engine::Ref<Engine::Text>& text) {
    const Engine::Text* target = text.Get();
    return target ? target->text() : std::string();
}

// True only when all five values are filled and at least one differs from what is stored. The
// texts are compared trimmed, so "Ana " against a stored "Ana" is no change, but an emptied phone
// makes the result false even if the name is new.
bool PersonalInfoPopup::ValidateThereIsNewInfInFields() const {
    const std::string name = Trim(FieldText(_nameInputfield));
    const std::string last = Trim(FieldText(_lastNameInputfield));
    const std::string phone = Trim(FieldText(_phoneNumberInputfield));
    const std::string mail = Trim(TextOf(_emailText));
    const std::string country = Trim(TextOf(_countriesTitle));
    if (name.empty() || last.empty() || phone.empty() || mail.empty() || country.empty()) return false;
    DataManager* data = AppAccess::Data();
    const PlayerData record = data ? data->GetPlayerData() : PlayerData();
    if (name != record.firstName || last != record.lastName || phone != record.phone) return true;
    // Without a refresh token the mail field started empty, so it is compared with an empty text
    // and any mail entered counts as new.
    const std::string recordMail = data && data->hasRefreshToken() ? record.email : std::string();
    return mail != recordMail || country != m_shownCountry;
}

bool PersonalInfoPopup::ValidateThereIsEmptyInfInFields() const {
    return Trim(FieldText(_nameInputfield)).empty() || Trim(FieldText(_lastNameInputfield)).empty() ||
           Trim(FieldText(_phoneNumberInputfield)).empty() || Trim(TextOf(_emailText)).empty() ||
           Trim(TextOf(_countriesTitle)).empty();
}

// Switches the clickable state, the label's style and the background together, so the look always
// tells whether a tap works. Only the clickable state is sure to change: style and background are
// skipped when their objects are missing.
void PersonalInfoPopup::SetUpdateButtonInteractable(bool on) {
    Engine::Button* update = _updateButton.Get();
    if (!update) return;
    update->SetInteractable(on);
    if (uiManager)
        if (AppTextStyles* styles = uiManager->AppTextStyles())
            if (Engine::Text* label = _updateButtonText.Get())
                styles->StylingText(label, on ? StyleTypes::BLUE_BUTTON : StyleTypes::BLOCKED_BUTTON);
    if (auto* image = update->gameObject()->GetComponent<Engine::Image>()) {
        const std::optional<Engine::Sprite>& look = on ? _enableButtonSprite : _disableButtonSprite;
        image->SetSprite(look ? &*look : nullptr);
    }
}

void PersonalInfoPopup::ResetErrors() {
    for (const Engine::Ref<Engine::GameObject>* line :
         {&_nameErrorTexts, &_lastNameErrorTexts, &_phoneNumberErrorTexts, &_mailErrorTexts})
        ShowLine(*line, false);
    // The mail outline is left alone, because it marks a locked address and not an error.
    SetOutline(_phoneNumberOutline, false);
}

// Strips brackets, dashes and dots from both ends only, then removes blanks everywhere: "(600 11
// 22 33)" becomes "600112233", while a dash between digits stays. A text made only of those marks
// finds no first character and gives an empty result, which also keeps npos out of the length
// calculation.
std::string PersonalInfoPopup::CleanPhoneNumber(const std::string& phone) {
    const char* ends = "()-.";
    const std::size_t first = phone.find_first_not_of(ends);
    std::string cleaned;
    if (first != std::string::npos) cleaned = phone.substr(first, phone.find_last_not_of(ends) - first + 1);
    std::erase(cleaned, ' ');
    return cleaned;
}

bool PersonalInfoPopup::ValidatePhone(const std::string& phone) const {
    // Only the test uses the cleaned number; GoToUpdate stores the phone as typed, trimmed at the
    // ends.
    return TextPatterns::IsPhoneNumber(CleanPhoneNumber(phone));
}

void PersonalInfoPopup::GoToUpdate() {
    DataManager* data = AppAccess::Data();
    if (!data) {
        Log::Show("PersonalInfoPopup: no data layer; nothing is updated", Log::LogType::ERROR);
        return;
    }
    const std::string name = Trim(FieldText(_nameInputfield));
    const std::string last = Trim(FieldText(_lastNameInputfield));
    const std::string phone = Trim(FieldText(_phoneNumberInputfield));
    const std::string mail = Trim(TextOf(_emailText));
    const std::string country = Trim(TextOf(_countriesTitle));

    // A reference, not a copy: the assignments below change the data manager's own record.
    PlayerData& record = data->GetPlayerData();
    record.firstName = name;
    record.lastName = last;
    // An empty phone is not tested and leaves the stored number as it is. One that fails the test
    // shows its error and returns before any listener is added or anything is sent.
    if (!phone.empty()) {
        if (!ValidatePhone(phone)) {
            ShowLine(_phoneNumberErrorTexts, true, Localized("#PERSONALINFORMATION_ERROR1"));
            SetOutline(_phoneNumberOutline, true);
            return;
        }
        record.phone = phone;
    }
    record.email = mail;
    // A country picked in this popup gives both the full name and the code part. Otherwise only
    // the full name is taken from the label and the stored code is kept.
    if (_countrySelected) {
        record.countryFull = CountryTranslation::GetCountry(CurrentLanguageUser, *_countrySelected);
        record.country = std::string(_countrySelected->CountryPart());
    } else {
        record.countryFull = country;
    }

    // Listeners of an earlier update must go before their ids are overwritten below, or they could
    // no longer be removed.
    StopListeningAnswer();
    const Engine::Ref<PersonalInfoPopup> self(this);
    m_errorId = ErrorManager::OnServerError.Add([self](const FullLocalizedError& error) {
        if (PersonalInfoPopup* popup = self.Get()) popup->ServerError(error);
    });
    m_playerDataId = EventsManager::OnPlayerDataLoaded.Add([self] {
        if (PersonalInfoPopup* popup = self.Get()) popup->PlayerDataLoaded();
    });
    // Set before the calls that send the data, because StopListeningAnswer does nothing while it
    // is false and an answer could then not remove its listeners.
    m_pending = true;
    // The record is a reference into the data manager, so a copy is passed and the manager never
    // gets its own object as the new value.
    data->SetPlayerData(PlayerData(record), false);
    data->UpdatePlayerData(true, {});
    SetUpdateButtonInteractable(false);
}

// The two listeners belong to one update, so whichever event comes first removes both. The flag
// guards the ids, which mean something only while an update is pending.
void PersonalInfoPopup::StopListeningAnswer() {
    if (!m_pending) return;
    ErrorManager::OnServerError.Remove(m_errorId);
    EventsManager::OnPlayerDataLoaded.Remove(m_playerDataId);
    m_pending = false;
}

void PersonalInfoPopup::PlayerDataLoaded() {
    // Must come before the check at the end, which keeps the button blocked as long as m_pending
    // is true.
    StopListeningAnswer();
    if (PopsManager* pops = AppAccess::Popups())
        pops->ShowAlertPopup("#POP_ALERT_PERSONAL_INFO_UPDATED_HEADER_TITLE",
                             "#POP_ALERT_PERSONAL_INFO_UPDATED_DESC", "#ACCEPT", false);
    CheckInputFieldValueChange();
}

void PersonalInfoPopup::ServerError(const FullLocalizedError&) {
    StopListeningAnswer();
    if (PopsManager* pops = AppAccess::Popups())
        pops->ShowAlertPopup("#ERROR", "#POP_ALERT_PERSONAL_INFO_DESC_ERROR", "#ACCEPT", false);
    // Unblocked directly, not through the check for new values: GoToUpdate already wrote the
    // fields into the record, so unchanged fields could look like nothing new and the player could
    // not send them again.
    SetUpdateButtonInteractable(true);
}

void PersonalInfoPopup::ShowBirthdaySelectionPopup() {
    const Engine::Ref<PersonalInfoPopup> self(this);
    if (PopsManager* pops = AppAccess::Popups())
        pops->ShowDatePickerPopup(
            [self] {
                // The callback brings no date along; UpdateBirthDate reads it from the player
                // record, so the picker's choice has to be there by then.
                if (PersonalInfoPopup* popup = self.Get()) popup->UpdateBirthDate();
            },
            false);
}

void PersonalInfoPopup::UpdateBirthDate() {
    if (DataManager* data = AppAccess::Data())
        Write(_birthdateText, DatePart(data->GetPlayerData().birthDate));
}

// Ends all listening, including the wait for an update's answer, so a late answer no longer opens
// an alert from this popup. Init and Populate have to run again before the popup reacts to its
// buttons and fields.
void PersonalInfoPopup::UnsucribeAll() {
    m_unSubscribe.Stop();
    StopListeningAnswer();
    UnSubscribeInputFieldsEvents();
    ClearListeners();
}

void PersonalInfoPopup::GoBack() {
    PopUp::GoBack();
    // The base class step runs in any case; closing through the popup manager is left out when
    // there is none, and useForceClose chooses which of its two ways is taken.
    PopsManager* pops = AppAccess::Popups();
    if (!pops) return;
    if (useForceClose)
        pops->ForceClose(false);
    else
        pops->GoBack();
}

}  // namespace VEDErire
