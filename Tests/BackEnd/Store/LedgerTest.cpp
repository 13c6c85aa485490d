#include "BackEnd/Store/Ledger.h"

#include <gtest/gtest.h>

#include "BackEnd/Store/Database.h"
#include "BackEnd/Store/PlayerStore.h"
#include "Tests/Support/ScratchFolder.h"

namespace {

using BackEnd::Ledger;

class LedgerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        db = BackEnd::Database::Open(scratch / "ledger.sqlite3", error);
        ASSERT_TRUE(db) << error;
        players = std::make_unique<BackEnd::PlayerStore>(*db);
        ASSERT_TRUE(players->Prepare());
        ledger = std::make_unique<Ledger>(*db);
        ASSERT_TRUE(ledger->Prepare());
        auto session = players->CreateQuickPlayer("Nick", "en", "device-1", NOW);
        ASSERT_TRUE(session);
        player = session->playerId;
        ASSERT_TRUE(ledger->Prepare());  // the start grant written before the ledger knew it
    }

    std::int64_t Balance(bool practice) { return ledger->Balance(player, practice).value_or(-1); }
    std::int64_t Sum(bool practice) { return ledger->Sum(player, practice).value_or(-1); }

    static constexpr std::int64_t NOW = 1'800'000'000;
    Engine::Testing::ScratchFolder scratch;
    std::unique_ptr<BackEnd::Database> db;
    std::unique_ptr<BackEnd::PlayerStore> players;
    std::unique_ptr<Ledger> ledger;
    std::string player;
};

TEST_F(LedgerTest, EveryMoveWritesOneMovementAndARepeatMovesNothing) {
    const std::int64_t start = Balance(true);
    EXPECT_EQ(Sum(true), start);
    EXPECT_EQ(ledger->Move(player, true, 250, "prize", "match:1:prize", NOW), Ledger::Result::Moved);
    EXPECT_EQ(ledger->Move(player, true, 250, "prize", "match:1:prize", NOW), Ledger::Result::Repeated);
    EXPECT_EQ(ledger->Move(player, false, 1000, "deposit", "payment:7", NOW), Ledger::Result::Moved);
    EXPECT_EQ(Balance(true), start + 250);
    EXPECT_EQ(Sum(true), Balance(true));
    EXPECT_EQ(Balance(false), 1000);
    EXPECT_EQ(Sum(false), 1000);
    auto movement = ledger->Find("match:1:prize");
    ASSERT_TRUE(movement);
    EXPECT_EQ(movement->balanceCents, start + 250);
    auto real = ledger->Movements(player, false, 10);
    ASSERT_TRUE(real);
    ASSERT_EQ(real->size(), 1u);
    EXPECT_EQ(real->front().kind, "deposit");
}

TEST_F(LedgerTest, AChargeAboveTheBalanceOrForNobodyMovesNothing) {
    EXPECT_EQ(ledger->Move(player, false, -1, "bet", "match:2:fee", NOW), Ledger::Result::NoFunds);
    EXPECT_EQ(ledger->Move("nobody", false, 5, "prize", "match:3:prize", NOW), Ledger::Result::NoPlayer);
    EXPECT_EQ(Balance(false), 0);
    EXPECT_FALSE(ledger->Find("match:2:fee"));
    EXPECT_FALSE(ledger->Find("match:3:prize"));
    // The refused reference stays free for a later try that can be paid.
    EXPECT_EQ(ledger->Move(player, false, 300, "deposit", "payment:8", NOW), Ledger::Result::Moved);
    EXPECT_EQ(ledger->Move(player, false, -100, "bet", "match:2:fee", NOW), Ledger::Result::Moved);
    EXPECT_EQ(Balance(false), 200);
}

TEST_F(LedgerTest, AnInnerFailureRollsBackOnlyItsOwnPart) {
    BackEnd::Transaction outer(*db);
    ASSERT_TRUE(outer.Ok());
    EXPECT_EQ(ledger->Move(player, false, 500, "deposit", "payment:9", NOW), Ledger::Result::Moved);
    {
        BackEnd::Transaction inner(*db);
        ASSERT_TRUE(inner.Ok());
        EXPECT_EQ(ledger->Move(player, false, 100, "deposit", "payment:10", NOW), Ledger::Result::Moved);
        // Dropped without a commit: its movement and its credit go together.
    }
    EXPECT_EQ(db->Depth(), 1);
    ASSERT_TRUE(outer.Commit());
    EXPECT_EQ(db->Depth(), 0);
    EXPECT_EQ(Balance(false), 500);
    EXPECT_EQ(Sum(false), 500);
    EXPECT_FALSE(ledger->Find("payment:10"));
}

}  // namespace
