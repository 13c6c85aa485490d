#include "BackEnd/Store/PlayerStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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
    auto second = store->CreateQuickPlayer("Nick2", "en", "device-2", NOW);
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

// A refresh ends the session the token came with, and that one only: another sign-in of the same
// player keeps its keys.
TEST_F(PlayerStoreTest, ARefreshEndsTheSessionOfItsToken) {
    auto first = store->CreateQuickPlayer("Nick", "en", "device-1", NOW);
    ASSERT_TRUE(first);
    auto second = store->NewSession(first->playerId, NOW + 5);
    ASSERT_TRUE(second);
    std::vector<std::string> ended;
    auto renewed = store->Refresh(first->refreshToken, NOW + 10, &ended);
    ASSERT_TRUE(renewed);
    EXPECT_EQ(ended, std::vector<std::string>{first->sessionId});
    EXPECT_FALSE(store->FindKey(first->accessKeyId));
    EXPECT_FALSE(store->FindSessionPlayer(first->sessionId, NOW + 10));
    EXPECT_TRUE(store->FindKey(second->accessKeyId));
    EXPECT_TRUE(store->FindKey(renewed->accessKeyId));
}

// A refresh token is refused from its thirtieth day on, and is spent by the refusal.
TEST_F(PlayerStoreTest, ARefreshTokenExpiresAfterThirtyDays) {
    const struct {
        std::int64_t age;
        bool accepted;
    } cases[] = {
        {PlayerStore::REFRESH_SECONDS - 1, true},
        {PlayerStore::REFRESH_SECONDS, false},
        {PlayerStore::REFRESH_SECONDS * 4, false},
    };
    for (const auto& c : cases) {
        auto session = store->CreateQuickPlayer("Nick" + std::to_string(c.age), "en", "", NOW);
        ASSERT_TRUE(session);
        std::vector<std::string> ended;
        EXPECT_EQ(store->Refresh(session->refreshToken, NOW + c.age, &ended).has_value(), c.accepted)
            << c.age;
        EXPECT_EQ(ended.empty(), !c.accepted) << c.age;
        EXPECT_FALSE(store->Refresh(session->refreshToken, NOW + 1)) << c.age;
    }
}

// The device identifier is kept as a salted hash; only the quick account it made, still without
// an e-mail, passes the check, and only with that identifier.
TEST_F(PlayerStoreTest, OnlyTheDeviceThatMadeAQuickAccountPassesItsCheck) {
    auto quick = store->CreateQuickPlayer("Nick", "en", "device-1", NOW);
    auto twin = store->CreateQuickPlayer("Twin", "en", "device-1", NOW);
    auto deviceless = store->CreateQuickPlayer("Bare", "en", "", NOW);
    auto registered = store->CreateQuickPlayer("Guest", "en", "device-3", NOW);
    auto email = store->CreateEmailPlayer("ana@example.com", "correct horse", "Ana", "es", NOW);
    ASSERT_TRUE(quick && twin && deviceless && registered && email);
    ASSERT_EQ(store->RegisterGuest(registered->playerId, "guest@example.com", "correct horse", ""),
              PlayerStore::GuestRegistration::Ok);

    auto stored =
        db->Query("SELECT device_hash FROM players WHERE id IN (?1, ?2)", {quick->playerId, twin->playerId});
    ASSERT_TRUE(stored && stored->size() == 2);
    for (const BackEnd::SqlRow& row : *stored) {
        EXPECT_TRUE(row.Text(0).starts_with("sha256$")) << row.Text(0);
        EXPECT_EQ(row.Text(0).find("device-1"), std::string::npos);
    }
    EXPECT_NE((*stored)[0].Text(0), (*stored)[1].Text(0)) << "each hash has its own salt";

    using Check = PlayerStore::DeviceCheck;
    const struct {
        const char* name;
        std::string playerId;
        std::string device;
        Check expected;
    } cases[] = {
        {"its own device", quick->playerId, "device-1", Check::Ok},
        {"another device", quick->playerId, "device-2", Check::Refused},
        {"no device", quick->playerId, "", Check::Refused},
        {"an identifier that only begins alike", quick->playerId, "device-10", Check::Refused},
        {"a quick account made without a device", deviceless->playerId, "", Check::Refused},
        {"a quick account registered with an e-mail", registered->playerId, "device-3", Check::Refused},
        {"an e-mail account", email->playerId, "", Check::Refused},
        {"an unknown player", "nobody", "device-1", Check::UnknownPlayer},
    };
    for (const auto& c : cases) EXPECT_EQ(store->CheckDevice(c.playerId, c.device), c.expected) << c.name;
    EXPECT_FALSE(PlayerStore::DeviceMatches("device-1", "device-1")) << "a clear identifier never matches";
}

// A store of an earlier version kept device identifiers in the clear: on start-up they are hashed,
// the clear column goes, its bytes leave the files, and the old refresh tokens still work.
TEST_F(PlayerStoreTest, AnOlderStoreHasItsDeviceIdentifiersHashed) {
    const std::string path = scratch / "old.sqlite3";
    {
        std::string error;
        auto old = BackEnd::Database::Open(path, error);
        ASSERT_TRUE(old) << error;
        const char* statements[] = {
            "CREATE TABLE players ("
            " id TEXT PRIMARY KEY, nickname TEXT NOT NULL, email TEXT UNIQUE, password_hash TEXT,"
            " language TEXT NOT NULL DEFAULT '', device_id TEXT NOT NULL DEFAULT '',"
            " real_cents INTEGER NOT NULL DEFAULT 0 CHECK (real_cents >= 0),"
            " practice_cents INTEGER NOT NULL DEFAULT 0 CHECK (practice_cents >= 0),"
            " created_at INTEGER NOT NULL)",
            "CREATE TABLE sessions ("
            " access_key_id TEXT PRIMARY KEY, player_id TEXT NOT NULL REFERENCES players(id),"
            " secret_key TEXT NOT NULL, session_token_hash TEXT NOT NULL, session_id TEXT NOT NULL,"
            " expires_at INTEGER NOT NULL)",
            "CREATE TABLE refresh_tokens ("
            " token_hash TEXT PRIMARY KEY, player_id TEXT NOT NULL REFERENCES players(id), created_at "
            "INTEGER "
            "NOT NULL)",
            "INSERT INTO players (id, nickname, device_id, practice_cents, created_at) VALUES"
            " ('p1', 'One', 'clear-device-one', 500, 1), ('p2', 'Two', 'clear-device-two', 700, 1),"
            " ('p3', 'Bare', '', 100, 1)",
            "INSERT INTO sessions VALUES ('ASIAOLD1', 'p1', 'secret', 'hash', 'push-1', 9999999999),"
            " ('ASIAOLD2', 'p1', 'secret', 'hash', 'push-2', 9999999999)",
        };
        for (const char* sql : statements) ASSERT_TRUE(old->Execute(sql)) << old->LastError();
        ASSERT_TRUE(old->Execute("INSERT INTO refresh_tokens VALUES (?1, 'p1', ?2)",
                                 {PlayerStore::Sha256Hex("old-refresh"), NOW}));
        // The clear identifiers are in the main file, not only in the log.
        ASSERT_TRUE(old->QueryOne("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    std::string error;
    auto migrated = BackEnd::Database::Open(path, error);
    ASSERT_TRUE(migrated) << error;
    PlayerStore players(*migrated);
    ASSERT_TRUE(players.Prepare()) << migrated->LastError();
    ASSERT_TRUE(players.Prepare()) << "a second start finds nothing to do";

    EXPECT_FALSE(migrated->QueryOne("SELECT 1 FROM pragma_table_info('players') WHERE name = 'device_id'"));
    EXPECT_EQ(players.CheckDevice("p1", "clear-device-one"), PlayerStore::DeviceCheck::Ok);
    EXPECT_EQ(players.CheckDevice("p1", "clear-device-two"), PlayerStore::DeviceCheck::Refused);
    EXPECT_EQ(players.CheckDevice("p2", "clear-device-two"), PlayerStore::DeviceCheck::Ok);
    EXPECT_EQ(players.CheckDevice("p3", ""), PlayerStore::DeviceCheck::Refused);
    auto one = players.FindPlayer("p1");
    ASSERT_TRUE(one);
    EXPECT_EQ(one->practiceCents, 500);
    EXPECT_EQ(one->nickname, "One");

    for (const std::string& file : {path, path + "-wal"}) {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(bytes.find("clear-device"), std::string::npos) << file;
    }

    // A token of the older store names no session: its refresh ends every session of the player.
    std::vector<std::string> ended;
    auto renewed = players.Refresh("old-refresh", NOW + 10, &ended);
    ASSERT_TRUE(renewed);
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_FALSE(players.FindKey("ASIAOLD1"));
    EXPECT_FALSE(players.FindKey("ASIAOLD2"));
    EXPECT_TRUE(players.FindKey(renewed->accessKeyId));
}

TEST_F(PlayerStoreTest, NicknamesThatDifferOnlyInCaseAreOneAmongLivePlayers) {
    const struct Case {
        const char* stored;
        const char* variant;
    } cases[] = {
        {"Nick", "nICK"},   {"Zoë Ærø", "ZOË ærØ"}, {"Ёлка", "ёЛКА"},
        {"Σοφία", "ΣΟΦΊΑ"}, {"Łukasz", "łUKASZ"},   {"Ｆｕｌｌ", "ｆｕｌｌ"},
    };
    int device = 0;
    for (const Case& c : cases) {
        auto owner = store->CreateQuickPlayer(c.stored, "en", "device-" + std::to_string(++device), NOW);
        ASSERT_TRUE(owner) << c.stored;
        EXPECT_EQ(PlayerStore::NicknameKey(c.stored), PlayerStore::NicknameKey(c.variant)) << c.stored;
        EXPECT_TRUE(store->NicknameTaken(c.variant, {})) << c.variant;
        EXPECT_FALSE(store->NicknameTaken(c.variant, owner->playerId)) << "the owner's own, for the owner";
        EXPECT_FALSE(store->CreateQuickPlayer(c.variant, "en", "device-x", NOW)) << c.variant;
        EXPECT_FALSE(store->CreateEmailPlayer(std::to_string(device) + "@example.com", "correct horse",
                                              c.variant, "en", NOW))
            << c.variant;
    }
    auto other = store->CreateQuickPlayer("Other", "en", "device-o", NOW);
    ASSERT_TRUE(other);
    EXPECT_EQ(store->ChangeNickname(other->playerId, "NICK", false), PlayerStore::NicknameChange::Taken);
    EXPECT_EQ(store->RegisterGuest(other->playerId, "other@example.com", "correct horse", "nick"),
              PlayerStore::GuestRegistration::NicknameTaken);
    EXPECT_EQ(store->FindPlayer(other->playerId)->email, "") << "a refused registration keeps nothing";
    // Different letters stay different.
    EXPECT_NE(PlayerStore::NicknameKey("Nick"), PlayerStore::NicknameKey("Nick2"));
    EXPECT_NE(PlayerStore::NicknameKey("Zoe"), PlayerStore::NicknameKey("Zoë"));

    // A deleted player's nickname is free again.
    auto leaving = store->CreateQuickPlayer("Leaving", "en", "device-l", NOW);
    ASSERT_TRUE(leaving && store->DeleteAccount(leaving->playerId, NOW));
    EXPECT_FALSE(store->NicknameTaken("LEAVING", {}));
    EXPECT_TRUE(store->CreateQuickPlayer("leaving", "en", "device-l2", NOW));
}

TEST_F(PlayerStoreTest, OnlyAGuestThatHasNotChosenItsNicknameNamesItselfForFree) {
    auto guest = store->CreateQuickPlayer("PlayerA1", "en", "device-1", NOW);
    ASSERT_TRUE(guest);
    const std::string id = guest->playerId;
    EXPECT_EQ(store->NicknameChangesLeft(id), 1);
    EXPECT_EQ(store->ChangeNickname(id, "Chosen", true), PlayerStore::NicknameChange::Ok);
    EXPECT_EQ(store->NicknameChangesLeft(id), 1) << "the first-run naming is free";
    // Once chosen, the first-run ask is a counted change like any other.
    EXPECT_EQ(store->ChangeNickname(id, "Again", true), PlayerStore::NicknameChange::Ok);
    EXPECT_EQ(store->NicknameChangesLeft(id), 0);
    EXPECT_EQ(store->ChangeNickname(id, "Third", true), PlayerStore::NicknameChange::NoChangesLeft);
    EXPECT_EQ(store->FindPlayer(id)->nickname, "Again");

    // An e-mail account never had a first run to skip.
    auto member = store->CreateEmailPlayer("ana@example.com", "correct horse", "Ana", "es", NOW);
    ASSERT_TRUE(member);
    EXPECT_EQ(store->ChangeNickname(member->playerId, "Anita", true), PlayerStore::NicknameChange::Ok);
    EXPECT_EQ(store->NicknameChangesLeft(member->playerId), 0);

    // Nor does a guest that used a counted change first.
    auto counted = store->CreateQuickPlayer("PlayerB2", "en", "device-2", NOW);
    ASSERT_TRUE(counted);
    EXPECT_EQ(store->ChangeNickname(counted->playerId, "Counted", false), PlayerStore::NicknameChange::Ok);
    EXPECT_EQ(store->ChangeNickname(counted->playerId, "Free", true),
              PlayerStore::NicknameChange::NoChangesLeft);
}

TEST_F(PlayerStoreTest, ADatabaseFromBeforeTheNicknameKeysGetsThem) {
    store.reset();
    db.reset();
    std::string error;
    db = BackEnd::Database::Open(scratch / "old.sqlite3", error);
    ASSERT_TRUE(db) << error;
    ASSERT_TRUE(db->Execute(
        "CREATE TABLE players (id TEXT PRIMARY KEY, nickname TEXT NOT NULL, email TEXT UNIQUE,"
        " password_hash TEXT, language TEXT NOT NULL DEFAULT '', device_id TEXT NOT NULL DEFAULT '',"
        " real_cents INTEGER NOT NULL DEFAULT 0 CHECK (real_cents >= 0),"
        " practice_cents INTEGER NOT NULL DEFAULT 0 CHECK (practice_cents >= 0), created_at INTEGER NOT "
        "NULL)"));
    ASSERT_TRUE(db->Execute("INSERT INTO players (id, nickname, created_at) VALUES ('old', 'Ólafur', 1)"));
    store = std::make_unique<PlayerStore>(*db);
    ASSERT_TRUE(store->Prepare());
    EXPECT_TRUE(store->NicknameTaken("óLAFUR", {}));
    EXPECT_FALSE(store->CreateQuickPlayer("ÓLAFUR", "en", "device-1", NOW));
    EXPECT_EQ(store->FindPlayer("old")->nickname, "Ólafur");
    ASSERT_TRUE(store->Prepare()) << "a second start finds the keys in place";
}

TEST_F(PlayerStoreTest, DamagedPasswordRecordsNeverMatch) {
    for (const char* stored : {"", "plain", "pbkdf2-sha256$0$aa$bb", "pbkdf2-sha256$x$aa$bb", "md5$1$aa$bb",
                               "pbkdf2-sha256$1000$salt"})
        EXPECT_FALSE(PlayerStore::CheckPassword("secret", stored)) << stored;
}

}  // namespace
