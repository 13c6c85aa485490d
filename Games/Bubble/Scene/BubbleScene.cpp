#include "Games/Bubble/Scene/BubbleScene.h"

#include <string>
#include <utility>

#include "Code/Core/AudioController.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Utilities/ScreenFit.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Games/Bubble/Boosters/BicolorPopupPresenter.h"
#include "Games/Bubble/Boosters/BoosterPanelPresenter.h"
#include "Games/Bubble/Effects/BubbleExplosionEffect.h"
#include "Games/Bubble/Grid/BubbleData.h"
#include "Games/Bubble/Grid/BubbleItem.h"
#include "Games/Bubble/Grid/BubblesPanelPresenter.h"
#include "Games/Bubble/Grid/ScoreView.h"
#include "Games/Bubble/Limit/GameOverLimitPresenter.h"
#include "Games/Bubble/Messages/AnimalMessages.h"
#include "Games/Bubble/Messages/MatchMessages.h"
#include "Games/Bubble/Models/AnimalsData.h"
#include "Games/Bubble/Models/BoosterData.h"
#include "Games/Bubble/Models/GameData.h"
#include "Games/Bubble/Models/TimerData.h"
#include "Games/Bubble/Scene/BubbleTutorialScene.h"
#include "Games/Bubble/Tutorial/QuickTutorialPages.h"
#include "Games/Bubble/Screens/HudPresenter.h"
#include "Games/Bubble/Screens/MatchLabels.h"
#include "Games/Bubble/Screens/PausePresenter.h"
#include "Games/Bubble/Screens/ResultsScreenPresenter.h"
#include "Games/Bubble/Screens/SettingsPresenter.h"
#include "Games/Bubble/Screens/StartScreenPresenter.h"
#include "Games/Bubble/Shooter/PlayArea.h"
#include "Games/Bubble/Shooter/ShooterBallPresenter.h"
#include "Games/Bubble/Shooter/ShooterGeneratorPresenter.h"
#include "Games/Bubble/Shooter/ShooterPresenter.h"
#include "Games/Bubble/Shooter/ShooterUIPresenter.h"
#include "Games/Bubble/StateData.h"
#include "Games/Bubble/Tutorial/TutorialPresenter.h"
#include "Games/Bubble/Vibration/BackgroundVibrationPresenter.h"
#include "Games/Bubble/ZuvConnection.h"
#include "Games/Kits/PortraitScreenCanvas.h"
#include "Games/Kits/Presenter/CompositionRoot.h"
#include "Games/Kits/Presenter/ModelObject.h"
#include "Games/Kits/Presenter/PresenterTemplate.h"

namespace Bubble {

namespace {

// The grid model is a plain model: a scene object carries it so that the registry finds it.
using BubbleDataObject = Kits::Presenter::ModelObject<BubbleData>;

const Engine::Color PLAY_AREA_BLUE{0.09f, 0.16f, 0.32f, 1};
// Under every bubble, ball and line of the world.
constexpr int PLAY_AREA_ORDER = -100;
// The game's views, and the shared popups over them.
constexpr int GAME_UI_ORDER = 10;
constexpr int COMMON_UI_ORDER = 20;
// The limit line's height in the play box.
constexpr float LIMIT_LINE_Y = -4.5f;

Engine::Camera* BuildCamera(Engine::Transform* playArea, const SceneTemplates& templates) {
    Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
    object->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    std::vector<Engine::Collider2D*> walls =
        templates.walls ? templates.walls(playArea) : std::vector<Engine::Collider2D*>{};
    if (walls.empty()) {
        object->transform()->SetPosition({0, 0, -10});
        camera->SetOrthographicSize(
            Engine::Camera::OrthographicSizeToFit(PlayArea::Size(), camera->aspect()));
        return camera;
    }
    // The walls' frame, fitted when the camera starts; fitted now too, so that the presenters,
    // which place the shooter from screen to world when they start, see the fitted camera.
    object->SetActive(false);
    auto* scaler = object->AddComponent<VEDErire::CamScaler>();
    for (Engine::Collider2D* wall : walls) scaler->_selectedColliders.emplace_back(wall);
    scaler->cam = camera;
    const auto [position, size] = scaler->CalculateOrthoSize();
    object->transform()->SetPosition(position);
    camera->SetOrthographicSize(size);
    object->SetActive(true);
    return camera;
}

Engine::GameObject* BuildPlayArea(Engine::Transform* parent) {
    Engine::GameObject* area = Engine::GameObject::Create("PlayArea", parent);
    auto* background = area->AddComponent<Engine::SpriteRenderer>();
    background->shape = Engine::SpriteRenderer::Shape::Rectangle;
    background->size = PlayArea::Size();
    background->color = PLAY_AREA_BLUE;
    background->SetSortingOrder(PLAY_AREA_ORDER);
    return area;
}

// A model object, inactive until the composition root has registered its model.
template <class M, class... Args>
M* ModelOn(const char* name, Args&&... args) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->SetActive(false);
    return object->AddComponent<M>(std::forward<Args>(args)...);
}

// A pool object that makes its items in advance when it starts.
Engine::Template PoolTemplate(std::string name, SceneTemplates::Pooled pooled) {
    return Engine::Template(std::move(name), [pooled](Engine::GameObject& root) {
        auto* pool = root.AddComponent<ObjectPooling>();
        pool->_objectToPool = pooled.item;
        pool->_amountToPool = pooled.item ? pooled.amount : 0;
    });
}

// The walls close the play box: the side walls' outer faces on its sides and the top wall's
// upper face on its top, so that the camera, fitting the walls, frames the box.
float WallThickness() {
    return PlayArea::WIDTH / 2 - BubbleData::WallX();
}
float TopWallFace() {
    return PlayArea::HEIGHT / 2 - WallThickness();
}

// The grid presenter, its view object the panel: the top row, where every new row enters, touches
// the top wall; the panel's origin is on the left wall.
Engine::Template GridTemplate() {
    return Engine::Template("BubblesPanelPresenter", [](Engine::GameObject& root) {
        Engine::GameObject* panel = Engine::GameObject::Create("BubblesPanel", root.transform());
        panel->transform()->SetPosition({-BubbleData::WallX(), TopWallFace() - BubbleData::RadiusWithOffset, 0});
        root.SetActive(false);
        auto* presenter = root.AddComponent<BubblesPanelPresenter>();
        presenter->_viewObject = panel;
        presenter->bubbleItem = BubbleItem::PlaceholderTemplate();
        root.SetActive(true);
    });
}

// The next-bubble generator over a view holding the ball the shooter fires.
Engine::Template GeneratorTemplate() {
    const Engine::Template view("ShooterGeneratorView", [](Engine::GameObject& object) {
        object.AddComponent<ShooterGeneratorView>()->_bubbleTemplate = ShooterBallPresenter::PlaceholderTemplate();
    });
    return Kits::Presenter::PresenterOver<ShooterGeneratorPresenter>("ShooterGeneratorPresenter", view, false);
}

// The limit line, a little above the shooter.
Engine::Template LimitTemplate() {
    const Engine::Template limit = GameOverLimitPresenter::PlaceholderTemplate();
    return Engine::Template("Limit", [limit](Engine::GameObject& root) {
        Engine::GameObject* line = Engine::Instantiate(limit, root.transform());
        line->transform()->SetPosition({0, LIMIT_LINE_Y, 0});
    });
}

}  // namespace

SceneTemplates SceneTemplates::Shipped() {
    SceneTemplates templates;
    // A level shows at most a screenful of rows; the effects and scores of one shot's explosions.
    templates.pools[static_cast<std::size_t>(PoolsId::Bubbles)] = {BubbleItem::PlaceholderTemplate(), 120};
    templates.pools[static_cast<std::size_t>(PoolsId::Effects)] = {BubbleExplosionEffect::PlaceholderTemplate(), 20};
    templates.pools[static_cast<std::size_t>(PoolsId::Scores)] = {ScoreView::PlaceholderTemplate(), 20};
    templates.walls = [](Engine::Transform* playArea) {
        const PlayAreaWalls walls =
            PlayAreaWalls::Build(playArea, -PlayArea::HEIGHT / 2, TopWallFace(), WallThickness());
        return std::vector<Engine::Collider2D*>{walls.left.Get(), walls.right.Get(), walls.top.Get()};
    };
    // The world: the grid, the balls, the aim, the limit line and what is shown over the grid.
    templates.game = {GridTemplate(),
                      GeneratorTemplate(),
                      ShooterPresenter::PlaceholderTemplate(),
                      LimitTemplate(),
                      BubblesMessagesPresenter::PlaceholderTemplate(),
                      TimerMessagesPresenter::PlaceholderTemplate(),
                      AnimalMessagesPresenter::PlaceholderTemplate(),
                      BackgroundVibrationPresenter::PlaceholderTemplate()};
    // The game's views over the world.
    templates.gameUI = {HudPresenter::PlaceholderTemplate(), LevelLabelPresenter::PlaceholderTemplate()};
#ifdef ZUV_DEVELOPER_TOOLS
    // The state machine's current state, a developer's aid.
    templates.gameUI.push_back(StateLabelPresenter::PlaceholderTemplate());
#endif
    templates.gameUI.insert(templates.gameUI.end(),
                            {ShooterUIPresenter::PlaceholderTemplate(), BoosterPanelPresenter::PlaceholderTemplate(),
                             AnimalsPresenter::PlaceholderTemplate()});
    // The popups over everything.
    templates.commonUI = {BicolorPopupPresenter::PlaceholderTemplate(), StartScreenPresenter::PlaceholderTemplate(),
                          PausePresenter::PlaceholderTemplate(),        SettingsPresenter::PlaceholderTemplate(),
                          TutorialPresenter::PlaceholderTemplate(),     ResultsScreenPresenter::PlaceholderTemplate()};
    return templates;
}

BubbleScene BuildBubbleScene(const SceneOptions& options, const SceneTemplates& shipped) {
    SceneTemplates tutorialTemplates;
    if (options.tutorial) {
        tutorialTemplates = shipped;
        BubbleTutorialTemplates(tutorialTemplates);
    }
    const SceneTemplates& templates = options.tutorial ? tutorialTemplates : shipped;
    // The game is played upright: a screen turned for another game turns back.
    if (Engine::Screen::width() > Engine::Screen::height())
        Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait);

    BubbleScene scene;
    const auto first = Kits::Presenter::CompositionRoot<Kit, ZuvConnection>::Create("BubbleSounds");
    scene.main = first.main;
    scene.bridge = first.bridge;
    scene.audio = first.audio;

    Engine::GameObject* gameParent = Engine::GameObject::Create("Game");
    scene.playArea = BuildPlayArea(gameParent->transform());
    scene.camera = BuildCamera(scene.playArea->transform(), templates);
    scene.events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();

    // The models, in the registry's order of ids; the texts model is the registry's own.
    scene.game = ModelOn<GameData>("GameData");
    scene.game->IsTutorial = options.tutorial;
    scene.states = ModelOn<StateData>("StateData");
    scene.timers = ModelOn<TimerData>("TimerData", options.tutorial);
    auto* grid = ModelOn<BubbleDataObject>("BubbleData", BubbleDataConfig::Shipped());
    scene.grid = grid;
    scene.animals = ModelOn<AnimalsData>("AnimalsData");
    scene.animals->IsTutorial = options.tutorial;
    scene.boosters = ModelOn<BoosterData>("BoosterData");
    scene.boosters->IsTutorial = options.tutorial;
    const std::vector<Engine::GameObject*> modelObjects = {
        scene.game->gameObject(), scene.states->gameObject(),  scene.timers->gameObject(),
        grid->gameObject(),       scene.animals->gameObject(), scene.boosters->gameObject()};

    Main* main = scene.main;
    main->_modelObjects = modelObjects;
    main->_gameParent = gameParent;
    main->_poolsParent = Engine::GameObject::Create("Pools");
    main->_gameUIParent = Kits::PortraitScreenCanvas("GameUI", GAME_UI_ORDER);
    main->_commonUIParent = Kits::PortraitScreenCanvas("CommonUI", COMMON_UI_ORDER);
    main->_templateContainers.GameTemplates = templates.game;
    main->_templateContainers.GameUITemplates = templates.gameUI;
    main->_templateContainers.CommonUITemplates = templates.commonUI;
    main->_templateContainers.Pools = {PoolTemplate("BubblesPool", templates.pools[0]),
                                       PoolTemplate("EffectsPool", templates.pools[1]),
                                       PoolTemplate("ScoresPool", templates.pools[2])};
    if (VEDErire::ZUVManager* manager = VEDErire::ZUVManager::Instance())
        main->_localization = manager->GetLocalizationManager();
    main->_audioController = scene.audio;
    main->_zuvConnection = scene.bridge;

    // Seeds the match, registers the models (the boosters' draws), creates the presenters.
    first.main->gameObject()->SetActive(true);
    first.audioObject->SetActive(true);
    // Then the models' own creation steps: the level's draws, the clocks.
    for (Engine::GameObject* object : modelObjects) object->SetActive(true);
    return scene;
}

BubbleScene FindBubbleScene() {
    BubbleScene scene;
    scene.main = Engine::FindObjectOfType<Main>();
    if (!scene.main || !scene.main->Models()) return BubbleScene{};
    const DataModels& models = *scene.main->Models();
    scene.camera = Engine::Camera::main();
    scene.events = Engine::FindObjectOfType<Engine::EventSystem>();
    scene.playArea = Engine::GameObject::Find("PlayArea");
    scene.game = models.GetModelAs<GameData>(ModelsId::GameData);
    scene.states = models.GetModelAs<StateData>(ModelsId::StateData);
    scene.timers = models.GetModelAs<TimerData>(ModelsId::TimerData);
    scene.grid = models.GetModelAs<BubbleData>(ModelsId::BubbleData);
    scene.animals = models.GetModelAs<AnimalsData>(ModelsId::AnimalsData);
    scene.boosters = models.GetModelAs<BoosterData>(ModelsId::BoosterData);
    scene.bridge = dynamic_cast<ZuvConnection*>(scene.main->_zuvConnection.Get());
    scene.audio = scene.main->AudioController();
    return scene;
}

void RegisterScenes() {
    Engine::SceneManager::Register(GAME_SCENE, [](Engine::Scene&) { BuildBubbleScene(); });
    Engine::SceneManager::Register(TUTORIAL_SCENE,
                                   [](Engine::Scene&) { BuildBubbleScene({.tutorial = true}); });
    Engine::SceneManager::Register(QUICK_TUTORIAL_SCENE, BuildQuickTutorialScene);
}

}  // namespace Bubble
