/*
 * Prepares a signed-in lobby for the tournament tests and gives them short ways to open its
 * screens, fake the server's answers and wait for results. SetUp signs in on the loopback back
 * end, fills the texts, enters the lobby and only then keeps the ui, view and popup pointers that
 * the helpers use. Two event subscriptions feed the start counter and the page list, and TearDown
 * removes them before the platform goes down. A test builds a record, wraps it in a mode, opens
 * the rules with it and routes the turn's posts before it plays.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/TournamentRecords.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Lobby/PlayModes/TournamentModes.h"
#include "Code/Lobby/Tournaments/RulesAndRewardsView.h"
#include "Code/Lobby/Tournaments/TournamentResultView.h"
#include "Code/Offers/SeeVideosPopUp.h"
#include "Code/Server/NetworkController.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ScreenDatabases.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/Scene.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"

namespace Tests {

// The signed-in platform on the loopback back end with a test lobby whose "Rules and rewards",
// "Tournament result" and "See Videos" are the real screens; every other screen is a small test
// screen that keeps its arguments.
class TournamentsOnLoopback : public PlatformOnLoopback {
protected:
    // SetUp passes these three both to the sign-in and to the signature expected on the routes
    // under /v1, so the two have to stay equal.
    static constexpr const char* KEY_ID = "AKIDTOURNAMENTS";
    static constexpr const char* SECRET = "tournaments-secret";
    static constexpr const char* TOKEN = "tournaments-token";

    void SetUp() override {
        PlatformOnLoopback::SetUp();
        SignInAs(KEY_ID, SECRET, TOKEN);
        backEnd.ExpectSignature("/v1/*", {KEY_ID, SECRET, TOKEN});
        // The balance reload of the result view reads the player record.
        backEnd.RouteJson("GET", "/v1/player", 200, R"({"playerId":"me","nickname":"Mia"})");
        UseTexts(true);
        LobbyScreens screens;
        // The names given here become test popups; See Videos is left out of this list because it
        // is entered below with its real template.
        screens.popups = {VEDErire::PopupTypes::ALERT, VEDErire::PopupTypes::CONFIRM, "Watch Ad", "No Funds"};
        screens.realViews = {
            {VEDErire::ViewTypes::RULES_AND_REWARDS, VEDErire::RulesAndRewardsView::PlaceholderTemplate()},
            {VEDErire::ViewTypes::TOURNAMENT_RESULT, VEDErire::TournamentResultView::PlaceholderTemplate()}};
        screens.realPopups = {{VEDErire::PopupTypes::SEE_VIDEOS, VEDErire::SeeVideosPopUp::MakeTemplate()}};
        lobbyScene.Enter(manager, screens);
        ui = manager->GetUIManager();
        // The next lines go through ui. A fatal failure here ends SetUp, and googletest then skips
        // the test body.
        ASSERT_NE(ui, nullptr);
        views = ui->viewManager();
        pops = ui->popsManager();
        // The local id equals the playerId of the routed player record and of the record filled
        // below, so all three describe one player.
        data->SetLocalPlayerId("me", false);
        VEDErire::PlayerData& player = data->GetPlayerData();
        player.playerId = "me";
        player.nickname = "Mia";
        VEDErire::CheckNetwork(manager, [](int) {});
        started = VEDErire::ZuvEvents::OnStartGame.Add([this] { ++starts; });
        shownPage = VEDErire::UIEvents::OnLayoutItemShown.Add([this](int page) { pages.push_back(page); });
        // Comes last, so the requests recorded while setting up are dropped and a test counts just
        // its own.
        backEnd.ClearRequests();
    }
    // Both handlers capture this fixture, while the events are reached through their classes and
    // not through it. A handler left behind would run on a destroyed fixture in a later test.
    void TearDown() override {
        VEDErire::ZuvEvents::OnStartGame.Remove(started);
        VEDErire::UIEvents::OnLayoutItemShown.Remove(shownPage);
        PlatformOnLoopback::TearDown();
    }

    // The keys the two views ask for read as themselves; without the general error text an
    // error without a description stays without one.
    void UseTexts(bool withGeneralError) {
        VEDErire::LocalizationManager* texts = manager->GetLocalizationManager();
        if (withGeneralError)
            UseKeysAsTexts(texts, {"#RULES_AND_REWARDS_HEADER",
                                   "#RULES_AND_REWARDS_HEADER_EVENT",
                                   "#PLAY",
                                   "#TOURNAMENT_RULES_TEXT",
                                   "#PLAYERS",
                                   "#PLAY_ITEM_ENTRY",
                                   "#ERROR",
                                   "#ERROR_GENERAL",
                                   "#ACCEPT",
                                   "#OPS",
                                   "#CRITICAL_ERROR",
                                   "#NEXT",
                                   "#BET",
                                   "#DAYS_WORD",
                                   "#POP_GAME_RESULT_HEADER_TEXT",
                                   "#POP_GAME_RESULT_PLAY_AGAIN_BUTTON_TEXT",
                                   "#TOURNAMENT_RESULTS_VIEW_WATCH_STREAM",
                                   "#POP_TRANSACTIONS_COPY_TOAST_MSG",
                                   "#POP_ERROR_MESSAGE",
                                   "#POP_ERROR_RETRY",
                                   "#CANCEL",
                                   "#AWARDED_POSITION",
                                   "#LOCATION_RESTRICTED"});
        else
            UseKeysAsTexts(texts, {"#ERROR", "#ACCEPT", "#POP_ERROR_MESSAGE", "#POP_ERROR_RETRY", "#CANCEL",
                                   "#POP_GAME_RESULT_HEADER_TEXT"});
    }

    // A tournament cell's mode over its record, as the play list makes it.
    static std::shared_ptr<VEDErire::TournamentBaseMode> Mode(
        std::shared_ptr<VEDErire::TournamentModeData> record) {
        return std::make_shared<VEDErire::MoneyTournament>(record);
    }
    // Builds an ordinary tournament of fifty players whose fee the test chooses. The start is long
    // past and the end centuries ahead, so the tournament is running whenever the test runs.
    static std::shared_ptr<VEDErire::TournamentModeData> Record(const std::string& id, VEDErire::Fee fee) {
        auto record = std::make_shared<VEDErire::TournamentModeData>();
        record->id = id;
        record->type = VEDErire::TournamentModeData::TOURNAMENT_TYPE_TOURNAMENT;
        record->title = {{"en", "Sunday cup"}, {"es", "Copa"}, {"fr", "Coupe"}};
        record->date = "2024-06-01T08:00:00.000Z";
        record->end = "2999-01-01T00:00:00.000Z";
        record->maxPlayers = 50;
        record->fee = std::move(fee);
        return record;
    }

    // What a tournament cell's play does: the rules view opened with the mode.
    VEDErire::RulesAndRewardsView* OpenRules(const std::shared_ptr<VEDErire::TournamentBaseMode>& mode) {
        // The view is reached through the mode's own play and not opened directly. A null result
        // means that play led somewhere else or left the current view in place, so a caller can
        // also use it to check that the rules did not open.
        mode->Play();
        return views->CurrentType() == VEDErire::ViewTypes::RULES_AND_REWARDS
                   ? dynamic_cast<VEDErire::RulesAndRewardsView*>(views->Current())
                   : nullptr;
    }
    VEDErire::TournamentResultView* OpenResult(const std::vector<std::any>& args) {
        // Opens the view first and then hands it the arguments directly, since OpenView gets none
        // here. The result is null when the current view is of another class, so check it before
        // use.
        views->OpenView(VEDErire::ViewTypes::TOURNAMENT_RESULT, true, true);
        auto* view = dynamic_cast<VEDErire::TournamentResultView*>(views->Current());
        if (view) view->Populate(args);
        return view;
    }
    // The tournament's two reads and the turn's two posts, answered as the server would.
    void RouteTurn(const std::string& id, const std::string& turn, const std::string& token) {
        // For id "t1", turn "u1" and token "k" the reply has the id "u1", the tournId "t1" and a
        // nested tourn with "t1" and "k". The values are pasted into the JSON as they are, so they
        // must not contain quotes or backslashes.
        backEnd.RouteJson("POST", "/v1/game/tourns/" + id + "/turn", 200,
                          R"({"id":")" + turn + R"(","tournId":")" + id + R"(","tourn":{"id":")" + id +
                              R"(","token":")" + token + R"(","date":"2024-06-01T08:00:00.000Z"}})");
        // The path repeats the turn id given in the reply above, so a start posted for another
        // turn does not match this route.
        backEnd.RouteJson("POST", "/v1/player/tourns/" + id + "/turns/" + turn + "/start", 200, "{}");
    }
    // Gives an empty name both when no popup is open and when there is no popup manager.
    std::string OpenPopupName() const {
        VEDErire::PopUp* current = pops ? pops->Current() : nullptr;
        return current ? current->Type : std::string();
    }
    // Also null while a popup of another class is open, so null does not prove that nothing is
    // shown; OpenPopupName tells the two apart.
    TestPopup* CurrentTestPopup() const { return pops ? dynamic_cast<TestPopup*>(pops->Current()) : nullptr; }
    // Passes a limit of twenty seconds and the runner's FRAME, for conditions that depend on timed
    // steps as well as on replies.
    bool StepTimedUntil(const std::function<bool()>& condition) {
        return StepUntilIo(run, condition, std::chrono::seconds(20), FrameRunner::FRAME);
    }

    // Built from the inherited run, which exists by then because base classes are constructed
    // before members.
    TestLobby lobbyScene{run};
    VEDErire::UIManager* ui = nullptr;
    VEDErire::ViewsManager* views = nullptr;
    VEDErire::PopsManager* pops = nullptr;
    // Counts the OnStartGame events since SetUp, so a test can tell one start from none or from
    // two.
    int starts = 0;
    // The page numbers of OnLayoutItemShown, in the order they were raised.
    std::vector<int> pages;
    Engine::Event<>::Id started = 0;
    Engine::Event<int>::Id shownPage = 0;
};

}  // namespace Tests
