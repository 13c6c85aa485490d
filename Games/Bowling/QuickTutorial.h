#pragma once

#include "Engine/Core/Scene.h"
#include "Games/Kits/Tutorial/PageIndicator.h"
#include "Games/Kits/Tutorial/QuickTutorialPages.h"

namespace Bowling {

// The rules pages, by the name the platform asks for ("QuickTutorial" of the game).
inline constexpr const char* QUICK_TUTORIAL_SCENE = "Games/Bowling/Scenes/QuickTutorial";
// The rules rows of the text table are the game's own: "Bowling:<key>".
inline constexpr const char* RULES_WORDING = "Bowling";

// The game's pages of the platform's quick tutorial: the kit's four, in the game's own wording.
using QuickTutorialPage = Kits::QuickTutorialPage;
using PageIndicator = Kits::PageIndicator;

// The four rules pages with their page dots over whatever is loaded.
void BuildQuickTutorialScene(Engine::Scene& scene);
void RegisterQuickTutorialScene();

}  // namespace Bowling
