#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CutoutMask.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/Window/Window.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using namespace Engine;
using Tests::UiDriver;

namespace {

// Two buttons on a screen of 400 x 600 and a cut-out over everything, its window on one of them.
class CutoutMaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetResolution(400, 600);
        canvas = ui.CreateCanvas();
        kept = MakeButton("Kept", {-100, 0}, &keptClicks);
        other = MakeButton("Other", {100, 0}, &otherClicks);
        GameObject* dim = UiDriver::CreateElement("Dim", canvas->transform(), {400, 600});
        cutout = dim->AddComponent<CutoutMask>();
        cutout->SetColor({0, 0, 0, 1});
        cutout->SetTarget(UiDriver::Rect(kept));
        runner.Step();
    }

    GameObject* MakeButton(const std::string& name, Vector2 at, int* clicks) {
        GameObject* go = UiDriver::CreateElement(name, canvas->transform(), {100, 100}, at);
        go->AddComponent<Image>()->SetColor({0, 0, 1, 1});
        go->AddComponent<Button>()->onClick.Add([clicks] { ++*clicks; });
        return go;
    }

    Tests::FrameRunner runner;
    UiDriver ui{runner};
    Canvas* canvas = nullptr;
    GameObject* kept = nullptr;
    GameObject* other = nullptr;
    CutoutMask* cutout = nullptr;
    int keptClicks = 0, otherClicks = 0;
};

TEST_F(CutoutMaskTest, ATouchInsideTheWindowReachesTheTargetAndOneOutsideIsSwallowed) {
    ui.ClickAt(UiDriver::Centre(kept));
    ui.ClickAt(UiDriver::Centre(other));
    ui.ClickAt({20, 20});
    EXPECT_EQ(keptClicks, 1);
    EXPECT_EQ(otherClicks, 0);
    // The dim layer is what a touch outside the window hits.
    auto hits = EventSystem::current()->RaycastAll(UiDriver::Centre(other));
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject->name(), "Dim");

    // Without a target it blocks everything; with the other target the window moves there.
    cutout->ClearTarget();
    ui.ClickAt(UiDriver::Centre(kept));
    EXPECT_EQ(keptClicks, 1);
    cutout->SetTarget(UiDriver::Rect(other));
    ui.ClickAt(UiDriver::Centre(kept));
    ui.ClickAt(UiDriver::Centre(other));
    EXPECT_EQ(keptClicks, 1);
    EXPECT_EQ(otherClicks, 1);
}

TEST_F(CutoutMaskTest, TheWindowFollowsAMovedTarget) {
    EXPECT_TRUE(cutout->hasHole());
    EXPECT_EQ(cutout->screenHole(), (Rect{50, 250, 100, 100}));
    UiDriver::Rect(kept)->SetAnchoredPosition({-100, 200});
    runner.Step();
    EXPECT_EQ(cutout->screenHole(), (Rect{50, 450, 100, 100}));
    ui.ClickAt(UiDriver::Centre(kept));
    EXPECT_EQ(keptClicks, 1);
    // A target partly off the mask is cut to the mask's rectangle; a destroyed one closes it.
    UiDriver::Rect(kept)->SetAnchoredPosition({-200, 0});
    runner.Step();
    EXPECT_EQ(cutout->screenHole(), (Rect{0, 250, 50, 100}));
    Destroy(kept);
    // Gone at the end of this frame, the window closes with the next.
    runner.Step();
    runner.Step();
    EXPECT_FALSE(cutout->hasHole());
}

TEST_F(CutoutMaskTest, TheDarkeningIsDrawnAroundTheWindowOnly) {
    Window& window = Window::Get();
    window.backgroundColor = Color::White();
    auto expectAt = [&](int x, int y, Color32 expected) {
        const Texture2D& frame = window.RenderToTexture();
        EXPECT_EQ(frame.GetPixel(x, y), expected) << "at " << x << ", " << y;
    };
    const Color32 black{0, 0, 0, 255}, blue{0, 0, 255, 255};
    // The window spans x 50..150 and y 250..350.
    expectAt(100, 300, blue);
    expectAt(52, 252, blue);
    expectAt(148, 348, blue);
    for (auto [x, y] :
         {std::pair{47, 300}, {153, 300}, {100, 247}, {100, 353}, {300, 300}, {5, 5}, {395, 595}})
        expectAt(x, y, black);

    UiDriver::Rect(kept)->SetAnchoredPosition({-100, 200});
    runner.Step();
    expectAt(100, 300, black);
    expectAt(100, 500, blue);
}

}  // namespace

namespace {

// A picture turned by a half turn shows its pixels upside down and back to front.
TEST(TurnedImageRender, AHalfTurnReversesThePicturesPixels) {
    Tests::FrameRunner runner;
    Screen::SetResolution(400, 600);
    UiDriver ui{runner};
    Canvas* canvas = ui.CreateCanvas();
    Texture2D texture(2, 2);
    texture.SetPixel(0, 0, {255, 0, 0, 255});
    texture.SetPixel(1, 0, {0, 0, 255, 255});
    texture.SetPixel(0, 1, {0, 255, 0, 255});
    texture.SetPixel(1, 1, {255, 255, 255, 255});
    Sprite sprite = Sprite::Create("corners", {2, 2});
    sprite.texture = &texture;
    GameObject* go = UiDriver::CreateElement("Picture", canvas->transform(), {200, 200});
    go->AddComponent<Image>()->SetSprite(sprite);
    runner.Step();
    Window& window = Window::Get();
    // Upright: red at the lower left, white at the upper right.
    EXPECT_EQ(window.RenderToTexture().GetPixel(150, 250), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(window.RenderToTexture().GetPixel(250, 350), (Color32{255, 255, 255, 255}));
    UiDriver::Rect(go)->SetLocalRotation(Quaternion::Euler(0, 0, 180));
    runner.Step();
    const Texture2D& turned = window.RenderToTexture();
    EXPECT_EQ(turned.GetPixel(150, 250), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(turned.GetPixel(250, 250), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(turned.GetPixel(250, 350), (Color32{255, 0, 0, 255}));
}

}  // namespace
