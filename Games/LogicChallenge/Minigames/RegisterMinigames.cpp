#include "Games/LogicChallenge/MinigameData.h"
#include "Games/LogicChallenge/Minigames/EggCount/EggCountData.h"
#include "Games/LogicChallenge/Minigames/PictureEquations/PictureEquations.h"

namespace Logic {

// Each mini-game registers its template(s) and, when its data has fields of its own, its builder.
void RegisterMinigames() {
    static const bool registered = [] {
        RegisterEggCount();
        RegisterPictureEquations();
        return true;
    }();
    (void)registered;
}

}  // namespace Logic
