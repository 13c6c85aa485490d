#pragma once

#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Games/BrickBreaker/Main.h"
#include "Games/Kits/Presenter/StateMachine.h"

namespace Engine {
class RectTransform;
}

namespace BrickBreaker {

// The match model: the score, the volley's direction and the next launch point.
class GameData : public Engine::Behaviour, public IModel, public Kits::Presenter::IMatchScore {
public:
    static constexpr const char* VIBRATION_PREF = "BRICKBREAKER_Vibration";
    static constexpr float LIMIT_POSITION_Y = -9.3f;

    ModelsId GetId() const override { return ModelsId::GameData; }
    void SetData(VEDErire::Dispatcher* dispatcher, DataModels*) override { _dispatcher = dispatcher; }
    int PlatformScore() const override { return _totalScore; }
    // The game has no tutorial mode of its own: a tutorial scene is told by its manager.
    bool PlatformTutorial() const override { return false; }

    int TotalScore() const { return _totalScore; }
    void SetTotalScore(int score) { _totalScore = score; }
    Engine::Vector3 ShootDirection() const { return _shootDirection; }
    void SetShootDirection(Engine::Vector3 direction) { _shootDirection = direction; }
    Engine::Vector3 FirstFinishedBallPosition() const { return _firstFinishedBallPosition; }
    void SetFirstFinishedBallPosition(Engine::Vector3 position) { _firstFinishedBallPosition = position; }

    // One more point; the HUD hears of the new total.
    void IncreaseScore();
    // Rows 1 to 3 have their number, later ones 2 x row - 3.
    static int GetHealthByRowIndex(int rowIndex);
    static bool IsVibrationActive();

    Engine::Ref<Engine::RectTransform> _hudPanelRect;
    std::function<void(int)> _increaseScore;

private:
    Engine::Vector3 _shootDirection;
    Engine::Vector3 _firstFinishedBallPosition;
    int _totalScore = 0;
    VEDErire::Dispatcher* _dispatcher = nullptr;
};

}  // namespace BrickBreaker
