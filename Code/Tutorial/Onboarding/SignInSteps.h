#pragma once

#include <functional>
#include <memory>

namespace VEDErire {

class DataManager;
class PopsManager;

// What the sign-in steps of the onboarding share.

// A player who has played nothing yet goes on with the onboarding after a log-in; anyone else
// finishes it.
bool IsNewPlayer(const DataManager* data);

// Runs the action with a connection; without one shows the no-network alert. Nothing once the
// step that asked (alive) is gone.
void CheckConnection(const std::weak_ptr<int>& alive, std::function<void()> action, PopsManager* pops);

}  // namespace VEDErire
