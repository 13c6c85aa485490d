#pragma once

#include "Games/BrickBreaker/ModelsId.h"
#include "Games/Kits/Presenter/ZuvConnection.h"

namespace BrickBreaker {

// The game's mapping to the platform: the first volley begins the recording, a pause pauses it
// and the next wait for a shot resumes it, every point sends the running score, and the end of
// the match ends the recording. The send button ends the match once.
class ZuvConnection final : public Kits::Presenter::ZuvConnection<Kit> {
public:
    void ChangedState(State state) override;

protected:
    void AddGameListeners() override;
    void RemoveGameListeners() override;

private:
    VEDErire::Dispatcher::ListenerId _scoreListener;
};

}  // namespace BrickBreaker
