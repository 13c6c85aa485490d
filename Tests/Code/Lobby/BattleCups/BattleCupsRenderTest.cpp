#include <gtest/gtest.h>

#include <string>

#include "Code/Lobby/BattleCups/BattleCupsPanels.h"
#include "Code/Lobby/BattleCups/BattleCupsPopup.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/Window/SoftwareRenderer.h"
#include "Engine/Window/Window.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/PixelCounts.h"
#include "Tests/Support/UiDriver.h"

namespace VEDErire {
namespace {

Engine::Color32 PlaceholderOf(const char* name) {
    const Engine::Color fill = Engine::SoftwareRenderer::PlaceholderColor(name);
    return {static_cast<uint8_t>(fill.r * 255 + 0.5f), static_cast<uint8_t>(fill.g * 255 + 0.5f),
            static_cast<uint8_t>(fill.b * 255 + 0.5f), 255};
}

// The ranking of a running cup, drawn off-screen: the panel, the medals of the first three and
// the default medal of the fourth reach the pixels.
TEST(BattleCupsRenderTest, TheRankingWithItsMedalsReachesThePixels) {
    Tests::FrameRunner runner;
    Engine::Screen::SetResolution(1080, 1920);
    Tests::UiDriver ui{runner};
    Engine::Canvas* canvas = ui.CreateCanvas();
    Engine::Window& window = Engine::Window::Get();
    window.backgroundColor = Engine::Color::Black();

    Engine::GameObject* go = Engine::Instantiate(BattleCupsPopup::MakeTemplate(), canvas->transform());
    auto* popup = go->GetComponent<BattleCupsPopup>();
    popup->_battleCupsStart->gameObject()->SetActive(false);
    popup->_battleCupsInfo->gameObject()->SetActive(false);
    const auto cup = Engine::Json::FromJson<ServerMiscCalls::BattleCupsData>(
        R"({"id":"c1","prizePool":{"amount":500,"currencyId":"GG"},"timeLeft":3600000,)"
        R"("hasBattleCupActive":true,"currentPlayer":{"rank":4,"nickname":"Me","cups":9},"players":[)"
        R"({"rank":1,"nickname":"Ana","cups":40,"prizes":[{"amount":200,"currencyId":"GG"}]},)"
        R"({"rank":2,"nickname":"Bo","cups":30,"prizes":[{"amount":100,"currencyId":"GG"}]},)"
        R"({"rank":3,"nickname":"Cy","cups":20,"prizes":[{"amount":50,"currencyId":"GG"}]},)"
        R"({"rank":4,"nickname":"Di","cups":10,"prizes":[{"amount":0,"currencyId":"GG"}]}]})");
    ASSERT_TRUE(cup);
    BattleCupsRanking* ranking = popup->_battleCupsRanking.Get();
    ranking->Initialize(*cup, nullptr, BattleCupsTexts::Span(cup->timeLeft), {}, {});
    // Where the slide-in leaves it.
    ranking->transform()->SetLocalPosition({0, 0, 0});
    ranking->OnCompleteShowAnimation();
    ranking->InitScroll();
    runner.Steps(3);

    const Engine::Texture2D& frame = window.RenderToTexture();
    ASSERT_EQ(frame.width(), 1080);
    const Engine::Rect all{0, 0, 1080, 1920};
    // The panel's colour covers much of the screen.
    EXPECT_GT(Tests::Matching(frame, all, {26, 36, 77, 255}, 6), 200000);
    // Each medal is a labelled box of its own colour, about 52 pixels square once drawn smaller;
    // the own row adds one more default medal.
    for (const char* medal : {"1st", "2nd", "3rd", "medal"})
        EXPECT_GT(Tests::Matching(frame, all, PlaceholderOf(medal), 6), 800) << medal;
    // The running cup shows its countdown and not the continue button.
    EXPECT_TRUE(ranking->_timeLeftChrono->gameObject()->activeInHierarchy());
    EXPECT_FALSE(ranking->_continueButton->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace VEDErire
