/*
 * Checks which text the static lookups of Localization pick, first with an app manager whose
 * player speaks French and then with no manager at all. Both settings use the same two tables, so
 * a difference in the answer comes from the manager and not from the data. The fixture also turns
 * debug reports on, because the deprecation warnings are looked for in the run's log.
 */
#include "Code/Core/Localization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Tests/Code/UI/InGameFixture.h"
#include "Tests/Support/FrameRunner.h"

using namespace VEDErire;

namespace {

const std::vector<Localization> TITLE{{"es", "Hola"}, {"en", "Hello"}, {"fr", "Salut"}};
const std::vector<Localization> NO_ENGLISH{{"es", "Hola"}};

// The app manager's text service, with the player speaking French.
class LocalizationTest : public Tests::InGameFixture {
protected:
    void SetUp() override {
        InGameFixture::SetUp();
        Log::SetConfigSource([this] { return &debug; });
        LoadScreen();
        manager->zuvIsOpen = true;
        Data()->GetPlayerData().language = "fr";
    }
    void TearDown() override {
        // The source captured this fixture and points at its debug field, so it is dropped before
        // the fixture goes away.
        Log::SetConfigSource({});
        InGameFixture::TearDown();
    }

    ErrorMonitorConfig debug{true, "debug"};
};

}  // namespace

TEST_F(LocalizationTest, TheOldEntryPointsAnswerAsTheOutsideChooserAndSayTheyAreDeprecated) {
    EXPECT_EQ(Localization::GetText(TITLE), "Salut");
    EXPECT_TRUE(run.Logged(Engine::LogType::Warning,
                           "GetText is deprecated, use "
                           "[localizationManager.outsideChooser.Get<string>] instead"));
    // The Spanish text is not taken in place of the French one: a miss gives an empty string.
    EXPECT_EQ(Localization::GetText(NO_ENGLISH), "");
    EXPECT_EQ(Localization::GetText({}), "");

    // Analytics always take the English text.
    EXPECT_EQ(Localization::GetTextWithFallbackISO(TITLE), "Hello");
    EXPECT_TRUE(run.Logged(Engine::LogType::Warning,
                           "GetTextWithFallbackISO is deprecated, use "
                           "[localizationManager.outsideChooser.GetForAnalitics] instead"));
    // Here a miss gives a fixed word instead of an empty string.
    EXPECT_EQ(Localization::GetTextWithFallbackISO(NO_ENGLISH), "UnKnown");
    EXPECT_EQ(TITLE[2].container(), "Salut");
}

TEST(LocalizationWithoutApp, BeforeTheAppManagerExistsTheEnglishTextIsTaken) {
    Tests::FrameRunner run;
    // With a manager present the player's language would decide, and the English answers below
    // would prove nothing.
    ASSERT_EQ(ZUVManager::Instance(), nullptr);
    EXPECT_EQ(Localization::GetText(TITLE), "Hello");
    EXPECT_EQ(Localization::GetText(NO_ENGLISH), "");
    EXPECT_EQ(Localization::GetTextWithFallbackISO(TITLE), "Hello");
    EXPECT_EQ(Localization::GetTextWithFallbackISO(NO_ENGLISH), "UnKnown");
}
