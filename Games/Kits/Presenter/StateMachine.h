#pragma once

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/Component.h"
#include "Games/Kits/Presenter/IModel.h"

namespace Kits::Presenter {

// The notice raised on the scene's bus, with the new state, at every change of the game's state.
inline constexpr const char* CHANGED_STATE = "changedState";

// The name a game's bus gives that notice: the game's own when its Kit names one.
template <class G>
constexpr const char* ChangedStateNotice() {
    if constexpr (requires { G::CHANGED_STATE_NOTICE; })
        return G::CHANGED_STATE_NOTICE;
    else
        return CHANGED_STATE;
}

// The game's state and the one door by which it changes. A game's copy derives from it and adds
// the requests that make its own transitions.
template <class G>
class StateMachine : public Engine::Behaviour, public IModel<G> {
public:
    using State = typename G::State;

    typename G::ModelsId GetId() const override { return G::ModelsId::StateData; }
    void SetData(VEDErire::Dispatcher* dispatcher, DataModels<G>*) override { _dispatcher = dispatcher; }

    State CurrentState() const { return _currentState; }
    State LastState() const { return _lastState; }

    // A change to the state already held raises nothing.
    void ChangeState(State newState) {
        if (newState == _currentState) return;
        _lastState = _currentState;
        _currentState = newState;
        if (_dispatcher) _dispatcher->Invoke<State>(ChangedStateNotice<G>(), newState);
    }

protected:
    VEDErire::Dispatcher* _dispatcher = nullptr;
    State _currentState{};
    State _lastState{};
};

// What the bridge reads of a game's match model: the running score and whether this is the
// game's tutorial, which reaches nothing of the platform.
class IMatchScore {
public:
    virtual ~IMatchScore() = default;
    virtual int PlatformScore() const = 0;
    virtual bool PlatformTutorial() const = 0;
};

}  // namespace Kits::Presenter
