/*
 * Hands the banner's text to the engine's Unicode upper-casing.
 */
#include "Code/UI/Widgets/BannerText.h"

#include "Engine/Text/Unicode.h"

namespace VEDErire::BannerText {

std::string Upper(std::string_view text) {
    return Engine::Text::Unicode::ToUpper(text);
}

}  // namespace VEDErire::BannerText
