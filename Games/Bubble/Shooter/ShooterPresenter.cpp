/*
 * Turns pointer input into an aim preview and a shot. Each frame ShooterView converts the touch or
 * mouse to world space and hands it to the callback installed by ShooterPresenter::Show, so
 * nothing can be aimed through the view before Show has run. HandleUI filters the pointer: a held
 * press casts a path, stores its direction in ShootData and draws it, and a release fires along
 * that stored direction. Flags set by state changes and dispatcher events decide when input
 * counts, and Update clears some of them a frame late.
 */
#include "Games/Bubble/Shooter/ShooterPresenter.h"

#include <algorithm>
#include <cmath>

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/LineRenderer.h"
#include "Engine/Motion/ParticleSystem.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/EventSystem.h"
#include "Games/Bubble/Grid/BubbleData.h"
#include "Games/Bubble/Grid/BubbleItem.h"
#include "Games/Bubble/Grid/BubblesPanelPresenter.h"
#include "Games/Kits/Presenter/PresenterTemplate.h"
#include "Games/Bubble/Models/BoosterData.h"
#include "Games/Bubble/Models/GameData.h"
#include "Games/Bubble/PhysicsLayers.h"
#include "Games/Bubble/Shooter/PlayArea.h"
#include "Games/Bubble/Shooter/ShooterGeneratorPresenter.h"
#include "Games/Bubble/Shooter/ShooterUIPresenter.h"
#include "Games/Bubble/StateData.h"

namespace Bubble {

namespace {

constexpr float RAD_TO_DEG = 57.29577951308232f;

Engine::Vector2 Normalized(Engine::Vector2 v) {
    const float length = v.Magnitude();
    // A vector shorter than 0.00001 becomes zero instead of being divided by almost nothing, as
    // when the pointer lies exactly on the pivot.
    return length > 1e-5f ? v / length : Engine::Vector2{};
}

// Angle in degrees between two vectors; 0 when either has no length.
float Angle(Engine::Vector2 a, Engine::Vector2 b) {
    const float lengths = std::sqrt(Engine::Vector2::Dot(a, a) * Engine::Vector2::Dot(b, b));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine of parallel vectors slightly past 1 or -1, where acos returns
    // NaN; the clamp prevents that.
    return std::acos(std::clamp(Engine::Vector2::Dot(a, b) / lengths, -1.f, 1.f)) * RAD_TO_DEG;
}

// Mirrors d at a surface whose normal n must have unit length. For d = (0.6, 0.8) and a right wall
// with n = (-1, 0), the dot product is -0.6 and the result is (-0.6, 0.8): x turns round and the
// climb is kept.
Engine::Vector2 Reflect(Engine::Vector2 d, Engine::Vector2 n) {
    return d - n * (2 * Engine::Vector2::Dot(d, n));
}

// Accepts null, and skips the engine call when the object is already in the wanted state, which
// matters for callers that run on every frame of an aim.
void SetActive(Engine::Component* component, bool active) {
    if (component && component->gameObject()->activeSelf() != active) component->gameObject()->SetActive(active);
}

}  // namespace

// ---- ShooterView

void ShooterView::Awake() {
    // Without a template yet, the lines are left to InitializeView, which calls MakeLines again;
    // the _made flag keeps the two calls from building them twice.
    if (_trajectoryTemplate) MakeLines();
    if (Engine::ParticleSystem* particles = _bubbleCollisionParticles.Get()) particles->Stop();
}

void ShooterView::MakeLines() {
    if (_made) return;
    // Set before the loop, so a template without a line is reported once and not tried again on
    // the next call.
    _made = true;
    Engine::Transform* parent = _trajectoryParent ? _trajectoryParent.Get() : transform();
    for (int i = 0; i < _trajectoryBounces; ++i) {
        Engine::GameObject* line = _trajectoryTemplate ? Engine::Instantiate(_trajectoryTemplate, parent) : nullptr;
        Engine::LineRenderer* renderer = line ? line->GetComponentInChildren<Engine::LineRenderer>(true) : nullptr;
        if (!renderer) {
            Engine::Debug::LogError("ShooterView: the line template has no line; the aim is not drawn");
            break;
        }
        // The segments are given in world units, so the position of the parent must not shift the
        // line.
        renderer->useWorldSpace = true;
        line->SetActive(false);
        _trajectoryLines.emplace_back(renderer);
    }
}

void ShooterView::Update() {
    if (!_handleUI) return;
    UiState state = UiState::Nothing;
    Engine::Vector2 screen = Engine::Input::mousePosition();
    // A touch takes precedence over the mouse, and only the first touch is read. A cancelled touch
    // counts as a release, just like an ended one.
    if (Engine::Input::touchCount() > 0) {
        const Engine::Touch touch = Engine::Input::GetTouch(0);
        screen = touch.position;
        state = touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled
                    ? UiState::TouchUp
                    : UiState::TouchDown;
    } else if (Engine::Input::GetMouseButtonUp(0)) {
        state = UiState::TouchUp;
    } else if (Engine::Input::GetMouseButton(0)) {
        state = UiState::TouchDown;
    }
    // A press that came down on the UI above the field (a popup's button) is the UI's, not an aim.
    if (const Engine::EventSystem* events = Engine::EventSystem::current(); events && events->IsPressTakenByUI())
        state = UiState::Nothing;
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return;
    const Engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    const Engine::Vector3 pivot = ShooterPivot();
    // Called with Nothing as well, so HandleUI can still hide the preview when the pointer is over
    // a panel or the game is paused and no press is reported.
    _handleUI({pivot.x, pivot.y}, {world.x, world.y}, state);
}

void ShooterView::InitializeView(Engine::Vector3 pivot) {
    MakeLines();
    if (Engine::Transform* t = _shooterPivot.Get()) t->SetPosition(pivot);
    SetEnableShootReadyParticles(false);
    HidePredictionBubble();
}

Engine::Vector3 ShooterView::ShooterPivot() const {
    const Engine::Transform* t = _shooterPivot.Get();
    return t ? t->position() : transform()->position();
}

Engine::Vector2 ShooterView::TrajectoryHeightLimit() const {
    const Engine::Transform* t = _trajectoryHeightLimit.Get();
    // Without a limit object the height is minus infinity, so no hit with a finite height falls
    // below it and the path is not cut.
    if (!t) return {0, -INFINITY};
    const Engine::Vector3 p = t->position();
    return {p.x, p.y};
}

void ShooterView::HideTrajectory() {
    for (const Engine::Ref<Engine::LineRenderer>& line : _trajectoryLines) SetActive(line.Get(), false);
}

void ShooterView::HidePredictionBubble() {
    SetActive(_predictionBubble.Get(), false);
}

void ShooterView::SetEnableShootReadyParticles(bool enabled) {
    SetActive(_shootReadyRingParticles.Get(), enabled);
    SetActive(_shootReadyFireParticles.Get(), enabled);
}

void ShooterView::ShowShootReadyParticles(Engine::Vector3 shootDirection) {
    const Engine::Vector3 pivot = ShooterPivot();
    for (Engine::ParticleSystem* particles : {_shootReadyRingParticles.Get(), _shootReadyFireParticles.Get()}) {
        if (!particles) continue;
        particles->transform()->SetPosition(pivot);
        SetActive(particles, true);
        if (!particles->isPlaying()) particles->Play();
    }
    if (Engine::ParticleSystem* fire = _shootReadyFireParticles.Get()) {
        const float angle = std::atan2(shootDirection.y, shootDirection.x) * RAD_TO_DEG;
        // The fire effect points up at zero rotation, so 90 degrees are taken off: a shot straight
        // up gives 90 - 90 = 0, and one along (1, 1) gives 45 - 90 = -45.
        fire->transform()->SetRotation(Engine::Quaternion::Euler(0, 0, angle - 90));
    }
}

void ShooterView::StopShootReadyParticles() {
    for (Engine::ParticleSystem* particles : {_shootReadyRingParticles.Get(), _shootReadyFireParticles.Get()})
        if (particles) particles->Stop();
    SetEnableShootReadyParticles(false);
}

void ShooterView::ShowBubbleCollisionParticles(Engine::Vector3 collisionPosition) {
    Engine::ParticleSystem* particles = _bubbleCollisionParticles.Get();
    if (!particles) return;
    particles->transform()->SetPosition(collisionPosition);
    particles->Play();
}

void ShooterView::SetTrajectoryColor(Engine::Color color) {
    for (const Engine::Ref<Engine::LineRenderer>& line : _trajectoryLines)
        if (Engine::LineRenderer* l = line.Get()) l->colorGradient = Engine::Gradient(color, color);
}

void ShooterView::SetTrajectoryBiColor(Engine::Color originalColor, Engine::Color subColor) {
    for (std::size_t i = 0; i < _trajectoryLines.size(); ++i)
        if (Engine::LineRenderer* l = _trajectoryLines[i].Get())
            l->colorGradient = i % 2 == 0 ? Engine::Gradient(originalColor, subColor)
                                          : Engine::Gradient(subColor, originalColor);
}

void ShooterView::SetPredictableBallPosition(Engine::Vector2 bubblePosition,
                                             const std::function<void(BubbleItem*)>& doMovePredictableBall) {
    BubbleItem* bubble = _predictionBubble.Get();
    if (!bubble || bubble->GetBubbleType() != BubbleType::Booster) return;
    if (bubble->GetBoosterType() != BoosterId::Bicolor && bubble->GetBoosterType() != BoosterId::GoldBall) return;
    SetActive(bubble, true);
    const Engine::Vector3 at{bubblePosition.x, bubblePosition.y, 0};
    bubble->transform()->SetPosition(at);
    const Engine::Vector3 moved = at - _lastPositionPredictionBubble;
    // The squared distance is compared, so 1e-10 stands for a move of 0.00001 units. While the
    // target cell stays the same, the callback is not run again on every held frame.
    if (Engine::Vector3::Dot(moved, moved) < 1e-10f) return;
    _lastPositionPredictionBubble = at;
    if (doMovePredictableBall) doMovePredictableBall(bubble);
}

void ShooterView::SetPredictionBubbleBooster(const BoosterDataItem& booster) {
    BubbleItem* bubble = _predictionBubble.Get();
    if (!bubble || !booster.BoosterData) return;
    if (booster.BoosterData->Type == BoosterId::Bicolor) {
        // Both colours are needed for a two-coloured ball; if either is missing, the preview
        // bubble keeps its present look.
        if (booster.OriginalColorData && booster.SubColorData)
            bubble->SetBicolorType(*booster.OriginalColorData, *booster.SubColorData);
    } else {
        bubble->SetBoosterBallType(*booster.BoosterData);
    }
}

void ShooterView::ResetPredictionBubble() {
    if (BubbleItem* bubble = _predictionBubble.Get()) bubble->ResetBoosterType();
}

// ---- ShooterPresenter

void ShooterPresenter::Awake() {
    Presenter::Awake();
    _view = _viewObject ? _viewObject->GetComponent<ShooterView>() : nullptr;
    // The cast gives null when the base class holds another kind of game data, and the check below
    // then logs it in the same way as a missing model.
    _gameData = dynamic_cast<GameData*>(_GameData);
    _bubbleData = _DataModels ? _DataModels->GetModelAs<BubbleData>(ModelsId::BubbleData) : nullptr;
    _boosterData = _DataModels ? _DataModels->GetModelAs<BoosterData>(ModelsId::BoosterData) : nullptr;
    if (!_view || !_gameData || !_bubbleData || !_boosterData)
        Engine::Debug::LogError("ShooterPresenter: the view or a model is missing; the ball cannot be aimed");
}

void ShooterPresenter::OnEnable() {
    Presenter::OnEnable();
    if (!_Dispatcher) return;
    // The generator stores the new colours before it sends this event, so the handler reads the
    // colour of the ball now in the shooter. The opening pair is announced by another event, not
    // subscribed here; WaitFirstShoot sets the line colour for it.
    _Dispatcher->AddListener(ShooterGeneratorPresenter::GENERATE_SHOOT_BUBBLE, this, &ShooterPresenter::UpdateTrajectoryColor);
    _Dispatcher->AddListener(ShooterUIPresenter::EXCHANGE_BUBBLES, this, &ShooterPresenter::UpdateTrajectoryColor);
    _Dispatcher->AddListener(ShooterUIPresenter::USE_BALL_BOOSTER, this, &ShooterPresenter::UpdateTrajectoryBoosterColor);
    _Dispatcher->AddListener(ShooterUIPresenter::USE_BALL_BOOSTER, this, &ShooterPresenter::SetPredictionBubbleBooster);
    _Dispatcher->AddListener(COLLISION_BUBBLE_WALL, this, &ShooterPresenter::ShowCollisionParticles);
    _Dispatcher->AddListener(OPEN_BICOLOR_POPUP, this, &ShooterPresenter::OpenBicolorPopup);
    _Dispatcher->AddListener(CLOSE_BICOLOR_POPUP, this, &ShooterPresenter::CloseBicolorPopup);
}

void ShooterPresenter::OnDisable() {
    if (_Dispatcher) {
        // Each removal has to name the same event and method as its counterpart in OnEnable. A new
        // listener there needs its line here, or it would stay registered while the presenter is
        // disabled.
        _Dispatcher->RemoveListener(ShooterGeneratorPresenter::GENERATE_SHOOT_BUBBLE, this, &ShooterPresenter::UpdateTrajectoryColor);
        _Dispatcher->RemoveListener(ShooterUIPresenter::EXCHANGE_BUBBLES, this, &ShooterPresenter::UpdateTrajectoryColor);
        _Dispatcher->RemoveListener(ShooterUIPresenter::USE_BALL_BOOSTER, this, &ShooterPresenter::UpdateTrajectoryBoosterColor);
        _Dispatcher->RemoveListener(ShooterUIPresenter::USE_BALL_BOOSTER, this, &ShooterPresenter::SetPredictionBubbleBooster);
        _Dispatcher->RemoveListener(COLLISION_BUBBLE_WALL, this, &ShooterPresenter::ShowCollisionParticles);
        _Dispatcher->RemoveListener(OPEN_BICOLOR_POPUP, this, &ShooterPresenter::OpenBicolorPopup);
        _Dispatcher->RemoveListener(CLOSE_BICOLOR_POPUP, this, &ShooterPresenter::CloseBicolorPopup);
    }
    Presenter::OnDisable();
}

void ShooterPresenter::Update() {
    const int frame = Engine::Time::frameCount();
    // The test is strictly greater: a clearing asked for in frame 100 is skipped by any Update
    // still running in frame 100 and done in the first one from frame 101 on. The value -1 means
    // that none is due.
    if (_clearShootingFrame >= 0 && frame > _clearShootingFrame) {
        _clearShootingFrame = -1;
        _isShooting = false;
        _isPausing = false;
    }
    if (_closeBicolorFrame >= 0 && frame > _closeBicolorFrame) {
        _closeBicolorFrame = -1;
        _isBicolorOpened = false;
    }
}

void ShooterPresenter::CloseBicolorPopup() {
    // The popup flag stays set for the rest of this frame, so the release that closes the popup is
    // not also taken as a shot.
    _closeBicolorFrame = Engine::Time::frameCount();
}

void ShooterPresenter::ShowCollisionParticles(Engine::Vector3 point) {
    if (_view) _view->ShowBubbleCollisionParticles(point);
}

void ShooterPresenter::ChangedState(State state) {
    switch (state) {
        case State::WaitFirstShoot:
            Show();
            _isShooting = false;
            _isPausing = false;
            UpdateTrajectoryColor();
            break;
        case State::WaitShoot:
            // Shooting is not allowed again at once: _isShooting stays true until a later frame,
            // so a release handled in this same frame cannot fire a second ball. The same delayed
            // step also lifts a pause.
            _clearShootingFrame = Engine::Time::frameCount();
            if (_Dispatcher)
                _Dispatcher->Invoke<std::string>(StateData::TUTORIAL_NOTICE, TUTORIAL_CHANGE_TO_WAIT);
            break;
        case State::Shoot:
            if (_view) _view->ResetPredictionBubble();
            // From here a release no longer fires, but aiming goes on: HandleTouchDown does not
            // look at this flag, so the next path can be previewed while the ball flies.
            _isShooting = true;
            break;
        case State::Pause:
            _isPausing = true;
            break;
        case State::GameOver:
            _isPausing = true;
            // Once the game is over the pointer may not move again, so the preview is taken down
            // here and not left to HandleUI.
            HidePreview();
            break;
        default:
            break;
    }
}

void ShooterPresenter::Show() {
    if (!_view || !_gameData) return;
    _view->InitializeView(_gameData->ShootGenerationPivot);
    // The view keeps this callback and it captures the presenter, so it may only run while the
    // presenter exists. Calling Show again replaces it.
    _view->SetActions([this](Engine::Vector2 pivot, Engine::Vector2 pointer, UiState uiState) {
        HandleUI(pivot, pointer, uiState);
    });
    _view->gameObject()->SetActive(true);
}

void ShooterPresenter::HidePrediction() {
    if (_view) _view->HidePredictionBubble();
    if (_Dispatcher) _Dispatcher->Invoke(HIDE_PREDICTION_BUBBLE);
}

void ShooterPresenter::HidePreview() {
    if (!_view) return;
    _view->HideTrajectory();
    _view->StopShootReadyParticles();
    HidePrediction();
}

bool ShooterPresenter::CheckIfCantShoot() const {
    const bool over = _StateData && _StateData->CurrentState() == State::GameOver;
    // Covers everything that stops aiming altogether. _isShooting is left out on purpose of the
    // rule that a flying ball blocks only the release.
    return _isPausing || (_gameData && _gameData->IsExchangingBubbles) || _isBicolorOpened || over;
}

bool ShooterPresenter::CheckIfCanShootTutorial(Engine::Vector2 mousePos) const {
    if (!_gameData || !_gameData->IsTutorial) return true;
    if (_blockForTutorial) return false;
    const Engine::Rect area = _gameData->TutorialShootRect;
    // An area without size means that the tutorial sets no limit, so the whole field may be aimed
    // at. This has to be tested first, because InsideScreenRect treats an empty rectangle as
    // containing nothing.
    if (area.width <= 0 || area.height <= 0) return true;
    return CheckIfMouseIsInsideRectTransformTutorial(area, mousePos);
}

namespace {

// The pointer's screen point through the main camera: the rectangles of the screen's panels are
// in screen pixels.
bool InsideScreenRect(Engine::Rect rect, Engine::Vector2 world) {
    const Engine::Camera* camera = Engine::Camera::main();
    // A panel whose rectangle has no size yet contains no point and so blocks no aim. The same
    // answer is given when there is no main camera to convert with.
    if (!camera || rect.width <= 0 || rect.height <= 0) return false;
    const Engine::Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
    return rect.Contains({screen.x, screen.y});
}

}  // namespace

bool ShooterPresenter::CheckIfMouseIsInsideHUDPanel(Engine::Vector2 mousePos) const {
    return _gameData && InsideScreenRect(_gameData->HudPanelRect, mousePos);
}

bool ShooterPresenter::CheckIfMouseIsInsideShooterPanel(Engine::Vector2 mousePos) const {
    return _gameData && InsideScreenRect(_gameData->ShooterUIArea, mousePos);
}

bool ShooterPresenter::CheckIfMouseIsInsideRectTransformTutorial(Engine::Rect rect, Engine::Vector2 mousePos) const {
    return InsideScreenRect(rect, mousePos);
}

void ShooterPresenter::HandleUI(Engine::Vector2 pivot, Engine::Vector2 mousePos, UiState uiState) {
    if (!_view || !_bubbleData) return;
    // These cases take the preview down, so sliding a held press onto a panel cancels the drawing.
    // Releasing there does not shoot either, because the method returns before the release is
    // handled.
    if (CheckIfMouseIsInsideHUDPanel(mousePos) || CheckIfMouseIsInsideShooterPanel(mousePos) || _isPausing) {
        HidePreview();
        return;
    }
    // Unlike the case above, this leaves whatever is drawn in place; an open bicolor popup or a
    // running exchange only stops new input from being handled.
    if (CheckIfCantShoot()) return;
    if (_gameData->IsTutorial) {
        if (_blockForTutorial) return;
        // Outside the permitted area the preview is hidden, whereas a full tutorial block returns
        // just above without touching it.
        if (!CheckIfCanShootTutorial(mousePos)) {
            HidePreview();
            return;
        }
    }
    if (uiState == UiState::TouchUp)
        HandleTouchUp();
    else if (uiState == UiState::TouchDown)
        HandleTouchDown(pivot, mousePos);
}

void ShooterPresenter::HandleTouchDown(Engine::Vector2 pivot, Engine::Vector2 mousePos) {
    // Has to run first: besides the segments it sets _shootingTopWall and the centre of the bubble
    // that was hit, and both are used below to choose the cell.
    const std::vector<TrajectorySegment> segments = GenerateTrajectoryPoints(pivot, mousePos - pivot);
    BubbleShootData& shot = _bubbleData->ShootData();
    if (!segments.empty()) {
        shot._shootDirection = segments.front().end - segments.front().start;
        const Engine::Vector2 end = segments.back().end;
        // At the top wall there is no bubble to attach to, so the cell is looked up in the last
        // line. Otherwise it is found from the centre of the struck bubble and the point where the
        // ball's centre stops.
        const GridPlace cell = _shootingTopWall
                                   ? _bubbleData->GetBubblePositionInLastLine({end.x, end.y, 0})
                                   : _bubbleData->GetBubblePositionInGrid({position.x, position.y, 0}, {end.x, end.y, 0}, true);
        _view->SetPredictableBallPosition({cell.position.x, cell.position.y},
                                          [this](BubbleItem* bubble) { DoMovePredictableBall(bubble); });
    } else {
        // A zero direction marks the aim as invalid, and HandleTouchUp then ignores the release.
        // Without it, letting go would fire along the last valid path.
        shot._shootDirection = {};
        HidePrediction();
    }
    DrawTrajectory(segments);
}

void ShooterPresenter::HandleTouchUp() {
    BubbleShootData& shot = _bubbleData->ShootData();
    // No usable direction is stored, either because nothing was aimed or because the last aim gave
    // no path.
    if (Engine::Vector2::Dot(shot._shootDirection, shot._shootDirection) < 1e-10f) return;
    _view->HideTrajectory();
    _view->StopShootReadyParticles();
    if (!_isShooting) {
        // Copied before the shot starts, because the generator puts the next ball's colour and
        // object into ShootData when the Shoot state arrives.
        _bubbleData->LastBubbleShootData() = shot;
        if (auto* states = dynamic_cast<StateData*>(_StateData)) states->ShootBubble();
    }
    HidePrediction();
}

std::vector<TrajectorySegment> ShooterPresenter::GenerateTrajectoryPoints(Engine::Vector2 pivot,
                                                                           Engine::Vector2 direction) {
    std::vector<TrajectorySegment> segments;
    // Reset on every call, so that an earlier aim at the top wall does not decide the cell for
    // this one.
    _shootingTopWall = false;
    if (!_view || !_bubbleData) return segments;
    PhysicsLayers::Name();
    // The mask is inverted: the cast hits everything except the shooter's own ball, which would
    // block the path at its start, and the game-over layer.
    const int mask = ~Engine::LayerMask::GetMask({PhysicsLayers::SHOOTER_BALL, PhysicsLayers::GAME_OVER});
    const int bubbleLayer = Engine::LayerMask::NameToLayer(PhysicsLayers::BUBBLE);
    const float radius = _bubbleData->RadiusShotBall();
    const float heightLimit = _view->TrajectoryHeightLimit().y;
    direction = Normalized(direction);
    Engine::Vector2 start = pivot + direction * BubbleData::Radius;
    for (int i = 0; i < _view->TrajectoryBounces(); ++i) {
        const Engine::RaycastHit2D hit =
            Engine::Physics2D::CircleCast(start, radius, direction, Engine::Physics2D::INFINITY_DISTANCE, mask);
        // With nothing in the way the path ends here, and the segments found so far are kept.
        if (!hit) break;
        // Contact at or below the height limit ends the path. On the first cast this leaves no
        // segments at all, so the aim cannot be fired.
        if (hit.point.y <= heightLimit) break;
        direction = Normalized(direction);
        Engine::GameObject* object = hit.collider->gameObject();
        const bool bubble = object->layer() == bubbleLayer;
        // The value is the angle between the wall's normal and the reversed aim, 0 when the ball
        // meets the wall head-on. With a side wall and an aim 10 degrees above the horizontal,
        // Angle gives 170 and 180 - 170 = 10, which is within the default 15, so there is no path.
        // Bubbles are exempt, and so are later bounces.
        if (i == 0 && 180 - Angle(hit.normal, direction) <= _view->MinTrajectoryAngle() && !bubble) break;
        if (bubble) {
            const Engine::Vector3 centre = object->transform()->position();
            // Kept in a member because HandleTouchDown needs the struck bubble's centre to find
            // the neighbouring cell.
            position = {centre.x, centre.y};
        }
        // The cast reports the point of contact, but the path follows the ball's centre, one
        // radius away along the normal. For a wall at x = 3 with normal (-1, 0) and a radius of
        // 0.25, the centre stops at x = 2.75.
        const Engine::Vector2 centre = hit.point + hit.normal * radius;
        segments.push_back({start, centre});
        if (bubble) break;
        // The ball stays at the top wall, so the path ends there; any other surface that is not a
        // bubble reflects it.
        if (object->CompareTag(PhysicsLayers::TOP_WALL_TAG)) {
            _shootingTopWall = true;
            break;
        }
        direction = Reflect(direction, hit.normal);
        // Starting 0.01 units along the new direction keeps the next cast from beginning in
        // contact with the wall just left.
        start = centre + direction * ShooterView::LINE_DRAW_OFFSET;
    }
    return segments;
}

bool ShooterPresenter::CheckStartTrajectoryHigh(Engine::Vector2 hitPosition) const {
    // True when the point is at or below the limit, the same comparison that ends a path in
    // GenerateTrajectoryPoints.
    return _view && hitPosition.y <= _view->TrajectoryHeightLimit().y;
}

void ShooterPresenter::DrawTrajectory(const std::vector<TrajectorySegment>& segments) {
    if (!_view) return;
    if (!segments.empty()) {
        // The particles follow the first segment, the direction in which the ball leaves, and not
        // the part after a bounce.
        const Engine::Vector2 d = segments.front().end - segments.front().start;
        _view->ShowShootReadyParticles({d.x, d.y, 0});
    } else {
        _view->SetEnableShootReadyParticles(false);
    }
    const auto& lines = _view->TrajectoryLines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Engine::LineRenderer* line = lines[i].Get();
        if (!line) continue;
        // The path can have fewer segments than there are lines. The lines left over keep their
        // old points but are hidden below, so a bounce from the previous frame does not stay on
        // screen.
        if (i < segments.size()) {
            line->SetPositionCount(2);
            line->SetPosition(0, {segments[i].start.x, segments[i].start.y, 0});
            line->SetPosition(1, {segments[i].end.x, segments[i].end.y, 0});
        }
        SetActive(line, i < segments.size());
    }
}

void ShooterPresenter::UpdateTrajectoryColor() {
    if (!_view || !_bubbleData) return;
    // A type for which no colour is found leaves the lines in their previous colour.
    if (const Engine::Color* color = _bubbleData->GetBubbleColor(_bubbleData->ShootData()._type))
        _view->SetTrajectoryColor(*color);
}

void ShooterPresenter::UpdateTrajectoryBoosterColor(BoosterId boosterId) {
    if (!_view || !_boosterData) return;
    const BoosterDataItem item = _boosterData->GetBoosterData(boosterId);
    if (boosterId == BoosterId::Bicolor) {
        if (item.OriginalColorData && item.SubColorData)
            _view->SetTrajectoryBiColor(item.OriginalColorData->Color, item.SubColorData->Color);
        // Bicolor ends here even when one of its colours is missing; it does not fall back to the
        // gradient used for the other boosters.
        return;
    }
    if (!item.BoosterData) return;
    const auto& keys = item.BoosterData->TrialGradient.colorKeys();
    // Only the first key of the booster's gradient is used, as one flat colour for all lines; an
    // empty gradient changes nothing.
    if (!keys.empty()) _view->SetTrajectoryColor(keys.front().color);
}

void ShooterPresenter::SetPredictionBubbleBooster(BoosterId boosterId) {
    if (_view && _boosterData) _view->SetPredictionBubbleBooster(_boosterData->GetBoosterData(boosterId));
}

void ShooterPresenter::DoMovePredictableBall(BubbleItem* bubble) {
    if (_Dispatcher) _Dispatcher->Invoke(MOVE_PREDICTION_BUBBLE, BubbleNotice{bubble});
}

// ---- templates

Engine::Template ShooterView::PlaceholderTemplate() {
    return Engine::Template("Shooter", [](Engine::GameObject& root) {
        // The root stays inactive while the references are filled in and is switched on last.
        // Awake reads the line template and the particles, so these must be set before it runs.
        root.SetActive(false);
        auto* view = root.AddComponent<ShooterView>();
        // White lines, tinted by the ball's colour while aiming.
        view->_trajectoryTemplate = Engine::Template("Trajectory", [](Engine::GameObject& line) {
            auto* renderer = line.AddComponent<Engine::LineRenderer>();
            renderer->startWidth = renderer->endWidth = 0.08f;
            renderer->SetSortingOrder(3);
        });
        view->_trajectoryParent = Engine::GameObject::Create("Trajectory", root.transform())->transform();
        // The height limit is made a child of this pivot, so it moves along when InitializeView
        // places the pivot at the shooter's position. The particle references stay empty here,
        // which the view allows by testing each one before use.
        Engine::GameObject* pivot = Engine::GameObject::Create("Shooter pivot", root.transform());
        view->_shooterPivot = pivot->transform();
        // A preview never bends below the shooter.
        view->_trajectoryHeightLimit = Engine::GameObject::Create("Height limit", pivot->transform())->transform();
        Engine::GameObject* preview = Engine::Instantiate(BubbleItem::PlaceholderTemplate(true), root.transform());
        preview->SetTag(BubblesPanelPresenter::PLAYER_TAG);
        view->_predictionBubble = preview->GetComponent<BubbleItem>();
        root.SetActive(true);
    }, false);
}

Engine::Template ShooterPresenter::PlaceholderTemplate() {
    return Kits::Presenter::PresenterOver<ShooterPresenter>("ShooterPresenter", ShooterView::PlaceholderTemplate(), false);
}

}  // namespace Bubble
