#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"
#include "Games/Bubble/Grid/GridBubble.h"

namespace Engine {
class Behaviour;
class Transform;
}  // namespace Engine

namespace Bubble {

// The grid's panel as far as it is model: it reads the level text, turns its lines into rows of
// bubbles from the bottom line upward, moves down one row spacing per new row, and answers the
// distance-based neighbour queries. Every bubble it places lies relative to its position.
class BubblesPanel {
public:
    static constexpr float MOVE_TIME = 0.5f;

    using DressBubble = std::function<void(GridBubble&, int)>;
    using ReportLastLine = std::function<void(std::vector<Engine::Vector3>&, int)>;
    using ReportBubbles = std::function<void(std::vector<GridBubble*>&)>;

    // Where new bubbles come from: a free (inactive) bubble of the game's pool.
    void SetBubbleSource(std::function<GridBubble*()> takeBubble) { _takeBubble = std::move(takeBubble); }
    void SetLevelData(std::string levelData) { _levelData = std::move(levelData); }
    void SetActions(DressBubble setColorBubble, DressBubble setAnimalBubble, ReportLastLine setLastLinePositions,
                    ReportBubbles updateLevelBubbles);

    // The panel's scene object, under which its bubbles hang; it follows the panel's moves.
    void SetTransform(Engine::Transform* transform);
    Engine::Transform* GetTransform() const { return _transform; }
    // Where the ring shake's routines run.
    void SetRoutineHost(Engine::Behaviour* host) { _routineHost = host; }

    Engine::Vector3 GetPosition() const { return _position; }
    void SetPosition(Engine::Vector3 position);
    Engine::Vector3 WorldPosition(const GridBubble& bubble) const { return _position + bubble.GetLocalPosition(); }

    void GenerateLevel(int initialLoadedLines, int ringsAffectedByShoot, float ringsTimeDelay);
    // Starts the text again above the rows already made, which are put away.
    void GenerateLevelForTutorial(int initialLoadedLines, int ringsAffectedByShoot, float ringsTimeDelay);
    void CreateLines(int amount);
    // The next `amount` non-empty lines of the text, bottom-most first; fewer when the text runs out.
    std::vector<std::string> GetLinesFromBubbleData(std::string_view currentLevel, int amount);
    void GenerateNewLine(const std::vector<std::string>& lines);

    // The panel's move down to actualPos, stepped by the frame loop.
    void Advance(float deltaTime);
    bool IsMoving() const { return _moving; }
    Engine::Vector3 ActualPos() const { return _actualPos; }
    float ActualPanelMovement() const { return _actualMovement; }

    std::vector<GridBubble*> GetNeighbours(const GridBubble& bubble, bool onlySameColor) const;
    std::vector<GridBubble*> GetListOfSameColorElements(const GridBubble& bubble) const;
    std::vector<GridBubble*> GetGeneratedBubbles() const { return _allBubblesGenerated; }
    std::vector<GridBubble*>& GetListBubblesGenerated() { return _allBubblesGenerated; }
    std::vector<GridBubble*>& GetLastLineGenerated() { return _lastLine; }
    std::vector<Engine::Vector3>& GetLastLinePositions() { return _lastLinePositions; }
    int GetLastLineYPosition() const { return _generatedRows - 1; }
    int GetAmountVisibleRows() const;

    void AddBubbleToGenerated(GridBubble& bubble);
    void AddBubbleToLastLine(GridBubble& bubble) { _lastLine.push_back(&bubble); }

    // The ring shake through the grid when a ball lands: ring after ring, each after the delay.
    void MakeShakeContiguos(GridBubble& ball);
    Engine::Routine ShakeEffectContiguos(GridBubble& ball);
    // Pushes the bubbles of ring `range` around the ball away from it.
    void ReboundEffectInRing(GridBubble& ball, float range);

    int RingsAffectedByShoot() const { return _ringsAffectedByShoot; }
    float RingsTimeDelay() const { return _ringsTimeDelay; }
    int GeneratedRows() const { return _generatedRows; }
    int LineToCheck() const { return _lineToCheck; }
    int TotalLevelLines() const { return _totalLevelLines; }

private:
    void StoreShake(int ringsAffectedByShoot, float ringsTimeDelay);
    void FinishMove();

    int _ringsAffectedByShoot = 0;
    float _ringsTimeDelay = 0;
    int _generatedRows = 0;
    int _lineToCheck = 0;
    int _totalLevelLines = 0;
    std::vector<GridBubble*> _lastLine;
    std::vector<GridBubble*> _allBubblesGenerated;
    std::vector<Engine::Vector3> _lastLinePositions;
    int _amountGeneratedBubbles = 0;
    std::string _levelData;
    DressBubble _setColorBubble;
    DressBubble _setAnimalBubble;
    ReportLastLine _setLastLinePositions;
    ReportBubbles _setLevelBubbles;
    std::function<GridBubble*()> _takeBubble;

    Engine::Transform* _transform = nullptr;
    Engine::Behaviour* _routineHost = nullptr;
    Engine::Vector3 _position;
    Engine::Vector3 _actualPos;
    Engine::Vector3 _moveFrom;
    float _moveElapsed = 0;
    bool _moving = false;
    float _startMovePosition = 0;
    float _actualMovement = 0;
};

}  // namespace Bubble
