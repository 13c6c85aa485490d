#include "Code/Lobby/Play/LayoutPlay.h"

#include "Code/Constants/ViewTypes.h"

#include "Code/Core/Log.h"
#include "Code/Core/MatchRecords.h"

namespace VEDErire {

Engine::Template LayoutPlay::PlaceholderTemplate() {
    return MakeTemplate<LayoutPlay>(ViewTypes::LAYOUT_PLAY);
}

void LayoutPlay::ReloadView() {
    ++m_reloads;
    Log::Show("LayoutPlay: reloading the play data");
    Draw();
}

bool LayoutPlay::DoFocusTo(const PlayBaseModeData& data, bool withMovement, float totalTime) {
    // The page has no sections yet to ask.
    Log::Show("LayoutPlay: focus on " + data.id + " asked (movement " + (withMovement ? "on" : "off") + ", " +
              std::to_string(totalTime) + " s); no section holds it");
    return false;
}

}  // namespace VEDErire
