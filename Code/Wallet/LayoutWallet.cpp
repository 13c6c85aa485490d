#include "Code/Wallet/LayoutWallet.h"

#include "Code/Constants/ViewTypes.h"

namespace VEDErire {

Engine::Template LayoutWallet::PlaceholderTemplate() {
    return MakeTemplate<LayoutWallet>(ViewTypes::LAYOUT_WALLET);
}

}  // namespace VEDErire
