#pragma once

#include "Engine/Core/Scene.h"
#include "Games/Kits/Tutorial/QuickTutorialPages.h"

namespace Bubble {

// The bubble game's quick tutorial: the kit's four pages of rules in the shared wording.
using QuickTutorialPage = Kits::QuickTutorialPage;
using QuickTutorialPage1 = Kits::QuickTutorialPage1;
using QuickTutorialPage2 = Kits::QuickTutorialPage2;
using QuickTutorialPage3 = Kits::QuickTutorialPage3;
using QuickTutorialPage4 = Kits::QuickTutorialPage4;
using PageIndicator = Kits::PageIndicator;
using Kits::QuickTutorialPage1Template;
using Kits::QuickTutorialPage2Template;
using Kits::QuickTutorialPage3Template;
using Kits::QuickTutorialPage4Template;

// The four rules pages with their page dots over whatever is loaded (QUICK_TUTORIAL_SCENE).
void BuildQuickTutorialScene(Engine::Scene& scene);

}  // namespace Bubble
