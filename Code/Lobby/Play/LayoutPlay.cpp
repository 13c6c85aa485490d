#include "Code/Lobby/Play/LayoutPlay.h"

#include "Code/Constants/ViewTypes.h"

#include "Code/Core/Log.h"

namespace VEDErire {

Engine::Template LayoutPlay::PlaceholderTemplate() {
    return MakeTemplate<LayoutPlay>(ViewTypes::LAYOUT_PLAY);
}

void LayoutPlay::ReloadView() {
    ++m_reloads;
    Log::Show("LayoutPlay: reloading the play data");
    Draw();
}

}  // namespace VEDErire
