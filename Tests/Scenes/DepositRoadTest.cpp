#include <gtest/gtest.h>

#include <chrono>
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
#include "Engine/Net/WebRequest.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Toggle.h"
#include "Tests/Scenes/LocalBackEndAppFixture.h"
#include "Tests/Support/FakeInAppWebView.h"

using namespace VEDErire;

namespace {

constexpr const char* EMAIL = "deposit@road.test";
constexpr const char* PASSWORD = "abcdEF12";

// A card deposit from the wallet tab against the local back end, through the buttons a person
// would press: the wallet popup asks for the payment page, the in-app web view shows it, and the
// page's own button (posted here as the page's form would post it) gives the provider's outcome, which
// reaches the app on its push channel.
class DepositRoadTest : public Tests::LocalBackEndAppFixture {
protected:
    void TearDown() override {
        if (HasFailure())
            for (const auto& [type, line] : run.logs())
                if (type != Engine::LogType::Log) std::cerr << line << "\n";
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
    // The page as the web view would load it, and its buttons as its forms would post them: the
    // HTTP status of the answer.
    long OnPage(const std::string& method, const std::string& action) {
        const std::string url = page;
        std::shared_ptr<Engine::WebRequest> request =
            method == "GET" ? Engine::WebRequest::Get(url)
                            : Engine::WebRequest::Post(url + action, "", "application/x-www-form-urlencoded");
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

    EXPECT_EQ(OnPage("GET", ""), 200);
    EXPECT_EQ(OnPage("POST", "/success"), 200);
    // The pushed outcome closes the page and the pushed balance reaches the bar.
    ASSERT_TRUE(StepUntil([&] { return !web.IsOpen() && Real() == before + 10; }));
    run.RunFor(4);
    EXPECT_FLOAT_EQ(Real(), before + 10);
    EXPECT_FLOAT_EQ(BarReal(), before + 10);
    // Pressed again, the page moves nothing.
    EXPECT_EQ(OnPage("POST", "/success"), 409);
}

TEST_F(DepositRoadTest, ADeclinedPaymentShowsTheRefusalAndCreditsNothing) {
    SignInRegistered();
    if (HasFatalFailure()) return;
    OpenWalletTab();
    if (HasFatalFailure()) return;
    const float before = Real();
    WalletView* wallet = ChargeFirstPreset();
    ASSERT_NE(wallet, nullptr);

    EXPECT_EQ(OnPage("POST", "/failure"), 200);
    ASSERT_TRUE(StepUntil([&] { return !web.IsOpen(); }));
    run.RunFor(4);
    EXPECT_FLOAT_EQ(Real(), before);
    EXPECT_FLOAT_EQ(BarReal(), before);
}

}  // namespace
