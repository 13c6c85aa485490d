#pragma once

#include "Engine/Core/Component.h"
#include "Games/Kits/BotonesOtrosJuegos.h"

namespace Bowling {

// The stand-alone screens' button that opens the platform: its own listeners give way to OpenZuv.
class PlayZuv : public Engine::Behaviour {
public:
    void Start() override;
    void OpenZuv();
};

// The title screen's play button: it opens the platform too.
class EnterZuvScript : public Engine::Behaviour {
public:
    void EnterZuv();
};

// The panel of the maker's other games, with its four buttons.
using BotonesOtrosJuegos = Kits::BotonesOtrosJuegos;

}  // namespace Bowling
