/*
 * Follows single recordings from frame files on disk through assembly into a video, up to success
 * or the lost list. Assembly runs as a job, so the tests step the rig until a callback arrives and
 * then look at the files, the record and the decoded video. The rig's queue would take up
 * recordings by itself, so tests that call the assembler directly switch it off with
 * UnCheckBackups first.
 */
#include <filesystem>

#include "Engine/Media/Texture2D.h"
#include "Engine/Media/VideoDecoder.h"
#include "Tests/Code/Recording/Rig/RigFixture.h"
#include "Tests/Support/LogCapture.h"

namespace VEDErire::RecordScreen::Testing {
namespace {

namespace fs = std::filesystem;

class MovieTest : public RigTest {
protected:
    void SetUp() override {
        RigTest::SetUp();
        // Set before a rig is built, so that recordings are made at 240 by 428, the size the
        // decoder checks expect.
        manager->Settings()->Value.Resolution = RESOLUTION::_240x428;
    }
    // Hands the recording to the assembler as the queue does and steps until it has come back
    // (success or a retry) or given up.
    void Assemble(Movie* movie, int& backs, int& fails) {
        rig->assembler()->Assemby(
            movie, [&backs](Movie*) { ++backs; }, [&fails] { ++fails; });
        // The counters run on over several calls, so the wait is for a rise and not for a fixed
        // value. The sum is taken after Assemby returns, which requires the callbacks to come in a
        // later step.
        const int before = backs + fails;
        ASSERT_TRUE(run.StepUntil([&] { return backs + fails > before; }, JOB_FRAMES));
    }
};

TEST_F(MovieTest, ARestartFindsTheFramesUpToTheFirstGapAndTheFullListAssemblesTheRest) {
    BuildRig();
    Movie* movie = NewMovie("m-1", 10);
    EXPECT_EQ(movie->GetInfo()->frameCount, 10);
    // Keeps all ten paths before one file is removed; the list loaded after the restart ends at
    // the gap and could not supply them.
    const std::vector<std::string> all = movie->GetFrames();
    ASSERT_TRUE(fs::remove(Movie::FramePath("m-1", 5)));
    movie->SaveJson();

    // A restart: a new rig reads the catalogue at sign-in and loads the recording again.
    Engine::DestroyImmediate(rigObject);
    // The old rig is gone, so the pointer is cleared before the next one is built.
    rigObject = nullptr;
    BuildRig();
    ASSERT_EQ(queue()->Waiting().size(), 1u);
    Movie* loaded = queue()->Waiting()[0];
    // Files are counted from 0 until one is missing: 0 to 4 are there and 5 is not, which turns
    // the saved count of 10 into 5.
    EXPECT_EQ(loaded->GetInfo()->frameCount, 5);
    EXPECT_EQ(loaded->GetFrames().size(), 5u);
    EXPECT_EQ(loaded->gameObject()->name(), "m-1");

    // The full list with the gap: 9 frames, one interval apart.
    loaded->frames = all;
    loaded->GetInfo()->framesPerSecond = 7;
    int backs = 0, fails = 0;
    queue()->UnCheckBackups();  // the queue keeps out of it
    Assemble(loaded, backs, fails);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(fails, 0);
    EXPECT_EQ(loaded->GetInfo()->filePath, loaded->GetDesiredVideoPath());
    EXPECT_FALSE(fs::exists(loaded->framesPath)) << "frames go once the video exists";
    std::string error;
    auto decoder = Engine::VideoDecoder::OpenFile(loaded->GetDesiredVideoPath(), error);
    ASSERT_TRUE(decoder) << error;
    EXPECT_EQ(decoder->frameCount(), 9);
    EXPECT_EQ(decoder->width(), 240);
    EXPECT_EQ(decoder->height(), 428);
    EXPECT_NEAR(decoder->frameRate(), 7, 0.01);
    // The seventh picture is frame file 7 (file 5 was skipped), and the rows come back as written.
    ASSERT_EQ(decoder->AdvanceTo(6.0 / 7 + 0.01), Engine::VideoDecoder::Status::Ok);
    EXPECT_EQ(decoder->frameIndex(), 6);
    Engine::Texture2D picture;
    ASSERT_TRUE(decoder->CopyFrame(picture));
    // This gives 112. Neighbouring frames differ by 16, so the tolerance of 12 allows for lossy
    // compression and still tells frame 7 from frame 6 (96) or 8 (128).
    const int expected = (0 + 7 * 16) % 251;  // the first pixel's red of frame 7
    EXPECT_NEAR(picture.GetPixel(0, 0).r, expected, 12);
}

TEST_F(MovieTest, AnOlderVideoIsReplaced) {
    BuildRig();
    queue()->UnCheckBackups();
    Movie* movie = NewMovie("m-1", 3);
    {
        // The inner block closes the stream, so the old content is on disk before assembly starts.
        std::ofstream old(movie->GetDesiredVideoPath(), std::ios::binary);
        old << "an older video";
    }
    int backs = 0, fails = 0;
    Assemble(movie, backs, fails);
    ASSERT_EQ(backs, 1);
    std::string error;
    auto decoder = Engine::VideoDecoder::OpenFile(movie->GetDesiredVideoPath(), error);
    ASSERT_TRUE(decoder) << error;
    // The file can be opened and holds the three new frames, so nothing of the older text is left
    // in the way.
    EXPECT_EQ(decoder->frameCount(), 3);
}

TEST_F(MovieTest, ARecordingWithoutFramesFailsElevenAssembliesAndEndsLost) {
    BuildRig();
    queue()->UnCheckBackups();
    Movie* movie = NewMovie("m-1");
    // The reference turns empty once the movie is destroyed, which the raw pointer cannot show.
    Engine::Ref<Movie> ref(movie);
    int backs = 0, fails = 0;
    // The shared record outlives the movie, so the eleventh try can still be counted after the
    // recording was given up.
    const JsonSaver::MovieRef record = movie->movie;
    for (int attempt = 1; attempt <= 11; ++attempt) {
        ASSERT_TRUE(ref.Get());
        Assemble(movie, backs, fails);
        EXPECT_EQ(record->assemblyTries, attempt);
        // The movie is looked at only after the first ten attempts, because the eleventh gives it
        // up and it may be gone.
        if (attempt <= 10) {
            EXPECT_EQ(backs, attempt);
            EXPECT_EQ(movie->GetPriority(), attempt) << "each retry goes up";
            EXPECT_EQ(movie->GetWaitStep(), 10);
        }
    }
    EXPECT_EQ(fails, 1);
    // The first ten failures are reported as retries, the last one under its own code as the final
    // failure.
    EXPECT_EQ(ExceptionsWith("ERS002"), 10);
    EXPECT_EQ(ExceptionsWith("FERS002"), 1);
    // Destruction is completed in the next step, so the reference and the folder are checked after
    // it.
    run.Step();
    EXPECT_FALSE(ref.Get());
    EXPECT_FALSE(fs::exists(fs::path(JsonSaver::HomePath()) / "m-1"));
    const JsonSaver::Game* game = saver()->CurrentGame();
    EXPECT_TRUE(game->pending.empty());
    ASSERT_EQ(game->lost.size(), 1u);
    EXPECT_EQ(game->lost[0]->matchId, "m-1");
}

TEST_F(MovieTest, MissingFilesAndFoldersAreLoggedAndTheFoldersMadeAgain) {
    BuildRig();
    Movie* movie = NewMovie("m-1", 1);
    fs::remove_all(movie->framesPath);
    // The frame file went with its folder, so this call logs the error, leaves the count at 1 and
    // makes the folder again for later frames.
    movie->AddFrame(Movie::FramePath("m-1", 1));
    EXPECT_EQ(movie->GetInfo()->frameCount, 1) << "a missing frame is not counted";
    EXPECT_EQ(ExceptionsWith("ERS001"), 1);
    EXPECT_TRUE(fs::is_directory(movie->framesPath));

    fs::remove_all(movie->GetDirPath());
    // With the whole folder gone there is nothing to delete. That is logged, and the record must
    // still move to the lost list.
    movie->Destroy();
    EXPECT_EQ(ExceptionsWith("ERS004"), 1);
    ASSERT_EQ(saver()->CurrentGame()->lost.size(), 1u) << "the catalogue is still updated";
}

TEST_F(MovieTest, APrivateFolderWithAUtf8NameHoldsTheFramesAndTheVideo) {
    const fs::path folder = scratch.Path() / "datos-ñandú";
    fs::create_directories(folder);
    // Set before the rig is built, so that frames and video are both placed under the folder with
    // the non-ASCII name.
    Engine::DataFolder::SetPath(folder.string());
    BuildRig();
    queue()->UnCheckBackups();
    Movie* movie = NewMovie("m-1", 2);
    EXPECT_EQ(movie->GetFrames().size(), 2u);
    int backs = 0, fails = 0;
    Assemble(movie, backs, fails);
    ASSERT_EQ(backs, 1);
    EXPECT_TRUE(fs::exists(folder / "movies" / "m-1" / "video.mp4"));
}

TEST_F(MovieTest, FrameIndexesOfFramesInFlightNeverRepeat) {
    BuildRig();
    Movie* movie = NewMovie("m-1", 2);
    // Two stored frames occupy indexes 0 and 1, so the next is 2. The frame count rises once a
    // frame is written; an index taken from it alone would give 2 twice and one frame would
    // overwrite the other.
    const int first = movie->TakeFrameIndex();
    const int second = movie->TakeFrameIndex();  // before the first is written
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 3);
}

TEST_F(MovieTest, AMatchIdNamesOneFolderInsideTheRecordings) {
    struct Case {
        const char* id;
        const char* folder;
    } cases[] = {{"m-1", "m-1"}, {"../x", "..%2Fx"}, {"..", "%2E%2E"}, {"", "%00"}, {"ñ", "%C3%B1"}};
    // Bytes that could change the path are percent-encoded, and ñ becomes its two UTF-8 bytes. The
    // dots of "../x" may stay because without the slash the name is a single folder, whereas ".."
    // alone would mean the parent. An empty id gets a name of its own, since an empty one would
    // mean the recordings folder itself.
    for (const Case& c : cases) EXPECT_EQ(Movie::FolderName(c.id), c.folder) << c.id;
}

}  // namespace
}  // namespace VEDErire::RecordScreen::Testing
