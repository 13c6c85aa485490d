#pragma once

#include "Games/Kits/Tutorial/TutorialGameSceneSelector.h"

namespace Bingo {

// The scene the platform loads for the game, and its tutorial's.
inline constexpr const char* SELECTOR_SCENE = "BingoSceneSelector";
inline constexpr const char* TUTORIAL_SCENE = "Bingo_Interactive_Tutorial";

// The game's entry: the kit's selector over the play scene and the interactive tutorial.
class BingoSceneSelector : public Kits::TutorialGameSceneSelector {
public:
    static constexpr const char* TUTORIAL_SEEN_KEY = "INTERACTIVE_TUTORIAL_BINGO";

    BingoSceneSelector();
};

// Registers the entry scene.
void RegisterSelectorScene();

}  // namespace Bingo
