/*
 * Describes the app configuration as a tree of plain records, with ConfigAppData at the root and
 * the smaller structs as its branches. Each struct lists its fields in ZUV_RECORD beside their
 * declarations. A new ConfigAppData starts from the initializers here and from the addresses of
 * AppAddresses, so it has usable values before a reply is read into it. The few methods only read
 * these fields.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Code/Core/GeolocationData.h"
#include "Code/Core/Localization.h"
#include "Code/Core/Log.h"
#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// How often the hot-matches panel shows.
struct OpponentFinderFrequency {
    int32_t afterGameFreq = 0;
    int32_t defaultWaitingFreq = 0;
    int32_t displayTime = 0;
    ZUV_RECORD(OpponentFinderFrequency, afterGameFreq, defaultWaitingFreq, displayTime)
};

// Holds the same three fields as OpponentFinderFrequency but is separate from it, so the two
// panels can be set apart.
struct PremiumAdsPopupConfig {
    int32_t afterGameFreq = 0;
    int32_t defaultWaitingFreq = 0;
    int32_t displayTime = 0;
    float minAdRevenue = 0;
    ZUV_RECORD(PremiumAdsPopupConfig, afterGameFreq, defaultWaitingFreq, displayTime, minAdRevenue)
};

// One game button of the multi-game lobby.
struct GameButtonData {
    // GetImageUrlById compares it exactly; when two buttons share an id, the earlier one in the
    // list answers.
    std::string id;
    std::string imageUrl;
    std::string storeUrl;
    ZUV_RECORD(GameButtonData, id, imageUrl, storeUrl)
};

struct ReferallInfo {
    std::string imgUrl;
    std::string link;
    ZUV_RECORD(ReferallInfo, imgUrl, link)
};

// One tip in its several localizations; GameTips holds lists of these, so a tip's texts stay
// together.
struct LocalizedGameTip {
    std::vector<Localization> localizedTip;
    ZUV_RECORD(LocalizedGameTip, localizedTip)
};

struct GameTips {
    std::vector<LocalizedGameTip> tips;
    std::vector<LocalizedGameTip> hotMatchesTips;
    ZUV_RECORD(GameTips, tips, hotMatchesTips)
};

// Both switches start off and are independent fields: neither is derived from the other.
struct ScreenRecordingSettings {
    int32_t recordingTime = 0;
    bool isEnabled = false;
    bool isOnBoardingEnabled = false;
    ZUV_RECORD(ScreenRecordingSettings, recordingTime, isEnabled, isOnBoardingEnabled)
};

// Advert unit ids.
struct AdUnitsValues {
    std::string lowPricedRewardedAdUnit;
    std::string highPricedRewardedAdUnit;
    std::string lowPricedInterstitialAdUnit;
    std::string highPricedInterstitialAdUnit;
    ZUV_RECORD(AdUnitsValues, lowPricedRewardedAdUnit, highPricedRewardedAdUnit, lowPricedInterstitialAdUnit,
               highPricedInterstitialAdUnit)
};

struct AdUnitsConfig {
    // Starts as "old" with all four unit ids empty.
    std::string mode = "old";
    AdUnitsValues adUnitsValues;
    ZUV_RECORD(AdUnitsConfig, mode, adUnitsValues)
};

// Shared by the popup's title, message and two buttons, each of which carries its own set of
// localizations.
struct LocalizedTexts {
    std::vector<Localization> localizedTexts;
    ZUV_RECORD(LocalizedTexts, localizedTexts)
};

struct LobbyPopupConfig {
    int32_t secondsToShow = 0;
    LocalizedTexts declineButton;
    LocalizedTexts title;
    LocalizedTexts message;
    LocalizedTexts confirmButton;
    ZUV_RECORD(LobbyPopupConfig, secondsToShow, declineButton, title, message, confirmButton)
};

struct MatchLiveData {
    int32_t liveMatchesLobbyCountdown = 0;
    LobbyPopupConfig lobbyPopupConfig;
    ZUV_RECORD(MatchLiveData, liveMatchesLobbyCountdown, lobbyPopupConfig)
};

// The addresses of the maker's pages that the app configuration starts with; build settings
// ("AppAddresses"), read once.
struct AppAddresses {
    // Also stands in for an empty fullVersionStoreUrl. FromSettings does that, so a record filled
    // in another way may still have the empty one.
    std::string storeUrl;
    // Empty: the store address.
    std::string fullVersionStoreUrl;
    std::string joinCommunityURL;
    ZUV_RECORD(AppAddresses, storeUrl, fullVersionStoreUrl, joinCommunityURL)

    static const AppAddresses& FromSettings();
};

// The app configuration: the reply of "games/config".
struct ConfigAppData {
    // These are codes to compare and store, while EURO and DOLLAR below are the signs to show; the
    // two kinds are not interchangeable.
    static constexpr const char* ISO_GG = "GG";
    static constexpr const char* ISO_STAR = "ST";
    static constexpr const char* ISO_DOLLAR = "USD";
    static constexpr const char* ISO_EURO = "EUR";
    static constexpr const char* EURO = "€";
    static constexpr const char* DOLLAR = "$";
    static constexpr const char* ErrorSeverity = "error";
    static constexpr const char* DebugSeverity = "debug";

    // Copies the three addresses from the build settings; all other fields keep the initializers
    // below.
    ConfigAppData();

    // Starts as the euro, so IsDollarCurrency is false until another value is set.
    // platformCurrency is separate and starts as the dollar.
    std::string currency = ISO_EURO;
    std::string platformCurrency = ISO_DOLLAR;
    std::string storeUrl;
    std::string fullVersionStoreUrl;
    int32_t leagueMinPlayerGames = 5;
    int32_t numMatchesRegistrationReward = 5;
    GeolocationData geo;
    bool canSkipPTutorial = true;
    int32_t maxDaysToRequestRefund = 0;
    OpponentFinderFrequency hotMatchesDisplayFrequency;
    PremiumAdsPopupConfig premiumAdsPopupConfig;
    std::string joinCommunityURL;
    std::vector<GameButtonData> games;
    ReferallInfo referralPopup;
    MatchLiveData liveMatchesLobbyConfig;
    GameTips gameTips;
    ScreenRecordingSettings screenRecordingSettings;
    // Starts true, so e-mail registration counts as disabled until a configuration says otherwise.
    bool disableEmailRegister = true;
    AdUnitsConfig adUnitsConfig;
    ErrorMonitorConfig errorMonitorConfig;

    // Names every data field above. A field added to the struct must be added here too, or it is
    // not part of the record.
    ZUV_RECORD(ConfigAppData, currency, platformCurrency, storeUrl, fullVersionStoreUrl, leagueMinPlayerGames,
               numMatchesRegistrationReward, geo, canSkipPTutorial, maxDaysToRequestRefund,
               hotMatchesDisplayFrequency, premiumAdsPopupConfig, joinCommunityURL, games, referralPopup,
               liveMatchesLobbyConfig, gameTips, screenRecordingSettings, disableEmailRegister, adUnitsConfig,
               errorMonitorConfig)

    // The request transport sends it as the geolocation header.
    const std::string& GetGeolocationHeader() const { return geo.GetHeader(); }
    // Tests currency only, and exactly: "USD" is true, while "usd" and the "$" sign are false.
    bool IsDollarCurrency() const { return currency == ISO_DOLLAR; }
    // The picture of the first game button with this id; empty when none has it.
    std::string GetImageUrlById(std::string_view id) const;
};

}  // namespace VEDErire
