#include "Code/Lobby/League/LayoutLeague.h"

#include "Code/Constants/ViewTypes.h"

namespace VEDErire {

Engine::Template LayoutLeague::PlaceholderTemplate() {
    return MakeTemplate<LayoutLeague>(ViewTypes::LAYOUT_LEAGUE);
}

}  // namespace VEDErire
