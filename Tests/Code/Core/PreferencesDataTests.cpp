/*
 * Exercises preferences that are typed but held as text: the setters put an id, a text and a type
 * number into a list, and the getters find the id and parse its text again. The number and date
 * conversions are also tested alone, under a global locale swapped in for that test. Later tests
 * move outward from memory to the printed log line, the files on disk and the two tables loaded
 * from the assets. The tests build or load their own data, while the log, the files and the
 * settings come from the shared fixture.
 */
#include "Code/Core/Storage/PreferencesData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>

#include "Code/Core/Storage/InvariantText.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/Storage/StorageData.h"
#include "Tests/Code/Core/StoreTestSupport.h"

namespace VEDErire {
namespace {

using Testing::StoreTest;
using PV = PreferencesData::PreferenceValue;

class PreferencesDataTests : public StoreTest {};

TEST_F(PreferencesDataTests, ValuesAreStoredAsTextByType) {
    PreferencesData data;
    data.SetString("s", "hello");
    data.SetInt("i", -42);
    data.SetFloat("f", 1.5f);
    data.SetBool("b", true);
    // Stops the test if an entry is missing, because the lines below index the list up to 3.
    ASSERT_EQ(data.PreferencesItems.size(), 4u);
    // Index 1 is the second call above, so the list keeps the order of the calls. The number is
    // stored as quoted text, and only ValueType tells it from a string.
    EXPECT_EQ(Engine::Json::ToJson(data.PreferencesItems[1]),
              R"({"Id":"i","Value":"-42","ValueType":1,"Editor":false})");
    EXPECT_EQ(data.PreferencesItems[2].Value, "1.5");
    EXPECT_EQ(data.PreferencesItems[2].ValueType, PreferencesData::FLOAT_TYPE);
    // Written with a capital letter, while reading accepts other spellings such as "TRUE" and
    // "false".
    EXPECT_EQ(data.PreferencesItems[3].Value, "True");
    EXPECT_EQ(data.GetString("s"), "hello");
    EXPECT_EQ(data.GetInt("i"), -42);
    EXPECT_FLOAT_EQ(data.GetFloat("f"), 1.5f);
    EXPECT_TRUE(data.GetBool("b"));

    // Preferences added at run time take the asset's Editor flag.
    data.Editor = true;
    data.SetString("later", "x");
    // Only an entry created after the flag was set is checked here; the setter copies the flag
    // when it adds the entry.
    EXPECT_TRUE(data.Find("later")->Editor);
}

TEST_F(PreferencesDataTests, AValueOfAnotherTypeIsDropped) {
    PreferencesData data;
    data.SetString("TutorialStep", "DONE");
    data.SetBool("TutorialStep", true);
    // The first call fixed the type of this id as string, so both later calls must leave its text
    // and its type untouched.
    data.SetInt("TutorialStep", 3);
    EXPECT_EQ(data.GetString("TutorialStep"), "DONE");
    EXPECT_EQ(data.Find("TutorialStep")->ValueType, PreferencesData::STRING_TYPE);
    // A refused value must not turn up as a second entry with the same id either.
    EXPECT_EQ(data.PreferencesItems.size(), 1u);
}

TEST_F(PreferencesDataTests, GettersParseOrFallBack) {
    PreferencesData data;
    data.SetString("word", "five");
    data.SetString("flag", "TRUE");
    data.SetString("lower", "false");
    // Spaces around a number do not stop it from parsing: " 12 " gives 12.
    data.SetString("padded", " 12 ");
    struct IntCase {
        const char* id;
        int32_t fallback;
        int32_t expected;
    };
    // A default stands in only for an absent id; text that does not parse gives 0.
    for (const IntCase& c : {IntCase{"word", 5, 0}, IntCase{"absent", 5, 5}, IntCase{"padded", 5, 12},
                             IntCase{"absent", 0, 0}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(data.GetInt(c.id, c.fallback), c.expected);
    }
    EXPECT_EQ(data.GetInt("word"), 0);
    // The id exists, so 2.5 is not used: "five" fails to parse and the result is 0.
    EXPECT_EQ(data.GetFloat("word", 2.5f), 0.f);
    EXPECT_EQ(data.GetFloat("absent", 2.5f), 2.5f);
    EXPECT_TRUE(data.GetBool("flag"));
    // The default is the opposite of the expected result, so false can only have come from the
    // stored text.
    EXPECT_FALSE(data.GetBool("lower", true));
    // "five" is no boolean, and a present but unreadable text gives false rather than the default.
    EXPECT_FALSE(data.GetBool("word", true));
    EXPECT_TRUE(data.GetBool("absent", true));
    EXPECT_FALSE(data.GetBool("absent"));
    EXPECT_EQ(data.GetString("absent"), "");
    EXPECT_EQ(data.GetString("absent", "dflt"), "dflt");
    EXPECT_EQ(data.GetValue("word", "dflt"), "five");
}

// A device whose number format uses a decimal comma must not change what is written or read.
TEST_F(PreferencesDataTests, NumbersAndDatesUseOneInvariantForm) {
    struct CommaDecimal : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // Groups of three digits; without a grouping the separator above would never be written.
        std::string do_grouping() const override { return "\3"; }
    };
    // A plain stream under this locale would write 1234.5 as "1.234,5". The locale object takes
    // ownership of the facet. The previous one is kept because the setting is global to the
    // process and has to be put back at the end.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));

    struct FloatCase {
        float value;
        const char* text;
    };
    for (const FloatCase& c :
         {FloatCase{1.5f, "1.5"}, FloatCase{-0.1f, "-0.1"}, FloatCase{12345.678f, "12345.678"},
          FloatCase{1e20f, "1e+20"}, FloatCase{std::numeric_limits<float>::infinity(), "Infinity"},
          FloatCase{-std::numeric_limits<float>::infinity(), "-Infinity"}}) {
        SCOPED_TRACE(c.text);
        // The float nearest to -0.1 is not exactly -0.1, yet the text stays short, and the next
        // line shows that it still reads back as the same float.
        EXPECT_EQ(InvariantText::FromFloat(c.value), c.text);
        EXPECT_EQ(InvariantText::ToFloat(c.text), c.value);
    }
    // NaN is kept out of the table because it compares unequal to itself, so the equality check
    // there would fail.
    EXPECT_EQ(InvariantText::FromFloat(std::nanf("")), "NaN");
    // A failed parse becomes 0, which is not NaN, so the check cannot pass by accident.
    EXPECT_TRUE(std::isnan(InvariantText::ToFloat("NaN").value_or(0)));
    // A comma makes the whole text invalid; it is not read as 1 or 15.
    EXPECT_EQ(InvariantText::ToFloat("1,5"), std::nullopt);
    EXPECT_EQ(InvariantText::FromInt(1234567), "1234567");
    EXPECT_EQ(InvariantText::ToInt("1.234.567"), std::nullopt);
    EXPECT_EQ(InvariantText::ToInt("+7"), 7);
    // One more than the largest 32-bit value, 2147483647: overflow is a failed parse, not a
    // wrapped or clamped number.
    EXPECT_EQ(InvariantText::ToInt("2147483648"), std::nullopt);
    EXPECT_EQ(InvariantText::FromBool(false), "False");
    EXPECT_EQ(InvariantText::ToBool("yes"), std::nullopt);

    auto date = Engine::DateTime::FromParts(2026, 3, 4, 5, 6, 7, 890, Engine::DateTimeKind::Utc);
    ASSERT_TRUE(date);
    // The fraction has seven digits, so 890 milliseconds become 8900000, and the Z marks UTC.
    EXPECT_EQ(InvariantText::FromDate(*date), "2026-03-04T05:06:07.8900000Z");
    EXPECT_EQ(InvariantText::ToDate("2026-03-04T05:06:07.8900000Z"), date);
    EXPECT_EQ(InvariantText::ToDate(""), std::nullopt);

    std::locale::global(previous);
}

TEST_F(PreferencesDataTests, ARepeatedIdIsAnErrorAndTheFirstOneCounts) {
    PreferencesData data;
    // The list is filled directly, past the setters, so the lookup by id has to be built by the
    // call below.
    data.PreferencesItems = {PV{"a", "1", 0, false}, PV{"b", "2", 0, false}, PV{"a", "3", 0, false}};
    // False reports the repeated id, but the lookup is built all the same, as the reads below
    // show.
    EXPECT_FALSE(data.FillPreferencesDictionary());
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "\"a\" is listed twice"));
    EXPECT_EQ(data.GetString("a"), "1");
    data.SetString("a", "4");
    // Writing goes to the same entry that reading uses. The repeated one stays in the list with
    // its old text.
    EXPECT_EQ(data.PreferencesItems[0].Value, "4");
    EXPECT_EQ(data.PreferencesItems[2].Value, "3");
}

TEST_F(PreferencesDataTests, PrintingMasksSecretValues) {
    ShowProgramLog();
    struct Case {
        const char* id;
        bool hidden;
    };
    // All rows print the same value, so only the id can decide on masking; the last row shows that
    // an ordinary id stays readable.
    for (const Case& c : {Case{"refreshToken", true}, Case{"accessToken", true}, Case{"playerID", true},
                          Case{"instanceId", true}, Case{"AnalyticsId", true},
                          Case{"ServerSessionData", true}, Case{"TutorialStep", false}}) {
        SCOPED_TRACE(c.id);
        // Drops the line of the previous row, since exactly one line is expected per row.
        log.Clear();
        PV{c.id, "value-123", 0, false}.PrintPreferenceValue();
        const std::string expected =
            "I'm an element of the preferences list, my values are: id: " + std::string(c.id) +
            ", value: " + (c.hidden ? "<hidden>" : "value-123");
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].text, expected);
    }
}

TEST_F(PreferencesDataTests, SavingWritesOneFilePerPreference) {
    auto data = Preferences({PV{"a", "1", 0, false}, PV{"b", "True", 3, false}});
    ShowProgramLog();
    EXPECT_TRUE(data->SaveInDefaultPath());
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "---> Saving PreferencesData in path: "));
    EXPECT_TRUE(FileExists("a"));
    EXPECT_TRUE(FileExists("b"));
    PV read;
    EXPECT_EQ(StorageUtilities::LoadCacheFile(read, "b", ""), LoadResult::Loaded);
    // Comparing the JSON covers the type and the Editor flag as well as the text.
    EXPECT_EQ(Engine::Json::ToJson(read), Engine::Json::ToJson(data->PreferencesItems[1]));
}

// The first-start asset lists the key table in order: the reset values, with the sound settings
// on and the permission question not asked.
TEST_F(PreferencesDataTests, TheShippedAssetsHoldTheKeyTableAndTheTwoItems) {
    std::shared_ptr<PreferencesData> asset = PreferencesData::LoadFromAssets();
    ASSERT_TRUE(asset);
    const auto& table = LocalDataManager::ResetTable();
    // The loop below walks both lists with one index, so they must have the same length.
    ASSERT_EQ(asset->PreferencesItems.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(table[i].key);
        EXPECT_EQ(asset->PreferencesItems[i].Id, table[i].key);
        EXPECT_EQ(asset->PreferencesItems[i].ValueType, table[i].valueType);
        EXPECT_EQ(asset->PreferencesItems[i].Value, table[i].value);
    }
    // Ids that occur twice would leave the lookup smaller than the table.
    EXPECT_EQ(asset->PreferencesDictionary.size(), table.size());
    for (const char* on : {"AppMusic", "GamesMusic", "Sounds", "Vibrations"})
        EXPECT_TRUE(asset->GetBool(on)) << on;
    EXPECT_FALSE(asset->GetBool("notificationPermissionAsked"));
    EXPECT_EQ(asset->GetInt("currentLevel"), -1);

    std::shared_ptr<StorageData> items = StorageData::LoadFromAssets();
    ASSERT_TRUE(items);
    ASSERT_EQ(items->StorageItems.size(), 2u);
    EXPECT_EQ(Engine::Json::ToJson(*items),
              R"({"StorageItems":[{"ID":"ServerSessionData","MemoryType":0,"ClassName":"StoredCredentials"},)"
              R"({"ID":"PlayerScore","MemoryType":0,"ClassName":"PlayerMatchScore"}]})");
    // Loading both assets must not log an error, even one that leaves the result intact.
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(PreferencesDataTests, ABrokenItemTableLeavesOutTheBadBlocks) {
    // The first block is good, the second has an unknown memory type, and the third repeats the
    // first id with another class.
    UseSettings(R"({"StorageData": {"StorageItems": [
        {"ID": "PlayerScore", "MemoryType": 0, "ClassName": "PlayerMatchScore"},
        {"ID": "Odd", "MemoryType": 7, "ClassName": "PlayerMatchScore"},
        {"ID": "PlayerScore", "MemoryType": 1, "ClassName": "StoredCredentials"}]}})");
    std::shared_ptr<StorageData> items = StorageData::LoadFromAssets();
    ASSERT_TRUE(items);
    ASSERT_EQ(items->StorageItems.size(), 1u);
    // Two blocks share this id; the class name shows that the first one was kept.
    EXPECT_EQ(items->StorageItems[0].ClassName, "PlayerMatchScore");
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "\"Odd\" has the memory type 7"));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "lists \"PlayerScore\" twice"));
}

}  // namespace
}  // namespace VEDErire
