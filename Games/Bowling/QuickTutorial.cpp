/*
 * Registers a scene builder under the tutorial scene name, which adds the kit's pages with
 * Bowling's wording.
 */
#include "Games/Bowling/QuickTutorial.h"

#include "Games/Kits/Tutorial/QuickTutorialPages.h"

namespace Bowling {

void BuildQuickTutorialScene(Engine::Scene&) {
    Kits::BuildQuickTutorialPages(RULES_WORDING);
}

void RegisterQuickTutorialScene() {
    Engine::SceneManager::Register(QUICK_TUTORIAL_SCENE, BuildQuickTutorialScene);
}

}  // namespace Bowling
