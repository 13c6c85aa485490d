#pragma once

#include <string>

#include "Code/Analytics/AdController.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Offers/LayoutOffers.h"
#include "Code/Offers/RewardsContainer.h"
#include "Code/Offers/RewardsGGPanel.h"
#include "Code/Offers/SeeVideosPopUp.h"
#include "Code/Offers/WatchAdPopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Popups/AlertPopup.h"
#include "Code/UI/Popups/PopupTemplates.h"
#include "Code/UI/Utilities/AppCommonConfig.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Native/Reachability.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"
#include "Tests/Support/FakeAdverts.h"
#include "Tests/Support/LoadingCounter.h"

namespace Tests {

// One video of the video list reply.
inline std::string VideoJson(int id, double amount, const std::string& currency, const std::string& status) {
    return R"({"id":)" + std::to_string(id) + R"(,"rewardAmount":)" + std::to_string(amount) +
           R"(,"currencyId":")" + currency + R"(","status":")" + status + R"("})";
}

inline std::string VideoListJson(const std::string& videos, const std::string& started, int minutes) {
    return R"({"videoAds":[)" + videos + R"(],"videoAdsSequenceStarted":")" + started +
           R"(","minutesToResetSequence":)" + std::to_string(minutes) + "}";
}

// The rewarded-video screens in a test lobby over the loopback back end, with the fake ad
// provider behind the facade (rewarded videos on); texts read as their keys. The offers
// tab carries a video-rewards panel.
class VideoRewardsFixture : public PlatformOnLoopback {
protected:
    static constexpr const char* VIDEOS = "/v1/player/videos/ads";

    void SetUp() override {
        adverts.rewardedVideos = withAdverts;
        PlatformOnLoopback::SetUp();
        SignInAs("AKIDVIDEOS", "videos-secret", "videos-token");
        data->logged = true;
        backEnd.RouteJson("GET", VIDEOS, 200, VideoListJson("", "", 0));
        LobbyScreens screens;
        screens.views = {VEDErire::ViewTypes::MATCHING};
        screens.realViews = {{VEDErire::ViewTypes::LAYOUT_OFFERS, OffersTabWithPanel()}};
        screens.realPopups = {{VEDErire::PopupTypes::ALERT, VEDErire::MakeAlertPopupTemplate()},
                              {VEDErire::PopupTypes::SEE_VIDEOS, VEDErire::SeeVideosPopUp::MakeTemplate()},
                              {VEDErire::PopupTypes::WATCH_AD, VEDErire::WatchAdPopUp::MakeTemplate()}};
        screens.adjust = [](VEDErire::UIManager& built) {
            built.gameObject()->AddComponent<VEDErire::AppCommonConfig>();
            built.gameObject()->AddComponent<VEDErire::AppTextStyles>();
        };
        lobby.Enter(manager, screens);
        ui = manager->GetUIManager();
        ASSERT_NE(ui, nullptr);
        pops = ui->popsManager();
        views = ui->viewManager();
        ads = manager->adController();
        ASSERT_NE(ads, nullptr);
        if (withAdverts) adverts.RegisterWith(*ads);
        UseKeysAsTexts(manager->GetLocalizationManager(),
                       {"#ACCEPT", "#OPS", "#WARNING", "#WATCH_VIDEOS", "#VIDEO_AD_NOT_AVAILABLE",
                        "#WALLET_GG_HEADER", "#INFO_SEE_PREVIOUS_VIDEOS", "#INFO_REWARDED_VIDEOS",
                        "#CLAIMED_VIDEO_REWARD", "#VIDEO_REWARD_CLAIM", "#ERROR", "#ERROR_GENERAL", "#REWARD",
                        "#PLAY_ITEM_ENTRY", "#PLAY", "#FREE_ENTRY", "#PLAYERS"});
        backEnd.ClearRequests();
    }
    void TearDown() override {
        Engine::Reachability::SetForTests(std::nullopt);
        PlatformOnLoopback::TearDown();
    }

    static Engine::Template OffersTabWithPanel() {
        return Engine::Template(
            VEDErire::ViewTypes::LAYOUT_OFFERS,
            [](Engine::GameObject& root) {
                root.AddComponent<VEDErire::LayoutOffers>();
                Engine::Instantiate(VEDErire::RewardsGGPanel::PlaceholderTemplate(), root.transform());
            },
            true);
    }

    std::string OpenPopup() const { return pops->Current() ? pops->Current()->Type : std::string(); }
    VEDErire::AlertPopup* Alert() const {
        return dynamic_cast<VEDErire::AlertPopup*>(pops->GetPopup(VEDErire::PopupTypes::ALERT));
    }
    std::size_t Watched(const std::string& id) const {
        return RequestsTo(std::string(VIDEOS) + "/" + id + "/watch").size();
    }

    // Whether an ad provider plugs in behind the facade.
    bool withAdverts = true;
    FakeAdverts adverts;
    LoadingCounter loading;
    TestLobby lobby{run};
    VEDErire::UIManager* ui = nullptr;
    VEDErire::PopsManager* pops = nullptr;
    VEDErire::ViewsManager* views = nullptr;
    VEDErire::AdController* ads = nullptr;
};

}  // namespace Tests
