/*
 * Exercises the wallet popup from opening to closing: the amounts it works out, the parts it
 * shows, the payment route a charge takes, how the methods are fetched and selected, and what
 * follows a deposit or an error. The requests recorded by the loopback back end tell which route
 * was taken. Several tests close and reopen the popup to show that nothing from one opening leaks
 * into the next. Player state such as the deposit flag lives in `data` and does carry over between
 * openings, so tests set or reset it where it matters.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Server/ServerBankCallsJson.h"
#include "Engine/Native/PaymentPlugins.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Toggle.h"
#include "Tests/Code/Wallet/WalletViewFixture.h"

namespace Tests {
namespace {

using VEDErire::DepositWalletPanel;

class WalletViewTest : public WalletLobby {};

TEST_F(WalletViewTest, TheAmountsTableTruncatesTheBonusAndCountsTheFriendCodeAndTheSeasonPass) {
    // The inputs are the payment and whether a friend code worth 5 USD has been redeemed; the
    // strings are the texts expected on screen.
    struct Case {
        const char* name;
        float amount, bonus;
        const char* type;
        bool friendCode;
        const char *bonusText, *bonusLine, *fullTitle, *balance;
        bool seasonPass;
    };
    // The fraction of the bonus is dropped, so 12.9 counts as 12 and the first balance is 100 + 20
    // + 12 = 132. A friend code adds 5 more: 137 with the bonus, and 100 + 20 + 5 = 125 without
    // it. A season pass does not add the 20 paid, only the bonus: 100 + 3 = 103.
    const Case cases[] = {
        {"bonus 12.9", 20, 12.9f, "", false, "+$12", "$12", "", "$132", false},
        {"no bonus", 20, 0, "", false, "", "$0", "$20", "$120", false},
        {"friend code with bonus", 20, 12.9f, "", true, "+$12", "$5 + 12#BONUS_CASH", "", "$137", false},
        {"friend code without bonus", 20, 0, "", true, "", "+$5", "$20", "$125", false},
        {"season pass", 20, 3, "SEASON_PASS", false, "+$3", "$3", "", "$103", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Balance and friend code sit in shared player data, so both are set anew for each row.
        // Otherwise the code from the fourth row would still be there for the season pass row.
        SetBalance(100);
        data->m_friendCodeBonushCash.reset();
        if (c.friendCode) {
            VEDErire::ServerBankCallsJson::RedeemCodeDataResult code;
            code.code = "FRIEND5";
            code.amount = 5;
            code.currency = "USD";
            data->m_friendCodeBonushCash = code;
        }
        WalletView* wallet = Open({std::any(Payment(c.amount, c.bonus, c.type))});
        ASSERT_NE(wallet, nullptr);
        EXPECT_EQ(OnScreen(), PopupTypes::WALLET);
        DepositWalletPanel* panel = wallet->_depositWalletPanel.Get();
        ASSERT_NE(panel, nullptr);
        if (c.bonus > 0) {
            EXPECT_EQ(TextOf(wallet->_bonusAmountText), c.bonusText);
        }
        EXPECT_EQ(Line(panel->BonusAmountSubPanel()), c.bonusLine);
        EXPECT_EQ(Line(panel->DepositAmountSubPanel()), "$20");
        // The deposit is written into one of two titles: the full title when there is no bonus,
        // the other one beside the bonus text when there is. A friend code alone does not count as
        // a bonus here, so the fourth row still uses the full title.
        EXPECT_EQ(TextOf(wallet->_depositAmountFullTitle), c.fullTitle);
        EXPECT_EQ(TextOf(wallet->_depositAmountTitle), c.bonus > 0 ? "$20" : "");
        EXPECT_EQ(Line(panel->NewBalanceSubPanel()), c.balance);
        EXPECT_EQ(Shown(wallet->_seasonPassObject), c.seasonPass);
        EXPECT_EQ(Shown(wallet->_headerAmountObject), !c.seasonPass);
        EXPECT_EQ(wallet->_bonusBackground->activeSelf(), c.bonus > 0);
        pops()->ForceClose(false);
        run.Steps(2);
    }
}

TEST_F(WalletViewTest, TheOfferBannerShowsForOfferTypesOnly) {
    // SEASON_PASS and STARTER-PACK also begin with S, so their rows would fail if the type "S"
    // were matched as a prefix instead of as a whole.
    for (const auto& [type, banner] :
         std::vector<std::pair<std::string, bool>>{{"", false},
                                                   {"IO", true},
                                                   {"S", true},
                                                   {"SEASON_PASS", false},
                                                   {"DEPOSIT-ROULETTE", false},
                                                   {"NOFTD-DEPOSIT-ROULETTE", false},
                                                   {"STARTER-PACK", false},
                                                   {"DEPOSIT-PLAN", false}}) {
        SCOPED_TRACE(type);
        WalletView* wallet = Open({std::any(Payment(10, 2, type))});
        EXPECT_EQ(Shown(wallet->_offerBanner), banner);
        pops()->ForceClose(false);
        run.Steps(2);
    }
}

TEST_F(WalletViewTest, AnEmptyTypeIsChargedAsDefaultWithTheSessionBodyKeys) {
    RouteSession();
    WalletView* wallet = Open({std::any(Payment(15, 0, ""))});
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(WalletView::GetPaymentType(), "DEFAULT");
    Click(wallet->_chargeButton);
    ASSERT_TRUE(StepUntil([&] { return !RequestsTo(SESSION).empty(); }));
    // ordered_json keeps the keys in the order they were sent, so the comparison below checks
    // order as well as names. Plain nlohmann::json would sort them.
    const nlohmann::ordered_json body = nlohmann::ordered_json::parse(RequestsTo(SESSION)[0].body);
    std::vector<std::string> keys;
    for (auto it = body.begin(); it != body.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"uuid", "paymentId", "friendCode", "promoCode", "amount",
                                              "paymentMethod"}));
    // The payment type travels as the promo code, so the empty type shows up here as "DEFAULT".
    EXPECT_EQ(body["promoCode"], "DEFAULT");
    EXPECT_EQ(body["paymentId"], "pay-1");
    EXPECT_EQ(body["friendCode"], "");
    // Nothing was tapped but the charge button, so this is the method the group selected by itself
    // on opening.
    EXPECT_EQ(body["paymentMethod"], "paypalaccount");
    // The value is not known beforehand, so only its presence is checked.
    EXPECT_FALSE(body["uuid"].get<std::string>().empty());
}

TEST_F(WalletViewTest, TheChargeFollowsBraintreeThenApplePayThenTheSelectedMethod) {
    RouteSession();
    backEnd.RouteJson("GET", BRAINTREE_TOKEN, 200, "plain-token");
    backEnd.RouteJson("GET", APPLE_INFO, 200, R"({"amount":15,"currency":"USD","payId":"ap"})");
    // Braintree among the player's providers wins over any selected method.
    data->GetPlayerData().paymentsMethods = {"braintree"};
    WalletView* wallet = Open({std::any(Payment(15, 0))});
    // Apple Pay is switched on and its route and the session route both answer, so the empty
    // request lists below show that braintree takes precedence, not that the others were
    // unavailable.
    wallet->_isApplePay = true;
    // The drop-in's start tells the mobile analytics, which notes whether it is a first deposit.
    std::vector<std::string> mobileEvents;
    int firstDepositChecks = 0;
    manager->analytics()->AddSendMobileAnalyticsEventConnector(
        [&](const std::string& name) { mobileEvents.push_back(name); });
    manager->analytics()->AddCheckFirstDepositConnector([&] { ++firstDepositChecks; });
    Click(wallet->_chargeButton);
    ASSERT_TRUE(StepUntil([&] { return !RequestsTo(BRAINTREE_TOKEN).empty(); }));
    EXPECT_EQ(mobileEvents, (std::vector<std::string>{"Deposits"}));
    EXPECT_EQ(firstDepositChecks, 1);
    EXPECT_TRUE(RequestsTo(APPLE_INFO).empty());
    EXPECT_TRUE(RequestsTo(SESSION).empty());
    // Lets the drop-in's remaining work run before the next part changes the providers and clears
    // the request log.
    run.Steps(4);

    // Apple Pay selected, no braintree.
    data->GetPlayerData().paymentsMethods = {};
    backEnd.ClearRequests();
    wallet->_isApplePay = true;
    // Enters the choice of route directly, without a click on the charge button.
    wallet->CreditCardProcess();
    ASSERT_TRUE(StepUntil([&] { return !RequestsTo(APPLE_INFO).empty(); }));
    EXPECT_TRUE(RequestsTo(SESSION).empty());

    // Otherwise the selected method's page: the card.
    backEnd.ClearRequests();
    wallet->_isApplePay = false;
    wallet->_payButtonsGroup->SelectPayMethod(Method::Card);
    wallet->CreditCardProcess();
    ASSERT_TRUE(StepUntil([&] { return !RequestsTo(SESSION).empty(); }));
    // PayPal is what the group selects on opening, so "creditcard" shows that the selection is
    // read when the charge is made.
    EXPECT_EQ(nlohmann::json::parse(RequestsTo(SESSION).back().body)["paymentMethod"], "creditcard");
}

TEST_F(WalletViewTest, AutomaticModeChargesAtOnceWithTheContentHidden) {
    RouteSession();
    // The second argument turns automatic mode on. No click follows, so the page that opens below
    // can only come from the opening itself.
    WalletView* wallet = Open({std::any(Payment(15, 0)), std::any(true)});
    ASSERT_NE(wallet, nullptr);
    EXPECT_TRUE(wallet->_automaticMode);
    // The content is hidden by its alpha.
    EXPECT_FLOAT_EQ(wallet->_contentPanel->alpha(), 0.f);
    EXPECT_TRUE(StepUntil([&] { return Engine::InAppWebView::IsOpen(); }));

    // Closing the popup takes its page along, so that the next opening is not dropped.
    pops()->ForceClose(false);
    run.Steps(2);
    EXPECT_FALSE(Engine::InAppWebView::IsOpen());
    EXPECT_FALSE(data->IsWebViewOpen);
    wallet = Open({std::any(Payment(15, 0))});
    // The flag was left out this time, so the popup must fall back to manual mode and make its
    // content visible again.
    EXPECT_FALSE(wallet->_automaticMode);
    EXPECT_FLOAT_EQ(wallet->_contentPanel->alpha(), 1.f);
}

// The group reports its own first selection: that report must not start a payment, though a tap
// on the already selected method does.
TEST_F(WalletViewTest, OnlyATapOnTheSelectedMethodStartsTheWebPayment) {
    RouteSession();
    WalletView* wallet = Open({std::any(Payment(15, 0))});
    ASSERT_NE(wallet, nullptr);
    // These frames give a wrongly started payment time to send its request; without them the empty
    // list below would prove little.
    run.Steps(4);
    EXPECT_EQ(wallet->_payButtonsGroup->Selected(), Method::PayPal);
    EXPECT_TRUE(RequestsTo(SESSION).empty()) << "a payment started without a tap";

    // Button 1 is the card and button 0 is PayPal. PayPal is selected at this point, so the first
    // tap only moves the selection and the second one pays.
    Click(wallet->_payButtonsGroup->_payMethodButtons[1]->_button);  // card: a new selection
    run.Steps(4);
    EXPECT_TRUE(RequestsTo(SESSION).empty());
    Click(wallet->_payButtonsGroup->_payMethodButtons[1]->_button);  // card again
    ASSERT_TRUE(StepUntil([&] { return !RequestsTo(SESSION).empty(); }));
    EXPECT_EQ(nlohmann::json::parse(RequestsTo(SESSION)[0].body)["paymentMethod"], "creditcard");
}

TEST_F(WalletViewTest, BackAndCompletionActionsBelongToOneOpening) {
    int backs = 0;
    int completions = 0;
    WalletView* wallet = Open(
        {std::any(Payment(15, 0)), std::any(false), std::any(std::function<void()>([&] { ++completions; }))},
        [&] { ++backs; });
    ASSERT_NE(wallet, nullptr);
    Click(wallet->_backButton);
    run.Steps(2);
    EXPECT_EQ(backs, 1);

    // This opening passes neither a back action nor a completion action, so anything that runs
    // from here on would be left over from the first one.
    wallet = Open({std::any(Payment(15, 0))});
    EXPECT_FALSE(wallet->_transactionComplete);
    Click(wallet->_backButton);
    run.Steps(2);
    EXPECT_EQ(backs, 1) << "the first opening's back action ran again";
    EXPECT_EQ(OnScreen(), "");
    // The first opening was left by the back button before it completed. A count of 0 shows that
    // its completion action went with it.
    wallet->ShowTransactionComplete();
    EXPECT_EQ(completions, 0);
}

TEST_F(WalletViewTest, AnEmptyMethodListIsAskedThreeTimesThenTheCardIsOffered) {
    backEnd.RouteJson("GET", METHODS, 200, R"({"availablePaymentMethods":[]})");
    // Clears the methods already held in the player data, so the popup has to ask the back end.
    data->PaymentMethods().clear();
    // Open is not used, because it steps frames until the methods are configured, while this test
    // has to follow each ask on the way there.
    pops()->ShowWalletPopUp({std::any(Payment(15, 0))}, {});
    WalletView* wallet = Wallet();
    ASSERT_NE(wallet, nullptr);
    // Each ask after an empty answer waits out the transport's repeat window; the clock runs
    // only while no answer is on its way, so a late answer still gets its second.
    for (std::size_t asked = 1; asked <= 3; ++asked) {
        ASSERT_TRUE(Tests::StepUntilIoAnswered(
            run, [&] { return RequestsTo(METHODS).size() >= asked; }, std::chrono::seconds(20),
            Tests::FrameRunner::FRAME))
            << asked;
        run.RunFor(1.1);
    }
    ASSERT_TRUE(StepUntil([&] { return wallet->_payButtonsGroup->IsConfigured(); }));
    // A further 1.1 seconds would reveal a fourth ask, so the count of 3 below is final and not
    // just the count so far.
    run.RunFor(1.1);
    EXPECT_EQ(RequestsTo(METHODS).size(), 3u);
    EXPECT_EQ(wallet->_payButtonsGroup->GetSelectedPayMethod(), "creditcard");
    // PayPal's button is hidden because the fallback offers the card alone.
    EXPECT_FALSE(Shown(wallet->_payButtonsGroup->_payMethodButtons[0]));
    EXPECT_TRUE(Shown(wallet->_payButtonsGroup->_payMethodButtons[1]));
    // No loading request may stay open after the three empty answers, or the indicator would keep
    // showing.
    EXPECT_EQ(loading.Requests(), 0);
}

TEST_F(WalletViewTest, AGuestEndsOnRegistrationAndAPlayerRefreshesTheWalletTab) {
    int refreshes = 0;
    WalletView::RefreshWalletTabAfterDeposit = [&] { ++refreshes; };
    int whereTo = 0;
    // A guest: no refresh token.
    WalletView* wallet = Open({std::any(Payment(15, 0))});
    wallet->WhereToGoAction = [&] { ++whereTo; };
    // Called directly, so the test covers the choice of destination without a payment before it.
    wallet->CheckWhereToGO();
    run.Steps(2);
    EXPECT_EQ(whereTo, 1);
    // The action is cleared once it has run, so a later opening cannot run it a second time.
    EXPECT_FALSE(wallet->WhereToGoAction);
    EXPECT_EQ(views()->CurrentType(), ViewTypes::REGISTER);
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(OnScreen(), "");

    // A registered player on the wallet tab.
    data->GetLocalData()->SetRefreshToken("refresh", false);
    views()->OpenView(ViewTypes::LAYOUT_WALLET, true, false);
    run.Steps(2);
    wallet = Open({std::any(Payment(15, 0))});
    wallet->CheckWhereToGO();
    run.Steps(2);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(views()->CurrentType(), ViewTypes::LAYOUT_WALLET);
}

TEST_F(WalletViewTest, ACompletedDepositShowsSuccessThenLeavesAfterTheClaim) {
    int completions = 0;
    WalletView* wallet = Open(
        {std::any(Payment(15, 0)), std::any(false), std::any(std::function<void()>([&] { ++completions; }))});
    // Without a refresh token the player would count as a guest, and the flow would lead to
    // registration.
    data->GetLocalData()->SetRefreshToken("refresh", false);
    std::vector<std::pair<std::string, float>> transactions;
    manager->analytics()->AddSendMobileAnalyticsTransactionConnector(
        [&](const std::string& currency, float value) { transactions.emplace_back(currency, value); });
    // Stands in the flow where a successful result would arrive, so no page or push message is
    // needed.
    wallet->ShowTransactionComplete();
    // The deposit reaches the mobile analytics with the payment's currency and amount.
    ASSERT_EQ(transactions.size(), 1u);
    EXPECT_EQ(transactions[0].first, WalletView::CurrentPayment()->currency);
    EXPECT_EQ(transactions[0].second, 15.f);
    EXPECT_TRUE(wallet->_successPayment);
    EXPECT_TRUE(data->GetDepositDone());
    EXPECT_EQ(completions, 1);
    // After success the claim button takes the place of both the charge button and the back
    // button, so the player can neither pay again nor step back.
    EXPECT_TRUE(Shown(wallet->_successButton));
    EXPECT_FALSE(Shown(wallet->_chargeButton));
    EXPECT_FALSE(Shown(wallet->_backButtonObject));
    EXPECT_EQ(TextOf(wallet->_depositWalletPanel->_depositPanelTitle), "#WALLET_INFO_SUCCESS");
    // The two waits bracket the moment the popup leaves by itself: it is still up after 1.5
    // seconds and gone after 2.2 seconds and two frames.
    run.RunFor(1.5);
    EXPECT_EQ(OnScreen(), PopupTypes::WALLET);
    run.RunFor(0.7);
    run.Steps(2);
    EXPECT_EQ(OnScreen(), "");
}

TEST_F(WalletViewTest, ARestrictedTerritoryErrorShowsItsOwnText) {
    WalletView* wallet = Open({std::any(Payment(15, 0))});
    // The first string is the text to show and the second is the raw answer. The message inside
    // the raw answer is looked at first: the restricted territory code replaces the text, while
    // "card_declined" further down leaves the server's words in place.
    wallet->ShowError({"The server's own words", R"({"message":"payment_restricted_territory"})"});
    run.Steps(2);
    EXPECT_EQ(OnScreen(), PopupTypes::ALERT);
    EXPECT_EQ(AlertTitle(), "#OPS");
    EXPECT_EQ(AlertText(), "#PAYMENT_RESTRICTED_TERRITORY");

    pops()->ForceClose(false);
    run.Steps(2);
    wallet = Open({std::any(Payment(15, 0))});
    wallet->ShowError({"The server's own words", R"({"message":"card_declined"})"});
    run.Steps(2);
    EXPECT_EQ(AlertText(), "The server's own words");
}

TEST_F(WalletViewTest, TheTermsToggleDrivesTheChargeButtonAndShowsUntilTheFirstDeposit) {
    WalletView* wallet = Open({std::any(Payment(15, 0))});
    EXPECT_TRUE(Shown(wallet->_termsBlock));
    // Switching off first makes the later switch to on a real change, whatever state the toggle
    // opened in.
    wallet->_zuvContactTermsToggle->SetIsOn(false);
    EXPECT_FALSE(wallet->_chargeButton->interactable());
    wallet->_zuvContactTermsToggle->SetIsOn(true);
    EXPECT_TRUE(wallet->_chargeButton->interactable());
    // The flag is stored in the player data, not in the popup, so it takes effect on the next
    // opening.
    data->SetDepositDone();
    pops()->ForceClose(false);
    run.Steps(2);
    wallet = Open({std::any(Payment(15, 0))});
    EXPECT_FALSE(Shown(wallet->_termsBlock));
}

}  // namespace
}  // namespace Tests
