#pragma once

#include "Code/UI/Core/PlaceholderView.h"

namespace VEDErire {

// The league tab ("Layout league"). Until its screen is built it shows its name.
class LayoutLeague : public PlaceholderView {
public:
    // A placeholder page template, named after the page.
    static Engine::Template PlaceholderTemplate();
};

}  // namespace VEDErire
