#pragma once

#include "Games/Bingo/ModelsId.h"
#include "Games/Kits/Presenter/ZuvConnection.h"

namespace Bingo {

class GameData;

// The game's mapping of its states to the platform: the first play begins the recording, a pause
// pauses it (the pause popup resumes it), every scored cell resumes it until the first pause,
// every score change sends the running total, and the send of the final screen ends the match
// once, with its analytics record.
class ZuvConnection final : public Kits::Presenter::ZuvConnection<Kit> {
public:
    void ChangedState(State state) override;
    void UploadScore(int points);
    void EndGame() override;

private:
    void AddGameListeners() override;
    void RemoveGameListeners() override;
    GameData* Game() const;
};

}  // namespace Bingo
