/*
 * Checks the look files, which give the screens their text styles, colours, experience ranks, play
 * sections and templates. One test loads the shipped files and makes sure that the names the
 * screens look up are really there. Another group points the asset path at a scratch folder and
 * shows that a missing or broken file gives an empty look instead of an error. The last test
 * covers the plain template that stands in where there is no art.
 */
#include "Code/UI/Utilities/LookSetups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/UI/Utilities/AppCommonConfig.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/Utilities/ExpDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Settings/BuildSettings.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ScratchFolder.h"

using namespace VEDErire;

namespace {

// The styles the screens ask for by name, and the other names of the style constants.
const std::vector<std::string> STYLE_NAMES = {"Blocked Prize",
                                              "Money Prize",
                                              "GG Prize",
                                              "Star Prize",
                                              "Money Entry Fee",
                                              "GG Entry Fee",
                                              "Star Entry Fee",
                                              "Video Entry Fee",
                                              "Blocked Video Entry Fee",
                                              "Bronze Level",
                                              "Silver Level",
                                              "Gold Level",
                                              "zUvGamer Level",
                                              "Video Timer",
                                              "Money Timer",
                                              "GG Timer",
                                              "Star Timer",
                                              "Black Grey Outline",
                                              "Black Orange Outline",
                                              "Black Green Outline",
                                              "Unchecked Level",
                                              "Unchecked Multiplier",
                                              "Unchecked Score",
                                              "Match Title",
                                              "Blocked Match Title",
                                              "Blue Button",
                                              "Blocked Button",
                                              "Normal Profile Info",
                                              "Gold Profile Info",
                                              "Blocked Event Title",
                                              "Green League Button",
                                              "Blue League Button"};

TEST(LookSetupsTest, TheShippedLooksHoldEveryNameTheScreensUse) {
    auto styles = TextStyles::LoadFromAsset(TextStyles::ASSET_PATH);
    for (const std::string& name : STYLE_NAMES) {
        int found = 0;
        // The comparison adds 0 or 1, so found counts the matches. A name has to occur exactly
        // once: a missing style and a doubled one both fail here.
        for (const TextStyle& style : styles->Styles) found += style.Name == name;
        EXPECT_EQ(found, 1) << name;
    }

    auto config = CommonConfig::LoadFromAsset(CommonConfig::ASSET_PATH);
    // Each colour name must have one entry, and that entry needs a text colour and a left cell
    // panel sprite as well; a bare name is not enough.
    for (const char* name :
         {AppCommonConfig::GREEN, AppCommonConfig::BLUE, AppCommonConfig::PINK, AppCommonConfig::YELLOW,
          AppCommonConfig::GREY, AppCommonConfig::LIGHT_BLUE, AppCommonConfig::DARK_GREEN,
          AppCommonConfig::BROWN, AppCommonConfig::PURPLE, AppCommonConfig::NONE}) {
        int found = 0;
        for (const PlayColor& color : config->Colors)
            if (color.Name == name) {
                ++found;
                EXPECT_TRUE(color.TextColor) << name;
                EXPECT_FALSE(color.BgCellPanelLeft.name.empty()) << name;
            }
        EXPECT_EQ(found, 1) << name;
    }
    ASSERT_FALSE(config->Backgrounds.empty());
    // Only the first background is required to have an animated template.
    EXPECT_TRUE(config->Backgrounds.front().AnimatedBackground);
    EXPECT_FALSE(config->PlayerLevels.empty());

    auto exp = ExpDatabase::LoadFromAsset(ExpDatabase::ASSET_PATH);
    ASSERT_GE(exp->m_experienceRanks.size(), 6u);
    // The ranks must not fall from one entry to the next; equal neighbours would pass.
    EXPECT_TRUE(std::is_sorted(exp->m_experienceRanks.begin(), exp->m_experienceRanks.end()));
    // Ranks and shields are separate lists, so equal lengths are what gives every rank a shield.
    EXPECT_EQ(exp->m_shields.size(), exp->m_experienceRanks.size());

    auto play = PlaySetup::LoadFromAsset(PlaySetup::ASSET_PATH);
    EXPECT_TRUE(play->playSectionTemplate);
    ASSERT_FALSE(play->playSectionSetup.empty());
    // Searching backwards from position 0 can only match at the very start, so the result is 0
    // exactly when the title begins with '#'. An empty title fails too.
    for (const PlaySectionSetup& section : play->playSectionSetup)
        EXPECT_EQ(section.localizableTitle.rfind('#', 0), 0u) << section.localizableTitle;
    auto history = GameHistorySetup::LoadFromAsset(GameHistorySetup::ASSET_PATH);
    EXPECT_TRUE(history->GameSectionPrefab);
    EXPECT_EQ(history->Setup.size(), 3u);

    auto cells = CellColorSetup::LoadFromAsset(CellColorSetup::ASSET_PATH);
    // The two name colours must differ, or the first place would look like the rest.
    EXPECT_NE(cells->FirstName, cells->DefaultName);
    EXPECT_FALSE(cells->StrokePink.empty());
    auto bands = LeagueBandSetup::LoadFromAsset(LeagueBandSetup::ASSET_PATH);
    EXPECT_FALSE(bands->_playertRight.name.empty());
}

class DamagedLooksTest : public ::testing::Test {
protected:
    // Every load in these tests resolves against the scratch folder, so the shipped files cannot
    // answer for a missing one.
    void SetUp() override { Engine::BuildSettings::SetAssetsPathForTests(folder.Path().string()); }
    // The path is global to the process; clearing it lets later tests find the shipped files
    // again.
    void TearDown() override { Engine::BuildSettings::SetAssetsPathForTests(std::nullopt); }

    Engine::Testing::ScratchFolder folder;
};

TEST_F(DamagedLooksTest, ADamagedOrMissingFileGivesAnEmptyLook) {
    // The text breaks off inside a string, so it cannot be parsed as a whole. Three different
    // looks read the same file, and none may keep a half-read entry.
    folder.Write("Looks/Broken.json", "{\"Styles\": [ {\"Name\": \"Money");
    EXPECT_TRUE(TextStyles::LoadFromAsset("Looks/Broken.json")->Styles.empty());
    EXPECT_TRUE(CommonConfig::LoadFromAsset("Looks/Broken.json")->Colors.empty());
    EXPECT_TRUE(ExpDatabase::LoadFromAsset("Looks/Broken.json")->m_experienceRanks.empty());
    // These files are never written, and the result is still an object that can be used, not a
    // null pointer.
    EXPECT_TRUE(PlaySetup::LoadFromAsset("Looks/Missing.json")->playSectionSetup.empty());
    EXPECT_FALSE(GameHistorySetup::LoadFromAsset("Looks/Missing.json")->GameSectionPrefab);
    // A single colour has no empty state to fall back to, so it comes out white.
    EXPECT_EQ(CellColorSetup::LoadFromAsset("Looks/Missing.json")->FirstName, Engine::Color::White());
}

TEST_F(DamagedLooksTest, AnUnreadableColourIsWhite) {
    // G is not a hexadecimal digit, which spoils the first colour while the file itself remains
    // valid JSON.
    folder.Write(
        "Looks/Colours.json",
        R"({"Colors": [{"Name": "green", "TextColor": "#12345G"}, {"Name": "blue", "TextColor": "#0000FF"}]})");
    auto config = CommonConfig::LoadFromAsset("Looks/Colours.json");
    // The entry with the bad colour is kept. Asserting the count first also guards the indexing
    // below.
    ASSERT_EQ(config->Colors.size(), 2u);
    EXPECT_EQ(config->Colors[0].TextColor->GetValue(), Engine::Color::White());
    // Six digits carry no alpha, so the colour is opaque: 00, 00 and FF become 0, 0 and 1.
    EXPECT_EQ(config->Colors[1].TextColor->GetValue(), (Engine::Color{0, 0, 1, 1}));
    // Sprites the file leaves out stay empty.
    EXPECT_TRUE(config->Colors[1].HotMatchesBg.name.empty());
}

// A look's name is for the code: without art its template is a plain box that draws no words.
TEST(LookPlaceholderTest, ATemplateWithoutArtIsAPlainBox) {
    Tests::FrameRunner run;
    // Gives the object instantiated below a scene to live in.
    run.LoadScene("Looks", [](Engine::Scene&) {});
    Engine::Template background = LookSetups::PlaceholderTemplate("Paris background");
    ASSERT_TRUE(background);
    Engine::GameObject* made = Engine::Instantiate(background);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->GetComponentInChildren<Engine::Image>(), nullptr);
    // The argument true includes inactive children, so a hidden text would be found as well.
    EXPECT_EQ(made->GetComponentInChildren<Engine::Text>(true), nullptr);
    // An empty name asks for no template at all, so what comes back is empty and not a nameless
    // box.
    EXPECT_FALSE(LookSetups::PlaceholderTemplate(""));
}

}  // namespace
