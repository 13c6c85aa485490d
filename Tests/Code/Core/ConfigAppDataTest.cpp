#include <gtest/gtest.h>

#include "Code/Core/ConfigAppData.h"
#include "Code/Core/ConfigData.h"
#include "Code/Core/PromoVideosPlaylist.h"
#include "Code/Core/SettingsData.h"
#include "Engine/Settings/BuildSettings.h"
#include "Tests/Support/LogCapture.h"

using namespace VEDErire;

TEST(ConfigAppData, StartsWithItsDefaultsAndTheBuildsAddresses) {
    ConfigAppData config;
    EXPECT_EQ(config.currency, "EUR");
    EXPECT_EQ(config.platformCurrency, "USD");
    EXPECT_EQ(config.leagueMinPlayerGames, 5);
    EXPECT_EQ(config.numMatchesRegistrationReward, 5);
    EXPECT_TRUE(config.canSkipPTutorial);
    EXPECT_TRUE(config.disableEmailRegister);
    EXPECT_EQ(config.maxDaysToRequestRefund, 0);
    EXPECT_EQ(config.adUnitsConfig.mode, "old");
    EXPECT_TRUE(config.errorMonitorConfig.isEnabled);
    EXPECT_EQ(config.errorMonitorConfig.severityLevel, ConfigAppData::ErrorSeverity);
    EXPECT_FALSE(config.IsDollarCurrency());
    // The addresses of the maker's pages come from the build's settings.
    auto assets =
        Engine::Json::FromJson<AppAddresses>(Engine::BuildSettings::Load("AppAddresses").value_or("{}"));
    ASSERT_TRUE(assets);
    EXPECT_FALSE(config.storeUrl.empty());
    EXPECT_EQ(config.storeUrl, assets->storeUrl);
    EXPECT_EQ(config.fullVersionStoreUrl,
              assets->fullVersionStoreUrl.empty() ? assets->storeUrl : assets->fullVersionStoreUrl);
    EXPECT_EQ(config.joinCommunityURL, assets->joinCommunityURL);
}

TEST(ConfigAppData, AReplyOverwritesOnlyTheKeysItHolds) {
    struct Case {
        const char* reply;
        std::function<void(const ConfigAppData&)> check;
    } cases[] = {
        {R"({"platformCurrency":"EUR"})",
         [](const ConfigAppData& c) {
             EXPECT_EQ(c.currency, "EUR");
             EXPECT_TRUE(c.disableEmailRegister);
         }},
        {R"({"currency":"USD","disableEmailRegister":false,"canSkipPTutorial":false})",
         [](const ConfigAppData& c) {
             EXPECT_TRUE(c.IsDollarCurrency());
             EXPECT_FALSE(c.disableEmailRegister);
             EXPECT_FALSE(c.canSkipPTutorial);
             EXPECT_EQ(c.leagueMinPlayerGames, 5);
         }},
        {R"({"errorMonitorConfig":{"severityLevel":"debug"},"adUnitsConfig":{"adUnitsValues":{"lowPricedRewardedAdUnit":"u1"}}})",
         [](const ConfigAppData& c) {
             EXPECT_TRUE(c.errorMonitorConfig.isEnabled);
             EXPECT_EQ(c.errorMonitorConfig.severityLevel, ConfigAppData::DebugSeverity);
             EXPECT_EQ(c.adUnitsConfig.mode, "old");
             EXPECT_EQ(c.adUnitsConfig.adUnitsValues.lowPricedRewardedAdUnit, "u1");
         }},
        {R"({"geo":{"country":"ES","city":"Madrid"},"games":[{"id":"g1","imageUrl":"i1"}],"unknown":[1,2]})",
         [](const ConfigAppData& c) {
             EXPECT_EQ(c.GetGeolocationHeader(), "cc=ES;c=Madrid");
             ASSERT_EQ(c.games.size(), 1u);
             EXPECT_EQ(c.games[0].storeUrl, "");
         }},
        {R"({"liveMatchesLobbyConfig":{"lobbyPopupConfig":{"secondsToShow":7,"title":{"localizedTexts":[{"lang":"es","name":"Hola"}]}}},
            "gameTips":{"tips":[{"localizedTip":[{"lang":"en","name":"Tip"}]}]},
            "screenRecordingSettings":{"recordingTime":30,"isEnabled":true},
            "hotMatchesDisplayFrequency":{"displayTime":4},"premiumAdsPopupConfig":{"minAdRevenue":0.25}})",
         [](const ConfigAppData& c) {
             EXPECT_EQ(c.liveMatchesLobbyConfig.lobbyPopupConfig.secondsToShow, 7);
             ASSERT_EQ(c.liveMatchesLobbyConfig.lobbyPopupConfig.title.localizedTexts.size(), 1u);
             EXPECT_EQ(c.liveMatchesLobbyConfig.lobbyPopupConfig.title.localizedTexts[0].name, "Hola");
             ASSERT_EQ(c.gameTips.tips.size(), 1u);
             EXPECT_EQ(c.gameTips.tips[0].localizedTip[0].lang, "en");
             EXPECT_EQ(c.screenRecordingSettings.recordingTime, 30);
             EXPECT_TRUE(c.screenRecordingSettings.isEnabled);
             EXPECT_FALSE(c.screenRecordingSettings.isOnBoardingEnabled);
             EXPECT_EQ(c.hotMatchesDisplayFrequency.displayTime, 4);
             EXPECT_FLOAT_EQ(c.premiumAdsPopupConfig.minAdRevenue, 0.25f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        ConfigAppData config;
        ASSERT_TRUE(Engine::Json::FromJsonOverwrite(c.reply, config));
        c.check(config);
    }
}

TEST(ConfigAppData, AValueOfTheWrongTypeKeepsTheDefaultAndIsLogged) {
    Engine::Testing::LogCapture log;
    ConfigAppData config;
    ASSERT_TRUE(
        Engine::Json::FromJsonOverwrite(R"({"currency":5,"geo":null,"leagueMinPlayerGames":"x"})", config));
    EXPECT_EQ(config.currency, "EUR");
    EXPECT_EQ(config.leagueMinPlayerGames, 5);
    EXPECT_EQ(config.GetGeolocationHeader(), "");
    EXPECT_GE(log.Warnings(), 1);
}

TEST(ConfigAppData, ImageUrlOfTheFirstButtonWithTheId) {
    ConfigAppData config;
    config.games = {{"a", "img-a", ""}, {"b", "img-b", ""}, {"a", "img-a2", ""}};
    EXPECT_EQ(config.GetImageUrlById("a"), "img-a");
    EXPECT_EQ(config.GetImageUrlById("b"), "img-b");
    EXPECT_EQ(config.GetImageUrlById("c"), "");
    EXPECT_EQ(config.GetImageUrlById(""), "");
    EXPECT_EQ(ConfigAppData().GetImageUrlById("a"), "");
}

TEST(ConfigData, ReadsTheGamesRemoteConfiguration) {
    auto config = Engine::Json::FromJson<ConfigData>(R"({
        "promo":[{"imageURL":"https://cdn/p.png","title":[{"lang":"en","name":"T"}],"text":[]}],
        "setup":{"maintenance":true,"maintenanceMessage":[{"lang":"es","name":"Mantenimiento"}],
                 "starterPacks":[{"milestoneName":"first","matchesPlayed":3}],
                 "levels":[{"LevelId":1,"MatchesWin":0},{"LevelId":2,"MatchesWin":10}]},
        "initialPromo":{"steps":[{"title":[{"lang":"en","name":"Step"}],"description":[]}]}})");
    ASSERT_TRUE(config);
    ASSERT_EQ(config->promo.size(), 1u);
    EXPECT_EQ(config->promo[0].title[0].name, "T");
    EXPECT_TRUE(config->setup.maintenance);
    EXPECT_EQ(config->setup.maintenanceMessage[0].name, "Mantenimiento");
    ASSERT_EQ(config->setup.starterPacks.size(), 1u);
    EXPECT_EQ(config->setup.starterPacks[0].matchesPlayed, 3);
    ASSERT_EQ(config->setup.levels.size(), 2u);
    EXPECT_EQ(config->setup.levels[1].MatchesWin, 10);
    ASSERT_EQ(config->initialPromo.steps.size(), 1u);
    EXPECT_EQ(config->initialPromo.steps[0].title[0].name, "Step");

    ConfigData empty;
    EXPECT_FALSE(empty.setup.maintenance);
    EXPECT_TRUE(empty.setup.levels.empty());
    EXPECT_EQ(
        Engine::Json::ToJson(empty),
        R"({"promo":[],"setup":{"maintenance":false,"maintenanceMessage":[],"starterPacks":[],"levels":[]},"initialPromo":{"steps":[]}})");
}

TEST(PromoVideosPlaylist, ReadsItsItems) {
    auto playlist = Engine::Json::FromJson<PromoVideosPlaylist>(
        R"({"items":[{"id":"v1","url":"https://cdn/v1.mp4","fake":25},{"id":"v2"}]})");
    ASSERT_TRUE(playlist);
    ASSERT_EQ(playlist->items.size(), 2u);
    EXPECT_EQ(playlist->items[0].fake, 25);
    EXPECT_EQ(playlist->items[1].url, "");
    PromoVideosPlaylist copy(*playlist);
    EXPECT_EQ(copy.items.size(), 2u);
    EXPECT_EQ(copy.items[0].id, "v1");
}

TEST(SettingsData, SwitchesStartOffAndKeepWhatIsSet) {
    SettingsData settings;
    EXPECT_FALSE(settings.AppMusic() || settings.GamesMusic() || settings.Sounds() || settings.Vibrations());
    settings.SetAppMusic(true);
    settings.SetVibrations(true);
    EXPECT_TRUE(settings.AppMusic());
    EXPECT_FALSE(settings.GamesMusic());
    EXPECT_FALSE(settings.Sounds());
    EXPECT_TRUE(settings.Vibrations());
}
