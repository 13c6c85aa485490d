#pragma once

namespace ZuvFake {

class GameManager;

// The game id and scene the platform's game settings give the test game.
inline constexpr const char* GAME_ID = "ZuvFake";
inline constexpr const char* GAME_SCENE = "ZuvFake";
// Its quick tutorial, where the platform's quick tutorial call looks for it.
inline constexpr const char* RULES_SCENE = "Games/ZuvFake/Scenes/QuickTutorial";
// The name the quick tutorial page asks the platform to unload.
inline constexpr const char* QUICK_TUTORIAL = "QuickTutorial";

// The test screen in the active scene: its texts, score field, buttons, the second camera and the
// holder of the random pictures; answers its manager.
GameManager* BuildZuvFakeScene();
// The quick tutorial's one page, with its button into the test game.
void BuildQuickTutorialScene();
// The game's scene and its quick tutorial.
void RegisterScenes();

}  // namespace ZuvFake
