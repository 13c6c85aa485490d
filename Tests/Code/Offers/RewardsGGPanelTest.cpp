/*
 * Checks the rewarded videos on the offers tab, from the list the server sends to the advert
 * played and the report that it was watched. The list decides how each slot looks, which video is
 * current and how long the countdown runs. A finished video is reported to the server, whose reply
 * carries the next list and redraws the slots. The list must be routed before the tab is opened,
 * because opening it sends the request.
 */
#include "Code/Offers/RewardsGGPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Widgets/Tooltip.h"
#include "Engine/Core/DateTime.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Tests/Code/Offers/VideoRewardsFixture.h"

namespace Tests {
namespace {

using VEDErire::PopupTypes;
using VEDErire::RewardItem;
using VEDErire::RewardsContainer;
using VEDErire::RewardsGGPanel;

// Gives a UTC time in round-trip text, as the list carries it. Negative minutes lie in the past:
// -10 with a sequence of 60 minutes leaves 50.
std::string StartedIn(double minutes) {
    return Engine::DateTime::UtcNow().AddMinutes(minutes).ToRoundTrip();
}

class RewardsGGPanelTest : public VideoRewardsFixture {
protected:
    // The offers tab shown with its panel, answered with this list.
    RewardsGGPanel* ShowTab(const std::string& list) {
        // Must come before OpenView, which makes the panel ask for the list.
        backEnd.RouteJson("GET", VIDEOS, 200, list);
        views->OpenView(VEDErire::ViewTypes::LAYOUT_OFFERS, true, false);
        run.Steps(2);
        auto* panel =
            views->GetView(VEDErire::ViewTypes::LAYOUT_OFFERS)->GetComponentInChildren<RewardsGGPanel>(true);
        // Waits until the reply is in, so callers find the slots already drawn. The panel is null
        // when the tab has none, which callers must check.
        if (panel) StepUntil([&] { return !panel->AskingForVideos(); });
        return panel;
    }
    RewardItem* Slot(RewardsGGPanel* panel, int i) {
        return panel->RewardContainer()->GetVideoRewardItems(i);
    }
    // True when one single event has the name and also holds the pair. It looks through everything
    // the manager has recorded so far, so an earlier event counts too.
    bool Sent(const std::string& name, const std::string& key, const std::string& value) const {
        for (const auto& event : manager->analytics()->sent()) {
            if (event.eventName != name) continue;
            for (const auto& [k, v] : event.properties)
                if (k == key && v == value) return true;
        }
        return false;
    }
};

TEST_F(RewardsGGPanelTest, TheListDrawsEachSlotByCurrencyAndStatus) {
    RewardsGGPanel* panel =
        ShowTab(VideoListJson(VideoJson(1, 50, "GG", "WATCHED") + "," + VideoJson(2, 3, "ST", "AVAILABLE") +
                                  "," + VideoJson(3, 0.5, "R", "BLOCKED"),
                              StartedIn(-10), 60));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->RewardContainer()->gameObject()->activeSelf());
    EXPECT_EQ(panel->_headerGGText->text(), "#WALLET_GG_HEADER");
    // The current video is the first one available, not the first in the list, and its id is kept
    // as text.
    EXPECT_EQ(panel->CurrentVideoId(), "2");
    const RewardsContainer* looks = panel->RewardContainer();

    RewardItem* watched = Slot(panel, 0);
    EXPECT_FALSE(watched->RewardButton()->interactable());
    EXPECT_FALSE(watched->RewardButtonTakeImage()->gameObject()->activeSelf());
    EXPECT_TRUE(watched->ClaimedText()->gameObject()->activeSelf());
    // A watched slot keeps the background of an available one in its currency. What sets it apart
    // is the claimed text and the missing take button.
    EXPECT_EQ(watched->BackgroundImage()->color(), looks->_videoAvailableGG);

    RewardItem* available = Slot(panel, 1);
    EXPECT_TRUE(available->RewardButton()->interactable());
    EXPECT_EQ(available->RewardButtonTakeImage()->color(), looks->_buttonTakeRewardOn);
    EXPECT_EQ(available->BackgroundImage()->color(), looks->_videoAvailableStars);
    EXPECT_NE(available->RewardText()->text().find("star"), std::string::npos);
    EXPECT_FALSE(available->ClaimedText()->gameObject()->activeSelf());

    RewardItem* locked = Slot(panel, 2);
    // An amount in R is shown as dollars with two decimals, so 0.5 becomes $0.50.
    EXPECT_EQ(locked->RewardText()->text(), "$0.50");
    EXPECT_EQ(locked->RewardButtonTakeImage()->color(), looks->_buttonTakeRewardOff);
    EXPECT_EQ(locked->BackgroundImage()->color(), looks->_videoNotAvailable);
    // A locked slot shows its tip and plays nothing.
    locked->RewardButton()->onClick.Invoke();
    run.Steps(3);
    EXPECT_TRUE(panel->_infoVideoTip->IsShown());
    EXPECT_TRUE(adverts.rewardedPlacements.empty());
    // The fourth slot has no video in this list and stays hidden.
    EXPECT_FALSE(Slot(panel, 3)->gameObject()->activeSelf());
}

TEST_F(RewardsGGPanelTest, TheSequenceCountdownReadsHoursMinutesAndSeconds) {
    struct Case {
        const char* name;
        double startInMinutes;
        int minutes;
        const char* text;
        bool running;
    };
    // The time left is the start plus the length of the sequence, less the time now, and a length
    // of 0 counts as 60 minutes. In the third case 25 hours ahead plus one hour makes 26, shown as
    // 02 because whole days are dropped. In the last, -120 plus 60 is below zero, so nothing runs
    // and the text has no leading zeros.
    const Case cases[] = {
        {"ten minutes into an hour", -10, 60, "00 H : 50 M : 00 S", true},
        {"zero minutes counts an hour from a start ahead", 60, 0, "02 H : 00 M : 00 S", true},
        {"a day or more shows the hours within the day", 25 * 60, 0, "02 H : 00 M : 00 S", true},
        {"a start long past stops it", -120, 0, "0 H : 0 M : 0 S", false},
    };
    RewardsGGPanel* panel = ShowTab(VideoListJson(VideoJson(1, 50, "GG", "AVAILABLE"), "", 60));
    ASSERT_NE(panel, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The countdown of the case before must have ended and no request may be open, or a late
        // reply could replace the list set below.
        panel->StopTimer();
        run.RunFor(1.1);
        ASSERT_TRUE(StepUntil([&] { return !panel->CountdownRunning() && !panel->AskingForVideos(); }));
        VEDErire::ServerMiscCallsJson::VideoAdList list;
        list.videoAds.push_back({1, 50, "GG", "AVAILABLE"});
        list.videoAdsSequenceStarted = StartedIn(c.startInMinutes);
        list.minutesToResetSequence = c.minutes;
        // Hands the list over without the server. The text is read at once, with no frames run in
        // between, so the countdown has not moved on yet.
        panel->SetRewardsVideos(true, list);
        EXPECT_EQ(panel->CountdownRunning(), c.running);
        EXPECT_EQ(panel->_timerText->text(), c.text);
    }
}

TEST_F(RewardsGGPanelTest, TheEndOfTheSequenceAsksForANewList) {
    // A start 59.95 minutes ago in a sequence of 60 leaves 0.05 minutes, which is three seconds.
    RewardsGGPanel* panel = ShowTab(VideoListJson(VideoJson(1, 50, "GG", "WATCHED"), StartedIn(-59.95), 60));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->CountdownRunning());
    // Forgets the request made by opening the tab, so that the one found below can only come from
    // the end of the countdown.
    backEnd.ClearRequests();
    run.RunFor(5);
    EXPECT_TRUE(StepUntil([&] { return !RequestsTo(VIDEOS).empty(); }));
    // The route still answers with the same start, which is over by now, so the new list does not
    // set the countdown going again.
    EXPECT_FALSE(panel->CountdownRunning());
}

TEST_F(RewardsGGPanelTest, AFinishedVideoIsReportedAndItsNewListRedrawsTheSlots) {
    RewardsGGPanel* panel = ShowTab(VideoListJson(
        VideoJson(7, 50, "GG", "AVAILABLE") + "," + VideoJson(8, 60, "GG", "BLOCKED"), StartedIn(-1), 60));
    ASSERT_NE(panel, nullptr);
    // The reply to the report is itself a list: video 7 is now watched and 8 has become available.
    // It has to be routed before the press.
    backEnd.RouteJson(
        "POST", std::string(VIDEOS) + "/7/watch", 200,
        VideoListJson(VideoJson(7, 50, "GG", "WATCHED") + "," + VideoJson(8, 60, "GG", "AVAILABLE"),
                      StartedIn(-1), 60));
    Slot(panel, 0)->RewardButton()->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return Watched("7") == 1; }));
    EXPECT_EQ(adverts.rewardedPlacements, (std::vector<std::string>{RewardsGGPanel::VIDEO_PLACEMENT}));
    EXPECT_EQ(RequestsTo(std::string(VIDEOS) + "/7/watch").front().body, "{}");
    EXPECT_TRUE(data->pendingVideoReward);
    // The request is seen before its reply is handled, so the redraw needs a wait of its own.
    ASSERT_TRUE(StepUntil([&] { return panel->CurrentVideoId() == "8"; }));
    EXPECT_TRUE(Slot(panel, 0)->ClaimedText()->gameObject()->activeSelf());
    // The block on updates at application focus must not outlast the advert.
    EXPECT_FALSE(manager->UpdateOnApplicationFocusBlocked());
    EXPECT_TRUE(Sent("RewardsScreen", "SequencyVideo", "Pressed"));
    EXPECT_TRUE(Sent("VideoRewardSequency", "Status", "Finished"));
}

TEST_F(RewardsGGPanelTest, SkippedAndFailedVideosReportNothing) {
    RewardsGGPanel* panel = ShowTab(VideoListJson(VideoJson(7, 50, "GG", "AVAILABLE"), StartedIn(-1), 60));
    ASSERT_NE(panel, nullptr);
    // One result for each advert shown, in order: the first press is skipped, the second fails.
    adverts.rewardedScript = {VEDErire::ShowAdResult::Skipped, VEDErire::ShowAdResult::Failed};
    Slot(panel, 0)->RewardButton()->onClick.Invoke();
    // The first advert has to be over before the second press, and its event is the sign of that.
    ASSERT_TRUE(StepUntil([&] { return Sent("VideoRewardSequency", "Status", "Skipped"); }));
    // Skipping is the player's choice and brings no popup, while a failure is explained with an
    // alert.
    EXPECT_EQ(OpenPopup(), "");
    Slot(panel, 0)->RewardButton()->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return OpenPopup() == PopupTypes::ALERT; }));
    EXPECT_EQ(Alert()->_descriptionText->text(), "#VIDEO_AD_NOT_AVAILABLE");
    EXPECT_TRUE(Sent("VideoRewardSequency", "Status", "Failed"));
    EXPECT_EQ(Watched("7"), 0u);
    EXPECT_FALSE(data->pendingVideoReward);
}

TEST_F(RewardsGGPanelTest, TheAutomaticStartPressesTheFirstAvailableVideoOrSaysNoneIsThere) {
    RewardsGGPanel* panel = ShowTab(VideoListJson(
        VideoJson(7, 50, "GG", "WATCHED") + "," + VideoJson(8, 60, "GG", "AVAILABLE"), StartedIn(-1), 60));
    ASSERT_NE(panel, nullptr);
    // With this flag set, the next list to arrive starts its first available video as if the
    // player had pressed it. Here that is 8, since 7 is already watched.
    panel->SetActiveVideoRewardByCode(true);
    panel->AskForVideos();
    ASSERT_TRUE(StepUntil([&] { return adverts.rewardedPlacements.size() == 1; }));
    // The flag serves for one start only, which is why it is set again below.
    EXPECT_FALSE(panel->ActiveVideoRewardByCode());

    VEDErire::ServerMiscCallsJson::VideoAdList none;
    // A list with nothing but watched videos leaves nothing to start, so the player gets the alert
    // instead.
    none.videoAds.push_back({7, 50, "GG", "WATCHED"});
    panel->SetActiveVideoRewardByCode(true);
    panel->SetRewardsVideos(true, none);
    ASSERT_TRUE(StepUntil([&] { return OpenPopup() == PopupTypes::ALERT; }));
    EXPECT_EQ(Alert()->_descriptionText->text(), "#VIDEO_AD_NOT_AVAILABLE");
}

TEST_F(RewardsGGPanelTest, AFailedListKeepsTheContainerHidden) {
    // ShowTab cannot be used here, because it routes a successful reply.
    backEnd.RouteJson("GET", VIDEOS, 500, "{}");
    views->OpenView(VEDErire::ViewTypes::LAYOUT_OFFERS, true, false);
    run.Steps(2);
    auto* panel =
        views->GetView(VEDErire::ViewTypes::LAYOUT_OFFERS)->GetComponentInChildren<RewardsGGPanel>(true);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !RequestsTo(VIDEOS).empty(); }));
    // The wait above only proves that the request went out. These steps give the failed reply time
    // to be handled.
    run.Steps(10);
    EXPECT_FALSE(panel->RewardContainer()->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Tests
