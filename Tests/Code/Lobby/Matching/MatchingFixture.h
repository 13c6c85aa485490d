/*
 * Puts MatchView and ResultsView into a lobby that talks to a loopback back end. SetUp starts the
 * platform, signs in, makes texts show as their keys and enters the test lobby; after that it can
 * fetch the UI, view and popup managers, fill in the local player and begin counting game starts.
 * A derived fixture has to run this SetUp before its own and this TearDown after its own, since
 * its members rely on the manager, the data and the back end. Tests then route their replies and
 * move time on with StepTimedUntil.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Lobby/Matching/MatchView.h"
#include "Code/Lobby/Matching/ResultsView.h"
#include "Code/Server/NetworkController.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ScreenDatabases.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/Scene.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"

namespace Tests {

// The signed-in platform on the loopback back end, with a test lobby whose "Matching" and
// "Match result" are the real views; every other screen is a small test screen.
class MatchingOnLoopback : public PlatformOnLoopback {
protected:
    static constexpr const char* KEY_ID = "AKIDMATCHING";
    static constexpr const char* SECRET = "matching-secret";
    static constexpr const char* TOKEN = "matching-token";
    // The back end's answer to a bet on the duel "bet-7": Ana is found as the opponent.
    static constexpr const char* MATCH_REPLY =
        R"({"id":"m-1","status":"M","gameId":"game-1","token":"tok-9","date":"2024-05-01T10:20:30.123Z",)"
        R"("players":[{"id":"me","nickname":"Mia","country":"ES"},)"
        R"({"id":"r-1","nickname":"Ana","avatarUrl":"ana.png","country":"FR"}]})";
    // Ends in the bet's id, so checks against it are exact even though the tests route their
    // replies with a wildcard.
    static constexpr const char* BET_PATH = "/v1/player/matches/bet/bet-7";

    void SetUp() override {
        PlatformOnLoopback::SetUp();
        SignInAs(KEY_ID, SECRET, TOKEN);
        // Takes the same three values as the sign-in, so that the back end expects the credentials
        // the client signs with.
        backEnd.ExpectSignature("/v1/*", {KEY_ID, SECRET, TOKEN});
        // A test that compares a text on screen with its key needs that key in this list.
        UseKeysAsTexts(manager->GetLocalizationManager(), {"#MATCH_VIEW_PLAY_NOW",
                                                           "#PLAY_ITEM_ENTRY",
                                                           "#PLAYERS",
                                                           "#MATCH_VIEW_GARANTED_REWARD",
                                                           "#POP_GAME_RESULT_LOOKING_FOR_OPONENT",
                                                           "#YOU",
                                                           "#ACHALLENGE",
                                                           "#ERROR",
                                                           "#ERROR_GENERAL",
                                                           "#ACCEPT",
                                                           "#OPS",
                                                           "#CRITICAL_ERROR",
                                                           "#POP_GAME_RESULT_HEADER_TEXT",
                                                           "#RESULTS_VIEW_HEADER_TITLE",
                                                           "#RESULTS_YOU_WON",
                                                           "#RESULTS_YOU_LOST",
                                                           "#RESULTS_DRAW",
                                                           "#RESULTS_NO_PRIZE",
                                                           "#YOU_HAVE_WON",
                                                           "#NEXT",
                                                           "#POP_GAME_RESULT_PLAY_AGAIN_BUTTON_TEXT",
                                                           "#RESULTS_VIEW_HEADER_REWARD",
                                                           "#prize",
                                                           "#TOURNAMENT_NO_PRIZE",
                                                           "#POP_HISTORIAL_GGANIM_LOSS",
                                                           "#POP_HISTORIAL_GGANIM_TIE",
                                                           "#HOST",
                                                           "#POP_GAME_RESULT_BOTTOM_INFO_TITLE",
                                                           "#BET",
                                                           "#DATE",
                                                           "#POP_GAME_RESULT_BOTTOM_INFO_MATCHID",
                                                           "#POP_TRANSACTIONS_COPY_TOAST_MSG",
                                                           "#REPLAY_VIEWS_TITLE",
                                                           "#DOUBLE_SPINS",
                                                           "#WAITING_MATCHES_TITLE",
                                                           "#WAITING_COMPLETED_MATCHES",
                                                           "#VIDEO_AD_NOT_AVAILABLE"});
        // Types listed under popups and views become test screens, while those paired with a
        // template under realViews are built from the real class.
        LobbyScreens screens;
        screens.popups = {VEDErire::PopupTypes::ALERT, VEDErire::PopupTypes::CONFIRM};
        // The replay views the result screen opens by name.
        screens.views = {VEDErire::ViewTypes::REPLAY_LANDSCAPE, VEDErire::ViewTypes::REPLAY_PORTRAIT,
                         VEDErire::ViewTypes::SIMPLE_REPLAY_LANDSCAPE, VEDErire::ViewTypes::SIMPLE_REPLAY_PORTRAIT};
        screens.realViews = {
            {VEDErire::ViewTypes::MATCHING, VEDErire::MatchView::PlaceholderTemplate()},
            {VEDErire::ViewTypes::MATCH_RESULT, VEDErire::ResultsView::PlaceholderTemplate()}};
        lobbyScene.Enter(manager, screens);
        ui = manager->GetUIManager();
        // The managers below are read through ui, so a missing UI manager has to end SetUp here. A
        // fatal failure in SetUp skips the test body, but TearDown still runs.
        ASSERT_NE(ui, nullptr);
        views = ui->viewManager();
        pops = ui->popsManager();
        // "me" is also the id of the first player in MATCH_REPLY, which leaves "r-1" as the
        // opponent.
        data->SetLocalPlayerId("me", false);
        VEDErire::PlayerData& player = data->GetPlayerData();
        player.playerId = "me";
        player.nickname = "Mia";
        player.country = "ES";
        // Picture names from the replies are looked up under this base: "ana.png" leads to
        // /avatars/ana.png on the loopback back end, where a test has to serve it. BaseUrl already
        // ends in a slash, so none is added.
        player.repoAvatar.small = backEnd.BaseUrl() + "avatars";
        // The countdown watches the app manager's last known connection.
        VEDErire::CheckNetwork(manager, [](int) {});
        // A counter and not a flag, so that a test can tell one start from two.
        started = VEDErire::ZuvEvents::OnStartGame.Add([this] { ++starts; });
    }
    void TearDown() override {
        // The handler writes to this fixture, so it is removed before the platform goes down and
        // the fixture with it.
        VEDErire::ZuvEvents::OnStartGame.Remove(started);
        PlatformOnLoopback::TearDown();
    }

    // Null as soon as another view is current, which is how tests see that the matching view was
    // left.
    VEDErire::MatchView* Matching() const {
        return views && views->CurrentType() == VEDErire::ViewTypes::MATCHING
                   ? dynamic_cast<VEDErire::MatchView*>(views->Current())
                   : nullptr;
    }
    // Asks for the result view by its type, whichever view is current, unlike Matching.
    VEDErire::ResultsView* Result() const {
        return dynamic_cast<VEDErire::ResultsView*>(views ? views->GetView(VEDErire::ViewTypes::MATCH_RESULT)
                                                          : nullptr);
    }
    // Steps frames of clock time until the condition holds; the clock stands still while a request
    // is in flight, so that on a loaded machine none runs past its time-out or the countdown.
    bool StepTimedUntil(const std::function<bool()>& condition) {
        // Time moves on by one frame per step, and the twenty seconds bound the wait for a
        // condition that does not come true.
        return StepUntilIoAnswered(run, condition, std::chrono::seconds(20), FrameRunner::FRAME);
    }
    // Null while no popup is current, so a test can wait for an alert by stepping until this
    // returns one.
    TestPopup* Alert() const { return pops ? dynamic_cast<TestPopup*>(pops->Current()) : nullptr; }

    // Built from run, which belongs to the base class and is therefore constructed first.
    TestLobby lobbyScene{run};
    VEDErire::UIManager* ui = nullptr;
    VEDErire::ViewsManager* views = nullptr;
    VEDErire::PopsManager* pops = nullptr;
    int starts = 0;
    Engine::Event<>::Id started = 0;
};

}  // namespace Tests
