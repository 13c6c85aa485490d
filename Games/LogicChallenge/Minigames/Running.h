#pragma once

#include <string>

#include "Games/LogicChallenge/ZuvFunctions.h"

namespace Logic {

// One draw of the match's source: a whole number in [lo, hi).
inline int R(int lo, int hi) {
    return ZuvFunctions::ZuvGameGetRandom(lo, hi);
}

// The sequence's mini-game is set up or started: the mini-games' effects start only then, so
// that nothing moves once a round has ended.
bool MinigameRunning();
// The sequence's mini-game is started and the sequence goes on: it takes answers.
bool MinigameStarted();

// Raises the tutorial's step notice ("TUTORIAL" with "NextStep") on the play scene's bus.
void RaiseTutorialNextStep();

// Plays the mini-games' shared click.
void PlayMinigameClick();

}  // namespace Logic
