#include "Games/Solitaire/GameplayInfo.h"

namespace Solitaire {

void GameplayInfo::Reset() {
    _score = _returnButtonCount = _timeBonus = _saveAces = _pauseClicks = 0;
    _matchID.clear();
    _tournamentID.clear();
    _playerID.clear();
    _time.clear();
    _matchEndedButton = "No";
}

Kits::EventProperties GameplayInfo::GetDictionary() const {
    return {{"MatchID", _matchID},
            {"TournamentID", _tournamentID},
            {"PlayerID", _playerID},
            {"Score", std::to_string(_score)},
            {"MatchEndedButton", _matchEndedButton},
            {"Time", _time},
            {"ReturnButtonCount", std::to_string(_returnButtonCount)},
            {"TimeBonus", std::to_string(_timeBonus)},
            {"SaveAces", std::to_string(_saveAces)},
            {"PauseButton", std::to_string(_pauseClicks)}};
}

}  // namespace Solitaire
