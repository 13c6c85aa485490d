#pragma once

#include <cstdint>
#include <string>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// The customer-engagement service's accounts, one for test builds and one for production, read
// by the engagement module. The shipped asset holds placeholders: the real ids and tokens are
// build configuration (the local settings override), and none of them is ever logged.
struct EngagementSettings {
    static constexpr const char* ASSET_NAME = "EngagementSettings";

    std::string ENGAGEMENT_ACCOUNT_ID_TEST = "ENGAGEMENT_ACCOUNT_ID";
    std::string ENGAGEMENT_ACCOUNT_TOKEN_TEST = "ENGAGEMENT_ACCOUNT_TOKEN";
    std::string ENGAGEMENT_ACCOUNT_REGION_TEST;
    int32_t ENGAGEMENT_DEBUG_LEVEL_TEST = 0;
    bool ENGAGEMENT_ENABLE_PERSONALIZATION_TEST = true;
    std::string ENGAGEMENT_ACCOUNT_ID_PRODUCTION = "ENGAGEMENT_ACCOUNT_ID";
    std::string ENGAGEMENT_ACCOUNT_TOKEN_PRODUCTION = "ENGAGEMENT_ACCOUNT_TOKEN";
    std::string ENGAGEMENT_ACCOUNT_REGION_PRODUCTION;
    int32_t ENGAGEMENT_DEBUG_LEVEL_PRODUCTION = 0;
    bool ENGAGEMENT_ENABLE_PERSONALIZATION_PRODUCTION = true;
    // The Android manifest the service's plug-in merges; unused on this platform.
    std::string manifest;

    // Assets/Settings/EngagementSettings.json with its local override; defaults when unreadable.
    static EngagementSettings LoadFromAssets();

    ZUV_RECORD(EngagementSettings, ENGAGEMENT_ACCOUNT_ID_TEST, ENGAGEMENT_ACCOUNT_TOKEN_TEST,
               ENGAGEMENT_ACCOUNT_REGION_TEST, ENGAGEMENT_DEBUG_LEVEL_TEST,
               ENGAGEMENT_ENABLE_PERSONALIZATION_TEST, ENGAGEMENT_ACCOUNT_ID_PRODUCTION,
               ENGAGEMENT_ACCOUNT_TOKEN_PRODUCTION, ENGAGEMENT_ACCOUNT_REGION_PRODUCTION,
               ENGAGEMENT_DEBUG_LEVEL_PRODUCTION, ENGAGEMENT_ENABLE_PERSONALIZATION_PRODUCTION, manifest)
};

}  // namespace VEDErire
