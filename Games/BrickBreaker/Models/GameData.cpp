/*
 * Counts points and passes each new total to a listener, and answers the row health and vibration
 * lookups.
 */
#include "Games/BrickBreaker/Models/GameData.h"

#include <limits>

#include "Engine/Storage/Preferences.h"

namespace BrickBreaker {

void GameData::IncreaseScore() {
    // Restarts at 0 at the largest int, because signed overflow is undefined.
    _totalScore = _totalScore == std::numeric_limits<int>::max() ? 0 : _totalScore + 1;
    if (_increaseScore) _increaseScore(_totalScore);
}

int GameData::GetHealthByRowIndex(int rowIndex) {
    // Row 3 gives 3, row 4 gives 5 and row 5 gives 7.
    return rowIndex < 4 ? rowIndex : 2 * rowIndex - 3;
}

bool GameData::IsVibrationActive() {
    return Engine::Preferences::GetInt(VIBRATION_PREF, 1) == 1;
}

}  // namespace BrickBreaker
