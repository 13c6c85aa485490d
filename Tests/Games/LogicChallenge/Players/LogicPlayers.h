#pragma once

#include "Games/LogicChallenge/Minigame.h"
#include "Games/LogicChallenge/MinigameData.h"
#include "Tests/Games/LogicChallenge/Players/BadgesPlayers.h"
#include "Tests/Games/LogicChallenge/Players/EggsPlayers.h"
#include "Tests/Games/LogicChallenge/Players/PinsPlayer.h"
#include "Tests/Games/LogicChallenge/Players/ScalesPlayers.h"

namespace Tests {

// One right (or wrong) answer to whichever mini-game this is, through the calls a person's taps
// make; false while it takes no answer. A mini-game without a player of its own
// (the test mini-game) answers through the base.
inline bool AnswerLogicMinigame(Logic::Minigame& m, bool right) {
    const Logic::MinigameData* data = m.Data();
    switch (data ? data->Kind : Logic::MinigameKind::Test) {
    case Logic::MinigameKind::OrderBadges: return AnswerOrderBadges(m, right);
    case Logic::MinigameKind::OddBadge: return AnswerOddBadge(m, right);
    case Logic::MinigameKind::BalanceScales: return AnswerBalanceScales(m, right);
    case Logic::MinigameKind::Arithmetic: return AnswerArithmetic(m, right);
    case Logic::MinigameKind::EggCount: return AnswerEggCount(m, right);
    case Logic::MinigameKind::PictureEquations: return AnswerPictureEquations(m, right);
    case Logic::MinigameKind::PullThePin: return PlayPins(m, right);
    default: break;
    }
    if (right)
        m.CorrectAnswer();
    else
        m.IncorrectAnswer();
    return true;
}

}  // namespace Tests
