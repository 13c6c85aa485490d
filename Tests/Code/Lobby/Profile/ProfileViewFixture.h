/*
 * Gives the profile tests a signed-in player on a loopback server, a lobby with the real profile
 * view and popups, and helpers to answer and open a profile. SetUp signs in, installs texts and
 * games, enters the lobby, fills the local player and finally empties the request log. A test
 * routes a reply with RouteProfile and then calls OpenProfile, which steps the app until the reply
 * is stored and nothing is loading. The numbers in a reply grow from one base per game, so a value
 * on screen tells its game and field.
 */
#pragma once

#include <memory>
#include <string>

#include "Code/Account/EditProfilePopup.h"
#include "Code/Account/SelectAvatarPopup.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/Profile/ProfileView.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"

namespace Tests {

// The signed-in player "me-1" on the loopback back end, with a test lobby whose "Profile",
// "Edit Profile" and "Change Avatar" are the app's own; two games are configured ("game-a",
// "game-b").
class ProfileOnLoopback : public PlatformOnLoopback {
protected:
    // SetUp stores this as the local playerId, so a profile opened with it counts as the player's
    // own.
    static constexpr const char* ME = "me-1";
    static constexpr const char* GAME_A = "game-a";
    static constexpr const char* GAME_B = "game-b";

    void SetUp() override {
        PlatformOnLoopback::SetUp();
        SignInAs("AKIDPROFILE", "profile-secret", "profile-token");
        // Each listed key is its own text, so tests compare with "#MY_PROFILE" in place of a
        // translation. A key that a new test compares belongs in this list.
        UseKeysAsTexts(manager->GetLocalizationManager(), {"#MY_PROFILE",
                                                           "#OTHER_PROFILE",
                                                           "#STREAMING_WON",
                                                           "#LEAGUES_WON",
                                                           "#SUPER_LEAGUE_WON",
                                                           "#WIN_STREAK",
                                                           "#REAL_GAMES_WON",
                                                           "#FAKE_GAMES_WON",
                                                           "#ERROR",
                                                           "#ERROR_GENERAL",
                                                           "#ACCEPT",
                                                           "#POP_CHANGE_ALIAS_ERROR1",
                                                           "#POP_CHANGE_ALIAS_ERROR2",
                                                           "#POP_CHANGE_ALIAS_ERROR4",
                                                           "#POP_EDIT_INFO_REMAINING_CHANGES_HINT_TEXT",
                                                           "#POP_EDIT_INFO_ERROR1",
                                                           "#NOT_AVAILABLE_NICKNAME",
                                                           "#VIEW_LOGIN_ERROR16",
                                                           "#POP_PROFILE_EDIT_PROFILE_BUTTON_TEXT",
                                                           "#UPDATE",
                                                           "#POP_CHOOSE_DEFAULT_PLAYER_ICON_TITLE_TEXT"});
        auto games = std::make_shared<VEDErire::GamesConfig>();
        // The configuration lists game-a first while the replies list game-b first, so a test can
        // tell which of the two orders the view follows.
        for (const char* id : {GAME_A, GAME_B}) {
            VEDErire::GameConfig game;
            game.GameID = id;
            game.IconImage = std::string(id) + "-icon";
            games->Games.push_back(game);
        }
        manager->_gamesConfig = games;
        LobbyScreens screens;
        screens.popups = {VEDErire::PopupTypes::ALERT};
        screens.realViews = {
            {VEDErire::ViewTypes::PROFILE, VEDErire::ProfileViewBase::PlaceholderTemplate()}};
        // The edit popup and the tutorial popup are made from the same template, so the class
        // alone does not tell them apart; a test has to look at Type.
        screens.realPopups = {
            {VEDErire::PopupTypes::EDIT_PROFILE, VEDErire::EditProfilePopup::PlaceholderTemplate()},
            {VEDErire::PopupTypes::CHANGE_AVATAR, VEDErire::SelectAvatarPopup::PlaceholderTemplate()},
            {VEDErire::PopupTypes::PROFILE_TUTORIAL, VEDErire::EditProfilePopup::PlaceholderTemplate()}};
        ui = lobby.Enter(manager, screens);
        // A failure leaves SetUp at this point, before ui is used below, and gtest then does not
        // run the test body.
        ASSERT_NE(ui, nullptr);
        data->GetLocalData()->SetTutorialStep(VEDErire::DataManager::TUTORIAL_DONE, false);
        data->logged = true;
        // A reference into the data manager, so the assignments change the player it holds. The
        // nickname differs from the "Nick-me-1" of a reply, which shows where a text came from.
        VEDErire::PlayerData& me = data->GetPlayerData();
        me.playerId = ME;
        me.nickname = "Neon";
        me.email = "neon@mail.test";
        me.country = "ES";
        me.changes = 2;
        views = ui->viewManager();
        pops = ui->popsManager();
        // Comes last, so that requests made while signing in or entering the lobby do not count in
        // a test's RequestsTo checks.
        backEnd.ClearRequests();
    }

    // A profile reply: one game unknown to the configuration, then game-b and game-a.
    static std::string ProfileJson(const std::string& id, bool gold, bool shortProfile) {
        // The six counters are base to base + 5. For game-b with base 20 that is streaming 20,
        // leagues 21, general leagues 22, streak 23, real victories 24 and fake victories 25. Each
        // game has three results against all and one against the player.
        auto stats = [](const char* game, int base) {
            const std::string n = std::to_string(base);
            return std::string(R"({"gameId":")") + game + R"(","streamingWon":)" + n + R"(,"leaguesWon":)" +
                   std::to_string(base + 1) + R"(,"generalLeaguesWon":)" + std::to_string(base + 2) +
                   R"(,"winningStreak":)" + std::to_string(base + 3) + R"(,"realVictories":)" +
                   std::to_string(base + 4) + R"(,"fakeVictories":)" + std::to_string(base + 5) +
                   R"(,"lastMatchesVsAll":["W","L","D"],"lastMatchesVsMe":["W"]})";
        };
        return std::string(R"({"isGoldProfile":)") + (gold ? "true" : "false") + R"(,"shortProfile":)" +
               (shortProfile ? "true" : "false") + R"(,"generalLeagueActive":true,"playerData":{"id":")" +
               id + R"(","nickname":"Nick-)" + id + R"(","country":"FR"},"gamesStats":[)" +
               stats("game-x", 100) + "," + stats(GAME_B, 20) + "," + stats(GAME_A, 10) + "]}";
    }
    // Must run before OpenProfile for the same id, as the answer is tied to the path that ends in
    // that id.
    void RouteProfile(const std::string& id, bool gold = false, bool shortProfile = false) {
        backEnd.RouteJson("GET", "/v1/player/profile/" + id, 200, ProfileJson(id, gold, shortProfile));
    }
    // Opens the profile and waits for its reply.
    VEDErire::ProfileViewBase* OpenProfile(const std::string& id, bool fast = false) {
        views->OpenUserProfile(id, fast, nullptr, false);
        // Null when the current view is not the profile, so callers assert the result before using
        // it.
        auto* view = dynamic_cast<VEDErire::ProfileViewBase*>(views->Current());
        if (!view) return nullptr;
        // Waits for both conditions, as the data being there does not by itself mean that the
        // loading count is back to zero. If the wait fails, the caller gets null.
        if (!StepUntil([&] { return view->profileData().has_value() && loading.Requests() == 0; }))
            return nullptr;
        return view;
    }

    // run is inherited, so it is already constructed when this member is initialised with it.
    TestLobby lobby{run};
    // This pointer and the two below are null until SetUp has entered the lobby; views and pops
    // are taken from ui.
    VEDErire::UIManager* ui = nullptr;
    VEDErire::ViewsManager* views = nullptr;
    VEDErire::PopsManager* pops = nullptr;
};

}  // namespace Tests
