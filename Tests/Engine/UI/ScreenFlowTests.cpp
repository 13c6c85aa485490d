/*
 * Runs a small screen from end to end: a scene is built in code, a behaviour finds its label and
 * buttons by path, and clicks sent by path change the label's text. BuildScreen makes the objects,
 * CounterScreen ties them together in Start, and the test reads the result back. All three rely on
 * the same object names.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/UiDriver.h"

using namespace Engine;
using Tests::UiDriver;

namespace {

// A small screen as a script would write it: a counter label and two buttons in a row.
class CounterScreen : public Behaviour {
public:
    // The paths must match the names BuildScreen gives. The label is looked up first because Show
    // writes to it, and the last call puts the starting count of 0 on screen.
    void Start() override {
        m_label = transform()->Find("Label")->gameObject()->GetComponent<Text>();
        auto* plus = transform()->Find("Buttons/Plus")->gameObject()->GetComponent<Button>();
        auto* reset = transform()->Find("Buttons/Reset")->gameObject()->GetComponent<Button>();
        plus->onClick.Add([this] { Show(++m_count); });
        // The assignment clears the count and passes on the new 0 in one step.
        reset->onClick.Add([this] { Show(m_count = 0); });
        Show(m_count);
    }

private:
    // The tags stay in the stored text, so TextOf returns them, while GetParsedText gives the text
    // without them.
    void Show(int n) { m_label->SetText("Taps: <b>" + std::to_string(n) + "</b>"); }
    Text* m_label = nullptr;
    int m_count = 0;
};

void BuildScreen(Scene&) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* root = GameObject::CreateUI("Lobby");
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    root->AddComponent<Canvas>();
    root->AddComponent<GraphicRaycaster>();
    GameObject* label = UiDriver::CreateElement("Label", root->transform(), {600, 100}, {0, 300});
    label->AddComponent<Text>()->SetFontSize(48);
    GameObject* row = UiDriver::CreateElement("Buttons", root->transform(), {800, 120});
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(40);
    // The order matters: the layout places Plus to the left of Reset. The buttons get no size
    // here, as the row's layout sets it.
    for (const char* name : {"Plus", "Reset"}) {
        GameObject* b = UiDriver::CreateElement(name, row->transform());
        b->AddComponent<Image>();
        b->AddComponent<Button>();
        GameObject* caption = UiDriver::CreateElement("Text", b->transform());
        caption->AddComponent<Text>()->SetText(name);
    }
    // Added last, when the children that Start looks up are all in place.
    root->AddComponent<CounterScreen>();
}

TEST(ScreenFlow, ClicksByPathChangeTheTextsOfALoadedScreen) {
    Tests::FrameRunner runner;
    UiDriver ui(runner);
    runner.LoadScene("UiCounterScreen", BuildScreen);
    runner.Step();
    EXPECT_EQ(UiDriver::TextOf("Lobby/Label"), "Taps: <b>0</b>");
    EXPECT_EQ(UiDriver::Find("Lobby/Label")->GetComponent<Text>()->GetParsedText(), "Taps: 0");

    // The row lays its two buttons side by side, each half of the row less the gap.
    Vector2 plus = UiDriver::Centre(UiDriver::Find("Lobby/Buttons/Plus"));
    Vector2 reset = UiDriver::Centre(UiDriver::Find("Lobby/Buttons/Reset"));
    // Each button is (800 - 40) / 2 = 380 wide, so the centres lie 380 + 40 = 420 apart.
    EXPECT_NEAR(reset.x - plus.x, 420, 1e-3);

    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(ui.Click("Lobby/Buttons/Plus"));
    }
    EXPECT_EQ(UiDriver::TextOf("Lobby/Label"), "Taps: <b>3</b>");
    ui.Click("Lobby/Buttons/Reset");
    EXPECT_EQ(UiDriver::TextOf("Lobby/Label"), "Taps: <b>0</b>");
    EXPECT_EQ(runner.ErrorCount(), 0);
}

}  // namespace
