/*
 * Buys a practice-money pack against the loopback back end and checks the request, the stored
 * balance, the dialogues and when the section is blocked. SetUp signs in, enters a lobby with
 * Confirm and Wallet popups and gives the section one pack. From there a test taps the pack, runs
 * the action the confirm dialogue was given and steps frames until the reply has been handled. The
 * dialogue's stored arguments are shared state: they stay until cleared, so a test clears them
 * before it waits for a new dialogue.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>

#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/Wallet/BuyGGPanel.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Tests/Code/Server/SignedCallsOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"

using namespace VEDErire;

namespace {

constexpr const char* PATH = "/v1/player/gg/purchase";

// The practice-money purchase against the loopback back end, with a test lobby's dialogues.
class BuyGGPanelOnLoopbackTest : public Tests::PairedLoadingCalls {
protected:
    void SetUp() override {
        PairedLoadingCalls::SetUp();
        SignIn("AKIDGG", "gg-secret", "gg-token");
        ui = lobby.Enter(manager, {.popups = {"Confirm", "Wallet"}});
        ASSERT_NE(ui, nullptr);
        // With keys as texts, the tests compare the key a dialogue chose and need no translation.
        Tests::UseKeysAsTexts(manager->GetLocalizationManager(),
                              {"#BUY_GG", "#BUY_GG_WITH_FUNDS", "#BUY", "#SUCCESFULL_BUY", "#ACCEPT"});
        // The refresh token, the deposit flag and 10 real against a price of 5 together lead a tap
        // to the purchase dialogue. Without them it would offer registration or a deposit instead.
        data->SetRefreshToken("refresh");
        data->GetPlayerData().depositDone = true;
        PlayerBalance balance;
        balance.real = 10;
        balance.fake = 100;
        data->SetPlayerBalance(balance, false);
        // On an active object of its own: the purchase's wait runs on the section.
        panel = Engine::Instantiate(BuyGGPanel::PlaceholderTemplate())->GetComponent<BuyGGPanel>();
        WalletData::Payments pack;
        pack.id = "gg-1";
        pack.amount = 5;
        pack.currency = "EUR";
        pack.fake = 500;
        panel->SetUp({pack});
    }

    Tests::TestPopup* Confirm() const { return Tests::PopupNamed(ui, "Confirm"); }
    // Runs the confirm button's action of the dialogue on screen.
    bool Yes() const {
        // Fewer than four arguments means that no complete dialogue is up, for example after a
        // test cleared them, so the answer is false and nothing runs.
        Tests::TestPopup* confirm = Confirm();
        if (!confirm || confirm->args.size() < 4) return false;
        // The pointer form of any_cast gives null for another type instead of throwing. The check
        // after it also refuses an action that holds nothing.
        const auto* action = std::any_cast<UIEvents::ConfirmSent>(&confirm->args[3]);
        if (!action || !*action) return false;
        (*action)();
        return true;
    }
    void Tap() { panel->_buyItems[0].Get()->DepositButton()->onClick.Invoke(); }

    Tests::TestLobby lobby{run};
    UIManager* ui = nullptr;
    BuyGGPanel* panel = nullptr;
};

}  // namespace

TEST_F(BuyGGPanelOnLoopbackTest, APurchaseStoresTheNewBalanceThenConfirmsAndUnblocksAfterTheCoins) {
    backEnd.RouteJson("POST", PATH, 200, R"({"playerId":"player-7","real":5,"fake":600})");
    Tap();
    ASSERT_EQ(Confirm()->Text(1), "#BUY_GG_WITH_FUNDS");
    ASSERT_TRUE(Yes());
    // The purchase dialogue's arguments would otherwise satisfy the later wait for the success
    // dialogue.
    Confirm()->args.clear();
    // The 600 can only come from the reply, as the player starts with 100.
    ASSERT_TRUE(StepUntil([&] { return data->GetBalance()->fake == 600; }));
    const Tests::LoopbackRequest* request = Only(PATH);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->body, R"({"paymentId":"gg-1"})");
    EXPECT_TRUE(panel->IsBlocked());
    // The success dialogue comes half a second later.
    run.RunFor(0.4);
    EXPECT_TRUE(Confirm()->args.empty());
    run.RunFor(0.2);
    ASSERT_TRUE(StepUntil([&] { return Confirm()->args.size() >= 4; }));
    EXPECT_EQ(Confirm()->Text(1), "#SUCCESFULL_BUY");
    ASSERT_TRUE(Yes());
    // The coins fly for a while before the section takes taps again.
    ASSERT_TRUE(StepUntil([&] {
        run.RunFor(0.1);
        return !panel->IsBlocked();
    }));
    // Each loading request has been released again by the end of the purchase.
    EXPECT_EQ(loading.Requests(), 0);
}

TEST_F(BuyGGPanelOnLoopbackTest, AFailedPurchaseKeepsTheBalanceAndAllowsANewTap) {
    backEnd.RouteJson("POST", PATH, 402, R"({"message":"no funds"})");
    Tap();
    ASSERT_TRUE(Yes());
    ASSERT_TRUE(StepUntil([&] { return !panel->IsBlocked(); }));
    EXPECT_FLOAT_EQ(data->GetBalance()->real, 10);
    EXPECT_FLOAT_EQ(data->GetBalance()->fake, 100);
    // The refusal is final: the purchase is not sent a second time.
    EXPECT_EQ(RequestsTo(PATH).size(), 1u);
    // After this, the text read below can only come from the second tap.
    Confirm()->args.clear();
    Tap();
    EXPECT_EQ(Confirm()->Text(1), "#BUY_GG_WITH_FUNDS");
    EXPECT_EQ(loading.Requests(), 0);
}
