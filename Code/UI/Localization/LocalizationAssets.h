#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Code/Core/Log.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Settings/BuildSettings.h"

namespace VEDErire {

// Reads one of the localization's JSON assets (below Assets/) into `record`. A missing or
// unreadable file logs one error and leaves the record as it was.
template <class T>
bool ReadLocalizationAsset(std::string_view relativePath, T& record) {
    std::optional<std::string> text = Engine::BuildSettings::ReadAssetText(relativePath);
    if (!text) {
        Log::Show("Localization: the asset " + std::string(relativePath) + " cannot be read",
                  Log::LogType::ERROR);
        return false;
    }
    std::string error;
    if (!Engine::Json::FromJsonOverwrite(*text, record, &error)) {
        Log::Show("Localization: the asset " + std::string(relativePath) + " is not valid: " + error,
                  Log::LogType::ERROR);
        return false;
    }
    return true;
}

}  // namespace VEDErire
