/*
 * Puts an Image, a RawImage and a Button on a canvas and checks the sizes, fill settings and tints
 * they report. Sizes and fill settings are read straight after the setters. The button's tint
 * depends on its state and on time, so that test steps frames between an input and the check.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using namespace Engine;
using Tests::UiDriver;

namespace {

class GraphicTest : public ::testing::Test {
protected:
    // The order matters: the driver holds the runner, and the canvas is made through the driver.
    Tests::FrameRunner runner;
    UiDriver ui{runner};
    Canvas* canvas = ui.CreateCanvas();
};

TEST_F(GraphicTest, ImageSizesFillsAndKeepsItsAspect) {
    GameObject* go = UiDriver::CreateElement("Icon", canvas->transform(), {300, 100});
    auto* image = go->AddComponent<Image>();
    Sprite sprite = Sprite::Create("trophy", {128, 64});
    sprite.pixelsPerUnit = 200;  // a high-resolution sprite shows at half its pixel size
    image->SetSprite(sprite);
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->name, "trophy");
    image->SetPreserveAspect(true);
    // The sprite is twice as wide as high, so in 300 x 100 the height is the limit: 100 high makes
    // 200 wide, centred on x from -100 to 100.
    EXPECT_EQ(image->GetDrawingRect(), (Rect{-100, -50, 200, 100}));
    image->SetNativeSize();
    EXPECT_EQ(UiDriver::Rect(go)->sizeDelta(), (Vector2{64, 32}));

    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillOrigin(static_cast<int>(Image::OriginHorizontal::Right));
    EXPECT_EQ(image->fillOrigin(), 1);
    image->SetFillOrigin(3);  // only two origins along a line
    EXPECT_EQ(image->fillOrigin(), 1);
    EXPECT_TRUE(runner.Logged(LogType::Warning, "fill origin 3 is out of range"));
    // Amounts are clamped, not refused as the origin is: -0.5 becomes 0, 0.25 stays and 2 becomes
    // 1.
    for (float amount : {-0.5f, 0.25f, 2.f}) {
        image->SetFillAmount(amount);
        EXPECT_EQ(image->fillAmount(), Mathf::Clamp01(amount));
    }
    image->SetMaterialFloat("_OutlineWidth", 0.2f);
    EXPECT_EQ(image->GetMaterialFloat("_OutlineWidth"), 0.2f);
    EXPECT_EQ(image->GetMaterialFloat("_Missing", -1), -1);

    auto* raw = UiDriver::CreateElement("Photo", canvas->transform())->AddComponent<RawImage>();
    raw->SetTexture("avatar_42", {256, 256});
    raw->SetUvRect({0, 0, 0.5f, 1});
    raw->SetNativeSize();
    // The native size counts the part of the texture that shows: half of 256 across is 128, and
    // the full 256 down.
    EXPECT_EQ(raw->rectTransform()->sizeDelta(), (Vector2{128, 256}));
}

TEST_F(GraphicTest, ButtonTintsItsGraphicByStateAndFades) {
    GameObject* go = UiDriver::CreateElement("Play", canvas->transform(), {200, 100});
    auto* image = go->AddComponent<Image>();
    auto* button = go->AddComponent<Button>();
    ColorBlock colors;
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    colors.disabledColor = {1, 1, 1, 0.25f};
    colors.fadeDuration = 0.1f;
    button->SetColors(colors);
    // Settles the normal tint first, so that the fade after the press starts from white.
    runner.Step();
    EXPECT_EQ(image->tintColor(), Color::White());

    ui.Press(UiDriver::Centre(go));
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_TRUE(image->isFading());
    runner.Steps(6);  // a tenth of a second
    EXPECT_EQ(image->tintColor(), colors.pressedColor);
    EXPECT_EQ(image->color(), Color::White());  // the colour itself is untouched
    ui.Release(UiDriver::Centre(go));

    // A canvas group above that stops interaction shows the disabled tint.
    go->AddComponent<CanvasGroup>()->SetInteractable(false);
    // Six frames cover the fade of 0.1 seconds, so ten are enough to reach the disabled tint.
    runner.Steps(10);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
    EXPECT_NEAR(image->tintColor().a, 0.25f, 1e-5);
    // The drawn colour combines the image's own colour with the tint: alpha 1 with 0.25 gives
    // 0.25, though color() is still white.
    EXPECT_NEAR(image->drawColor().a, 0.25f, 1e-5);
}

}  // namespace
