/*
 * Builds the player header, the results graph and the league block of the profile one at a time
 * inside the test lobby and checks them directly. Every test here shares a fixture that installs a
 * small text table and a fake friend store, reached by the header through a static pointer. A test
 * fills the widget with SetData, invokes onClick on its buttons, and then reads back active
 * objects, texts, colours and the calls the fake recorded. The graph fixture extends the panel
 * fixture, so its titles come from the same text table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Code/Constants/ViewTypes.h"
#include "Code/Lobby/Profile/HistoricalGraph.h"
#include "Code/Lobby/Profile/ProfileLeagueInfo.h"
#include "Code/Lobby/Profile/ProfilePlayerInfo.h"
#include "Code/Lobby/Profile/ProfileSocial.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/TextsLocalization.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UILineRenderer.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"
#include "Tests/Support/FakeClipboard.h"

using namespace VEDErire;

namespace {

// The player's friends and pending requests, and what the panel asked for.
class FakeSocial : public ProfileSocial {
public:
    // GetFriend hands out pointers into this vector, so a test fills it before calling SetData;
    // replacing the contents later would invalidate a pointer already handed out.
    std::vector<FriendsData> friends;
    std::set<std::string> pending;
    std::vector<std::string> sent, deleted;

    // Null means "not a friend". The id "asked" in FriendButtonsByRelation gets null here and is
    // then told apart from a stranger by IsRequestSent alone.
    const FriendsData* GetFriend(const std::string& id) const override {
        for (const FriendsData& f : friends)
            if (f.playerId == id) return &f;
        return nullptr;
    }
    bool IsRequestSent(const std::string& id) const override { return pending.count(id) > 0; }
    // Only records the id and leaves pending untouched, so after a click IsRequestSent still
    // answers false for that player. The switch to the sent button therefore has to come from the
    // panel itself.
    void SendFriendRequest(const FriendsData& f) override { sent.push_back(f.playerId); }
    // The friend stays in friends; a test looks at deleted to see what the panel asked for.
    void DeleteFriend(const FriendsData& f) override { deleted.push_back(f.playerId); }
};

class ProfilePanelsTest : public Tests::LobbyTestBase {
protected:
    void SetUp() override {
        LobbyTestBase::SetUp();
        Enter({});
        auto table = std::make_shared<TextsLocalization>();
        std::vector<std::vector<std::string>> rows;
        // Each key gets one text for all three languages, so the expectations hold whichever
        // language is current. "#VS_ALL" loses its first character and becomes "VS_ALL text".
        for (const char* key : {"#VS_ALL", "#VS_YOU", "#ADD", "#SENT"}) {
            const std::string text = std::string(key).substr(1) + " text";
            rows.push_back({key, text, text, text});
        }
        // The header has four columns, and every row above has four cells in the same order: the
        // key, then one text per language.
        table->ImportFromTSV({"KEY", "es", "en", "fr"}, rows);
        manager->GetLocalizationManager()->Localization = table;
        // A static pointer shared by all panels, set here so that it is in place before a test
        // makes its panel.
        ProfilePlayerInfo::socialFacade = &social;
    }
    void TearDown() override {
        // The static pointer outlives the fixture while social is destroyed with it, so leaving it
        // set would let a later panel reach a dead object.
        ProfilePlayerInfo::socialFacade = nullptr;
        LobbyTestBase::TearDown();
    }

    // Assembles the header by hand: the component is added first and its fields are filled
    // afterwards, so the object has to be switched off and on once at the end. A field the tests
    // read must be given a widget here.
    ProfilePlayerInfo* MakePlayerInfo() {
        using namespace WidgetBuild;
        Engine::GameObject* go = Element("PlayerInfo", nullptr, {600, 200});
        auto* panel = go->AddComponent<ProfilePlayerInfo>();
        Engine::Transform* t = go->transform();
        panel->_playerNicknameText = Label("Nickname", t, {200, 40});
        panel->_playerUID = Label("Id", t, {200, 40});
        panel->_avatarImage = Picture("Avatar", t, {80, 80});
        panel->_flagImage = Picture("Flag", t, {30, 20});
        panel->_goldBackground = Picture("Gold", t, {600, 200});
        panel->_normalBackground = Picture("Normal", t, {600, 200});
        panel->_addFriendButton = TextButton("Add", t, {100, 40}, {});
        panel->_addedFriendButton = TextButton("Sent", t, {100, 40}, {});
        panel->_challengeButton = TextButton("Challenge", t, {100, 40}, {});
        panel->_removeFriendButton = TextButton("Remove", t, {100, 40}, {});
        panel->_editProfileAvatarButton = TextButton("EditAvatar", t, {100, 40}, {});
        panel->_editProfileNicknameButton = TextButton("EditNickname", t, {100, 40}, {});
        panel->_copyButton = TextButton("Copy", t, {100, 40}, {});
        // Wired again with its parts in place.
        go->SetActive(false);
        // A disabled panel stops answering its buttons, so its listeners follow the enabled state.
        // This cycle must stay after the last button is assigned, or clicks on the buttons could
        // go unanswered.
        go->SetActive(true);
        return panel;
    }

    // Lists the visible buttons in a fixed order, separated by spaces, so one string comparison
    // covers both what is shown and what is hidden. A friend gives "challenge remove". The copy
    // button is not part of the list.
    static std::string Shown(const ProfilePlayerInfo* p) {
        std::string s;
        auto add = [&](const Engine::Ref<Engine::Button>& b, const char* name) {
            // Reads the button's own flag and not its parents', so the answer is the panel's
            // choice for that button even while the panel is switched off.
            if (b->gameObject()->activeSelf()) s += std::string(s.empty() ? "" : " ") + name;
        };
        add(p->_addFriendButton, "add");
        add(p->_addedFriendButton, "sent");
        add(p->_challengeButton, "challenge");
        add(p->_removeFriendButton, "remove");
        add(p->_editProfileAvatarButton, "editAvatar");
        add(p->_editProfileNicknameButton, "editNickname");
        return s;
    }

    // The nickname differs from the id on purpose of comparison: "pal" becomes "nick-pal", so a
    // test can tell which of the two ended up in a text or on the clipboard.
    static PlayerProfileData Profile(const std::string& id) {
        PlayerProfileData data;
        data.playerData.id = id;
        data.playerData.nickname = "nick-" + id;
        return data;
    }

    // gtest makes a new fixture object for each test, so friends, requests and recorded calls
    // start empty every time.
    FakeSocial social;
};

// Own profile, friend, pending request and stranger each get their own set of buttons. One panel
// goes through all four cases, so each SetData must also hide what the case before it showed:
// "asked" has to lose the challenge and remove buttons of "pal".
TEST_F(ProfilePanelsTest, FriendButtonsByRelation) {
    ProfilePlayerInfo* panel = MakePlayerInfo();
    FriendsData pal;
    pal.playerId = "pal";
    social.friends = {pal};
    social.pending = {"asked"};

    struct Case {
        std::string user;
        bool own;
        std::string shown;
    };
    for (const Case& c : std::vector<Case>{{"me", true, "editAvatar editNickname"},
                                           {"pal", false, "challenge remove"},
                                           {"asked", false, "sent"},
                                           {"stranger", false, "add"}}) {
        panel->SetData(c.user, c.own, false, Profile(c.user), nullptr);
        EXPECT_EQ(Shown(panel), c.shown) << c.user;
        EXPECT_EQ(panel->_playerNicknameText->text(), "nick-" + c.user);
        EXPECT_EQ(panel->_playerUID->text(), c.user);
    }
}

TEST_F(ProfilePanelsTest, AddSendsTheRequestAndShowsSent) {
    ProfilePlayerInfo* panel = MakePlayerInfo();
    panel->SetData("stranger", false, false, Profile("stranger"), nullptr);
    // The click runs through the panel's own listener, which passes the request on to the fake
    // store.
    panel->_addFriendButton->onClick.Invoke();
    EXPECT_EQ(social.sent, std::vector<std::string>{"stranger"});
    EXPECT_EQ(Shown(panel), "sent");
    ASSERT_TRUE(panel->friendData().has_value());
    // friends is empty in this test, so this record was not taken from GetFriend; the panel keeps
    // one for a stranger too, carrying the id of the shown player.
    EXPECT_EQ(panel->friendData()->playerId, "stranger");

    // A disabled panel no longer answers its buttons.
    panel->gameObject()->SetActive(false);
    panel->_addFriendButton->onClick.Invoke();
    // Still the one request from the first click; the second click added nothing.
    EXPECT_EQ(social.sent.size(), 1u);
}

TEST_F(ProfilePanelsTest, WithoutItsOwnHooksThePanelUsesTheDataManagersFriendsAndTheDeviceClipboard) {
    // Undoes what SetUp installed, before the panel is made, so that the panel has to fall back on
    // the data manager.
    ProfilePlayerInfo::socialFacade = nullptr;
    // Declared ahead of the copy click and kept until the end of the test, so that it is there to
    // collect the copied text.
    Tests::FakeClipboard clipboard;
    ProfilePlayerInfo* panel = MakePlayerInfo();
    panel->SetData("stranger", false, false, Profile("stranger"), nullptr);
    // Nobody on the data manager's friend list: the panel offers to add.
    EXPECT_TRUE(panel->_addFriendButton->gameObject()->activeSelf());
    EXPECT_FALSE(panel->_removeFriendButton->gameObject()->activeSelf());
    panel->_copyButton->onClick.Invoke();
    // The id is copied and not the nickname, which would be "nick-stranger". One click gives
    // exactly one entry.
    EXPECT_EQ(clipboard.copied, std::vector<std::string>{"stranger"});
}

TEST_F(ProfilePanelsTest, GoldAndNormalBackgrounds) {
    ProfilePlayerInfo* panel = MakePlayerInfo();
    PlayerProfileData data = Profile("x");
    data.isGoldProfile = true;
    // Both the flag in the data and the third argument are true here, while the other header tests
    // leave the flag alone and pass false.
    panel->SetData("x", false, true, data, nullptr);
    EXPECT_TRUE(panel->_goldBackground->gameObject()->activeSelf());
    EXPECT_FALSE(panel->_normalBackground->gameObject()->activeSelf());
}

TEST_F(ProfilePanelsTest, ConfirmedRemovalDeletesTheFriendKeptByThePanel) {
    ProfilePlayerInfo* panel = MakePlayerInfo();
    FriendsData pal;
    pal.playerId = "pal";
    pal.nickname = "Pal";
    social.friends = {pal};
    panel->SetData("pal", false, false, Profile("pal"), nullptr);
    ASSERT_TRUE(panel->friendData().has_value());
    // The friend store says "Pal" whereas the profile says "nick-pal", so this shows that the
    // panel keeps the record from the friend store when there is one.
    EXPECT_EQ(panel->friendData()->nickname, "Pal");
    // Called directly, without the remove button or a confirmation. It acts on the record kept by
    // SetData, which is why SetData has to come first.
    panel->DeleteFriend();
    EXPECT_EQ(social.deleted, std::vector<std::string>{"pal"});
}

// ---------------------------------------------------------------- results graph

class HistoricalGraphTest : public ProfilePanelsTest {
protected:
    // The parent's SetUp runs first because it installs the texts that the graph's title and
    // button are checked against.
    void SetUp() override {
        ProfilePanelsTest::SetUp();
        // A template with four points, so Points gives a string of four characters and longer
        // result lists are cut to four.
        graph = Engine::Instantiate(HistoricalGraph::PlaceholderTemplate(4))->GetComponent<HistoricalGraph>();
    }
    // Which image each point shows: W, D, L or '.' for none.
    std::string Points() const {
        // Whether an image is shown is read from its alpha and not from an active flag. The checks
        // run W, D, L and a later one overwrites an earlier one.
        std::string s;
        for (const auto& ref : graph->_matches) {
            MatchGraph* p = ref.Get();
            char c = '.';
            if (p->_win->color().a > 0) c = 'W';
            if (p->_draw->color().a > 0) c = 'D';
            if (p->_loose->color().a > 0) c = 'L';
            s += c;
        }
        return s;
    }
    HistoricalGraph* graph = nullptr;
};

TEST_F(HistoricalGraphTest, NewestResultFirstAndGapsLeftOutOfTheLine) {
    // Oldest first, as the server sends them; six results for four points.
    const std::vector<std::string> all = {"L", "L", "W", "D", "X", "W"};
    // Read from the end, the list is W, X, D, W, L, L. The first four fill the points, and the
    // unknown X leaves its point empty, which gives "W.DW"; the two oldest losses drop out.
    graph->SetData(all, {"D"}, false, "Ann");
    EXPECT_EQ(Points(), "W.DW");
    ASSERT_EQ(graph->values().size(), 3u);
    // values skips the gap, so its indexes differ from those of _matches: 0, 1 and 2 stand for
    // points 0, 2 and 3.
    EXPECT_EQ(graph->values()[0].Get(), graph->_matches[0]->_win->rectTransform());
    EXPECT_EQ(graph->values()[1].Get(), graph->_matches[2]->_draw->rectTransform());
    EXPECT_EQ(graph->values()[2].Get(), graph->_matches[3]->_win->rectTransform());

    auto* line = graph->_line.Get();
    ASSERT_EQ(line->points().size(), 3u);
    // The line joins the point before the gap straight to the one after it.
    EXPECT_LT(line->points()[0].x, line->points()[1].x);
    // From the win at point 0 to the draw at point 2 the line runs right and down, as a win sits
    // higher than a draw.
    EXPECT_GT(line->points()[0].y, line->points()[1].y);

    EXPECT_EQ(graph->_title->text(), "Ann VS_ALL text");
    // The title names the results on display, the button names the ones a click would switch to.
    // After the click below the two texts have changed places.
    EXPECT_EQ(graph->_vsButtonText->text(), "VS_YOU text");
    EXPECT_TRUE(graph->_vsButton->gameObject()->activeSelf());

    // Switches to the second list given to SetData. Its single draw fills the first point, and the
    // other three are cleared of the earlier results.
    graph->_vsButton->onClick.Invoke();
    EXPECT_TRUE(graph->isVsYouActive());
    EXPECT_EQ(Points(), "D...");
    // The line is rebuilt for the new list: one value leaves one point, with none of the former
    // three kept.
    EXPECT_EQ(graph->_line->points().size(), 1u);
    EXPECT_EQ(graph->_title->text(), "Ann VS_YOU text");
    EXPECT_EQ(graph->_vsButtonText->text(), "VS_ALL text");
}

TEST_F(HistoricalGraphTest, OwnProfileShowsResultsAgainstEverybodyWithoutTheButton) {
    graph->SetData({"W"}, {"L"}, true, "Me");
    // Asks for the switch without the button, which is hidden here. On the own profile it has no
    // effect: the graph stays at "W..." and does not become "L...".
    graph->ChangeData();
    EXPECT_EQ(Points(), "W...");
    EXPECT_FALSE(graph->_vsButton->gameObject()->activeSelf());
    EXPECT_EQ(graph->_title->text(), "Me VS_ALL text");
}

TEST_F(HistoricalGraphTest, MatchGraphPoints) {
    MatchGraph* point = graph->_matches[0].Get();
    // GetPoint does more than look up: it makes the image for the letter white and the others
    // transparent, then returns it. Calling it changes what the point shows.
    EXPECT_EQ(point->GetPoint("L"), point->_loose.Get());
    EXPECT_EQ(point->_loose->color(), Engine::Color::White());
    EXPECT_EQ(point->_win->color().a, 0.f);
    // An unknown letter returns null and hides the image shown before, so a reused point does not
    // keep an old result.
    EXPECT_EQ(point->GetPoint("?"), nullptr);
    EXPECT_EQ(point->_loose->color().a, 0.f);
}

// ---------------------------------------------------------------- league panel

TEST_F(ProfilePanelsTest, LeagueInfoPrizesAndModes) {
    using namespace WidgetBuild;
    Engine::GameObject* go = Element("League", nullptr, {600, 200});
    auto* league = go->AddComponent<ProfileLeagueInfo>();
    Engine::Transform* t = go->transform();
    league->_position = Label("Position", t, {100, 40});
    league->_cups = Label("Cups", t, {100, 40});
    league->_prizeReal = Label("PrizeReal", t, {100, 40});
    league->_prizeFake = Label("PrizeFake", t, {100, 40});
    league->_gameIcon = Picture("GameIcon", t, {40, 40});
    league->_proButton = TextButton("Pro", t, {100, 40}, {});
    league->_practiceButton = TextButton("Practice", t, {100, 40}, {});
    // The label fields hold game objects, so the checks below fetch the Image from them; the mode
    // is shown by enabling that image, not by switching the object on or off.
    league->_proLabel = Picture("ProLabel", t, {100, 40})->gameObject();
    league->_practiceLabel = Picture("PracticeLabel", t, {100, 40})->gameObject();

    RankingProfileData data;
    data.realPosition = 3;
    data.fakePosition = 40;
    // Only the real league gets an award, so the two modes must show different prize fields:
    // _prizeReal here and _prizeFake after the switch.
    data.realAward = {AmountType(12, "EUR")};
    // No sprite is given, so the game icon is hidden. The last argument being true starts the
    // panel in the pro mode, with position 3.
    league->SetData(data, std::nullopt, true);
    EXPECT_FALSE(league->_gameIcon->gameObject()->activeSelf());
    EXPECT_TRUE(league->_prizeReal->gameObject()->activeSelf());
    EXPECT_FALSE(league->_prizeFake->gameObject()->activeSelf());
    // Compares only the end of the text, so that whatever is written before the number does not
    // matter. The practice check below takes two characters for 40.
    EXPECT_EQ(league->_position->text().substr(league->_position->text().size() - 1), "3");
    EXPECT_TRUE(league->_proLabel->GetComponent<Engine::Image>()->enabled());

    // The practice league has no awards: a dash.
    league->_practiceButton->onClick.Invoke();
    EXPECT_FALSE(league->isPro());
    EXPECT_FALSE(league->_prizeReal->gameObject()->activeSelf());
    EXPECT_TRUE(league->_prizeFake->gameObject()->activeSelf());
    EXPECT_EQ(league->_prizeFake->text(), "-");
    EXPECT_EQ(league->_position->text().substr(league->_position->text().size() - 2), "40");
    EXPECT_FALSE(league->_proLabel->GetComponent<Engine::Image>()->enabled());
    EXPECT_TRUE(league->_practiceLabel->GetComponent<Engine::Image>()->enabled());

    // The same panel is filled again, now with a sprite, and the icon hidden by the first call has
    // to come back.
    league->SetData(data, Engine::Sprite::Create("game", {4, 4}), false);
    EXPECT_TRUE(league->_gameIcon->gameObject()->activeSelf());
    EXPECT_EQ(league->_gameIcon->sprite()->name, "game");
}

}  // namespace
