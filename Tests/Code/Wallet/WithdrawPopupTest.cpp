// "Withdraw": the two-decimal cut, the limit lines, the press order, the methods, the pending
// withdrawal and its cancel, the refusal paths and the build without payments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/ConfigAppData.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Server/ErrorManager.h"
#include "Engine/Native/Browser.h"
#include "Engine/UI/Toggle.h"
#include "Tests/Code/Wallet/WithdrawFixture.h"

using namespace VEDErire;

namespace {

// Adds the two things most tests here share: counting the analytics of a press and getting back
// from an alert to a freshly loaded popup.
class WithdrawPopupTest : public Tests::WithdrawFixture {
protected:
    // Matches the name and the single property exactly, so an event with an additional property is
    // not counted. The count runs from the start of the recorded list, which is why the expected
    // numbers below go up with every press.
    int TryEvents() const {
        int count = 0;
        for (const auto& sent : manager->analytics()->sent())
            if (sent.eventName == "Withdraw_Try" && sent.properties.size() == 1 &&
                sent.properties[0] == std::pair<std::string, VEDErire::AnalyticsValue>{"When", "TRUE"})
                ++count;
        return count;
    }
    // Acknowledges the alert on top; "Withdraw" comes back and loads again.
    void Acknowledge() {
        auto* alert = dynamic_cast<AlertPopup*>(pops->Current());
        // A failing ASSERT returns from this helper only; the calling test goes on.
        ASSERT_NE(alert, nullptr);
        alert->_confirmButton->onClick.Invoke();
        ASSERT_NE(pops->Current(), alert);
        // The reload puts the server's values back into the popup. A test that changes fields such
        // as numMatchesPlayed has to change them again after this call.
        Settle();
    }
};

// The cut works on the typed text, so the player's own decimal sign stays and nothing is rounded:
// "10.129" becomes "10.12", where rounding would give 10.13. An unfinished "7," is left alone so
// that typing can go on.
TEST(WithdrawAmountCutTest, TheThirdDecimalIsCutNeverCarried) {
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {{"12.345", "12.34"}, {"10.129", "10.12"}, {"0,999", "0,99"}, {"7,5", "7,5"},
                 {"7,", "7,"},        {"12", "12"},        {"3.10", "3.10"},  {".456", ".45"}};
    for (const Case& c : cases)
        EXPECT_EQ(WithdrawPopup::FormatWithdrawTwoDecimals(c.typed), c.shown) << c.typed;
    EXPECT_FLOAT_EQ(WithdrawPopup::ShownAmount(10.12f), 10.12f);
    // 12.125 has an exact binary form, so this is a true tie. Rounding half up would show 12.13,
    // more than the amount itself.
    EXPECT_FLOAT_EQ(WithdrawPopup::ShownAmount(12.125f), 12.12f) << "halfway goes to the even cent";
}

// Covers the texts filled in by the load first, then what each typed amount does to the field, the
// stored amount, the button and the extra line.
TEST_F(WithdrawPopupTest, TheFieldIsCutAndCheckedAgainstTheServersLimits) {
    WithdrawPopup* popup = Open(Info());
    ASSERT_NE(popup, nullptr);
    const std::string symbol = popup->CurrencySymbol();
    EXPECT_FALSE(symbol.empty());
    EXPECT_EQ(Shown(popup->m_amountPaypal), "amount (" + symbol + ")");
    EXPECT_EQ(Shown(popup->MoneyAvailablePaypal), symbol + "50");
    EXPECT_EQ(Shown(popup->BonusWithdrawPaypal), symbol + "40");
    EXPECT_EQ(popup->minMatchesToWithdraw, 3) << "3.9 is truncated";
    EXPECT_EQ(popup->numMatchesPlayed, 5);
    EXPECT_EQ(Shown(popup->m_withdrawPaypal), "#RETIRAR");
    // Nothing is typed yet, so there is no amount to send and the button starts blocked.
    EXPECT_FALSE(popup->WithdrawPaypalButton->interactable());

    // Both limits are inclusive: 10 and 40 enable the button, 9.99 and 40.01 do not. "12.345" is
    // cut before it is stored, so the amount is 12.34 as well. The minimum line carries the
    // currency symbol and the maximum line does not.
    struct Case {
        const char* typed;
        const char* field;
        float amount;
        bool enabled;
        std::string line;  // empty: the extra line is hidden
    } cases[] = {{"12.345", "12.34", 12.34f, true, ""},
                 {"7,5", "7,5", 7.5f, false, "Min: 10" + symbol},
                 {"7,", "7,", 7.f, false, "Min: 10" + symbol},
                 {"10", "10", 10.f, true, ""},
                 {"40", "40", 40.f, true, ""},
                 {"9.99", "9.99", 9.99f, false, "Min: 10" + symbol},
                 {"40.01", "40.01", 40.01f, false, "Max: 40"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(popup, c.typed);
        EXPECT_EQ(popup->WithdrawPaypalInput->text(), c.field);
        EXPECT_FLOAT_EQ(popup->currentWithdrawPaypal, c.amount);
        EXPECT_EQ(popup->WithdrawPaypalButton->interactable(), c.enabled);
        EXPECT_EQ(popup->MainButtonStyle(), c.enabled ? "Blue Button" : "Blocked Button");
        // The line shows only when a limit is broken; an amount within the limits has to hide what
        // the previous case left there.
        EXPECT_EQ(popup->_extraInfo->gameObject()->activeSelf(), !c.line.empty());
        if (!c.line.empty()) {
            EXPECT_EQ(Shown(popup->_extraInfo), c.line);
        }
    }
    // Text that is no number is no amount.
    popup->CheckAmount("1..2");
    // The check is called directly, past the input field. The amount of the last case, 40.01, must
    // not survive text that cannot be read.
    EXPECT_FLOAT_EQ(popup->currentWithdrawPaypal, 0);
    EXPECT_FALSE(popup->WithdrawPaypalButton->interactable());
    Type(popup, "");
    // An empty field is no amount below the minimum: the button is blocked, but no limit is held
    // against the player.
    EXPECT_FALSE(popup->_extraInfo->gameObject()->activeSelf());
    EXPECT_FALSE(popup->WithdrawPaypalButton->interactable());
}

// Walks through the checks in the order in which they are made: no amount, the minimum, the
// deposit, the matches played. The press is counted before them, so a refused one counts too.
TEST_F(WithdrawPopupTest, EveryPressIsCountedAndOnlyTheFirstFailingCheckIsShown) {
    // Euros are asked for so that the symbol in the minimum message is tied to the currency of
    // this information.
    WithdrawPopup* popup = Open(Info("", 0, R"("PAYPAL","BANK_ACCOUNT")", "{}", "EUR"));
    ASSERT_NE(popup, nullptr);
    const std::string symbol = popup->CurrencySymbol();

    // Nothing typed: counted, nothing shown.
    popup->TryWithdraw();
    EXPECT_EQ(TryEvents(), 1);
    EXPECT_EQ(AlertText(), "");

    // Below the minimum, in the withdrawal's own currency.
    Type(popup, "5");
    // Called directly because 5 is below the minimum of 10 and leaves the button blocked.
    popup->TryWithdraw();
    EXPECT_EQ(TryEvents(), 2);
    EXPECT_EQ(AlertText(), "minimum 10" + symbol);
    Acknowledge();

    // No deposit yet and too few matches: the deposit advert only.
    popup->currentWithdrawData.numReals = 1;
    // One match of the required three would fail the later check too. Only the deposit text
    // appears, which shows that the deposit is looked at first and that checking stops there.
    popup->numMatchesPlayed = 1;
    data->GetPlayerData().depositDone = false;
    Type(popup, "20");
    popup->WithdrawPaypalButton->onClick.Invoke();
    EXPECT_EQ(TryEvents(), 3);
    EXPECT_EQ(AlertText(), "deposit first, then 3");
    Acknowledge();

    data->GetPlayerData().depositDone = true;
    // Set again because the reload behind Acknowledge brought back the server's 5. With the
    // deposit now done, the matches are the only check left to fail.
    popup->numMatchesPlayed = 1;
    Type(popup, "20");
    popup->WithdrawPaypalButton->onClick.Invoke();
    EXPECT_EQ(TryEvents(), 4);
    EXPECT_EQ(AlertText(), "min 3 played 1");
}

TEST_F(WithdrawPopupTest, TheChosenMethodsPanelOpensWithTheCutAmountInTheCurrency) {
    data->GetPlayerData().depositDone = true;
    WithdrawPopup* popup = Open(Info());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->_togglePayMethods->activeSelf());
    EXPECT_FALSE(popup->_singlePayMethods->gameObject()->activeSelf());
    // The panel has to show the amount the field holds after the cut, 10.12, and not the 10.13
    // that formatting the typed number would give.
    Type(popup, "10.129");
    popup->_bankAccountToggle->SetIsOn(true);
    popup->TryWithdraw();
    EXPECT_TRUE(popup->_bankAccountPanel->gameObject()->activeSelf());
    EXPECT_FALSE(popup->_paypalPanel->gameObject()->activeSelf());
    // While a method's panel is open, the main panel and the popup's own close button are hidden.
    // The panel's close button brings both back.
    EXPECT_FALSE(popup->_backgroundPanel->activeSelf());
    EXPECT_FALSE(popup->closeButton->gameObject()->activeSelf());
    EXPECT_EQ(Shown(popup->_bankAccountPanel->_AmountValue), popup->CurrencySymbol() + "10.12");

    // Back to the main panel.
    popup->_bankAccountPanel->_ClosePanelButton->onClick.Invoke();
    EXPECT_TRUE(popup->_backgroundPanel->activeSelf());
    EXPECT_TRUE(popup->closeButton->gameObject()->activeSelf());
    EXPECT_FALSE(popup->_bankAccountPanel->gameObject()->activeSelf());
}

// With one method offered there is nothing to choose: its name stands in place of the toggles, and
// the press follows the offered list.
TEST_F(WithdrawPopupTest, ASingleOfferedMethodHidesTheTogglesAndGoesStraightToItsPanel) {
    data->GetPlayerData().depositDone = true;
    WithdrawPopup* popup = Open(Info("", 0, R"("BANK_ACCOUNT")"));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->_togglePayMethods->activeSelf());
    EXPECT_TRUE(popup->_singlePayMethods->gameObject()->activeSelf());
    EXPECT_EQ(Shown(popup->_singlePayMethods), "#WITHDRAW_METHOD_BANK_ACCOUNT");
    popup->_paypalToggle->SetIsOnWithoutNotify(true);  // a toggle left on plays no part
    Type(popup, "15");
    popup->TryWithdraw();
    // The bank panel opens although the PayPal toggle is on, so the toggles are not consulted
    // here.
    EXPECT_TRUE(popup->_bankAccountPanel->gameObject()->activeSelf());
    EXPECT_FALSE(popup->_paypalPanel->gameObject()->activeSelf());
}

TEST_F(WithdrawPopupTest, APendingWithdrawalShowsAfterHalfASecondAndTwoTapsCancelOnce) {
    // The space in the id is there on purpose: the cancel path must carry it as %20. The amount
    // 12.5 also checks that two decimals are shown.
    WithdrawPopup* popup = Open(Info("po 7", 12.5));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->cancelWithdrawalId, "po 7");
    EXPECT_EQ(popup->pendingWithdraw, "12.50");
    EXPECT_TRUE(popup->withdrawCancelPanel->activeSelf());
    EXPECT_FALSE(popup->withdrawPanel->activeSelf());
    EXPECT_EQ(Shown(popup->pendingValue), popup->CurrencySymbol() + "12.50");
    EXPECT_EQ(Shown(popup->m_withdrawPaypal), "#RETIRAR_CANCEL");
    // The same button now cancels, so it stays usable with no amount typed, while the field is
    // locked.
    EXPECT_TRUE(popup->WithdrawPaypalButton->interactable());
    EXPECT_FALSE(popup->WithdrawPaypalInput->interactable());

    const std::string cancel = "/v1/player/payouts/po%207/withdrawMenu";
    // Both routes are set before the first tap. The DELETE answers without a pending withdrawal,
    // and the GET has to agree, or the reload after the alert would bring "po 7" back.
    backEnd.RouteJson("DELETE", cancel, 200, Info());
    backEnd.RouteJson("GET", PAYOUTS, 200, Info());
    popup->WithdrawPaypalButton->onClick.Invoke();
    EXPECT_EQ(Shown(popup->m_withdrawPaypal), "#CANCELLING");
    // The first tap has changed the label and marked the cancel as running, so this one is
    // swallowed; the count of one DELETE below proves it.
    popup->WithdrawPaypalButton->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return AlertText() == "#WITHDRAW_PENDING_CANCEL"; }));
    EXPECT_EQ(RequestsTo(cancel).size(), 1u);
    EXPECT_EQ(RequestsTo(cancel)[0].method, "DELETE");
    // The mark has to be taken back when the answer arrives, or a later cancel would be swallowed
    // as well.
    EXPECT_FALSE(popup->_isWithdrawCancelling);
    EXPECT_EQ(popup->cancelWithdrawalId, "");
    Acknowledge();
    EXPECT_TRUE(popup->withdrawPanel->activeSelf());
    EXPECT_FALSE(popup->withdrawCancelPanel->activeSelf());
}

TEST_F(WithdrawPopupTest, AFailedCancelShowsTheErrorAndTheReloadShowsThePendingAgain) {
    WithdrawPopup* popup = Open(Info("po-8", 20));
    ASSERT_NE(popup, nullptr);
    // Only the DELETE is refused. The GET route stays as Open left it and still reports "po-8",
    // which is what the reload finds.
    backEnd.RouteJson("DELETE", "/v1/player/payouts/po-8/withdrawMenu", 400,
                      R"({"code":"payout_locked","message":"locked"})");
    popup->SendPaypalCancelWithdraw();
    // Waits for both: the cancel no longer running and another popup on top. Watching one of them
    // alone could end the wait too early.
    ASSERT_TRUE(StepUntil([&] { return !popup->_isWithdrawCancelling && pops->Current() != popup; }));
    auto* alert = dynamic_cast<AlertPopup*>(pops->Current());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->_titleText->text(), "#WARNING");
    Acknowledge();
    EXPECT_EQ(popup->cancelWithdrawalId, "po-8");
    EXPECT_TRUE(popup->withdrawCancelPanel->activeSelf());
}

// The refusal reaches the popup through the error event, not through the reply to its own request,
// which is still held at that moment.
TEST_F(WithdrawPopupTest, AMinimumDepositRefusalAnnouncedWhileOutstandingShowsTheAmountInItsText) {
    data->GetPlayerData().depositDone = true;
    WithdrawPopup* popup = Open(Info());
    ASSERT_NE(popup, nullptr);
    Type(popup, "20");
    // The send is held at the server while another call announces the refusal.
    backEnd.Fault(Tests::LoopbackFault::Hold(), PAYOUTS);
    // Sends with empty payout data and without going through a method's panel, since only the
    // outstanding request matters here. A held count of 1 means that it has reached the server and
    // has no answer yet.
    popup->ShowWithDrawPaypal(PlayerPayoutData{});
    ASSERT_TRUE(StepUntil([&] { return backEnd.HeldCount() == 1; }));
    // The first part is the text with its placeholder, the second the raw reply. The
    // minDepositAmount of 20 is taken from the reply and put in place of {0}.
    ErrorManager::OnServerError.Invoke(FullLocalizedError{
        "Deposit {0} first", R"({"code":"player_payout_error_min_deposit","minDepositAmount":20})"});
    // Checked before another frame runs: the flag and the finished text are set inside Invoke, and
    // the alert follows later.
    EXPECT_TRUE(popup->hasErrorWithdrawFromServer);
    EXPECT_EQ(popup->errorDescription, "Deposit 20 first");
    ASSERT_TRUE(StepUntil([&] { return AlertText() == "Deposit 20 first"; }));
    EXPECT_EQ(dynamic_cast<AlertPopup*>(pops->Current())->_titleText->text(), "#WARNING");
    // Lets the held request go, so that it is not left waiting when the test ends.
    backEnd.Release();
}

TEST_F(WithdrawPopupTest, AnErrorWhileTheWithdrawalWasOutstandingThatRegisteredItAfterAllShowsSuccess) {
    data->GetPlayerData().depositDone = true;
    WithdrawPopup* popup = Open(Info());
    ASSERT_NE(popup, nullptr);
    Type(popup, "20");
    backEnd.Fault(Tests::LoopbackFault::Hold(), PAYOUTS);
    popup->ShowWithDrawPaypal(PlayerPayoutData{});
    ASSERT_TRUE(StepUntil([&] { return backEnd.HeldCount() == 1; }));
    // Changed only after the send is held, so the popup opened with nothing pending. Finding
    // "po-9" now tells it that the withdrawal was registered despite the error.
    backEnd.RouteJson("GET", PAYOUTS, 200, Info("po-9", 20));
    // The reply has no code, so this is not the minimum deposit refusal, whose text would be shown
    // as an alert.
    ErrorManager::OnServerError.Invoke(FullLocalizedError{"Something else", "{}"});
    ASSERT_TRUE(StepUntil(
        [&] { return pops->Current() && pops->Current()->Type == PopupTypes::SUCCESSFUL_WITHDRAW; }));
    backEnd.Release();
}

TEST_F(WithdrawPopupTest, InformationThatFailsToLoadShowsTheGeneralError) {
    backEnd.RouteJson("GET", PAYOUTS, 500, R"({"code":"boom"})");
    // Opened step by step because the load is meant to fail: the wait is for the alert, not for
    // loaded information.
    pops->OpenPopup(PopupTypes::WITHDRAW, true, true);
    pops->Populate({});
    ASSERT_TRUE(StepUntil([&] { return pops->Current() && pops->Current()->Type == PopupTypes::ALERT; }));
    EXPECT_EQ(dynamic_cast<AlertPopup*>(pops->Current())->_titleText->text(), "#ERROR");
    EXPECT_FALSE(AlertText().empty());
}

TEST_F(WithdrawPopupTest, TheInformationButtonTellsTheBonusInTheCurrency) {
    WithdrawPopup* popup = Open(Info());
    ASSERT_NE(popup, nullptr);
    popup->infoTotalAvailablePPButton->onClick.Invoke();
    EXPECT_EQ(AlertText(), "in " + popup->CurrencySymbol() + " without 2.50");
}

TEST_F(WithdrawPopupTest, WithoutPaymentsTheFieldDoesNotReactAndTheButtonOpensTheStore) {
    // The build type and the store address are in place before the popup opens, since its texts
    // are already checked right after loading.
    manager->Settings()->Value.BuildType = BUILD_TYPE::NoPayments;
    ASSERT_NE(data->AppConfig(), nullptr);
    data->AppConfig()->fullVersionStoreUrl = "https://store.test/full";
    // The list of opened addresses is shared by the whole process. It is emptied before the test
    // and again after it, so neither this test nor a later one sees foreign entries.
    Engine::Browser::Clear();
    WithdrawPopup* popup = Open(Info());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isNoPaymentsVersion);
    EXPECT_EQ(Shown(popup->m_withdrawPaypal), "#DOWNLOAD");
    EXPECT_EQ(Shown(popup->_extraInfo), "#DOWNLOAD_FULL_VERSION_DESCRIPTION");
    Type(popup, "20");
    // 20 lies within the limits, so the 0 shows that the field is ignored and not that the amount
    // was refused.
    EXPECT_FLOAT_EQ(popup->currentWithdrawPaypal, 0);
    popup->WithdrawPaypalButton->onClick.Invoke();
    EXPECT_EQ(Engine::Browser::opened(), std::vector<std::string>{"https://store.test/full"});
    // The press goes to the browser and is not counted as an attempt to withdraw.
    EXPECT_EQ(TryEvents(), 0);
    Engine::Browser::Clear();
}

}  // namespace
