/*
 * Feeds made-up redemption results straight into the code popup, without a server, and checks what
 * follows from them. Depending on the type, a result is kept as a friend or promo code, starts the
 * coin animation or is merely reported, and refusals become error texts. The popup's two callbacks
 * append to lists that grow over a test, so later checks see earlier results too. The last two
 * tests turn to the wallet's promo code panel and its button.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Code/Core/EventsManager.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/Widgets/BonusCashAnimationController.h"
#include "Code/Wallet/BonusCashPopup.h"
#include "Code/Wallet/LayoutWalletHelpers.h"
#include "Code/Wallet/PromoCodeButton.h"
#include "Code/Wallet/PromoCodePanel.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Wallet/WalletTabFixture.h"

using namespace VEDErire;
using Result = ServerBankCallsJson::RedeemCodeDataResult;

namespace {

class PromoCodeTest : public Tests::WalletTabFixture {
protected:
    void SetUp() override {
        WalletTabFixture::SetUp();
        popup = Engine::Instantiate(BonusCashPopup::PlaceholderTemplate(), ui->transform())
                    ->GetComponent<BonusCashPopup>();
        popup->Init();
        // A friend's code arrives through the first callback, the bonus, promo and unknown types
        // through the second. Both lambdas write into this fixture.
        popup->OnEnteredCode = [this](const Result& r) { entered.push_back(r.code); };
        popup->OnEnteredCodeError = [this](bool error) { errors.push_back(error); };
    }

    // The balances are given as real, bonus, fake. Their numbers all differ, so a check can tell
    // which one was read: 3 is the old real balance, 40 the old fake one and 45 the new fake one.
    static Result Redeemed(const std::string& type, const std::string& currencyType, float amount) {
        Result r;
        r.code = "CODE";
        r.type = type;
        r.currencyType = currencyType;
        r.currency = "EUR";
        r.amount = amount;
        r.before = {3, 1, 40};
        r.after = {0, 2, 45};
        r.payments = {Pay("p9", 90)};
        r.offers = {Pay("o9", 9)};
        return r;
    }

    BonusCashAnimationController& Animation() const { return *popup->_cashAnimationController.Get(); }

    BonusCashPopup* popup = nullptr;
    std::vector<std::string> entered;
    std::vector<bool> errors;
};

}  // namespace

TEST_F(PromoCodeTest, AFriendsCodeIsKeptForTheNextDepositAndTheWalletTakesTheAnswer) {
    PlayerBalance balance;
    // 7 and 12 occur nowhere in the redeemed result, so finding them afterwards proves that the
    // old values were kept and not replaced.
    balance.real = 7;
    balance.stars = 12;
    Data()->SetPlayerBalance(balance, false);
    int walletEvents = 0;
    // The handler holds a reference to a local counter, so it must be removed before the test
    // returns. Removing it right after the call also limits the count to that one call.
    const auto id = EventsManager::OnWalletDataLoaded.Add([&] { ++walletEvents; });
    popup->OnRedeemCodeSent(true, Redeemed("friendShareCode", "B", 5), "");
    EventsManager::OnWalletDataLoaded.Remove(id);
    EXPECT_EQ(walletEvents, 1);
    ASSERT_TRUE(Data()->friendCodeBonushCash());
    EXPECT_EQ(Data()->friendCodeBonushCash()->code, "CODE");
    EXPECT_EQ(entered, std::vector<std::string>{"CODE"});
    EXPECT_EQ(Data()->GetWalletData().payments[0].id, "p9");
    EXPECT_EQ(Data()->GetWalletData().offers[0].id, "o9");
    // after.real is 0: the current real balance stays; the others come from after; stars are kept.
    EXPECT_FLOAT_EQ(Data()->GetBalance()->real, 7);
    EXPECT_FLOAT_EQ(Data()->GetBalance()->bonus, 2);
    EXPECT_FLOAT_EQ(Data()->GetBalance()->fake, 45);
    EXPECT_FLOAT_EQ(Data()->GetBalance()->stars, 12);
    EXPECT_FALSE(popup->IsRedeeming());
}

// The currency type chooses the starting balance. "F" begins at before.fake, 40, and "R" at
// before.real, 3; the target is the redeemed amount, not the new balance.
TEST_F(PromoCodeTest, ABonusCodeFliesCoinsFromTheOldBalanceOfItsCurrency) {
    popup->OnRedeemCodeSent(true, Redeemed("bonusCode", "F", 5), "");
    EXPECT_EQ(popup->_quantityText.Get()->text(),
              AppTextStyles::GetTextWithEmoji(5, "gg", true, false, true));
    EXPECT_TRUE(Animation().gameObject()->activeSelf());
    EXPECT_EQ(Animation().CurrencyAnimationType(), "F");
    EXPECT_FLOAT_EQ(Animation().m_targetAmountToAnim, 5);
    EXPECT_FLOAT_EQ(Animation().m_currentAmount, 40);
    // The flag is true although the code was accepted, so it must not be read as a sign of
    // failure.
    EXPECT_EQ(errors, std::vector<bool>{true});

    popup->OnRedeemCodeSent(true, Redeemed("bonusCode", "R", 10), "");
    // For real money the label is the currency's symbol followed by the amount; for "F" it was the
    // amount with an emoji.
    EXPECT_EQ(popup->_quantityText.Get()->text(),
              WalletTab::Symbol(StringUtilities::ChangeToDollar("EUR")) + "10");
    EXPECT_FLOAT_EQ(Animation().m_currentAmount, 3);
    // A bonus code takes effect at once and is not kept as a friend's code for a later deposit.
    EXPECT_FALSE(Data()->friendCodeBonushCash());
}

TEST_F(PromoCodeTest, APromoCodeIsKeptAndAnUnknownTypeReportsNoError) {
    popup->OnRedeemCodeSent(true, Redeemed("promoCode", "R", 1), "");
    ASSERT_TRUE(Data()->promoCode());
    EXPECT_EQ(Data()->promoCode()->type, "promoCode");
    popup->OnRedeemCodeSent(true, Redeemed("other", "R", 1), "");
    // The true comes from the promo code and the false from the unknown type, in the order of the
    // calls.
    EXPECT_EQ(errors, (std::vector<bool>{true, false}));
    const auto& sent = manager->analytics()->sent();
    ASSERT_FALSE(sent.empty());
    // The event of the unknown type is the newest, so an unrecognised type is still tracked, under
    // the name the server gave it.
    EXPECT_EQ(sent.back().eventName, "PromoCode");
    EXPECT_EQ(sent.back().properties, (VEDErire::AnalyticsProperties{
                                          {"Code", "CODE"}, {"Type", "other"}, {"CurrencyType", "R"}}));
}

// The reason is looked up by exact text. Anything outside the five known ones, even an empty JSON
// object, falls back to the general error.
TEST_F(PromoCodeTest, RefusalsShowTheirErrorText) {
    const std::pair<const char*, const char*> table[] = {
        {"code_already_used", "#CODE_ALREADY_USED"},
        {"max_uses_code", "#PROMOCODE_MAX_USES"},
        {"not_active_code", "#PROMOCODE_NOT_ACTIVE"},
        {"expired_code", "#PROMOCODE_NO_LONGER_ACTIVE"},
        {"invalid_code", "#PROMOCODE_NOT_EXITS"},
        {"OTHER", "#ERROR_GENERAL"},
        {"{}", "#ERROR_GENERAL"},
    };
    // One popup takes all the refusals in turn, so each text has to replace the one before it.
    for (const auto& [code, key] : table) {
        SCOPED_TRACE(code);
        popup->OnRedeemCodeSent(false, std::nullopt, code);
        EXPECT_EQ(popup->_errorText.Get()->text(), key);
        EXPECT_TRUE(popup->_errorText.Get()->gameObject()->activeSelf());
        ASSERT_TRUE(popup->_inputBackground.Get()->sprite());
        EXPECT_EQ(popup->_inputBackground.Get()->sprite()->name, "FIELD ERROR");
    }
    // An empty error is the way to clear one: the label is hidden and the field gets its normal
    // sprite back.
    popup->SetError("");
    EXPECT_FALSE(popup->_errorText.Get()->gameObject()->activeSelf());
    EXPECT_EQ(popup->_inputBackground.Get()->sprite()->name, "FIELD");
}

TEST_F(PromoCodeTest, AnEmptyCodeIsNotSent) {
    popup->_codeInput.Get()->SetText("");
    popup->GoAccept();
    EXPECT_EQ(popup->_errorText.Get()->text(), "#EMPTY_PROMO_CODE");
    // Not redeeming right after the tap shows that the empty code was stopped before any request
    // began.
    EXPECT_FALSE(popup->IsRedeeming());
}

TEST_F(PromoCodeTest, TheAnimationHidesTheDialogsElements) {
    popup->ChangeViewElementsVisibility(false);
    EXPECT_FALSE(popup->_title.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(popup->_acceptButton.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(popup->_codeInput.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(popup->closeButton.Get()->gameObject()->activeSelf());
    // The background is switched through its image component, while the elements above are
    // switched through their game objects.
    EXPECT_FALSE(popup->_backgroundImage.Get()->enabled());
    popup->ChangeViewElementsVisibility(true);
    EXPECT_TRUE(popup->_backgroundImage.Get()->enabled());
    EXPECT_EQ(popup->_title.Get()->text(), "#POPUP_PROMO_CODE");
}

// A player without an e-mail counts as a guest. The same button is tapped twice with only the
// e-mail changed, so that alone decides between the question to register and the code popup.
TEST_F(PromoCodeTest, AGuestIsAskedToRegisterAndAPlayerGetsTheCodePopup) {
    Engine::GameObject* go = Engine::Instantiate(PromoCodePanel::PlaceholderTemplate(), ui->transform());
    PromoCodePanel* panel = go->GetComponent<PromoCodePanel>();
    panel->SetUpPanelSection({});
    PromoCodeButton* button = panel->_promoCodeButton.Get();
    EXPECT_EQ(button->_codePromoText.Get()->text(), "#POP_INSERT_CODE_TITLE");

    Data()->GetPlayerData().email.clear();
    button->_promoCodeButton.Get()->onClick.Invoke();
    EXPECT_EQ(ConfirmText(1), "#ONLY_REGISTERED");
    EXPECT_EQ(ConfirmText(2), "#REGISTER");
    // The guest's tap must leave no journal entry; the one expected later then belongs to the
    // player's tap.
    EXPECT_EQ(JournalCount("Init Bonus Code"), 0);

    Data()->GetPlayerData().email = "p@test";
    button->_promoCodeButton.Get()->onClick.Invoke();
    run.Steps(3);
    EXPECT_EQ(JournalCount("Init Bonus Code"), 1);

    button->ChangeCodeButtonText({});
    EXPECT_EQ(button->_codePromoText.Get()->text(), "#FRIEND_SHARE_CODE_BONUS_CASH");
    EXPECT_TRUE(button->_tic_icon.Get()->activeSelf());
    // False leaves the friend code's text in place and true brings the invitation to type a code
    // back. These are the two values the popup's error callback reports.
    button->ChangeCodeButtonTextError(false);
    EXPECT_EQ(button->_codePromoText.Get()->text(), "#FRIEND_SHARE_CODE_BONUS_CASH");
    button->ChangeCodeButtonTextError(true);
    EXPECT_EQ(button->_codePromoText.Get()->text(), "#POP_INSERT_CODE_TITLE");
}

// The same panel is asked before and after the build type changes, so the answer has to be worked
// out at each call and not remembered from the first.
TEST_F(PromoCodeTest, TheCodeSectionExistsOnlyWithoutPayments) {
    PromoCodePanel* panel = Engine::Instantiate(PromoCodePanel::PlaceholderTemplate(), ui->transform())
                                ->GetComponent<PromoCodePanel>();
    EXPECT_FALSE(panel->CheckSectionExistence({}));
    SetBuild(BUILD_TYPE::NoPayments);
    EXPECT_TRUE(panel->CheckSectionExistence({}));
}
