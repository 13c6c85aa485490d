/*
 * Runs jobs on a small pool of threads that the application holds as a service. Submit wraps the
 * work in a shared JobState, which the handle, the queue and a waiting routine keep alive
 * together. A worker takes states in the order they were pushed, runs each outside the queue lock
 * and then marks it done. Handles read the error or the job's results only after they have seen
 * that flag.
 */
#include "Engine/Core/BackgroundJob.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "Engine/Core/Application.h"

namespace Engine {

namespace detail {
struct JobState {
    std::unique_ptr<JobWork> work;
    std::atomic<bool> done{false};
    std::mutex mutex;
    std::condition_variable finished;
    std::string error;  // written before done is set
};
}  // namespace detail

namespace {

// Nothing may escape from here, since an exception that leaves a thread's function terminates the
// process.
void Execute(detail::JobState& state) {
    try {
        state.work->Execute();
    } catch (const std::exception& e) {
        state.error = e.what();
    } catch (...) {
        state.error = "the job failed with an unknown exception";
    }
}

void MarkDone(detail::JobState& state) {
    {
        // Without the lock, a waiter in Complete could test the flag, miss this notification and
        // then sleep forever. The release store makes the job's writes and the error visible to
        // whoever reads the flag with acquire.
        std::lock_guard lock(state.mutex);
        state.done.store(true, std::memory_order_release);
    }
    state.finished.notify_all();
}

// One per application: its destruction (the app's exit) runs what is queued and joins.
class JobWorkers {
public:
    JobWorkers() {
        // One core stays with the frame loop; a few workers are plenty for file writes and one
        // encoder.
        const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
        // With 8 cores, 7 is cut to 4 workers. An unknown count is reported as 0, becomes 2 and
        // gives 1 worker.
        const unsigned count = std::clamp(cores - 1, 1u, 4u);
        for (unsigned i = 0; i < count; ++i) m_threads.emplace_back([this] { Work(); });
    }
    ~JobWorkers() {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        for (std::thread& t : m_threads) t.join();
    }

    void Push(std::shared_ptr<detail::JobState> state) {
        {
            std::lock_guard lock(m_mutex);
            m_queue.push_back(std::move(state));
            // Counted under the lock, before a worker can take the job, so the count cannot drop
            // below zero.
            ++m_pending;
        }
        m_wake.notify_one();
    }

    int pending() const { return m_pending.load(); }

private:
    void Work() {
        for (;;) {
            std::shared_ptr<detail::JobState> state;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
                // Stopping still runs what was scheduled, so that no frame or video is dropped.
                if (m_queue.empty()) return;
                state = std::move(m_queue.front());
                m_queue.pop_front();
            }
            Execute(*state);
            // Lowered before MarkDone, so that whoever sees the job as done no longer finds it
            // counted as pending.
            --m_pending;
            MarkDone(*state);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<detail::JobState>> m_queue;
    std::atomic<int> m_pending{0};
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

}  // namespace

bool JobHandle::IsCompleted() const {
    return !m_state || m_state->done.load(std::memory_order_acquire);
}

void JobHandle::Complete() const {
    if (!m_state) return;
    std::unique_lock lock(m_state->mutex);
    m_state->finished.wait(lock, [this] { return m_state->done.load(std::memory_order_acquire); });
}

std::string JobHandle::error() const {
    return IsCompleted() && m_state ? m_state->error : std::string();
}

detail::JobWork* JobHandle::work() const {
    return m_state ? m_state->work.get() : nullptr;
}

JobHandle BackgroundJobs::Submit(std::unique_ptr<detail::JobWork> work) {
    auto state = std::make_shared<detail::JobState>();
    state->work = std::move(work);
    if (!Application::Exists()) {
        // The job has already run when the caller gets its handle, so waiting on it returns at
        // once.
        Execute(*state);
        MarkDone(*state);
        return JobHandle(std::move(state));
    }
    Application::Current().Service<JobWorkers>().Push(state);
    return JobHandle(std::move(state));
}

int BackgroundJobs::pending() {
    if (!Application::Exists()) return 0;
    JobWorkers* workers = Application::Current().FindService<JobWorkers>();
    return workers ? workers->pending() : 0;
}

void WaitForJob::await_suspend(Routine::Handle h) {
    std::shared_ptr<detail::JobState> state = m_job->m_state;
    // The condition holds its own reference to the state and does not go back to m_job on later
    // checks.
    detail::SetConditionWait(*h.promise().state, RoutineWait::Until, [state = std::move(state)] {
        return !state || state->done.load(std::memory_order_acquire);
    });
}

}  // namespace Engine
