// The gallery's checks over small screens made by hand: each fault found, and the sound forms of
// the same screens left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/ScreenChecks.h"
#include "Tests/Support/UiDriver.h"

namespace {

using Tests::ScreenFinding;

class GalleryScreenChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = {static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
        Engine::Screen::SetResolution(400, 400);
        run.LoadScene("Checks", [this](Engine::Scene&) { canvas = ui.CreateCanvas("Canvas"); });
    }
    void TearDown() override {
        Engine::Screen::SetResolution(static_cast<int>(saved.x), static_cast<int>(saved.y));
    }

    Engine::Text* AddText(const std::string& name, const std::string& content, Engine::Vector2 size,
                          Engine::Vector2 at, Engine::Transform* parent = nullptr) {
        Engine::GameObject* go =
            Tests::UiDriver::CreateElement(name, parent ? parent : canvas->transform(), size, at);
        auto* text = go->AddComponent<Engine::Text>();
        text->SetFontSize(20);
        text->SetText(content);
        return text;
    }
    Engine::Image* AddImage(const std::string& name, Engine::Vector2 size, Engine::Vector2 at,
                            Engine::Transform* parent = nullptr) {
        Engine::GameObject* go =
            Tests::UiDriver::CreateElement(name, parent ? parent : canvas->transform(), size, at);
        return go->AddComponent<Engine::Image>();
    }

    std::vector<ScreenFinding> Check() {
        run.Step();
        names = {};
        names.AddSceneNames();
        names.AddScreen("Layout play");
        names.AddPlayerWord("Play");
        return Tests::CheckScreen(Engine::UISystem::Get().DrawList(), names, {{400, 400}});
    }
    static std::vector<std::string> Kinds(const std::vector<ScreenFinding>& findings) {
        std::vector<std::string> out;
        for (const ScreenFinding& f : findings) out.push_back(f.kind + " " + f.path);
        return out;
    }

    Engine::Vector2 saved;
    Tests::FrameRunner run;
    Tests::UiDriver ui{run};
    Engine::Canvas* canvas = nullptr;
    Tests::ScreenCheckNames names;
};

TEST_F(GalleryScreenChecksTest, ATextOverATextIsAnOverlapUnlessAnOpaquePanelHidesTheLowerOne) {
    AddText("Top", "DEPOSIT", {200, 40}, {0, 0});
    AddText("Over", "BONUS", {200, 40}, {10, 4});
    AddText("Away", "APART", {200, 40}, {0, 120});
    EXPECT_EQ(Kinds(Check()), std::vector<std::string>{"overlap Canvas/Over"});

    // An opaque panel drawn between them covers the lower one: only the upper one is seen.
    AddImage("Panel", {240, 80}, {0, 0});
    Engine::GameObject::Find("Canvas/Over")->transform()->SetAsLastSibling();
    EXPECT_TRUE(Check().empty()) << Kinds(Check()).front();

    // A see-through panel hides nothing.
    Engine::GameObject::Find("Canvas/Panel")->GetComponent<Engine::Image>()->SetColor({0, 0, 0, 0.5f});
    EXPECT_EQ(Kinds(Check()), std::vector<std::string>{"overlap Canvas/Over"});
}

TEST_F(GalleryScreenChecksTest, TransparentClippedAwayAndOffScreenTextsAreNotSeen) {
    AddText("Seen", "SHOWN", {200, 40}, {0, 0});
    AddText("Gone", "FADED", {200, 40}, {4, 2})->SetColor({1, 1, 1, 0});
    // Under a mask that ends above it: nothing of it is drawn.
    Engine::Image* window = AddImage("Window", {200, 40}, {0, 100});
    window->gameObject()->AddComponent<Engine::RectMask2D>();
    AddText("Under", "BELOW", {200, 40}, {0, -100}, window->transform());
    // Wholly past the screen's edge, as a pager's next page.
    AddText("NextPage", "PAGE TWO", {200, 40}, {500, 0});
    EXPECT_TRUE(Check().empty()) << Kinds(Check()).front();
}

TEST_F(GalleryScreenChecksTest, ATextWiderThanItsBoxSpillsAndOneCutOffIsReported) {
    Engine::Text* wide = AddText("Wide", "A LONG CAPTION", {60, 30}, {0, 0});
    wide->SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
    wide->SetVerticalOverflow(Engine::VerticalWrapMode::Overflow);
    AddText("Cut", "ONE TWO THREE FOUR", {60, 30}, {0, 120});
    AddText("Small", "FITS", {80, 30}, {0, -120});
    // Off the right edge of the screen, though inside its own (too wide) box.
    AddText("Right", "EDGE", {200, 30}, {280, 60});
    const std::vector<std::string> kinds = Kinds(Check());
    EXPECT_EQ(kinds,
              (std::vector<std::string>{"spill Canvas/Wide", "cut Canvas/Cut", "off screen Canvas/Right"}));
}

TEST_F(GalleryScreenChecksTest, NamesAndKeysDrawnAsTextAreInternal) {
    AddText("Tab", "Layout play", {200, 30}, {0, 150});
    AddText("Row", "ProfileRow", {200, 30}, {0, 100});
    AddText("Key", "#GAMEPLAY_MINUTES_R\u2026", {300, 30}, {0, 50});
    AddImage("Face", {40, 40}, {-150, -150})
        ->SetSprite(Engine::Sprite::Create("play_button_green", {40, 40}));
    AddText("SpriteName", "<b>PLAY_BUTTON_GREEN</b>", {300, 30}, {0, 0});
    AddImage("ProfileRow", {10, 10}, {150, -150});
    // An object named "Play" does not make the translated caption "PLAY" internal.
    AddText("Play", "PLAY", {200, 30}, {0, -50});
    AddText("Rank", "#1", {200, 30}, {0, -100});
    // A count is no name, though a row is called by its number.
    AddText("0", "0", {40, 30}, {-150, 150});
    const std::vector<ScreenFinding> findings = Check();
    std::vector<std::string> got;
    for (const ScreenFinding& f : findings) got.push_back(f.kind + " " + f.text + " " + f.detail);
    EXPECT_EQ(got, (std::vector<std::string>{"internal name Layout play a screen name",
                                             "internal name ProfileRow an object name",
                                             "internal name #GAMEPLAY_MINUTES_R\u2026 a text-table key",
                                             "internal name PLAY_BUTTON_GREEN a sprite name"}));
    EXPECT_TRUE(Tests::LooksLikeTextKey("#PLAY"));
    EXPECT_FALSE(Tests::LooksLikeTextKey("#GG"));
    EXPECT_FALSE(Tests::LooksLikeTextKey("#12 PLAYERS"));
}

TEST_F(GalleryScreenChecksTest, AButtonNeedsACaptionOrASign) {
    auto button = [&](const std::string& name, Engine::Vector2 at) {
        Engine::Image* face = AddImage(name, {120, 50}, at);
        auto* b = face->gameObject()->AddComponent<Engine::Button>();
        b->SetTargetGraphic(face);
        return face->transform();
    };
    button("Bare", {0, 150});
    // A background child that fills it is no sign.
    AddImage("Fill", {120, 50}, {}, button("Backed", {0, 80}));
    AddText("Caption", "OK", {100, 40}, {}, button("Captioned", {0, 10}));
    AddImage("Lock", {20, 20}, {}, button("Signed", {0, -60}));
    // A transparent hit area is no button a person sees.
    button("TapBeside", {0, -140})->GetComponent<Engine::Image>()->SetColor({0, 0, 0, 0});
    // Nor is one that cannot be pressed now.
    button("Off", {150, -140})->GetComponent<Engine::Button>()->SetInteractable(false);
    EXPECT_EQ(Kinds(Check()),
              (std::vector<std::string>{"no caption Canvas/Bare", "no caption Canvas/Backed"}));
}

// A ranking row: its background is the button, its texts lie on it from a sibling.
TEST_F(GalleryScreenChecksTest, ARowWhoseBackgroundIsTheButtonIsCaptionedByWhatItsPartsDrawOnIt) {
    auto row = [&](const std::string& name, Engine::Vector2 at) {
        Engine::Transform* root =
            Tests::UiDriver::CreateElement(name, canvas->transform(), {300, 50}, at)->transform();
        Engine::Image* face = AddImage("Background", {300, 50}, {}, root);
        face->gameObject()->AddComponent<Engine::Button>()->SetTargetGraphic(face);
        return root;
    };
    Engine::Transform* named = row("Named", {0, 150});
    AddText("Nickname", "Ann", {200, 40}, {},
            Tests::UiDriver::CreateElement("Ranking", named, {300, 50}, {})->transform());
    // A part that only shades the whole row is no sign on it.
    AddImage("Shade", {300, 50}, {}, row("Shaded", {0, 80}))->SetColor({0, 0, 0, 0.5f});
    // A text beside the row is not on it.
    AddText("Beside", "Ann", {60, 40}, {170, 0}, row("Beside", {-60, 10}));
    // The caption of another button in the row is that button's.
    Engine::Transform* other = row("WithButton", {0, -60});
    Engine::Image* inner = AddImage("Remove", {60, 40}, {100, 0}, other);
    inner->gameObject()->AddComponent<Engine::Button>()->SetTargetGraphic(inner);
    AddText("Caption", "X", {40, 40}, {}, inner->transform());
    EXPECT_EQ(Kinds(Check()), (std::vector<std::string>{"no caption Canvas/Shaded/Background",
                                                        "no caption Canvas/Beside/Background",
                                                        "no caption Canvas/WithButton/Background"}));
}

TEST_F(GalleryScreenChecksTest, ALayerOverTheScreenIsNotCaptionedByAMenuDrawnOverIt) {
    Engine::Image* layer = AddImage("CloseLayer", {400, 400}, {});
    layer->SetColor({0, 0, 0, 0.3f});
    layer->gameObject()->AddComponent<Engine::Button>()->SetTargetGraphic(layer);
    Engine::Image* menu = AddImage("Menu", {200, 400}, {100, 0});
    AddText("Entry", "Settings", {180, 40}, {}, menu->transform());
    EXPECT_EQ(Kinds(Check()), (std::vector<std::string>{"no caption Canvas/CloseLayer"}));
}

// A bar drawn over a button's caption leaves a button without one; under a popup's dimming the
// page's button is judged on the page's own screen, not where the popup hides its caption.
TEST_F(GalleryScreenChecksTest, AButtonWhoseCaptionABarHidesHasNoneUnlessItIsUnderAPopupsDimming) {
    Engine::Image* face = AddImage("Tile", {120, 100}, {0, 100});
    face->gameObject()->AddComponent<Engine::Button>()->SetTargetGraphic(face);
    AddText("Caption", "PLAY", {100, 30}, {0, -30}, face->transform());
    // Over the caption and the tile's lower half.
    AddImage("Bar", {400, 80}, {0, 60});
    EXPECT_EQ(Kinds(Check()), std::vector<std::string>{"no caption Canvas/Tile"});

    Engine::Image* veil = AddImage("Veil", {400, 400}, {});
    veil->SetColor({0, 0, 0, 0.6f});
    veil->transform()->SetSiblingIndex(1);
    EXPECT_TRUE(Check().empty()) << Kinds(Check()).front();
}

// A list's next item peeking from under a bar is read once scrolled in; one that mostly shows with
// its caption under the bar is a button without one.
TEST_F(GalleryScreenChecksTest, AListItemMostlyUnderABarIsJudgedOnceScrolledIn) {
    Engine::GameObject* list = Tests::UiDriver::CreateElement("List", canvas->transform(), {400, 400}, {});
    list->AddComponent<Engine::ScrollRect>();
    auto tile = [&](const std::string& name, float y) {
        Engine::Image* face = AddImage(name, {120, 100}, {0, y}, list->transform());
        face->gameObject()->AddComponent<Engine::Button>()->SetTargetGraphic(face);
        AddText("Caption", "PLAY", {100, 30}, {0, -30}, face->transform());
    };
    // The bar covers y from -200 to -100: the peeking tile's lower 60 %.
    tile("Peeking", -110);
    tile("Showing", 60);
    AddImage("Bar", {400, 100}, {0, -150});
    EXPECT_TRUE(Check().empty()) << Kinds(Check()).front();
    // Now 40 % of it, its caption whole, lie under the bar.
    list->transform()->GetChild(1)->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0, -90});
    EXPECT_EQ(Kinds(Check()), std::vector<std::string>{"no caption Canvas/List/Showing"});
}

TEST_F(GalleryScreenChecksTest, ACharacterWithoutAGlyphIsLost) {
    // A private-use character no font carries.
    AddText("Lost", "TIME\uE000S UP!", {300, 30}, {0, 0});
    AddText("Kept", "TIME'S UP!", {300, 30}, {0, 100});
    const std::vector<ScreenFinding> findings = Check();
    ASSERT_EQ(Kinds(findings), std::vector<std::string>{"lost glyph Canvas/Lost"});
    EXPECT_NE(findings.front().Describe().find("Canvas/Lost"), std::string::npos);
}

}  // namespace
