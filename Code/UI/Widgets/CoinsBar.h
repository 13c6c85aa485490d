#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Scene.h"

namespace VEDErire {

// The balance bar of the top bar. This least form is what the screen managers use of it: it is
// switched on when a page opens and with the top bar; its balances come with the widget itself.
class CoinsBar : public Engine::Behaviour {
public:
    // A labelled placeholder bar.
    static Engine::Template PlaceholderTemplate();
};

}  // namespace VEDErire
