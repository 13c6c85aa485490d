/*
 * Keeps the running points of a match and, apart from them, the figures reported when it ends.
 * Score adds its categories up on request and stores no total. GameplayInfo collects counters and
 * final values through its setters, and GetDictionary turns them into event properties; nothing
 * here copies one into the other, so the caller has to do that.
 */
#pragma once

#include <string>

#include "Games/Kits/GamePlatform.h"

namespace Bingo {

// The match's points by category and the counts behind them; the total is their sum.
struct Score {
    // Only these seven point fields enter the total.
    int correctMarkPoints = 0;
    int speedBonificationsPoints = 0;
    int bingoPoints = 0;
    int multiPoints = 0;
    int doublePoints = 0;
    int penaltyPoints = 0;
    int bonusTimePoints = 0;
    // The counts do not change the total, so whoever raises one must also add its points.
    int totalBingos = 0;
    int correctMark = 0;
    int speedBonifications = 0;
    int multi = 0;
    int doubleBonifications = 0;
    int penalties = 0;

    // Penalties are added like the rest, so they lower the total only when stored as negative:
    // 1000 for marks, 200 for bingos and -50 in penalties give 1150.
    int GetTotalScore() const {
        return correctMarkPoints + speedBonificationsPoints + bingoPoints + multiPoints + doublePoints +
               penaltyPoints + bonusTimePoints;
    }
};

// The end-of-match analytics record "GameplayBingo".
class GameplayInfo {
public:
    static constexpr const char* EVENT_NAME = "GameplayBingo";

    void AddCountX2() { ++_countX2; }
    void AddCountBingoButton() { ++_countBingoButton; }
    void AddCountGoldBall() { ++_countGoldBall; }
    void AddCountFreeMark() { ++_countFreeMark; }
    void AddCountGGMark() { ++_countGGMark; }
    void AddPauseClick() { ++_pauseButtonClicks; }
    void SetMatchID(std::string id) { _matchID = std::move(id); }
    void SetTournamentID(std::string id) { _tournamentID = std::move(id); }
    void SetPlayerID(std::string id) { _playerID = std::move(id); }
    // The setters replace the earlier value, while the Add methods above count up by one per call.
    void SetScore(int value) { _score = value; }
    void SetScoreSpeedBonus(int value) { _scoreSpeedBonus = value; }
    void SetScoreMultibingo(int value) { _scoreMultibingo = value; }
    void SetScoreBonusX2(int value) { _scoreBonusX2 = value; }
    void SetBonusTime(int value) { _scoreBonusTime = value; }
    // Clears the three ids along with the counters, so they must be set again before the next
    // event.
    void Reset() { *this = GameplayInfo{}; }

    // The event's properties in their sent order.
    Kits::EventProperties GetDictionary() const {
        return {{"MatchID", _matchID},
                {"TournamentID", _tournamentID},
                {"PlayerID", _playerID},
                {"CountGGMark", _countGGMark},
                {"CountX2", _countX2},
                {"CountGoldBall", _countGoldBall},
                {"CountFreeMark", _countFreeMark},
                {"CountBingoButton", _countBingoButton},
                {"Score", _score},
                {"ScoreSpeedBonus", _scoreSpeedBonus},
                {"ScoreMultibingo", _scoreMultibingo},
                {"ScoreBonusX2", _scoreBonusX2},
                {"TimeBonus", _scoreBonusTime},
                {"PauseButton", _pauseButtonClicks}};
    }

private:
    std::string _matchID, _tournamentID, _playerID;
    int _countGGMark = 0, _countX2 = 0, _countGoldBall = 0, _countFreeMark = 0, _countBingoButton = 0;
    int _score = 0, _scoreSpeedBonus = 0, _scoreMultibingo = 0, _scoreBonusX2 = 0, _scoreBonusTime = 0;
    int _pauseButtonClicks = 0;
};

}  // namespace Bingo
