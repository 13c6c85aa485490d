/*
 * Gathers the values one match reports. The Set methods overwrite, so the last call before
 * GetDictionary wins, while the Add methods count upwards from the last Reset. The three ids and
 * the customize count have no getter of their own and come out through GetDictionary alone.
 */
#pragma once

#include <string>

#include "Games/Kits/GamePlatform.h"

namespace Sumtor {

// The match's analytics record, sent once as the properties of "GameplaySumtor". One per game
// scene: its counters cover a first-time player's tutorial too.
class GameplayInfo {
public:
    // Goes through Reset so that a new record and a cleared one start alike; the initializers
    // below would leave _matchEndedButton empty instead of "No".
    GameplayInfo() { Reset(); }

    // Also drops the three ids, so they must be set again after it.
    void Reset();

    void SetMatchID(std::string id) { _matchID = std::move(id); }
    void SetTournamentID(std::string id) { _tournamentID = std::move(id); }
    void SetPlayerID(std::string id) { _playerID = std::move(id); }
    void SetScore(int score) { _score = score; }
    void SetMatchEndedButton(std::string value) { _matchEndedButton = std::move(value); }
    void SetTime(std::string time) { _time = std::move(time); }
    void SetTimeBonus(int bonus) { _timeBonus = bonus; }
    void SetCompletedStacks(int stacks) { _completedStacks = stacks; }
    void AddCustomizeButton() { ++_customizeButton; }
    void AddReturnButtonCount() { ++_returnButtonCount; }
    void AddPauseClick() { ++_pauseClicks; }

    int Score() const { return _score; }
    int TimeBonus() const { return _timeBonus; }
    int CompletedStacks() const { return _completedStacks; }
    int ReturnButtonCount() const { return _returnButtonCount; }
    int PauseClicks() const { return _pauseClicks; }
    const std::string& Time() const { return _time; }
    const std::string& MatchEndedButton() const { return _matchEndedButton; }

    // The eleven keys in their fixed order.
    Kits::EventProperties GetDictionary() const;

private:
    std::string _matchID;
    std::string _tournamentID;
    std::string _playerID;
    int _score = 0;
    int _customizeButton = 0;
    std::string _matchEndedButton;
    std::string _time;
    int _returnButtonCount = 0;
    int _timeBonus = 0;
    int _completedStacks = 0;
    int _pauseClicks = 0;
};

}  // namespace Sumtor
