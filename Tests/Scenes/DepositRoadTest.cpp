#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include "Code/Account/LoginView.h"
#include "Code/Account/RegisterView.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/WebsocketsWrapper.h"
#include "Code/UI/Animations/TextNumberAnimationController.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Popups/AlertPopup.h"
#include "Code/UI/Shell/LayoutNavigator.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Code/UI/Widgets/NavigationBarItem.h"
#include "Code/UI/Widgets/PasswordInputField.h"
#include "Code/Wallet/DepositsPanel.h"
#include "Code/Wallet/DepositsPanelItems.h"
#include "Code/Wallet/LayoutWallet.h"
#include "Code/Wallet/LayoutWalletSectionController.h"
#include "Code/Wallet/WalletView.h"
#include "Code/Wallet/WebViewPanel.h"
#include "Engine/Native/PaymentPanels.h"
#include "Engine/Net/WebRequest.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/Window/Window.h"
#include "Tests/Scenes/LocalBackEndAppFixture.h"
#include "Tests/Support/FakeInAppWebView.h"
#include "Tests/Support/PixelCounts.h"
#include "Tests/Support/UiDriver.h"

using namespace VEDErire;

namespace {

constexpr const char* EMAIL = "deposit@road.test";
constexpr const char* PASSWORD = "abcdEF12";

// A card deposit from the wallet tab against the local back end, through the buttons a person
// would press: the wallet popup asks for the payment page, the in-app web view reads it and draws
// its forms as buttons, and the page's own button gives the provider's outcome, which reaches the
// app on its push channel.
class DepositRoadTest : public Tests::LocalBackEndAppFixture {
protected:
    void SetUp() override {
        LocalBackEndAppFixture::SetUp();
        // As in the window: the web view reads its pages.
        Engine::PaymentPanels::SetEnabled(true);
    }
    void TearDown() override {
        if (HasFailure())
            for (const auto& [type, line] : run.logs())
                if (type != Engine::LogType::Log) std::cerr << line << "\n";
        Engine::PaymentPanels::SetEnabled(std::nullopt);
        LocalBackEndAppFixture::TearDown();
    }
    bool StepUntil(const std::function<bool()>& condition) {
        return Tests::StepUntilIoAnswered(run, condition, std::chrono::seconds(120),
                                          Tests::FrameRunner::FRAME);
    }
    static float Real() {
        DataManager* data = Data();
        return data && data->GetBalance() ? data->GetBalance()->real : -1;
    }
    // The number the top bar's real-money panel shows.
    static float BarReal() {
        LayoutManager* layout = Ui() ? Ui()->layoutManager() : nullptr;
        CoinsBar* bar = layout ? layout->GetCoinsBar() : nullptr;
        TextNumberAnimationController* text = bar ? bar->RealText() : nullptr;
        return text ? text->GetCurrentNumber() : -1;
    }
    // The first run's guest leaves an e-mail and a password and signs in with them: a deposit of a
    // registered player stays in the wallet.
    void SignInRegistered() {
        ASSERT_NE(StartAndSignIn(), nullptr);
        Views()->OpenRegister(nullptr);
        ASSERT_TRUE(StepUntil([] { return dynamic_cast<RegisterView*>(Views()->Current()) != nullptr; }));
        auto* registration = dynamic_cast<RegisterView*>(Views()->Current());
        registration->_emailInputField->SetText(EMAIL);
        registration->CheckEmail();
        ASSERT_TRUE(StepUntil([&] { return registration->OnPasswordStep(); }));
        registration->_passwordInputField->InputField()->SetText(PASSWORD);
        registration->_repeatPasswordInputField->InputField()->SetText(PASSWORD);
        run.Steps(1);
        registration->_registerButton->onClick.Invoke();
        ASSERT_TRUE(StepUntil([] {
            auto* alert = dynamic_cast<AlertPopup*>(Pops()->Current());
            return alert && alert->gameObject()->activeInHierarchy();
        }));
        dynamic_cast<AlertPopup*>(Pops()->Current())->_confirmButton->onClick.Invoke();
        ASSERT_TRUE(StepUntil([] { return dynamic_cast<LoginView*>(Views()->Current()) != nullptr; }));
        auto* login = dynamic_cast<LoginView*>(Views()->Current());
        // Typing takes a person longer than the window in which a repeated read is dropped.
        run.RunFor(ServerDataManager::REPEAT_WINDOW_SECONDS + 1);
        login->emailField->SetText(EMAIL);
        login->passField->SetText(PASSWORD);
        login->loginButton->onClick.Invoke();
        ASSERT_TRUE(StepUntil([] {
            DataManager* data = Data();
            VEDErire::ZUVManager* manager = VEDErire::ZUVManager::Instance();
            VEDErire::WebsocketsWrapper* push = manager ? manager->GetWebsocketsWrapper() : nullptr;
            return data->logged && data->IsRegisteredUser() &&
                   Views()->CurrentType() == ViewTypes::LAYOUT_PLAY && push && !push->IsClosed() &&
                   !push->IsOpenning();
        }));
        run.Steps(3);
    }
    void OpenWalletTab() {
        auto* bar = Ui()->GetComponentInChildren<LayoutNavigator>(true);
        ASSERT_NE(bar, nullptr);
        NavigationBarItem* item = bar->GetNavigationItem(ViewTypes::LAYOUT_WALLET);
        ASSERT_NE(item, nullptr);
        item->ButtonItem->onClick.Invoke();
        ASSERT_TRUE(StepUntil([] { return Views()->CurrentType() == ViewTypes::LAYOUT_WALLET; }));
    }
    // The first preset's tile ("deposit-10"), the popup's terms and its charge button: the page
    // opens in the in-app web view.
    WalletView* ChargeFirstPreset() {
        auto* tab = dynamic_cast<LayoutWallet*>(Views()->GetView(ViewTypes::LAYOUT_WALLET));
        EXPECT_NE(tab, nullptr);
        if (!tab) return nullptr;
        DepositsPanel* deposits = nullptr;
        EXPECT_TRUE(StepUntil([&] {
            LayoutWalletSectionController* sections = tab->LayoutWalletSectionController();
            deposits = sections ? sections->DepositPanelSection() : nullptr;
            return deposits && !deposits->_depositItems.empty() && deposits->_depositItems[0].Get() &&
                   deposits->_depositItems[0]->DepositButton();
        }));
        if (!deposits) return nullptr;
        deposits->_depositItems[0]->DepositButton()->onClick.Invoke();
        EXPECT_TRUE(StepUntil([] { return CurrentPopup() == PopupTypes::WALLET; }));
        auto* wallet = dynamic_cast<WalletView*>(Pops()->Current());
        EXPECT_NE(wallet, nullptr);
        if (!wallet) return nullptr;
        if (Engine::Toggle* terms = wallet->_zuvContactTermsToggle.Get()) terms->SetIsOn(true);
        EXPECT_TRUE(
            StepUntil([&] { return wallet->_chargeButton.Get() && wallet->_chargeButton->interactable(); }));
        wallet->_chargeButton->onClick.Invoke();
        EXPECT_TRUE(StepUntil([&] { return web.IsOpen() && web.Url().find("/pay/") != std::string::npos; }));
        page = web.Url();
        return wallet;
    }
    // The in-app web view of the wallet popup.
    static Engine::InAppWebView* View(WalletView* wallet) {
        WebView* panel = wallet ? wallet->_webView.Get() : nullptr;
        return panel ? panel->_webViewObject.Get() : nullptr;
    }
    // The button the view drew for the page's form with this label, once the page has been read.
    Engine::Button* PageButton(WalletView* wallet, const std::string& label) {
        Engine::Button* found = nullptr;
        EXPECT_TRUE(StepUntil([&] {
            Engine::InAppWebView* view = View(wallet);
            if (!view || !view->page()) return false;
            for (Engine::Button* button : view->gameObject()->GetComponentsInChildren<Engine::Button>()) {
                Engine::Text* text = button->GetComponentInChildren<Engine::Text>();
                if (text && text->text() == label) found = button;
            }
            return found != nullptr;
        })) << label;
        return found;
    }
    // A tap on the button where it is drawn.
    void Press(Engine::Button* button) {
        ASSERT_NE(button, nullptr);
        Tests::UiDriver(run).Click(button->gameObject());
    }
    // A form of the page posted once more, as a second tap on a page still shown would: the HTTP
    // status of the answer.
    long PostAgain(const std::string& action) {
        std::shared_ptr<Engine::WebRequest> request =
            Engine::WebRequest::Post(action, "", "application/x-www-form-urlencoded");
        request->SendWebRequest();
        EXPECT_TRUE(StepUntil([&] { return request->isDone(); }));
        const long status = request->responseCode();
        request->Dispose();
        return status;
    }

    Tests::FakeInAppWebView web;
    std::string page;  // the payment page's address as the web view opened it
};

TEST_F(DepositRoadTest, ACardDepositThroughThePaymentPageCreditsTheBalanceBar) {
    SignInRegistered();
    if (HasFatalFailure()) return;
    OpenWalletTab();
    if (HasFatalFailure()) return;
    const float before = Real();
    WalletView* wallet = ChargeFirstPreset();
    ASSERT_NE(wallet, nullptr);

    Engine::InAppWebView* view = View(wallet);
    ASSERT_NE(view, nullptr);
    Engine::Button* pay = PageButton(wallet, "Pay");
    ASSERT_NE(pay, nullptr);
    ASSERT_TRUE(view->page());
    EXPECT_EQ(view->page()->title, "Payment of 10.00 EUR");
    const std::string action = view->page()->forms.at(0).action;
    EXPECT_EQ(action, page + "/success");
    Press(pay);
    // The pushed outcome closes the page and the pushed balance reaches the bar.
    ASSERT_TRUE(StepUntil([&] { return !web.IsOpen() && Real() == before + 10; }));
    EXPECT_EQ(web.Opened().back(), action);
    run.RunFor(4);
    EXPECT_FLOAT_EQ(Real(), before + 10);
    EXPECT_FLOAT_EQ(BarReal(), before + 10);
    // Posted again, the form moves nothing.
    EXPECT_EQ(PostAgain(action), 409);
    run.RunFor(4);
    EXPECT_FLOAT_EQ(Real(), before + 10);
}

TEST_F(DepositRoadTest, ADeclinedPaymentShowsTheRefusalAndCreditsNothing) {
    SignInRegistered();
    if (HasFatalFailure()) return;
    OpenWalletTab();
    if (HasFatalFailure()) return;
    const float before = Real();
    WalletView* wallet = ChargeFirstPreset();
    ASSERT_NE(wallet, nullptr);

    Press(PageButton(wallet, "Decline"));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(StepUntil([&] { return !web.IsOpen(); }));
    EXPECT_EQ(web.Opened().back(), page + "/failure");
    run.RunFor(4);
    EXPECT_FLOAT_EQ(Real(), before);
    EXPECT_FLOAT_EQ(BarReal(), before);
    // The declined payment is settled: its Pay form moves nothing either.
    EXPECT_EQ(PostAgain(page + "/success"), 409);
    run.RunFor(4);
    EXPECT_FLOAT_EQ(Real(), before);
}

// The payment page as the window shows it inside the wallet popup: the light page over the
// popup's web-view rectangle, its title and its two buttons with their labels, drawn at the
// window's size.
TEST_F(DepositRoadTest, ThePaymentPageDrawsItsTitleAndItsTwoButtonsInsideTheView) {
    SignInRegistered();
    if (HasFatalFailure()) return;
    OpenWalletTab();
    if (HasFatalFailure()) return;
    WalletView* wallet = ChargeFirstPreset();
    ASSERT_NE(wallet, nullptr);
    Engine::Button* pay = PageButton(wallet, "Pay");
    Engine::Button* decline = PageButton(wallet, "Decline");
    ASSERT_TRUE(pay && decline);
    run.Steps(2);

    const Engine::InAppWebView::Frame frame = web.Frame();
    ASSERT_GT(frame.width, 200);
    ASSERT_GT(frame.height, 400);
    const Engine::Rect inside{frame.x, frame.y, frame.width, frame.height};
    const auto drawnAt = [](Engine::Button* button) {
        return Engine::RectTransformUtility::ScreenRect(
            dynamic_cast<Engine::RectTransform*>(button->transform()));
    };
    const Engine::Rect payRect = drawnAt(pay), declineRect = drawnAt(decline);
    for (const Engine::Rect& r : {payRect, declineRect}) {
        EXPECT_GE(r.x, inside.x);
        EXPECT_LE(r.xMax(), inside.xMax());
        EXPECT_GE(r.y, inside.y);
        EXPECT_LE(r.yMax(), inside.yMax());
    }
    EXPECT_LT(declineRect.yMax(), payRect.y) << "Decline below Pay, apart";

    Engine::Window& window = Engine::Window::Get();
    const Engine::Texture2D& shot = window.RenderToTexture();
    // The page's light ground, the buttons' blue and their white labels.
    EXPECT_GT(Tests::Matching(shot, inside, {247, 247, 250, 255}), frame.width * frame.height / 2) << "page";
    for (const Engine::Rect& r : {payRect, declineRect}) {
        EXPECT_GT(Tests::Matching(shot, r, {77, 115, 204, 255}), r.width * r.height / 2) << "button";
        EXPECT_GT(Tests::Light(shot, r), 100) << "label";
    }
    // The title's dark glyphs above the buttons.
    const Engine::Rect titleBand{inside.x, payRect.yMax(), inside.width, inside.yMax() - payRect.yMax()};
    EXPECT_GT(Tests::Matching(shot, titleBand, {51, 56, 77, 255}, 40), 200) << "title";
    if (const char* keep = std::getenv("ZUV_KEEP_SHOT"))
        window.SaveScreenshot(std::string(keep) + "-payment-page.png");
    EXPECT_TRUE(window.SaveScreenshot((scratch.Path() / "payment-page.png").string()));
}

}  // namespace
