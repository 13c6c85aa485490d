#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Games/Bubble/Main.h"
#include "Games/Bubble/Models/BoosterId.h"

namespace Engine {
class LineRenderer;
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Bubble {

class BoosterData;
class BubbleData;
class BubbleItem;
class GameData;
struct BoosterDataItem;

enum class UiState { TouchDown = 0, TouchUp = 1, Nothing = 2 };

// One straight stretch of a trajectory preview, in world units.
struct TrajectorySegment {
    Engine::Vector2 start;
    Engine::Vector2 end;
    bool operator==(const TrajectorySegment&) const = default;
};

// Reads the primary pointer every frame and draws the trajectory lines, the shooter's particles
// and the preview bubble.
class ShooterView : public Engine::Behaviour {
public:
    using HandleUI = std::function<void(Engine::Vector2 pivot, Engine::Vector2 pointer, UiState state)>;

    static constexpr float LINE_DRAW_OFFSET = 0.01f;

    float _minTrajectoryAngle = 15;
    int _trajectoryBounces = 2;
    Engine::Ref<Engine::Transform> _trajectoryHeightLimit;
    Engine::Ref<Engine::Transform> _trajectoryParent;
    Engine::Template _trajectoryTemplate;
    Engine::Ref<Engine::ParticleSystem> _bubbleCollisionParticles;
    Engine::Ref<Engine::ParticleSystem> _shootReadyRingParticles;
    Engine::Ref<Engine::ParticleSystem> _shootReadyFireParticles;
    Engine::Ref<BubbleItem> _predictionBubble;
    Engine::Ref<Engine::Transform> _shooterPivot;

    void Awake() override;
    void Update() override;

    void InitializeView(Engine::Vector3 pivot);
    void SetActions(HandleUI handleUI) { _handleUI = std::move(handleUI); }
    void HideTrajectory();
    void HidePredictionBubble();
    void SetEnableShootReadyParticles(bool enabled);
    void ShowShootReadyParticles(Engine::Vector3 shootDirection);
    void StopShootReadyParticles();
    void ShowBubbleCollisionParticles(Engine::Vector3 collisionPosition);
    void SetTrajectoryColor(Engine::Color color);
    void SetTrajectoryBiColor(Engine::Color originalColor, Engine::Color subColor);
    // Only a bicolor or gold preview bubble is shown; the callback hears each move of it.
    void SetPredictableBallPosition(Engine::Vector2 bubblePosition,
                                    const std::function<void(BubbleItem*)>& doMovePredictableBall);
    void SetPredictionBubbleBooster(const BoosterDataItem& booster);
    void ResetPredictionBubble();

    const std::vector<Engine::Ref<Engine::LineRenderer>>& TrajectoryLines() const { return _trajectoryLines; }
    float MinTrajectoryAngle() const { return _minTrajectoryAngle; }
    int TrajectoryBounces() const { return _trajectoryBounces; }
    Engine::Vector2 TrajectoryHeightLimit() const;
    Engine::Vector3 ShooterPivot() const;

    // The shooter pivot, two line objects, the particles and a see-through preview bubble.
    static Engine::Template PlaceholderTemplate();

private:
    // One line object per segment, from the template, hidden.
    void MakeLines();

    HandleUI _handleUI;
    std::vector<Engine::Ref<Engine::LineRenderer>> _trajectoryLines;
    Engine::Vector3 _lastPositionPredictionBubble{};
    bool _made = false;
};

// The aim: while the pointer is held over the play area it previews the path of the ball, bounced
// by the side walls, and a release fires the ball along it.
class ShooterPresenter : public Presenter {
public:
    static constexpr const char* HIDE_PREDICTION_BUBBLE = "hidePredictionBubble";
    static constexpr const char* MOVE_PREDICTION_BUBBLE = "movePredictionBubble";
    static constexpr const char* COLLISION_BUBBLE_WALL = "collisionBubbleWall";
    static constexpr const char* OPEN_BICOLOR_POPUP = "openBicolorPopup";
    static constexpr const char* CLOSE_BICOLOR_POPUP = "closeBicolorPopup";
    static constexpr const char* TUTORIAL_CHANGE_TO_WAIT = "CHANGETOWAIT";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ChangedState(State state) override;

    void HandleUI(Engine::Vector2 pivot, Engine::Vector2 mousePos, UiState uiState);
    void HandleTouchDown(Engine::Vector2 pivot, Engine::Vector2 mousePos);
    void HandleTouchUp();
    // At most TrajectoryBounces segments; none when the aim is too flat into a wall.
    std::vector<TrajectorySegment> GenerateTrajectoryPoints(Engine::Vector2 pivot, Engine::Vector2 direction);
    void DrawTrajectory(const std::vector<TrajectorySegment>& segments);
    bool CheckIfCantShoot() const;
    // False when the tutorial forbids aiming at this pointer.
    bool CheckIfCanShootTutorial(Engine::Vector2 mousePos) const;
    bool CheckIfMouseIsInsideHUDPanel(Engine::Vector2 mousePos) const;
    bool CheckIfMouseIsInsideShooterPanel(Engine::Vector2 mousePos) const;
    bool CheckIfMouseIsInsideRectTransformTutorial(Engine::Rect rect, Engine::Vector2 mousePos) const;
    void UpdateTrajectoryColor();
    void UpdateTrajectoryBoosterColor(BoosterId boosterId);
    void SetPredictionBubbleBooster(BoosterId boosterId);
    void DoMovePredictableBall(BubbleItem* bubble);
    void OpenBicolorPopup() { _isBicolorOpened = true; }
    // Cleared one frame later.
    void CloseBicolorPopup();
    void Show();

    void BlockInputInTutorial(bool block) { _blockForTutorial = block; }
    void SetShootingState(bool shooting) { _isShooting = shooting; }
    void SetPausingState(bool pausing) { _isPausing = pausing; }
    bool CheckStartTrajectoryHigh(Engine::Vector2 hitPosition) const;

    bool IsBlockedForTutorial() const { return _blockForTutorial; }
    bool IsShooting() const { return _isShooting; }
    bool IsPausing() const { return _isPausing; }
    bool IsBicolorOpened() const { return _isBicolorOpened; }
    bool ShootingTopWall() const { return _shootingTopWall; }
    ShooterView* View() const { return _view; }

    bool _blockForTutorial = false;

    // The presenter over its view, as the composition root creates it.
    static Engine::Template PlaceholderTemplate();

private:
    void HidePreview();
    void HidePrediction();
    void ShowCollisionParticles(Engine::Vector3 point);

    ShooterView* _view = nullptr;
    GameData* _gameData = nullptr;
    BubbleData* _bubbleData = nullptr;
    BoosterData* _boosterData = nullptr;
    bool _isShooting = false;
    bool _isPausing = false;
    bool _isBicolorOpened = false;
    bool _shootingTopWall = false;
    Engine::Vector2 position{};
    // The frame in which a clearing one frame later was asked for; -1 when none is due.
    int _clearShootingFrame = -1;
    int _closeBicolorFrame = -1;
};

}  // namespace Bubble
