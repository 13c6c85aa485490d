/*
 * Clears the record to a fresh match's values and turns its fields into named event properties,
 * copying them as they stand at the moment of the call.
 */
#include "Games/Sumtor/GameplayInfo.h"

namespace Sumtor {

void GameplayInfo::Reset() {
    _matchID.clear();
    _tournamentID.clear();
    _playerID.clear();
    _score = 0;
    _customizeButton = 0;
    // The one text that does not restart empty, so an untouched record reports "No".
    _matchEndedButton = "No";
    _time.clear();
    _returnButtonCount = 0;
    _timeBonus = 0;
    _completedStacks = 0;
    _pauseClicks = 0;
}

Kits::EventProperties GameplayInfo::GetDictionary() const {
    return {
        {"MatchID", _matchID},
        {"TournamentID", _tournamentID},
        {"PlayerID", _playerID},
        {"Score", _score},
        {"CustomizeButton", _customizeButton},
        {"MatchEndedButton", _matchEndedButton},
        {"Time", _time},
        {"ReturnButtonCount", _returnButtonCount},
        {"TimeBonus", _timeBonus},
        {"CompletedStacks", _completedStacks},
        {"PauseButton", _pauseClicks},
    };
}

}  // namespace Sumtor
