#pragma once

#include <string>

namespace VEDErire {

class DataManager;

// The language a screen's texts take: the signed-in player's, else the device's.
std::string ScreenLanguage(DataManager* dataManager);

}  // namespace VEDErire
