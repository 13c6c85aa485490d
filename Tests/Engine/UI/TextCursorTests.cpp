#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/RichText.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using namespace Engine;
using Tests::UiDriver;

namespace {

class TextCursorTest : public ::testing::Test {
protected:
    Text* Label(const std::string& text, Vector2 size = {1000, 200}) {
        GameObject* go = UiDriver::CreateElement("Label", canvas->transform(), size);
        auto* t = go->AddComponent<Text>();
        t->SetFontSize(40);
        t->SetText(text);
        return t;
    }

    Tests::FrameRunner runner;
    UiDriver ui{runner};
    Canvas* canvas = ui.CreateCanvas();
};

TEST(RichTextSource, EveryShownCharacterKnowsWhereItWasWritten) {
    // Tags are skipped; a sprite and a <br> point at their tag; code points, not bytes, are counted.
    ParsedText p = ParseRichText("a<b>é</b><sprite name=\"x\">c<br>d<zz>", {});
    ASSERT_EQ(p.plain, U"aé\uFFFCc\nd<zz>");
    EXPECT_EQ(p.sourceIndex, (std::vector<int>{0, 4, 9, 26, 27, 31, 32, 33, 34, 35}));
    ParsedText plain = ParseRichText("<b>x", {}, false);
    EXPECT_EQ(plain.sourceIndex, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(TextCursorTest, CursorsFollowTheWrittenTextThroughItsTags) {
    Text* t = Label("See <color=#0000FF>rules</color> and\nmore");
    const TextInfo& info = t->textInfo();
    ASSERT_EQ(info.lines.size(), 2u);
    const auto& r = info.characters[4];  // 'r'
    const auto& space = info.characters[9];
    // The colour tag starts at 4: the cursor sits on 'r'; its closing tag at 24 sits after "rules".
    EXPECT_EQ(t->CursorAt(4), (Vector2{r.x, info.lines[0].top}));
    EXPECT_EQ(t->CursorAt(24), (Vector2{space.x, info.lines[0].top}));
    // A position on the second line takes that line's top, one line height lower.
    const auto& m = info.characters[14];
    EXPECT_EQ(t->CursorAt(37), (Vector2{m.x, info.lines[1].top}));
    EXPECT_NEAR(info.lines[0].top - info.lines[1].top, info.lines[0].height, 0.01f);
    // Past the end: after the last character; the line height is the font's at the label's size.
    const auto& last = info.characters.back();
    EXPECT_EQ(t->CursorAt(1000), (Vector2{last.x + last.advance, info.lines[1].top}));
    EXPECT_FLOAT_EQ(t->lineHeight(), Font::Load(Font::defaultPath())->LineHeight(40));
    EXPECT_EQ(Label("")->CursorAt(3), (Vector2{}));
}

TEST_F(TextCursorTest, TheLinkIdUnderAPointIsFound) {
    Text* t = Label("See <link=\"terms\">the rules</link> now");
    const TextInfo& info = t->textInfo();
    ASSERT_EQ(info.links.size(), 1u);
    const Rect on = info.characters[5].bounds();
    const Rect off = info.characters[1].bounds();
    EXPECT_EQ(t->FindIntersectingLinkId({540 + on.center().x, 960 + on.center().y}), "terms");
    EXPECT_EQ(t->FindIntersectingLinkId({540 + off.center().x, 960 + off.center().y}), "");
    EXPECT_EQ(t->FindIntersectingLinkId({-50, -50}), "");
}

TEST_F(TextCursorTest, AnOrthographicCameraFollowsTheScreenUntilItsAspectIsSet) {
    Screen::SetResolution(1000, 2000);  // the test's application's screen
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    EXPECT_FALSE(camera->orthographic());
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 5);
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
    EXPECT_EQ(camera->pixelWidth(), 1000);
    EXPECT_EQ(camera->pixelHeight(), 2000);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(7.5f);
    camera->SetAspect(2);
    EXPECT_FLOAT_EQ(camera->aspect(), 2);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 7.5f);
    Destroy(camera->gameObject());
}

}  // namespace
