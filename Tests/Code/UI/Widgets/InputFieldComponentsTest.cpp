#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/UI/Widgets/CharInputValidator.h"
#include "Code/UI/Widgets/CountryScrollItem.h"
#include "Code/UI/Widgets/InputFieldHelpers.h"
#include "Code/UI/Widgets/PasswordInputField.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventData.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using namespace VEDErire;
using Engine::GameObject;
using Engine::InputField;
using Tests::UiDriver;

namespace {

class InputFieldComponentsTest : public ::testing::Test {
protected:
    // A field with its label, as the forms carry it.
    InputField* Field(const std::string& name, GameObject** object = nullptr) {
        GameObject* go = UiDriver::CreateElement(name, canvas->transform(), {300, 50});
        auto* field = go->AddComponent<InputField>();
        field->SetTextComponent(
            UiDriver::CreateElement("Text", go->transform(), {300, 50})->AddComponent<Engine::Text>());
        if (object) *object = go;
        return field;
    }
    // Types into the field as the keyboard would, giving it the focus first.
    static void Type(InputField* field, const std::string& typed) {
        field->ActivateInputField();
        field->ProcessTyped(typed);
    }

    Tests::FrameRunner run;
    UiDriver ui{run};
    Engine::Canvas* canvas = ui.CreateCanvas();
};

}  // namespace

TEST(CharInputValidatorTest, KeepsLettersDigitsPunctuationAndSpacesOfAnyScriptAndDropsSymbols) {
    struct Case {
        char32_t typed;
        bool kept;
        const char* what;
    };
    const std::vector<Case> cases = {
        {U'a', true, "latin letter"},
        {U'\u00F1', true, "n with tilde"},
        {U'\u0416', true, "cyrillic letter"},
        {U'\u4E2D', true, "ideograph"},
        {U'7', true, "digit"},
        {U'\u0663', true, "arabic-indic digit"},
        {U'-', true, "hyphen"},
        {U'_', true, "connector"},
        {U'(', true, "open bracket"},
        {U'\u00AB', true, "opening guillemet"},
        {U'@', true, "commercial at"},
        {U'.', true, "full stop"},
        {U' ', true, "space"},
        {U'\u2028', true, "line separator"},
        {U'\t', true, "tab, white space"},
        {U'`', true, "grave accent"},
        {U'+', false, "plus"},
        {U'<', false, "less-than"},
        {U'=', false, "equals"},
        {U'>', false, "greater-than"},
        {U'^', false, "circumflex"},
        {U'|', false, "vertical bar"},
        {U'~', false, "tilde"},
        {U'$', false, "dollar"},
        {U'\u20AC', false, "euro"},
        {U'\u00BD', false, "vulgar fraction"},
        {U'\u0001', false, "control"},
        {U'\U0001F600', false, "emoji"},
        {static_cast<char32_t>(0xD83D), false, "high surrogate half"},
        {static_cast<char32_t>(0xDE00), false, "low surrogate half"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CharInputValidator::MyValidate("", 0, c.typed), c.kept ? c.typed : U'\0') << c.what;
}

TEST_F(InputFieldComponentsTest, TheFilterWorksOnTheFieldOnlyWhileEnabled) {
    GameObject* go = nullptr;
    InputField* field = Field("Name", &go);
    auto* filter = go->AddComponent<CharInputValidator>();
    Type(field, "a+\u00F1$7 @-`\u20AC\U0001F600");
    EXPECT_EQ(field->text(), "a\u00F17 @-`");
    filter->SetEnabled(false);
    Type(field, "+");
    EXPECT_EQ(field->text(), "a\u00F17 @-`+");
}

namespace {

class PasswordInputFieldTest : public InputFieldComponentsTest {
protected:
    PasswordInputFieldTest() {
        GameObject* go = nullptr;
        field = Field("Password", &go);
        eye = UiDriver::CreateElement("Eye", go->transform(), {40, 40});
        go->SetActive(false);  // set up as the editor would, before it wakes
        password = go->AddComponent<PasswordInputField>();
        password->_inputField = field;
        password->_password = field->textComponent();
        password->_visibilityButton = eye->AddComponent<Engine::Button>();
        password->_visibilityIcon = eye->AddComponent<Engine::Image>();
        password->_showPasswordSprite = Engine::Sprite::Create("show", {4, 4});
        password->_hidePasswordSprite = Engine::Sprite::Create("hide", {4, 4});
        password->_outlineError =
            UiDriver::CreateElement("Outline", go->transform(), {1, 1})->AddComponent<Engine::Image>();
        go->SetActive(true);
        run.Step();
    }
    std::string Icon() const {
        return password->_visibilityIcon->sprite() ? password->_visibilityIcon->sprite()->name : "";
    }

    InputField* field = nullptr;
    GameObject* eye = nullptr;
    PasswordInputField* password = nullptr;
};

}  // namespace

TEST_F(PasswordInputFieldTest, TheEyeTogglesMaskingAndThePlainTextIsTheSameInBothStates) {
    Type(field, "s3cr\u00E9t");
    password->SetPasswordVisibility(false);
    EXPECT_EQ(field->contentType(), InputField::ContentType::Password);
    EXPECT_EQ(field->displayText(), "******");
    EXPECT_EQ(Icon(), "show");
    EXPECT_EQ(password->GetPasswordPlainText(), "s3cr\u00E9t");
    EXPECT_EQ(field->contentType(), InputField::ContentType::Password);

    password->VisibilityButton()->onClick.Invoke();
    EXPECT_TRUE(password->PasswordVisibility());
    EXPECT_EQ(field->contentType(), InputField::ContentType::Standard);
    EXPECT_EQ(field->displayText(), "s3cr\u00E9t");
    EXPECT_EQ(Icon(), "hide");
    EXPECT_EQ(password->GetPasswordPlainText(), "s3cr\u00E9t");

    for (const auto& [type, line] : run.logs()) EXPECT_EQ(line.find("s3cr"), std::string::npos) << line;
}

TEST_F(PasswordInputFieldTest, ResetLeavesTheFieldEmptyMaskedAndWithoutTheErrorOutline) {
    Type(field, "visible");
    password->SetPasswordVisibility(true);
    password->SetActiveOutline(true);
    EXPECT_TRUE(password->_outlineError->enabled());
    password->ResetInputField();
    EXPECT_EQ(password->GetPasswordPlainText(), "");
    EXPECT_FALSE(password->PasswordVisibility());
    EXPECT_EQ(field->contentType(), InputField::ContentType::Password);
    EXPECT_FALSE(password->_outlineError->enabled());
    EXPECT_EQ(password->InputField(), field);
}

TEST_F(InputFieldComponentsTest, ThePlaceholderImageShowsExactlyWhileEitherFieldIsEmpty) {
    GameObject* go = nullptr;
    InputField* plain = Field("Plain", &go);
    auto* rich = go->AddComponent<InputField>();
    auto* custom = go->AddComponent<CustomInputField>();
    custom->_inputField = plain;
    custom->_richInputField = rich;
    custom->_placeHolderImage =
        UiDriver::CreateElement("Hint", go->transform(), {20, 20})->AddComponent<Engine::Image>();
    run.Step();
    plain->SetText("x");
    EXPECT_FALSE(custom->_placeHolderImage->enabled());
    plain->SetText("");
    EXPECT_TRUE(custom->_placeHolderImage->enabled());
    rich->SetText("<b>y</b>");
    EXPECT_FALSE(custom->_placeHolderImage->enabled());
    custom->CheckIsEmpty("");
    EXPECT_TRUE(custom->_placeHolderImage->enabled());
}

TEST_F(InputFieldComponentsTest, TheCleanButtonEmptiesTheFieldAndHidesWithIt) {
    GameObject* go = nullptr;
    InputField* field = Field("Email", &go);
    auto* clean = go->AddComponent<CleanInputField>();
    clean->m_inputField = field;
    clean->m_closeButton =
        UiDriver::CreateElement("Clear", go->transform(), {30, 30})->AddComponent<Engine::Button>();
    field->onValueChanged.Add(
        [clean](const std::string&) { clean->OnInputValueChanged(); });  // the editor's binding
    run.Step();
    Type(field, "me@example.com");
    EXPECT_TRUE(clean->m_closeButton->gameObject()->activeSelf());
    clean->m_closeButton->onClick.Invoke();
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(clean->m_closeButton->gameObject()->activeSelf());
}

TEST_F(InputFieldComponentsTest, SelectingAndDeselectingRunTheirActionsWhenSet) {
    GameObject* go = nullptr;
    Field("Nick", &go);
    auto* focus = go->AddComponent<InputFieldFocus>();
    Engine::EventSystem* events = ui.EnsureEventSystem();
    events->SetSelectedGameObject(go);  // no actions yet: nothing to run
    events->SetSelectedGameObject(nullptr);
    std::vector<std::string> seen;
    focus->SetSelectedAction([&] { seen.push_back("selected"); });
    focus->SetDeselectedAction([&] { seen.push_back("deselected"); });
    events->SetSelectedGameObject(go);
    events->SetSelectedGameObject(nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"selected", "deselected"}));
}

TEST_F(InputFieldComponentsTest, ClosingTheKeyboardEndsTheEditOnceWithTheTypedText) {
    GameObject* go = nullptr;
    InputField* field = Field("City", &go);
    auto* solver = go->AddComponent<InputFieldSolver>();
    std::vector<std::string> ends;
    solver->OnEndEdit.Add([&](const std::string& text) { ends.push_back(text); });
    Engine::TouchScreenKeyboard::SetVisibleOverride(0);
    run.Steps(3);
    EXPECT_TRUE(ends.empty());  // a keyboard that never showed
    Engine::TouchScreenKeyboard::SetVisibleOverride(1);
    run.Step();
    field->SetText("Sevilla");
    Engine::TouchScreenKeyboard::SetVisibleOverride(0);
    run.Steps(3);
    Engine::TouchScreenKeyboard::SetVisibleOverride(-1);
    EXPECT_EQ(ends, std::vector<std::string>{"Sevilla"});
}

TEST_F(InputFieldComponentsTest, ThePointerUpClickRunsTheLastActionUntilDisabled) {
    GameObject* go = UiDriver::CreateElement("Send", canvas->transform(), {100, 40});
    auto* solver = go->AddComponent<IOSClickButtonSolver>();
    int first = 0, second = 0;
    solver->AddListener([&] { ++first; });
    solver->AddListener([&] { ++second; });
    Engine::PointerEventData data(ui.EnsureEventSystem());
    solver->OnPointerUp(data);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    solver->SetEnabled(false);
    solver->SetEnabled(true);
    solver->OnPointerUp(data);
    EXPECT_EQ(second, 1);
}

TEST_F(InputFieldComponentsTest, TheDropdownArrowPointsTheOtherWayWhileTheListIsOpen) {
    auto* arrow = UiDriver::Rect(UiDriver::CreateElement("Arrow", canvas->transform(), {20, 20}));
    GameObject* item = UiDriver::CreateElement("Item", canvas->transform(), {100, 30});
    item->AddComponent<DropdownItem>()->_dropdownArrow = arrow;
    run.Step();
    EXPECT_EQ(arrow->localScale(), (Engine::Vector3{1, -1, 1}));
    Engine::Destroy(item);
    run.Step();
    EXPECT_EQ(arrow->localScale(), (Engine::Vector3{1, 1, 1}));
}

namespace {

struct PersonalInfo : CountryListOwner {
    std::string language = "fr";
    std::string CurrentLanguageUser() const override { return language; }
};

}  // namespace

TEST_F(InputFieldComponentsTest, ACountryRowNamesTheCountryInTheUsersLanguageOrElseInEnglish) {
    GameObject* go = UiDriver::CreateElement("0", canvas->transform(), {300, 40});
    auto* row = go->AddComponent<CountryScrollItem>();
    row->m_countryNameText =
        UiDriver::CreateElement("Name", go->transform(), {200, 40})->AddComponent<Engine::Text>();
    row->m_countryFlagImage =
        UiDriver::CreateElement("Flag", go->transform(), {40, 30})->AddComponent<Engine::Image>();
    PersonalInfo popup;
    row->SetDelegateListener(static_cast<CountryListOwner*>(&popup));
    Country spain;
    spain.countryName = "Espa\u00F1a";
    spain.countryFlag = Engine::Sprite::Create("flag_es", {64, 48});
    spain.translations.fr = "Espagne";
    spain.translations.en = "Spain";
    row->UpdateData(std::any(spain));
    EXPECT_EQ(row->m_countryNameText->text(), "Espagne");
    EXPECT_EQ(row->m_countryFlagImage->sprite()->name, "flag_es");

    Country andorra;
    andorra.translations.en = "Andorra";
    row->UpdateData(std::any(andorra));
    EXPECT_EQ(row->m_countryNameText->text(), "Andorra");

    row->UpdateData(std::any(42));  // not a country: the row keeps what it shows
    EXPECT_EQ(row->m_countryNameText->text(), "Andorra");
}
