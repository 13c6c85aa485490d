#pragma once

#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// The localization key one app error code shows.
struct ErrorDefinition {
    std::string errorCode;
    std::string errorDescription;

    ZUV_RECORD(ErrorDefinition, errorCode, errorDescription)
};

struct ErrorDatabase {
    static constexpr const char* ASSET_NAME = "ErrorDatabase";

    std::vector<ErrorDefinition> errorDescriptor;

    // The key of the first definition of exactly this code, or empty text.
    std::string GetDescription(const std::string& code) const;

    // Assets/Settings/ErrorDatabase.json (or the settings override).
    static ErrorDatabase LoadFromAssets();

    ZUV_RECORD(ErrorDatabase, errorDescriptor)
};

}  // namespace VEDErire
