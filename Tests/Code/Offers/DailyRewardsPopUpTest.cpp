/*
 * Plays the daily reward popup through its whole course: the look of each day, the claim, the
 * effect, the deposit offer, and the refusal by closing. DailyRecord writes the server's week as
 * JSON, Open serves it and waits until the popup is up, and the tests then tap a day's button.
 * What follows is read from the recorded requests, the popup's widgets and the analytics events.
 * Days are counted from zero in the record and from one on screen.
 */
#include "Code/Offers/DailyRewardsPopUp.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Offers/DailyRewardClaimEffects.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ColorUtility.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Offers/LoyaltyFixture.h"

using namespace VEDErire;

namespace Tests {
namespace {

// The message is what marks the claim as granted, and the promo id comes back as the payment's id
// in the deposit test.
constexpr const char* SUCCESS = R"({"message":"success","playerPromoId":"promo-4","playerSpecieId":""})";

// Seven days, today the given index; the days before it collected.
std::string DailyRecord(int today, bool todayCollected = false, int days = 7,
                        const std::string& todayExtra = "") {
    std::string list;
    for (int i = 0; i < days; ++i) {
        // With today at 3, the entries 0, 1 and 2 are collected, and entry 3 is collected only
        // when todayCollected is set.
        const bool collected = i < today || (i == today && todayCollected);
        // The first day carries the bundle of three texts in every record, so todayExtra has no
        // effect when today is 0.
        const std::string extra =
            i == 0 ? R"(,"list":{"ggText":"100 GG","starsText":"5 TICKETS","realText":"1 EUR"})"
                   : (i == today ? todayExtra : "");
        // Amounts grow by one a day from 50, so a claimed amount tells which day it belongs to: 52
        // is day three.
        list += (i ? "," : "") + AwardJson(i == 0 ? "list" : "F", 50.f + static_cast<float>(i),
                                           "DAY" + std::to_string(i + 1), collected, extra);
    }
    // The record stays available and claimable even when today is marked collected; only the award
    // entry changes.
    return R"({"awards":[)" + list + R"(],"selected":)" + std::to_string(today) +
           R"(,"isRoulette":false,"available":true,"isAbleToClaim":true,"availabilityStatus":"available"})";
}

class DailyRewardsPopUpTest : public LoyaltyFixture {
protected:
    // Uses EXPECT and not ASSERT because googletest's ASSERT macros need a function that returns
    // void. The test therefore has to check the returned popup itself.
    DailyRewardsPopUp* Open(const std::string& record) {
        ServeLoyalty(record);
        EXPECT_TRUE(CheckAndAnswer());
        run.RunFor(3);
        EXPECT_EQ(CurrentPopup(), PopupTypes::DAILY_REWARD);
        return DailyPopup();
    }
    // Takes the day as shown on screen: day 1 is the item at index 0.
    DailyRewardPopUpItem* Day(DailyRewardsPopUp* popup, int day) { return popup->rewardItems[day - 1].Get(); }
    // Filters by method, since a read of the same path would otherwise count as a claim.
    std::vector<LoopbackRequest> Posts(const std::string& path) const {
        std::vector<LoopbackRequest> found;
        for (const LoopbackRequest& r : RequestsTo(path))
            if (r.method == "POST") found.push_back(r);
        return found;
    }
};

TEST_F(DailyRewardsPopUpTest, EachDayShowsItsLook) {
    using Look = DailyRewardPopUpItem::Look;
    struct Case {
        const char* name;
        int today;
        bool todayCollected;
        int day;
        Look look;
        const char* text;  // of the look shown; nullptr: not set
    };
    const Case cases[] = {
        {"past day", 3, false, 2, Look::Collected, nullptr},
        {"today", 3, false, 4, Look::Unlocked, "DAY4"},
        {"coming day", 3, false, 6, Look::Locked, "DAY6"},
        {"today collected", 3, true, 4, Look::Locked, "DAY4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The popup of the previous row has to be gone, with a few frames for the closing, before
        // the next record is served.
        pops->ForceClose(false);
        run.Steps(3);
        DailyRewardsPopUp* popup = Open(DailyRecord(c.today, c.todayCollected));
        ASSERT_NE(popup, nullptr);
        DailyRewardPopUpItem* item = Day(popup, c.day);
        EXPECT_EQ(item->CurrentLook(), c.look);
        // Today's index 3 is day 4 on screen. That day keeps its button on even when already
        // collected, though its look is then the locked one.
        EXPECT_EQ(item->Interactable(), c.day == c.today + 1);
        if (c.look == Look::Unlocked) {
            EXPECT_EQ(item->_unlocked.prizeText->text(), c.text);
            EXPECT_TRUE(item->_backEffect->activeSelf());
        }
        if (c.look == Look::Locked) {
            EXPECT_EQ(item->_locked.prizeText->text(), c.text);
        }
        // The label is read from the locked look for each row, whichever look is shown. Comparing
        // the last character works because the days have one digit.
        EXPECT_EQ(item->_locked.dayLabel->text().back(), static_cast<char>('0' + c.day));
    }
    EXPECT_TRUE(DailyPopup()->IsVisible());
    // Each opening has given back its hold on the loading indicator.
    EXPECT_EQ(loading.Requests(), 0);
}

TEST_F(DailyRewardsPopUpTest, DayOneShowsTheThreeColourBundleAndUsesItAsTheCaption) {
    ServeClaim(SUCCESS);
    DailyRewardsPopUp* popup = Open(DailyRecord(0));
    ASSERT_NE(popup, nullptr);
    DailyRewardPopUpItem* first = Day(popup, 1);
    // Built from the item's own colours, so a change of palette does not break the test, while the
    // order of the parts and the plus signs are fixed.
    const std::string expected =
        "<color=#" + Engine::ColorUtility::ToHtmlStringRGBA(first->_ggColor) + ">100 GG</color> + <color=#" +
        Engine::ColorUtility::ToHtmlStringRGBA(first->_starsColor) + ">5 TICKETS</color> + <color=#" +
        Engine::ColorUtility::ToHtmlStringRGBA(first->_moneyColor) + ">1 EUR</color>";
    EXPECT_EQ(first->_unlocked.prizeText->text(), expected);
    // Two hex digits each for red, green, blue and alpha.
    EXPECT_EQ(Engine::ColorUtility::ToHtmlStringRGBA(first->_ggColor).size(), 8u);
    first->_button->onClick.Invoke();
    DailyRewardNewAnimations* effect = popup->m_gradientPanel.Get();
    // The effect starts within the tap; no frame has run and no reply has been read yet.
    EXPECT_TRUE(effect->gameObject()->activeInHierarchy());
    EXPECT_EQ(effect->_rewardText->text(), expected);
    EXPECT_EQ(effect->OutlineColor(), Engine::Color::White());
}

TEST_F(DailyRewardsPopUpTest, AFirstDayThatIsNoBundleShowsItsAmount) {
    std::string record = DailyRecord(0);
    const std::string bundle =
        R"("type":"list","list":{"ggText":"100 GG","starsText":"5 TICKETS","realText":"1 EUR"})";
    // Stops the test if the award JSON is ever written differently. Without it the replace below
    // would get npos as its position and throw.
    ASSERT_NE(record.find(bundle), std::string::npos);
    record.replace(record.find(bundle), bundle.size(), R"("type":"F")");
    DailyRewardsPopUp* popup = Open(record);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Day(popup, 1)->_unlocked.prizeText->text(), "DAY1");
}

TEST_F(DailyRewardsPopUpTest, DaySixClaimsWithoutTheEffect) {
    ServeClaim(SUCCESS);
    DailyRewardsPopUp* popup = Open(DailyRecord(5));
    ASSERT_NE(popup, nullptr);
    Day(popup, 6)->_button->onClick.Invoke();
    // The other claims start the effect panel at the tap; on day six it stays off and the claim is
    // still posted.
    EXPECT_FALSE(popup->m_gradientPanel->gameObject()->activeInHierarchy());
    ASSERT_TRUE(StepUntil([&] { return !Posts(LOYALTY).empty(); }));
    // An empty body is a claim; the refusal goes to the same path with a close flag.
    EXPECT_EQ(Posts(LOYALTY)[0].body, "");
}

TEST_F(DailyRewardsPopUpTest, SignInToClaimPostsReloadsTheBalanceFliesTheCoinsAndCloses) {
    ServeLoyalty(DailyRecord(2));
    ServeClaim(SUCCESS);
    // Starts from the login event, so the check for rewards is set off by signing in and not by
    // the helper.
    EventsManager::UserLogged();
    ASSERT_TRUE(StepUntil([&] { return DailyPopup()->IsVisible() && loading.Requests() == 0; }));
    run.RunFor(3);
    DailyRewardsPopUp* popup = DailyPopup();
    // Drops the requests of the sign-in, so the counts below start with the taps.
    backEnd.ClearRequests();
    // A tap on another day only shakes its padlock.
    Day(popup, 5)->_button->onClick.Invoke();
    Day(popup, 3)->_button->onClick.Invoke();
    // Once the claim is under way the close button is hidden, so the reward cannot be refused
    // after it was claimed.
    EXPECT_FALSE(popup->closeButton->gameObject()->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return !Posts(LOYALTY).empty(); }));
    // Two buttons were tapped and one post was sent: the coming day asks the server for nothing.
    EXPECT_EQ(Posts(LOYALTY).size(), 1u);
    DailyRewardNewAnimations* effect = popup->m_gradientPanel.Get();
    EXPECT_EQ(effect->_rewardText->text(), "52");
    ASSERT_TRUE(StepUntil([&] { return popup->WaitingForAnimation(); }));
    // The balance is asked for 2 seconds after the reply, once the burst has flown.
    run.RunFor(1.5);
    EXPECT_TRUE(RequestsTo("/v1/player").empty());
    // Adds up to 2.1 seconds, just past the delay, after the check at 1.5 seconds found no
    // request.
    run.RunFor(0.6);
    ASSERT_TRUE(StepUntil([&] { return !RequestsTo("/v1/player").empty(); }));
    EXPECT_EQ(effect->CopiesMade(), DailyRewardNewAnimations::COPIES);
    // The items leave, the panel shrinks and fades: then the popup closes.
    run.RunFor(5);
    ASSERT_TRUE(StepUntil([&] { return CurrentPopup().empty(); }));
    EXPECT_FALSE(popup->IsVisible());
}

TEST_F(DailyRewardsPopUpTest, AClaimThatIsNotGrantedShowsTheErrorAndCloses) {
    // The reply does arrive; it is the message, which is not "success", that makes it a failed
    // claim.
    ServeClaim(R"({"message":"not today"})");
    DailyRewardsPopUp* popup = Open(DailyRecord(1));
    ASSERT_NE(popup, nullptr);
    Day(popup, 2)->_button->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return CurrentPopup() == PopupTypes::ALERT; }));
    EXPECT_FALSE(popup->IsVisible());
}

TEST_F(DailyRewardsPopUpTest, FewerThanSevenAwardsReleaseTheIndicatorAndClose) {
    // Five awards cannot fill the seven items. Open is not used here because it expects the daily
    // popup to stay on top, while this record ends in the alert.
    ServeLoyalty(DailyRecord(1, false, 5));
    ASSERT_TRUE(CheckAndAnswer());
    ASSERT_TRUE(StepUntil([&] { return CurrentPopup() == PopupTypes::ALERT; }));
    EXPECT_EQ(loading.Requests(), 0);
    EXPECT_FALSE(DailyPopup()->IsVisible());
}

TEST_F(DailyRewardsPopUpTest, ADepositOfferLeadsToTheWalletWithItsPayment) {
    ServeClaim(SUCCESS);
    DailyRewardsPopUp* popup = Open(DailyRecord(
        3, false, 7,
        R"(,"offer":{"deposit":20,"depositText":"20 EUR","real":10,"realText":"10 BONUS","stars":5,"starsText":"5 T","gg":0,"ggText":"","currency":"EUR"})"));
    ASSERT_NE(popup, nullptr);
    Day(popup, 4)->_button->onClick.Invoke();
    // The deposit panel appears only after the claim's reply, which brings the promo id.
    ASSERT_TRUE(StepUntil([&] { return popup->m_panelDeposit->activeInHierarchy(); }));
    // Joined from two sources: the amount 20, the bonus 10 and the currency come from the day's
    // offer, the id from the claim's reply.
    const WalletData::Payments& payment = popup->Payment();
    EXPECT_EQ(payment.amount, 20.f);
    EXPECT_EQ(payment.bonus, 10.f);
    EXPECT_EQ(payment.id, "promo-4");
    EXPECT_EQ(payment.currency, "EUR");
    EXPECT_EQ(payment.type, "S");
    EXPECT_EQ(popup->m_titleDepositQuantity->text(), "20 EUR");
    EXPECT_EQ(popup->m_giftTickets->text(), "5 T");
    popup->m_depositButton->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return CurrentPopup() == PopupTypes::WALLET; }));
}

TEST_F(DailyRewardsPopUpTest, ClosingRefusesTodaysReward) {
    // Answers the refusal's post with an empty object, which is enough for the popup to close.
    backEnd.RouteJson("POST", LOYALTY, 200, "{}");
    DailyRewardsPopUp* popup = Open(DailyRecord(4));
    ASSERT_NE(popup, nullptr);
    // Index 4 in the record is day 5 on screen, and the same number is reported in the event
    // below.
    EXPECT_EQ(popup->ActiveDayForCloseButton(), 5);
    popup->closeButton->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return !Posts(LOYALTY).empty(); }));
    EXPECT_EQ(Posts(LOYALTY)[0].body, R"({"close":true})");
    run.RunFor(4);
    ASSERT_TRUE(StepUntil([&] { return CurrentPopup().empty(); }));
    ASSERT_NE(manager->analytics(), nullptr);
    const auto& sent = manager->analytics()->sent();
    const auto refused =
        std::find_if(sent.begin(), sent.end(), [](const auto& e) { return e.eventName == "DailyReward"; });
    // Keeps the end iterator from being read when no such event was sent.
    ASSERT_NE(refused, sent.end());
    EXPECT_EQ(refused->properties,
              (VEDErire::AnalyticsProperties{{"DayRefused", "5"}, {"Status", "Refused"}}));
}

}  // namespace
}  // namespace Tests
