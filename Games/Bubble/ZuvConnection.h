#pragma once

#include "Games/Bubble/ModelsId.h"
#include "Games/Kits/Presenter/ZuvConnection.h"

namespace Bubble {

// The game's mapping of its states to the platform: the first shot begins the recording, a pause
// pauses it and the next wait for a shot resumes it, every wait for a shot reports the running
// score, and the end of the match ends the recording.
class ZuvConnection final : public Kits::Presenter::ZuvConnection<Kit> {
public:
    void ChangedState(State state) override;
};

}  // namespace Bubble
