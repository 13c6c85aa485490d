/*
 * Checks how the look component turns names, cities, levels and currencies into colours, sprites
 * and formatted amounts. The fixture gives it a small configuration with known values, so each
 * lookup can be told apart by a sprite name or a colour. Amount tests also fix the player's
 * language and the device culture, because symbols and decimal signs depend on the surroundings.
 * The last test leaves that configuration aside and checks how UIManager finds the components on
 * its own object.
 */
#include "Code/UI/Utilities/AppCommonConfig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Code/Core/Log.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/UI/InGameFixture.h"
#include "Tests/Code/UI/Utilities/DeviceCulture.h"
#include "Tests/Support/LogCapture.h"

using namespace VEDErire;

namespace {

// The channels also fix the hex strings expected below: 0.25, 0.75 and 0.5 times 255 round to 64,
// 191 and 128, which is "40BF80".
constexpr Engine::Color GREEN_TEXT = {0.25f, 0.75f, 0.5f, 1};
constexpr Engine::Color BLUE_TEXT = {0.2f, 0.4f, 1, 1};
// The half alpha shows that transparency reaches the tag: it becomes the final "80" in "FF66CC80".
constexpr Engine::Color PINK_TEXT = {1, 0.4f, 0.8f, 0.5f};

// The sprite's name serves as a marker, since two entries may share the same colour name.
PlayColor Colour(const std::string& name, Engine::Color text, const std::string& cellSprite) {
    PlayColor color;
    color.Name = name;
    color.BgCellPanelLeft = Engine::Sprite::Create(cellSprite, {10, 10});
    color.TextColor = std::make_shared<SO::SO_ColorVariable>();
    color.TextColor->SetValue(text);
    return color;
}

// The look over a running app manager, whose localization gives the currency symbols.
class AppCommonConfigTest : public Tests::InGameFixture {
protected:
    void SetUp() override {
        // The base set-up and the screen come first, as the label below is attached to the canvas.
        InGameFixture::SetUp();
        LoadScreen();
        auto config = std::make_shared<CommonConfig>();
        // "green" is listed twice with different sprites and colours, to show that the first entry
        // wins.
        config->Colors = {Colour("green", GREEN_TEXT, "first green"), Colour("blue", BLUE_TEXT, "blue"),
                          Colour("pink", PINK_TEXT, "pink"),
                          Colour("dark_green", {0, 0.3f, 0, 1}, "dark green"),
                          Colour("green", {0, 1, 0, 1}, "second green")};
        config->Backgrounds = {{"Paris", {}, -12.5f},
                               {"Madrid", {}, PlayBackground::DEFAULT_TITLE_POSITION_X}};
        config->PlayerLevels = {{"Bronze", 1, Engine::Sprite::Create("badge bronze", {8, 8})},
                                {"Silver", 2, Engine::Sprite::Create("badge silver", {8, 8})}};
        look = Engine::GameObject::Create("Look")->AddComponent<AppCommonConfig>();
        // Assigned right after the component is added, so the lookups use this set and not the
        // shipped one.
        look->commonConfig = config;
        label = WidgetBuild::Label("Amount", canvas->transform(), {200, 40});
    }

    AppCommonConfig* look = nullptr;
    Engine::Text* label = nullptr;
};

TEST_F(AppCommonConfigTest, PlayColoursAreFoundByExactNameAndDarkGreenPaintsAsGreen) {
    struct Case {
        const char* name;
        const char* cellSprite;  // "" for none
    };
    // "darkGreen" leads to the "green" entry, while "dark_green" is found under its own name.
    // "Green" finds nothing, because case matters.
    for (const Case& c :
         {Case{"green", "first green"}, Case{"darkGreen", "first green"}, Case{"dark_green", "dark green"},
          Case{"blue", "blue"}, Case{"Green", ""}, Case{"purple", ""}, Case{"", ""}}) {
        const PlayColor* color = look->GetPlayColor(c.name);
        if (std::string(c.cellSprite).empty()) {
            EXPECT_EQ(color, nullptr) << c.name;
        } else {
            ASSERT_NE(color, nullptr) << c.name;
            EXPECT_EQ(color->BgCellPanelLeft.name, c.cellSprite) << c.name;
        }
    }
}

TEST_F(AppCommonConfigTest, BackgroundsAndLevelBadgesAreLookedUpWithTheirDefaults) {
    ASSERT_NE(look->GetCityBackground("Paris"), nullptr);
    EXPECT_EQ(look->GetCityTitlePosition("Paris"), -12.5f);
    EXPECT_EQ(look->GetCityBackground("Nowhere"), nullptr);
    // An unknown city has no background but still gets a usable title position.
    EXPECT_EQ(look->GetCityTitlePosition("Nowhere"), -40);
    ASSERT_NE(look->GetLevelBadge(2), nullptr);
    // Badges are found by their level number, not by position: level 2 is the entry at index 1.
    EXPECT_EQ(look->GetLevelBadge(2)->name, "badge silver");
    EXPECT_EQ(look->GetLevelBadge(3), nullptr);
}

TEST_F(AppCommonConfigTest, AmountsTakeTheColourOfTheirCurrency) {
    struct Case {
        const char* currency;
        Engine::Color color;
        const char* html;
    };
    // Only "GG" and "ST" have colours of their own; any other code here falls back to green,
    // including "gg" in lower case.
    for (const Case& c : {Case{"GG", BLUE_TEXT, "3366FFFF"}, Case{"ST", PINK_TEXT, "FF66CC80"},
                          Case{"EUR", GREEN_TEXT, "40BF80FF"}, Case{"VID", GREEN_TEXT, "40BF80FF"},
                          Case{"gg", GREEN_TEXT, "40BF80FF"}}) {
        EXPECT_EQ(look->GetTextColorByCurrency(c.currency), c.color) << c.currency;
        EXPECT_EQ(look->GetTextHtmlColor(c.currency), c.html) << c.currency;
    }
    EXPECT_EQ(look->GetTextHtmlByColor("42", "blue"), "<color=#3366FFFF>42</color>");
}

TEST_F(AppCommonConfigTest, AMissingColourIsLoggedAndPaintsWhite) {
    ErrorMonitorConfig debug{true, "debug"};
    Log::SetConfigSource([&] { return &debug; });
    Engine::Testing::LogCapture log;
    EXPECT_EQ(look->GetTextColor("purple"), Engine::Color::White());
    // The source hands out the address of a local, so it is removed before that variable goes out
    // of scope.
    Log::SetConfigSource({});
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "purple"));
}

TEST_F(AppCommonConfigTest, AmountTextsCarryTheSymbolAndTheAmountInTheColourTag) {
    Tests::DeviceCulture device("en-US");
    Data()->GetPlayerData().language = "en";
    // The short form cuts and does not round: 1560 is 1.56 thousand and shows as "1.5K".
    EXPECT_EQ(look->GetTextHtmlWithCurrency(1560, "GBP", true), "<color=#40BF80FF>£1.5K</color>");
    EXPECT_EQ(look->GetTextHtmlWithCurrency(1560, "GBP", false), "<color=#40BF80FF>£1560</color>");
    // Euros and dollars are shown in the platform's currency (dollars by default).
    EXPECT_EQ(look->GetTextHtmlWithCurrency(12.5f, "EUR", false), "<color=#40BF80FF>$12.5</color>");
    // Practice money has no symbol of its own.
    EXPECT_EQ(look->GetTextHtmlWithCurrency(300, "GG", true), "<color=#3366FFFF>300</color>");

    look->FormatTextWithColor(label, 2500, "ST", true);
    // Here the label itself takes the colour, so its text holds just the symbol and amount,
    // without a tag.
    EXPECT_EQ(label->color(), PINK_TEXT);
    EXPECT_EQ(label->text(), "2.5K");
    look->FormatTextWithColor(label, 7.25f, "GBP", false);
    EXPECT_EQ(label->color(), GREEN_TEXT);
    EXPECT_EQ(label->text(), "£7.25");
}

TEST_F(AppCommonConfigTest, ThePlainAmountIsWrittenInTheDevicesCulture) {
    Data()->GetPlayerData().language = "en";
    {
        // The scope ends the Spanish culture before the American one starts. The player's language
        // stays "en" throughout, so the comma can only come from the device.
        Tests::DeviceCulture device("es-ES");
        EXPECT_EQ(AppCommonConfig::ConvertToKMB(12.5f, false), "12,5");
    }
    Tests::DeviceCulture device("en-US");
    EXPECT_EQ(AppCommonConfig::ConvertToKMB(12.5f, false), "12.5");
    // Below a thousand there is no suffix even with shortening on, but the amount is written with
    // two decimals.
    EXPECT_EQ(AppCommonConfig::ConvertToKMB(999.5f, true), "999.50");
}

TEST_F(AppCommonConfigTest, TheUIManagerExposesTheLookComponentsOfItsObject) {
    Engine::GameObject* root = Engine::GameObject::CreateUI("UIManager", canvas->transform());
    auto* ui = root->AddComponent<UIManager>();
    // Asked once before the components exist: the empty answer must not be remembered, since the
    // same calls have to find them below.
    EXPECT_EQ(ui->AppCommonConfig(), nullptr);
    EXPECT_EQ(ui->AppTextStyles(), nullptr);
    auto* colours = root->AddComponent<AppCommonConfig>();
    auto* styles = root->AddComponent<AppTextStyles>();
    EXPECT_EQ(ui->AppCommonConfig(), colours);
    EXPECT_EQ(ui->AppTextStyles(), styles);
    // Without a configuration set with the scene, the components take the shipped ones.
    ASSERT_NE(colours->commonConfig, nullptr);
    EXPECT_NE(colours->GetPlayColor(AppCommonConfig::GREEN), nullptr);
    ASSERT_NE(styles->textStyles, nullptr);
    EXPECT_NE(styles->FindStyle("Money Prize"), nullptr);
}

}  // namespace
