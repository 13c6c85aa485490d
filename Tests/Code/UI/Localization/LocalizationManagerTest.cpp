/*
 * Checks how a key becomes a text: a table is built from rows, the manager picks a column by the
 * player's language, and fallbacks fill the gaps. The manager tests run in a loaded screen with
 * the lobby open and vary the stored player language, the LANGUAGE variable and the manager's open
 * flag. The table tests need no screen: they import rows from memory or from a file in a scratch
 * folder and read the outcome from the table's public fields and the captured log. Log
 * configuration and assets path are process-wide, so whatever sets them also takes them back.
 */
#include "Code/UI/Localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Localization/LocalizedText.h"
#include "Code/UI/Localization/TextsLocalization.h"
#include "Engine/Settings/BuildSettings.h"
#include "Tests/Code/UI/InGameFixture.h"
#include "Tests/Support/EnvVar.h"
#include "Tests/Support/LogCapture.h"

using namespace VEDErire;
using Engine::Testing::EnvVar;
using Rows = std::vector<std::vector<std::string>>;

namespace {

// Goes through the real import, so the rows of a test pass the same checks as those of a file. The
// header's first cell stands over the keys; the languages begin at the second.
std::shared_ptr<TextsLocalization> Table(std::vector<std::string> headers, const Rows& rows) {
    auto table = std::make_shared<TextsLocalization>();
    table->ImportFromTSV(headers, rows);
    return table;
}

// The text service of a running app manager, over a small table of its own.
class LocalizationManagerTest : public Tests::InGameFixture {
protected:
    // The open flag can only be set once LoadScreen has run, and it matters for every test here:
    // with it false, lookups are forced to English.
    void SetUp() override {
        InGameFixture::SetUp();
        Log::SetConfigSource([this] { return &debug; });
        LoadScreen();
        manager->zuvIsOpen = true;
        // The gaps are deliberate. #NO_FR stops at the English step, #ONLY_ES has to go on to the
        // first column, and #BOTH is complete, so each step of the fallback has a key that ends
        // there.
        texts.Localization =
            Table({"KEY", "es", "en", "fr"}, {
                                                 {"#BOTH", "Hola", "Hello", "Salut"},
                                                 {"#NO_FR", "Solo", "Only", ""},
                                                 {"#ONLY_ES", "Solo en castellano", "", ""},
                                                 {"#LINES", "uno\\ndos", "one\\ntwo\\nthree", ""},
                                                 {"#ACCENTS", "canci\xC3\xB3n", "song", "chanson"},
                                             });
    }
    // The log's source is a lambda holding this fixture's address, so it is taken away before the
    // fixture is destroyed.
    void TearDown() override {
        Log::SetConfigSource({});
        InGameFixture::TearDown();
    }
    // Writes the player's data in place and raises no event, so the manager learns of it at its
    // next lookup, at UpdateLanguage or at the sign-in event. A country that is left out is
    // emptied, not kept from an earlier call.
    void PlayerSpeaks(const std::string& language, const std::string& country = "") {
        Data()->GetPlayerData().language = language;
        Data()->GetPlayerData().country = country;
    }

    ErrorMonitorConfig debug{true, "debug"};
    // The device speaks English unless a test says otherwise.
    EnvVar deviceLanguage{"LANGUAGE", "en"};
    // A manager of the test's own, separate from the one the app manager holds. As the last member
    // it is destroyed first, while the device language and the log configuration are still in
    // place.
    LocalizationManager texts;
};

// The cases share one manager and their order matters, because the current language carries over.
// The first empty language meets a fresh manager and gives the device's English; the last one
// follows es_ES and so stays Spanish. The accent cases show that upper-casing works on letters and
// not on single bytes: C3 B3 becomes C3 93.
TEST_F(LocalizationManagerTest, TextsComeInThePlayersLanguageWithFallbacks) {
    struct Case {
        const char* language;
        const char* key;
        bool toUpper;
        std::string text;
    } cases[] = {
        {"", "#BOTH", false, "Hello"},  // no choice yet: the device's language
        {"es", "#BOTH", false, "Hola"},
        {"fr", "#BOTH", false, "Salut"},
        {"fr", "#NO_FR", false, "Only"},                  // no French text: English
        {"fr", "#ONLY_ES", false, "Solo en castellano"},  // no English either: the first column
        {"es", "#LINES", false, "uno\ndos"},              // the literal backslash-n is a line break
        {"en", "#LINES", false, "one\ntwo\nthree"},
        {"es", "#ACCENTS", true, "CANCI\xC3\x93N"},
        {"en", "#ACCENTS", true, "SONG"},
        {"es", "#MISSING", false, ""},      // never the key
        {"de", "#BOTH", false, "Hello"},    // a language the table lacks: the fallback
        {"es_ES", "#BOTH", false, "Hola"},  // an ISO form counts by its language
        {"", "#BOTH", false, "Hola"},       // the choice undone: the language taken last stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.key);
        PlayerSpeaks(c.language);
        EXPECT_EQ(texts.GetLocalizedText(c.key, c.toUpper), c.text);
    }
}

// The table has a German column here, so Hello cannot be the result of a missing one: a German
// device is turned into the fallback before the table is asked. A player who chose de reaches that
// same column and reads Hallo.
TEST_F(LocalizationManagerTest, AGermanDeviceGetsTheFallbackButAChosenLanguageStays) {
    texts.Localization =
        Table({"KEY", "es", "en", "fr", "de"}, {{"#BOTH", "Hola", "Hello", "Salut", "Hallo"}});
    EnvVar german("LANGUAGE", "de");
    PlayerSpeaks("");
    EXPECT_EQ(texts.GetSystemLanguageCode(), "en");
    EXPECT_EQ(texts.GetLocalizedText("#BOTH", false), "Hello");
    // The ISO form does take the German column.
    EXPECT_EQ(texts.GetSystemLanguageISO(), "de_DE");
    PlayerSpeaks("fr");
    EXPECT_EQ(texts.GetLocalizedText("#BOTH", false), "Salut");
    PlayerSpeaks("de");  // picked, not the device's: kept
    EXPECT_EQ(texts.GetLocalizedText("#BOTH", false), "Hallo");

    // Each new variable overrides the one before. The same manager answers differently every time,
    // so it reads the device's language on each call and does not keep the one found at
    // construction.
    EnvVar spanish("LANGUAGE", "es");
    PlayerSpeaks("");
    EXPECT_EQ(texts.GetSystemLanguageCode(), "es");
    EnvVar japanese("LANGUAGE", "ja");
    // Japanese has no column in this table, so the code and the ISO form both fall back, while
    // German above kept de_DE.
    EXPECT_EQ(texts.GetSystemLanguageCode(), "en");
    EXPECT_EQ(texts.GetSystemLanguageISO(), "en_GB");
}

// Walks one manager through closing and reopening the lobby. Each lookup decides afresh whether
// English is forced, so no call is needed between a change of the flags and the next text.
TEST_F(LocalizationManagerTest, OutsideTheLobbyEveryLookupIsEnglishUnlessTheTutorialRuns) {
    PlayerSpeaks("es");
    EXPECT_EQ(texts.GetLocalizedText("#BOTH", false), "Hola");
    manager->zuvIsOpen = false;  // a mini-game is in front
    EXPECT_EQ(texts.GetLocalizedText("#BOTH", false), "Hello");
    // Asked twice because this lookup starts with English already in force. If it stored the
    // current language again, the Spanish expected two lines further on would be lost.
    EXPECT_EQ(texts.GetLocalizedText("#BOTH", false), "Hello");
    Data()->IsRunningTutorial = true;
    EXPECT_EQ(texts.GetLocalizedText("#BOTH", false), "Hola");
    Data()->IsRunningTutorial = false;
    EXPECT_EQ(texts.GetLocalizedText("#BOTH", false), "Hello");
    PlayerSpeaks("fr");  // chosen while English is forced: it shows once the lobby is back
    EXPECT_EQ(texts.GetLocalizedText("#BOTH", false), "Hello");
    manager->zuvIsOpen = true;
    EXPECT_EQ(texts.GetLocalizedText("#BOTH", false), "Salut");
}

TEST_F(LocalizationManagerTest, ForcingEnglishRemembersTheLanguageOnce) {
    PlayerSpeaks("fr");
    // No lookup is made in this test, so the player's language has to be brought in by hand before
    // CurrentLanguage is read.
    texts.UpdateLanguage();
    EXPECT_EQ(texts.CurrentLanguage(), "fr");
    texts.ForceEnglish();
    texts.ForceEnglish();  // already forced: "en" is not remembered over "fr"
    EXPECT_EQ(texts.CurrentLanguage(), "en");
    texts.UpdateLanguage();  // forced: stays English
    EXPECT_EQ(texts.CurrentLanguage(), "en");
    texts.RestorePreviousLanguage();
    EXPECT_EQ(texts.CurrentLanguage(), "fr");
    texts.RestorePreviousLanguage();  // not forced: nothing changes
    EXPECT_EQ(texts.CurrentLanguage(), "fr");
}

TEST_F(LocalizationManagerTest, ATableWithoutEnglishFallsBackToItsFirstColumn) {
    // Each row leaves one of the two columns empty, which shows where a lookup ended. With en, #FR
    // ends at the empty es cell and stays empty; the search does not go on to the French text
    // beside it.
    texts.Localization = Table({"KEY", "es", "fr"}, {{"#BOTH", "Hola", ""}, {"#FR", "", "Salut"}});
    PlayerSpeaks("en");  // the fallback language is not in the table either: the first column
    EXPECT_EQ(texts.GetLocalizedText("#BOTH", false), "Hola");
    EXPECT_EQ(texts.GetLocalizedText("#FR", false), "");  // empty as it is
    PlayerSpeaks("fr");
    EXPECT_EQ(texts.GetLocalizedText("#BOTH", false), "Hola");  // no French text: the first column
    EXPECT_EQ(texts.GetLocalizedText("#FR", false), "Salut");
}

// The joined form needs a language the table has and a country. If either fails, the whole answer
// is the device's or the fallback form, not a mixture: an empty language with ES gives en_GB and
// not en_ES.
TEST_F(LocalizationManagerTest, ThePlayersIsoFormJoinsLanguageAndCountry) {
    struct Case {
        const char* language;
        const char* country;
        const char* iso;
    } cases[] = {
        {"fr", "ES", "fr_ES"}, {"es", "MX", "es_MX"},
        {"de", "DE", "en_GB"},  // a language the table lacks: the fallback
        {"fr", "", "en_GB"},    // no country: the device's form (English here)
        {"", "ES", "en_GB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + "_" + c.country);
        PlayerSpeaks(c.language, c.country);
        EXPECT_EQ(texts.GetPlayerLanguageISO(), c.iso);
    }
    // An import whose header has no language leaves the codes as they were, which for a new table
    // means empty. Clearing them states that condition without leaning on the import.
    texts.Localization = Table({"KEY"}, {});  // a table without language columns
    texts.Localization->LanguageCodes.clear();
    PlayerSpeaks("fr", "ES");
    EXPECT_EQ(texts.GetPlayerLanguageISO(), "en_GB");
}

TEST_F(LocalizationManagerTest, SignInTakesTheLanguageAndAnnouncesIt) {
    int announced = 0;
    texts.OnPlayerLanguageChanged.Add([&] { ++announced; });
    PlayerSpeaks("fr");
    // No lookup and no UpdateLanguage comes before this, so the fr read below can only have
    // arrived through the event. The manager subscribed to it by being constructed.
    EventsManager::OnUserLogged.Invoke();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(texts.CurrentLanguage(), "fr");

    // A manager that goes away stops listening.
    const std::size_t before = EventsManager::OnUserLogged.Count();
    { LocalizationManager gone; }
    // The count was taken while texts was already listening, and gone lived only inside its
    // braces. A subscription left behind would call into a destroyed manager at the next sign-in.
    EXPECT_EQ(EventsManager::OnUserLogged.Count(), before);
}

// Uses no fixture, because a fixture's LoadScreen would bring up the app manager whose absence is
// the point.
TEST(LocalizationManagerWithoutApp, BeforeTheAppManagerExistsAKeyIsItsOwnText) {
    // Stops the test if an app manager is still alive from an earlier one, since the lookups below
    // would then go to the table.
    ASSERT_EQ(ZUVManager::Instance(), nullptr);
    LocalizationManager texts;
    texts.Localization = Table({"KEY", "es", "en", "fr"}, {{"#BOTH", "Hola", "Hello", "Salut"}});
    EXPECT_EQ(texts.GetLocalizedText("#BOTH", false), "#BOTH");
    // The key comes back before the table or the casing is applied: #Mixed is not in the table and
    // keeps its small letters although upper case was asked for.
    EXPECT_EQ(texts.GetLocalizedText("#Mixed", true), "#Mixed");
}

// ---------------------------------------------------------------- building the table

class TextsLocalizationTest : public ::testing::Test {
protected:
    // Sends file loads to the scratch folder, so a path such as /Localization/Texts.tsv is looked
    // up there and not among the app's own assets.
    void SetUp() override {
        Log::SetConfigSource([this] { return &debug; });
        Engine::BuildSettings::SetAssetsPathForTests(scratch.Path().string());
    }
    void TearDown() override {
        Engine::BuildSettings::SetAssetsPathForTests(std::nullopt);
        Log::SetConfigSource({});
    }

    ErrorMonitorConfig debug{true, "debug"};
    Engine::Testing::ScratchFolder scratch;
    // Errors() counts from the start of the test until Clear, so tests with several steps expect
    // running totals, such as 1 and then still 2.
    Engine::Testing::LogCapture log;
};

TEST_F(TextsLocalizationTest, ADuplicateKeyIsLoggedAndTheFirstRowWins) {
    TextsLocalization table;
    table.ImportFromTSV({"KEY", "es", "en"},
                        {{"#A", "uno", "one"}, {"#B", "dos", "two"}, {"#A", "otro", "other"}});
    EXPECT_EQ(table.LanguageCodes, (std::vector<std::string>{"es", "en"}));
    // KeyValues holds a row's texts without its key, in the order of LanguageCodes, so the index
    // of a code is also the index of its text.
    EXPECT_EQ(table.KeyValues.at("#A"), (std::vector<std::string>{"uno", "one"}));
    // The repeated row is left out of the stored rows too: three were given and two remain.
    EXPECT_EQ(table.Data.size(), 2u);
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "Duplicated key: #A ignoring..."));

    // The stored rows give the same keys when the table loads without them.
    TextsLocalization stored;
    // Stored rows carry the key first and the texts after it. OnLoaded builds the keys from them
    // under the same rule: three rows leave two keys, #A keeps uno, and the repeat adds one error
    // to the total.
    stored.Data = {{{"#A", "uno"}}, {{"#A", "otro"}}, {{"#C", "tres"}}};
    stored.OnLoaded();
    EXPECT_EQ(stored.KeyValues.at("#A"), std::vector<std::string>{"uno"});
    EXPECT_EQ(stored.KeyValues.size(), 2u);
    EXPECT_EQ(log.Errors(), 2);
    stored.OnLoaded();  // built already: nothing again
    EXPECT_EQ(log.Errors(), 2);
}

TEST_F(TextsLocalizationTest, AHeaderWithoutLanguagesChangesNothing) {
    TextsLocalization table;
    table.ImportFromTSV({"KEY", "en"}, {{"#A", "one"}});
    // With KEY alone there is nothing to store a text under, so the import is dropped before it
    // touches the table. The earlier code and #A survive, and #B is not added.
    table.ImportFromTSV({"KEY"}, {{"#B", "two"}});
    EXPECT_EQ(table.LanguageCodes, std::vector<std::string>{"en"});
    EXPECT_TRUE(table.KeyValues.contains("#A"));
    EXPECT_FALSE(table.KeyValues.contains("#B"));
}

// However bad the file, the loader returns a table and writes one error. In the last case #A is a
// text short and #B has one too many; both are kept as keys with #C, and a single message counts
// the 2 rows instead of one message for each.
TEST_F(TextsLocalizationTest, ADamagedOrMissingFileLogsOneErrorAndLeavesTextsEmpty) {
    struct Case {
        const char* name;
        std::optional<std::string> file;
        std::vector<std::string> codes;
        std::size_t keys;
        const char* error;
    } cases[] = {
        {"missing", std::nullopt, {}, 0, "cannot read the table"},
        {"empty", "", {}, 0, "has no language columns"},
        {"not a table", "\x89PNG\r\n\x1a\nbinary junk without tabs", {}, 0, "has no language columns"},
        {"short and long rows",
         "KEY\tes\ten\n#A\tuno\n#B\tdos\ttwo\textra\n#C\ttres\tthree\n",
         {"es", "en"},
         3,
         "2 rows of the text table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder, so the file of the previous case goes first. A case without
        // content then finds none wherever it stands in the list, and removing an absent file is
        // not an error.
        std::filesystem::remove(scratch.Path() / "Localization" / "Texts.tsv");
        if (c.file) scratch.Write("Localization/Texts.tsv", *c.file);
        log.Clear();
        std::shared_ptr<TextsLocalization> table = TextsLocalization::LoadFromFile("/Localization/Texts.tsv");
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->LanguageCodes, c.codes);
        EXPECT_EQ(table->KeyValues.size(), c.keys);
        EXPECT_EQ(log.Errors(), 1);
        EXPECT_TRUE(log.Has(Engine::LogType::Error, c.error)) << log.All();
    }
}

// Only the first language is compared: #A and #B are reported for sharing Aceptar although their
// English texts differ.
TEST_F(TextsLocalizationTest, TheAuthoringCheckNamesRepeatedFirstLanguageTexts) {
    TextsLocalization table;
    table.ImportFromTSV({"KEY", "es", "en"}, {{"#A", "Aceptar", "Accept"},
                                              {"#B", "Aceptar", "OK"},
                                              {"#C", "", ""},
                                              {"#D", "", "x"},
                                              {"#E", "aceptar", ""}});
    // Leaves only the errors of the check itself to be counted.
    log.Clear();
    table.FindDuplicatedContent();
    EXPECT_EQ(log.Errors(), 2);  // each of the pair names itself; empty and differently cased texts do not
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "#A   Aceptar"));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "#B   Aceptar"));
}

// Damaged rows still answer: a row shorter than the header has empty texts for the rest.
TEST_F(LocalizationManagerTest, AShortRowAnswersWithTheTextsItHas) {
    // A missing cell counts as an empty one. In French, #SHORT has neither a French nor an English
    // cell, so the first column answers with corto; #KEY_ONLY has no cell at all and gives an
    // empty text.
    texts.Localization = Table({"KEY", "es", "en", "fr"}, {{"#SHORT", "corto"}, {"#KEY_ONLY"}});
    PlayerSpeaks("fr");
    EXPECT_EQ(texts.GetLocalizedText("#SHORT", false), "corto");
    EXPECT_EQ(texts.GetLocalizedText("#KEY_ONLY", false), "");
}

TEST_F(LocalizationManagerTest, ADamagedTableFileLeavesTheAppAnsweringWithEmptyTexts) {
    Engine::Testing::ScratchFolder assets;
    // The first line is read as the header and has no tab, hence no languages. The #BOTH below it
    // is therefore not taken in as a key.
    assets.Write("Localization/Texts.tsv", "garbage without a single tab\n#BOTH");
    Engine::BuildSettings::SetAssetsPathForTests(assets.Path().string());
    Engine::Testing::LogCapture log;
    texts.Localization = TextsLocalization::LoadFromFile("/Localization/Texts.tsv");
    // The path matters only while the file is read; the lookups below work from the table in
    // memory.
    Engine::BuildSettings::SetAssetsPathForTests(std::nullopt);
    EXPECT_EQ(log.Errors(), 1);
    PlayerSpeaks("es");
    EXPECT_EQ(texts.GetLocalizedText("#BOTH", false), "");
    EXPECT_EQ(texts.GetLocalizedText("#BOTH", true), "");
    EXPECT_EQ(texts.GetPlayerLanguageCode(), "en");  // no columns: the fallback
    // Still the one error of the load: lookups that find no text write none of their own, so a
    // damaged table does not flood the log.
    EXPECT_EQ(log.Errors(), 1);
}

// A null table is a state the manager answers in, with an empty text. That differs from the time
// before the app manager exists, when the key itself is returned.
TEST_F(LocalizationManagerTest, NoTableAtAllGivesEmptyTexts) {
    texts.Localization.reset();
    EXPECT_EQ(texts.GetLocalizedText("#BOTH", false), "");
    EXPECT_EQ(texts.GetPlayerLanguageCode(), "en");
}

// ---------------------------------------------------------------- language codes

TEST(ConvertersLanguageTest, DeviceLanguagesMapToTheirIsoForms) {
    using Engine::SystemLanguage;
    // A device language without a form of its own ends in en_GB, as Unknown and Hindi do, and both
    // Chinese scripts share zh_CN, so the mapping cannot be reversed.
    struct Case {
        SystemLanguage language;
        const char* iso;
    } cases[] = {
        {SystemLanguage::Afrikaans, "af_ZA"},         {SystemLanguage::Basque, "eu_ES"},
        {SystemLanguage::English, "en_GB"},           {SystemLanguage::Norwegian, "nn_NO"},
        {SystemLanguage::Portuguese, "pt_PT"},        {SystemLanguage::SerboCroatian, "sh_CS"},
        {SystemLanguage::Spanish, "es_ES"},           {SystemLanguage::Vietnamese, "vi_VN"},
        {SystemLanguage::ChineseSimplified, "zh_CN"}, {SystemLanguage::ChineseTraditional, "zh_CN"},
        {SystemLanguage::Unknown, "en_GB"},           {SystemLanguage::Hindi, "en_GB"},
    };
    for (const Case& c : cases) EXPECT_EQ(Converters::FromSystemLanguageToISO(c.language), c.iso) << c.iso;
    // The code is whatever stands before the first underscore: pt_BR_x gives pt, and a value
    // without an underscore, even an empty one, comes back as it is.
    EXPECT_EQ(Converters::FromISOToLanguageCode("es_ES"), "es");
    EXPECT_EQ(Converters::FromISOToLanguageCode("fr"), "fr");
    EXPECT_EQ(Converters::FromISOToLanguageCode("pt_BR_x"), "pt");
    EXPECT_EQ(Converters::FromISOToLanguageCode(""), "");
}

TEST(LocalizedTextTest, ConfigurationTextsTakeTheAppsThreeLanguages) {
    LocalizedText text;
    text.message.es = "Hola";
    text.message.en = "Hello";
    text.message.fr = "Salut";
    // Filled on purpose, so that the English answer for de below cannot be blamed on an empty
    // field.
    text.message.de = "Hallo";
    EXPECT_EQ(text.GetText("es"), "Hola");
    EXPECT_EQ(text.GetText("fr"), "Salut");
    EXPECT_EQ(text.GetText("en"), "Hello");
    EXPECT_EQ(text.GetText("de"), "Hello");  // only the three are read
}

}  // namespace
