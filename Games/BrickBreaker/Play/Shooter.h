#pragma once

#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Games/BrickBreaker/Main.h"

namespace Engine {
class LineRenderer;
}

namespace BrickBreaker {

class GameData;

// The aim line from the launch point, and the pointer read as a drag while play allows it.
class ShooterView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::LineRenderer> _lineRenderer;
    Engine::Color _correctLineColor{1, 1, 1, 0.9f};
    Engine::Color _wrongLineColor{1, 0.3f, 0.3f, 0.9f};

    void Update() override;

    void SetActions(std::function<void(Engine::Vector3)> startDrag, std::function<void(Engine::Vector3)> continueDrag,
                    std::function<void()> endDrag) {
        _startDrag = std::move(startDrag);
        _continueDrag = std::move(continueDrag);
        _endDrag = std::move(endDrag);
    }
    void Show(Engine::Vector3 startPosition);
    void Hide();
    void ResetPosition();
    void SetLinePosition(Engine::Vector3 position);
    void SetColorLine(Engine::Color color);
    void SetCorrectColor(bool correct);
    void SetCanPlay(bool canPlay) { _canPlay = canPlay; }
    bool CanPlay() const { return _canPlay; }
    Engine::Vector3 WorldPosition() const { return _worldPosition; }

    static Engine::Template PlaceholderTemplate();

private:
    std::function<void(Engine::Vector3)> _startDrag;
    std::function<void(Engine::Vector3)> _continueDrag;
    std::function<void()> _endDrag;
    Engine::Vector3 _worldPosition;
    bool _canPlay = false;
};

// Turns a drag anywhere on the screen into the volley's direction: pulled back to aim, within
// 1.35 rad of straight up, with a little help near the side walls.
class ShooterPresenter : public Presenter {
public:
    static constexpr float LENGTH_FACTOR = 3.5f;
    static constexpr float MAX_CORRECT_SHOOT_ANGLE = 1.35f;
    static constexpr float MIN_X_AT_WALL = 0.1f;
    static constexpr float WALL_VIEWPORT_MARGIN = 0.05f;
    static constexpr float ALLOW_VERTICAL_X_AT_WALL = 0.02f;
    static constexpr float MIN_DRAG_DISTANCE = 0.5f;

    bool _pullToAim = true;

    void Awake() override;
    void ChangedState(State state) override;

    void AllowShoot(bool allowed);
    void StartDrag(Engine::Vector3 point);
    void ContinueDrag(Engine::Vector3 point);
    void EndDrag();
    // The aim of a drag `d` from the point where the finger went down, not yet normalised.
    Engine::Vector3 CalculateAimFromDrag(Engine::Vector3 d) const;
    bool IsNearSideWall(Engine::Vector3 point) const;
    float GetPreferredWallSign(Engine::Vector3 point) const;

    bool AllowedShoot() const { return _allowedShoot; }
    bool IsDragging() const { return _isDragging; }
    Engine::Vector3 Direction() const { return _direction; }
    ShooterView* View() const { return _view; }

    static Engine::Template PlaceholderTemplate();

private:
    static bool WithinAngle(Engine::Vector3 aim);
    void ClearDrag();

    ShooterView* _view = nullptr;
    GameData* _gameData = nullptr;
    Engine::Vector3 _startPosition;
    Engine::Vector3 _endPosition;
    Engine::Vector3 _direction;
    bool _allowedShoot = true;
    bool _isDragging = false;
};

}  // namespace BrickBreaker
