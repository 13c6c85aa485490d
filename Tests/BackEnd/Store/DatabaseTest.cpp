#include "BackEnd/Store/Database.h"

#include <gtest/gtest.h>

#include "Tests/Support/ScratchFolder.h"

namespace {

using BackEnd::Database;

class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        db = Database::Open(scratch / "store.sqlite3", error);
        ASSERT_TRUE(db) << error;
        ASSERT_TRUE(db->Execute("CREATE TABLE items (name TEXT PRIMARY KEY, amount INTEGER NOT NULL)"));
    }

    std::int64_t Count() {
        auto row = db->QueryOne("SELECT COUNT(*) FROM items");
        return row ? row->Int(0) : -1;
    }

    Engine::Testing::ScratchFolder scratch;
    std::unique_ptr<Database> db;
};

TEST_F(DatabaseTest, UsesWriteAheadLogging) {
    auto mode = db->QueryOne("PRAGMA journal_mode");
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->Text(0), "wal");
}

TEST_F(DatabaseTest, InputTextIsBoundNeverRunAsSql) {
    const std::string hostile = "x'); DROP TABLE items; --";
    ASSERT_TRUE(db->Execute("INSERT INTO items (name, amount) VALUES (?1, ?2)", {hostile, std::int64_t{3}}));
    auto row = db->QueryOne("SELECT name, amount FROM items WHERE name = ?1", {hostile});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Text(0), hostile);
    EXPECT_EQ(row->Int(1), 3);
    EXPECT_EQ(Count(), 1);
}

TEST_F(DatabaseTest, AChangeIsAllThereOrNotAtAll) {
    {
        BackEnd::Transaction tx(*db);
        ASSERT_TRUE(tx.Ok());
        ASSERT_TRUE(db->Execute("INSERT INTO items VALUES ('a', 1)"));
        // The second row breaks the key: the caller gives up and the first goes too.
        EXPECT_FALSE(db->Execute("INSERT INTO items VALUES ('a', 2)"));
    }
    EXPECT_EQ(Count(), 0);
    {
        BackEnd::Transaction tx(*db);
        ASSERT_TRUE(db->Execute("INSERT INTO items VALUES ('b', 1)"));
        ASSERT_TRUE(tx.Commit());
    }
    EXPECT_EQ(Count(), 1);
}

TEST_F(DatabaseTest, CommittedRowsAreReadByTheNextOpening) {
    ASSERT_TRUE(db->Execute("INSERT INTO items VALUES ('kept', 7)"));
    db.reset();
    std::string error;
    db = Database::Open(scratch / "store.sqlite3", error);
    ASSERT_TRUE(db) << error;
    auto row = db->QueryOne("SELECT amount FROM items WHERE name = 'kept'");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Int(0), 7);
}

TEST_F(DatabaseTest, AFileThatIsNotADatabaseIsAnError) {
    scratch.Write("damaged.sqlite3", std::string(4096, 'z'));
    std::string error;
    EXPECT_FALSE(Database::Open(scratch / "damaged.sqlite3", error));
    EXPECT_FALSE(error.empty());
}

TEST_F(DatabaseTest, AMalformedStatementFailsWithAReason) {
    EXPECT_FALSE(db->Query("SELEC nothing"));
    EXPECT_FALSE(db->LastError().empty());
}

}  // namespace
