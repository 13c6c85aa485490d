#pragma once

namespace Bubble {

struct SceneTemplates;

// Adds the interactive tutorial's presenters and steps to the templates of the tutorial-mode
// match; the shipped match's templates are built first.
void BubbleTutorialTemplates(SceneTemplates& templates);

}  // namespace Bubble
