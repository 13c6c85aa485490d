#include "Games/Bubble/Scene/BubbleTutorialScene.h"

#include "Games/Bubble/Scene/BubbleScene.h"

namespace Bubble {

void BubbleTutorialTemplates(SceneTemplates&) {}

}  // namespace Bubble
