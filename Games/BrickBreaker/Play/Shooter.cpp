/*
 * Turns pointer movement into a volley's direction. While play is allowed, the view reads the
 * mouse or the first touch, turns it into a world point and passes it on through three callbacks
 * that the presenter installs when it wakes. The presenter keeps the drag's two ends, derives an
 * aim from their difference and sends back the line's tip and colour. On release, an aim within
 * the allowed angle is stored in the game data before the state model is told to shoot. State
 * changes open and close shooting, and each opening drops whatever drag was left.
 */
#include "Games/BrickBreaker/Play/Shooter.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/LineRenderer.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/EventSystem.h"
#include "Games/BrickBreaker/Models/GameData.h"
#include "Games/BrickBreaker/Models/StateData.h"

namespace BrickBreaker {

namespace {

float Length(Engine::Vector3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// A vector no longer than 0.00001 gives zero instead of a division by almost nothing, so the
// result is not always of unit length.
Engine::Vector3 Normalized(Engine::Vector3 v) {
    const float length = Length(v);
    return length <= 0.00001f ? Engine::Vector3{0, 0, 0} : Engine::Vector3{v.x / length, v.y / length, v.z / length};
}

// A fraction of the screen's width keeps the wall checks the same at any resolution: 270 pixels in
// on a screen 1080 wide gives 0.25. No camera or no width gives none, which also keeps the
// division from dividing by zero.
std::optional<float> ViewportX(Engine::Vector3 world) {
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera || camera->pixelWidth() <= 0) return std::nullopt;
    return camera->WorldToScreenPoint(world).x / static_cast<float>(camera->pixelWidth());
}

// Above the field's -100 and below the walls' 6, so the line shows over the field and passes
// behind the walls.
constexpr int LINE_ORDER = 4;

}  // namespace

// ---------------------------------------------------------------- view

void ShooterView::Update() {
    if (!_canPlay) return;
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return;
    Engine::Vector2 screen = Engine::Input::mousePosition();
    bool down = Engine::Input::GetMouseButtonDown(0);
    bool held = Engine::Input::GetMouseButton(0);
    bool up = Engine::Input::GetMouseButtonUp(0);
    // A touch replaces the mouse readings altogether. Whatever is neither the first nor the last
    // phase counts as held, so a finger resting still keeps its drag, and a cancelled touch ends
    // the drag just as a lifted one does.
    if (Engine::Input::touchCount() > 0) {
        const Engine::Touch touch = Engine::Input::GetTouch(0);
        screen = touch.position;
        down = touch.phase == Engine::TouchPhase::Began;
        up = touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled;
        held = !down && !up;
    }
    // A press taken by the UI over the field (the pause button) is not an aim.
    if (const Engine::EventSystem* events = Engine::EventSystem::current(); events && events->IsPressTakenByUI() && !up)
        return;
    // A release gets this far even when the UI has the press, so a drag already begun is still
    // ended.
    const Engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    _worldPosition = {world.x, world.y, world.z + 10};
    // At most one callback runs per frame. The press is tested first because a button that has
    // just gone down also reads as held, and that frame must start a drag, not continue one.
    if (down && _startDrag) _startDrag(_worldPosition);
    else if (held && _continueDrag) _continueDrag(_worldPosition);
    else if (up && _endDrag) _endDrag();
}

void ShooterView::Show(Engine::Vector3 startPosition) {
    gameObject()->SetActive(true);
    // Zero means "leave the line where it is"; the presenter passes it for the first shot.
    if (startPosition.x == 0 && startPosition.y == 0 && startPosition.z == 0) return;
    if (Engine::LineRenderer* line = _lineRenderer.Get()) line->transform()->SetPosition(startPosition);
}

void ShooterView::Hide() {
    gameObject()->SetActive(false);
}

void ShooterView::ResetPosition() {
    if (Engine::LineRenderer* line = _lineRenderer.Get()) {
        line->SetPosition(0, {0, 0, 0});
        line->SetPosition(1, {0, 0, 0});
    }
}

void ShooterView::SetLinePosition(Engine::Vector3 position) {
    if (Engine::LineRenderer* line = _lineRenderer.Get()) line->SetPosition(1, position);
}

void ShooterView::SetColorLine(Engine::Color color) {
    if (Engine::LineRenderer* line = _lineRenderer.Get()) line->colorGradient = Engine::Gradient(color, color);
}

void ShooterView::SetCorrectColor(bool correct) {
    SetColorLine(correct ? _correctLineColor : _wrongLineColor);
}

Engine::Template ShooterView::PlaceholderTemplate() {
    return Engine::Template("ShooterView", [](Engine::GameObject& root) {
        auto* view = root.AddComponent<ShooterView>();
        Engine::GameObject* lineObject = Engine::GameObject::Create("AimLine", root.transform());
        auto* line = lineObject->AddComponent<Engine::LineRenderer>();
        // With local points, Show can place the whole line by moving its transform, and
        // SetLinePosition takes the tip as an offset from the launch point.
        line->useWorldSpace = false;
        line->startWidth = line->endWidth = 0.08f;
        line->SetPositionCount(2);
        line->SetSortingOrder(LINE_ORDER);
        view->_lineRenderer = line;
        view->SetColorLine(view->_correctLineColor);
    });
}

// ---------------------------------------------------------------- presenter

void ShooterPresenter::Awake() {
    Presenter::Awake();
    _gameData = dynamic_cast<GameData*>(_GameData);
    _view = _viewObject ? _viewObject->GetComponent<ShooterView>() : nullptr;
    if (_view)
        _view->SetActions([this](Engine::Vector3 p) { StartDrag(p); }, [this](Engine::Vector3 p) { ContinueDrag(p); },
                          [this] { EndDrag(); });
}

void ShooterPresenter::ChangedState(State state) {
    switch (state) {
        case State::WaitFirstShoot:
            _startPosition = _endPosition = {};
            AllowShoot(true);
            if (_view) _view->Show({0, 0, 0});
            break;
        case State::WaitShoot:
            AllowShoot(true);
            if (_view && _gameData) _view->Show(_gameData->FirstFinishedBallPosition());
            break;
        // A drag in progress stays recorded here, but its handlers return early until the next
        // AllowShoot(true) clears it.
        case State::CheckCollision:
        case State::Pause:
            _allowedShoot = false;
            if (_view) _view->SetCanPlay(false);
            break;
        default:
            break;
    }
}

void ShooterPresenter::ClearDrag() {
    _startPosition = _endPosition = {};
    if (_view) _view->ResetPosition();
}

void ShooterPresenter::AllowShoot(bool allowed) {
    _allowedShoot = allowed;
    if (_view) _view->SetCanPlay(allowed);
    if (!allowed) return;
    _isDragging = false;
    ClearDrag();
}

void ShooterPresenter::StartDrag(Engine::Vector3 point) {
    if (!_allowedShoot) return;
    _startPosition = _endPosition = point;
    _isDragging = true;
}

// With x passed first, atan2 measures from straight up: {0, 1} gives 0, while {1, 0} gives about
// 1.57 and is refused, as is any downward aim.
bool ShooterPresenter::WithinAngle(Engine::Vector3 aim) {
    return std::fabs(std::atan2(aim.x, aim.y)) < MAX_CORRECT_SHOOT_ANGLE;
}

void ShooterPresenter::ContinueDrag(Engine::Vector3 point) {
    if (!_allowedShoot) return;
    // The pointer may already be down when shooting opens, with no press reported; the drag then
    // starts from where it is now.
    if (!_isDragging) {
        StartDrag(point);
        return;
    }
    const Engine::Vector3 d{point.x - _startPosition.x, point.y - _startPosition.y, point.z - _startPosition.z};
    const float length = Length(d);
    if (length < MIN_DRAG_DISTANCE) {
        if (_view) {
            _view->SetColorLine(_view->_wrongLineColor);
            _view->SetLinePosition({0, 0, 0});
        }
        // Bringing the pointer back near its start cancels the shot: after a pull of 2 and a
        // return to 0.3, both ends are equal, so EndDrag measures 0 and does not fire.
        _endPosition = _startPosition;
        return;
    }
    _endPosition = point;
    const Engine::Vector3 a = Normalized(CalculateAimFromDrag(d));
    if (!_view) return;
    _view->SetColorLine(WithinAngle(a) ? _view->_correctLineColor : _view->_wrongLineColor);
    // The line grows with the drag up to LENGTH_FACTOR: a pull of 2 draws 2 units, a pull of 5
    // draws 3.5. The length does not affect the shot, which takes only the unit direction.
    const float reach = std::min(length, LENGTH_FACTOR);
    _view->SetLinePosition({a.x * reach, a.y * reach, a.z * reach});
}

void ShooterPresenter::EndDrag() {
    if (!_allowedShoot || !_isDragging) return;
    _isDragging = false;
    // The release brings no point of its own, so the end is the last one ContinueDrag kept.
    const Engine::Vector3 d{_endPosition.x - _startPosition.x, _endPosition.y - _startPosition.y,
                            _endPosition.z - _startPosition.z};
    if (Length(d) >= MIN_DRAG_DISTANCE) {
        const Engine::Vector3 a = Normalized(CalculateAimFromDrag(d));
        _direction = a;
        if (WithinAngle(a)) {
            if (_view) {
                _view->SetCanPlay(false);
                _view->Hide();
            }
            if (_gameData) _gameData->SetShootDirection(a);
            if (auto* states = dynamic_cast<StateData*>(_StateData)) states->ShootBall();
        }
    }
    ClearDrag();
}

Engine::Vector3 ShooterPresenter::CalculateAimFromDrag(Engine::Vector3 d) const {
    if (d.x * d.x + d.y * d.y + d.z * d.z < 0.000001f) return {0, 1, 0};
    const Engine::Vector3 n = Normalized(d);
    const bool near = IsNearSideWall(_startPosition);
    // Near a wall an almost vertical drag snaps to straight up: {0.02, -2} has an n.x of about
    // 0.01, under the 0.02 limit.
    if (near && std::fabs(n.x) <= ALLOW_VERTICAL_X_AT_WALL) return {0, 1, 0};
    // Only a downward drag is reversed, so pulling back and pushing forward both aim up the field.
    Engine::Vector3 a = (n.y < 0 && _pullToAim) ? Engine::Vector3{-n.x, -n.y, -n.z} : n;
    if (!near) return a;
    float sign = 0;
    if (std::fabs(d.x) > 0.000001f) {
        const float x = (_pullToAim && d.y < 0) ? -d.x : d.x;
        sign = x >= 0 ? 1.f : -1.f;
    } else {
        sign = GetPreferredWallSign(_startPosition);
    }
    // A slight slant near a wall is widened to a minimum: a drag of {0.1, -2} has an n.x of about
    // 0.05 and aims at {-0.05, 1}, so a.x becomes -0.1. The sideways direction is kept, and the
    // result is normalised again because x has changed.
    if (std::fabs(n.x) < MIN_X_AT_WALL && a.x != 0) a.x = sign * MIN_X_AT_WALL;
    return Normalized(a);
}

// The point tested is where the finger went down, not where the balls start. Without a viewport
// reading there is no wall help.
bool ShooterPresenter::IsNearSideWall(Engine::Vector3 point) const {
    const std::optional<float> x = ViewportX(point);
    if (!x) return false;
    return *x >= 1 - WALL_VIEWPORT_MARGIN || *x <= WALL_VIEWPORT_MARGIN;
}

float ShooterPresenter::GetPreferredWallSign(Engine::Vector3 point) const {
    const std::optional<float> x = ViewportX(point);
    if (!x) return 1;
    return *x <= 0.5f ? 1.f : -1.f;
}

Engine::Template ShooterPresenter::PlaceholderTemplate() {
    return Engine::Template("ShooterPresenter", [](Engine::GameObject& root) {
        Engine::GameObject* view = Engine::Instantiate(ShooterView::PlaceholderTemplate(), root.transform());
        // The root is switched off while the presenter is added, so that _viewObject is set before
        // Awake looks for the view on it.
        root.SetActive(false);
        root.AddComponent<ShooterPresenter>()->_viewObject = view;
        root.SetActive(true);
    });
}

}  // namespace BrickBreaker
