/*
 * Gives the app configuration its starting page addresses, from a settings record shared by all
 * instances, and finds a game's picture by id.
 */
#include "Code/Core/ConfigAppData.h"

#include <algorithm>

#include "Code/Core/VedErireSettings.h"

namespace VEDErire {

const AppAddresses& AppAddresses::FromSettings() {
    // Filled on the first call and kept until the program ends; the language makes this
    // initialisation thread-safe.
    static const AppAddresses addresses = [] {
        AppAddresses read = LoadSettingsRecord<AppAddresses>("AppAddresses");
        if (read.fullVersionStoreUrl.empty()) read.fullVersionStoreUrl = read.storeUrl;
        return read;
    }();
    return addresses;
}

ConfigAppData::ConfigAppData() {
    const AppAddresses& addresses = AppAddresses::FromSettings();
    storeUrl = addresses.storeUrl;
    fullVersionStoreUrl = addresses.fullVersionStoreUrl;
    joinCommunityURL = addresses.joinCommunityURL;
}

std::string ConfigAppData::GetImageUrlById(std::string_view id) const {
    auto it = std::find_if(games.begin(), games.end(), [&](const GameButtonData& g) { return g.id == id; });
    return it == games.end() ? std::string() : it->imageUrl;
}

}  // namespace VEDErire
