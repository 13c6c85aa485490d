/*
 * Checks how icon markup, formatted amounts and named text styles reach a label. The fixture gives
 * an AppTextStyles component one entry per name in the style list, with font, material and
 * gradient built from that name, so a test reads the label's material back to learn which style
 * was applied. Icon and amount tests compare the strings returned by static functions, while the
 * style tests go through the component and the shared label. Where number formatting matters, a
 * test sets both the device culture and the player's language first.
 */
#include "Code/UI/Utilities/AppTextStyles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Core/Log.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/UI/InGameFixture.h"
#include "Tests/Code/UI/Utilities/DeviceCulture.h"
#include "Tests/Support/LogCapture.h"

using namespace VEDErire;

namespace {

// The markup expected for a sprite at size 100 without a leading space; expectations that need the
// space add it themselves.
std::string Icon(const std::string& sprite) {
    return "<size=100%><sprite name=\"" + sprite + "\"></size>";
}

// Every style name a screen asks for, each with its own look so that a test sees which one came.
const std::vector<std::string> STYLE_NAMES = {"Blocked Prize",  "Money Prize",     "GG Prize",
                                              "Star Prize",     "Money Entry Fee", "GG Entry Fee",
                                              "Star Entry Fee", "Video Entry Fee", "Blocked Video Entry Fee",
                                              "Bronze Level",   "Silver Level",    "Gold Level",
                                              "zUvGamer Level", "Video Timer",     "Money Timer",
                                              "GG Timer",       "Star Timer"};

// A style called "GG Prize" gets the material "GG Prize material", which StyleOf later cuts back
// to the name. Each call builds a fresh list, so a test may push extra styles without changing
// those of another test.
std::shared_ptr<TextStyles> StylesNamedAfterThemselves() {
    auto styles = std::make_shared<TextStyles>();
    for (const std::string& name : STYLE_NAMES)
        styles->Styles.push_back(
            {name, "/fonts/" + name + ".ttf", name + " material", true, name + " gradient", 1.5f});
    return styles;
}

class AppTextStylesTest : public Tests::InGameFixture {
protected:
    // The label is parented to the canvas' transform, so the canvas has to exist before the label
    // is built; the base set-up and LoadScreen therefore come first.
    void SetUp() override {
        InGameFixture::SetUp();
        LoadScreen();
        styles = Engine::GameObject::Create("Styles")->AddComponent<AppTextStyles>();
        styles->textStyles = StylesNamedAfterThemselves();
        label = WidgetBuild::Label("Amount", canvas->transform(), {300, 40});
    }
    void TearDown() override {
        // One test installs a lambda that refers to a local variable of its own body. That
        // variable is gone by now, so the source is emptied before the base class tears down.
        Log::SetConfigSource({});
        InGameFixture::TearDown();
    }
    // The style the label carries now, told by its material.
    std::string StyleOf(const Engine::Text* text) const {
        const std::string& material = text->material();
        const std::string suffix = " material";
        // The cut goes by length: "GG Prize material" has 17 characters, and dropping the 9 of the
        // suffix leaves "GG Prize". A material no longer than the suffix, such as an empty one,
        // comes back whole.
        return material.size() > suffix.size() ? material.substr(0, material.size() - suffix.size())
                                               : material;
    }
    void PlayerSpeaks(const std::string& language) { Data()->GetPlayerData().language = language; }

    AppTextStyles* styles = nullptr;
    Engine::Text* label = nullptr;
};

TEST_F(AppTextStylesTest, AnIconIsASpriteTagInASizeTag) {
    EXPECT_EQ(AppTextStyles::GetEmoji("gg", 100, false), "<size=100%><sprite name=\"gg\"></size>");
    // The last argument set to true puts one space in front of the size tag, which keeps the icon
    // apart from a text before it.
    EXPECT_EQ(AppTextStyles::GetEmoji("star", 100, true), " <size=100%><sprite name=\"star\"></size>");
    // The size keeps its point in every culture: it is read by the rich-text reader.
    Tests::DeviceCulture device("es-ES");
    PlayerSpeaks("es");
    // A whole size prints without decimals, as in 100, and a fractional one keeps them. Spanish
    // number formatting would write 87,5 here.
    EXPECT_EQ(AppTextStyles::GetEmoji("gg", 87.5f, false), "<size=87.5%><sprite name=\"gg\"></size>");
}

TEST_F(AppTextStylesTest, CurrencyAndLevelIcons) {
    struct Case {
        const char* currency;
        std::string free, blocked;
    };
    // Codes match by exact case: "GG" gets its icon, while "gg" falls through to the plain "$".
    // "F" shares the icons of "GG". A cup has an icon only when it is not blocked; blocked, it
    // gives "$" like the euro and the dollar.
    for (const Case& c :
         {Case{"GG", Icon("gg"), Icon("gg_blocked")}, Case{"F", Icon("gg"), Icon("gg_blocked")},
          Case{"ST", Icon("star"), Icon("star_blocked")}, Case{"VID", Icon("video"), Icon("video_blocked")},
          Case{"REAL_CUP", Icon("realCups_outline"), "$"}, Case{"FAKE_CUP", Icon("ggCups_outline"), "$"},
          Case{"EUR", "$", "$"}, Case{"USD", "$", "$"}, Case{"gg", "$", "$"}}) {
        EXPECT_EQ(AppTextStyles::GetEmojiByCurrency(c.currency, false), c.free) << c.currency;
        EXPECT_EQ(AppTextStyles::GetEmojiByCurrency(c.currency, true), c.blocked) << c.currency;
    }
    struct Level {
        const char* type;
        std::string icon;
    };
    // A level icon comes with its leading space, ready to be appended to a text. An unknown level,
    // or a known one in another case such as "gold", gives an empty string without even the space.
    for (const Level& l : {Level{"Bronze", " " + Icon("bronze")}, Level{"Silver", " " + Icon("silver")},
                           Level{"Gold", " " + Icon("gold")}, Level{"zUvGamer", " " + Icon("diamond")},
                           Level{"gold", ""}, Level{"Platinum", ""}})
        EXPECT_EQ(AppTextStyles::GetEmojiByLevel(l.type), l.icon) << l.type;
}

TEST_F(AppTextStylesTest, AmountsWithIconsInEitherOrder) {
    Tests::DeviceCulture device("en-US");
    PlayerSpeaks("en");
    // The first flag puts the icon before the amount when true and after it when false. 1560
    // shortens to 1.5K, so the remainder is cut off and not rounded up to 1.6K.
    EXPECT_EQ(AppTextStyles::GetTextWithEmoji(1560, "gg", true, false, true), Icon("gg") + " 1.5K");
    EXPECT_EQ(AppTextStyles::GetTextWithEmoji(1560, "gg", false, true, false), "1.5K" + Icon("gg"));
    EXPECT_EQ(AppTextStyles::FormatTextByCurrency(250, "ST", true, false), Icon("star") + "250");
    EXPECT_EQ(AppTextStyles::FormatTextByCurrency(250, "ST", false, false), "250" + Icon("star"));
    // For EUR the text carries both the "$" and a sprite, and the two orders mirror each other:
    // icon, space, "$2K" against "2K$", space, icon.
    EXPECT_EQ(AppTextStyles::FormatTextByCurrency(2000, "EUR", true, true), Icon("dolar") + " $2K");
    EXPECT_EQ(AppTextStyles::FormatTextByCurrency(2000, "EUR", false, true), "2K$ " + Icon("dolar"));
}

TEST_F(AppTextStylesTest, AStyleSetsTheLabelsFontMaterialGradientAndSpacing) {
    styles->StylingText(label, "GG Prize");
    EXPECT_EQ(label->font(), "/fonts/GG Prize.ttf");
    EXPECT_EQ(label->material(), "GG Prize material");
    EXPECT_TRUE(label->enableVertexGradient());
    EXPECT_EQ(label->colorGradientPreset(), "GG Prize gradient");
    EXPECT_EQ(label->characterSpacing(), 1.5f);

    // A style without a gradient turns the label's off and leaves the preset as it was.
    styles->textStyles->Styles.push_back({"Plain", "", "", false, "unused", 0});
    // The empty font and the zero spacing do overwrite what "GG Prize" had set. Only the gradient
    // preset is skipped, so "unused" must not show up on the label.
    styles->StylingText(label, "Plain");
    EXPECT_EQ(label->font(), "");
    EXPECT_FALSE(label->enableVertexGradient());
    EXPECT_EQ(label->colorGradientPreset(), "GG Prize gradient");
    EXPECT_EQ(label->characterSpacing(), 0);
}

TEST_F(AppTextStylesTest, AnUnknownStyleIsLoggedAndLeavesTheLabelAsItIs) {
    ErrorMonitorConfig debug{true, "debug"};
    // The lambda hands out a pointer to the local config, which must therefore outlive the log
    // calls made in this test.
    Log::SetConfigSource([&] { return &debug; });
    // A known style goes on first, so that a label left alone can be told from one that never had
    // a style.
    styles->StylingText(label, "Star Timer");
    Engine::Testing::LogCapture log;
    // Names are compared by exact case, so the lower-case spelling of an existing style counts as
    // unknown.
    styles->StylingText(label, "star timer");
    EXPECT_TRUE(log.Has(Engine::LogType::Error, AppTextStyles::NOT_FOUND));
    EXPECT_EQ(StyleOf(label), "Star Timer");
}

TEST_F(AppTextStylesTest, IconsJoinTheTextBeforeTheStyle) {
    label->SetText("Win");
    // With the last flag true the icon follows the text after a space; with false it goes directly
    // in front, without one.
    styles->StylingText(label, "Money Prize", "cup", true);
    EXPECT_EQ(label->text(), "Win " + Icon("cup"));
    // The icon is joined to whatever text the label holds, so the text is reset before each call
    // to keep icons from piling up.
    label->SetText("Win");
    styles->StylingText(label, "Money Prize", "cup", false);
    EXPECT_EQ(label->text(), Icon("cup") + "Win");
    label->SetText("Win");
    // An empty icon name leaves the text alone, and the style is still applied.
    styles->StylingText(label, "Money Prize", "", true);
    EXPECT_EQ(label->text(), "Win");
    EXPECT_EQ(StyleOf(label), "Money Prize");

    label->SetText("Level 3");
    styles->StylingTextByLevel(label, "Gold", true);
    EXPECT_EQ(label->text(), "Level 3 " + Icon("gold"));
    EXPECT_EQ(StyleOf(label), "Gold Level");
    // False adds no icon, but it does not remove an earlier one either: the gold icon stays in the
    // text while the material changes to the silver style.
    styles->StylingTextByLevel(label, "Silver", false);
    EXPECT_EQ(label->text(), "Level 3 " + Icon("gold"));
    EXPECT_EQ(StyleOf(label), "Silver Level");
}

TEST_F(AppTextStylesTest, AnotherLevelLooksForTheStyleWithAnEmptyName) {
    // An unknown level has no fallback style of its own. The search runs with an empty name, so
    // the result is null until the list holds an entry with that name.
    EXPECT_EQ(styles->GetTextStyleByLevel("Platinum"), nullptr);
    styles->textStyles->Styles.push_back({"", "", "nameless material", false, "", 0});
    ASSERT_NE(styles->GetTextStyleByLevel("Platinum"), nullptr);
    EXPECT_EQ(styles->GetTextStyleByLevel("Platinum")->MaterialPreset, "nameless material");
    EXPECT_EQ(styles->GetTextStyleByLevel("zUvGamer")->Name, "zUvGamer Level");
}

TEST_F(AppTextStylesTest, MatchmakingColoursChooseTheTimerStyle) {
    struct Case {
        const char* color;
        const char* style;
    };
    // Colours match in either case. The colours in this table other than blue, pink and yellow,
    // the empty one included, end at "Money Timer".
    for (const Case& c :
         {Case{"blue", "GG Timer"}, Case{"BLUE", "GG Timer"}, Case{"Pink", "Star Timer"},
          Case{"yellow", "Video Timer"}, Case{"green", "Money Timer"}, Case{"", "Money Timer"}}) {
        ASSERT_NE(styles->GetTextStyleByColor(c.color), nullptr) << c.color;
        EXPECT_EQ(styles->GetTextStyleByColor(c.color)->Name, c.style) << c.color;
        // The lookup and the styling call have to choose alike, so both are checked with the same
        // colour.
        styles->StylingTextByMatchmakingColor(label, c.color);
        EXPECT_EQ(StyleOf(label), c.style) << c.color;
    }
}

TEST_F(AppTextStylesTest, CurrencyStylesForPrizesAndEntryFees) {
    struct Case {
        const char* currency;
        bool blocked, prize;
        const char* style;
    };
    // For a prize, blocked is decided before the currency, so EUR and GG both give "Blocked
    // Prize". As an entry fee, blocked VID has a style of its own, while blocked ST borrows
    // "Blocked Prize". VID counts as GG for a prize but not for an entry fee, and among entry fees
    // FAKE_CUP follows GG and REAL_CUP follows money.
    for (const Case& c :
         {Case{"EUR", true, true, "Blocked Prize"}, Case{"GG", true, true, "Blocked Prize"},
          Case{"GG", false, true, "GG Prize"}, Case{"VID", false, true, "GG Prize"},
          Case{"F", false, true, "GG Prize"}, Case{"ST", false, true, "Star Prize"},
          Case{"EUR", false, true, "Money Prize"}, Case{"REAL_CUP", false, true, "Money Prize"},
          Case{"VID", true, false, "Blocked Video Entry Fee"}, Case{"ST", true, false, "Blocked Prize"},
          Case{"GG", false, false, "GG Entry Fee"}, Case{"F", false, false, "GG Entry Fee"},
          Case{"ST", false, false, "Star Entry Fee"}, Case{"VID", false, false, "Video Entry Fee"},
          Case{"FAKE_CUP", false, false, "GG Entry Fee"}, Case{"REAL_CUP", false, false, "Money Entry Fee"},
          Case{"USD", false, false, "Money Entry Fee"}}) {
        const TextStyle* style = styles->GetTextStyleByCurrency(c.currency, c.blocked, c.prize);
        // Ends the test on a missing style, before the next check reads its name.
        ASSERT_NE(style, nullptr) << c.currency;
        EXPECT_EQ(style->Name, c.style) << c.currency << " blocked " << c.blocked << " prize " << c.prize;
    }
}

TEST_F(AppTextStylesTest, PlayAmountsPerCurrencyInBothCultures) {
    struct Case {
        const char* culture;  // the device's, matched by the player's language
        const char* language;
        float amount;
        const char* currency;
        bool blocked, prize, kmb, decimals;
        std::string text;
        const char* style;
    };
    // With abbreviation on, 1560 becomes 1.5K or 1,5K by culture. With decimals on, 1234.5 is
    // filled up to two places, yet a whole 20 stays "20". With both off, 12.5 keeps its single
    // decimal.
    const Case cases[] = {
        // A real-money prize: "$" and the abbreviated amount, in the money prize style.
        {"en-US", "en", 1560, "EUR", false, true, true, false, "$1.5K", "Money Prize"},
        {"es-ES", "es", 1560, "EUR", false, true, true, false, "$1,5K", "Money Prize"},
        {"en-US", "en", 1234.5f, "GG", false, false, false, true, Icon("gg") + "1,234.50", "GG Entry Fee"},
        {"es-ES", "es", 1234.5f, "GG", false, false, false, true, Icon("gg") + "1.234,50", "GG Entry Fee"},
        {"en-US", "en", 20, "ST", false, true, false, true, Icon("star") + "20", "Star Prize"},
        {"es-ES", "es", 20, "ST", false, true, false, true, Icon("star") + "20", "Star Prize"},
        {"en-US", "en", 3, "VID", true, false, true, false, Icon("video_blocked") + "3",
         "Blocked Video Entry Fee"},
        {"en-US", "en", 1000, "REAL_CUP", false, false, true, false, Icon("realCups_outline") + "1K",
         "Money Entry Fee"},
        {"es-ES", "es", 2500, "FAKE_CUP", false, false, true, false, Icon("ggCups_outline") + "2,5K",
         "GG Entry Fee"},
        {"en-US", "en", 5, "F", false, true, true, false, Icon("gg") + "5", "GG Prize"},
        {"en-US", "en", 12.5f, "USD", false, false, false, false, "$12.5", "Money Entry Fee"},
        {"es-ES", "es", 12.5f, "USD", false, false, false, false, "$12,5", "Money Entry Fee"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.culture) + " " + c.currency + " " + std::to_string(c.amount));
        // Lives for one pass of the loop, so the culture of one row is dropped before the next row
        // sets its own.
        Tests::DeviceCulture device(c.culture);
        PlayerSpeaks(c.language);
        // The label is not cleared between rows, so the call has to replace the text and not add
        // to it.
        styles->FormatAndStylingTextPlay(label, c.amount, c.currency, c.blocked, c.prize, c.kmb, c.decimals);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(StyleOf(label), c.style);
    }
}

TEST_F(AppTextStylesTest, SpacingGoesBeforeOrAfterTheText) {
    label->SetText("12");
    // The amount is written as a percentage inside an indent tag. True places the tag before the
    // text and false after it; 2.5 keeps its fraction, while 25 prints as a whole number.
    AppTextStyles::AddSpacing(label, 25, true);
    EXPECT_EQ(label->text(), "<indent=25%>12");
    label->SetText("12");
    AppTextStyles::AddSpacing(label, 2.5f, false);
    EXPECT_EQ(label->text(), "12<indent=2.5%>");
}

}  // namespace
