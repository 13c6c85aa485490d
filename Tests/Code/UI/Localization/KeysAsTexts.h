#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/TextsLocalization.h"

namespace Tests {

// Gives the localization a table in which each key reads as itself in "es", "en" and "fr", so
// that a test can check which key a screen asked for without depending on the shipped wording.
inline void UseKeysAsTexts(VEDErire::LocalizationManager* localization,
                           std::initializer_list<const char*> keys) {
    auto table = std::make_shared<VEDErire::TextsLocalization>();
    std::vector<std::vector<std::string>> rows;
    for (const char* key : keys) rows.push_back({key, key, key, key});
    table->ImportFromTSV({"KEY", "es", "en", "fr"}, rows);
    localization->Localization = table;
}

}  // namespace Tests
