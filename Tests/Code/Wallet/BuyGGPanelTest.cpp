/*
 * Checks which dialogue a tap on a practice-money pack opens, how the section blocks further taps,
 * and how packs are spread over its items. The wallet tab fixture supplies the lobby and the
 * recorded Confirm popup, and the section is created under the lobby's UI. A test sets the
 * player's state first, then sets up the packs, then taps and reads the dialogue's arguments. The
 * last test checks the balance rule on its own, without a lobby.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/UI/Localization/TextsLocalization.h"
#include "Code/Wallet/BuyGGPanel.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Wallet/WalletTabFixture.h"

using namespace VEDErire;

namespace {

class BuyGGPanelTest : public Tests::WalletTabFixture {
protected:
    void SetUp() override {
        WalletTabFixture::SetUp();
        panel = Engine::Instantiate(BuyGGPanel::PlaceholderTemplate(), ui->transform())
                    ->GetComponent<BuyGGPanel>();
    }

    // Sets the three things the dialogue depends on: registration, through the refresh token, the
    // first deposit and the balance. The bonus is a part of the real amount, not an addition to
    // it.
    void Player(bool registered, bool depositDone, float real, float bonus) {
        Data()->SetRefreshToken(registered ? "refresh" : "");
        Data()->GetPlayerData().depositDone = depositDone;
        PlayerBalance balance;
        balance.real = real;
        balance.bonus = bonus;
        Data()->SetPlayerBalance(balance, false);
    }

    static WalletData::Payments Pack(const std::string& id, float price, float gg, bool withBonus) {
        WalletData::Payments pack = Pay(id, price);
        pack.fake = gg;
        pack.payableWithBonus = withBonus;
        return pack;
    }

    void Tap(int index) {
        panel->_buyItems[static_cast<std::size_t>(index)].Get()->DepositButton()->onClick.Invoke();
    }

    BuyGGPanel* panel = nullptr;
};

}  // namespace

TEST_F(BuyGGPanelTest, TheDialogueFollowsRegistrationFirstDepositAndUsableBalance) {
    // Each case runs with 10 real, of which 4 are bonus. A pack not payable with bonus can use 10
    // - 4 = 6, so a price of 6 passes and 7 does not. A pack payable with bonus can use all 10, so
    // 7 passes.
    struct Case {
        const char* name;
        bool registered, deposit;
        float price;
        bool withBonus;
        const char* description;
        const char* button;
        // Whether the section still refuses taps while the dialogue is up. Among these cases, only
        // the one with too little money releases it at once.
        bool staysBlocked;
    } cases[] = {
        {"guest", false, true, 6, false, "#ONLY_REGISTERED", "#REGISTER", true},
        {"usable 6 pays 6", true, true, 6, false, "#BUY_GG_WITH_FUNDS", "#BUY", true},
        {"usable 10 pays 6", true, true, 6, true, "#BUY_GG_WITH_FUNDS", "#BUY", true},
        {"usable 6 lacks 7", true, true, 7, false, "#BUY_GG_WITH_MONEY", "#ACCEPT", false},
        {"usable 10 pays 7", true, true, 7, true, "#BUY_GG_WITH_FUNDS", "#BUY", true},
        {"no deposit yet", true, false, 1, true, "#BUY_GG_WITH_MONEY", "#ACCEPT", true},
    };
    // One section serves all the cases, so each pass has to end unblocked or the next tap would do
    // nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player(c.registered, c.deposit, 10, 4);
        panel->SetUp({Pack("gg-1", c.price, 250, c.withBonus)});
        Tap(0);
        EXPECT_EQ(ConfirmText(1), c.description);
        EXPECT_EQ(ConfirmText(2), c.button);
        EXPECT_EQ(panel->IsBlocked(), c.staysBlocked);
        // Leaving the dialogue lets the player tap again.
        EXPECT_TRUE(ConfirmBack());
        EXPECT_FALSE(panel->IsBlocked());
    }
}

TEST_F(BuyGGPanelTest, TheNoDepositDialogueNamesThePacksPracticeMoney) {
    auto table = std::make_shared<TextsLocalization>();
    // A table with a real placeholder is needed here, since a bare key could not show the amount.
    // The three languages hold the same text, so the result does not depend on the current one.
    table->ImportFromTSV({"KEY", "es", "en", "fr"}, {{"#BUY_GG_WITH_MONEY", "get {0}", "get {0}", "get {0}"},
                                                     {"#BUY_GG", "T", "T", "T"}});
    manager->GetLocalizationManager()->Localization = table;
    // With 100 real against a price of 1, money is no obstacle: the missing first deposit alone
    // selects this dialogue.
    Player(true, false, 100, 0);
    panel->SetUp({Pack("gg-1", 1, 250, true)});
    Tap(0);
    EXPECT_EQ(ConfirmText(1), "get 250");
    // Its button clears the flag and steps back.
    EXPECT_TRUE(ConfirmYes());
    EXPECT_FALSE(panel->IsBlocked());
}

TEST_F(BuyGGPanelTest, ASecondTapDuringTheDialogueDoesNothing) {
    Player(true, true, 10, 0);
    panel->SetUp({Pack("gg-1", 5, 100, false), Pack("gg-2", 8, 200, false)});
    Tap(0);
    // The first tap's entries go, so the count below covers the second tap alone.
    Journal().Clear();
    Tap(1);
    EXPECT_EQ(JournalCount("Populate Confirm"), 0);
    // The chosen pack is still the first. A confirm after the ignored tap therefore buys what the
    // dialogue described.
    EXPECT_EQ(panel->IndexPayment(), 0);
}

TEST_F(BuyGGPanelTest, PacksFillTheItemsThereAreAndSpareItemsHide) {
    std::vector<WalletData::Payments> five;
    for (int i = 0; i < 5; ++i)
        five.push_back(Pack("gg-" + std::to_string(i), 1.f + i, 100.f * (i + 1), true));
    panel->SetUp(five);
    for (const auto& item : panel->_buyItems) EXPECT_TRUE(item.Get()->gameObject()->activeSelf());
    // The item at index 3 shows the fourth pack: 100 * (3 + 1) = 400.
    EXPECT_EQ(panel->_buyItems[3].Get()->GGAmountText()->text(), "400");

    // Setting up again with three packs has to hide the item at index 3, which the first round had
    // shown.
    five.resize(3);
    panel->SetUp(five);
    EXPECT_TRUE(panel->_buyItems[2].Get()->gameObject()->activeSelf());
    EXPECT_FALSE(panel->_buyItems[3].Get()->gameObject()->activeSelf());
    // Its own heading, not the deposit section's.
    EXPECT_EQ(panel->_headerText.Get()->text(), "#BUY_GG");
}

TEST(BuyGGRules, UsableBalanceCountsTheBonusOnlyForPacksPayableWithIt) {
    // The flag tells whether the pack is payable with bonus: true leaves the 10 whole, false takes
    // the 4 off.
    EXPECT_FLOAT_EQ(BuyGGPanel::UsableBalance(10, 4, true), 10);
    EXPECT_FLOAT_EQ(BuyGGPanel::UsableBalance(10, 4, false), 6);
}
