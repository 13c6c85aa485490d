#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace BackEnd {

class Database;
struct HttpReply;

// The one thread that owns the database, and a few workers beside it for slow work (password
// hashing). Tasks that queue while a batch runs make the next batch: the store thread runs them
// in one transaction, each task in a savepoint of its own so that one task's failure rolls back
// only its own changes, commits once (one sync to the disk for the whole batch), and only then
// runs what waited for that commit: the replies and the push messages.
class StoreThread {
public:
    using Task = std::function<void()>;
    using NoteSink = std::function<void(std::string)>;
    struct Options {
        std::size_t maxBatch = 256;
        std::size_t workers = 0;  // 0: a few, by the cores
    };

    StoreThread(Database& db, Options options, NoteSink notes = {});
    ~StoreThread();
    StoreThread(const StoreThread&) = delete;
    StoreThread& operator=(const StoreThread&) = delete;

    // Any thread: `task` runs on the store thread in a later batch. Dropped once stopped.
    void Post(Task task);
    // Any thread: `work` runs on a worker, then `then` as a task of the store thread.
    void Offload(Task work, Task then);

    // Store thread, inside a task: the task's changes are rolled back when it returns.
    void FailTask();
    // Store thread, inside a task: `then(stored)` runs on the store thread once the batch has
    // ended; `stored` tells whether the task's changes are on the disk (its own part held and the
    // batch committed). Outside a task it runs at once, stored.
    void AfterCommit(std::function<void(bool stored)> then);
    // Store thread, inside a task: `send(reply)` once the batch is committed, a 500 instead when
    // the task's changes are not stored. A reply of 500 or more rolls the task's changes back.
    void Reply(HttpReply reply, std::function<void(HttpReply)> send);

    // Stops taking tasks: the batch under way ends, the tasks not begun are dropped; joins.
    void Stop();

private:
    void RunStore();
    void RunWorker();
    void RunBatch(std::vector<Task>& tasks);
    void Note(std::string text) const;

    struct Waiting {
        std::function<void(bool)> then;
        bool kept = true;     // the task's own part held
        bool inBatch = true;  // it waits for the batch's commit, not for its own
    };

    Database& m_db;
    Options m_options;
    NoteSink m_notes;

    std::mutex m_mutex;  // guards the queues and `m_stopping`
    std::condition_variable m_storeWake;
    std::condition_variable m_workerWake;
    std::deque<Task> m_tasks;
    std::deque<std::pair<Task, Task>> m_work;
    bool m_stopping = false;

    // The store thread's own.
    bool m_inTask = false;
    bool m_taskFailed = false;
    std::vector<Waiting> m_waiting;

    std::thread m_store;
    std::vector<std::thread> m_workers;
};

}  // namespace BackEnd
