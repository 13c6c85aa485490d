/*
 * Checks how a season pass is priced, offered and paid for, first through the popup's static
 * helpers and then in a running lobby with the popup and the wallet panel. Tests put a pass and a
 * balance into the data manager or hand the pass to the popup, then trigger a decision and look at
 * where it leads. With enough money that is not bonus cash the player is asked to confirm a
 * payment from the balance; otherwise the wallet gets a payment to make. The panel follows the
 * stored wallet data and picks up a change when the balance event is raised.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Offers/SeasonPackPopup.h"
#include "Code/Offers/SeasonPassPanel.h"
#include "Code/UI/Core/PopsManager.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Wallet/WalletTabFixture.h"

using namespace VEDErire;

namespace {

class SeasonPassTest : public Tests::WalletTabFixture {
protected:
    void SetUp() override {
        // Calling LobbyTestBase by name passes over any SetUp of the class in between, so the
        // lobby is entered just once below, with the popups these tests choose.
        LobbyTestBase::SetUp();
        Enter({.popups = {"Wallet", "Confirm"},
               .realPopups = {{PopupTypes::SEASON_PACK, SeasonPackPopup::MakeTemplate()}}});
        // With keys standing in for their texts, expected strings such as
        // "$14.99<size=75%>/#MONTH" do not depend on a language.
        Tests::UseKeysAsTexts(
            manager->GetLocalizationManager(),
            {"#MONTH", "#SEASON_PASS_TITLE", "#SEASON_PASS_MONEY", "#BUY", "#SEASON_PASS_ACTIVE"});
    }
    // The regular and the offer price differ so that a mix-up of the two shows, and the benefit is
    // listed twice so that a line count of 2 is told apart from a single line.
    static SeasonPassData Pass(bool active = false) {
        SeasonPassData pass;
        pass.type = "SEASON";
        pass.id = "pass-1";
        pass.active = active;
        pass.price = 14.99f;
        pass.offerPrice = 9.99f;
        pass.bonus = 5;
        LocalizedBenefits benefit;
        benefit.localizedBenefit = {Localization{"en", "Free entry"}};
        pass.seasonPassBenefits.benefits = {benefit, benefit};
        return pass;
    }
    void HavePass(const SeasonPassData& pass) {
        WalletData wallet;
        wallet.seasonPass = pass;
        manager->GetDataManager()->SetWalletData(wallet, false);
    }
    void SetMoney(bool depositDone, float real, float bonus) {
        DataManager* data = manager->GetDataManager();
        data->GetPlayerData().depositDone = depositDone;
        PlayerBalance balance;
        balance.real = real;
        balance.bonus = bonus;
        data->SetPlayerBalance(balance, false);
    }
    // The popup is opened first and then given the pass, with a few frames for it to settle. The
    // result is null if the popup is missing or of another type, so callers assert on it before
    // use.
    SeasonPackPopup* OpenPack(const SeasonPassData& pass) {
        PopsManager* pops = ui->popsManager();
        pops->OpenPopup(PopupTypes::SEASON_PACK, true, true);
        pops->Populate({std::any(pass)});
        run.Steps(3);
        return dynamic_cast<SeasonPackPopup*>(pops->GetPopup(PopupTypes::SEASON_PACK));
    }
};

}  // namespace

// The bonus is contained in the real amount and is taken off first: 20 - 12 = 8 does not cover
// 9.99, while 20 - 10 = 10 does. Exactly 9.99 is enough. Without a deposit even 500 does not pay
// from the balance.
TEST(SeasonPassDecision, TheBalanceWithoutBonusCashMustCoverTheOfferPrice) {
    struct Case {
        bool depositDone;
        float real, bonus;
        bool fromBalance;
    } cases[] = {{true, 20, 12, false},
                 {true, 20, 10, true},
                 {false, 20, 10, false},
                 {false, 500, 0, false},
                 {true, 9.99f, 0, true}};
    for (const Case& c : cases)
        EXPECT_EQ(SeasonPackPopup::PaysFromBalance(c.depositDone, c.real, c.bonus, 9.99f), c.fromBalance)
            << c.depositDone << " " << c.real << " " << c.bonus;
}

TEST(SeasonPassPrices, EachPriceIsFollowedByTheSmallerMonth) {
    EXPECT_EQ(SeasonPackPopup::MonthlyPrice(14.99f, "month"), "$14.99<size=75%>/month");
    EXPECT_EQ(SeasonPackPopup::MonthlyPrice(9.99f, "month"), "$9.99<size=75%>/month");
}

TEST_F(SeasonPassTest, ThePopupListsTheBenefitsAndBothPrices) {
    SeasonPackPopup* popup = OpenPack(Pass());
    ASSERT_NE(popup, nullptr);
    run.Step();
    EXPECT_EQ(popup->_offersPanel.Get()->childCount(), 2);
    EXPECT_EQ(popup->_realOfferText.Get()->text(), "$14.99<size=75%>/#MONTH");
    EXPECT_EQ(popup->_realPrizeText.Get()->text(), "$9.99<size=75%>/#MONTH");
    // Opened again, the lines are made anew rather than added.
    popup->Populate({std::any(Pass())});
    run.Step();
    EXPECT_EQ(popup->_offersPanel.Get()->childCount(), 2);
}

TEST_F(SeasonPassTest, BonusCashThatLeavesTooLittleSendsThePlayerToTheWallet) {
    SetMoney(true, 20, 12);
    SeasonPackPopup* popup = OpenPack(Pass());
    ASSERT_NE(popup, nullptr);
    popup->DecideWhereToGo();
    run.Steps(3);
    // The wallet must receive the offer price, not the regular 14.99, along with the id and bonus
    // of the pass the popup was showing.
    const std::optional<WalletData::Payments> payment = WalletPayment();
    ASSERT_TRUE(payment);
    EXPECT_EQ(payment->id, "pass-1");
    EXPECT_EQ(payment->currency, "USD");
    EXPECT_FLOAT_EQ(payment->amount, 9.99f);
    EXPECT_FLOAT_EQ(payment->bonus, 5);
    // An empty text means that no confirmation was filled in beside the wallet payment.
    EXPECT_EQ(ConfirmText(1), "");
}

TEST_F(SeasonPassTest, EnoughRealMoneyAsksToPayFromTheBalance) {
    SetMoney(true, 20, 10);
    SeasonPackPopup* popup = OpenPack(Pass());
    ASSERT_NE(popup, nullptr);
    popup->DecideWhereToGo();
    run.Steps(3);
    ASSERT_NE(Popup("Confirm"), nullptr);
    EXPECT_EQ(ConfirmText(0), "#SEASON_PASS_TITLE");
    EXPECT_EQ(ConfirmText(1), "#SEASON_PASS_MONEY");
    // Asking is all that happens so far: no wallet payment is prepared while the confirmation is
    // open.
    EXPECT_FALSE(WalletPayment());
}

TEST_F(SeasonPassTest, ThePanelShowsTheHeldPassAsSoonAsTheBalanceIsStored) {
    HavePass(Pass(false));
    Engine::GameObject* go = Engine::Instantiate(SeasonPassPanel::PlaceholderTemplate(), ui->transform());
    auto* panel = go->GetComponent<SeasonPassPanel>();
    ASSERT_TRUE(panel->CheckSectionExistence({}));
    // SetUpPanelSection gets the inactive pass, which shows the full offer and hides the redeemed
    // state.
    panel->SetUpPanelSection(manager->GetDataManager()->GetWalletData());
    EXPECT_TRUE(panel->_fullSeassonPass.Get()->activeSelf());
    EXPECT_FALSE(panel->_redeemedSeasonPass.Get()->activeSelf());

    HavePass(Pass(true));
    // Storing the active pass is followed by the balance event, and the panel must swap its two
    // states from that alone, without a second SetUpPanelSection.
    EventsManager::OnBalanceLoaded.Invoke();
    EXPECT_FALSE(panel->_fullSeassonPass.Get()->activeSelf());
    EXPECT_TRUE(panel->_redeemedSeasonPass.Get()->activeSelf());

    panel->OpenSeassonPopUp();
    run.Steps(3);
    auto* popup = dynamic_cast<SeasonPackPopup*>(ui->popsManager()->GetPopup(PopupTypes::SEASON_PACK));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->Shown());
    // The popup must be given the pass as now stored. The one from the first set-up was inactive
    // and would fail here.
    EXPECT_TRUE(popup->Shown()->active);
}

TEST_F(SeasonPassTest, APassWithoutTypeHidesTheSection) {
    Engine::GameObject* go = Engine::Instantiate(SeasonPassPanel::PlaceholderTemplate(), ui->transform());
    auto* panel = go->GetComponent<SeasonPassPanel>();
    SeasonPassData untyped = Pass();
    // Only the type is cleared while id, prices and benefits stay, so it is the type that decides
    // whether the section exists.
    untyped.type.clear();
    HavePass(untyped);
    EXPECT_FALSE(panel->CheckSectionExistence({}));
    // The same rule for data read from JSON, where the type key is absent instead of being cleared
    // by hand.
    const std::optional<WalletData> parsed =
        Engine::Json::FromJson<WalletData>(R"({"seasonPass":{"active":false,"price":14.99}})");
    ASSERT_TRUE(parsed);
    manager->GetDataManager()->SetWalletData(*parsed, false);
    EXPECT_FALSE(panel->CheckSectionExistence({}));
    // A complete pass brings the section back, which shows that the refusals above came from the
    // type and not from the set-up.
    HavePass(Pass());
    EXPECT_TRUE(panel->CheckSectionExistence({}));
}
