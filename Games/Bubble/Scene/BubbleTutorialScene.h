#pragma once

namespace Bubble {

struct SceneTemplates;

// Adds the interactive tutorial's presenters and steps to the templates of the tutorial-mode
// match; the shipped match's templates are built first.
void BubbleTutorialTemplates(SceneTemplates& templates);

// Registers the rules pages under QUICK_TUTORIAL_SCENE, the name the platform opens for the game's
// "QuickTutorial".
void RegisterQuickTutorialScene();

}  // namespace Bubble
