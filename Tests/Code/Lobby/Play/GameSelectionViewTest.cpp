// "Select Game": a new player's first game chosen from the games grid, the onboarding events on
// the way, the back that hands over to the profile tutorial, and the screen drawn off-screen.
#include "Code/Lobby/Play/GameSelectionView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/Play/GamesPanel.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Engine/Window/Window.h"
#include "Tests/Code/Lobby/Play/PlayTabFixture.h"
#include "Tests/Support/PixelCounts.h"

using namespace VEDErire;

namespace {

class GameSelectionViewTest : public Tests::PlayTabOnLoopback {
protected:
    void SetUp() override {
        PlayTabOnLoopback::SetUp();
        // A new player: the onboarding is under way.
        data->GetLocalData()->SetTutorialStep("STEP_3", false);
        manager->Settings()->Value.IsMultiGames = true;
    }

    SelectGameView* Open() {
        views->OpenView(ViewTypes::SELECT_GAME, true, true);
        run.Steps(2);
        auto* view = dynamic_cast<SelectGameView*>(views->Current());
        // The built-in games, as when the server's list has not come.
        if (view && view->_gamePanel) view->_gamePanel->ActiveGamesLoaded();
        return view;
    }

    std::vector<std::string> OnboardingEvents() const {
        std::vector<std::string> out;
        for (const AnalyticsConnector::SentEvent& event : manager->analytics()->sent()) {
            if (event.eventName != SelectGameView::ONBOARDING_EVENT) continue;
            std::string line = event.eventName;
            for (const auto& [key, value] : event.properties) line += " " + key + "=" + value.Text();
            out.push_back(line);
        }
        return out;
    }
};

TEST_F(GameSelectionViewTest, AChosenGameBecomesTheCurrentGameThenTheCallbackRuns) {
    SelectGameView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_tittleText->text(), "#PICK_A_GAME");
    EXPECT_EQ(OnboardingEvents(), (std::vector<std::string>{"Ob_Game_Selected Status=Started"}));

    std::string seenGame;
    int calls = 0;
    view->SetSelectionCallback([&] {
        ++calls;
        // The game is current by the time the callback runs.
        seenGame = manager->Settings()->Value.GameID;
    });
    GamesPanel* grid = view->_gamePanel.Get();
    ASSERT_NE(grid, nullptr);
    ASSERT_FALSE(grid->Rows().empty());
    GameButton* button = grid->Rows().front()->LeftButton();
    ASSERT_NE(button, nullptr);
    const GameConfig chosen = button->Config();
    button->button()->onClick.Invoke();

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seenGame, chosen.GameID);
    EXPECT_EQ(data->GetLocalData()->GetActiveGameId(), chosen.GameID);
    ASSERT_NE(data->CurrentGameConfig(), nullptr);
    EXPECT_EQ(data->CurrentGameConfig()->GameID, chosen.GameID);
    const std::vector<std::string> events = OnboardingEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1], "Ob_Game_Selected Status=Completed Game Selected=" + chosen.GameID);
}

TEST_F(GameSelectionViewTest, BackClosesTheViewsAndOpensTheProfileTutorial) {
    SelectGameView* view = Open();
    ASSERT_NE(view, nullptr);
    journal->Clear();
    view->_backButton->onClick.Invoke();
    run.Steps(3);
    EXPECT_EQ(views->Current(), nullptr);
    EXPECT_TRUE(views->History().empty());
    EXPECT_EQ(Opened(), (std::vector<std::string>{std::string("Init ") + PopupTypes::PROFILE_TUTORIAL}));
    // Shown again, the back button still works once.
    view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_backButton->onClick.Count(), 1u);
}

TEST_F(GameSelectionViewTest, TheScreenDrawsItsTitleBandBackButtonAndTheLabelledGameButtons) {
    const int width = Engine::Screen::width();
    const int height = Engine::Screen::height();
    Engine::Screen::SetResolution(540, 960);
    ASSERT_NE(Open(), nullptr);
    run.Steps(2);
    Engine::Window& window = Engine::Window::Get();
    const Engine::Texture2D& shot = window.RenderToTexture();
    ASSERT_EQ(shot.width(), 540);
    // The title band (top 130 px at half scale) with the light title in it.
    EXPECT_GT(Tests::Matching(shot, {0, 835, 540, 120}, {13, 15, 26, 255}), 15000);
    EXPECT_GT(Tests::Light(shot, {120, 835, 300, 110}), 150);
    // The back button at its left.
    EXPECT_GT(Tests::Matching(shot, {0, 835, 150, 120}, {77, 87, 117, 255}), 1500);
    // Below it, the games grid covers the view's own background with its labelled buttons.
    const int background = Tests::Matching(shot, {0, 40, 540, 760}, {26, 33, 56, 255});
    EXPECT_LT(background, 540 * 760 / 2);
    // The one game's name in light letters on its tile.
    EXPECT_GT(Tests::Light(shot, {0, 40, 540, 760}), 120);
    Engine::Screen::SetResolution(width, height);
}

}  // namespace
