#pragma once

#include <cstddef>

#include "Engine/UI/Button.h"
#include "Games/LogicChallenge/Minigames/Arithmetic/Minigame4.h"
#include "Games/LogicChallenge/Minigames/BalanceScales/Minigame3.h"

namespace Tests {

// Scripted players of the balance scales and the arithmetic: one right (or wrong) answer through
// the button a tap would press; false while the mini-game takes no answer.

inline bool AnswerBalanceScales(Logic::Minigame& m, bool right) {
    auto* scales = dynamic_cast<Logic::Minigame3*>(&m);
    if (!scales || !scales->TakesAnswers()) return false;
    const int asked = scales->SolutionBall()->Number - 1;
    // A wrong answer is the first other ball.
    const int index = right ? asked : (asked == 0 ? 1 : 0);
    if (index >= scales->_numberOfBalls || index >= static_cast<int>(scales->_buttons.size())) return false;
    Logic::ScaleButton* button = scales->_buttons[static_cast<std::size_t>(index)].Get();
    if (!button || !button->_button) return false;
    button->_button->onClick.Invoke();
    return true;
}

inline bool AnswerArithmetic(Logic::Minigame& m, bool right) {
    auto* sums = dynamic_cast<Logic::Minigame4*>(&m);
    if (!sums || !sums->TakesAnswers()) return false;
    const int index = right ? sums->_correctNumber : (sums->_correctNumber == 0 ? 1 : 0);
    if (index >= static_cast<int>(sums->_buttons.size())) return false;
    Engine::Button* button = sums->_buttons[static_cast<std::size_t>(index)].Get();
    if (!button) return false;
    button->onClick.Invoke();
    return true;
}

}  // namespace Tests
