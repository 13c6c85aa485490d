/*
 * Drives the scene switcher through whole round trips: a test prepares the settings, requests a
 * launch action, lets the "Launcher" scene do its work, and then checks which scenes are loaded
 * and which action is pending. Loading and unloading take some frames, so tests step the frame
 * runner before they look. The fixture registers small scenes by name and scripts the player's
 * statistics, which decide whether a tutorial is due. The later tests cover scenes loaded by
 * address and the choice of a game from the catalogue, where the settings, the stored id and the
 * push channel have to agree.
 */
#include <gtest/gtest.h>

#include "Code/Core/SceneContentLoader.h"
#include "Code/Core/ZuvApiGames.h"
#include "Code/Core/ZuvStates.h"
#include "Code/Server/WebsocketsWrapper.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Utilities/Validator.h"
#include "Engine/Core/Screen.h"
#include "Engine/Device/Device.h"
#include "Tests/Code/Core/SceneSwitchFixture.h"

using namespace VEDErire;
using Tests::SceneSwitchFixture;

namespace {

class SceneLauncherTest : public SceneSwitchFixture {};

TEST_F(SceneLauncherTest, EnterZuvLoadsTheLobbyStartsItsUIAndLeavesTheHostScene) {
    manager->ShowZuv();
    // No frame has run yet: the call only leaves the action for "Launcher" to carry out.
    EXPECT_EQ(Action(), LaunchAction::EnterZuv);
    ASSERT_TRUE(RunLauncher());
    EXPECT_TRUE(Loaded(SceneLauncher::UI_SCENE));
    EXPECT_FALSE(Loaded(host));
    // The action is cleared once it is done, so a later "Launcher" does not repeat it.
    EXPECT_EQ(Action(), LaunchAction::None);
    EXPECT_TRUE(manager->IsZuvOpen());
    ASSERT_NE(manager->GetUIManager(), nullptr);
    EXPECT_TRUE(manager->GetUIManager()->IsInitialized());
    EXPECT_NE(manager->GetValidator(), nullptr);
    // The entry bar closes once the lobby is shown.
    EXPECT_EQ(Engine::FindObjectOfType<LoadingBar>(true), nullptr);
    // Creating "Launcher" marked the game's tutorial as shown.
    EXPECT_TRUE(manager->IsGameTutorialShown());
}

TEST_F(SceneLauncherTest, ExitZuvUnloadsTheLobbyAndTheTutorialAndBringsBackTheHostScene) {
    EnterLobby();
    // Entering the lobby does not open this scene, so it is loaded by hand to give the exit
    // something more to unload.
    Engine::SceneManager::LoadSceneAsync(SceneLauncher::TUTORIAL_SCENE, Engine::LoadSceneMode::Additive);
    run.Steps(3);
    ASSERT_TRUE(Loaded(SceneLauncher::TUTORIAL_SCENE));
    manager->HideZuv(LaunchAction::ExitZuv);
    // The app counts as closed and its validator is gone before "Launcher" has run; the UI manager
    // goes later, together with its scene.
    EXPECT_FALSE(manager->IsZuvOpen());
    EXPECT_EQ(manager->GetValidator(), nullptr);
    ASSERT_TRUE(RunLauncher());
    EXPECT_FALSE(Loaded(SceneLauncher::UI_SCENE));
    EXPECT_FALSE(Loaded(SceneLauncher::TUTORIAL_SCENE));
    EXPECT_TRUE(Loaded(host));
    EXPECT_EQ(manager->GetUIManager(), nullptr);
    EXPECT_EQ(Action(), LaunchAction::None);
}

TEST_F(SceneLauncherTest, EnterGameSwapsTheLobbyForTheGameScene) {
    EnterLobby();
    Engine::SceneManager::LoadSceneAsync(SceneLauncher::TUTORIAL_SCENE, Engine::LoadSceneMode::Additive);
    run.Steps(3);
    manager->HideZuv(LaunchAction::EnterGame);
    ASSERT_TRUE(RunLauncher());
    EXPECT_TRUE(Loaded(GAME));
    EXPECT_FALSE(Loaded(SceneLauncher::UI_SCENE));
    EXPECT_FALSE(Loaded(SceneLauncher::TUTORIAL_SCENE));
    // The fixture's player has already played three matches, so no tutorial is due and the rules
    // stay closed.
    EXPECT_FALSE(Loaded(RULES));
    EXPECT_FALSE(Data()->AllowBannersSafeArea);
    EXPECT_EQ(manager->GetUIManager(), nullptr);
}

// Which scenes EnterGame leaves when the game's tutorial is due, by the settings of the game.
TEST_F(SceneLauncherTest, EnterGameWithADueTutorialOpensTheTutorialSceneTheSettingsName) {
    struct Case {
        const char* name;
        // Whether the game scene is loaded beneath a tutorial that is due.
        bool loadGameScene;
        // Chooses between the interactive tutorial scene and the rules scene.
        bool interactive;
        const char* interactiveScene;
        bool gameLoaded;
        const char* tutorialLoaded;  // null: none
    };
    // The first two rows differ only in loadGameScene: without it the rules open and the game does
    // not. In the last row no tutorial scene can be opened, but the game still loads.
    const Case cases[] = {
        {"rules over the game", true, false, TUTORIAL, true, RULES},
        {"rules alone, no game scene on the first entry", false, false, TUTORIAL, false, RULES},
        {"interactive tutorial over the game", true, true, TUTORIAL, true, TUTORIAL},
        {"interactive tutorial without a scene name", true, true, "", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous row left behind, or its scenes would count as results of this
        // one. The unloads need the frames stepped below.
        for (const char* scene : {GAME, RULES, TUTORIAL})
            if (Loaded(scene)) Engine::SceneManager::UnloadSceneAsync(scene);
        run.Steps(2);
        EnterLobby();
        // Done after the lobby is up, so that it is the entry into the game which finds no
        // statistics.
        flow.stats.reset();  // no statistics: the tutorial is due
        settings->Value.LoadGameScene = c.loadGameScene;
        settings->Value.HasInteractiveTutorial = c.interactive;
        settings->Value.InteractiveTutorialScene = c.interactiveScene;
        manager->HideZuv(LaunchAction::EnterGame);
        ASSERT_TRUE(RunLauncher());
        EXPECT_EQ(Loaded(GAME), c.gameLoaded);
        // The null check has to come first, because building a std::string from a null pointer is
        // undefined.
        EXPECT_EQ(Loaded(RULES), c.tutorialLoaded && std::string(c.tutorialLoaded) == RULES);
        EXPECT_EQ(Loaded(TUTORIAL), c.tutorialLoaded && std::string(c.tutorialLoaded) == TUTORIAL);
        EXPECT_FALSE(Loaded(SceneLauncher::UI_SCENE));
        // Puts back the player who needs no tutorial, so that the next row enters the lobby under
        // the same conditions as the first.
        flow.stats = GameStats{};
        flow.stats->nAllMatchesPlayed = 3;
        // Entering the lobby unloaded the host; the next row starts from it again.
        Engine::SceneManager::LoadSceneAsync(host, Engine::LoadSceneMode::Additive);
        run.Steps(2);
    }
}

TEST_F(SceneLauncherTest, ExitGameUnloadsTheGameResetsTheTimeScaleAndLeavesTheLauncherToTheState) {
    EnterLobby();
    manager->HideZuv(LaunchAction::EnterGame);
    ASSERT_TRUE(RunLauncher());
    // A paused game leaves the scale at 0. The exit must finish although scaled time stands still,
    // and then set the scale back to 1.
    Engine::Time::SetTimeScale(0);
    Request(LaunchAction::ExitGame);
    // Waits for the game scene instead of using RunLauncher, which would wait in vain for
    // "Launcher" to go.
    ASSERT_TRUE(run.StepUntil([] { return !Loaded(GAME); }, 200));
    run.Steps(3);
    EXPECT_EQ(Engine::Time::timeScale(), 1.f);
    // In "ZuvStateless" the end of the game scene rebuilds nothing: "Launcher" stays.
    EXPECT_TRUE(Loaded(SceneLauncher::LAUNCHER_SCENE));
    EXPECT_EQ(Action(), LaunchAction::None);
}

TEST_F(SceneLauncherTest, ExitGameOfAMultiGameBuildUnloadsThePostLoadingSceneInstead) {
    Register("BingoAfter", [](Engine::Scene&) { Engine::GameObject::Create("Root"); });
    manager->_gamesConfig->Games.push_back(GameConfig{});
    // The reference is taken after push_back; adding another game later could move the vector's
    // storage and leave it dangling.
    GameConfig& game = manager->_gamesConfig->Games.back();
    game.Scene = GAME;
    game.GameID = "bingo-id";
    // Marks the game as part of the build, so its scenes go by plain name and not by download
    // address.
    game.includeInBuild = true;
    game.PostLoadingScene = "BingoAfter";
    settings->Value.IsMultiGames = true;
    // The launcher learns the post-loading scene from the current game, so the catalogue entry
    // must be made current before the exit.
    Data()->SetCurrentGameConfig(game);
    // Both scenes are loaded by hand to give the exit a choice between them.
    for (const char* scene : {GAME, "BingoAfter"})
        Engine::SceneManager::LoadSceneAsync(scene, Engine::LoadSceneMode::Additive);
    run.Steps(3);
    Request(LaunchAction::ExitGame);
    ASSERT_TRUE(run.StepUntil([] { return !Loaded("BingoAfter"); }, 200));
    // A few more frames, so that a late unload of the game scene would still be noticed.
    run.Steps(5);
    EXPECT_TRUE(Loaded(GAME));
}

TEST_F(SceneLauncherTest, CloseQTUnloadsTheRulesScene) {
    Engine::SceneManager::LoadSceneAsync(RULES, Engine::LoadSceneMode::Additive);
    run.Steps(3);
    Request(LaunchAction::CloseQT);
    ASSERT_TRUE(RunLauncher());
    EXPECT_FALSE(Loaded(RULES));
}

TEST_F(SceneLauncherTest, AnInteractiveTutorialFromTheLobbyGoesAndComesBackToTheLobby) {
    EnterLobby();
    settings->Value.HasInteractiveTutorial = true;
    manager->HideZuv(LaunchAction::EnterInteractiveTutorial);
    ASSERT_TRUE(RunLauncher());
    EXPECT_TRUE(Loaded(TUTORIAL));
    EXPECT_FALSE(Loaded(SceneLauncher::UI_SCENE));
    // The tutorial is opened from the lobby without loading the game under it.
    EXPECT_FALSE(Loaded(GAME));

    Request(LaunchAction::ExitInteractiveTutorial);
    ASSERT_TRUE(RunLauncher());
    EXPECT_FALSE(Loaded(TUTORIAL));
    EXPECT_TRUE(Loaded(SceneLauncher::UI_SCENE));
    EXPECT_EQ(StateId(), ZuvStateless::ID);
    ASSERT_NE(manager->GetUIManager(), nullptr);
    // The lobby scene is loaded again and counts as open, but its UI is still hidden at this
    // point.
    EXPECT_TRUE(manager->GetUIManager()->IsAllUIHidden());
    EXPECT_TRUE(manager->IsZuvOpen());
    EXPECT_EQ(Action(), LaunchAction::None);
}

TEST_F(SceneLauncherTest, DuringMaintenanceOnlyExitZuvIsPerformedAndOtherActionsStayPending) {
    EnterLobby();
    // Set only once the lobby is up, because EnterZuv itself would stay pending during
    // maintenance.
    Data()->IsMaintenance = true;
    for (LaunchAction action :
         {LaunchAction::EnterZuv, LaunchAction::EnterGame, LaunchAction::ExitGame, LaunchAction::OpenQT,
          LaunchAction::CloseQT, LaunchAction::EnterInteractiveTutorial,
          LaunchAction::ExitInteractiveTutorial}) {
        SCOPED_TRACE(static_cast<int>(action));
        Request(action);
        // A fixed number of frames is used because "Launcher" does not leave here; RunLauncher
        // would spend its whole budget on each action.
        run.Steps(30);
        // The action keeps its value instead of going back to None, which shows that it was not
        // carried out.
        EXPECT_EQ(Action(), action);
        EXPECT_TRUE(Loaded(SceneLauncher::UI_SCENE));
        EXPECT_FALSE(Loaded(GAME));
    }
    // The launchers left waiting stay; the lobby is left all the same.
    Request(LaunchAction::ExitZuv);
    // Watches the lobby scene, since the launchers still waiting from the loop make "Launcher"
    // useless as a signal.
    run.StepUntil([] { return !Loaded(SceneLauncher::UI_SCENE); }, 200);
    run.Steps(10);
    EXPECT_FALSE(Loaded(SceneLauncher::UI_SCENE));
    EXPECT_TRUE(Loaded(host));
    EXPECT_EQ(Action(), LaunchAction::None);
}

TEST_F(SceneLauncherTest, ALandscapeBuildOnAPhoneTurnsTheScreenAndAPortraitBuildNever) {
    // Set before the lobby is entered; the fixture's TearDown removes the override.
    Engine::Device::SetPlatformForTests(Engine::RuntimePlatform::Android);
    for (ORIENTATION orientation : {ORIENTATION::PORTRAIT, ORIENTATION::LANDSCAPE}) {
        SCOPED_TRACE(static_cast<int>(orientation));
        settings->Value.GameOrientation = orientation;
        EnterLobby();
        manager->HideZuv(LaunchAction::EnterGame);
        ASSERT_TRUE(RunLauncher());
        bool landscape = orientation == ORIENTATION::LANDSCAPE;
        // The shape of the screen is compared as well as the orientation value below, so both have
        // to change together.
        EXPECT_EQ(Engine::Screen::width() > Engine::Screen::height(), landscape);
        EXPECT_EQ(Engine::Screen::orientation(),
                  landscape ? Engine::ScreenOrientation::LandscapeLeft : Engine::ScreenOrientation::Portrait);
        Request(LaunchAction::ExitGame);
        ASSERT_TRUE(run.StepUntil([] { return !Loaded(GAME); }, 200));
        // Leaving the game restores portrait for both orientations, even though the setting itself
        // is unchanged.
        EXPECT_EQ(Engine::Screen::orientation(), Engine::ScreenOrientation::Portrait);
        EXPECT_GE(Engine::Screen::height(), Engine::Screen::width());
        // The host comes back before "Launcher" is unloaded by hand, so that "Launcher" is not the
        // last scene.
        Engine::SceneManager::LoadSceneAsync(host, Engine::LoadSceneMode::Additive);
        run.Steps(3);
        // ExitGame leaves "Launcher" loaded in this state. Left there, it would make the wait for
        // the next round's launcher end at once.
        Engine::SceneManager::UnloadSceneAsync(SceneLauncher::LAUNCHER_SCENE);
        run.Steps(3);
    }
}

// Around a match of a landscape game the screen turns as a phone in the hand would: on a phone,
// and in the desktop window standing in for one; a desktop without the window never turns.
TEST_F(SceneLauncherTest, AroundALandscapeMatchAHandheldScreenTurnsThereAndTheLobbyReturnsPortrait) {
    struct Case {
        const char* name;
        Engine::RuntimePlatform platform;
        // Passed to SetStandsInForHandheld: lets a desktop screen count as handheld.
        bool window;
        // Expected both of handheld() and of the screen's shape during the match.
        bool turns;
    };
    const Case cases[] = {
        {"the window standing in for a phone", Engine::RuntimePlatform::LinuxPlayer, true, true},
        {"a phone", Engine::RuntimePlatform::Android, false, true},
        {"a desktop without the window", Engine::RuntimePlatform::LinuxPlayer, false, false},
    };
    settings->Value.GameOrientation = ORIENTATION::LANDSCAPE;
    // The screen's shape each time a scene of the match comes or goes.
    std::vector<std::string> seen;
    // A square screen counts as tall, in line with the height >= width checks below.
    auto shape = [] { return Engine::Screen::width() > Engine::Screen::height() ? " wide" : " tall"; };
    // The handler writes into a local vector through a reference, so the returned handle is kept
    // to remove it before the test ends.
    auto loaded = Engine::SceneManager::sceneLoaded().Add([&](Engine::Scene& scene, Engine::LoadSceneMode) {
        if (scene.name() == GAME || scene.name() == SceneLauncher::UI_SCENE)
            seen.push_back("load " + scene.name() + shape());
    });
    auto unloaded = Engine::SceneManager::sceneUnloaded().Add([&](Engine::Scene& scene) {
        if (scene.name() == GAME) seen.push_back("unload " + scene.name() + shape());
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Device::SetPlatformForTests(c.platform);
        Engine::Screen::SetStandsInForHandheld(c.window);
        EXPECT_EQ(Engine::Screen::handheld(), c.turns);
        // Later rows find the lobby already loaded, because the match of the row before ended
        // there.
        if (!Loaded(SceneLauncher::UI_SCENE)) EnterLobby();
        ASSERT_GE(Engine::Screen::height(), Engine::Screen::width());
        // Turning swaps width and height and so keeps their product; a change here would mean that
        // the screen was resized instead.
        const int area = Engine::Screen::width() * Engine::Screen::height();
        // Drops the lobby load that the first row may just have recorded, leaving only the match.
        seen.clear();

        manager->HideZuv(LaunchAction::EnterGame);
        ASSERT_TRUE(RunLauncher());
        ASSERT_TRUE(Loaded(GAME));
        EXPECT_EQ(Engine::Screen::width() > Engine::Screen::height(), c.turns);
        EXPECT_EQ(Engine::Screen::width() * Engine::Screen::height(), area);

        manager->GameEnds(10);
        ASSERT_TRUE(RunLauncher());
        ASSERT_TRUE(Loaded(SceneLauncher::UI_SCENE));
        EXPECT_EQ(Engine::Screen::orientation(), Engine::ScreenOrientation::Portrait);
        EXPECT_GE(Engine::Screen::height(), Engine::Screen::width());
        const std::string game = std::string(GAME);
        const std::string lobby = SceneLauncher::UI_SCENE;
        // The order matters as much as the shape: the screen is wide before the game scene
        // arrives, and tall again before that scene is unloaded and the lobby loaded. On the plain
        // desktop all three entries read "tall".
        EXPECT_EQ(seen, (std::vector<std::string>{"load " + game + (c.turns ? " wide" : " tall"),
                                                  "unload " + game + " tall", "load " + lobby + " tall"}));
    }
    Engine::SceneManager::sceneLoaded().Remove(loaded);
    Engine::SceneManager::sceneUnloaded().Remove(unloaded);
    // Reset here because the fixture's TearDown restores the platform but not this switch.
    Engine::Screen::SetStandsInForHandheld(false);
}

TEST_F(SceneLauncherTest, ADownloadableGameLoadsByAddressWithItsBarAndIsReleasedAtExit) {
    // Both arguments are "Bingo": one becomes the folder under Assets/Games, the other the file
    // name in its Scenes folder.
    const std::string address = SceneContentLoader::GetAddressScene(GAME, GAME);
    EXPECT_EQ(address,
              std::string("Assets/Games/Bingo/Scenes/Bingo") + Engine::SceneManager::SCENE_FILE_EXTENSION);
    // The download asks for the scene by address, so the test scene is registered under the full
    // address and not under the game's name.
    Register(address, [](Engine::Scene&) { Engine::GameObject::Create("DownloadedRoot"); });
    manager->_gamesConfig->Games.push_back(GameConfig{});
    manager->_gamesConfig->Games.back().Scene = GAME;
    // Together with IsMultiGames below this selects loading by address; a game in the build would
    // be loaded by name.
    manager->_gamesConfig->Games.back().includeInBuild = false;
    settings->Value.IsMultiGames = true;
    EnterLobby();
    manager->HideZuv(LaunchAction::EnterGame);
    ASSERT_TRUE(RunLauncher());
    EXPECT_TRUE(Loaded(address));
    EXPECT_FALSE(Loaded(GAME));
    SceneContentLoader* loader = manager->sceneContentLoader();
    ASSERT_NE(loader, nullptr);
    ASSERT_NE(loader->LoadedScenes(), nullptr);
    EXPECT_EQ(loader->LoadedScenes()->count(address), 1u);

    // A second load of the same address keeps one entry.
    loader->LoadScene(GAME, GAME, true);
    run.Steps(3);
    EXPECT_EQ(loader->LoadedScenes()->size(), 1u);

    loader->UnloadScene(GAME, GAME);
    run.Steps(3);
    // The scene was loaded twice and unloaded once, so one copy remains, while the loader's single
    // entry for the address is already gone.
    EXPECT_EQ(LoadedCount(address), 1);
    EXPECT_EQ(loader->LoadedScenes()->count(address), 0u);
}

TEST_F(SceneLauncherTest, AMissingDownloadIsLoggedAndTheSequenceGoesOn) {
    manager->_gamesConfig->Games.push_back(GameConfig{});
    // Nothing is registered under this game's address, so the load has to fail.
    manager->_gamesConfig->Games.back().Scene = GAME;
    settings->Value.IsMultiGames = true;
    settings->Value.InitialScene = "";  // the host stays, so "Launcher" is not the last scene
    EnterLobby();
    manager->HideZuv(LaunchAction::EnterGame);
    ASSERT_TRUE(RunLauncher());
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "Error al cargar la escena: "));
    // The failed load is logged, but the steps after it still run and the lobby is unloaded.
    EXPECT_FALSE(Loaded(SceneLauncher::UI_SCENE));
}

TEST_F(SceneLauncherTest, GamesLoadTheirQuickTutorialByItsPathWhenTheGameIsInTheBuild) {
    // Only the name "QuickTutorial" is turned into a path inside the game's folder; another name,
    // such as "Level2", comes back unchanged.
    EXPECT_EQ(ZuvApiGames::CheckQuickTutorial(GAME, "QuickTutorial"), "Games/Bingo/Scenes/QuickTutorial");
    EXPECT_EQ(ZuvApiGames::CheckQuickTutorial(GAME, "Level2"), "Level2");
    Register("Games/Bingo/Scenes/QuickTutorial", [](Engine::Scene&) { Engine::GameObject::Create("Rules"); });
    // Starts the count afresh, so that only requests made by the load below are seen.
    loading.Reset();
    manager->ZuvApi()->LoadScene(GAME, "QuickTutorial", true, true);
    run.Steps(3);
    EXPECT_TRUE(Loaded("Games/Bingo/Scenes/QuickTutorial"));
    EXPECT_EQ(loading.Requests(), 0);  // the default loading is only for downloads
    // Unloading names the resolved path, since that is the name under which the scene was loaded.
    manager->ZuvApi()->UnloadScene(GAME, "Games/Bingo/Scenes/QuickTutorial");
    run.Steps(3);
    EXPECT_FALSE(Loaded("Games/Bingo/Scenes/QuickTutorial"));
}

// ---------------------------------------------------------------- game selection

class GameSelectionTest : public SceneSwitchFixture {
protected:
    void SetUp() override {
        // Must run first: it creates the manager and empties the catalogue that the loop fills.
        SceneSwitchFixture::SetUp();
        // The tests pick games by position, so the order counts: index 0 is Bingo, the game
        // already in the settings, and index 1 is Pool.
        for (auto [scene, id] : {std::pair{"Bingo", "bingo-id"}, std::pair{"Pool", "pool-id"}}) {
            GameConfig game;
            game.Scene = scene;
            game.GameID = id;
            game.HasInteractiveTutorial = true;
            game.InteractiveTutorialScene = std::string(scene) + "Tutorial";
            game.LoadGameScene = false;
            game.GameRulesScene = std::string(scene) + "Rules";
            manager->_gamesConfig->Games.push_back(game);
        }
        // Stored credentials and the logged flag together make up a signed-in player.
        Data()->GetLocalData()->SetCredentials(R"({"playerId":"p1","Auth":"a","SessionId":"s"})", true);
        Data()->logged = true;
    }
};

TEST_F(GameSelectionTest, SelectingAGameCopiesItIntoTheSettingsAndReopensThePushChannelOnlyOnAChange) {
    settings->Value.IsMultiGames = true;
    int notices = 0;
    settings->OnValueChanged.Add([&] { ++notices; });
    manager->SetGameConfigToSettings(manager->_gamesConfig->Games[1]);
    EXPECT_EQ(settings->Value.GameScene, "Pool");
    EXPECT_EQ(settings->Value.GameID, "pool-id");
    EXPECT_TRUE(settings->Value.HasInteractiveTutorial);
    EXPECT_EQ(settings->Value.InteractiveTutorialScene, "PoolTutorial");
    EXPECT_FALSE(settings->Value.LoadGameScene);
    EXPECT_EQ(settings->Value.GameRulesScene, "PoolRules");
    // The fields were copied without raising the change event, so listeners of the settings are
    // not told.
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(Data()->GetLocalData()->GetActiveGameId(), "pool-id");
    ASSERT_NE(Data()->CurrentGameConfig(), nullptr);
    EXPECT_EQ(Data()->CurrentGameConfig()->GameID, "pool-id");
    ASSERT_TRUE(manager->GetWebsocketsWrapper()->IsOpenning());
    // The last header carries the game id, so a channel opened for one game cannot serve another
    // and has to be reopened.
    EXPECT_EQ(manager->GetWebsocketsWrapper()->headers().back().second, "pool-id");

    // Closes the channel first; if it were open afterwards, only the repeated selection could have
    // opened it.
    manager->GetWebsocketsWrapper()->Disconnect();
    manager->SetGameConfigToSettings(manager->_gamesConfig->Games[1]);  // the same game again
    EXPECT_TRUE(manager->GetWebsocketsWrapper()->IsClosed());
    // A different game does reopen the channel, now with that game's id in the header.
    manager->SetGameConfigToSettings(manager->_gamesConfig->Games[0]);
    EXPECT_EQ(settings->Value.GameRulesScene, "BingoRules");
    EXPECT_TRUE(manager->GetWebsocketsWrapper()->IsOpenning());
    EXPECT_EQ(manager->GetWebsocketsWrapper()->headers().back().second, "bingo-id");
}

TEST_F(GameSelectionTest, SetGameConfigActsOnlyInAMultiGameBuildWithAStoredGame) {
    // Single-game build: nothing changes, the build's game stays active.
    manager->SetGameConfig("pool-id");
    // The fixture set this id, so it shows that the call above had no effect.
    EXPECT_EQ(settings->Value.GameID, "bingo-id");
    EXPECT_FALSE(Data()->SendFirstTime);

    settings->Value.IsMultiGames = true;
    Data()->GetLocalData()->SetActiveGameId("", true);
    // The same call is made three times: first in a single-game build, now in a multi-game build
    // without a stored game, and below with one stored. Only the last takes effect.
    manager->SetGameConfig("pool-id");
    EXPECT_EQ(settings->Value.GameID, "bingo-id");

    Data()->GetLocalData()->SetActiveGameId("pool-id", true);
    manager->SetGameConfig("pool-id");
    EXPECT_EQ(settings->Value.GameID, "pool-id");
    EXPECT_TRUE(Data()->SendFirstTime);

    // An id the catalogue does not hold is the caller's fault: logged, nothing changes.
    manager->SetGameConfig("nope");
    // The game selected before stays active after the failed lookup.
    EXPECT_EQ(settings->Value.GameID, "pool-id");
    EXPECT_TRUE(run.Logged(Engine::LogType::Error, "no game nope"));
}

TEST_F(GameSelectionTest, TheStartsSilentSignInMakesTheStoredGameCurrentAgain) {
    settings->Value.IsMultiGames = true;
    // Only the stored id names Pool at this point; the settings still hold Bingo.
    Data()->GetLocalData()->SetActiveGameId("pool-id", true);
    Data()->LoginAuto({});
    // No frame is stepped in between, so the stored game must already be selected when LoginAuto
    // returns.
    EXPECT_EQ(settings->Value.GameID, "pool-id");
    ASSERT_NE(Data()->CurrentGameConfig(), nullptr);
    EXPECT_EQ(Data()->CurrentGameConfig()->GameID, "pool-id");
}

}  // namespace
