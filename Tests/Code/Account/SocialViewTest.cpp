/*
 * Drives the friends screen and its two popups by invoking their buttons and input fields, then
 * checks the rows, labels, toasts and the requests that reached the loopback server. Each test
 * opens the push channel first, so that the model holds its lists before a screen is shown.
 * Changes then come from a button, a pushed frame or a direct call on the facade, and the tests
 * check that open screens follow the model. Waits are written as conditions on the screen or on
 * the received requests wherever an answer has to arrive.
 */
#include "Code/Account/SocialView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Account/FriendItems.h"
#include "Code/Account/FriendNotificationsCounter.h"
#include "Code/UI/Widgets/InfiniteScroller.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Account/SocialScreensFixture.h"

using namespace VEDErire;
using Tests::FriendRecord;

namespace {

// Nicknames of the visible rows, in pool order. The scroller keeps rows it is not using as
// inactive objects, so those are skipped, as are rows of another class; a null list gives an empty
// result.
template <class Row>
std::vector<std::string> Shown(InfiniteScroller* list) {
    std::vector<std::string> names;
    if (!list) return names;
    for (ScrollableItem* row : list->Pool())
        if (auto* item = dynamic_cast<Row*>(row); item && item->gameObject()->activeSelf())
            names.push_back(item->Record().nickname);
    return names;
}

class SocialViewTest : public Tests::SocialScreensOnLoopback {};

TEST_F(SocialViewTest, ShowsTheModelsFriendsAndTheRequestsCount) {
    OpenChannel();
    auto* view = OpenView<SocialView>(ViewTypes::SOCIAL);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_socialHeaderText->text(), "#SOCIAL");
    // Online friends first, as the model orders them.
    EXPECT_EQ(Shown<FriendItem>(view->_infiniteScroller.Get()), (std::vector<std::string>{"Ann", "zoe"}));
    // Two because the fixture routes two received requests, amy and Yan. The one sent to Sam does
    // not count.
    EXPECT_EQ(view->_requestsNotification->text(), "2");
    EXPECT_TRUE(view->_friendRequests->interactable());
    auto rows = view->_infiniteScroller->Pool();
    ASSERT_FALSE(rows.empty());
    // Row 0 is Ann, whose record is online, so her status mark has to be active.
    auto* ann = dynamic_cast<FriendItem*>(rows[0]);
    ASSERT_NE(ann, nullptr);
    EXPECT_TRUE(ann->_onlineStatus->activeSelf());
    EXPECT_EQ(ann->_challengeButtonText->text(), "#CHALLENGE");
}

// The requests button and the badge component count the same list as pushes add to it: the
// button caps at 99.
TEST_F(SocialViewTest, RequestCountsOnTheButtonAndOnTheBadge) {
    // Replaces the fixture's lists before the channel opens, so the count starts from zero and
    // every later request comes from a push.
    RouteLists({}, {}, {});
    const int socket = OpenChannel();
    auto* view = OpenView<SocialView>(ViewTypes::SOCIAL);
    ASSERT_NE(view, nullptr);
    // The badge is built by hand, with its icon and text assigned before the first step so that
    // the component has them when it runs.
    Engine::GameObject* holder = Engine::GameObject::CreateUI("Badge");
    auto* counter = holder->AddComponent<FriendNotificationsCounter>();
    Engine::GameObject* icon = Engine::GameObject::CreateUI("Icon", holder->transform());
    counter->_notificationIcon = icon;
    counter->_notificationCounterText = icon->AddComponent<Engine::Text>();
    run.Step();
    // Button and badge differ at the top end: with 100 requests the button reads "99+" and the
    // badge "100". At zero the button is disabled and the badge icon hidden, though both texts
    // read "0".
    struct Case {
        int requests;
        const char* button;
        bool interactable;
        const char* badge;
        bool badgeShown;
    };
    // Kept outside the loop so that each case only tops up the list: going from 1 to 99 sends 98
    // frames, and from 99 to 100 just one. The ids run from r-1000 to r-1099 and never repeat.
    int sent = 0;
    for (const Case& c : {Case{0, "0", false, "0", false}, Case{1, "1", true, "1", true},
                          Case{99, "99", true, "99", true}, Case{100, "99+", true, "100", true}}) {
        SCOPED_TRACE(c.requests);
        for (; sent < c.requests; ++sent)
            backEnd.SendText(socket, R"({"action":"friendRequest","playerId":"r-)" +
                                         std::to_string(1000 + sent) + R"(","player":{"nickname":"n)" +
                                         std::to_string(1000 + sent) + R"("}})");
        // Sent behind the batch on the same socket, as a frame that adds no request. The checks
        // below read the model and the labels directly, with no wait of their own.
        if (c.requests > 0) PushFrame(socket, R"({"action":"showUserRating"})");
        ASSERT_TRUE(social->Requests().has_value());
        EXPECT_EQ(social->Requests()->items.size(), static_cast<std::size_t>(c.requests));
        EXPECT_EQ(view->_requestsNotification->text(), c.button);
        EXPECT_EQ(view->_friendRequests->interactable(), c.interactable);
        EXPECT_EQ(counter->_notificationCounterText->text(), c.badge);
        EXPECT_EQ(icon->activeSelf(), c.badgeShown);
    }
    // The badge belongs to no lobby screen, so the test has to remove it itself.
    Engine::Destroy(holder);
    run.Step();
}

TEST_F(SocialViewTest, WithoutTheServerTheListIsCoveredAndRequestsDisabled) {
    OpenChannel();
    auto* view = OpenView<SocialView>(ViewTypes::SOCIAL);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->_scrollNetworkDown->activeSelf());
    // Calls the facade's handler directly; the push socket stays open, so only the reaction to the
    // notice is tested.
    social->OnNetworkConnectionTurnedOff();
    EXPECT_TRUE(view->_scrollNetworkDown->activeSelf());
    EXPECT_FALSE(view->_friendRequests->interactable());
    // The list keeps its last content.
    EXPECT_EQ(Shown<FriendItem>(view->_infiniteScroller.Get()).size(), 2u);
    social->OnNetworkConnectionTurnedOn();
    EXPECT_FALSE(view->_scrollNetworkDown->activeSelf());
    // The button comes back because the two received requests are still in the model; with none it
    // would stay disabled.
    EXPECT_TRUE(view->_friendRequests->interactable());
}

TEST_F(SocialViewTest, AGuestIsAskedToRegisterInsteadOfOpeningThePopups) {
    OpenChannel();
    // Emptied after the channel has opened, so the lists are loaded as usual and only the
    // registration check sees a guest.
    data->GetLocalData()->SetRefreshToken("", false);
    data->GetPlayerData().birthDate = "1990-01-01";
    auto* view = OpenView<SocialView>(ViewTypes::SOCIAL);
    ASSERT_NE(view, nullptr);
    view->_addFriend->onClick.Invoke();
    run.Steps(2);
    // The cast gives null both for no popup and for one of another class; the confirm dialog is
    // checked separately below.
    EXPECT_EQ(dynamic_cast<AddFriendsPopup*>(pops->Current()), nullptr);
    Tests::TestPopup* confirm = Confirm();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->Text(0), "#WARNING");
    EXPECT_EQ(confirm->Text(1), "#POP_SOCIAL_CONFIRM_DESCRIPTION");
    EXPECT_EQ(confirm->Text(2), "#REGISTER");
}

// Search, add, then the pushed acceptance reloads the friends and the view lists the new one.
TEST_F(SocialViewTest, SearchAndAddAFriendThenThePushedAcceptanceListsIt) {
    const int socket = OpenChannel();
    auto* view = OpenView<SocialView>(ViewTypes::SOCIAL);
    ASSERT_NE(view, nullptr);
    view->_addFriend->onClick.Invoke();
    run.Steps(2);
    auto* popup = dynamic_cast<AddFriendsPopup*>(pops->Current());
    ASSERT_NE(popup, nullptr);
    // It opens on the players already invited, all as sent.
    EXPECT_EQ(Shown<NewFriendItem>(popup->_infiniteScroller.Get()), (std::vector<std::string>{"Sam"}));
    for (ScrollableItem* row : popup->_infiniteScroller->Pool())
        EXPECT_TRUE(dynamic_cast<NewFriendItem*>(row)->_sentFriendButton->gameObject()->activeSelf());

    // Two characters leave the button off and three turn it on, which pins the minimum search
    // length from both sides.
    popup->_searchInput->SetText("ki");
    EXPECT_FALSE(popup->_searchButton->interactable());
    popup->_searchInput->SetText("kim");
    EXPECT_TRUE(popup->_searchButton->interactable());

    // The answer mixes a stranger with Sam, who was already invited. The rows must differ: kimi
    // gets the add button and Sam the sent one.
    backEnd.RouteJson("GET", PLAYERS, 200,
                      Tests::FriendList({Tests::FriendRecord("n-1", "kimi", true),
                                         Tests::FriendRecord("s-1", "Sam", false)}));
    popup->_searchButton->onClick.Invoke();
    // Checked with no step in between, so the spinner has to start and the input lock within the
    // click itself.
    EXPECT_TRUE(popup->IsSpinning());
    EXPECT_FALSE(popup->_searchInput->interactable());
    run.RunFor(0.12);
    EXPECT_LT(popup->SpinnerAngle(), 0.0f);
    ASSERT_TRUE(StepWithTimeUntil([&] { return !popup->IsSpinning(); }));
    EXPECT_TRUE(popup->_searchInput->interactable());
    const auto found = RequestsTo(PLAYERS);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].query.find("q=kim"), std::string::npos);
    EXPECT_EQ(Shown<NewFriendItem>(popup->_infiniteScroller.Get()),
              (std::vector<std::string>{"kimi", "Sam"}));
    auto pool = popup->_infiniteScroller->Pool();
    auto* kimi = dynamic_cast<NewFriendItem*>(pool[0]);
    auto* sam = dynamic_cast<NewFriendItem*>(pool[1]);
    EXPECT_TRUE(kimi->_addFriendButton->gameObject()->activeSelf());
    EXPECT_TRUE(sam->_sentFriendButton->gameObject()->activeSelf());

    // The row changes to sent and the toast appears within the click, before the server has
    // received anything; the POST is awaited only afterwards.
    kimi->_addFriendButton->onClick.Invoke();
    EXPECT_TRUE(kimi->_sentFriendButton->gameObject()->activeSelf());
    EXPECT_TRUE(Toasted("#TOAST_ADDED_FRIEND"));
    ASSERT_TRUE(StepWithTimeUntil([&] { return Calls("POST", REQUESTS) == 1; }));

    // Closing empties the search text, so the next opening does not start with an old query. The
    // friends view underneath is still the current one.
    popup->closeButton->onClick.Invoke();
    run.Steps(2);
    EXPECT_EQ(popup->_searchInput->text(), "");
    EXPECT_EQ(views->Current(), view);

    // The new lists must be in place before the acceptance is pushed, because that frame makes the
    // model fetch them again. With the old routes the reload would bring back two friends and the
    // wait below would fail.
    RouteLists({FriendRecord("f-1", "zoe", false), FriendRecord("f-2", "Ann", true),
                FriendRecord("n-1", "kimi", true)},
               {FriendRecord("r-1", "amy", false), FriendRecord("r-2", "Yan", true)}, {});
    backEnd.ClearRequests();
    run.RunFor(1.1);
    PushFrame(socket, R"({"action":"friendRequestAccept","playerId":"n-1"})");
    // Online friends lead, so kimi lands between Ann and the offline zoe, although the server
    // lists her last.
    ASSERT_TRUE(StepUntil([&] { return Shown<FriendItem>(view->_infiniteScroller.Get()).size() == 3; }));
    EXPECT_EQ(Shown<FriendItem>(view->_infiniteScroller.Get()),
              (std::vector<std::string>{"Ann", "kimi", "zoe"}));
}

TEST_F(SocialViewTest, ASearchWithoutResultsShowsItsPanelAndToast) {
    OpenChannel();
    auto* popup = OpenPopup<AddFriendsPopup>(PopupTypes::ADD_FRIEND);
    ASSERT_NE(popup, nullptr);
    // An empty list with status 200 is a successful search that found nobody, so the panel and the
    // toast are tested here and not an error path.
    backEnd.RouteJson("GET", PLAYERS, 200, Tests::FriendList({}));
    popup->_searchInput->SetText("nobody");
    popup->_searchButton->onClick.Invoke();
    ASSERT_TRUE(StepWithTimeUntil([&] { return !popup->IsSpinning(); }));
    EXPECT_TRUE(popup->_noResultsGo->activeSelf());
    EXPECT_TRUE(Shown<NewFriendItem>(popup->_infiniteScroller.Get()).empty());
    EXPECT_TRUE(Toasted("#POP_ADD_FRIENDS_NO_RESULTS"));
}

TEST_F(SocialViewTest, AnAcceptedRequestLeavesThePopupAndIsAnswered) {
    OpenChannel();
    auto* view = OpenView<SocialView>(ViewTypes::SOCIAL);
    ASSERT_NE(view, nullptr);
    view->_friendRequests->onClick.Invoke();
    run.Steps(2);
    auto* popup = dynamic_cast<FriendRequestsPopup*>(pops->Current());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_friendRequests->text(), "#FRIEND_REQUESTS");
    // The order is the server's. Unlike in the friends list, Yan being online does not put her
    // ahead of amy.
    EXPECT_EQ(Shown<FriendRequestItem>(popup->m_infiniteScroller.Get()),
              (std::vector<std::string>{"amy", "Yan"}));
    EXPECT_FALSE(popup->m_noMoreRequests->activeSelf());
    // One answer at a time: the model sends the next once the last has been answered.
    std::size_t answered = 0;
    for (const char* nickname : {"amy", "Yan"}) {
        // The row is looked up by nickname on each pass, since accepting one changes the list and
        // any pointer or index kept from before could show another player. The break leaves the
        // loop right after the click for the same reason.
        for (ScrollableItem* row : popup->m_infiniteScroller->Pool()) {
            auto* item = dynamic_cast<FriendRequestItem*>(row);
            if (item && item->gameObject()->activeSelf() && item->Record().nickname == nickname) {
                item->_acceptButton->onClick.Invoke();
                break;
            }
        }
        ++answered;
        // Counts up with the loop: one PUT after amy, two after Yan.
        ASSERT_TRUE(StepWithTimeUntil([&] { return Calls("PUT", RESPONSE) == answered; }));
        run.RunFor(1.1);
    }
    EXPECT_TRUE(Shown<FriendRequestItem>(popup->m_infiniteScroller.Get()).empty());
    EXPECT_TRUE(popup->m_noMoreRequests->activeSelf());
    // The view below the popup follows the same model, so its count drops from 2 to 0 without
    // being reopened.
    EXPECT_EQ(view->_requestsNotification->text(), "0");
}

// A row's profile button closes the popup it lives in and opens the player's profile.
TEST_F(SocialViewTest, ARowOpensThePlayersProfile) {
    OpenChannel();
    auto* view = OpenView<SocialView>(ViewTypes::SOCIAL);
    ASSERT_NE(view, nullptr);
    // Using at() makes an empty pool throw and fail the test, where plain indexing would be
    // undefined behaviour.
    auto* ann = dynamic_cast<FriendItem*>(view->_infiniteScroller->Pool().at(0));
    ASSERT_NE(ann, nullptr);
    ann->_viewFriendProfile->onClick.Invoke();
    run.Steps(2);
    ASSERT_NE(views->Current(), nullptr);
    // The profile is a test view in this lobby, so it is recognised by its type name and not by
    // its class.
    EXPECT_EQ(views->Current()->Type, ViewTypes::PROFILE);

    // Opened over the profile view, so the final checks show that the popup is gone and that a
    // profile is the current view.
    auto* popup = OpenPopup<FriendRequestsPopup>(PopupTypes::FRIEND_REQUEST);
    ASSERT_NE(popup, nullptr);
    auto* amy = dynamic_cast<FriendRequestItem*>(popup->m_infiniteScroller->Pool().at(0));
    ASSERT_NE(amy, nullptr);
    amy->_viewFriendProfile->onClick.Invoke();
    run.Steps(2);
    EXPECT_EQ(pops->Current(), nullptr);
    ASSERT_NE(views->Current(), nullptr);
    EXPECT_EQ(views->Current()->Type, ViewTypes::PROFILE);
}

}  // namespace
