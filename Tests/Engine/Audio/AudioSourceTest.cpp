/*
 * Plays a one-second clip and a one-shot through an AudioSource while FrameRunner advances the
 * frames, and checks that playback ends by real time even at time scale 0 and that looping,
 * pausing and stopping show in isPlaying.
 */
#include <gtest/gtest.h>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Tests/Support/FrameRunner.h"

using namespace Engine;

TEST(AudioSource, RecordsCallsAndStopsAtTheEndOfTheClipInRealTime) {
    Tests::FrameRunner run;
    auto* source = GameObject::Create("music")->AddComponent<AudioSource>();
    source->clip = std::make_shared<AudioClip>(AudioClip{"theme", 1.0f});
    source->Play();
    source->PlayOneShot(std::make_shared<AudioClip>(AudioClip{"click", 0.1f}), 0.5f);
    Time::SetTimeScale(0);  // a paused game still plays its sound
    run.RunFor(0.5, 0.25);
    EXPECT_TRUE(source->isPlaying());
    // This brings the total to 0.5 + 0.75 = 1.25 seconds, past the 1.0 second clip.
    run.RunFor(0.75, 0.25);
    EXPECT_FALSE(source->isPlaying());
    ASSERT_EQ(source->calls().size(), 2u);
    EXPECT_EQ(source->calls()[1].what, "PlayOneShot");
    EXPECT_EQ(source->calls()[1].clip, "click");
    EXPECT_FLOAT_EQ(source->calls()[1].volume, 0.5f);

    source->loop = true;
    source->Play();
    // 2.5 seconds is more than twice the clip, so only looping can keep it playing.
    run.RunFor(2.5, 0.25);
    EXPECT_TRUE(source->isPlaying());
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    source->UnPause();
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}
