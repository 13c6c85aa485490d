#include "Games/Bowling/Scenes/BowlingScenes.h"

#include <memory>
#include <string>

#include "Code/Core/Dispatcher.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics3D/Collider.h"
#include "Engine/Physics3D/Physics.h"
#include "Engine/Physics3D/Rigidbody.h"
#include "Engine/Render3D/MeshRenderer.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/CameraBrain.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Text.h"
#include "Games/Bowling/BowlingRoundsProgress.h"
#include "Games/Bowling/BowlingTutorial.h"
#include "Games/Bowling/GameManager.h"
#include "Games/Bowling/GoldenBowl.h"
#include "Games/Bowling/GoldenBowlSpawner.h"
#include "Games/Bowling/InputManager.h"
#include "Games/Bowling/Lane.h"
#include "Games/Bowling/LaneMath.h"
#include "Games/Bowling/QuickTutorial.h"
#include "Games/Bowling/Recorder.h"
#include "Games/Bowling/SceneEffects.h"
#include "Games/Bowling/SceneLinker.h"
#include "Games/Bowling/SoundManager.h"
#include "Games/Bowling/TimeManager.h"
#include "Games/Bowling/UIManager.h"
#include "Games/Kits/PortraitScreenCanvas.h"

namespace Bowling {

namespace WB = VEDErire::WidgetBuild;
using Engine::Color;
using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;

namespace {

constexpr float BALL_RADIUS = 0.108f;
// The lane's surface sits this far under the ball's rest height of its radius: the curl and the
// push act while the ball's centre is within half its radius of 0.
constexpr float LANE_TOP = -0.06f;
constexpr float LANE_WIDTH = 1.06f;
constexpr float LANE_START_Z = -16.5f;
constexpr float LANE_END_Z = 2.6f;
constexpr float LAUNCH_Z = -14.8f;
constexpr float HEAD_PIN_Z = 0.6f;
constexpr float PIN_SPACING = 0.3f;
constexpr float ROW_SPACING = 0.26f;
constexpr float PIN_RADIUS = 0.06f;
constexpr float PIN_HEIGHT = 0.38f;
constexpr float PIN_DRAG = 0.5f;
constexpr float PIN_ANGULAR_DRAG = 0.8f;
constexpr float PIN_WIDTH = 0.11f;
// The home screen covers the game's interface, the tutorial covers both.
constexpr int INTERFACE_ORDER = 0;
constexpr int HOME_ORDER = 10;
constexpr int TUTORIAL_ORDER = 20;

const Color WOOD{0.86f, 0.7f, 0.48f, 1};
const Color GUTTER{0.22f, 0.22f, 0.25f, 1};
const Color WALL{0.15f, 0.15f, 0.18f, 1};
const Color PIN_WHITE{0.97f, 0.97f, 0.95f, 1};
const Color PIN_BAND{0.8f, 0.1f, 0.1f, 1};
const Color GOLD{0.95f, 0.75f, 0.15f, 1};
const Color GUARD{0.35f, 0.35f, 0.4f, 1};
// The drag areas, faint over the lane: turning ahead of the ball, sliding behind it.
const Color YAW_AREA{0.35f, 0.6f, 1, 0.22f};
const Color POSITION_AREA{1, 0.85f, 0.3f, 0.3f};

// A solid drawn at its own scale under an object whose colliders keep theirs.
Engine::MeshRenderer* Solid(GameObject* owner, Engine::PrimitiveShape shape, Vector3 size, Color color,
                            Vector3 at = {}) {
    GameObject* look = GameObject::Create("Look", owner->transform());
    look->transform()->SetLocalPosition(at);
    look->transform()->SetLocalScale(size);
    auto* renderer = look->AddComponent<Engine::MeshRenderer>();
    renderer->shape = shape;
    renderer->color = color;
    return renderer;
}

GameObject* FixedBox(const char* name, Engine::Transform* parent, Vector3 center, Vector3 size, Color color,
                     std::shared_ptr<Engine::PhysicMaterial> material = nullptr) {
    GameObject* box = GameObject::Create(name, parent);
    box->transform()->SetPosition(center);
    auto* collider = box->AddComponent<Engine::BoxCollider>();
    collider->SetSize(size);
    if (material) collider->SetMaterial(std::move(material));
    Solid(box, Engine::PrimitiveShape::Cube, size, color);
    return box;
}

GameObject* Trigger(const char* name, Engine::Transform* parent, Vector3 center, Vector3 size) {
    GameObject* box = GameObject::Create(name, parent);
    box->transform()->SetPosition(center);
    auto* collider = box->AddComponent<Engine::BoxCollider>();
    collider->SetSize(size);
    collider->SetIsTrigger(true);
    return box;
}

std::shared_ptr<Engine::PhysicMaterial> Material(const char* name, float friction, float bounce) {
    auto material = std::make_shared<Engine::PhysicMaterial>(name);
    material->dynamicFriction = material->staticFriction = friction;
    material->bounciness = bounce;
    return material;
}

// A square post as tall as the pin: it stands on its flat end, tumbles rather than rolls once
// down, so that a knocked rack comes to rest, and is the cheapest shape to step.
void PinColliders(GameObject& pin) {
    // Rough: a knocked pin slides little, even on an oiled lane.
    static const auto surface = Material("Pin", 1, 0);
    auto* box = pin.AddComponent<Engine::BoxCollider>();
    box->SetMaterial(surface);
    box->SetSize({PIN_WIDTH, PIN_HEIGHT, PIN_WIDTH});
    box->SetCenter({0, PIN_HEIGHT / 2, 0});
}

void PinShape(GameObject* pin, Color body, bool band) {
    PinColliders(*pin);
    Solid(pin, Engine::PrimitiveShape::Capsule, {2 * PIN_RADIUS, PIN_HEIGHT / 2, 2 * PIN_RADIUS}, body,
          {0, PIN_HEIGHT / 2, 0});
    if (band)
        Solid(pin, Engine::PrimitiveShape::Cylinder, {2 * PIN_RADIUS + 0.004f, 0.012f, 2 * PIN_RADIUS + 0.004f},
              PIN_BAND, {0, 0.27f, 0});
}

// Hands a golden pin's contacts to its rule.
class GoldenBowlContacts : public Engine::Behaviour, public Engine::ContactCallbacks {
public:
    void OnCollisionEnter(const Engine::Collision& collision) override {
        const GameObject* other = collision.gameObject();
        if (GoldenBowl* golden = GetComponent<GoldenBowl>(); golden && other)
            golden->OnCollisionEnter(other->name(), collision.relativeVelocity.Magnitude());
    }
};

Engine::Template GoldenPin() {
    return Engine::Template("GoldenBowl", [](GameObject& pin) {
        // The visible body first: a knocked golden pin drops it.
        Solid(&pin, Engine::PrimitiveShape::Capsule, {2 * PIN_RADIUS, PIN_HEIGHT / 2, 2 * PIN_RADIUS}, GOLD,
              {0, PIN_HEIGHT / 2, 0});
        PinColliders(pin);
        pin.AddComponent<Engine::Rigidbody>()->SetMass(1.5f);
        pin.AddComponent<GoldenBowl>();
        pin.AddComponent<GoldenBowlContacts>();
    });
}

// Hands the interface its hooks into the lane once the game manager has made it at its wake
// (which, in a scene being built, comes after the build).
class LaneHooks : public Engine::Behaviour {
public:
    void Start() override {
        GameManager* manager = GetComponentInChildren<GameManager>(true);
        UIManager* ui = manager ? manager->uiManager.Get() : nullptr;
        if (!ui) return;
        if (controls) ui->laneControls.push_back(controls);
        ui->pinsStatusCamera = [linker = Engine::Ref<SceneLinker>(manager->sceneLinker)](bool show) {
            if (SceneLinker* l = linker.Get()) l->SetCameraActive(show ? CameraType::REPLAY : CameraType::THROW, true);
        };
    }

    Engine::Ref<GameObject> controls;
};

Engine::VirtualCamera* VirtualAt(const char* name, Engine::Transform* parent, Vector3 at, Vector3 lookAt,
                                 float fov = 50) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetPosition(at);
    object->transform()->SetRotation(LaneMath::LookRotation(lookAt - at));
    auto* camera = object->AddComponent<Engine::VirtualCamera>();
    camera->SetFieldOfView(fov);
    return camera;
}

CameraRail* Rail(Engine::VirtualCamera* camera, Vector3 end, Vector3 endLookAt) {
    auto* rail = camera->gameObject()->AddComponent<CameraRail>();
    rail->startPosition = camera->transform()->position();
    rail->startRotation = camera->transform()->rotation();
    rail->endPosition = end;
    rail->endRotation = LaneMath::LookRotation(endLookAt - end);
    return rail;
}


}  // namespace

BowlingLane BuildBowlingLane(const BowlingLaneOptions& options) {
    BowlingLane lane;
    GameObject* root = GameObject::Create("Bowling");
    root->SetActive(false);
    lane.root = root;
    Engine::Transform* at = root->transform();

    // The lane: floor, gutters with their outer walls, the pit and the back wall.
    auto laneMaterial = Material("Lane", 0.2f, 0);
    const float laneLength = LANE_END_Z - LANE_START_Z;
    const float laneMiddle = (LANE_START_Z + LANE_END_Z) / 2;
    FixedBox(LaneNames::LANE_FLOOR, at, {0, LANE_TOP - 0.1f, laneMiddle}, {LANE_WIDTH, 0.2f, laneLength}, WOOD, laneMaterial);
    for (float side : {-1.f, 1.f}) {
        FixedBox(LaneNames::GUTTER_FLOOR, at, {side * (LANE_WIDTH / 2 + 0.12f), LANE_TOP - 0.15f, laneMiddle},
                 {0.24f, 0.2f, laneLength}, GUTTER);
        FixedBox("GutterWall", at, {side * (LANE_WIDTH / 2 + 0.29f), LANE_TOP + 0.05f, laneMiddle}, {0.1f, 0.4f, laneLength}, WALL);
        FixedBox("PitWall", at, {side * 1.05f, -0.2f, LANE_END_Z + 1.6f}, {0.1f, 0.8f, 3.2f}, WALL);
    }
    FixedBox(LaneNames::PIT, at, {0, -0.6f, LANE_END_Z + 1.6f}, {2, 0.2f, 3.2f}, WALL);
    // Thick enough that nothing pushed into it comes out behind.
    FixedBox(LaneNames::BACK_WALL, at, {0, 0.3f, LANE_END_Z + 3.7f}, {2.4f, 2, 1}, WALL);
    // Under it all, so that a pin thrown off the lane lands and comes to rest.
    FixedBox(LaneNames::PIT, at, {0, -1.2f, laneMiddle + 2}, {8, 0.2f, laneLength + 8}, WALL);

    // The pins on their spots, numbered from the head pin row by row.
    auto* linker = root->AddComponent<SceneLinker>();
    GameObject* spots = GameObject::Create("BowlPins", at);
    int number = 0;
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k <= row; ++k) {
            const Vector3 spot{(static_cast<float>(k) - static_cast<float>(row) / 2) * PIN_SPACING, LANE_TOP,
                               HEAD_PIN_Z + static_cast<float>(row) * ROW_SPACING};
            ++number;
            GameObject* mark = GameObject::Create("Spot_" + std::to_string(number), spots->transform());
            mark->transform()->SetPosition(spot);
            GameObject* pin = GameObject::Create(LaneNames::PIN_PREFIX + std::to_string(number), at);
            pin->transform()->SetPosition(spot);
            PinShape(pin, PIN_WHITE, true);
            auto* body = pin->AddComponent<Engine::Rigidbody>();
            body->SetMass(1.5f);
            // The solver has no rolling friction: without damping a lying pin rolls on for ever.
            body->SetDrag(PIN_DRAG);
            body->SetAngularDrag(PIN_ANGULAR_DRAG);
            body->SetInterpolation(Engine::RigidbodyInterpolation::Interpolate);
            pin->AddComponent<Bowl>();
            lane.pins[static_cast<std::size_t>(number - 1)] = pin;
            linker->Bowls.push_back(pin);
            linker->BowlPins.push_back(mark->transform());
        }

    // The launcher and the ball on it.
    GameObject* launcher = GameObject::Create("Launcher", at);
    launcher->transform()->SetPosition({0, LANE_TOP + BALL_RADIUS, LAUNCH_Z});
    GameObject* ballObject = GameObject::Create(LaneNames::BALL, at);
    ballObject->transform()->SetPosition(launcher->transform()->position());
    ballObject->AddComponent<Engine::SphereCollider>()->SetRadius(BALL_RADIUS);
    auto* ballBody = ballObject->AddComponent<Engine::Rigidbody>();
    ballBody->SetMass(6);
    ballBody->SetIsKinematic(true);
    ballBody->SetInterpolation(Engine::RigidbodyInterpolation::Interpolate);
    auto* ball = ballObject->AddComponent<BowlingBall>();
    ball->body = Solid(ballObject, Engine::PrimitiveShape::Sphere, Vector3::One() * (2 * BALL_RADIUS),
                       {0.2f, 0.3f, 0.8f, 1});
    ball->colorCollection = {{0.15f, 0.3f, 0.85f, 1}, {0.8f, 0.15f, 0.2f, 1}, {0.15f, 0.6f, 0.3f, 1},
                             {0.5f, 0.2f, 0.7f, 1},   {0.1f, 0.1f, 0.12f, 1}, {0.9f, 0.45f, 0.1f, 1}};
    ball->holesColorCollection = {{1, 1, 1, 1}, {1, 0.85f, 0.2f, 1}, {0.3f, 0.9f, 1, 1}};
    ball->fresnelColorCollection = {{1, 1, 1, 1}, {0.6f, 0.8f, 1, 1}};
    auto* curl = ballObject->AddComponent<CurlEffect>();
    curl->ballRadius = BALL_RADIUS;
    auto* push = ballObject->AddComponent<LaneCurvatureEffect>();
    push->ballRadius = BALL_RADIUS;
    push->laneWidth = LANE_WIDTH;
    lane.ball = ball;
    linker->Ball = ball;

    auto* input = launcher->AddComponent<InputManager>();
    input->m_Ball = ball;
    // Flat where the swing ends, so that a flick sends the ball along the lane rather than up.
    input->chargeTrajectory = Engine::AnimationCurve{{-0.5f, 0.01f, 0, 0}, {0, 0, 0, 0}, {1, 0.5f, 0, 0}};
    // The areas to drag in: the lane ahead of the ball turns the launcher, the strip behind it
    // slides it.
    GameObject* yawArea = Trigger("YawArea", at, {0, 0.01f, LAUNCH_Z + 2.25f}, {3, 0.02f, 4.5f});
    GameObject* positionArea = Trigger("PositionArea", at, {0, 0.01f, LAUNCH_Z - 0.85f}, {3, 0.02f, 1.7f});
    input->m_yawAreaCollider = yawArea->GetComponent<Engine::Collider>();
    input->m_PositionAreaCollider = positionArea->GetComponent<Engine::Collider>();
    lane.input = input;
    // The areas as the player sees them, shown while a throw is aimed.
    GameObject* controls = GameObject::Create("ControlsUI", at);
    Solid(controls, Engine::PrimitiveShape::Cube, {LANE_WIDTH, 0.004f, 4.5f}, YAW_AREA,
          {0, LANE_TOP + 0.002f, LAUNCH_Z + 2.25f});
    Solid(controls, Engine::PrimitiveShape::Cube, {LANE_WIDTH, 0.004f, 1.7f}, POSITION_AREA,
          {0, LANE_TOP + 0.002f, LAUNCH_Z - 0.85f});
    controls->SetActive(false);
    linker->ControlsUI = controls;

    // The triggers near the end and the guard in front of the rack.
    Trigger("ApproachingEndOfLane", at, {0, 0.4f, -2.5f}, {2, 1, 0.2f})->AddComponent<ApproachingEndOfLane>();
    GameObject* end = Trigger("EndOfLane", at, {0, 0, 4}, {2, 1.4f, 0.2f});
    linker->endOfLane = end->AddComponent<EndOfLane>();
    GameObject* guardObject = GameObject::Create("BowlGuard", at);
    guardObject->transform()->SetPosition({0, 1.1f, HEAD_PIN_Z - 0.5f});
    auto* guardTrigger = guardObject->AddComponent<Engine::BoxCollider>();
    guardTrigger->SetIsTrigger(true);
    guardTrigger->SetSize({2, 0.6f, 0.2f});
    guardTrigger->SetCenter({0, -1, 0});
    auto* guard = guardObject->AddComponent<BowlGuardScript>();
    GameObject* bar = GameObject::Create("GuardBar", guardObject->transform());
    Solid(bar, Engine::PrimitiveShape::Cube, {LANE_WIDTH + 0.5f, 0.06f, 0.06f}, GUARD);
    guard->bar = bar;
    lane.guard = guard;

    // The pin deck: the last pin leaving it during a roll is a strike to celebrate.
    GameObject* deck = Trigger("PinDeck", at, {0, LANE_TOP + PIN_HEIGHT / 2, HEAD_PIN_Z + 1.5f * ROW_SPACING},
                               {4 * PIN_SPACING + 0.2f, PIN_HEIGHT + 0.1f, 3 * ROW_SPACING + 0.3f});
    auto* celebrate = deck->AddComponent<CelebrateManager>();
    GameObject* fireworksObject = GameObject::Create("Fireworks", at);
    auto* fireworks = fireworksObject->AddComponent<RandomFireworks>();
    fireworks->doFireworks = false;
    fireworks->positionoffset = 0.4f;
    for (float x : {-0.8f, 0.8f}) {
        GameObject* point = GameObject::Create("FireworksPoint", fireworksObject->transform());
        point->transform()->SetPosition({x, 1.2f, HEAD_PIN_Z + 0.6f});
        fireworks->spawnpoints.push_back(point->transform());
    }
    for (const Color& spark : {GOLD, PIN_BAND, Color{0.3f, 0.7f, 1, 1}})
        fireworks->fireworkTemplates.push_back(Engine::Template("Firework", [spark](GameObject& firework) {
            Solid(&firework, Engine::PrimitiveShape::Sphere, Vector3::One() * 0.12f, spark);
        }));
    celebrate->m_fireworks = fireworks;

    // The golden pins' area in front of the rack.
    GameObject* area = GameObject::Create("GoldenBowlSpawner", at);
    area->transform()->SetPosition({0, LANE_TOP, 0});
    const auto marker = [area](const char* name, Vector3 p) {
        GameObject::Create(name, area->transform())->transform()->SetPosition(p);
    };
    marker("minX", {-0.35f, 0, 0});
    marker("maxX", {0.35f, 0, 0});
    marker("minZ", {0, 0, HEAD_PIN_Z - 0.9f});
    marker("maxZ", {0, 0, HEAD_PIN_Z - 0.3f});
    auto* spawner = area->AddComponent<GoldenBowlSpawner>();
    spawner->goldenBowl = GoldenPin();
    lane.spawner = spawner;

    // The camera and the places it is put.
    GameObject* cameraObject = GameObject::Create("Main Camera", at);
    cameraObject->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetFieldOfView(50);
    camera->SetNearClipPlane(0.05f);
    auto* brain = cameraObject->AddComponent<Engine::CameraBrain>();
    brain->SetIgnoreTimeScale(true);
    lane.camera = camera;
    linker->brain = brain;
    GameObject* cameras = GameObject::Create("VirtualCameras", at);
    Engine::Transform* c = cameras->transform();
    const Vector3 rack{0, 0.2f, HEAD_PIN_Z + 0.4f};
    linker->ThrowCamera = VirtualAt("ThrowCamera", c, {0, 0.75f, LAUNCH_Z - 1.7f}, {0, 0, LAUNCH_Z + 4});
    linker->ThrowStaticAdvanceCamera = VirtualAt("ThrowStaticAdvanceCamera", c, {0, 1.4f, LAUNCH_Z - 1}, rack);
    linker->FollowCamera = VirtualAt("FollowCamera", c, {0, 0.8f, LAUNCH_Z - 1.2f}, {0, 0, LAUNCH_Z + 3});
    linker->FollowCameraAnimator = Rail(linker->FollowCamera.Get(), {0, 0.7f, HEAD_PIN_Z - 2.2f}, rack);
    linker->ResultViewerCamera = VirtualAt("ResultViewerCamera", c, {0, 1.6f, HEAD_PIN_Z - 1.2f}, rack);
    linker->ReplayCamera = VirtualAt("ReplayCamera", c, {1.2f, 0.9f, HEAD_PIN_Z - 2}, rack);
    linker->ReplayFollowCamera = VirtualAt("ReplayFollowCamera", c, {-0.6f, 0.6f, LAUNCH_Z + 2}, {0, 0, LAUNCH_Z + 6});
    linker->ReplayFollowCameraAnimator = Rail(linker->ReplayFollowCamera.Get(), {-0.6f, 0.5f, HEAD_PIN_Z - 1.6f}, rack);
    linker->ReplayFollowResultViewerCamera = VirtualAt("ReplayFollowResultViewerCamera", c, {0.5f, 1.2f, HEAD_PIN_Z - 1}, rack);
    linker->CinematicResultViewerCameras[0] = VirtualAt("CinematicResult1", c, {-1.1f, 0.4f, HEAD_PIN_Z + 0.3f}, rack);
    linker->CinematicResultViewerCameras[1] = VirtualAt("CinematicResult2", c, {1.1f, 0.5f, HEAD_PIN_Z + 1.5f}, rack);
    linker->CinematicResultViewerCameras[2] = VirtualAt("CinematicResult3", c, {0, 2.2f, HEAD_PIN_Z + 0.2f}, rack);
    cameraObject->transform()->SetPosition(linker->ThrowCamera->transform()->position());
    cameraObject->transform()->SetRotation(linker->ThrowCamera->transform()->rotation());

    // The rules and the manager that runs the match.
    auto* rounds = root->AddComponent<BowlingRoundsProgress>();
    rounds->goldenBowlSpawner = spawner;
    spawner->roundsProgress = rounds;
    lane.rounds = rounds;
    lane.clock = GameObject::Create("Clock", at)->AddComponent<TimeManager>();
    auto* recorder = root->AddComponent<Recorder>();
    recorder->m_recordedObjects.push_back(ballObject);
    for (GameObject* pin : lane.pins) recorder->m_recordedObjects.push_back(pin);
    lane.recorder = recorder;
    linker->HomePresentation = GameObject::Create("HomePresentation", at);
    linker->GamePresentation = GameObject::Create("GamePresentation", at);

    GameObject* managerObject = GameObject::Create("GameManager", at);
    auto* manager = managerObject->AddComponent<GameManager>();
    manager->IsTutorial = options.tutorial;
    manager->roundsProgress = rounds;
    manager->goldenBowlSpawner = spawner;
    manager->sceneLinker = linker;
    manager->inputManager = input;
    manager->recorder = recorder;
    manager->BowlingGuardManager = guard;
    manager->soundManager = BuildBowlingSounds(at);
    manager->lane = laneMaterial;
    manager->lane20oil = Material("Lane20Oil", 0.3f, 0);
    manager->lane100oil = Material("Lane100Oil", 0.05f, 0);
    if (options.withInterface) {
        manager->uiManagerCanvasTemplate = Engine::Template(
            "BowlingInterface",
            [](GameObject& ui) {
                Kits::MakePortraitScreenCanvas(ui, INTERFACE_ORDER);
                BuildBowlingUI(ui.transform());
            },
            true);
        manager->homeCanvasTemplate = Engine::Template(
            "BowlingHome",
            [](GameObject& home) {
                Kits::MakePortraitScreenCanvas(home, HOME_ORDER);
                BuildBowlingHome(home.transform());
            },
            true);
    }
    lane.manager = manager;
    lane.linker = linker;
    celebrate->_gm = manager;
    root->AddComponent<LaneHooks>()->controls = controls;
    root->SetActive(true);
    // Woken already unless a scene is being built; then the hooks come at the first frame.
    lane.ui = manager->uiManager.Get();
    return lane;
}

namespace {

// What a scene of the game has besides the lane: the pointer's way to the interface and the
// scene's event bus.
void SceneServices() {
    // The lane is played upright.
    if (Engine::Screen::width() > Engine::Screen::height())
        Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait);
    GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    GameObject::Create("Dispatcher")->AddComponent<VEDErire::Dispatcher>();
}

}  // namespace

void BuildBowlingScene(Engine::Scene&) {
    SceneServices();
    BuildBowlingLane();
}

BowlingLane BuildBowlingTutorialLane() {
    SceneServices();
    BowlingLaneOptions options;
    options.tutorial = true;
    BowlingLane lane = BuildBowlingLane(options);
    GameObject* canvas = Kits::PortraitScreenCanvas("TutorialCanvas", TUTORIAL_ORDER);
    GameObject* tutorial = BuildBowlingTutorial(canvas->transform());
    if (auto* elements = tutorial->GetComponent<BowlingTutUIElements>())
        elements->setLaunchEnabled = [input = Engine::Ref<InputManager>(lane.input)](bool on) {
            if (InputManager* i = input.Get()) i->EnableLaunch(on);
        };
    return lane;
}

void BuildBowlingTutorialScene(Engine::Scene&) {
    BuildBowlingTutorialLane();
}

void RegisterScenes() {
    Engine::SceneManager::Register(BOWLING_SCENE, BuildBowlingScene);
    Engine::SceneManager::Register(BOWLING_TUTORIAL_SCENE, BuildBowlingTutorialScene);
    RegisterQuickTutorialScene();
}

}  // namespace Bowling
