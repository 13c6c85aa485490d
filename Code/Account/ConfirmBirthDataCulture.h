#pragma once

#include <string>

namespace VEDErire {

// The device's culture ("en-US" when none is named). Kept apart from the popup: the engine's text
// namespace and its UI text class cannot meet in one file.
std::string DeviceCultureName();

}  // namespace VEDErire
