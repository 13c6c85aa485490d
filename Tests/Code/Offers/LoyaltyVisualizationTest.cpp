/*
 * Checks when the loyalty state is asked for and what its answer opens. The automatic check looks
 * at the sign-in, the tutorial and the current view before it sends a request, and the view counts
 * again when the answer arrives. The record's flags then choose between the roulette, the daily
 * reward, the personal offer and nothing. Opening on demand follows looser rules and reports back
 * through a callback. Tests serve a record, start a check and wait for the answer before they read
 * the current popup.
 */
#include "Code/Offers/LoyaltyVisualization.h"

#include <gtest/gtest.h>

#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Tests/Code/Offers/LoyaltyFixture.h"

using namespace VEDErire;

namespace Tests {
namespace {

std::string Awards8() {
    std::string list;
    for (int i = 0; i < 8; ++i) list += (i ? "," : "") + AwardJson("F", 100, "100");
    return "[" + list + "]";
}

// Both kinds of record carry the same eight awards, and the minutes are fixed at 30, the number
// the on-demand test expects back in its callback.
std::string Record(bool isRoulette, bool available, bool isAbleToClaim, bool noFtdOffer = false,
                   const char* status = "available") {
    return std::string(R"({"awards":)") + Awards8() + R"(,"selected":2,"minutesToResetRoulette":30,)" +
           R"("rouletteAvailableDate":"2026-12-30T10:00:00Z","isRoulette":)" +
           (isRoulette ? "true" : "false") + R"(,"available":)" + (available ? "true" : "false") +
           R"(,"isAbleToClaim":)" + (isAbleToClaim ? "true" : "false") + R"(,"availabilityStatus":")" +
           status + R"(","showNoFtdPlayerDailyOffer":)" + (noFtdOffer ? "true" : "false") + "}";
}

using LoyaltyVisualizationTest = LoyaltyFixture;

// The getters must answer before the first request has come back, so an absent record reads as
// unavailable with an empty time.
TEST_F(LoyaltyVisualizationTest, WithoutARecordNothingCanBeClaimed) {
    EXPECT_FALSE(loyalty->IsAbleToClaim());
    EXPECT_FALSE(loyalty->IsRoulette());
    EXPECT_EQ(loyalty->AvailabilityStatus(), "unavailable");
    EXPECT_EQ(loyalty->GetTime(), "");
}

TEST_F(LoyaltyVisualizationTest, TheCheckAsksOnlyWithAValidSignInAfterTheTutorialOnAProperView) {
    // This record is not available, so its answer opens no popup that would disturb the next case.
    ServeLoyalty(Record(true, false, false));
    struct Case {
        const char* name;
        const char* view;
        bool expired;
        bool tutorialEnded;
        bool asks;
    };
    const Case cases[] = {
        {"play", ViewTypes::LAYOUT_PLAY, false, true, true},
        {"games", ViewTypes::LAYOUT_GAMES, false, true, true},
        {"wallet", ViewTypes::LAYOUT_WALLET, false, true, true},
        {"offers", ViewTypes::LAYOUT_OFFERS, false, true, true},
        {"league", ViewTypes::LAYOUT_LEAGUE, false, true, false},
        {"expired", ViewTypes::LAYOUT_PLAY, true, true, false},
        {"tutorial", ViewTypes::LAYOUT_PLAY, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The transport drops a repeat of the same call within a second.
        run.RunFor(1.1);
        OpenView(c.view);
        // -60 puts the end of the sign-in a minute into the past, 3600 an hour ahead.
        data->UpdateLoggedExpires(c.expired ? -60 : 3600);
        // Written straight to the preferences because SetUp has already marked the tutorial as
        // ended and one case needs it back at false.
        data->GetLocalData()->storage.AppPreferences().SetBool(LocalDataManager::FIRST_TUTORIAL_ENDED,
                                                               c.tutorialEnded);
        // Cleared after the view has opened, so that what the page itself sent is not counted as
        // the check's request.
        backEnd.ClearRequests();
        loyalty->CheckShow();
        run.Steps(5);
        if (c.asks) {
            EXPECT_TRUE(StepUntil([&] { return !RequestsTo(LOYALTY).empty(); }));
            // The automatic check sends false here; opening on demand sends true.
            EXPECT_NE(RequestsTo(LOYALTY).front().query.find("ignoreRouletteManuallyClosed=false"),
                      std::string::npos);
        } else {
            EXPECT_TRUE(RequestsTo(LOYALTY).empty());
        }
        // A case that does not ask has no answer to wait for, so its condition holds at once.
        StepUntil([&] { return loyalty->KeptData().has_value() || !c.asks; });
        run.Steps(3);
    }
}

TEST_F(LoyaltyVisualizationTest, TheRecordDecidesWhichPopupOpens) {
    struct Case {
        const char* name;
        std::string record;
        std::string opens;
    };
    // The flags run isRoulette, available, isAbleToClaim, then the offer. Opening by itself takes
    // both available and isAbleToClaim, so (true, false, true) shows nothing; isRoulette then
    // picks the popup. The personal offer comes up with isAbleToClaim false.
    const Case cases[] = {
        {"roulette", Record(true, true, true), PopupTypes::ROULETTE},
        {"daily reward", Record(false, true, true), PopupTypes::DAILY_REWARD},
        {"not offered automatically", Record(true, false, true), ""},
        {"nothing to claim", Record(true, true, false), ""},
        {"personal offer", Record(false, true, false, true), PopupTypes::PERSONAL_OFFER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pops->ForceClose(false);
        run.Steps(3);
        ServeLoyalty(c.record);
        ASSERT_TRUE(CheckAndAnswer());
        EXPECT_EQ(CurrentPopup(), c.opens);
    }
}

TEST_F(LoyaltyVisualizationTest, AFailedRequestOpensNothingAndReplacesTheRecord) {
    LoyaltyData claimable;
    // A claimable record is put in first, so the false results below come from the failed answer
    // and not from an empty start.
    claimable.isRoulette = claimable.available = claimable.isAbleToClaim = true;
    loyalty->SetLoyaltyData(claimable);
    backEnd.RouteJson("GET", LOYALTY, 500, "{}");
    // This also shows that LOYALTY_DATA_LOADED is sent after a failed request, since the helper
    // waits for it.
    ASSERT_TRUE(CheckAndAnswer());
    EXPECT_EQ(CurrentPopup(), "");
    EXPECT_FALSE(loyalty->IsAbleToClaim());
    EXPECT_FALSE(loyalty->IsRoulette());
}

TEST_F(LoyaltyVisualizationTest, AnAnswerOnAViewThatIsNotProperOpensOnlyThePersonalOffer) {
    ServeLoyalty(Record(true, true, true));
    loyalty->CheckShow();
    // The request left while the play page was current; the view changes before the answer is
    // handled, which makes the second look at the view decide.
    OpenView(ViewTypes::LAYOUT_LEAGUE);
    ASSERT_TRUE(StepUntil([&] { return loyalty->KeptData().has_value(); }));
    run.Steps(2);
    EXPECT_EQ(CurrentPopup(), "");

    OpenView(ViewTypes::LAYOUT_PLAY);
    ServeLoyalty(Record(false, true, false, true));
    run.RunFor(1.1);
    loyalty->CheckShow();
    OpenView(ViewTypes::LAYOUT_LEAGUE);
    ASSERT_TRUE(StepUntil([&] { return CurrentPopup() == PopupTypes::PERSONAL_OFFER; }));
}

TEST_F(LoyaltyVisualizationTest, OnDemandTheRouletteOpensWithoutAvailableAndTheDailyRewardAlways) {
    // Available is false, so the automatic check would leave this roulette closed.
    ServeLoyalty(Record(true, false, true));
    int answers = 0;
    loyalty->ShowRoulette([&](bool isAbleToClaim, int32_t minutes) {
        ++answers;
        EXPECT_TRUE(isAbleToClaim);
        EXPECT_EQ(minutes, 30);
    });
    ASSERT_TRUE(StepUntil([&] { return answers == 1; }));
    run.Steps(2);
    EXPECT_EQ(CurrentPopup(), PopupTypes::ROULETTE);
    EXPECT_NE(RequestsTo(LOYALTY).back().query.find("ignoreRouletteManuallyClosed=true"), std::string::npos);

    pops->ForceClose(false);
    run.Steps(3);
    // The flag is cleared after the answer: the next automatic check does not open it.
    ASSERT_TRUE(CheckAndAnswer());
    EXPECT_EQ(CurrentPopup(), "");

    // All three flags are false, yet the daily reward opens when it is asked for.
    ServeLoyalty(Record(false, false, false));
    // Taken as a copy before the call, so that a changed record would show up in the comparison at
    // the end.
    const LoyaltyData kept = *loyalty->KeptData();
    run.RunFor(1.1);
    loyalty->ShowDailyReward([&](bool, int32_t) { ++answers; });
    ASSERT_TRUE(StepUntil([&] { return answers == 2; }));
    run.Steps(2);
    EXPECT_EQ(CurrentPopup(), PopupTypes::DAILY_REWARD);
    // The on-demand daily reward does not keep its record.
    EXPECT_EQ(*loyalty->KeptData(), kept);
}

TEST_F(LoyaltyVisualizationTest, ASignInRunsTheCheck) {
    ServeLoyalty(Record(false, true, true));
    EventsManager::UserLogged();
    ASSERT_TRUE(StepUntil([&] { return CurrentPopup() == PopupTypes::DAILY_REWARD; }));
    // SetUp emptied the log, so exactly one request means that the sign-in starts the check once.
    EXPECT_EQ(RequestsTo(LOYALTY).size(), 1u);
}

}  // namespace
}  // namespace Tests
