#pragma once

#include "Engine/Core/Scene.h"

namespace Bingo {

struct SceneTemplates;

// The interactive tutorial over a tutorial-mode match: its pictures, ball and tips, the shared step
// popup and the runner with the bingo steps.
Engine::Template TutorialTemplate();
// Adds it to the match's templates.
void BingoTutorialTemplates(SceneTemplates& templates);
// Registers TUTORIAL_SCENE.
void RegisterTutorialScene();

}  // namespace Bingo
