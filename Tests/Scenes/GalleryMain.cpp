// The gallery: every view, popup and side menu of the lobby and every screen of the games, drawn
// off screen on the local back end's data at the reference size and at the window's, into PNG files
// a person can page through (index.html beside them). Each screen is a test that runs the screen
// checks over the same draw lists. The screens are read from the lobby's screen databases, so a new
// screen is in the gallery without an edit here.
//
// ZUV_GALLERY_DIR names the folder (the build's "gallery" folder by default).
#include <gtest/gtest.h>

#include <cxxabi.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "BackEnd/Service/LocalBackEnd.h"
#include "Code/Account/EditProfilePopup.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Constants/CharacterStepTypes.h"
#include "Code/Tutorial/Elements/ArrowTutorial.h"
#include "Code/Tutorial/Elements/BubbleTipTutorial.h"
#include "Code/Tutorial/Elements/CharacterStepController.h"
#include "Code/Tutorial/Elements/HighlightElementTutorial.h"
#include "Code/Tutorial/Elements/TutorialElements.h"
#include "Code/UI/Shell/LayoutNavigator.h"
#include "Code/UI/Widgets/NavigationBarItem.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/LeagueRecords.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/SceneLauncher.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZUVManagerTemplate.h"
#include "Code/Lobby/Play/GamesPanel.h"
#include "Code/Lobby/Play/LayoutPlay.h"
#include "Code/Lobby/PlayModes/MatchMode.h"
#include "Code/Tutorial/Onboarding/OnBoardingTutorial.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ScreenDatabases.h"
#include "Code/UI/Core/SideMenu.h"
#include "Code/UI/Core/SideMenuManager.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/View.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/Wallet/PopupOffers.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/Native/AdMediationSdk.h"
#include "Engine/Native/Reachability.h"
#include "Engine/Net/TlsSettings.h"
#include "Engine/Net/WebRequest.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UISystem.h"
#include "Engine/Window/Window.h"
#include "Games/Bingo/Boards.h"
#include "Games/Bingo/Boosters.h"
#include "Games/Bingo/GameData.h"
#include "Games/Bingo/Scene/BingoScene.h"
#include "Games/Bingo/Scene/BingoSceneSelector.h"
#include "Games/Bingo/StateData.h"
#include "Games/Bingo/Tutorial/HowToPlay.h"
#include "Games/Bingo/Tutorial/QuickTutorial.h"
#include "Games/Bingo/Tutorial/TutorialSteps.h"
#include "Games/BrickBreaker/Models/StateData.h"
#include "Games/BrickBreaker/Scene/BrickBreakerScene.h"
#include "Games/BrickBreaker/Scene/MatchDriver.h"
#include "Games/BrickBreaker/Screens/Screens.h"
#include "Games/BallBlast/EventConstants.h"
#include "Games/BallBlast/Meteors/MeteorSpawnerPresenter.h"
#include "Games/BallBlast/Models/GameData.h"
#include "Games/BallBlast/Models/StateData.h"
#include "Games/BallBlast/Scene/BallBlastScene.h"
#include "Games/BallBlast/Scene/MatchDriver.h"
#include "Games/BallBlast/Screens/PausePresenter.h"
#include "Games/BallBlast/Screens/ResultsScreenPresenter.h"
#include "Games/BallBlast/Screens/StartButtonPresenter.h"
#include "Games/BallBlast/Tutorial/CannonTutorial.h"
#include "Games/Bubble/Boosters/BicolorPopupPresenter.h"
#include "Games/Bubble/Boosters/BoosterButton.h"
#include "Games/Bubble/Boosters/BoosterPanelPresenter.h"
#include "Games/Bubble/Messages/AnimalMessages.h"
#include "Games/Bubble/Messages/MatchMessages.h"
#include "Games/Bubble/Scene/BubbleScene.h"
#include "Games/LogicChallenge/Minigames/PullThePin/PullThePin.h"
#include "Games/Bubble/Scene/MatchDriver.h"
#include "Games/Bubble/Screens/HudPresenter.h"
#include "Games/Bubble/Screens/PausePresenter.h"
#include "Games/Bubble/Screens/ResultsScreenPresenter.h"
#include "Games/Bubble/Screens/SettingsPresenter.h"
#include "Games/Bubble/Screens/StartScreenPresenter.h"
#include "Games/Kits/Tutorial/GameTutorialManager.h"
#include "Games/Kits/Tutorial/TestTutorial.h"
#include "Code/Tutorial/FinishTutorialController.h"
#include "Games/Kits/Tutorial/QuickTutorialController.h"
#include "Games/Kits/Tutorial/QuickTutorialPage.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Games/Kits/PortraitScreenCanvas.h"
#include "Engine/UI/EventSystem.h"
#include "Games/LogicChallenge/GameController.h"
#include "Games/LogicChallenge/ManagerController.h"
#include "Games/LogicChallenge/MinigameManager.h"
#include "Games/LogicChallenge/Scenes/PlayScreen.h"
#include "Games/LogicChallenge/ZuvFunctions.h"
#include "Games/Bubble/Tutorial/QuickTutorialPages.h"
#include "Code/Core/Dispatcher.h"
#include "Engine/UI/EventSystem.h"
#include "Games/Bowling/BowlingKit.h"
#include "Games/Bowling/BowlingRoundsProgress.h"
#include "Games/Bowling/BowlingScreens.h"
#include "Games/Bowling/BowlingTutorial.h"
#include "Games/Bowling/GameManager.h"
#include "Games/Bowling/GameStateMachine.h"
#include "Games/Bowling/GoldenBowlSpawner.h"
#include "Games/Bowling/QuickTutorial.h"
#include "Games/Bowling/ResultsScreens.h"
#include "Games/Bowling/Scenes/BowlingScenes.h"
#include "Games/Bowling/SoundManager.h"
#include "Games/Bowling/TimeManager.h"
#include "Games/Bowling/UIManager.h"
#include "Games/Solitaire/GameOverController.h"
#include "Code/UI/GamePausePopUp.h"
#include "Games/Blocks/AppConfig.h"
#include "Games/LogicChallenge/Const.h"
#include "Games/LogicChallenge/Scenes/LogicScenes.h"
#include "Games/LogicChallenge/Tutorial/LogicTutorial.h"
#include "Games/Pool/PEBall.h"
#include "Games/Pool/PEGameHud.h"
#include "Games/Pool/PEGameManager.h"
#include "Games/Pool/PEGamePlay.h"
#include "Games/Pool/PETable.h"
#include "Games/Pool/PoolTable.h"
#include "Games/Pool/Results/FinalScoreScreen.h"
#include "Games/Pool/Tutorial/PoolTutorial.h"
#include "Games/Vokat/Models/GameData.h"
#include "Games/Vokat/Scene/VokatScene.h"
#include "Games/Vokat/Scene/VokatTutorial.h"
#include "Games/Vokat/Screens/Hud.h"
#include "Games/Vokat/StateData.h"
#include "Games/ZuvFake/GameManager.h"
#include "Games/ZuvFake/ZuvFakeScene.h"
#include "Games/Blocks/BlocksScene.h"
#include "Games/Blocks/GamePlayUI.h"
#include "Games/Blocks/UIControllerBase.h"
#include "Games/Blocks/BombView.h"
#include "Games/Blocks/GameProgressTracker.h"
#include "Games/Blocks/Themes.h"
#include "Games/Blocks/Tutorial/InteractiveTutorial.h"
#include "Games/Blocks/Tutorial/PracticeBoard.h"
#include "Games/Blocks/Tutorial/TutorialViews.h"
#include "Games/Blocks/Screens/DailyReward.h"
#include "Games/Blocks/Screens/OptionScreens.h"
#include "Games/Blocks/Screens/SmallScreens.h"
#include "Games/Blocks/Screens/TagLocalization.h"
#include "Games/Blocks/Screens/UIController.h"
#include "Games/Bingo/Boards.h"
#include "Games/Bingo/GameData.h"
#include "Games/Bingo/MatchFrame.h"
#include "Games/Bingo/PausePopup.h"
#include "Games/Bingo/Scene/BingoScene.h"
#include "Games/Bingo/StateData.h"
#include "Games/Sumtor/CustomizePopup.h"
#include "Games/Sumtor/GameManager.h"
#include "Games/Sumtor/MessagePopup.h"
#include "Games/Sumtor/SumtorScene.h"
#include "Games/Solitaire/GameplayUI.h"
#include "Games/Solitaire/MessagePopup.h"
#include "Games/Solitaire/SolitaireKit.h"
#include "Games/Solitaire/SolitaireScene.h"
#include "Games/Solitaire/SoundSettingsPopup.h"
#include "Games/Solitaire/TutorialScene.h"
#include "Games/Sumtor/CardContainerGame.h"
#include "Games/Sumtor/GameplayUI.h"
#include "Games/Sumtor/SumtorKit.h"
#include "Games/Sumtor/Tutorial/NewTutorialManager.h"
#include "Games/Sumtor/Tutorial/TipsPages.h"
#include "Scenes/EntryScene.h"
#if ZUV_DEVELOPER_TOOLS
#include "Code/DevTools/Debugger.h"
#include "Code/DevTools/SecretMenu.h"
#include "Code/DevTools/UsersAdminTool.h"
#endif
#include "Scenes/LobbyScene.h"
#include "Tests/Games/Bubble/MatchPanelsFixture.h"
#include "Tests/Games/LogicChallenge/LogicPlayScene.h"
#include "Tests/Games/Cooking/CookingScreens.h"
#include "Tests/Games/Pool/PoolScreens.h"
#include "Tests/Games/Sumtor/SumtorOpening.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Scenes/BackEndClock.h"
#include "Tests/Scenes/SampleMatches.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LoopbackBackEnd.h"
#include "Tests/Support/ScratchFolder.h"
#include "Tests/Support/ScreenChecks.h"
#include "Tests/Support/SettingsOverride.h"
#include "Tests/Support/UiDriver.h"
#include "Code/Constants/CharacterStepTypes.h"
#include "Code/Lobby/League/LayoutLeague.h"
#include "Code/Lobby/League/LeagueChoicePanels.h"
#include "Code/Lobby/MyGames/LayoutGames.h"
#include "Code/Lobby/Ranking/RankingScrollItem.h"
#include "Code/Tutorial/Elements/CharacterStepController.h"
#include "Code/Tutorial/Elements/OnBoardingCharacterStep.h"
#include "Code/Tutorial/Elements/TutorialElements.h"
#include "Code/Tutorial/Screens/TutorialLayoutLeague.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Widgets/NavigationBarItem.h"
#include "Engine/UI/ScrollRect.h"

namespace {

using namespace VEDErire;
namespace fs = std::filesystem;

// The kind decides how a test opens its screen and which suite it is registered in. Game screens
// get a new app for each size, while the other kinds share one signed-in lobby that is only
// resized. OpenLobbyScreen has a case for each value, and main's chain sends a value it does not
// name to "GalleryGames", so a new kind has to be added in both places.
enum class Kind { View, Popup, SideMenu, Game, Tour, DevTool, Advert };

// ListScreens fills this by position, so the order of the fields is a contract. A field put in the
// middle would shift the menu, game and explanation arguments of the entries built there. Each
// registered test keeps a copy of its own.
struct GalleryScreen {
    // Has to be unique in the whole list. It names the picture, the test and the entry in
    // findings.txt, so a second screen with the same value would overwrite the first one's PNG in
    // each size folder.
    std::string file;  // the PNG's name and the test's
    Kind kind = Kind::View;
    // For a side menu this is the name of the object made from the database, and the menu is
    // opened by its type instead. For the tour, developer tool, advert and game kinds it is the
    // label that the opener compares with its own list.
    std::string name;  // the screen's name in its database, or the game screen's
    // Read for Kind::SideMenu only. Other entries pass MAIN just to reach the fields that come
    // after it in the positional initialiser.
    SideMenuManager::Type menu = SideMenuManager::Type::MAIN;
    // For the play tab: the game whose matches are open, else the games grid; for a game screen,
    // BUBBLE, SUMTOR or Solitaire's; for the result screen, the outcome shown.
    std::string game;
    // A first-visit explanation shown over the view: a character explanation's name, or the
    // league tab tour.
    std::string explanation;
};

// The games' tutorial kit: the end screen, and the framework's own test tutorial at its step of two holes.
constexpr const char* TUTORIAL_KIT = "TutorialKit";
constexpr const char* TUTORIAL_KIT_SCREENS[] = {"end-screen",
#ifdef ZUV_DEVELOPER_TOOLS
                                                "test-tutorial",
#endif
};

// Not one of the CharacterStepTypes. ShowExplanation tests for it before it asks for the character
// steps, and launches TutorialLayoutLeague in its place.
constexpr const char* LEAGUE_TOUR = "league-tour";

// The advert panel's placements: a rewarded video for a match entry, an interstitial after a match.
constexpr const char* ADVERT_PLACEMENTS[] = {"match_bet", "insterstitial"};
// Given to both the load and the show call in OpenAdvertScreen, so that the advert asked for is
// the one that was loaded.
constexpr const char* GALLERY_AD_UNIT = "gallery-unit";

// Loads an advert on the desktop's ad service and shows it for the placement.
std::optional<std::string> OpenAdvertScreen(const GalleryScreen& s, std::string* owner);
void CloseAdvertPanels();
// The views that explain themselves on a first visit, with the explanation of each kind.
const std::vector<std::pair<std::string, std::string>>& ScreenExplanations() {
    // A list of pairs and not a map, since one view can have several explanations: LAYOUT_LEAGUE
    // stands here five times and so gets five pictures besides its plain one. ListScreens walks
    // the whole list for each view in the database, so a pair whose view is not in the database
    // gives no screen.
    static const std::vector<std::pair<std::string, std::string>> explanations = {
        {ViewTypes::LAYOUT_GAMES, CharacterStepTypes::HISTORIAL_EXPLANATION},
        {ViewTypes::LAYOUT_GAMES, CharacterStepTypes::HISTORIAL_EXPLANATION_3},
        {ViewTypes::LAYOUT_PLAY, CharacterStepTypes::SELECT_LAYOUT_PLAY_GAMES_EXPLANATION},
        {ViewTypes::LAYOUT_PLAY, CharacterStepTypes::REGISTER_REWARD_EXPLANATION},
        {ViewTypes::LAYOUT_LEAGUE, CharacterStepTypes::LEAGUE_REAL_EXPLANATION},
        {ViewTypes::LAYOUT_LEAGUE, CharacterStepTypes::LEAGUE_REAL_EXPLANATION_2},
        {ViewTypes::LAYOUT_LEAGUE, CharacterStepTypes::LEAGUE_FAKE_EXPLANATION},
        {ViewTypes::LAYOUT_LEAGUE, CharacterStepTypes::LEAGUE_RANKING_EXPLANATION},
        {ViewTypes::LAYOUT_LEAGUE, LEAGUE_TOUR},
        {ViewTypes::REGISTER, CharacterStepTypes::REGISTER_EXPLANATION},
    };
    return explanations;
}

// The lobby's tour elements over the play page: a character explanation cut out around a bottom-bar
// button, a lifted button with its tip bubble, and the pointer at a lifted button.
constexpr const char* TOUR_SCREENS[] = {"character", "highlight-tip", "arrow"};

// The developer tools over the lobby: the QA panel, its test accounts, the debugger's menu.
#if ZUV_DEVELOPER_TOOLS
constexpr const char* DEV_TOOL_SCREENS[] = {"qa-panel", "qa-accounts", "debugger-menu"};
#endif

// Compared with the GameID of the tiles on the play tab. It has to be the id of a game the local
// back end offers; otherwise OpenGameMatches waits out its 20 seconds and the screen is recorded
// as one that cannot open.
constexpr const char* SOLITAIRE_GAME_ID = "2f42ff5b-ef7b-47d7-832c-23da4734549f";
// The game of a game screen played upright; the others are Solitaire's or SUMTOR's, turned.
constexpr const char* BUBBLE = "Bubble";
// The result screen's outcomes besides a won duel.
constexpr const char* RESULT_OUTCOMES[] = {"lost", "draw", "multiplayer", "pending"};

// The bubble game's screens: the match at its first shot, then each screen over the match models.
constexpr const char* BUBBLE_SCREENS[] = {"first-shot",    "start",        "hud",           "pause",
                                          "settings",      "results",      "booster-panel", "bicolor",
                                          "animals-panel", "animal-popup", "timer-message", "combo-message",
                                          "rules-1",       "rules-2",      "rules-3",       "rules-4"};

// The twenty-one card game's table mid-match and its results, its pause popup with its track
// choices, its customization panel and the title screen it shows by itself; played turned, as
// Solitaire is.
constexpr const char* SUMTOR = "Sumtor";
// The digit at the end of a "tips-" or "rules-" name picks the page to show: "tips-2" becomes
// index 1 in the explainer. "table" and "results" are reached by playing a known deal, the others
// by opening a panel or a scene directly.
constexpr const char* SUMTOR_SCREENS[] = {"table", "results", "pause", "tracks", "customize", "title", "tutorial", "tips-2", "rules-1"};
// The block puzzle, played turned: its board mid-match, its pause popup and its final breakdown.
constexpr const char* BLOCKS = "Blocks";
constexpr const char* BLOCKS_SCREENS[] = {"board", "pause", "final"};
// The block puzzle's bombs on the board, its time bar, its tutorials, rules pages and themes.
constexpr const char* BLOCKS_PLAY = "BlocksPlay";
// The three block puzzle lists share the file prefix "blocks-", so a name may stand in only one of
// them. This is why the pause of the window stack is listed as "pause-screen": "blocks-pause" is
// already the board's.
constexpr const char* BLOCKS_PLAY_SCREENS[] = {"bombs", "time-bar", "tutorial", "practice", "practice-done",
                                               "pages", "themes", "rules-1"};
// The block puzzle's window stack: its free-play screens, option screens, dialogs and daily reward.
constexpr const char* BLOCKS_STACK = "BlocksStack";
constexpr const char* BLOCKS_STACK_SCREENS[] = {"home",     "select-mode", "pause-screen", "game-over",
                                                "settings", "consent",     "language",     "review",
                                                "daily-reward", "quit",    "tip"};
// Bingo, played upright: its board mid-match with one card and with two, its pause popup and its
// final screen.
constexpr const char* BINGO = "Bingo";
constexpr const char* BINGO_SCREENS[] = {"board", "board-two", "pause", "final"};
// Bingo's boosters, played upright: the bar with boosters on its buttons, each booster's panel, a
// step of the interactive tutorial and the first page of the quick tutorial.
constexpr const char* BINGO_BOOSTERS = "BingoBoosters";
// Shares the prefix "bingo-" with BINGO_SCREENS, so the names of the two lists must differ. Apart
// from the two tutorial entries, these screens start from a match that has already reached its
// play state.
constexpr const char* BINGO_BOOSTER_SCREENS[] = {"booster-bar",   "gold-ball", "free-marks",   "practice-mark",
                                                 "tutorial-step", "rules-1",   "how-to-play-3", "booster-card"};
// The logic challenge's guided first run: a mini-game under the step that explains it.
constexpr const char* LOGIC_TUTORIAL = "LogicTutorial";
constexpr const char* LOGIC_TUTORIAL_SCREENS[] = {"tutorial-step"};

// The logic challenge, played upright: its HUD during a round, its game-over screen, its pause
// popup and the first page of its tips.
constexpr const char* LOGIC = "Logic";
// Opened by name in Tests::OpenLogicScreen. The file prefix "logic-" is shared with the tutorial's
// list and with the names of the mini-games, so a name must not repeat among the three.
constexpr const char* LOGIC_SCREENS[] = {"hud", "game-over", "pause", "tips"};


// The logic challenge's mini-games, played upright, each as its round shows it on the play
// screen: the badges, the balance scales, the sums, the eggs, the picture equations and the pin
// puzzle.
constexpr const char* LOGIC_MINIGAMES = "LogicMinigames";
// One row per mini-game picture. The name links a GalleryScreen back to its row in
// OpenLogicMinigameScreen, and the id is what the mini-game sequence is asked to prepare.
struct LogicMinigameScreen {
    const char* name;
    int id;          // in the shipped data
    double seconds;  // the round runs this long before the picture: every badge has come in
};
constexpr LogicMinigameScreen LOGIC_MINIGAME_SCREENS[] = {
    {"order-badges", 0, 2.0}, {"odd-badge", 1, 1.0}, {"balance-scales", 2, 1.0}, {"arithmetic", 3, 1.0},
    {"egg-count", 4, 1.0},    {"picture-equations", 5, 1.0}, {"pins", 6, 1.5}};

// Ball blast, played upright: its start button over the field, the match in play, its pause popup,
// its results and a page of its tutorial.
constexpr const char* BALLBLAST = "BallBlast";
// Apart from "rules-1" these are states of one match, in the order it passes through them: the
// opener plays on from the start button and returns as soon as the wanted screen is up.
constexpr const char* BALLBLAST_SCREENS[] = {"start", "play", "pause", "results", "rules-1"};

// Bowling, played upright: the lane in play as the game's scene draws it, and its screens over an
// empty lane.
constexpr const char* BOWLING = "Bowling";
// "lane" loads the real bowling scene and "rules-" loads the quick tutorial's. The other names use
// a scene put together in OpenBowlingScreen without a lane.
constexpr const char* BOWLING_SCREENS[] = {"lane",  "home",     "presentation", "hud",     "pause",   "results",
                                           "exit",  "tutorial", "rules-1",      "rules-2", "rules-3", "rules-4"};

// Pool, played upright: the table in play with its HUD, its pause popup, its theme picker, the home
// screen of a run by itself, the black ball's turns of the values, the win banner, the results of a
// won match, the nine rules pages, the four pages of the quick tutorial and the tutorial's extra popup.
constexpr const char* POOL = "Pool";
// Page names end in a single digit, read as s.name.back() - '1': "rules-9" gives index 8. A name
// such as "rules-10" would give -1, so this scheme ends at nine pages.
constexpr const char* POOL_SCREENS[] = {"table",   "pause",   "themes",  "home",    "black-ball", "won",
                                        "results", "rules-1", "rules-2", "rules-3", "rules-4",    "rules-5",
                                        "rules-6", "rules-7", "rules-8", "rules-9", "quick-1",    "quick-2",
                                        "quick-3", "quick-4", "tutorial-extra"};

// The brick breaker, played upright: its start screen, the field in play, its pause and game-over
// popups, the first page of its rules and the first step of its interactive tutorial.
constexpr const char* BRICK_BREAKER = "BrickBreaker";
// "pause" and "game-over" both follow from the match in "play": the opener pauses it, and for
// "game-over" goes on to the home button of the pause popup.
constexpr const char* BRICK_BREAKER_SCREENS[] = {"start", "play", "pause", "game-over", "rules-1", "tutorial-step"};
// Cooking, played turned: the kitchen in play, its pause, the score screen once counted up, the
// kitchen picker of a run by itself, the tutorial kitchen's client step and the six rules pages.
constexpr const char* COOKING = "Cooking";
// Handed on by name to Tests::OpenCookingScreen, so a name added here needs its counterpart there.
constexpr const char* COOKING_SCREENS[] = {"kitchen", "pause",   "score",   "start",   "tutorial",
                                           "rules-1", "rules-2", "rules-3", "rules-4", "rules-5", "rules-6"};

// The word game, played upright: the grid after a checked row, its results, its pause popup, a
// picture of its tutorial and its three rules pages.
constexpr const char* VOKAT_GAME = "Vokat";
// "results" and "pause" build on the same typed rows as "play", so a change to the words typed in
// OpenVokatScreen changes all three pictures.
constexpr const char* VOKAT_SCREENS[] = {"play", "results", "pause", "tutorial", "rules-1", "rules-2", "rules-3"};

// The platform's test game, upright: its screen with a drawn score, and its quick tutorial's page.
constexpr const char* ZUV_FAKE = "ZuvFake";
constexpr const char* ZUV_FAKE_SCREENS[] = {"play", "rules-1"};

// The folder is used in three ways: as the directory of the pictures, as the label behind a
// finding seen at one size only, and as a heading in index.html.
struct GallerySize {
    std::string folder;
    int width, height;  // portrait; a landscape game turns it
};

// The reference screen, and the window the app opens for it on a 1280 x 800 display.
std::vector<GallerySize> Sizes() {
    // Asks the window's own fitting rule instead of repeating its result, so that the second size
    // and its folder name follow any change to that rule.
    const Engine::PixelSize window = Engine::Window::FitWindowSize({1080, 1920}, {1280, 800}, 900);
    // The first entry has a role of its own: a lobby screen's scene names are collected while
    // TestBody is at sizes.front().
    return {
        {"1080x1920", 1080, 1920},
        {std::to_string(window.width) + "x" + std::to_string(window.height), window.width, window.height}};
}

// An unset and an empty variable both give the build's default folder. The variable is read again
// on each call, by the tests, the record and the index alike, so it has to stay the same during a
// run.
fs::path OutputFolder() {
    if (const char* dir = std::getenv("ZUV_GALLERY_DIR"); dir && *dir) return dir;
    return ZUV_GALLERY_DEFAULT_DIR;
}

// Lower-cases letters, keeps digits and turns any other byte into one hyphen: prefix "view" with
// the name "My_Page 2" gives "view-my-page-2". Names that differ only in case or punctuation
// therefore end up as the same file.
std::string FileName(const std::string& prefix, const std::string& name) {
    std::string out = prefix + "-";
    // The cast to unsigned char is needed because std::isalnum has undefined behaviour for a
    // negative char, which a byte outside ASCII can be.
    for (char c : name)
        out += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c)) : '-';
    return out;
}

// The class that builds a screen, for the findings to name ("VEDErire::LayoutPlay").
std::string ClassName(const void* object, const std::type_info& type) {
    // The object is only tested for null; the name comes from the type passed beside it. Callers
    // write typeid(*object), which is evaluated before this call and throws std::bad_typeid for a
    // null pointer to a polymorphic class, so a pointer that may be null has to be tested first,
    // as OwnerOf does.
    if (!object) return "?";
    int status = 0;
    // With a null buffer the demangler allocates the text with malloc, so it is released with
    // std::free, which also accepts the null it returns on failure. In that case the raw type name
    // is used.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return out;
}

// Steps until no request is in flight and the frames have run, the clock still while one is.
void Settle(Tests::FrameRunner& run, int frames) {
    // The limit is in real time, so a request that never gets its answer costs eight seconds and
    // not the whole run. The function does not report whether it ran out; the openers check for
    // themselves that their screen is up.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (frames > 0 && std::chrono::steady_clock::now() < end) {
        // Frames are counted only while nothing is in flight. With Settle(run, 45) and ten passes
        // spent waiting for a request, there are 55 steps of which 45 move the clock, so
        // animations stand at the same point however long the back end took.
        const bool busy = Engine::WebRequest::InFlightCount() > 0;
        run.Step(busy ? 0 : Tests::FrameRunner::FRAME);
        if (busy)
            std::this_thread::yield();
        else
            --frames;
    }
}

// A text as the app's own callers look it up for the popups they fill.
std::string Localized(const char* key, bool upper = false) {
    // Without a manager or its texts the key itself is returned, so the caller still gets
    // something to show. The manager exists only while GalleryApp has a lobby or a game table up.
    ZUVManager* manager = ZUVManager::Instance();
    LocalizationManager* texts = manager ? manager->GetLocalizationManager() : nullptr;
    return texts ? texts->GetLocalizedText(key, upper) : std::string(key);
}

// Builds the offer behind the DEPOSIT_PLAN popup, one weekly and one monthly plan. The texts are
// filled for "en" only.
DepositPlanOffer TwoDepositPlans() {
    DepositPlanOffer offer;
    offer.type = ClaimableOffers::DEPOSIT_PLAN;
    // std::tuple deduces const char* from the string literals whatever their length, so both
    // entries have one type, which a braced list in a range-based for needs.
    for (const auto& [id, name, amount, days] :
         {std::tuple{"weekly", "Weekly plan", 10, 7}, std::tuple{"monthly", "Monthly plan", 30, 30}}) {
        DepositPlanData plan;
        plan.id = id;
        plan.title = {{"en", name}};
        plan.subtitle = {{"en", std::to_string(days) + " days"}};
        plan.actionTitle = {{"en", "Deposit"}};
        plan.actionTitle2 = {{"en", "Get every day"}};
        plan.amount = amount;
        // Whole-number division: the plan of 10 gets a bonus of 2 and the plan of 30 a bonus of 6.
        plan.bonus = amount / 5;
        plan.days = days;
        offer.plans.push_back(plan);
    }
    return offer;
}

// The plausible arguments a popup is opened with; the others open without any.
std::vector<std::any> PopupArguments(const std::string& popup) {
    // The order and exact types of these values matter, because std::any_cast matches only the
    // type that was stored. This is why texts are wrapped in std::string and not left as literals,
    // and why an amount stays an int. A popup not named here gets an empty list.
    if (popup == PopupTypes::END_SEASON) {
        RankingResultsData season;
        season.type = "B";
        season.position = 2;
        season.crowns = 40;
        season.prizes = {{10, "EUR"}};
        return {season};
    }
    if (popup == PopupTypes::INFO_LEAGUE) return {std::any(false), std::any(30), std::any(false)};
    if (popup == PopupTypes::MATCH_PRIZES) return {std::any(Tests::FourPlayerMatch())};
    if (popup == PopupTypes::SEE_VIDEOS) return {std::string("3")};
    // The wheel's eight values are plain sample amounts; 5, 10 and 20 are repeated in them, so
    // equal segments appear on the picture too.
    if (popup == PopupTypes::OFFER_ROULETTE) {
        RouletteOffer roulette;
        roulette.type = "DEPOSIT-ROULETTE";
        roulette.id = "roulette-1";
        roulette.depositAmount = 25;
        roulette.rouletteBonusValues = {5, 10, 20, 50, 5, 10, 20, 100};
        return {std::any(roulette)};
    }
    if (popup == PopupTypes::STARTER_PACK) {
        StarterpackOffer offer;
        offer.type = "STARTER-PACK";
        offer.showPopup = true;
        offer.title = "Starter packs";
        offer.packs = {{"pack-1", "Small", 5, 5}, {"pack-2", "Medium", 10, 12}, {"pack-3", "Large", 25, 30}};
        return {std::any(offer)};
    }
    if (popup == PopupTypes::ALERT)
        return {std::string("NOTICE"), std::string("Your withdrawal is on its way."), std::string("OK")};
    // The texts their callers in the app fill them with.
    if (popup == PopupTypes::CANCEL_WITHDRAW)
        return {Localized("#POP_CANCEL_WITHDRAW_TOP", true),
                Localized("#POP_CANCEL_WITHDRAW_WITHOUT_REALMONEY"),
                Localized("#POP_CANCEL_WITHDRAW_CONFIRM"), Localized("#POP_CANCEL_WITHDRAW_BOTTOM_PLAY")};
    // Puts the amount into the text the way the app's caller does: "You won {0}!" would become
    // "You won $20!". Only the first placeholder is replaced, and a text without one, or a bare
    // key, stays as it is.
    if (popup == PopupTypes::REGISTER_AFTER_DEPOSIT) {
        std::string won = Localized("#OFFER_ROULETTE_NOT_REGISTERED");
        if (const std::size_t at = won.find("{0}"); at != std::string::npos) won.replace(at, 3, "$20");
        return {Localized("#CONGRATULATIONS", true), won, Localized("#CONTINUE")};
    }
    if (popup == PopupTypes::DEPOSIT_PLAN) return {std::any(TwoDepositPlans())};
    if (popup == PopupTypes::CLAIM_DEPOSIT_PLAN) {
        ClaimableOffers claimable;
        claimable.type = ClaimableOffers::DEPOSIT_PLAN;
        claimable.id = "weekly";
        claimable.title = {{"en", "Weekly plan"}};
        claimable.bonus = 2;
        claimable.depositPlanType = ClaimableOffers::WEEKLY_PLAN;
        return {std::any(claimable)};
    }
    // Uses the signed-in player's own missions from the local back end. Without a data manager it
    // falls through to the empty list below.
    if (popup == PopupTypes::MISSIONS) {
        ZUVManager* manager = ZUVManager::Instance();
        if (DataManager* data = manager ? manager->GetDataManager() : nullptr)
            return {std::any(data->GetPlayerData().missions)};
    }
    return {};
}

// One process's app: the local back end and the app signed in on it for the lobby's screens, or a
// game's scene alone. Started once and shared by the screens that need it.
class GalleryApp {
public:
    // Made on first use, so a process that only lists the tests starts no app before it ends. All
    // tests of a process share this one instance and the mode it is in.
    static GalleryApp& Get() {
        static GalleryApp app;
        return app;
    }
    // Called by main after the last test, so that the scenes, the back end and the frame runner
    // come down while the engine's own statics are still there, and not during static destruction.
    // If no test used the app, this makes an empty one and StopAll has next to nothing to do.
    static void Shut() { Get().StopAll(); }

    // The runner is made on demand and dropped by StopAll. A reference taken from here is
    // therefore dead after the next call of Table or Game, which both stop everything first, so
    // openers fetch it again after those calls.
    Tests::FrameRunner& run() {
        if (!m_run) m_run = std::make_unique<Tests::FrameRunner>();
        return *m_run;
    }

    // The lobby, signed in on the local back end, with nothing open over the page.
    bool Lobby(std::string* error) {
        // The sign-in is paid for once: later lobby screens reuse the running app. m_mode becomes
        // Lobby only at the very end, so after a failed start the next lobby screen tries again
        // from the beginning. The error text is written only when the result is false.
        if (m_mode == Mode::Lobby) return true;
        // A game table has its own ZUVManager, scenes and scratch folder, so it has to be gone
        // before the lobby's are set up.
        StopAll();
        m_scratch.emplace();
        run();
        Engine::Screen::SetResolution(1080, 1920);
        Engine::Reachability::SetForTests(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // Read again after the new scratch folder is in place, so that what an earlier app stored
        // does not carry over into this one.
        Engine::Preferences::Reload();
        BackEnd::LocalBackEnd::Options options;
        options.dataFolder = m_scratch->Path() / "backend";
        options.assetsFolder = ZUV_BACKEND_ASSETS_DIR;
        // The back end takes its time from the frame runner's clock, so both sides agree on what
        // time it is. It also means that the runner has to outlive the back end, which is why
        // StopAll stops the back end first.
        options.clock = Tests::BackEndClockFrom(run().clock());
        std::string why;
        m_backEnd = BackEnd::LocalBackEnd::Start(options, why);
        if (!m_backEnd) {
            *error = "the local back end did not start: " + why;
            return false;
        }
        // The app talks to the local back end over TLS, so the back end's own certificate
        // authority has to be accepted for its requests to succeed. The list is cleared first so
        // that only the authority of this back end is added, and StopAll clears it again.
        Engine::TlsSettings::ClearExtraAuthorities();
        Engine::TlsSettings::AddTrustedAuthorityFile(m_backEnd->AuthorityFile().string());
        m_settings.emplace(m_scratch->Path(), m_backEnd->AppSettingsJson());
        // Loaded once more now that the settings override exists, and before the onboarding value
        // is set below, so that no later read of the stored values replaces it.
        Engine::Preferences::Reload();
        // The new device's onboarding ends after its guest profile, which is accepted as shown.
        Engine::Preferences::SetInt(OnBoardingTutorial::SHOW_ONBOARDING, 1);
        // Scenes are loaded by name, so they have to be registered before the entry scene is asked
        // for, which in turn leads on to the lobby.
        Scenes::RegisterAll();
        Engine::SceneManager::LoadScene(Scenes::ENTRY_SCENE);
        // The profile popup can stay on top for some frames after its button was pressed, and the
        // condition below runs again on every step. This flag keeps the button from being pressed
        // a second time.
        bool profileAccepted = false;
        // The condition does two jobs: it reports whether the lobby is ready, and on the way it
        // answers the guest profile popup that stands between the onboarding and the lobby.
        // Without that press the wait would run to its limit of 40 seconds.
        const bool signedIn = Tests::StepUntilIoAnswered(
            run(),
            [&profileAccepted] {
                ZUVManager* manager = ZUVManager::Instance();
                UIManager* ui = manager ? manager->GetUIManager() : nullptr;
                DataManager* data = manager ? manager->GetDataManager() : nullptr;
                PopsManager* pops = ui ? ui->popsManager() : nullptr;
                PopUp* shown = pops ? pops->Current() : nullptr;
                if (!profileAccepted && shown && shown->Type == PopupTypes::PROFILE_TUTORIAL &&
                    shown->gameObject()->activeInHierarchy())
                    if (auto* profile = dynamic_cast<EditProfilePopup*>(shown); profile && profile->_updateButton) {
                        profileAccepted = true;
                        profile->_updateButton->onClick.Invoke();
                    }
                // Waits for the data as well as for the interface. The screens opened later read
                // the player's id, missions and balance, so a lobby that is drawn but not yet
                // filled would give pictures with gaps.
                return ui && ui->AllDeployed() && data && data->logged && !data->IsLoginPending() &&
                       data->HasPlayerData() && data->GetBalance();
            },
            std::chrono::seconds(40), Tests::FrameRunner::FRAME);
        if (!signedIn) {
            *error = "the app did not reach a signed-in lobby on the local back end";
            // Adds the warnings and errors logged so far to the reason, leaving out plain log
            // lines, so the failed test shows why the sign-in stopped.
            for (const auto& [type, line] : run().logs())
                if (type != Engine::LogType::Log) *error += "\n  " + line;
            return false;
        }
        m_mode = Mode::Lobby;
        Settle(run(), 60);
        return true;
    }

    // A game's scene alone (the match's, the tutorial's or the rules pages), on a fresh table.
    void Game(const char* scene, bool additive, int width, int height) {
        // Table tears down whatever ran before, so each call starts from an untouched scene.
        // TestBody calls the openers once per size for this reason: the layout is built at the
        // size in the picture and not resized to it.
        Table(width, height);
        Engine::SceneManager::LoadScene(
            scene, additive ? Engine::LoadSceneMode::Additive : Engine::LoadSceneMode::Single);
        run().RunFor(2.5);
    }

    // Some of the bubble game's screens over its match models, made from their templates on a fresh
    // table with the app's texts, as a match in the lobby reads them.
    Tests::MatchPanels& BubblePanels(Tests::MatchPanels::Options options, int width, int height) {
        // Has to come first, because the seed, the texts and the runner used below belong to the
        // new table. The returned reference lasts until the next Table or StopAll.
        Table(width, height);
        // The seed, texts and size in the caller's options are overwritten here. Callers choose
        // only the templates and whether there is audio.
        options.seed = m_platform->seed;
        options.texts = ZUVManager::Instance()->GetLocalizationManager();
        options.width = width;
        options.height = height;
        // The panels are given a reference to this driver, so it is made before them, and StopAll
        // drops it after them.
        m_finger.emplace(run());
        m_panels.emplace(std::move(options), run(), *m_finger);
        run().RunFor(0.5);
        return *m_panels;
    }

    // A fresh table with the app's manager, which gives the game its texts.
    void Table(int width, int height) {
        // Everything of the last app goes first, the mode included, so a lobby that was running is
        // signed out and has to be started anew if a lobby screen comes after a game.
        StopAll();
        m_scratch.emplace();
        run();
        Engine::Screen::SetResolution(width, height);
        Engine::Preferences::Reload();
        // The manager gets default settings before Init and is not connected to a back end here.
        // The game screens need it mostly for its localized texts.
        ZUVManager* manager = Engine::Instantiate(MakeZUVManagerTemplate())->GetComponent<ZUVManager>();
        manager->SetSettings(std::make_shared<SO_VedErireSettings>());
        manager->Init();
        // The reset comes before the platform is set, since the other way round it would drop the
        // recording platform again. The reset also clears what an earlier screen put into the
        // adapter, such as the random source of the twenty-one game's known deal.
        Kits::VedErireAdapter::ResetForTests();
        Kits::VedErireAdapter::SetPlatformForTests(m_platform);
        Solitaire::RegisterScenes();
        Bubble::RegisterScenes();
        Sumtor::RegisterScenes();
        Bowling::RegisterQuickTutorialScene();
        BallBlast::RegisterScenes();
        // Set last and relied on by StopAll, which uses it to decide whether the manager and the
        // scenes registered above have to be undone.
        m_mode = Mode::Game;
    }

    // The platform the games play against: its topic picks bingo's cards.
    Tests::RecordingPlatform& Platform() { return *m_platform; }

    // Null while no manager exists. The lobby openers use the result without a test because Lobby
    // has already returned true by then, which needs the interface to be there.
    static UIManager* Ui() {
        ZUVManager* manager = ZUVManager::Instance();
        return manager ? manager->GetUIManager() : nullptr;
    }

    // Puts away what the last screen left open.
    void ClearLobby() {
        // Runs before a screen is opened and not after it, so it also puts away what a failed test
        // left behind. The order goes from the top of the screen down: menu, bars, popups and tour
        // elements first, then the page underneath.
        UIManager* ui = Ui();
        if (!ui) return;
        // The view for a lost network is opened by reporting no connection. That has to be undone
        // before the play page is opened below, as the page needs its requests answered.
        Engine::Reachability::SetForTests(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        if (ui->sideMenuManager() && ui->sideMenuManager()->IsOpen()) ui->sideMenuManager()->HideView(true);
        // The sign-in, registration, video and replay views are opened with the bars hidden;
        // without this, the screens after them would be drawn without the bottom bar.
        if (ui->IsAllUIHidden()) ui->ShowAllUI();
        ui->popsManager()->ForceClose(false);
        // The tour elements put back what they lifted and go, and a league tour with them.
        if (auto* leagueTour = Engine::FindObjectOfType<TutorialLayoutLeague>(true))
            Engine::Destroy(leagueTour->gameObject());
        // The elements are hidden before they are destroyed so that a lifted button goes back to
        // its place in the bar. Destroying them while it is lifted could take it out of the later
        // pictures.
        if (TutorialElements* tour = TutorialElements::Find()) {
            tour->HideAll();
            Engine::Destroy(tour->gameObject());
        }
        // Each lobby screen starts from the play page, so the page behind a popup or a menu is the
        // same whichever test ran before.
        ui->viewManager()->OpenView(ViewTypes::LAYOUT_PLAY, true, true);
        Settle(run(), 20);
        // The page remembers that a game's match cards were open. It is sent back to the grid,
        // which the plain picture shows and which OpenGameMatches needs in order to find a tile.
        if (auto* play = dynamic_cast<LayoutPlay*>(ui->viewManager()->Current());
            play && !play->ShowsGamesGrid()) {
            play->BackPanelGames();
            Settle(run(), 20);
        }
        // Popups are closed a second time because the play page can bring one up while it settles.
        ui->popsManager()->ForceClose(false);
        run().Steps(2);
    }

private:
    // Records what StopAll has to undo. The lobby and a game table never run together: each start
    // goes through StopAll, which ends in None.
    enum class Mode { None, Lobby, Game };

    void StopAll() {
        // Only a lobby that got as far as signing in takes this branch. The manager goes first and
        // gets two frames for its removal to take effect, so that the app has let go of its
        // connection before the back end stops.
        if (m_mode == Mode::Lobby) {
            if (ZUVManager* manager = ZUVManager::Instance()) Engine::Destroy(manager->gameObject());
            run().Steps(2);
            if (m_backEnd) m_backEnd->Stop();
            m_backEnd.reset();
            m_settings.reset();
            // The names are freed so that a later start can register the same scenes again.
            for (const char* scene : {Scenes::ENTRY_SCENE, SceneLauncher::LAUNCHER_SCENE,
                                      SceneLauncher::UI_SCENE, SceneLauncher::TUTORIAL_SCENE})
                Engine::SceneManager::Unregister(scene);
            Engine::Reachability::SetForTests(std::nullopt);
            Engine::TlsSettings::ClearExtraAuthorities();
        }
        // The panels hold a reference to the finger, and both work on the runner, so they go in
        // this order and before the runner itself.
        m_panels.reset();
        m_finger.reset();
        if (m_mode == Mode::Game) {
            if (ZUVManager* manager = ZUVManager::Instance()) Engine::Destroy(manager->gameObject());
            run().Steps(2);
            // The names taken back here belong to the scenes that Table registers. Scenes that an
            // opener registers itself, such as those of the block puzzle or the word game, are not
            // in the list and stay registered for the next table.
            for (const char* scene : {Solitaire::GAME_SCENE, Solitaire::PLATFORM_GAME_SCENE,
                                      Solitaire::TUTORIAL_SCENE, Solitaire::QUICK_TUTORIAL_SCENE,
                                      Bubble::GAME_SCENE, Bubble::TUTORIAL_SCENE, Bubble::QUICK_TUTORIAL_SCENE,
                                      Sumtor::GAME_SCENE, Sumtor::PLATFORM_GAME_SCENE, Sumtor::QUICK_TUTORIAL_SCENE,
                                      Sumtor::ADVANCED_TIPS_SCENE, Bowling::QUICK_TUTORIAL_SCENE})
                Engine::SceneManager::Unregister(scene);
            Kits::VedErireAdapter::ResetForTests();
        }
        // Nothing may step or read the clock any more at this point. The scratch folder goes after
        // the runner, so that whatever the runner's end still writes has somewhere to go.
        m_run.reset();
        m_scratch.reset();
        m_mode = Mode::None;
    }

    Mode m_mode = Mode::None;
    // Declared before the back end, which takes its clock from it: members are destroyed in
    // reverse order, so the runner is still alive when the back end goes.
    std::unique_ptr<Tests::FrameRunner> m_run;
    std::optional<Engine::Testing::ScratchDataFolder> m_scratch;
    std::unique_ptr<BackEnd::LocalBackEnd> m_backEnd;
    std::optional<Tests::SettingsOverride> m_settings;
    // The one member that outlives StopAll: the same platform object is handed to each new table.
    // Whoever changes it has to put it back, as OpenBingoScreen does with topicId.
    std::shared_ptr<Tests::RecordingPlatform> m_platform = std::make_shared<Tests::RecordingPlatform>();
    std::optional<Tests::UiDriver> m_finger;
    // Refers to the finger and to the runner, and is therefore declared last and destroyed first.
    std::optional<Tests::MatchPanels> m_panels;
};

// Gathers the words the screen checks should know as internal names. Game entries are left out
// because their names, such as "pause" or "results", are labels made up for the gallery and not
// names from a lobby database.
Tests::ScreenCheckNames NamesOfScreens(const std::vector<GalleryScreen>& screens) {
    Tests::ScreenCheckNames names;
    for (const GalleryScreen& s : screens)
        if (s.kind != Kind::Game) names.AddScreen(s.name);
    // The views and popups are added from the complete lists of types too, so a type without an
    // entry in the databases is also known to the checks.
    for (const char* name : ViewTypes::ALL) names.AddScreen(name);
    for (const char* name : PopupTypes::ALL) names.AddScreen(name);
    // The texts the tables give a player, in every language.
    names.AddTableWords("Localization/Texts.tsv");
    return names;
}

// The one list that everything is derived from: the registered tests, the known names and the
// index page. ListScreens fills it once at start, and after that it is only read.
std::vector<GalleryScreen>& Screens() {
    static std::vector<GalleryScreen> screens;
    return screens;
}

// Reads the screens from the lobby's databases, as the lobby scene builds them.
void ListScreens() {
    // A runner of its own that ends with this function, before GalleryApp makes one. Only the
    // lobby scene is built here, without a back end or a sign-in, so listing the tests stays
    // cheap.
    Tests::FrameRunner run;
    run.LoadScene("GalleryList", [](Engine::Scene& scene) { Scenes::BuildLobbyScene(scene); });
    UIManager* ui = Engine::FindObjectOfType<UIManager>(true);
    // The order of the entries becomes the order of the tests and of the pictures in the index. If
    // a database is not found, the list simply has no screens of that kind.
    std::vector<GalleryScreen>& screens = Screens();
    if (ui && ui->viewsDatabase)
        for (const ViewId& id : ui->viewsDatabase->ViewIds) {
            // The plain picture of each view. The extra entries below keep the same name, since
            // they open the same view, and differ in their file and in the game or explanation
            // field.
            screens.push_back({FileName("view", id.Name), Kind::View, id.Name});
            // The play tab with a game's match cards, as a tap on its tile opens them.
            if (id.Name == ViewTypes::LAYOUT_PLAY)
                screens.push_back({FileName("view", id.Name) + "-solitaire", Kind::View, id.Name,
                                   SideMenuManager::Type::MAIN, SOLITAIRE_GAME_ID});
            // The result screen of each kind of outcome; the won duel with its money rain is the plain one.
            if (id.Name == ViewTypes::MATCH_RESULT)
                for (const char* outcome : RESULT_OUTCOMES)
                    screens.push_back({FileName("view", id.Name) + "-" + outcome, Kind::View, id.Name,
                                       SideMenuManager::Type::MAIN, outcome});
            // The page under its first-visit explanations.
            for (const auto& [view, explanation] : ScreenExplanations())
                if (id.Name == view)
                    screens.push_back({FileName("view", id.Name) + "-" + FileName("explained", explanation),
                                       Kind::View, id.Name, SideMenuManager::Type::MAIN, "", explanation});
        }
    if (ui && ui->popupsDatabase)
        for (const PopupId& id : ui->popupsDatabase->PopupIds)
            screens.push_back({FileName("popup", id.Name), Kind::Popup, id.Name});
    if (ui && ui->sideMenuDatabase) {
        // The menus are made only to read their names and types. The holder is inactive, so that
        // they do not come alive in a scene that has no app behind it.
        Engine::GameObject* holder = Engine::GameObject::Create("GalleryMenus");
        holder->SetActive(false);
        for (const Engine::Template& item : ui->sideMenuDatabase->items) {
            Engine::GameObject* made = Engine::Instantiate(item, holder->transform());
            if (SideMenu* menu = made ? made->GetComponent<SideMenu>() : nullptr) {
                // Shortens the name for the file: "SideMenuWallet(Clone)" becomes "Wallet" and
                // then "sidemenu-wallet". A menu called just "SideMenu" keeps its name, because
                // the size test does not let the prefix take all of it. The entry itself stores
                // the full object name.
                std::string name = made->name();
                if (auto clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
                if (name.rfind("SideMenu", 0) == 0 && name.size() > 8) name.erase(0, 8);
                screens.push_back({FileName("sidemenu", name), Kind::SideMenu, made->name(), menu->type});
            }
        }
    }
    // All kinds that need the lobby are listed before the games. Suites run in the order they were
    // registered, so a full run signs in once; mixing the kinds would restart the app at every
    // change.
    for (const char* tour : TOUR_SCREENS) screens.push_back({std::string("tour-") + tour, Kind::Tour, tour});
#if ZUV_DEVELOPER_TOOLS
    for (const char* tool : DEV_TOOL_SCREENS)
        screens.push_back({std::string("devtools-") + tool, Kind::DevTool, tool});
#endif
    // The desktop's advert panel over the lobby, as a rewarded video and as an interstitial.
    for (const char* placement : ADVERT_PLACEMENTS)
        screens.push_back({std::string("advert-") + placement, Kind::Advert, placement});
    // These entries leave the game field empty, which OpenGameScreen takes as Solitaire after it
    // has compared the other names.
    for (const char* game : {"table", "pause", "results", "sound-settings", "tutorial", "tutorial-hole", "rules-1",
                             "rules-2", "rules-3", "rules-4", "rules-5"})
        screens.push_back({std::string("solitaire-") + game, Kind::Game, game});
    for (const char* game : TUTORIAL_KIT_SCREENS)
        screens.push_back({std::string("tutorial-") + game, Kind::Game, game, SideMenuManager::Type::MAIN, TUTORIAL_KIT});
    for (const char* game : BUBBLE_SCREENS)
        screens.push_back(
            {std::string("bubble-") + game, Kind::Game, game, SideMenuManager::Type::MAIN, BUBBLE});
    for (const char* game : SUMTOR_SCREENS)
        screens.push_back(
            {std::string("twentyone-") + game, Kind::Game, game, SideMenuManager::Type::MAIN, SUMTOR});
    for (const char* game : BLOCKS_SCREENS)
        screens.push_back({std::string("blocks-") + game, Kind::Game, game, SideMenuManager::Type::MAIN, BLOCKS});
    for (const char* game : BLOCKS_PLAY_SCREENS)
        screens.push_back({std::string("blocks-") + game, Kind::Game, game, SideMenuManager::Type::MAIN, BLOCKS_PLAY});
    for (const char* game : BLOCKS_STACK_SCREENS)
        screens.push_back(
            {std::string("blocks-") + game, Kind::Game, game, SideMenuManager::Type::MAIN, BLOCKS_STACK});
    for (const char* game : BINGO_SCREENS)
        screens.push_back({std::string("bingo-") + game, Kind::Game, game, SideMenuManager::Type::MAIN, BINGO});
    for (const char* game : BINGO_BOOSTER_SCREENS)
        screens.push_back(
            {std::string("bingo-") + game, Kind::Game, game, SideMenuManager::Type::MAIN, BINGO_BOOSTERS});
    for (const char* game : LOGIC_TUTORIAL_SCREENS)
        screens.push_back(
            {std::string("logic-") + game, Kind::Game, game, SideMenuManager::Type::MAIN, LOGIC_TUTORIAL});
    for (const char* game : LOGIC_SCREENS)
        screens.push_back({std::string("logic-") + game, Kind::Game, game, SideMenuManager::Type::MAIN, LOGIC});
    for (const char* game : POOL_SCREENS)
        screens.push_back({std::string("pool-") + game, Kind::Game, game, SideMenuManager::Type::MAIN, POOL});
    for (const char* game : VOKAT_SCREENS)
        screens.push_back({std::string("vokat-") + game, Kind::Game, game, SideMenuManager::Type::MAIN, VOKAT_GAME});
    for (const char* game : BRICK_BREAKER_SCREENS)
        screens.push_back({std::string("brickbreaker-") + game, Kind::Game, game, SideMenuManager::Type::MAIN,
                           BRICK_BREAKER});
    // The mini-games have a struct for a row, so the name is taken from it; the id and the running
    // time are looked up again by that name when the screen is opened.
    for (const LogicMinigameScreen& game : LOGIC_MINIGAME_SCREENS)
        screens.push_back(
            {std::string("logic-") + game.name, Kind::Game, game.name, SideMenuManager::Type::MAIN, LOGIC_MINIGAMES});
    for (const char* game : BOWLING_SCREENS)
        screens.push_back({std::string("bowling-") + game, Kind::Game, game, SideMenuManager::Type::MAIN, BOWLING});
    for (const char* game : BALLBLAST_SCREENS)
        screens.push_back({std::string("ballblast-") + game, Kind::Game, game, SideMenuManager::Type::MAIN, BALLBLAST});
    for (const char* game : COOKING_SCREENS)
        screens.push_back({std::string("cooking-") + game, Kind::Game, game, SideMenuManager::Type::MAIN, COOKING});
    for (const char* game : ZUV_FAKE_SCREENS)
        screens.push_back({std::string("zuvfake-") + game, Kind::Game, game, SideMenuManager::Type::MAIN, ZUV_FAKE});
}

// Taps the game's tile on the play tab's grid and waits for its match cards.
std::optional<std::string> OpenGameMatches(Tests::FrameRunner& run, LayoutPlay* tab,
                                           const std::string& game) {
    // Looks the tile up afresh on each call, because the grid can be filled or rebuilt while its
    // data arrives, and a pointer kept from an earlier frame might be out of date. A row may have
    // only one button, hence the null test inside the loop.
    auto tile = [&]() -> GameButton* {
        GamesPanel* grid = tab && tab->ShowsGamesGrid() ? tab->_gamesPanel.Get() : nullptr;
        if (!grid || !grid->gameObject()->activeInHierarchy()) return nullptr;
        for (GamesRow* row : grid->Rows())
            for (GameButton* button : {row->LeftButton(), row->RightButton()})
                if (button && button->gameObject()->activeInHierarchy() && button->Config().GameID == game)
                    return button;
        return nullptr;
    };
    UIManager* ui = GalleryApp::Ui();
    // Waits for a condition while the back end answers, for at most 20 seconds of real time. Both
    // the tile and the match cards depend on requests.
    const auto wait = [&](const std::function<bool()>& condition) {
        return Tests::StepUntilIoAnswered(run, condition, std::chrono::seconds(20),
                                          Tests::FrameRunner::FRAME);
    };
    // Waits for the loading overlay to go as well, since a tap made while it covers the grid would
    // not reach the tile.
    if (!tab || !wait([&] { return tile() != nullptr && !ui->loadingObj->activeSelf(); }))
        return std::string("the game's tile is not on the grid");
    Tests::UiDriver finger(run);
    finger.Click(tile()->gameObject());
    // Asks for at least one match card and not just for the grid to be gone, as an empty panel
    // would also count as open.
    if (!wait([&] { return !tab->ShowsGamesGrid() && tab->IsDrawn() && !tab->PlayItems().empty(); }))
        return std::string("the game's matches did not open");
    Settle(run, 45);
    return std::nullopt;
}

// Opens a lobby screen; the reason when it cannot.
// The result a player meets after a duel they won in money (the rain falls), or after the other
// outcomes: "lost", "draw", "multiplayer" (a four-player bet, third place) and "pending".
MatchEndData ResultMatch(const std::string& outcome) {
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    // The signed-in player's own id, so that the result screen can tell which of the players is
    // the one looking at it. "me" is used only while no player data is there.
    const std::string me = data && data->HasPlayerData() ? data->GetPlayerData().playerId : "me";
    MatchEndData match;
    match.id = match.matchId = "gallery-match";
    match.status = outcome == "pending" ? "T" : "e";
    match.updated = "2024-03-07T10:00:00Z";
    match.bet.id = "money-1";
    match.bet.name = "Duel";
    match.bet.type = "R";
    match.bet.multiPlayer = 2;
    match.bet.amount = 1;
    match.bet.currency = "EUR";
    match.bet.total = 5;
    match.bet.entry = {1, "EUR"};
    match.bet.mainPrize = {5, "EUR"};
    match.bet.prizesPot = {{{PotPrize({5, "EUR"}, 0)}, 1}};
    match.showPlayAgainButton = true;
    // The two outcomes mirror each other: for "lost" mine is "L" and theirs "W", a draw gives "D"
    // twice, and a pending match has no outcome for either. The empty string for the plain screen
    // ends in the last branch, a win.
    const char* mine = outcome == "lost" ? "L" : outcome == "draw" ? "D" : outcome == "pending" ? "" : "W";
    const char* theirs = outcome == "lost" ? "W" : outcome == "draw" ? "D" : outcome == "pending" ? "" : "L";
    match.players = {Tests::MatchPlayer(me, "Mia", mine, 900, 1), Tests::MatchPlayer("rival", "Ana", theirs, 700, 2)};
    // Replaces the players and prizes set above. The signed-in player is now the third of four, so
    // the earnings go to index 2 here and not to index 0.
    if (outcome == "multiplayer") {
        match.bet.multiPlayer = 4;
        match.bet.total = 20;
        match.bet.prizesPot = {{{PotPrize({12, "EUR"}, 0)}, 1}, {{PotPrize({5, "EUR"}, 0)}, 2}};
        ResultPrize first;
        first.position = 1;
        first.positionPot = {{12, "EUR", true}};
        match.bet.prizes = {first};
        match.players = {Tests::MatchPlayer("p1", "Ana", "W", 1200, 1), Tests::MatchPlayer("p2", "Bob", "L", 950, 2),
                         Tests::MatchPlayer(me, "Mia", "L", 900, 3), Tests::MatchPlayer("p4", "Cai", "L", 400, 4)};
        // The final position is copied from the position each player was made with, 1 to 4 in the
        // order of the list.
        for (Player& player : match.players) player.resultPosition = player.position;
        match.players[2].earnings = {{2, "EUR"}};
    }
    // Only the plain won duel has earnings for the first player, and they equal the main prize of
    // 5. It is also the only case with a winner set; the other outcomes leave that field empty.
    if (outcome.empty()) match.players[0].earnings = {{5, "EUR"}};
    match.winner = outcome.empty() ? me : std::string();
    return match;
}

// The local back end's storage, where the recordings of a match would be.
std::string StorageBase() {
    // Each link of the chain can be absent, and then the base is empty, which makes the video
    // addresses built on it bare paths.
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    ServerDataManager* server = data ? data->ServerManager() : nullptr;
    return server ? server->BASE_S3_URL() : std::string();
}

// An explanation over the open page, kept clear around the element it explains, as its section
// shows it.
std::optional<std::string> ShowExplanation(Tests::FrameRunner& run, View* view, const std::string& explanation) {
    if (explanation == LEAGUE_TOUR) {
        // The tour brings its own object into the lobby; ClearLobby looks for it and destroys it
        // before the next screen.
        if (!TutorialLayoutLeague::Launch()) return std::string("the league tour did not start");
        Settle(run, 60);
        return std::nullopt;
    }
    TutorialElements* elements = TutorialElements::Get();
    CharacterStepController* characters = elements ? elements->characterSteps.Get() : nullptr;
    if (!characters) return std::string("no character explanations");
    // Stays null when the page has no element for the explanation, as for the registration view.
    // The explanation is asked for all the same, with no element to be kept clear.
    Engine::RectTransform* target = nullptr;
    UIManager* ui = GalleryApp::Ui();
    if (auto* games = dynamic_cast<LayoutGames*>(view))
        target = games->ScrollView() ? games->ScrollView()->content() : nullptr;
    else if (auto* league = dynamic_cast<LayoutLeague*>(view)) {
        // The choice in steps: the fake league's explanation takes the fake league's button and
        // any other takes the real one's. The ranking explanation prefers the player's own row,
        // and falls back to the real league's button when there is no such row.
        ChooseLeague* choose = league->_chooseLeaguePanel.Get();
        LeagueButton* button = !choose ? nullptr
                               : explanation == CharacterStepTypes::LEAGUE_FAKE_EXPLANATION ? choose->GetFakeLeagueButton()
                                                                                            : choose->GetRealLeagueButton();
        if (explanation == CharacterStepTypes::LEAGUE_RANKING_EXPLANATION && league->PlayerItem())
            target = Tests::UiDriver::Rect(league->PlayerItem()->gameObject());
        else if (button)
            target = Tests::UiDriver::Rect(button->gameObject());
    } else if (explanation == CharacterStepTypes::SELECT_LAYOUT_PLAY_GAMES_EXPLANATION && ui)
        if (NavigationBarItem* item = ui->layoutManager()->GetNavigationItem(2))
            target = Tests::UiDriver::Rect(item->gameObject());
    // The callback is empty since nothing has to follow: the picture is taken with the explanation
    // still open.
    characters->ShowCharacterStep(explanation, target, [] {});
    Settle(run, 60);
    if (!characters->Current() || !characters->Current()->gameObject()->activeInHierarchy())
        return std::string("the explanation did not show");
    return std::nullopt;
}

std::optional<std::string> OpenTourScreen(const GalleryScreen& s, std::string* owner) {
    UIManager* ui = GalleryApp::Ui();
    Tests::FrameRunner& run = GalleryApp::Get().run();
    LayoutNavigator* bar = ui->layoutManager()->GetNavigator();
    // Finds a page's button in the bottom bar by the page's name and gives its rectangle, or null
    // if the bar or the button is not there.
    auto button = [bar](const char* page) -> Engine::RectTransform* {
        NavigationBarItem* item = bar ? bar->GetNavigationItem(page) : nullptr;
        return item ? dynamic_cast<Engine::RectTransform*>(item->transform()) : nullptr;
    };
    Engine::RectTransform* wallet = button(ViewTypes::LAYOUT_WALLET);
    Engine::RectTransform* league = button(ViewTypes::LAYOUT_LEAGUE);
    TutorialElements* tour = TutorialElements::Get();
    // Tested once for all three screens, since each of them points at one of the two buttons. The
    // screens below use both without further tests.
    if (!tour || !wallet || !league) return std::string("the tour elements or the bottom bar are missing");
    if (s.name == "character") {
        tour->characterSteps->ShowCharacterStep(CharacterStepTypes::GGS_EXPLANATION, wallet);
        *owner = "OnBoardingCharacterStep";
    } else if (s.name == "highlight-tip") {
        // The lifted button and the bubble are separate elements that are switched on and filled
        // one by one. ClearLobby hides them all together, so nothing has to be undone here.
        tour->highlightList->Enabled(true);
        tour->highlightList->SetTarget({league});
        tour->bubbleTip->Enabled(true);
        tour->bubbleTip->SetTip(Localized("#TUTORIAL_LEAGUE_RANKING_EXPLANATION"));
        tour->bubbleTip->SetPosition(BubbleTipTutorial::Position::MIDDLE);
        *owner = "HighlightElementList";
    } else {
        tour->highlight->Enabled(true);
        tour->highlight->SetTarget(wallet);
        tour->arrow->SetHandSprite();
        tour->arrow->Enabled(true);
        tour->arrow->SetArrowTarget(wallet);
        tour->bubbleButton->Enabled(true);
        tour->bubbleButton->SetTip(Localized("#TUTORIAL_BONUS_CASH_EXPLANATION"), "");
        tour->bubbleButton->SetPosition(BubbleTipButtonTutorial::PositionBubbleTipButton::UP);
        *owner = "ArrowTutorial";
    }
    // The longest settling time in the gallery, so that the elements have finished coming in and
    // stand where they will stay.
    Settle(run, 150);
    return std::nullopt;
}

// The QA panel opened with its three clicks (with test accounts of two environments on its admin
// panel), or the debugger's menu after three taps, as a beta build has it.
std::optional<std::string> OpenDevToolScreen(const GalleryScreen& s, std::string* owner) {
#if ZUV_DEVELOPER_TOOLS
    Tests::FrameRunner& run = GalleryApp::Get().run();
    if (s.name == "debugger-menu") {
        // The environment is changed before the debugger is made, as the three taps open its menu
        // in a beta build. The settings belong to the running lobby, which is shared, so
        // CloseDevTools has to put the environment back.
        ZUVManager::Instance()->Settings()->Value.Environment = ENVIRONMENT::BETA;
        Engine::Instantiate(DebuggerController::MakeTemplate());
        DebuggerController* debugger = DebuggerController::Instance();
        if (!debugger) return std::string("the debugger did not start");
        for (int tap = 0; tap < 3; ++tap) debugger->TryToOpenDebugger();
        Settle(run, 30);
        auto* menu = Engine::FindObjectOfType<DebuggerMenu>();
        if (!menu) return std::string("the debugger's menu did not open");
        *owner = ClassName(menu, typeid(*menu));
        return std::nullopt;
    }
    // Searched for among inactive objects too, because the menu is part of the lobby scene and its
    // panel is closed until the clicks.
    auto* menu = Engine::FindObjectOfType<SecretMenu>(true);
    if (!menu) return std::string("the QA menu is not in the lobby");
    for (int click = 0; click < 3; ++click) menu->ClickActivate();
    *owner = ClassName(menu, typeid(*menu));
    if (s.name == "qa-accounts") {
        // The accounts are added only to an empty list, so opening the panel again in the same run
        // does not double its rows.
        if (!menu->listOfPlayers() || menu->listOfPlayers()->users.empty()) {
            menu->AddNewUser("ana.tester@example.com", "Pa55word", "SAND_BOX");
            menu->AddNewUser("ben.tester@example.com", "B3npass1", "BETA");
        }
        menu->OpenUserAdminTool();
        *owner = "UsersAdminTool";
    }
    Settle(run, 30);
    // Checked for both QA screens, as the list of accounts is shown on top of this panel.
    if (!menu->_secretPanel || !menu->_secretPanel->activeInHierarchy()) return std::string("the QA panel did not open");
    return std::nullopt;
#else
    (void)s;
    (void)owner;
    return std::string("the developer tools are not in this build");
#endif
}

// Puts the developer tools away: the QA panel closed, the debugger gone and the environment back.
void CloseDevTools() {
#if ZUV_DEVELOPER_TOOLS
    // The QA menu belongs to the lobby scene, so its panels are only closed. The debugger was
    // instantiated by the opener and is therefore destroyed. With neither of them open the
    // function changes nothing that can be seen, so it can run before every lobby screen.
    if (auto* menu = Engine::FindObjectOfType<SecretMenu>(true)) {
        if (menu->_usersAdminPanel) menu->_usersAdminPanel->gameObject()->SetActive(false);
        if (menu->_secretPanel) menu->_secretPanel->SetActive(false);
    }
    if (DebuggerController* debugger = DebuggerController::Instance()) {
        if (auto* open = Engine::FindObjectOfType<DebuggerMenu>()) Engine::Destroy(open->gameObject());
        Engine::Destroy(debugger->gameObject());
        // Tied to the debugger's existence, because the opener changes the environment only when
        // it makes one.
        ZUVManager::Instance()->Settings()->Value.Environment = ENVIRONMENT::SAND_BOX;
    }
#endif
}

// Success is an empty optional; otherwise the text says why the screen could not open. The owner
// is filled as soon as the class is known, so that even a failed screen is recorded under the
// class that should have shown it.
std::optional<std::string> OpenLobbyScreen(const GalleryScreen& s, std::string* owner) {
    GalleryApp& app = GalleryApp::Get();
    UIManager* ui = GalleryApp::Ui();
    Tests::FrameRunner& run = app.run();
    switch (s.kind) {
        case Kind::View: {
            // The view a player sees when the device has no network, which it waits for.
            if (s.name == ViewTypes::NOT_NETWORK)
                Engine::Reachability::SetForTests(Engine::NetworkReachability::NotReachable);
            // The sign-in and registration views, and the game's tutorial video, open as the app
            // opens them: with the lobby's bars put away first.
            if (s.name == ViewTypes::LOGIN) {
                // The bars stay hidden after this screen; ClearLobby shows them again before the
                // next one.
                ui->HideAllUI();
                ui->viewManager()->OpenLogin(false, false, nullptr);
            } else if (s.name == ViewTypes::REGISTER) {
                ui->HideAllUI();
                ui->viewManager()->OpenRegister(nullptr);
            } else {
                // The replays open over the result screens, which have put the bars away.
                if (s.name == ViewTypes::VIDEO_TUTORIAL || s.name == ViewTypes::REPLAY_LANDSCAPE ||
                    s.name == ViewTypes::REPLAY_PORTRAIT || s.name == ViewTypes::SIMPLE_REPLAY_LANDSCAPE ||
                    s.name == ViewTypes::SIMPLE_REPLAY_PORTRAIT)
                    ui->HideAllUI();
                ui->viewManager()->OpenView(s.name, true, true);
            }
            // The result screen always opens with the match it shows.
            if (s.name == ViewTypes::MATCH_RESULT)
                if (View* result = ui->viewManager()->GetView(s.name)) result->Populate({ResultMatch(s.game), false});
            // The replays open with the match they show; its recordings are not in storage here, so
            // each video area says the video is not ready yet.
            if (s.name == ViewTypes::REPLAY_LANDSCAPE || s.name == ViewTypes::REPLAY_PORTRAIT)
                if (View* replay = ui->viewManager()->GetView(s.name)) {
                    // Takes the two players of the won duel and gives each a video address under
                    // the local back end's storage, with the player's id as the file name.
                    std::vector<Player> players = ResultMatch("").players;
                    for (Player& player : players) player.video = StorageBase() + "/games/gallery-match/" + player.id + ".mp4";
                    replay->Populate({players, 1.8f, std::string("GG")});
                }
            if (s.name == ViewTypes::SIMPLE_REPLAY_LANDSCAPE || s.name == ViewTypes::SIMPLE_REPLAY_PORTRAIT)
                if (View* replay = ui->viewManager()->GetView(s.name))
                    replay->Populate({StorageBase() + "/games/gallery-match/video.mp4"});
            Settle(run, 45);
            // GetView can return a view that exists without being the one on screen. The next test
            // therefore also compares it with the current view, and reports which type is showing
            // when the app went elsewhere.
            View* view = ui->viewManager()->GetView(s.name);
            if (view) *owner = ClassName(view, typeid(*view));
            if (!view || ui->viewManager()->Current() != view || !view->gameObject()->activeInHierarchy())
                return "the view did not open (on screen: \"" + ui->viewManager()->CurrentType() + "\")";
            // The view's name is tested as well because the game field has two meanings: on the
            // play tab it is a game id, and on the result screen an outcome such as "lost", for
            // which no tile should be looked for.
            if (!s.game.empty() && s.name == ViewTypes::LAYOUT_PLAY)
                return OpenGameMatches(run, dynamic_cast<LayoutPlay*>(view), s.game);
            if (!s.explanation.empty()) return ShowExplanation(run, view, s.explanation);
            return std::nullopt;
        }
        case Kind::Popup: {
            PopsManager* pops = ui->popsManager();
            // Populate takes no popup name, so it has to come straight after the popup it is meant
            // for was opened.
            pops->OpenPopup(s.name, true, true);
            pops->Populate(PopupArguments(s.name));
            Settle(run, 45);
            PopUp* popup = pops->GetPopup(s.name);
            if (popup) *owner = ClassName(popup, typeid(*popup));
            // A popup can close itself while it settles, for instance when its data gives it
            // nothing to show, so it has to be both active and on top by now.
            if (!popup || pops->Current() != popup || !popup->gameObject()->activeInHierarchy())
                return std::string("the popup did not open or closed itself (on top: \"") +
                       (pops->Current() ? pops->Current()->Type : std::string()) + "\")";
            return std::nullopt;
        }
        case Kind::SideMenu: {
            SideMenuManager* menus = ui->sideMenuManager();
            // Opened by type and checked by type again below, since another menu could be the
            // current one.
            menus->OpenSideMenu(s.menu, true);
            Settle(run, 30);
            SideMenu* menu = menus->Current();
            if (menu) *owner = ClassName(menu, typeid(*menu));
            if (!menu || menu->type != s.menu || !menu->gameObject()->activeInHierarchy())
                return std::string("the side menu did not open");
            return std::nullopt;
        }
        case Kind::Tour:
            return OpenTourScreen(s, owner);
        case Kind::DevTool:
            return OpenDevToolScreen(s, owner);
        case Kind::Advert:
            return OpenAdvertScreen(s, owner);
        case Kind::Game:
            // Game screens are not opened here. TestBody sends them to OpenGameScreen, so this
            // only leads to the message after the switch.
            break;
    }
    return "not a lobby screen";
}

std::optional<std::string> OpenAdvertScreen(const GalleryScreen& s, std::string* owner) {
    Tests::FrameRunner& run = GalleryApp::Get().run();
    // The spelling is that of ADVERT_PLACEMENTS, and the two have to stay the same: a placement
    // that does not match is loaded and shown as a rewarded video.
    const bool interstitial = s.name == std::string("insterstitial");
    *owner = "AdMediationSdk";
    if (interstitial)
        Engine::AdMediationSdk::LoadInterstitial(GALLERY_AD_UNIT);
    else
        Engine::AdMediationSdk::LoadRewardedAd(GALLERY_AD_UNIT);
    // Gives the load two frames to finish before the advert is shown.
    run.Steps(2);
    if (interstitial)
        Engine::AdMediationSdk::ShowInterstitial(GALLERY_AD_UNIT, s.name, "{}");
    else
        Engine::AdMediationSdk::ShowRewardedAd(GALLERY_AD_UNIT, s.name, "{}");
    Settle(run, 10);
    // The panel is an object at the root of the scene and not a popup of the lobby, so it is
    // recognised by the start of its name. CloseAdvertPanels uses the same prefix.
    for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene()->GetRootGameObjects())
        if (root->name().starts_with("StandIn Advert")) return std::nullopt;
    return std::string("the advert panel did not open");
}

void CloseAdvertPanels() {
    // ClearLobby does not know these panels, so TestBody removes them itself after the last
    // picture. They are destroyed at once, without waiting for a frame, so that they cannot show
    // on the next screen.
    for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene()->GetRootGameObjects())
        if (root->name().starts_with("StandIn Advert")) Engine::DestroyImmediate(root);
}

// Tests for null before it asks for the type, so openers can pass the result of a search directly.
// A null becomes "?", and otherwise the object's real class is named, even through a pointer to a
// base class.
template <class T>
std::string OwnerOf(T* shown) {
    return shown ? ClassName(shown, typeid(*shown)) : std::string("?");
}

// Turns the open rules pages to the one the screen's name ends with ("rules-3", "quick-2").
std::optional<std::string> TurnToRulesPage(const GalleryScreen& s, std::string* owner, int leastPages) {
    // The caller gives the least number of pages expected, which must be no less than the number
    // in the screen's name. It is what keeps the PageAt calls below within range.
    auto* rules = Engine::FindObjectOfType<Kits::QuickTutorialController>();
    if (!rules || rules->PageCount() < leastPages) return std::string("the rules pages did not open");
    // The last character gives the index: "rules-3" becomes 2, and the loop then presses Next on
    // pages 0 and 1. The buttons are pressed as a player would, so a page whose button does not
    // lead on shows up as a failure.
    const int page = s.name.back() - '1';
    for (int p = 0; p < page; ++p) rules->PageAt(p)->Next->onClick.Invoke();
    GalleryApp::Get().run().RunFor(0.5);
    *owner = OwnerOf(rules->PageAt(page));
    // The index starts at 0 and the message counts from 1, to match the number in the screen's
    // name.
    if (rules->CurrentPage() != page) return "the rules stayed on page " + std::to_string(rules->CurrentPage() + 1);
    return std::nullopt;
}

// A bubble screen over the match models, in the state a player meets it.
std::optional<std::string> OpenBubbleScreen(const GalleryScreen& s, std::string* owner, int width,
                                            int height) {
    using namespace Bubble;
    GalleryApp& app = GalleryApp::Get();
    // Besides the rules, this is the only bubble screen that loads a whole scene. The ones further
    // down place a few templates over the match models and bring those into the state they need.
    if (s.name == "first-shot") {
        // The match as it stands at its first shot, over the start screen.
        *owner = "Bubble";
        app.Game(GAME_SCENE, false, width, height);
        // The driver moves the match on by calling back into the runner, so play and frames stay
        // in step.
        MatchDriver driver([&] { app.run().Step(); });
        if (!driver.Start()) return std::string("the match did not reach its first shot");
        app.run().RunFor(1.0);
        return std::nullopt;
    }
    if (s.name.rfind("rules-", 0) == 0) {
        app.Table(width, height);
        app.run().LoadScene("BubbleRules", BuildQuickTutorialScene);
        app.run().RunFor(1.0);
        return TurnToRulesPage(s, owner, 4);
    }
    Tests::MatchPanels::Options options;
    if (s.name == "start" || s.name == "hud") {
        // Both templates are made for either name, because the match begins on the start screen
        // and "hud" is what is left after its start was clicked.
        options.uiTemplates = {HudPresenter::PlaceholderTemplate(),
                               StartScreenPresenter::PlaceholderTemplate()};
        Tests::MatchPanels& match = app.BubblePanels(std::move(options), width, height);
        *owner = OwnerOf(match.Find<StartScreenPresenter>());
        if (s.name == "hud") {
            match.states->ClickedStartGame();
            *owner = OwnerOf(match.Find<HudPresenter>());
        }
        app.run().RunFor(1);
        return std::nullopt;
    }
    if (s.name == "pause" || s.name == "settings") {
        options.audio = true;
        options.uiTemplates = {HudPresenter::PlaceholderTemplate(), PausePresenter::PlaceholderTemplate(),
                               SettingsPresenter::PlaceholderTemplate()};
        Tests::MatchPanels& match = app.BubblePanels(std::move(options), width, height);
        // The match is first started and given a second to run, since the pause is asked for from
        // play. The settings are then asked for from the pause, in the order a player goes through
        // them.
        match.states->ClickedStartGame();
        app.run().RunFor(1);
        match.states->RequestPause();
        *owner = OwnerOf(match.Find<PausePresenter>());
        if (s.name == "settings") {
            match.states->RequestSettings();
            *owner = OwnerOf(match.Find<SettingsPresenter>());
        }
        app.run().RunFor(1);
        return std::nullopt;
    }
    if (s.name == "results") {
        options.uiTemplates = {HudPresenter::PlaceholderTemplate(),
                               ResultsScreenPresenter::PlaceholderTemplate()};
        Tests::MatchPanels& match = app.BubblePanels(std::move(options), width, height);
        *owner = OwnerOf(match.Find<ResultsScreenPresenter>());
        // A match with one shot and one animal freed.
        match.states->ClickedStartGame();
        // The three calls make one complete shot: fired, landed, and ready for the next. They have
        // to come in this order for the match to count it before it ends.
        match.states->ShootBubble();
        match.states->BubbleCollision();
        match.states->WaitingForShoot();
        match.game->IncreaseScore(4520);
        const std::vector<AnimalData*>& animals = match.animals->GetStartAnimals();
        if (animals.empty()) return std::string("the match has no animals");
        match.animals->GetPanelAnimal();
        match.animals->SetCollectedAnimal(animals[0]->Id);
        match.states->GameOver();
        // Long enough for the lines of the result to appear one after the other, so that the
        // picture shows them all.
        app.run().RunFor(6);
        return std::nullopt;
    }
    if (s.name == "booster-panel") {
        options.uiTemplates = {BoosterPanelPresenter::PlaceholderTemplate()};
        Tests::MatchPanels& match = app.BubblePanels(std::move(options), width, height);
        auto* panel = match.Find<BoosterPanelPresenter>();
        *owner = OwnerOf(panel);
        // One booster ready, a second half charged.
        panel->List().GetRechargeableBooster()->SetBoosterType(BoosterId::GoldBall, nullptr,
                                                               {1, 0.84f, 0.2f, 1});
        // Sends the notice of a successful shot six times over the match's own message bus, so the
        // charge comes about as it does in play and is not set directly.
        for (int shot = 0; shot < 6; ++shot) match.Bus()->Invoke(BoosterPanelPresenter::SUCCESSFUL_SHOOT);
        app.run().RunFor(1);
        return std::nullopt;
    }
    if (s.name == "bicolor") {
        options.uiTemplates = {BicolorPopupPresenter::PlaceholderTemplate()};
        Tests::MatchPanels& match = app.BubblePanels(std::move(options), width, height);
        *owner = OwnerOf(match.Find<BicolorPopupPresenter>());
        using C = BubbleColor;
        // The colours on the field, the colour in the cannon and the active booster are all in
        // place before the message that opens the popup, so that it finds them when it opens. Red
        // is both in the cannon and among the visible colours.
        match.game->VisibleBubbleColors() = {C::Blue, C::Green, C::Yellow, C::Red};
        match.grid->ShootData()._type = C::Red;
        match.boosters->SetIsBoosterActive(true);
        match.boosters->SetCurrentBoosterUsed(BoosterId::Bicolor);
        match.Bus()->Invoke(BoosterPanelPresenter::OPEN_BICOLOR_POPUP);
        app.run().RunFor(0.6);
        return std::nullopt;
    }
    if (s.name == "animals-panel" || s.name == "animal-popup") {
        options.gameTemplates = {AnimalMessagesPresenter::PlaceholderTemplate()};
        options.uiTemplates = {AnimalsPresenter::PlaceholderTemplate()};
        Tests::MatchPanels& match = app.BubblePanels(std::move(options), width, height);
        const std::vector<AnimalData*>& animals = match.animals->GetStartAnimals();
        // Two animals are needed for the panel picture, which collects both; the popup picture
        // uses only the first.
        if (animals.size() < 2) return std::string("the match has fewer than two animals");
        match.animals->SetCollectedAnimal(animals[0]->Id);
        if (s.name == "animal-popup") {
            *owner = OwnerOf(match.Find<AnimalMessagesPresenter>());
            // Half a second in, the message about the animal is still up. The other branch waits
            // for twice the message's time plus two seconds, until the messages of both animals
            // have gone and only the panel is left.
            app.run().RunFor(0.5);
        } else {
            *owner = OwnerOf(match.Find<AnimalsPresenter>());
            match.animals->SetCollectedAnimal(animals[1]->Id);
            app.run().RunFor(2 * AnimalMessagesView::SHOW_TIME + 2);
        }
        return std::nullopt;
    }
    if (s.name == "timer-message") {
        options.gameTemplates = {TimerMessagesPresenter::PlaceholderTemplate()};
        Tests::MatchPanels& match = app.BubblePanels(std::move(options), width, height);
        *owner = OwnerOf(match.Find<TimerMessagesPresenter>());
        // The match clock is started directly and run down until 30 is left, which is when the
        // message is due. The limit of 7200 steps ends the wait if the clock should stop.
        match.timer->InitPlayTime();
        if (!app.run().StepUntil([&] { return match.timer->GameTimeRemaining() == 30; }, 120 * 60))
            return std::string("the clock did not reach 30 seconds left");
        app.run().RunFor(0.5);
        return std::nullopt;
    }
    if (s.name == "combo-message") {
        options.gameTemplates = {BubblesMessagesPresenter::PlaceholderTemplate()};
        Tests::MatchPanels& match = app.BubblePanels(std::move(options), width, height);
        *owner = OwnerOf(match.Find<BubblesMessagesPresenter>());
        // The number goes along with the message as its argument. The picture is taken after 0.9
        // seconds, while the message is still on screen.
        match.Bus()->Invoke(BubblesMessagesPresenter::SHOW_BUBBLES_POP_UP, 10);
        app.run().RunFor(0.9);
        return std::nullopt;
    }
    return "no such bubble screen: " + s.name;
}

// The twenty-one table mid-match, its first twenty-one's badge up, or the results of that match,
// played with the mouse from a known deal by a player who has had the first-time tutorial.
std::optional<std::string> OpenSumtorPlayScreen(const GalleryScreen& s, std::string* owner, int width, int height) {
    GalleryApp& app = GalleryApp::Get();
    app.Table(width, height);
    // A value of 0 under the player's name means that the tutorial has been done. The key contains
    // the nickname, which the adapter gets from the platform set by Table, so this has to come
    // after Table and before the scene is loaded.
    Engine::Preferences::SetInt(std::string(Sumtor::NewTutorialManager::PREFERENCE_PREFIX) +
                                    Kits::VedErireAdapter::GetPlayerNickname(),
                                0);
    // Copied into the random source below, because that source stays in the adapter after this
    // function has returned.
    const std::vector<int32_t> draws = Tests::SumtorOpeningDraws();
    Kits::VedErireAdapter::SetRandomSourceForTests(
        [draws](int32_t min, int32_t) { return draws[static_cast<std::size_t>(min)]; });
    Engine::SceneManager::LoadScene(Sumtor::PLATFORM_GAME_SCENE);
    // Works on the new table's runner, so it can only be made after Table.
    Tests::UiDriver mouse(app.run());
    if (!Tests::PlaySumtorOpening(app.run(), mouse)) return std::string("the opening did not reach its twenty-one");
    Sumtor::GameManager* game = Sumtor::GameManager::SharedManager();
    if (s.name == "table") {
        *owner = OwnerOf(game->GetGameplayUI());
        // The completed column's cards out of sight, the badge's points waiting under the score.
        app.run().RunFor(0.85);
        return std::nullopt;
    }
    // The pause button is pressed only when the cards have stopped moving; until then the click
    // might fall into the running move.
    if (!Tests::SumtorTableAtRest(app.run())) return std::string("the table did not come to rest");
    mouse.Click(Engine::GameObject::Find("PauseButton"));
    // The button inside the popup is looked up after the click on pause. If it is found, the popup
    // is open, and if not, the click had no effect.
    Engine::GameObject* end = Engine::GameObject::Find("EndNow");
    if (!end) return std::string("the pause popup did not open");
    mouse.Click(end);
    app.run().RunFor(4);
    Sumtor::IGameOverController* results = game->_gameOverController;
    *owner = OwnerOf(results);
    if (!game->IsGameFinished()) return std::string("the match did not end");
    return std::nullopt;
}

// The twenty-one game's tutorial at its first lesson, and its explainers' pages.
std::optional<std::string> OpenSumtorTutorialScreen(const GalleryScreen& s, std::string* owner, int width,
                                                    int height) {
    GalleryApp& app = GalleryApp::Get();
    if (s.name == "tutorial") {
        // A first visit: the text, the panel and the hand over column 1.
        app.Game(Sumtor::PLATFORM_GAME_SCENE, false, width, height);
        Sumtor::NewTutorialManager* tutorial = Sumtor::NewTutorialManager::Instance();
        // Nothing sets the tutorial's preference on this path, and the scratch folder is new, so
        // the scene should take the player for a first visitor.
        if (!tutorial || tutorial->IsTutorialDone()) return std::string("the tutorial did not start");
        // Steps until column 1 accepts taps, which is when the lesson is ready for the player, for
        // at most 600 frames. Waiting for the state keeps the picture independent of how long the
        // texts before it take.
        for (int frame = 0; frame < 600 && !tutorial->_container1->TapsEnabled(); ++frame) app.run().Step();
        if (!tutorial->_container1->TapsEnabled()) return std::string("the tutorial did not open column 1");
        app.run().RunFor(0.5);
        *owner = OwnerOf(tutorial);
        return std::nullopt;
    }
    // Both scenes contain the same kind of explainer, so from here on the tips and the rules
    // differ only in the scene that is loaded.
    const bool tips = s.name.rfind("tips-", 0) == 0;
    app.Game(tips ? Sumtor::ADVANCED_TIPS_SCENE : Sumtor::QUICK_TUTORIAL_SCENE, false, width, height);
    auto* view = Engine::FindObjectOfType<Sumtor::TipsExplainer>();
    // At least five pages are expected in either scene, which also covers the page numbers used in
    // the list of screens.
    if (!view || !view->_scrollPages || view->_scrollPages->PageCount() < 5)
        return std::string("the explainer's pages did not open");
    const int page = s.name.back() - '1';
    view->_scrollPages->ShowPage(page);
    app.run().RunFor(0.5);
    *owner = OwnerOf(view->_scrollPages->PageAt(page));
    if (view->_scrollPages->CurrentPage() != page)
        return "the explainer stayed on page " + std::to_string(view->_scrollPages->CurrentPage() + 1);
    return std::nullopt;
}

// A twenty-one screen over the scene's dealt table, with the app's texts.
std::optional<std::string> OpenSumtorScreen(const GalleryScreen& s, std::string* owner, int width, int height) {
    GalleryApp& app = GalleryApp::Get();
    // Split by how the screen is reached: tutorial and pages come from scenes of their own, table
    // and results from real play, and what is left is opened over a dealt table below.
    if (s.name == "tutorial" || s.name.rfind("tips-", 0) == 0 || s.name.rfind("rules-", 0) == 0)
        return OpenSumtorTutorialScreen(s, owner, width, height);
    if (s.name == "table" || s.name == "results") return OpenSumtorPlayScreen(s, owner, width, height);
    app.Table(width, height);
    Sumtor::RegisterScenes();
    // A player who has had the first-time tutorial: the match is dealt at once.
    Engine::Preferences::SetInt(std::string(Sumtor::NewTutorialManager::PREFERENCE_PREFIX) +
                                    Kits::VedErireAdapter::GetPlayerNickname(),
                                0);
    if (s.name == "title") {
        // The title is not part of the platform's scene, so the table is built directly with that
        // option switched on.
        const Sumtor::SceneTable table = Sumtor::BuildTable({.titleScreen = true});
        app.run().RunFor(2.5);
        *owner = "Sumtor title screen";
        if (!table.home) return std::string("the title screen was not built");
        return std::nullopt;
    }
    Engine::SceneManager::LoadScene(Sumtor::PLATFORM_GAME_SCENE, Engine::LoadSceneMode::Single);
    app.run().RunFor(2.5);
    Sumtor::GameManager* manager = Sumtor::GameManager::SharedManager();
    auto* popup = Engine::FindObjectOfType<Sumtor::MessagePopup>(true);
    if (!manager || !popup) return std::string("the table was not built");
    // All three screens left at this point start from the pause popup. The track choices and the
    // customization panel are then switched on over it, as they are when chosen there.
    manager->ShowConfirmationMessage();
    *owner = ClassName(popup, typeid(*popup));
    if (s.name == "tracks") {
        Engine::Transform* tracks = popup->transform()->Find("TrackSelector");
        if (!tracks) return std::string("the track choices are missing");
        tracks->gameObject()->SetActive(true);
    } else if (s.name == "customize") {
        auto* look = Engine::FindObjectOfType<Sumtor::CustomizePopup>(true);
        if (!look) return std::string("the customization panel is missing");
        look->gameObject()->SetActive(true);
        *owner = ClassName(look, typeid(*look));
    }
    app.run().RunFor(1.0);
    return std::nullopt;
}

// A block-puzzle screen: the board with a few drops on it, or the breakdown at its end.
std::optional<std::string> OpenBlocksScreen(const GalleryScreen& s, std::string* owner, int width, int height) {
    GalleryApp& app = GalleryApp::Get();
    app.Table(width, height);
    // These values are static and outlive the table, so they are reset for each screen; otherwise
    // the state of one picture would carry over into the next.
    QNU::AppConfig::ResetStat();
    QNU::RegisterScenes();
    Engine::SceneManager::LoadScene(QNU::GAME_SCENE, Engine::LoadSceneMode::Single);
    app.run().RunFor(0.5);
    QNU::LoadLevelData* level = QNU::LoadLevelData::Instance();
    auto* view = Engine::FindObjectOfType<QNU::BlocksBoardView>();
    if (!level || !view) return std::string("the board was not built");
    *owner = ClassName(view, typeid(*view));
    QNU::GamePlayUI& match = *level->Match();
    // Three drops wherever each held shape first fits.
    for (int k = 0; k < 3; ++k) {
        // A container without a shape is skipped. The shape is copied before the drop, because a
        // successful drop changes the container this reference points into.
        const auto& held = match.blockShapeController.allShapeContainers[static_cast<std::size_t>(k)].blockShape;
        if (!held) continue;
        const QNU::BlockShape shape = *held;
        bool placed = false;
        // Goes through the board row by row and stops at the first cell where the shape fits. If
        // the board still refuses the drop, placed stays false and the search goes on from the
        // next cell, picking the shape up again.
        for (int r = 0; r < match.GetBoardSize() && !placed; ++r)
            for (int c = 0; c < match.GetBoardSize() && !placed; ++c)
                if (!match.gamePlay.FindTargets(shape, r, c).empty()) {
                    match.OnPointerDown(k);
                    placed = match.OnPointerUp(k, r, c);
                }
    }
    app.run().RunFor(1.0);
    // The match is ended through the shell, as the game itself does it, and the breakdown is drawn
    // over the same drops.
    if (s.name == "final") level->Shell()->OnGameOver(0);
    if (s.name == "pause") {
        view->InitPause();
        if (!view->_pausePopUp) return std::string("the pause popup is missing");
        *owner = ClassName(view->_pausePopUp.Get(), typeid(*view->_pausePopUp.Get()));
    }
    app.run().RunFor(0.5);
    return std::nullopt;
}

// A block-puzzle screen of its bombs, time bar, tutorials or themes.
std::optional<std::string> OpenBlocksPlayScreen(const GalleryScreen& s, std::string* owner, int width, int height) {
    GalleryApp& app = GalleryApp::Get();
    QNU::AppConfig::ResetStat();
    // Registered before the table exists, which works because StopAll leaves the names of the
    // block puzzle's scenes alone.
    QNU::RegisterScenes();
    if (s.name == "tutorial" || s.name == "rules-1") {
        app.Game(s.name == "tutorial" ? QNU::TUTORIAL_SCENE : QNU::QUICK_TUTORIAL_SCENE, false, width, height);
        *owner = s.name == "tutorial" ? "StepBlocksShowText" : "QuickTutorialPage";
        return std::nullopt;
    }
    app.Table(width, height);
    Engine::SceneManager::LoadScene(QNU::GAME_SCENE, Engine::LoadSceneMode::Single);
    app.run().RunFor(0.5);
    QNU::LoadLevelData* level = QNU::LoadLevelData::Instance();
    if (!level) return std::string("the board was not built");
    QNU::GamePlayUI& match = *level->Match();
    Engine::GameObject* canvas = Engine::GameObject::Find("GameCanvas");
    if (s.name == "bombs") {
        // Each entry is a row, a column and the count given to the bomb. The line after this one
        // puts five blocks of one kind into row 8, in columns 0 to 4.
        for (auto [r, c, count] : {std::tuple{1, 2, 9}, {4, 6, 3}, {7, 1, -1}}) match.gamePlay.At(r, c)->PlaceBomb(count);
        for (int c = 0; c < 5; ++c) match.gamePlay.At(8, c)->PlaceBlock("b3", "b3");
        auto* view = Engine::FindObjectOfType<QNU::BombView>();
        *owner = view ? ClassName(view, typeid(*view)) : "BombView";
    } else if (s.name == "time-bar") {
        // The bar is not part of the loaded board, so it is made from its template and hung under
        // the game's canvas. Keeping its local values when it changes parent lets the position set
        // next count from that canvas.
        Engine::GameObject* bar = QNU::TimeModeProgresssBar::PlaceholderTemplate();
        if (canvas) bar->transform()->SetParent(canvas->transform(), false);
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(bar->transform())) rect->SetAnchoredPosition({-260, 400});
        auto* timer = bar->GetComponent<QNU::TimeModeProgresssBar>();
        // 40 of 60 seconds are left, so the bar is seen at about two thirds. Both values are set
        // before the timer starts, since it counts down from them.
        timer->maxTimer = 60;
        timer->remainingTime = 40;
        timer->StartTimer();
        *owner = ClassName(timer, typeid(*timer));
    } else if (s.name == "practice" || s.name == "practice-done") {
        level->Shell()->ShowTutorial();
        auto* practice = QNU::PracticeBoardView::Instance();
        if (!practice || !practice->Board()) return std::string("the practice board is missing");
        if (s.name == "practice-done") {
            // The practice board gets a second to set itself up before its two steps are reported
            // as completed, which brings it to the end of the practice.
            app.run().RunFor(1.0);
            QNU::Tutorial::GamePlayUI& board = *practice->Board();
            board.TutorialStepCompleted();
            board.TutorialStepCompleted();
        }
        *owner = ClassName(practice, typeid(*practice));
    } else if (s.name == "pages") {
        level->Shell()->ShowInitTutorial();
        auto* pages = QNU::TutController::Instance();
        *owner = pages ? ClassName(pages, typeid(*pages)) : "TutController";
    } else if (s.name == "themes") {
        // Opened under the game's canvas if there is one; the panel is the opener's own result and
        // need not be searched for.
        QNU::SelectTheme* themes = QNU::SelectTheme::Open(canvas ? canvas->transform() : nullptr);
        *owner = ClassName(themes, typeid(*themes));
    }
    app.run().RunFor(1.5);
    return std::nullopt;
}

// A bingo booster screen in a seeded match a few seconds into play, or the tutorial's and the rules'.
std::optional<std::string> OpenBingoBoosterScreen(const GalleryScreen& s, std::string* owner, int width,
                                                  int height) {
    using namespace Bingo;
    GalleryApp& app = GalleryApp::Get();
    app.Table(width, height);
    RegisterScenes();
    if (s.name == "rules-1") {
        app.run().LoadScene("BingoRules", BuildQuickTutorialScene);
        app.run().RunFor(1.0);
        auto* rules = Engine::FindObjectOfType<Kits::QuickTutorialController>();
        if (!rules || rules->PageCount() < 4) return std::string("the rules pages did not open");
        *owner = OwnerOf(rules->PageAt(0));
        return std::nullopt;
    }
    if (s.name == "tutorial-step") {
        Engine::SceneManager::LoadScene(TUTORIAL_SCENE);
        app.run().RunFor(1.0);
        auto* tutorial = Engine::FindObjectOfType<Kits::GameTutorialManager>();
        if (!tutorial || tutorial->CurrentStepIndex() != 0) return std::string("the tutorial did not start");
        // The speed step: the ball's bar runs out while the points count down.
        for (int step = 0; step < 3 && tutorial->CurrentStepIndex() < 3; ++step) {
            // Moves the tutorial from step 0 to step 3. Steps 0 and 1 go on with Next, but step 2
            // waits for the player to mark the called number, so there the cell's own button is
            // pressed.
            if (tutorial->CurrentStepIndex() == 2)
                Engine::FindObjectOfType<BoardPresenter>()->View()->CellOf(GameData::TUTORIAL_NUMBER)
                    ->View()->_button->onClick.Invoke();
            else
                tutorial->Next();
            app.run().RunFor(1.5);
        }
        // Lets the speed step run for a while before the picture, so that the bar has visibly gone
        // down.
        app.run().RunFor(3.2);
        *owner = OwnerOf(tutorial->CurrentStep());
        if (tutorial->CurrentStepIndex() != 3) return std::string("the tutorial did not reach its speed step");
        return std::nullopt;
    }
    Engine::SceneManager::LoadScene(GAME_SCENE);
    StateData* states = nullptr;
    // The condition also assigns the pointer, so it is set as soon as the object exists. The
    // second wait then allows 480 steps for the match to reach play.
    app.run().StepUntil([&] { return (states = Engine::FindObjectOfType<StateData>()) != nullptr; });
    if (!states || !app.run().StepUntil([&] { return states->CurrentState() == State::Play; }, 60 * 8))
        return std::string("the match did not start");
    app.run().RunFor(2.0);
    if (s.name == "how-to-play-3") {
        // The pages are reached through the pause, as a player gets to them. Two presses of Next
        // from the first page lead to the third, the one in the screen's name.
        states->RequestPause();
        states->RequestTutorial();
        auto* pages = Engine::FindObjectOfType<BingoTutorialPresenter>();
        if (!pages || !pages->View()->IsShown()) return std::string("the how-to-play pages did not open");
        pages->ClickedNext();
        pages->ClickedNext();
        *owner = OwnerOf(pages->View());
        app.run().RunFor(1.0);
        return std::nullopt;
    }
    if (s.name == "booster-card") {
        auto* cards = Engine::FindObjectOfType<BoosterTutorialPresenter>();
        if (!cards) return std::string("the booster cards are missing");
        cards->ShowTutorial();
        *owner = OwnerOf(cards->View());
        app.run().RunFor(1.0);
        return std::nullopt;
    }
    auto* boosters = Engine::FindObjectOfType<BoostersPresenter>();
    if (!boosters || !boosters->View()) return std::string("the booster bar is missing");
    *owner = OwnerOf(boosters->View());
    // Three boosters are given and the bar is half filled before any panel opens, so that the
    // panels are seen over a bar in use.
    for (BoosterType type : {BoosterType::GoldBall, BoosterType::DoubleFreeMark, BoosterType::DoubleScore})
        boosters->SetBooster(type);
    boosters->View()->FillBoosterBar(0.5f);
    // Gives the booster and then presses the first button that carries it. The return inside the
    // loop ends the function after one press, which matters because the bar may hold the same
    // booster twice: the gold ball, for one, has already been given above.
    const auto use = [&](BoosterType type) {
        boosters->SetBooster(type);
        for (const auto& button : boosters->View()->_buttons)
            if (button->GetBoosterType() == type) return button->_button->onClick.Invoke();
    };
    if (s.name == "gold-ball") {
        use(BoosterType::GoldBall);
        *owner = OwnerOf(Engine::FindObjectOfType<GoldBallPanelPresenter>());
    } else if (s.name == "free-marks") {
        use(BoosterType::DoubleFreeMark);
        *owner = OwnerOf(Engine::FindObjectOfType<FreeMarkPanelPresenter>());
    } else if (s.name == "practice-mark") {
        boosters->View()->_buttons[2]->ActionButton();
        use(BoosterType::GGMark);
        *owner = OwnerOf(Engine::FindObjectOfType<GGMarkPanelPresenter>());
    }
    app.run().RunFor(1.5);
    return std::nullopt;
}

// A screen of the block puzzle's window stack, opened the way the stack opens it, in English.
std::optional<std::string> OpenBlocksStackScreen(const GalleryScreen& s, std::string* owner, int width, int height) {
    using QNU::UIExtentions;
    GalleryApp& app = GalleryApp::Get();
    app.Table(width, height);
    QNU::AppConfig::ResetStat();
    QNU::RegisterScenes();
    // The tip for the time mode is marked as seen under this key; with the mark gone, asking for
    // the tip shows it.
    Engine::Preferences::DeleteKey(QNU::UIController::TIME_TIP_KEY);
    Engine::SceneManager::LoadScene(QNU::GAME_SCENE, Engine::LoadSceneMode::Single);
    app.run().RunFor(0.5);
    QNU::UIController* stack = QNU::UIController::Existing();
    auto* texts = QNU::Localization::LocalizationManager::Existing();
    if (!stack || !texts) return std::string("the window stack was not built");
    // The texts have already been set up while the scene was loading. Clearing the flag makes
    // Initialise run again, this time with English, so the pictures do not depend on the language
    // of the machine.
    texts->playerLanguageForTests = "en";
    texts->hasInitialised = false;
    texts->Initialise();
    // Lets a null pass through, so that a screen the stack does not have ends in the one test at
    // the end of the function.
    auto open = [&](Engine::GameObject* screen) -> Engine::GameObject* {
        if (screen) UIExtentions::Activate(screen, true);
        return screen;
    };
    auto own = [owner](Engine::Component* c) {
        if (c) *owner = ClassName(c, typeid(*c));
    };
    Engine::GameObject* shown = nullptr;
    if (s.name == "home") {
        // The home screen takes the place of the game, so the game screen is put away first. The
        // other screens open over it.
        UIExtentions::Deactivate(stack->gameScreen.Get());
        shown = open(stack->homeScreen.Get());
        if (shown) own(shown->GetComponent<QNU::HomeScreen>());
    } else if (s.name == "select-mode") {
        shown = open(stack->selectModeScreen.Get());
        if (shown) own(shown->GetComponent<QNU::SelectMode>());
    } else if (s.name == "pause-screen") {
        shown = open(stack->pauseGameScreen.Get());
        if (shown) own(shown->GetComponent<QNU::PauseGame>());
    } else if (s.name == "game-over") {
        shown = open(stack->gameOverScreen.Get());
        if (auto* over = shown ? shown->GetComponent<QNU::GameOver>() : nullptr) {
            // A made-up result, since no match was played: a filled grid in classic mode with a
            // score of 1250.
            over->SetGameData(QNU::GameOverReason::GRID_FILLED, 1250, 6, QNU::GameMode::Classic);
            own(over);
        }
    } else if (s.name == "settings") {
        shown = open(stack->settingScreen.Get());
        if (shown) own(shown->GetComponent<QNU::SettingsScreen>());
    } else if (s.name == "consent") {
        // This screen, like the daily reward, the quit question and the tip, is opened by the
        // stack's own method, which also prepares its contents. The pointer is only read
        // afterwards to check and name it.
        stack->ShowConsentDialogue();
        shown = stack->consentScreen.Get();
        if (shown) own(shown->GetComponent<QNU::ConsentSetting>());
    } else if (s.name == "language") {
        shown = open(stack->lanagueSelectionScreen.Get());
        if (shown) own(shown->GetComponent<QNU::LangaugeSelection>());
    } else if (s.name == "review") {
        shown = open(stack->reviewScreen.Get());
        if (auto* stars = shown ? shown->GetComponentInChildren<QNU::SelectRatingStars>() : nullptr) stars->ProcessStar(7);
        if (shown) own(shown->GetComponent<QNU::ReviewAppScreen>());
    } else if (s.name == "daily-reward") {
        // The manager of the rewards is not in the scene and is created here. Its day is set
        // before the popup opens, so that the popup shows the fifth day as the current one.
        auto* days = Engine::GameObject::Create("DailyRewardManager")->AddComponent<QNU::DailyRewardManager>();
        days->currentRewardDay = 5;
        stack->ShowDailyRewardsPopup();
        shown = stack->dailyRewardScreen.Get();
        if (shown) own(shown->GetComponent<QNU::DailyRewards>());
    } else if (s.name == "quit") {
        stack->QuitGamePopup();
        shown = stack->commonMessageScreen.Get();
        if (shown) own(shown->GetComponent<QNU::CommonMessageScreen>());
    } else if (s.name == "tip") {
        stack->ShowTimeModeTip();
        shown = stack->tipView.Get();
        if (shown) own(shown->GetComponent<QNU::TipView>());
    }
    // Also catches a name that none of the branches knows, for which the pointer has stayed null.
    if (!shown || !shown->activeSelf()) return "the screen " + s.name + " did not open";
    app.run().RunFor(0.5);
    return std::nullopt;
}

// Bingo a few seconds into play with its first balls marked on the card, its pause popup over
// that, or its final screen after the lines have come in.
std::optional<std::string> OpenBingoScreen(const GalleryScreen& s, std::string* owner, int width, int height) {
    GalleryApp& app = GalleryApp::Get();
    app.Table(width, height);
    // The topic decides how many cards are dealt, so it has to be set before the scene is loaded.
    app.Platform().topicId = s.name == "board-two" ? "2" : "";
    // Marks the explanation of the two-card game as seen, so that it does not cover the board.
    Engine::Preferences::SetInt(Bingo::DoubleBoardPresenter::TUTORIAL_SEEN_KEY, 1);
    Bingo::RegisterScenes();
    Engine::SceneManager::LoadScene(Bingo::GAME_SCENE, Engine::LoadSceneMode::Single);
    // Gives null until the scene's main object and its models exist, so the wait below can call it
    // from the very first frame.
    auto model = [](Bingo::ModelsId id) -> Kits::Presenter::IModel<Bingo::Kit>* {
        Bingo::Main* main = Engine::FindObjectOfType<Bingo::Main>();
        return main && main->Models() ? main->Models()->GetModel(id) : nullptr;
    };
    Bingo::StateData* states = nullptr;
    Bingo::GameData* game = nullptr;
    // Both pointers are looked up again on each step, and a true result means that both are set
    // and the match is in play. They are not used before that has been tested.
    const bool playing = app.run().StepUntil(
        [&] {
            states = dynamic_cast<Bingo::StateData*>(model(Bingo::ModelsId::StateData));
            game = dynamic_cast<Bingo::GameData*>(model(Bingo::ModelsId::GameData));
            return states && game && states->CurrentState() == Bingo::State::Play;
        },
        60 * 8);
    // Put back before the first return that can follow, because the platform object is kept for
    // later tables; the next match would otherwise be dealt two cards as well.
    app.Platform().topicId = "";
    auto* boards = Engine::FindObjectOfType<Bingo::BoardManagerPresenter>();
    if (!playing || !boards || !boards->Board()) return std::string("the match did not start");
    *owner = ClassName(boards->Board(), typeid(*boards->Board()));
    // Time for the first balls to be called. The loop then marks each of them on each card,
    // skipping cards that do not have the number.
    app.run().RunFor(3.2);
    for (int number : game->NumbersCalled())
        for (Bingo::BoardView* view : boards->Board()->Views())
            if (Bingo::CellPresenter* cell = view->CellOf(number)) cell->View()->_button->onClick.Invoke();
    app.run().RunFor(1.5);
    if (s.name == "pause") {
        states->RequestPause();
        auto* pause = Engine::FindObjectOfType<Bingo::PausePresenterBingo>();
        if (!pause || !pause->View()) return std::string("the pause popup is missing");
        *owner = ClassName(pause->View(), typeid(*pause->View()));
        app.run().RunFor(0.5);
    } else if (s.name == "final") {
        states->GameOver();
        auto* final = Engine::FindObjectOfType<Bingo::FinalScreenPresenter>();
        if (!final || !final->View()) return std::string("the final screen is missing");
        *owner = ClassName(final->View(), typeid(*final->View()));
        // Waits until the result can be sent, which is the case once its lines have come in, with
        // a limit of 600 steps. A plain delay would depend on how many lines there are.
        if (!app.run().StepUntil([&] { return final->View()->CanSend(); }, 60 * 10))
            return std::string("the final screen's lines did not come in");
        app.run().RunFor(0.5);
    }
    return std::nullopt;
}

// The logic challenge's tutorial after the entry's managers, on its first mini-game's step.
std::optional<std::string> OpenLogicTutorialScreen(const GalleryScreen&, std::string* owner, int width, int height) {
    GalleryApp& app = GalleryApp::Get();
    app.Table(width, height);
    Logic::RegisterScenes();
    // The tutorial expects the managers that the game's entry normally makes. The controller is
    // told not to load the scenes that follow, and gets one frame to start before the tutorial
    // looks for it.
    if (!Logic::ManagerController::Instance()) {
        auto* entry = Engine::GameObject::Create("ManagerController")->AddComponent<Logic::ManagerController>();
        entry->_loadScenes = false;
        app.run().Step();
    }
    // Loaded beside the current scene and not in its place, because the managers just made live
    // there and would go with it.
    Engine::SceneManager::LoadScene(Logic::SceneNames::TUTORIAL_SCENE, Engine::LoadSceneMode::Additive);
    app.run().RunFor(0.5);
    auto* guide = Engine::FindObjectOfType<Kits::GameTutorialManager>();
    if (!guide || guide->CurrentStepIndex() != 0) return std::string("the tutorial did not start");
    // Step 0 is the introduction; the one after it loads the mini-game. The cast below checks that
    // this really is the step reached.
    guide->Next();
    app.run().RunFor(1.0);
    auto* step = dynamic_cast<Logic::LoadMiniGameStep*>(guide->CurrentStep());
    if (!step) return std::string("the first mini-game's step is missing");
    *owner = ClassName(step, typeid(*step));
    return std::nullopt;
}

// Gives the shared opener a new table of the right size and leaves everything else to it,
// including the owner's name. The same opener serves the pool tests, so both see the same states.
std::optional<std::string> OpenPoolTableScreen(const GalleryScreen& s, std::string* owner, int width, int height) {
    GalleryApp& app = GalleryApp::Get();
    app.Table(width, height);
    return Tests::OpenPoolScreen(app.run(), s.name, owner);
}

// Same arrangement as for pool: the table is made here, and Tests::OpenLogicScreen brings up the
// screen by its name.
std::optional<std::string> OpenLogicScreen(const GalleryScreen& s, std::string* owner, int width, int height) {
    GalleryApp& app = GalleryApp::Get();
    app.Table(width, height);
    return Tests::OpenLogicScreen(app.run(), s.name, owner);
}

// A round of one of the logic challenge's mini-games from the shipped data, on the play screen,
// the match's own first draw held back.
std::optional<std::string> OpenLogicMinigameScreen(const GalleryScreen& s, std::string* owner, int width, int height) {
    GalleryApp& app = GalleryApp::Get();
    app.Table(width, height);
    Logic::ManagerController* managers = nullptr;
    app.run().LoadScene("LogicScales", [&](Engine::Scene&) {
        managers = Engine::GameObject::Create("Managers")->AddComponent<Logic::ManagerController>();
        // Set inside the building step, before the controller has started, so that it does not go
        // on to load the game's scenes.
        managers->_loadScenes = false;
    });
    // The managers exist once their controller has started; the play screen wakes after them.
    app.run().Step();
    Engine::GameObject* play = Engine::GameObject::Create("Play");
    // Kept inactive while its parts are added and connected, so that the game controller wakes
    // only when the play screen and the cameras are in place. Activating it earlier would let it
    // start without them.
    play->SetActive(false);
    play->AddComponent<ZuvFunctions>();
    auto* game = play->AddComponent<Logic::GameController>();
    Logic::BuildPlayScreen(*Kits::PortraitScreenCanvas("Canvas", 0), *game);
    // The pin puzzle is seen through cameras of its own.
    const Logic::FluidCameras cameras = Logic::MakeFluidCameras();
    game->_fluidCamera = cameras.fluidCamera;
    game->_renderFluidCamera = cameras.renderFluidCamera;
    play->SetActive(true);
    app.run().Step();
    // Stops the routines the controller began on waking, which would otherwise choose a mini-game
    // of their own and replace the one prepared below.
    game->StopAllRoutines();
    Logic::MinigameManager* sequence = managers ? managers->MinigameManager() : nullptr;
    if (!sequence) return std::string("the managers were not made");
    // Finds the row again by the screen's name to get the id and the running time.
    const auto* screen = std::find_if(std::begin(LOGIC_MINIGAME_SCREENS), std::end(LOGIC_MINIGAME_SCREENS),
                                      [&](const LogicMinigameScreen& m) { return s.name == m.name; });
    if (screen == std::end(LOGIC_MINIGAME_SCREENS)) return "no mini-game is named " + s.name;
    // As the tutorial loads a round: the HUD's countdown of none starts it and the match clock.
    sequence->PrepareFirstMinigame(screen->id);
    sequence->StartCountDown(0);
    app.run().Step();
    Logic::Minigame* round = sequence->CurrentMinigame();
    if (!round) return std::string("the mini-game was not made");
    *owner = ClassName(round, typeid(*round));
    // Runs for the time given in the table, for example 2.0 seconds for "order-badges".
    app.run().RunFor(screen->seconds);
    return std::nullopt;
}

// Bowling's interface over the rule-keeping parts of its scene (no lane), after a few frames.
std::optional<std::string> OpenBowlingScreen(const GalleryScreen& s, std::string* owner, int width, int height) {
    GalleryApp& app = GalleryApp::Get();
    if (s.name.rfind("rules-", 0) == 0) {
        app.Game(Bowling::QUICK_TUTORIAL_SCENE, true, width, height);
        return TurnToRulesPage(s, owner, 4);
    }
    app.Table(width, height);
    if (s.name == "lane") {
        // The game's own scene, its home screen gone, its presentation tapped away: the first ball waits.
        app.run().LoadScene("BowlingLane", Bowling::BuildBowlingScene);
        app.run().Steps(2);
        // Tells the game that the home screen has gone, which is what its state machine waits for
        // before it moves on to the presentation.
        Bowling::VedErireAdapter::HomeScreenRemoved();
        Bowling::GameManager* game = Bowling::GameManager::sharedManager();
        if (!game || !game->gameStateMachine || !game->uiManager) return std::string("the lane was not built");
        const auto state = [game] { return game->gameStateMachine->GetCurrentStateTag(); };
        if (!app.run().StepUntil([&] { return state() == Bowling::GameStateTag::PRESENTATION; }, 60))
            return std::string("the presentation did not come");
        // The presentation is left to run its course for 13.5 seconds, after which the game has to
        // be waiting for the first launch. The extra time after the check lets the picture come to
        // rest.
        app.run().RunFor(13.5);
        if (state() != Bowling::GameStateTag::LAUNCHING) return std::string("the first ball is not waiting");
        app.run().RunFor(1.5);
        *owner = ClassName(game->uiManager.Get(), typeid(*game->uiManager.Get()));
        return std::nullopt;
    }
    Bowling::GameManager* manager = nullptr;
    Bowling::UIManager* ui = nullptr;
    Engine::GameObject* canvas = nullptr;
    // Builds just the objects that keep the rules and the interface. The rounds and the golden
    // pin's spawner refer to each other and the manager to both, and all links are made in this
    // callback, before the first frame runs.
    app.run().LoadScene("BowlingScreens", [&](Engine::Scene&) {
        manager = Engine::GameObject::Create("GameManager")->AddComponent<Bowling::GameManager>();
        manager->IsTutorial = s.name == "tutorial";
        Engine::GameObject::Create("Dispatcher")->AddComponent<VEDErire::Dispatcher>();
        auto* rounds = Engine::GameObject::Create("RoundsProgress")->AddComponent<Bowling::BowlingRoundsProgress>();
        auto* spawner = Engine::GameObject::Create("GoldenBowlSpawner")->AddComponent<Bowling::GoldenBowlSpawner>();
        spawner->roundsProgress = rounds;
        rounds->goldenBowlSpawner = spawner;
        manager->roundsProgress = rounds;
        manager->goldenBowlSpawner = spawner;
        Engine::GameObject::Create("Clock")->AddComponent<Bowling::TimeManager>();
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        canvas = Kits::PortraitScreenCanvas("GameUI", 0);
        // The home screen needs none of the interface, so the build ends early and the ui pointer
        // stays null. The function returns for this name before that pointer is tested.
        if (s.name == "home") {
            *owner = "Bowling::HomeScreen";
            Bowling::BuildBowlingHome(canvas->transform());
            return;
        }
        ui = Bowling::BuildBowlingUI(canvas->transform())->GetComponent<Bowling::UIManager>();
        manager->uiManager = ui;
        manager->soundManager = Bowling::BuildBowlingSounds(nullptr);
        if (manager->IsTutorial) Bowling::BuildBowlingTutorial(canvas->transform());
    });
    if (!manager) return std::string("the scene was not built");
    app.run().Steps(2);
    if (s.name == "home") {
        app.run().RunFor(1.7);
        return std::nullopt;
    }
    if (!ui) return std::string("the interface was not built");
    // The home screen's state hides the interface; the game shows it once the home screen has gone.
    ui->gameObject()->SetActive(true);
    manager->oil = 40;
    // A match part played: a strike, a spare, an open frame and a golden pin.
    Bowling::BowlingRoundsProgress& rounds = *manager->roundsProgress;
    manager->goldenBowlSpawner->addBonusBowlToRound(2, 1);
    // Reads as 10, then 7 and 3, then 9 and 0, and then 8 as the first ball of a fourth frame. The
    // eight indices set next agree with that last ball: pins 3 and 9 are still standing.
    for (int pins : {10, 7, 3, 9, 0, 8})
        rounds.OnUserFinishedLaunch(pins);
    manager->fallenBowlsIndicesAtTurnStart = {0, 1, 2, 4, 5, 6, 7, 8};
    if (s.name == "presentation") {
        ui->ShowPresentation();
        app.run().RunFor(0.6);
        *owner = ClassName(ui, typeid(*ui));
        return std::nullopt;
    }
    // The interface comes in first and is refreshed afterwards, so that the score bar takes up the
    // rounds and the oil that were set from outside.
    ui->ShowUIForFirstTime();
    app.run().RunFor(1.5);
    ui->UpdateUI();
    *owner = ClassName(ui, typeid(*ui));
    if (s.name == "pause") {
        ui->OnPauseButtonPressed();
        *owner = ClassName(ui->pauseMenu.Get(), typeid(*ui->pauseMenu.Get()));
    } else if (s.name == "results") {
        ui->ShowResultsScreenAndHidePause();
        // The results are ready when the popup says that it has appeared, within 300 steps, and
        // are not judged by a set time.
        auto* popup = ui->resultsMenu->GetComponent<Bowling::ResultsScreenPopup>();
        if (!app.run().StepUntil([&] { return popup->AppearFinished(); }, 60 * 5))
            return std::string("the results did not come in");
        *owner = ClassName(popup, typeid(*popup));
    } else if (s.name == "exit") {
        ui->exitConfirmation->gameObject()->SetActive(true);
        *owner = ClassName(ui->exitConfirmation.Get(), typeid(*ui->exitConfirmation.Get()));
    } else if (s.name == "tutorial") {
        // On the score bar's step, after a first ball.
        auto* bus = Engine::FindObjectOfType<VEDErire::Dispatcher>();
        // Plays the messages the game would send on the way to this point, in their order; the
        // second "PRELAUNCH" is intended and stands for the next ball. The tutorial's steps go
        // forward on them, so leaving one out would stop it short of the score bar.
        for (const char* notice : {"WELCOME", "PRELAUNCH", "YAW", "POSITION", "PRELAUNCH"})
            bus->Invoke<std::string>("TUTORIAL", notice);
        auto* tutorial = Engine::FindObjectOfType<Kits::GameTutorialManager>();
        if (!tutorial || !dynamic_cast<Bowling::StepBowlingShowScores*>(tutorial->CurrentStep()))
            return std::string("the tutorial did not reach the score bar's step");
        *owner = ClassName(tutorial->CurrentStep(), typeid(*tutorial->CurrentStep()));
    }
    app.run().RunFor(0.6);
    return std::nullopt;
}

// A pool screen over a table of its own: the results of a won match as they stand once their values
// are in, a rules page, a quick-tutorial page, or the tutorial's step with the extra popup.
std::optional<std::string> OpenPoolScreen(const GalleryScreen& s, std::string* owner, int width, int height) {
    // These come from the opener shared with the pool tests, which makes its own scene. The rest
    // of the names are handled below.
    if (s.name == "table" || s.name == "pause" || s.name == "themes" || s.name == "home" ||
        s.name == "black-ball" || s.name == "won")
        return OpenPoolTableScreen(s, owner, width, height);
    GalleryApp& app = GalleryApp::Get();
    app.Table(width, height);
    Pool::RegisterTutorialScenes();
    if (s.name.rfind("quick-", 0) == 0) {
        app.run().LoadScene("PoolQuickTutorial", Pool::BuildQuickTutorialScene);
        app.run().RunFor(0.5);
        return TurnToRulesPage(s, owner, 4);
    }
    if (s.name == "tutorial-extra") {
        Engine::SceneManager::LoadScene(Pool::TUTORIAL_SCENE);
        app.run().RunFor(2.0);
        auto* guide = Engine::FindObjectOfType<Kits::GameTutorialManager>();
        if (!guide || guide->CurrentStepIndex() != 0) return std::string("the tutorial did not start");
        // Past the welcome and the first shot, which drops ball 1.
        guide->Next();
        app.run().RunFor(1.5);
        auto* play = Engine::FindObjectOfType<Pool::PEGamePlay>();
        if (!play || !play->ReadyForShot()) return std::string("the first shot was not prepared");
        // The shot is played and then ball 1 is placed at the first pocket, so that it drops
        // whatever the physics of the shot would have done.
        play->CueForce(1);
        for (const auto& ball : play->balls->InstantiateBalls())
            if (ball && ball->number() == 1) ball->transform()->SetPosition(play->pockets[0]->transform()->position());
        app.run().RunFor(0.5);
        auto* step = dynamic_cast<Pool::StepPoolPopupInAddition*>(guide->CurrentStep());
        if (!step) return std::string("the extra popup's step did not come");
        *owner = OwnerOf(step);
        app.run().RunFor(0.5);
        return std::nullopt;
    }
    // Filled by the callback below and used after it. Its pointers belong to the scene, so they
    // last as long as the table does.
    Pool::PoolTable table;
    Engine::GameObject* canvas = nullptr;
    app.run().LoadScene("PoolTable", [&](Engine::Scene&) {
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        table = Pool::BuildPoolTable();
        canvas = Kits::PortraitScreenCanvas("Canvas", 10);
        Pool::BuildPoolResults(canvas->transform(), *table.gamePlay);
    });
    app.run().RunFor(1.0);
    if (!table.gamePlay) return std::string("the table was not built");
    if (s.name == "results") {
        // The score, the two tricky shots and the time are set before the game is ended, because
        // the results are worked out from them when it ends.
        table.hud->SetScore(1240);
        table.manager->UpdateTrickyCount();
        table.manager->UpdateTrickyCount();
        table.gamePlay->timer = 37.8f;
        table.gamePlay->GameOver(true);
        // The results open only after the delay that follows a win; the three seconds on top let
        // their values count up.
        app.run().RunFor(Pool::PEGamePlay::WIN_DELAY + 3.0);
        Pool::FinalScoreScreen* results = table.gamePlay->finalScoreScreen.Get();
        if (!results || !results->running()) return std::string("the results did not open");
        *owner = OwnerOf(results);
        return std::nullopt;
    }
    // The full rules are a panel of their own and not the controller TurnToRulesPage works with,
    // so they are turned here. For "rules-9" the page is moved on eight times and pagCount has to
    // be 8.
    Pool::TutorialController* rules = Pool::BuildPoolRules(canvas->transform());
    rules->gameObject()->SetActive(true);
    const int page = s.name.back() - '1';
    for (int p = 0; p < page; ++p) rules->SiguientePag();
    app.run().RunFor(0.5);
    if (rules->pagCount != page) return "the rules stayed on page " + std::to_string(rules->pagCount + 1);
    *owner = OwnerOf(rules);
    return std::nullopt;
}

// A brick-breaker screen as a player meets it in a match.
std::optional<std::string> OpenBrickBreakerScreen(const GalleryScreen& s, std::string* owner, int width, int height) {
    using namespace BrickBreaker;
    GalleryApp& app = GalleryApp::Get();
    app.Table(width, height);
    RegisterScenes();
    if (s.name == "rules-1") {
        Engine::SceneManager::LoadScene(RULES_SCENE, Engine::LoadSceneMode::Single);
        app.run().RunFor(0.5);
        return TurnToRulesPage(s, owner, 4);
    }
    if (s.name == "tutorial-step") {
        Engine::SceneManager::LoadScene(TUTORIAL_SCENE, Engine::LoadSceneMode::Single);
        app.run().RunFor(1.0);
        auto* guide = Engine::FindObjectOfType<Kits::GameTutorialManager>();
        if (!guide || guide->CurrentStepIndex() != 0) return std::string("the tutorial did not start");
        *owner = OwnerOf(guide->CurrentStep());
        return std::nullopt;
    }
    Engine::SceneManager::LoadScene(GAME_SCENE, Engine::LoadSceneMode::Single);
    // Made for all the match screens. It steps the app itself, so the waits below go on until the
    // match reaches a state and not for a set time.
    MatchDriver driver([&] { app.run().Step(); });
    if (s.name == "start") {
        if (!driver.StepUntilState(State::InitScreen)) return std::string("the start screen did not come");
        app.run().RunFor(1.0);
        *owner = OwnerOf(Engine::FindObjectOfType<StartScreenPresenter>());
        return std::nullopt;
    }
    if (!driver.Start()) return std::string("the match did not start");
    // Two volleys, one to the right and one to the left, so that the field shows bricks already
    // hit. Each has to come back before the next is played.
    for (const Engine::Vector3 aim : {Engine::Vector3{0.25f, 1, 0}, Engine::Vector3{-0.35f, 1, 0}})
        if (!driver.Play(aim)) return std::string("a volley did not come back");
    app.run().RunFor(0.5);
    if (s.name == "play") {
        *owner = OwnerOf(Engine::FindObjectOfType<HudPresenter>());
        return std::nullopt;
    }
    // The end of the match is reached the way a player gives up: by the pause and then its home
    // button. Both pictures therefore share the first press, and the state is checked before the
    // game-over popup is named.
    Engine::FindObjectOfType<HudPresenter>()->ClickedPause();
    if (s.name == "game-over") Engine::FindObjectOfType<PausePresenter>()->ClickedHome();
    app.run().RunFor(1.0);
    if (s.name == "pause") {
        *owner = OwnerOf(Engine::FindObjectOfType<PausePresenter>());
        return std::nullopt;
    }
    if (driver.CurrentState() != State::GameOver) return std::string("the match did not end");
    *owner = OwnerOf(Engine::FindObjectOfType<GameOverPresenter>());
    return std::nullopt;
}

// Ball blast's game scene at the moment a player meets the screen; its tutorial's first page.
std::optional<std::string> OpenBallBlastScreen(const GalleryScreen& s, std::string* owner, int width, int height) {
    using namespace BallBlast;
    GalleryApp& app = GalleryApp::Get();
    // The tutorial has a scene of its own and needs no match, so it is done before the field is
    // loaded.
    if (s.name == "rules-1") {
        app.Table(width, height);
        app.run().LoadScene("BallBlastRules", BuildQuickTutorialScene);
        app.run().RunFor(1.0);
        *owner = OwnerOf(Engine::FindObjectOfType<VEDErire::StepCannonShowImage>(true));
        return std::nullopt;
    }
    app.Game(BallBlast::GAME_SCENE, false, width, height);
    // Collects the parts of the loaded scene in one object, which tests false when the field is
    // not there.
    BallBlastScene scene = FindBallBlastScene();
    if (!scene) return std::string("the field was not built");
    if (s.name == "start") {
        *owner = OwnerOf(Engine::FindObjectOfType<StartButtonPresenter>());
        return std::nullopt;
    }
    // Shielded, so that the meteors the sweep meets do not end the match before its picture.
    scene.game->IsShieldBoosterActive = true;
    MatchDriver driver([&] { app.run().Step(); });
    if (!driver.Start()) return std::string("the match did not start");
    // One sweep of the cannon followed by letting go, which puts shots and meteors on the field
    // before the picture.
    driver.Play(100);
    driver.Release();
    if (s.name == "play") {
        *owner = "BallBlast";
        return std::nullopt;
    }
    if (s.name == "pause") {
        scene.states->RequestPause();
        app.run().RunFor(1);
        *owner = OwnerOf(Engine::FindObjectOfType<PausePresenter>());
        return std::nullopt;
    }
    // The points are added while the match still runs, so that they count in the results shown
    // after the end.
    scene.game->IncreaseScore(1234);
    scene.states->GameOver();
    app.run().RunFor(4);
    *owner = OwnerOf(Engine::FindObjectOfType<ResultsScreenPresenter>());
    return std::nullopt;
}

// As with pool, only the table is made here; the tests' own opener knows the kitchen's screens by
// name.
std::optional<std::string> OpenCookingScreen(const GalleryScreen& s, std::string* owner, int width, int height) {
    GalleryApp& app = GalleryApp::Get();
    app.Table(width, height);
    return Tests::OpenCookingScreen(app.run(), s.name, owner);
}

// A word-game screen: the match with a checked row and a word being typed, then its results or its
// pause over it; the tutorial's first picture; a rules page.
std::optional<std::string> OpenVokatScreen(const GalleryScreen& s, std::string* owner, int width, int height) {
    GalleryApp& app = GalleryApp::Get();
    // Registered before Table or Game runs. StopAll does not take these names back, so they are
    // still there when the scene is loaded.
    VOKAT::RegisterScenes();
    if (s.name.rfind("rules-", 0) == 0) {
        app.Table(width, height);
        app.run().LoadScene("VokatRules", [](Engine::Scene&) { VOKAT::BuildVokatQuickTutorialScene(); });
        app.run().RunFor(0.5);
        return TurnToRulesPage(s, owner, 3);
    }
    if (s.name == "tutorial") {
        // A scene for itself, still on its first picture, which is checked by the step's index
        // being 0.
        app.Game(VOKAT::TUTORIAL_SCENE, false, width, height);
        auto* guide = Engine::FindObjectOfType<Kits::GameTutorialManager>();
        if (!guide || guide->CurrentStepIndex() != 0) return std::string("the tutorial did not start");
        *owner = OwnerOf(guide->CurrentStep());
        return std::nullopt;
    }
    app.Game(VOKAT::GAME_SCENE, false, width, height);
    VOKAT::VokatScene scene = VOKAT::FindVokatScene();
    if (!scene || !scene.game->HasPanel()) return std::string("the first panel did not start");
    *owner = "VOKAT::WordGridPresenter";
    // As a player starts: the button hides itself.
    if (auto* start = Engine::FindObjectOfType<VOKAT::StartButtonPresenter>())
        start->StartGameplay();
    else
        scene.states->ClickedStartGame();
    // The panel is started again with a known word, so the picture is the same on every run.
    // "CARTS" against "crane" has the C in the same place, the A and the R in different places,
    // and no T or S, so the checked row has letters of each sort.
    scene.game->StartNewPanel("crane");
    for (char c : std::string("CARTS")) scene.game->AddNewCharacter(static_cast<char16_t>(c));
    scene.states->ClickedCheckWord();
    // The check of the row is played out before the next letters are typed, so they go into the
    // following row. The state tested afterwards shows that the match is again waiting for a word.
    app.run().RunFor(1.5);
    for (char c : std::string("CR")) scene.game->AddNewCharacter(static_cast<char16_t>(c));
    app.run().RunFor(0.5);
    if (scene.states->CurrentState() != VOKAT::State::WaitClickWord) return std::string("the row was not checked");
    if (s.name == "results") {
        scene.states->GameOver();
        *owner = "VOKAT::GameOverPresenter";
    } else if (s.name == "pause") {
        scene.states->RequestPause();
        *owner = "VOKAT::PausePresenter";
    }
    app.run().RunFor(1.0);
    return std::nullopt;
}

// The kit's screens over a bare table with the app's manager.
std::optional<std::string> OpenTutorialKitScreen(const GalleryScreen& s, std::string* owner, int width, int height) {
    GalleryApp& app = GalleryApp::Get();
    app.Table(width, height);
    if (s.name == "end-screen") {
        *owner = "FinishTutorialController";
        // Both callbacks do nothing, as the picture is taken before any button of the end screen
        // is pressed.
        ZUVManager::Instance()->ShowFinishTutorial([] {}, [] {});
        app.run().RunFor(0.5);
        return std::nullopt;
    }
#ifdef ZUV_DEVELOPER_TOOLS
    *owner = "TestTutorial";
    Kits::GameTutorialManager* guide = Kits::BuildTestTutorialScene();
    app.run().Steps(2);
    guide->Next();
    app.run().RunFor(0.5);
    if (guide->Holes().size() != 2) return std::string("the second step did not cut two holes");
    return std::nullopt;
#else
    return std::string("no such kit screen");
#endif
}

// The test game's screen as a tester meets it after drawing a score, or its quick tutorial.
std::optional<std::string> OpenZuvFakeScreen(const GalleryScreen& s, std::string* owner, int width, int height) {
    GalleryApp& app = GalleryApp::Get();
    // Needs a table although the test game brings its own scenes: the manager, the platform and
    // the screen size come from there.
    app.Table(width, height);
    ZuvFake::RegisterScenes();
    if (s.name == "rules-1") {
        Engine::SceneManager::LoadScene(ZuvFake::RULES_SCENE, Engine::LoadSceneMode::Single);
        app.run().RunFor(0.5);
        return TurnToRulesPage(s, owner, 1);
    }
    Engine::SceneManager::LoadScene(ZuvFake::GAME_SCENE, Engine::LoadSceneMode::Single);
    app.run().RunFor(0.5);
    auto* game = Engine::FindObjectOfType<ZuvFake::GameManager>();
    if (!game) return std::string("the test screen was not built");
    // Draws the score a tester would ask for, so that the picture shows the screen with a number
    // on it.
    game->generateScore();
    app.run().RunFor(0.5);
    *owner = OwnerOf(game);
    return std::nullopt;
}

// Picks the opener by the game field. Each opener makes its own table, so the calls do not depend
// on each other. Whatever matches none of the names is taken for a Solitaire screen and handled
// below.
std::optional<std::string> OpenGameScreen(const GalleryScreen& s, std::string* owner, int width, int height) {
    GalleryApp& app = GalleryApp::Get();
    if (s.game == ZUV_FAKE) return OpenZuvFakeScreen(s, owner, width, height);
    if (s.game == VOKAT_GAME) return OpenVokatScreen(s, owner, width, height);
    if (s.game == BALLBLAST) return OpenBallBlastScreen(s, owner, width, height);
    if (s.game == COOKING) return OpenCookingScreen(s, owner, width, height);
    if (s.game == BOWLING) return OpenBowlingScreen(s, owner, width, height);
    if (s.game == LOGIC_TUTORIAL) return OpenLogicTutorialScreen(s, owner, width, height);
    if (s.game == LOGIC) return OpenLogicScreen(s, owner, width, height);
    if (s.game == POOL) return OpenPoolScreen(s, owner, width, height);
    if (s.game == BRICK_BREAKER) return OpenBrickBreakerScreen(s, owner, width, height);
    if (s.game == LOGIC_MINIGAMES) return OpenLogicMinigameScreen(s, owner, width, height);
    if (s.game == BLOCKS_PLAY) return OpenBlocksPlayScreen(s, owner, width, height);
    if (s.game == BINGO) return OpenBingoScreen(s, owner, width, height);
    if (s.game == BINGO_BOOSTERS) return OpenBingoBoosterScreen(s, owner, width, height);
    if (s.game == BLOCKS) return OpenBlocksScreen(s, owner, width, height);
    if (s.game == BLOCKS_STACK) return OpenBlocksStackScreen(s, owner, width, height);
    if (s.game == BUBBLE) return OpenBubbleScreen(s, owner, width, height);
    if (s.game == SUMTOR) return OpenSumtorScreen(s, owner, width, height);
    if (s.game == TUTORIAL_KIT) return OpenTutorialKitScreen(s, owner, width, height);
    *owner = "Solitaire";
    if (s.name.rfind("rules-", 0) == 0) {
        app.Game(Solitaire::QUICK_TUTORIAL_SCENE, true, width, height);
        return TurnToRulesPage(s, owner, 5);
    }
    if (s.name == "tutorial" || s.name == "tutorial-hole") {
        // Both pictures use the same scene; "tutorial" stops at its first step, and
        // "tutorial-hole" goes one step further.
        app.Game(Solitaire::TUTORIAL_SCENE, false, width, height);
        if (s.name == "tutorial") return std::nullopt;
        // The first card step: the table shaded around its hole over the ace.
        auto* guide = Engine::FindObjectOfType<Kits::GameTutorialManager>();
        // One step on from the start. The hole is what the picture is about, so a step that cuts
        // none counts as a failure.
        if (!guide) return std::string("the tutorial did not start");
        guide->Next();
        app.run().RunFor(0.5);
        if (guide->Holes().empty()) return std::string("the card step cut no hole");
        *owner = "StepSolitaireShowText";
        return std::nullopt;
    }
    app.Game(Solitaire::PLATFORM_GAME_SCENE, false, width, height);
    // Gathers the table's parts from the loaded scene. The manager is the part that is tested; the
    // popups used below come from the same search.
    Solitaire::Table table = Solitaire::FindTable();
    if (!table.manager) return std::string("the table was not built");
    if (s.name == "pause") {
        table.pause->Show();
        *owner = ClassName(table.pause, typeid(*table.pause));
    } else if (s.name == "results") {
        table.results->Show();
        *owner = ClassName(table.results, typeid(*table.results));
    } else if (s.name == "sound-settings") {
        table.soundSettings->Show();
        *owner = ClassName(table.soundSettings, typeid(*table.soundSettings));
    } else {
        *owner = ClassName(table.hud, typeid(*table.hud));
    }
    app.run().RunFor(1.0);
    return std::nullopt;
}

// One write per screen, so that the processes of a parallel run do not mix their lines.
void Record(const GalleryScreen& s, const std::string& owner, const std::string& status,
            const std::vector<std::string>& findings) {
    // An entry is one line with the file, the class and the status, followed by one indented line
    // for each finding, for example "view-x [Class] 2 findings".
    std::string record = s.file + " [" + owner + "] " + status + "\n";
    for (const std::string& f : findings) record += "    " + f + "\n";
    const std::string path = (OutputFolder() / "findings.txt").string();
    // Opened for appending, and the whole entry goes out in a single write, so that entries from
    // several processes follow one another. The file is not emptied at the start, so a later run
    // adds its entries below the earlier ones.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // Without the file the entry is dropped, but no finding is lost: TestBody and CannotOpen
    // report the same texts as test failures.
    if (fd < 0) return;
    if (::write(fd, record.data(), record.size()) < 0) std::cerr << "gallery: cannot write " << path << "\n";
    ::close(fd);
}

// One object for each screen in the list, made by the factory in main. The expensive parts are
// kept in GalleryApp, so the object itself holds nothing but its screen.
class GalleryTest : public ::testing::Test {
public:
    // Takes its own copy of the entry, so it does not depend on the list staying where it is.
    explicit GalleryTest(GalleryScreen screen) : m_screen(std::move(screen)) {}

    void TestBody() override {
        GalleryApp& app = GalleryApp::Get();
        const bool game = m_screen.kind == Kind::Game;
        std::string owner;
        // A lobby screen is opened once, before the sizes, and is only resized after that. A game
        // screen is opened inside the loop, once for each size.
        if (!game) {
            std::string error;
            if (!app.Lobby(&error)) {
                Record(m_screen, "?", "cannot open: " + error, {});
                FAIL() << error;
            }
            // Clearing before the opening and not after the picture means that a test which
            // stopped half way does not spoil the next one.
            app.ClearLobby();
            CloseDevTools();
            if (std::optional<std::string> failed = OpenLobbyScreen(m_screen, &owner))
                return CannotOpen(owner, *failed);
        }
        // Built anew for each test, because the names of the scene on screen are added to it
        // further down and must not reach the other tests.
        Tests::ScreenCheckNames names = NamesOfScreens(Screens());
        // Findings seen at every size once, with the sizes where they were seen.
        std::vector<std::pair<std::string, std::vector<std::string>>> seen;
        // Kept in a variable and walked by reference, since the loop recognises the first size by
        // its address.
        const std::vector<GallerySize> sizes = Sizes();
        for (const GallerySize& size : sizes) {
            // A landscape game turns the screen; its table is built for the size it starts at.
            const bool turned = game && m_screen.game != BUBBLE && m_screen.game != BINGO &&
                                m_screen.game != BINGO_BOOSTERS && m_screen.game != LOGIC && m_screen.game != POOL &&
                                m_screen.game != BRICK_BREAKER && m_screen.game != ZUV_FAKE &&
                                m_screen.game != LOGIC_MINIGAMES && m_screen.game != LOGIC_TUTORIAL &&
                                m_screen.game != BOWLING && m_screen.game != BALLBLAST && m_screen.game != VOKAT_GAME;
            // Turned swaps the two sides: the size 1080 x 1920 becomes a screen of 1920 x 1080,
            // though its folder keeps the upright name. A game that is not listed above counts as
            // turned, so a new upright game has to be added to that list.
            const int w = turned ? size.height : size.width, h = turned ? size.width : size.height;
            if (game) {
                if (std::optional<std::string> failed = OpenGameScreen(m_screen, &owner, w, h))
                    return CannotOpen(owner, *failed);
            } else {
                // The open screen gets the new size and three frames to lay itself out again
                // before it is drawn.
                Engine::Screen::SetResolution(w, h);
                app.run().Steps(3);
            }
            // A lobby screen has the same scene at each size, so its names are taken once. A
            // game's scene is built anew for each size, and its names are taken again.
            if (game || &size == &sizes.front()) names.AddSceneNames();
            const fs::path folder = OutputFolder() / size.folder;
            fs::create_directories(folder);
            // The drawing comes before the check, since the check reads the draw list that this
            // call leaves behind; picture and findings therefore speak of the same frame.
            const Engine::Texture2D& frame = Engine::Window::Get().RenderToTexture();
            const std::vector<std::uint8_t> png = frame.EncodeToPNG();
            std::ofstream((folder / (m_screen.file + ".png")), std::ios::binary | std::ios::trunc)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
            Tests::ScreenCheckOptions options;
            options.screenSize = {static_cast<float>(w), static_cast<float>(h)};
            for (const Tests::ScreenFinding& f :
                 Tests::CheckScreen(Engine::UISystem::Get().DrawList(), names, options)) {
                // Findings are matched by their text alone. The same text at both sizes becomes
                // one entry with two sizes, while a text that differs between the sizes makes two
                // entries.
                const std::string line = f.Describe();
                auto it =
                    std::find_if(seen.begin(), seen.end(), [&](const auto& e) { return e.first == line; });
                if (it == seen.end())
                    seen.push_back({line, {size.folder}});
                else if (it->second.back() != size.folder)
                    it->second.push_back(size.folder);
            }
        }
        // The next lobby test expects the reference size, as the lobby is started only once. Game
        // tables set their own size, so nothing has to be put back for them.
        if (!game) Engine::Screen::SetResolution(1080, 1920);
        if (m_screen.kind == Kind::Advert) CloseAdvertPanels();
        const std::size_t count = sizes.size();
        std::vector<std::string> lines;
        // The sizes are added only when a finding was not seen at all of them: one seen only at
        // the first becomes "text [1080x1920]", and one seen at both stays plain. The closing
        // bracket is added when the bracket was opened.
        for (const auto& [line, seenAt] : seen) {
            std::string where;
            if (seenAt.size() < count)
                for (const std::string& s : seenAt) where += (where.empty() ? " [" : ", ") + s;
            lines.push_back(line + (where.empty() ? "" : where + "]"));
        }
        // Written before the failures are reported, and also for a screen without findings, so
        // findings.txt has an entry for each screen that was tested.
        Record(m_screen, owner, lines.empty() ? "ok" : std::to_string(lines.size()) + " findings", lines);
        for (const std::string& line : lines) ADD_FAILURE() << m_screen.file << ": " << line;
    }

private:
    // Returns nothing so that TestBody can leave with "return CannotOpen(...)". The reason goes to
    // the output, to findings.txt and to the test result, and the size is put back here because
    // the early return skips the end of TestBody.
    void CannotOpen(const std::string& owner, const std::string& why) {
        std::cout << "gallery: " << m_screen.file << " cannot open: " << why << std::endl;
        Record(m_screen, owner, "cannot open: " + why, {});
        ADD_FAILURE() << m_screen.file << " cannot open: " << why;
        if (m_screen.kind != Kind::Game) Engine::Screen::SetResolution(1080, 1920);
    }

    GalleryScreen m_screen;
};

// A page to leaf through the pictures, by size.
void WriteIndex() {
    // Run after the tests by each process. It lists the pictures found on disk and not those this
    // process made, so after a parallel run the process that finishes last writes the complete
    // page.
    const fs::path root = OutputFolder();
    std::ofstream html(root / "index.html", std::ios::trunc);
    html << "<!doctype html><meta charset=utf-8><title>Gallery</title>\n"
            "<style>body{font-family:sans-serif;background:#222;color:#eee}figure{display:inline-block;"
            "margin:8px;vertical-align:top}img{max-height:720px;border:1px solid #555}</style>\n";
    // Goes by the list of screens, so the page keeps their order and leaves out other files in the
    // folders. The names consist of letters, digits and hyphens, so they go into the HTML as they
    // are.
    std::vector<std::string> files;
    for (const GalleryScreen& s : Screens()) files.push_back(s.file);
    for (const GallerySize& size : Sizes()) {
        html << "<h2>" << size.folder << "</h2>\n";
        for (const std::string& file : files)
            if (fs::exists(root / size.folder / (file + ".png")))
                html << "<figure><a href=\"" << size.folder << "/" << file << ".png\"><img src=\""
                     << size.folder << "/" << file << ".png\" loading=lazy></a><figcaption>" << file
                     << "</figcaption></figure>\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The tests are registered from this list, so it has to be complete before RUN_ALL_TESTS, and
    // it is also needed when the tests are only listed.
    ListScreens();
    for (const GalleryScreen& screen : Screens()) {
        const char* suite = screen.kind == Kind::View       ? "GalleryViews"
                            : screen.kind == Kind::Popup    ? "GalleryPopups"
                            : screen.kind == Kind::SideMenu ? "GallerySideMenus"
                            : screen.kind == Kind::Tour     ? "GalleryTours"
                            : screen.kind == Kind::DevTool  ? "GalleryDevTools"
                            : screen.kind == Kind::Advert   ? "GalleryAdverts"
                                                            : "GalleryGames";
        // Hyphens are not used in test names, so "view-login" becomes "view_login"; this is the
        // form to give to a filter. Two files that differ only in such a character would get the
        // same test name.
        std::string name;
        for (char c : screen.file) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        ::testing::RegisterTest(suite, name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                                [screen]() -> ::testing::Test* { return new GalleryTest(screen); });
    }
    // Listing the tests must not leave anything behind: no folder is made and no index is written,
    // so the list can be asked for while building.
    const bool listing = ::testing::GTEST_FLAG(list_tests);
    // Made before the first test, since a screen that cannot open is recorded in findings.txt
    // before any size folder has been created.
    if (!listing) fs::create_directories(OutputFolder());
    const int result = RUN_ALL_TESTS();
    // Ends the app while main is still running. The pictures are already on disk by then, so the
    // index can follow it.
    GalleryApp::Shut();
    if (!listing) {
        WriteIndex();
        std::cout << "gallery: the pictures are in " << OutputFolder().string() << " (index.html)"
                  << std::endl;
    }
    return result;
}
