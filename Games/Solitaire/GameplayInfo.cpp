/*
 * Clears the match record and turns it into the named properties of the analytics event.
 */
#include "Games/Solitaire/GameplayInfo.h"

namespace Solitaire {

void GameplayInfo::Reset() {
    _score = _returnButtonCount = _timeBonus = _saveAces = _pauseClicks = 0;
    _matchID.clear();
    _tournamentID.clear();
    _playerID.clear();
    _time.clear();
    // The one text that does not start empty: it reads "No" until SetMatchEndedButton puts another
    // value in.
    _matchEndedButton = "No";
}

Kits::EventProperties GameplayInfo::GetDictionary() const {
    return {{"MatchID", _matchID},
            {"TournamentID", _tournamentID},
            {"PlayerID", _playerID},
            {"Score", _score},
            {"MatchEndedButton", _matchEndedButton},
            {"Time", _time},
            {"ReturnButtonCount", _returnButtonCount},
            {"TimeBonus", _timeBonus},
            {"SaveAces", _saveAces},
            {"PauseButton", _pauseClicks}};
}

}  // namespace Solitaire
