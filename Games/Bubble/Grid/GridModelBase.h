#pragma once

// What the grid needs of the game's model registry and match model, kept small until the
// presenter kit and the match model take its place.

#include <vector>

#include "Engine/Core/Math.h"

namespace VEDErire {
class Dispatcher;
}

namespace Bubble {

class GridBubble;
enum class BubbleColor;

enum class ModelsId {
    GameData = 0,
    StateData = 1,
    TimerData = 2,
    LocalizationData = 3,
    BubbleData = 4,
    AnimalsData = 5,
    BoosterData = 6,
};

class DataModels;

class IModel {
public:
    virtual ~IModel() = default;
    virtual ModelsId GetId() const = 0;
    virtual void SetData(VEDErire::Dispatcher* dispatcher, DataModels& dataModels) = 0;
};

// The game's models in registration order; a model is found by its id.
class DataModels {
public:
    void AddModel(IModel* model) { _models.push_back(model); }
    IModel* GetModel(ModelsId id) const {
        for (IModel* model : _models)
            if (model && model->GetId() == id) return model;
        return nullptr;
    }

private:
    std::vector<IModel*> _models;
};

// The match model's share of the grid: the lists are the panel's own, held by pointer, not copied.
class GameData : public IModel {
public:
    ModelsId GetId() const override { return ModelsId::GameData; }
    void SetData(VEDErire::Dispatcher*, DataModels&) override {}

    void SetLastLinePositions(std::vector<Engine::Vector3>& positions, int generatedRows) {
        _lastLinePositions = &positions;
        _generatedRows = generatedRows;
    }
    const std::vector<Engine::Vector3>& GetLastLinePositions() const {
        return _lastLinePositions ? *_lastLinePositions : _noPositions;
    }
    int GetGeneratedRows() const { return _generatedRows; }
    void SetLevelBubbles(std::vector<GridBubble*>& bubbles) { _generatedBubbles = &bubbles; }
    const std::vector<GridBubble*>& GetLevelBubbles() const {
        return _generatedBubbles ? *_generatedBubbles : _noBubbles;
    }

    std::vector<BubbleColor>& VisibleBubbleColors() { return _visibleBubbleColors; }
    std::vector<BubbleColor>& PossiblesBubblesColors() { return _possiblesBubblesColors; }
    int AmountLinesTranspassedBySupersonic = 3;

private:
    std::vector<Engine::Vector3>* _lastLinePositions = nullptr;
    int _generatedRows = 0;
    std::vector<GridBubble*>* _generatedBubbles = nullptr;
    std::vector<BubbleColor> _visibleBubbleColors;
    std::vector<BubbleColor> _possiblesBubblesColors;
    inline static const std::vector<Engine::Vector3> _noPositions;
    inline static const std::vector<GridBubble*> _noBubbles;
};

}  // namespace Bubble
