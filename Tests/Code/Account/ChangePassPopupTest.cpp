// "Change Password" and "Delete Account" on the loopback back end: the password rules in their
// order, the accept button held while a field is empty, the change and its refusal, no password
// in the log; the confirmation word, the deletion and its refusal, the session kept.
#include <gtest/gtest.h>

#include <string>

#include "Code/Account/ChangePassPopup.h"
#include "Code/Account/DeleteAccountPopup.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerPlayerCallsJson.h"
#include "Code/UI/Widgets/PasswordInputField.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Account/AccountFormsLobby.h"
#include "Tests/Support/LogCapture.h"

using namespace VEDErire;

namespace {

constexpr const char* CHANGE = "/v1/auth/vederire/change-password";
constexpr const char* CANCEL = "/v1/player/account-cancellation";

class ChangePassPopupTest : public Tests::AccountFormsLobby {
protected:
    void SetUp() override {
        AccountFormsLobby::SetUp();
        // Each key listed here becomes its own text, which is why the tests compare labels with
        // "#..." strings. The popup's template is registered along with them.
        Enter({"#CHANGE_PASSWORD", "#ACCEPT", "#POP_CHANGE_PASSWORD_ERROR5", "#POP_CHANGE_PASSWORD_ERROR6",
               "#VIEW_LOGIN_ERROR10", "#VIEW_LOGIN_ERROR12", "#VIEW_LOGIN_ERROR4", "#VIEW_LOGIN_ERROR5",
               "#VIEW_LOGIN_ERROR15", "#VIEW_LOGIN_ERROR9", "#PASS_CHANGE_TITLE", "#PASS_CHANGE_MESSAGE",
               "#ERROR_GENERAL", "#WRONG_USER_OR_PASSWORD"},
              {{PopupTypes::CHANGE_PASSWORD, ChangePassPopup::PlaceholderTemplate()}});
        // The change request carries this value as its accessToken, and the accepted change below
        // looks for it in the body sent.
        data->ServerManager()->authenticationResult.AccessToken = "access-7";
    }
    ChangePassPopup* OpenPopup() { return Open<ChangePassPopup>(PopupTypes::CHANGE_PASSWORD); }
    // SetText puts the text in; invoking onEndEdit by hand then reports the end of editing, as
    // when a player leaves the field.
    static void Type(PasswordInputField* field, const std::string& text) {
        field->InputField()->SetText(text);
        field->InputField()->onEndEdit.Invoke(text);
    }
    // An empty string is typed like any other text, so a case can leave a field blank and still go
    // through the same steps.
    static void Fill(ChangePassPopup* popup, const std::string& old, const std::string& next,
                     const std::string& repeat) {
        Type(popup->_passwordInputFieldOld.Get(), old);
        Type(popup->_passwordInputFieldNew.Get(), next);
        Type(popup->_passwordInputFieldRepeatNew.Get(), repeat);
    }
};

// ChangePass is called directly and not through the accept button, which is off while a field is
// empty: the three cases with a blank field could not be reached by a click.
TEST_F(ChangePassPopupTest, TheRulesRunInTheirOrderAndNothingIsSentUntilAllPass) {
    struct Case {
        const char* name;
        const char* old;
        const char* next;
        const char* repeat;
        const char* error;
        // The fields expected to carry the error outline. A blank field marks itself alone, while
        // a broken rule on the new password marks the repetition as well.
        bool outlineOld, outlineNew, outlineRepeat;
    };
    // Two rows need a closer look. "abc1" breaks both the upper-case and the length rule and must
    // report the upper-case one. "ÁÉÍóúñ12" has three upper-case letters, three lower-case ones
    // and two digits, eight characters in all, so it passes those rules and stops only at the
    // repetition, which is one digit shorter. A check that knew ASCII letters alone would report a
    // missing letter instead.
    const Case cases[] = {
        {"no current password", "", "Abcdefg1", "Abcdefg1", "#POP_CHANGE_PASSWORD_ERROR5", true, false,
         false},
        {"no new password", "Old1", "", "x", "#POP_CHANGE_PASSWORD_ERROR6", false, true, false},
        {"no repetition", "Old1", "Abcdefg1", "", "#VIEW_LOGIN_ERROR10", false, false, true},
        {"eight without an upper-case letter", "Old1", "abcdefg1", "abcdefg1", "#VIEW_LOGIN_ERROR12", false,
         true, true},
        {"without a lower-case letter", "Old1", "ABCDEFG1", "ABCDEFG1", "#VIEW_LOGIN_ERROR4", false, true,
         true},
        {"without a digit", "Old1", "Abcdefgh", "Abcdefgh", "#VIEW_LOGIN_ERROR5", false, true, true},
        {"seven characters", "Old1", "Abcdef1", "Abcdef1", "#VIEW_LOGIN_ERROR15", false, true, true},
        {"short and without an upper-case letter: the letters come first", "Old1", "abc1", "abc1",
         "#VIEW_LOGIN_ERROR12", false, true, true},
        {"accented letters count as letters", "Old1", "ÁÉÍóúñ12", "ÁÉÍóúñ1", "#VIEW_LOGIN_ERROR9", false,
         true, true},
        {"the repetition differs", "Old1", "Abcdefg1", "Abcdefg2", "#VIEW_LOGIN_ERROR9", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChangePassPopup* popup = OpenPopup();
        ASSERT_NE(popup, nullptr);
        Fill(popup, c.old, c.next, c.repeat);
        // Cleared after the fields are filled and just before the attempt, so the check for no
        // requests covers this attempt alone.
        backEnd.ClearRequests();
        popup->ChangePass();
        run.Steps(3);
        EXPECT_EQ(popup->_errorText->text(), c.error);
        EXPECT_EQ(popup->_passwordInputFieldOld->_outlineError->enabled(), c.outlineOld);
        EXPECT_EQ(popup->_passwordInputFieldNew->_outlineError->enabled(), c.outlineNew);
        EXPECT_EQ(popup->_passwordInputFieldRepeatNew->_outlineError->enabled(), c.outlineRepeat);
        EXPECT_TRUE(RequestsTo(CHANGE).empty());
        // Closing the popup makes the next case go through a new opening, which empties the
        // fields.
        pops->ForceClose(true);
        run.Steps(2);
    }
}

TEST_F(ChangePassPopupTest, AcceptStaysOffWhileAFieldIsEmptyAndEveryOpeningEmptiesTheFields) {
    ChangePassPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->_acceptButton->interactable());
    Type(popup->_passwordInputFieldOld.Get(), "Old1");
    Type(popup->_passwordInputFieldNew.Get(), "x");
    EXPECT_FALSE(popup->_acceptButton->interactable());
    // "x" and "y" differ, are too short and have neither an upper-case letter nor a digit, yet
    // they turn the button on: it looks only at whether the fields are filled.
    Type(popup->_passwordInputFieldRepeatNew.Get(), "y");
    EXPECT_TRUE(popup->_acceptButton->interactable()) << "filled in; the rules wait for accept";
    EXPECT_EQ(popup->_errorText->text(), "");
    // No onEndEdit is invoked this time. The simulated hiding of the keyboard takes its place as
    // the event that makes the popup look at its fields again.
    popup->_passwordInputFieldNew->InputField()->SetText("");
    popup->_passwordInputFieldNew->GetComponent<Engine::NativeEditBox>()->SimulateKeyboardVisibility(false,
                                                                                                     0);
    EXPECT_FALSE(popup->_acceptButton->interactable()) << "the keyboard hiding checks again";

    popup->GoBack();
    run.Steps(2);
    popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    // "Old1" and "y" were still in these fields when the popup was left, so finding them empty
    // shows that the opening clears them.
    EXPECT_EQ(popup->_passwordInputFieldOld->GetPasswordPlainText(), "");
    EXPECT_EQ(popup->_passwordInputFieldRepeatNew->GetPasswordPlainText(), "");
    EXPECT_FALSE(popup->_acceptButton->interactable());
}

TEST_F(ChangePassPopupTest, AnAcceptedChangeSendsTheTokenAndBothPasswordsAndLogsNeither) {
    backEnd.RouteJson("POST", CHANGE, 200, "{}");
    ChangePassPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    Fill(popup, "OldSecret9", "NewSecret8", "NewSecret8");
    // Capturing starts once the fields are filled, so the log check at the end covers the request,
    // its answer and the alert, not the typing.
    Engine::Testing::LogCapture log;
    backEnd.ClearRequests();
    popup->ChangePass();
    // The alert appears after the server's answer, so by then the request has been recorded and
    // can be examined.
    ASSERT_TRUE(StepUntil([&] { return AlertShown(); }));
    const std::vector<Tests::LoopbackRequest> sent = RequestsTo(CHANGE);
    ASSERT_EQ(sent.size(), 1u);
    auto body = Engine::Json::FromJson<ServerPlayerCallsJson::ChangePassData>(sent[0].body);
    // A body that cannot be read gives an empty result, so this is asserted before the fields are
    // reached through it.
    ASSERT_TRUE(body);
    EXPECT_EQ(body->accessToken, "access-7");
    EXPECT_EQ(body->previousPassword, "OldSecret9");
    EXPECT_EQ(body->proposedPassword, "NewSecret8");
    EXPECT_EQ(Alert()->Text(0), "#PASS_CHANGE_TITLE");
    EXPECT_EQ(Alert()->Text(1), "#PASS_CHANGE_MESSAGE");
    EXPECT_TRUE(Alert()->useForceClose);
    // A completed change leaves Waiting() false, while the refusal in the next test leaves it true
    // so that the player can try again.
    EXPECT_FALSE(popup->Waiting());
    // The access token is looked for along with the two passwords. npos means that the text occurs
    // nowhere in the captured log.
    for (const char* secret : {"OldSecret9", "NewSecret8", "access-7"})
        EXPECT_EQ(log.All().find(secret), std::string::npos) << secret;
}

// The answer's code NotAuthorizedException comes out as the text "#WRONG_USER_OR_PASSWORD"; the
// server's own message is not displayed. The error stands in the popup's error line, with no
// alert, and what was typed is kept so that the player can correct it.
TEST_F(ChangePassPopupTest, ARefusalShowsTheServersErrorAndKeepsTheFields) {
    backEnd.RouteJson("POST", CHANGE, 400, R"({"message":"wrong password","code":"NotAuthorizedException"})");
    ChangePassPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    Fill(popup, "Wrong1", "NewSecret8", "NewSecret8");
    popup->ChangePass();
    ASSERT_TRUE(StepUntil([&] { return !popup->_errorText->text().empty(); }));
    EXPECT_EQ(popup->_errorText->text(), "#WRONG_USER_OR_PASSWORD");
    EXPECT_FALSE(AlertShown());
    EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
    EXPECT_EQ(popup->_passwordInputFieldOld->GetPasswordPlainText(), "Wrong1");
    EXPECT_TRUE(popup->Waiting()) << "ready for another try";
}

TEST_F(ChangePassPopupTest, SecureTextEntryMasksOrShowsTheField) {
    ChangePassPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    PasswordInputField* field = popup->_passwordInputFieldNew.Get();
    // True means hidden: it selects the Password content type, and false selects Standard, which
    // shows the characters.
    popup->SetSecureTextEntry(false, field);
    EXPECT_EQ(field->InputField()->contentType(), Engine::InputField::ContentType::Standard);
    popup->SetSecureTextEntry(true, field);
    EXPECT_EQ(field->InputField()->contentType(), Engine::InputField::ContentType::Password);
    // A null field has to be accepted. There is nothing to compare afterwards, so returning
    // normally is the whole check.
    popup->SetSecureTextEntry(true, nullptr);
}

class DeleteAccountPopupTest : public Tests::AccountFormsLobby {
protected:
    void SetUp() override {
        AccountFormsLobby::SetUp();
        Enter({"#DELETE_ACCOUNT", "#DELETE_ACCOUNT_TOKEN", "#DELETE_ACCOUNT_INFO", "#DELETE_ACCOUNT_WRITE",
               "#ERROR", "#ERROR_GENERAL", "#ACCEPT"},
              {{PopupTypes::DELETE_ACCOUNT, DeleteAccountPopup::PlaceholderTemplate()}});
    }
    // Populate runs with an empty list before a test reads anything from the popup. The pointer
    // may be null when the popup did not open, so callers assert on it first.
    DeleteAccountPopup* OpenPopup() {
        DeleteAccountPopup* popup = Open<DeleteAccountPopup>(PopupTypes::DELETE_ACCOUNT);
        pops->Populate({});
        return popup;
    }
};

// The comparison ignores upper and lower case and nothing else: one space before or after the
// word, or a missing ending, keeps the button off.
TEST_F(DeleteAccountPopupTest, SendIsOnExactlyForTheConfirmationWordInAnyCase) {
    // The key table gives each key as its own text: the word is "#DELETE_ACCOUNT_TOKEN".
    struct Case {
        const char* typed;
        bool on;
    };
    const Case cases[] = {{"#DELETE_ACCOUNT_TOKEN", true},
                          {"#delete_account_token", true},
                          {"#Delete_Account_Token", true},
                          {"#DELETE_ACCOUNT_TOKEN ", false},
                          {" #DELETE_ACCOUNT_TOKEN", false},
                          {"#DELETE_ACCOUNT", false},
                          {"", false}};
    DeleteAccountPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->_sendButton->interactable());
    EXPECT_EQ(popup->_infoText->text(), "#DELETE_ACCOUNT_INFO");
    // The label joins the texts of two keys with a space, so the word to type is shown at its end.
    EXPECT_EQ(popup->_inputDescriptionText->text(), "#DELETE_ACCOUNT_WRITE #DELETE_ACCOUNT_TOKEN");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // SetText alone is enough to switch the button here. No end of editing is reported, unlike
        // in the password tests.
        popup->_inputField->SetText(c.typed);
        EXPECT_EQ(popup->_sendButton->interactable(), c.on);
    }
    // A new opening starts with send off and the information panel, the typed text kept.
    popup->_inputField->SetText("#delete_account_token");
    popup->GoBack();
    run.Steps(2);
    popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    // The text left in the field is the confirmation word in lower case, which turned the button
    // on a moment ago. Send is off all the same, because an opening does not judge text that is
    // already there.
    EXPECT_FALSE(popup->_sendButton->interactable());
    EXPECT_EQ(popup->_inputField->text(), "#delete_account_token");
    EXPECT_TRUE(popup->_InfoPanel->activeSelf());
}

// The result is shown inside the same popup, where the completion takes the place of the
// information panel, and no alert is raised. The session is checked twice, after the answer and
// again after the completion's back button, since either step could have signed the player out.
TEST_F(DeleteAccountPopupTest, ADeletionShowsTheCompletionAndThePlayerStaysSignedIn) {
    backEnd.RouteJson("POST", CANCEL, 200, R"({"status":"requested"})");
    DeleteAccountPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    popup->_inputField->SetText("#DELETE_ACCOUNT_TOKEN");
    popup->SendConfirmation();
    ASSERT_TRUE(StepUntil([&] { return popup->CompletionShown(); }));
    EXPECT_FALSE(popup->_InfoPanel->activeSelf());
    EXPECT_EQ(RequestsTo(CANCEL).size(), 1u);
    EXPECT_TRUE(data->HasSession());
    EXPECT_FALSE(AlertShown());
    popup->_backCompleteButton->onClick.Invoke();
    run.Steps(2);
    EXPECT_FALSE(popup->gameObject()->activeInHierarchy());
    EXPECT_TRUE(data->HasSession());
}

TEST_F(DeleteAccountPopupTest, ARefusedDeletionShowsTheDefaultError) {
    struct Case {
        int status;
        const char* reply;
    };
    // Status 200 with an empty object is refused just like a 500, so the status alone does not
    // decide. The accepted reply in the test above has the same status but carries a "status"
    // field in its body.
    const Case cases[] = {{200, "{}"}, {500, R"({"code":"1"})"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // The data layer drops a call repeated within a second.
        run.RunFor(1.1);
        backEnd.RouteJson("POST", CANCEL, c.status, c.reply);
        DeleteAccountPopup* popup = OpenPopup();
        ASSERT_NE(popup, nullptr);
        popup->_inputField->SetText("#DELETE_ACCOUNT_TOKEN");
        popup->SendConfirmation();
        ASSERT_TRUE(StepUntil([&] { return AlertShown(); }));
        EXPECT_EQ(Alert()->Text(0), "#ERROR");
        EXPECT_EQ(Alert()->Text(1), "#ERROR_GENERAL");
        EXPECT_FALSE(popup->CompletionShown());
        // The next case waits for an alert to appear, so the one from this case must be gone
        // before it starts or the wait would end at once.
        pops->ForceClose(true);
        run.Steps(2);
    }
}

}  // namespace
