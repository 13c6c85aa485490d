#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "Engine/Core/Routine.h"

namespace Engine {

namespace detail {
struct JobWork {
    virtual ~JobWork() = default;
    virtual void Execute() = 0;
};
struct JobState;
}  // namespace detail

// A job scheduled on a background worker. Copies refer to the same job; an empty handle counts as
// completed. The main thread polls IsCompleted once per frame (or a routine awaits WaitForJob).
class JobHandle {
public:
    JobHandle() = default;

    bool IsCompleted() const;
    // Blocks until the job has run. The frame loop polls instead; shutdown and tests wait here.
    void Complete() const;
    // What the job threw, when it did; empty otherwise. A job is expected not to throw.
    std::string error() const;
    bool empty() const { return m_state == nullptr; }

protected:
    friend class BackgroundJobs;
    friend struct WaitForJob;
    explicit JobHandle(std::shared_ptr<detail::JobState> state) : m_state(std::move(state)) {}
    detail::JobWork* work() const;

    std::shared_ptr<detail::JobState> m_state;
};

// The handle of a job of a known type, which gives the job back once it has run: its results are
// what it wrote into its own fields.
template <class Job>
class JobHandleOf : public JobHandle {
public:
    JobHandleOf() = default;
    // Null until the job has completed.
    const Job* job() const;

private:
    friend class BackgroundJobs;
    explicit JobHandleOf(JobHandle handle) : JobHandle(std::move(handle)) {}
};

// The workers that run jobs off the main thread: a job is an object with `void Execute()` (or a
// callable) that owns copies of its inputs and shares nothing with the main thread, which alone
// schedules jobs. The
// application's exit runs every job still queued and joins the workers. Without a running
// application (a tool, a benchmark) a job runs at once on the calling thread.
class BackgroundJobs {
public:
    template <class Job>
    static JobHandleOf<std::decay_t<Job>> Schedule(Job&& job);

    // Jobs scheduled and not yet completed.
    static int pending();

private:
    template <class Job>
    struct Model final : detail::JobWork {
        explicit Model(Job j) : job(std::move(j)) {}
        void Execute() override {
            if constexpr (requires(Job & j) { j.Execute(); })
                job.Execute();
            else
                job();
        }
        Job job;
    };
    template <class Job>
    friend class JobHandleOf;

    static JobHandle Submit(std::unique_ptr<detail::JobWork> work);
};

// co_await WaitForJob(handle): resumes in the first later frame in which the job has completed,
// checking once per frame as a condition wait does. The handle must outlive the wait (bind it to a
// named local).
struct WaitForJob {
    explicit WaitForJob(const JobHandle& job) : m_job(&job) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}

private:
    const JobHandle* m_job;
};

template <class Job>
JobHandleOf<std::decay_t<Job>> BackgroundJobs::Schedule(Job&& job) {
    using Stored = std::decay_t<Job>;
    static_assert(std::is_move_constructible_v<Stored>, "a job is moved onto its worker");
    return JobHandleOf<Stored>(Submit(std::make_unique<Model<Stored>>(Stored(std::forward<Job>(job)))));
}

template <class Job>
const Job* JobHandleOf<Job>::job() const {
    if (!IsCompleted() || !m_state) return nullptr;
    return &static_cast<const BackgroundJobs::Model<Job>*>(work())->job;
}

}  // namespace Engine
