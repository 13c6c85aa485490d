/*
 * Checks how volume and time reach an audio source. Volumes are set in decibels through exposed
 * parameters, turned into linear gain, multiplied from a group up through its parents, and applied
 * to the source's own volume. The later tests move the clocks with the frame runner to see when a
 * delayed or scheduled source starts. The mixer is one shared object, and the fixture gives it the
 * same small tree of groups before each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioOutput.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Tests/Support/FrameRunner.h"

using namespace Engine;

namespace {

class AudioMixerTest : public ::testing::Test {
protected:
    AudioMixerTest() {
        mixer.AddGroup("Music");
        mixer.AddGroup("Sfx");
        // The parent has to exist already: a group under an unknown parent is refused, so "Sfx"
        // must be added first.
        mixer.AddGroup("Ui", "Sfx");
        mixer.ExposeVolume(AudioMixer::MASTER, "MasterVolume");
        mixer.ExposeVolume("Sfx", "SfxVolume");
        mixer.ExposeVolume("Music", "MusicVolume");
    }
    AudioSource* Source(const std::string& group) {
        auto* s = GameObject::Create("speaker")->AddComponent<AudioSource>();
        s->clip = std::make_shared<AudioClip>(AudioClip{"cue", 1.0f});
        s->outputGroup = group;
        return s;
    }

    // Both members are initialised before the constructor's body runs, so the mixer is bound by
    // the time the groups are added.
    Tests::FrameRunner runner;
    AudioMixer& mixer = AudioMixer::Get();
};

TEST_F(AudioMixerTest, DecibelsConvertBothWays) {
    struct Case {
        float db, linear;
    };
    // The rule is 10^(db/20): -20 dB gives 10^-1 = 0.1 and -6.0206 dB gives about a half. At -80
    // the scale ends, and the value counts as silence.
    for (Case c : {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{20, 10}, Case{-80, 0}}) {
        EXPECT_NEAR(AudioMixer::DecibelsToLinear(c.db), c.linear, 1e-4f) << c.db;
        EXPECT_NEAR(AudioMixer::LinearToDecibels(c.linear), c.db, 1e-3f) << c.linear;
    }
    // A negative gain has no logarithm, so it is treated as silence.
    EXPECT_EQ(AudioMixer::LinearToDecibels(-1), AudioMixer::MIN_DB);
}

TEST_F(AudioMixerTest, GroupGainMultipliesDownTheTree) {
    ASSERT_TRUE(mixer.SetFloat("SfxVolume", -6.0206f));
    ASSERT_TRUE(mixer.SetFloat("MasterVolume", -20));
    // About 0.5 for Sfx times 0.1 for Master gives 0.05.
    EXPECT_NEAR(mixer.EffectiveGain("Ui"), 0.05f, 1e-4f);  // Ui's own 0 dB under Sfx and Master
    EXPECT_NEAR(mixer.EffectiveGain("Music"), 0.1f, 1e-4f);
    // An empty group name means the master alone.
    EXPECT_NEAR(mixer.EffectiveGain(""), 0.1f, 1e-4f);

    float db = 0;
    ASSERT_TRUE(mixer.GetFloat("SfxVolume", db));
    EXPECT_NEAR(db, -6.0206f, 1e-4f);
    EXPECT_TRUE(mixer.ClearFloat("SfxVolume"));
    // Clearing the parameter takes Sfx back to 0 dB, so only the master's 0.1 is left.
    EXPECT_NEAR(mixer.EffectiveGain("Ui"), 0.1f, 1e-4f);

    // Out of range clamps; the floor silences the whole branch.
    mixer.SetFloat("MusicVolume", 500);
    EXPECT_EQ(mixer.GroupVolume("Music"), AudioMixer::MAX_DB);
    mixer.SetFloat("SfxVolume", -1000);
    EXPECT_EQ(mixer.EffectiveGain("Ui"), 0);
}

TEST_F(AudioMixerTest, SourceVolumeGoesThroughItsGroup) {
    mixer.SetFloat("MusicVolume", -6.0206f);
    AudioSource* music = Source("Music");
    music->volume = 0.8f;
    EXPECT_NEAR(music->effectiveVolume(), 0.4f, 1e-4f);
    music->mute = true;
    EXPECT_EQ(music->effectiveVolume(), 0);

    AudioSource* stray = Source("Voices");
    // A source in an unknown group is still heard, at its own volume and with a warning.
    EXPECT_NEAR(stray->effectiveVolume(), 1.0f, 1e-4f);
    stray->effectiveVolume();
    EXPECT_TRUE(runner.Logged(LogType::Warning, "no group 'Voices'"));
    int warnings = 0;
    for (auto& [type, line] : runner.logs())
        if (line.find("'Voices'") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);  // said once, not every frame
}

TEST_F(AudioMixerTest, BadGroupsAndParametersAreRefused) {
    EXPECT_FALSE(mixer.AddGroup("Music"));
    EXPECT_FALSE(mixer.AddGroup(""));
    EXPECT_FALSE(mixer.AddGroup("Steps", "Nowhere"));
    EXPECT_FALSE(mixer.ExposeVolume("Nowhere", "X"));
    EXPECT_FALSE(mixer.SetFloat("NotExposed", -3));
    float db = 7;
    EXPECT_FALSE(mixer.GetFloat("NotExposed", db));
    // A failed read leaves the caller's variable as it was.
    EXPECT_EQ(db, 7);
    EXPECT_TRUE(runner.Logged(LogType::Error, "unknown group 'Nowhere'"));
}

TEST_F(AudioMixerTest, DelayedPlayStartsAfterItsDelayInRealTime) {
    AudioSource* source = Source("Sfx");
    source->PlayDelayed(0.5f);
    EXPECT_TRUE(source->isScheduled());
    EXPECT_FALSE(source->isPlaying());
    Time::SetTimeScale(0);  // the delay runs on the real clock
    runner.RunFor(0.25, 0.125);
    EXPECT_FALSE(source->isPlaying());
    // 0.625 seconds have passed in all. The start was due at 0.5, so the playing time is 0.125.
    runner.RunFor(0.375, 0.125);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(source->isScheduled());
    EXPECT_NEAR(source->time(), 0.125f, 1e-3f);  // started on time, not at the frame it was seen
    ASSERT_EQ(source->calls().size(), 1u);
    EXPECT_EQ(source->calls()[0].what, "PlayDelayed");
    EXPECT_FLOAT_EQ(source->calls()[0].delay, 0.5f);

    source->PlayDelayed(1);
    source->Stop();
    // Runs well past the delay of one second: Stop has to call off a start that is still waiting.
    runner.RunFor(2, 0.25);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioMixerTest, ScheduledPlayUsesTheUnscaledClock) {
    // Moves the clock away from zero, so that an absolute start time and a delay cannot be
    // mistaken for each other.
    runner.RunFor(1, 0.25);
    AudioSource* source = Source("");
    source->PlayScheduled(Time::unscaledTime() + 0.5);
    EXPECT_FLOAT_EQ(source->calls().back().delay, 0.5f);
    source->PlayScheduled(Time::unscaledTime() - 3);  // already past: starts at the next frame
    runner.Step(0.01);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioMixerTest, OutputStaysClosedAndSilentUnlessOpened) {
    EXPECT_FALSE(AudioOutput::isOpen());
    AudioSource* source = Source("Music");
    source->clip->samples = {0.5f, -0.5f};
    source->Play();  // no device: nothing queued, nothing fails
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FALSE(AudioOutput::isOpen());
}

}  // namespace
