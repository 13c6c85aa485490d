#pragma once

#include <vector>

#include "Engine/Core/Object.h"

namespace VEDErire {
class Dispatcher;
}

namespace Pool {

class PEBalls;
class PECue;
class PEGameHud;
class PEGameManager;
class PEGamePlay;
class PELives;
class PEPocket;
class PEPocketLabels;
class PEPrediction;
class PERotate;

struct PoolTableOptions {
    bool tutorial = false;
    VEDErire::Dispatcher* dispatcher = nullptr;
    // Drawn from above with a camera; a run that shows nothing leaves the shapes out.
    bool drawn = true;
};

// The pieces of a built table, wired to one another.
struct PoolTable {
    Engine::Ref<PEGameManager> manager;
    Engine::Ref<PEGamePlay> gamePlay;
    Engine::Ref<PEBalls> balls;
    Engine::Ref<PELives> lives;
    Engine::Ref<PEPocketLabels> labels;
    Engine::Ref<PEGameHud> hud;
    Engine::Ref<PERotate> rotate;
    Engine::Ref<PEPrediction> prediction;
    Engine::Ref<PECue> cue;
    std::vector<Engine::Ref<PEPocket>> pockets;
};

// The table seen from above, 8 by 14 units about the origin: cushions with gaps at the six
// pockets, the racked balls above the centre, the cue ball's place below it and the spare row
// beside the table. Built in the active scene; the match starts at the next frame.
PoolTable BuildPoolTable(const PoolTableOptions& options = {});

}  // namespace Pool
