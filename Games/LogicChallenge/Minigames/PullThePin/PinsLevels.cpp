/*
 * Builds the pin levels from code and registers each as a template. A Layout gives the gates'
 * places and says whether there is water, a rock or mirroring; BuildLayout turns it into positions
 * and calls the Make functions, which create objects with colliders, tags, layers and plain
 * shapes. The level root has to come first, because the figure and the spawner look for its
 * component among their parents. Positions are local to the parent, and the numbers lean on each
 * other: floor, tank, pins and stops are worked out from the same few constants.
 */
#include "Games/LogicChallenge/Minigames/PullThePin/PinsLevels.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Animator.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Games/LogicChallenge/Minigame.h"
#include "Games/LogicChallenge/Minigames/PullThePin/FluidsMechanics.h"
#include "Games/LogicChallenge/Minigames/PullThePin/PullThePin.h"

namespace Logic {

namespace {

using Engine::Color;
using Engine::Vector2;
using Shape = Engine::SpriteRenderer::Shape;

// Back to front.
enum Order { BACKGROUND = -10, LEDGES = 0, HALOS = 1, WATER = 2, ROCKS = 3, FIGURE = 4, PINS = 5, HEADS = 6 };

// The fourth value is the opacity: the halo, goal and limits let what is behind them show through.
constexpr Color BACKDROP{0.10f, 0.14f, 0.24f, 1};
constexpr Color LEDGE{0.47f, 0.39f, 0.32f, 1};
constexpr Color PIN{0.95f, 0.76f, 0.22f, 1};
constexpr Color HEAD{1.0f, 0.52f, 0.16f, 1};
constexpr Color DROP{0.25f, 0.6f, 1.0f, 1};
constexpr Color HALO{0.4f, 0.72f, 1.0f, 0.3f};
constexpr Color ROCK{0.58f, 0.58f, 0.62f, 1};
constexpr Color FIGURE_BODY{0.32f, 0.86f, 0.46f, 1};
constexpr Color GOAL{0.35f, 1.0f, 0.45f, 0.45f};
constexpr Color LIMITS{1, 1, 1, 0.15f};

constexpr float DROP_RADIUS = 0.155f;
constexpr int DROPS = 32;

// Where the level's parts stand: the floor's top, the figure's centre on it.
constexpr float FLOOR_TOP = -3.0f;
constexpr float FIGURE_RADIUS = 0.4f;
// Tied to the side walls in BuildLayout: centred 4.75 out and 0.5 wide, their inner faces stand at
// 4.5. Change them together.
constexpr float HALF_WIDTH = 4.5f;  // inside the side walls

Engine::SpriteRenderer* Paint(Engine::GameObject& go, Shape shape, Vector2 size, Color color, int order) {
    auto* renderer = go.AddComponent<Engine::SpriteRenderer>();
    renderer->shape = shape;
    renderer->size = size;
    renderer->color = color;
    renderer->SetSortingOrder(order);
    return renderer;
}

// The place is relative to the parent, so a sensor, head or target given here moves with the part
// it hangs on.
Engine::GameObject* Placed(Engine::Transform* parent, const std::string& name, Vector2 at) {
    Engine::GameObject* go = Engine::GameObject::Create(name, parent);
    go->transform()->SetLocalPosition({at.x, at.y, 0});
    return go;
}

// The halo is the water's blur stand-in: drawn only while the blur is on a camera that draws.
class FluidHalo : public Engine::SpriteRenderer {
public:
    // The blur is asked about at each draw, so halos come and go with it without the drops being
    // told.
    bool Describe(const Engine::Camera& camera, Engine::UIDrawItem& item) const override {
        return FluidBlurEffect::AnyOn() && SpriteRenderer::Describe(camera, item);
    }
};

const Engine::Template& DropTemplate() {
    // One template is made on the first call and shared by the spawners.
    static const Engine::Template drop("FluidParticle", [](Engine::GameObject& root) {
        // The figure's death by water and the rock's floating both look for this tag on the
        // collider's object, so it belongs on the root beside the collider.
        root.SetTag(FluidsNames::PARTICLE_TAG);
        root.SetLayer(Engine::LayerMask::NameToLayer("Water"));
        root.AddComponent<Engine::CircleCollider2D>()->SetRadius(DROP_RADIUS);
        auto* body = root.AddComponent<Engine::Rigidbody2D>();
        // Light against the rock's mass of 3: sixty drops weigh as much as one rock.
        body->SetMass(0.05f);
        auto* particle = root.AddComponent<FluidParticle>();
        particle->_rb = body;
        Paint(root, Shape::Circle, {2 * DROP_RADIUS, 2 * DROP_RADIUS}, DROP, WATER);
        Engine::GameObject* halo = Engine::GameObject::Create("Halo", root.transform());
        auto* soft = halo->AddComponent<FluidHalo>();
        soft->shape = Shape::Circle;
        // Twice the drop's width, 0.62 against 0.31, so that neighbouring halos overlap. Its order
        // puts it behind the drops.
        soft->size = {4 * DROP_RADIUS, 4 * DROP_RADIUS};
        soft->color = HALO;
        soft->SetSortingOrder(HALOS);
    });
    return drop;
}

// One layout, read left to right; a mirrored one is the same read right to left.
struct Layout {
    // Given for the unmirrored level, from left to right. At least one is needed with water or a
    // rock, as their places are measured from the first or last gate.
    std::vector<float> gates;  // x of the pins before the figure
    bool water = false;        // a tank over the figure's first stop
    bool rock = false;         // a rock over its first stop, or its last when the tank is over the first
    bool mirrored = false;
};

void BuildLayout(Engine::GameObject& root, const Layout& layout) {
    MinigameInterstitialLevel* level = PinsLevels::MakeLevelRoot(root);
    Engine::Transform* at = root.transform();
    const float m = layout.mirrored ? -1.0f : 1.0f;
    // Mirrors places and slides alike. Sizes must not go through it, or they would turn negative.
    const auto X = [m](float x) { return m * x; };
    // The walls are the same in both readings, so they are not mirrored. They alone carry the wall
    // tag, so the figure turns only at them.
    PinsLevels::MakeBlock(at, "LeftWall", {-4.75f, 0.5f}, {0.5f, 13}, true);
    PinsLevels::MakeBlock(at, "RightWall", {4.75f, 0.5f}, {0.5f, 13}, true);
    PinsLevels::MakeBlock(at, "Floor", {0, FLOOR_TOP - 0.25f}, {2 * HALF_WIDTH, 0.5f}, false);
    PinsLevels::MakeKillZone(at, {0, -6.5f}, {12, 1});
    // Half its height of 1.2 above the floor, so the goal stands on it, at the far end from the
    // figure.
    PinsLevels::MakeGoal(at, {X(3.6f), FLOOR_TOP + 0.6f});
    // The centre is one radius above the floor, so the figure starts in contact with it. A
    // mirrored level starts it on the right, walking left.
    PinsLevels::MakeCharacter(at, {X(-3.6f), FLOOR_TOP + FIGURE_RADIUS}, !layout.mirrored);
    // Each gate stands on the floor across the figure's way and slides up out of it.
    for (std::size_t i = 0; i < layout.gates.size(); ++i)
        PinsLevels::MakePin(at, std::string(PinsLevels::GATE_PREFIX) + "Pin" + std::to_string(i + 1),
                            {X(layout.gates[i]), FLOOR_TOP + 1.1f}, {0.25f, 2.2f}, {0, 2.6f}, 1);
    // The figure waits just before a gate.
    const auto stopBefore = [&](float gate) { return gate - 0.6f; };
    if (layout.water) {
        // A tank over the first stop: the outer wall on one side, a short wall on the other, a pin
        // for its floor that slides out through the outer wall.
        const float inner = stopBefore(layout.gates.front()) + 0.1f;  // the tank's inner wall
        // With the first gate at -1.5 the inner face is at -2.0, so this wall covers -2.2 to -2.0
        // and rises from 0 to 3, above the figure's head.
        PinsLevels::MakeBlock(at, "TankWall", {X(inner - 0.1f), 1.5f}, {0.2f, 3}, false);
        // The clear space between the outer wall and the tank wall: from -4.5 to -2.2, so 2.3 wide
        // for a gate at -1.5.
        const float left = -HALF_WIDTH, width = inner - 0.2f - left;
        // The pin is 0.1 longer than the gap and pushed into the outer wall by that much: it
        // covers -4.6 to -2.2. The slide of 2.5 takes its near end to -4.7, inside the wall, so
        // the whole gap opens. Its head is on the outer end.
        PinsLevels::MakePin(at, "WaterPin", {X(left + width / 2 - 0.05f), 0}, {width + 0.1f, 0.2f}, {X(-width - 0.2f), 0},
                            layout.mirrored ? 1 : -1);
        // The box is 0.25 short of the tank on each side, more than a drop's radius of 0.155, so
        // no drop starts inside a wall.
        PinsLevels::MakeSpawner(at, {X(left + width / 2), 1.2f}, {width - 0.5f, 1.0f}, DROPS);
    }
    if (layout.rock) {
        // Over the first stop, unless the tank is there.
        const float stop = stopBefore(layout.water ? layout.gates.back() : layout.gates.front()) - 0.1f;
        // For a rock alone the stop is -2.2 and the pin covers -3.0 to -1.8. Sliding 1.6 away from
        // the gate leaves its near end at -3.4, clear of the rock's edge at -2.65, so the rock
        // drops straight down.
        PinsLevels::MakePin(at, "RockPin", {X(stop - 0.2f), 0}, {1.2f, 0.2f}, {X(-1.6f), 0}, layout.mirrored ? 1 : -1);
        // The pin's top is at 0.1 and the rock's default radius is 0.45, so it starts resting on
        // the pin. A change to either needs a change here.
        PinsLevels::MakeRock(at, {X(stop), 0.1f + 0.45f});
    }
    (void)level;
}

}  // namespace

namespace PinsLevels {

MinigameInterstitialLevel* MakeLevelRoot(Engine::GameObject& root) {
    auto* level = root.AddComponent<MinigameInterstitialLevel>();
    const Vector2 extent = level->Extent();
    // This name and the child's below spell out FluidsNames::BACKGROUND_PATH, so they have to
    // change with it.
    Engine::GameObject* backgrounds = Placed(root.transform(), "Backgrounds", {0, 0});
    Engine::GameObject* background = Placed(backgrounds->transform(), "Background", {0, 0});
    Paint(*background, Shape::Rectangle, extent, BACKDROP, BACKGROUND);
    Engine::GameObject* limits = Placed(root.transform(), "Limits", {0, 0});
    Paint(*limits, Shape::Rectangle, extent, LIMITS, BACKGROUND + 1);
    level->_limitsReference = limits;
    return level;
}

Engine::GameObject* MakeBlock(Engine::Transform* level, const std::string& name, Vector2 at, Vector2 size, bool wall) {
    Engine::GameObject* go = Placed(level, name, at);
    // Untagged blocks are still solid, but the figure does not turn at them.
    if (wall) go->SetTag(FluidsNames::WALL_TAG);
    go->AddComponent<Engine::BoxCollider2D>()->SetSize(size);
    Paint(*go, Shape::Rectangle, size, LEDGE, LEDGES);
    return go;
}

Engine::GameObject* MakeGoal(Engine::Transform* level, Vector2 at) {
    Engine::GameObject* go = Placed(level, "Goal", at);
    go->SetTag(FluidsNames::GOAL_TAG);
    auto* zone = go->AddComponent<Engine::BoxCollider2D>();
    zone->SetSize({0.8f, 1.2f});
    // A trigger reports the figure's arrival without blocking its way.
    zone->SetIsTrigger(true);
    Paint(*go, Shape::Rectangle, {0.8f, 1.2f}, GOAL, LEDGES);
    return go;
}

Engine::GameObject* MakeKillZone(Engine::Transform* level, Vector2 at, Vector2 size) {
    Engine::GameObject* go = Placed(level, "KillZone", at);
    auto* zone = go->AddComponent<Engine::BoxCollider2D>();
    zone->SetSize(size);
    zone->SetIsTrigger(true);
    go->AddComponent<FluidsKillTrigger>();
    return go;
}

FluidsCharacter* MakeCharacter(Engine::Transform* level, Vector2 at, bool movingRight) {
    const int layer = FluidsNames::CharacterLayer();
    Engine::GameObject* go = Placed(level, "Character", at);
    // The figure's downward ray leaves this layer out; on another layer it could hit the figure's
    // own collider in place of the ground.
    go->SetLayer(layer);
    go->AddComponent<Engine::CircleCollider2D>()->SetRadius(FIGURE_RADIUS);
    auto* body = go->AddComponent<Engine::Rigidbody2D>();
    // A round body would otherwise roll as it moves and carry its side sensors round with it.
    body->SetFreezeRotation(true);
    auto* character = go->AddComponent<FluidsCharacter>();
    character->_rb = body;
    character->_movingRight = movingRight;
    character->_parentLevel = level->GetComponentInParent<MinigameInterstitialLevel>(true);
    go->AddComponent<FluidsCharacterAudio>();
    // The picture is a child of its own because facing left is done with a negative x scale, which
    // must not reach the collider or the sensors.
    Engine::GameObject* picture = Placed(go->transform(), "Figure", {0, 0});
    Paint(*picture, Shape::Circle, {2 * FIGURE_RADIUS, 2 * FIGURE_RADIUS}, FIGURE_BODY, FIGURE);
    character->_animator = picture->AddComponent<Engine::Animator>();
    // Thin sensors at the sides, clear of the ground, ride the figure's body.
    for (const bool right : {true, false}) {
        // Each sensor covers 0.4 to 0.5 from the centre, so it starts at the body's edge and meets
        // a pin or wall 0.1 before the body does.
        Engine::GameObject* side = Placed(go->transform(), right ? "RightSide" : "LeftSide", {right ? 0.45f : -0.45f, 0.05f});
        side->SetLayer(layer);
        auto* sensor = side->AddComponent<Engine::BoxCollider2D>();
        sensor->SetSize({0.1f, 0.4f});
        sensor->SetIsTrigger(true);
        auto* trigger = side->AddComponent<FluidsCharacterTrigger>();
        trigger->_character = character;
        trigger->_rightSide = right;
    }
    return character;
}

FluidsPin* MakePin(Engine::Transform* level, const std::string& name, Vector2 at, Vector2 size, Vector2 shift,
                   int headSide) {
    Engine::GameObject* go = Placed(level, name, at);
    go->SetTag(FluidsNames::PIN_TAG);
    go->AddComponent<Engine::BoxCollider2D>()->SetSize(size);
    Paint(*go, Shape::Rectangle, size, PIN, PINS);
    auto* pin = go->AddComponent<FluidsPin>();
    // The target must be set before the pin's Awake, which reads its world position. As a child
    // its place is the shift itself.
    pin->_targetPoint = Placed(go->transform(), "Target", shift)->transform();
    const bool upright = size.y > size.x;
    // Half the long side plus 0.3, which is half the head, so the head just touches the bar's end.
    // A gate 2.2 tall has its head 1.4 from the centre; a square bar is treated as lying flat.
    const float reach = (upright ? size.y : size.x) / 2 + 0.3f;
    const Vector2 headAt = upright ? Vector2{0, headSide * reach} : Vector2{headSide * reach, 0};
    Engine::GameObject* head = Placed(go->transform(), "Head", headAt);
    // The head is kept off the figure's ground ray by its layer, and as a trigger it blocks
    // nothing. It has no pin tag, so it does not stop the figure either.
    head->SetLayer(FluidsNames::PinHeadLayer());
    auto* tap = head->AddComponent<Engine::BoxCollider2D>();
    tap->SetSize({0.6f, 0.6f});
    tap->SetIsTrigger(true);
    Paint(*head, Shape::Circle, {0.6f, 0.6f}, HEAD, HEADS);
    return pin;
}

FluidsRock* MakeRock(Engine::Transform* level, Vector2 at, float radius) {
    Engine::GameObject* go = Placed(level, "Rock", at);
    auto* collider = go->AddComponent<Engine::CircleCollider2D>();
    collider->SetRadius(radius);
    auto* body = go->AddComponent<Engine::Rigidbody2D>();
    body->SetMass(3);
    auto* rock = go->AddComponent<FluidsRock>();
    rock->_rb = body;
    rock->_collider = collider;
    // Starts as a child so that it is placed with the rock; the rock's Start moves it out to the
    // rock's parent.
    Engine::GameObject* picture = Placed(go->transform(), "RockPicture", {0, 0});
    Paint(*picture, Shape::Circle, {2 * radius, 2 * radius}, ROCK, ROCKS);
    rock->_spriteTransform = picture->transform();
    return rock;
}

FluidSpawner* MakeSpawner(Engine::Transform* level, Vector2 at, Vector2 box, int particles) {
    Engine::GameObject* go = Placed(level, "Water", at);
    auto* spawner = go->AddComponent<FluidSpawner>();
    spawner->_particle = DropTemplate();
    spawner->_particlesToSpawn = particles;
    spawner->_parentLevel = level->GetComponentInParent<MinigameInterstitialLevel>(true);
    // The zone needs an object of its own, since the spawner switches it off after measuring. On
    // the spawner's object that would switch off the drops too, which are created as its children.
    Engine::GameObject* zone = Placed(go->transform(), "SpawnZone", {0, 0});
    auto* shape = zone->AddComponent<Engine::BoxCollider2D>();
    shape->SetSize(box);
    shape->SetIsTrigger(true);
    spawner->_spawnZone = shape;
    return spawner;
}

}  // namespace PinsLevels

void RegisterPinsLevels() {
    // The fields are gates, water, rock and mirrored. Entries pair by index with
    // PinsLevels::Names, so both lists must keep the same order and this one must not be shorter:
    // index 3, PinsTwoGatesRock, gets two gates, a rock and mirroring.
    const Layout layouts[] = {
        {{-1.5f}, true, false, false},       {{-1.5f}, false, true, false},
        {{-1.5f, 1.5f}, true, false, false}, {{-1.5f, 1.5f}, false, true, true},
        {{-1.5f, 1.5f}, true, true, false},  {{-1.5f, 1.5f}, true, true, true},
    };
    const std::vector<std::string>& names = PinsLevels::Names();
    for (std::size_t i = 0; i < names.size(); ++i)
        MinigameTemplates::Register(names[i], Engine::Template(names[i], [layout = layouts[i]](Engine::GameObject& root) {
                                        // Uses the copy held by the lambda. The table is local to
                                        // RegisterPinsLevels and is gone by the time a template is
                                        // built later.
                                        BuildLayout(root, layout);
                                    }));
}

}  // namespace Logic
