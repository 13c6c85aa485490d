// The result screen's replay button: it waits for the player's video of this match to be in
// storage, asking every few seconds or told by the upload notice, and only its own address counts.
#include <gtest/gtest.h>

#include <string>

#include "Code/Core/EventsManager.h"
#include "Code/Lobby/Replays/ReplayButton.h"
#include "Engine/UI/Button.h"
#include "Tests/Code/Lobby/Matching/Results/ResultsFixture.h"

using namespace VEDErire;

namespace {

constexpr const char* VIDEO_PATH = "/cdn/players/me/m-1.mp4";

// Drives the button through the loopback back end: the video's address answers 404 until a test
// routes it to 200, and the number of requests logged for it shows how often the button has asked.
class ReplayButtonTest : public Tests::ResultsOnLoopback {
protected:
    // The base set-up goes first because it opens the view whose button is tested.
    void SetUp() override {
        ResultsOnLoopback::SetUp();
        SetPlatformCurrency("EUR");
        backEnd.RouteJson("HEAD", VIDEO_PATH, 404, "{}");
    }
    // The base address ends with its own slash, so the leading one of the path is dropped.
    std::string VideoUrl() const { return backEnd.BaseUrl() + std::string(VIDEO_PATH).substr(1); }
    // A money match of the player with that video, set up as after a match or from my games.
    void SetUpMatch(bool fromGames) {
        MatchEndData match = Duel("W", "L", 5, "EUR");
        match.bet.type = "R";
        // The button compares answers with this address, so it has to be the full one and not just
        // the path.
        match.players[0].video = VideoUrl();
        view->buttonsPanelRV->SetUp(match, fromGames, nullptr);
    }
    ReplayButton& Replay() { return *view->buttonsPanelRV->replayButton; }
    bool Enabled() { return Replay().m_button->interactable(); }
    // Counts from the start of the test or from the last ClearRequests.
    std::size_t Checks() const { return RequestsTo(VIDEO_PATH).size(); }
};

}  // namespace

TEST_F(ReplayButtonTest, ItAsksEveryThreeSecondsUntilTheVideoIsThereAndThenStops) {
    SetUpMatch(false);
    EXPECT_FALSE(Enabled());
    ASSERT_TRUE(StepTimedUntil([&] { return Checks() == 1; }));
    // Shorter than the three-second interval, so the second check must not have gone out yet.
    run.RunFor(2.5);
    EXPECT_EQ(Checks(), 1u);
    EXPECT_FALSE(Enabled());
    ASSERT_TRUE(StepTimedUntil([&] { return Checks() == 2; }));
    // Routed only after the second check has come in, so the third is the one that finds the
    // video.
    backEnd.RouteJson("HEAD", VIDEO_PATH, 200, "{}");
    ASSERT_TRUE(StepTimedUntil([&] { return Enabled(); }));
    EXPECT_EQ(Checks(), 3u);
    EXPECT_FALSE(Replay().m_check);
    // Room for two more intervals, in which a button that kept polling would raise the count.
    run.RunFor(7);
    EXPECT_EQ(Checks(), 3u) << "no check once the video is there";
    EXPECT_FALSE(Replay().Polling());
}

TEST_F(ReplayButtonTest, TheUploadNoticeOfItsOwnMatchEnablesItWithoutAskingAndAnotherMatchsNoticeAsksAgain) {
    // A notice for m-2 leaves the button off and sends a second check. One for m-1, the match
    // shown, turns it on with just the first check made.
    struct Case {
        const char* uploaded;
        bool enabled;
        std::size_t checks;
    } cases[] = {{"m-2", false, 2}, {"m-1", true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uploaded);
        backEnd.ClearRequests();
        // Hiding the button arms it again, so the second case starts from a fresh check as the
        // first did.
        Replay().SetActive(false);
        SetUpMatch(true);
        ASSERT_TRUE(StepTimedUntil([&] { return Checks() == 1; }));
        // Gives the 404 answer time to arrive, so the notice meets a button that has already been
        // told no.
        run.Steps(3);
        EXPECT_FALSE(Enabled());
        EventsManager::VideoSentToServer(c.uploaded);
        // No step is run in between: the notice must take effect within the call itself.
        EXPECT_EQ(Enabled(), c.enabled);
        if (c.checks > 1) {
            ASSERT_TRUE(StepTimedUntil([&] { return Checks() == c.checks; }));
        }
        // A check too many would show up in these steps.
        run.Steps(3);
        EXPECT_EQ(Checks(), c.checks);
        EXPECT_EQ(Enabled(), c.enabled);
    }
}

TEST_F(ReplayButtonTest, OnlyAnAnswerForItsOwnAddressEnablesItAndHidingItArmsItAgain) {
    SetUpMatch(true);
    ASSERT_TRUE(StepTimedUntil([&] { return Checks() == 1; }));
    run.Steps(3);
    // The file name is the same but the player's folder differs, so a match on the name alone
    // would wrongly turn the button on.
    EventsManager::ResultCheckUrl(backEnd.BaseUrl() + "cdn/players/ana/m-1.mp4", true);
    EventsManager::ResultCheckUrl("", true);
    EXPECT_FALSE(Enabled());
    EXPECT_TRUE(Replay().m_check);
    // The right address with a negative answer is not enough either; the button needs both.
    EventsManager::ResultCheckUrl(VideoUrl(), false);
    EXPECT_FALSE(Enabled());
    EventsManager::ResultCheckUrl(VideoUrl(), true);
    EXPECT_TRUE(Enabled());
    EXPECT_FALSE(Replay().m_check);

    // Hidden and shown again: it checks once more before it wakes.
    Replay().SetActive(false);
    EXPECT_TRUE(Replay().m_check);
    Replay().SetActive(true);
    // Being armed again, the button asks the back end and stays off until an answer comes,
    // although the video was reported there before it was hidden.
    Replay().CheckIfIsAvailable();
    EXPECT_FALSE(Enabled());
    ASSERT_TRUE(StepTimedUntil([&] { return Checks() == 2; }));
}
