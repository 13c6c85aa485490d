// One player's road through the account screens on the loopback back end, from a clean data
// folder: registration by e-mail and the blocked login, the sign-in, the own profile and a
// nickname change, a friend found and added whose pushed acceptance reloads the friends, a
// pending-match notice, and a support message once signed out.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "Code/Account/AddFriendPopup.h"
#include "Code/Account/EditProfilePopup.h"
#include "Code/Account/FriendItems.h"
#include "Code/Account/LoginView.h"
#include "Code/Account/NotificationManager.h"
#include "Code/Account/RegisterView.h"
#include "Code/Account/SocialFacade.h"
#include "Code/Account/SocialView.h"
#include "Code/Account/SupportMessagePopup.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Lobby/Profile/ProfilePlayerInfo.h"
#include "Code/Lobby/Profile/ProfileView.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Widgets/InfiniteScroller.h"
#include "Code/UI/Widgets/PasswordInputField.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Native/NativeEditBox.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"

using namespace VEDErire;

namespace {

// The capitals matter: sign-up must send the address in lower case, while the login field and the
// sign-in must keep it as typed.
constexpr const char* EMAIL = "Road@Mail.test";
constexpr const char* PASSWORD = "abcdEF12";
// The JSON replies below spell this id out, so the two must change together.
constexpr const char* ME = "player-7";

// Joins the values in without escaping, so an id or nickname must not hold quotes or backslashes.
// The one id fills both playerId and friendId.
std::string Person(const std::string& id, const std::string& nickname, bool online) {
    return R"({"playerId":")" + id + R"(","friendId":")" + id + R"(","nickname":")" + nickname +
           R"(","online":)" + (online ? "true" : "false") + "}";
}
// Puts a comma before each record but the first, so two records give {"items":[a,b]} and an empty
// list gives {"items":[]}.
std::string Items(const std::vector<std::string>& records) {
    std::string body = R"({"items":[)";
    for (std::size_t i = 0; i < records.size(); ++i) body += (i ? "," : "") + records[i];
    return body + "]}";
}

// Fixture with the real login, register, profile and social views and three real popups. The alert
// stays a test popup, so its texts can be read back by index.
class AccountRoadTest : public Tests::PlatformOnLoopback {
protected:
    void SetUp() override {
        // Comes before the base SetUp, so the push address is already in place when that runs.
        PointPushChannelAtBackEnd();
        PlatformOnLoopback::SetUp();
        // Texts on screen come back as their keys, which is what the test compares. A key that a
        // new check relies on belongs in this list.
        Tests::UseKeysAsTexts(
            manager->GetLocalizationManager(),
            {"#POP_EMAIL_SENT_DESCRIPTION", "#LOGIN_VIEW_TITLE", "#MY_PROFILE", "#ADD", "#SENT",
             "#TOAST_ADDED_FRIEND", "#MESSAGE_SENT_TITLE", "#MESSAGE_SENT", "#SEND", "#ACCEPT"});
        // These routes are in place before lobby.Enter starts the UI.
        RouteLobbyBackgroundCalls();
        Tests::LobbyScreens screens;
        screens.popups = {PopupTypes::ALERT, PopupTypes::CONFIRM, PopupTypes::INPUT,
                          PopupTypes::CONFIRM_BIRTHDAY};
        screens.realViews = {{ViewTypes::LOGIN, LoginView::PlaceholderTemplate()},
                             {ViewTypes::REGISTER, RegisterView::PlaceholderTemplate()},
                             {ViewTypes::PROFILE, ProfileViewBase::PlaceholderTemplate()},
                             {ViewTypes::SOCIAL, SocialView::PlaceholderTemplate()}};
        screens.realPopups = {{PopupTypes::EDIT_PROFILE, EditProfilePopup::PlaceholderTemplate()},
                              {PopupTypes::ADD_FRIEND, AddFriendsPopup::PlaceholderTemplate()},
                              {PopupTypes::SUPPORT_MESSAGE, SupportMessagePopup::PlaceholderTemplate()}};
        ui = lobby.Enter(manager, screens);
        // A fatal failure in SetUp keeps googletest from running the test body, so the body can
        // use ui, views and pops without checking them.
        ASSERT_NE(ui, nullptr);
        data->GetLocalData()->SetTutorialStep(DataManager::TUTORIAL_DONE, false);
        views = ui->viewManager();
        pops = ui->popsManager();
    }

    Tests::TestPopup* Alert() const { return Tests::PopupNamed(ui, PopupTypes::ALERT); }
    bool AlertShown() const {
        Tests::TestPopup* alert = Alert();
        return alert && alert->gameObject()->activeInHierarchy();
    }
    // Steps with the clock moving (still while a request is in flight).
    bool StepWithTimeUntil(const std::function<bool()>& condition) {
        return Tests::StepUntilIoAnswered(run, condition, std::chrono::seconds(20), 0.1);
    }
    // RequestsTo returns a path's requests whatever their method, and some paths here serve two:
    // /v1/player is both read with GET and changed with PUT. Each match adds 1, so one GET and one
    // PUT give Calls("PUT", ...) == 1.
    std::size_t Calls(const std::string& method, const std::string& path) const {
        std::size_t n = 0;
        for (const Tests::LoopbackRequest& r : RequestsTo(path)) n += r.method == method;
        return n;
    }
    // Reads the nicknames in the order of the scroller's pool. Pooled rows that are switched off
    // are skipped, since they may still hold an old record, and so are items of another row type.
    template <class Row>
    static std::vector<std::string> Rows(InfiniteScroller* scroller) {
        std::vector<std::string> names;
        for (ScrollableItem* item : scroller->Pool())
            if (auto* row = dynamic_cast<Row*>(item); row && row->gameObject()->activeSelf())
                names.push_back(row->Record().nickname);
        return names;
    }

    // The stepper comes from the base class, so it is built before the lobby and destroyed after
    // it.
    Tests::TestLobby lobby{run};
    UIManager* ui = nullptr;
    ViewsManager* views = nullptr;
    PopsManager* pops = nullptr;
};

// The stages build on each other and cannot be reordered: the sign-in gives the session and the
// push socket, the socket carries the later frames, and the log-out comes last. Routing the same
// method and path again changes the answer from then on, which is how the friends, the notices and
// the token renewal get a second reply.
TEST_F(AccountRoadTest, RegisterSignInEditMakeAFriendAndWriteToSupport) {
    ASSERT_FALSE(data->HasSession());

    // Registration in two steps, then the e-mail-sent alert and the blocked login.
    backEnd.RouteJson("POST", "/v1/auth/vederire/check-email", 200, "email_OK");
    backEnd.RouteJson("POST", "/v1/auth/vederire/sign-up", 200, R"({"ok":true})");
    views->OpenRegister(nullptr);
    run.Steps(2);
    auto* registration = dynamic_cast<RegisterView*>(views->Current());
    ASSERT_NE(registration, nullptr);
    registration->_emailInputField->SetText(EMAIL);
    // The routed email_OK reply is what lets the form move on to its password step.
    registration->CheckEmail();
    ASSERT_TRUE(StepUntil([&] { return registration->OnPasswordStep(); }));
    registration->_passwordInputField->InputField()->SetText(PASSWORD);
    registration->_repeatPasswordInputField->InputField()->SetText(PASSWORD);
    // The button's state is read one step after both fields are filled, giving the form a frame to
    // react.
    run.Steps(1);
    ASSERT_TRUE(registration->_registerButton->interactable());
    registration->_registerButton->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return AlertShown(); }));
    EXPECT_EQ(Alert()->Text(1), "#POP_EMAIL_SENT_DESCRIPTION");
    EXPECT_NE(RequestsTo("/v1/auth/vederire/sign-up").at(0).body.find(R"("email":"road@mail.test")"),
              std::string::npos);
    // Raises the event of the OK button directly, as the alert is a test screen. The login view
    // follows from it.
    UIEvents::OnAlertOk.Invoke();
    run.Steps(2);
    auto* login = dynamic_cast<LoginView*>(views->Current());
    ASSERT_NE(login, nullptr);
    // The hidden close button is what makes this login a blocked one: the player cannot leave it
    // without signing in.
    EXPECT_FALSE(login->closeButton->gameObject()->activeSelf());
    EXPECT_EQ(login->emailField->text(), EMAIL);

    // The sign-in as typed; the player's record arrives and the login view leaves.
    backEnd.RouteJson("POST", "/v1/auth/vederire/sign-in", 200,
                      Tests::SignInReply("AKIDROAD", "road-secret", "road-token"));
    backEnd.RouteJson("GET", "/v1/player", 200,
                      R"({"playerId":"player-7","nickname":"Neon","email":"road@mail.test","changes":2})");
    // Renewals succeed with the same keys while the player is signed in; this route is replaced
    // before the log-out.
    backEnd.RouteJson("POST", "/v1/auth/vederire/refresh", 200,
                      Tests::SignInReply("AKIDROAD", "road-secret", "road-token"));
    backEnd.RouteJson("GET", "/v1/player/payouts/", 200, R"({"methods":[]})");
    backEnd.RouteJson("GET", "/v1/payments/available-payment-methods", 200,
                      R"({"availablePaymentMethods":["creditcard"]})");
    backEnd.RouteJson("GET", "/v1/game/tourns/actives", 200, R"({"items":[]})");
    backEnd.RouteJson("GET", "/v1/player/rank/end/award", 200, "{}");
    // The friends model loads its three lists once the push channel is up.
    backEnd.RouteJson("GET", "/v1/player/friends", 200, Items({Person("f-1", "zoe", false)}));
    // An empty list, so the only friend at this point is zoe. The POST to the same path below is a
    // separate route.
    backEnd.RouteJson("GET", "/v1/player/friends/requests/me", 200, Items({}));
    backEnd.RouteJson("GET", "/v1/player/friends/requests", 200, Items({}));
    backEnd.RouteJson("POST", "/v1/player/friends/requests", 200, "{}");
    backEnd.RouteJson("GET", "/v1/player/notifications", 200, R"({"items":[]})");
    login->emailField->SetText(EMAIL);
    login->passField->SetText(PASSWORD);
    login->loginButton->onClick.Invoke();
    // Both conditions are awaited, because having a session does not by itself mean that the login
    // view has gone.
    ASSERT_TRUE(StepWithTimeUntil(
        [&] { return data->HasSession() && views->CurrentType() == ViewTypes::LAYOUT_PLAY; }));
    // Unlike the sign-up, the sign-in sends the name with its capitals.
    EXPECT_NE(RequestsTo("/v1/auth/vederire/sign-in").at(0).body.find(R"("username":"Road@Mail.test")"),
              std::string::npos);
    EXPECT_EQ(data->GetLocalPlayerId(), ME);

    // The own profile, and a nickname change from its header: checked, then sent alone.
    backEnd.RouteJson("GET", std::string("/v1/player/profile/") + ME, 200,
                      R"({"isGoldProfile":false,"shortProfile":false,"playerData":{"id":"player-7",)"
                      R"("nickname":"Neon","country":"ES"},"gamesStats":[]})");
    backEnd.RouteJson("GET", "/v1/player/nickname/check", 200, R"("ok")");
    backEnd.RouteJson("PUT", "/v1/player", 200,
                      R"({"playerId":"player-7","nickname":"Neo4","email":"road@mail.test","changes":1})");
    views->OpenUserProfile(ME, false, nullptr, false);
    auto* profile = dynamic_cast<ProfileViewBase*>(views->Current());
    ASSERT_NE(profile, nullptr);
    // The profile data is an optional that stays empty until the reply has been handled, so the
    // title and the owner are checked only afterwards.
    ASSERT_TRUE(StepWithTimeUntil([&] { return profile->profileData().has_value(); }));
    EXPECT_TRUE(profile->isCurrentPlayer());
    EXPECT_EQ(profile->_profileTitleText->text(), "#MY_PROFILE");
    profile->_playerInfo->_editProfileNicknameButton->onClick.Invoke();
    run.Steps(2);
    auto* edit = dynamic_cast<EditProfilePopup*>(pops->Current());
    ASSERT_NE(edit, nullptr);
    edit->_nicknameInput->SetText("Neo4");
    auto* keyboard = edit->_nicknameInput->GetComponent<Engine::NativeEditBox>();
    // Showing and then hiding the keyboard plays the end of typing on a device. Together with
    // SetText it must lead to one availability check, not two, as the count below requires.
    keyboard->SimulateKeyboardVisibility(true, 600);
    keyboard->SimulateKeyboardVisibility(false, 0);
    ASSERT_TRUE(StepWithTimeUntil([&] { return edit->isNicknameAvailable(); }));
    EXPECT_EQ(RequestsTo("/v1/player/nickname/check").size(), 1u);
    edit->_updateButton->onClick.Invoke();
    ASSERT_TRUE(StepWithTimeUntil([&] { return Calls("PUT", "/v1/player") == 1; }));
    // Comparing parsed JSON ignores spacing and key order, yet fails on any extra field, such as
    // the e-mail. With exceptions off, a malformed body parses to a discarded value, which does
    // not equal the object, so the check fails instead of throwing.
    EXPECT_EQ(nlohmann::json::parse(RequestsTo("/v1/player").back().body, nullptr, false),
              nlohmann::json::parse(R"({"nickname":"Neo4"})"));
    // The GET route still answers Neon, so a reload of the player could not produce Neo4.
    ASSERT_TRUE(StepWithTimeUntil([&] { return data->GetPlayerData().nickname == "Neo4"; }));

    // The push channel the sign-in opened is still the one in use.
    int socket = 0;
    // The loop keeps the id of the last open socket it meets; requiring exactly one open makes
    // that id unambiguous. The pushed frames below are sent to it.
    ASSERT_TRUE(StepWithTimeUntil([&] {
        int open = 0;
        for (const Tests::LoopbackSocket& s : backEnd.Sockets())
            if (s.open) {
                ++open;
                socket = s.id;
            }
        return PushChannelOpen() && open == 1;
    }));
    // Closed sockets would be counted here too, so a size of one means the channel was never
    // reopened.
    EXPECT_EQ(backEnd.Sockets().size(), 1u);
    SocialFacade* social = data->GetSocialFacade();
    // The list may not be there yet, hence the test before its size is read.
    ASSERT_TRUE(StepWithTimeUntil([&] { return social->Friends() && social->Friends()->items.size() == 1; }));

    // Search a player and add them; their acceptance comes by push and reloads the friends.
    views->OpenView(ViewTypes::SOCIAL, true, true);
    run.Steps(2);
    auto* friends = dynamic_cast<SocialView*>(views->Current());
    ASSERT_NE(friends, nullptr);
    friends->_addFriend->onClick.Invoke();
    run.Steps(2);
    auto* search = dynamic_cast<AddFriendsPopup*>(pops->Current());
    ASSERT_NE(search, nullptr);
    backEnd.RouteJson("GET", "/v1/player/players", 200, Items({Person("n-1", "kimi", true)}));
    search->_searchInput->SetText("kim");
    search->_searchButton->onClick.Invoke();
    ASSERT_TRUE(StepWithTimeUntil([&] { return !search->IsSpinning(); }));
    // Fatal on a mismatch, since the next lines take the first pooled row as kimi's.
    ASSERT_EQ(Rows<NewFriendItem>(search->_infiniteScroller.Get()), (std::vector<std::string>{"kimi"}));
    auto* kimi = dynamic_cast<NewFriendItem*>(search->_infiniteScroller->Pool()[0]);
    kimi->_addFriendButton->onClick.Invoke();
    ASSERT_TRUE(StepWithTimeUntil([&] { return Calls("POST", "/v1/player/friends/requests") == 1; }));
    search->closeButton->onClick.Invoke();
    run.Steps(2);
    // Closing the popup must leave the same view instance on top, as the friends pointer is used
    // again below.
    ASSERT_EQ(views->Current(), friends);
    // The longer list has to be routed before the push, because the frame only triggers a reload
    // and the rows come from this reply.
    backEnd.RouteJson("GET", "/v1/player/friends", 200,
                      Items({Person("f-1", "zoe", false), Person("n-1", "kimi", true)}));
    run.RunFor(1.1);  // past the server client's guard against the same call twice at once
    PushFrame(socket, R"({"action":"friendRequestAccept","playerId":"n-1"})");
    ASSERT_TRUE(
        StepWithTimeUntil([&] { return Rows<FriendItem>(friends->_infiniteScroller.Get()).size() == 2; }));
    // The reply lists zoe first, so the rows are not simply in the order received.
    EXPECT_EQ(Rows<FriendItem>(friends->_infiniteScroller.Get()), (std::vector<std::string>{"kimi", "zoe"}));

    // A finished match waiting to be seen: the pushed end reloads the notices, which now name it.
    NotificationManager* notices = data->NotificationManager();
    ASSERT_NE(notices, nullptr);
    // Checked before the push, so that the later wait proves a change.
    EXPECT_FALSE(notices->IsPendingMatch("m-9"));
    backEnd.RouteJson("GET", "/v1/player/notifications", 200,
                      R"({"items":[{"id":"n-9","matchId":"m-9","tournId":"","type":"MATCH_FINISHED"}]})");
    run.RunFor(1.1);
    // The frame names no match, so m-9 can only come from the reloaded notices. The lookup goes by
    // matchId, not by the notice's own id, n-9.
    PushFrame(socket, R"({"action":"matchEnd"})");
    ASSERT_TRUE(StepWithTimeUntil([&] { return notices->IsPendingMatch("m-9"); }));

    // Signed out, the player still writes to support, without a session. The refresh token went
    // with the session: the server refuses a renewal.
    backEnd.RouteJson("POST", "/v1/auth/vederire/refresh", 400, R"({"message":"NotAuthorizedException"})");
    data->LogOut();
    run.Steps(2);
    ASSERT_FALSE(data->HasSession());
    backEnd.RouteJson("GET", "/v1/player/support-topics", 200,
                      R"({"idMatch":3,"topics":[{"id":1,"text":"Payments"},{"id":3,"text":"A match"}]})");
    backEnd.RouteJson("POST", "/v1/player/support", 200, "{}");
    // Clears the popups left from the earlier stages before the support form is opened.
    pops->ForceClose(true);
    run.Steps(2);
    pops->OpenPopup(PopupTypes::SUPPORT_MESSAGE, true, true);
    run.Steps(2);
    // From the pool: the refused renewal may have put its alert on top.
    SupportMessagePopup* support = nullptr;
    for (const Engine::Ref<PopUp>& pooled : pops->PopsInPool())
        if (auto* found = dynamic_cast<SupportMessagePopup*>(pooled.Get())) support = found;
    ASSERT_NE(support, nullptr);
    // The topics come from the server, so the dropdown has nothing to choose from until they are
    // shown.
    ASSERT_TRUE(StepWithTimeUntil([&] { return support->TopicsShown(); }));
    // The argument is a position in the dropdown, not a topic id; the ids in the reply are 1 and
    // 3.
    support->_topicSupportDropdown->SetValue(0);
    // Setting the text alone does not signal that editing has ended, so onEndEdit is raised by
    // hand for each field with the same text.
    for (Engine::InputField* field : {support->_messageInputField.Get(), support->_emailInputField.Get()}) {
        const std::string text = field == support->_emailInputField.Get() ? "road@mail.test" : "Hello";
        field->SetText(text);
        field->onEndEdit.Invoke(text);
    }
    support->SendMessage();
    // A visible alert is not enough, as the refused renewal may already have one up; the text
    // tells the two apart.
    ASSERT_TRUE(StepWithTimeUntil([&] { return AlertShown() && Alert()->Text(1) == "#MESSAGE_SENT"; }));
    const auto sent = RequestsTo("/v1/player/support");
    ASSERT_EQ(sent.size(), 1u);
    // Anything still signing requests with the ended session would show up in this header.
    EXPECT_TRUE(sent[0].Header("Authorization").empty());
}

}  // namespace
