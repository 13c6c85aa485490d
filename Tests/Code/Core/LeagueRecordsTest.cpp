#include "Code/Core/LeagueRecords.h"

#include <gtest/gtest.h>

#include "Tests/Support/LogCapture.h"

using namespace VEDErire;

namespace {

constexpr const char* RANKING = R"({
  "divisions": [
    {"index": 1, "divisionPrizes": [{"amount": 50, "currencyId": "EUR"}],
     "players": [{"id": "p1", "nickname": "ana", "crowns": 40, "award": 25.5,
                  "prizes": [{"amount": 25.5, "currencyId": "EUR"}], "rank": 1, "avatarIdx": 2,
                  "avatar": "a2", "avatarUrl": "https://a/2", "country": "ES", "currency": "EUR",
                  "gameImage": "g.png"}]},
    {"index": 2, "players": []},
    {"index": 1, "players": []}
  ],
  "currentPlayer": {"id": "me", "crowns": 12},
  "currentRealLeague": 3, "showAllDivisions": true, "showOnlyGameLeague": false,
  "countdown": 86400000000, "end": "2030-01-01T00:00:00Z",
  "totalPrizes": [{"amount": 100, "currencyId": "EUR"}]
})";

}  // namespace

TEST(LeagueRecords, ARankingReadsItsDivisionsAndKeepsItsDirtyDefault) {
    std::optional<RankingData> ranking = Engine::Json::FromJson<RankingData>(RANKING);
    ASSERT_TRUE(ranking);
    EXPECT_TRUE(ranking->IsValidData());
    EXPECT_TRUE(ranking->isDirty);
    EXPECT_EQ(ranking->countdown, 86400000000);
    EXPECT_EQ(ranking->currentPlayer.crowns, 12);
    EXPECT_EQ(ranking->currentPlayer.nickname, "");
    const RankingData::Division* first = ranking->GetDivisionByIndex(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, &ranking->divisions[0]);  // the first with that index
    EXPECT_FLOAT_EQ(first->players[0].award, 25.5f);
    EXPECT_EQ(first->players[0].gameImage, "g.png");

    Engine::Testing::LogCapture log;
    EXPECT_EQ(ranking->GetDivisionByIndex(7), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "division not found"));
}

TEST(LeagueRecords, ARankingWithoutDivisionsIsNotValid) {
    std::optional<RankingData> ranking = Engine::Json::FromJson<RankingData>(R"({"countdown": 5})");
    ASSERT_TRUE(ranking);
    EXPECT_FALSE(ranking->IsValidData());
    EXPECT_FALSE(Engine::Json::FromJson<RankingData>(R"({"divisions": [{"index": 1},)"));
}

TEST(LeagueRecords, OnlyAFirstPrizeWorthSomethingCounts) {
    struct Case {
        const char* json;
        bool any;
    };
    const Case cases[] = {
        {R"({"prizes": [{"amount": 5, "currencyId": "EUR"}]})", true},
        {R"({"prizes": [{"amount": 0, "currencyId": "EUR"}, {"amount": 9, "currencyId": "GG"}]})", false},
        {R"({"prizes": []})", false},
        {R"({})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::optional<RankingResultsData> results = Engine::Json::FromJson<RankingResultsData>(c.json);
        ASSERT_TRUE(results);
        EXPECT_EQ(results->IsAnyPrizes(), c.any);
    }
}

TEST(LeagueRecords, TheSeasonEndAndTheLeagueOverviewRead) {
    std::optional<RankingEndData> end = Engine::Json::FromJson<RankingEndData>(R"({
        "real": {"type": "real", "position": 3, "crowns": 30, "prizes": [{"amount": 5, "currencyId": "EUR"}],
                 "currency": "EUR"},
        "fake": {"type": "fake", "position": 10}})");
    ASSERT_TRUE(end);
    EXPECT_EQ(end->real.position, 3);
    EXPECT_EQ(end->fake.currency, "");

    std::optional<LeaguesData> leagues = Engine::Json::FromJson<LeaguesData>(R"({
        "countdown": 3600, "totalPrizesReal": [{"amount": 10, "currencyId": "EUR"}], "totalPrizesFake": [],
        "totalMatches": 5, "currentMatches": 2, "depositDone": true, "hostCupsPercentage": 20,
        "showOnlyGameLeague": true, "duration": 7,
        "infoCards": [{"imgUrl": "i", "type": "web", "url": "u",
                       "children": [{"imgUrl": "c", "type": "t", "url": "cu"}]}],
        "fakeGameLeagues": [{"gameId": "solitaire", "countdown": 60, "duration": 7, "totalPrizes": []}],
        "realGameLeagues": [],
        "unblockConditions": {"minDepositAmountToUnblockLeague": 10, "currentDepositAmount": 2.5}})");
    ASSERT_TRUE(leagues);
    EXPECT_EQ(leagues->infoCards[0].children[0].url, "cu");
    EXPECT_EQ(leagues->fakeGameLeagues[0].gameId, "solitaire");
    EXPECT_TRUE(leagues->unblockConditions.blocked);  // missing: still blocked
    EXPECT_FLOAT_EQ(leagues->unblockConditions.currentDepositAmount, 2.5f);

    std::optional<RankingLastData> last = Engine::Json::FromJson<RankingLastData>(
        R"({"reals": [{"id": "a"}], "fakes": [], "real": {"rank": 4}, "end": "e", "realAmount": 9})");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->real.rank, 4);
    EXPECT_EQ(last->realAmount, 9);

    LeagueButtonData button(true, "#LOCKED");
    EXPECT_TRUE(button.IsBlocked);
    EXPECT_EQ(button.BlockedMessage, "#LOCKED");
}
