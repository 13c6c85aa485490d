#pragma once

#include <string>

#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// The ad-mediation asset. The per-platform unit ids are not read (the remote configuration names
// the units); the SDK key is a placeholder here and the real one comes from the local override.
// The key is never logged.
struct AdMediationSettings {
    static constexpr const char* ASSET_NAME = "AdMediationSettings";

    std::string adUnitIdAndroid = "id";
    std::string adUnitIdIOS = "id";
    std::string adUnitIdIOSSecondary = "id";
    std::string adUnitIdAndroidInterstitial = "id";
    std::string adUnitIdIOSInterstitial = "id";
    std::string adUnitIdIOSInterstitialSecondary = "id";
    std::string sdkkey;

    static AdMediationSettings LoadFromAssets();

    ZUV_RECORD(AdMediationSettings, adUnitIdAndroid, adUnitIdIOS, adUnitIdIOSSecondary,
               adUnitIdAndroidInterstitial, adUnitIdIOSInterstitial, adUnitIdIOSInterstitialSecondary, sdkkey)
};

}  // namespace VEDErire
