#pragma once

#include <array>

#include "Engine/Core/Scene.h"

namespace Engine {
class Camera;
class EventSystem;
class GameObject;
class Image;
}  // namespace Engine

namespace Sumtor {

// The name the platform's game settings give the scene (and the lobby shows); the same table as
// GAME_SCENE.
inline constexpr const char* PLATFORM_GAME_SCENE = "Sumtor";

class Board;
class CardContainerGame;
class CurrentPlayableCard;
class DrawingDeck;
class GameManager;
class GameplayUI;
class CustomizePopup;
class IGameOverController;
class SoundsManager;
class IMessagePopup;
class InitialDeck;

// The landscape table in world units of its orthographic camera: a 16:9 screen is 10 units high.
struct TableLayout {
    static constexpr float CAMERA_SIZE = 5.0f;
    // A card is the card view's size, CardView::CARD_WIDTH by CARD_HEIGHT.
    // Each card of a column leaves this much of the one under it in sight: its rank and suit.
    static constexpr float COLUMN_STEP = 0.62f;
    static constexpr float COLUMN_PITCH = 2.6f;
    static constexpr float COLUMN_TOP_Y = 2.1f;
    static constexpr float FIRST_COLUMN_X = -2.3f;
    static constexpr float PILES_X = -6.4f;
    static constexpr float PILE_Y = 1.9f;
    static constexpr float CURRENT_Y = -1.6f;
    // Half the width the piles and the four columns need, with a margin.
    static constexpr float HALF_WIDTH = 8.2f;
    // The x of a column, 0 to 3.
    static float ColumnX(int column);
    // The camera's half height for a screen of this shape: 5 units, more on a screen too narrow.
    static float CameraSize(int screenWidth, int screenHeight);
};

// The templates the table is made of: the card each dealt card is made from, and the results
// screen (its root or a child carries the IGameOverController the match opens). A finer view
// joins here, by a SceneTemplates with its own template in place of the shipped one.
struct SceneTemplates {
    Engine::Template cardView;
    Engine::Template results;

    static SceneTemplates Shipped();
};

struct SceneOptions {
    // False: the rules alone, with bare card views and no canvas (benchmarks); the display and the
    // results still run the clock and send the scores.
    bool pictures = true;
    // The title screen over the table, as the game runs by itself.
    bool titleScreen = false;
};

// What a built scene holds, for the game's tests and tools.
struct SceneTable {
    GameManager* manager = nullptr;
    Board* board = nullptr;
    InitialDeck* initialDeck = nullptr;
    DrawingDeck* drawingDeck = nullptr;
    CurrentPlayableCard* current = nullptr;
    std::array<CardContainerGame*, 4> columns{};
    GameplayUI* hud = nullptr;
    IGameOverController* results = nullptr;
    IMessagePopup* pause = nullptr;
    SoundsManager* sounds = nullptr;
    CustomizePopup* customize = nullptr;
    // The table's felt; none without pictures.
    Engine::Image* background = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::EventSystem* events = nullptr;
    Engine::GameObject* home = nullptr;

    explicit operator bool() const { return manager != nullptr; }
};

// Builds the table in the active scene and starts the match: the match controller is woken last,
// with every reference set, so that it seeds before the deal and deals onto a finished table.
SceneTable BuildTable(const SceneOptions& options = {}, const SceneTemplates& templates = SceneTemplates::Shipped());
// The scene "SumtorScene": the table of a platform match, with the title screen when the game
// runs by itself (no platform manager).
void BuildSumtorScene(Engine::Scene& scene);
// Registers the scene under GAME_SCENE and PLATFORM_GAME_SCENE, and the tips' scenes.
void RegisterScenes();

}  // namespace Sumtor
