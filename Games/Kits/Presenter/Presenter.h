#pragma once

#include "Code/Core/Dispatcher.h"
#include "Games/Kits/Presenter/Main.h"

namespace Kits::Presenter {

// Drives one view and reacts to every change of the game's state. Created from a template inside
// the composition root's creation step, it is initialised there and starts listening at once.
template <class G>
class Presenter : public Engine::Behaviour {
public:
    using State = typename G::State;

    Engine::GameObject* _viewObject = nullptr;

    virtual void Initialize(DataModels<G>* dataModels, VEDErire::Dispatcher* dispatcher,
                            GameAudioController* audioController) {
        _DataModels = dataModels;
        _Dispatcher = dispatcher;
        _AudioController = audioController;
        _GameData = dataModels ? dataModels->GetModel(G::ModelsId::GameData) : nullptr;
        _StateData = dataModels ? dataModels->template GetModelAs<StateMachine<G>>(G::ModelsId::StateData) : nullptr;
        _LocalizationData =
            dataModels ? dataModels->template GetModelAs<LocalizationData<G>>(G::ModelsId::LocalizationData) : nullptr;
    }

    void Awake() override {
        _main = Main<G>::Instance();
        _main->ConfigInitialization(this);
        if (_viewObject) _viewObject->SetActive(false);
    }
    void OnEnable() override { OnActivated(); }
    void OnDisable() override { OnDeactivated(); }
    // What a presenter listens to while active; an override calls the base first.
    virtual void OnActivated() {
        if (_Dispatcher) _Dispatcher->AddListener(ChangedStateNotice<G>(), this, &Presenter::ChangedState);
    }
    virtual void OnDeactivated() {
        if (_Dispatcher) _Dispatcher->RemoveListener(ChangedStateNotice<G>(), this, &Presenter::ChangedState);
    }

    virtual void ChangedState(State state) = 0;

    ObjectPooling* GetPool(typename G::PoolsId poolId) const { return _main ? _main->GetPool(poolId) : nullptr; }

protected:
    DataModels<G>* _DataModels = nullptr;
    // Read as empty once the bus is gone: a presenter may outlive the composition root.
    Engine::Ref<VEDErire::Dispatcher> _Dispatcher;
    // The match model as its game's class expects it: callers convert it.
    IModel<G>* _GameData = nullptr;
    StateMachine<G>* _StateData = nullptr;
    LocalizationData<G>* _LocalizationData = nullptr;
    GameAudioController* _AudioController = nullptr;
    Main<G>* _main = nullptr;
};

}  // namespace Kits::Presenter
