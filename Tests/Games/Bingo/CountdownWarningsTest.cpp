/*
 * Plays whole matches in simulated time and checks the signs, sounds and vibrations of the opening
 * countdown and of the closing seconds. Build stores the vibration setting, makes the scene and
 * finds the CountdownView; RunUntilLeft then moves the clock from mark to mark. Counts build up
 * over a match, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Native/Haptics.h"
#include "Engine/UI/Text.h"
#include "Games/Bingo/MatchFrame.h"
#include "Tests/Games/Bingo/BingoSceneFixture.h"

namespace {

using Bingo::State;

// The signs and alerts of the last 30 seconds, over a whole match left to run out.
class CountdownWarningsTest : public Tests::BingoSceneTest {
protected:
    // The setting goes in before the base Build so that the scene starts with it. The haptics
    // record is shared by the whole program, so it is emptied or the second match would count the
    // first one's events.
    void Build(bool vibration) {
        storedInts = {{"BINGO_VIBRATION", vibration ? 1 : 0}};
        Engine::Haptics::ClearRecorded();
        BingoSceneTest::Build();
        countdown = Engine::FindObjectOfType<Bingo::CountdownView>(true);
        ASSERT_NE(countdown, nullptr);
        ASSERT_EQ(countdown->_signs.size(), 4u);
    }
    bool SignShown(std::size_t i) const { return countdown->_signs[i]->gameObject()->activeInHierarchy(); }
    // Runs until the clock shows that many seconds left.
    void RunUntilLeft(float seconds) {
        ASSERT_TRUE(runner.StepUntil([&] { return scene.timers->GameTimeRemainingMiliseconds() <= seconds; }, 60 * 120));
    }
    int Vibrations() const {
        int n = 0;
        for (const Engine::Haptics::Event& e : Engine::Haptics::recorded())
            n += e.kind == Engine::Haptics::Event::Kind::Vibrate;
        return n;
    }

    Bingo::CountdownView* countdown = nullptr;
};

TEST_F(CountdownWarningsTest, TheSignsAreAwayAtRestAndTheLastSecondsWarnAtTheirMarks) {
    // Signs and sounds must be the same with both settings; only the vibration counts differ.
    for (const bool vibration : {true, false}) {
        Build(vibration);
        // The opening countdown: one sign at a time, then play; every sign away again.
        ASSERT_TRUE(runner.StepUntil([&] { return scene.states->CurrentState() == State::CountDown; }));
        runner.Step();
        EXPECT_TRUE(SignShown(0));
        for (std::size_t i = 1; i < 4; ++i) EXPECT_FALSE(SignShown(i)) << i;
        runner.RunFor(0.9);
        EXPECT_FALSE(SignShown(0));
        EXPECT_TRUE(SignShown(1));
        ASSERT_TRUE(runner.StepUntil([&] { return scene.states->CurrentState() == State::Play; }, 60 * 5));
        runner.RunFor(0.2);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(SignShown(i)) << i;
        EXPECT_EQ(Vibrations(), vibration ? 4 : 0);

        // Stops just before the mark at 31 to take the sound counts, because earlier parts of the
        // match may have played the same sounds.
        RunUntilLeft(31.5f);
        const int bombo = TimesPlayed("BingoBombo");
        const int alerts = TimesPlayed("BingoTimeAlert");
        RunUntilLeft(30.8f);
        EXPECT_TRUE(SignShown(3));
        EXPECT_EQ(countdown->_signs[3]->text(), "#QUEDAN30SEGUNDOS");
        EXPECT_EQ(TimesPlayed("BingoBombo"), bombo + 1);
        // This leaves about 28.6 s on the clock, by when the sign must be gone.
        runner.RunFor(2.2);
        EXPECT_FALSE(SignShown(3));

        RunUntilLeft(10.9f);
        // The sign's own alert at 31, the hard alert at 11.
        EXPECT_EQ(TimesPlayed("BingoTimeAlert"), alerts + 2);
        // The 4 vibrations of the opening plus one for each of the two alerts.
        EXPECT_EQ(Vibrations(), vibration ? 6 : 0);

        // Signs 3, 2 and 1 start at 4, 3 and 2 seconds left.
        struct Mark {
            float left;
            std::size_t sign;
        };
        // Each check comes 0.05 s after its sign starts. The closing signs reuse the first three
        // of the opening and add one vibration each: 6 + 3 = 9.
        for (const Mark& m : {Mark{3.95f, 0}, Mark{2.95f, 1}, Mark{1.95f, 2}}) {
            RunUntilLeft(m.left);
            EXPECT_TRUE(SignShown(m.sign)) << m.left;
        }
        EXPECT_EQ(Vibrations(), vibration ? 9 : 0);
        ASSERT_TRUE(runner.StepUntil([&] { return scene.states->CurrentState() == State::GameOver; }, 60 * 5));
    }
}

}  // namespace
