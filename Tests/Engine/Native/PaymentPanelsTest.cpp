// The window's labelled panels of the payment stand-ins: each button gives its outcome once, on the
// main loop in a later frame, and the panel goes with it.
#include "Engine/Native/PaymentPanels.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Native/PaymentPlugins.h"
#include "Engine/Native/WebViewPlugin.h"
#include "Engine/UI/Button.h"
#include "Tests/Support/FrameRunner.h"

namespace {

// Looks the panel up by object name, "StandIn " plus its title, then compares the object names of
// the buttons beneath it. Null means either that the panel is gone or that it has no such button,
// so the checks after a close cover both.
Engine::Button* ButtonOf(const std::string& title, const std::string& name) {
    Engine::GameObject* panel = Engine::GameObject::Find("StandIn " + title);
    if (!panel) return nullptr;
    for (Engine::Button* button : panel->GetComponentsInChildren<Engine::Button>(true))
        if (button->gameObject()->name() == name) return button;
    return nullptr;
}

// Keeps each code in arrival order, so a repeated delivery shows up as a second element instead of
// overwriting the first.
class RecordingResult final : public Engine::WebViewPlugin::WebViewResultCallback {
public:
    void onResult(int result) override { results.push_back(result); }
    std::vector<int> results;
};

TEST(PaymentPanelsTest, OffUnlessTheWindowIsOpenOrATestTurnsThemOn) {
    Tests::FrameRunner run;
    EXPECT_FALSE(Engine::PaymentPanels::Enabled());
    EXPECT_FALSE(Engine::ApplePay::IsAvailable());
    // An empty request and an empty handler are enough, since only the absence of a panel is
    // checked.
    Engine::PaymentDropIn::Show({}, {});
    EXPECT_EQ(Engine::GameObject::Find("StandIn CARD DROP-IN"), nullptr)
        << "headless keeps the scripted answers";
    Engine::PaymentPanels::SetEnabled(true);
    EXPECT_TRUE(Engine::PaymentPanels::Enabled());
    // Turning the panels on is what makes Apple Pay available here; no separate availability
    // switch is set.
    EXPECT_TRUE(Engine::ApplePay::IsAvailable());
}

TEST(PaymentPanelsTest, AWebViewPanelButtonDeliversItsResultOnceAndClosingTakesThePanelAway) {
    Tests::FrameRunner run;
    Engine::PaymentPanels::SetEnabled(true);
    Engine::WebViewPlugin* plugin = Engine::WebViewPlugin::getInstance();
    auto result = std::make_shared<RecordingResult>();
    plugin->showWebViewCC("https://bank.example.test", 10, {}, {}, nullptr, result);
    Engine::Button* error = ButtonOf("PAYMENT PAGE (showWebViewCC)", "ERROR (4)");
    ASSERT_NE(error, nullptr);
    error->onClick.Invoke();
    // The panel stays until the next frame, so the button pointer is still valid and a second tap
    // is possible. It must not deliver again.
    error->onClick.Invoke();
    // The web view's result is already there before any frame has run, unlike the drop-in's answer
    // in the next test.
    EXPECT_EQ(result->results, std::vector<int>{Engine::WebViewPlugin::RESULT_ERROR});
    run.Step();
    EXPECT_EQ(ButtonOf("PAYMENT PAGE (showWebViewCC)", "ERROR (4)"), nullptr);

    plugin->showWebView("https://pay.example.test", 10, {}, {}, nullptr, result);
    ASSERT_NE(ButtonOf("PAYMENT PAGE (showWebView)", "SUCCESS (2)"), nullptr);
    // Closes from the caller's side with no button tapped; the panel again goes only with the
    // following frame.
    plugin->closeWebView();
    run.Step();
    EXPECT_EQ(ButtonOf("PAYMENT PAGE (showWebView)", "SUCCESS (2)"), nullptr);
}

TEST(PaymentPanelsTest, TheDropInAndTheSheetAnswerByTheirButtonsOnceInALaterFrame) {
    Tests::FrameRunner run;
    Engine::PaymentPanels::SetEnabled(true);
    std::vector<int> states;
    Engine::PaymentDropIn::Show({},
                                [&](const Engine::PaymentDropIn::Answer& a) { states.push_back(a.State()); });
    Engine::Button* closed = ButtonOf("CARD DROP-IN", "CLOSED (STATE 1)");
    ASSERT_NE(closed, nullptr);
    closed->onClick.Invoke();
    // The second tap lands before the queued answer has run, and still only one state may arrive.
    closed->onClick.Invoke();
    EXPECT_TRUE(states.empty()) << "never inside the tap";
    run.Step();
    EXPECT_EQ(states, std::vector<int>{Engine::PaymentDropIn::STATE_CLOSED});

    std::vector<std::string> tokens;
    Engine::ApplePay::Present({}, [&](const Engine::ApplePay::Answer& a) { tokens.push_back(a.tokenJson); });
    ButtonOf("APPLE PAY SHEET", "DISMISS THE SHEET (NOTHING SENT)")->onClick.Invoke();
    // Several frames pass, so that an answer arriving late would also be caught.
    run.Steps(3);
    EXPECT_TRUE(tokens.empty()) << "a dismissed sheet sends nothing";
    // A dismissed sheet must not block the next one: this second request gets its own panel and
    // its own token.
    Engine::ApplePay::Present({}, [&](const Engine::ApplePay::Answer& a) { tokens.push_back(a.tokenJson); });
    ButtonOf("APPLE PAY SHEET", "PAY (TOKEN BY MESSAGE)")->onClick.Invoke();
    run.Step();
    // Stops the test here on a wrong count, because the next line indexes the first token.
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_FALSE(tokens[0].empty());
}

}  // namespace
