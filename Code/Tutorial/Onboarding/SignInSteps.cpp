/*
 * Answers two questions for the sign-in steps: whether the player has yet to play, and whether a
 * request may go out now.
 */
#include "Code/Tutorial/Onboarding/SignInSteps.h"

#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/NetworkController.h"
#include "Code/UI/Core/PopsManager.h"

namespace VEDErire {

// Missing data gives false, so an unknown player counts as not new; 0 matches with a counter of -1
// gives true, 0 with 0 gives false.
bool IsNewPlayer(const DataManager* data) {
    const Stats* stats = data ? data->PlayerStats() : nullptr;
    const GameStats* game = data ? data->PlayerGameStats() : nullptr;
    return stats && game && stats->nAllMatchesPlayed == 0 && game->nMatchesPlayedFromPTutorial == -1;
}

void CheckConnection(const std::weak_ptr<int>& alive, std::function<void()> action, PopsManager* pops) {
    ZUVManager* app = ZUVManager::Instance();
    NetworkController* network = app ? app->GetNetworkController() : nullptr;
    auto decide = [alive, action = std::move(action), pops](int status) {
        if (alive.expired()) return;
        if (status == 0) {
            if (pops) pops->ShowNoNetworkPopup();
            return;
        }
        if (action) action();
    };
    // With no controller to ask, status 1 runs the action at once.
    if (network)
        network->CheckStatusNetworkConnection(decide);
    else
        decide(1);
}

}  // namespace VEDErire
