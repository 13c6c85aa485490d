#pragma once

#include "Engine/Core/Scene.h"

namespace Bowling {

// The rules pages, by the name the platform asks for ("QuickTutorial" of the game).
inline constexpr const char* QUICK_TUTORIAL_SCENE = "Games/Bowling/Scenes/QuickTutorial";
// The rules rows of the text table are the game's own: "Bowling:<key>".
inline constexpr const char* RULES_WORDING = "Bowling";

// The four rules pages with their page dots over whatever is loaded.
void BuildQuickTutorialScene(Engine::Scene& scene);
void RegisterQuickTutorialScene();

}  // namespace Bowling
