/*
 * Checks the deposit section: the free amount field with its limits, the preset tiles, the
 * analytics sent on the way and the state cleared when the section is set up. A valid amount or a
 * tapped preset opens the Wallet popup with a payment, which the tests read back from the popup's
 * recorded arguments. The app currency and the platform currency differ on purpose, so a test can
 * tell which of them was used. Analytics events pile up for the whole test, so a mark separates
 * the new ones from those already sent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/ConfigAppData.h"
#include "Code/UI/Localization/TextsLocalization.h"
#include "Code/Wallet/DepositsPanel.h"
#include "Code/Wallet/DepositsPanelItems.h"
#include "Code/Wallet/LayoutWalletHelpers.h"
#include "Code/Wallet/PromoCodeButton.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Wallet/WalletTabFixture.h"

using namespace VEDErire;

namespace {

class DepositsPanelTest : public Tests::WalletTabFixture {
protected:
    void SetUp() override {
        WalletTabFixture::SetUp();
        // The configuration is loaded only when the fixture brought none, because the next lines
        // write through it.
        if (!Data()->AppConfig()) Data()->OnAppConfigDataLoaded(ConfigAppData{}, false);
        Data()->AppConfig()->currency = "EUR";
        Data()->AppConfig()->platformCurrency = "USD";
        // The upper limit for a free amount comes from the player's data; the lower one is a
        // constant of the panel.
        Data()->GetPlayerData().freeDepositLimit = 500;
        panel = Engine::Instantiate(DepositsPanel::PlaceholderTemplate(), ui->transform())
                    ->GetComponent<DepositsPanel>();
    }

    // The events sent since the mark.
    std::vector<AnalyticsConnector::SentEvent> Sent() const {
        const auto& all = manager->analytics()->sent();
        // The mark is held to the list's size, so the start can't pass the end. The result is a
        // copy and does not grow with later events.
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(mark, all.size())), all.end()};
    }
    void Mark() { mark = manager->analytics()->sent().size(); }
    int SentNamed(const std::string& name) const {
        int n = 0;
        for (const auto& e : Sent())
            if (e.eventName == name) ++n;
        return n;
    }
    FreeDepositItem& Free() const { return *panel->_freeDepositItem.Get(); }
    // Goes through the field and its button as a player would, so the panel's own reading and
    // checking of the text takes part.
    void TypeAndConfirm(const std::string& text) {
        Free().DepositInputField()->SetText(text);
        Free().ConfirmDepositButton()->onClick.Invoke();
    }

    DepositsPanel* panel = nullptr;
    std::size_t mark = 0;
};

}  // namespace

TEST_F(DepositsPanelTest, FreeAmountsWithinTheLimitsOpenTheWalletWithTheAppCurrency) {
    panel->SetUp({Pay("p1", 20)});
    // Both limits are inclusive: 20 and 500 open the wallet, 19 and 501 do not. Spaces around a
    // number are ignored, so " 30 " counts as 30, while 20.5 is refused although it lies inside
    // the range, because it is no whole number.
    struct Case {
        const char* typed;
        bool opens;
    } cases[] = {{"", false},    {"19", false},  {"20.5", false}, {"20", true},  {"500", true},
                 {"501", false}, {"abc", false}, {" 30 ", true},  {"-40", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A payment left by an earlier pass would make a refused amount look accepted.
        if (Tests::TestPopup* wallet = Popup("Wallet")) wallet->args.clear();
        Mark();
        TypeAndConfirm(c.typed);
        const auto payment = WalletPayment();
        EXPECT_EQ(payment.has_value(), c.opens);
        EXPECT_EQ(Free().ErrorText()->gameObject()->activeSelf(), !c.opens);
        // The intent event is sent only for an amount that opens the wallet.
        EXPECT_EQ(SentNamed("Deposit_Intent"), c.opens ? 1 : 0);
        // The last event is read next, and back() on an empty list is undefined.
        ASSERT_FALSE(Sent().empty());
        // The button press itself is reported for refused amounts too, and after the intent when
        // both are sent.
        EXPECT_EQ(Sent().back().eventName, "MoneyScreen");
        EXPECT_EQ(Sent().back().properties.front().first, "FreeDepositButton");
        if (payment) {
            EXPECT_EQ(payment->currency, "EUR");
            EXPECT_FLOAT_EQ(payment->amount, DepositsPanel::ReadFreeAmount(c.typed));
        }
    }
}

TEST_F(DepositsPanelTest, TheLimitMessageCarriesBothLimitsInThePlatformCurrency) {
    auto table = std::make_shared<TextsLocalization>();
    // Both placeholders stand in one text, so a single comparison covers the two limits and their
    // order.
    table->ImportFromTSV({"KEY", "es", "en", "fr"},
                         {{"#LIMIT_FREE_DEPOSIT", "{0}|{1}", "{0}|{1}", "{0}|{1}"}});
    manager->GetLocalizationManager()->Localization = table;
    const std::string dollar = WalletTab::Symbol("USD");
    EXPECT_EQ(DepositsPanel::GetConvertedLimit(20), "20 " + dollar);
    panel->SetUp({Pay("p1", 20)});
    EXPECT_FALSE(Free().ErrorText()->gameObject()->activeSelf());
    TypeAndConfirm("19");
    // The lower limit of 20 comes first, then the player's own 500. Both carry the platform's
    // symbol and not that of the app currency.
    EXPECT_EQ(Free().ErrorText()->text(), "20 " + dollar + "|500 " + dollar);
}

TEST_F(DepositsPanelTest, PresetsShowTheirBonusAndOpenTheWalletWithTheirPayment) {
    // The second preset carries a bonus of 5, the first has none.
    panel->SetUp({Pay("p1", 20), Pay("p2", 50, 5)});
    const std::string euro = WalletTab::Symbol("EUR");
    DepositItem& plain = *panel->_depositItems[0].Get();
    DepositItem& bonus = *panel->_depositItems[1].Get();
    // A tile has two layouts: one full-width amount without a bonus, or a smaller amount beside
    // the bonus. Showing one has to hide the other.
    EXPECT_TRUE(plain.DepositFullText()->gameObject()->activeSelf());
    EXPECT_FALSE(plain.DepositText()->gameObject()->activeSelf());
    EXPECT_FALSE(plain.BonusBackground()->gameObject()->activeSelf());
    EXPECT_EQ(plain.DepositFullText()->text(), euro + "20");
    EXPECT_FALSE(bonus.DepositFullText()->gameObject()->activeSelf());
    EXPECT_TRUE(bonus.BonusDepositAmountText()->gameObject()->activeSelf());
    EXPECT_EQ(bonus.DepositText()->text(), euro + "50");
    EXPECT_EQ(bonus.BonusDepositAmountText()->text(), "+" + euro + "5");
    EXPECT_EQ(bonus.BonusDepositText()->text(), "#BONUS_CASH");

    Mark();
    bonus.DepositButton()->onClick.Invoke();
    ASSERT_TRUE(WalletPayment());
    EXPECT_EQ(WalletPayment()->id, "p2");
    // Unlike an accepted free amount, a preset sends no separate intent event.
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].eventName, "MoneyScreen");
    EXPECT_EQ(Sent()[0].properties,
              (VEDErire::AnalyticsProperties{{"UpRightOfferButton", "Pressed"}}));
}

TEST_F(DepositsPanelTest, MorePresetsThanTilesFillTheTilesAndFewerHideTheRest) {
    panel->SetUp({Pay("a", 10), Pay("b", 20), Pay("c", 30), Pay("d", 40), Pay("e", 50)});
    for (const auto& item : panel->_depositItems) EXPECT_TRUE(item.Get()->gameObject()->activeSelf());
    // The tile at index 3 is bound to the fourth payment, and the fifth one has no effect on it.
    panel->_depositItems[3].Get()->DepositButton()->onClick.Invoke();
    EXPECT_EQ(WalletPayment()->id, "d");

    panel->SetUp({Pay("a", 10), Pay("b", 20), Pay("c", 30)});
    EXPECT_TRUE(panel->_depositItems[2].Get()->gameObject()->activeSelf());
    EXPECT_FALSE(panel->_depositItems[3].Get()->gameObject()->activeSelf());
    // One binding per button however often the section is set up.
    Popup("Wallet")->args.clear();
    Journal().Clear();
    // The section has been set up twice by now. A listener added each time without removing the
    // old one would open the wallet twice.
    panel->_depositItems[0].Get()->DepositButton()->onClick.Invoke();
    EXPECT_EQ(JournalCount("Populate Wallet"), 1);
}

TEST_F(DepositsPanelTest, SettingUpForgetsAnUnusedFriendCodeAndHidesTheBonusPanel) {
    // A friend code is stored before the set-up, so the check below shows that the set-up itself
    // drops it.
    ServerBankCallsJson::RedeemCodeDataResult friendCode;
    friendCode.code = "FRIEND";
    Data()->UpdateFriendCode(friendCode);
    panel->SetUp({Pay("p1", 20)});
    EXPECT_FALSE(Data()->friendCodeBonushCash());
    EXPECT_FALSE(Free().m_bonusCashPanel.Get()->activeSelf());
    Free().ActivateBonusCashPanel("+5", "BONUS");
    EXPECT_TRUE(Free().m_bonusCashPanel.Get()->activeSelf());
    // The bonus panel takes room beside the field, so the text area changes to the width kept for
    // that layout.
    EXPECT_EQ(Free().m_textArea.Get()->sizeDelta().x, Free().m_layoutWithBonus.sizeDelta.x);
    EXPECT_EQ(panel->_headerText.Get()->text(), "#WALLET_DEPOSIT_HEADER");
    EXPECT_EQ(panel->_promoCodeButton.Get()->_codePromoText.Get()->text(), "#POP_INSERT_CODE_TITLE");
}

TEST(DepositsPanelRules, TheFieldIsReadAsAWholeNumber) {
    // An empty field reads as 0, which is below the minimum and therefore refused.
    EXPECT_EQ(DepositsPanel::ReadFreeAmount(""), 0);
    // Text that is no whole number reads as one below the minimum, 19 where the minimum is 20. The
    // ordinary limit check then refuses it without a separate error path.
    EXPECT_EQ(DepositsPanel::ReadFreeAmount("20.5"), DepositsPanel::MINIMUM_FREE_DEPOSIT - 1);
    // This number does not fit a 32-bit integer. It gets the same result instead of wrapping round
    // to some acceptable amount.
    EXPECT_EQ(DepositsPanel::ReadFreeAmount("99999999999"), DepositsPanel::MINIMUM_FREE_DEPOSIT - 1);
    EXPECT_EQ(DepositsPanel::ReadFreeAmount("+25"), 25);
}
