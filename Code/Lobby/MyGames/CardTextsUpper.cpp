// Apart from CardTexts.cpp: the text library's namespace and the UI's text class share a name.
#include <string>
#include <string_view>

#include "Engine/Text/Unicode.h"

namespace VEDErire::CardTexts {

std::string Upper(std::string_view text) {
    return Engine::Text::Unicode::ToUpper(text);
}

}  // namespace VEDErire::CardTexts
