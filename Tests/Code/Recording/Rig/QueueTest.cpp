/*
 * Runs recordings through the queue and the uploader, with a fake storage in place of the network
 * and a clock the tests move themselves. Most recordings here start with a stored video, so a pass
 * begun by Continue leads to an upload instead of an assembly. The fake notes uploads in puts and
 * answers with putReply, while the shared record and the lost list show how a recording ended.
 * Tests about order or size switch the queue off, so that it moves nothing on its own.
 */
#include <filesystem>

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Tests/Code/Recording/Rig/RigFixture.h"

namespace VEDErire::RecordScreen::Testing {
namespace {

namespace fs = std::filesystem;

class QueueTest : public RigTest {
protected:
    // A recording with a stored video of `bytes` (a sparse file: nothing is written).
    Movie* WithVideo(const std::string& matchId, std::uintmax_t bytes) {
        // The recording is made first because it provides the folder the video is put into.
        Movie* movie = NewMovie(matchId);
        { std::ofstream(movie->GetDesiredVideoPath(), std::ios::binary).put('v'); }
        fs::resize_file(movie->GetDesiredVideoPath(), bytes);
        // The stored path marks the video as assembled, so the queue passes the recording on to
        // the upload.
        movie->GetInfo()->filePath = movie->GetDesiredVideoPath();
        // A count of 0 would make it a fresh recording, which the queue prefers over priorities.
        movie->GetInfo()->assemblyTries = 1;
        return movie;
    }
    static constexpr std::uintmax_t MIB = 1024 * 1024;
};

TEST_F(QueueTest, FreshRecordingsGoFirstThenTheHighestPriorityInQueueOrder) {
    BuildRig();
    queue()->UnCheckBackups();
    struct Entry {
        const char* id;
        int assemblyTries;
        int priority;
    };
    struct Case {
        std::vector<Entry> queued;
        const char* chosen;
    } cases[] = {
        {{{"a", 1, 9}, {"b", 0, 0}, {"c", 0, 5}}, "b"},  // the first never assembled, whatever priorities say
        {{{"a", 1, 2}, {"b", 2, 3}, {"c", 1, 3}}, "b"},  // highest; of equal ones the earlier
        {{{"a", 1, -1}, {"b", 1, -1}}, "a"},
        {{}, nullptr},
    };
    // Numbering over all cases keeps match ids, and with them folders and records, distinct; the
    // check then compares just the letter at the end.
    int n = 0;
    for (const Case& c : cases) {
        std::vector<Movie*> made;
        for (const Entry& e : c.queued) {
            Movie* movie = NewMovie(std::to_string(n++) + e.id);
            movie->GetInfo()->assemblyTries = e.assemblyTries;
            movie->GetInfo()->priority = e.priority;
            queue()->AddToLast(movie);
            made.push_back(movie);
        }
        // In the first case b and c have no assembly tries, so a is passed over despite its
        // priority of 9, and b wins over c by its place in the queue although c has the higher
        // priority.
        Movie* chosen = queue()->GetNextMovieToProccess();
        if (c.chosen)
            ASSERT_TRUE(chosen && chosen->GetInfo()->matchId.ends_with(c.chosen)) << n;
        else
            EXPECT_EQ(chosen, nullptr);
        // Leaves the queue empty for the next case; the last one depends on it to get no recording
        // at all.
        for (Movie* movie : made) movie->Destroy();
    }
}

TEST_F(QueueTest, TheCapRemovesOrphanFoldersFirstThenTheOldestWaitingNeverOneInUpload) {
    BuildRig();
    queue()->UnCheckBackups();
    // A folder left by an unreadable catalogue: no record lists it.
    const fs::path orphan = fs::path(JsonSaver::HomePath()) / "orphan";
    fs::create_directories(orphan);
    { std::ofstream(orphan / "video.mp4").put('v'); }
    fs::resize_file(orphan / "video.mp4", 400 * MIB);

    // The recordings are made an hour apart because age decides which goes first. This one is the
    // oldest of all, so nothing but its place in the upload stage keeps it from being removed.
    Movie* uploading = WithVideo("in-upload", 400 * MIB);
    AdvanceHours(1);
    Movie* oldest = WithVideo("oldest", 400 * MIB);
    AdvanceHours(1);
    Movie* middle = WithVideo("middle", 400 * MIB);
    AdvanceHours(1);
    Movie* newest = WithVideo("newest", 400 * MIB);
    uploading->transform()->SetParent(rig->uploader()->transform(), false);  // another stage holds it
    Engine::Ref<Movie> oldestRef(oldest), middleRef(middle), newestRef(newest), uploadingRef(uploading);
    for (Movie* movie : {oldest, middle, newest}) queue()->AddToLast(movie);
    // Five videos of 400 MiB each; the orphan folder counts towards the size although no record
    // names it.
    EXPECT_NEAR(Queue::GetDirSize(JsonSaver::HomePath()), 2000.0 * MIB, 1);

    // 2000 MiB: the orphan goes (1600 left), then the oldest (1200), then the next (800).
    queue()->CheckVideosToRemove();
    EXPECT_FALSE(fs::exists(orphan));
    // The removed movies are destroyed by the next step, after which their references are empty.
    run.Step();
    EXPECT_FALSE(oldestRef.Get());
    EXPECT_FALSE(middleRef.Get());
    EXPECT_TRUE(newestRef.Get());
    EXPECT_TRUE(uploadingRef.Get());
    // The two removed recordings are listed as lost. The orphan had no record, so it adds nothing
    // here.
    EXPECT_EQ(saver()->CurrentGame()->lost.size(), 2u);
    EXPECT_NEAR(Queue::GetDirSize(JsonSaver::HomePath()), 800.0 * MIB, 1);
}

TEST_F(QueueTest, AnUploadThatAlwaysFailsFollowsTheRetryScheduleAndEndsAtThirteenTriesAndTwentyFiveHours) {
    // The fake storage gives this answer to each upload, which counts as a failed try.
    putReply = "ERROR";
    struct Case {
        double ageHours;
        bool givenUpAtThirteen;
    } cases[] = {{26, true}, {24, false}};
    // Giving up takes both thirteen tries and an age of 25 hours. The fourteen tries span 555
    // seconds, too little to bring the 24-hour recording to that age.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ageHours);
        // The reports of the first case are dropped, since the counts at the end are meant for one
        // case.
        Engine::CrashReporter::Reset();
        if (rigObject) Engine::DestroyImmediate(rigObject);
        BuildRig();
        Movie* movie = WithVideo("m-" + std::to_string(static_cast<int>(c.ageHours)), 1000);
        // Kept apart from the movie, which is destroyed when the recording is given up.
        const JsonSaver::MovieRef record = movie->movie;
        AdvanceHours(c.ageHours);
        struct Try {
            float at;
            int priority;  // before the try
        };
        std::vector<Try> tries;
        // Wraps the fake storage to note the time and the priority at the start of a try, then
        // lets it answer as usual.
        dealer()->SetStoragePut(
            [&](std::string url, ZuvDealer::Bytes bytes, ZuvDealer::ResultCallback result) {
                tries.push_back({Engine::Time::time(), record->priority});
                return FakePut(std::move(url), std::move(bytes), std::move(result));
            });
        Engine::Ref<Movie> ref(movie);
        queue()->Continue(movie);
        // Ends when the recording is given up or a fourteenth try shows that it was not. The limit
        // of 40000 steps of 0.05 s is 2000 seconds, well beyond the schedule.
        ASSERT_TRUE(run.StepUntil([&] { return !ref.Get() || tries.size() == 14; }, 40000, 0.05));
        // Seconds between tries: 5 in place, 10 by way of the queue (its wait of 5, then the try's),
        // 125 from the tenth on (120 and 5).
        const float gaps[] = {5, 5, 10, 5, 5, 10, 5, 5, 5, 125, 125, 125, 125};
        // Three failures in place send the recording back to the queue one priority higher, so
        // tries 4 to 6 run at 1 and tries 7 to 9 at 2. The tenth still runs at 2; from its failure
        // on the priority falls by one a try, down to -2 at the fourteenth, which lets other
        // recordings go ahead.
        const int priorities[] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 1, 0, -1, -2};
        ASSERT_EQ(tries.size(), c.givenUpAtThirteen ? 13u : 14u);
        for (std::size_t i = 0; i < tries.size(); ++i) {
            EXPECT_EQ(tries[i].priority, priorities[i]) << "try " << i + 1;
            if (i > 0) {
                // Entry i - 1 is the pause between a try and the one before it, so there is one
                // gap fewer than there are tries.
                EXPECT_NEAR(tries[i].at - tries[i - 1].at, gaps[i - 1], 0.2f) << "try " << i + 1;
            }
        }
        EXPECT_EQ(ExceptionsWith("ERS003"), 9);  // tries 1 to 9; later ones only lower the priority
        EXPECT_EQ(ExceptionsWith("FERS003"), c.givenUpAtThirteen ? 1 : 0);
        const auto& lost = saver()->CurrentGame()->lost;
        // The lost list may also hold the recording of the first case, so this record is counted
        // instead of the list's length.
        EXPECT_EQ(std::count(lost.begin(), lost.end(), record), c.givenUpAtThirteen ? 1 : 0);
    }
}

TEST_F(QueueTest, WithoutNetworkEveryTryLogsAndComesBackWithAHigherPriority) {
    BuildRig();
    Engine::Reachability::SetForTests(Engine::NetworkReachability::NotReachable);
    Movie* movie = WithVideo("m-1", 1000);
    queue()->Continue(movie);
    // A try without network counts as an upload try although nothing is sent. Here a single
    // failure raises the priority, not a run of three as with a refused upload.
    ASSERT_TRUE(run.StepUntil([&] { return movie->GetInfo()->uploadTries == 4; }, 40000, 0.05));
    // One more step lets the recording return from the fourth try before its priority is read.
    run.Step();
    EXPECT_TRUE(puts.empty());
    EXPECT_EQ(ExceptionsWith("ERS005"), 4);
    EXPECT_EQ(movie->GetPriority(), 4);
    EXPECT_EQ(saver()->CurrentGame()->lost.size(), 0u);
}

TEST_F(QueueTest, ASignOutDuringAWaitHandsNothingOver) {
    BuildRig();
    Movie* movie = WithVideo("m-1", 1000);
    movie->SetWaitStep(5);
    queue()->Continue(movie);
    // Three steps are far less than the wait of 5 seconds, so the sign-out falls into the middle
    // of the wait.
    run.Steps(3);
    EventsManager::OnUserLoggedOut.Invoke();
    // Twenty seconds is well past the wait, so a hand-over that had survived the sign-out would
    // show as an upload.
    run.RunFor(20);
    EXPECT_TRUE(puts.empty());
    EXPECT_EQ(movie->GetInfo()->uploadTries, 0);
    ASSERT_EQ(queue()->Waiting().size(), 1u) << "it waits in the queue for the next sign-in";
    // The new sign-in starts the queue again, and the recording that stayed in it is uploaded
    // without another Continue.
    SignIn();
    ASSERT_TRUE(run.StepUntil([&] { return !puts.empty(); }, 1000));
    EXPECT_EQ(puts[0].url, movie->GetInfo()->videoURL);
}

TEST_F(QueueTest, OverlappingPassesHandARecordingOverOnce) {
    BuildRig();
    Movie* movie = WithVideo("m-1", 1000);
    const JsonSaver::MovieRef record = movie->movie;
    // The wait holds the first pass back, so the recording is still in the queue when the next two
    // passes look for one.
    movie->SetWaitStep(5);
    queue()->Continue(movie);
    queue()->Continue();  // more passes while the first waits with its choice
    queue()->Continue();
    run.RunFor(20);
    EXPECT_EQ(puts.size(), 1u);
    // The try count is read from the record, because the movie may be gone after its upload.
    EXPECT_EQ(record->uploadTries, 1);
}

TEST_F(QueueTest, ASuccessfulUploadEndsTheRecordingAndAnnouncesIt) {
    BuildRig();
    std::vector<std::string> sent;
    // The event outlives this test, so the id is kept to remove the handler, which refers to a
    // local list.
    auto id = EventsManager::OnVideoSent.Add([&](const std::string& match) { sent.push_back(match); });
    Movie* movie = WithVideo("m-1", 1000);
    // Copied now, as the movie no longer exists when the folder is checked.
    const std::string folder = movie->GetDirPath();
    Engine::Ref<Movie> ref(movie);
    queue()->Continue(movie);
    ASSERT_TRUE(run.StepUntil([&] { return !ref.Get(); }, 1000));
    EventsManager::OnVideoSent.Remove(id);
    EXPECT_EQ(sent, std::vector<std::string>{"m-1"});
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].bytes, 1000u);
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(saver()->CurrentGame()->pending.empty());
    // A sent recording leaves the pending list without entering the lost one, unlike a recording
    // that was given up.
    EXPECT_TRUE(saver()->CurrentGame()->lost.empty());
}

TEST_F(QueueTest, AVideoFileGoneBeforeItsUploadEndsTheRecordingLost) {
    BuildRig();
    Movie* movie = WithVideo("m-1", 1000);
    fs::remove(movie->GetDesiredVideoPath());
    Engine::Ref<Movie> ref(movie);
    queue()->Continue(movie);
    ASSERT_TRUE(run.StepUntil([&] { return !ref.Get(); }, 1000));
    // The missing file is found before anything is sent. Another try could not bring it back, so
    // the recording is lost at once, with a single report.
    EXPECT_TRUE(puts.empty());
    EXPECT_EQ(ExceptionsWith("ERS007"), 1);
    EXPECT_EQ(saver()->CurrentGame()->lost.size(), 1u);
}

TEST_F(QueueTest, PendingRecordingsAreTakenUpAfterARestartAndOnlyOnceAtASecondSignIn) {
    BuildRig();
    queue()->UnCheckBackups();
    // The save puts the frame counts into the catalogue, which is all the next rig has to go by
    // besides the frame files.
    NewMovie("m-1", 2)->SaveJson();
    NewMovie("m-2", 2)->SaveJson();
    Engine::DestroyImmediate(rigObject);
    rigObject = nullptr;
    // Built without signing in, so that the two sign-ins below are the only ones. The new rig has
    // a queue of its own, and that one is left running.
    BuildRig(false);
    // Two sign-ins in one run: each reads the catalogue; the queue takes each recording once.
    SignIn();
    SignIn();
    EXPECT_EQ(queue()->Waiting().size(), 2u);
    // The assembly runs on a worker: many frames may pass on a loaded machine.
    ASSERT_TRUE(run.StepUntil([&] { return puts.size() == 2; }, JOB_FRAMES));
    // A recording taken up twice would send a third upload; these steps give it time to appear.
    run.Steps(5);
    EXPECT_EQ(puts.size(), 2u);
    EXPECT_TRUE(saver()->CurrentGame()->pending.empty());
}

}  // namespace
}  // namespace VEDErire::RecordScreen::Testing
