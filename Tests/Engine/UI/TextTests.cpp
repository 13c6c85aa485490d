/*
 * Checks text from markup to measured layout. The plain tests call the rich-text parser and the
 * colour parser directly and need no frame or canvas. The fixture tests put a label on a canvas
 * and read back its preferred size, lines, links and parsed text, which depend on the font's
 * metrics as well as the box. The bad-input test also reads the runner's captured log, since a
 * faulty tag, font or size has to leave a message and a label that still works.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ColorUtility.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/RichText.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Utf8.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using namespace Engine;
using Tests::UiDriver;

namespace {

class TextTest : public ::testing::Test {
protected:
    Text* Label(const std::string& text, Vector2 size = {1000, 200}, int fontSize = 40) {
        // The counter gives every label of a test its own object name, as several tests put more
        // than one on the same canvas.
        GameObject* go =
            UiDriver::CreateElement("Label" + std::to_string(++m_count), canvas->transform(), size);
        auto* t = go->AddComponent<Text>();
        t->SetFontSize(fontSize);
        t->SetText(text);
        return t;
    }

    Tests::FrameRunner runner;
    UiDriver ui{runner};
    // Initialised from ui, which is itself built from runner, so these three must keep their
    // order.
    Canvas* canvas = ui.CreateCanvas();
    int m_count = 0;
};

TEST(RichText, TagsSplitTextIntoStyledRuns) {
    TextRunStyle base;
    base.size = 20;
    ParsedText p = ParseRichText(
        "A<color=#FF000080>red <b>bold</b></color><size=150%>big</size>"
        "<sprite name=\"coin\"><u>x</u><s>y</s><link=\"terms\">T</link>",
        base);
    // The eight runs are "A", "red ", "bold", "big", the sprite, "x", "y" and "T": a run ends
    // wherever the style changes, and a sprite has one to itself.
    ASSERT_EQ(p.runs.size(), 8u);
    EXPECT_EQ(p.runs[1].text, U"red ");
    // The last two hex digits are the alpha: 80 is 128 of 255.
    EXPECT_EQ(p.runs[1].style.color, (Color{1, 0, 0, 128.f / 255.f}));
    EXPECT_TRUE(p.runs[2].style.bold);
    // The bold run is nested in the colour tag, so it adds to the red style instead of replacing
    // it.
    EXPECT_EQ(p.runs[2].style.color.r, 1);
    EXPECT_FALSE(p.runs[3].style.bold);
    // 150% is taken of the base size: 1.5 * 20 = 30.
    EXPECT_EQ(p.runs[3].style.size, 30);
    EXPECT_TRUE(p.runs[4].isSprite);
    EXPECT_EQ(p.runs[4].spriteName, "coin");
    EXPECT_TRUE(p.runs[5].style.underline);
    EXPECT_TRUE(p.runs[6].style.strikethrough);
    EXPECT_EQ(p.runs[7].style.link, "terms");
    // The sprite takes one place in the plain text, the object replacement character U+FFFC, so
    // character indices still count it.
    EXPECT_EQ(p.plain, U"Ared boldbig\uFFFCxyT");
    EXPECT_TRUE(p.unknownTags.empty());
}

TEST(RichText, EachTagFormParsesOrStaysAsText) {
    struct Case {
        const char* text;
        const char* plain;
        bool known;
    };
    // A tag that is not understood, by its name or by its value, stays in the plain text as
    // written and is listed as unknown. A closing tag with nothing open is dropped without being
    // listed. The bytes EF BF BC are U+FFFC in UTF-8, one for each sprite.
    const Case cases[] = {
        {"<color=red>r</color>", "r", true},
        {"<#00FF00>g</color>", "g", true},
        {"<color=\"#0000ff\">b</color>", "b", true},
        {"<size=+4>s</size><size=-4>t</size><size=2em>u</size>", "stu", true},
        {"<alpha=#7F>a", "a", true},
        {"<gradient=\"Gold\">g</gradient><material=Stroke>m</material>", "gm", true},
        {"<sprite=3><sprite index=1><sprite=\"Icons\" name=\"cup\">", "\xEF\xBF\xBC\xEF\xBF\xBC\xEF\xBF\xBC",
         true},
        {"line<br>break", "line\nbreak", true},
        {"<noparse><b></noparse>", "<b>", true},
        {"</b>closing alone", "closing alone", true},
        {"<blink>x</blink>", "<blink>x</blink>", false},
        {"<color=notacolour>x", "<color=notacolour>x", false},
        {"a < b > c", "a < b > c", false},
        {"<size=big>x", "<size=big>x", false},
    };
    for (const Case& c : cases) {
        ParsedText p = ParseRichText(c.text, TextRunStyle{});
        EXPECT_EQ(p.unknownTags.empty(), c.known) << c.text;
        EXPECT_EQ(Utf8::Encode(p.plain), c.plain) << c.text;
    }
    TextRunStyle base;
    // A signed size is an offset from the current size, and a tag before the first letter already
    // styles the first run, so "a" is run 0 and "b" is run 1.
    ParsedText p = ParseRichText("<alpha=#7F>a<size=-4>b", base);
    EXPECT_NEAR(p.runs[0].style.color.a, 127.f / 255.f, 1e-6);
    EXPECT_EQ(p.runs[1].style.size, base.size - 4);
    EXPECT_EQ(ParseRichText("<sprite=3>", base).runs[0].spriteIndex, 3);
}

// Tags found in one forward scan: a long text of many tags and many "<" without a ">" after them
// parses as its small parts do alone.
TEST(RichText, ALongTextParsesAsItsPartsDoAlone) {
    // The pieces sit tightly together on purpose of the scan: "<</b>" and "<<i>" put a loose "<"
    // right before a real tag, which must stay text without swallowing the tag, and the <u> inside
    // noparse must not start an underline.
    const std::string unit =
        "<b>bold <</b> a < b > c <<i>it</i><sprite=2><noparse><u></noparse><blink>x<u>u</u>";
    const std::string loose = "a<b, ";  // no ">" anywhere after it
    const ParsedText one = ParseRichText(unit, TextRunStyle{});
    ASSERT_EQ(Utf8::Encode(one.plain), "bold < a < b > c <it\xEF\xBF\xBC<u><blink>xu");
    ASSERT_EQ(one.unknownTags, (std::vector<std::string>{"< b >", "<blink>"}));
    // The six runs are "bold <", " a < b > c <", "it", the sprite, "<u><blink>x" and the
    // underlined "u"; the literal tags join the plain "x" since their style is the same.
    ASSERT_EQ(one.runs.size(), 6u);
    // Its first and last runs differ in style, so copies of it do not merge.
    ASSERT_TRUE(one.runs.front().style.bold && one.runs.back().style.underline);
    const ParsedText tail = ParseRichText(loose, TextRunStyle{});
    ASSERT_EQ(tail.runs.size(), 1u);
    ASSERT_EQ(Utf8::Encode(tail.plain), loose);

    constexpr int UNITS = 2000, LOOSE = 20000;
    std::string text;
    ParsedText expected;
    for (int k = 0; k < UNITS; ++k) {
        text += unit;
        // Each copy adds its six runs unchanged, so 2000 copies make 12000 runs and 4000 unknown
        // tags.
        expected.runs.insert(expected.runs.end(), one.runs.begin(), one.runs.end());
        expected.plain += one.plain;
        expected.unknownTags.insert(expected.unknownTags.end(), one.unknownTags.begin(),
                                    one.unknownTags.end());
    }
    // The loose tail shares one style from end to end, so its 20000 copies grow a single run,
    // started here with empty text; the underlined "u" before it keeps the two apart.
    expected.runs.push_back({{}, tail.runs[0].style});
    for (int k = 0; k < LOOSE; ++k) {
        text += loose;
        expected.runs.back().text += tail.plain;
        expected.plain += tail.plain;
    }

    const ParsedText all = ParseRichText(text, TextRunStyle{});
    // Compared as a bool, so that a failure does not print both strings, each well over 100000
    // characters long.
    EXPECT_TRUE(all.plain == expected.plain);
    EXPECT_EQ(all.unknownTags, expected.unknownTags);
    // Fatal on a mismatch, because the loop below indexes both lists by the same i.
    ASSERT_EQ(all.runs.size(), expected.runs.size());
    for (std::size_t i = 0; i < all.runs.size(); ++i) {
        const TextRun& got = all.runs[i];
        const TextRun& want = expected.runs[i];
        ASSERT_TRUE(got.text == want.text && got.style == want.style && got.isSprite == want.isSprite &&
                    got.spriteIndex == want.spriteIndex && got.spriteName == want.spriteName)
            << "run " << i;
    }
}

TEST(ColorUtilityTest, HtmlColours) {
    struct Case {
        const char* text;
        bool ok;
        Color c;
    };
    // In the three-digit form each digit is doubled, so "#f80" has a green of 88 hex, which is
    // 136. Names match in any case shown here, as "Yellow" does, while five digits, a name outside
    // the known set and empty text are refused.
    const Case cases[] = {
        {"#FF8000", true, {1, 128.f / 255.f, 0, 1}},
        {"#f80", true, {1, 136.f / 255.f, 0, 1}},
        {"#00000080", true, {0, 0, 0, 128.f / 255.f}},
        {"orange", true, {1, 165.f / 255.f, 0, 1}},
        {"Yellow", true, {1, 1, 0, 1}},
        {"#12345", false, {}},
        {"chartreuse", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        Color got;
        EXPECT_EQ(ColorUtility::TryParseHtmlString(c.text, &got), c.ok) << c.text;
        // The colour is compared only after a successful parse; the refused cases make no promise
        // about the output.
        if (c.ok) {
            EXPECT_EQ(got, c.c) << c.text;
        }
    }
    // 0.5 * 255 is 127.5, which rounds up to 128, written as 80.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA({1, 0, 0.5f, 1}), "FF0080FF");
}

TEST_F(TextTest, PreferredSizesComeFromTheFontsMetrics) {
    Text* hello = Label("Hello", {1000, 200}, 100);
    float w = hello->preferredWidth();
    // DejaVu Sans: H, e, l, l, o advance about 0.75, 0.62, 0.28, 0.28, 0.61 em.
    EXPECT_NEAR(w, 254, 8);
    EXPECT_NEAR(hello->preferredHeight(), 116.4, 0.5);  // one line: (ascender - descender) of 1.164 em
    Text* half = Label("Hello", {1000, 200}, 50);
    // Widths scale with the font size, so half the size gives half the width to within a
    // hundredth.
    EXPECT_NEAR(half->preferredWidth(), w / 2, 0.01);
    EXPECT_GT(Label("WWWW")->preferredWidth(), 2 * Label("iiii")->preferredWidth());
    // Bold takes the family's bold face, about a fifth wider.
    float boldRatio = Label("<b>Hello</b>", {1000, 200}, 100)->preferredWidth() / w;
    EXPECT_GT(boldRatio, 1.1);
    EXPECT_LT(boldRatio, 1.35);
    // Two lines when wrapped in a narrow box, the width of the longer word at most.
    Text* two = Label("Hello world", {300, 400}, 100);
    // "Hello" alone takes about 254 of the 300, so "world" has to go to a second line: 2 * 116.4 =
    // 232.8.
    EXPECT_NEAR(two->preferredHeight(), 2 * 116.4, 1);
    EXPECT_EQ(two->textInfo().lines.size(), 2u);
    EXPECT_LE(two->textInfo().width, 300);
    // The space at which the line wraps still counts: 5 + 1 + 5.
    EXPECT_EQ(two->characterCount(), 11);
    EXPECT_EQ(Label("<color=red>Hi</color> <sprite=0>")->GetParsedText(), "Hi \xEF\xBF\xBC");
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
    Text* t = Label("Tournament prize pool", {400, 60}, 80);
    t->SetResizeTextForBestFit(true);
    t->SetResizeTextMinSize(10);
    t->SetResizeTextMaxSize(80);
    t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    float size = t->resolvedFontSize();
    EXPECT_GE(size, 10);
    EXPECT_LT(size, 80);
    // Together these two lines bracket the answer: the chosen size fits the 400-wide box, with
    // half a pixel of slack, and one unit more does not.
    EXPECT_LE(t->Measure(-1, size).width, 400.5f);
    EXPECT_GT(t->Measure(-1, size + 1).width, 400);
    // A wider box allows a larger size; the floor holds when nothing fits.
    UiDriver::Rect(t->gameObject())->SetSizeDelta({800, 60});
    // Only growth is checked, not doubling: the box is still 60 high, which holds a line of 1.164
    // em only up to a size of about 51.
    EXPECT_GT(t->resolvedFontSize(), size);
    UiDriver::Rect(t->gameObject())->SetSizeDelta({20, 5});
    EXPECT_EQ(t->resolvedFontSize(), 10);
}

TEST_F(TextTest, AlignmentOverflowAndLinks) {
    Text* t = Label("See <link=\"rules\">the rules</link>", {600, 200}, 40);
    t->SetAlignment(TextAnchor::MiddleCenter);
    const TextInfo& info = t->textInfo();
    ASSERT_EQ(info.lines.size(), 1u);
    // The origin is the centre of the label, so a centred line starts half its width to the left.
    EXPECT_NEAR(info.lines[0].x, -info.lines[0].width / 2, 1e-3);
    ASSERT_EQ(info.links.size(), 1u);
    EXPECT_EQ(info.links[0].text, "the rules");
    // A tap on the link's letters finds it; one on "See" does not.
    const auto& r = info.characters[static_cast<std::size_t>(info.links[0].firstCharacter + 1)].bounds();
    // Character bounds are relative to the label's centre, which lies at the screen's centre (540,
    // 960), so adding that gives a screen point.
    Vector2 onLink{540 + r.center().x, 960 + r.center().y};
    EXPECT_EQ(t->FindIntersectingLink(onLink), 0);
    const auto& s = info.characters[0].bounds();
    EXPECT_EQ(t->FindIntersectingLink({540 + s.center().x, 960 + s.center().y}), -1);

    // Truncation drops the lines that do not fit; overflow keeps them.
    Text* lines = Label("one\ntwo\nthree", {600, 100}, 40);
    // A line at size 40 is about 46.6 high: two take 93 of the 100, and a third would need 140.
    EXPECT_EQ(lines->textInfo().lines.size(), 2u);
    EXPECT_TRUE(lines->textInfo().truncated);
    lines->SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(lines->textInfo().lines.size(), 3u);
}

TEST_F(TextTest, BadInputIsLoggedAndTheLabelGoesOn) {
    Text* t = Label("<wave>hi</wave>");
    EXPECT_EQ(t->GetParsedText(), "<wave>hi</wave>");
    EXPECT_TRUE(runner.Logged(LogType::Warning, "unknown rich-text tag <wave>"));
    Text* missing = Label("Hello");
    missing->SetFont("/nonexistent/NoSuchFont.ttf");
    // A positive width shows that the label still has glyphs to measure after the font failed to
    // load.
    EXPECT_GT(missing->preferredWidth(), 0);
    EXPECT_TRUE(runner.Logged(LogType::Error, "NoSuchFont.ttf' could not be loaded"));
    missing->SetFontSize(-3);
    // A negative size is stored as 0, not kept and not turned into its absolute value.
    EXPECT_EQ(missing->fontSize(), 0);
    EXPECT_TRUE(runner.Logged(LogType::Warning, "font size -3 is negative"));
}

}  // namespace
