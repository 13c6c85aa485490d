#pragma once

#include <vector>

namespace VEDErire {
class Dispatcher;
}

namespace Bubble {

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

class DataModels {
public:
    void AddModel(IModel* model) { _models.push_back(model); }
    // The first model registered under the id; none when no model has it.
    IModel* GetModel(ModelsId id) const {
        for (IModel* model : _models)
            if (model->GetId() == id) return model;
        return nullptr;
    }
    // A model of another class counts as absent.
    template <class T>
    T* Get(ModelsId id) const {
        return dynamic_cast<T*>(GetModel(id));
    }

private:
    std::vector<IModel*> _models;
};

}  // namespace Bubble
