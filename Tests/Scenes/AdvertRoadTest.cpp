#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "BackEnd/Store/AnalyticsStore.h"
#include "BackEnd/Store/Database.h"
#include "Code/Analytics/AdController.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Offers/SeeVideosPopUp.h"
#include "Code/Offers/SpecialVideoController.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Shell/LayoutNavigator.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Native/AdMediationSdk.h"
#include "Engine/UI/Button.h"
#include "Tests/Scenes/LocalBackEndAppFixture.h"

using namespace VEDErire;

namespace {

class AdvertRoadTest : public Tests::LocalBackEndAppFixture {
protected:
    // The popup's waits need the clock to move; it stands still while a request is out.
    bool StepUntil(const std::function<bool()>& condition) {
        return Tests::StepUntilIoAnswered(run, condition, std::chrono::seconds(30),
                                          Tests::FrameRunner::FRAME);
    }
    // The advert reports the back end keeps for the player, by report type.
    std::vector<std::string> StoredReports(const std::string& playerId) {
        std::vector<std::string> types;
        if (auto events = BackEndAnalytics().Events(playerId))
            for (const BackEnd::AnalyticsEventRow& row : *events)
                if (row.route == "player/ad/view") types.push_back(row.name);
        return types;
    }
    static Engine::Button* PanelButton(const std::string& panel, const std::string& name) {
        Engine::GameObject* root = Engine::GameObject::Find("StandIn " + panel);
        if (!root) return nullptr;
        for (Engine::Button* button : root->GetComponentsInChildren<Engine::Button>(true))
            if (button->gameObject()->name() == name) return button;
        return nullptr;
    }
    // The advert lines of the app's log, to tell where a road stopped.
    std::string AdvertLog() const {
        std::string lines;
        for (const auto& [type, line] : run.logs())
            if (line.find("+--+") != std::string::npos || line.find("Ad") != std::string::npos ||
                line.find("ideo") != std::string::npos || line.find("opup") != std::string::npos ||
                line.find("onnection") != std::string::npos)
                lines += line + "\n";
        return lines;
    }
};

// In the app on the local back end: the configured units load on the desktop's ad service, "See
// Videos" plays one, the player watches it to the reward in the advert panel, the entry goes on,
// and the back end keeps every report of the load and the show under the player.
TEST_F(AdvertRoadTest, AVideoWatchedToItsRewardInSeeVideosIsReportedToTheBackEnd) {
    DataManager* data = StartAndSignIn();
    ASSERT_NE(data, nullptr);
    const std::string playerId = data->GetPlayerData().playerId;
    ASSERT_EQ(data->AppConfig()->adUnitsConfig.mode, "new");
    const std::string principal = data->AppConfig()->adUnitsConfig.adUnitsValues.highPricedRewardedAdUnit;
    ASSERT_TRUE(StepUntil([&] { return Engine::AdMediationSdk::IsRewardedAdReady(principal); }))
        << AdvertLog();
    AdController* adverts = ZUVManager::Instance()->AdController();
    ASSERT_TRUE(adverts->HasAds());
    ASSERT_TRUE(adverts->HasExpensiveVideoAds()) << "the desktop's revenue is above the minimum";

    PopsManager* pops = Pops();
    pops->OpenPopup(PopupTypes::SEE_VIDEOS, true, true);
    auto* popup = dynamic_cast<SeeVideosPopUp*>(pops->Current());
    ASSERT_NE(popup, nullptr);
    int continued = 0;
    popup->SetCallback([&] { ++continued; });
    pops->Populate({std::string("1")});
    ASSERT_TRUE(StepUntil([&] {
        return PanelButton("Advert for a match entry", Engine::AdMediationSdk::WATCHED_BUTTON);
    })) << AdvertLog()
        << "popup on top: " << CurrentPopup()
        << ", see videos shown: " << popup->gameObject()->activeInHierarchy();
    EXPECT_TRUE(adverts->IsShowingAd());
    PanelButton("Advert for a match entry", Engine::AdMediationSdk::WATCHED_BUTTON)->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return continued == 1; }));
    EXPECT_FALSE(adverts->IsShowingAd());
    EXPECT_EQ(adverts->GetShowAdResult(), ShowAdResult::Skipped) << "the hide comes after the reward";

    for (const char* type :
         {"LoadRewardedAd", "OnRewardedAdLoadedEvent", "dravonex_show_rewarded", "ShowRewardedAd",
          "OnRewardedAdDisplayedEvent", "OnRewardedAdReceivedRewardEvent", "OnRewardedAdHiddenEvent"}) {
        SCOPED_TRACE(type);
        EXPECT_TRUE(StepUntil([&] {
            const std::vector<std::string> stored = StoredReports(playerId);
            return std::find(stored.begin(), stored.end(), type) != stored.end();
        }));
    }
}

// Half a minute into the lobby the bottom bar's premium-video offer asks the local back end, which
// offers the bonus video; watched to its reward, the claim pays practice money.
TEST_F(AdvertRoadTest, TheBonusButtonRisesInTheLobbyAndItsWatchedVideoPaysTheReward) {
    DataManager* data = StartAndSignIn();
    ASSERT_NE(data, nullptr);
    auto* bar = Engine::FindObjectOfType<LayoutNavigator>();
    ASSERT_NE(bar, nullptr);
    ScpecialVideoController* premium = bar->_scpecialVideoController.Get();
    ASSERT_NE(premium, nullptr);
    SpecialVideoButton* button = premium->_specialVideoButton.Get();
    const float before = data->GetBalance()->fake;
    run.RunFor(static_cast<double>(data->AppConfig()->premiumAdsPopupConfig.afterGameFreq) + 1);
    ASSERT_TRUE(StepUntil([&] { return button->Showing(); })) << AdvertLog();
    button->_watchVideoButton->onClick.Invoke();
    const char* panel = "Advert for a premium reward";
    ASSERT_TRUE(StepUntil([&] { return PanelButton(panel, Engine::AdMediationSdk::WATCHED_BUTTON); }))
        << AdvertLog();
    PanelButton(panel, Engine::AdMediationSdk::WATCHED_BUTTON)->onClick.Invoke();
    EXPECT_TRUE(StepUntil([&] { return data->GetBalance()->fake > before; })) << AdvertLog();
}

}  // namespace
