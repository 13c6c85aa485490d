#pragma once

#include "Engine/Core/Scene.h"
#include "Games/Kits/Tutorial/QuickTutorialPages.h"

namespace Bingo {

// The rules pages the platform's quick tutorial shows for the game.
inline constexpr const char* QUICK_TUTORIAL_SCENE = "Games/Bingo/Scenes/QuickTutorial";
// The game whose own wording of the rules pages is read first ("Bingo:#tutPage1Desc").
inline constexpr const char* RULES_WORDING = "Bingo";

// The kit's four pages of rules, in the game's wording.
using QuickTutorialPage = Kits::QuickTutorialPage;
using QuickTutorialPage1 = Kits::QuickTutorialPage1;
using QuickTutorialPage2 = Kits::QuickTutorialPage2;
using QuickTutorialPage3 = Kits::QuickTutorialPage3;
using QuickTutorialPage4 = Kits::QuickTutorialPage4;
using PageIndicator = Kits::PageIndicator;

// The four pages with their dots over whatever is loaded.
void BuildQuickTutorialScene(Engine::Scene& scene);

}  // namespace Bingo
