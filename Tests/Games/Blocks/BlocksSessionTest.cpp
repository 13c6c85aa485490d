/*
 * Checks how sessions are counted across pauses, how dates are written to and read from
 * preferences, and what the sound switches and QA objects do at start. Sessions are driven by an
 * injected clock and by calling the pause handler directly, with a listener collecting the count
 * from each update. Preferences, the event and the clock source are shared by the whole process,
 * so the fixture clears stored keys beforehand and unhooks itself afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/DateTime.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Storage/Preferences.h"
#include "Games/Blocks/AppConfig.h"
#include "Games/Blocks/PrefsController.h"
#include "Games/Blocks/SessionManager.h"
#include "Tests/Support/FrameRunner.h"

namespace {

using Engine::Preferences;
using QNU::SessionManager;

class BlocksSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* key : {SessionManager::FIRST_OPEN_KEY, SessionManager::LAST_PAUSE_KEY,
                                SessionManager::LAST_ACCESSED_KEY, SessionManager::SESSION_COUNT_KEY})
            Preferences::DeleteKey(key);
        listener = SessionManager::OnSessionUpdatedEvent.Add(
            [this](const QNU::SessionInfo& info) { sessions.push_back(info.currentSessionCount); });
    }
    void TearDown() override {
        // The listener and the clock source both capture this fixture, so they must be taken out
        // before it is destroyed.
        SessionManager::OnSessionUpdatedEvent.Remove(listener);
        Engine::DateTime::SetUtcNowSource({});
    }
    int64_t now = 1'700'000'000'000'000;  // microseconds since the epoch
    std::vector<int> sessions;
    Engine::Event<const QNU::SessionInfo&>::Id listener = 0;
};

TEST_F(BlocksSessionTest, AReturnTwoMinutesOrMoreAfterAPauseIsANewSession) {
    Tests::FrameRunner run;
    // The runner's own clock gives the dates otherwise.
    Engine::DateTime::SetUtcNowSource([this] { return now; });
    auto* tracker = Engine::GameObject::Create("Sessions")->AddComponent<SessionManager>();
    // The session update arrives some time after the start or the return, so 0.6 seconds pass here
    // and in the loop before the counts are read.
    run.RunFor(0.6);
    EXPECT_EQ(sessions, std::vector<int>{1});
    EXPECT_TRUE(Preferences::HasKey(SessionManager::FIRST_OPEN_KEY));

    // One absence: its length in seconds, whether the stored pause time is lost meanwhile, and
    // whether the return counts as a new session.
    struct Case {
        double away;
        bool forgetPause;
        bool counts;
    };
    int expected = 1;
    // 119 seconds is just too short and 120 is just enough. With no stored pause time even 30
    // seconds counts as new, so the count goes from 1 to 3.
    for (const Case& c : {Case{119.0, false, false}, Case{120.0, false, true}, Case{30.0, true, true}}) {
        SCOPED_TRACE(c.away);
        tracker->OnApplicationPause(true);
        if (c.forgetPause) Preferences::DeleteKey(SessionManager::LAST_PAUSE_KEY);
        // Seconds become microseconds, so 119 adds 119,000,000. Running frames does not move this
        // clock, which keeps the absences exact.
        now += static_cast<int64_t>(c.away * 1e6);
        tracker->OnApplicationPause(false);
        run.RunFor(0.6);
        if (c.counts) ++expected;
        EXPECT_EQ(sessions.back(), expected);
        // The number of updates must equal the count as well, so an update sent for a short
        // absence, or sent twice, fails here.
        EXPECT_EQ(static_cast<int>(sessions.size()), expected);
    }
    EXPECT_EQ(Preferences::GetInt(SessionManager::SESSION_COUNT_KEY), expected);
    EXPECT_NEAR(tracker->getCurrentSessionInfo().durationSinceLastAccessed, 30.0, 1e-6);
    EXPECT_FALSE(Preferences::HasKey(SessionManager::LAST_PAUSE_KEY));
}

TEST_F(BlocksSessionTest, DatesAreStoredPackedWithTheirKindAndDaysByTheirPlaceInTheYear) {
    const Engine::DateTime date = *Engine::DateTime::FromParts(2024, 3, 1, 10, 0, 0, 0, Engine::DateTimeKind::Utc);
    const std::string packed = SessionManager::Pack(date);
    const std::optional<Engine::DateTime> back = SessionManager::Unpack(packed);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ticks, date.ticks);
    EXPECT_EQ(back->kind, Engine::DateTimeKind::Utc);
    // 2024 is a leap year, so 1 March is day 31 + 29 + 1 = 61.
    EXPECT_EQ(SessionManager::DayKey(date), "currentSessionOfDay_2024_61");
    EXPECT_FALSE(SessionManager::Unpack("soon"));
    EXPECT_FALSE(SessionManager::Unpack(""));
}

TEST_F(BlocksSessionTest, TheSoundSwitchesStartOnAndQaObjectsStayOnlyInDeveloperBuilds) {
    Tests::FrameRunner run;
    // The two switches start differently: music has no stored value and must be written as on,
    // while sound is stored as 0 and must stay off.
    Preferences::DeleteKey(QNU::PrefsController::IS_MUSIC);
    Preferences::SetInt(QNU::PrefsController::IS_SOUND, 0);
    Engine::GameObject::Create("Prefs")->AddComponent<QNU::PrefsController>();
    auto* qa = Engine::GameObject::Create("QaPanel");
    qa->AddComponent<QNU::QABuildHelper>();
    run.Steps(2);
    EXPECT_EQ(Preferences::GetInt(QNU::PrefsController::IS_MUSIC), 1);
    EXPECT_TRUE(QNU::AppConfig::IS_MUSIC_ON);
    EXPECT_FALSE(QNU::AppConfig::IS_SOUND_ON);
#ifdef ZUV_DEVELOPER_TOOLS
    EXPECT_TRUE(QNU::AppConfig::QA_BUILD);
    EXPECT_TRUE(qa->activeSelf());
#else
    EXPECT_FALSE(QNU::AppConfig::QA_BUILD);
    EXPECT_FALSE(qa->activeSelf());
#endif
    // This fixture does not reset AppConfig, so the sound switch is put back by hand for the tests
    // that follow.
    QNU::AppConfig::IS_SOUND_ON = true;
    Preferences::DeleteKey(QNU::PrefsController::IS_SOUND);
}

}  // namespace
