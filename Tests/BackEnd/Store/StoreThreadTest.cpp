/*
 * Checks how the store thread groups posted tasks into batches, rolls back single tasks and holds
 * replies back until the outcome is known. The fixture gives the thread one SQLite connection and
 * reads through a second one, so a row counts as stored only when another connection sees it.
 * HoldStore blocks the thread while a test queues its tasks, which puts them in one batch once the
 * promise is set. Replies and callbacks pass their results to the test through promises.
 */
#include "BackEnd/Store/StoreThread.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "BackEnd/Core/ServerCore.h"
#include "BackEnd/Store/Database.h"
#include "Tests/Support/ScratchFolder.h"

namespace {

using BackEnd::Database;
using BackEnd::HttpReply;
using BackEnd::StoreThread;

class StoreThreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        db = Database::Open(File(), error);
        ASSERT_TRUE(db) << error;
        ASSERT_TRUE(db->Execute("CREATE TABLE owners (name TEXT PRIMARY KEY)"));
        ASSERT_TRUE(db->Execute("INSERT INTO owners VALUES ('ana')"));
        ASSERT_TRUE(db->Execute(
            "CREATE TABLE items (name TEXT PRIMARY KEY, owner TEXT NOT NULL REFERENCES owners(name))"));
        // A second connection sees only what is committed.
        reader = Database::Open(File(), error);
        ASSERT_TRUE(reader) << error;
        // Made last, once the tables are there: from here on the tests use db only inside posted
        // tasks.
        store = std::make_unique<StoreThread>(*db, StoreThread::Options{});
    }
    void TearDown() override { store.reset(); }

    std::string File() const { return (scratch.Path() / "store.sqlite3").string(); }

    // Runs inside reply callbacks as well as on the test's thread, hence the lock around the
    // shared reader.
    bool Committed(const std::string& name) {
        std::lock_guard lock(readerMutex);
        return reader->QueryOne("SELECT 1 FROM items WHERE name = ?1", {name}).has_value();
    }

    // Holds the store thread in a task of its own until the returned promise is set: what is
    // posted meanwhile makes one batch.
    std::promise<void> HoldStore() {
        // The started promise cannot be copied, so the task gets it through a shared pointer.
        // Dropping the returned promise unset also frees the thread, because its destruction makes
        // the future ready.
        std::promise<void> release;
        auto held = std::make_shared<std::shared_future<void>>(release.get_future().share());
        auto started = std::make_shared<std::promise<void>>();
        std::future<void> running = started->get_future();
        store->Post([held, started] {
            started->set_value();
            held->wait();
        });
        // Returns only once the thread is inside the held task; what the test posts next could
        // otherwise be taken up together with it.
        running.wait();
        return release;
    }

    // A request as the back end runs it: a change, then its reply, sent after the commit.
    struct Outcome {
        std::promise<HttpReply> sent;
        // Written before sent is set: a test gets the future first and may then read this without
        // a lock.
        bool committedWhenSent = false;
    };
    // The outcome is captured by reference and must live until sent is set. The insert's result is
    // not looked at, so the given status is asked for even when the row was refused.
    void Request(Outcome& outcome, const std::string& item, const std::string& owner, int status = 200) {
        store->Post([this, &outcome, item, owner, status] {
            db->Execute("INSERT INTO items VALUES (?1, ?2)", {item, owner});
            store->Reply(HttpReply::Json(status, "{}"), [this, &outcome, item](HttpReply reply) {
                outcome.committedWhenSent = Committed(item);
                outcome.sent.set_value(std::move(reply));
            });
        });
    }

    // Members are destroyed in reverse order: the store goes before the connections it uses, and
    // the folder goes last.
    Engine::Testing::ScratchFolder scratch;
    std::unique_ptr<Database> db;
    std::unique_ptr<Database> reader;
    std::mutex readerMutex;
    std::unique_ptr<StoreThread> store;
};

// One batch of five tasks, of which only the first and the last may leave a row. The others fail
// in three ways: a refused statement, a reply of 500, and FailTask after an inner transaction had
// already committed.
TEST_F(StoreThreadTest, EachRequestOfABatchIsAllOrNothingAndItsReplyFollowsTheCommit) {
    std::promise<void> release = HoldStore();
    Outcome first, broken, failing, last;
    Request(first, "first", "ana");
    Request(broken, "broken", "nobody");  // breaks the owner's key: only this one fails
    Request(failing, "failing", "ana", 500);
    store->Post([this] {
        // A change in a transaction of its own that the task then gives up: its savepoint goes.
        BackEnd::Transaction inner(*db);
        db->Execute("INSERT INTO items VALUES ('inner', 'ana')");
        inner.Commit();
        store->FailTask();
    });
    Request(last, "last", "ana");
    release.set_value();

    EXPECT_EQ(first.sent.get_future().get().status, 200);
    EXPECT_TRUE(first.committedWhenSent) << "a reply is sent only once its change is on the disk";
    EXPECT_EQ(last.sent.get_future().get().status, 200);
    EXPECT_TRUE(last.committedWhenSent);
    // The insert that failed left nothing, and the reply of 500 rolled its own insert back.
    EXPECT_EQ(broken.sent.get_future().get().status, 200);
    EXPECT_FALSE(broken.committedWhenSent);
    EXPECT_EQ(failing.sent.get_future().get().status, 500);
    EXPECT_FALSE(failing.committedWhenSent);
    EXPECT_FALSE(Committed("inner"));
    EXPECT_TRUE(Committed("first"));
    EXPECT_TRUE(Committed("last"));
}

// Both requests ask for 200, so a 500 can only come from the store replacing the reply when the
// commit fails.
TEST_F(StoreThreadTest, AFailedCommitAnswersEveryRequestOfTheBatchWith500AndStoresNothing) {
    std::promise<void> release = HoldStore();
    Outcome before, after;
    Request(before, "before", "ana");
    store->Post([this] {
        // A key checked only at the commit: the commit of the whole batch fails.
        db->Execute("PRAGMA defer_foreign_keys = ON");
        db->Execute("INSERT INTO items VALUES ('dangling', 'nobody')");
    });
    Request(after, "after", "ana");
    release.set_value();

    for (Outcome* outcome : {&before, &after}) {
        HttpReply reply = outcome->sent.get_future().get();
        EXPECT_EQ(reply.status, 500) << reply.body;
        EXPECT_FALSE(outcome->committedWhenSent);
    }
    for (const char* item : {"before", "dangling", "after"}) EXPECT_FALSE(Committed(item)) << item;
    // The next batch starts clean.
    Outcome next;
    Request(next, "next", "ana");
    EXPECT_EQ(next.sent.get_future().get().status, 200);
    EXPECT_TRUE(Committed("next"));
}

// Both tasks share one batch, yet kept gets true and dropped gets false: the flag tells the fate
// of the task, not of the batch.
TEST_F(StoreThreadTest, WhatWaitsForACommitLearnsWhetherItsChangeWasStored) {
    std::promise<void> release = HoldStore();
    std::promise<bool> kept, dropped;
    store->Post([this, &kept] {
        db->Execute("INSERT INTO items VALUES ('kept', 'ana')");
        store->AfterCommit([&kept](bool ok) { kept.set_value(ok); });
    });
    store->Post([this, &dropped] {
        db->Execute("INSERT INTO items VALUES ('dropped', 'ana')");
        store->AfterCommit([&dropped](bool ok) { dropped.set_value(ok); });
        store->FailTask();
    });
    release.set_value();
    EXPECT_TRUE(kept.get_future().get());
    EXPECT_FALSE(dropped.get_future().get()) << "a push of a change rolled back is not sent";
}

TEST_F(StoreThreadTest, SlowWorkRunsOnAWorkerWhileTheStoreGoesOn) {
    // Work held on its worker, as a long password hash would be.
    std::promise<void> finishWork;
    std::shared_future<void> workMayFinish = finishWork.get_future().share();
    std::promise<std::thread::id> workThread, thenThread, storeThread;
    std::promise<void> storeTaskRan;
    store->Offload(
        [&workThread, workMayFinish] {
            workThread.set_value(std::this_thread::get_id());
            workMayFinish.wait();
        },
        [&thenThread] { thenThread.set_value(std::this_thread::get_id()); });
    store->Post([&storeThread, &storeTaskRan] {
        storeThread.set_value(std::this_thread::get_id());
        storeTaskRan.set_value();
    });
    // The store's task completes while the slow work is still held.
    storeTaskRan.get_future().get();
    // Had the store thread run the slow work itself, the wait above would never return, since
    // finishWork is set only below.
    const std::thread::id store_ = storeThread.get_future().get();
    finishWork.set_value();
    EXPECT_NE(workThread.get_future().get(), store_);
    EXPECT_EQ(thenThread.get_future().get(), store_) << "the continuation is back on the store thread";
}

// The insert comes before the throw, so the missing row shows a rollback. The later reply shows
// that the thread survives the exception.
TEST_F(StoreThreadTest, ATaskThatThrowsLosesOnlyItsOwnChange) {
    std::promise<void> release = HoldStore();
    store->Post([this] {
        db->Execute("INSERT INTO items VALUES ('thrown', 'ana')");
        throw std::runtime_error("broken handler");
    });
    Outcome after;
    Request(after, "after", "ana");
    release.set_value();
    EXPECT_EQ(after.sent.get_future().get().status, 200);
    EXPECT_TRUE(Committed("after"));
    EXPECT_FALSE(Committed("thrown"));
}

}  // namespace
