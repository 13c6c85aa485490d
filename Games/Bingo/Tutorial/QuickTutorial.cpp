/*
 * Has the shared kit build the rules pages with Bingo's wording.
 */
#include "Games/Bingo/Tutorial/QuickTutorial.h"

namespace Bingo {

void BuildQuickTutorialScene(Engine::Scene&) {
    Kits::BuildQuickTutorialPages(RULES_WORDING);
}

}  // namespace Bingo
