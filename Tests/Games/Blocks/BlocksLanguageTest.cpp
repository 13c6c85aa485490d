// The block puzzle's own tag table (its XML texts read safely), the option screens and the rating stars.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Device/Device.h"
#include "Engine/UI/Text.h"
#include "Games/Blocks/Screens/OptionScreens.h"
#include "Games/Blocks/Screens/TagLocalization.h"
#include "Tests/Games/Blocks/BlocksScreensFixture.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/UiDriver.h"

namespace {

using QNU::UIController;
using QNU::Localization::LocalizationExtentions;
using QNU::Localization::LocalizationManager;
using QNU::Localization::LocalizedLanguage;
using QNU::Localization::ReadTagTable;
using Table = std::map<std::string, std::string>;

// Runs ReadTagTable on small XML texts and compares the table it returns and whether an error was
// logged. A refused or broken text must give an empty table, not a partial one: the damaged case
// holds a complete first entry, "One", and still expects nothing back.
TEST(BlocksTagFileTest, TagFilesAreReadWithoutExpandingEntitiesOrFetchingAnything) {
    struct Case {
        const char* what;
        const char* xml;
        Table table;
        // True when an error naming "test.xml" must be in the log. The false cases matter as much:
        // a repeated name, an unexpanded entity and an unloaded DTD must pass without an error.
        bool logged;
    };
    // An entity reference drops out of the value, so "x&big;y" reads as "xy", with neither
    // "EXPANDED" nor the reference text in it. Elements other than string add no entry, and a
    // repeated name keeps its first text.
    const Case cases[] = {
        {"plain",
         R"(<r><string name="a" text="One"/><string name="b" text="Two {0}"/><other name="c" text="x"/></r>)",
         {{"a", "One"}, {"b", "Two {0}"}},
         false},
        {"each name once",
         R"(<r><string name="a" text="first"/><string name="a" text="second"/></r>)",
         {{"a", "first"}},
         false},
        {"an internal entity stays unexpanded",
         R"(<!DOCTYPE r [<!ENTITY big "EXPANDED">]><r><string name="a" text="x&big;y"/><string name="b" text="ok"/></r>)",
         {{"a", "xy"}, {"b", "ok"}},
         false},
        {"an external entity is refused",
         R"(<!DOCTYPE r [<!ENTITY ext SYSTEM "file:///etc/hostname">]><r><string name="a" text="&ext;"/></r>)",
         {},
         true},
        {"an external DTD is not loaded",
         R"(<!DOCTYPE r SYSTEM "http://127.0.0.1:9/tags.dtd"><r><string name="a" text="safe"/></r>)",
         {{"a", "safe"}},
         false},
        {"damaged", R"(<r><string name="a" text="One"/><string name=)", {}, true},
        {"empty", "", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The capture is made inside the loop, so an error logged by one case cannot satisfy the
        // check of the next.
        Engine::Testing::LogCapture log;
        EXPECT_EQ(ReadTagTable(c.xml, "test.xml"), c.table);
        EXPECT_EQ(log.Has(Engine::LogType::Error, "test.xml"), c.logged);
    }
}

class BlocksLanguageTest : public Tests::BlocksScreensTest {};

// Feeds three player languages through the same manager, then picks French by hand. What a tag
// lookup returns and what a label shows are checked apart, because with English the lookup gives
// "OK" while the label keeps the text it had.
TEST_F(BlocksLanguageTest, ThePlayersLanguageChoosesTheTableAndEnglishKeepsTheScenesOwnTexts) {
    UIController* stack = Build();
    (void)stack;
    LocalizationManager* table = LocalizationManager::Existing();
    ASSERT_NE(table, nullptr);
    auto* label = Engine::GameObject::CreateUI("Label")->AddComponent<Engine::Text>();
    label->SetText("Scene text");
    // The follower sits on the label's own object and names the tag whose text the label takes
    // when the language changes.
    auto* follower = label->gameObject()->AddComponent<QNU::Localization::LocalizedText>();
    follower->txtTag = "txtOk";

    struct Case {
        const char* player;
        // The language code the manager must settle on. "de" is not among the enabled languages,
        // so it ends at "EN".
        const char* chosen;
        bool changed;
        const char* ok;
        const char* label;
    };
    // Spanish changes the language and the label turns to "Aceptar". English fills the table but
    // leaves the label alone. German falls back to "EN" without filling the table, so txtOk gives
    // an empty string and the label again keeps "Scene text".
    for (const Case& c :
         {Case{"es", "ES", true, "Aceptar", "Aceptar"}, Case{"en", "EN", false, "OK", "Scene text"},
          Case{"de", "EN", false, "", "Scene text"}}) {
        SCOPED_TRACE(c.player);
        // The three passes share one manager and one label, so the flags, the tags and the text
        // are put back by hand. Without this the German pass could find texts loaded by the
        // English one and miss that its own table stays empty.
        table->hasInitialised = false;
        table->hasLanguageChanged = false;
        table->localizedTags.clear();
        label->SetText("Scene text");
        Texts(c.player);
        EXPECT_TRUE(table->isLocalizationSupported);
        EXPECT_EQ(table->currentLanaguage.languageCode, c.chosen);
        EXPECT_EQ(table->hasLanguageChanged, c.changed);
        EXPECT_EQ(table->GetTextWithTag("txtOk"), c.ok);
        EXPECT_EQ(label->text(), c.label);
        EXPECT_EQ(table->EnabledLanguageCount(), 3);
    }
    // A language that matched nothing stores nothing.
    EXPECT_EQ(Engine::Preferences::GetString("currentLang"), "EN");

    // The player's pick replaces the table at once and the followers take it.
    const LocalizedLanguage french = table->allLocalizedLanaguages[2];
    // The French text for txtOk is "OK", the same as the English one, so the label alone proves
    // just that the follower was updated from "Scene text". The "Non" for txtNo proves that the
    // table is now French.
    table->SetLocalizedLanguage(french);
    EXPECT_EQ(label->text(), "OK");
    EXPECT_EQ(table->GetTextWithTag("txtNo"), "Non");
    EXPECT_EQ(Engine::Preferences::GetString("currentLang"), "FR");
    // An unknown tag gives an empty string, not the tag's name.
    EXPECT_EQ(table->GetTextWithTag("noSuchTag"), "");
}

TEST_F(BlocksLanguageTest, FormattedTextsTakeTheValuesThatAreGiven) {
    Build();
    LocalizationManager* table = LocalizationManager::Existing();
    // The whole table is replaced, so the results depend on these two patterns and not on any
    // loaded language.
    table->localizedTags = {{"pair", "{0} of {1}"}, {"day", "Day {0}"}};
    struct Case {
        const char* tag;
        const char* first;
        const char* second;
        const char* shown;
    };
    // An empty value counts as not given, and the next one moves up: "Day {0}" with "" and "9"
    // becomes "Day 9". With both empty the pattern comes back untouched, and a missing tag gives
    // an empty string whatever the values are.
    for (const Case& c :
         {Case{"pair", "3", "7", "3 of 7"}, Case{"day", "4", "", "Day 4"}, Case{"day", "", "9", "Day 9"},
          Case{"day", "", "", "Day {0}"}, Case{"missing", "1", "2", ""}}) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(LocalizationExtentions::FormattedTextWithTag(c.tag, c.first, c.second), c.shown);
    }
}

// Starts the settings screen under two opposite sets of conditions, so that all four optional rows
// are seen both shown and hidden.
TEST_F(BlocksLanguageTest, TheSettingsShowOnlyTheRowsTheSettingsAllowAndTheVersion) {
    struct Case {
        bool consent;
        bool support;
        bool vibration;
        int languages;
    };
    UIController* stack = Build();
    for (const Case& c : {Case{false, true, false, 3}, Case{true, false, true, 1}}) {
        SCOPED_TRACE(c.languages);
        // A fresh screen: its rows are decided when it starts.
        Engine::GameObject* fresh = QNU::SettingsScreen::PlaceholderTemplate();
        fresh->transform()->SetParent(stack->UICanvas->transform(), false);
        // The stack must point at the new screen before it is activated, since the activation and
        // the lookup below both go through stack->settingScreen.
        stack->settingScreen = fresh;
        if (c.consent) Engine::Preferences::SetInt("ConsentRequired", 1);
        QNU::ScreenSettings::Current().enableSupportURL = c.support;
        QNU::ScreenSettings::Current().enableVibrations = c.vibration;
        Texts("en");
        LocalizationManager* table = LocalizationManager::Existing();
        // The list is shortened after Texts has run and before the screen starts. With 3 languages
        // the language button shows; with 1 there is nothing to choose and it is hidden.
        table->allLocalizedLanaguages.resize(static_cast<std::size_t>(c.languages));
        QNU::UIExtentions::Activate(stack->settingScreen.Get(), true);
        run.Steps(2);
        auto* settings = stack->settingScreen->GetComponent<QNU::SettingsScreen>();
        EXPECT_EQ(settings->dataSettingsOption->activeSelf(), c.consent);
        EXPECT_EQ(settings->supportButton->activeSelf(), c.support);
        EXPECT_EQ(settings->vibrationToggleButton->activeSelf(), c.vibration);
        EXPECT_EQ(settings->selectLanguageButton->activeSelf(), c.languages > 1);
        EXPECT_EQ(settings->txtVersion->text(), "Version : " + Engine::Device::AppVersion());
        // The consent key is written just for the case that needs it, so it is removed here to
        // keep it from reaching later tests.
        Engine::Preferences::DeleteKey("ConsentRequired");
        QNU::UIExtentions::Deactivate(fresh);
        table->hasInitialised = false;
    }
}

// Follows the settings buttons: two that open an address after a short delay and one that moves on
// to the language selection, where a pick must update the marks and the texts together.
TEST_F(BlocksLanguageTest, TheSupportAndPrivacyAddressesOpenAMomentLater) {
    UIController* stack = Build();
    QNU::ScreenSettings::Current().supportURL = "https://support.example/blocks";
    QNU::ScreenSettings::Current().privacyPolicyURL = "https://privacy.example/blocks";
    QNU::UIExtentions::Activate(stack->settingScreen.Get(), true);
    run.Steps(2);
    auto* settings = stack->settingScreen->GetComponent<QNU::SettingsScreen>();
    settings->OnSupportButtonPressed();
    // Checked straight after the press, before time moves on: the address must not open within the
    // press itself.
    EXPECT_TRUE(Engine::Browser::opened().empty());
    run.RunFor(0.3);
    settings->OnPrivacyPolicyButtonPressed();
    run.RunFor(0.3);
    // Comparing the whole list checks the order as well, and that neither press opened its address
    // twice.
    EXPECT_EQ(Engine::Browser::opened(),
              (std::vector<std::string>{"https://support.example/blocks", "https://privacy.example/blocks"}));
    // The language button leaves the settings for the selection, which lists every language.
    Texts("es");
    settings->OnSelectLanguageButtonPressed();
    run.RunFor(0.4);
    EXPECT_EQ(stack->Peek(), "SelectLangauge");
    EXPECT_FALSE(stack->settingScreen->activeSelf());
    auto* selection = stack->lanagueSelectionScreen->GetComponent<QNU::LangaugeSelection>();
    // The reads below index children 0 to 2, so a different count has to stop the test here.
    ASSERT_EQ(selection->content->childCount(), 3);
    std::vector<std::string> names;
    std::vector<bool> active;
    for (int i = 0; i < 3; ++i) {
        auto* button = selection->content->GetChild(i)->gameObject()->GetComponent<QNU::LanguageButton>();
        names.push_back(button->gameObject()->name());
        active.push_back(button->isActiveLangauge);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"EnglishLanguage", "SpanishLanguage", "FrenchLanguage"}));
    // Spanish is marked because Texts("es") ran before the selection opened.
    EXPECT_EQ(active, (std::vector<bool>{false, true, false}));
    // Picking English moves the check mark.
    selection->content->GetChild(0)
        ->gameObject()
        ->GetComponent<QNU::LanguageButton>()
        ->OnLanagueButtonPressed();
    EXPECT_TRUE(
        selection->content->GetChild(0)->gameObject()->GetComponent<QNU::LanguageButton>()->isActiveLangauge);
    // The new choice is read from its flag, the old one from its check mark object, so both the
    // state and the picture must follow the pick.
    EXPECT_FALSE(selection->content->GetChild(1)
                     ->gameObject()
                     ->GetComponent<QNU::LanguageButton>()
                     ->imgCheckMark->activeSelf());
    EXPECT_EQ(LocalizationManager::Existing()->GetTextWithTag("txtOk"), "OK");
}

// The ten indices are half stars, and touching index i rates (i + 1) / 2: index 3 gives 2.0 and
// fills 0 to 3. Touching index 1 afterwards gives 1.0 and must empty 2 and 3 again.
TEST_F(BlocksLanguageTest, StarsFillUpToTheTouchedHalfAndEmptyAfterIt) {
    UIController* stack = Build();
    QNU::UIExtentions::Activate(stack->reviewScreen.Get(), true);
    run.Steps(2);
    auto* review = stack->reviewScreen->GetComponent<QNU::ReviewAppScreen>();
    auto* stars = stack->reviewScreen->GetComponentInChildren<QNU::SelectRatingStars>();
    ASSERT_NE(stars, nullptr);
    auto filled = [&] {
        std::vector<bool> out;
        for (int i = 0; i < 10; ++i) out.push_back(stars->IsFilled(i));
        return out;
    };
    EXPECT_EQ(review->currentRating, 0);
    stars->ProcessStar(3);
    EXPECT_EQ(review->currentRating, 2.0f);
    EXPECT_EQ(filled(),
              (std::vector<bool>{true, true, true, true, false, false, false, false, false, false}));
    stars->ProcessStar(1);
    EXPECT_EQ(review->currentRating, 1.0f);
    EXPECT_EQ(filled(),
              (std::vector<bool>{true, true, false, false, false, false, false, false, false, false}));
}

TEST_F(BlocksLanguageTest, ASubmittedRatingOpensTheStoreOnlyFromTheNeededRating) {
    QNU::ScreenSettings::Current().applicationIdentifier = "com.example.blocks";
    QNU::ScreenSettings::Current().minRatingToNavigateToStore = 4;
    UIController* stack = Build();
    struct Case {
        int star;
        // Chooses the address to open: 0 gives the Google Play page built from
        // applicationIdentifier, 1 gives amazonReviewURL.
        int store;
        std::vector<std::string> opened;
    };
    // With a minimum of 4, half star 5 rates 3.0 and opens nothing, 7 rates exactly 4.0 and is
    // enough, and 9 rates 5.0.
    const Case cases[] = {
        {5, 0, {}},
        {7, 0, {"https://play.google.com/store/apps/details?id=com.example.blocks"}},
        {9, 1, {"https://amazon.example/blocks"}},
    };
    QNU::ScreenSettings::Current().amazonReviewURL = "https://amazon.example/blocks";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.star);
        // Opened addresses and the AppRated key outlive a pass, so both are cleared before the
        // next rating.
        Engine::Browser::Clear();
        Engine::Preferences::DeleteKey("AppRated");
        QNU::ScreenSettings::Current().currentAndroidStore = c.store;
        QNU::UIExtentions::Activate(stack->reviewScreen.Get(), true);
        run.Steps(2);
        auto* review = stack->reviewScreen->GetComponent<QNU::ReviewAppScreen>();
        auto* stars = stack->reviewScreen->GetComponentInChildren<QNU::SelectRatingStars>();
        // The same screen is shown again in each pass, so the stars filled by the previous rating
        // are emptied first.
        for (int i = 0; i < 10; ++i) stars->Empty(i);
        stars->ProcessStar(c.star);
        review->OnSubmitButtonPressed();
        EXPECT_FALSE(stack->reviewScreen->activeSelf());
        run.RunFor(0.3);
        EXPECT_EQ(Engine::Browser::opened(), c.opened);
        // The rating is remembered just when a store address was opened. A low rating closes the
        // screen too but leaves no AppRated key.
        EXPECT_EQ(Engine::Preferences::HasKey("AppRated"), !c.opened.empty());
    }
}

}  // namespace
