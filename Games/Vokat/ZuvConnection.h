#pragma once

#include "Games/Kits/Presenter/ZuvConnection.h"
#include "Games/Vokat/ModelsId.h"

namespace VOKAT {

// The game's mapping of its states to the platform: the first panel sends the first-move marker
// and begins the recording, each check reports the running score, a pause pauses the recording
// and the next wait for a word resumes it, and the end of the match ends it.
class ZuvConnection final : public Kits::Presenter::ZuvConnection<Kit> {
public:
    void ChangedState(State state) override;
};

}  // namespace VOKAT
