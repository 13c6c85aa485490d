// The play tab of the lobby scene drawn off-screen with its sections of cards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/Play/LayoutPlay.h"
#include "Code/Lobby/Play/PlaySection.h"
#include "Code/Lobby/PlayFacade.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Window/Window.h"
#include "Tests/Scenes/LobbySceneFixture.h"
#include "Tests/Scenes/SamplePlayCards.h"

using namespace VEDErire;

namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

// Pixels whose colour moved by more than a rounding step.
int ClearlyDiffering(const Engine::Texture2D& a, const Engine::Texture2D& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const Engine::Color32 p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24) ++count;
        }
    return count;
}

class PlayTabScreenshotTest : public Tests::LobbySceneFixture {
protected:
    PlayTabScreenshotTest() : LobbySceneFixture(WIDTH, HEIGHT, true) {}
};

}  // namespace

TEST_F(PlayTabScreenshotTest, ThePlayTabDrawsItsSectionsOfCardsAboveTheCodeFooter) {
    ASSERT_NE(ui, nullptr);
    run.Steps(3);
    ASSERT_EQ(ui->viewManager()->CurrentType(), ViewTypes::LAYOUT_PLAY);
    auto* tab = dynamic_cast<LayoutPlay*>(ui->viewManager()->Current());
    ASSERT_NE(tab, nullptr);
    Engine::Window& window = Engine::Window::Get();
    const Engine::Texture2D empty = window.RenderToTexture();

    // What the play data facade would hold after a load: three match bets and a tournament.
    PlayFacade* facade = manager->GetDataManager()->GetPlayFacade();
    Tests::AddSamplePlayCards(*facade);
    tab->RefreshPlayItems(true);
    run.Steps(3);

    ASSERT_NE(tab->GetPlaySection(PlaySectionType::AllCompetitions, ""), nullptr);
    EXPECT_EQ(tab->GetPlaySection(PlaySectionType::AllCompetitions, "")->PlayCellList().size(), 3u);
    ASSERT_NE(tab->GetPlaySection(PlaySectionType::Tournaments, ""), nullptr);
    EXPECT_TRUE(tab->IsDrawn());
    const Engine::Texture2D& shot = window.RenderToTexture();
    ASSERT_EQ(shot.width(), WIDTH);
    // Cards, titles and captions now cover a good part of the page between the bars.
    EXPECT_GT(ClearlyDiffering(empty, shot), WIDTH * HEIGHT / 10);
    if (const char* keep = std::getenv("ZUV_KEEP_SHOT")) window.SaveScreenshot(keep);
    EXPECT_TRUE(window.SaveScreenshot((scratch.Path() / "play-tab.png").string()));
}
