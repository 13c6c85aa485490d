// The interface pass: texts drawn for one frame at screen positions from the top-left corner,
// above every canvas, gone in the frame a pass stops drawing them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/ImmediateGui.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/FrameRunner.h"

namespace {

std::vector<Engine::Text*> ShownTexts() {
    std::vector<Engine::Text*> shown;
    if (Engine::GameObject* overlay = Engine::GameObject::Find("ImmediateGui"))
        for (Engine::Text* text : overlay->GetComponentsInChildren<Engine::Text>(false))
            shown.push_back(text);
    return shown;
}

TEST(ImmediateGuiTest, APassDrawsItsTextsEachFrameAndWhatItStopsDrawingGoes) {
    Tests::FrameRunner run;
    Engine::Screen::SetResolution(1080, 1920);
    bool drawing = true;
    Engine::GUIStyle style;
    style.fontSize = 40;
    const int pass = Engine::ImmediateGui::AddPass([&] {
        if (!drawing) return;
        Engine::ImmediateGui::Label({0, 1920, 0, 0}, "60", style);
        Engine::ImmediateGui::Label({10, 100, 300, 80}, "debug", style);
    });
    ASSERT_NE(pass, 0);
    run.Step();
    std::vector<Engine::Text*> shown = ShownTexts();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->text(), "60");
    EXPECT_EQ(shown[0]->fontSize(), 40);
    // A point at the bottom edge with a lower-left anchor: the text grows up from the corner.
    const Engine::Rect corner = dynamic_cast<Engine::RectTransform*>(shown[0]->transform())->rect();
    const Engine::Vector3 at = shown[0]->transform()->position();
    EXPECT_NEAR(at.x, 0, 0.5f);
    EXPECT_NEAR(at.y, 0, 0.5f);
    EXPECT_GT(corner.width, 0);
    EXPECT_GT(corner.height, 0);
    // A rectangle: its top-left corner 100 pixels below the top, so its bottom 180 below it.
    EXPECT_NEAR(shown[1]->transform()->position().y, 1920 - 180, 0.5f);
    ASSERT_EQ(Engine::ImmediateGui::LastLabels().size(), 2u);

    drawing = false;
    run.Step();
    EXPECT_TRUE(ShownTexts().empty());
    drawing = true;
    Engine::ImmediateGui::RemovePass(pass);
    run.Step();
    EXPECT_TRUE(ShownTexts().empty()) << "a removed pass draws nothing";
}

TEST(ImmediateGuiTest, ALabelOutsideThePassIsNotDrawn) {
    Tests::FrameRunner run;
    Engine::ImmediateGui::Label({0, 0, 10, 10}, "stray", {});
    run.Step();
    EXPECT_TRUE(ShownTexts().empty());
    EXPECT_TRUE(run.Logged(Engine::LogType::Warning, "outside the interface pass"));
}

}  // namespace
