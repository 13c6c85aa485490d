#pragma once

#include <string>

#include "Games/Kits/GamePlatform.h"

namespace Solitaire {

// The match's analytics record: what the player did, sent as the properties of
// "GameplaySolitaire" when the result is sent. One per match, made at the set-up.
class GameplayInfo {
public:
    GameplayInfo() { Reset(); }

    void Reset();

    void SetMatchID(std::string id) { _matchID = std::move(id); }
    void SetTournamentID(std::string id) { _tournamentID = std::move(id); }
    void SetPlayerID(std::string id) { _playerID = std::move(id); }
    void SetScore(int score) { _score = score; }
    void SetMatchEndedButton(std::string value) { _matchEndedButton = std::move(value); }
    void SetTime(std::string time) { _time = std::move(time); }
    void SetTimeBonus(int bonus) { _timeBonus = bonus; }
    void SetSaveAces(int aces) { _saveAces = aces; }
    void AddReturnButtonCount() { ++_returnButtonCount; }
    void AddPauseClick() { ++_pauseClicks; }

    const std::string& MatchEndedButton() const { return _matchEndedButton; }
    int Score() const { return _score; }

    // The ten keys in their fixed order; counts and scores as whole numbers.
    Kits::EventProperties GetDictionary() const;

private:
    std::string _matchID;
    std::string _tournamentID;
    std::string _playerID;
    int _score = 0;
    std::string _matchEndedButton;
    std::string _time;
    int _returnButtonCount = 0;
    int _timeBonus = 0;
    int _saveAces = 0;
    int _pauseClicks = 0;
};

}  // namespace Solitaire
