/*
 * Runs the whole league tab against a loopback back end: Init asks for the season, a choice of
 * league asks for the ranking, and the page ends on a ranking or a message. Answers arrive over
 * later frames, so each test steps until the page reaches the expected state. Most tests end by
 * checking that no loading request is still open, because one left behind would keep the page
 * blocked.
 */
#include <gtest/gtest.h>

#include <string>

#include "Code/Core/DataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/League/LayoutLeague.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Native/Reachability.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"

using namespace VEDErire;

namespace {

// A running season whose leagues are not blocked, so the tab can go on to the choice between money
// and practice.
constexpr const char* SEASON =
    R"({"countdown":86400000,"duration":7,"totalPrizesReal":[{"amount":100,"currencyId":"EUR"}],)"
    R"("totalPrizesFake":[{"amount":500,"currencyId":"GG"}],"unblockConditions":{"blocked":false}})";
constexpr const char* RANKING =
    R"({"divisions":[{"index":3,"players":[{"id":"p-1","nickname":"Ana","crowns":12,"rank":1}]}],)"
    R"("currentRealLeague":3,"countdown":60000,"totalPrizes":[{"amount":100,"currencyId":"EUR"}]})";

// The league tab against the loopback back end: the season, the choice, the ranking.
class LeagueTabOnLoopbackTest : public Tests::PlatformOnLoopback {
protected:
    void SetUp() override {
        PlatformOnLoopback::SetUp();
        SignInAs("AKIDLEAGUE", "league-secret", "league-token");
        // Each key is shown as its own text, so the tests can compare titles with keys whatever
        // the language.
        Tests::UseKeysAsTexts(manager->GetLocalizationManager(),
                              {"#LEAGUE_FINISHED", "#RANKING_NOT_FOUND", "#OPS", "#RANKING_GENERIC_ERROR",
                               "#RANKING_NOT_AVAILABLE_TITLE"});
        page = Engine::Instantiate(LayoutLeague::PlaceholderTemplate())->GetComponent<LayoutLeague>();
    }

    std::string Title() const { return page->m_messagePanelTitle->text(); }
    bool Message() const { return page->m_messagePanel->activeSelf(); }

    LayoutLeague* page = nullptr;
};

// The ranking is requested only after a league has been chosen, so no such request may exist while
// the choice is on screen.
TEST_F(LeagueTabOnLoopbackTest, TheSeasonThenTheChoiceThenTheMoneyRanking) {
    backEnd.RouteJson("GET", "/v1/leagues/getCurrentMetadata", 200, SEASON);
    backEnd.RouteJson("GET", "/v1/leagues/ranking", 200, RANKING);
    page->Init();
    ASSERT_TRUE(StepUntil([&] { return page->CurrentLeaguesData() != nullptr; }));
    EXPECT_TRUE(page->IsChooseLeagueActive());
    EXPECT_TRUE(page->_chooseLeaguePanel->gameObject()->activeSelf());
    EXPECT_EQ(RequestsTo("/v1/leagues/ranking").size(), 0u);

    page->ClickLeagueButton(LeagueButtonType::Money);
    ASSERT_TRUE(StepUntil([&] { return page->_rankingPanel->activeSelf(); }));
    const auto asked = RequestsTo("/v1/leagues/ranking");
    ASSERT_EQ(asked.size(), 1u);
    // The choice of money must reach the server as the currency in the query, next to the limit on
    // players.
    EXPECT_NE(asked[0].query.find("playersLimit=500&currency=eur"), std::string::npos) << asked[0].query;
    EXPECT_FALSE(page->IsChooseLeagueActive());
    // The ranking's currentRealLeague is 3, which the page reads as Bronze.
    EXPECT_EQ(page->RealLeagueOfPlayer(), LeagueMoneyType::Bronze);
    EXPECT_EQ(loading.Requests(), 0);
}

// An answer can be a successful 200 and still hold no season: with only a countdown of 0 the page
// treats the league as finished and offers a retry.
TEST_F(LeagueTabOnLoopbackTest, NoSeasonShowsTheFinishedLeague) {
    backEnd.RouteJson("GET", "/v1/leagues/getCurrentMetadata", 200, R"({"countdown":0})");
    page->Init();
    ASSERT_TRUE(StepUntil([&] { return Message(); }));
    EXPECT_EQ(Title(), "#LEAGUE_FINISHED");
    EXPECT_TRUE(page->m_messagePanelTryAgain->gameObject()->activeSelf());
    EXPECT_EQ(loading.Requests(), 0);
}

// The server's message code decides the outcome here. For ranking_not_available the page shows a
// title of its own and hides the retry button, unlike the finished league above.
TEST_F(LeagueTabOnLoopbackTest, ANotAvailableRankingShowsTheServersWordsWithoutRetry) {
    backEnd.RouteJson("GET", "/v1/leagues/getCurrentMetadata", 200, SEASON);
    backEnd.RouteJson("GET", "/v1/leagues/ranking", 400, R"({"message":"ranking_not_available"})");
    page->Init();
    ASSERT_TRUE(StepUntil([&] { return page->CurrentLeaguesData() != nullptr; }));
    page->ClickLeagueButton(LeagueButtonType::Free);
    ASSERT_TRUE(StepUntil([&] { return Message(); }));
    EXPECT_EQ(Title(), "#RANKING_NOT_AVAILABLE_TITLE");
    EXPECT_FALSE(page->m_messagePanelTryAgain->gameObject()->activeSelf());
    EXPECT_EQ(loading.Requests(), 0);
}

TEST_F(LeagueTabOnLoopbackTest, ARepeatWithinASecondIsBlockedAndOfflineReleasesTheBlocker) {
    backEnd.RouteJson("GET", "/v1/leagues/getCurrentMetadata", 200, SEASON);
    backEnd.RouteJson("GET", "/v1/leagues/ranking", 200, RANKING);
    page->Init();
    ASSERT_TRUE(StepUntil([&] { return page->CurrentLeaguesData() != nullptr; }));
    // Two pulls to refresh at once: the second is blocked as a repeat.
    page->ReloadView();
    page->ReloadView();
    // Both conditions are needed: the message alone could appear while a reload is still running.
    // The blocked repeat brings no season data, so the page shows the finished league.
    ASSERT_TRUE(StepUntil([&] { return !page->IsReloading() && Message(); }));
    EXPECT_EQ(Title(), "#LEAGUE_FINISHED");

    // Offline the ranking request answers nothing: the page says so and lets the blocker go.
    run.Steps(80);
    // Clears the count, so that the final 0 speaks only for the offline reload.
    loading.Reset();
    Engine::Reachability::SetForTests(Engine::NetworkReachability::NotReachable);
    page->ReloadView();
    // A late answer of the blocked repeat above may still land first; the offline message follows.
    ASSERT_TRUE(StepUntil([&] { return Message() && Title() == "#OPS"; }));
    EXPECT_EQ(page->m_messagePanelMessage->text(), "#RANKING_GENERIC_ERROR");
    EXPECT_EQ(loading.Requests(), 0);
    EXPECT_FALSE(page->IsReloading());
}

}  // namespace
