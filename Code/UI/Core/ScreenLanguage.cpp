/*
 * Picks the logged-in player's language, else the device's, which also covers a null data manager.
 */
#include "Code/UI/Core/ScreenLanguage.h"

#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Engine/Device/Device.h"

namespace VEDErire {

std::string ScreenLanguage(DataManager* dataManager) {
    if (dataManager && dataManager->logged) return dataManager->GetPlayerData().language;
    return Engine::Device::SystemLanguageCode();
}

}  // namespace VEDErire
