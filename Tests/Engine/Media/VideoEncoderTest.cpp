/*
 * Encodes small two-coloured frames to a video file and reads them back with VideoDecoder, then
 * tries the ways encoding can fail. An encoder is created from settings, given frames with rising
 * times and closed by Finish, which returns the path, or an empty string on failure. From then on
 * the file is the caller's; without a successful Finish the encoder removes it. The tests that
 * look at where files land point TMPDIR at a scratch folder and put the old value back afterwards.
 */
#include "Engine/Media/VideoEncoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Media/Texture2D.h"
#include "Engine/Media/VideoDecoder.h"
#include "Tests/Support/ScratchFolder.h"

using namespace Engine;

namespace {

// Both must be even, as the encoder refuses odd sizes. The two differ so that swapped dimensions
// are noticed.
constexpr int W = 64, H = 48;
const std::vector<Color32> COLOURS = {{255, 0, 0, 255},     {0, 255, 0, 255},     {0, 0, 255, 255},
                                      {255, 255, 0, 255},   {0, 255, 255, 255},   {255, 0, 255, 255},
                                      {255, 255, 255, 255}, {128, 128, 128, 255}, {255, 128, 0, 255}};
constexpr Color32 BLACK{0, 0, 0, 255};

// Rows bottom first, as a read-back gives them: the upper half (the last rows) in the colour, the
// lower half black.
std::vector<std::uint8_t> Frame(Color32 top) {
    // One tightly packed frame is 64 * 48 * 4 = 12288 bytes, the length AddFrame expects for these
    // settings.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(W) * H * 4);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Rows 24 to 47 get the colour, so a frame stored upside down would show black at the
            // top.
            const Color32 c = y >= H / 2 ? top : BLACK;
            std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * W + x) * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    return rgba;
}

// Allows 16 steps per channel for the losses of video compression. Alpha is left out of the
// comparison.
bool Near(Color32 a, Color32 b) {
    auto close = [](int x, int y) { return std::abs(x - y) <= 16; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

std::string Show(Color32 c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// Valid settings that the tests use as they are or spoil in one field.
VideoEncoder::Settings Small(double fps = 10) {
    VideoEncoder::Settings s;
    s.width = W;
    s.height = H;
    s.frameRate = fps;
    return s;
}

}  // namespace

TEST(VideoEncoder, NineFramesComeBackFromTheDecoderUprightAndOneIntervalApart) {
    std::string error;
    auto encoder = VideoEncoder::Create(Small(10), error);
    ASSERT_NE(encoder, nullptr) << error;
    FixedIntervalClock clock(10);
    for (const Color32& c : COLOURS)
        ASSERT_TRUE(encoder->AddFrame(Frame(c), clock.Next())) << encoder->error();
    const std::string path = encoder->Finish();
    ASSERT_FALSE(path.empty()) << encoder->error();
    EXPECT_EQ(encoder->framesWritten(), 9);
    EXPECT_EQ(std::filesystem::path(path).extension(), ".mp4");
    // Destroying the encoder before looking for the file shows that a finished file outlives it.
    encoder.reset();
    ASSERT_TRUE(std::filesystem::exists(path)) << "a finished file is the caller's";

    auto decoder = VideoDecoder::OpenFile(path, error);
    ASSERT_NE(decoder, nullptr) << error;
    EXPECT_EQ(decoder->width(), W);
    EXPECT_EQ(decoder->height(), H);
    EXPECT_EQ(decoder->frameCount(), 9);
    EXPECT_NEAR(decoder->frameRate(), 10, 1e-6);
    // Nine frames of 0.1 seconds: the length includes the time the last frame is shown, not just
    // its start at 0.8.
    EXPECT_NEAR(decoder->length(), 0.9, 1e-6);
    Texture2D picture;
    for (std::size_t i = 0; i < COLOURS.size(); ++i) {
        // Dividing the index gives the time at which the frame starts, so AdvanceTo must land on
        // frame i and not on the one before.
        const double at = static_cast<double>(i) / 10;
        ASSERT_EQ(decoder->AdvanceTo(at), VideoDecoder::Status::Ok) << i;
        EXPECT_EQ(decoder->frameIndex(), static_cast<std::int64_t>(i));
        EXPECT_NEAR(decoder->frameTime(), at, 1e-6);
        ASSERT_TRUE(decoder->CopyFrame(picture));
        // Rows 36 and 12 are the middles of the halves, far from the edge at row 24 where
        // compression smears the colours.
        const Color32 top = picture.GetPixel(W / 2, H * 3 / 4), bottom = picture.GetPixel(W / 2, H / 4);
        EXPECT_TRUE(Near(top, COLOURS[i])) << i << ": " << Show(top);
        EXPECT_TRUE(Near(bottom, BLACK)) << i << ": " << Show(bottom);
    }
    std::filesystem::remove(path);
}

TEST(VideoEncoder, TheFixedIntervalClockCountsWholeIntervalsFromZero) {
    FixedIntervalClock seven(7);
    std::vector<double> times;
    for (int i = 0; i < 4; ++i) times.push_back(seven.Next());
    // Compared exactly, which works when a time is the frame number divided by the rate.
    EXPECT_EQ(times, (std::vector<double>{0, 1.0 / 7, 2.0 / 7, 3.0 / 7}));
    FixedIntervalClock many(30);
    double last = 0;
    for (int i = 0; i < 1800; ++i) last = many.Next();
    // The 1800th call returns 1799 / 30. Adding 1 / 30 each time would pile up rounding errors
    // over a long recording.
    EXPECT_DOUBLE_EQ(last, 1799.0 / 30);
}

TEST(VideoEncoder, BadSettingsFailCleanly) {
    struct Case {
        std::string name;
        VideoEncoder::Settings settings;
        std::string error;
    };
    // Starts from valid settings and changes one aspect, so the refusal can only come from that
    // change.
    auto with = [](auto change) {
        VideoEncoder::Settings s = Small();
        change(s);
        return s;
    };
    const std::vector<Case> cases = {
        {"no width", with([](auto& s) { s.width = 0; }), "out of range"},
        {"a negative height", with([](auto& s) { s.height = -48; }), "out of range"},
        {"too large", with([](auto& s) { s.width = 100000; }), "out of range"},
        {"odd", with([](auto& s) { s.width = 65; }), "not even"},
        {"no frame rate", with([](auto& s) { s.frameRate = 0; }), "frame rate"},
        {"sound", with([](auto& s) { s.audioChannelCount = 2, s.audioSampleRate = 44100; }), "no sound"},
        {"no bit rate", with([](auto& s) { s.videoBitRate = 0; }), "bit rate"},
    };
    for (const Case& c : cases) {
        std::string error;
        // Create reports failure by returning null and filling error; a fragment of the text shows
        // that the right check answered.
        EXPECT_EQ(VideoEncoder::Create(c.settings, error), nullptr) << c.name;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    }
}

TEST(VideoEncoder, AFinishWithoutFramesOrABadFrameFailsAndLeavesNoFile) {
    Engine::Testing::ScratchFolder scratch;
    const char* before = std::getenv("TMPDIR");
    // setenv may invalidate the pointer from getenv, so the value is copied first. Later, before
    // only tells whether the variable was set at all.
    const std::string saved = before ? before : "";
    // The encoder places its file under TMPDIR, so anything it leaves behind will show up in the
    // scratch folder.
    setenv("TMPDIR", scratch.Path().c_str(), 1);
    std::string error;
    {
        auto encoder = VideoEncoder::Create(Small(), error);
        ASSERT_NE(encoder, nullptr) << error;
        // Each block destroys its encoder at the closing brace, so the clean-up has happened by
        // the time the folder is checked.
        EXPECT_EQ(encoder->Finish(), "");
        EXPECT_EQ(encoder->error(), "no frame was committed");
    }
    {
        auto encoder = VideoEncoder::Create(Small(), error);
        ASSERT_NE(encoder, nullptr) << error;
        // 10 bytes instead of 12288. The failure sticks: the Finish after it returns no path
        // either.
        EXPECT_FALSE(encoder->AddFrame(std::vector<std::uint8_t>(10), 0));
        EXPECT_NE(encoder->error().find("a frame of 10 bytes"), std::string::npos) << encoder->error();
        EXPECT_EQ(encoder->Finish(), "");
    }
    {
        auto encoder = VideoEncoder::Create(Small(), error);
        ASSERT_NE(encoder, nullptr) << error;
        ASSERT_TRUE(encoder->AddFrame(Frame(BLACK), 0.5));
        // Times must strictly rise, so repeating 0.5 is refused. The first frame itself may start
        // later than 0.
        EXPECT_FALSE(encoder->AddFrame(Frame(BLACK), 0.5));
        EXPECT_NE(encoder->error().find("does not come after"), std::string::npos) << encoder->error();
    }
    {
        // Given up half way: the half file goes too.
        auto encoder = VideoEncoder::Create(Small(), error);
        ASSERT_NE(encoder, nullptr) << error;
        ASSERT_TRUE(encoder->AddFrame(Frame(BLACK), 0));
    }
    if (before)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
    // Covers all four encoders above, whichever way they ended.
    EXPECT_TRUE(std::filesystem::is_empty(scratch.Path()));
}

TEST(VideoEncoder, PathsInUtf8AreWrittenAndReadBack) {
    Engine::Testing::ScratchFolder scratch;
    const std::filesystem::path folder = scratch.Path() / "Vidéos d’Åsa – 録画";
    // The folder has to exist before the encoder is created in it.
    std::filesystem::create_directories(folder);
    const char* before = std::getenv("TMPDIR");
    const std::string saved = before ? before : "";
    setenv("TMPDIR", folder.c_str(), 1);
    std::string error;
    // TMPDIR matters only while Create runs, so it is restored straight after; the file still ends
    // up in folder, as checked below.
    auto encoder = VideoEncoder::Create(Small(), error);
    if (before)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
    ASSERT_NE(encoder, nullptr) << error;
    ASSERT_TRUE(encoder->AddFrame(Frame(COLOURS[0]), 0));
    const std::string written = encoder->Finish();
    ASSERT_FALSE(written.empty()) << encoder->error();
    EXPECT_EQ(std::filesystem::path(written).parent_path(), folder);
    const std::string moved = (folder / "рекорд.mp4").string();
    // Renaming to another non-ASCII name makes the decoder open a path that the encoder did not
    // choose.
    std::filesystem::rename(written, moved);
    auto decoder = VideoDecoder::OpenFile(moved, error);
    ASSERT_NE(decoder, nullptr) << error;
    EXPECT_EQ(decoder->frameCount(), 1);
}
