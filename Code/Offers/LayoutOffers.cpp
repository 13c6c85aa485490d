#include "Code/Offers/LayoutOffers.h"

#include "Code/Constants/ViewTypes.h"

namespace VEDErire {

Engine::Template LayoutOffers::PlaceholderTemplate() {
    return MakeTemplate<LayoutOffers>(ViewTypes::LAYOUT_OFFERS);
}

}  // namespace VEDErire
