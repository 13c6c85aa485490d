/*
 * Checks how the my-games page turns the records held by the games facade into stacked sections,
 * and how it picks a replay match, offers games, shows the notification banner and opens results.
 * Tests that need sections file their records through History and then call CreateSections, which
 * lays them out at once. Two pages are in play: `page`, made from the full template, serves the
 * layout tests, while `tab`, the one the lobby's views manager holds, serves the banner and result
 * tests. Both share the same lobby, data and loading counter.
 */
#include "Code/Lobby/MyGames/LayoutGames.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Core/DataManager.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/GamesFacade.h"
#include "Code/Lobby/MyGames/GameItem.h"
#include "Code/Lobby/MyGames/GameSection.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Widgets/SelectableScroller.h"
#include "Engine/Core/Transform.h"
#include "Engine/Native/NativeQueue.h"
#include "Engine/UI/ScrollRect.h"
#include "Tests/Code/Lobby/MyGames/MyGamesFixture.h"
#include "Tests/Support/FakeNotificationPermission.h"
#include "Tests/Support/LoadingCounter.h"

using namespace VEDErire;
using Tests::Records;

namespace {

// Builds a won two-player match whose age is counted back from now, so the cases do not go stale
// as the calendar moves. Only the entry's currency follows the argument: Played("a", 2, "GG")
// still has EUR earnings and an EUR main prize, so a test that excludes it is excluding it for its
// entry. The id is replaced because Finished gives each "W" match the same one.
std::shared_ptr<MatchEndData> Played(const std::string& id, double daysAgo,
                                     const char* entryCurrency = "EUR") {
    auto match = Records::Finished("W", 2, {{1, "EUR"}});
    match->id = id;
    match->gameDate = Engine::DateTime::Now().AddDays(-daysAgo);
    match->bet.entry.currencyId = entryCurrency;
    return match;
}

// The page as the lobby scene builds it (the test lobby's own page is bare), on the test canvas.
class LayoutGamesTest : public Tests::MyGamesLobbyTest {
protected:
    void SetUp() override {
        // The base comes first because it enters the lobby and creates the canvas the page is put
        // under.
        MyGamesLobbyTest::SetUp();
        Engine::GameObject* made = Engine::Instantiate(LayoutGames::Template(), canvas->transform());
        page = made->GetComponent<LayoutGames>();
        run.Step();
    }
    GamesFacade* Facade() const { return Data()->GetGamesFacade(); }
    // Replaces all four lists, tournaments with empty ones, so a second call in the same test
    // leaves nothing of the first. CreateEndData has to come last: it takes no arguments and works
    // from what the setters have just stored.
    void History(std::vector<MatchEndData> matches, std::vector<MatchEndData> challenges = {}) {
        Facade()->SetMatchHistoryData(MatchEndDataList{std::move(matches)});
        Facade()->SetChallengeData(MatchEndDataList{std::move(challenges)});
        Facade()->SetTournamentsActiveTourns({});
        Facade()->SetTournamentHistoryData({});
        Facade()->CreateEndData();
    }
    float ContentHeight() const { return page->m_scroll->content()->sizeDelta().y; }
    static float Height(const GameSection* section) {
        return dynamic_cast<const Engine::RectTransform*>(section->transform())->sizeDelta().y;
    }
    // Gives the anchored y, negative going down. The stacking test expects it at the section's
    // middle, half a height below its upper edge.
    static float Top(const GameSection* section) {
        return dynamic_cast<const Engine::RectTransform*>(section->transform())->anchoredPosition().y;
    }
    // Works on a copy of the settings and writes it back whole, so the fields not set here keep
    // their values.
    void MultiGame(ENVIRONMENT environment = ENVIRONMENT::DEVELOPMENT) {
        VedErireSettings settings = manager->Settings()->Value;
        settings.IsMultiGames = true;
        settings.Environment = environment;
        manager->Settings()->Value = settings;
    }
    Tests::LoadingCounter loading;
    LayoutGames* page = nullptr;
};

}  // namespace

// With a gap of 10 and heights of 100 and 200, the first section starts at 20 and its middle is at
// -70. It ends at 120, two gaps bring the second to 140 with its middle at -240, and its end at
// 340 plus two more gaps gives a content height of 360.
TEST_F(LayoutGamesTest, SectionsStackDownTheContentWithAGapAboveAndBelowEach) {
    History({*Played("m-1", 1)}, {*Records::Challenge({})});
    page->CreateSections();
    ASSERT_EQ(page->Sections().size(), 2u);
    const GameSection* yourTurn = page->Sections()[0].Get();
    const GameSection* finished = page->Sections()[1].Get();
    EXPECT_EQ(yourTurn->SectionType(), GameSectionType::yourTurn);
    EXPECT_EQ(finished->SectionType(), GameSectionType::finished);
    const float g = page->GapBetweenSections;
    const float a = Height(yourTurn);
    const float b = Height(finished);
    // A gap, then gap + section + gap for each, then a last gap.
    EXPECT_FLOAT_EQ(ContentHeight(), 6 * g + a + b);
    EXPECT_FLOAT_EQ(Top(yourTurn), -(2 * g + a / 2));
    EXPECT_FLOAT_EQ(Top(finished), -(4 * g + a + b / 2));
    EXPECT_FALSE(page->_playMorePanel->activeSelf());
}

TEST_F(LayoutGamesTest, NoEntriesMakeNoSectionAndShowThePlayMorePanel) {
    History({});
    page->CreateSections();
    EXPECT_TRUE(page->Sections().empty());
    EXPECT_FALSE(page->HasAnySectionsActive());
    // With no section, just the opening gap and the closing one remain.
    EXPECT_FLOAT_EQ(ContentHeight(), 2 * page->GapBetweenSections);
    EXPECT_TRUE(page->_playMorePanel->activeSelf());
}

TEST_F(LayoutGamesTest, ASectionWhoseEntriesMakeNoCardIsDestroyedAndLeavesNoGap) {
    auto invalid = Records::Finished("W", 2, {});  // no earnings: no card
    History({*invalid});
    page->CreateSections();
    EXPECT_TRUE(page->Sections().empty());
    EXPECT_FLOAT_EQ(ContentHeight(), 3 * page->GapBetweenSections);  // the section's own gap above stays
    EXPECT_TRUE(page->_playMorePanel->activeSelf());
}

TEST_F(LayoutGamesTest, RejectingTheOnlyChallengeRemovesItsSectionAndKeepsThePlayMorePanelHidden) {
    History({}, {*Records::Challenge({})});
    page->CreateSections();
    ASSERT_EQ(page->Sections().size(), 1u);
    // The facade's list is emptied and its end data rebuilt before the page is told to refresh, as
    // RefreshSections compares the existing sections with what the facade now holds.
    Facade()->SetChallengeData({});
    Facade()->CreateEndData();
    page->RefreshSections();
    run.Step();
    EXPECT_TRUE(page->Sections().empty());
    // This differs from CreateSections on an empty list, which does bring the panel up: a refresh
    // that removes the last section leaves it hidden.
    EXPECT_FALSE(page->_playMorePanel->activeSelf());
}

TEST_F(LayoutGamesTest, TheReplayExplanationTakesTheOldestRealMoneyMatchOfTheLastFourteenDays) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<MatchEndData>> matches;
        const char* expected;  // empty: none
    };
    // Thirteen and fifteen days leave a whole day on either side of the limit, so the time the
    // test takes cannot tip a case over. In the last case the GG match is passed over for its
    // currency, and of 1, 13 and 6 days the 13 wins. It stands neither first nor last in the list
    // given.
    const std::vector<Case> cases = {
        {"13 days ago", {Played("a", 13)}, "a"},
        {"15 days ago", {Played("a", 15)}, ""},
        {"practice money", {Played("a", 2, "GG")}, ""},
        {"video", {Played("a", 2, "VID")}, ""},
        {"the oldest of several",
         {Played("new", 1), Played("old", 13), Played("gg", 12, "GG"), Played("mid", 6)},
         "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<MatchEndData> matches;
        for (const auto& match : c.matches) matches.push_back(*match);
        History(matches);
        // The same page is rebuilt for each case, so the cards of the previous one must be gone.
        // Otherwise "15 days ago" would still find the match left by "13 days ago".
        page->CreateSections();
        GameItem* found = page->GetFirstFinishedRealMatch();
        EXPECT_EQ(page->HasAnyFinishedRealMatch(), found != nullptr);
        if (*c.expected == '\0') {
            EXPECT_EQ(found, nullptr);
        } else {
            // A fatal check, since the next line reads through the pointer.
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->GameEndData()->id, c.expected);
        }
    }
}

TEST_F(LayoutGamesTest, HideSectionsClosesThePopupsAndHidesEverySection) {
    History({*Played("a", 1)}, {*Records::Challenge({})});
    page->CreateSections();
    // Without a section the loop below would pass without checking anything.
    ASSERT_FALSE(page->Sections().empty());
    page->HideSections();
    for (const auto& section : page->Sections()) EXPECT_FALSE(section->gameObject()->activeSelf());
}

TEST_F(LayoutGamesTest, AMultiGameBuildWithoutAGameAsksForNothingAndInvitesToPickOne) {
    MultiGame();
    // Signed in and past the refresh guard of one second, so the missing game is the one reason
    // left for Refresh to ask for nothing.
    Data()->logged = true;
    Data()->SetCurrentGameConfig(std::nullopt);
    run.RunFor(1.1);
    page->Refresh(false);
    EXPECT_EQ(loading.Requests(), 0);
    EXPECT_TRUE(page->_selectGamePanel->activeSelf());
    page->Localize();
    EXPECT_EQ(page->_selectGamePanelText->text(), "#SELECT_GAME_FROM_CAROUSEL");
    EXPECT_FALSE(page->_playMorePanel->activeSelf());
    EXPECT_FALSE(page->m_scroll->gameObject()->activeSelf());
}

TEST_F(LayoutGamesTest, ThePickerOffersTheActiveGamesAndHidesTheTestGameInProduction) {
    auto games = std::make_shared<GamesConfig>();
    for (const char* scene : {"Solitaire", "ZuvFake", "Bingo"}) {
        GameConfig game;
        game.Scene = scene;
        game.GameID = std::string("id-") + scene;
        game.IconImage = scene;
        games->Games.push_back(game);
    }
    // Bingo is in the configuration but not among the active games below, so it must be missing in
    // both environments. The two lists are matched by id, not by scene.
    page->_gamesConfig = games;
    std::vector<ServerMiscCalls::ActiveGame> active(2);
    active[0].id = "id-Solitaire";
    active[1].id = "id-ZuvFake";
    Data()->OnActiveGamesLoaded(active);
    auto offered = [&] {
        std::vector<std::string> ids;
        for (SelectableButton* button : page->SelectableScroller()->Buttons()) ids.push_back(button->GetId());
        return ids;
    };
    MultiGame(ENVIRONMENT::DEVELOPMENT);
    page->SetCarousel();
    run.Step();
    EXPECT_EQ(offered(), (std::vector<std::string>{"id-Solitaire", "id-ZuvFake"}));
    MultiGame(ENVIRONMENT::PRODUCTION);
    // The second call must replace the first one's buttons. If it added to them, the list would
    // read Solitaire, ZuvFake, Solitaire.
    page->SetCarousel();
    run.Step();
    EXPECT_EQ(offered(), (std::vector<std::string>{"id-Solitaire"}));
}

TEST_F(LayoutGamesTest, TheBannerInvitesToAllowNotificationsOnlyWithoutThePermission) {
    auto permission = Tests::FakeNotificationPermission::Install();
    // The callback finds the page the views manager holds.
    tab->notificationBanner = Engine::GameObject::CreateUI("Banner", canvas->transform());
    struct Case {
        const char* name;
        BUILD_TYPE build;
        bool granted;
        bool banner;
    };
    for (const Case& c :
         {Case{"not allowed", BUILD_TYPE::Full, false, true}, Case{"allowed", BUILD_TYPE::Full, true, false},
          Case{"no payments build", BUILD_TYPE::NoPayments, false, false}}) {
        SCOPED_TRACE(c.name);
        // Hidden again for each case, so a banner left over from "not allowed" cannot colour the
        // next ones.
        tab->notificationBanner->SetActive(false);
        manager->Settings()->Value.BuildType = c.build;
        permission->granted = c.granted;
        // The callback is a static function with no page passed to it, which is why this test
        // works on `tab` and not on `page`.
        Engine::NotificationPermission::HasPermission(&LayoutGames::HasNotificationPermissionCallback);
        EXPECT_FALSE(tab->notificationBanner->activeSelf());  // the device answers later
        run.Steps(2);
        EXPECT_EQ(tab->notificationBanner->activeSelf(), c.banner);
    }
    // The test itself asks once per case, so a higher count would mean that something else had
    // queried the device too.
    EXPECT_EQ(permission->queries, 3);
}

TEST_F(LayoutGamesTest, ATournamentEntryOpensItsResultBehindTheBlockerAndAMatchWithout) {
    // The match goes first because it leaves the loading count at 0. The tournament leaves one
    // request standing, after which that 0 could no longer be checked.
    tab->SeeMoreDetails(Played("a", 1));
    EXPECT_EQ(ui->viewManager()->CurrentType(), ViewTypes::MATCH_RESULT);
    EXPECT_EQ(loading.Requests(), 0);
    auto turn = Records::Tournament("E", 1, {Records::Prize(5)}, GameSectionType::finished);
    tab->SeeMoreDetails(turn);
    EXPECT_EQ(ui->viewManager()->CurrentType(), ViewTypes::TOURNAMENT_RESULT);
    EXPECT_EQ(loading.Requests(), 1);
}
