/*
 * Asks for a birth date, checks it and stores it in the player's record. Init fills three lists
 * and decides through CheckToShowTerms whether the terms must be accepted, which in turn sets
 * whether the OK button can be pressed. A press runs UpdateBirthDateInfo: the chosen texts become
 * numbers, impossible dates and minors are refused with an error line, and an accepted date is
 * written as text in the device culture's form. The popup then closes and ConfirmSuccessful runs;
 * leaving through GoBack discards that callback instead. The placeholder layout at the end
 * supplies the widgets these steps read.
 */
#include "Code/Account/ConfirmBirthDataPopup.h"

#include <charconv>
#include <cstdio>
#include <utility>

#include "Code/Account/ConfirmBirthDataCulture.h"
#include "Code/Account/LoginViewChecks.h"
#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Utilities/AppCommonConfig.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/Utilities/GlobalMethods.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"

namespace VEDErire {
namespace {

std::string Text(const std::string& key, bool upper = false) {
    return LoginViewChecks::Localized(key, upper);
}

void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* target = label.Get()) target->SetText(text);
}

// Counts in either direction with both ends included: (1, 3) gives 1, 2, 3 and (3, 1) gives 3, 2,
// 1. The test comes after the push, so equal ends give one entry.
std::vector<std::string> Numbers(int from, int to) {
    std::vector<std::string> texts;
    const int step = from <= to ? 1 : -1;
    for (int n = from;; n += step) {
        texts.push_back(std::to_string(n));
        if (n == to) break;
    }
    return texts;
}

}  // namespace

// 2024 is a leap year, 1900 is not because it divides by 100 but not by 400, and 2000 is.
bool ConfirmBirthDataPopup::IsBisiesto(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Expects a day of 1 to 31 and a month of 1 to 12, as the lists offer, and rejects only the wrong
// pairs among them: 31 April, 30 February, or 29 February 2023. Values outside those ranges are
// not caught.
bool ConfirmBirthDataPopup::IsImpossibleDate(const Date& date) {
    const int m = date.month, d = date.day;
    if (d == 31 && (m == 4 || m == 6 || m == 9 || m == 11)) return true;
    if (m == 2 && (d == 30 || d == 31)) return true;
    return m == 2 && d == 29 && !IsBisiesto(date.year);
}

// Full years reached on the reference day, with the birthday itself counted as reached.
int ConfirmBirthDataPopup::GetAge(const Date& reference, const Date& birthday) {
    int age = reference.year - birthday.year;
    int month = birthday.month, day = birthday.day;
    // Someone born on 29 February turns a year older on the 28th in ordinary years. Born 29
    // February 2004, the age is 19 on 28 February 2023 and still 18 the day before.
    if (month == 2 && day == 29 && !IsBisiesto(reference.year)) day = 28;
    if (reference.month < month || (reference.month == month && reference.day < day)) --age;
    return age;
}

// Writes the date with a midnight time. For 7 March 2001, "en-US" gives "3/7/2001 12:00:00 AM",
// "es-ES" gives "07/03/2001 0:00:00", "fr-FR" and "en-GB" give "07/03/2001 00:00:00", and other
// languages, such as "de-DE", give "03/07/2001 00:00:00" with the month first.
std::string ConfirmBirthDataPopup::BirthDateText(const Date& date, const std::string& culture) {
    char buffer[48];
    // A name without a hyphen is taken whole, so "es" works like "es-MX". An empty name leaves an
    // empty language and gets the "en-US" form.
    const std::string language = culture.substr(0, culture.find('-'));
    if (culture == "en-US" || language.empty())
        std::snprintf(buffer, sizeof buffer, "%d/%d/%04d 12:00:00 AM", date.month, date.day, date.year);
    else if (language == "es")
        std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d 0:00:00", date.day, date.month, date.year);
    else if (language == "fr" || language == "en")
        std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d 00:00:00", date.day, date.month, date.year);
    else
        std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d 00:00:00", date.month, date.day, date.year);
    return buffer;
}

std::string ConfirmBirthDataPopup::CurrentCulture() {
    return DeviceCultureName();
}

// The order matters: the enabled sprite is taken before CheckToShowTerms can restyle the button,
// and old listeners go before new ones are added, so a second opening does not handle a press
// twice.
void ConfirmBirthDataPopup::Init() {
    PopUp::Init();
    if (Engine::Button* ok = m_okButton.Get()) {
        auto* image = ok->gameObject()->GetComponent<Engine::Image>();
        // Taken once, before any styling changed the button's image.
        if (!m_looksTaken && !_enableButtonSprite && image && image->sprite())
            _enableButtonSprite = *image->sprite();
        // Set even when the button had no art, so that a later Init does not take the disabled
        // sprite for the enabled one.
        m_looksTaken = true;
        if (!_disableButtonSprite && uiManager)
            if (const AppCommonConfig* config = uiManager->AppCommonConfig())
                if (const PlayColor* grey = config->GetPlayColor(AppCommonConfig::GREY))
                    _disableButtonSprite = grey->BgPlayButton;
    }
    Localize();
    ClearListeners();
    AddListeners();
    SetError("");
    if (Engine::Toggle* toggle = m_toggle.Get()) {
        // Each opening asks for consent anew. The toggle is reset silently, and the button state
        // is left to CheckToShowTerms below.
        toggle->SetIsOnWithoutNotify(false);
        toggle->onValueChanged.Add(this, &ConfirmBirthDataPopup::CheckToggle);
    }
    LoadDropDowns();
    CheckToShowTerms();
}

void ConfirmBirthDataPopup::Populate(const std::vector<std::any>&) {}

void ConfirmBirthDataPopup::Localize() {
    Write(m_okLabel, Text("#NEXT", true));
    Write(m_title, Text("#BIRTH_DATE", true));
    Write(m_terms, Text("#POP_REGISTER_TERMS"));
    Write(m_dayLabel, Text("#DAY", true));
    Write(m_monthLabel, Text("#MONTH", true));
    Write(m_yearLabel, Text("#YEAR", true));
    Write(m_goTermsLabel, Text("#TERMS_AND_CONDITIONS", true));
}

void ConfirmBirthDataPopup::AddListeners() {
    for (const Engine::Ref<Engine::Dropdown>* list : {&m_dayBirthDate, &m_monthBirthDate, &m_yearBirthDate})
        if (Engine::Dropdown* target = list->Get())
            target->onValueChanged.Add(this, &ConfirmBirthDataPopup::DropdownValueChanged);
    if (Engine::Button* ok = m_okButton.Get())
        ok->onClick.Add(this, &ConfirmBirthDataPopup::UpdateBirthDateInfo);
    if (Engine::Button* close = closeButton.Get()) close->onClick.Add(this, &ConfirmBirthDataPopup::GoBack);
    if (Engine::Button* terms = m_goTermsButton.Get())
        terms->onClick.Add(this, &ConfirmBirthDataPopup::GoTerms);
}

// Clear empties the whole event of the lists and buttons, including listeners other objects may
// have added; on the toggle only this popup's handler is removed.
void ConfirmBirthDataPopup::ClearListeners() {
    for (const Engine::Ref<Engine::Dropdown>* list : {&m_dayBirthDate, &m_monthBirthDate, &m_yearBirthDate})
        if (Engine::Dropdown* target = list->Get()) target->onValueChanged.Clear();
    if (Engine::Button* ok = m_okButton.Get()) ok->onClick.Clear();
    if (Engine::Button* close = closeButton.Get()) close->onClick.Clear();
    if (Engine::Button* terms = m_goTermsButton.Get()) terms->onClick.Clear();
    if (Engine::Toggle* toggle = m_toggle.Get())
        toggle->onValueChanged.Remove(this, &ConfirmBirthDataPopup::CheckToggle);
}

// The values are set without notifying, so filling the lists does not count as a choice by the
// player. Day and month start at today; since positions count from 0, the 7th is position 6.
void ConfirmBirthDataPopup::LoadDropDowns() {
    const Engine::DateTime now = Engine::DateTime::Now();
    if (Engine::Dropdown* day = m_dayBirthDate.Get()) {
        day->ClearOptions();
        day->AddOptions(Numbers(1, 31));
        day->SetValueWithoutNotify(now.Day() - 1);
    }
    if (Engine::Dropdown* month = m_monthBirthDate.Get()) {
        month->ClearOptions();
        month->AddOptions(Numbers(1, 12));
        month->SetValueWithoutNotify(now.Month() - 1);
    }
    if (Engine::Dropdown* year = m_yearBirthDate.Get()) {
        // The choice of an earlier opening stays.
        const int kept = year->value();
        year->ClearOptions();
        // Runs from the current year downwards, so position 0 is this year and position 20 is
        // twenty years ago.
        year->AddOptions(Numbers(now.Year(), FIRST_YEAR));
        year->SetValueWithoutNotify(kept);
        year->RefreshShownValue();
    }
}

// A new choice only takes away the old message; the date is judged again at the next press of OK.
void ConfirmBirthDataPopup::DropdownValueChanged(int) {
    SetError("");
}

// A registered player sees no terms and can press OK at once. Anyone else, and also the case
// without a data layer, gets the terms block and a blocked button until the toggle is on.
void ConfirmBirthDataPopup::CheckToShowTerms() {
    DataManager* data = AppAccess::Data();
    const bool registered = data && data->IsRegisteredUser();
    if (Engine::GameObject* block = m_termsBlock.Get()) block->SetActive(!registered);
    CheckToggle(registered);
}

// Serves both as the toggle's handler and as the direct call from CheckToShowTerms, so
// pressability and looks change together on both roads.
void ConfirmBirthDataPopup::CheckToggle(bool isOn) {
    if (Engine::Button* ok = m_okButton.Get()) ok->SetInteractable(isOn);
    ChangeButtonStyle(isOn ? StyleTypes::BLUE_BUTTON : StyleTypes::BLOCKED_BUTTON,
                      isOn ? _enableButtonSprite : _disableButtonSprite);
}

void ConfirmBirthDataPopup::ChangeButtonStyle(std::string_view textStyle,
                                              const std::optional<Engine::Sprite>& buttonSprite) {
    if (uiManager)
        if (AppTextStyles* styles = uiManager->AppTextStyles())
            if (Engine::Text* label = m_okLabel.Get()) styles->StylingText(label, textStyle);
    if (Engine::Button* ok = m_okButton.Get())
        // A button without art of its own goes back to none, not to the disabled look.
        if (auto* image = ok->gameObject()->GetComponent<Engine::Image>())
            image->SetSprite(buttonSprite ? &*buttonSprite : nullptr);
}

// Reads the number from the option's text, not from its position, so it works alike for the rising
// lists and the falling year list. A missing list, a position outside the options, or text that is
// not wholly a number, such as "12a", gives no value.
std::optional<int> ConfirmBirthDataPopup::Selected(const Engine::Ref<Engine::Dropdown>& list) const {
    const Engine::Dropdown* target = list.Get();
    if (!target || target->value() < 0 || target->value() >= static_cast<int>(target->options().size()))
        return std::nullopt;
    const std::string& text = target->options()[static_cast<std::size_t>(target->value())].text;
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// The checks run from cheap to final: all three numbers present, then a date that exists, then the
// age. Each refusal returns before anything is stored, so the popup stays open with its message.
void ConfirmBirthDataPopup::UpdateBirthDateInfo() {
    const std::optional<int> day = Selected(m_dayBirthDate), month = Selected(m_monthBirthDate),
                             year = Selected(m_yearBirthDate);
    if (!day || !month || !year) {
        Log::Show("ConfirmBirthDataPopup: a list has no number chosen", Log::LogType::ERROR);
        SetError(Text("#PERSONALINFORMATION_ERROR3"));
        return;
    }
    const Date birthday{*year, *month, *day};
    if (IsImpossibleDate(birthday)) {
        SetError(Text("#PERSONALINFORMATION_ERROR3"));
        return;
    }
    const Engine::DateTime now = Engine::DateTime::Now();
    // Strictly less, so a player whose birthday is today and who reaches ADULT_AGE with it is let
    // in.
    if (GetAge({now.Year(), now.Month(), now.Day()}, birthday) < ADULT_AGE) {
        SetError(Text("#UNDER_AGE"));
        return;
    }

    const std::string stored = BirthDateText(birthday, CurrentCulture());
    if (DataManager* data = AppAccess::Data()) {
        // Works on a copy of the whole record and writes it back, so the other player data stay as
        // they were.
        PlayerData record = data->GetPlayerData();
        record.birthDate = stored;
        data->SetPlayerData(record, false);
        data->UpdatePlayerData(true, {});
    }
    // Closes through the popup stack; this class's own GoBack would empty ConfirmSuccessful before
    // it is run below.
    if (PopsManager* pops = AppAccess::Popups()) pops->GoBack();
    if (ZUVManager* app = ZUVManager::Instance())
        if (AnalyticsConnector* analytics = app->analytics())
            analytics->PushProfileProperty("Birthdate", stored.substr(0, stored.find(' ')));
    // Emptied before it runs, so one confirmation calls it once, and the action may set a new
    // callback without having it wiped afterwards.
    if (std::function<void()> action = std::exchange(ConfirmSuccessful, {})) action();
}

void ConfirmBirthDataPopup::GoTerms() {
    if (ZUVManager* app = ZUVManager::Instance()) app->GoToc();
}

// The custom action is taken out before it runs, so it serves for one closing only.
void ConfirmBirthDataPopup::GoBack() {
    if (std::function<void()> custom = std::exchange(_goBackCustomAction, {})) custom();
    // Leaving is not confirming: the callback is dropped so that it cannot fire for a later
    // opening. As this follows the custom action, a callback set there is dropped as well.
    ConfirmSuccessful = {};
    PopUp::GoBack();
    if (PopsManager* pops = AppAccess::Popups()) pops->GoBack();
}

void ConfirmBirthDataPopup::SetError(const std::string& text) {
    Write(m_birthDateErrorText, text);
}

// ---------------------------------------------------------------- placeholder art

namespace {

using namespace WidgetBuild;

constexpr Engine::Color DIALOG{0.13f, 0.16f, 0.24f, 1};
constexpr Engine::Color FIELD{0.92f, 0.93f, 0.96f, 1};
constexpr Engine::Color FIELD_TEXT{0.1f, 0.1f, 0.15f, 1};
constexpr Engine::Color PRIMARY{0.2f, 0.55f, 0.95f, 1};
constexpr Engine::Color SECONDARY{0.3f, 0.34f, 0.46f, 1};

Engine::Text* Caption(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                      Engine::Vector2 at, int fontSize, const std::string& placeholder) {
    Engine::Text* text = Label(name, parent, size, at);
    text->SetFontSize(fontSize);
    text->SetColor(Engine::Color::White());
    text->SetText(placeholder);
    return text;
}

// Returns the list and hands its heading back through the reference. The heading's centre is 90
// above the box; with half heights of 55 and 30 that leaves a gap of 5.
Engine::Dropdown* DateList(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                           Engine::Ref<Engine::Text>& title) {
    title = Caption(name + "Label", parent, {250, 60}, {at.x, at.y + 90}, 34, "");
    Engine::Image* box = Picture(name, parent, {250, 110}, at);
    box->SetColor(FIELD);
    auto* dropdown = box->gameObject()->AddComponent<Engine::Dropdown>();
    dropdown->SetTargetGraphic(box);
    dropdown->itemHeight = 90;
    Engine::Text* caption = Label("Label", box->transform(), {220, 100});
    caption->SetFontSize(44);
    caption->SetColor(FIELD_TEXT);
    dropdown->SetCaptionText(caption);
    return dropdown;
}

// The caption's text object is handed out only when the caller passes a place for it, as is done
// for texts that Localize later rewrites.
Engine::Button* Filled(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                       Engine::Vector2 at, Engine::Color color, const std::string& caption,
                       Engine::Text** label = nullptr) {
    Engine::Text* text = nullptr;
    Engine::Button* button = TextButton(name, parent, size, at, &text);
    if (auto* image = button->GetComponent<Engine::Image>()) image->SetColor(color);
    text->SetFontSize(44);
    text->SetColor(Engine::Color::White());
    text->SetText(caption);
    if (label) *label = text;
    return button;
}

}  // namespace

Engine::Template ConfirmBirthDataPopup::PlaceholderTemplate() {
    return Engine::Template(
        "ConfirmBirthDataPopup",
        [](Engine::GameObject& root) {
            Stretch(&root);
            Engine::Image* dialog = Picture("Panel", root.transform(), {960, 1000});
            dialog->SetColor(DIALOG);
            Engine::Transform* panel = dialog->transform();
            auto* popup = root.AddComponent<ConfirmBirthDataPopup>();
            popup->m_title = Caption("Title", panel, {740, 110}, {0, 410}, 56, "BIRTH DATE");
            popup->closeButton = Filled("CloseButton", panel, {110, 110}, {405, 410}, SECONDARY, "X");
            // Boxes 250 wide at a distance of 290 leave 40 between the columns.
            popup->m_dayBirthDate = DateList("Day", panel, {-290, 150}, popup->m_dayLabel);
            popup->m_monthBirthDate = DateList("Month", panel, {0, 150}, popup->m_monthLabel);
            popup->m_yearBirthDate = DateList("Year", panel, {290, 150}, popup->m_yearLabel);
            popup->m_birthDateErrorText = Caption("ErrorText", panel, {860, 70}, {0, 30}, 34, "");
            popup->m_birthDateErrorText->SetColor({1, 0.35f, 0.35f, 1});

            // Toggle, text and link are children of this one block, so CheckToShowTerms can hide
            // them all with a single SetActive.
            Engine::GameObject* terms = Element("TermsBlock", panel, {860, 180}, {0, -120});
            popup->m_termsBlock = terms;
            Engine::Image* box = Picture("TermsToggle", terms->transform(), {90, 90}, {-385, 0});
            box->SetColor(FIELD);
            auto* toggle = box->gameObject()->AddComponent<Engine::Toggle>();
            toggle->SetTargetGraphic(box);
            Engine::Image* check = Picture("Checkmark", box->transform(), {60, 60});
            check->SetColor(PRIMARY);
            // The mark takes no taps, so a tap on it reaches the box that carries the toggle.
            check->SetRaycastTarget(false);
            toggle->SetGraphic(check);
            popup->m_toggle = toggle;
            popup->m_terms = Caption("TermsText", terms->transform(), {740, 90}, {60, 30}, 32, "");
            Engine::Text* link = nullptr;
            popup->m_goTermsButton =
                Filled("TermsLink", terms->transform(), {640, 70}, {60, -55}, SECONDARY, "", &link);
            // The longest translation shrinks to the link rather than lose its end.
            link->SetFontSize(34);
            link->SetResizeTextForBestFit(true);
            link->SetResizeTextMinSize(24);
            link->SetResizeTextMaxSize(34);
            popup->m_goTermsLabel = link;

            Engine::Text* ok = nullptr;
            popup->m_okButton = Filled("OkButton", panel, {860, 140}, {0, -360}, PRIMARY, "NEXT", &ok);
            popup->m_okLabel = ok;
        },
        true);
}

}  // namespace VEDErire
