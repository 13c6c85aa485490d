#include "Games/Sumtor/GameplayInfo.h"

namespace Sumtor {

void GameplayInfo::Reset() {
    _matchID.clear();
    _tournamentID.clear();
    _playerID.clear();
    _score = 0;
    _customizeButton = 0;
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
        {"Score", std::to_string(_score)},
        {"CustomizeButton", std::to_string(_customizeButton)},
        {"MatchEndedButton", _matchEndedButton},
        {"Time", _time},
        {"ReturnButtonCount", std::to_string(_returnButtonCount)},
        {"TimeBonus", std::to_string(_timeBonus)},
        {"CompletedStacks", std::to_string(_completedStacks)},
        {"PauseButton", std::to_string(_pauseClicks)},
    };
}

}  // namespace Sumtor
