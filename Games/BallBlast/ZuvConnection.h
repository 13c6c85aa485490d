#pragma once

#include "Games/BallBlast/ModelsId.h"
#include "Games/Kits/Presenter/ZuvConnection.h"

namespace BallBlast {

// The game's mapping to the platform: the first play begins the recording and later ones resume
// it, a pause pauses it, the end ends it; every 50 points the running score goes up, and the
// results' send ends the match once.
class ZuvConnection final : public Kits::Presenter::ZuvConnection<Kit> {
public:
    void ChangedState(State state) override;

    bool IsZuvRecordingInitialized() const { return _isZuvRecordingInitialized; }

protected:
    void AddGameListeners() override;
    void RemoveGameListeners() override;

private:
    bool _isZuvRecordingInitialized = false;
};

}  // namespace BallBlast
