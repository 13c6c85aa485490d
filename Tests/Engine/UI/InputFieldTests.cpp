/*
 * Types into an InputField through the UI driver and checks what it keeps, shows and reports. The
 * fixture wires a field to a label and a placeholder; a test then clicks the field to give it
 * focus, types or injects keys, and reads the text back. Text goes through the content type or a
 * script's hook and then the character limit, whether typed or set. Focus ends on return in a
 * single-line field, or when something else takes the selection.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using namespace Engine;
using Tests::UiDriver;

namespace {

class InputFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        Canvas* canvas = ui.CreateCanvas();
        GameObject* go = UiDriver::CreateElement("Field", canvas->transform(), {600, 80});
        go->AddComponent<Image>();
        field = go->AddComponent<InputField>();
        GameObject* label = UiDriver::CreateElement("Text", go->transform(), {600, 80});
        // The label covers the whole field. Taken out of raycasts, it leaves the field's own Image
        // as what a click hits; the placeholder is treated the same way.
        label->AddComponent<Text>()->SetRaycastTarget(false);
        field->SetTextComponent(label->GetComponent<Text>());
        GameObject* hint = UiDriver::CreateElement("Placeholder", go->transform(), {600, 80});
        auto* hintText = hint->AddComponent<Text>();
        hintText->SetText("Your name");
        hintText->SetRaycastTarget(false);
        field->SetPlaceholder(hintText);
        // Runs a frame with the field fully wired before a test clicks it.
        runner.Step();
    }

    // The driver holds a reference to the runner, so the runner has to be declared first.
    Tests::FrameRunner runner;
    UiDriver ui{runner};
    InputField* field = nullptr;
};

TEST_F(InputFieldTest, EachContentTypeKeepsOnlyWhatItAccepts) {
    struct Case {
        InputField::ContentType type;
        std::string typed;
        std::string kept;
    };
    // The filters depend on what is already in the text. An integer takes a minus at the start but
    // not at the end; a decimal takes one point, so 3.14.15 loses the second. A name capitalises
    // the first letter of a word, lowers the others, and drops a second space and further
    // apostrophes. An address drops a second @, a repeated dot and the space.
    const std::vector<Case> cases = {
        {InputField::ContentType::Standard, "Hi <b>5</b> ñ!", "Hi <b>5</b> ñ!"},
        {InputField::ContentType::IntegerNumber, "-12a3.4-", "-1234"},
        {InputField::ContentType::DecimalNumber, "-3.14.15,9x", "-3.14159"},
        {InputField::ContentType::Alphanumeric, "ab_C-9 ñ", "abC9"},
        {InputField::ContentType::Name, "jOHN  o'neil''x", "John O'neilx"},
        {InputField::ContentType::EmailAddress, "a.b@c@d..e f+g", "a.b@cd.ef+g"},
        {InputField::ContentType::Password, "s3cr et", "s3cr et"},
        {InputField::ContentType::Pin, "12ab34", "1234"},
    };
    for (const Case& c : cases) {
        // Empties the field while the previous type is still set, so that nothing left from that
        // case mixes with what is typed next.
        field->SetTextWithoutNotify("");
        field->SetContentType(c.type);
        ui.Click("Canvas/Field");
        ASSERT_TRUE(field->isFocused());
        ui.Type(c.typed);
        EXPECT_EQ(field->text(), c.kept) << "content type " << static_cast<int>(c.type);
        // Ends the edit by deselecting, so the next round's click starts a new one under its own
        // content type.
        EventSystem::current()->SetSelectedGameObject(nullptr);
        EXPECT_FALSE(field->isFocused());
    }
    // Typed tags show as typed unless the field reads rich text.
    field->SetContentType(InputField::ContentType::Standard);
    field->SetText("<b>x</b>");
    // The parsed text is what remains once tags are read as markup. Tags that are still in it were
    // shown as plain characters.
    EXPECT_EQ(UiDriver::Find("Canvas/Field/Text")->GetComponent<Text>()->GetParsedText(), "<b>x</b>");
    field->SetRichText(true);
    EXPECT_EQ(UiDriver::Find("Canvas/Field/Text")->GetComponent<Text>()->GetParsedText(), "x");
    field->SetRichText(false);
    field->SetContentType(InputField::ContentType::Pin);
    field->SetText("1234");
    // Passwords and pins show a mask of the same length.
    EXPECT_EQ(UiDriver::TextOf("Canvas/Field/Text"), "****");
    // The mask is a matter of display: the field still holds 1234, and changing the type brings it
    // back to the label.
    field->SetContentType(InputField::ContentType::Standard);
    EXPECT_EQ(UiDriver::TextOf("Canvas/Field/Text"), "1234");
}

TEST_F(InputFieldTest, TypingEditsAtTheCaretUpToTheLimitAndEndsOnReturn) {
    std::vector<std::string> changes, ends, submits;
    field->onValueChanged.Add([&](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.Add([&](const std::string& t) { ends.push_back(t); });
    field->onSubmit.Add([&](const std::string& t) { submits.push_back(t); });
    field->SetCharacterLimit(5);
    EXPECT_TRUE(UiDriver::Find("Canvas/Field/Placeholder")->GetComponent<Text>()->enabled());

    ui.Click("Canvas/Field");
    EXPECT_TRUE(TouchScreenKeyboard::visible());
    ui.Type("abcdefg");
    // At the limit of 5 the f and the g are dropped; the text is not shifted to make room for
    // them.
    EXPECT_EQ(field->text(), "abcde");
    EXPECT_FALSE(UiDriver::Find("Canvas/Field/Placeholder")->GetComponent<Text>()->enabled());
    // One step left puts the caret between d and e, so the backspace takes the d and the X goes in
    // its place: abcde, abce, abcXe.
    Input::InjectKey(KeyCode::LeftArrow, true);
    Input::InjectKey(KeyCode::LeftArrow, false);
    runner.Step();
    ui.Type("\b");
    EXPECT_EQ(field->text(), "abce");
    // In a single-line field the newline is not inserted: it submits, ends the edit and closes the
    // keyboard.
    ui.Type("X\n");
    EXPECT_EQ(field->text(), "abcXe");
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(TouchScreenKeyboard::visible());
    EXPECT_EQ(submits, (std::vector<std::string>{"abcXe"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"abcXe"}));
    // The refused f and g and the return raise no change.
    EXPECT_EQ(changes.size(), 7u);  // five letters, the delete, the X

    // Escape restores the text the edit started with.
    ui.Click("Canvas/Field");
    ui.Type("\b\b");
    Input::InjectKey(KeyCode::Escape, true);
    runner.Step();
    EXPECT_EQ(field->text(), "abcXe");
    EXPECT_TRUE(field->wasCanceled());
    EXPECT_EQ(ends.back(), "abcXe");
}

// Text set by a script or pasted in one piece is held to the limit as typed text is, after the
// content type has filtered it.
TEST_F(InputFieldTest, SetTextKeepsToTheLimitWhateverItsLength) {
    // Filtering before cutting matters for the address: cut first, 254 spaces would be kept and
    // then dropped, leaving nothing of ab@c. The number keeps 2 + 252 = 254 digits. The last case
    // counts characters and not bytes: the accented letter takes two bytes but one place, so 253
    // letters follow it.
    struct Case {
        InputField::ContentType type;
        std::string text;
        std::string kept;
    } cases[] = {
        {InputField::ContentType::Standard, std::string(20000, 'a'), std::string(254, 'a')},
        {InputField::ContentType::EmailAddress, std::string(20000, ' ') + "ab@c", "ab@c"},
        {InputField::ContentType::IntegerNumber, "1x2" + std::string(20000, '3'),
         "12" + std::string(252, '3')},
        {InputField::ContentType::Standard, "\xc3\xa9" + std::string(300, 'e'),
         "\xc3\xa9" + std::string(253, 'e')},
    };
    field->SetCharacterLimit(254);
    for (const Case& c : cases) {
        field->SetContentType(c.type);
        field->SetText("");
        field->SetText(c.text);
        EXPECT_EQ(field->text(), c.kept) << c.text.substr(0, 20);
    }
}

TEST_F(InputFieldTest, ValidationHookAndMultiLineFields) {
    // Returning 0 drops the character, any other value is what goes in. The hook is asked for text
    // set by a script as well as for typed text.
    field->onValidateInput = [](const std::string&, int, char32_t c) -> char32_t {
        return c == U'$' ? 0 : c;  // a filter installed by a script
    };
    field->SetText("a$b");
    EXPECT_EQ(field->text(), "ab");
    field->onValidateInput = nullptr;

    // In this line type return inserts a line break and the field keeps its focus, where a
    // single-line field would submit.
    field->SetLineType(InputField::LineType::MultiLineNewline);
    ui.Click("Canvas/Field");
    ui.Type("x\ny");
    EXPECT_EQ(field->text(), "abx\ny");
    EXPECT_TRUE(field->isFocused());
    // A press elsewhere deselects and ends the edit.
    ui.ClickAt({10, 10});
    EXPECT_FALSE(field->isFocused());

    // A field that is not interactable ignores the click and so cannot start an edit.
    field->SetInteractable(false);
    ui.Click("Canvas/Field");
    EXPECT_FALSE(field->isFocused());
}

}  // namespace
