// The view "Profile" on the loopback back end: the own profile and another player's, the rows of
// one game, the carousel that refills the blocks, the fast flag and a failed request.
#include "Code/Lobby/Profile/ProfileView.h"

#include <gtest/gtest.h>

#include <string>

#include "Code/Core/EventsManager.h"
#include "Code/Lobby/Profile/HistoricalGraph.h"
#include "Code/Lobby/Profile/MiniUserDataPanelView.h"
#include "Code/Lobby/Profile/ProfileInfoItem.h"
#include "Code/Lobby/Profile/ProfileLeagueInfo.h"
#include "Code/Lobby/Profile/ProfilePlayerInfo.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Widgets/SelectableButton.h"
#include "Code/UI/Widgets/SelectableScroller.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Tests/Code/Lobby/Profile/ProfileViewFixture.h"

using namespace VEDErire;
using Tests::PopupNamed;

namespace {

class ProfileViewTest : public Tests::ProfileOnLoopback {
protected:
    // Takes the parents into account: a button inside a hidden body counts as hidden. A null
    // component counts as hidden as well.
    static bool Shown(Engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static std::string TextOf(const Engine::Ref<Engine::Text>& t) { return t.Get() ? t->text() : "<none>"; }
    // Keeps the scroller's button order, so a test can check the order along with the ids.
    std::vector<std::string> CarouselIds(ProfileViewBase* view) const {
        std::vector<std::string> ids;
        for (SelectableButton* b : view->_selectableScroller->Buttons()) ids.push_back(b->GetId());
        return ids;
    }
};

TEST_F(ProfileViewTest, TheOwnProfileShowsTheFirstKnownGameInItsRows) {
    RouteProfile(ME, true);
    ProfileViewBase* view = OpenProfile(ME);
    ASSERT_NE(view, nullptr);
    // Opening the view asks the server once.
    EXPECT_EQ(RequestsTo("/v1/player/profile/me-1").size(), 1u);
    EXPECT_EQ(TextOf(view->_profileTitleText), "#MY_PROFILE");
    EXPECT_TRUE(view->isCurrentPlayer());
    EXPECT_TRUE(Shown(view->_scrollRect.Get()));
    EXPECT_TRUE(view->_goldBackground->activeSelf());
    ProfilePlayerInfo* header = view->_playerInfo.Get();
    EXPECT_TRUE(Shown(header->_editProfileNicknameButton.Get()));
    EXPECT_FALSE(Shown(header->_addFriendButton.Get()));
    // The name comes from the reply; the local player is called "Neon".
    EXPECT_EQ(TextOf(header->_playerNicknameText), "Nick-me-1");
    // The unknown game gets no button and is never the first known one.
    EXPECT_EQ(CarouselIds(view), (std::vector<std::string>{GAME_B, GAME_A}));
    // The reply holds game-x, game-b and game-a in that order. game-x is not configured and is
    // passed over, so game-b is shown although the configuration lists game-a first.
    EXPECT_EQ(view->shownGameId(), GAME_B);
    EXPECT_TRUE(Shown(view->_historicalGraph.Get()));

    struct Row {
        const char* name;
        ProfileInfoItem* item;
        bool gold;
        const char* left;
        const char* leftValue;
        const char* right;  // null: the right pair is hidden
        const char* rightValue;
    };
    // The values are those of game-b, counted up from its base of 20. The gold reply marks only
    // the streaming row as gold; the other three stay plain.
    const Row rows[] = {
        {"streaming follows the gold profile", view->_superStreaming.Get(), true, "#STREAMING_WON", "20",
         nullptr, ""},
        {"leagues", view->_leagueEvent.Get(), false, "#LEAGUES_WON", "21", "#SUPER_LEAGUE_WON", "22"},
        {"streak", view->_winStreak.Get(), false, "#WIN_STREAK", "23", nullptr, ""},
        {"victories", view->_ggrealWon.Get(), false, "#REAL_GAMES_WON", "24", "#FAKE_GAMES_WON", "25"},
    };
    for (const Row& r : rows) {
        // Adds the row's name to any failure inside the loop, which would otherwise not say which
        // row it was.
        SCOPED_TRACE(r.name);
        ASSERT_NE(r.item, nullptr);
        EXPECT_EQ(r.item->isGold(), r.gold);
        EXPECT_EQ(TextOf(r.item->LeftTitle), r.left);
        EXPECT_EQ(TextOf(r.item->LeftValue), r.leftValue);
        // A row with a single value hides its right title, so the texts on the right are compared
        // only when the row expects them.
        EXPECT_EQ(Shown(r.item->RightTitle.Get()), r.right != nullptr);
        if (r.right) {
            EXPECT_EQ(TextOf(r.item->RightTitle), r.right);
            EXPECT_EQ(TextOf(r.item->RightValue), r.rightValue);
        }
    }
}

TEST_F(ProfileViewTest, AGameChosenInTheCarouselRefillsTheBlocks) {
    RouteProfile(ME);
    ProfileViewBase* view = OpenProfile(ME);
    ASSERT_NE(view, nullptr);
    // Makes sure that the choice of game-a below is a real change and not the game already shown.
    ASSERT_EQ(view->shownGameId(), GAME_B);
    SelectableButton* other = view->_selectableScroller->GetButtonById(GAME_A);
    ASSERT_NE(other, nullptr);
    // Turns the toggle on as a tap would; the step after it gives the view a frame to react.
    other->GetComponent<Engine::Toggle>()->SetIsOn(true);
    run.Steps(1);
    EXPECT_EQ(view->shownGameId(), GAME_A);
    // game-a has the base 10, so its streaming count is 10 and its fake victories are 10 + 5 = 15.
    EXPECT_EQ(TextOf(view->_superStreaming->LeftValue), "10");
    EXPECT_EQ(TextOf(view->_ggrealWon->RightValue), "15");
    // The reply's W, L and D are all known results, so none is left out of the graph.
    EXPECT_EQ(view->_historicalGraph->values().size(), 3u);
    // Nothing more is asked of the server: the reply holds every game.
    EXPECT_EQ(RequestsTo("/v1/player/profile/me-1").size(), 1u);
}

TEST_F(ProfileViewTest, AnotherPlayersShortProfileOffersTheFriendActionsWithoutAGraph) {
    // Not gold, but a short profile, which is the case that hides the graph.
    RouteProfile("other-2", false, true);
    // The click on the add button posts to this path, so the answer is routed before the view
    // opens.
    backEnd.RouteJson("POST", "/v1/player/friends/requests", 200, "{}");
    ProfileViewBase* view = OpenProfile("other-2");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view->_profileTitleText), "#OTHER_PROFILE");
    EXPECT_FALSE(view->isCurrentPlayer());
    ProfilePlayerInfo* header = view->_playerInfo.Get();
    EXPECT_FALSE(Shown(header->_editProfileNicknameButton.Get()));
    EXPECT_FALSE(Shown(header->_editProfileAvatarButton.Get()));
    ASSERT_TRUE(Shown(header->_addFriendButton.Get()));
    EXPECT_FALSE(Shown(view->_historicalGraph.Get()));
    EXPECT_FALSE(view->_reportUser->activeSelf());

    header->_addFriendButton->onClick.Invoke();
    // Checked before the app is stepped again: the button changes at once and does not wait for
    // the server. The last check of the test shows that it stays so once the request has gone out.
    EXPECT_TRUE(Shown(header->_addedFriendButton.Get()));
    EXPECT_FALSE(Shown(header->_addFriendButton.Get()));
    ASSERT_TRUE(StepUntil([&] { return !RequestsTo("/v1/player/friends/requests").empty(); }));
    EXPECT_NE(RequestsTo("/v1/player/friends/requests")[0].body.find("other-2"), std::string::npos);
    EXPECT_TRUE(Shown(header->_addedFriendButton.Get()));
}

TEST_F(ProfileViewTest, TheFastFlagOpensTheEditPopupOnceOnTheFirstReply) {
    RouteProfile(ME);
    ProfileViewBase* view = OpenProfile(ME, true);
    ASSERT_NE(view, nullptr);
    // The popup opens after the reply has arrived, so the app gets two more frames before it is
    // looked for.
    run.Steps(2);
    auto* popup = dynamic_cast<EditProfilePopup*>(pops->Current());
    ASSERT_NE(popup, nullptr);
    // The type is needed because the tutorial popup in this lobby is built from the same template.
    EXPECT_EQ(popup->Type, PopupTypes::EDIT_PROFILE);
    // Clears the popup, so that a second opening would show up as the current one at the end.
    pops->ForceClose(false);
    run.Steps(2);
    // Past the data layer's guard against a repeated call.
    run.RunFor(1.1);
    // A later reply (the popup's refresh, say) does not open it again.
    data->GetAnyUserProfileData(ME);
    ASSERT_TRUE(StepUntil(
        [&] { return RequestsTo("/v1/player/profile/me-1").size() == 2 && loading.Requests() == 0; }));
    run.Steps(2);
    EXPECT_EQ(pops->Current(), nullptr);
}

TEST_F(ProfileViewTest, AFailedRequestLeavesTheBodyHiddenAndShowsTheError) {
    backEnd.RouteJson("GET", "/v1/player/profile/ghost", 500, R"({"message":"boom"})");
    // Opened by hand because OpenProfile waits for profile data, which does not arrive with a
    // failed request.
    views->OpenUserProfile("ghost", false, nullptr, false);
    auto* view = dynamic_cast<ProfileViewBase*>(views->Current());
    ASSERT_NE(view, nullptr);
    // Waits for the alert and for the loading count to reach zero, so the checks below see the
    // state after the failure has been handled.
    ASSERT_TRUE(
        StepUntil([&] { return PopupNamed(ui, PopupTypes::ALERT) != nullptr && loading.Requests() == 0; }));
    EXPECT_FALSE(view->profileData().has_value());
    EXPECT_FALSE(Shown(view->_scrollRect.Get()));
    // Unsubscribed: a late profile of somebody else does not fill the page.
    PlayerProfileData late;
    // Carries the same id that was asked for, so the page staying empty cannot be put down to a
    // different id.
    late.playerData.id = "ghost";
    EventsManager::Trigger_ProfileUserLoaded(late);
    EXPECT_FALSE(view->profileData().has_value());
}

TEST_F(ProfileViewTest, BackLeavesTheProfileAndGoRankingOpensTheLeagueTab) {
    RouteProfile(ME);
    ProfileViewBase* view = OpenProfile(ME);
    ASSERT_NE(view, nullptr);
    view->_goBackButton->onClick.Invoke();
    run.Steps(2);
    EXPECT_NE(views->CurrentType(), ViewTypes::PROFILE);

    // The same wait as in the fast flag test, as the profile of the same player is about to be
    // asked for a second time.
    run.RunFor(1.1);
    // The view is fetched again after going back; the earlier pointer is not used any more.
    view = OpenProfile(ME);
    ASSERT_NE(view, nullptr);
    // Starts at a value that is not the expected layout, so an event that does not arrive fails
    // the check.
    int shownLayout = -1;
    const auto id = UIEvents::OnGoLayout.Add([&](int item) { shownLayout = item; });
    view->GoRanking(0);
    run.Steps(2);
    // The listener holds a reference to a local variable, so it must be gone before the test
    // returns.
    UIEvents::OnGoLayout.Remove(id);
    // GoRanking(0) leads to layout 4 and also leaves the profile.
    EXPECT_EQ(shownLayout, 4);
    EXPECT_NE(views->CurrentType(), ViewTypes::PROFILE);
}

}  // namespace

namespace {

// The balance strip: a whole real amount without decimals, a fractional one with two, each with
// the currency's sign; practice money abbreviated with " @".
TEST_F(ProfileViewTest, TheMiniBalancePanelWritesWholeAndFractionalAmounts) {
    const std::string whole = MiniUserDataPanelView::RealText(12, "EUR");
    const std::string cents = MiniUserDataPanelView::RealText(12.5f, "EUR");
    // What follows the two digits of "12" is taken as the sign, so the test does not fix which
    // sign is used for the currency.
    const std::string sign = whole.substr(2);
    EXPECT_EQ(whole.substr(0, 2), "12");
    // A comma or a dot here would mean that decimals were written for a whole amount. An empty
    // sign is accepted.
    EXPECT_TRUE(sign.empty() || (sign[0] != ',' && sign[0] != '.')) << whole;
    // The checks below read up to position 5: "12", a separator, "50", then the sign. A shorter
    // text stops the test here before any of them runs.
    ASSERT_GE(cents.size(), 5u) << cents;
    EXPECT_EQ(cents.substr(0, 2), "12");
    // Either separator is accepted, so the result does not depend on the number format in use.
    EXPECT_TRUE(cents[2] == ',' || cents[2] == '.') << cents;
    EXPECT_EQ(cents.substr(3, 2), "50");
    EXPECT_EQ(cents.substr(5), sign);

    Engine::GameObject* go = Engine::GameObject::CreateUI("MiniPanel", nullptr);
    auto* panel = go->AddComponent<MiniUserDataPanelView>();
    panel->fakeTextField = go->AddComponent<Engine::Text>();
    // Set before Init, as the text is read straight after it. 1500 is large enough to be
    // abbreviated with a K.
    data->GetBalance()->fake = 1500;
    data->GetBalance()->real = 12;
    panel->Init();
    const std::string practice = panel->fakeTextField->text();
    EXPECT_EQ(practice.substr(practice.size() - 2), " @");
    EXPECT_NE(practice.find('K'), std::string::npos) << practice;
    // Ends the panel's subscriptions before its object is destroyed, so that a later balance event
    // does not reach it.
    panel->UnSuscribe();
    Engine::Destroy(go);
}

}  // namespace
