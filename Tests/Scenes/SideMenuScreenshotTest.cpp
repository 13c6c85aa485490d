#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "Code/Core/DataManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZUVManagerTemplate.h"
#include "Code/UI/Core/SideMenuManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/SideMenus/SideMenuMain.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Window/Window.h"
#include "Scenes/LobbyScene.h"
#include "Tests/Scenes/LobbySceneFixture.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/ScratchFolder.h"

using namespace VEDErire;

namespace {

bool Near(Engine::Color32 a, Engine::Color32 b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

Engine::Color32 From(Engine::Color c) {
    auto byte = [](float v) { return static_cast<std::uint8_t>(v * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), 255};
}

// The main side menu drawn over the real lobby scene, off screen.
class SideMenuScreenshot : public Tests::LobbySceneFixture {
protected:
    SideMenuScreenshot() : LobbySceneFixture(540, 960) {}
};

TEST_F(SideMenuScreenshot, TheMainMenuSlidesInOverTheRightOfTheLobby) {
    ASSERT_NE(ui, nullptr);

    const Engine::Color32 before = Engine::Window::Get().RenderToTexture().GetPixel(400, 772);
    ui->sideMenuManager()->OpenSideMenu(SideMenuManager::Type::MAIN, false);
    run.Steps(30);
    ASSERT_NE(dynamic_cast<SideMenuMain*>(ui->sideMenuManager()->Current()), nullptr);
    const Engine::Texture2D& frame = Engine::Window::Get().RenderToTexture();
    ASSERT_EQ(frame.width(), 540);

    // The panel covers x 135..540; its first entry (half scale: 350 x 60) is centred at (337, 810).
    const Engine::Color32 panel = From({0.10f, 0.13f, 0.20f, 1});
    const Engine::Color32 entry = From({0.20f, 0.27f, 0.40f, 1});
    EXPECT_TRUE(Near(frame.GetPixel(180, 810), entry));
    EXPECT_TRUE(Near(frame.GetPixel(500, 790), entry));
    EXPECT_TRUE(Near(frame.GetPixel(400, 772), panel));  // between the first two entries
    EXPECT_TRUE(Near(frame.GetPixel(150, 300), panel));  // beside the entries
    EXPECT_FALSE(Near(before, panel));
    // The entry's caption: light glyph pixels inside the first entry.
    int light = 0;
    for (int y = 782; y < 838; ++y)
        for (int x = 165; x < 510; ++x)
            if (const Engine::Color32 p = frame.GetPixel(x, y); p.r > 200 && p.g > 200 && p.b > 200) ++light;
    EXPECT_GT(light, 50);
    // Left of the panel the lobby stays visible under the dim layer, not the panel's colour.
    EXPECT_FALSE(Near(frame.GetPixel(60, 480), panel));
    EXPECT_FALSE(Near(frame.GetPixel(60, 480), entry));
}

}  // namespace
