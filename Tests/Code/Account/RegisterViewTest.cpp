// The registration view: the password marks and the register button, the e-mail step's check, and
// the registration body with the e-mail lower-cased.
#include "Code/Account/RegisterView.h"

#include <gtest/gtest.h>

#include <string>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Widgets/PasswordInputField.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Tests/Code/Account/LoginViewFixture.h"

using namespace VEDErire;
using Tests::LoopbackFault;
using Tests::TestPopup;

namespace {

// The empty class gives these tests a suite name of their own; the back end, the view stack and
// helpers such as OpenRegister and StepUntil all come from the login fixture it derives from.
class RegisterViewTest : public Tests::LoginViewsOnLoopback {};

// Two toggles report on the first password alone, one for its length and one for its mix of
// characters. The button asks for more: both marks and a matching repeat. "abcdEF12" against
// "abcdEF13" keeps both marks on yet leaves the button off, while " abcdEF12" against "abcdEF12 "
// passes, so outer spaces don't count in the comparison.
TEST_F(RegisterViewTest, ThePasswordMarksDecideTheRegisterButton) {
    struct Case {
        const char* name;
        const char* pass;
        const char* repeat;
        bool length;
        bool pattern;
        bool button;
    };
    const Case cases[] = {
        {"eight characters of the three kinds", "abcdEF12", "abcdEF12", true, true, true},
        {"no capital", "abcdef12", "abcdef12", true, false, false},
        {"four characters of the three kinds", "aB1c", "aB1c", false, true, false},
        {"equal but for surrounding spaces", " abcdEF12", "abcdEF12 ", true, true, true},
        {"different", "abcdEF12", "abcdEF13", true, true, false},
    };
    RegisterView* view = OpenRegister();
    ASSERT_NE(view, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One view serves all the rows, so both fields are set in each round; a repeat left over
        // from the row before would decide the button.
        view->_passwordInputField->InputField()->SetText(c.pass);
        view->_repeatPasswordInputField->InputField()->SetText(c.repeat);
        run.Steps(1);
        EXPECT_EQ(view->_passwordCondition1->isOn(), c.length);
        EXPECT_EQ(view->_passwordCondition2->isOn(), c.pattern);
        EXPECT_EQ(view->_registerButton->interactable(), c.button);
    }
}

TEST_F(RegisterViewTest, TheNextButtonFollowsTheAddressPattern) {
    RegisterView* view = OpenRegister();
    ASSERT_NE(view, nullptr);
    for (const auto& [email, valid] : std::vector<std::pair<std::string, bool>>{
             {"", false}, {"ann", false}, {"ann@mail", false}, {"Ann.Lee@mail.test", true}}) {
        SCOPED_TRACE(email);
        view->_emailInputField->SetText(email);
        run.Steps(1);
        EXPECT_EQ(view->_nextButton->interactable(), valid);
        EXPECT_EQ(view->CheckValidEmail(email), valid);
    }
}

// The test runs one player's path in a single view: a taken address, then a free one, the password
// step, the sign-up request, the alert and finally the login view. Each part starts from the state
// the part before it left.
TEST_F(RegisterViewTest, ARefusedAddressIsNotCheckedTwiceAndAFreeOneLeadsToTheRegistration) {
    backEnd.RouteJson("POST", "/v1/auth/vederire/check-email", 200, "email_taken");
    RegisterView* view = OpenRegister();
    ASSERT_NE(view, nullptr);
    view->_emailInputField->SetText("Ann@Mail.test");
    view->CheckEmail();
    ASSERT_TRUE(StepUntil([&] { return view->errorText->text() == "#EMAIL_ALREADY_REGISTERED"; }));
    // The address has not changed since it was refused, so this second check sends nothing. The
    // five steps give a second request time to show up before the count is compared with 1.
    view->CheckEmail();
    run.Steps(5);
    EXPECT_EQ(RequestsTo("/v1/auth/vederire/check-email").size(), 1u);
    EXPECT_FALSE(view->OnPasswordStep());

    // The same path now answers that the address is free. The new text in the field is what lets
    // CheckEmail ask the back end again.
    backEnd.RouteJson("POST", "/v1/auth/vederire/check-email", 200, "email_OK");
    backEnd.RouteJson("POST", "/v1/auth/vederire/sign-up", 200, R"({"ok":true})");
    view->_emailInputField->SetText("New@Mail.test");
    view->CheckEmail();
    ASSERT_TRUE(StepUntil([&] { return view->OnPasswordStep(); }));
    view->_passwordInputField->InputField()->SetText("abcdEF12");
    view->_repeatPasswordInputField->InputField()->SetText("abcdEF12");
    run.Steps(1);
    ASSERT_TRUE(view->_registerButton->interactable());
    // The listener is added before the button is pressed, so the notice about the pending mail
    // can't slip by unheard.
    std::vector<std::string> pendingMails;
    manager->analytics()->AddSetLocalPendingConfirmationMailConnector(
        [&](const std::string& mail) { pendingMails.push_back(mail); });
    view->_registerButton->onClick.Invoke();
    // The body is read only after the request has arrived; until then the list is empty and index
    // 0 would be out of range.
    ASSERT_TRUE(StepUntil([&] { return !RequestsTo("/v1/auth/vederire/sign-up").empty(); }));
    const std::string body = RequestsTo("/v1/auth/vederire/sign-up")[0].body;
    EXPECT_NE(body.find(R"("email":"new@mail.test")"), std::string::npos);
    EXPECT_NE(body.find(R"("avatarIdx":0)"), std::string::npos);
    // The e-mail-sent alert, then the login view blocked until the address is confirmed, the address
    // filled in.
    ASSERT_TRUE(StepUntil([&] {
        TestPopup* alert = Alert();
        return alert && alert->gameObject()->activeInHierarchy();
    }));
    EXPECT_EQ(Alert()->Text(1), "#POP_EMAIL_SENT_DESCRIPTION");
    EXPECT_TRUE(data->hasPendingConfirm());
    // The address awaits its confirmation in the mobile analytics.
    EXPECT_EQ(pendingMails, (std::vector<std::string>{"new@mail.test"}));
    UIEvents::OnAlertOk.Invoke();
    run.Steps(2);
    EXPECT_EQ(views->CurrentType(), ViewTypes::LOGIN);
    auto* login = dynamic_cast<LoginView*>(views->Current());
    ASSERT_NE(login, nullptr);
    // A hidden close button and a hidden fedPanel are how the blocked state shows on the login
    // view.
    EXPECT_FALSE(login->closeButton->gameObject()->activeSelf());
    // The login field keeps the capitals as typed; the lower-cased form appears in the request
    // body and in the analytics notice.
    EXPECT_EQ(login->emailField->text(), "New@Mail.test");
    EXPECT_FALSE(login->fedPanel->activeSelf());
}

}  // namespace

namespace {

// Opened from the wallet tab the view offers no way to the login; from elsewhere it does.
TEST_F(RegisterViewTest, TheLoginButtonFollowsTheOwnerTheViewWasOpenedBy) {
    View* wallet = views->GetView(ViewTypes::LAYOUT_WALLET);
    ASSERT_NE(wallet, nullptr);
    RegisterView* view = OpenRegister(wallet);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->_loginButton->gameObject()->activeSelf());
    EXPECT_TRUE(view->_backButton->gameObject()->activeSelf());
    // The view opened from the wallet is closed and two steps are run before the second opening,
    // so the second result comes from the null owner and not from the first opening.
    views->ForceClose();
    run.Steps(2);
    view = OpenRegister(nullptr);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->_loginButton->gameObject()->activeSelf());
}

}  // namespace
