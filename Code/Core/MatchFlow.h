#pragma once

#include <functional>
#include <memory>

#include "Code/Core/DataModelForward.h"

namespace VEDErire {

struct GameStats;
struct PlayBaseModeData;

// What the app states need of the data manager's match side: the play cell of the round, the
// scores, the end-of-round answer and the wait for it. The data manager implements it and the
// app manager hands it to the states (ZUVManager::SetMatchFlow).
class IMatchFlow {
public:
    using MatchEndCallback = std::function<void(const MatchEndData* matchEndData)>;

    virtual ~IMatchFlow() = default;

    // The play cell of the round in play; null when there is none.
    virtual std::shared_ptr<PlayBaseModeData> GetPlayData() const = 0;
    virtual void SetPlayData(std::shared_ptr<PlayBaseModeData> playData) = 0;

    // The player's statistics of the current game; null when there are none.
    virtual const GameStats* GetPlayerStatsGame() const = 0;

    // A running score: recorded in the stored score and sent to the match or turn.
    virtual void PushPartialScoreToServer(float value, std::function<void(bool)> callback) = 0;

    // The end-of-round answer has arrived (or counts as arrived).
    virtual bool HasReceivedGameEndResponse() const = 0;
    virtual void SetResponseReceivedFromMatch(bool received) = 0;
    // Null empties the last match-end record, as a failed end answer does.
    virtual void SetLastMatchEndData(const MatchEndData* matchEndData) = 0;
    virtual void SetMatchEndCallback(MatchEndCallback callback) = 0;
    // Starts the frame-by-frame wait for the end answer, which ends by handing the last match-end
    // record (or null) to the match-end callback.
    virtual void ChangeStateFromMatchToApi() = 0;

    // The stored app credentials are still valid (answers once).
    virtual void CheckAppCredentials(std::function<void(bool)> callback) = 0;
    virtual void RevokeIOSAppCredential() = 0;
};

}  // namespace VEDErire
