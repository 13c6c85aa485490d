#pragma once

#include "Code/UI/Core/PlaceholderView.h"

namespace VEDErire {

// The my-games tab ("Layout games"): the player's own games. Until its screen is built it shows its name.
class LayoutGames : public PlaceholderView {
public:
    // A placeholder page template, named after the page.
    static Engine::Template PlaceholderTemplate();
};

}  // namespace VEDErire
