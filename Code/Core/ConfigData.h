/*
 * Plain records for the remote configuration, nested from small to large, so that ConfigData at
 * the end holds the promotions, one setup and the initial promotion. A struct repeats its field
 * names in ZUV_RECORD, so a field added to the struct but not to that list stays unknown to the
 * macro.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Code/Core/Localization.h"
#include "Code/Offers/Level.h"
#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

struct Promo {
    std::string imageURL;
    std::vector<Localization> title;
    std::vector<Localization> text;
    ZUV_RECORD(Promo, imageURL, title, text)
};

struct StarterPack {
    std::string milestoneName;
    int32_t matchesPlayed = 0;
    ZUV_RECORD(StarterPack, milestoneName, matchesPlayed)
};

struct Setup {
    // False in a default-made record, so the empty configuration kept after a failed download
    // announces no maintenance.
    bool maintenance = false;
    std::vector<Localization> maintenanceMessage;
    std::vector<StarterPack> starterPacks;
    std::vector<Level> levels;
    ZUV_RECORD(Setup, maintenance, maintenanceMessage, starterPacks, levels)
};

struct StepsPromo {
    std::vector<Localization> title;
    std::vector<Localization> description;
    ZUV_RECORD(StepsPromo, title, description)
};

struct InitialPromo {
    std::vector<StepsPromo> steps;
    ZUV_RECORD(InitialPromo, steps)
};

// The game's remote configuration file on the content network: promotions, maintenance and
// starter packs.
struct ConfigData {
    std::vector<Promo> promo;
    Setup setup;
    InitialPromo initialPromo;
    ZUV_RECORD(ConfigData, promo, setup, initialPromo)
};

}  // namespace VEDErire
