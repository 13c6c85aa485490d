/*
 * Turns a JSON entry into lists of pin levels, draws one, spawns it in the world and reports
 * whether its figure reached the goal or died. GetLevelIndex has to run before SetUp, since it
 * stores the index SpawnLevel reads outside the tutorial. The level's parts are activated at the
 * start and again after a reset. Taps then move pins, and the first of goal, death or the
 * mini-game's end settles the round through _hasWon and _hasLost. The level is no child of the
 * mini-game's object, so OnDestroy has to remove it.
 */
#include "Games/LogicChallenge/Minigames/PullThePin/PullThePin.h"

#include <algorithm>

#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Render2D/Renderer2D.h"
#include "Engine/UI/Camera.h"
#include "Games/LogicChallenge/ManagerController.h"
#include "Games/LogicChallenge/Managers.h"
#include "Games/LogicChallenge/Minigames/PullThePin/FluidsMechanics.h"
#include "Games/LogicChallenge/Minigames/PullThePin/PinsLevels.h"
#include "Games/LogicChallenge/ZuvFunctions.h"

namespace Logic {

namespace {

// A deep pile of drops settles only with its overlaps solved within the step.
constexpr int WATER_POSITION_PASSES = 10;
// The reference screen's height the HUD's bands are given in.
constexpr float REFERENCE_HEIGHT = 1920;

// The solver's pass count is one setting for the whole physics world. The first level to wake
// saves the old count here and the last one destroyed puts it back.
int s_levelsAlive = 0;
int s_passesBefore = 0;

// The camera a level is framed and tapped through: the fluid camera while it is active, otherwise
// the world camera. It is looked up on each call, so a tap is converted with the camera in use at
// that moment.
Engine::Camera* FluidCamera() {
    ManagerController* root = ManagerController::Instance();
    CameraManager* cameras = root ? root->CameraManager() : nullptr;
    if (cameras && cameras->fluidCamera)
        if (auto* camera = cameras->fluidCamera->GetComponent<Engine::Camera>(); camera && camera->isActiveAndEnabled())
            return camera;
    return Engine::WorldCamera();
}

struct PinsLevelRecord {
    std::vector<std::string> Levels;
    ZUV_RECORD(PinsLevelRecord, Levels)
};

// The plain shape the entry's JSON is read into; BuildPinsData copies it into the types the game
// works with.
struct PinsEntryRecord {
    std::vector<std::string> WaterAmbienceClips;
    std::vector<std::string> AllLevels;
    std::vector<PinsLevelRecord> DifficultyDataList;
    ZUV_RECORD(PinsEntryRecord, WaterAmbienceClips, AllLevels, DifficultyDataList)
};

// Returns null when the JSON cannot be read, with the parser's message left in error. The level
// names are copied unchecked here; Problem looks them up.
std::shared_ptr<MinigameData> BuildPinsData(const std::string& entryJson, std::string* error) {
    const std::optional<PinsEntryRecord> record = Engine::Json::FromJson<PinsEntryRecord>(entryJson, error);
    if (!record) return nullptr;
    auto data = std::make_shared<MinigameInterstitialData>();
    data->WaterAmbienceClips = record->WaterAmbienceClips;
    data->AllLevels = record->AllLevels;
    for (const PinsLevelRecord& level : record->DifficultyDataList) {
        // Each entry becomes an object of the pin puzzle's own type, because GetLevelIndex,
        // SpawnLevel and Problem cast back to that type and treat a failed cast as having no
        // levels.
        auto levels = std::make_shared<MinigameInterstitialDificultyData>();
        levels->Levels = level.Levels;
        data->DifficultyDataList.push_back(levels);
    }
    return data;
}

}  // namespace

// ---- data

Engine::Template MinigameInterstitialDificultyData::GetLevel(int index) const {
    // The index can be -1, the value _spawnedLevelIndex holds before a draw, so both ends are
    // checked before the cast to an unsigned type.
    if (index < 0 || index >= LevelCount()) return {};
    return MinigameTemplates::Find(Levels[static_cast<std::size_t>(index)]);
}

// Returns the first fault found as text, or an empty string when the entry can be played. The base
// class's own checks come first, and levels are numbered from 0 in the messages.
std::string MinigameInterstitialData::Problem() const {
    if (std::string problem = MinigameData::Problem(); !problem.empty()) return problem;
    for (std::size_t i = 0; i < DifficultyDataList.size(); ++i) {
        const auto* levels = dynamic_cast<const MinigameInterstitialDificultyData*>(DifficultyDataList[i].get());
        const std::string which = "level " + std::to_string(i);
        if (!levels) return which + " lists no pin levels";
        // The tutorial relies on this minimum too: it plays index 1, which exists only from two
        // levels up.
        if (levels->LevelCount() < 2)
            return which + " has " + std::to_string(levels->LevelCount()) +
                   " pin level(s); the draw repeats while it equals the last one, so it needs two";
        // Names are looked up among the registered templates, so RegisterPinsLevels has to run
        // before the data is checked.
        for (const std::string& name : levels->Levels)
            if (!MinigameTemplates::Has(name)) return which + " names the unknown pin level \"" + name + "\"";
    }
    return {};
}

// ---- the level

void MinigameInterstitialLevel::Awake() {
    if (_limitsReference) _limitsReference->SetActive(false);
    // Counting keeps the saved value right when levels overlap. If a reset's new level wakes while
    // the old one still awaits destruction, the count goes 1, 2, 1: the raised pass count is not
    // saved as the old one, nor is it dropped under the new level's water.
    if (s_levelsAlive++ == 0) {
        s_passesBefore = Engine::Physics2D::positionIterations();
        Engine::Physics2D::SetPositionIterations(WATER_POSITION_PASSES);
    }
}

void MinigameInterstitialLevel::OnDestroy() {
    if (--s_levelsAlive == 0) Engine::Physics2D::SetPositionIterations(s_passesBefore);
}

void MinigameInterstitialLevel::AddSpawnedParticle(FluidParticle* newParticle) {
    if (newParticle) _spawnedParticles.emplace_back(newParticle);
}

bool MinigameInterstitialLevel::IsAnyParticleMoving() const {
    // A reference that no longer holds a particle counts as still, so drops may go without being
    // taken off the list.
    return std::any_of(_spawnedParticles.begin(), _spawnedParticles.end(),
                       [](const Engine::Ref<FluidParticle>& p) { return p && p->IsMoving(); });
}

void MinigameInterstitialLevel::ActivateMechanics() {
    for (FluidsMechanic* mechanic : gameObject()->GetComponentsInChildren<FluidsMechanic>(true)) mechanic->Activate();
}

// ---- the mini-game

int MinigameInterstitial::GetLevelIndex(MinigameDificultyData* dificultyData, int lastPlayedLevel) {
    const auto* levels = dynamic_cast<const MinigameInterstitialDificultyData*>(dificultyData);
    const int n = levels ? levels->LevelCount() : 0;
    if (n == 0) {
        Engine::Debug::LogError("Logic: the pin puzzle's level entry lists no levels");
        // SpawnLevel finds no template for an empty list either, so the mini-game then runs
        // without a level.
        return -1;
    }
    int i = ZuvFunctions::ZuvGameGetRandom(0, n);
    // A single level equal to the last could never be drawn otherwise: the data check leaves such
    // an entry out, this only keeps a hand-made one from hanging.
    while (i == lastPlayedLevel && n > 1) i = ZuvFunctions::ZuvGameGetRandom(0, n);
    _spawnedLevelIndex = i;
    // The tutorial reports the fixed level 1 that SpawnLevel gives it, while the drawn index stays
    // in _spawnedLevelIndex.
    return _isTutorial ? 1 : i;
}

void MinigameInterstitial::SetUp(MinigameData* data, MinigameDificultyData* dificultyData) {
    // The base goes first, as SpawnLevel reads _data and _dificultyData.
    Minigame::SetUp(data, dificultyData);
    if (const auto* pins = dynamic_cast<const MinigameInterstitialData*>(data)) _waterSounds = pins->WaterAmbienceClips;
    SpawnLevel();
}

// Used by both SetUp and OnResetMinigame, so a reset brings back the same level rather than
// drawing another. On failure _spawnedLevel is left empty, and its users here test for that.
void MinigameInterstitial::SpawnLevel() {
    const auto* levels = dynamic_cast<const MinigameInterstitialDificultyData*>(_dificultyData);
    const Engine::Template templ = levels ? levels->GetLevel(_isTutorial ? 1 : _spawnedLevelIndex) : Engine::Template();
    if (_data) SetIngameTip(_data->InGameTipText, "", Engine::Color{0, 0, 0, 0});
    if (!templ) {
        Engine::Debug::LogError("Logic: the pin puzzle has no level " + std::to_string(_spawnedLevelIndex));
        return;
    }
    // The level is drawn in world units, apart from the screen's canvas, and shows while the
    // mini-game object is still hidden; it goes with the mini-game.
    Engine::GameObject* copy = Engine::Instantiate(templ, nullptr);
    _spawnedLevel = copy ? copy->GetComponent<MinigameInterstitialLevel>() : nullptr;
    if (!_spawnedLevel) {
        // A copy without the level component could not be reached through _spawnedLevel later, so
        // it is removed right away.
        if (copy) Engine::DestroyImmediate(copy);
        return;
    }
    _spawnedLevel->_minigame = this;
    // A fresh level opens the round again; without this a reset after a loss would ignore both
    // goal and death.
    _hasLost = false;
    _hasWon = false;
    if (Engine::Camera* camera = FluidCamera()) {
        const Engine::Vector3 at = copy->transform()->position();
        FrameFluidCamera(*camera, {at.x, at.y}, _spawnedLevel->Extent());
    }
}

void MinigameInterstitial::DestroyLevel() {
    if (!_spawnedLevel) return;
    Engine::GameObject* level = _spawnedLevel->gameObject();
    // Cleared before the object goes, so nothing run by the deactivation finds the old level
    // through this mini-game, and a second call does nothing.
    _spawnedLevel = nullptr;
    // Off at once, so that the fresh level's water never meets the old.
    level->SetActive(false);
    Engine::Destroy(level);
}

void MinigameInterstitial::OnStartMinigame() {
    Minigame::OnStartMinigame();
    if (_spawnedLevel) _spawnedLevel->ActivateMechanics();
}

void MinigameInterstitial::OnResetMinigame() {
    DestroyLevel();
    _timeToPlayNextSound = 0;
    SpawnLevel();
    // The new level needs its own activation, as OnStartMinigame activated the one just removed.
    if (_spawnedLevel) _spawnedLevel->ActivateMechanics();
}

void MinigameInterstitial::OnEndMinigame() {
    // Marks the round as settled, so a figure that dies or arrives after the end gives no answer.
    _hasLost = true;
    Minigame::OnEndMinigame();
}

void MinigameInterstitial::HideAllExceptBackground() {
    if (_spawnedLevel) {
        Engine::Transform* level = _spawnedLevel->transform();
        // The background is taken out of the level before the level is switched off, or it would
        // vanish with it. From then on DestroyLevel no longer covers it, which is why _background
        // is kept for OnDestroy.
        if (Engine::Transform* background = level->Find(FluidsNames::BACKGROUND_PATH)) {
            // It stays in the world's units, at the level's height, until the mini-game goes.
            background->SetParent(nullptr, true);
            Engine::Vector3 at = background->position();
            at.y = level->position().y;
            background->SetPosition(at);
            _background = background->gameObject();
        }
        _spawnedLevel->gameObject()->SetActive(false);
    }
    Minigame::HideAllExceptBackground();
}

void MinigameInterstitial::OnDestroy() {
    DestroyLevel();
    if (_background) Engine::Destroy(_background.Get());
}

void MinigameInterstitial::Update() {
    // Tutorial and pause hold back only the tap; the water's sound below has its own conditions.
    if (!_isTutorial && !_isOnPause && Engine::Input::GetMouseButtonDown(0)) CheckPositionPin();
    // The timer runs on below zero while the water is still, so a clip is picked in the first
    // frame in which a drop moves. While water keeps moving, picks come about two seconds apart.
    _timeToPlayNextSound -= Engine::Time::deltaTime();
    if (_timeToPlayNextSound > 0 || _waterSounds.empty() || !_spawnedLevel || !_spawnedLevel->IsAnyParticleMoving())
        return;
    _lastWaterSound =
        _waterSounds[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(_waterSounds.size())))];
    ++_waterSoundsPlayed;
    _timeToPlayNextSound = WATER_SOUND_SECONDS;
}

void MinigameInterstitial::CheckPositionPin() {
    Engine::Camera* camera = FluidCamera();
    if (!camera) return;
    const Engine::Vector2 pointer = Engine::Input::mousePosition();
    const Engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    // The mask has just the pin heads' bit set, so water, rocks or a pin's shaft on other layers
    // cannot take the tap. The pin itself is looked up from the head's collider.
    Engine::Collider2D* head = Engine::Physics2D::OverlapPoint({world.x, world.y}, 1 << FluidsNames::PinHeadLayer());
    if (!head) return;
    if (FluidsPin* pin = head->GetComponentInParent<FluidsPin>()) pin->StartMoving();
}

void MinigameInterstitial::OnCharacterReachedGoal() {
    if (_hasLost || _hasWon) return;
    _hasWon = true;
    // In the tutorial the win is recorded but no answer is given; a death is answered in both
    // cases.
    if (!_isTutorial) CorrectAnswer();
}

void MinigameInterstitial::OnCharacterDied(bool playDeathSound) {
    (void)playDeathSound;
    if (_hasLost || _hasWon) return;
    _hasLost = true;
    IncorrectAnswer();
}

// ---- cameras

FluidCameras MakeFluidCameras(Engine::Transform* parent) {
    FluidCameras made;
    made.fluidCamera = Engine::GameObject::Create("FluidCamera", parent);
    auto* camera = made.fluidCamera->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    // The same box as a level's default extent, until SpawnLevel frames the real one.
    FrameFluidCamera(*camera, {0, 0}, {11.5f, 15.0f});
    made.renderFluidCamera = Engine::GameObject::Create("RenderFluidCamera", parent);
    made.renderFluidCamera->AddComponent<Engine::Camera>();
    made.renderFluidCamera->AddComponent<FluidBlurEffect>();
    made.fluidCamera->SetActive(false);
    made.renderFluidCamera->SetActive(false);
    return made;
}

// Enlarges the view so that the box fits between the HUD's bands. With bands of 300 and 200, 1420
// of 1920 pixels remain, about 0.74 of the height, so a box 15 high is fitted as if it were about
// 20.3 high.
void FrameFluidCamera(Engine::Camera& camera, Engine::Vector2 center, Engine::Vector2 extent) {
    const float area = (REFERENCE_HEIGHT - MinigameInterstitial::HUD_TOP - MinigameInterstitial::HUD_BOTTOM) /
                       REFERENCE_HEIGHT;
    const float size = Engine::Camera::OrthographicSizeToFit({extent.x, extent.y / area}, camera.aspect());
    camera.SetOrthographicSize(size);
    // The area's middle lies below the screen's by half the difference of the bands.
    const float below = (MinigameInterstitial::HUD_TOP - MinigameInterstitial::HUD_BOTTOM) / 2 / REFERENCE_HEIGHT;
    // Raising the camera moves the level down on the screen. The shift is (300 - 200) / 2 / 1920,
    // about 0.026 of the view's height, which is twice the orthographic size; at size 10 that is
    // about 0.52 units. The camera's depth is kept.
    Engine::Vector3 at = camera.transform()->position();
    camera.transform()->SetPosition({center.x, center.y + 2 * size * below, at.z});
}

// ---- registration

void RegisterPullThePin() {
    MinigameTemplates::Register(MinigameInterstitial::TEMPLATE_NAME,
                                Engine::Template(MinigameInterstitial::TEMPLATE_NAME, [](Engine::GameObject& root) {
                                    root.AddComponent<MinigameInterstitial>();
                                }));
    RegisterPinsLevels();
    MinigameKinds::Register(MinigameKind::PullThePin, BuildPinsData);
}

}  // namespace Logic
