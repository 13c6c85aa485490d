#pragma once

#include <string>

#include "Code/Core/FiniteStateMachine.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Button;
}

namespace Kits {

// A page of a game's quick tutorial (its paged rules screen): the page controller wires its three
// buttons, gives it its place in the deck and shows it as the deck's state of that place. A game's
// pages derive from it and fill their texts.
class Page : public Engine::Behaviour, public VEDErire::IState {
public:
    Engine::Ref<Engine::Button> Close;
    Engine::Ref<Engine::Button> Next;
    // Optional.
    Engine::Ref<Engine::Button> Previous;
    // The place in the deck; -1 until the controller sets it.
    int Index = -1;

    // The place in decimal: the page's state id.
    std::string GetID() const override { return std::to_string(Index); }
    void OnEnter() override;
    void OnUpdate() override {}
    void OnExit() override;

    void SetID(int index) { Index = index; }
    int NextPage() const { return Index + 1; }
    int PreviousPage() const { return Index - 1; }
};

// One dot of the quick tutorial's page counter: lit for the page on screen.
class PageDot : public Engine::Behaviour {
public:
    virtual void SetActive(bool active) = 0;
};

}  // namespace Kits
