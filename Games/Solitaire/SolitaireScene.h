#pragma once

#include <array>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Games/Solitaire/TableContracts.h"

namespace Engine {
class Camera;
class EventSystem;
class Text;
}  // namespace Engine

namespace Solitaire {

class Board;
class CardContainerCompleted;
class CardContainerGame;
class CardView;
class DeckController;
class GameManager;
class GameOverController;
class GameplayUI;
class GraveyardController;
class MessagePopup;
class SoundManager;
class SoundSettingsPopup;

// The name the platform's settings give the game scene; the same table as GAME_SCENE.
inline constexpr const char* PLATFORM_GAME_SCENE = "Solitaire";

// The landscape table in world units of its orthographic camera: a 16:9 screen is 10 units high.
struct TableLayout {
    static constexpr float CAMERA_SIZE = 5.0f;
    // The camera looks a little above the table's middle, so that the HUD's bar across the top of
    // the screen leaves the stock and the foundations free.
    static constexpr float CAMERA_Y = 0.9f;
    // A card's proportions, 5 : 7.
    static constexpr float CARD_WIDTH = 1.8f;
    static constexpr float CARD_HEIGHT = CARD_WIDTH * 7.0f / 5.0f;
    static constexpr float COLUMN_PITCH = 2.3f;
    static constexpr float TOP_ROW_Y = 3.2f;
    static constexpr float COLUMNS_Y = 0.4f;
    // The corner of a face: the rank over the suit sign, each line CornerLine() high, so that both
    // fit the strip a covered face-up card of a column shows (0.64 / A); the corner is
    // CornerWidth() wide, the strip each fanned card of the waste shows. Taken from the screen.
    static constexpr float CORNER_MARGIN = 0.05f;
    static float CornerLine();
    static float CornerFont() { return 0.92f * CornerLine(); }
    static float CornerWidth() { return 1.5f * CornerFont(); }
    static float WasteFanStep() { return CornerWidth() + 2 * CORNER_MARGIN; }
    // Half the width the seven columns need, with a margin.
    static constexpr float HALF_WIDTH = 3 * COLUMN_PITCH + CARD_WIDTH / 2 + 0.3f;
    // The x of a column (and of the top-row place above it), 0 to 6.
    static float ColumnX(int column);
    // The camera's half height for a screen of this shape: 5 units, more on a screen too narrow for
    // the seven columns, so that the table is never cut or squeezed.
    static float CameraSize(int screenWidth, int screenHeight);
};

// What a scene holds of the table, for the game and its tests.
struct Table {
    GameManager* manager = nullptr;
    Board* board = nullptr;
    DeckController* deck = nullptr;
    GraveyardController* waste = nullptr;
    std::array<CardContainerGame*, 7> columns{};
    std::array<CardContainerCompleted*, 4> foundations{};
    Engine::Camera* camera = nullptr;
    Engine::EventSystem* events = nullptr;
    GameplayUI* hud = nullptr;
    GameOverController* results = nullptr;
    MessagePopup* pause = nullptr;
    SoundSettingsPopup* soundSettings = nullptr;
    SoundManager* sounds = nullptr;
};

struct TableOptions {
    // False: the rules alone, with bare card views and no canvas (benchmarks); the HUD and the
    // results panel are still there, undrawn, as they run the clock and send the scores.
    bool pictures = true;
    // The stock's tutorial decks.
    bool tutorial = false;
};

// Builds the table in the active scene and starts the match: the game manager is activated last,
// with every reference set, so that its set-up deals onto a finished table.
Table BuildTable(const TableOptions& options = {});
// The table of the loaded scenes, or an empty one.
Table FindTable();
// A card view as the table draws it: a light face with its rank and suit sign in red or black in
// its top-left corner and a large sign in its middle, or a plain blue back.
Engine::Template CardViewTemplate();

// The table of a platform match.
void BuildSolitaireScene(Engine::Scene& scene);
// The table run by itself: the stand-alone launcher and the title screen over it.
void BuildStandaloneScene(Engine::Scene& scene);
// Registers the stand-alone table under GAME_SCENE, the match's under PLATFORM_GAME_SCENE, the
// interactive tutorial under TUTORIAL_SCENE and the rules pages under QUICK_TUTORIAL_SCENE.
void RegisterScenes();

}  // namespace Solitaire
