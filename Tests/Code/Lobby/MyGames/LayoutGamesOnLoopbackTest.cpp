// The my-games page's refresh against the loopback back end: the four loads, the 1-second guard,
// pull-to-refresh, the delayed release after a change of game, and the offline page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Constants/ViewTypes.h"
#include "Code/Lobby/MyGames/GameSection.h"
#include "Code/Lobby/MyGames/LayoutGames.h"
#include "Code/UI/Widgets/PullToAction.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Native/Reachability.h"
#include "Engine/UI/Canvas.h"
#include "Tests/Code/Lobby/MyGames/MyGamesFixture.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Support/UiDriver.h"

using namespace VEDErire;

namespace {

constexpr const char* KEY_ID = "AKIDMYGAMESTAB";
constexpr const char* SECRET = "my-games-tab-secret";
constexpr const char* TOKEN = "my-games-tab-token";
constexpr const char* HISTORY = "/v1/player/matches/";
constexpr const char* READ = "/v1/player/notifications/readed";
const std::vector<std::string> LOADS = {HISTORY, "/v1/player/challenges/turns",
                                        "/v1/player/tourns/turns/actives", "/v1/player/tourns"};

class LayoutGamesOnLoopbackTest : public Tests::PlatformOnLoopback {
protected:
    void SetUp() override {
        PlatformOnLoopback::SetUp();
        SignInAs(KEY_ID, SECRET, TOKEN);
        Tests::UseMyGamesKeys(manager->GetLocalizationManager());
        ASSERT_NE(lobby.Enter(manager, {}), nullptr);
        // Signed in after the lobby's entry, so that only this page asks for the lists.
        data->logged = true;
        // The page as the lobby scene builds it; the test lobby's own is bare.
        canvas = driver.CreateCanvas("Page");
        tab = Engine::Instantiate(LayoutGames::Template(), canvas->transform())->GetComponent<LayoutGames>();
        ASSERT_NE(tab, nullptr);
        // A finished match and a challenge: two sections.
        backEnd.RouteJson(
            "GET", HISTORY, 200,
            R"({"items":[{"id":"m1","status":"E","result":"W","updated":"2026-05-01T10:00:00Z",)"
            R"("bet":{"id":"b1","entry":{"amount":1,"currencyId":"EUR"}},)"
            R"("earnings":[{"amount":2,"currencyId":"EUR"}]}]})");
        backEnd.RouteJson(
            "GET", "/v1/player/challenges/turns", 200,
            R"({"items":[{"id":"c1","chl":true,"status":"T","created":"2026-05-02T10:00:00Z"}]})");
        backEnd.RouteJson("GET", "/v1/player/tourns/turns/actives", 200, R"({"items":[]})");
        backEnd.RouteJson("GET", "/v1/player/tourns", 200, R"({"items":[]})");
        backEnd.RouteJson("PUT", READ, 200, "{}");
        // The page's first opening refreshes it; then past the guard and the connection check's reuse.
        tab->Init();
        ASSERT_TRUE(StepUntil([&] { return !tab->Sections().empty() && loading.Requests() == 0; }));
        run.RunFor(1.1);
        backEnd.ClearRequests();
        loading.Reset();
    }
    void TearDown() override {
        Engine::Reachability::SetForTests(std::nullopt);
        PlatformOnLoopback::TearDown();
    }

    std::size_t Loads() const {
        std::size_t count = 0;
        for (const std::string& path : LOADS) count += RequestsTo(path).size();
        return count;
    }
    bool PlayMoreShown() const { return tab->_playMorePanel->activeSelf(); }

    Tests::TestLobby lobby{run};
    Tests::UiDriver driver{run};
    Engine::Canvas* canvas = nullptr;
    LayoutGames* tab = nullptr;
};

}  // namespace

TEST_F(LayoutGamesOnLoopbackTest, ARefreshLoadsTheFourListsBuildsTheSectionsAndReleasesTheBlocker) {
    tab->Refresh(false);
    EXPECT_EQ(loading.Requests(), 1);
    ASSERT_TRUE(StepUntil([&] { return !tab->Sections().empty(); }));
    EXPECT_EQ(Loads(), 4u);
    ASSERT_EQ(tab->Sections().size(), 2u);
    EXPECT_EQ(tab->Sections()[0]->SectionType(), GameSectionType::yourTurn);
    EXPECT_EQ(tab->Sections()[1]->SectionType(), GameSectionType::finished);
    EXPECT_FALSE(PlayMoreShown());
    EXPECT_EQ(loading.Requests(), 0);
    EXPECT_EQ(loading.UnmatchedHides(), 0);
    // The player's match notifications are marked read.
    EXPECT_TRUE(StepUntil([&] { return RequestsTo(READ).size() == 1; }));
}

TEST_F(LayoutGamesOnLoopbackTest, APullWithinASecondOfTheLastRefreshIsDroppedAndOneLaterLoadsAgain) {
    tab->Refresh(false);
    tab->m_pullToAction->OnFinishPull.Invoke();
    ASSERT_TRUE(StepUntil([&] { return !tab->Sections().empty(); }));
    EXPECT_EQ(Loads(), 4u);
    EXPECT_EQ(loading.Requests(), 0);

    run.RunFor(1.1);
    tab->m_pullToAction->OnFinishPull.Invoke();
    EXPECT_TRUE(tab->Sections().empty());  // the new refresh starts from an empty page
    ASSERT_TRUE(StepUntil([&] { return !tab->Sections().empty(); }));
    EXPECT_EQ(Loads(), 8u);
    EXPECT_EQ(loading.Requests(), 0);
}

TEST_F(LayoutGamesOnLoopbackTest, AfterAChangeOfGameTheBlockerStaysASecondPastTheData) {
    tab->Refresh(true);
    ASSERT_TRUE(StepUntil([&] { return !tab->Sections().empty(); }));
    EXPECT_EQ(loading.Requests(), 1);
    run.RunFor(0.5);
    EXPECT_EQ(loading.Requests(), 1);
    run.RunFor(0.6);
    EXPECT_EQ(loading.Requests(), 0);
    EXPECT_EQ(loading.UnmatchedHides(), 0);
}

TEST_F(LayoutGamesOnLoopbackTest, HidingThePageBeforeTheDelayedReleaseReleasesAtOnce) {
    tab->Refresh(true);
    ASSERT_TRUE(StepUntil([&] { return !tab->Sections().empty(); }));
    ASSERT_EQ(loading.Requests(), 1);
    // The views manager hides a page by switching its object off, which stops its routines.
    tab->gameObject()->SetActive(false);
    EXPECT_EQ(loading.Requests(), 0);
    tab->gameObject()->SetActive(true);
    run.RunFor(1.5);
    EXPECT_EQ(loading.Requests(), 0);
    EXPECT_EQ(loading.UnmatchedHides(), 0);
}

TEST_F(LayoutGamesOnLoopbackTest, OfflineTheRefreshReleasesTheBlockerAndShowsTheEmptyPage) {
    Engine::Reachability::SetForTests(Engine::NetworkReachability::NotReachable);
    run.RunFor(1.1);  // past the reuse of the last connection check
    tab->Refresh(false);
    ASSERT_TRUE(StepUntil([&] { return loading.Requests() == 0; }));
    EXPECT_EQ(Loads(), 0u);
    EXPECT_TRUE(tab->Sections().empty());
    EXPECT_TRUE(PlayMoreShown());
    EXPECT_EQ(loading.UnmatchedHides(), 0);

    // Back online, the next refresh past the guard loads as usual.
    Engine::Reachability::SetForTests(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    run.RunFor(1.1);
    tab->Refresh(false);
    ASSERT_TRUE(StepUntil([&] { return !tab->Sections().empty(); }));
    EXPECT_FALSE(PlayMoreShown());
    EXPECT_EQ(loading.Requests(), 0);
}
