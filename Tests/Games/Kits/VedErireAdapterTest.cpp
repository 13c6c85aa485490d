/*
 * Checks what a static adapter passes on between a game, described by a struct of callbacks, and
 * the platform around it. A test configures the game, sets flags on a recording platform, calls
 * the adapter as a game would, and compares the recorded calls. The adapter and the random source
 * keep their state between tests, so the fixture resets both before and after. The later tests
 * cover video recording, the pause clock and the home screen, where the order of calls decides the
 * outcome. The last two use their own setup for the manager-backed platform and the launcher
 * component.
 */
#include "Games/Kits/VedErireAdapter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"
#include "Games/Kits/StandaloneStart.h"
#include "Tests/Games/Kits/RecorderLog.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"

using Kits::VedErireAdapter;
using VEDErire::ZuvEvents;
using VEDErire::ZuvRandom;
using Tests::RecorderLog;

namespace {

class VedErireAdapterTest : public ::testing::Test {
protected:
    // Some tests also call this at the top of a loop, so that each table row begins with a reset
    // adapter and a new platform whose records are empty.
    void SetUp() override {
        VedErireAdapter::ResetForTests();
        ZuvRandom::ResetForTests();
        platform = std::make_shared<Tests::RecordingPlatform>();
        VedErireAdapter::SetPlatformForTests(platform);
    }
    void TearDown() override {
        VedErireAdapter::ResetForTests();
        ZuvRandom::ResetForTests();
    }

    // Leaves the clock, showHome and startMatch unset, which later tests depend on. The flag is
    // captured by value because the callback outlives this call.
    void ServeGame(bool tutorial) {
        Kits::AdapterGame game;
        game.gameplayEvent = "GameplayTest";
        game.isTutorial = [tutorial] { return tutorial; };
        // Keeps the ids the adapter supplies and builds the event from their score, so a test can
        // check both what the game was given and what reached the platform.
        game.matchRecord = [this](const Kits::MatchIds& ids) {
            recordIds = ids;
            return Kits::EventProperties{{"Score", std::to_string(ids.score)}};
        };
        VedErireAdapter::Configure(std::move(game));
    }

    std::shared_ptr<Tests::RecordingPlatform> platform;
    Kits::MatchIds recordIds;
};

// The first three flags after the name are inputs; the rest say which calls should reach the
// platform.
struct GatingCase {
    const char* name;
    bool tutorial;
    bool present;
    bool zuvGame;
    bool seeded;
    bool running;
    bool final;
    bool analytics;
    bool gameEnd;
};

TEST_F(VedErireAdapterTest, EachConditionLetsThroughOnlyItsCalls) {
    // A tutorial inside a platform match still takes the seed but reports no scores. Outside a
    // match it is the other way round for the end of the game: the final score, the event and the
    // game end go out, without a seed or running scores.
    const GatingCase cases[] = {
        {"tutorial", true, true, true, true, false, false, false, false},
        {"no platform", false, false, false, false, false, false, false, false},
        {"outside a match", false, true, false, false, false, true, true, true},
        {"platform match", false, true, true, true, true, true, true, true},
    };
    for (const GatingCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ServeGame(c.tutorial);
        platform->present = c.present;
        platform->zuvGame = c.zuvGame;

        // The same calls are made for every row, so any difference in the records comes from the
        // adapter's own conditions. The -1 is expected to arrive unchanged, as the first of the
        // two running scores.
        VedErireAdapter::LaunchGame();
        VedErireAdapter::UploadPartialPoints(-1);
        VedErireAdapter::UploadPartialPoints(130);
        VedErireAdapter::SendFinalScore(980);
        VedErireAdapter::GameFinished(980);

        EXPECT_EQ(platform->seedRequests, c.seeded ? 1 : 0);
        EXPECT_EQ(platform->runningScores, c.running ? std::vector<float>({-1, 130}) : std::vector<float>{});
        EXPECT_EQ(platform->finalScores, c.final ? std::vector<float>{980} : std::vector<float>{});
        // Stops here on a wrong count, because the first event is read next.
        ASSERT_EQ(platform->events.size(), c.analytics ? 1u : 0u);
        if (c.analytics) {
            EXPECT_EQ(platform->events[0].first, "GameplayTest");
            // The text is "980" because the score in the ids is an integer; std::to_string of a
            // float would give "980.000000".
            EXPECT_EQ(platform->events[0].second, (Kits::EventProperties{{"Score", "980"}}));
            EXPECT_EQ(recordIds.matchID, "m-1");
            EXPECT_EQ(recordIds.playerID, "player-7");
        }
        EXPECT_EQ(platform->gameEnds, c.gameEnd ? std::vector<float>{980} : std::vector<float>{});
        // Best scores depend on the platform's presence alone: the tutorial row still reads 350
        // and 600, and without a platform both are 0.
        EXPECT_EQ(VedErireAdapter::GetBestDayScore(), c.present ? 350 : 0);
        EXPECT_EQ(VedErireAdapter::GetBestScoreScore(), c.present ? 600 : 0);
    }
}

TEST_F(VedErireAdapterTest, APlatformMatchSeedsTheSharedSourceWithTheMatchSeed) {
    ServeGame(false);
    ZuvRandom::InitState(platform->seed);
    std::vector<int> expected;
    for (int i = 0; i < 5; ++i) expected.push_back(ZuvRandom::Range(0, 1000));
    // Moves the source off the match seed, so the draws below can match only if LaunchGame seeds
    // it again.
    ZuvRandom::InitState(1);

    VedErireAdapter::LaunchGame();
    std::vector<int> drawn;
    // The bounds are those used for the expected list, and the sequences agree only if the adapter
    // takes no draws of its own.
    for (int i = 0; i < 5; ++i) drawn.push_back(VedErireAdapter::GetRandomNumber(0, 1000));
    EXPECT_EQ(drawn, expected);
}

TEST_F(VedErireAdapterTest, OutsideAMatchTheSourceKeepsItsState) {
    ServeGame(false);
    platform->zuvGame = false;
    ZuvRandom::InitState(77);
    // One draw moves the state past a fresh seed of 77, so a launch that reseeded, even with 77,
    // would give different numbers.
    ZuvRandom::Range(0, 10);
    std::vector<int> expected;
    {
        ZuvRandom::InitState(77);
        ZuvRandom::Range(0, 10);
        for (int i = 0; i < 3; ++i) expected.push_back(ZuvRandom::Range(0, 1000));
    }
    // Rewinds to the state from which the expected numbers were drawn, since drawing them moved
    // the source on.
    ZuvRandom::InitState(77);
    ZuvRandom::Range(0, 10);
    VedErireAdapter::LaunchGame();
    std::vector<int> drawn;
    for (int i = 0; i < 3; ++i) drawn.push_back(VedErireAdapter::GetRandomNumber(0, 1000));
    EXPECT_EQ(drawn, expected);
}

TEST_F(VedErireAdapterTest, ResumingBeforeAnyRecordingBeginsOneAndLaterResumes) {
    ServeGame(false);
    RecorderLog recorder;
    // Nothing is being recorded yet, so this resume has to begin a recording. The same call three
    // lines down finds one and resumes it, which gives begin, pause, resume, end.
    VedErireAdapter::SetGameplayPaused(false);
    EXPECT_TRUE(VedErireAdapter::_startRecording);
    VedErireAdapter::SetGameplayPaused(true);
    VedErireAdapter::SetGameplayPaused(false);
    VedErireAdapter::StopRecordVideo();
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"begin", "pause", "resume", "end"}));
}

TEST_F(VedErireAdapterTest, TheTutorialRecordsNothing) {
    ServeGame(true);
    RecorderLog recorder;
    // Makes the explicit start as well as the pause calls, so neither way of beginning a recording
    // may get past the tutorial condition.
    VedErireAdapter::StartRecordVideo();
    VedErireAdapter::SetGameplayPaused(true);
    VedErireAdapter::SetGameplayPaused(false);
    VedErireAdapter::StopRecordVideo();
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_FALSE(VedErireAdapter::_startRecording);
}

// A game whose pause argument means "running" and whose clock the adapter drives.
struct ClockCase {
    const char* name;
    Kits::PauseSense sense;
    bool tutorial;
    bool clockRunOut;
    std::vector<std::string> clockCalls;
    std::vector<std::string> recording;
};

TEST_F(VedErireAdapterTest, TheGamesClockFollowsThePauseInTheGamesSense) {
    // Every row makes the same two calls, true and then false. With Paused they mean pause,
    // resume; with Running they mean resume, pause, for the clock and the recorder alike. A
    // tutorial drives the clock without recording, and a clock that has run out leaves just the
    // begin made earlier.
    const ClockCase cases[] = {
        {"true pauses",
         Kits::PauseSense::Paused,
         false,
         false,
         {"pause", "resume"},
         {"begin", "pause", "resume"}},
        {"true runs",
         Kits::PauseSense::Running,
         false,
         false,
         {"resume", "pause"},
         {"begin", "resume", "pause"}},
        {"tutorial: only the clock", Kits::PauseSense::Running, true, false, {"resume", "pause"}, {}},
        {"clock run out: nothing", Kits::PauseSense::Running, false, true, {}, {"begin"}},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        std::vector<std::string> clockCalls;
        Kits::AdapterGame game;
        game.isTutorial = [&c] { return c.tutorial; };
        game.pauseSense = c.sense;
        // These callbacks refer to locals of this iteration, so the adapter must be reset, as
        // SetUp does, before it is used in the next one.
        game.clock.pause = [&] { clockCalls.push_back("pause"); };
        game.clock.resume = [&] { clockCalls.push_back("resume"); };
        game.clock.finished = [&c] { return c.clockRunOut; };
        // Empty but needed: with no match start set, HomeScreenRemoved does not begin a recording.
        game.startMatch = [] {};
        VedErireAdapter::Configure(std::move(game));
        RecorderLog recorder;
        // Begins the recording first. Otherwise a first call that means "running" would begin one
        // instead of resuming it, and the expected lists would not hold.
        VedErireAdapter::HomeScreenRemoved();
        VedErireAdapter::SetGameplayPaused(true);
        VedErireAdapter::SetGameplayPaused(false);
        EXPECT_EQ(clockCalls, c.clockCalls);
        EXPECT_EQ(recorder.calls, c.recording);
    }
}

TEST_F(VedErireAdapterTest, AGameWithAHomeScreenIsShownItAfterTheSeedAndStartsWhenItGoes) {
    for (const bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial ? "tutorial" : "match");
        SetUp();
        // Starts at -1 to tell a home screen that was never shown from one shown before any seed
        // was requested, which would give 0.
        int seedsAtHome = -1;
        int started = 0;
        Kits::AdapterGame game;
        game.isTutorial = [tutorial] { return tutorial; };
        game.showHome = [&] { seedsAtHome = platform->seedRequests; };
        game.startMatch = [&] { ++started; };
        VedErireAdapter::Configure(std::move(game));
        RecorderLog recorder;
        // Launching seeds and shows the home screen but does not start the match; that waits for
        // HomeScreenRemoved.
        VedErireAdapter::LaunchGame();
        EXPECT_EQ(seedsAtHome, 1) << "seeded before the home screen";
        EXPECT_EQ(started, 0);
        VedErireAdapter::HomeScreenRemoved();
        EXPECT_EQ(started, 1);
        // The match starts in both rounds, but a tutorial is not recorded.
        EXPECT_EQ(recorder.calls, tutorial ? std::vector<std::string>{} : std::vector<std::string>{"begin"});
    }
}

TEST_F(VedErireAdapterTest, WithoutAMatchStartTheHomeScreenGoingTellsNothing) {
    ServeGame(false);
    RecorderLog recorder;
    // ServeGame sets no match start, so this call must neither begin a recording nor set the flag
    // that says one has begun.
    VedErireAdapter::HomeScreenRemoved();
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_FALSE(VedErireAdapter::_startRecording);
}

TEST_F(VedErireAdapterTest, TheQuickTutorialOpensOnlyWithARulesScene) {
    ServeGame(false);
    platform->hasGameRules = false;
    VedErireAdapter::ShowTutorial();
    EXPECT_EQ(platform->quickTutorials, 0);
    platform->hasGameRules = true;
    VedErireAdapter::ShowTutorial();
    EXPECT_EQ(platform->quickTutorials, 1);
    // The rules flag stays true here, so the unchanged count shows that a missing platform is
    // enough to stop the tutorial.
    platform->present = false;
    VedErireAdapter::ShowTutorial();
    EXPECT_EQ(platform->quickTutorials, 1);
}

// The app's platform reads the manager as it is: present while it lives, a match only while
// isZuvGame is set.
TEST(ZuvPlatformTest, FollowsTheManagerAndItsMatchFlag) {
    Tests::FrameRunner run;
    Kits::ZuvPlatform platform;
    // Before a manager exists the platform must answer rather than fail: absent, with a best score
    // of 0.
    EXPECT_FALSE(platform.IsPresent());
    EXPECT_EQ(platform.GetBestScoreToday(), 0);

    auto* manager = Engine::GameObject::Create("ZUVManager")->AddComponent<VEDErire::ZUVManager>();
    // Called once the manager exists. The match flag is then read live, as the change to isZuvGame
    // below shows without another Take.
    platform.Take();
    EXPECT_TRUE(platform.IsPresent());
    EXPECT_FALSE(platform.IsZuvGame());
    manager->isZuvGame = true;
    EXPECT_TRUE(platform.IsZuvGame());

    // Destroys the manager at once, with no frame in between. The platform's stored reference must
    // test false from then on, although nothing clears it here.
    Engine::DestroyImmediate(manager->gameObject());
    EXPECT_FALSE(platform.IsPresent());
    EXPECT_FALSE(platform.zuvManager);
}

}  // namespace

namespace {

// The stand-alone scene's launcher takes the platform as a match would when its scene starts.
TEST(LauncherTest, TheSceneStartLaunchesTheGame) {
    Tests::FrameRunner run;
    // There is no fixture here, so the static adapter is reset by hand at both ends.
    VedErireAdapter::ResetForTests();
    auto platform = std::make_shared<Tests::RecordingPlatform>();
    VedErireAdapter::SetPlatformForTests(platform);
    Engine::GameObject::Create("Launcher")->AddComponent<Kits::Launcher>();
    // Adding the component must not launch anything yet; the seed request comes with the first
    // frame.
    EXPECT_EQ(platform->seedRequests, 0);
    run.Step();
    EXPECT_EQ(platform->seedRequests, 1);
    VedErireAdapter::ResetForTests();
}

}  // namespace
