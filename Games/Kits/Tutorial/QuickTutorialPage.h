#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Button;
}

namespace Kits {

// A page of a game's quick tutorial (its paged rules screen): the page controller wires its three
// buttons and gives it its place in the list. A game's pages derive from it and fill their texts.
class Page : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> Close;
    Engine::Ref<Engine::Button> Next;
    Engine::Ref<Engine::Button> Previous;
    int Index = 0;
};

// One dot of the quick tutorial's page counter: lit for the page on screen.
class PageDot : public Engine::Behaviour {
public:
    virtual void SetActive(bool active) = 0;
};

}  // namespace Kits
