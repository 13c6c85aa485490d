// The pin puzzle drawn off-screen once its water has settled.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Window/Window.h"
#include "Games/LogicChallenge/Minigames/PullThePin/PullThePin.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/PixelCounts.h"

namespace {

using Tests::Matching;

TEST(PinsRenderTest, TheLevelFillsTheAreaBetweenTheHudBandsWithItsWaterFigureAndPins) {
    Logic::RegisterMinigames();
    Tests::FrameRunner runner;
    Engine::Screen::SetResolution(1080, 1920);
    Engine::Window& window = Engine::Window::Get();
    window.backgroundColor = Engine::Color::Black();
    const Logic::FluidCameras cameras = Logic::MakeFluidCameras();
    cameras.fluidCamera->SetActive(true);
    cameras.renderFluidCamera->SetActive(true);
    Logic::MinigameInterstitialData data;
    auto entry = std::make_shared<Logic::MinigameInterstitialDificultyData>();
    entry->Levels = {"PinsWaterAndRock", "PinsWaterAndRock"};
    data.DifficultyDataList.push_back(entry);
    auto* pins = Engine::GameObject::Create("Pins")->AddComponent<Logic::MinigameInterstitial>();
    pins->GetLevelIndex(entry.get(), -1);
    pins->SetUp(&data, entry.get());
    runner.RunFor(1);
    pins->OnStartMinigame();
    runner.RunFor(0.5);
    const Engine::Texture2D& shot = window.RenderToTexture();
    if (const char* path = std::getenv("ZUV_PINS_SHOT")) window.SaveScreenshot(path);
    ASSERT_EQ(shot.width(), 1080);
    ASSERT_EQ(shot.height(), 1920);
    const Engine::Color32 backdrop{26, 36, 61, 255}, drop{64, 153, 255, 255}, figure{82, 219, 117, 255},
        pin{242, 194, 56, 255}, halo{48, 80, 119, 255};
    // The HUD's bands (300 pixels at the top, 200 at the bottom) stay clear of the level.
    EXPECT_EQ(Matching(shot, {0, 1625, 1080, 295}, backdrop), 0);
    EXPECT_EQ(Matching(shot, {0, 0, 1080, 195}, backdrop), 0);
    EXPECT_GT(Matching(shot, {0, 215, 1080, 1400}, backdrop), 1080 * 1400 * 50 / 100);
    // The water in its tank at the upper left, the figure low on the left, the pins' bars.
    EXPECT_GT(Matching(shot, {0, 900, 540, 500}, drop), 3000);
    EXPECT_GT(Matching(shot, {0, 215, 540, 500}, figure), 1000);
    EXPECT_GT(Matching(shot, {0, 215, 1080, 1400}, pin), 2000);
    // The blur's stand-in: soft rims round the drops while the water's camera draws.
    const int rims = Matching(shot, {0, 900, 540, 500}, halo);
    EXPECT_GT(rims, 100);
    cameras.renderFluidCamera->SetActive(false);
    EXPECT_LT(Matching(window.RenderToTexture(), {0, 900, 540, 500}, halo), rims / 10);
}

}  // namespace
