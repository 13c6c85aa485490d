/*
 * Builds a signed-in lobby with the loyalty popups over a loopback server, for tests that drive
 * loyalty from the server's answer to the popup on screen. SetUp signs in, enters the lobby with
 * the screens it needs, keeps pointers to the managers and opens the play page. A test then serves
 * a JSON state, starts a check and reads which popup is current. The request log is emptied at the
 * end of SetUp, so counts start at zero.
 */
#pragma once

#include <string>

#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Offers/DailyRewardsPopUp.h"
#include "Code/Offers/LoyaltyRoulette.h"
#include "Code/Offers/LoyaltyVisualization.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Popups/PopupTemplates.h"
#include "Code/UI/Utilities/AppCommonConfig.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"

namespace Tests {

// Eight roulette slots or seven days; each award's type, text and flags as the case needs.
inline std::string AwardJson(const std::string& type, float quantity, const std::string& text,
                             bool collected = false, const std::string& extra = "") {
    // The text goes in unescaped, so it must hold no quote or backslash. The extra part follows
    // the closing quote of the type and has to bring its own leading comma.
    return R"({"image":"","imageGift":"","quantity":)" + std::to_string(quantity) + R"(,"quantityText":")" +
           text + R"(","collected":)" + (collected ? "true" : "false") + R"(,"type":")" + type + "\"" +
           extra + "}";
}

// The loyalty popups in a test lobby over the loopback back end: signed in, the first tutorial
// ended, the play page current.
class LoyaltyFixture : public PlatformOnLoopback {
protected:
    // Reading the state and claiming share this path; the HTTP method alone tells them apart, so a
    // count over the path mixes both.
    static constexpr const char* LOYALTY = "/v1/loyalty";

    void SetUp() override {
        PlatformOnLoopback::SetUp();
        SignInAs("AKIDLOYALTY", "loyalty-secret", "loyalty-token");
        data->logged = true;
        data->GetLocalData()->SetFirstTutorialEnded();
        LobbyScreens screens;
        // These two are listed by type alone, while the three below come with their real templates
        // because tests work with their contents.
        screens.popups = {VEDErire::PopupTypes::PERSONAL_OFFER, VEDErire::PopupTypes::WALLET};
        screens.realPopups = {
            {VEDErire::PopupTypes::ALERT, VEDErire::MakeAlertPopupTemplate()},
            {VEDErire::PopupTypes::ROULETTE, VEDErire::Roulette::MakeTemplate()},
            {VEDErire::PopupTypes::DAILY_REWARD, VEDErire::DailyRewardsPopUp::MakeTemplate()}};
        screens.adjust = [](VEDErire::UIManager& built) {
            built.gameObject()->AddComponent<VEDErire::AppCommonConfig>();
            built.gameObject()->AddComponent<VEDErire::AppTextStyles>();
        };
        lobby.Enter(manager, screens);
        ui = manager->GetUIManager();
        ASSERT_NE(ui, nullptr);
        pops = ui->popsManager();
        loyalty = manager->GetLoyalty();
        ASSERT_NE(loyalty, nullptr);
        // Both routes stand before the play page opens, and ClearRequests afterwards drops what
        // the set-up sent.
        backEnd.RouteJson("GET", "/v1/player", 200, R"({"playerId":"player-7","nickname":"Nick"})");
        backEnd.RouteJson("GET", "/v1/player/opponents", 200, R"({"matches":[]})");
        OpenView(VEDErire::ViewTypes::LAYOUT_PLAY);
        backEnd.ClearRequests();
    }

    void OpenView(const char* name) {
        ui->viewManager()->OpenView(name, true, false);
        run.Steps(3);
    }

    // The server's loyalty state.
    void ServeLoyalty(const std::string& json) { backEnd.RouteJson("GET", LOYALTY, 200, json); }
    void ServeClaim(const std::string& json) { backEnd.RouteJson("POST", LOYALTY, 200, json); }

    std::string CurrentPopup() const {
        // No current popup and a current one that is inactive both give an empty string, so
        // comparing with "" means nothing is on screen.
        VEDErire::PopUp* current = pops->Current();
        return current && current->gameObject()->activeInHierarchy() ? current->Type : std::string();
    }
    VEDErire::Roulette* RoulettePopup() const {
        // The popup is also found after it has closed, which lets a test ask it IsVisible; the
        // cast gives null if the object is of another class.
        return dynamic_cast<VEDErire::Roulette*>(pops->GetPopup(VEDErire::PopupTypes::ROULETTE));
    }
    VEDErire::DailyRewardsPopUp* DailyPopup() const {
        return dynamic_cast<VEDErire::DailyRewardsPopUp*>(pops->GetPopup(VEDErire::PopupTypes::DAILY_REWARD));
    }
    // Runs the check and steps until its answer has been handled.
    bool CheckAndAnswer() {
        // The transport drops a repeat of the same call within a second.
        run.RunFor(1.1);
        // Compared with the count afterwards, so that requests from earlier in the test cannot
        // pass for the one this check sends.
        const std::size_t before = RequestsTo(LOYALTY).size();
        int loaded = 0;
        const auto id = manager->GetDispatcher()->AddListener(
            VEDErire::LoyaltyVisualization::LOYALTY_DATA_LOADED, [&loaded] { ++loaded; });
        loyalty->CheckShow();
        const bool asked = StepUntil([&] { return loaded > 0; });
        // The listener captures a local by reference and must be gone before this method returns.
        manager->GetDispatcher()->RemoveListener(VEDErire::LoyaltyVisualization::LOYALTY_DATA_LOADED, id);
        // The extra steps give a popup opened by the answer time to become current.
        run.Steps(2);
        return asked && RequestsTo(LOYALTY).size() > before;
    }

    TestLobby lobby{run};
    // These three stay null until SetUp fills them from the manager, and the fixture does not
    // delete them.
    VEDErire::UIManager* ui = nullptr;
    VEDErire::PopsManager* pops = nullptr;
    VEDErire::LoyaltyVisualization* loyalty = nullptr;
};

}  // namespace Tests
