#pragma once

#include <string>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// The install-attribution service's keys and the app's deep-link domain. The shipped asset holds
// placeholders: the real dev key and app ids are build configuration (the local settings
// override), and none of them is ever logged.
struct InstallAttributionSettings {
    static constexpr const char* ASSET_NAME = "InstallAttributionSettings";

    std::string DevKey = "{Your Dev Key}";
    std::string AppIdIOS = "{Your App Key}";
    std::string AppIdIOS_beta = "{Your App Key}";
    // The host of the app's deep links; the associated domain is made from it unless set.
    std::string DeepLinkHost;
    std::string AssociatedDomain;
    bool isDebugMode = false;

    // Assets/Settings/InstallAttributionSettings.json with its local override; defaults when
    // unreadable. An empty AssociatedDomain becomes "applinks:" + DeepLinkHost.
    static InstallAttributionSettings LoadFromAssets();

    ZUV_RECORD(InstallAttributionSettings, DevKey, AppIdIOS, AppIdIOS_beta, DeepLinkHost, AssociatedDomain,
               isDebugMode)
};

}  // namespace VEDErire
