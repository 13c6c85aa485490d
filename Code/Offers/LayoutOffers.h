#pragma once

#include "Code/UI/Core/PlaceholderView.h"

namespace VEDErire {

// The offers tab ("Layout offers"). Until its screen is built it shows its name.
class LayoutOffers : public PlaceholderView {
public:
    // A placeholder page template, named after the page.
    static Engine::Template PlaceholderTemplate();
};

}  // namespace VEDErire
