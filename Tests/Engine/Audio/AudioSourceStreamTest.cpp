#include <gtest/gtest.h>

#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Tests/Support/FrameRunner.h"

using namespace Engine;

TEST(AudioSourceStream, AFedSourcePlaysWithoutAClipAndHearsOnlyWhilePlaying) {
    Tests::FrameRunner run;
    auto* source = GameObject::Create("video sound")->AddComponent<AudioSource>();
    const std::vector<float> chunk(441, 0.25f);

    // Without a feed or a clip there is nothing to play.
    source->Play();
    EXPECT_FALSE(source->isPlaying());

    source->AttachStream();
    source->ReceiveStream(chunk, 44100);
    EXPECT_EQ(source->streamSamplesDropped(), 441u);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    run.RunFor(5, 0.25);  // a feed has no end of its own
    EXPECT_TRUE(source->isPlaying());
    source->ReceiveStream(chunk, 44100);
    EXPECT_EQ(source->streamSamplesPlayed(), 441u);
    EXPECT_EQ(source->lastStreamChunk(), chunk);

    source->Pause();
    source->ReceiveStream(chunk, 44100);
    source->UnPause();
    source->ReceiveStream(chunk, 44100);
    EXPECT_EQ(source->streamSamplesPlayed(), 882u);
    EXPECT_EQ(source->streamSamplesDropped(), 882u);

    // The producer going away stops the source.
    source->DetachStream();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(source->hasStream());
}
