#pragma once

#include <functional>
#include <string_view>

#include "Engine/Codec/JsonRecord.h"
#include "Games/Bubble/Models/BubbleColor.h"

namespace Bubble {

// The values a bubble match is scored and played with.
struct GameDataConfig {
    int BubbleValue = 10;
    int UnconnectedBubbleValue = 10;
    int BicolorBubbleValue = 100;
    int GoldBubbleValue = 25;
    int FailBubbleValue = -25;
    int BonusTimePerSecond = 200;
    int BubblesWithNoIncrease = 3;
    int TotalBubblesWinCombo = 7;
    int ScoreBubbleWinCombo = 100;
    float InitialShooterBallStrength = 20.0f;
    float ShooterBallStrength = 26.0f;
    int AmountMinLines = 4;
    int TotalNewLines = 3;
    int InitialLoadedLines = 8;
    int RingsAffectedByShoot = 3;
    float RingsTimeDelay = 0.01f;
    int AmountLinesTranspassedBySupersonic = 3;

    ZUV_RECORD(GameDataConfig, BubbleValue, UnconnectedBubbleValue, BicolorBubbleValue, GoldBubbleValue,
               FailBubbleValue, BonusTimePerSecond, BubblesWithNoIncrease, TotalBubblesWinCombo,
               ScoreBubbleWinCombo, InitialShooterBallStrength, ShooterBallStrength, AmountMinLines, TotalNewLines,
               InitialLoadedLines, RingsAffectedByShoot, RingsTimeDelay, AmountLinesTranspassedBySupersonic)
};

enum class ExplodedBubbleType {
    Default = 0,
    Unnconected = 1,
    Gold = 2,
    Bicolor = 3,
};

// The running score of one match and its parts. The total never falls below 0; the parts are
// summed without that floor.
class MatchScore {
public:
    static constexpr const char* DOUBLE_COLOR_BONUS = "doubleColorBonus";
    static constexpr const char* COLOR_BONUS = "colorBonus";

    using Notice = std::function<void(std::string_view name)>;

    explicit MatchScore(GameDataConfig config = {}, Notice notice = {});

    const GameDataConfig& Config() const { return _data; }

    // Told the new total after every change.
    void SetActions(std::function<void(int)> increaseScore) { _increaseScore = std::move(increaseScore); }

    void IncreaseScore(int value) { Change(value); }
    void RescuedAnimal(int valueAnimal) { Change(valueAnimal); }

    // Once per shot, before its bubbles are scored: the sizes and colours of the one or two
    // clusters it explodes.
    void SetInfoCombo(int explodedComboBubblesFirst, BubbleColor firstColorCombo, int explodedComboBubblesSecond,
                      BubbleColor secondColorCombo);
    // Once per bubble the shot removes; answers that bubble's score.
    int ExplodedBubble(ExplodedBubbleType type, bool x2Booster);
    void ResetExplodedBubbles() { _counterExplodedBubble = 0; }
    // A shot that explodes nothing; answers the penalty.
    int FailBubble();
    // Every animal is freed with the seconds left; answers the bonus.
    int AllAchievedAnimals(int secondsLeft);

    int TotalScore() const { return _totalScore; }
    int ExplodedBubblesScore() const { return _explodedBubblesScore; }
    int X2ExplodedBubblesScore() const { return _X2ExplodedBubblesScore; }
    int FailBubblesScore() const { return _failBubblesScore; }
    int TotalTimeBonusScore() const { return _totalTimeBonusScore; }
    bool LastComboSameColor() const { return _lastComboSameColor; }

private:
    void Change(int value);
    void Raise(std::string_view name) const {
        if (_notice) _notice(name);
    }

    GameDataConfig _data;
    Notice _notice;
    std::function<void(int)> _increaseScore;
    int _totalScore = 0;
    int _counterExplodedBubble = 0;
    int _currentBubbleValue = 0;
    int _explodedBubblesScore = 0;
    int _X2ExplodedBubblesScore = 0;
    int _failBubblesScore = 0;
    int _totalTimeBonusScore = 0;
    int _totalExplodedComboBubbles = 0;
    BubbleColor _lastFirstColorCombo = BubbleColor::None;
    BubbleColor _lastSecondColorCombo = BubbleColor::None;
    bool _lastComboSameColor = false;
};

}  // namespace Bubble
