#include "Games/LogicChallenge/MinigameData.h"
#include "Games/LogicChallenge/Minigames/Arithmetic/Minigame4.h"
#include "Games/LogicChallenge/Minigames/BalanceScales/Minigame3.h"
#include "Games/LogicChallenge/Minigames/OddBadge/Minigame2.h"
#include "Games/LogicChallenge/Minigames/OrderBadges/Minigame1.h"
#include "Games/LogicChallenge/Minigames/PullThePin/PullThePin.h"

namespace Logic {

// Each mini-game registers its template(s) and, when its data has fields of its own, its builder.
void RegisterMinigames() {
    static const bool registered = [] {
        RegisterOrderBadges();
        RegisterOddBadge();
        RegisterBalanceScales();
        RegisterArithmetic();
        RegisterPullThePin();
        return true;
    }();
    (void)registered;
}

}  // namespace Logic
