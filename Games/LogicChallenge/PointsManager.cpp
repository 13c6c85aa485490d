/*
 * Keeps the running match score and reports every change to the controller for display and to the
 * mini-game sequence for its result list. Each answer reads the clock through the manager root;
 * without one the time bonus is 0 and no result is recorded. AddPoints is where the total changes
 * during play, and it also passes the new total on for saving.
 */
#include "Games/LogicChallenge/PointsManager.h"

#include <algorithm>
#include <cmath>

#include "Games/LogicChallenge/GameController.h"
#include "Games/LogicChallenge/ManagerController.h"
#include "Games/LogicChallenge/MinigameManager.h"
#include "Games/LogicChallenge/SaveManager.h"
#include "Games/LogicChallenge/ZuvFunctions.h"

namespace Logic {

namespace {

MinigameManager* Sequence() {
    ManagerController* root = ManagerController::Instance();
    return root ? root->MinigameManager() : nullptr;
}

}  // namespace

// Rounds down: 7.258 seconds give 725.8 and so 725 points.
int PointsManager::TimeBonusOf(float secondsLeft) {
    return static_cast<int>(std::floor(secondsLeft * 100.0f));
}

int PointsManager::CalculateTimeBonusPoints() const {
    const MinigameManager* sequence = Sequence();
    return sequence ? TimeBonusOf(sequence->GetRemainingMinigameTime()) : 0;
}

void PointsManager::CorrectAnswer() {
    const int base = _gameController ? _gameController->BasePoints() : 0;
    // Read before the multiplier rises, so the total and the recorded result use the same value.
    // With base 1000, multiplier 2 and 7.25 seconds left, the answer earns 2000 + 725 = 2725, and
    // the next one counts three times.
    const int m = _pointsMultiplier;
    const int bonus = CalculateTimeBonusPoints();
    _pointsBonus += bonus;
    AddPoints(base * m + bonus);
    ++_completedMinigames;
    ++_pointsMultiplier;
    if (_gameController) {
        _gameController->SetTimeBonusText(bonus);
        _gameController->DisplayCorrectResultSprite(_completedMinigames, _pointsMultiplier);
    }
    if (MinigameManager* sequence = Sequence())
        sequence->AddMinigameResultWon(sequence->GetRemainingMinigameTime(), base * m, bonus);
}

void PointsManager::IncorrectAnswer(bool isFinalBust) {
    _pointsMultiplier = std::max(_pointsMultiplier - 1, 1);
    if (_gameController) _gameController->DisplayIncorrectResultSprite(isFinalBust, _pointsMultiplier);
    if (MinigameManager* sequence = Sequence()) sequence->AddMinigameResultLost(sequence->GetRemainingMinigameTime());
}

void PointsManager::AddPoints(int points) {
    // A deduction stops at zero: 300 with -500 gives 0.
    _pointsBase = std::max(0, _pointsBase + points);
    if (_gameController) _gameController->AddPoints(points);
    ZuvFunctions::VedErireSaveCurrentScore(_pointsBase);
}

void PointsManager::EndMinigame() {
    ManagerController* root = ManagerController::Instance();
    SaveManager* save = root ? root->SaveManager() : nullptr;
    // An equal score is not written again.
    if (!save || _pointsBase <= save->BestPoints) return;
    save->BestPoints = _pointsBase;
    save->Save();
}

void PointsManager::ResetPoints() {
    _completedMinigames = 0;
    _pointsBase = 0;
    _pointsBonus = 0;
    _pointsMultiplier = 1;
}

}  // namespace Logic
