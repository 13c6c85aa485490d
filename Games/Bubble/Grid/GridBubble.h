#pragma once

#include <string>

#include "Engine/Core/Math.h"
#include "Games/Bubble/Models/BoosterId.h"
#include "Games/Bubble/Models/BubbleColor.h"

namespace Bubble {

class BubbleItem;

enum class BubbleType { Color = 0, Animal = 1, Booster = 2 };

// Column 0 to 9 and row number (rows counted in order of creation, higher ones higher up).
struct GridCoordinates {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const GridCoordinates&) const = default;
};

// What the grid's rules know of one bubble; the bubble's scene object builds on it.
class GridBubble {
public:
    virtual ~GridBubble() = default;

    // The scene's bubble this is, if it is one: the grid asks for every bubble each frame, and a
    // cross cast from this base costs more than the rest of that walk.
    virtual BubbleItem* AsItem() { return nullptr; }

    BubbleType GetBubbleType() const { return _bubbleType; }
    BoosterId GetBoosterType() const { return _subTypeBooster; }
    BubbleColor GetColorType() const { return _subTypeColor; }
    BubbleColor GetBiColorType1() const { return _biColor1; }
    BubbleColor GetBiColorType2() const { return _biColor2; }
    GridCoordinates GetCoordinates() const { return _coordinates; }
    int GetXPosition() const { return _coordinates.x; }
    int GetYPosition() const { return _coordinates.y; }
    bool IsDeactivating() const { return _isDeactivating; }
    bool IsActive() const { return _active; }
    const std::string& GetName() const { return _name; }
    // Relative to the panel, which only moves, so distances between placed bubbles are world ones.
    Engine::Vector3 GetLocalPosition() const { return _localPosition; }

    virtual void SetActive(bool active) { _active = active; }
    virtual void SetCoordinates(int x, int y) { _coordinates = {x, y}; }
    virtual void SetLocalPosition(Engine::Vector3 position) { _localPosition = position; }
    void SetName(std::string name) { _name = std::move(name); }
    // The ring shake's push away from where a ball landed; a plain model bubble does not move.
    virtual void BounceFrom(Engine::Vector3 /*origin*/, float /*force*/) {}
    void SetPrincipalColor(BubbleColor color) { _subTypeColor = color; }
    void SetDeactivating(bool deactivating) { _isDeactivating = deactivating; }

    void SetColorType(BubbleColor color) {
        _bubbleType = BubbleType::Color;
        _subTypeBooster = BoosterId::None;
        _subTypeColor = color;
    }
    void SetAnimalType() {
        _bubbleType = BubbleType::Animal;
        _subTypeBooster = BoosterId::None;
        _subTypeColor = BubbleColor::Transparent;
    }
    void SetBicolorType(BubbleColor first, BubbleColor second) {
        _bubbleType = BubbleType::Booster;
        _subTypeBooster = BoosterId::Bicolor;
        _subTypeColor = _biColor1 = first;
        _biColor2 = second;
    }
    void SetBoosterBallType(BoosterId booster) {
        _bubbleType = BubbleType::Booster;
        _subTypeBooster = booster;
    }

private:
    BubbleType _bubbleType = BubbleType::Color;
    BubbleColor _subTypeColor = BubbleColor::Blue;
    BoosterId _subTypeBooster = BoosterId::None;
    BubbleColor _biColor1 = BubbleColor::Blue;
    BubbleColor _biColor2 = BubbleColor::Blue;
    GridCoordinates _coordinates;
    bool _isDeactivating = false;
    bool _active = false;
    std::string _name;
    Engine::Vector3 _localPosition;
};

}  // namespace Bubble
