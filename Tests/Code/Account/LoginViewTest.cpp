// The login view: the empty-field alerts, the sign-in error texts, the body sent as typed, the
// blocked view without close button and the show-password eye.
#include "Code/Account/LoginView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "Code/Server/ErrorManager.h"
#include "Code/Server/NetworkController.h"
#include "Engine/Native/Reachability.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Account/LoginViewFixture.h"

using namespace VEDErire;
using Tests::LoopbackFault;
using Tests::TestPopup;

namespace {

class LoginViewTest : public Tests::LoginViewsOnLoopback {};

TEST_F(LoginViewTest, AnEmptyFieldShowsItsAlertAndSendsNothing) {
    struct Case {
        const char* name;
        const char* email;
        const char* pass;
        const char* text;
    };
    const Case cases[] = {
        {"both empty: only the e-mail message", "", "", "#VIEW_LOGIN_ERROR1"},
        {"an e-mail of spaces counts as empty", "   ", "Secret1x", "#VIEW_LOGIN_ERROR1"},
        {"a password of spaces counts as empty", "a@b.test", "  ", "#VIEW_LOGIN_ERROR2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoginView* view = OpenLogin();
        ASSERT_NE(view, nullptr);
        view->emailField->SetText(c.email);
        view->passField->SetText(c.pass);
        view->emailField->GetComponent<Engine::NativeEditBox>()->SimulateReturnPressed();
        run.Steps(2);
        TestPopup* alert = Alert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->Text(0), "#VIEW_LOGIN_ERROR0");
        EXPECT_EQ(alert->Text(1), c.text);
        EXPECT_EQ(view->emailField->text(),
                  std::string(c.email).find_first_not_of(' ') == std::string::npos ? "" : c.email);
        EXPECT_TRUE(RequestsTo("/v1/auth/vederire/sign-in").empty());
        pops->ForceClose(true);
        run.Steps(2);
    }
}

TEST_F(LoginViewTest, ARejectedSignInShowsTheTextOfItsError) {
    struct Case {
        const char* name;
        FullLocalizedError error;
        bool alert;
        const char* text;
    };
    const Case cases[] = {
        {"update required: nothing here", {"update", R"({"message":[],"code":"need_update"})"}, false, ""},
        {"unconfirmed: the server's own text",
         {"Confirm your e-mail", "user_not_confirmed"},
         true,
         "Confirm your e-mail"},
        {"any other", {"Bad", "NotAuthorizedException"}, true, "#USER_OR_PASS_WRONG"},
    };
    backEnd.Fault(LoopbackFault::Hold(), "/v1/auth/vederire/sign-in");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoginView* view = OpenLogin();
        ASSERT_NE(view, nullptr);
        view->emailField->SetText("Ann@Mail.test");
        view->passField->SetText("Secret1x");
        view->loginButton->onClick.Invoke();
        EXPECT_FALSE(view->loginButton->interactable());
        ErrorManager::OnServerError.Invoke(c.error);
        run.Steps(2);
        // The platform may answer an error with its own dialog; the view's carries its title.
        auto viewsAlert = [&] {
            TestPopup* alert = Alert();
            return alert && alert->gameObject()->activeInHierarchy() &&
                   alert->Text(0) == "#VIEW_LOGIN_ERROR0";
        };
        EXPECT_EQ(viewsAlert(), c.alert);
        if (c.alert) {
            EXPECT_EQ(Alert()->Text(1), c.text);
        }
        // After "400" no answer comes: the button waits for an edit. (Later rounds start a sign-in
        // while the held one is still out, which may be answered at once.)
        if (&c == &cases[0]) {
            EXPECT_FALSE(view->loginButton->interactable());
        }
        pops->ForceClose(true);
        run.Steps(2);
        // A second error is no longer this view's.
        ErrorManager::OnServerError.Invoke(c.error);
        run.Steps(2);
        EXPECT_FALSE(viewsAlert());
        pops->ForceClose(true);
        run.Steps(2);
    }
    // The sign-in went out with the e-mail as typed (it reaches the back end on its own thread).
    ASSERT_TRUE(backEnd.WaitForHeld(1, std::chrono::seconds(20)));
    backEnd.Release();
    const auto sent = RequestsTo("/v1/auth/vederire/sign-in");
    ASSERT_FALSE(sent.empty());
    EXPECT_NE(sent[0].body.find(R"("username":"Ann@Mail.test")"), std::string::npos);
}

TEST_F(LoginViewTest, WithoutNetworkTheButtonIsUsableAgainAndTheAlertSaysSo) {
    LoginView* view = OpenLogin();
    ASSERT_NE(view, nullptr);
    Engine::Reachability::SetForTests(Engine::NetworkReachability::NotReachable);
    manager->GetNetworkController()->ResetConnectionStatus();
    view->emailField->SetText("ann@mail.test");
    view->passField->SetText("Secret1x");
    view->CheckBeforeLogin();
    ASSERT_TRUE(StepUntil([&] {
        TestPopup* alert = Alert();
        return alert && alert->gameObject()->activeInHierarchy();
    }));
    EXPECT_EQ(Alert()->Text(1), "#NOT_NETWORK");
    EXPECT_TRUE(view->loginButton->interactable());
    EXPECT_TRUE(RequestsTo("/v1/auth/vederire/sign-in").empty());
}

TEST_F(LoginViewTest, ABlockedViewHasNoCloseButtonAndTheEyeShowsThePassword) {
    LoginView* view = OpenLogin(true, false);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->closeButton->gameObject()->activeSelf());
    EXPECT_EQ(view->headerTitle->text(), "#LOGIN_VIEW_TITLE");
    EXPECT_EQ(view->passField->inputType(), Engine::InputField::InputType::Password);
    view->showPasswordButton->onClick.Invoke();
    EXPECT_TRUE(view->seePassEnabled);
    EXPECT_EQ(view->passField->inputType(), Engine::InputField::InputType::Standard);
    view->showPasswordButton->onClick.Invoke();
    EXPECT_EQ(view->passField->inputType(), Engine::InputField::InputType::Password);

    view = OpenLogin(false, false);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->closeButton->gameObject()->activeSelf());
}

}  // namespace
