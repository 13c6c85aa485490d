/*
 * Builds a whole match in code: the field, the camera, the models, and templates for the cannon,
 * the meteors, the missiles and the screens, all handed to Main. Main's object, the audio and the
 * models are switched on only after the wiring, in that order, so that waking code finds its
 * references set. The cannon and the spawner come into being from templates, so FindBallBlastScene
 * looks them up among the live objects afterwards. RegisterScenes ties the builders to scene
 * names.
 */
#include "Games/BallBlast/Scene/BallBlastScene.h"

#include <memory>
#include <string>
#include <utility>

#include "Code/Core/AudioController.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Utilities/ScreenFit.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/Joint2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/EventSystem.h"
#include "Games/BallBlast/Cannon/BoosterCoin.h"
#include "Games/BallBlast/Cannon/BoosterPanelPresenter.h"
#include "Games/BallBlast/Cannon/CannonPresenter.h"
#include "Games/BallBlast/Cannon/CannonView.h"
#include "Games/BallBlast/Cannon/Missile.h"
#include "Games/BallBlast/Cannon/MissileSpawnPresenter.h"
#include "Games/BallBlast/Cannon/MissileSpawnView.h"
#include "Games/BallBlast/Cannon/SpriteGroupAlpha.h"
#include "Games/BallBlast/EventConstants.h"
#include "Games/BallBlast/Meteors/MeteorSpawnerPresenter.h"
#include "Games/BallBlast/Meteors/MeteorView.h"
#include "Games/BallBlast/Models/GameData.h"
#include "Games/BallBlast/Models/StateData.h"
#include "Games/BallBlast/Models/TimerData.h"
#include "Games/BallBlast/Scene/CloudMovementss.h"
#include "Games/BallBlast/Screens/HowToPlayPresenter.h"
#include "Games/BallBlast/Screens/HudPresenter.h"
#include "Games/BallBlast/Screens/PausePresenter.h"
#include "Games/BallBlast/Screens/ResultsScreenPresenter.h"
#include "Games/BallBlast/Screens/StartButtonPresenter.h"
#include "Games/BallBlast/Tutorial/CannonTutorial.h"
#include "Games/BallBlast/ZuvConnection.h"
#include "Games/Kits/PortraitScreenCanvas.h"
#include "Games/Kits/Presenter/CompositionRoot.h"

namespace BallBlast {

namespace {

// The common UI, with the pause, how-to-play and results screens, draws over the game UI.
constexpr int GAME_UI_ORDER = 10;
constexpr int COMMON_UI_ORDER = 20;
// Orders within the world, lower ones drawn first. The cannon's parts sit within a few steps of
// CANNON_ORDER: the shadow at 8, the hull at 10, the explosion at 13.
constexpr int SKY_ORDER = -100;
constexpr int CLOUD_ORDER = -90;
// The walls and the ground over the clouds drifting behind them.
constexpr int FIELD_ORDER = -80;
constexpr int CANNON_ORDER = 10;
constexpr int MISSILES_IN_ADVANCE = 40;

// Gives an object a plain coloured shape as its look. The renderer is returned for callers that
// keep it, as Shooter does with its ray.
Engine::SpriteRenderer* Shape(Engine::GameObject* object, Engine::SpriteRenderer::Shape shape, Engine::Vector2 size,
                              Engine::Color color, int order = 0) {
    auto* sprite = object->AddComponent<Engine::SpriteRenderer>();
    sprite->shape = shape;
    sprite->size = size;
    sprite->color = color;
    sprite->SetSortingOrder(order);
    return sprite;
}

// A fixed box of the field, its object named as the meteors tell it apart.
Engine::BoxCollider2D* FieldBox(const char* name, Engine::Transform* parent, Engine::Vector2 center, Engine::Vector2 size,
                                Engine::Color color) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    object->transform()->SetPosition({center.x, center.y, 0});
    Shape(object, Engine::SpriteRenderer::Shape::Rectangle, size, color, FIELD_ORDER);
    auto* box = object->AddComponent<Engine::BoxCollider2D>();
    // The same size as the drawn rectangle, so what is seen is what is hit.
    box->SetSize(size);
    return box;
}

// Holds just the two walls and the ground, the colliders the camera is fitted to. The pointers do
// not own them; the objects live under the parent given to BuildField.
struct Field {
    std::vector<Engine::Collider2D*> frame;
};

// Lays the field out around the world's origin, so its edges lie at plus and minus half of WIDTH
// and HEIGHT.
Field BuildField(Engine::Transform* parent) {
    Engine::GameObject* sky = Engine::GameObject::Create("Sky", parent);
    Shape(sky, Engine::SpriteRenderer::Shape::Rectangle, {PlayField::WIDTH, PlayField::HEIGHT}, {0.12f, 0.16f, 0.35f, 1},
          SKY_ORDER);
    // Drifting clouds behind everything.
    const Engine::Vector3 clouds[] = {{-2, 5.5f, 0}, {2.5f, 2, 0}, {0, -1.5f, 0}};
    for (std::size_t i = 0; i < std::size(clouds); ++i) {
        Engine::GameObject* cloud = Engine::GameObject::Create("Cloud" + std::to_string(i + 1), parent);
        cloud->transform()->SetPosition(clouds[i]);
        Shape(cloud, Engine::SpriteRenderer::Shape::Circle, {2.6f, 1.1f}, {1, 1, 1, 0.12f}, CLOUD_ORDER);
        auto* drift = cloud->AddComponent<CloudMovementss>();
        // Each cloud is faster than the one before, at 0.3, 0.45 and 0.6, so that they drift apart
        // and do not move as one sheet.
        drift->velocity = 0.3f + 0.15f * static_cast<float>(i);
        // The limits lie 1.5 beyond the field's edges. Half a cloud's width is 1.3, so a cloud is
        // wholly outside the field when its centre gets there.
        drift->limitL = -PlayField::WIDTH / 2 - 1.5f;
        drift->limitR = PlayField::WIDTH / 2 + 1.5f;
    }
    const float halfW = PlayField::WIDTH / 2;
    const float halfH = PlayField::HEIGHT / 2;
    // The centre is set in by half the thickness, so that the wall's outer face lies on the
    // field's edge. Were the width 10 and the thickness 1, the centre at 4.5 would cover 4 to 5.
    const float wallX = halfW - PlayField::WALL_THICKNESS / 2;
    const Engine::Color wallColor{0.2f, 0.24f, 0.45f, 1};
    Field field;
    field.frame.push_back(FieldBox(MeteorView::WALL, parent, {-wallX, 0}, {PlayField::WALL_THICKNESS, PlayField::HEIGHT},
                                   wallColor));
    field.frame.push_back(FieldBox(MeteorView::WALL, parent, {wallX, 0}, {PlayField::WALL_THICKNESS, PlayField::HEIGHT},
                                   wallColor));
    // The ground fills the space from the bottom edge up to GROUND_Y. With a half height of 8 and
    // GROUND_Y at -6, for example, it would be 2 tall and centred at -7.
    const float groundHeight = PlayField::GROUND_Y + halfH;
    field.frame.push_back(FieldBox(MeteorView::GROUND, parent, {0, -halfH + groundHeight / 2},
                                   {PlayField::WIDTH, groundHeight}, {0.25f, 0.45f, 0.25f, 1}));
    // Above the field: missiles that get there go back to the pool.
    Engine::GameObject* ceiling = Engine::GameObject::Create("MissileSpawnPresenterCeiling", parent);
    // One unit tall and centred one unit above the top edge, it covers 0.5 to 1.5 over the field.
    // It has no sprite, and it stays out of the frame so that the camera is not fitted to it.
    ceiling->transform()->SetPosition({0, halfH + 1, 0});
    ceiling->AddComponent<Engine::BoxCollider2D>()->SetSize({PlayField::WIDTH, 1});
    return field;
}

// Needs the field first, since the fit is worked out from its colliders.
Engine::Camera* BuildCamera(const Field& field) {
    Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
    object->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    // Off while the scaler still lacks its colliders and its camera, so that neither component
    // wakes half wired.
    object->SetActive(false);
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    auto* scaler = object->AddComponent<VEDErire::CamScaler>();
    for (Engine::Collider2D* collider : field.frame) scaler->_selectedColliders.emplace_back(collider);
    scaler->cam = camera;
    // Fitted now as well, so that what is placed from screen to world before the first frame fits.
    const auto [position, size] = scaler->CalculateOrthoSize();
    object->transform()->SetPosition(position);
    camera->SetOrthographicSize(size);
    object->SetActive(true);
    return camera;
}

// Puts a model on an object of its own that is already inactive when the component is added, so
// its Awake waits. The caller has to activate the object once Main has registered the models. The
// extra arguments go to the model's constructor, so its settings are in place before it wakes.
template <class M, class... Args>
M* ModelOn(const char* name, Args&&... args) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->SetActive(false);
    return object->AddComponent<M>(std::forward<Args>(args)...);
}

// The meteor templates by size, each splitting into two of the next size down; the spawner draws
// among the three, the largest first.
std::vector<Engine::Template> MeteorTemplates() {
    // Built from the smallest up, because each size takes the next one down as an argument. The
    // small one gets an empty template, which ends the chain: one big meteor gives two medium and
    // then four small. All three share the same coin template.
    const Engine::Template coin = BoosterCoin::PlaceholderTemplate();
    const Engine::Template small = MeteorView::PlaceholderTemplate(
        {"MeteorSmall", 0.5f, {0.85f, 0.6f, 0.35f, 1}, 16, false}, {}, coin);
    const Engine::Template medium = MeteorView::PlaceholderTemplate(
        {"MeteorMedium", 0.75f, {0.8f, 0.45f, 0.3f, 1}, 17, true}, small, coin);
    const Engine::Template big = MeteorView::PlaceholderTemplate(
        {"MeteorBig", 1.0f, {0.7f, 0.35f, 0.35f, 1}, 18, true}, medium, coin);
    return {big, medium, small};
}

Engine::Template SpawnerTemplate(int meteorsCount) {
    // The lambda runs when the template is instantiated, long after this function has returned, so
    // the count is captured by value.
    return Engine::Template("MeteorSpawnerPresenter", [meteorsCount](Engine::GameObject& root) {
        root.transform()->SetPosition({0, PlayField::SPAWN_Y, 0});
        // Off until the templates and the count are set, so that the spawner does not wake without
        // them.
        root.SetActive(false);
        auto* spawner = root.AddComponent<MeteorSpawnerPresenter>();
        spawner->_meteorTemplates = MeteorTemplates();
        spawner->_meteorsCount = meteorsCount;
        root.SetActive(true);
    });
}

// Makes one firing point and, under it, the ray of the x10 booster, built in advance and switched
// off. The x argument shifts the point sideways from the middle of the barrels.
MissileSpawnView* Shooter(const char* name, Engine::Transform* parent, float x) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition({x, 0.55f, 0});
    auto* shooter = object->AddComponent<MissileSpawnView>();
    // The name comes from MeteorView's own constant, like those of the walls, the ground and the
    // hull, so the two sides cannot drift apart.
    Engine::GameObject* ray = Engine::GameObject::Create(MeteorView::RAY, object->transform());
    // The ray is 15 tall, so a centre 7.5 up puts its lower end at the firing point and lets it
    // reach upwards only.
    ray->transform()->SetLocalPosition({0, 7.5f, 0});
    shooter->_x10Look = Shape(ray, Engine::SpriteRenderer::Shape::Rectangle, {0.3f, 15}, shooter->_normalCannonSprite,
                              CANNON_ORDER - 1);
    auto* beam = ray->AddComponent<Engine::BoxCollider2D>();
    beam->SetSize({0.3f, 15});
    // As a trigger the beam reports what it overlaps without pushing it.
    beam->SetIsTrigger(true);
    ray->SetActive(false);
    shooter->_x10Shooter = ray;
    return shooter;
}

// Makes one wheel as a body of its own, hinged to the cannon's body, which must therefore exist
// already. The joint is returned because CannonView keeps the wheels by their joints.
Engine::HingeJoint2D* Wheel(const char* name, Engine::Transform* cannon, Engine::Rigidbody2D* body, float x) {
    Engine::GameObject* object = Engine::GameObject::Create(name, cannon);
    object->transform()->SetLocalPosition({x, -0.45f, 0});
    Shape(object, Engine::SpriteRenderer::Shape::Circle, {0.6f, 0.6f}, {0.15f, 0.15f, 0.2f, 1}, CANNON_ORDER + 1);
    // A plain disc looks the same at every angle; the spoke makes the turning visible.
    Engine::GameObject* spoke = Engine::GameObject::Create("Spoke", object->transform());
    Shape(spoke, Engine::SpriteRenderer::Shape::Rectangle, {0.08f, 0.5f}, {0.6f, 0.6f, 0.65f, 1}, CANNON_ORDER + 2);
    auto* wheelBody = object->AddComponent<Engine::Rigidbody2D>();
    // Without gravity and with its height locked, the wheel cannot sink or bounce, but it is still
    // free to roll and to move sideways.
    wheelBody->SetGravityScale(0);
    wheelBody->SetConstraints(Engine::RigidbodyConstraints2D::FreezePositionY);
    auto* rim = object->AddComponent<Engine::CircleCollider2D>();
    // Half of the drawn 0.6, so the collider matches the disc.
    rim->SetRadius(0.3f);
    rim->SetIsTrigger(true);
    auto* joint = object->AddComponent<Engine::HingeJoint2D>();
    joint->SetConnectedBody(body);
    joint->SetMotor({0, 1000});
    return joint;
}

// The cannon on its wheels, with its three barrels and the missile presenter that drives them.
Engine::Template CannonTemplate() {
    return Engine::Template("CannonPresenter", [](Engine::GameObject& root) {
        // Off until the end of the lambda, so that the views and presenters added below wake
        // together, with their references to one another set.
        root.SetActive(false);
        Engine::GameObject* cannon = Engine::GameObject::Create("CannonView", root.transform());
        cannon->transform()->SetPosition({0, PlayField::CANNON_Y, 0});
        auto* body = cannon->AddComponent<Engine::Rigidbody2D>();
        body->SetGravityScale(0);
        // Sideways travel is all that is left to the body: it neither falls nor tips over when
        // something acts on it.
        body->SetConstraints(Engine::RigidbodyConstraints2D::FreezePositionY | Engine::RigidbodyConstraints2D::FreezeRotation);
        auto* view = cannon->AddComponent<CannonView>();
        view->_body = body;
        view->_alpha = cannon->AddComponent<SpriteGroupAlpha>();
        Engine::GameObject* shadow = Engine::GameObject::Create("Shadow", cannon->transform());
        shadow->transform()->SetLocalPosition({0, -0.75f, 0});
        Shape(shadow, Engine::SpriteRenderer::Shape::Circle, {1.6f, 0.25f}, {0, 0, 0, 0.35f}, CANNON_ORDER - 2);
        view->_shadowEffect = shadow;
        // The hull, and not the CannonView object above it, carries the name the meteors know and
        // the trigger box, so a contact with the cannon's body comes from this child.
        Engine::GameObject* hull = Engine::GameObject::Create(MeteorView::CANNON, cannon->transform());
        Shape(hull, Engine::SpriteRenderer::Shape::Rectangle, {1.3f, 0.7f}, {0.35f, 0.55f, 0.9f, 1}, CANNON_ORDER);
        auto* hullBox = hull->AddComponent<Engine::BoxCollider2D>();
        hullBox->SetSize({1.3f, 0.7f});
        hullBox->SetIsTrigger(true);
        Engine::GameObject* wide = Engine::GameObject::Create("CannonDouble", cannon->transform());
        // The box spans 0.25 to 0.65 above the cannon's centre, while the hull ends at 0.35, so
        // once switched on it covers the space of the barrels above the hull.
        wide->transform()->SetLocalPosition({0, 0.45f, 0});
        auto* wideBox = wide->AddComponent<Engine::BoxCollider2D>();
        wideBox->SetSize({1.1f, 0.4f});
        wideBox->SetIsTrigger(true);
        wide->SetActive(false);
        view->_doubleShootCollider = wideBox;
        Engine::GameObject* outline = Engine::GameObject::Create("ShieldOutline", cannon->transform());
        // Larger than the hull and mostly transparent, it is drawn one step behind it, so that the
        // cannon stays clear inside the shield.
        Shape(outline, Engine::SpriteRenderer::Shape::Circle, {2.2f, 2.2f}, {0.4f, 1, 0.5f, 0.3f}, CANNON_ORDER - 1);
        outline->SetActive(false);
        view->_shieldOutline = outline;
        // Only a recipe is stored: no explosion exists until the template is instantiated.
        view->_explosionEffect = Engine::Template("CannonExplosion", [](Engine::GameObject& effect) {
            Shape(&effect, Engine::SpriteRenderer::Shape::Circle, {2.5f, 2.5f}, {1, 0.5f, 0.1f, 0.7f}, CANNON_ORDER + 3);
        });
        // The wheels are centred 0.45 below the cannon with a radius of 0.3, so their lowest point
        // is at -0.75, the height of the shadow.
        view->wheels = {Wheel("WheelLeft", cannon->transform(), body, -0.45f),
                        Wheel("WheelRight", cannon->transform(), body, 0.45f)};

        // The barrels hang under the cannon and so travel with it, firing points included.
        Engine::GameObject* barrels = Engine::GameObject::Create("Shooters", cannon->transform());
        Engine::GameObject* single = Engine::GameObject::Create("SingleBarrel", barrels->transform());
        single->transform()->SetLocalPosition({0, 0.5f, 0});
        Shape(single, Engine::SpriteRenderer::Shape::Rectangle, {0.35f, 0.6f}, {0.25f, 0.4f, 0.75f, 1}, CANNON_ORDER - 1);
        Engine::GameObject* twin = Engine::GameObject::Create("DoubleBarrel", barrels->transform());
        twin->transform()->SetLocalPosition({0, 0.5f, 0});
        Shape(twin, Engine::SpriteRenderer::Shape::Rectangle, {0.9f, 0.5f}, {0.25f, 0.4f, 0.75f, 1}, CANNON_ORDER - 1);

        // The missile presenter sits beside the cannon under the root and reaches the barrels
        // through _viewObject.
        Engine::GameObject* missiles = Engine::GameObject::Create("MissileSpawnPresenter", root.transform());
        auto* shooters = missiles->AddComponent<MissileSpawnPresenter>();
        shooters->_viewObject = barrels;
        shooters->_principalShooter = Shooter("PrincipalShooter", barrels->transform(), 0);
        // The side points at -0.3 and 0.3 lie within the twin barrel, which is 0.9 wide and so
        // reaches 0.45 to either side.
        shooters->_secondaryFirstShooter = Shooter("SecondaryShooterLeft", barrels->transform(), -0.3f);
        shooters->_secondarySecondShooter = Shooter("SecondaryShooterRight", barrels->transform(), 0.3f);
        shooters->_topOneShooter = single;
        shooters->_topTwoShooter = twin;

        auto* presenter = root.AddComponent<CannonPresenter>();
        presenter->_viewObject = cannon;
        root.SetActive(true);
    });
}

Engine::Template MissilesPool() {
    return Engine::Template("MissilesPool", [](Engine::GameObject& root) {
        auto* pool = root.AddComponent<ObjectPooling>();
        pool->_objectToPool = Missile::PlaceholderTemplate();
        pool->_amountToPool = MISSILES_IN_ADVANCE;
    });
}

}  // namespace

// Creates and wires everything, wakes it in a fixed order and returns pointers to the live parts.
// The scene's objects own those parts, so the pointers are good only as long as the scene stands.
BallBlastScene BuildBallBlastScene(const SceneOptions& options) {
    // Asked for before anything is built, since the camera is fitted further down. A square or
    // upright screen is left as it is.
    if (Engine::Screen::width() > Engine::Screen::height())
        Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait);

    BallBlastScene scene;
    // The objects of the root are switched on only near the end of this function, which leaves the
    // space between for filling in their fields.
    const auto first = Kits::Presenter::CompositionRoot<Kit, ZuvConnection>::Create("BallBlastSounds");
    scene.main = first.main;
    scene.bridge = first.bridge;
    scene.audio = first.audio;
    // One app holds every game: the music and sounds switches and volumes are the game's own.
    scene.audio->_keyPrefix = AUDIO_KEY_PREFIX;
    // Music and effects have a source each, so that playing one does not cut off the other.
    scene.audio->_musicSource = first.audioObject->AddComponent<Engine::AudioSource>();
    scene.audio->_soundEffectsSource = first.audioObject->AddComponent<Engine::AudioSource>();
    // Shots, explosions and the ray overlap.
    for (int i = 0; i < 3; ++i) scene.audio->_soundsSource.emplace_back(first.audioObject->AddComponent<Engine::AudioSource>());
    for (int track = 0; track < MUSIC_TRACK_COUNT; ++track) {
        auto clip = std::make_shared<Engine::AudioClip>();
        // The names count from one: track 0 is BallBlastMusic1.
        clip->name = "BallBlastMusic" + std::to_string(track + 1);
        clip->length = 120;
        scene.audio->_musicTracks.push_back(std::move(clip));
    }

    Engine::GameObject* gameParent = Engine::GameObject::Create("Game");
    // The field comes before the camera, which is fitted to its frame.
    const Field field = BuildField(gameParent->transform());
    scene.camera = BuildCamera(field);
    scene.events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();

    // The tutorial option goes to the game model and the timers alike, and each keeps its own
    // copy. In GameData it stops the countdown, in TimerData it keeps the clock from ending the
    // match, so both must be given the same value.
    scene.game = ModelOn<GameData>("GameData", options.config, options.tutorial);
    scene.states = ModelOn<StateData>("StateData");
    scene.timers = ModelOn<TimerData>("TimerData", options.tutorial);
    const std::vector<Engine::GameObject*> modelObjects = {scene.game->gameObject(), scene.states->gameObject(),
                                                           scene.timers->gameObject()};

    // Main has to have all of the following before its object is activated below, as it works from
    // these fields when it starts up.
    Main* main = scene.main;
    main->_modelObjects = modelObjects;
    main->_gameParent = gameParent;
    main->_poolsParent = Engine::GameObject::Create("Pools");
    main->_gameUIParent = Kits::PortraitScreenCanvas("GameUI", GAME_UI_ORDER);
    main->_commonUIParent = Kits::PortraitScreenCanvas("CommonUI", COMMON_UI_ORDER);
    // These lists hold templates and not objects: nothing in them exists until the root
    // instantiates it. They are grouped like the parents above, into pools, the game, its UI and
    // the common UI.
    main->_templateContainers.Pools = {MissilesPool()};
    main->_templateContainers.GameTemplates = {SpawnerTemplate(options.meteorsCount), CannonTemplate()};
    main->_templateContainers.GameUITemplates = {HudPresenter::PlaceholderTemplate(),
                                                 BoosterPanelPresenter::PlaceholderTemplate(),
                                                 StartButtonPresenter::PlaceholderTemplate()};
    main->_templateContainers.CommonUITemplates = {PausePresenter::PlaceholderTemplate(),
                                                   HowToPlayPresenter::PlaceholderTemplate(),
                                                   ResultsScreenPresenter::PlaceholderTemplate()};
    // Localization is optional: without a manager the field keeps its default and the build goes
    // on.
    if (VEDErire::ZUVManager* manager = VEDErire::ZUVManager::Instance())
        main->_localization = manager->GetLocalizationManager();
    main->_audioController = scene.audio;
    main->_zuvConnection = scene.bridge;

    // The root registers the models and creates every presenter; the audio and the models wake
    // after it, the match model seeding the match before anything starts.
    first.main->gameObject()->SetActive(true);
    first.audioObject->SetActive(true);
    for (Engine::GameObject* object : modelObjects) object->SetActive(true);

    // The pointers gathered so far lack the spawner, the cannon and the shooters, which exist only
    // now that the root has run its templates, so the whole set is looked up again.
    BallBlastScene found = FindBallBlastScene();
    // The camera and the event system are taken from this build, so that the result names the ones
    // made here whatever the search by tag or type came upon.
    found.camera = scene.camera;
    found.events = scene.events;
    return found;
}

// Gathers the parts of a running match from the live objects, for a caller that did not build it
// or has lost its pointers.
BallBlastScene FindBallBlastScene() {
    BallBlastScene scene;
    scene.main = Engine::FindObjectOfType<Main>();
    // Without Main, or before it has its models, the result is wholly empty and not half filled,
    // so a caller need only test scene.main.
    if (!scene.main || !scene.main->Models()) return BallBlastScene{};
    const DataModels& models = *scene.main->Models();
    scene.camera = Engine::Camera::main();
    scene.events = Engine::FindObjectOfType<Engine::EventSystem>();
    scene.game = models.GetModelAs<GameData>(ModelsId::GameData);
    scene.states = models.GetModelAs<StateData>(ModelsId::StateData);
    scene.timers = models.GetModelAs<TimerData>(ModelsId::TimerData);
    // Main holds the connection by a more general type. The cast gives null if a different kind is
    // plugged in.
    scene.bridge = dynamic_cast<ZuvConnection*>(scene.main->_zuvConnection.Get());
    scene.audio = scene.main->AudioController();
    // Searched for by type, as the model registry does not hold presenters; a pointer is null
    // where no such object is live.
    scene.spawner = Engine::FindObjectOfType<MeteorSpawnerPresenter>();
    scene.cannon = Engine::FindObjectOfType<CannonPresenter>();
    scene.shooters = Engine::FindObjectOfType<MissileSpawnPresenter>();
    return scene;
}

// Has to run before one of these scenes is loaded by name. Registering builds nothing; a builder
// runs when its scene is loaded.
void RegisterScenes() {
    // The lambda drops the scene argument and calls the builder with its default options.
    Engine::SceneManager::Register(GAME_SCENE, [](Engine::Scene&) { BuildBallBlastScene(); });
    Engine::SceneManager::Register(QUICK_TUTORIAL_SCENE, BuildQuickTutorialScene);
    // Both tutorial names lead to the same builder, so a change to it shows in both.
    Engine::SceneManager::Register(TUTORIAL_SCENE, BuildQuickTutorialScene);
}

}  // namespace BallBlast
