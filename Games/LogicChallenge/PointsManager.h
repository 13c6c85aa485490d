#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Games/LogicChallenge/GameController.h"

namespace Logic {


// The match score: a correct answer earns the base points times the multiplier plus a point per
// hundredth of a second left on the mini-game clock; the multiplier rises with every correct
// answer and falls (not below 1) with every wrong one or time-out.
class PointsManager : public Engine::Behaviour {
public:
    void SetGameController(GameController* controller) { _gameController = controller; }
    GameController* GetGameController() const { return _gameController.Get(); }

    void CorrectAnswer();
    void IncorrectAnswer(bool isFinalBust);
    int CalculateTimeBonusPoints() const;
    // The bonus of a clock value: the whole hundredths, in single precision.
    static int TimeBonusOf(float secondsLeft);
    void AddPoints(int points);
    // Keeps a new best score on the device.
    void EndMinigame();
    void ResetPoints();

    int GetTotalPoints() const { return _pointsBase; }
    int GetComboPoints() const { return _pointsBonus; }
    int Multiplier() const { return _pointsMultiplier; }
    int CompletedMinigames() const { return _completedMinigames; }

private:
    Engine::Ref<GameController> _gameController;
    int _completedMinigames = 0;
    int _pointsBase = 0;
    int _pointsBonus = 0;
    int _pointsMultiplier = 1;
};

}  // namespace Logic
