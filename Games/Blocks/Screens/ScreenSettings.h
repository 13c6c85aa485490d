#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"

namespace QNU {

// The gems of day 1, 2, ...
struct DailyRewardSettings {
    std::vector<int> allDayRewards;
    ZUV_RECORD(DailyRewardSettings, allDayRewards)
};

// The values of the app's settings that the screens read (support and store addresses, the rating
// needed for the store, the daily rewards), and the press effect of their buttons. They start from
// the settings asset "AppSettings" (the profile's), so the two never disagree; the scene may set more.
struct ScreenSettings {
    bool enableSupportURL = false;
    std::string supportURL;
    std::string privacyPolicyURL;
    bool enableVibrations = true;
    float minRatingToNavigateToStore = 4.5f;
    // 1 the Amazon store, 2 Samsung's, anything else Google Play.
    int currentAndroidStore = 0;
    std::string amazonReviewURL;
    std::string samsungReviewURL;
    std::string applicationIdentifier;
    bool useDailyRewards = true;
    DailyRewardSettings dailyRewardsSettings{{10, 20, 30, 40, 50, 60, 100}};
    // Whether the theme selection may be opened.
    bool uiThemesEnabled = false;

    static ScreenSettings& Current();
    // Every button of the screens: a click sound and a light haptic, where the game's sound layer
    // gives one.
    static inline std::function<void()> pressEffect;
    static void PlayButtonPressEffect() {
        if (pressEffect) pressEffect();
    }
};

}  // namespace QNU
