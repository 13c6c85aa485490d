#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/UI/Sprite.h"
#include "Games/Bubble/Grid/GridBubble.h"
#include "Games/Bubble/IModel.h"
#include "Games/Bubble/Models/GameData.h"

namespace Bubble {

struct BubbleEffectValues {
    Engine::Color Fragment;
    Engine::Color Shine;
    Engine::Color Glitter;
    Engine::Color Circle;
    std::string FragmentMaterial;
};

// One colour of the colour table.
struct BubbleDataValues {
    BubbleColor Type = BubbleColor::Blue;
    Engine::Sprite BubbleSprite;
    Engine::Sprite BubbleHalfSprite;
    Engine::Color Color;
    BubbleEffectValues Effects;
};

struct BubbleDataConfig {
    // Percentage by which a flying ball and the aiming probe are smaller than a bubble.
    float RadiusModifier = 25;
    std::vector<BubbleDataValues> Bubbles;

    // An entry for every colour a level or the shooter can produce, drawn as plain coloured shapes.
    static BubbleDataConfig Shipped();
};

struct BubbleShootData {
    BubbleColor _type = BubbleColor::Blue;
    Engine::Vector2 _shootDirection;
    Engine::Vector2 _endShootPosition;
    GridBubble* _bubble = nullptr;
};

// A free cell found for a ball: its world centre (z 0) and its grid coordinates.
struct GridPlace {
    Engine::Vector3 position;
    int column = 0;
    int row = 0;
    bool operator==(const GridPlace&) const = default;
};

// The grid model: the cell geometry every bubble, shot and preview uses, the colour table, the shot
// records and the rules that turn a contact point into a free cell.
class BubbleData : public IModel {
public:
    // Class-wide geometry in world units; SetBubbleData recomputes it from the bubble's radius.
    inline static float Offset = 1.083f;
    inline static float Radius = 0.325f;
    // Derived as SetBubbleData derives them, to the last bit: the walls and the panel, placed before
    // the grid measures its bubble, stand where every later match places them.
    inline static float RadiusWithOffset = Offset * Radius;
    inline static float Diameter = 2 * RadiusWithOffset;
    inline static float DistanceBetweenLines = std::sqrt(3 * RadiusWithOffset * RadiusWithOffset);

    static constexpr int COLUMNS = 10;

    static void SetBubbleData(float radius);
    // The side walls stand at x = -WallX() and x = WallX(), the field being centred on x = 0.
    static float WallX() { return COLUMNS / 2 * Diameter; }
    // A centre keeps 0.1 clear of either wall.
    static bool IsInsideWalls(float x) { return x >= 0.1f - WallX() && x <= WallX() - 0.1f; }
    // The cell next to (x, y) in direction k: 0 lower left, 1 lower right, 2 left, 3 right,
    // 4 upper left, 5 upper right; odd rows are the half-shifted ones. Other k give (0, 0).
    static GridCoordinates GetCoordinatesFromRelativePosition(GridCoordinates coordinates, int k);

    explicit BubbleData(BubbleDataConfig config = {}) : _data(std::move(config)) {}

    ModelsId GetId() const override { return ModelsId::BubbleData; }
    void SetData(VEDErire::Dispatcher* dispatcher, DataModels* dataModels) override;

    float RadiusShotBall() const { return Radius * (1 - _data.RadiusModifier / 100); }
    float RadiusShotBallModifier() const { return _data.RadiusModifier; }

    const BubbleDataValues* GetBubbleData(BubbleColor color) const;
    const Engine::Color* GetBubbleColor(BubbleColor color) const;
    const Engine::Sprite* GetBubbleSprite(BubbleColor color) const;
    const BubbleEffectValues* GetBubbleEffects(BubbleColor color) const;

    BubbleShootData& ShootData() { return _bubbleShootData; }
    BubbleShootData& WaitBubbleShootData() { return _waitBubbleShootData; }
    BubbleShootData& LastBubbleShootData() { return _lastBubbleShootData; }
    GridBubble* LastBubbleTouched() const { return _lastBubbleTouched; }
    void SetLastBubbleTouched(GridBubble* bubble) { _lastBubbleTouched = bubble; }

    // collisionBall: centre of the bubble hit; endPosition: the contact point, or for a preview
    // the ball's centre at contact. A preview takes no account of occupied cells.
    GridPlace GetBubblePositionInGrid(Engine::Vector3 collisionBall, Engine::Vector3 endPosition,
                                      bool prediction) const;
    // A ball that reached the top wall takes the nearest centre of the last created row.
    GridPlace GetBubblePositionInLastLine(Engine::Vector3 endPosition) const;
    bool IsBusyInPanel(int x, int y) const;

    // True when the supersonic ball stops at this bubble; otherwise the bubble is bored through.
    bool CheckCollisionSuperSonic(GridBubble& bubble);
    void ResetValuesSuperSonic() { _initialSupersonicPosition = -1; }
    void SetActions(std::function<void(GridBubble&)> destroySupersonicBubble) {
        _destroySupersonicBubble = std::move(destroySupersonicBubble);
    }
    int InitialSupersonicPosition() const { return _initialSupersonicPosition; }

    // The colours the bicolor choice offers; changes the match model's visible colours in place.
    std::vector<BubbleDataValues> GenerateRandomColorsVariants();

private:
    BubbleShootData _bubbleShootData;
    BubbleShootData _waitBubbleShootData;
    BubbleShootData _lastBubbleShootData;
    GridBubble* _lastBubbleTouched = nullptr;
    int _initialSupersonicPosition = -1;
    std::function<void(GridBubble&)> _destroySupersonicBubble;
    GameData* _gameData = nullptr;
    BubbleDataConfig _data;
};

}  // namespace Bubble
