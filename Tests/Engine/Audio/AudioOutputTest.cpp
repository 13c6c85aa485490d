/*
 * Opens the audio output with the ALSA driver forced and checks that a missing device gives a
 * single warning in the log and no ALSA text on stderr.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Engine/Audio/AudioOutput.h"
#include "Tests/Support/LogCapture.h"

using Engine::AudioOutput;
using Engine::LogType;

namespace {

// On a machine without a sound card the sound library explains itself on stderr at length;
// the app says it once.
TEST(AudioOutputTest, NoDeviceIsOneLogLineAndNothingElseOnStderr) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the text that getenv points to.
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    Engine::Testing::LogCapture log;
    testing::internal::CaptureStderr();
    const bool opened = AudioOutput::Open();
    const std::string stderrText = testing::internal::GetCapturedStderr();
    AudioOutput::Close();
    // The pointer, not the copy, tells an unset variable from an empty one.
    if (before) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    // Skips only after the output is closed and the environment restored.
    if (opened) GTEST_SKIP() << "this machine has a sound device";

    EXPECT_EQ(stderrText.find("ALSA lib"), std::string::npos) << stderrText;
    int audioLines = 0;
    for (const auto& line : log.Lines())
        if (line.text.find("AudioOutput") != std::string::npos) ++audioLines;
    EXPECT_EQ(audioLines, 1);
    EXPECT_TRUE(log.Has(LogType::Warning, "sound is off"));
    EXPECT_FALSE(AudioOutput::isOpen());
}

}  // namespace
