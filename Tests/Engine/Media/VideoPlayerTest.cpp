/*
 * Drives a video player one frame at a time with a fixed clock step and checks its state, picture
 * colours, sound samples and notices at exact times. The base fixture records each notice with its
 * frame and video time, and the tests compare that list as well as the player's own answers.
 * Expected colours and tones come from a short known clip, so a wrong time shows up as a wrong
 * colour. One derived fixture serves the clip from a loopback server and can make downloads fail,
 * another encodes a grey-step recording for seeking. Tests route sound before preparing, and clear
 * the notices before they wait for a second outcome.
 */
#include "Engine/Media/VideoPlayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Media/VideoEncoder.h"
#include "Engine/Net/TlsSettings.h"
#include "Engine/Settings/BuildSettings.h"
#include "Engine/Storage/DataFolder.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/Window/Window.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LoopbackBackEnd.h"
#include "Tests/Support/ScratchFolder.h"
#include "Tests/Support/TransferLimitsOverride.h"
#include "Tests/Support/UiDriver.h"

// The clip (Clips/make-colours.sh): 64 x 48, 10 pictures a second for 2 s; the top half is red,
// green, blue, then yellow for half a second each, the bottom half black; sound track 0 is a
// 440 Hz tone, track 1 an 880 Hz tone.

namespace {

using namespace Engine;
using namespace std::chrono_literals;

// A step the clock and the video time add up exactly.
constexpr double DT = 1.0 / 16;
// Twice the 1 s that 16 steps of DT make, so a full run through the clip takes exactly 32 steps
// and its times can be compared without tolerance.
constexpr double CLIP_LENGTH = 2.0;
constexpr Color32 RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255}, YELLOW{255, 255, 0, 255},
    BLACK{0, 0, 0, 255};

std::string ClipPath() {
    return std::string(ZUV_TEST_CLIPS) + "/colours.mp4";
}

// Reads in binary mode so that no byte is translated. A clip that cannot be opened gives an empty
// string, not an error, so a caller that depends on the content has to check the size.
std::string ClipBytes() {
    std::ifstream in(ClipPath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Decoded colours come out only close to the painted ones, hence the tolerance per channel. The
// channels are compared as int so that a difference such as 0 - 5 gives -5 and does not wrap
// round. Alpha must match as well.
bool Near(Color32 a, Color32 b, int tolerance = 12) {
    auto close = [&](int x, int y) { return std::abs(x - y) <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

std::string Show(Color32 c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

// Rows run bottom first: the top half of the picture is the upper half of the texture.
Color32 Top(const Texture2D& t) {
    return t.GetPixel(t.width() / 2, t.height() * 3 / 4);
}
// Both helpers read the middle of their half, away from the edge between the colours. In a 64 x 48
// picture that is column 32, row 36 for the top and row 12 for the bottom.
Color32 Bottom(const Texture2D& t) {
    return t.GetPixel(t.width() / 2, t.height() / 4);
}

// The tone's frequency from its zero crossings, and its loudness.
double Frequency(const std::vector<float>& samples) {
    // A tone crosses zero twice per cycle. One step of 1/16 s holds about 2756 samples at 44100 a
    // second, in which 440 Hz gives some 55 crossings: 55 / 2 / 0.0625 = 440. One crossing more or
    // less moves the result by 8 Hz, which is why callers allow 25 or 30. No samples at all give
    // NaN, which fails any EXPECT_NEAR.
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        if ((samples[i - 1] < 0) != (samples[i] < 0)) ++crossings;
    return crossings / 2.0 / (static_cast<double>(samples.size()) / 44100.0);
}
// Root mean square of the samples. An empty chunk counts as silence, which avoids dividing by
// zero.
double Rms(const std::vector<float>& samples) {
    double sum = 0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

// One event as the listener saw it, with the engine frame and the video time at that moment. The
// message is filled for errors and stays empty otherwise.
struct Notice {
    std::string what;
    int frame = 0;
    double time = 0;
    std::string message;
};

class VideoPlayerTest : public ::testing::Test {
protected:
    // The listeners capture this and write to notices. The constructor body runs after every
    // member has been initialised, so player and notices both exist by then.
    VideoPlayerTest() {
        player->prepareCompleted.Add([this](VideoPlayer& p) {
            notices.push_back({"prepared", Time::frameCount(), p.time()});
        });
        player->loopPointReached.Add([this](VideoPlayer& p) {
            notices.push_back({"end", Time::frameCount(), p.time()});
        });
        player->errorReceived.Add([this](VideoPlayer& p, const std::string& message) {
            notices.push_back({"error", Time::frameCount(), p.time(), message});
        });
    }

    // The view's set-up: the sound goes to an audio source through track 0, nothing starts alone.
    void RouteSound(AudioSource* target, std::uint16_t track = 0) {
        // A single controlled track means that just track 0 can sound, whatever else the file
        // holds.
        player->audioOutputMode = VideoAudioOutputMode::AudioSource;
        player->controlledAudioTrackCount = 1;
        player->EnableAudioTrack(track, true);
        player->SetTargetAudioSource(track, target);
    }

    // Stops waiting at the first notice too, so that an error ends the wait early and its message
    // is printed. ASSERT leaves this helper but not the calling test, so after a failure here the
    // later failures in the same test are mere consequences.
    void PrepareClip() {
        player->SetClip(VideoClip::FromDataFolder(ClipPath()));
        player->Prepare();
        ASSERT_TRUE(runner.StepUntil([&] { return player->isPrepared() || !notices.empty(); }, 10, DT));
        ASSERT_TRUE(player->isPrepared()) << (notices.empty() ? "" : notices.back().message);
    }

    // Plays from now until the video time has moved on by `seconds`.
    void PlayFor(double seconds) { runner.Steps(static_cast<int>(std::lround(seconds / DT)), DT); }

    // Drops frames, times and messages, so that a test can compare the order and number of notices
    // in one line.
    std::vector<std::string> What() const {
        std::vector<std::string> what;
        for (const Notice& n : notices) what.push_back(n.what);
        return what;
    }

    // Members are initialised in the order they are declared: the runner has to come before the
    // game objects, and object before the player added to it. The fixture holds the objects by
    // plain pointer and does not delete them.
    Tests::FrameRunner runner;
    // The name matters: the error tests look for log lines that begin with VideoPlayer 'Tutorial'.
    GameObject* object = GameObject::Create("Tutorial");
    VideoPlayer* player = object->AddComponent<VideoPlayer>();
    AudioSource* sound = GameObject::Create("Sound")->AddComponent<AudioSource>();
    std::vector<Notice> notices;
};

TEST_F(VideoPlayerTest, PreparingShowsTheFirstPictureAndNothingStartsOnItsOwn) {
    RouteSound(sound);
    player->SetClip(VideoClip::FromDataFolder(ClipPath()));
    player->Prepare();
    // Prepared in a later frame, so that a listener added after Prepare still hears of it.
    EXPECT_FALSE(player->isPrepared());
    // No step has run since Prepare, so nothing may have been told yet. The single step that
    // follows is enough to prepare a local file.
    EXPECT_TRUE(notices.empty());
    runner.Step(DT);
    ASSERT_TRUE(player->isPrepared()) << (notices.empty() ? "" : notices.back().message);
    EXPECT_EQ(What(), std::vector<std::string>{"prepared"});

    EXPECT_DOUBLE_EQ(player->length(), CLIP_LENGTH);
    // 2 s at 10 pictures a second.
    EXPECT_EQ(player->frameCount(), 20);
    EXPECT_EQ(player->audioTrackCount(), 2);
    EXPECT_EQ(player->frame(), 0);
    const Texture2D& picture = *player->texture();
    ASSERT_EQ(picture.width(), 64);
    ASSERT_EQ(picture.height(), 48);
    EXPECT_TRUE(Near(Top(picture), RED)) << Show(Top(picture));
    EXPECT_TRUE(Near(Bottom(picture), BLACK)) << Show(Bottom(picture));

    // Eight steps make half a second. Had the clock started by itself, the picture would now be
    // number 5, the first green one.
    runner.Steps(8, DT);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_EQ(player->time(), 0);
    EXPECT_EQ(player->frame(), 0);
    // Both counts are unsigned, so a sum of 0 means that no sample was either played or dropped.
    EXPECT_EQ(sound->streamSamplesPlayed() + sound->streamSamplesDropped(), 0u);
    EXPECT_EQ(runner.ErrorCount(), 0);
}

TEST_F(VideoPlayerTest, PlaysToItsEndWithTheRightPicturesAndSound) {
    RouteSound(sound);
    PrepareClip();
    player->Play();
    sound->Play();
    // Taken before the first step after Play, so that the frame of the end notice can be counted
    // from here.
    const int playFrame = Time::frameCount();
    EXPECT_TRUE(sound->isPlaying());

    struct Sample {
        double at;
        Color32 top;
    };
    double played = 0;
    // The times lie in the middle of each colour's half second. PlayFor gets the difference to the
    // previous time, so the steps are 4, 8, 8 and 8, 28 in all.
    for (Sample s : {Sample{0.25, RED}, Sample{0.75, GREEN}, Sample{1.25, BLUE}, Sample{1.75, YELLOW}}) {
        PlayFor(s.at - played);
        played = s.at;
        SCOPED_TRACE(s.at);
        EXPECT_DOUBLE_EQ(player->time(), s.at);
        // Picture n is shown from n / 10 s on: 0.25 s gives picture 2, 0.75 s picture 7, 1.25 s
        // picture 12 and 1.75 s picture 17.
        EXPECT_EQ(player->frame(), static_cast<int>(std::floor(s.at * 10)));
        EXPECT_TRUE(Near(Top(*player->texture()), s.top)) << Show(Top(*player->texture()));
        EXPECT_TRUE(Near(Bottom(*player->texture()), BLACK));
        // The sound has come up to the video's time, as a 440 Hz tone.
        EXPECT_EQ(sound->streamSamplesPlayed(), static_cast<std::uint64_t>(std::llround(s.at * 44100)));
        EXPECT_NEAR(Frequency(sound->lastStreamChunk()), 440, 25);
        // A sine's root mean square is its peak divided by the square root of 2, so a peak of
        // 0.125 gives about 0.088.
        EXPECT_NEAR(Rms(sound->lastStreamChunk()), 0.125 / std::sqrt(2.0), 0.02);
    }
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(What(), std::vector<std::string>{"prepared"});

    // The remaining 0.25 s are 4 steps, which bring the count since Play to 32.
    PlayFor(CLIP_LENGTH - played);
    ASSERT_EQ(What(), (std::vector<std::string>{"prepared", "end"}));
    // The end comes in the frame whose time reaches the length: 32 steps of 1/16 s after Play.
    EXPECT_EQ(notices[1].frame, playFrame + 32);
    EXPECT_DOUBLE_EQ(notices[1].time, CLIP_LENGTH);
    EXPECT_FALSE(player->isPlaying());
    // At 2.0 s the formula used above would give 20, but the pictures are numbered 0 to 19, so the
    // last one is held.
    EXPECT_EQ(player->frame(), 19);
    EXPECT_EQ(sound->streamSamplesPlayed(), 88200u);

    // After the end the last picture stays and nothing moves.
    runner.Steps(4, DT);
    EXPECT_DOUBLE_EQ(player->time(), CLIP_LENGTH);
    EXPECT_TRUE(Near(Top(*player->texture()), YELLOW));
    EXPECT_EQ(notices.size(), 2u);

    // Play again starts over.
    player->Play();
    // The time had stayed at 2.0, so reading 0.25 here shows that Play put it back to 0 and did
    // not add to it.
    PlayFor(0.25);
    EXPECT_DOUBLE_EQ(player->time(), 0.25);
    EXPECT_TRUE(Near(Top(*player->texture()), RED));
    EXPECT_EQ(runner.ErrorCount(), 0);
}

TEST_F(VideoPlayerTest, PauseHoldsThePictureTimeAndSound) {
    RouteSound(sound);
    PrepareClip();
    player->Play();
    sound->Play();
    // Six steps, which leave picture 3 showing, still red.
    PlayFor(0.375);
    const std::int64_t frame = player->frame();
    const std::uint64_t samples = sound->streamSamplesPlayed();

    player->Pause();
    EXPECT_TRUE(player->isPaused());
    EXPECT_FALSE(player->isPlaying());
    // 20 steps are 1.25 s. If the clock ran on, the time would be 1.625 and the picture yellow.
    runner.Steps(20, DT);
    EXPECT_DOUBLE_EQ(player->time(), 0.375);
    EXPECT_EQ(player->frame(), frame);
    EXPECT_TRUE(Near(Top(*player->texture()), RED));
    EXPECT_EQ(sound->streamSamplesPlayed(), samples);

    // The app going to the background holds it too, without a pause of its own.
    player->Play();
    runner.app().SetPaused(true);
    runner.Steps(20, DT);
    // Unlike Pause, the app's own pause leaves the player's state alone: it still says it is
    // playing while its time stands still, and it goes on without another Play.
    EXPECT_TRUE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->time(), 0.375);
    runner.app().SetPaused(false);

    PlayFor(0.375);
    EXPECT_DOUBLE_EQ(player->time(), 0.75);
    EXPECT_TRUE(Near(Top(*player->texture()), GREEN));
    // 33075 samples, exactly 0.75 s. Neither hold added or lost any sound, and the audio source
    // did not need a second Play.
    EXPECT_EQ(sound->streamSamplesPlayed(), static_cast<std::uint64_t>(std::llround(0.75 * 44100)));
}

TEST_F(VideoPlayerTest, PlaysOnUnscaledTimeAsTheSoundDoes) {
    PrepareClip();
    player->Play();
    // At scale 0 scaled time stands still, so any progress must come from unscaled time. The scale
    // is static state that would outlive this test, hence the reset to 1 before the checks.
    Time::SetTimeScale(0);
    PlayFor(0.75);
    Time::SetTimeScale(1);
    EXPECT_DOUBLE_EQ(player->time(), 0.75);
    EXPECT_TRUE(Near(Top(*player->texture()), GREEN));
}

TEST_F(VideoPlayerTest, ALoopStartsAgainFromTheFirstPicture) {
    RouteSound(sound);
    player->isLooping = true;
    PrepareClip();
    player->Play();
    sound->Play();
    // In the frame that reaches 2.0 s the end notice is sent and the time goes back to 0 at once,
    // so the last picture is not held and playing does not stop.
    PlayFor(CLIP_LENGTH);
    ASSERT_EQ(What(), (std::vector<std::string>{"prepared", "end"}));
    EXPECT_TRUE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->time(), 0);
    EXPECT_EQ(player->frame(), 0);
    EXPECT_TRUE(Near(Top(*player->texture()), RED));

    PlayFor(1.25);
    EXPECT_DOUBLE_EQ(player->time(), 1.25);
    EXPECT_TRUE(Near(Top(*player->texture()), BLUE));
    // The sample count runs on across the loop: 2 s of the first pass and 1.25 s of the second
    // make 143325 samples.
    EXPECT_EQ(sound->streamSamplesPlayed(), static_cast<std::uint64_t>(std::llround(3.25 * 44100)));
    EXPECT_NEAR(Frequency(sound->lastStreamChunk()), 440, 25);

    // 1.25 + 0.75 reaches the length again, and each pass sends its own end notice.
    PlayFor(0.75);
    EXPECT_EQ(What(), (std::vector<std::string>{"prepared", "end", "end"}));
    EXPECT_EQ(runner.ErrorCount(), 0);
}

TEST_F(VideoPlayerTest, StopLetsGoAndPlayPreparesAgain) {
    PrepareClip();
    player->Play();
    PlayFor(1.25);
    player->Stop();
    EXPECT_FALSE(player->isPrepared());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->time(), 0);
    // -1 means that there is no picture, in contrast to 0, which is the first picture.
    EXPECT_EQ(player->frame(), -1);

    player->Play();
    // Play without Prepare prepares first. That step does not move the video time: the 12 steps
    // after it give exactly 0.75.
    runner.Step(DT);
    ASSERT_TRUE(player->isPrepared());
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(Near(Top(*player->texture()), RED));
    PlayFor(0.75);
    EXPECT_DOUBLE_EQ(player->time(), 0.75);
    EXPECT_TRUE(Near(Top(*player->texture()), GREEN));
    EXPECT_EQ(What(), (std::vector<std::string>{"prepared", "prepared"}));
}

TEST_F(VideoPlayerTest, PlayOnAwakeStartsWithItsObjectAndDeactivatingStopsIt) {
    // Switched off before playOnAwake and the clip are set, so that neither can start the player
    // until the object is active.
    object->SetActive(false);
    player->playOnAwake = true;
    player->SetClip(VideoClip::FromDataFolder(ClipPath()));
    runner.Steps(2, DT);
    EXPECT_FALSE(player->isPrepared());

    object->SetActive(true);
    // This step prepares and starts the player, and the time still stands at 0 after it, which is
    // why the next 0.75 s can be compared exactly.
    runner.Step(DT);
    ASSERT_TRUE(player->isPlaying());
    PlayFor(0.75);
    EXPECT_DOUBLE_EQ(player->time(), 0.75);

    object->SetActive(false);
    EXPECT_FALSE(player->isPrepared());
    EXPECT_FALSE(player->isPlaying());
    object->SetActive(true);
    runner.Step(DT);
    EXPECT_TRUE(player->isPlaying());
    // Deactivating dropped the video and its position, so reactivating begins anew instead of
    // resuming at 0.75.
    EXPECT_EQ(player->time(), 0);
}

TEST_F(VideoPlayerTest, SoundGoesOnlyToTheControlledEnabledTracks) {
    // One routing and what must be heard from it. The numbers in firstHz and secondHz are the
    // tones of the clip's two tracks.
    struct Case {
        const char* name;
        VideoAudioOutputMode mode;
        std::uint16_t controlled;
        bool firstEnabled;
        bool secondRouted;
        double firstHz, secondHz;  // 0: nothing comes
    };
    const Case cases[] = {
        {"track 0 to a source", VideoAudioOutputMode::AudioSource, 1, true, false, 440, 0},
        {"two tracks, each to its source", VideoAudioOutputMode::AudioSource, 2, true, true, 440, 880},
        {"track 1 beyond the controlled count", VideoAudioOutputMode::AudioSource, 1, true, true, 440, 0},
        {"track 0 disabled", VideoAudioOutputMode::AudioSource, 1, false, false, 0, 0},
        {"audio output off", VideoAudioOutputMode::None, 2, true, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* host = GameObject::Create(c.name);
        // Each case gets its own player and sources, so that no routing or sample count carries
        // over from the case before.
        auto* p = host->AddComponent<VideoPlayer>();
        auto* first = GameObject::Create("First")->AddComponent<AudioSource>();
        auto* second = GameObject::Create("Second")->AddComponent<AudioSource>();
        p->audioOutputMode = c.mode;
        p->controlledAudioTrackCount = c.controlled;
        p->EnableAudioTrack(0, c.firstEnabled);
        p->SetTargetAudioSource(0, first);
        // Track 1 is never enabled explicitly, yet the second case expects its tone, so a track
        // counts as enabled until it is switched off.
        if (c.secondRouted) p->SetTargetAudioSource(1, second);
        p->SetClip(VideoClip::FromDataFolder(ClipPath()));
        p->Play();
        runner.Step(DT);
        ASSERT_TRUE(p->isPlaying());
        first->Play();
        second->Play();
        // Eight steps give 22050 samples at 44100 a second. The step before the sources start is
        // the one that prepares the video.
        PlayFor(0.5);
        for (auto [source, hz] : {std::pair{first, c.firstHz}, std::pair{second, c.secondHz}}) {
            if (hz == 0) {
                EXPECT_EQ(source->streamSamplesPlayed(), 0u);
            } else {
                EXPECT_EQ(source->streamSamplesPlayed(), 22050u);
                EXPECT_NEAR(Frequency(source->lastStreamChunk()), hz, 30);
            }
        }
        Destroy(host);
        runner.Step(DT);
    }
    EXPECT_EQ(runner.ErrorCount(), 0);
}

TEST_F(VideoPlayerTest, DrawsIntoItsRenderTargetThatARawImageShowsOnScreen) {
    Screen::SetResolution(400, 600);
    Tests::UiDriver ui{runner};
    Canvas* canvas = ui.CreateCanvas();
    auto target = std::make_shared<RenderTexture>(316, 404, 0);
    // Set before preparing, so that the very first picture already goes into the target.
    player->targetTexture = target;
    GameObject* panel = Tests::UiDriver::CreateElement("Video", canvas->transform(), {316, 404});
    panel->AddComponent<RawImage>()->SetTexture("video", target);

    PrepareClip();
    // Compares addresses: the player must hand out the target itself and not a texture of its own.
    EXPECT_EQ(player->texture(), target.get());
    // Scaled to the target's size, the right way up.
    EXPECT_TRUE(Near(Top(*target), RED)) << Show(Top(*target));
    EXPECT_TRUE(Near(Bottom(*target), BLACK));
    // Points near the upper left and lower right corners. The target's shape differs from the
    // clip's 4:3, so picture colours out here show that it is stretched to fill the target with no
    // bars. The black of the lower point alone could not tell the two apart.
    EXPECT_TRUE(Near(target->GetPixel(2, 400), RED));
    EXPECT_TRUE(Near(target->GetPixel(313, 2), BLACK));

    player->Play();
    PlayFor(1.25);
    // The panel spans x 42..358, y 98..502: its upper half shows the picture's top.
    const Texture2D& screen = Window::Get().RenderToTexture();
    // The panel's middle is at y 300, so row 450 lies in the picture's upper half and row 150 in
    // its lower half. At 1.25 s the upper half is blue.
    EXPECT_TRUE(Near(screen.GetPixel(200, 450), BLUE)) << Show(screen.GetPixel(200, 450));
    EXPECT_TRUE(Near(screen.GetPixel(200, 150), BLACK)) << Show(screen.GetPixel(200, 150));
}

TEST_F(VideoPlayerTest, AClipInTheAssetsPlays) {
    // The changed path is in force just while the clip is looked up and is reset straight after,
    // before any check can leave the test. The clip must therefore play without looking at the
    // assets path again.
    BuildSettings::SetAssetsPathForTests(std::string(ZUV_TEST_CLIPS));
    auto clip = VideoClip::FromAsset("colours.mp4");
    BuildSettings::SetAssetsPathForTests(std::nullopt);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "colours");
    player->SetClip(clip);
    player->Play();
    // Play was called without Prepare, so the first of these 12 steps goes to preparing and the
    // time ends at 0.6875, well inside the green half second of 0.5 to 1.0.
    PlayFor(0.75);
    EXPECT_TRUE(Near(Top(*player->texture()), GREEN));

    // A path that climbs out of the folder and an absolute one both give a null clip and a logged
    // error.
    EXPECT_EQ(VideoClip::FromAsset("../secrets.mp4"), nullptr);
    EXPECT_EQ(VideoClip::FromAsset("/etc/passwd"), nullptr);
    EXPECT_TRUE(runner.Logged(LogType::Error, "refusing asset path"));
}

TEST_F(VideoPlayerTest, ABadFileGivesTheErrorNoticeAndALogLineAndTheAppGoesOn) {
    Testing::ScratchFolder folder;
    const std::string clip = ClipBytes();
    // A missing clip would read as empty and turn the head and half files below into further
    // copies of the empty case.
    ASSERT_GT(clip.size(), 10000u);
    folder.Write("garbage.mp4", std::string(20000, '\x5a'));
    folder.Write("page.mp4", "<html><body>Not found</body></html>");
    folder.Write("empty.mp4", "");
    folder.Write("head.mp4", clip.substr(0, 100));
    folder.Write("half.mp4", clip.substr(0, clip.size() / 2));
    struct Case {
        const char* file;
        const char* reason;
    };
    const Case cases[] = {
        {"missing.mp4", "cannot open the video"},
        {"garbage.mp4", "cannot open the video"},
        {"page.mp4", "cannot open the video"},
        {"empty.mp4", "cannot open the video"},
        {"head.mp4", "cannot"},
        {"half.mp4", "damaged or cut short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        notices.clear();
        const int errorsBefore = runner.ErrorCount();
        player->SetClip(VideoClip::FromDataFolder(folder / c.file));
        player->Play();
        // Waits for the error and not for the first notice, since a file cut in half may be
        // prepared and play for a while before the damage is met. 64 steps are 4 s, twice the
        // clip's length.
        ASSERT_TRUE(
            runner.StepUntil([&] { return !notices.empty() && notices.back().what == "error"; }, 64, DT));
        const Notice& error = notices.back();
        EXPECT_NE(error.message.find(c.reason), std::string::npos) << error.message;
        EXPECT_NE(error.message.find(c.file), std::string::npos) << error.message;
        // The runner's count runs on through the cases, so each one compares with its own starting
        // value. Exactly one log line per bad file is expected.
        EXPECT_EQ(runner.ErrorCount(), errorsBefore + 1);
        EXPECT_TRUE(runner.Logged(LogType::Error, "VideoPlayer 'Tutorial': " + error.message));
        EXPECT_FALSE(player->isPrepared());
        EXPECT_FALSE(player->isPlaying());
        // Further steps must not bring a prepared or end notice after the error.
        runner.Steps(4, DT);
        EXPECT_EQ(notices.back().what, "error");
    }

    // The same player plays a good clip after all that.
    notices.clear();
    player->SetClip(VideoClip::FromDataFolder(ClipPath()));
    player->Play();
    // The extra step is the one spent on preparing. Without it the time would stop one step short
    // of the end.
    PlayFor(CLIP_LENGTH + DT);
    EXPECT_EQ(What(), (std::vector<std::string>{"prepared", "end"}));
}

class VideoPlayerUrlTest : public VideoPlayerTest {
protected:
    void SetUp() override {
        // Lets the client accept the loopback server's certificate. The list of extra authorities
        // is static, so TearDown empties it for the tests that follow.
        TlsSettings::AddTrustedAuthorityFile(backEnd.CaFile());
        backEnd.ServeFile(PATH, ClipBytes(), "video/mp4");
    }
    void TearDown() override { TlsSettings::ClearExtraAuthorities(); }

    // Waits on the download with the video's clock still.
    bool WaitForOutcome() {
        // The limit is 20 s of real time, because a download depends on real input and output and
        // not on the stepped clock. Any recorded notice ends the wait, so notices left from before
        // would end it at once. False means that the time ran out.
        return Tests::StepUntilIo(
            runner, [&] { return player->isPrepared() || !notices.empty(); }, 20s);
    }

    static constexpr const char* PATH = "/games/g1/videotutorial/en/videotutorial.m4v";
    Tests::LoopbackBackEnd backEnd;
};

TEST_F(VideoPlayerUrlTest, AnAddressIsDownloadedThenPlayedWithItsSound) {
    RouteSound(sound);
    player->isLooping = true;
    // The base address already ends in a slash, so the leading one of PATH is cut off.
    player->SetUrl(backEnd.BaseUrl() + std::string(PATH).substr(1));
    player->Prepare();
    ASSERT_TRUE(WaitForOutcome());
    ASSERT_TRUE(player->isPrepared()) << notices.back().message;
    EXPECT_EQ(backEnd.RequestCount(), 1u);
    EXPECT_TRUE(Near(Top(*player->texture()), RED));

    player->Play();
    sound->Play();
    PlayFor(1.25);
    EXPECT_TRUE(Near(Top(*player->texture()), BLUE));
    EXPECT_NEAR(Frequency(sound->lastStreamChunk()), 440, 25);
    // A loop plays from the bytes already here.
    PlayFor(CLIP_LENGTH);
    EXPECT_TRUE(Near(Top(*player->texture()), BLUE));
    EXPECT_EQ(What(), (std::vector<std::string>{"prepared", "end"}));
    // 1.25 s and a further 2 s lead into the second pass, to 1.25 again. The count is still 1, so
    // looping sent no new request.
    EXPECT_EQ(backEnd.RequestCount(), 1u);
    EXPECT_EQ(runner.ErrorCount(), 0);
}

TEST_F(VideoPlayerUrlTest, AFailedDownloadGivesTheErrorNoticeAndALogLine) {
    struct Case {
        const char* name;
        // Runs just before the request and sets up the server or the limits for it. The 404 case
        // arranges nothing and follows the status 500 case, so a fault must be used up by one
        // request.
        std::function<void()> arrange;
        std::string address;
        const char* reason;
    };
    const std::string good = backEnd.BaseUrl() + std::string(PATH).substr(1);
    // Holds the lowered limit from the moment its case arranges it until the reset at the end of
    // that round, so that it does not reach later cases. It is declared before the cases because
    // one of their lambdas refers to it.
    std::unique_ptr<Tests::TransferLimitsOverride> limits;
    const Case cases[] = {
        {"dropped", [&] { backEnd.Fault(Tests::LoopbackFault::Drop()); }, good, "cannot download"},
        {"cut short", [&] { backEnd.Fault(Tests::LoopbackFault::CutShort()); }, good, "cannot download"},
        {"server error", [&] { backEnd.Fault(Tests::LoopbackFault::Status(500)); }, good, "500"},
        {"not there", [] {}, backEnd.BaseUrl() + "games/none.m4v", "404"},
        {"over the video cap",
         [&] { limits = std::make_unique<Tests::TransferLimitsOverride>("\"videoBytes\": 4096"); }, good,
         "cannot download"},
        {"not https", [] {}, "http://127.0.0.1:1/clip.mp4", "only https"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        c.arrange();
        const int errorsBefore = runner.ErrorCount();
        player->SetUrl(c.address);
        player->Prepare();
        ASSERT_TRUE(WaitForOutcome());
        ASSERT_EQ(What(), std::vector<std::string>{"error"});
        EXPECT_NE(notices[0].message.find(c.reason), std::string::npos) << notices[0].message;
        EXPECT_TRUE(runner.Logged(LogType::Error, "VideoPlayer 'Tutorial': " + notices[0].message));
        // Asks for more errors than before, not for exactly one more as the file test does.
        EXPECT_GT(runner.ErrorCount(), errorsBefore);
        EXPECT_FALSE(player->isPrepared());
        limits.reset();
    }

    // A player destroyed while its download is held lets it go.
    backEnd.Fault(Tests::LoopbackFault::Hold());
    notices.clear();
    player->SetUrl(good);
    player->Prepare();
    ASSERT_TRUE(Tests::StepUntilIo(
        runner, [&] { return backEnd.HeldCount() == 1; }, 20s));
    // From here on object and player must not be used; the rest of the test works with a new
    // player.
    Destroy(object);
    runner.Step(DT);
    // The answer is let go after the player has gone, and the steps that follow give it a chance
    // to arrive. It must not reach the old listeners.
    backEnd.Release();
    runner.Steps(4, DT);
    EXPECT_TRUE(notices.empty());

    // The app goes on: another player downloads and plays.
    auto* next = GameObject::Create("Next")->AddComponent<VideoPlayer>();
    next->SetUrl(good);
    next->Play();
    // This player has no listeners that fill notices, so the wait asks it directly.
    ASSERT_TRUE(Tests::StepUntilIo(
        runner, [&] { return next->isPrepared(); }, 20s));
    PlayFor(0.75);
    EXPECT_TRUE(Near(Top(*next->texture()), GREEN));
}

TEST_F(VideoPlayerUrlTest, TheLogLineLeavesOutTheAddressQuery) {
    // Nothing is served at this path, so the download fails and its address is logged. The path
    // must be in the log to be of use, while the query, which can carry a signature, must not.
    player->SetUrl(backEnd.BaseUrl() + "games/none.m4v?X-Amz-Signature=abc123");
    player->Prepare();
    ASSERT_TRUE(WaitForOutcome());
    ASSERT_EQ(What(), std::vector<std::string>{"error"});
    EXPECT_FALSE(runner.Logged(LogType::Error, "abc123"));
    EXPECT_TRUE(runner.Logged(LogType::Error, "games/none.m4v"));
}

}  // namespace

namespace {

// A recording as the encoder writes it: 24 pictures at 8 a second, a key picture each second, the
// upper half of picture i grey at level 10 i, the lower half black.
constexpr int SEEK_FPS = 8, SEEK_FRAMES = 24;

// Returns the path of the finished recording, or an empty string if the encoder cannot be created
// or refuses a picture. The reason in error is not passed on, so the caller can tell just that it
// failed.
std::string EncodeGreySteps() {
    VideoEncoder::Settings settings;
    settings.width = 32;
    settings.height = 24;
    settings.frameRate = SEEK_FPS;
    settings.keyFrameInterval = 1;
    std::string error;
    auto encoder = VideoEncoder::Create(settings, error);
    if (!encoder) return {};
    FixedIntervalClock clock(SEEK_FPS);
    for (int i = 0; i < SEEK_FRAMES; ++i) {
        // Starts with every byte at 0, alpha included, so the loops below also have to make both
        // halves opaque. Rows run bottom first, which puts the upper half in rows 12 to 23.
        std::vector<std::uint8_t> rgba(32 * 24 * 4, 0);
        for (int y = 12; y < 24; ++y)
            for (int x = 0; x < 32; ++x) {
                std::uint8_t* p = rgba.data() + (y * 32 + x) * 4;
                // The last picture, number 23, has level 230, which still fits in a byte. Raising
                // SEEK_FRAMES above 26 would overflow it.
                p[0] = p[1] = p[2] = static_cast<std::uint8_t>(10 * i);
                p[3] = 255;
            }
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 32; ++x) rgba[(y * 32 + x) * 4 + 3] = 255;
        if (!encoder->AddFrame(rgba, clock.Next())) return {};
    }
    return encoder->Finish();
}

// The picture shown, told by its grey level.
int Shown(const Texture2D& t) {
    // Rounding to the nearest ten absorbs small coding errors: a level of 173 still reads as
    // picture 17.
    return static_cast<int>(std::lround(Top(t).r / 10.0));
}

class VideoPlayerSeekTest : public VideoPlayerTest {
protected:
    // Encodes a fresh recording for each test and prepares it. The notices are cleared at the end,
    // so the tests see no prepared notice from here. A failed ASSERT in SetUp keeps the test body
    // from running.
    void SetUp() override {
        recording = EncodeGreySteps();
        ASSERT_FALSE(recording.empty());
        player->seekCompleted.Add([this](VideoPlayer& p) {
            notices.push_back({"seek", Time::frameCount(), p.time()});
        });
        player->SetClip(VideoClip::FromDataFolder(recording));
        player->Prepare();
        ASSERT_TRUE(runner.StepUntil([&] { return player->isPrepared() || !notices.empty(); }, 10, DT));
        ASSERT_TRUE(player->isPrepared()) << (notices.empty() ? "" : notices.back().message);
        notices.clear();
    }
    void TearDown() override { std::filesystem::remove(recording); }

    std::string recording;
};

}  // namespace

TEST_F(VideoPlayerSeekTest, SeeksToAPictureOrATimeBackAndAheadAndTellsInTheNextFrame) {
    EXPECT_EQ(player->frameRate(), SEEK_FPS);
    EXPECT_EQ(player->frameCount(), SEEK_FRAMES);
    EXPECT_DOUBLE_EQ(player->length(), 3.0);
    // The picture and the time expected after a seek. They are separate because a time seek keeps
    // the exact time: 0.45 x 8 = 3.6 shows picture 3, yet the time stays 0.45 and does not snap to
    // 0.375.
    struct Case {
        const char* name;
        std::function<void()> seek;
        std::int64_t frame;
        double time;
    };
    // The order counts, since each seek starts where the last one ended: 0.45 goes back from
    // picture 17, and 1.3 goes a little ahead from picture 8. The upper limits differ as well: a
    // time past the end gives 3.0, while a picture past the last gives that picture's start, 23 /
    // 8 = 2.875.
    const Case cases[] = {
        {"a picture past a key picture", [&] { player->SetFrame(17); }, 17, 17.0 / SEEK_FPS},
        {"a time back, between pictures", [&] { player->SetTime(0.45); }, 3, 0.45},
        {"a key picture's time", [&] { player->SetTime(1.0); }, 8, 1.0},
        {"a little ahead", [&] { player->SetTime(1.3); }, 10, 1.3},
        {"the first picture", [&] { player->SetFrame(0); }, 0, 0},
        {"a time before the start", [&] { player->SetTime(-5); }, 0, 0},
        {"a time past the end", [&] { player->SetTime(100); }, SEEK_FRAMES - 1, 3.0},
        {"a picture past the last", [&] { player->SetFrame(1000); }, SEEK_FRAMES - 1, 23.0 / SEEK_FPS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        c.seek();
        // No step has run since the seek, so picture, texture and time must already be right when
        // the call returns.
        EXPECT_EQ(player->frame(), c.frame);
        EXPECT_EQ(Shown(*player->texture()), c.frame);
        EXPECT_DOUBLE_EQ(player->time(), c.time);
        // The notice comes with the player's next Update, once.
        EXPECT_TRUE(notices.empty());
        runner.Step(DT);
        // The second step would bring out a notice sent twice.
        runner.Step(DT);
        ASSERT_EQ(What(), std::vector<std::string>{"seek"});
        EXPECT_FALSE(player->isPlaying());
    }
    EXPECT_EQ(runner.ErrorCount(), 0);
}

TEST_F(VideoPlayerSeekTest, ASeekKeepsPlayingOrPausedAndPlaysOnFromThereAfterTheEnd) {
    player->Play();
    PlayFor(0.5);
    player->SetTime(2.0);
    // 2.0 + 0.25 = 2.25 s, and 2.25 x 8 gives picture 18.
    PlayFor(0.25);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->frame(), 18);
    player->Pause();
    player->SetFrame(4);
    // Half a second of steps while paused: the picture sought must appear and then stay.
    PlayFor(0.5);
    EXPECT_TRUE(player->isPaused());
    EXPECT_EQ(Shown(*player->texture()), 4);

    player->Play();
    // Picture 4 starts at 0.5 s, so 2.5 s of these 3 reach the end and the rest pass with the
    // player stopped.
    PlayFor(3);
    ASSERT_EQ(What(), (std::vector<std::string>{"seek", "seek", "end"}));
    EXPECT_FALSE(player->isPlaying());
    // Back from the end: Play goes on from the seek, not from the start.
    player->SetTime(2.5);
    player->Play();
    PlayFor(0.25);
    // 2.75 s x 8 gives picture 22. Had Play started over, it would be picture 2.
    EXPECT_EQ(player->frame(), 22);
}

TEST_F(VideoPlayerSeekTest, NothingIsSoughtBeforeTheVideoIsPrepared) {
    // Undoes the preparation made in SetUp. The seeks that follow must have no effect and send no
    // notice.
    player->Stop();
    player->SetTime(1);
    player->SetFrame(3);
    runner.Steps(3, DT);
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(player->frameRate(), 0);
    EXPECT_EQ(player->frame(), -1);
}

TEST_F(VideoPlayerUrlTest, TheDownloadIsKeptInTheDataFolderWhilePreparedAndGoesWithThePlayer) {
    const std::filesystem::path cache = std::filesystem::path(DataFolder::Path()) / "video-cache";
    auto files = [&] {
        std::vector<std::string> names;
        std::error_code ec;
        // With the error code, a folder that does not exist yet gives an empty list and no
        // exception.
        for (const auto& e : std::filesystem::directory_iterator(cache, ec))
            names.push_back(e.path().string());
        return names;
    };
    // Files may already lie in the folder, so the checks compare with this count and not with
    // zero.
    const std::size_t before = files().size();
    player->SetUrl(backEnd.BaseUrl() + std::string(PATH).substr(1) + "?X-Amz-Signature=abc123");
    player->Prepare();
    ASSERT_TRUE(WaitForOutcome());
    ASSERT_TRUE(player->isPrepared()) << notices.back().message;
    const std::vector<std::string> kept = files();
    ASSERT_EQ(kept.size(), before + 1);
    // The kept file's name must not give away the query of its address.
    for (const std::string& f : kept) EXPECT_EQ(f.find("abc123"), std::string::npos) << f;
    player->Stop();
    EXPECT_EQ(files().size(), before);

    // Damaged bytes from the server: the error notice, a log line, and no file left.
    backEnd.ServeFile("/games/damaged.mp4", std::string(20000, '\x5a'), "video/mp4");
    // The prepared notice from the first download is still in the list and would end the next wait
    // at once.
    notices.clear();
    player->SetUrl(backEnd.BaseUrl() + "games/damaged.mp4");
    player->Play();
    ASSERT_TRUE(WaitForOutcome());
    ASSERT_EQ(What(), std::vector<std::string>{"error"});
    EXPECT_NE(notices[0].message.find("cannot open the video"), std::string::npos) << notices[0].message;
    EXPECT_TRUE(runner.Logged(LogType::Error, "VideoPlayer 'Tutorial': cannot play 'https://"));
    EXPECT_EQ(files().size(), before);
}

TEST_F(VideoPlayerTest, ASeekCarriesTheSoundOnFromTheNewTime) {
    RouteSound(sound);
    PrepareClip();
    player->Play();
    sound->Play();
    PlayFor(0.25);
    player->SetTime(1.0);
    PlayFor(0.25);
    // 1.0 + 0.25 = 1.25 s, which is blue. Without the seek the time would be 0.5 and the picture
    // green.
    EXPECT_TRUE(Near(Top(*player->texture()), BLUE)) << Show(Top(*player->texture()));
    EXPECT_NEAR(Frequency(sound->lastStreamChunk()), 440, 25);
    // Full loudness is about 0.088. The low bound tells the tone from silence without asking for
    // an exact level right after a seek.
    EXPECT_GT(Rms(sound->lastStreamChunk()), 0.05);
    // Back to the start: red, and the tone goes on.
    player->SetTime(0.1);
    // 0.1 + 0.25 = 0.35 s, still in the red half second. The source is not started again after
    // either seek.
    PlayFor(0.25);
    EXPECT_TRUE(Near(Top(*player->texture()), RED)) << Show(Top(*player->texture()));
    EXPECT_NEAR(Frequency(sound->lastStreamChunk()), 440, 25);
    EXPECT_EQ(runner.ErrorCount(), 0);
}
