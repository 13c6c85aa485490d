#pragma once

#include "Code/UI/Core/PlaceholderView.h"

namespace VEDErire {

// The wallet tab ("Layout wallet"). Until its screen is built it shows its name.
class LayoutWallet : public PlaceholderView {
public:
    // A placeholder page template, named after the page.
    static Engine::Template PlaceholderTemplate();
};

}  // namespace VEDErire
