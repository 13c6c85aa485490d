/*
 * These tests cover the popup for missing funds and the one that asks the player to register after
 * a deposit. The first spreads presets and offers from the stored wallet over four tiles, and a
 * tap on a tile hands its payment to the wallet. The wallet must therefore be stored before the
 * popup is made and initialised. The second closes the popups and clears their history when it is
 * confirmed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Wallet/DepositsPanelItems.h"
#include "Code/Wallet/LayoutWalletHelpers.h"
#include "Code/Wallet/NoFundsPopup.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Wallet/WalletTabFixture.h"

using namespace VEDErire;

namespace {

class NoFundsPopupTest : public Tests::WalletTabFixture {
protected:
    NoFundsPopup* Make() {
        return Engine::Instantiate(NoFundsPopup::PlaceholderTemplate(), ui->transform())
            ->GetComponent<NoFundsPopup>();
    }
    void Wallet(std::vector<WalletData::Payments> presets, std::vector<WalletData::Payments> offers) {
        WalletData wallet;
        wallet.payments = std::move(presets);
        wallet.offers = std::move(offers);
        Data()->SetWalletData(wallet, false);
    }
};

}  // namespace

TEST_F(NoFundsPopupTest, TheLastTileShowsTheOfferAndOpensTheWalletWithIt) {
    // Three presets and one offer fill the four tiles exactly, which puts the offer at index 3.
    Wallet({Pay("a", 10), Pay("b", 20, 10), Pay("c", 30)}, {Pay("offer", 15)});
    NoFundsPopup* popup = Make();
    popup->Init();
    ASSERT_EQ(popup->MyPayments().size(), 4u);
    DepositItem& offerTile = *popup->_depositItems[3].Get();
    EXPECT_TRUE(offerTile.gameObject()->activeSelf());
    offerTile.DepositButton()->onClick.Invoke();
    ASSERT_TRUE(WalletPayment());
    EXPECT_EQ(WalletPayment()->id, "offer");
    // A blank follows the plus sign here.
    const std::string euro = WalletTab::Symbol("EUR");
    EXPECT_EQ(popup->_depositItems[1].Get()->BonusDepositAmountText()->text(), "+ " + euro + "10");
    EXPECT_EQ(popup->_depositItems[1].Get()->BonusDepositText()->text(), "#WALLET_VIEW_BONIFICATION");
    EXPECT_EQ(popup->_title.Get()->text(), "#OUT_OF_FUNDS");
    const auto& sent = manager->analytics()->sent();
    // This has to be an ASSERT, because calling back() on an empty vector is undefined.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().eventName, "Insufficient_Funds");
}

TEST_F(NoFundsPopupTest, WithoutOffersTheOfferTileAndDecorationHide) {
    Wallet({Pay("a", 10), Pay("b", 20), Pay("c", 30)}, {});
    NoFundsPopup* popup = Make();
    popup->Init();
    // Three presets reach just indices 0 to 2, so the tile at index 3 has nothing to show.
    EXPECT_FALSE(popup->_depositItems[3].Get()->gameObject()->activeSelf());
    EXPECT_FALSE(popup->_offerObject.Get()->activeSelf());
    popup->_depositItems[0].Get()->DepositButton()->onClick.Invoke();
    EXPECT_EQ(WalletPayment()->id, "a");
}

TEST_F(NoFundsPopupTest, MorePaymentsThanTilesFillTheTilesAndTheTapsStayOnePerShowing) {
    // Six payments compete for four tiles. The presets come first, so index 3 holds the fourth
    // preset "d" and neither offer gets a tile.
    Wallet({Pay("a", 10), Pay("b", 20), Pay("c", 30), Pay("d", 40)}, {Pay("o1", 5), Pay("o2", 6)});
    NoFundsPopup* popup = Make();
    popup->Init();
    // The second Init stands for showing the same popup again. If it added a click handler on top
    // of the first, the single tap below would write "Populate Wallet" to the journal twice.
    popup->Init();
    for (const auto& tile : popup->_depositItems) EXPECT_TRUE(tile.Get()->gameObject()->activeSelf());
    // Clearing the journal here leaves just the entries caused by the tap.
    Journal().Clear();
    popup->_depositItems[3].Get()->DepositButton()->onClick.Invoke();
    EXPECT_EQ(WalletPayment()->id, "d");
    EXPECT_EQ(JournalCount("Populate Wallet"), 1);
}

TEST_F(NoFundsPopupTest, LeavingRegisterAfterDepositClosesEveryPopup) {
    RegisterAfterDepositPopup* popup =
        Engine::Instantiate(RegisterAfterDepositPopup::PlaceholderTemplate(), ui->transform())
            ->GetComponent<RegisterAfterDepositPopup>();
    popup->Init();
    popup->Populate({std::string("Title"), std::string("Text"), 3});
    EXPECT_EQ(popup->_titleText.Get()->text(), "Title");
    EXPECT_EQ(popup->_descriptionText.Get()->text(), "Text");
    // Populate was given no confirm text, and the label ends up empty.
    EXPECT_EQ(popup->_confirmButtonText.Get()->text(), "");
    // Init and Populate together must leave one handler on the button, or a single tap would act
    // more than once.
    EXPECT_EQ(popup->_confirmButton.Get()->onClick.Count(), 1u);

    // Something under it in the history: a force close forgets it all.
    ui->popsManager()->OpenPopup("Confirm", true, true);
    ui->popsManager()->OpenPopup("Wallet", true, true);
    // The opened popups get a few frames to enter the history. The size check that follows makes
    // sure the final emptiness is caused by the button.
    run.Steps(3);
    ASSERT_GE(ui->popsManager()->History().size(), 2u);
    popup->_confirmButton.Get()->onClick.Invoke();
    run.Steps(3);
    EXPECT_TRUE(ui->popsManager()->History().empty());
}
