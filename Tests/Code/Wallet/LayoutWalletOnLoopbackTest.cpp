/*
 * These tests reload the wallet tab over a loopback back end and check which wallet data the
 * rebuilt sections show. The fixture signs in, stores a wallet with one preset and initialises the
 * tab, so a deposits panel stands before a test starts. Each test then routes an answer for the
 * player path, asks the tab to refresh and steps until the old deposits panel is gone. A failed
 * answer must leave the held data on show, while a good one must replace it.
 */
#include <gtest/gtest.h>

#include <string>

#include "Code/Core/DataManager.h"
#include "Code/Core/WalletRecords.h"
#include "Code/Wallet/BuyGGPanel.h"
#include "Code/Wallet/DepositsPanel.h"
#include "Code/Wallet/LayoutWallet.h"
#include "Code/Wallet/LayoutWalletSectionController.h"
#include "Engine/Core/GameObject.h"
#include "Tests/Code/Server/SignedCallsOnLoopback.h"

using namespace VEDErire;

namespace {

constexpr const char* PLAYER = "/v1/player";

// The wallet tab reloading the player record from the loopback back end.
class LayoutWalletOnLoopbackTest : public Tests::SignedCallsOnLoopback {
protected:
    void SetUp() override {
        SignedCallsOnLoopback::SetUp();
        SignIn("AKIDTAB", "tab-secret", "tab-token");
        WalletData wallet;
        WalletData::Payments preset;
        preset.id = "held";
        preset.amount = 20;
        wallet.payments = {preset};
        // The wallet has to be stored before Init, because the first build reads it. Without the
        // preset there would be no deposits panel for Rebuilt to watch.
        data->SetWalletData(wallet, false);
        tab = Engine::Instantiate(LayoutWallet::PlaceholderTemplate())->GetComponent<LayoutWallet>();
        tab->Init();
        controller = tab->LayoutWalletSectionController();
        ASSERT_NE(controller->DepositPanelSection(), nullptr);
    }

    // Waits until the list has been built again: the panel of the last build is gone.
    bool Rebuilt() {
        // The reference goes empty when the old panel is destroyed, so call this right after the
        // refresh and while a deposits panel exists. With none standing, the condition would hold
        // at once and prove nothing.
        const Engine::Ref<DepositsPanel> before = controller->DepositPanelSection();
        return StepUntil([&] { return !before.Get(); });
    }

    LayoutWallet* tab = nullptr;
    LayoutWalletSectionController* controller = nullptr;
};

}  // namespace

TEST_F(LayoutWalletOnLoopbackTest, AFailedReloadStillRebuildsFromTheHeldWalletData) {
    backEnd.RouteJson("GET", PLAYER, 500, R"({"message":"down"})");
    tab->RefreshScrollView();
    ASSERT_TRUE(Rebuilt());
    ASSERT_NE(controller->DepositPanelSection(), nullptr);
    EXPECT_EQ(controller->DepositPanelSection()->MyPayments().at(0).id, "held");
    EXPECT_EQ(RequestsTo(PLAYER).size(), 1u);
    // The rebuilt video-rewards section asks for its list behind the blocker; nothing stays up.
    EXPECT_TRUE(StepUntil([&] { return loading.Requests() == 0; }));
}

TEST_F(LayoutWalletOnLoopbackTest, AReloadAfterADepositShowsTheNewWalletData) {
    // The empty payments list must take the deposits section away, and the single paymentsGG entry
    // must keep the practice section in slot 1.
    backEnd.RouteJson("GET", PLAYER, 200,
                      R"({"playerId":"player-7","real":30,"fake":5,)"
                      R"("payments":[],"paymentsGG":[{"id":"gg-1","amount":1,"fake":100}]})");
    tab->RefreshScrollViewAfterDeposit();
    ASSERT_TRUE(Rebuilt());
    run.Steps(2);
    EXPECT_EQ(controller->DepositPanelSection(), nullptr);
    // The static_cast below does no checking of its own, so it relies on slot 1 belonging to the
    // practice section and on this assertion that the slot is filled.
    ASSERT_TRUE(controller->Panels()[1].Get());
    EXPECT_EQ(static_cast<BuyGGPanel*>(controller->Panels()[1].Get())->MyPayments().at(0).id, "gg-1");
    EXPECT_FLOAT_EQ(data->GetBalance()->real, 30);
}
