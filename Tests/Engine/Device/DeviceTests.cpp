/*
 * Checks the stored device identifier, GUIDs, language detection and platform facts of Device. The
 * identifier is made on first use, written to a file in the data folder and also kept in memory,
 * so its tests clear the memory copy to act as a restart and swap the folder to act as another
 * device. The language tests go from parsing a single locale string up to choosing among four
 * environment variables. Identifier, platform override and environment are shared by the whole
 * process, so what one test leaves behind can reach the next.
 */
#include "Engine/Device/Device.h"

#include "Tests/Support/EnvVar.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace Engine {
namespace {

using Testing::EnvVar;
using Testing::LogCapture;
using Testing::ScratchDataFolder;

// regex_match has to cover the whole string, so a trailing newline or an extra digit fails.
bool IsIdentifier(const std::string& id) {
    return std::regex_match(id, std::regex("[0-9a-f]{40}"));
}

class DeviceIdentifierTests : public ::testing::Test {
protected:
    // An identifier still in memory from an earlier test would be returned without a look at this
    // test's folder.
    void SetUp() override { Device::ResetIdentifierForTests(); }
    void TearDown() override { Device::ResetIdentifierForTests(); }

    // Constructed before SetUp and destroyed after TearDown, so both resets happen during its
    // lifetime.
    ScratchDataFolder folder;
};

TEST_F(DeviceIdentifierTests, IsMadeOnceAndKeptAcrossRestarts) {
    LogCapture log;
    std::string first = Device::UniqueIdentifier();
    EXPECT_TRUE(IsIdentifier(first)) << first;
    EXPECT_EQ(Device::UniqueIdentifier(), first);
    EXPECT_EQ(folder.Read(Device::ID_FILE_NAME), first + "\n");

    Device::ResetIdentifierForTests();
    EXPECT_EQ(Device::UniqueIdentifier(), first);
    EXPECT_EQ(log.Lines().size(), 0u);
    // Nothing else, such as a temporary file, may be left beside it.
    EXPECT_EQ(folder.List(), std::vector<std::string>{Device::ID_FILE_NAME});
}

TEST_F(DeviceIdentifierTests, AnotherDeviceGetsAnotherIdentifier) {
    std::string first = Device::UniqueIdentifier();
    // Creating a second scratch folder redirects the data folder, so after the reset no stored
    // identifier is found.
    ScratchDataFolder otherDevice;
    Device::ResetIdentifierForTests();
    std::string second = Device::UniqueIdentifier();
    EXPECT_TRUE(IsIdentifier(second));
    EXPECT_NE(first, second);
}

TEST_F(DeviceIdentifierTests, StoredIdentifierIsReadInCanonicalForm) {
    const std::string id = "0123456789abcdef0123456789abcdef01234567";
    // Surrounding blanks and line ends are dropped and capitals lowered; none of these forms
    // counts as damage, so nothing is logged.
    for (const std::string& stored :
         {id, id + "\n", "  " + id + "\r\n", std::string("0123456789ABCDEF0123456789abcdef01234567")}) {
        SCOPED_TRACE(stored);
        folder.Write(Device::ID_FILE_NAME, stored);
        Device::ResetIdentifierForTests();
        LogCapture log;
        EXPECT_EQ(Device::UniqueIdentifier(), id);
        EXPECT_EQ(log.Lines().size(), 0u);
    }
}

TEST_F(DeviceIdentifierTests, DamagedFileIsReplacedWithAWarning) {
    // The entry with a null byte is built with an explicit length, 20 + 1 + 19 = 40, since
    // construction from a bare literal would stop at the null. The literal is split there because
    // the 4 that follows would otherwise become part of the octal escape.
    const std::string damaged[] = {
        "",
        "garbage",
        "0123456789abcdef0123456789abcdef0123456",    // one short
        "0123456789abcdef0123456789abcdef012345678",  // one long
        "0123456789abcdef0123456789abcdef0123456g",
        "01234567-89ab-cdef-0123-456789abcdef",
        std::string("0123456789abcdef0123\0"
                    "456789abcdef0123456",
                    40),
    };
    for (const std::string& content : damaged) {
        SCOPED_TRACE(content);
        folder.Write(Device::ID_FILE_NAME, content);
        Device::ResetIdentifierForTests();
        LogCapture log;
        std::string id = Device::UniqueIdentifier();
        EXPECT_TRUE(IsIdentifier(id)) << id;
        EXPECT_EQ(log.Warnings(), 1);
        EXPECT_TRUE(log.Has(LogType::Warning, "damaged"));
        EXPECT_EQ(folder.Read(Device::ID_FILE_NAME), id + "\n");
        // Read once more from the file: the replacement has to last, not be made anew at each
        // start.
        Device::ResetIdentifierForTests();
        EXPECT_EQ(Device::UniqueIdentifier(), id);
    }
}

TEST_F(DeviceIdentifierTests, UnwritableFolderStillGivesOneIdentifierForThisRun) {
    folder.Write("plain", "a file where the data folder should be");
    // A path below a plain file cannot be created even by root, so the failure does not depend on
    // permissions.
    DataFolder::SetPath(folder / "plain/data");
    LogCapture log;
    std::string id = Device::UniqueIdentifier();
    EXPECT_TRUE(IsIdentifier(id));
    EXPECT_EQ(Device::UniqueIdentifier(), id);
    EXPECT_GE(log.Errors(), 1);
    EXPECT_TRUE(log.Has(LogType::Warning, "next run"));
}

TEST(DeviceTests, NewGuidIsARandomVersion4Guid) {
    // The third group begins with 4 for the version, the fourth with 8, 9, a or b for the variant.
    const std::regex format("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        std::string guid = Device::NewGuid();
        ASSERT_EQ(guid.size(), 36u);
        ASSERT_TRUE(std::regex_match(guid, format)) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

TEST(DeviceTests, LanguageCodeFromLocaleStrings) {
    struct Case {
        const char* locale;
        const char* code;
    };
    // The language part ends at _, -, . or @ and is lowered; it must be two letters, so fil and 12
    // are refused. C and POSIX mean English, but only as whole names: Cx is read as cx. The old
    // codes iw and in become he and id.
    const Case cases[] = {
        {"en_US.UTF-8", "en"}, {"pt_BR", "pt"}, {"es", "es"}, {"de_DE@euro", "de"}, {"sr@latin", "sr"},
        {"zh-Hans-CN", "zh"},  {"FR_fr", "fr"}, {"C", "en"},  {"C.UTF-8", "en"},    {"POSIX", "en"},
        {"iw_IL", "he"},       {"in_ID", "id"}, {"", ""},     {"fil_PH.UTF-8", ""}, {"e", ""},
        {"12_US", ""},         {".UTF-8", ""},  {"_US", ""},  {"Cx", "cx"},         {"c", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Device::LanguageCodeFromLocale(c.locale), c.code) << '"' << c.locale << '"';
    }
}

TEST(DeviceTests, SystemLanguageFollowsTheEnvironmentInOrder) {
    struct Case {
        std::optional<std::string> language, lcAll, lcMessages, lang;
        const char* code;
        const char* name;
    };
    const std::nullopt_t unset = std::nullopt;
    // LANGUAGE is a list split at colons and comes first, then LC_ALL, LC_MESSAGES and LANG; the
    // first usable entry wins. In fil:ko_KR the three-letter entry is passed over and ko is taken.
    // C in LC_ALL is a real choice of English and hides ja_JP in LANG. kl is accepted as a code
    // although it has no name.
    const Case cases[] = {
        {"es_ES:en", "de_DE.UTF-8", "fr_FR", "it_IT", "es", "Spanish"},
        {"", "de_DE.UTF-8", "fr_FR", "it_IT", "de", "German"},
        {unset, unset, "fr_FR.UTF-8", "it_IT", "fr", "French"},
        {unset, "", "", "pt_BR.UTF-8", "pt", "Portuguese"},
        {unset, unset, unset, unset, "en", "English"},
        {unset, "C", unset, "ja_JP.UTF-8", "en", "English"},
        {unset, unset, unset, "POSIX", "en", "English"},
        {"fil:ko_KR", unset, unset, "ja_JP", "ko", "Korean"},
        {":::", unset, unset, "ru_RU", "ru", "Russian"},
        {"fil", unset, "nonsense!", "nl_NL", "nl", "Dutch"},
        {unset, unset, unset, "kl_GL.UTF-8", "kl", "Unknown"},
    };
    for (const Case& c : cases) {
        // All four variables are set or cleared for each row, so the locale of the machine running
        // the test has no say.
        EnvVar language("LANGUAGE", c.language);
        EnvVar lcAll("LC_ALL", c.lcAll);
        EnvVar lcMessages("LC_MESSAGES", c.lcMessages);
        EnvVar lang("LANG", c.lang);
        EXPECT_EQ(Device::SystemLanguageCode(), c.code) << c.code;
        EXPECT_EQ(Device::SystemLanguageName(), c.name) << c.code;
    }
}

TEST(DeviceTests, LanguageNames) {
    // Names are looked up by the exact lower-case two-letter code: EN and eng find nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"en", "English"}, {"es", "Spanish"}, {"pt", "Portuguese"}, {"zh", "Chinese"}, {"nb", "Norwegian"},
        {"hi", "Hindi"},   {"xx", "Unknown"}, {"", "Unknown"},      {"EN", "Unknown"}, {"eng", "Unknown"},
    };
    for (const auto& [code, name] : cases) EXPECT_EQ(Device::LanguageName(code), name) << code;
}

TEST(DeviceTests, TheLanguageEnumerationKeepsTheEnginesOrder) {
    // The app maps device languages by position: the last known one comes before Unknown.
    EXPECT_EQ(static_cast<int>(SystemLanguage::Afrikaans), 0);
    EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Spanish), 34);
    EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseTraditional), 41);
    EXPECT_LT(SystemLanguage::ChineseTraditional, SystemLanguage::Unknown);
    // Hindi comes after Unknown, outside the range of positions that ends with ChineseTraditional
    // at 41.
    EXPECT_LT(SystemLanguage::Unknown, SystemLanguage::Hindi);
    struct Case {
        const char* code;
        SystemLanguage language;
    } cases[] = {
        {"es", SystemLanguage::Spanish},   {"de", SystemLanguage::German},
        {"nb", SystemLanguage::Norwegian}, {"hr", SystemLanguage::SerboCroatian},
        {"hi", SystemLanguage::Hindi},     {"sw", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const Case& c : cases) EXPECT_EQ(Device::SystemLanguageFromCode(c.code), c.language) << c.code;
    // LANGUAGE outranks LC_ALL, so it has to be cleared for de_DE to count.
    EnvVar language("LANGUAGE", std::nullopt);
    EnvVar all("LC_ALL", "de_DE.UTF-8");
    EXPECT_EQ(Device::CurrentSystemLanguage(), SystemLanguage::German);
}

TEST(DeviceTests, PlatformCanBeSetForTests) {
    EXPECT_EQ(Device::Platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(Device::IsMobilePlatform());
    const std::pair<RuntimePlatform, bool> cases[] = {
        {RuntimePlatform::Android, true},        {RuntimePlatform::IPhonePlayer, true},
        {RuntimePlatform::WindowsPlayer, false}, {RuntimePlatform::OSXPlayer, false},
        {RuntimePlatform::LinuxPlayer, false},
    };
    for (const auto& [platform, mobile] : cases) {
        Device::SetPlatformForTests(platform);
        EXPECT_EQ(Device::Platform(), platform);
        EXPECT_EQ(Device::IsMobilePlatform(), mobile) << Device::PlatformName(platform);
    }
    // nullopt removes the override; left in place it would reach later tests.
    Device::SetPlatformForTests(std::nullopt);
    EXPECT_EQ(Device::Platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(Device::PlatformName(RuntimePlatform::IPhonePlayer), "IPhonePlayer");
}

// Matches patterns, not fixed values, since the version and the kernel differ between builds and
// machines; the system pattern holds only on Linux.
TEST(DeviceTests, SystemFacts) {
    EXPECT_TRUE(std::regex_match(Device::AppVersion(), std::regex("[0-9]+\\.[0-9]+\\.[0-9]+.*")))
        << Device::AppVersion();
    EXPECT_TRUE(std::regex_match(Device::OperatingSystem(), std::regex("Linux [0-9]+\\.[0-9]+.*")))
        << Device::OperatingSystem();
    EXPECT_FALSE(Device::DeviceModel().empty());
}

}  // namespace
}  // namespace Engine
