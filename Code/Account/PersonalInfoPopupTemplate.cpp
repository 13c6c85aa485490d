// "Personal Info" with placeholder art: a dark dialog with a caption over each light field, the
// error lines under them, the birth-date line with its button, the country line with a flag box
// and a blue update button.
#include <string>

#include "Code/Account/AccountWidgets.h"
#include "Code/Account/PersonalInfoPopup.h"
#include "Code/UI/Widgets/FieldLimits.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

using namespace WidgetBuild;
using namespace AccountWidgets;

// Dark blue, fully opaque; it tints only the dialog picture, while the fields and buttons take
// their colours from the shared widget palette.
constexpr Engine::Color DIALOG{0.13f, 0.16f, 0.24f, 1};
constexpr Engine::Color ERROR_INK{1, 0.35f, 0.35f, 1};
// In the 960 wide dialog this leaves a margin of 50 on each side. The birth-date line spans the
// same width in two parts.
constexpr float WIDTH = 860;

// Plain pointers to the widgets of one input line, handed from FieldRow to the template, which
// copies the ones the popup needs into its Refs.
struct Row {
    Engine::Text* title = nullptr;
    Engine::InputField* field = nullptr;
    Engine::Text* hint = nullptr;
    Engine::Text* typed = nullptr;
    Engine::GameObject* error = nullptr;
    Engine::Image* outline = nullptr;
};

Row FieldRow(const std::string& name, Engine::Transform* panel, float y, const std::string& caption,
             int limit) {
    Row row;
    row.title = WhiteText(name + "Title", panel, {WIDTH, 50}, {0, y + 85}, 34, caption);
    // The outline is a picture 16 larger than the field each way (876 by 116 against 860 by 100),
    // built before the field so that only a rim of 8 shows around it. It ignores touches and
    // starts switched off.
    row.outline = Picture(name + "Outline", panel, {WIDTH + 16, 116}, {0, y});
    row.outline->SetColor(ERROR_INK);
    row.outline->SetRaycastTarget(false);
    row.outline->SetEnabled(false);
    row.field = TextField(name + "Field", panel, {WIDTH, 100}, {0, y}, "", &row.typed);
    row.field->SetCharacterLimit(limit);
    row.hint = Label("Placeholder", row.field->transform(), {WIDTH - 40, 80});
    row.hint->SetFontSize(34);
    row.hint->SetColor(HINT);
    // The row keeps the text's object rather than the text, because the popup shows and hides an
    // error line by its active flag.
    Engine::Text* error = WhiteText(name + "Error", panel, {WIDTH, 44}, {0, y - 75}, 28, "");
    error->SetColor(ERROR_INK);
    row.error = error->gameObject();
    row.error->SetActive(false);
    return row;
}

}  // namespace

Engine::Template PersonalInfoPopup::PlaceholderTemplate() {
    return Engine::Template(
        "PersonalInfoPopup",
        [](Engine::GameObject& root) {
            Stretch(&root);
            Engine::Image* dialog = Picture("Panel", root.transform(), {960, 1640});
            dialog->SetColor(DIALOG);
            Engine::Transform* panel = dialog->transform();
            auto* popup = root.AddComponent<PersonalInfoPopup>();

            popup->_headerTitle = WhiteText("Title", panel, {740, 110}, {0, 740}, 56, "PERSONAL INFO");
            popup->_backButton = FilledButton("BackButton", panel, {110, 110}, {405, 740}, SECONDARY, "X");
            // The header's X also serves as the close button that the popup inherits from its
            // base.
            popup->closeButton = popup->_backButton;

            const Row name = FieldRow("Name", panel, 540, "NAME", FieldLimits::NAME);
            popup->_nameTitle = name.title;
            popup->_nameInputfield = name.field;
            popup->_namePlaceHolder = name.hint;
            popup->_nameErrorTexts = name.error;
            const Row last = FieldRow("Surname", panel, 320, "SURNAME", FieldLimits::NAME);
            popup->_surnameTitle = last.title;
            popup->_lastNameInputfield = last.field;
            popup->_surnamePlaceHolder = last.hint;
            popup->_lastNameErrorTexts = last.error;
            const Row phone = FieldRow("Phone", panel, 100, "PHONE", FieldLimits::PHONE);
            popup->_phoneTitle = phone.title;
            popup->_phoneNumberInputfield = phone.field;
            popup->_phonePlaceHolder = phone.hint;
            popup->_phoneNumberErrorTexts = phone.error;
            // Only the phone and mail lines hand their outline to the popup; for the name and
            // surname lines it stays disabled and an error shows as text alone.
            popup->_phoneNumberOutline = phone.outline;
            const Row mail = FieldRow("Mail", panel, -120, "E-MAIL", FieldLimits::EMAIL);
            popup->_mailTitle = mail.title;
            popup->_mailInputfield = mail.field;
            popup->_mailPlaceHolder = mail.hint;
            popup->_mailErrorTexts = mail.error;
            popup->_mailOutline = mail.outline;
            // Here the rim is a frame and not an error mark, so it loses the red that FieldRow
            // gave it.
            popup->_mailOutline->SetColor(PRIMARY);
            popup->_emailText = mail.typed;

            popup->_birthdateTitle =
                WhiteText("BirthDateTitle", panel, {WIDTH, 50}, {0, -260}, 34, "BIRTH DATE");
            // The text covers -430 to 70 and the button 110 to 430, so together they fill the
            // field width with a gap of 40. The literal has the same value as NO_BIRTH_DATE.
            popup->_birthdateText = WhiteText("BirthDateText", panel, {500, 80}, {-180, -330}, 40, "-/-/-");
            popup->_birthdayButton =
                FilledButton("BirthdayButton", panel, {320, 90}, {270, -330}, SECONDARY, "CHOOSE");

            popup->_countryTitle = WhiteText("CountryTitle", panel, {WIDTH, 50}, {0, -430}, 34, "COUNTRY");
            Engine::Image* flag = Picture("Flag", panel, {96, 72}, {-380, -500});
            flag->SetColor(FIELD);
            popup->_flagImage = flag;
            popup->_playerCountryText = WhiteText("CountryText", panel, {700, 80}, {80, -500}, 40, "country");
            // The country line is the caption the form reads the country name from.
            popup->_countriesTitle = popup->_playerCountryText;

            // FilledButton returns the button and hands its caption back through this pointer, so
            // that the popup can change the wording later.
            Engine::Text* update = nullptr;
            popup->_updateButton =
                FilledButton("UpdateButton", panel, {WIDTH, 130}, {0, -680}, PRIMARY, "UPDATE", &update);
            popup->_updateButtonText = update;
        },
        true);
}

}  // namespace VEDErire
