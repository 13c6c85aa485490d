/*
 * Runs queued database tasks in batches on one store thread and hands slow work to worker threads.
 * Post fills the task queue, RunStore takes a batch from it and RunBatch runs it, while RunWorker
 * runs offloaded work and posts its follow-up as an ordinary task. The mutex covers the queues and
 * the stop flag; the in-task flags and the waiting callbacks have no lock, as they belong to the
 * store thread. The database must outlive this object, which holds a reference to it.
 */
#include "BackEnd/Store/StoreThread.h"

#include <algorithm>
#include <exception>

#include "BackEnd/Core/ServerCore.h"
#include "BackEnd/Store/Database.h"

namespace BackEnd {

StoreThread::StoreThread(Database& db, Options options, NoteSink notes)
    : m_db(db), m_options(options), m_notes(std::move(notes)) {
    // A limit of 0 would take no task per round and spin for ever on a queue that never empties.
    if (m_options.maxBatch == 0) m_options.maxBatch = 1;
    std::size_t workers = m_options.workers;
    // A quarter of the cores, held between 1 and 4: 8 cores give 2 workers, 32 give 4, and an
    // unknown count of 0 gives 1.
    if (workers == 0) workers = std::clamp<std::size_t>(std::thread::hardware_concurrency() / 4, 1, 4);
    m_store = std::thread([this] { RunStore(); });
    for (std::size_t i = 0; i < workers; ++i) m_workers.emplace_back([this] { RunWorker(); });
}

StoreThread::~StoreThread() {
    Stop();
}

void StoreThread::Note(std::string text) const {
    if (m_notes) m_notes(std::move(text));
}

void StoreThread::Post(Task task) {
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping) return;  // `task` goes with this frame, outside the lock
        m_tasks.push_back(std::move(task));
    }
    m_storeWake.notify_one();
}

void StoreThread::Offload(Task work, Task then) {
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping) return;
        m_work.emplace_back(std::move(work), std::move(then));
    }
    m_workerWake.notify_one();
}

void StoreThread::FailTask() {
    if (m_inTask) m_taskFailed = true;
}

void StoreThread::AfterCommit(std::function<void(bool)> then) {
    if (!m_inTask) return then(true);
    m_waiting.push_back({std::move(then), true});
}

void StoreThread::Reply(HttpReply reply, std::function<void(HttpReply)> send) {
    // Marks the task before the callback is queued. A reply of 500 or more is later sent as it is,
    // since the lambda replaces just the lower ones.
    if (reply.status >= 500) FailTask();
    AfterCommit([reply = std::move(reply), send = std::move(send)](bool stored) mutable {
        // A refusal that rolled nothing back still is not what the client asked for once the
        // batch is lost: the client learns that nothing of it holds.
        if (!stored && reply.status < 500)
            reply = HttpReply::JsonError(500, "the change could not be stored");
        send(std::move(reply));
    });
}

void StoreThread::Stop() {
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping && !m_store.joinable()) return;
        m_stopping = true;
    }
    m_storeWake.notify_all();
    m_workerWake.notify_all();
    if (m_store.joinable()) m_store.join();
    for (std::thread& worker : m_workers)
        if (worker.joinable()) worker.join();
    // What is left is moved out under the lock but destroyed after it, since the destructor of
    // something a task captured may run code of its own.
    std::deque<Task> tasks;
    std::deque<std::pair<Task, Task>> work;
    {
        std::lock_guard lock(m_mutex);
        tasks.swap(m_tasks);
        work.swap(m_work);
    }
}

void StoreThread::RunWorker() {
    for (;;) {
        std::pair<Task, Task> job;
        {
            std::unique_lock lock(m_mutex);
            m_workerWake.wait(lock, [this] { return m_stopping || !m_work.empty(); });
            if (m_stopping) return;
            job = std::move(m_work.front());
            m_work.pop_front();
        }
        try {
            job.first();
        } catch (const std::exception& e) {
            Note(std::string("offloaded work threw: ") + e.what());
        } catch (...) {
            Note("offloaded work threw");
        }
        // Posted also when the work threw, so `then` has to tell from what the work left behind
        // whether it succeeded.
        Post(std::move(job.second));
    }
}

void StoreThread::RunStore() {
    std::vector<Task> batch;
    for (;;) {
        {
            std::unique_lock lock(m_mutex);
            m_storeWake.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
            if (m_stopping) return;
            const std::size_t count = std::min(m_tasks.size(), m_options.maxBatch);
            for (std::size_t i = 0; i < count; ++i) {
                batch.push_back(std::move(m_tasks.front()));
                m_tasks.pop_front();
            }
        }
        RunBatch(batch);
        batch.clear();
    }
}

void StoreThread::RunBatch(std::vector<Task>& tasks) {
    m_waiting.clear();
    bool open = m_db.Begin();
    // Without the batch's transaction each task is a transaction of its own.
    if (!open) Note("a batch's transaction did not begin: " + m_db.LastError());
    // A batch of one task is that task's transaction: no savepoint inside it.
    const bool alone = open && tasks.size() == 1;
    for (Task& task : tasks) {
        const std::size_t firstWaiting = m_waiting.size();
        // The depth at which this task's own transaction sits: 2 as a savepoint in an open batch,
        // 1 when the batch did not open or the task is alone.
        const int level = alone ? 1 : m_db.Depth() + 1;
        const bool begun = alone || m_db.Begin();
        m_inTask = true;
        m_taskFailed = !begun;
        try {
            task();
        } catch (const std::exception& e) {
            Note(std::string("a store task threw: ") + e.what());
            m_taskFailed = true;
        } catch (...) {
            Note("a store task threw");
            m_taskFailed = true;
        }
        m_inTask = false;
        if (begun) {
            // Whatever the task left open goes first, down to its own level.
            while (m_db.Depth() > level) m_db.Rollback();
            if (alone) {
                if (m_taskFailed) {
                    // The lone task's rollback ends the batch itself; `open` is cleared so that
                    // nothing is committed below.
                    m_db.Rollback();
                    open = false;
                }
            } else if (m_db.Depth() == level) {
                if (m_taskFailed)
                    m_db.Rollback();
                else if (!m_db.Commit())
                    m_taskFailed = true;
            }
        }
        // From `firstWaiting` on, the callbacks are this task's. Without an open batch they do not
        // depend on the commit below.
        for (std::size_t i = firstWaiting; i < m_waiting.size(); ++i) {
            m_waiting[i].kept = !m_taskFailed;
            m_waiting[i].inBatch = open;
        }
        if (open && m_db.TransactionLost()) {
            // SQLite gave up the whole transaction (a full disk, an I/O error): nothing so far holds.
            Note("the batch's transaction was lost: " + m_db.LastError());
            // Earlier tasks lose their changes too, even those whose savepoint was committed; the
            // remaining tasks go on in a new transaction if one begins.
            for (Waiting& waiting : m_waiting) waiting.kept = false;
            open = m_db.Begin();
        }
    }
    bool committed = false;
    if (open) {
        committed = m_db.Commit();
        if (!committed) Note("a batch's commit failed: " + m_db.LastError());
    }
    // What waited runs outside any task: its own calls act at once.
    std::vector<Waiting> waiting;
    waiting.swap(m_waiting);
    for (Waiting& w : waiting) {
        try {
            // Of three tasks in a batch where the second failed, the first and third are told true
            // and the second false; if the batch's commit fails, all three are told false.
            w.then(w.kept && (committed || !w.inBatch));
        } catch (const std::exception& e) {
            Note(std::string("a reply after the commit threw: ") + e.what());
        }
    }
}

}  // namespace BackEnd
