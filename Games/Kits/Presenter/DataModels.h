#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Games/Kits/Presenter/IModel.h"
#include "Games/Kits/Presenter/LocalizationData.h"

namespace Kits::Presenter {

// The registry of a game's models, in registration order. Models on scene objects belong to their
// objects; the texts model is made here and owned here.
template <class G>
class DataModels {
public:
    using ModelsId = typename G::ModelsId;

    // Registers the texts model (reading "TEST" when the platform is absent), then the model
    // component of each object in list order, then hands every model the bus and the registry in
    // that same order. The main object is the composition root's own, kept for symmetry only.
    DataModels(VEDErire::Dispatcher* dispatcher, Engine::GameObject* /*mainObject*/,
               VEDErire::LocalizationManager* localization, bool platformAbsent,
               const std::vector<Engine::GameObject*>& modelObjects)
        : _dispatcher(dispatcher) {
        auto texts = std::make_unique<LocalizationData<G>>(localization, platformAbsent);
        AddModel(texts.get());
        _owned.push_back(std::move(texts));
        AddModelObjects(modelObjects);
        for (IModel<G>* model : _models) model->SetData(_dispatcher, this);
    }
    // An empty registry: the caller adds the models and hands them the bus.
    DataModels() = default;
    DataModels(const DataModels&) = delete;
    DataModels& operator=(const DataModels&) = delete;

    // The first model in registration order with the id; null when none has it.
    IModel<G>* GetModel(ModelsId id) const {
        for (IModel<G>* model : _models)
            if (model->GetId() == id) return model;
        return nullptr;
    }
    // The model of that id as the class the caller expects; a model of another class is absent.
    template <class M>
    M* GetModelAs(ModelsId id) const {
        return dynamic_cast<M*>(GetModel(id));
    }

    void AddModel(IModel<G>* model) {
        if (model) _models.push_back(model);
    }
    // The model component of each object, in order; an object without one adds nothing.
    void AddModelObjects(const std::vector<Engine::GameObject*>& objects) {
        for (Engine::GameObject* object : objects)
            if (object) AddModel(object->GetComponent<IModel<G>>());
    }

    const std::vector<IModel<G>*>& Models() const { return _models; }

private:
    VEDErire::Dispatcher* _dispatcher = nullptr;
    std::vector<IModel<G>*> _models;
    std::vector<std::unique_ptr<IModel<G>>> _owned;
};

}  // namespace Kits::Presenter
