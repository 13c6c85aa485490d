#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopupHandOver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class Dropdown;
class GameObject;
class Text;
class Toggle;
}  // namespace Engine

namespace VEDErire {

// The popup "Confirm BirthDay": day, month and year lists; impossible dates and players under 18
// are refused in the error line; a good date is stored in the player record, sent with the
// player update, and then the caller's action runs once. A guest first accepts the terms.
class ConfirmBirthDataPopup : public PopUp, public IConfirmSuccessful {
public:
    static constexpr int ADULT_AGE = 18;
    static constexpr int FIRST_YEAR = 1900;

    // A calendar day.
    struct Date {
        int year = 0;
        int month = 0;
        int day = 0;
    };

    // The three lists, the terms block, the error line and the confirm button, labelled.
    static Engine::Template PlaceholderTemplate();

    Engine::Ref<Engine::Text> m_okLabel;
    Engine::Ref<Engine::Text> m_title;
    Engine::Ref<Engine::Text> m_terms;
    Engine::Ref<Engine::Button> m_okButton;
    Engine::Ref<Engine::Button> m_goTermsButton;
    Engine::Ref<Engine::Dropdown> m_dayBirthDate;
    Engine::Ref<Engine::Dropdown> m_monthBirthDate;
    Engine::Ref<Engine::Dropdown> m_yearBirthDate;
    Engine::Ref<Engine::Text> m_birthDateErrorText;
    Engine::Ref<Engine::Toggle> m_toggle;
    Engine::Ref<Engine::GameObject> m_termsBlock;
    // The layout's captions over the three lists and on the terms link.
    Engine::Ref<Engine::Text> m_dayLabel;
    Engine::Ref<Engine::Text> m_monthLabel;
    Engine::Ref<Engine::Text> m_yearLabel;
    Engine::Ref<Engine::Text> m_goTermsLabel;
    // Runs once after a confirmed date; cleared after running and when the popup goes back.
    std::function<void()> ConfirmSuccessful;
    std::optional<Engine::Sprite> _disableButtonSprite;
    std::optional<Engine::Sprite> _enableButtonSprite;

    void GoBackCustomAction(std::function<void()> action) { _goBackCustomAction = std::move(action); }
    void SetConfirmSuccessful(std::function<void()> action) override {
        ConfirmSuccessful = std::move(action);
    }

    void Init() override;
    // Takes no arguments.
    void Populate(const std::vector<std::any>& args) override;
    void Localize() override;
    void ClearListeners() override;
    // The close button: the success action is not run.
    void GoBack() override;

    // The confirm button.
    void UpdateBirthDateInfo();
    // The terms link.
    void GoTerms();
    void CheckToggle(bool isOn);
    void CheckToShowTerms();
    void ChangeButtonStyle(std::string_view textStyle, const std::optional<Engine::Sprite>& buttonSprite);
    void LoadDropDowns();
    void DropdownValueChanged(int change);
    void AddListeners();

    // Divisible by 4 and not by 100, or divisible by 400.
    static bool IsBisiesto(int year);
    // Whole years from the birthday to the reference day; the anniversary of 29 February is
    // 28 February in other years.
    static int GetAge(const Date& reference, const Date& birthday);
    // No such day: 31 in a month of 30 days, 30 or 31 in February, 29 February of a common year.
    static bool IsImpossibleDate(const Date& date);
    // The date at midnight in the general date-and-time form of the culture ("4/30/2000 12:00:00
    // AM" in en-US, "30/04/2000 0:00:00" in es-ES).
    static std::string BirthDateText(const Date& date, const std::string& culture);
    // The device's culture ("en-US" when none is named).
    static std::string CurrentCulture();

private:
    void SetError(const std::string& text);
    std::optional<int> Selected(const Engine::Ref<Engine::Dropdown>& list) const;

    std::function<void()> _goBackCustomAction;
    bool m_looksTaken = false;
};

}  // namespace VEDErire
