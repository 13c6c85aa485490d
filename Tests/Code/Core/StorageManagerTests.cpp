/*
 * Runs StorageManager against real files in the fixture's folder and reads the results back
 * through a second manager, which plays the next run of the app. Init builds the records from a
 * block table and loads their files; tests then edit the records in place and save them. Damaged
 * files are forged layer by layer with the store's own keys, so that each one fails at a chosen
 * reading step. The fixture's captured log shows what was reported and that stored content stayed
 * out of it.
 */
#include "Code/Core/Storage/StorageManager.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

#include "Code/Core/Storage/PlayerMatchScore.h"
#include "Code/Core/Storage/StoredCredentials.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZUVManagerTemplate.h"
#include "Engine/Core/GameObject.h"
#include "Tests/Code/Core/StoreTestSupport.h"
#include "Tests/Support/FrameRunner.h"

namespace VEDErire {
namespace {

using Testing::StoreTest;
using Block = StorageData::StorageBlock;
using Bytes = std::vector<uint8_t>;

// The SECRET marker lets a test search the log for leaked content. The text is itself JSON but is
// held as one string field, so its quotes must survive being escaped inside the record's JSON.
constexpr const char* SESSION = R"({"token":"tok-SECRET-1","user":"ana"})";

class StorageManagerTests : public StoreTest {
protected:
    // The app's two items and one that lives in memory only.
    static std::shared_ptr<StorageData> TableWithRam() {
        // Scratch uses the same record class as ServerSessionData, so what differs between the two
        // is the block type and not the class.
        auto table = BlockTable();
        table->AddData("Scratch", Block::Type::RAM, "StoredCredentials");
        return table;
    }

    // Init reads the files, so anything that changes where they lie has to be set earlier; the
    // sub-folder test therefore builds its manager by hand.
    static StorageManager Started(std::shared_ptr<StorageData> table,
                                  std::shared_ptr<PreferencesData> preferences = nullptr) {
        StorageManager manager;
        manager.Init(std::move(preferences), std::move(table));
        return manager;
    }

    // GetStorageItemByID hands out the manager's live record, so these edits are what the next
    // save writes. Both items must be in the table, as the pointers are used unchecked.
    static void FillItems(StorageManager& manager) {
        manager.GetStorageItemByID<StoredCredentials>("ServerSessionData")->credentialsJSON = SESSION;
        auto* score = manager.GetStorageItemByID<PlayerMatchScore>("PlayerScore");
        score->PlayerId = "p-1";
        score->MatchId = "m-9";
        score->CurrentSeed = 42;
        // 12.5 is exact in binary (8 + 4 + 0.5), so the score can pass through text and back
        // without rounding.
        score->Scores.push_back({{"1767225600000", 12.5f}, "p-1"});
    }
};

// A fresh manager over the same folder is what the next run of the app sees.
TEST_F(StorageManagerTests, SavedItemsAreReadBackByTheNextRun) {
    std::string sessionJson;
    std::string scoreJson;
    {
        // The inner scope destroys the first manager before the next one starts, so values can
        // reach the second one through the files alone.
        StorageManager first = Started(BlockTable());
        FillItems(first);
        EXPECT_TRUE(first.SaveStorage());
        // Comparing whole records as JSON covers each serialized field at once, including the
        // nested score list.
        sessionJson = Engine::Json::ToJson(*first.GetStorageItemByID<StoredCredentials>("ServerSessionData"));
        scoreJson = Engine::Json::ToJson(*first.GetStorageItemByID<PlayerMatchScore>("PlayerScore"));
    }
    // File names are signed hashes of the ids: the negative one belongs to PlayerScore, the other
    // to ServerSessionData.
    EXPECT_EQ(folder.List(), (std::vector<std::string>{"-265311097.ZUVF", "1066511591.ZUVF"}));

    StorageManager next = Started(BlockTable());
    ASSERT_NE(next.GetStorageItemByID<StoredCredentials>("ServerSessionData"), nullptr);
    EXPECT_EQ(Engine::Json::ToJson(*next.GetStorageItemByID<StoredCredentials>("ServerSessionData")),
              sessionJson);
    EXPECT_EQ(Engine::Json::ToJson(*next.GetStorageItemByID<PlayerMatchScore>("PlayerScore")), scoreJson);

    // Without its file the next run starts from a blank record.
    std::filesystem::remove(folder.Path() / "1066511591.ZUVF");
    // One item's missing file must not affect the other: the session comes back blank while the
    // score still loads as m-9.
    StorageManager after = Started(BlockTable());
    EXPECT_EQ(after.GetStorageItemByID<StoredCredentials>("ServerSessionData")->credentialsJSON, "");
    EXPECT_EQ(after.GetStorageItemByID<PlayerMatchScore>("PlayerScore")->MatchId, "m-9");
}

TEST_F(StorageManagerTests, ARamBlockIsNeverWritten) {
    StorageManager manager = Started(TableWithRam());
    manager.GetStorageItemByID<StoredCredentials>("Scratch")->credentialsJSON = SESSION;
    // Asking for a RAM block by id counts as a failed save. The empty folder afterwards also shows
    // that Init creates no files.
    EXPECT_FALSE(manager.SaveStorageItemByID("Scratch"));
    EXPECT_TRUE(folder.List().empty());
    // Saving everything skips the RAM block without counting it as a failure, so the result is
    // true and two files appear for three blocks.
    EXPECT_TRUE(manager.SaveStorage());
    EXPECT_EQ(folder.List().size(), 2u);
    EXPECT_FALSE(FileExists("Scratch"));
    // It is still there in memory.
    EXPECT_EQ(manager.GetStorageItemByID<StoredCredentials>("Scratch")->credentialsJSON, SESSION);
}

TEST_F(StorageManagerTests, UnknownIdsAndWrongClassesGiveNothing) {
    auto table = BlockTable();
    // The table accepts a class name that nobody registered; the error is in the log once Init has
    // tried to build the record, and the other blocks are not held back by it.
    table->AddData("Mystery", Block::Type::PERSISTENT, "NoSuchRecord");
    StorageManager manager = Started(table);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "no record class \"NoSuchRecord\""));
    EXPECT_EQ(manager.GetStorageItemByID<StoredCredentials>("absent"), nullptr);
    EXPECT_EQ(manager.GetStorageItemByID<StoredCredentials>("Mystery"), nullptr);
    EXPECT_FALSE(manager.SaveStorageItemByID("absent"));
    EXPECT_FALSE(manager.SaveStorageItemByID("Mystery"));
    EXPECT_FALSE(manager.SavePreferencesItemByID("absent"));

    // Cleared so that the error checked next can only come from the lookup with the wrong class.
    log.Clear();
    // The id exists but holds another class. The lookup checks this and returns null, where an
    // unchecked cast would give a pointer to the wrong type.
    EXPECT_EQ(manager.GetStorageItemByID<PlayerMatchScore>("ServerSessionData"), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "holds a StoredCredentials, not the class asked for"));
}

TEST_F(StorageManagerTests, TheBlockTableKeepsTheFirstBlockOfAnId) {
    StorageData table;
    table.AddData("A", Block::Type::PERSISTENT, "StoredCredentials");
    table.AddData("B", Block::Type::RAM, "PlayerMatchScore");
    ShowProgramLog();
    // Same id with a different type and class: the call must change nothing, so the table stays at
    // two blocks and A stays PERSISTENT. The duplicate is reported as a plain Log line, not as a
    // warning or error.
    table.AddData("A", Block::Type::RAM, "PlayerMatchScore");
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "A memory block with that id already exists"));
    ASSERT_EQ(table.StorageItems.size(), 2u);
    EXPECT_EQ(table.Find("A")->MemoryType, Block::Type::PERSISTENT);
    table.RemoveData("A");
    // Removing an id that is not there does nothing, so B alone is left and moves to index 0.
    table.RemoveData("absent");
    ASSERT_EQ(table.StorageItems.size(), 1u);
    EXPECT_EQ(table.StorageItems[0].ID, "B");
}

// Each kind of damage: the blank instance stays, start-up goes on, one warning names the file
// but shows nothing of its content, and the next save replaces the file.
TEST_F(StorageManagerTests, ADamagedFileIsTreatedAsMissing) {
    auto outerWithBadPadding = [] {
        // The first block alone of a two-block message: its last byte is no padding.
        const StoreKeys& keys = StorageUtilities::Keys();
        // Seven characters and a 0 make exactly one 8-byte block, so the cipher adds a second
        // block that is all padding. Cutting that off leaves 0 as the last plain byte, and a
        // padding length must be 1 to 8.
        const Bytes plain = {'t', 'o', 'k', 'S', 'E', 'C', 'R', 0};
        auto cipher = Engine::Crypto::TripleDesCbcEncrypt(keys.KEYD, std::span(keys.IV).first(8), plain);
        // The cut cipher text is wrapped as a proper byte array, so the NRBF step passes and the
        // failure falls on the Triple DES step.
        return Engine::Nrbf::WriteByteArray(std::span(*cipher).first(8));
    };
    auto innerWithBadPadding = [] {
        const StoreKeys& keys = StorageUtilities::Keys();
        // The same trick for AES: 16 plain bytes encrypt to 32, and the first 16 alone decipher to
        // a block ending in 0. The outer layers around it are sound, so reading gets as far as the
        // inner layer.
        const Bytes plain(16, 0);
        auto cipher = Engine::Crypto::AesCbcEncrypt(keys.KEY, keys.IV, plain);
        return OuterLayers(StorageUtilities::ByteArrayToString(std::span(*cipher).first(16)));
    };
    // The content is a function so that each file is built in its own round; the reason is a
    // fragment that the warning must contain.
    struct Case {
        const char* name;
        std::function<Bytes()> content;
        const char* reason;
    };
    // The rows follow the order of reading: NRBF frame, Triple DES, decimal text, AES, JSON. Each
    // file is valid up to the layer it tests, so the reason in the warning proves which step
    // refused it. For example, 5 bytes are no multiple of the 8-byte block, and 300 does not fit a
    // byte.
    const Case cases[] = {
        {"empty file", [] { return Bytes{}; }, "not one MS-NRBF byte array"},
        {"not NRBF",
         [] {
             return Bytes{'{', '"', 't', '"', '}'};
         },
         "not one MS-NRBF byte array"},
        {"NRBF cut short",
         [] {
             auto b = Engine::Nrbf::WriteByteArray(Bytes(16, 1));
             // Drops the closing message-end byte, so the array itself is complete but the stream
             // is not.
             b.pop_back();
             return b;
         },
         "not one MS-NRBF byte array"},
        {"outer padding", outerWithBadPadding, "outer layer does not decipher"},
        {"outer not whole blocks", [] { return Engine::Nrbf::WriteByteArray(Bytes(5, 1)); },
         "outer layer does not decipher"},
        {"byte value 300", [] { return OuterLayers(std::string_view("12,300,4")); }, "from 0 to 255"},
        {"not a number", [] { return OuterLayers(std::string_view("12,SECRET,4")); }, "from 0 to 255"},
        {"inner padding", innerWithBadPadding, "inner layer does not decipher"},
        {"bad JSON", [] { return AllLayers(R"({"credentialsJSON":"tok-SECRET-2)"); }, "not a JSON object"},
        {"JSON not an object", [] { return AllLayers(R"(["tok-SECRET-3"])"); }, "not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round ends with a good save, which must not be there when the next damaged file is
        // written.
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            std::filesystem::remove(entry);
        ShowProgramLog();
        WriteFile("ServerSessionData", c.content());

        // Starts the counts here, so the figures below cover one start-up alone.
        log.Clear();
        StorageManager manager = Started(BlockTable());
        auto* credentials = manager.GetStorageItemByID<StoredCredentials>("ServerSessionData");
        ASSERT_NE(credentials, nullptr);
        EXPECT_EQ(credentials->credentialsJSON, "");
        EXPECT_EQ(LinesWith("Local store: the stored \"ServerSessionData\""), 1);
        // PlayerScore has no file in this folder either, so a total of one also shows that a
        // merely missing file causes no warning.
        EXPECT_EQ(log.Warnings(), 1);
        EXPECT_TRUE(log.Has(Engine::LogType::Warning, c.reason));
        EXPECT_TRUE(log.Has(Engine::LogType::Warning, "1066511591.ZUVF"));
        // Several of the damaged contents carry this marker, in the decimal text or in the JSON,
        // so a warning that quoted its input would be caught.
        EXPECT_EQ(LinesWith("SECRET"), 0);

        credentials->credentialsJSON = SESSION;
        // A damaged file must not block saving; the second manager proves that the replacement is
        // readable.
        EXPECT_TRUE(manager.SaveStorageItemByID("ServerSessionData"));
        StorageManager next = Started(BlockTable());
        EXPECT_EQ(next.GetStorageItemByID<StoredCredentials>("ServerSessionData")->credentialsJSON, SESSION);
    }
}

TEST_F(StorageManagerTests, ADamagedPreferenceFileKeepsTheDefault) {
    // The layers are valid and only the text inside is not JSON. Unlike a record, which falls back
    // to blank, a preference falls back to the value its asset lists.
    WriteFile("TutorialStep", AllLayers("not json"));
    auto preferences = Preferences({{"TutorialStep", "DONE", PreferencesData::STRING_TYPE, false}});
    StorageManager manager = Started(BlockTable(), preferences);
    EXPECT_EQ(manager.AppPreferences().GetString("TutorialStep"), "DONE");
    EXPECT_EQ(LinesWith("Local store: the stored \"TutorialStep\""), 1);
}

// A preference file of another type than the asset lists is ignored; one of the same type is taken.
TEST_F(StorageManagerTests, AStoredPreferenceOfAnotherTypeLeavesTheDefault) {
    using PV = PreferencesData::PreferenceValue;
    // The text 7 would parse as an integer, but the stored type is STRING and the asset says INT,
    // so the type alone decides and -1 stays.
    ASSERT_TRUE(StorageUtilities::SaveCacheFile(PV{"currentLevel", "7", PreferencesData::STRING_TYPE, true},
                                                "currentLevel", ""));
    ASSERT_TRUE(StorageUtilities::SaveCacheFile(PV{"TutorialMatches", "3", PreferencesData::INT_TYPE, true},
                                                "TutorialMatches", ""));
    // A file that holds another id (as two colliding ids would share one) is not taken either.
    ASSERT_TRUE(
        StorageUtilities::SaveCacheFile(PV{"other", "True", PreferencesData::BOOL_TYPE, true}, "Sounds", ""));
    auto preferences = Preferences({{"currentLevel", "-1", PreferencesData::INT_TYPE, false},
                                    {"TutorialMatches", "0", PreferencesData::INT_TYPE, false},
                                    {"Sounds", "False", PreferencesData::BOOL_TYPE, false},
                                    {"ActiveGameId", "g-1", PreferencesData::STRING_TYPE, false}});
    StorageManager manager = Started(BlockTable(), preferences);
    EXPECT_EQ(manager.AppPreferences().GetInt("currentLevel"), -1);
    EXPECT_EQ(manager.AppPreferences().GetInt("TutorialMatches"), 3);
    EXPECT_FALSE(manager.AppPreferences().GetBool("Sounds"));
    EXPECT_EQ(manager.AppPreferences().GetString("ActiveGameId"), "g-1");  // no file: the default
    // The manager works on the caller's own object and not on a copy, so stored values such as the
    // 3 above are loaded into the asset itself.
    EXPECT_EQ(&manager.AppPreferences(), preferences.get());
}

// The old code deleted the file before writing it anew; a write that fails half-way must leave
// the stored session as it was. The file size limit makes the write fail even for root.
TEST_F(StorageManagerTests, AFailedWriteKeepsTheOldFile) {
    {
        StorageManager manager = Started(BlockTable());
        manager.GetStorageItemByID<StoredCredentials>("ServerSessionData")->credentialsJSON = SESSION;
        ASSERT_TRUE(manager.SaveStorageItemByID("ServerSessionData"));
    }
    const Bytes before = FileBytes("ServerSessionData");
    // The file must be longer than the 100-byte limit set below, or a full write could succeed and
    // the test would prove nothing.
    ASSERT_GT(before.size(), 200u);

    // Runs in a child process: the file size limit stays there.
    auto saveUnderTinyLimit = []() -> int {
        // By default this signal kills the process. Ignored, the write that crosses the limit
        // returns an error that the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100, 100};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
        // The child's saves are judged inside the child, so it needs its own capture; the parent
        // sees nothing but the exit code.
        Engine::Testing::LogCapture childLog;
        StorageManager manager = Started(BlockTable());
        auto* credentials = manager.GetStorageItemByID<StoredCredentials>("ServerSessionData");
        // The limit applies to writing, so loading must still work. Code 3 means the old session
        // was not read, which keeps a broken setup apart from a wrong save result, code 1.
        if (!credentials || credentials->credentialsJSON != SESSION) return 3;
        credentials->credentialsJSON = std::string(400, 'x');
        const bool saved = manager.SaveStorageItemByID("ServerSessionData");
        const bool warned = childLog.Has(Engine::LogType::Warning, "\"ServerSessionData\" was not saved to");
        return !saved && warned ? 0 : 1;
    };
    // std::_Exit ends the child without running exit handlers or static destructors inherited from
    // the parent.
    EXPECT_EXIT(std::_Exit(saveUnderTinyLimit()), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(FileBytes("ServerSessionData"), before);
    // A single entry also shows that the failed write left no partial file behind.
    EXPECT_EQ(folder.List(), std::vector<std::string>{"1066511591.ZUVF"});
    StorageManager next = Started(BlockTable());
    EXPECT_EQ(next.GetStorageItemByID<StoredCredentials>("ServerSessionData")->credentialsJSON, SESSION);
}

TEST_F(StorageManagerTests, ASubFolderHoldsTheFilesAndMustStayInside) {
    StorageManager manager;
    // Set before Init, which already reads from this folder. The trailing slash is dropped, as the
    // StoragePath check below shows.
    manager.SetStoragePath("cache/");
    manager.Init(Preferences({{"TutorialStep", "DONE", PreferencesData::STRING_TYPE, false}}), BlockTable());
    EXPECT_TRUE(manager.SaveStorage());
    EXPECT_TRUE(manager.SavePreferences());
    // Two files are the table's items and the third is the preference, which has a file of its
    // own.
    EXPECT_EQ(folder.List("cache"),
              (std::vector<std::string>{"-265311097.ZUVF", "1066511591.ZUVF", "1584269878.ZUVF"}));

    // An absolute path, a direct climb, and one that starts inside but resolves to ../b. A refused
    // path leaves the earlier one in force.
    for (const char* bad : {"/tmp/elsewhere", "../up", "a/../../b"}) {
        SCOPED_TRACE(bad);
        log.Clear();
        manager.SetStoragePath(bad);
        EXPECT_TRUE(log.Has(Engine::LogType::Error, "must stay inside the data folder"));
        EXPECT_EQ(manager.StoragePath(), "cache");
    }
}

// Without assets given directly, Init takes them from the running app manager.
TEST_F(StorageManagerTests, InitTakesTheAssetsOfTheAppManager) {
    // The stored value is DONE while the asset below starts blank, so reading DONE later proves
    // that Init loaded the file.
    ASSERT_TRUE(StorageUtilities::SaveCacheFile(
        PreferencesData::PreferenceValue{"TutorialStep", "DONE", PreferencesData::STRING_TYPE, true},
        "TutorialStep", ""));
    Tests::FrameRunner run;
    auto* zuv = Engine::Instantiate(VEDErire::MakeZUVManagerTemplate())->GetComponent<ZUVManager>();
    ASSERT_EQ(ZUVManager::Instance(), zuv);
    // The assets must be in place before Init is called, since that is when it fetches them from
    // ZUVManager::Instance().
    zuv->preferenceData = Preferences({{"TutorialStep", "", PreferencesData::STRING_TYPE, false}});
    zuv->storageData = BlockTable();

    StorageManager manager;
    manager.Init();
    EXPECT_EQ(&manager.AppPreferences(), zuv->preferenceData.get());
    EXPECT_EQ(zuv->preferenceData->GetString("TutorialStep"), "DONE");
    EXPECT_NE(manager.GetStorageItemByID<PlayerMatchScore>("PlayerScore"), nullptr);
    EXPECT_EQ(run.ErrorCount(), 0);
}

TEST_F(StorageManagerTests, WithoutAnAppManagerTheStoreStartsEmpty) {
    StorageManager manager;
    manager.Init();
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "no app manager is running"));
    // AppPreferences() returns a reference, so there has to be an object behind it even when no
    // asset was found.
    EXPECT_TRUE(manager.AppPreferences().PreferencesItems.empty());
    EXPECT_EQ(manager.GetStorageItemByID<StoredCredentials>("ServerSessionData"), nullptr);
    // Preferences set later still work and save.
    manager.AppPreferences().SetString("TutorialStep", "DONE");
    EXPECT_TRUE(manager.SavePreferencesItemByID("TutorialStep"));
}

}  // namespace
}  // namespace VEDErire
