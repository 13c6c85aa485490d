#pragma once

#include "Code/Core/AudioController.h"

namespace VEDErire {

// The platform's sound player: music and effects follow the player's stored switches.
class ZuvAudioController : public AudioController {
public:
    bool IsMusicOn() const override;
    bool IsSoundsOn() const override;
};

}  // namespace VEDErire
