#include "Games/LogicChallenge/MinigameData.h"
#include "Games/LogicChallenge/Minigames/Arithmetic/Minigame4.h"
#include "Games/LogicChallenge/Minigames/BalanceScales/Minigame3.h"

namespace Logic {

// Each mini-game registers its template(s) and, when its data has fields of its own, its builder.
void RegisterMinigames() {
    static const bool registered = [] {
        RegisterBalanceScales();
        RegisterArithmetic();
        return true;
    }();
    (void)registered;
}

}  // namespace Logic
