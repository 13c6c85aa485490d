/*
 * Drives the wallet store through a payment, withdrawals, a refusal and a pack purchase, and
 * checks how its key file is loaded. Each test starts on a new database with one quick player,
 * created by the player store on the same connection. Outcomes are checked together with the
 * balances and movements they leave, so a repeated call must also move no money.
 */
#include "BackEnd/Store/WalletStore.h"

#include <gtest/gtest.h>

#include <fstream>

#include "BackEnd/Store/Database.h"
#include "BackEnd/Store/PlayerStore.h"
#include "Tests/Support/ScratchFolder.h"

namespace {

using BackEnd::WalletStore;
using Outcome = BackEnd::WalletStore::Outcome;

class WalletStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        db = BackEnd::Database::Open(scratch / "wallet.sqlite3", error);
        ASSERT_TRUE(db) << error;
        players = std::make_unique<BackEnd::PlayerStore>(*db);
        ASSERT_TRUE(players->Prepare());
        wallet = std::make_unique<WalletStore>(*db);
        ASSERT_TRUE(wallet->Prepare());
        auto session = players->CreateQuickPlayer("Nick", "en", "device-1", NOW);
        ASSERT_TRUE(session);
        player = session->playerId;
        // Prepare must also succeed on a database that is already prepared and holds a player.
        ASSERT_TRUE(wallet->Prepare());
    }
    // A balance that cannot be read becomes -1, which no amount expected here equals.
    std::int64_t Real() { return wallet->Movements().Balance(player, false).value_or(-1); }
    // Every balance is the sum of its movements.
    void ExpectExplained() {
        for (bool practice : {false, true})
            EXPECT_EQ(wallet->Movements().Balance(player, practice),
                      wallet->Movements().Sum(player, practice));
    }

    static constexpr std::int64_t NOW = 1'800'000'000;
    Engine::Testing::ScratchFolder scratch;
    std::unique_ptr<BackEnd::Database> db;
    std::unique_ptr<BackEnd::PlayerStore> players;
    std::unique_ptr<WalletStore> wallet;
    std::string player;
};

TEST_F(WalletStoreTest, ARefusedWithdrawalGivesItsAmountBackOnceWithARefund) {
    auto page = wallet->OpenPayment(player, "r-1", "deposit-20", 2000, NOW);
    ASSERT_TRUE(page);
    ASSERT_EQ(wallet->SettlePayment(page->id, true, NOW), Outcome::Done);
    BackEnd::WithdrawalRecord record;
    ASSERT_EQ(wallet->Withdraw(player, 1500, "PAYPAL", "{}", "w-1", NOW, record), Outcome::Done);
    EXPECT_EQ(Real(), 500);
    EXPECT_EQ(wallet->Withdraw(player, 1500, "PAYPAL", "{}", "w-1", NOW, record), Outcome::Repeated);
    // 500 of the 2000 are left, so 501 is one cent too many. The repeated w-1 above took nothing a
    // second time.
    EXPECT_EQ(wallet->Withdraw(player, 501, "PAYPAL", "{}", "w-2", NOW, record), Outcome::NoFunds);
    EXPECT_EQ(Real(), 500);
    ASSERT_EQ(wallet->PendingWithdrawals(player)->size(), 1u);

    const std::string id = wallet->PendingWithdrawals(player)->front().id;
    ASSERT_EQ(wallet->RefuseWithdrawal(id, "The account could not be verified.", NOW + 60), Outcome::Done);
    EXPECT_EQ(wallet->RefuseWithdrawal(id, "again", NOW + 61), Outcome::Repeated);
    // 500 + 1500 = 2000: the second refusal added nothing, as paying back twice would show 3500.
    EXPECT_EQ(Real(), 2000);
    EXPECT_TRUE(wallet->PendingWithdrawals(player)->empty());
    auto refunds = wallet->Refunds(player);
    ASSERT_TRUE(refunds);
    ASSERT_EQ(refunds->size(), 1u);
    EXPECT_EQ(refunds->front().amountCents, 1500);
    EXPECT_EQ(refunds->front().withdrawalId, id);
    auto movement = wallet->Movements().Find("refund:" + id);
    ASSERT_TRUE(movement);
    EXPECT_EQ(movement->amountCents, 1500);
    ExpectExplained();
}

TEST_F(WalletStoreTest, APackWithoutFundsMovesNeitherBalance) {
    // If the balance cannot be read, -1 stands in and the comparison below fails, since an empty
    // optional equals no number.
    const std::int64_t practice = wallet->Movements().Balance(player, true).value_or(-1);
    EXPECT_EQ(wallet->BuyPack(player, "gg-100", 100, 10000, NOW), Outcome::NoFunds);
    EXPECT_EQ(wallet->Movements().Balance(player, true), practice);
    EXPECT_TRUE(wallet->Movements().Movements(player, std::nullopt, 10, "pack")->empty());
    ExpectExplained();
}

TEST_F(WalletStoreTest, TheKeyIsMadeOnceAndADamagedOneStopsTheStart) {
    std::string error;
    const auto file = scratch / "payout-mac.key";
    const std::string key = WalletStore::LoadOrCreateKey(file, error);
    EXPECT_EQ(key.size(), 64u) << error;
    // The second call must read the key from the file instead of making a new one.
    EXPECT_EQ(WalletStore::LoadOrCreateKey(file, error), key);
    { std::ofstream(file, std::ios::trunc) << "short"; }
    // The stream above is a temporary, closed at the end of its statement, so the five characters
    // are in the file before this call.
    EXPECT_EQ(WalletStore::LoadOrCreateKey(file, error), "");
    EXPECT_NE(error.find("damaged"), std::string::npos);
}

}  // namespace
