/*
 * Drives an input popup through the popup manager and a simulated user, checking when its send
 * button can be pressed and what it broadcasts. The fixture takes the pooled popup instance and
 * listens on the global sent event, collecting every text in a vector. Tests open the popup with
 * Show, type or click, then compare the button state, the collected texts and what remains on
 * screen.
 */
#include "Code/UI/Popups/InputPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/UI/Core/UIEvents.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Tests/Code/UI/Popups/DialogsTestBase.h"

using namespace VEDErire;

namespace {

constexpr const char* INPUT = "InputPopup";

class InputPopupTest : public Tests::DialogsTestBase {
protected:
    void SetUp() override {
        DialogsTestBase::SetUp();
        input = Pooled<InputPopup>(PopupTypes::INPUT);
        ASSERT_NE(input, nullptr);
        // The handler captures this and the event is static, so the id must be kept for TearDown
        // to remove it; otherwise the event would call into a destroyed fixture.
        sentId = UIEvents::OnInputSent.Add([this](const std::string& text) { sent.push_back(text); });
    }
    void TearDown() override {
        UIEvents::OnInputSent.Remove(sentId);
        DialogsTestBase::TearDown();
    }

    // The arguments are title, message and an optional starting text. The popup is opened before
    // it is populated, and one frame runs so that tests see the settled state.
    void Show(const std::vector<std::any>& args) {
        pops->OpenPopup(PopupTypes::INPUT, true, true);
        pops->Populate(args);
        run.Step();
    }
    bool SendEnabled() const { return input->sendButton->interactable(); }

    InputPopup* input = nullptr;
    std::vector<std::string> sent;
    Engine::Event<const std::string&>::Id sentId = 0;
};

TEST_F(InputPopupTest, TheSendButtonWaitsForTheFirstCharacterAndSendsTheText) {
    Show({std::string("CODE"), std::string("Type your tournament code")});
    EXPECT_EQ(TextOf(INPUT, "Title"), "CODE");
    EXPECT_EQ(TextOf(INPUT, "Message"), "Type your tournament code");
    EXPECT_FALSE(SendEnabled());
    // Pressing the disabled button sends nothing.
    ASSERT_TRUE(Click(INPUT, "SendButton"));
    EXPECT_TRUE(sent.empty());
    ASSERT_TRUE(Click(INPUT, "InputField"));
    driver.Type("A");
    EXPECT_TRUE(SendEnabled());
    driver.Type("B7");
    ASSERT_TRUE(Click(INPUT, "SendButton"));
    // Typing appends: "A" and then "B7" arrive as the single text "AB7". One entry also proves
    // that the earlier press on the disabled button was not queued.
    EXPECT_EQ(sent, std::vector<std::string>{"AB7"});
    EXPECT_EQ(OnScreen(), "");
}

TEST_F(InputPopupTest, AnInitialTextEnablesTheButtonAndEmptyingItDisablesItAgain) {
    Show({std::string("E-MAIL"), std::string("Where to?"), std::string("a@b.c")});
    EXPECT_EQ(input->inputField->text(), "a@b.c");
    EXPECT_TRUE(SendEnabled());
    // Changing the text from code re-evaluates the button too, not just keyboard input.
    input->inputField->SetText("");
    EXPECT_FALSE(SendEnabled());
    input->inputField->SetText("x");
    EXPECT_TRUE(SendEnabled());
}

TEST_F(InputPopupTest, TheCloseButtonRunsTheCloseListAndTheNextShowingStartsEmpty) {
    Show({std::string("CODE"), std::string("m"), std::string("typed")});
    int cancelled = 0;
    input->OnClose().Add([&] { ++cancelled; });
    ASSERT_TRUE(Click(INPUT, "CloseButton"));
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(OnScreen(), "");
    // The same pooled popup is shown again, this time without a third argument, so "typed" from
    // the first showing must not survive. The count staying at 1 shows that reopening does not run
    // the close list.
    Show({std::string("CODE"), std::string("m")});
    EXPECT_EQ(input->inputField->text(), "");
    EXPECT_FALSE(SendEnabled());
    EXPECT_EQ(cancelled, 1);
}

}  // namespace
