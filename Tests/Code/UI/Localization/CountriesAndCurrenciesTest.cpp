/*
 * Checks how country names, flags, currency symbols, pictures and server texts are chosen for a
 * language, first on small hand-made tables and then on the shipped assets. The middle group runs
 * with an app manager, because the player's language, the platform currency and the lobby state
 * are read from it, while the localization objects under test belong to the fixture. The last
 * group needs only a log configuration and checks that the shipped data keeps the rules the
 * lookups rely on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Code/Core/ConfigAppData.h"
#include "Code/Core/Log.h"
#include "Code/UI/Localization/CountriesInfo.h"
#include "Code/UI/Localization/CurrencySymbols.h"
#include "Code/UI/Localization/ImagesLocalization.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/OutsideLocationChooser.h"
#include "Code/UI/Localization/TextsLocalization.h"
#include "Engine/Text/Culture.h"
#include "Tests/Code/UI/InGameFixture.h"
#include "Tests/Support/EnvVar.h"
#include "Tests/Support/LogCapture.h"

using namespace VEDErire;

namespace {

// Expects a code such as "es_ES": the flag is named after what follows the third character, and a
// code shorter than three characters would make substr throw.
Country Make(const std::string& fullISO, const std::string& es, const std::string& en,
             const std::string& fr) {
    Country country;
    country.fullISO = fullISO;
    country.countryName = es;
    country.countryFlag = Engine::Sprite::Create("flag_" + fullISO.substr(3), CountriesInfo::FLAG_SIZE);
    country.translations.es = es;
    country.translations.en = en;
    country.translations.fr = fr;
    // The German name is made different from the English one, so a lookup that should fall back to
    // English but used German would show up as "de-Spain".
    country.translations.de = "de-" + en;
    return country;
}

// The order matters to the tests: index 3 is Belgium. Names with accents are written as UTF-8
// bytes, and the Spanish name is split in two literals because the letter a would otherwise be
// read as part of the hex escape.
std::vector<Country> Countries() {
    return {Make("es_ES",
                 "Espa\xC3\xB1"
                 "a",
                 "Spain", "Espagne"),
            Make("en_US", "Estados Unidos", "United States", "\xC3\x89tats-Unis"),
            Make("fr_FR", "Francia", "France", "France"),
            Make("fr_BE", "B\xC3\xA9lgica", "Belgium", "Belgique"),
            Make("pt_BR", "Brasil", "Brazil", "Br\xC3\xA9sil")};
}

// Reduces a sorted list to its codes, so an order can be compared in one expectation.
std::vector<std::string> Names(const std::vector<Country>& countries) {
    std::vector<std::string> names;
    for (const Country& country : countries) names.push_back(country.fullISO);
    return names;
}

// A code longer than two characters loses its first three before the country part is compared, so
// "en_BE" finds the entry stored as "fr_BE" and "ESP" is left with nothing. Nothing found gives an
// empty name.
TEST(CountryTranslationTest, NamesInTheThreeLanguagesByCodeOrFullCode) {
    const std::vector<Country> countries = Countries();
    struct Case {
        const char* language;
        const char* iso;
        std::string name;
    } cases[] = {
        {"es", "es_ES",
         "Espa\xC3\xB1"
         "a"},
        {"fr", "es_ES", "Espagne"},
        {"fr", "ES", "Espagne"},  // the bare country code finds the same country
        {"en", "ES", "Spain"},
        {"de", "ES", "Spain"},  // any other language: English
        {"fr", "US", "\xC3\x89tats-Unis"},
        {"en", "en_BE", "Belgium"},  // the country part alone counts
        {"en", "", ""},
        {"en", "XX", ""},
        {"en", "ESP", ""},  // three characters lose all three
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.iso);
        EXPECT_EQ(CountryTranslation::GetCountryByISO(c.language, c.iso, countries), c.name);
    }
    EXPECT_EQ(CountryTranslation::GetCountryByFullISO("fr", "fr_BE", countries), "Belgique");
    // The full-code lookup compares the whole code, so another language part finds nothing even
    // though Belgium is in the list.
    EXPECT_EQ(CountryTranslation::GetCountryByFullISO("fr", "nl_BE", countries), "");
    EXPECT_EQ(CountryTranslation::GetCountry("es", countries[3]), "B\xC3\xA9lgica");
}

TEST(CountryTranslationTest, SortingFollowsTheCultureAndKeepsEqualNamesInOrder) {
    Engine::Text::Culture::SetCurrentForTests("fr-FR");
    const std::vector<Country> countries = Countries();
    // "États-Unis" sorts with the E, not after every plain letter as its bytes would.
    EXPECT_EQ(Names(CountryTranslation::GetCountriesSortedByLanguage("fr", countries)),
              (std::vector<std::string>{"fr_BE", "pt_BR", "es_ES", "en_US", "fr_FR"}));
    // The Spanish names also need the culture's order: by bytes, the accented Bélgica would come
    // after Brasil.
    EXPECT_EQ(Names(CountryTranslation::GetCountriesSortedByLanguage("es", countries)),
              (std::vector<std::string>{"fr_BE", "pt_BR", "es_ES", "en_US", "fr_FR"}));
    // Two countries share the name "Same" and must stay in the order they were given, after
    // "Before".
    std::vector<Country> twins = {Make("fr_FR", "Mismo", "Same", "M"), Make("fr_MC", "Mismo", "Same", "M"),
                                  Make("fr_AA", "Antes", "Before", "A")};
    EXPECT_EQ(Names(CountryTranslation::GetCountriesSortedByLanguage("en", twins)),
              (std::vector<std::string>{"fr_AA", "fr_FR", "fr_MC"}));
    // The culture is process-wide and no fixture restores it here. The expectations above do not
    // end the test when they fail, so this line is reached either way.
    Engine::Text::Culture::SetCurrentForTests(std::nullopt);
}

// ---------------------------------------------------------------- with the app manager

class LocalizedAssetsTest : public Tests::InGameFixture {
protected:
    void SetUp() override {
        InGameFixture::SetUp();
        Log::SetConfigSource([this] { return &debug; });
        LoadScreen();
        // Pictures follow the player's language only while this flag is set; when it is off,
        // English is used.
        manager->zuvIsOpen = true;
        texts.Localization = std::make_shared<TextsLocalization>();
        texts.Localization->ImportFromTSV({"KEY", "es", "en", "fr", "de"}, {});
        texts.countriesFlags = std::make_shared<CountriesInfo>();
        texts.countriesFlags->countries = Countries();
        texts.defaultFlag = Engine::Sprite::Create("flag_default", CountriesInfo::FLAG_SIZE);
        symbols.items = {{"EUR", "\xE2\x82\xAC", "EUR"}, {"USD", "$", "USD"}, {"GBP", "\xC2\xA3", "GBP"}};
    }
    void TearDown() override {
        // Drops the pointer to the debug member before the fixture goes away.
        Log::SetConfigSource({});
        InGameFixture::TearDown();
    }
    // Passes a configuration through the data manager's load handler, so the currency arrives by
    // the same call as a loaded one.
    void PlatformCurrency(const std::string& currency) {
        ConfigAppData config;
        config.platformCurrency = currency;
        Data()->OnAppConfigDataLoaded(config);
    }
    void PlayerSpeaks(const std::string& language) { Data()->GetPlayerData().language = language; }

    ErrorMonitorConfig debug{true, "debug"};
    Engine::Testing::EnvVar deviceLanguage{"LANGUAGE", "en"};
    LocalizationManager texts;
    CurrencySymbols symbols;
};

// With EUR as the platform currency, a request for USD gives the euro sign, unless the flag says
// that the server chose the code; then it gives "$". Other codes such as GBP are never swapped,
// and an unknown or empty code gives an empty text.
TEST_F(LocalizedAssetsTest, DollarsAndEurosStandForThePlatformCurrencyUnlessTheServerChoseThem) {
    const std::string euro = "\xE2\x82\xAC";
    // Before the configuration arrives every code stands for itself.
    EXPECT_EQ(symbols.GetSymbol("USD"), "$");
    PlatformCurrency("EUR");
    struct Case {
        const char* iso;
        bool byServer;
        std::string symbol;
        std::string raw;
    } cases[] = {
        {"USD", false, euro, "EUR"},
        {"USD", true, "$", "EUR"},  // the raw form never asks the server's
                                    // choice
        {"EUR", false, euro, "EUR"},
        {"GBP", false, "\xC2\xA3", "GBP"},
        {"XYZ", false, "", ""},
        {"", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.iso) + (c.byServer ? " by the server" : ""));
        EXPECT_EQ(symbols.GetSymbol(c.iso, c.byServer), c.symbol);
        EXPECT_EQ(symbols.GetSymbolRaw(c.iso), c.raw);
    }
    // The swap works in both directions and follows the latest configuration: EUR now stands for
    // USD.
    PlatformCurrency("USD");
    EXPECT_EQ(symbols.GetSymbol("EUR"), "$");
    EXPECT_EQ(CurrencySymbols::CheckRealCurrency("EUR"), "USD");
    // A code other than the two swapped ones passes through, even when the symbol table has no
    // entry for it.
    EXPECT_EQ(CurrencySymbols::CheckRealCurrency("GG"), "GG");
}

// Only the country part is compared, so "xx_BR" finds Brazil's flag, stored under "pt_BR". An
// unknown or empty code takes the default flag, and without a default the result is empty, so
// callers have to test it.
TEST_F(LocalizedAssetsTest, FlagsComeByCountryCodeWithTheDefaultForTheRest) {
    struct Case {
        const char* iso;
        const char* flag;
    } cases[] = {{"es_ES", "flag_ES"},
                 {"ES", "flag_ES"},
                 {"xx_BR", "flag_BR"},
                 {"", "flag_default"},
                 {"ZZ", "flag_default"}};
    for (const Case& c : cases) {
        std::optional<Engine::Sprite> flag = texts.GetCountryFlag(c.iso);
        ASSERT_TRUE(flag) << c.iso;
        EXPECT_EQ(flag->name, c.flag) << c.iso;
    }
    texts.defaultFlag.reset();
    EXPECT_FALSE(texts.GetCountryFlag("ZZ"));
}

TEST_F(LocalizedAssetsTest, PicturesFollowTheLanguageWithoutFallback) {
    Engine::Testing::LogCapture log;
    // No picture table has been set yet: the call returns nothing and logs an error instead of
    // failing on the null pointer.
    EXPECT_FALSE(texts.GetLocalizedImage("#TUTORIAL"));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "ERROR: No ImagesLocalization Object referenced!"));

    texts.ImagesLocalization = std::make_shared<ImagesLocalization>();
    // The entry has its Spanish and English pictures in that order and deliberately no French one.
    texts.ImagesLocalization->_allTranslations = {
        {"#TUTORIAL", Engine::Sprite::Create("tutorial_es", ImagesLocalization::IMAGE_SIZE),
         Engine::Sprite::Create("tutorial_en", ImagesLocalization::IMAGE_SIZE), std::nullopt}};
    struct Case {
        const char* language;
        bool lobby;
        const char* key;
        std::string sprite;  // empty: nothing
    } cases[] = {
        {"es", true, "#TUTORIAL", "tutorial_es"},
        {"en", true, "#TUTORIAL", "tutorial_en"},
        {"fr", true, "#TUTORIAL", ""},              // no French picture: nothing, not the English one
        {"de", true, "#TUTORIAL", ""},              // a language without pictures
        {"es", true, "#OTHER", ""},                 // a key without an entry
        {"es", false, "#TUTORIAL", "tutorial_en"},  // a mini-game in front: English
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.key);
        PlayerSpeaks(c.language);
        // The lobby flag outranks the player's language: with it off, a Spanish player gets the
        // English picture.
        manager->zuvIsOpen = c.lobby;
        std::optional<Engine::Sprite> picture = texts.GetLocalizedImage(c.key);
        // A missing picture is compared as an empty name, which lets one table hold both outcomes.
        EXPECT_EQ(picture ? picture->name : "", c.sprite);
    }
    const ImagesTranslations& entry = texts.ImagesLocalization->_allTranslations[0];
    EXPECT_EQ(entry.TranslationKey(), "#TUTORIAL");
    EXPECT_EQ(entry.EsTranslation()->name, "tutorial_es");
    EXPECT_FALSE(entry.FrTranslation());
}

// The chooser looks for the requested language, then for English, then returns the default. For a
// French player the first list gives "Hello", and the second, with neither language, gives the
// default or an empty text.
TEST_F(LocalizedAssetsTest, ServerTextsTakeTheLanguageThenEnglishThenTheDefault) {
    OutsideLocationChooser& chooser = texts.OutsideChooser();
    EXPECT_EQ(&chooser, &texts.OutsideChooser());  // made once
    const std::vector<Localization> both = {{"es", "Hola"}, {"en", "Hello"}};
    const std::vector<Localization> neither = {{"de", "Hallo"}, {"it", "Ciao"}};
    PlayerSpeaks("fr");
    EXPECT_EQ(chooser.Get(both), "Hello");
    EXPECT_EQ(chooser.Get(neither), "");
    // With two arguments the second is the default and the language is the player's; with three,
    // the second is the language and the third the default.
    EXPECT_EQ(chooser.Get(neither, "fallback"), "fallback");
    EXPECT_EQ(chooser.Get(both, "es", "x"), "Hola");
    EXPECT_EQ(chooser.Get(both, "de", "x"), "Hello");
    EXPECT_EQ(chooser.GetbyISO(neither, "it", "x"), "Ciao");
    // Without a default argument, a miss returns the empty value of the requested type: an empty
    // text here, 0 for the integer further down.
    EXPECT_EQ(chooser.GetbyISO<std::string>(neither, "fr"), "");
    // When a language appears twice, the earlier entry wins.
    EXPECT_EQ(chooser.Get({{"en", "first"}, {"en", "second"}}), "first");
    // An entry's text is not a number: the caller's default.
    EXPECT_EQ(chooser.Get(both, "es", 7), 7);
    EXPECT_EQ(chooser.GetbyISO<int>(both, "es"), 0);
    PlayerSpeaks("es");
    EXPECT_EQ(chooser.Get(both), "Hola");
    // The analytics form ignores the player's Spanish and takes the English text, so reports do
    // not vary with the language. Without an English entry it gives a fixed word.
    EXPECT_EQ(chooser.GetForAnalitics(both), "Hello");
    EXPECT_EQ(chooser.GetForAnalitics({}), "UnKnown");
    EXPECT_EQ(chooser.GetForAnalitics(neither), "UnKnown");
}

// ---------------------------------------------------------------- the shipped assets

class ShippedLocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConfigSource([this] { return &debug; });
    }
    void TearDown() override { Log::SetConfigSource({}); }
    ErrorMonitorConfig debug{true, "debug"};
};

TEST_F(ShippedLocalizationTest, TheAssetsLoadWholeAndCarryWhatTheAppAsksFor) {
    Engine::Testing::LogCapture log;
    std::shared_ptr<LocalizationManager> texts = LocalizationManager::LoadFromAssets();
    // Loading reports problems through the log and does not throw, so an empty error log is the
    // proof that each asset was read.
    EXPECT_EQ(log.Errors(), 0) << log.All();
    EXPECT_EQ(texts->fallbackISO, "en_GB");
    ASSERT_TRUE(texts->defaultFlag);

    ASSERT_TRUE(texts->Localization);
    for (const char* code : {"es", "en", "fr"}) {
        const auto& codes = texts->Localization->LanguageCodes;
        EXPECT_NE(std::find(codes.begin(), codes.end(), code), codes.end()) << code;
    }

    ASSERT_TRUE(texts->countriesFlags);
    ASSERT_FALSE(texts->countriesFlags->countries.empty());
    std::set<std::string> parts;
    for (const Country& country : texts->countriesFlags->countries) {
        SCOPED_TRACE(country.fullISO);
        // Two letters, an underscore and two letters make five characters, the layout that cutting
        // off the first three relies on.
        EXPECT_EQ(country.fullISO.size(), 5u);
        // Inserting into the set fails on a repeated country part. Lookups by country code could
        // not tell two such entries apart.
        EXPECT_TRUE(parts.insert(std::string(country.CountryPart())).second) << "one country per code";
        EXPECT_EQ(country.countryFlag.name, "flag_" + std::string(country.CountryPart()));
        // The Spanish name is stored twice, so both copies have to agree.
        EXPECT_EQ(country.countryName, country.translations.es);
        const Translations& t = country.translations;
        for (const std::string* name :
             {&t.de, &t.es, &t.fr, &t.ja, &t.it, &t.br, &t.pt, &t.nl, &t.hr, &t.fa, &t.en})
            EXPECT_FALSE(name->empty());
    }

    ASSERT_TRUE(texts->currencySymbols);
    // Passing true asks for the code's own symbol, without the swap to the platform currency, so
    // each entry is checked for itself.
    for (const char* iso : {"EUR", "USD"})
        EXPECT_FALSE(texts->currencySymbols->GetSymbol(iso, true).empty()) << iso;

    ASSERT_TRUE(texts->ImagesLocalization);
    // A missing picture has no fallback to another language, so each tutorial key needs one in all
    // three languages.
    for (const char* key :
         {"#CUSTOMIZATION_TUTORIAL_FIRST", "#CUSTOMIZATION_TUTORIAL_SECOND", "#CUSTOMIZATION_TUTORIAL_THIRD"})
        for (const char* language : {"es", "en", "fr"})
            EXPECT_TRUE(texts->ImagesLocalization->GetImageTranslated(key, language))
                << key << " " << language;
}

TEST_F(ShippedLocalizationTest, AnUnreadableAssetIsLoggedAndLeftEmpty) {
    Engine::Testing::ScratchFolder scratch;
    // The JSON stops inside its array, so the file can be read but not parsed. The second file is
    // never written, which covers the other failure.
    scratch.Write("Localization/Countries.json", "{\"countries\": [");
    Engine::BuildSettings::SetAssetsPathForTests(scratch.Path().string());
    Engine::Testing::LogCapture log;
    std::shared_ptr<CountriesInfo> countries = CountriesInfo::LoadFromAsset("Localization/Countries.json");
    std::shared_ptr<CurrencySymbols> symbols = CurrencySymbols::LoadFromAsset("Localization/Missing.json");
    // The assets path is process-wide and is put back before the checks, so a failure among them
    // cannot leave it pointing at the scratch folder.
    Engine::BuildSettings::SetAssetsPathForTests(std::nullopt);
    // Both loaders return an object with an empty list, not a null pointer, and the log tells an
    // invalid file from an unreadable one.
    EXPECT_TRUE(countries->countries.empty());
    EXPECT_TRUE(symbols->items.empty());
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "Localization/Countries.json is not valid"));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "Localization/Missing.json cannot be read"));
}

}  // namespace
