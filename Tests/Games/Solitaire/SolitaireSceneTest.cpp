#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Engine/Window/Window.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Games/Solitaire/Board.h"
#include "Games/Solitaire/CardContainerGame.h"
#include "Games/Solitaire/CardView.h"
#include "Games/Solitaire/DeckController.h"
#include "Games/Solitaire/GameManager.h"
#include "Games/Solitaire/GameOverController.h"
#include "Games/Solitaire/GameplayUI.h"
#include "Games/Solitaire/SolitaireKit.h"
#include "Games/Solitaire/SolitaireScene.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/PixelCounts.h"

using Solitaire::CardView;

namespace {

int Luma(Engine::Color32 c) {
    return (c.r * 3 + c.g * 6 + c.b) / 10;
}

class SolitaireSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetResolution(960, 540);
        Kits::VedErireAdapter::ResetForTests();
        Kits::VedErireAdapter::SetPlatformForTests(platform);
        Solitaire::RegisterScenes();
    }
    void TearDown() override {
        Engine::SceneManager::Unregister(Solitaire::GAME_SCENE);
        Engine::SceneManager::Unregister(Solitaire::PLATFORM_GAME_SCENE);
        Kits::VedErireAdapter::ResetForTests();
    }
    Engine::Vector2 ScreenOf(Engine::Vector3 world) const {
        const Engine::Vector3 s = Engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    std::shared_ptr<Tests::RecordingPlatform> platform = std::make_shared<Tests::RecordingPlatform>();
    Tests::FrameRunner run;
};

// The dealt table drawn off screen: green baize, seven columns of labelled cards over face-down
// backs, the stock's blue back and the empty foundations.
TEST_F(SolitaireSceneTest, TheDealtTableIsDrawnWithColumnsStockAndLabelledCards) {
    Engine::SceneManager::LoadScene(Solitaire::PLATFORM_GAME_SCENE);
    run.RunFor(2.5);
    Solitaire::Table table = Solitaire::FindTable();
    ASSERT_NE(table.board, nullptr);
    Engine::Window& window = Engine::Window::Get();
    const Engine::Texture2D& shot = window.RenderToTexture();
    ASSERT_EQ(shot.width(), 960);
    auto pixel = [&](Engine::Vector3 world) {
        const Engine::Vector2 p = ScreenOf(world);
        return shot.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // The baize between the top row and the columns.
    const Engine::Color32 baize = pixel({Solitaire::TableLayout::ColumnX(2), 1.9f, 0});
    EXPECT_GT(baize.g, baize.r + 40);
    for (int c = 0; c < 7; ++c) {
        SCOPED_TRACE(c);
        const CardView* top = table.columns[static_cast<std::size_t>(c)]->GetAllCards().back();
        const Engine::Vector3 at = top->transform()->position();
        // The face-up card's light face at its lower half, its rank in its top-left corner.
        const Engine::Color32 face = pixel(at + Engine::Vector3{0.6f, -1.0f, 0});
        EXPECT_GT(Luma(face), 200);
        int ink = 0;
        const float upper = Solitaire::TableLayout::CARD_HEIGHT / 2;
        const float left = -Solitaire::TableLayout::CARD_WIDTH / 2;
        const Engine::Vector2 from = ScreenOf(at + Engine::Vector3{left, upper - 0.55f, 0});
        const Engine::Vector2 to = ScreenOf(at + Engine::Vector3{left + 0.8f, upper, 0});
        for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x)
            for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y)
                if (Luma(shot.GetPixel(x, y)) < 150) ++ink;
        EXPECT_GT(ink, 10) << top->gameObject()->name();
        if (c > 0) {
            // The face-down card at the column's top shows its blue back above the others.
            const Engine::Vector3 first =
                table.columns[static_cast<std::size_t>(c)]->GetAllCards()[0]->transform()->position();
            const Engine::Color32 back = pixel(first + Engine::Vector3{0, 1.0f, 0});
            EXPECT_GT(back.b, back.r + 60);
        }
    }
    const Engine::Color32 stock = pixel(table.deck->transform()->position());
    EXPECT_GT(stock.b, stock.r + 60);
    // The HUD's bar across the top leaves the top row free: the stock's back shows near its top.
    const Engine::Color32 stockTop = pixel(table.deck->transform()->position() + Engine::Vector3{0, 1.1f, 0});
    EXPECT_GT(stockTop.b, stockTop.r + 60);
    // The real HUD: its dark bar over the top 75 px, the clock's white figures in its middle, the
    // PAUSE button light at its right.
    EXPECT_GT(Tests::Matching(shot, {0, 470, 960, 60}, {13, 64, 31, 255}), 20000);
    EXPECT_GT(Tests::Light(shot, {420, 480, 120, 40}), 100);
    EXPECT_GT(Tests::Light(shot, {800, 485, 80, 35}), 1500);
    ASSERT_NE(table.hud, nullptr);
    EXPECT_EQ(table.hud->GetTimeRemainingFormatted(), "5:00:00");

    const std::string path = (std::filesystem::path(testing::TempDir()) / "solitaire-table.png").string();
    ASSERT_TRUE(window.SaveScreenshot(path));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

TEST_F(SolitaireSceneTest, TheStandAloneStartShowsATitleOverTheTableThatPlayFadesOut) {
    platform->present = false;
    platform->zuvGame = false;
    Engine::Screen::SetResolution(540, 960);
    Engine::SceneManager::LoadScene(Solitaire::GAME_SCENE);
    run.RunFor(2.5);
    // The table is landscape.
    EXPECT_EQ(Engine::Screen::width(), 960);
    Solitaire::Table table = Solitaire::FindTable();
    ASSERT_NE(table.board, nullptr);
    EXPECT_EQ(table.columns[6]->GetAllCards().size(), 7u);
    auto* home = Engine::FindObjectOfType<Solitaire::HomeController>();
    ASSERT_NE(home, nullptr);
    home->OnPlayButtonTapped();
    run.RunFor(1.2);
    EXPECT_EQ(Engine::FindObjectOfType<Solitaire::HomeController>(), nullptr);
    // By itself the game plays a free game: nothing is sent as a match's running score.
    table.deck->DrawCards();
    run.RunFor(0.5);
    EXPECT_TRUE(platform->runningScores.empty());
    // The whole match: the HUD's clock runs out and the results panel opens; its send reaches
    // nothing and the table stays.
    run.RunFor(301, 0.25);
    EXPECT_TRUE(table.manager->IsGameFinished());
    EXPECT_EQ(table.hud->GetTimeRemainingFormatted(), "0:00:00");
    ASSERT_TRUE(table.results->gameObject()->activeInHierarchy());
    table.results->OnContinueButtonTapped();
    run.Step();
    EXPECT_TRUE(platform->gameEnds.empty());
    EXPECT_TRUE(platform->events.empty());
    EXPECT_NE(Engine::SceneManager::GetSceneByName(Solitaire::GAME_SCENE), nullptr);
}

}  // namespace
