/*
 * Checks when the bonus offer section appears, how its countdown reads and what accepting the
 * offer does. The fixture makes offers whose dates are relative to the current time, puts them in
 * the wallet data and sets up a real panel with them. The countdown text is also tested alone, as
 * a function of the seconds left.
 */
#include <gtest/gtest.h>

#include <string>

#include "Code/Core/DataManager.h"
#include "Code/Offers/BonusOffersPanel.h"
#include "Engine/Core/DateTime.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Wallet/WalletTabFixture.h"

using namespace VEDErire;

namespace {

class BonusOffersPanelTest : public Tests::WalletTabFixture {
protected:
    void SetUp() override {
        WalletTabFixture::SetUp();
        Tests::UseKeysAsTexts(manager->GetLocalizationManager(), {"#POP_BONUS_OFFER_FINISHED", "#END_IN"});
    }
    // The start is a minute ago, so the offer has begun, and a negative argument makes one that is
    // already over. The dates are taken from the clock at the call, so the time left shrinks from
    // then on.
    static WalletData::Payments Offer(double secondsToEnd, bool viewed = true) {
        WalletData::Payments offer = Pay("offer-1", 20, 10, "USD");
        offer.type = WalletData::SPECIAL_OFFER;
        offer.viewed = viewed;
        offer.start = Engine::DateTime::UtcNow().AddSeconds(-60).ToRoundTrip();
        offer.end = Engine::DateTime::UtcNow().AddSeconds(secondsToEnd).ToRoundTrip();
        return offer;
    }
    // The wallet goes into the data manager before the panel is made, and the same wallet is then
    // handed to the panel, so both hold the same offer.
    BonusOffersPanel* MakePanel(const WalletData& wallet) {
        manager->GetDataManager()->SetWalletData(wallet, false);
        Engine::GameObject* go =
            Engine::Instantiate(BonusOffersPanel::PlaceholderTemplate(), ui->transform());
        auto* panel = go->GetComponent<BonusOffersPanel>();
        panel->SetUpPanelSection(wallet);
        return panel;
    }
    // A missing text and an empty one both read as the empty string.
    static std::string TextOf(const Engine::Ref<Engine::Text>& text) {
        return text.Get() ? text.Get()->text() : std::string();
    }
};

}  // namespace

// 97445 seconds are one day, 3 hours, 4 minutes and 5 seconds and read "01:03:04:05". One second
// short of a day still has three parts, with spaces around the colons, and a negative rest reads
// as zero.
TEST(BonusOffersCountdown, WholeDaysAreShownOnlyFromOneDayOn) {
    struct Case {
        int64_t seconds;
        const char* text;
    } cases[] = {{86400 + 3 * 3600 + 4 * 60 + 5, "01:03:04:05"},
                 {3 * 3600 + 4 * 60 + 5, "03 : 04 : 05"},
                 {86399, "23 : 59 : 59"},
                 {86400, "01:00:00:00"},
                 {12 * 86400, "12:00:00:00"},
                 {0, "00 : 00 : 00"},
                 {-5, "00 : 00 : 00"}};
    for (const Case& c : cases) EXPECT_EQ(BonusOffersPanel::RemainingText(c.seconds), c.text) << c.seconds;
}

TEST_F(BonusOffersPanelTest, TheSectionExistsOnlyForARunningDatedOfferInABuildWithPayments) {
    BonusOffersPanel* panel = MakePanel({});
    struct Case {
        const char* name;
        WalletData::Payments offer;
        bool hasOffer;
        BUILD_TYPE build;
        bool exists;
    };
    // Each of these starts as a good offer with an hour left and has one date spoiled, so a false
    // result can come from that date alone.
    WalletData::Payments noEnd = Offer(3600);
    noEnd.end.clear();
    WalletData::Payments noStart = Offer(3600);
    noStart.start.clear();
    WalletData::Payments unreadable = Offer(3600);
    unreadable.end = "soon";
    const Case cases[] = {{"running", Offer(3600), true, BUILD_TYPE::Full, true},
                          {"no offer", {}, false, BUILD_TYPE::Full, false},
                          {"ended", Offer(-1), true, BUILD_TYPE::Full, false},
                          {"no end", noEnd, true, BUILD_TYPE::Full, false},
                          {"no start", noStart, true, BUILD_TYPE::Full, false},
                          {"unreadable end", unreadable, true, BUILD_TYPE::Full, false},
                          {"no payments", Offer(3600), true, BUILD_TYPE::NoPayments, false}};
    for (const Case& c : cases) {
        // The last row has the same running offer as the first and differs in the build, which is
        // therefore set anew for each row.
        SetBuild(c.build);
        WalletData wallet;
        // Without an offer the list stays empty; an empty offer put in it would be a different
        // case.
        if (c.hasOffer) wallet.offers = {c.offer};
        EXPECT_EQ(panel->CheckSectionExistence(wallet), c.exists) << c.name;
    }
}

TEST_F(BonusOffersPanelTest, AViewedOfferCountsDownToItsEnd) {
    WalletData wallet;
    // The extra half second absorbs the time that passes before the text is read. Fractions are
    // dropped, so anything from 5.0 to 5.5 seconds still reads "05".
    wallet.offers = {Offer(3 * 3600 + 4 * 60 + 5.5)};
    BonusOffersPanel* panel = MakePanel(wallet);
    run.Step();
    EXPECT_EQ(TextOf(panel->_timerText), "03 : 04 : 05");
    EXPECT_EQ(TextOf(panel->_quantityText), "+$10");
    EXPECT_EQ(TextOf(panel->_quantityDepositText), "$20");
    EXPECT_TRUE(panel->GetButton()->interactable());
    EXPECT_FALSE(panel->_blockedFilter.Get()->activeSelf());
}

TEST_F(BonusOffersPanelTest, AnOfferThatEndsWhileShownIsLocked) {
    WalletData wallet;
    // Shows 3 at first, again with half a second to spare; the six seconds run below go well past
    // the end.
    wallet.offers = {Offer(3.5)};
    BonusOffersPanel* panel = MakePanel(wallet);
    run.Step();
    EXPECT_EQ(TextOf(panel->_timerText), "00 : 00 : 03");
    run.RunFor(6);
    EXPECT_EQ(TextOf(panel->_timerText), "#POP_BONUS_OFFER_FINISHED");
    EXPECT_FALSE(panel->GetButton()->interactable());
    EXPECT_TRUE(panel->_blockedFilter.Get()->activeSelf());
    // The countdown stops by itself once the offer is over.
    EXPECT_FALSE(panel->TimerRunning());
}

TEST_F(BonusOffersPanelTest, AnOfferNotYetViewedShowsNoCountdown) {
    WalletData wallet;
    // The offer has an hour left, so it is the viewed flag alone that holds the countdown back.
    wallet.offers = {Offer(3600, false)};
    BonusOffersPanel* panel = MakePanel(wallet);
    run.Steps(3);
    EXPECT_FALSE(panel->TimerRunning());
    EXPECT_EQ(TextOf(panel->_timerText), "");
}

TEST_F(BonusOffersPanelTest, AcceptingOpensTheWalletOnTheOffer) {
    WalletData wallet;
    wallet.offers = {Offer(3600)};
    BonusOffersPanel* panel = MakePanel(wallet);
    panel->ClickOfferButton();
    run.Steps(3);
    const std::optional<WalletData::Payments> payment = WalletPayment();
    // The payment is read through the optional below, so the test has to stop here when the wallet
    // got none.
    ASSERT_TRUE(payment);
    EXPECT_EQ(payment->id, "offer-1");
    EXPECT_FLOAT_EQ(payment->amount, 20);
}
