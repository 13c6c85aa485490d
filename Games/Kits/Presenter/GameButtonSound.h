#pragma once

#include "Code/UI/ButtonSound.h"
#include "Games/Kits/Presenter/Main.h"

namespace Kits::Presenter {

// The platform's click sound, played by the game's own sound player.
template <class G>
class GameButtonSound : public VEDErire::ButtonSound {
public:
    VEDErire::AudioController* GetAudioController() override {
        Main<G>* main = Main<G>::Existing();
        return main ? main->AudioController() : nullptr;
    }
};

}  // namespace Kits::Presenter
