#pragma once

#include <string>
#include <string_view>

namespace VEDErire::BannerText {

// The banner's text in upper case, accents and all (kept apart: the engine's Unicode helpers and its
// text label share a name).
std::string Upper(std::string_view text);

}  // namespace VEDErire::BannerText
