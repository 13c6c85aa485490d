/*
 * Plays rewarded videos through the popup that asks for a number of them before an entry, and
 * checks the count, the placement used and how the popup ends. Open hands over the number as text
 * and, if wanted, a kind of entry; the scripted adverts then decide how each video ends. When all
 * are watched the continuation runs once and the popup closes. A skip closes it without the
 * continuation, and a video that fails or cannot start brings up an alert. Where the loading
 * indicator is checked, no request for it may remain at the end.
 */
#include "Code/Offers/SeeVideosPopUp.h"

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "Tests/Code/Offers/VideoRewardsFixture.h"

namespace Tests {
namespace {

using VEDErire::PopupTypes;
using VEDErire::SeeVideosPopUp;

class SeeVideosPopUpTest : public VideoRewardsFixture {
protected:
    SeeVideosPopUp* Open(std::vector<std::any> args) {
        pops->OpenPopup(PopupTypes::SEE_VIDEOS, true, true);
        auto* popup = dynamic_cast<SeeVideosPopUp*>(pops->Current());
        if (!popup) return nullptr;
        // The continuation is set before Populate passes the arguments, so that nothing Populate
        // starts can reach its end without it.
        popup->SetCallback([this] { ++continued; });
        pops->Populate(args);
        return popup;
    }
    // The waits before the videos need the clock to move.
    bool Until(const std::function<bool()>& condition) {
        // Returns false when the ten-second limit runs out, so callers wrap it in an assertion to
        // stop the test there.
        return StepUntilIo(run, condition, std::chrono::seconds(10), FrameRunner::FRAME);
    }
    // Opens for two videos; the first cannot start, so the alert comes and closes everything.
    void ExpectAlertInsteadOfAVideo(bool online) {
        // The connection status is reset before the reachability changes, so that a status left
        // from entering does not decide the outcome.
        manager->GetNetworkController()->ResetConnectionStatus();
        Engine::Reachability::SetForTests(online ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                 : Engine::NetworkReachability::NotReachable);
        Open({std::string("2")});
        ASSERT_TRUE(Until([&] { return OpenPopup() == PopupTypes::ALERT; }));
        EXPECT_EQ(Alert()->_descriptionText->text(), "#VIDEO_AD_NOT_AVAILABLE");
        EXPECT_TRUE(pops->Current()->useForceClose);
        // No open request means that the loading indicator was released, and the empty list below
        // means that no video was asked of the provider.
        EXPECT_EQ(loading.Requests(), 0);
        EXPECT_TRUE(adverts.rewardedPlacements.empty());
        // Dismissing the alert closes every popup: nothing is entered.
        Alert()->_confirmButton->onClick.Invoke();
        run.Steps(3);
        EXPECT_EQ(OpenPopup(), "");
        EXPECT_EQ(continued, 0);
    }
    int continued = 0;
};

TEST_F(SeeVideosPopUpTest, ThreeVideosCountUpThenTheContinuationRunsAndThePopupCloses) {
    SeeVideosPopUp* popup = Open({std::string("3")});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->message->text(), "0/3");
    // Each video waits its moment first.
    run.RunFor(SeeVideosPopUp::WAITING_TIME / 2);
    EXPECT_TRUE(adverts.rewardedPlacements.empty());

    std::vector<std::string> counts;
    // The text is noted before the continuation is checked, and only when it changes. A "3/3" at
    // the very end would therefore be caught; the expected list ends at "2/3" because the last
    // video leads straight to the close.
    ASSERT_TRUE(Until([&] {
        const std::string now = popup->message->text();
        if (counts.empty() || counts.back() != now) counts.push_back(now);
        return continued == 1;
    }));
    EXPECT_EQ(counts, (std::vector<std::string>{"0/3", "1/3", "2/3"}));
    EXPECT_EQ(adverts.rewardedPlacements, (std::vector<std::string>(3, SeeVideosPopUp::MATCH_PLACEMENT)));
    EXPECT_EQ(OpenPopup(), "");
    EXPECT_EQ(loading.Requests(), 0);
}

TEST_F(SeeVideosPopUpTest, OneVideoForATournamentPlaysUnderTheTournamentPlacement) {
    // The second argument changes the placement; without it, as in the test above, the match
    // placement is used.
    Open({std::string("1"), std::string("TOURNAMENT")});
    ASSERT_TRUE(Until([&] { return continued == 1; }));
    EXPECT_EQ(adverts.rewardedPlacements, (std::vector<std::string>{SeeVideosPopUp::TOURNAMENT_PLACEMENT}));
    EXPECT_EQ(OpenPopup(), "");
}

TEST_F(SeeVideosPopUpTest, SkippingTheSecondOfThreeAbandonsTheEntry) {
    // Results are used up in order: the first video finishes and the second is skipped, so the
    // third must never be asked for.
    adverts.rewardedScript = {VEDErire::ShowAdResult::Finished, VEDErire::ShowAdResult::Skipped};
    SeeVideosPopUp* popup = Open({std::string("3")});
    ASSERT_TRUE(Until([&] { return OpenPopup().empty(); }));
    // Leaving early sets the count back to zero, so the one finished video is not carried into a
    // later entry.
    EXPECT_EQ(popup->Seen(), 0);
    // The extra time would let a wrongly scheduled third video or a late continuation show itself.
    run.RunFor(2);
    EXPECT_EQ(adverts.rewardedPlacements.size(), 2u);
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(loading.Requests(), 0);
}

TEST_F(SeeVideosPopUpTest, AVideoThatCannotStartOfflineReleasesTheIndicatorAndClosesBehindTheAlert) {
    ExpectAlertInsteadOfAVideo(false);
}

// No ad provider behind the facade.
class SeeVideosWithoutAdvertsTest : public SeeVideosPopUpTest {
protected:
    // The switch is set before the base SetUp runs, since that is where the adverts are put
    // together.
    void SetUp() override {
        withAdverts = false;
        SeeVideosPopUpTest::SetUp();
    }
};

TEST_F(SeeVideosWithoutAdvertsTest, AVideoThatCannotStartReleasesTheIndicatorAndClosesBehindTheAlert) {
    // The device is online here, so the missing provider is the only reason the video cannot
    // start.
    ExpectAlertInsteadOfAVideo(true);
}

TEST_F(SeeVideosPopUpTest, AFailedVideoShowsTheAlertAndStops) {
    adverts.rewardedScript = {VEDErire::ShowAdResult::Failed};
    SeeVideosPopUp* popup = Open({std::string("2")});
    ASSERT_TRUE(Until([&] { return OpenPopup() == PopupTypes::ALERT; }));
    EXPECT_EQ(Alert()->_descriptionText->text(), "#VIDEO_AD_NOT_AVAILABLE");
    run.RunFor(2);
    // Unlike a video that cannot start, a failed one did reach the provider, so one placement is
    // recorded and the second video is not tried.
    EXPECT_EQ(adverts.rewardedPlacements.size(), 1u);
    EXPECT_EQ(popup->Seen(), 0);
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(loading.Requests(), 0);
}

TEST_F(SeeVideosPopUpTest, ClosingRunsTheAdvertsClosingAction) {
    int closings = 0;
    ads->DontShowVideoOnLoad = [&] { ++closings; };
    adverts.rewardedScript = {VEDErire::ShowAdResult::Skipped};
    Open({std::string("1")});
    ASSERT_TRUE(Until([&] { return OpenPopup().empty(); }));
    // The closing action belongs to the popup's end and not to success: it runs once even though
    // the only video was skipped.
    EXPECT_EQ(closings, 1);
}

}  // namespace
}  // namespace Tests
