/*
 * Turns the bubbles of each shot into points, keeping one floored total beside separate sums for
 * its sources. SetInfoCombo runs first and stores the shot's size and whether a colour repeats
 * from the previous shot; ExplodedBubble then reads both for each bubble. ResetExplodedBubbles has
 * to run between shots, since SetInfoCombo leaves the bubble counter alone.
 */
#include "Games/Bubble/Models/MatchScore.h"

#include <algorithm>
#include <utility>

namespace Bubble {

MatchScore::MatchScore(GameDataConfig config, Notice notice) : _data(config), _notice(std::move(notice)) {}

void MatchScore::Change(int value) {
    // The floor applies at each step, so order matters: from 10, -25 then +10 ends at 10, but +10
    // then -25 ends at 0.
    _totalScore = std::max(0, _totalScore + value);
    if (_increaseScore) _increaseScore(_totalScore);
}

void MatchScore::SetInfoCombo(int explodedComboBubblesFirst, BubbleColor firstColorCombo,
                              int explodedComboBubblesSecond, BubbleColor secondColorCombo) {
    _totalExplodedComboBubbles = explodedComboBubblesFirst + explodedComboBubblesSecond;
    _lastComboSameColor = false;
    const auto counted = [](int size, BubbleColor color) { return size < 3 ? BubbleColor::None : color; };
    const BubbleColor first = counted(explodedComboBubblesFirst, firstColorCombo);
    const BubbleColor second = counted(explodedComboBubblesSecond, secondColorCombo);
    // Compared with the previous shot's colours before they are replaced below. Two matching
    // clusters raise the notice twice, yet bubble values are doubled once.
    for (BubbleColor color : {first, second}) {
        if (color == BubbleColor::None) continue;
        if (color == _lastFirstColorCombo || color == _lastSecondColorCombo) {
            Raise(DOUBLE_COLOR_BONUS);
            _lastComboSameColor = true;
        }
    }
    _lastFirstColorCombo = first;
    _lastSecondColorCombo = second;
}

int MatchScore::ExplodedBubble(ExplodedBubbleType type, bool x2Booster) {
    const int n = ++_counterExplodedBubble;
    int value = 0;
    switch (type) {
        case ExplodedBubbleType::Default:
            value = _data.BubbleValue * (_lastComboSameColor ? 2 : 1);
            // With the default values and no repeated colour, bubbles 1 to 3 give 10 each, the 4th
            // 10 * 2 = 20 and the 7th 10 * 5 = 50.
            if (n > _data.BubblesWithNoIncrease) value *= n - 2;
            break;
        case ExplodedBubbleType::Unnconected:
            value = _data.UnconnectedBubbleValue;
            break;
        case ExplodedBubbleType::Gold:
            value = _data.GoldBubbleValue;
            break;
        case ExplodedBubbleType::Bicolor:
            value = _data.BicolorBubbleValue * (_lastComboSameColor ? 2 : 1);
            break;
    }
    if (x2Booster) {
        value *= 2;
        _X2ExplodedBubblesScore += value;
    } else {
        _explodedBubblesScore += value;
    }
    _currentBubbleValue = value;
    Change(value);
    // Equality pays the bonus once, on the shot's last bubble. The booster does not double it, and
    // the returned value leaves it out.
    if (n == _totalExplodedComboBubbles && n >= _data.TotalBubblesWinCombo) {
        _explodedBubblesScore += _data.ScoreBubbleWinCombo;
        Raise(COLOR_BONUS);
        Change(_data.ScoreBubbleWinCombo);
    }
    return _currentBubbleValue;
}

int MatchScore::FailBubble() {
    _failBubblesScore += _data.FailBubbleValue;
    Change(_data.FailBubbleValue);
    return _data.FailBubbleValue;
}

int MatchScore::AllAchievedAnimals(int secondsLeft) {
    _totalTimeBonusScore = _data.BonusTimePerSecond * secondsLeft;
    Change(_totalTimeBonusScore);
    return _totalTimeBonusScore;
}

}  // namespace Bubble
