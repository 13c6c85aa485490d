#include "BackEnd/Store/PlayerStore.h"

#include <gtest/gtest.h>

#include "Tests/Support/ScratchFolder.h"

namespace {

using BackEnd::PlayerStore;

class PlayerStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        db = BackEnd::Database::Open(scratch / "players.sqlite3", error);
        ASSERT_TRUE(db) << error;
        store = std::make_unique<PlayerStore>(*db);
        ASSERT_TRUE(store->Prepare());
    }

    static constexpr std::int64_t NOW = 1'800'000'000;
    Engine::Testing::ScratchFolder scratch;
    std::unique_ptr<BackEnd::Database> db;
    std::unique_ptr<PlayerStore> store;
};

TEST_F(PlayerStoreTest, AQuickAccountHasThePracticeBalanceAndItsOwnKeys) {
    auto first = store->CreateQuickPlayer("Nick", "en", "device-1", NOW);
    auto second = store->CreateQuickPlayer("Nick", "en", "device-2", NOW);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->playerId, second->playerId);
    EXPECT_NE(first->secretKey, second->secretKey);
    EXPECT_EQ(first->expiresAt, NOW + PlayerStore::SESSION_SECONDS);
    auto player = store->FindPlayer(first->playerId);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->nickname, "Nick");
    EXPECT_EQ(player->practiceCents, PlayerStore::STARTING_PRACTICE_CENTS);
    auto key = store->FindKey(first->accessKeyId);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->playerId, first->playerId);
    EXPECT_EQ(key->secretKey, first->secretKey);
    // Only a hash of the session token is kept.
    EXPECT_EQ(key->sessionTokenHash, PlayerStore::Sha256Hex(first->sessionToken));
}

TEST_F(PlayerStoreTest, PasswordsAreKeptAsSaltedSlowHashes) {
    ASSERT_TRUE(store->CreateEmailPlayer("Ana@Example.com", PlayerStore::HashPassword("correct horse"), "Ana",
                                         "es", NOW));
    auto stored = db->QueryOne("SELECT password_hash FROM players WHERE email = 'ana@example.com'");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Text(0).find("correct horse"), std::string::npos);
    EXPECT_TRUE(stored->Text(0).starts_with("pbkdf2-sha256$"));
    // The same password twice gives two different hashes: each has its own salt.
    EXPECT_NE(PlayerStore::HashPassword("correct horse"), PlayerStore::HashPassword("correct horse"));

    auto found = store->FindPassword("ANA@example.com");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->hash, stored->Text(0));
    EXPECT_TRUE(PlayerStore::CheckPassword("correct horse", found->hash));
    EXPECT_FALSE(PlayerStore::CheckPassword("wrong horse", found->hash));
    EXPECT_FALSE(store->FindPassword("nobody@example.com"));
    // What an unknown e-mail is checked against matches no password.
    EXPECT_FALSE(PlayerStore::CheckPassword("", PlayerStore::StandInHash()));
    EXPECT_FALSE(PlayerStore::CheckPassword("correct horse", PlayerStore::StandInHash()));
    EXPECT_FALSE(
        store->CreateEmailPlayer("ana@example.com", PlayerStore::HashPassword("another"), "Ana2", "es", NOW))
        << "the e-mail is taken";
}

TEST_F(PlayerStoreTest, ARefreshTokenIsGoodOnce) {
    auto session = store->CreateQuickPlayer("Nick", "en", "", NOW);
    ASSERT_TRUE(session);
    auto renewed = store->Refresh(session->refreshToken, NOW + 10);
    ASSERT_TRUE(renewed);
    EXPECT_EQ(renewed->playerId, session->playerId);
    EXPECT_NE(renewed->accessKeyId, session->accessKeyId);
    EXPECT_FALSE(store->Refresh(session->refreshToken, NOW + 20));
    EXPECT_TRUE(store->Refresh(renewed->refreshToken, NOW + 20));
}

TEST_F(PlayerStoreTest, DamagedPasswordRecordsNeverMatch) {
    for (const char* stored : {"", "plain", "pbkdf2-sha256$0$aa$bb", "pbkdf2-sha256$x$aa$bb", "md5$1$aa$bb",
                               "pbkdf2-sha256$1000$salt"})
        EXPECT_FALSE(PlayerStore::CheckPassword("secret", stored)) << stored;
}

}  // namespace
