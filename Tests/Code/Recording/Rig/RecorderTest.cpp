/*
 * Drives the recorder through the begin, pause, resume and end events the game raises. A begin
 * creates a recording and a camera that grabs frames at intervals; write jobs store them as raw
 * files, and the frame count rises when a file is written. The recorder holds the recording until
 * an end event or a new match hands it to the queue, which is switched off here so that it can be
 * inspected. Frames may still be in flight after a grab, so tests settle them before comparing
 * counts with files.
 */
#include <filesystem>

#include "Code/Core/ZuvEvents.h"
#include "Code/Recording/Rig/RecorderCamera.h"
#include "Engine/Core/Screen.h"
#include "Engine/Media/RenderTexture.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Tests/Code/Recording/Rig/RigFixture.h"
#include "Tests/Support/UiDriver.h"

namespace VEDErire::RecordScreen::Testing {
namespace {

namespace fs = std::filesystem;

constexpr Engine::Color32 RED{255, 0, 0, 255}, BLUE{0, 0, 255, 255};

// A landscape screen whose left half is red and right half blue, under a canvas drawn as the
// overlay (the recorder camera takes it over).
class RecorderTest : public RigTest {
protected:
    void SetUp() override {
        RigTest::SetUp();
        // At 120 by 60 the two 60-wide images, centred 30 left and right of the middle, cover the
        // screen exactly.
        Engine::Screen::SetResolution(120, 60);
        canvas = ui.CreateCanvas();
        Tests::UiDriver::CreateElement("Left", canvas->transform(), {60, 60}, {-30, 0})
            ->AddComponent<Engine::Image>()
            ->SetColor({1, 0, 0, 1});
        Tests::UiDriver::CreateElement("Right", canvas->transform(), {60, 60}, {30, 0})
            ->AddComponent<Engine::Image>()
            ->SetColor({0, 0, 1, 1});
        BuildRig();
        queue()->UnCheckBackups();  // the queue keeps the recordings it gets
    }
    // Null while nothing is being recorded, which several tests use as their check.
    RecorderCamera* Camera() const { return recorder()->cam.Get(); }
    static int FrameFiles(const std::string& matchId) {
        const fs::path folder = fs::path(Engine::DataFolder::Path()) / "movies" / matchId / "frames";
        // A directory iterator throws on a missing folder, so that case is answered with no files.
        if (!fs::exists(folder)) return 0;
        return static_cast<int>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }
    // Steps until every frame handed to a write job has been counted.
    void SettleFrames() {
        // A camera that is gone counts as settled too, so the wait also ends after a recording was
        // stopped.
        ASSERT_TRUE(run.StepUntil([&] { return !Camera() || Camera()->framesInFlight() == 0; }, JOB_FRAMES));
    }

    Tests::UiDriver ui{run};
    Engine::Canvas* canvas = nullptr;
};

TEST_F(RecorderTest, SevenFramesASecondForAMinuteGiveAboutFourHundredTwentyFramesNumberedFromZero) {
    // Set before the begin event, because the recording takes its size when it is made.
    dealer()->resolution = {24, 42};  // the cadence is the point: small frames keep the test quick
    ZuvEvents::BeginRecordVideo();
    ASSERT_NE(Camera(), nullptr);
    EXPECT_EQ(Camera()->CaptureFrameRate, 7);
    run.RunFor(60);
    // Frames grabbed near the end of the minute may still be in write jobs, and the count would
    // lag behind the files.
    SettleFrames();
    Movie* movie = recorder()->Held();
    ASSERT_NE(movie, nullptr);
    const int frames = movie->GetInfo()->frameCount;
    // A grab resets the elapsed time: at 60 frames a second one comes every 9th frame (400).
    EXPECT_GE(frames, 395);
    EXPECT_LE(frames, 425);
    EXPECT_EQ(FrameFiles("match-1"), frames);
    // Together with the equal number of files this shows that the numbering has no gap, on which
    // loading a recording after a restart depends.
    for (int i = 0; i < frames; ++i) ASSERT_TRUE(fs::exists(Movie::FramePath("match-1", i))) << i;
    // A frame file is bare pixel data of four bytes each with no header: 24 * 42 * 4 = 4032.
    EXPECT_EQ(fs::file_size(Movie::FramePath("match-1", 0)), 24u * 42u * 4u);

    ZuvEvents::EndRecordVideo();
    run.Step();
    EXPECT_EQ(Camera(), nullptr);
    EXPECT_EQ(recorder()->Held(), nullptr);
    ASSERT_EQ(queue()->Waiting().size(), 1u);
    // The same movie object changes hands; the queue gets no copy.
    EXPECT_EQ(queue()->Waiting()[0], movie);
}

TEST_F(RecorderTest, ALandscapeScreenIsScaledIntoThePortraitVideoWithoutCropping) {
    ZuvEvents::BeginRecordVideo();
    // An overlay canvas is not drawn by a camera, so it has to be switched to the recorder's
    // camera for its images to be in the frames.
    EXPECT_EQ(canvas->renderMode(), Engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->worldCamera(), Camera()->GetComponent<Engine::Camera>());
    ASSERT_TRUE(run.StepUntil([&] { return recorder()->Held()->GetInfo()->frameCount > 0; }, JOB_FRAMES));
    const std::optional<std::vector<std::uint8_t>> bytes =
        Engine::DataFolder::ReadFile(Movie::FramePath("match-1", 0));
    ASSERT_TRUE(bytes);
    ASSERT_EQ(bytes->size(), 240u * 428u * 4u);
    auto pixel = [&](int x, int y) {
        // Rows follow each other without padding, four bytes a pixel: pixel (10, 2) starts at (2 *
        // 240 + 10) * 4 = 1960.
        const std::size_t at = (static_cast<std::size_t>(y) * 240 + static_cast<std::size_t>(x)) * 4;
        return Engine::Color32{(*bytes)[at], (*bytes)[at + 1], (*bytes)[at + 2], (*bytes)[at + 3]};
    };
    // Both halves of the screen fill the whole height: squeezed, not cut.
    for (int y : {2, 214, 425}) {
        EXPECT_EQ(pixel(10, y), RED) << y;
        EXPECT_EQ(pixel(229, y), BLUE) << y;
    }
}

TEST_F(RecorderTest, PauseHoldsTheGrabbingAndKeepsTheTimeSinceTheLastGrab) {
    ZuvEvents::BeginRecordVideo();
    Movie* movie = recorder()->Held();
    // Frames grabbed so far, written or still being written.
    auto grabs = [&] { return movie->GetInfo()->frameCount + Camera()->framesInFlight(); };
    ASSERT_TRUE(run.StepUntil([&] { return grabs() == 1; }));
    EXPECT_EQ(Camera()->elapsedTime(), 0.0f);
    run.Steps(3);  // 3 of the 9 frames of an interval at 60 frames a second
    const float held = Camera()->elapsedTime();
    EXPECT_NEAR(held, 3.0f / 60, 1e-4f);
    ZuvEvents::PauseVideoRecording();
    EXPECT_EQ(Camera()->CurrentState, RecordingState::OnHold);
    // Five seconds would be enough for more than thirty grabs if the pause did not hold.
    run.RunFor(5);
    // Settling moves the one frame from in flight to written, which leaves the sum at 1.
    SettleFrames();
    EXPECT_EQ(Camera()->elapsedTime(), held);
    EXPECT_EQ(grabs(), 1);

    ZuvEvents::ResumeVideoRecording();
    EXPECT_EQ(Camera()->CurrentState, RecordingState::Recording);
    // With the three steps from before the pause this makes 8, or 0.133 s, just short of 1/7 s.
    // The next step reaches 0.15 s and grabs. Had the pause reset the time, that grab would come
    // three steps later.
    run.Steps(5);  // the rest of the interval but one frame
    EXPECT_EQ(grabs(), 1);
    run.Step();
    EXPECT_EQ(grabs(), 2);
}

TEST_F(RecorderTest, TwoBeginsForOneMatchGiveOneRecordingAndOneCamera) {
    ZuvEvents::BeginRecordVideo();
    RecorderCamera* first = Camera();
    Movie* movie = recorder()->Held();
    ZuvEvents::BeginRecordVideo();
    run.Step();
    EXPECT_EQ(Camera(), first);
    EXPECT_EQ(recorder()->Held(), movie);
    EXPECT_EQ(dealer()->GetAllMovies().size(), 1u);
    int cameras = 0;
    // All cameras are searched, since a second one would not show through the recorder, which
    // refers to a single camera.
    for (Engine::Camera* camera : Engine::Camera::allCameras())
        cameras += camera->GetComponent<RecorderCamera>() ? 1 : 0;
    EXPECT_EQ(cameras, 1);
    // The catalogue must not list the match twice either, or it would be taken up twice after a
    // restart.
    EXPECT_EQ(saver()->CurrentGame()->pending.size(), 1u);
}

TEST_F(RecorderTest, ANewMatchHandsTheHeldRecordingToTheQueueFirst) {
    ZuvEvents::BeginRecordVideo();
    Movie* first = recorder()->Held();
    SetMatch("match-2");
    // No end event was raised for the first match, so this begin has to close its recording before
    // it opens the next.
    ZuvEvents::BeginRecordVideo();
    run.Step();
    ASSERT_EQ(queue()->Waiting().size(), 1u);
    EXPECT_EQ(queue()->Waiting()[0], first);
    ASSERT_NE(recorder()->Held(), nullptr);
    EXPECT_EQ(recorder()->Held()->GetInfo()->matchId, "match-2");
    EXPECT_NE(Camera(), nullptr);
}

TEST_F(RecorderTest, NothingIsRecordedWithTheSwitchOffOrInPracticeMoney) {
    struct Case {
        bool recorderOn;
        DataManager::GameMode mode;
        // Each case fails one condition and meets the other, so either of them alone must prevent
        // a recording.
        const char* match;
    } cases[] = {{false, DataManager::GameMode::REAL, "off"}, {true, DataManager::GameMode::GG, "gg"}};
    for (const Case& c : cases) {
        SetPlayer(PLAYER, c.recorderOn);
        data->gameMode = c.mode;
        SetMatch(c.match);
        ZuvEvents::BeginRecordVideo();
        // These three events arrive with nothing being recorded and must pass without effect.
        ZuvEvents::PauseVideoRecording();
        ZuvEvents::ResumeVideoRecording();
        ZuvEvents::EndRecordVideo();
        run.Step();
        EXPECT_EQ(Camera(), nullptr) << c.match;
        EXPECT_TRUE(dealer()->GetAllMovies().empty()) << c.match;
    }
}

TEST_F(RecorderTest, AFramesFolderDeletedDuringCaptureIsMadeAgainForLaterFrames) {
    ZuvEvents::BeginRecordVideo();
    Movie* movie = recorder()->Held();
    ASSERT_TRUE(run.StepUntil([&] { return movie->GetInfo()->frameCount >= 1; }, JOB_FRAMES));
    // Grabbing is stopped and the open writes are finished, so no job is using the folder when it
    // is deleted.
    ZuvEvents::PauseVideoRecording();
    SettleFrames();
    fs::remove_all(movie->framesPath);
    ZuvEvents::ResumeVideoRecording();
    // The first write after the resume finds no folder: that frame is lost and logged, and the
    // folder is made again.
    ASSERT_TRUE(run.StepUntil([&] { return ExceptionsWith("ERS001") >= 1; }, JOB_FRAMES));
    const int counted = movie->GetInfo()->frameCount;
    // The count goes up only for a frame that was stored, so a rise proves that capture went on
    // after the failed write.
    ASSERT_TRUE(run.StepUntil([&] { return movie->GetInfo()->frameCount > counted; }, JOB_FRAMES));
    EXPECT_TRUE(fs::is_directory(movie->framesPath));
}

}  // namespace
}  // namespace VEDErire::RecordScreen::Testing
