#pragma once

// Scripted players of the egg count and the picture equations: one right (or wrong) answer through
// the call a tap on an answer button makes.

#include "Engine/UI/Button.h"
#include "Games/LogicChallenge/Minigame.h"
#include "Games/LogicChallenge/Minigames/EggCount/EggCount.h"
#include "Games/LogicChallenge/Minigames/PictureEquations/PictureEquations.h"
#include "Games/LogicChallenge/Minigames/Running.h"

namespace Tests {

// False while the egg count takes no answer (not started, or no button to press).
inline bool AnswerEggCount(Logic::Minigame& m, bool right) {
    auto* eggs = dynamic_cast<Logic::Minigame5*>(&m);
    if (!eggs || !Logic::MinigameStarted()) return false;
    for (const auto& button : eggs->_buttons) {
        Logic::Minigame5Button* shown = button.Get();
        if (shown && shown->IsShown() && (shown->GetNumber() == eggs->_correctAmount) == right) {
            shown->Btn_Press();
            return true;
        }
    }
    return false;
}

// False while the picture equations take no answer (not started, or its buttons not pressable).
inline bool AnswerPictureEquations(Logic::Minigame& m, bool right) {
    auto* equations = dynamic_cast<Logic::Minigame6*>(&m);
    if (!equations || !Logic::MinigameStarted()) return false;
    for (int i = 0; i < static_cast<int>(equations->_buttons.size()); ++i) {
        const Engine::Button* button = equations->_buttons[static_cast<std::size_t>(i)].button.Get();
        if (button && button->interactable() && (i == equations->_correctNumber) == right) {
            equations->CheckReturn(i);
            return true;
        }
    }
    return false;
}

}  // namespace Tests
