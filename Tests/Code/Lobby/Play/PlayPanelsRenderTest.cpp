// The footer, the rules panel and the prize rows drawn off-screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Code/Lobby/Play/EventRulesPanel.h"
#include "Code/Lobby/Play/LayoutPlayFooter.h"
#include "Code/Lobby/Play/PrizeInfoPanel.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Engine/Window/Window.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/PixelCounts.h"
#include "Tests/Support/UiDriver.h"

using namespace VEDErire;
using Tests::UiDriver;

namespace {

using Tests::Light;
using Tests::Matching;

TEST(PlayPanelsRenderTest, TheFooterTheRulesAndThePrizeRowsReachThePixelsWithTheirLabels) {
    Tests::FrameRunner runner;
    Engine::Screen::SetResolution(1080, 1920);
    UiDriver ui{runner};
    Engine::Canvas* canvas = ui.CreateCanvas();
    Engine::Window& window = Engine::Window::Get();
    window.backgroundColor = Engine::Color::Black();

    Engine::GameObject* footer =
        Engine::Instantiate(LayoutPlayFooter::PlaceholderTemplate(), canvas->transform());
    UiDriver::Rect(footer)->SetAnchoredPosition({0, -800});
    Engine::GameObject* rules =
        Engine::Instantiate(EventRulesPanel::PlaceholderTemplate(), canvas->transform());
    UiDriver::Rect(rules)->SetAnchoredPosition({0, 300});
    rules->GetComponent<EventRulesPanel>()->Show(
        "Play three games. Read the <a href=\"https://a\">terms of the tournament</a>.", {});
    Engine::GameObject* prize =
        Engine::Instantiate(PrizeInfoPanel::PlaceholderTemplate(), canvas->transform());
    UiDriver::Rect(prize)->SetAnchoredPosition({0, -640});
    Engine::GameObject* other =
        Engine::Instantiate(OtherPrizeInfoPanel::PlaceholderTemplate(), canvas->transform());
    UiDriver::Rect(other)->SetAnchoredPosition({0, -540});
    runner.Step();

    const Engine::Texture2D& frame = window.RenderToTexture();
    ASSERT_EQ(frame.width(), 1080);
    // The footer's buttons: the code button blue at x 80..520, the friends button green at
    // x 560..1000, both over y 100..220 (the footer's centre is 960 - 800 = 160).
    const Engine::Color32 blue{51, 115, 204, 255};
    const Engine::Color32 green{64, 153, 89, 255};
    EXPECT_GT(Matching(frame, {90, 110, 420, 100}, blue), 20000);
    EXPECT_GT(Matching(frame, {570, 110, 420, 100}, green), 20000);
    // Their captions draw white ink.
    EXPECT_GT(Light(frame, {90, 110, 420, 100}), 200);
    EXPECT_GT(Light(frame, {570, 110, 420, 100}), 200);
    // The rules panel (y 760..1760): its link in blue, its title in white.
    EXPECT_GT(Matching(frame, {140, 800, 800, 900}, {0, 0, 255, 255}, 40), 100);
    EXPECT_GT(Light(frame, {140, 1640, 800, 80}), 200);
    // The prize rows: labelled ink on their dark bands.
    EXPECT_GT(Light(frame, {140, 275, 800, 90}), 200);
    EXPECT_GT(Light(frame, {140, 375, 800, 90}), 200);
}

}  // namespace
