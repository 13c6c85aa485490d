/*
 * Pins down the file format and key handling beneath the storage manager. An id is hashed into a
 * file name; a value becomes JSON, then AES cipher text, then comma-separated decimal numbers,
 * then Triple DES cipher text, and last an NRBF byte array. Loading undoes these steps in reverse.
 * The keys are shared static state, so tests that need particular ones call UseSettings before
 * saving or loading. A separate simple cipher has its own key and can fail without closing the
 * store.
 */
#include "Code/Core/Storage/StorageUtilities.h"

#include <gtest/gtest.h>

#include <regex>

#include "Code/Core/Storage/PreferencesData.h"
#include "Engine/Codec/Crypto.h"
#include "Tests/Code/Core/StoreTestSupport.h"

namespace VEDErire {
namespace {

using Testing::StoreTest;
using Bytes = std::vector<uint8_t>;

class StorageUtilitiesTests : public StoreTest {};

TEST_F(StorageUtilitiesTests, FileNamesAreTheStringHashOfTheIdOverUtf16) {
    struct Case {
        // A std::string keeps its length, so an id with a 0 byte in the middle reaches the hash
        // whole; a plain C string would end there before the hash saw it.
        std::string id;
        std::string file;
    };
    // Names can be negative because the hash is printed as a signed number. The last id is written
    // as two literals because a hex escape would otherwise take the b as a further digit.
    const Case cases[] = {
        {"abc", "1099313834.ZUVF"},
        {"ServerSessionData", "1066511591.ZUVF"},
        {"PlayerScore", "-265311097.ZUVF"},
        {"", "371857150.ZUVF"},
        // Beyond ASCII the hash sees UTF-16 code units: one for U+00E9, a surrogate pair for U+1F600.
        {"\xC3\xA9", "372029253.ZUVF"},
        {"\xF0\x9F\x98\x80", "1126268081.ZUVF"},
        // The hash stops at the first code unit 0.
        {std::string("ab\0cd", 5), "1093630535.ZUVF"},
        // A byte that is not UTF-8 counts as U+FFFD.
        {"\xFF", "372001873.ZUVF"},
        {"a\xC3"
         "b",
         "-975271202.ZUVF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(StorageUtilities::GetFileName(c.id), c.file);
    }
    // An empty folder adds no leading slash, so the path stays relative.
    EXPECT_EQ(StorageUtilities::GetFilePath("abc", ""), "1099313834.ZUVF");
    EXPECT_EQ(StorageUtilities::GetFilePath("abc", "sub"), "sub/1099313834.ZUVF");
}

TEST_F(StorageUtilitiesTests, ByteValuesAreJoinedByCommasAndReadBackStrictly) {
    EXPECT_EQ(StorageUtilities::ByteArrayToString(Bytes{7, 200, 0}), "7,200,0");
    // An empty array writes as empty text, but the reader refuses empty text below, so this one
    // value does not survive the round trip.
    EXPECT_EQ(StorageUtilities::ByteArrayToString(Bytes{}), "");
    EXPECT_EQ(StorageUtilities::StringToByteArray("7,200,0"), (Bytes{7, 200, 0}));
    EXPECT_EQ(StorageUtilities::StringToByteArray("255"), (Bytes{255}));
    // Leading zeros are accepted when reading, although the writer does not produce them.
    EXPECT_EQ(StorageUtilities::StringToByteArray("007"), (Bytes{7}));
    // These cover 256, one past the range, empty fields at each position, signs, blanks,
    // fractions, and a number too large for 64 bits, which must be refused and not wrap into
    // range.
    for (const char* bad :
         {"", "256", "1,,2", "1,2,", ",1", "-1", "1, 2", "a", "1.5", "99999999999999999999"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(StorageUtilities::StringToByteArray(bad), std::nullopt);
    }
}

// The layout of one file, layer by layer, with fixed keys; the expected bytes come from an
// independent AES-256-CBC and DES-EDE-CBC run over the same JSON.
TEST_F(StorageUtilitiesTests, AFileHasTheExactKnownLayout) {
    // The expected bytes hold for these keys alone, so they must be loaded before the file is
    // saved.
    UseSettings(Testing::FIXED_KEYS);
    PreferencesData::PreferenceValue value{"abc", "7", PreferencesData::INT_TYPE, false};
    ASSERT_TRUE(StorageUtilities::SaveCacheFile(value, "abc", ""));
    ASSERT_EQ(folder.List(), std::vector<std::string>{"1099313834.ZUVF"});
    const Bytes file = FileBytes("abc");

    const std::string expectedHex =
        "0001000000ffffffff01000000000000000f01000000e8000000023c25fb1fd5ae9bfe5f9e25e38c67dd67ee16aad83d55"
        "70f0b73d70b390db31115bc3668e146dcc2811330ad8774c2557828b06a5142d037144022d020a6ded52aef3126645317f"
        "eb0dc3f3db71dbadb6d280d552b57877cab342ae3ddae1dadb58a1f520019e708b48595cc520ef01f225aace4c71e06af0"
        "a1038329c1d4407c565f74401a8d9498b5808ca54b5c53c75565937b45c135ff4cc972d6ebd7db8eb3fc2757ee73a95507"
        "31c186d270b18579790a9fc8b5b5fd7f5bafe6fe8984fa333fc4a508d22b8d8d78df084c44b68e90aa5ed9f1eacc014603"
        "f5c50dd8ba7a5d04aba7be09a34b0b";
    EXPECT_EQ(Engine::Crypto::HexLower(file), expectedHex);

    // Outermost: serialization header, one byte array record, message end.
    const Bytes header = {0x00, 0x01, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0xff, 0x01, 0x00,
                          0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0f, 0x01, 0x00, 0x00, 0x00};
    // Guards the fixed offsets read below.
    ASSERT_GT(file.size(), 28u);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 22), header);
    // The length is stored low byte first: e8 00 00 00 is 232. The top byte is cast to unsigned
    // because shifting it as an int could reach the sign bit.
    const uint32_t length =
        file[22] | (file[23] << 8) | (file[24] << 16) | (static_cast<uint32_t>(file[25]) << 24);
    // The 28 other bytes are the 22 of the header, 4 of length, 1 of type and 1 of message end, so
    // 232 gives a file of 260 bytes.
    EXPECT_EQ(length, file.size() - 28);
    EXPECT_EQ(file[26], 2);  // primitive type byte
    EXPECT_EQ(file.back(), 11);
    EXPECT_EQ(length % 8, 0u);

    // Triple DES over decimal text.
    const StoreKeys& keys = StorageUtilities::Keys();
    auto outer = StorageUtilities::ByteArrayToObject(file);
    ASSERT_TRUE(outer);
    // Triple DES has 8-byte blocks, so it takes the first half of the 16-byte IV that AES uses in
    // full.
    auto decimal = StorageUtilities::DecryptStringFromBytesS(*outer, keys.KEYD, std::span(keys.IV).first(8));
    ASSERT_TRUE(decimal);
    // Checks that the numbers are written without leading zeros or blanks. Three digits could
    // still exceed 255; StringToByteArray rules that out below.
    EXPECT_TRUE(std::regex_match(*decimal, std::regex("(0|[1-9][0-9]{0,2})(,(0|[1-9][0-9]{0,2}))*")))
        << *decimal;
    EXPECT_TRUE(decimal->starts_with("166,178,98,227,")) << *decimal;

    // AES over the compact JSON with its keys in declaration order.
    auto inner = StorageUtilities::StringToByteArray(*decimal);
    ASSERT_TRUE(inner);
    // The JSON is 53 bytes long, and padding with 11 more fills four AES blocks of 16.
    EXPECT_EQ(inner->size(), 64u);
    // Reordering or renaming the fields of PreferenceValue would change this text and with it the
    // stored format.
    EXPECT_EQ(StorageUtilities::DecryptStringFromBytesF(*inner, keys.KEY, keys.IV),
              R"({"Id":"abc","Value":"7","ValueType":1,"Editor":false})");
}

TEST_F(StorageUtilitiesTests, SimpleCipherMatchesItsKnownAnswerAndTakesBlanksForPlus) {
    UseSettings(Testing::FIXED_KEYS);
    // The cipher text contains a plus sign on purpose: query decoding turns it into a blank, which
    // the decrypting side has to turn back.
    const std::string cipher = "bqguIEbswOM02SEZsY9EhnXhD+uz18xO";
    EXPECT_EQ(StorageUtilities::SimpleAESEncrypt("access-key-pair:7"), cipher);
    EXPECT_EQ(StorageUtilities::SimpleAESDecrypt(cipher), "access-key-pair:7");
    // As it arrives through a URL query.
    EXPECT_EQ(StorageUtilities::SimpleAESDecrypt("bqguIEbswOM02SEZsY9EhnXhD uz18xO"), "access-key-pair:7");

    log.Clear();
    // The exclamation mark lies outside the Base64 alphabet, so the call gives nullopt and logs an
    // error.
    EXPECT_EQ(StorageUtilities::SimpleAESDecrypt("not base64!"), std::nullopt);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "SimpleAESDecrypt: the text is not Base64"));
    EXPECT_EQ(StorageUtilities::SimpleAESDecrypt("AAAAAAAAAAA="), std::nullopt);  // not whole blocks
}

TEST_F(StorageUtilitiesTests, TheShippedKeysAreUsable) {
    EXPECT_TRUE(StorageUtilities::ReloadKeys());
    const StoreKeys& keys = StorageUtilities::Keys();
    // The lengths select the ciphers: 32 bytes for AES-256, 16 for two-key Triple DES, and 16 for
    // one AES block of IV.
    EXPECT_EQ(keys.KEY.size(), 32u);
    EXPECT_EQ(keys.KEYD.size(), 16u);
    EXPECT_EQ(keys.IV.size(), 16u);
    EXPECT_TRUE(keys.simpleValid);
    EXPECT_EQ(log.Errors(), 0);
    // A round trip is enough here, as the exact cipher text is checked with the fixed keys.
    auto cipher = StorageUtilities::SimpleAESEncrypt("round trip");
    ASSERT_TRUE(cipher);
    EXPECT_EQ(StorageUtilities::SimpleAESDecrypt(*cipher), "round trip");
}

// An unusable key shuts the store: nothing is written, and what is stored is neither read nor
// touched. The error names the setting, never a key's value.
TEST_F(StorageUtilitiesTests, AMissingOrWrongLengthKeyStopsReadsAndWrites) {
    struct Case {
        const char* name;
        const char* settings;
        const char* fragment;
    };
    // Each row spoils one setting, and the message must name that one. A 24-byte KEYD would suit
    // three-key Triple DES, but the store takes 16 and nothing else. The wrong-length values all
    // begin with the same characters, so one search can show that none was logged.
    const Case cases[] = {
        {"KEY missing", R"({"LocalStore": {"KEY": ""}})", "\"KEY\" is missing"},
        {"KEY of 31 bytes", R"({"LocalStore": {"KEY": "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHg=="}})",
         "\"KEY\" must be 32 bytes, not 31"},
        {"KEYD of 24 bytes", R"({"LocalStore": {"KEYD": "AAECAwQFBgcICQoLDA0ODxAREhMUFRYX"}})",
         "\"KEYD\" must be 16 bytes, not 24"},
        {"IV not Base64", R"({"LocalStore": {"IV": "??"}})", "\"IV\" is not Base64"},
        {"IV of 8 bytes", R"({"LocalStore": {"IV": "AAECAwQFBgc="}})", "\"IV\" must be 16 bytes, not 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous round left the store shut, and a good file must exist before this round can
        // show that it is left alone.
        StorageUtilities::ReloadKeys();
        PreferencesData::PreferenceValue value{"abc", "1", PreferencesData::INT_TYPE, false};
        ASSERT_TRUE(StorageUtilities::SaveCacheFile(value, "abc", ""));
        const Bytes before = FileBytes("abc");

        log.Clear();
        UseSettings(c.settings);
        EXPECT_FALSE(StorageUtilities::Keys().storeValid);
        EXPECT_TRUE(log.Has(Engine::LogType::Error, c.fragment));
        EXPECT_EQ(LinesWith("AAECAwQF"), 0);

        value.Value = "2";
        EXPECT_FALSE(StorageUtilities::SaveCacheFile(value, "abc", ""));
        // The first save tries to replace an existing file and this one to create a new file; both
        // must be refused.
        EXPECT_FALSE(StorageUtilities::SaveCacheFile(value, "other", ""));
        EXPECT_EQ(FileBytes("abc"), before);
        EXPECT_FALSE(FileExists("other"));

        // Unavailable must leave the caller's object as it was, so it starts with a value that no
        // file holds.
        PreferencesData::PreferenceValue read{"keep", "me", 0, false};
        EXPECT_EQ(StorageUtilities::LoadCacheFile(read, "abc", ""), LoadResult::Unavailable);
        EXPECT_EQ(read.Value, "me");
        Engine::BuildSettings::SetOverridePathForTests("");
    }
    // With the keys back, the stored value is still there.
    StorageUtilities::ReloadKeys();
    PreferencesData::PreferenceValue read;
    EXPECT_EQ(StorageUtilities::LoadCacheFile(read, "abc", ""), LoadResult::Loaded);
    // Still 1: the refused save of 2 left no trace.
    EXPECT_EQ(read.Value, "1");
}

TEST_F(StorageUtilitiesTests, ABadSimpleKeyTurnsOffOnlyTheSimpleCipher) {
    // The key has 5 characters. The IV has the right 8, but they are digits, so the rule concerns
    // letters as well as length.
    UseSettings(R"({"LocalStore": {"SIMPLE_KEY": "short", "SIMPLE_IV": "12345678"}})");
    EXPECT_TRUE(StorageUtilities::Keys().storeValid);
    EXPECT_FALSE(StorageUtilities::Keys().simpleValid);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "\"SIMPLE_KEY\" must be 8 ASCII letters"));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "\"SIMPLE_IV\" must be 8 ASCII letters"));
    // Without a valid key both directions give nullopt, so a caller can tell this from an empty
    // result.
    EXPECT_EQ(StorageUtilities::SimpleAESEncrypt("x"), std::nullopt);
    EXPECT_EQ(StorageUtilities::SimpleAESDecrypt("AAAAAAAAAAA="), std::nullopt);
}

TEST_F(StorageUtilitiesTests, NrbfHelpersGiveNothingForEmptyValues) {
    // An empty array gives an empty stream, not a record of length 0, and an empty stream reads
    // back as nullopt and not as an empty array.
    EXPECT_TRUE(StorageUtilities::ObjectToByteArray(Bytes{}).empty());
    EXPECT_EQ(StorageUtilities::ByteArrayToObject(Bytes{}), std::nullopt);
    const Bytes stream = StorageUtilities::ObjectToByteArray(Bytes{1, 2, 3});
    EXPECT_EQ(StorageUtilities::ByteArrayToObject(stream), (Bytes{1, 2, 3}));
}

TEST_F(StorageUtilitiesTests, SecretIdsAreMaskedInLogValues) {
    // The list holds plain ids and a dotted one that names a field inside a record; the dotted
    // form must be masked too.
    for (const char* id : {"refreshToken", "accessToken", "playerID", "instanceId", "AnalyticsId",
                           "ServerSessionData", "ServerSessionData.credentialsJSON"}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(StorageUtilities::IsSecretId(id));
        EXPECT_EQ(StorageUtilities::LoggableValue(id, "tok-123"), "<hidden>");
    }
    EXPECT_FALSE(StorageUtilities::IsSecretId("TutorialStep"));
    // Other ids pass their value through unchanged, so ordinary preferences stay readable in the
    // log.
    EXPECT_EQ(StorageUtilities::LoggableValue("TutorialStep", "DONE"), "DONE");
}

}  // namespace
}  // namespace VEDErire
