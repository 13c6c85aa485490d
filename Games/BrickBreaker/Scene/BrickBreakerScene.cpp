/*
 * Builds the game's scene in code and registers the builders by scene name. The builder sets up
 * the screen and the ball layer, then makes the walls, a camera fitted to them, and the data
 * models, and hands Main the templates it needs for pools, play and UI. Order matters throughout:
 * objects are wired while inactive, and only at the end are Main, the audio and the models
 * switched on, in that order. A separate lookup collects the same set of pointers from a scene
 * that is already running.
 */
#include "Games/BrickBreaker/Scene/BrickBreakerScene.h"

#include <utility>

#include "Code/Core/ZUVManager.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/EventSystem.h"
#include "Games/BrickBreaker/Models/GameData.h"
#include "Games/BrickBreaker/Models/StateData.h"
#include "Games/BrickBreaker/Models/TimerData.h"
#include "Games/BrickBreaker/Play/Balls.h"
#include "Games/BrickBreaker/Play/Bricks.h"
#include "Games/BrickBreaker/Play/Shooter.h"
#include "Games/BrickBreaker/Screens/Screens.h"
#include "Games/BrickBreaker/Tutorial/Rules.h"
#include "Games/BrickBreaker/ZuvConnection.h"
#include "Games/Kits/PortraitScreenCanvas.h"
#include "Games/Kits/Presenter/CompositionRoot.h"
#include "Games/Kits/ToneClips.h"
#include "Games/Kits/Tutorial/TutorialGameSceneSelector.h"

namespace BrickBreaker {

namespace {

constexpr const char* SOUNDS_ASSET = "Games/BrickBreaker/Sounds.json";
// The common screens (start, pause, tutorial, game over) are ordered above the game's own UI, so
// they cover the HUD.
constexpr int GAME_UI_ORDER = 10;
constexpr int COMMON_UI_ORDER = 20;
constexpr int FIELD_ORDER = -100;
constexpr int WALL_ORDER = 6;
const Engine::Color WALL_GREY{0.45f, 0.5f, 0.65f, 1};
const Engine::Color FIELD_BLUE{0.1f, 0.13f, 0.27f, 1};

// The game's sounds and music: tones where the recordings are missing.
struct Sounds {
    std::shared_ptr<VEDErire::SoundsData> data = std::make_shared<VEDErire::SoundsData>();
    std::vector<std::shared_ptr<Engine::AudioClip>> music;
};

const Sounds& ShippedSounds() {
    // A function-local static is filled on the first call only, so rebuilding the scene reuses the
    // loaded clips.
    static const Sounds sounds = [] {
        Sounds made;
        const Kits::ToneClipMap tones = Kits::LoadToneClips(SOUNDS_ASSET, GAME_SCENE);
        for (const auto& [name, clip] : tones) {
            // This is a prefix test: rfind starting at 0 can match only at the very start. A clip
            // named "Music1" becomes a track, while "HitMusic" would stay a sound effect found by
            // its name.
            if (name.rfind("Music", 0) == 0) {
                made.music.push_back(clip);
                continue;
            }
            VEDErire::SoundId& sound = made.data->SoundIds.emplace_back();
            sound.Name = name;
            sound.Clip = clip;
        }
        return made;
    }();
    return sounds;
}

// The collider and the drawn rectangle take the same size, so the balls bounce where the wall is
// seen. The tag is what marks the object as a wall for other code.
Engine::BoxCollider2D* Wall(const char* name, Engine::Transform* parent, Engine::Vector2 centre,
                            Engine::Vector2 size) {
    Engine::GameObject* wall = Engine::GameObject::Create(name, parent);
    wall->SetTag(WALL_TAG);
    wall->transform()->SetPosition({centre.x, centre.y, 0});
    auto* collider = wall->AddComponent<Engine::BoxCollider2D>();
    collider->SetSize(size);
    collider->SetSharedMaterial({0, 1});
    auto* shape = wall->AddComponent<Engine::SpriteRenderer>();
    shape->shape = Engine::SpriteRenderer::Shape::Rectangle;
    shape->size = size;
    shape->color = WALL_GREY;
    shape->SetSortingOrder(WALL_ORDER);
    return collider;
}

std::vector<Engine::Collider2D*> BuildField(Engine::Transform* parent) {
    Engine::GameObject* field = Engine::GameObject::Create("Field", parent);
    auto* back = field->AddComponent<Engine::SpriteRenderer>();
    back->shape = Engine::SpriteRenderer::Shape::Rectangle;
    // The back spans the area from FLOOR to TOP and is centred on their midpoint, while the side
    // walls have a vertical range of their own.
    back->size = {2 * Field::HALF_WIDTH, Field::TOP - Field::FLOOR};
    back->color = FIELD_BLUE;
    back->SetSortingOrder(FIELD_ORDER);
    field->transform()->SetPosition({0, (Field::TOP + Field::FLOOR) / 2, 0});
    const float t = Field::WALL_THICKNESS;
    const float height = Field::WALLS_TOP - Field::WALLS_BOTTOM;
    const float middle = (Field::WALLS_TOP + Field::WALLS_BOTTOM) / 2;
    // Each centre is pushed out by half the thickness so that the inner face lies exactly on the
    // field's edge: with a half width of 5 and a thickness of 1, the left wall is centred at -5.5
    // and its face is at -5. There is no wall at the bottom.
    return {Wall("LeftWall", parent, {-Field::HALF_WIDTH - t / 2, middle}, {t, height}),
            Wall("RightWall", parent, {Field::HALF_WIDTH + t / 2, middle}, {t, height}),
            Wall("TopWall", parent, {0, Field::TOP + t / 2}, {2 * Field::HALF_WIDTH, t})};
}

Engine::Camera* BuildCamera(const std::vector<Engine::Collider2D*>& walls) {
    Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
    object->SetActive(false);
    // Camera::main() finds the camera by this tag, and the shooter depends on it for pointer
    // positions and the side wall checks.
    object->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    auto* scaler = object->AddComponent<CamScaler>();
    for (Engine::Collider2D* wall : walls) scaler->_selectedColliders.emplace_back(wall);
    // Fit reads the pixel size through this reference, so it has to be set first; without it the
    // lift for wide screens is skipped.
    scaler->cam = camera;
    // Fitted now too, so that what reads the screen as it starts sees the fitted camera.
    const auto [position, size] = scaler->Fit();
    object->transform()->SetPosition(position);
    camera->SetOrthographicSize(size);
    object->SetActive(true);
    return camera;
}

// The model comes back on an inactive object. The caller must switch it on, which the scene
// builder does last, after Main has been wired.
template <class M>
M* ModelOn(const char* name) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->SetActive(false);
    return object->AddComponent<M>();
}

Engine::Template PoolTemplate(std::string name, Engine::Template item, int amount) {
    // The item and the amount are captured by value because the template runs later, after this
    // call has returned.
    return Engine::Template(std::move(name), [item, amount](Engine::GameObject& root) {
        auto* pool = root.AddComponent<ObjectPooling>();
        pool->_objectToPool = item;
        pool->_amountToPool = amount;
        // The ball spawner and the bricks view make their pools when play begins.
        pool->_instantiateOnStart = false;
    });
}

}  // namespace

// ---------------------------------------------------------------- camera

std::pair<Engine::Vector3, float> CamScaler::Fit() const {
    auto [position, size] = CalculateOrthoSize();
    const Engine::Camera* camera = cam.Get();
    const float pw = camera ? static_cast<float>(camera->pixelWidth()) : 0;
    const float ph = camera ? static_cast<float>(camera->pixelHeight()) : 0;
    // The camera is raised only when width over height exceeds WIDE_SCREEN; 1080 by 1920, for
    // example, is a ratio of 0.5625. Testing the height first covers both a missing camera and a
    // zero size, so nothing is divided by zero.
    if (ph > 0 && pw / ph > WIDE_SCREEN) position.y += WIDE_LIFT;
    return {position, size};
}

// Fits again with the pixel size at start, which may differ from the one at build time, for
// example after the turn to portrait. A scaler with no camera assigned uses the one on its own
// object.
void CamScaler::Start() {
    if (!cam) cam = GetComponent<Engine::Camera>();
    Engine::Camera* camera = cam.Get();
    if (!camera) return;
    const auto [position, size] = Fit();
    camera->transform()->SetPosition(position);
    camera->SetOrthographicSize(size);
}

// ---------------------------------------------------------------- scene

BrickBreakerScene BuildBrickBreakerScene(const SceneOptions& options) {
    // Portrait is requested only when the screen is wider than tall; a square or upright screen is
    // left alone.
    if (Engine::Screen::width() > Engine::Screen::height())
        Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait);
    // A negative index means that no layer has this name yet, so building the scene a second time
    // does not name it again.
    if (Engine::LayerMask::NameToLayer(BALLS_LAYER_NAME) < 0)
        Engine::LayerMask::SetLayerName(BALLS_LAYER, BALLS_LAYER_NAME);
    // Balls of one volley pass through each other and still hit bricks and walls.
    Engine::Physics2D::IgnoreLayerCollision(BALLS_LAYER, BALLS_LAYER);

    BrickBreakerScene scene;
    auto first = Kits::Presenter::CompositionRoot<Kit, ZuvConnection>::Create(nullptr);
    scene.main = first.main;
    scene.bridge = first.bridge;
    scene.audio = first.audio;
    const Sounds& sounds = ShippedSounds();
    scene.audio->_soundsDatabase = sounds.data;
    scene.audio->_musicTracks = sounds.music;
    // One app holds every game: the music and sounds switches and volumes are the game's own.
    scene.audio->_keyPrefix = AUDIO_KEY_PREFIX;
    scene.audio->_musicSource = first.audioObject->AddComponent<Engine::AudioSource>();
    scene.audio->_soundEffectsSource = first.audioObject->AddComponent<Engine::AudioSource>();
    // Hits and the volley's shots overlap.
    for (int i = 0; i < 3; ++i)
        scene.audio->_soundsSource.emplace_back(first.audioObject->AddComponent<Engine::AudioSource>());
    // These settings go in while the audio object still waits for its activation at the end, so
    // they are in place when it wakes.
    scene.audio->_beginOnWake = true;
    scene.audio->_initMusicVolume = 0.1f;
    scene.audio->_initEffectsVolume = 0.3f;

    Engine::GameObject* gameParent = Engine::GameObject::Create("Game");
    // The walls must exist before the camera, which is fitted to their colliders.
    scene.camera = BuildCamera(BuildField(gameParent->transform()));
    scene.events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();

    scene.game = ModelOn<GameData>("GameData");
    scene.states = ModelOn<StateData>("StateData");
    scene.timers = ModelOn<TimerData>("TimerData");
    // The same list serves twice: Main receives it as its models, and the last loop of this
    // function switches the objects on.
    const std::vector<Engine::GameObject*> modelObjects = {
        scene.game->gameObject(), scene.states->gameObject(), scene.timers->gameObject()};

    Main* main = scene.main;
    main->_modelObjects = modelObjects;
    main->_gameParent = gameParent;
    main->_poolsParent = Engine::GameObject::Create("Pools");
    main->_gameUIParent = Kits::PortraitScreenCanvas("GameUI", GAME_UI_ORDER);
    main->_commonUIParent = Kits::PortraitScreenCanvas("CommonUI", COMMON_UI_ORDER);
    // The numbers are the pool sizes: 20 balls and 12 rows of bricks.
    main->_templateContainers.Pools = {PoolTemplate("BallsPool", BallItem::PlaceholderTemplate(), 20),
                                       PoolTemplate("BricksPool", BricksRow::PlaceholderTemplate(), 12)};
    // The bricks presenter sits at the top, where rows enter, and the ball spawner on the floor
    // line, where volleys begin.
    main->_templateContainers.GameTemplates = {
        BackgroundVibrationPresenter::PlaceholderTemplate(),
        BricksPresenter::PlaceholderTemplate({0, Field::ROWS_TOP, 0}),
        BallSpawnerPresenter::PlaceholderTemplate({0, Field::FLOOR, 0}),
        ShooterPresenter::PlaceholderTemplate(),
    };
    main->_templateContainers.GameUITemplates = {HudPresenter::PlaceholderTemplate()};
    if (options.stateLabel)
        main->_templateContainers.GameUITemplates.push_back(StateLabelPresenter::PlaceholderTemplate());
    main->_templateContainers.CommonUITemplates = {
        StartScreenPresenter::PlaceholderTemplate(), PausePresenter::PlaceholderTemplate(),
        TutorialPresenter::PlaceholderTemplate(), GameOverPresenter::PlaceholderTemplate()};
    // Without a manager, _localization keeps its default value and the build goes on.
    if (VEDErire::ZUVManager* manager = VEDErire::ZUVManager::Instance())
        main->_localization = manager->GetLocalizationManager();
    main->_audioController = scene.audio;
    main->_zuvConnection = scene.bridge;

    // Main wakes first, once every field above is filled in; setting a field below this point
    // would be too late for its Awake.
    first.main->gameObject()->SetActive(true);
    // The music track is the match's first draw.
    first.audioObject->SetActive(true);
    // The models wake last, when Main and the audio are already active.
    for (Engine::GameObject* object : modelObjects) object->SetActive(true);
    return scene;
}

// Only names are filled in here; the selector component itself chooses between the game and the
// tutorial, with the seen key to go by.
void BuildSelectorScene() {
    auto* selector = Engine::GameObject::Create("TutorialGameSceneSelector")
                         ->AddComponent<Kits::TutorialGameSceneSelector>();
    selector->_gameName = GAME_SCENE;
    selector->_selectorScene = SELECTOR_SCENE;
    selector->_gameScene = GAME_SCENE;
    selector->_interactiveTutorialScene = TUTORIAL_SCENE;
    selector->_tutorialSeenKey = TUTORIAL_SEEN_KEY;
}

BrickBreakerScene FindBrickBreakerScene() {
    BrickBreakerScene scene;
    scene.main = Engine::FindObjectOfType<Main>();
    // When Main is absent or has no models yet, the result is an empty scene rather than a
    // half-filled one, so callers can test `main` alone. Past this check the other pointers may
    // still be null, such as the bridge when the connection is of another type.
    if (!scene.main || !scene.main->Models()) return BrickBreakerScene{};
    const DataModels& models = *scene.main->Models();
    scene.camera = Engine::Camera::main();
    scene.events = Engine::FindObjectOfType<Engine::EventSystem>();
    scene.game = models.GetModelAs<GameData>(ModelsId::GameData);
    scene.states = models.GetModelAs<StateData>(ModelsId::StateData);
    scene.timers = models.GetModelAs<TimerData>(ModelsId::TimerData);
    scene.bridge = dynamic_cast<ZuvConnection*>(scene.main->_zuvConnection.Get());
    scene.audio = scene.main->AudioController();
    return scene;
}

// Registering builds nothing by itself: each callback runs when its scene is loaded. Call this
// before loading any of the four by name.
void RegisterScenes() {
    Engine::SceneManager::Register(GAME_SCENE, [](Engine::Scene&) {
#ifdef ZUV_DEVELOPER_TOOLS
        // Builds with developer tools also show the label of the current state.
        BuildBrickBreakerScene({.stateLabel = true});
#else
        BuildBrickBreakerScene();
#endif
    });
    Engine::SceneManager::Register(SELECTOR_SCENE, [](Engine::Scene&) { BuildSelectorScene(); });
    Engine::SceneManager::Register(TUTORIAL_SCENE, [](Engine::Scene&) { BuildInteractiveTutorialScene(); });
    Engine::SceneManager::Register(RULES_SCENE, [](Engine::Scene&) { BuildQuickTutorialScene(); });
}

}  // namespace BrickBreaker
