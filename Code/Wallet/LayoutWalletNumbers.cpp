// Apart from the helpers: the number format's namespace and the text widget share a name, so this
// file sees only the former (the declaration matches LayoutWalletHelpers.h).
#include <string>

#include "Engine/Text/NumberFormat.h"

namespace VEDErire::WalletTab {

std::string DefaultNumber(float value);

std::string DefaultNumber(float value) {
    return Engine::Text::NumberFormat::Format(value, "{0}");
}

}  // namespace VEDErire::WalletTab
