#pragma once

#include "Code/UI/Core/PlaceholderView.h"

namespace VEDErire {

// The play tab ("Layout play"): the selected game's matches, tournaments and events. Until its screen is
// built it shows its name.
class LayoutPlay : public PlaceholderView {
public:
    // A placeholder page template, named after the page.
    static Engine::Template PlaceholderTemplate();
    // Asks for the play data again; the page redraws when it arrives.
    void ReloadView();
    int Reloads() const { return m_reloads; }

private:
    int m_reloads = 0;
};

}  // namespace VEDErire
