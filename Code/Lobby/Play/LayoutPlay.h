#pragma once

#include "Code/UI/Core/PlaceholderView.h"

namespace VEDErire {
struct PlayBaseModeData;
}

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
    // Scrolls the list to the entry of that record; false when no section holds it.
    bool DoFocusTo(const PlayBaseModeData& data, bool withMovement, float totalTime);

private:
    int m_reloads = 0;
};

}  // namespace VEDErire
