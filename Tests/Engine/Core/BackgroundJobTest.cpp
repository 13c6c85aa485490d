/*
 * Checks that scheduled jobs run on worker threads, keep their own inputs and results, and hand
 * these back through their handles. Most tests build a FrameRunner first, which gives them a
 * running app with workers and frames to step. Two kinds of waiting are covered: Complete on the
 * calling thread, and a routine that awaits WaitForJob and is resumed by a later frame. Where
 * timing matters, a promise keeps the job blocked until the test sets it, so no test relies on
 * sleeping.
 */
#include "Engine/Core/BackgroundJob.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <future>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Tests/Support/FrameRunner.h"

using namespace Engine;

namespace {

// Sums its own copy of the numbers; the result is its own field.
struct SumJob {
    std::vector<std::int64_t> numbers;
    std::int64_t sum = 0;
    std::thread::id ranOn;
    void Execute() {
        // accumulate sums in the type of its start value, so the int64_t zero keeps the total in
        // 64 bits; a plain 0 would sum in int.
        sum = std::accumulate(numbers.begin(), numbers.end(), std::int64_t{0});
        ranOn = std::this_thread::get_id();
    }
};

// Holds its worker until the test opens the gate, so that a test sees a job still running.
struct GatedJob {
    // A shared_future can be copied along with the job, and one set_value releases whoever waits
    // on any copy.
    std::shared_future<void> gate;
    std::vector<int> own;
    int sum = 0;
    void Execute() {
        gate.wait();
        sum = std::accumulate(own.begin(), own.end(), 0);
    }
};

class Host : public Behaviour {};

Routine AwaitJob(JobHandle job, std::vector<int>& resumedAt) {
    WaitForJob done(job);
    co_await done;
    // Records the frame of the resumption, so a test can tell both whether and when the routine
    // went on.
    resumedAt.push_back(Time::frameCount());
}

// The wait written in one expression, as callers will write it.
Routine AwaitInline(JobHandle job, std::vector<int>& resumedAt) {
    co_await WaitForJob(job);
    resumedAt.push_back(Time::frameCount());
}

}  // namespace

TEST(BackgroundJob, ManyJobsCompleteOffTheMainThreadEachWithItsOwnResult) {
    Tests::FrameRunner runner;
    std::vector<JobHandleOf<SumJob>> handles;
    for (int i = 0; i < 200; ++i) {
        // Job i sums 1 to i + 1, so each result differs: i = 3 gives 1 + 2 + 3 + 4 = 10, which is
        // 4 * 5 / 2 in the check below.
        std::vector<std::int64_t> numbers(static_cast<std::size_t>(i + 1));
        std::iota(numbers.begin(), numbers.end(), 1);
        handles.push_back(BackgroundJobs::Schedule(SumJob{std::move(numbers)}));
    }
    for (std::size_t i = 0; i < handles.size(); ++i) {
        handles[i].Complete();
        ASSERT_TRUE(handles[i].IsCompleted());
        const SumJob* job = handles[i].job();
        ASSERT_NE(job, nullptr);
        const auto n = static_cast<std::int64_t>(i + 1);
        EXPECT_EQ(job->sum, n * (n + 1) / 2) << i;
        EXPECT_NE(job->ranOn, std::this_thread::get_id());
    }
    EXPECT_EQ(BackgroundJobs::pending(), 0);
}

TEST(BackgroundJob, AJobWorksOnItsOwnCopyOfItsInputs) {
    Tests::FrameRunner runner;
    std::promise<void> open;
    std::vector<int> inputs{1, 2, 3, 4};
    // inputs is passed as an lvalue, so the job's vector is a copy; the checks below prove that
    // the worker reads that copy.
    auto handle = BackgroundJobs::Schedule(GatedJob{open.get_future().share(), inputs});
    // The caller's buffer changes and goes while the job waits to read its own.
    inputs.assign(1000, 7);
    inputs.clear();
    inputs.shrink_to_fit();
    EXPECT_FALSE(handle.IsCompleted());
    // The result stays out of reach while the worker may still write to it: job() is null until
    // the job has completed.
    EXPECT_EQ(handle.job(), nullptr);
    // The gate has to open before Complete, which would otherwise wait for a job that can't
    // finish.
    open.set_value();
    handle.Complete();
    ASSERT_NE(handle.job(), nullptr);
    EXPECT_EQ(handle.job()->sum, 10);
}

TEST(BackgroundJob, ARoutineWaitingOnAJobResumesInTheFirstFrameAfterItCompleted) {
    Tests::FrameRunner runner;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    std::promise<void> open;
    JobHandle job = BackgroundJobs::Schedule(GatedJob{open.get_future().share(), {5}});
    std::vector<int> resumedAt;
    host->StartRoutine(AwaitJob(job, resumedAt));
    // The worker is held: frame after frame the routine checks and waits on.
    runner.Steps(30);
    EXPECT_TRUE(resumedAt.empty());
    EXPECT_FALSE(job.IsCompleted());
    open.set_value();
    job.Complete();
    // Completion alone doesn't run the routine; it goes on when the next frame is stepped.
    runner.Step();
    ASSERT_EQ(resumedAt.size(), 1u);
    EXPECT_EQ(resumedAt[0], Time::frameCount());
}

TEST(BackgroundJob, ARoutineWaitingOnAJobThatAlreadyRanStillWaitsForTheNextFrame) {
    Tests::FrameRunner runner;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    JobHandle job = BackgroundJobs::Schedule(SumJob{{1}});
    job.Complete();
    std::vector<int> resumedAt;
    const int started = Time::frameCount();
    host->StartRoutine(AwaitJob(job, resumedAt));
    host->StartRoutine(AwaitInline(job, resumedAt));
    EXPECT_TRUE(resumedAt.empty());
    runner.Step();
    // Both routines record started + 1: a finished job doesn't let co_await fall straight through
    // within StartRoutine.
    EXPECT_EQ(resumedAt, (std::vector<int>{started + 1, started + 1}));
}

TEST(BackgroundJob, TheAppsExitRunsEveryQueuedJobAndJoinsTheWorkers) {
    // The jobs share ownership of the counter through their captures, and it outlives the runner
    // so that it can be read after the exit.
    auto ran = std::make_shared<std::atomic<int>>(0);
    std::promise<void> open;
    std::shared_future<void> gate = open.get_future().share();
    std::vector<JobHandle> handles;
    {
        Tests::FrameRunner runner;
        // More jobs than workers, all held at first, so that some are still queued at the exit.
        for (int i = 0; i < 20; ++i)
            handles.push_back(BackgroundJobs::Schedule([gate, ran] {
                gate.wait();
                ++*ran;
            }));
        // No job can finish while the gate is shut, so this holds however fast the workers are.
        EXPECT_GT(BackgroundJobs::pending(), 0);
        // Opened before the runner goes out of scope, since an exit that runs every job would
        // never end with the gate shut.
        open.set_value();
    }
    EXPECT_EQ(ran->load(), 20);
    for (const JobHandle& h : handles) EXPECT_TRUE(h.IsCompleted());
}

TEST(BackgroundJob, AJobThatThrowsCompletesWithItsErrorAndTheOthersRunOn) {
    Tests::FrameRunner runner;
    JobHandle bad = BackgroundJobs::Schedule([] { throw std::runtime_error("disk full"); });
    auto good = BackgroundJobs::Schedule(SumJob{{2, 3}});
    bad.Complete();
    good.Complete();
    // The exception stays off the waiting thread: Complete returns normally and the what() text is
    // read from the handle.
    EXPECT_EQ(bad.error(), "disk full");
    EXPECT_EQ(good.error(), "");
    EXPECT_EQ(good.job()->sum, 5);
}

TEST(BackgroundJob, WithoutARunningAppAJobRunsAtOnceOnTheCallingThread) {
    // This test builds no FrameRunner on purpose; with an app running, the job would go to a
    // worker and the checks below would fail.
    ASSERT_FALSE(Application::Exists());
    auto handle = BackgroundJobs::Schedule(SumJob{{4, 5}});
    EXPECT_TRUE(handle.IsCompleted());
    EXPECT_EQ(handle.job()->sum, 9);
    EXPECT_EQ(handle.job()->ranOn, std::this_thread::get_id());
    // A handle that was never given a job counts as completed, so waiting code needs no special
    // case for it.
    EXPECT_TRUE(JobHandle().IsCompleted());
}
