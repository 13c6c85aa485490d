/*
 * Checks the manager declared in Code/UI with no app running and no table loaded: how it answers
 * for a key, whose language it takes and how its chooser picks from a list of texts.
 */
#include "Code/UI/LocalizationManager.h"

#include <gtest/gtest.h>

#include "Tests/Support/EnvVar.h"

namespace VEDErire {
namespace {

TEST(LocalizationManagerTest, KeysStandForTheirTextUntilTheTableExists) {
    LocalizationManager localization;
    EXPECT_EQ(localization.GetLocalizedText("#ERROR_GENERAL"), "#ERROR_GENERAL");
    // Upper case is applied to the key as well, since the key stands in for the text.
    EXPECT_EQ(localization.GetLocalizedText("#Warning", true), "#WARNING");
}

TEST(LocalizationManagerTest, ThePlayersLanguageIsTheDevicesUntilOneIsChosen) {
    // Removed so that a value set on the machine cannot compete with LC_ALL.
    Engine::Testing::EnvVar language("LANGUAGE", std::nullopt);
    Engine::Testing::EnvVar all("LC_ALL", "fr_FR.UTF-8");
    LocalizationManager localization;
    EXPECT_EQ(localization.GetPlayerLanguageCode(), "fr");
    int changes = 0;
    localization.OnPlayerLanguageChanged.Add([&] { ++changes; });
    localization.SetPlayerLanguageCode("ES");
    // The code is kept in small letters, so this repeats ES and announces nothing.
    localization.SetPlayerLanguageCode("es");
    EXPECT_EQ(localization.GetPlayerLanguageCode(), "es");
    EXPECT_EQ(changes, 1);
    localization.SetPlayerLanguageCode("");
    EXPECT_EQ(localization.GetPlayerLanguageCode(), "fr");
}

TEST(LocalizationManagerTest, TheChooserTakesThePlayersLanguageThenEnglishThenNothing) {
    LocalizationManager localization;
    localization.SetPlayerLanguageCode("es");
    const OutsideLocationChooser& chooser = localization.OutsideChooser();
    // Codes match in either case, and the player's language wins over an earlier entry.
    EXPECT_EQ(chooser.Get({{"en", "Hello"}, {"ES", "Hola"}}), "Hola");
    EXPECT_EQ(chooser.Get({{"fr", "Salut"}, {"en", "Hello"}}), "Hello");
    EXPECT_EQ(chooser.Get({{"fr", "Salut"}}), "");
    EXPECT_EQ(chooser.Get({}), "");
}

}  // namespace
}  // namespace VEDErire
