#pragma once

#include <string>

#include "Engine/Core/GameObject.h"
#include "Games/LogicChallenge/Minigame.h"
#include "Games/LogicChallenge/Minigames/PullThePin/FluidsMechanics.h"
#include "Games/LogicChallenge/Minigames/PullThePin/PinsLevels.h"
#include "Games/LogicChallenge/Minigames/PullThePin/PullThePin.h"

namespace Tests {

// Plays a running pin puzzle: the right way pulls the pins that open the figure's way and leaves
// the water and rocks held; the wrong way lets them down on the waiting figure. False when the
// mini-game is no pin puzzle with a level or no pin could be pulled.
inline bool PlayPins(Logic::Minigame& m, bool right) {
    auto* pins = dynamic_cast<Logic::MinigameInterstitial*>(&m);
    Logic::MinigameInterstitialLevel* level = pins ? pins->SpawnedLevel() : nullptr;
    if (!level) return false;
    bool pulled = false;
    for (Logic::FluidsPin* pin : level->gameObject()->GetComponentsInChildren<Logic::FluidsPin>()) {
        const bool gate = pin->gameObject()->name().rfind(Logic::PinsLevels::GATE_PREFIX, 0) == 0;
        if (gate != right || pin->HasMoved()) continue;
        pin->StartMoving();
        pulled = pulled || pin->HasMoved();
    }
    return pulled;
}

}  // namespace Tests
