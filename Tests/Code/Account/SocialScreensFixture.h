/*
 * Fixture for tests of the friends, challenge and share-code screens, run against a loopback
 * server that answers with canned JSON. SetUp signs a player in, loads the texts, routes the lists
 * and then enters a lobby, so a test starts with screens ready to open but no friends data loaded.
 * OpenChannel must come next in tests that read the lists, because the model fills them when the
 * push channel opens. OpenView and OpenPopup then show a screen as its real class, while Calls and
 * Toasted report what it sent and said.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Code/Account/AddFriendPopup.h"
#include "Code/Account/ChallengeView.h"
#include "Code/Account/FriendRequestPopup.h"
#include "Code/Account/ReferralPopup.h"
#include "Code/Account/ShareCodePopup.h"
#include "Code/Account/ShareCodeView.h"
#include "Code/Account/SocialFacade.h"
#include "Code/Account/SocialView.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"
#include "Tests/Support/FakeClipboard.h"
#include "Tests/Support/FakeShareSheet.h"

namespace Tests {

// The one id fills both playerId and friendId. Strings are pasted in without JSON escaping, so an
// id or nickname holding a quote or a backslash would break the body.
inline std::string FriendRecord(const std::string& id, const std::string& nickname, bool online) {
    return R"({"playerId":")" + id + R"(","friendId":")" + id + R"(","nickname":")" + nickname +
           R"(","online":)" + (online ? "true" : "false") + "}";
}

// The comma goes in front of each record except the first, so two records give {"items":[a,b]} and
// an empty vector gives {"items":[]}, which is still valid JSON.
inline std::string FriendList(const std::vector<std::string>& records) {
    std::string body = R"({"items":[)";
    for (std::size_t i = 0; i < records.size(); ++i) body += (i ? "," : "") + records[i];
    return body + "]}";
}

// A signed-in player on the loopback back end, with its push channel there, in a lobby whose
// friends, share-code and challenge screens are the app's own; the dialogs are test popups that
// keep their arguments. The friends lists are routed; each test opens the channel, which loads them.
class SocialScreensOnLoopback : public PlatformOnLoopback {
protected:
    static constexpr const char* FRIENDS = "/v1/player/friends";
    static constexpr const char* REQUESTS_ME = "/v1/player/friends/requests/me";
    static constexpr const char* REQUESTS = "/v1/player/friends/requests";
    static constexpr const char* RESPONSE = "/v1/player/friends/response";
    static constexpr const char* PLAYERS = "/v1/player/players";

    // A fatal assertion here ends SetUp and keeps the test body from running, so tests can use
    // social, ui, views and pops without checking them.
    void SetUp() override {
        PointPushChannelAtBackEnd();
        PlatformOnLoopback::SetUp();
        SignInAs("AKIDTEST", "test-secret", "test-token");
        UseTexts({"#SOCIAL",
                  "#ADD_FRIEND",
                  "#LAYOUT_FRIEND_REQUESTS",
                  "#CHALLENGE",
                  "#ADD",
                  "#SENT",
                  "#TOAST_ADDED_FRIEND",
                  "#POP_ADD_FRIENDS_NO_RESULTS",
                  "#SEARCH_AND_ADD_FRIENDS",
                  "#FRIEND_REQUESTS",
                  "#POP_FRIEND_REQUESTS_NO_REQUESTS",
                  "#WARNING",
                  "#POP_SOCIAL_CONFIRM_DESCRIPTION",
                  "#ONLY_REGISTERED",
                  "#REGISTER",
                  "#CANCEL",
                  "#SHARECODE_VIEW",
                  "#BONUS_CASH",
                  "#SHARECODE_SUBTITLE",
                  "#SHARECODE_YOUR_CODE",
                  "#COPY",
                  "#COPY_FRIEND_ID",
                  "#SHARE_CODE_POPUP_TITLE",
                  "#SHARE_CODE_POPUP_DESCRIPTION",
                  "#SHARE_CODE",
                  "#COPY_SHARE_LINK",
                  "#MORE_INFO",
                  "#CHALLENGES"},
                 {{"#JOIN_US_SHARE", "Join with {0} for 10{1}"}, {"#SHARECODE_EXPLANATION", "Bonus in {0}"}});
        social = data->GetSocialFacade();
        ASSERT_NE(social, nullptr);
        RouteLists({FriendRecord("f-1", "zoe", false), FriendRecord("f-2", "Ann", true)},
                   {FriendRecord("r-1", "amy", false), FriendRecord("r-2", "Yan", true)},
                   {FriendRecord("s-1", "Sam", false)});
        // The same path answers GET with the sent requests and POST with an empty object; only the
        // method tells the two routes apart.
        backEnd.RouteJson("POST", REQUESTS, 200, "{}");
        backEnd.RouteJson("PUT", RESPONSE, 200, "{}");
        // A non-empty refresh token makes the player count as registered. A test that empties it
        // gets the register question instead of the friends popups.
        data->GetLocalData()->SetRefreshToken("refresh-token", false);

        LobbyScreens screens;
        screens.popups = {VEDErire::PopupTypes::CONFIRM, VEDErire::PopupTypes::ALERT,
                          VEDErire::PopupTypes::CONFIRM_BIRTHDAY};
        screens.views = {VEDErire::ViewTypes::PROFILE, VEDErire::ViewTypes::REGISTER};
        screens.realViews = {
            {VEDErire::ViewTypes::SOCIAL, VEDErire::SocialView::PlaceholderTemplate()},
            {VEDErire::ViewTypes::CHALLENGE, VEDErire::ChallengeView::PlaceholderTemplate()},
            {VEDErire::ShareCodeView::VIEW_NAME, VEDErire::ShareCodeView::PlaceholderTemplate()}};
        screens.realPopups = {
            {VEDErire::PopupTypes::ADD_FRIEND, VEDErire::AddFriendsPopup::PlaceholderTemplate()},
            {VEDErire::PopupTypes::FRIEND_REQUEST, VEDErire::FriendRequestsPopup::PlaceholderTemplate()},
            {VEDErire::PopupTypes::SHARE_CODE, VEDErire::ShareCodePopup::PlaceholderTemplate()},
            {VEDErire::PopupTypes::REFERRAL, VEDErire::ReferralPopup::PlaceholderTemplate()}};
        ui = lobbyScene.Enter(manager, screens);
        ASSERT_NE(ui, nullptr);
        data->GetLocalData()->SetTutorialStep(VEDErire::DataManager::TUTORIAL_DONE, false);
        views = ui->viewManager();
        pops = ui->popsManager();
    }

    // The keys read as themselves, the pairs as their texts.
    void UseTexts(std::initializer_list<const char*> keys,
                  std::initializer_list<std::pair<const char*, const char*>> texts) {
        // Each row carries the key and then one text per language, four cells to match the header.
        // Repeating the same text in the three language cells makes the expected strings
        // independent of the current language.
        auto table = std::make_shared<VEDErire::TextsLocalization>();
        std::vector<std::vector<std::string>> rows;
        for (const char* key : keys) rows.push_back({key, key, key, key});
        for (const auto& [key, text] : texts) rows.push_back({key, text, text, text});
        table->ImportFromTSV({"KEY", "es", "en", "fr"}, rows);
        manager->GetLocalizationManager()->Localization = table;
    }

    // Changes only what the server will answer from now on. Lists the model has already loaded
    // stay as they are until something makes it load them again.
    void RouteLists(const std::vector<std::string>& friends, const std::vector<std::string>& received,
                    const std::vector<std::string>& sent) {
        backEnd.RouteJson("GET", FRIENDS, 200, FriendList(friends));
        backEnd.RouteJson("GET", REQUESTS_ME, 200, FriendList(received));
        backEnd.RouteJson("GET", REQUESTS, 200, FriendList(sent));
    }

    // Opens the push channel as the app manager does after a sign-in; the three lists arrive.
    int OpenChannel() {
        // The handler captures this local by reference, so it has to be removed before the
        // function returns; a later notification would otherwise write to a dead variable.
        int initialized = 0;
        const auto id = social->AddSocialDataInitialized([&] { ++initialized; });
        const int socket = OpenPushChannel();
        EXPECT_TRUE(StepUntil([&] { return initialized > 0; }));
        social->RemoveSocialDataInitialized(id);
        return socket;
    }

    // Returns null when the view on top is of another class, so callers assert on the result
    // before using it. The two steps let the opening take effect first.
    template <class T>
    T* OpenView(const std::string& name) {
        views->OpenView(name, true, true);
        run.Steps(2);
        return dynamic_cast<T*>(views->Current());
    }
    // Same contract as OpenView, for the popup on top: null if none is open or if it is of another
    // class.
    template <class T>
    T* OpenPopup(const std::string& name) {
        pops->OpenPopup(name, true, true);
        run.Steps(2);
        return dynamic_cast<T*>(pops->Current());
    }

    // Steps with the clock moving (still while a request is in flight), so waits and resends go out.
    bool StepWithTimeUntil(const std::function<bool()>& condition) {
        return StepUntilIoAnswered(run, condition, std::chrono::seconds(20), 0.1);
    }

    // Filters by method because one path can serve several: REQUESTS gets a GET when the lists
    // load and a POST when a friend is added.
    std::size_t Calls(const std::string& method, const std::string& path) const {
        std::size_t n = 0;
        for (const LoopbackRequest& r : RequestsTo(path)) n += r.method == method;
        return n;
    }

    // The lobby's toast showed that text (the test lobby has no bubble: it logs it).
    bool Toasted(const std::string& text) const { return run.Logged(Engine::LogType::Log, "toast " + text); }

    TestPopup* Confirm() const { return PopupNamed(ui, VEDErire::PopupTypes::CONFIRM); }

    // Built from run, a member of the base class, which is already constructed when this
    // initializer runs.
    TestLobby lobbyScene{run};
    FakeShareSheet shareSheet;
    FakeClipboard clipboard;
    // These four are borrowed pointers that SetUp fills in; the fixture never deletes them.
    VEDErire::SocialFacade* social = nullptr;
    VEDErire::UIManager* ui = nullptr;
    VEDErire::ViewsManager* views = nullptr;
    VEDErire::PopsManager* pops = nullptr;
};

}  // namespace Tests
