// The lobby drawn off screen through both drawing paths: the window's accelerated renderer must
// show what the software frame shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/Play/LayoutPlay.h"
#include "Code/Lobby/PlayFacade.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/UISystem.h"
#include "Engine/Window/AcceleratedRenderer.h"
#include "Engine/Window/Window.h"
#include "Tests/Scenes/LobbySceneFixture.h"
#include "Tests/Scenes/SamplePlayCards.h"
#include "Tests/Support/FrameDifference.h"

using namespace VEDErire;

namespace {

class AcceleratedLobbyScreenshotTest : public Tests::LobbySceneFixture {
protected:
    // The reference screen, drawn at the sizes a window shows it.
    AcceleratedLobbyScreenshotTest() : LobbySceneFixture(1080, 1920, true) {}

    Engine::Texture2D Accelerated(Engine::PixelSize size) {
        Engine::Texture2D frame;
        auto target = Engine::AcceleratedTarget::Create(Engine::AcceleratedTarget::Kind::Memory, size.width,
                                                        size.height);
        if (!target) return frame;
        Engine::AcceleratedRenderer renderer(target->renderer());
        renderer.Render(
            Engine::Window::DrawList(),
            {static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())},
            {0, 0, size.width, size.height}, Engine::Window::Get().backgroundColor);
        target->ReadPixels(frame);
        return frame;
    }

    static void Save(const Engine::Texture2D& frame, const std::string& name) {
        const char* dir = std::getenv("ZUV_ACCELERATED_SHOTS");
        if (!dir) return;
        const auto png = frame.EncodeToPNG();
        if (std::FILE* f = std::fopen((std::string(dir) + "/" + name + ".png").c_str(), "wb")) {
            std::fwrite(png.data(), 1, png.size(), f);
            std::fclose(f);
        }
    }
};

}  // namespace

TEST_F(AcceleratedLobbyScreenshotTest, TheAcceleratedPathDrawsThePlayPageWithItsCardsAsTheSoftwarePathDoes) {
    ASSERT_NE(ui, nullptr);
    run.Steps(3);
    ASSERT_EQ(ui->viewManager()->CurrentType(), ViewTypes::LAYOUT_PLAY);
    auto* tab = dynamic_cast<LayoutPlay*>(ui->viewManager()->Current());
    ASSERT_NE(tab, nullptr);
    // Cards of three match bets and a tournament, as after a load.
    PlayFacade* facade = manager->GetDataManager()->GetPlayFacade();
    Tests::AddSamplePlayCards(*facade);
    tab->RefreshPlayItems(true);
    run.Steps(3);
    ASSERT_TRUE(tab->IsDrawn());
    for (Engine::PixelSize size : {Engine::PixelSize{405, 720}, Engine::PixelSize{540, 960}}) {
        const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
        SCOPED_TRACE(name);
        const Engine::Texture2D software = Engine::Window::Get().RenderToTexture(size);
        const Engine::Texture2D accelerated = Accelerated(size);
        ASSERT_EQ(accelerated.width(), size.width);
        ASSERT_EQ(accelerated.height(), size.height);
        Save(software, "software-" + name);
        Save(accelerated, "accelerated-" + name);
        const Tests::FrameDifference d = Tests::CompareFrames(software, accelerated, 12);
        // Blended channels round a step apart; a scaled picture's edge may fall a pixel over.
        EXPECT_LE(d.farApart, size.width * size.height / 1000) << d.first;
        EXPECT_LE(d.apart, size.width * size.height / 50);
        // Something was drawn: the top bar's red under the avatar and balances.
        EXPECT_GT(Tests::LobbySceneFixture::Luma(accelerated.GetPixel(size.width / 2, size.height - 5)), 0);
    }
    EXPECT_FALSE(run.Logged(Engine::LogType::Error, "Window:"));
}
