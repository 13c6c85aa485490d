/*
 * Checks the offers button's countdown text, its notification badge and the reload it asks for
 * when the countdown ends. The tests put a loyalty record in place, call CheckNotification and
 * read the result from the button's own objects. The badge also depends on the page events, which
 * mark the reward as seen.
 */
#include "Code/UI/Shell/OfferLayoutButton.h"

#include <gtest/gtest.h>

#include <string>

#include "Code/Core/RewardRecords.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/DateTime.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Offers/LoyaltyFixture.h"

using namespace VEDErire;

namespace {

class OfferLayoutButtonTest : public Tests::LoyaltyFixture {
protected:
    void SetUp() override {
        LoyaltyFixture::SetUp();
        Engine::Button* button = WidgetBuild::TextButton("OffersButton", ui->transform(), {200, 160}, {0, 0});
        offers = OfferLayoutButton::Attach(*button->gameObject());
        run.Step();
    }
    // The claimable flag fills both booleans. A secondsToNext of 0 leaves the date unset; another
    // value becomes a UTC date that far from now, written as text.
    static LoyaltyData Loyalty(bool claimable, const std::string& status, double secondsToNext) {
        LoyaltyData record;
        record.isAbleToClaim = claimable;
        record.available = claimable;
        record.availabilityStatus = status;
        if (secondsToNext != 0)
            record.rouletteAvailableDate = Engine::DateTime::UtcNow().AddSeconds(secondsToNext).ToRoundTrip();
        return record;
    }
    bool Badge() const { return offers->m_notificationIcon.Get()->activeSelf(); }
    std::string Countdown() const {
        auto* text = offers->_chrono.Get()->GetComponent<Engine::Text>();
        return text ? text->text() : std::string();
    }

    OfferLayoutButton* offers = nullptr;
};

}  // namespace

TEST_F(OfferLayoutButtonTest, TheCountdownDropsWholeDaysBelowOneDay) {
    // The extra half second covers the time until the text is read; without it 26 hours could
    // already show as 1:01:59:59. As it is, 26 hours give 1 day and 2 hours, and 59 minutes give
    // no day part.
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {{26 * 3600 + 0.5, "1:02:00:00"}, {59 * 60 + 0.5, "00:59:00"}};
    for (const Case& c : cases) {
        loyalty->SetLoyaltyData(Loyalty(false, LoyaltyData::UNAVAILABLE, c.seconds));
        offers->CheckNotification();
        run.Step();
        EXPECT_EQ(Countdown(), c.text) << c.seconds;
        EXPECT_FALSE(Badge());
    }
}

TEST_F(OfferLayoutButtonTest, AClaimableRewardShowsTheBadgeOnOtherPagesUntilTheTabIsSeen) {
    loyalty->SetLoyaltyData(Loyalty(true, LoyaltyData::AVAILABLE, 0));
    offers->CheckNotification();
    EXPECT_TRUE(Badge());
    // A reward that needs a video is no badge.
    loyalty->SetLoyaltyData(Loyalty(true, LoyaltyData::AVAILABLE_WITH_VIDEO, 0));
    offers->CheckNotification();
    EXPECT_FALSE(Badge());

    loyalty->SetLoyaltyData(Loyalty(true, LoyaltyData::AVAILABLE, 0));
    offers->CheckNotification();
    ASSERT_TRUE(Badge());
    // The page event is enough to clear the badge, before the offers view itself is opened.
    UIEvents::OnGoLayout.Invoke(LayoutManager::LAYOUT_OFFERS);
    EXPECT_FALSE(Badge());
    OpenView(ViewTypes::LAYOUT_OFFERS);
    offers->CheckNotification();
    EXPECT_TRUE(offers->IsThisLayoutSelected());
    // The reward is still claimable, yet leaving the page does not bring the badge back.
    OpenView(ViewTypes::LAYOUT_PLAY);
    UIEvents::OnGoLayout.Invoke(LayoutManager::LAYOUT_PLAY);
    EXPECT_FALSE(Badge());

    // Fresh loyalty data saying a reward waits bring the badge back.
    offers->LoadedLoyaltyData(Loyalty(true, LoyaltyData::AVAILABLE, 0));
    EXPECT_FALSE(offers->IsThisLayoutSelected());
    EXPECT_TRUE(Badge());
}

TEST_F(OfferLayoutButtonTest, TheEndOfTheCountdownAsksForTheLoyaltyDataOneAndAHalfSecondsLater) {
    run.RunFor(1.1);
    loyalty->SetLoyaltyData(Loyalty(false, LoyaltyData::UNAVAILABLE, 2));
    offers->CheckNotification();
    int loaded = 0;
    const auto id = manager->GetDispatcher()->AddListener(LoyaltyVisualization::LOYALTY_DATA_LOADED,
                                                          [&loaded] { ++loaded; });
    const std::size_t before = RequestsTo(LOYALTY).size();
    // The date is 2 s away, so at 2.2 s the countdown is over and the reload is pending. It is due
    // at about 3.5 s: nothing has been sent at 3.2 s, and the request follows in the steps after
    // that.
    run.RunFor(2.2);
    EXPECT_TRUE(offers->ReloadWaiting());
    run.RunFor(1);
    EXPECT_EQ(RequestsTo(LOYALTY).size(), before);
    run.RunFor(0.5);
    EXPECT_TRUE(StepUntil([&] { return loaded > 0; }));
    // The listener captures a local by reference, so it has to go before the test returns.
    manager->GetDispatcher()->RemoveListener(LoyaltyVisualization::LOYALTY_DATA_LOADED, id);
    EXPECT_GT(RequestsTo(LOYALTY).size(), before);
    EXPECT_FALSE(offers->ReloadWaiting());
}
