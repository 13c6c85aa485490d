#pragma once

namespace VEDErire {
class Dispatcher;
}

namespace Kits::Presenter {

template <class G>
class DataModels;

// Every model of a game: its id in the registry, and the one call that hands it the scene's bus
// and the registry, made once when the models are registered. G names the game's State, ModelsId
// and PoolsId.
template <class G>
class IModel {
public:
    using ModelsId = typename G::ModelsId;

    virtual ~IModel() = default;
    virtual ModelsId GetId() const = 0;
    // Keeps the bus and looks up the other models this one needs.
    virtual void SetData(VEDErire::Dispatcher* dispatcher, DataModels<G>* dataModels) = 0;
};

}  // namespace Kits::Presenter
