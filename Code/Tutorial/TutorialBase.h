#pragma once

#include "Engine/Core/Component.h"

namespace VEDErire {

// The first-run tutorial's step runner, found under the scene object "TutorialManager". Stands in
// with the network hooks the server calls use until the tutorial joins.
class TutorialBase : public Engine::Behaviour {
public:
    // Restarts the running step sequence when the network is back.
    virtual void OnNetworkConnectionTurnedOn() {}
    // Hides the tutorial and shows the no-network warning.
    virtual void OnNetworkConnectionTurnedOff() {}
};

}  // namespace VEDErire
