#include "Code/UI/Widgets/InfoText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Native/Browser.h"
#include "Engine/UI/Canvas.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using namespace VEDErire;
using Engine::Vector2;

namespace {

constexpr const char* RULES =
    "See <a href=\"https://a.example/rules\">rules</a> and <a "
    "href=\"https://b.example/terms\">terms</a>";

class InfoTextTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Browser::Clear(); }
    void TearDown() override { Engine::Browser::Clear(); }

    InfoText* Label(const std::string& text) {
        Engine::GameObject* go = Tests::UiDriver::CreateElement("Rules", canvas->transform(), {900, 120});
        auto* label = go->AddComponent<InfoText>();
        label->SetFontSize(40);
        label->SetText(text);
        run.Step();
        return label;
    }
    // The screen point at a corner of a link's box, moved by an offset.
    Vector2 Near(const InfoText* label, std::size_t link, bool rightEdge, Vector2 offset) {
        const InfoText::Bounds2D& b = label->bounds.at(link);
        const Vector2 mid{rightEdge ? b.max.x : b.min.x, (b.min.y + b.max.y) / 2};
        return mid + offset;
    }

    Tests::FrameRunner run;
    Tests::UiDriver ui{run};
    Engine::Canvas* canvas = ui.CreateCanvas();
};

TEST_F(InfoTextTest, AnchorsShowAsBlueWordsAtTheirColourTags) {
    InfoText* label = Label(RULES);
    EXPECT_EQ(label->links, (std::vector<std::string>{"https://a.example/rules", "https://b.example/terms"}));
    EXPECT_EQ(label->text(), "See <color=#0000FF>rules</color> and <color=#0000FF>terms</color>");
    EXPECT_EQ(label->linkRanges, (std::vector<int>{4, 24, 37, 57}));
    EXPECT_EQ(label->GetParsedText(), "See rules and terms");
    const auto& runs = label->runs();
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[1].text, U"rules");
    EXPECT_EQ(runs[1].style.color, (Engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(runs[3].text, U"terms");
    EXPECT_EQ(runs[3].style.color, (Engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(label->rulesText(), RULES);
}

TEST_F(InfoTextTest, TheLinkBoxesSpanTheWordsOnTheirLine) {
    InfoText* label = Label(RULES);
    label->GetBounds();
    ASSERT_EQ(label->bounds.size(), 2u);
    const Engine::TextInfo& info = label->textInfo();
    const Vector2 centre = Tests::UiDriver::Centre(label->gameObject());
    // "rules" is characters 4..8, "terms" 14..18 of the shown text.
    EXPECT_FLOAT_EQ(label->bounds[0].min.x, centre.x + info.characters[4].x);
    EXPECT_FLOAT_EQ(label->bounds[0].max.x, centre.x + info.characters[9].x);
    EXPECT_FLOAT_EQ(label->bounds[1].min.x, centre.x + info.characters[14].x);
    EXPECT_FLOAT_EQ(label->bounds[1].max.x,
                    centre.x + info.characters.back().x + info.characters.back().advance);
    EXPECT_FLOAT_EQ(label->bounds[0].max.y, centre.y + info.lines[0].top);
    EXPECT_FLOAT_EQ(label->bounds[0].max.y - label->bounds[0].min.y, label->lineHeight());
}

TEST_F(InfoTextTest, ATapJustOutsideALinkStillOpensItAndOnlyIt) {
    InfoText* label = Label(RULES);
    label->GetBounds();
    // A few units left of "rules", within the margin of 25.
    ui.ClickAt(Near(label, 0, false, {-10, 0}));
    EXPECT_EQ(Engine::Browser::opened(), (std::vector<std::string>{"https://a.example/rules"}));
    // Right of "terms", past the margin: nothing.
    Engine::Browser::Clear();
    ui.ClickAt(Near(label, 1, true, {30, 0}));
    EXPECT_TRUE(Engine::Browser::opened().empty());
    // Between two links one space apart, where their grown boxes overlap: one tap, one page, the
    // first link's.
    Engine::Destroy(label->gameObject());
    run.Step();
    InfoText* close =
        Label("<a href=\"https://a.example/\">rules</a> <a href=\"https://b.example/\">terms</a>");
    close->GetBounds();
    ASSERT_EQ(close->bounds.size(), 2u);
    const float gap = close->bounds[1].min.x - close->bounds[0].max.x;
    ASSERT_LT(gap, 2 * InfoText::TAP_MARGIN);
    ui.ClickAt(Near(close, 0, true, {gap / 2, 0}));
    EXPECT_EQ(Engine::Browser::opened(), (std::vector<std::string>{"https://a.example/"}));
}

TEST_F(InfoTextTest, BrokenOrForeignAnchorsNeverOpenAnythingUnsafeNorFail) {
    struct Case {
        const char* text;
        std::vector<std::string> links;
        std::vector<int> ranges;
    };
    const std::vector<Case> cases = {
        // Left open: the collection ends there; the later anchor is not collected.
        {"<a href=\"https://a.example\">A</a> and <a href=\"https://b.example B</a>",
         {"https://a.example"},
         {0, 16, 57}},
        // Markers that touch: an empty address.
        {"<a href=\"\">x</a>", {""}, {0, 16}},
        // The closing marker is looked for after the opening one, never inside it.
        {"<a href=\">", {}, {}},
        // Brackets the author wrote are coloured too, but have no address.
        {"pick [one]", {}, {5, 23}},
        // An odd bracket: a start without an end.
        {"a [b", {}, {2}},
        {"", {}, {}},
        // The same address twice.
        {"<a href=\"https://a.example\">1</a><a href=\"https://a.example\">2</a>",
         {"https://a.example", "https://a.example"},
         {0, 16, 24, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        InfoText* label = Label(c.text);
        EXPECT_EQ(label->links, c.links);
        EXPECT_EQ(label->linkRanges, c.ranges);
        label->GetBounds();
        for (std::size_t i = 0; i < label->bounds.size(); ++i) ui.ClickAt(Near(label, i, false, {1, 0}));
        Engine::Destroy(label->gameObject());
        run.Step();
    }
    // Only web addresses went out, each at most once per tap.
    for (const std::string& url : Engine::Browser::opened()) EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
}

}  // namespace
