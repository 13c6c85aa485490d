/*
 * Brings a test to a signed-in lobby on the play page and supplies mission records, balance
 * replies and queries over the recorded requests, popups and analytics events. SetUp signs in,
 * enters the lobby, installs the key texts and routes, opens the play page and finally clears the
 * request log. The helpers that look at popups rely on ui and pops, which are set only after the
 * lobby has been entered. A test adds its own routes before it triggers the call they answer.
 */
#pragma once

#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/RewardRecords.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Offers/MissionsPopup.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Popups/PopupTemplates.h"
#include "Code/UI/Utilities/AppCommonConfig.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"

namespace Tests {

// The missions, achievements and level-up screens in a test lobby over the loopback back end:
// signed in, the play page current, the balance served.
class MissionsFixture : public PlatformOnLoopback {
protected:
    static constexpr const char* CLAIM = "/v1/rewards/claim";
    static constexpr const char* MISSIONS = "/v1/rewards/missions";
    static constexpr const char* PLAYER = "/v1/player";

    void SetUp() override {
        PlatformOnLoopback::SetUp();
        SignInAs("AKIDMISSIONS", "missions-secret", "missions-token");
        data->logged = true;
        data->GetLocalData()->SetFirstTutorialEnded();
        LobbyScreens screens;
        // These names get plain test popups, which Popup can return with the arguments they
        // received; the ones in realPopups are built from the app's own templates.
        screens.popups = {VEDErire::PopupTypes::MISSIONS_OFFER, VEDErire::PopupTypes::BATTLE_CUPS,
                          VEDErire::PopupTypes::REFERRAL};
        screens.realPopups = {{VEDErire::PopupTypes::ALERT, VEDErire::MakeAlertPopupTemplate()},
                              {VEDErire::PopupTypes::MISSIONS, VEDErire::MissionsPopup::MakeTemplate()}};
        screens.adjust = [](VEDErire::UIManager& built) {
            built.gameObject()->AddComponent<VEDErire::AppCommonConfig>();
            built.gameObject()->AddComponent<VEDErire::AppTextStyles>();
        };
        lobby.Enter(manager, screens);
        ui = manager->GetUIManager();
        // A fatal assertion returns from SetUp at once, so a null UI manager is not dereferenced
        // on the next line.
        ASSERT_NE(ui, nullptr);
        pops = ui->popsManager();
        UseKeysAsTexts(
            manager->GetLocalizationManager(),
            {"#ACHIEVEMENT_AFTER_CLAIM", "#ACHIEVEMENT_BEFORE_FINISH", "#FREE", "#REWARDS", "#PLAY_NOW",
             "#CONGRATS_LEVELUP", "#POPUP_BONUS_OFFER_CLAIM", "#STREAMING", "#MISSIONS_TIME_LEFT",
             "#INVITE_FRIENDS_PANEL", "#INVITE_FRIENDS_SUB_BUTTON", "#JOIN_COMMUNITY", "#ENJOY_FREE_GIFTS",
             "#ERROR", "#ERROR_GENERAL", "#OPS", "#ACHIEVEMENT_ERROR", "#ACCEPT"});
        // The balance and opponents routes are in place before the play page opens, so requests
        // made on opening find an answer.
        ServeBalance(100, 1000);
        backEnd.RouteJson("GET", "/v1/player/opponents", 200, R"({"matches":[]})");
        ui->viewManager()->OpenView(VEDErire::ViewTypes::LAYOUT_PLAY, true, false);
        run.Steps(3);
        // Drops the traffic of the setup, so that a test counting requests to a path starts from
        // zero.
        backEnd.ClearRequests();
    }

    void ServeBalance(float real, float fake) {
        // std::to_string writes a float with six decimals, so ServeBalance(100, 1000) serves
        // "real":100.000000, which is still a valid JSON number.
        backEnd.RouteJson("GET", PLAYER, 200,
                          R"({"playerId":"player-7","nickname":"Nick","balance":{"real":)" +
                              std::to_string(real) + R"(,"fake":)" + std::to_string(fake) + "}}");
    }

    // The same path can also receive reads, so the method is compared as well as the path.
    std::vector<LoopbackRequest> Posts(const std::string& path) const {
        std::vector<LoopbackRequest> found;
        for (const LoopbackRequest& r : RequestsTo(path))
            if (r.method == "POST") found.push_back(r);
        return found;
    }
    // An empty result covers two situations: there is no current popup, or there is one whose
    // object is inactive in the hierarchy.
    std::string CurrentPopup() const {
        VEDErire::PopUp* current = pops->Current();
        return current && current->gameObject()->activeInHierarchy() ? current->Type : std::string();
    }
    TestPopup* Popup(const std::string& name) const { return PopupNamed(ui, name); }
    // The property has to carry the text "true"; an event that has the property with another value
    // does not count.
    bool Sent(const std::string& eventName, const std::string& property) const {
        for (const auto& event : manager->analytics()->sent())
            if (event.eventName == eventName)
                for (const auto& [key, value] : event.properties)
                    if (key == property && value == "true") return true;
        return false;
    }

    // Only progress and texts are filled in. Completed, claimable and blocked keep their defaults
    // even when current equals total, so the caller sets them.
    static VEDErire::MissionData Mission(int order, const std::string& type, int current, int total) {
        VEDErire::MissionData m;
        m.order = order;
        m.type = type;
        m.currentProgress = current;
        m.totalProgress = total;
        m.description = {{"en", "Mission " + std::to_string(order)}};
        m.tooltip = {{"en", "Half way " + std::to_string(order)}};
        return m;
    }
    // Four missions, the first claimable; the server's form of it for the reloads.
    static VEDErire::Missions FourMissions() {
        VEDErire::Missions missions;
        // The missions section shows itself only with this flag on; a test of the opposite case
        // switches it off in its copy.
        missions.showMissionsBullet = true;
        missions.expirationDate = "2030-01-01T00:00:00.0000000Z";
        missions.title = {{"en", "Missions of the week"}};
        VEDErire::MissionData first = Mission(1, VEDErire::MissionData::BALANCE, 3, 3);
        first.completed = first.isAbleToClaim = true;
        missions.missionsData = {first, Mission(2, VEDErire::MissionData::BALANCE, 5, 10),
                                 Mission(3, VEDErire::MissionData::OFFER, 0, 1),
                                 Mission(4, VEDErire::MissionData::BALANCE, 0, 5)};
        // Indexes count from zero and orders from one, so the blocked missions are those with
        // orders 3 and 4.
        missions.missionsData[2].blocked = missions.missionsData[3].blocked = true;
        return missions;
    }

    TestLobby lobby{run};
    VEDErire::UIManager* ui = nullptr;
    VEDErire::PopsManager* pops = nullptr;
};

}  // namespace Tests
