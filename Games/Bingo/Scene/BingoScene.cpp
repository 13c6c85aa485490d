#include "Games/Bingo/Scene/BingoScene.h"

#include <utility>

#include "Code/Core/AudioController.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Utilities/Timer.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Games/Bingo/BallCaller.h"
#include "Games/Bingo/Boards.h"
#include "Games/Bingo/Boosters.h"
#include "Games/Bingo/Claim.h"
#include "Games/Bingo/GameData.h"
#include "Games/Bingo/MatchFrame.h"
#include "Games/Bingo/PausePopup.h"
#include "Games/Bingo/Scene/BingoSceneSelector.h"
#include "Games/Bingo/StateData.h"
#include "Games/Bingo/TimerData.h"
#include "Games/Bingo/TopBarPresenter.h"
#include "Games/Bingo/Tutorial/BingoTutorialScene.h"
#include "Games/Bingo/Tutorial/HowToPlay.h"
#include "Games/Bingo/Tutorial/QuickTutorial.h"
#include "Games/Kits/Presenter/CompositionRoot.h"
#include "Games/Kits/PortraitScreenCanvas.h"
#include "Games/Bingo/ZuvConnection.h"

namespace Bingo {

namespace {

constexpr int BACKGROUND_ORDER = 0;
constexpr int GAME_UI_ORDER = 10;
constexpr int COMMON_UI_ORDER = 20;
// The floating scores over the cards, under the popups.
constexpr int SCORES_ORDER = 15;
constexpr int SCORES_IN_ADVANCE = 6;

// A model object, inactive until the composition root has registered its model.
template <class M>
M* ModelOn(const char* name) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->SetActive(false);
    return object->AddComponent<M>();
}

VEDErire::Timer* ClockOn(Engine::GameObject* parent, const char* name) {
    return Engine::GameObject::Create(name, parent->transform())->AddComponent<VEDErire::Timer>();
}

}  // namespace

GameDataConfig SceneOptions::Shipped() {
    GameDataConfig config;
    // A tap in the first half of a ball's time is perfect; the booster bar's bands follow it.
    config.PerfectBoosterPercentage = 0.5f;
    config.PerfectScoreValuesPercentage = 0.5f;
    config.PerfectScoreValuesPercentageTwoBoards = 0.5f;
    config.Backgrounds = {{0.10f, 0.16f, 0.38f, 1}, {0.28f, 0.10f, 0.34f, 1}, {0.06f, 0.26f, 0.24f, 1}};
    return config;
}

SceneTemplates SceneTemplates::Shipped() {
    SceneTemplates templates;
    // The boards under the ball row, the top bar over both.
    templates.game = {BingoCallerPresenter::PlaceholderTemplate()};
    templates.gameUI = {BoardManagerPresenter::PlaceholderTemplate(), BallShowerPresenter::PlaceholderTemplate(),
                        TopBarPresenter::PlaceholderTemplate(), CountdownPresenter::PlaceholderTemplate(),
                        GameOverPanelPresenter::PlaceholderTemplate()};
    templates.commonUI = {FinalScreenPresenter::PlaceholderTemplate()};
    // The claim: the overview of the 75 numbers over the card, the bingo button under it and the
    // sign over both; the pause popup over everything but the final screen, hidden at game over.
    templates.gameUI.push_back(CompleteBoardPresenter::PlaceholderTemplate());
    templates.gameUI.push_back(BingoButtonPresenter::PlaceholderTemplate());
    templates.gameUI.push_back(BingoSignPresenter::PlaceholderTemplate());
    templates.commonUI.push_back(PausePresenterBingo::PlaceholderTemplate());
    // The booster bar under the cards and its panels over the ball row; after the cells and the
    // caller, so that a tapped cell is scored before a panel counts it.
    for (Engine::Template booster :
         {BoostersPresenter::PlaceholderTemplate(), GoldBallPanelPresenter::PlaceholderTemplate(),
          FreeMarkPanelPresenter::PlaceholderTemplate(), GGMarkPanelPresenter::PlaceholderTemplate()})
        templates.gameUI.push_back(std::move(booster));
    // The how-to-play pages over the pause popup, and the booster cards.
    templates.commonUI.push_back(BingoTutorialPresenter::PlaceholderTemplate());
    templates.commonUI.push_back(BoosterTutorialPresenter::PlaceholderTemplate());
    return templates;
}

BingoScene BuildBingoScene(const SceneOptions& options, const SceneTemplates& templates) {
    if (Engine::Screen::width() > Engine::Screen::height())
        Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait);

    BingoScene scene;
    const auto first = Kits::Presenter::CompositionRoot<Kit, ZuvConnection>::Create("BingoSounds");
    scene.main = first.main;
    scene.bridge = first.bridge;
    scene.audio = first.audio;
    Engine::GameObject* audioObject = first.audioObject;
    // One app holds every game: the music and sounds switches are the game's own.
    scene.audio->_keyPrefix = AUDIO_KEY_PREFIX;
    scene.audio->_musicSource = audioObject->AddComponent<Engine::AudioSource>();
    scene.audio->_soundEffectsSource = audioObject->AddComponent<Engine::AudioSource>();
    // Calls, marks and countdown signs overlap.
    for (int i = 0; i < 3; ++i) scene.audio->_soundsSource.emplace_back(audioObject->AddComponent<Engine::AudioSource>());
    scene.events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();

    // The models, in the registry's order of ids; the texts model is the registry's own.
    scene.game = ModelOn<GameData>("GameData");
    scene.game->_data = options.config;
    scene.game->_isTutorial = options.tutorial;
    scene.states = ModelOn<StateData>("StateData");
    scene.states->_isTutorial = options.tutorial;
    scene.timers = ModelOn<TimerData>("TimerData");
    Engine::GameObject* clocks = scene.timers->gameObject();
    scene.timers->_playTimer = ClockOn(clocks, "PlayTimer");
    scene.timers->_goldBallTimer = ClockOn(clocks, "GoldBallTimer");
    scene.timers->_goldBallTimerMark = ClockOn(clocks, "GoldBallTimerMark");
    scene.timers->_x2Timer = ClockOn(clocks, "X2Timer");
    scene.timers->_freeMarkTimer = ClockOn(clocks, "FreeMarkTimer");
    scene.timers->_ggMarkTimer = ClockOn(clocks, "GGMarkTimer");
    const std::vector<Engine::GameObject*> modelObjects = {scene.game->gameObject(), scene.states->gameObject(),
                                                           scene.timers->gameObject()};

    Engine::GameObject* background = Kits::PortraitScreenCanvas("Background", BACKGROUND_ORDER);

    Main* main = scene.main;
    main->_modelObjects = modelObjects;
    main->_gameParent = Engine::GameObject::Create("Game");
    main->_gameUIParent = Kits::PortraitScreenCanvas("GameUI", GAME_UI_ORDER);
    main->_commonUIParent = Kits::PortraitScreenCanvas("CommonUI", COMMON_UI_ORDER);
    main->_templateContainers.GameTemplates = templates.game;
    main->_templateContainers.GameUITemplates = templates.gameUI;
    main->_templateContainers.CommonUITemplates = templates.commonUI;
    main->_poolsParent = Kits::PortraitScreenCanvas("Pools", SCORES_ORDER);
    main->_templateContainers.Pools = {ScoreView::PoolTemplate(SCORES_IN_ADVANCE)};
    if (VEDErire::ZUVManager* manager = VEDErire::ZUVManager::Instance())
        main->_localization = manager->GetLocalizationManager();
    main->_audioController = scene.audio;
    main->_zuvConnection = scene.bridge;

    first.main->gameObject()->SetActive(true);
    // The deal wakes after the composition root, from the match seed.
    for (Engine::GameObject* object : modelObjects) object->SetActive(true);
    // Then the background, which draws its picture when it starts, under everything.
    Engine::Instantiate(BackgroundPresenter::PlaceholderTemplate(), background->transform());
    audioObject->SetActive(true);
    return scene;
}

void RegisterScenes() {
    RegisterSelectorScene();
    Engine::SceneManager::Register(GAME_SCENE, [](Engine::Scene&) { BuildBingoScene(); });
    RegisterTutorialScene();
    Engine::SceneManager::Register(QUICK_TUTORIAL_SCENE, BuildQuickTutorialScene);
}

}  // namespace Bingo
