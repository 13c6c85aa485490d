/*
 * Leaves the whole build to the kit; the scene argument is ignored.
 */
#include "Games/Bubble/Tutorial/QuickTutorialPages.h"

namespace Bubble {

void BuildQuickTutorialScene(Engine::Scene&) {
    Kits::BuildQuickTutorialPages();
}

}  // namespace Bubble
