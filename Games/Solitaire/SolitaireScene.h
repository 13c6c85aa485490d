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
class GraveyardController;

// The name the platform's settings give the game scene; the same table as GAME_SCENE.
inline constexpr const char* PLATFORM_GAME_SCENE = "Solitaire";

// The landscape table in world units of its orthographic camera: the screen is 10 units high.
struct TableLayout {
    static constexpr float CAMERA_SIZE = 5.0f;
    static constexpr float CARD_WIDTH = 1.8f;
    static constexpr float CARD_HEIGHT = 2.5f;
    static constexpr float COLUMN_PITCH = 2.3f;
    static constexpr float TOP_ROW_Y = 3.2f;
    static constexpr float COLUMNS_Y = 0.4f;
    static constexpr float WASTE_FAN_STEP = 0.45f;
    // The x of a column (and of the top-row place above it), 0 to 6.
    static float ColumnX(int column);
};

// Until the HUD is part of the scene: the points and the 300-second clock, which ends the match
// at zero, and every new shown score sent as the running score, as the HUD sends it.
class HudStandIn : public Engine::Behaviour, public IGameplayUI {
public:
    Engine::Ref<Engine::Text> _label;

    void Update() override;
    void SetPoints(int points, std::optional<Engine::Vector3> from) override;
    void InitializeTimer(float seconds) override;
    void SetStopTime(bool stopped) override { _stopped = stopped; }
    void SetRollBackButtonEnabled(bool enabled) override { _rollBackEnabled = enabled; }
    float GetRemainingTime() const override { return _remaining; }

    int ShownPoints() const { return _points; }
    bool IsStopped() const { return _stopped; }
    bool IsRollBackEnabled() const { return _rollBackEnabled; }
    // The undo button: enabled after each action, disabled by its own tap.
    void OnRollBackTapped();

private:
    void Refresh();

    int _points = 0;
    float _remaining = 0;
    bool _stopped = true;
    bool _rollBackEnabled = false;
};

// Until the results panel is part of the scene: its first showing sends the final score, its send
// control ends the match once.
class ResultsStandIn : public Engine::Behaviour, public IGameOverController {
public:
    Engine::Ref<Engine::GameObject> _panel;
    Engine::Ref<Engine::Text> _label;

    void ConfigureWithPoints(int points, int timeBonus, int bestDayScore, int bestScore, bool isTimeOut,
                             int acesPlaced) override;
    void Show() override;
    void OnContinueButtonTapped();

    int TotalPoints() const { return _totalPoints; }
    int Shows() const { return _shows; }

private:
    int _totalPoints = 0;
    int _shows = 0;
    bool _sent = false;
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
    HudStandIn* hud = nullptr;
    ResultsStandIn* results = nullptr;
};

struct TableOptions {
    // False: the rules alone, with bare card views and no canvas (benchmarks).
    bool pictures = true;
    // The stock's tutorial decks.
    bool tutorial = false;
};

// Builds the table in the active scene and starts the match: the game manager is activated last,
// with every reference set, so that its set-up deals onto a finished table.
Table BuildTable(const TableOptions& options = {});
// The table of the loaded scenes, or an empty one.
Table FindTable();
// A card view as the table draws it: a light face with its name in red or black, or a blue back.
Engine::Template CardViewTemplate();

// The table of a platform match.
void BuildSolitaireScene(Engine::Scene& scene);
// The table run by itself: the stand-alone launcher and the title screen over it.
void BuildStandaloneScene(Engine::Scene& scene);
// Registers the stand-alone table under GAME_SCENE and the match's under PLATFORM_GAME_SCENE.
void RegisterScenes();

}  // namespace Solitaire
