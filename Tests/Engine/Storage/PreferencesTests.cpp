/*
 * Exercises the Preferences store through its whole cycle: set values in memory, save them to one
 * file in the data folder, reload, and compare. The store is static and outlives each test, so the
 * fixture gives each test a new scratch data folder and reloads before the body runs. Tests either
 * go through Save and Reload or put hand-made content in the file to see what loading makes of it.
 * LogCapture shows how many errors a step reports, which is part of the expected behaviour as much
 * as the values are.
 */
#include "Engine/Storage/Preferences.h"

#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Engine {
namespace {

using Testing::LogCapture;
using Testing::ScratchDataFolder;
using Testing::ScratchFolder;

class PreferencesTests : public ::testing::Test {
protected:
    // The folder member is constructed before SetUp runs, so this reload finds no file and drops
    // whatever the previous test left in memory.
    void SetUp() override { Preferences::Reload(); }

    // Puts a file in place of the preferences and reads it as a fresh start would.
    void ReloadFrom(const std::string& content) {
        folder.Write(Preferences::FILE_NAME, content);
        Preferences::Reload();
    }

    ScratchDataFolder folder;
};

TEST_F(PreferencesTests, ValuesSurviveSaveAndReload) {
    // The last string is built with an explicit length of 10 because the constructor from a plain
    // literal would stop at the nul and test only "nul".
    const std::string strings[] = {"", "plain", "quote \" backslash \\ newline \n tab \t", "Grüße 日本 🎲",
                                   std::string("nul\0inside", 10)};
    const int32_t ints[] = {0, -1, 42, std::numeric_limits<int32_t>::min(),
                            std::numeric_limits<int32_t>::max()};
    // Values where a text form easily loses something: the sign of zero, the smallest denormal,
    // both ends of the range and the infinities, which JSON numbers cannot express. The literal
    // 16777217.f is itself rounded to 16777216, since a float has 24 bits of precision.
    const float floats[] = {0.1f,
                            -0.0f,
                            1.f / 3.f,
                            3.14159265f,
                            16777217.f,
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (std::size_t i = 0; i < std::size(strings); ++i)
        Preferences::SetString("s" + std::to_string(i), strings[i]);
    for (std::size_t i = 0; i < std::size(ints); ++i) Preferences::SetInt("i" + std::to_string(i), ints[i]);
    for (std::size_t i = 0; i < std::size(floats); ++i)
        Preferences::SetFloat("f" + std::to_string(i), floats[i]);
    // Kept out of the table because NaN never equals itself and its bit pattern need not survive;
    // only its being NaN is checked.
    Preferences::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());

    LogCapture log;
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    // No line of any level is allowed here, so even a warning about an unusual value fails the
    // test.
    EXPECT_EQ(log.Lines().size(), 0u);

    for (std::size_t i = 0; i < std::size(strings); ++i) {
        // The default differs from every stored string, so a lost key cannot pass for the stored
        // empty string.
        EXPECT_EQ(Preferences::GetString("s" + std::to_string(i), "<default>"), strings[i]) << i;
    }
    for (std::size_t i = 0; i < std::size(ints); ++i) {
        EXPECT_EQ(Preferences::GetInt("i" + std::to_string(i), 7), ints[i]) << i;
    }
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        float back = Preferences::GetFloat("f" + std::to_string(i), 7.f);
        // Bits are compared because 0.0f == -0.0f is true and would hide a lost sign.
        EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(floats[i])) << i << ": " << back;
    }
    EXPECT_TRUE(std::isnan(Preferences::GetFloat("nan")));
}

TEST_F(PreferencesTests, FloatsAreWrittenWithAPointInAnyLocale) {
    // The test machine may have no comma-decimal locale installed; build one in the scratch folder.
    ScratchFolder locales;
    std::string command = "localedef -i de_DE -f UTF-8 '" + (locales / "de_DE.UTF-8") + "' >/dev/null 2>&1";
    // An installed locale is used if there is one. Otherwise LOCPATH has to be set before the next
    // setlocale call, since the C library looks there for the locale that localedef builds.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        ::setenv("LOCPATH", locales.Path().c_str(), 1);
        if (std::system(command.c_str()) != 0 || std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
            ::unsetenv("LOCPATH");
            GTEST_SKIP() << "no comma-decimal locale can be made here";
        }
    }
    // The locale belongs to the whole process. A destructor puts it back even when a failed ASSERT
    // returns early, so later tests don't run with a decimal comma.
    struct RestoreLocale {
        ~RestoreLocale() {
            std::setlocale(LC_ALL, "C");
            ::unsetenv("LOCPATH");
        }
    } restore;
    // Confirms the premise: with a decimal point in force, the checks below would pass without
    // proving anything.
    ASSERT_EQ(std::localeconv()->decimal_point, std::string(","));

    Preferences::SetFloat("volume", 0.75f);
    Preferences::SetFloat("third", 1.f / 3.f);
    ASSERT_TRUE(Preferences::Save());
    // Looks at the raw file, because a writer and a reader that both used the comma would still
    // agree with each other.
    EXPECT_NE(folder.Read(Preferences::FILE_NAME).find("0.75"), std::string::npos);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.75f);
    EXPECT_EQ(Preferences::GetFloat("third"), 1.f / 3.f);
}

// A key holds one value of one type. After the string is set, the earlier int 5 is gone and GetInt
// returns its default -1 instead.
TEST_F(PreferencesTests, AnotherTypeReplacesTheValue) {
    Preferences::SetInt("k", 5);
    Preferences::SetString("k", "text");
    EXPECT_EQ(Preferences::GetString("k"), "text");
    EXPECT_EQ(Preferences::GetInt("k", -1), -1);
    Preferences::SetFloat("k", 2.5f);
    EXPECT_EQ(Preferences::GetString("k", "none"), "none");
    EXPECT_EQ(Preferences::GetFloat("k"), 2.5f);
    // The reload shows that the file holds only the last type too, not the replaced string beside
    // it.
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetFloat("k"), 2.5f);
    EXPECT_EQ(Preferences::GetString("k", "none"), "none");
}

TEST_F(PreferencesTests, GettersOfAnotherTypeGiveTheDefaultButIntsReadAsFloats) {
    Preferences::SetString("s", "12");
    Preferences::SetInt("i", 12);
    Preferences::SetFloat("f", 12.f);
    struct Case {
        const char* key;
        std::string asString;
        int32_t asInt;
        float asFloat;
    };
    // Only one conversion exists: the int 12 reads as 12.f, while the float 12.f does not read as
    // an int even though it is whole, and the string "12" is not parsed as a number.
    const Case cases[] = {
        {"s", "12", -1, -1.f},
        {"i", "<d>", 12, 12.f},
        {"f", "<d>", -1, 12.f},
        {"missing", "<d>", -1, -1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Preferences::GetString(c.key, "<d>"), c.asString);
        EXPECT_EQ(Preferences::GetInt(c.key, -1), c.asInt);
        EXPECT_EQ(Preferences::GetFloat(c.key, -1.f), c.asFloat);
        EXPECT_EQ(Preferences::HasKey(c.key), std::string(c.key) != "missing");
    }
    // Past 2^24 the int-to-float reading rounds, as a float must.
    Preferences::SetInt("big", 16777217);
    // 16777217 is 2^24 + 1, halfway between the floats 16777216 and 16777218, and the tie goes to
    // the even one.
    EXPECT_EQ(Preferences::GetFloat("big"), 16777216.f);
}

TEST_F(PreferencesTests, DeletesAreSavedAndUnsavedChangesAreDroppedByReload) {
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    ASSERT_TRUE(Preferences::Save());

    // Neither change is saved, so the reload has to bring "a" back and forget "unsaved".
    Preferences::DeleteKey("a");
    Preferences::SetInt("unsaved", 3);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("a"), 1);
    EXPECT_FALSE(Preferences::HasKey("unsaved"));

    Preferences::DeleteKey("a");
    // Deleting a key that does not exist is allowed and does not stop the save from succeeding.
    Preferences::DeleteKey("never-there");
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(Preferences::GetInt("b"), 2);

    // Emptying the store has to count as a change; otherwise Save would skip the write and "b"
    // would return on reload.
    Preferences::DeleteAll();
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("b"));
}

TEST_F(PreferencesTests, SaveWritesOnlyWhenSomethingChanged) {
    // With nothing changed, Save reports success without creating a file, so true does not mean
    // that a file exists.
    ASSERT_TRUE(Preferences::Save());
    EXPECT_FALSE(DataFolder::Exists(Preferences::FILE_NAME));
    Preferences::SetInt("a", 1);
    ASSERT_TRUE(Preferences::Save());
    ASSERT_TRUE(DataFolder::Exists(Preferences::FILE_NAME));

    // An unchanged store must not touch the file again.
    folder.Write(Preferences::FILE_NAME, "sentinel");
    // Setting the value already held is not a change. The sentinel text stands in for the file, so
    // any write, even one with the same content, would be noticed.
    Preferences::SetInt("a", 1);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(folder.Read(Preferences::FILE_NAME), "sentinel");
}

TEST_F(PreferencesTests, DamagedFileGivesDefaultsOneErrorAndIsRewrittenByTheNextSave) {
    struct Case {
        const char* name;
        std::string content;
    };
    // Each row spoils the file as a whole, so even a well-formed "level" entry inside it must not
    // be used. The 100000 nested brackets would exhaust the stack of a parser that recursed
    // without a limit. The garbage row gives its length because it starts with a nul.
    const Case cases[] = {
        {"garbage", std::string("\x00\xff\x13 not json at all", 20)},
        {"empty", ""},
        {"truncated", R"({"version": 1, "values": {"level": {"int": 4}, "name": {"str)"},
        {"array", R"([{"level": 4}])"},
        {"bare string", R"("level")"},
        {"no version", R"({"values": {"level": {"int": 4}}})"},
        {"newer version", R"({"version": 2, "values": {"level": {"int": 4}}})"},
        {"values not an object", R"({"version": 1, "values": [["level", 4]]})"},
        {"number out of range", "7e400"},
        {"version out of range", R"({"version": 1e400, "values": {"level": {"int": 4}}})"},
        {"nested too deep", R"({"version": 1, "values": {"level": {"int": 4}, "x": )" +
                                std::string(100000, '[') + std::string(100000, ']') + "}}"},
        {"truncated in a token",
         R"({"version": 1, "values": {"level": {"int": 4}, "t": {"string": "tok-s3cr3t)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created before the load, since the error is logged while reloading.
        LogCapture log;
        ReloadFrom(c.content);
        EXPECT_EQ(log.Errors(), 1);
        EXPECT_TRUE(log.Has(LogType::Error, "preferences.json")) << log.Lines().at(0).text;
        // The file may hold tokens: the error line says what and where, never the text.
        EXPECT_EQ(log.All().find("s3cr3t"), std::string::npos) << log.All();
        EXPECT_FALSE(Preferences::HasKey("level"));
        EXPECT_EQ(Preferences::GetInt("level", 9), 9);
        // The original is kept for inspection before the next save replaces it.
        EXPECT_EQ(folder.Read(std::string(Preferences::FILE_NAME) + ".damaged"), c.content);

        Preferences::SetInt("after", 1);
        ASSERT_TRUE(Preferences::Save());
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetInt("after"), 1);
        // Still one error after the save and second reload, so the rewritten file was read without
        // complaint.
        EXPECT_EQ(log.Errors(), 1);
        Preferences::DeleteAll();
    }
}

TEST_F(PreferencesTests, DamagedEntriesAreDroppedAndTheRestKept) {
    LogCapture log;
    // The numbers fail at different limits. 3000000000 is above the int32 maximum 2147483647, and
    // 18446744073709551615 would turn into -1 if cut to 32 bits. 1e300 fits a double but not a
    // float, and 1e400 fits neither. 0.0001234e+313 equals 1.234e309, past the double limit of
    // about 1.8e308 despite its small leading digits. The 1e400 texts inside a string are not
    // numbers and have to stay untouched.
    ReloadFrom(R"({"version": 1, "values": {
        "good": {"int": 4},
        "name": {"string": "Ana"},
        "handEdited": {"float": 0.1},
        "wrongType": {"int": "four"},
        "tooBig": {"int": 3000000000},
        "wrapsAround": {"int": 18446744073709551615},
        "twoTypes": {"int": 1, "float": 2.0},
        "unknownType": {"bool": true},
        "hugeFloat": {"float": 1e300},
        "pastDouble": {"float": 1e400},
        "pastDoubleAsInt": {"int": -1)" +
               std::string(400, '9') + R"(},
        "pastDoubleWithPoint": {"float": 0.0001234e+313},
        "tinyFloat": {"float": 1e-400},
        "inString": {"string": "1e400 \" 1e400"},
        "": {"int": 1}
    }})");
    // Ten entries are dropped but the load logs a single error, which names the damaged keys
    // checked below.
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Has(LogType::Error, "\"wrongType\""));
    EXPECT_EQ(Preferences::GetInt("good"), 4);
    EXPECT_EQ(Preferences::GetString("name"), "Ana");
    EXPECT_EQ(Preferences::GetFloat("handEdited"), 0.1f);
    // A number too small for a double reads as zero; one too large drops its key alone.
    EXPECT_TRUE(Preferences::HasKey("tinyFloat"));
    // The default 5 shows that the zero comes from the stored entry and not from a missing key.
    EXPECT_EQ(Preferences::GetFloat("tinyFloat", 5), 0.0f);
    EXPECT_EQ(Preferences::GetString("inString"), "1e400 \" 1e400");
    EXPECT_TRUE(log.Has(LogType::Error, "\"pastDouble\""));
    for (const char* key : {"wrongType", "tooBig", "wrapsAround", "twoTypes", "unknownType", "hugeFloat",
                            "pastDouble", "pastDoubleAsInt", "pastDoubleWithPoint", ""}) {
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
    }
    // The next save writes the file again without the damaged entries.
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_EQ(Preferences::GetInt("good"), 4);
}

TEST_F(PreferencesTests, UnreadableFileStartsEmptyAndTheAppGoesOn) {
    // A folder under the preferences' name makes the path exist but impossible to read as a file,
    // which differs from the quiet case of no file at all.
    std::filesystem::create_directory(folder.Path() / Preferences::FILE_NAME);
    LogCapture log;
    Preferences::Reload();
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_FALSE(Preferences::HasKey("anything"));
    Preferences::SetInt("a", 1);
    EXPECT_EQ(Preferences::GetInt("a"), 1);
    // The folder in the way cannot be replaced; the value stays in memory.
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(Preferences::GetInt("a"), 1);
}

TEST_F(PreferencesTests, BadArgumentsAreRefusedWithAnError) {
    // Five refusals, one error each: an empty key, a lead byte without its continuation, a byte
    // that never occurs in UTF-8 (here in the key), an overlong form of "/", and the encoded
    // surrogate U+D800.
    LogCapture log;
    Preferences::SetInt("", 1);
    Preferences::SetString("bad", "\xc3\x28");
    Preferences::SetString("\xff", "fine");
    Preferences::SetString("overlong", "\xc0\xaf");
    Preferences::SetString("surrogate", "\xed\xa0\x80");
    EXPECT_EQ(log.Errors(), 5);
    EXPECT_FALSE(Preferences::HasKey(""));
    EXPECT_FALSE(Preferences::HasKey("bad"));
    EXPECT_FALSE(Preferences::HasKey("overlong"));
    EXPECT_FALSE(Preferences::HasKey("surrogate"));
    // Refused values leave the store unchanged, so they don't make the save fail either.
    EXPECT_TRUE(Preferences::Save());
}

TEST_F(PreferencesTests, ReloadReadsTheCurrentDataFolder) {
    Preferences::SetString("where", "first");
    ASSERT_TRUE(Preferences::Save());
    {
        // The new scratch folder becomes the data folder and has no preferences file, so the
        // reload must lose "where" instead of keeping the value in memory.
        ScratchDataFolder other;
        Preferences::Reload();
        EXPECT_FALSE(Preferences::HasKey("where"));
        Preferences::SetString("where", "second");
        ASSERT_TRUE(Preferences::Save());
        // Going back and forth shows that each folder keeps its own file: saving "second" did not
        // touch "first".
        DataFolder::SetPath(folder.Path().string());
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetString("where"), "first");
        DataFolder::SetPath(other.Path().string());
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetString("where"), "second");
    }
}

}  // namespace
}  // namespace Engine
