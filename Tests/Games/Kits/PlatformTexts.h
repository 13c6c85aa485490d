#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Code/UI/Localization/TextsLocalization.h"

namespace Tests {

// The English text of a key in the platform's table, as a game run by itself shows it. A key the
// table lacks fails the calling test, so that a label showing its own key never passes.
inline std::string PlatformEnglish(const std::string& key) {
    auto table = VEDErire::TextsLocalization::LoadFromFile("/Localization/Texts.tsv");
    const auto& codes = table->LanguageCodes;
    const auto english = std::find(codes.begin(), codes.end(), "en");
    auto row = table->KeyValues.find(key);
    if (english == codes.end() || row == table->KeyValues.end()) {
        ADD_FAILURE() << "no English text for " << key;
        return {};
    }
    const auto column = static_cast<std::size_t>(english - codes.begin());
    return column < row->second.size() ? row->second[column] : std::string();
}

}  // namespace Tests
