#include "Code/Lobby/MyGames/LayoutGames.h"

#include "Code/Constants/ViewTypes.h"

namespace VEDErire {

Engine::Template LayoutGames::PlaceholderTemplate() {
    return MakeTemplate<LayoutGames>(ViewTypes::LAYOUT_GAMES);
}

}  // namespace VEDErire
