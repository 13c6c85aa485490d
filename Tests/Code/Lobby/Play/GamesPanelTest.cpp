// The games grid of a multi-game lobby: which games it shows, in which order and rows, and the
// preview of each game button.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Lobby/Play/GamesPanel.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Media/RenderTexture.h"
#include "Engine/Media/VideoPlayer.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"

using namespace VEDErire;

namespace {

// An empty video path, the default, stands for a game without a preview of its own.
GameConfig Game(const std::string& id, const std::string& scene, const std::string& video = {}) {
    GameConfig game;
    game.GameID = id;
    game.Scene = scene;
    game.Video = video;
    return game;
}

ServerMiscCalls::ActiveGame Active(const std::string& id) {
    ServerMiscCalls::ActiveGame game;
    game.id = id;
    return game;
}

// The ids are read from GamesConfig, so the tests follow the built-in list instead of repeating
// it.
const std::string SOLITAIRE = GamesConfig::SOLITAIRE_GAME_ID;
const std::string BUILT_IN_2 = GamesConfig::BUILT_IN_GAME_IDS[1];
const std::string BUILT_IN_3 = GamesConfig::BUILT_IN_GAME_IDS[2];
const std::string BUILT_IN_4 = GamesConfig::BUILT_IN_GAME_IDS[3];

// Builds a grid on a bare canvas with five configured games. The test and the panel share one
// configuration, so a test can change it after SetUp and then rebuild the grid by calling
// ActiveGamesLoaded or by sending a server list.
class GamesPanelTest : public Tests::LobbyTestBase {
protected:
    void SetUp() override {
        LobbyTestBase::SetUp();
        Engine::GameObject* root = Engine::GameObject::CreateUI("Canvas");
        root->AddComponent<Engine::Canvas>();
        made = Engine::Instantiate(GamesPanel::PlaceholderTemplate(), root->transform());
        panel = made->GetComponentInChildren<GamesPanel>();
        config = std::make_shared<GamesConfig>();
        // Configuration order differs from the built-in list's; a fifth game is not built in.
        config->Games = {Game(BUILT_IN_3, "Bingo"), Game("other-game", "Bowling"),
                         Game(SOLITAIRE, "Solitaire"), Game(BUILT_IN_4, "Pool"), Game(BUILT_IN_2, "Bubbles")};
        panel->_gamesConfig = config;
        // Each tap is kept as one string of the game's id and the flag passed with it, so a single
        // comparison checks both, as well as the number of taps.
        panel->SetAction([this](const GameConfig& game, bool show) {
            taps.push_back(game.GameID + (show ? " shown" : " not shown"));
        });
    }

    // Goes row by row, left button before right, and skips hidden buttons. The result is thus the
    // reading order of the grid, and a hidden button shows up as a missing entry.
    std::vector<std::string> ShownScenes() const {
        std::vector<std::string> scenes;
        for (GamesRow* row : panel->Rows())
            for (GameButton* button : {row->LeftButton(), row->RightButton()})
                if (button->gameObject()->activeSelf()) scenes.push_back(button->Config().Scene);
        return scenes;
    }
    // The list goes through the data manager and not straight to the panel, so the rebuild depends
    // on the panel hearing the notice. Tests run a frame before they look at the rows.
    void ServerSends(const std::vector<std::string>& ids) {
        std::vector<ServerMiscCalls::ActiveGame> games;
        for (const std::string& id : ids) games.push_back(Active(id));
        Data()->OnActiveGamesLoaded(games);
    }

    Engine::GameObject* made = nullptr;
    GamesPanel* panel = nullptr;
    std::shared_ptr<GamesConfig> config;
    std::vector<std::string> taps;
};

TEST_F(GamesPanelTest, WithoutAServerListTheFourBuiltInGamesShowInConfigurationOrder) {
    ASSERT_FALSE(Data()->ActiveGames().has_value());
    panel->ActiveGamesLoaded();
    // Of the five configured games only "other-game" is not built in. The other four keep the
    // configuration's order and fill two rows of two.
    EXPECT_EQ(ShownScenes(), (std::vector<std::string>{"Bingo", "Solitaire", "Pool", "Bubbles"}));
    ASSERT_EQ(panel->Rows().size(), 2u);
    // The asset keeps every game.
    EXPECT_EQ(config->Games.size(), 5u);
}

TEST_F(GamesPanelTest, TheServerListChoosesAndOrdersTheGamesAndTheNoticeRebuildsTheGrid) {
    // An id the configuration does not know is dropped; a built-in game the server leaves out too.
    ServerSends({"other-game", "unknown", SOLITAIRE});
    run.Step();
    EXPECT_EQ(ShownScenes(), (std::vector<std::string>{"Bowling", "Solitaire"}));
    // Two known games fill exactly one row; the unknown id leaves no gap.
    ASSERT_EQ(panel->Rows().size(), 1u);
    // The rows are built with the panel's height and paddings.
    auto* row = panel->Rows()[0];
    auto* layout = row->GetComponent<Engine::HorizontalLayoutGroup>();
    EXPECT_EQ(layout->padding().left, panel->_leftPadding);
    EXPECT_EQ(layout->padding().right, panel->_rightPadding);
    EXPECT_TRUE(layout->childControlHeight());
    EXPECT_EQ(dynamic_cast<Engine::RectTransform*>(row->transform())->sizeDelta().y, panel->_height);
    // A later list rebuilds the grid; the old rows go at the end of the frame.
    ServerSends({BUILT_IN_4});
    run.Step();
    EXPECT_EQ(ShownScenes(), (std::vector<std::string>{"Pool"}));
    // A single child proves that the earlier row is gone and not merely hidden beside the new one.
    EXPECT_EQ(made->GetComponentInChildren<GamesPanel>()->transform()->childCount(), 1);
}

TEST_F(GamesPanelTest, TheTestGameFirstIsDroppedInProductionOnlyAndThreeGamesHideTheLastRightButton) {
    // The configuration has to know the test game, or its id would be dropped as unknown in every
    // environment and the cases would prove nothing.
    config->Games.push_back(Game("fake-game", GamesPanel::TEST_GAME_SCENE));
    struct Case {
        ENVIRONMENT environment;
        std::vector<std::string> scenes;
    };
    // The same four ids are sent each time, so the environment alone decides whether the leading
    // test game shows. The remaining order is the server's: the configuration lists Bingo first,
    // the grid shows it last.
    const Case cases[] = {
        {ENVIRONMENT::PRODUCTION, {"Solitaire", "Pool", "Bingo"}},
        {ENVIRONMENT::SAND_BOX, {"ZuvFake", "Solitaire", "Pool", "Bingo"}},
        {ENVIRONMENT::DEVELOPMENT, {"ZuvFake", "Solitaire", "Pool", "Bingo"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.environment));
        manager->Settings()->Value.Environment = c.environment;
        ServerSends({"fake-game", SOLITAIRE, BUILT_IN_4, BUILT_IN_3});
        run.Step();
        EXPECT_EQ(ShownScenes(), c.scenes);
    }
    // Production: three games in two rows, the second row's right button hidden.
    manager->Settings()->Value.Environment = ENVIRONMENT::PRODUCTION;
    ServerSends({"fake-game", SOLITAIRE, BUILT_IN_4, BUILT_IN_3});
    run.Step();
    ASSERT_EQ(panel->Rows().size(), 2u);
    EXPECT_TRUE(panel->Rows()[0]->RightButton()->gameObject()->activeSelf());
    EXPECT_TRUE(panel->Rows()[1]->LeftButton()->gameObject()->activeSelf());
    // Buttons fill the rows in pairs: games 1 and 2 take the first row and game 3 the left of the
    // second. The spare right button still exists but is inactive, so code that walks the rows has
    // to check for that.
    EXPECT_FALSE(panel->Rows()[1]->RightButton()->gameObject()->activeSelf());
    // The test game anywhere but first stays.
    ServerSends({SOLITAIRE, "fake-game"});
    run.Step();
    // The environment is still production here, so it is the position in the list, not the scene
    // alone, that removes the test game.
    EXPECT_EQ(ShownScenes(), (std::vector<std::string>{"Solitaire", "ZuvFake"}));
}

TEST_F(GamesPanelTest, ATapSelectsTheGameAndReportsIt) {
    // Index 0 is Bingo, the first game of the configuration. The mark is set before the grid is
    // built, because the outline is checked on the buttons made from it.
    config->Games[0].MarkedAsNew = true;
    panel->ActiveGamesLoaded();
    run.Step();
    GameButton* bingo = panel->Rows()[0]->LeftButton();
    EXPECT_TRUE(bingo->_outlineImage->activeSelf());
    EXPECT_FALSE(panel->Rows()[0]->RightButton()->_outlineImage->activeSelf());
    EXPECT_EQ(bingo->_gameTitleText->text(), "Bingo");
    bingo->button()->onClick.Invoke();
    EXPECT_EQ(taps, (std::vector<std::string>{BUILT_IN_3 + " shown"}));
    const auto& sent = manager->analytics()->sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().eventName, "Play Screen");
    EXPECT_EQ(sent.back().properties,
              (VEDErire::AnalyticsProperties{{"Game ID Selected", BUILT_IN_3}}));
    // Both flags are part of what the tap has to send: the event is neither marked as cross nor
    // meant for the server.
    EXPECT_FALSE(sent.back().isCross);
    EXPECT_FALSE(sent.back().sendToServer);
    // A disabled button no longer listens.
    bingo->SetEnabled(false);
    // The click is raised directly on the button, so the tap count staying at 1 shows that the
    // listener itself was removed.
    bingo->button()->onClick.Invoke();
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(GamesPanelTest, AGameWithoutAVideoPlaysTheDefaultClipOnceItIsReady) {
    config->Games = {Game(SOLITAIRE, "Solitaire"), Game(BUILT_IN_2, "Bubbles", "Videos/bubbles.mp4")};
    panel->ActiveGamesLoaded();
    auto defaultClip = std::make_shared<Engine::VideoClip>(
        Engine::VideoClip{"colours", std::string(ZUV_TEST_CLIPS) + "/colours.mp4"});
    GameButton* solitaire = panel->Rows()[0]->LeftButton();
    GameButton* bubbles = panel->Rows()[0]->RightButton();
    // The default clip is set after the rows are built but before the first frame, so it is there
    // when the button comes to choose its clip.
    solitaire->_videoDefault = defaultClip;
    bubbles->_videoDefault = defaultClip;
    run.Step();

    Engine::VideoPlayer* player = solitaire->_videoPlayer.Get();
    EXPECT_EQ(player->clip(), defaultClip);
    EXPECT_EQ(player->audioOutputMode, Engine::VideoAudioOutputMode::None);
    ASSERT_NE(solitaire->RenderTarget(), nullptr);
    // The player draws into the render target and the raw image displays that same texture, so
    // both have to refer to one object for the preview to be seen.
    EXPECT_EQ(player->targetTexture, solitaire->RenderTarget());
    EXPECT_EQ(solitaire->RenderTarget()->width(), 316);
    EXPECT_EQ(solitaire->RenderTarget()->height(), 404);
    EXPECT_EQ(solitaire->RenderTarget()->depth(), 0);
    EXPECT_EQ(solitaire->_rawImage->textureObject(), solitaire->RenderTarget().get());
    // How many frames the clip needs to get ready is not fixed, so the test waits for playback.
    // Only then does the still picture give way to the video image.
    ASSERT_TRUE(run.StepUntil([&] { return player->isPlaying(); }));
    EXPECT_FALSE(solitaire->_defaultVideoImage->gameObject()->activeSelf());
    EXPECT_TRUE(solitaire->_rawImage->gameObject()->activeSelf());
    // The video image reaches full opacity over time, so the alpha is read after 0.3 seconds.
    run.RunFor(0.3);
    EXPECT_FLOAT_EQ(solitaire->_rawImage->color().a, 1);

    // A game with its own preview takes it, not the default; while it is not ready (here it never
    // is: the file is missing) the still picture shows and the video image stays hidden and clear.
    ASSERT_NE(bubbles->_videoPlayer->clip(), nullptr);
    // The clip's name is the path without folder and extension: "Videos/bubbles.mp4" gives
    // "bubbles".
    EXPECT_EQ(bubbles->_videoPlayer->clip()->name, "bubbles");
    EXPECT_FALSE(bubbles->_videoPlayer->isPlaying());
    EXPECT_TRUE(bubbles->_defaultVideoImage->gameObject()->activeSelf());
    EXPECT_FALSE(bubbles->_rawImage->gameObject()->activeSelf());
    EXPECT_EQ(bubbles->_rawImage->color().a, 0);
}

}  // namespace
