#include "Code/Core/TournamentRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/DateTime.h"

using namespace VEDErire;

namespace {

// A tournament as "tournaments" lists it: every key of the record, with values of its types.
constexpr const char* TOURNAMENT = R"({
  "id": "t-1", "isLive": false,
  "title": [{"lang": "en", "name": "Sunday Cup"}], "subtitle": [],
  "img": "cup.png", "imgUrl": "https://img/cup.png",
  "fee": {"type": "R", "amount": 1.5, "currency": "EUR"},
  "pot": {"type": "R", "amount": 100, "currency": "EUR", "position": 0},
  "multiplayer": 50, "sectionType": 1,
  "token": "tok", "date": "2030-01-01T10:00:00Z", "tokenDate": "2030-01-01T10:00:00Z",
  "type": "event", "maxPlayers": 50, "curPlayers": 12,
  "start": "2030-01-01T10:00:00Z", "end": "2030-01-02T10:00:00Z",
  "rewards": [
    {"type": "R", "amount": 60, "crowns": 3, "currency": "EUR", "position": 1,
     "typePrizes": [{"amount": 60, "currencyId": "EUR"}], "allPrizesByPosition": [],
     "leftPanelPrize": {"amount": 60, "currencyId": "EUR"}, "stars": 0, "img": "gold",
     "imgUrl": "https://img/gold.png",
     "title": [{"lang": "en", "name": "First"}, {"lang": "es", "name": "Primero"}]},
    {"type": "F", "amount": 500, "currency": "GG", "position": 2, "imgUrl": "https://img/silver.png",
     "title": [{"lang": "es", "name": "Segundo"}]}
  ],
  "rules": [{"lang": "en", "name": "Best score wins"}],
  "prizesPot": [
    {"position": 1, "prizes": [{"prize": {"amount": 60, "currencyId": "EUR"}, "cups": 10},
                               {"prize": {"amount": 5, "currencyId": "ST"}, "cups": 0}]},
    {"position": 2, "prizes": []}
  ],
  "leftPanelPrize": {"position": 1, "eventType": "R", "imgUrl": "https://img/gold.png"},
  "live": true, "state": "R", "result": "", "created": "2029-12-30T10:00:00Z",
  "url": "https://t/1", "code": "ABC", "fastId": "f1",
  "players": [{"id": "p1", "score": 1200.5, "nickname": "ana", "result": "W", "status": "finished",
               "position": 1, "earnings": [{"amount": 60, "currencyId": "EUR"}]}],
  "geo": {"granularity": "city"},
  "somethingNew": {"ignored": true}
})";

TournamentModeData Read(const std::string& json) {
    std::optional<TournamentModeData> t = Engine::Json::FromJson<TournamentModeData>(json);
    EXPECT_TRUE(t.has_value());
    return t.value_or(TournamentModeData{});
}

}  // namespace

TEST(TournamentRecords, ATournamentReadsEveryKeyOfItsTable) {
    TournamentModeData t = Read(TOURNAMENT);
    EXPECT_EQ(t.id, "t-1");
    EXPECT_EQ(t.fee.currency, "EUR");
    EXPECT_FLOAT_EQ(t.fee.amount, 1.5f);
    EXPECT_FLOAT_EQ(t.pot.amount, 100);
    EXPECT_EQ(t.multiplayer, 50);
    EXPECT_EQ(t.sectionType, PlaySectionType::Tournaments);
    EXPECT_EQ(t.type, TournamentModeData::TOURNAMENT_TYPE_EVENT);
    EXPECT_EQ(t.curPlayers, 12);
    ASSERT_EQ(t.rewards.size(), 2u);
    EXPECT_FLOAT_EQ(t.rewards[0].crowns, 3);
    EXPECT_EQ(t.rewards[0].leftPanelPrize, AmountType(60, "EUR"));
    EXPECT_EQ(t.rewards[1].currency, "GG");
    ASSERT_EQ(t.prizesPot.size(), 2u);
    EXPECT_EQ(t.prizesPot[0].prizes[0].cups, 10);
    EXPECT_EQ(t.leftPanelPrize, EventReward(1, "R", "https://img/gold.png"));
    EXPECT_TRUE(t.live);
    EXPECT_EQ(t.state, TournamentModeData::TOURNAMENT_STATUS_REGISTERING);
    ASSERT_EQ(t.players.size(), 1u);
    EXPECT_FLOAT_EQ(t.players[0].score, 1200.5f);
    EXPECT_EQ(t.geo.granularity, "city");

    // Written back in the record's order, base fields first, and read again unchanged.
    std::string written = Engine::Json::ToJson(t);
    EXPECT_EQ(written.rfind("{\"id\":\"t-1\",\"isLive\":false,", 0), 0u) << written;
    EXPECT_LT(written.find("\"onBoardingOrder\""), written.find("\"token\""));
    EXPECT_EQ(Read(written), t);
}

TEST(TournamentRecords, MissingKeysKeepDefaultsAndMalformedTextLeavesTheRecord) {
    TournamentModeData t = Read("{}");
    EXPECT_EQ(t.multiplayer, 2);
    EXPECT_EQ(t.type, "");
    EXPECT_TRUE(t.rewards.empty());

    TournamentModeData kept = Read(TOURNAMENT);
    EXPECT_FALSE(Engine::Json::FromJsonOverwrite(R"({"id": "t-2", "rewards": [)", kept));
    EXPECT_EQ(kept.id, "t-1");
    EXPECT_EQ(kept.rewards.size(), 2u);
    // A value of the wrong type leaves its field alone and the rest is read.
    EXPECT_TRUE(Engine::Json::FromJsonOverwrite(R"({"maxPlayers": "many", "code": "XYZ"})", kept));
    EXPECT_EQ(kept.maxPlayers, 50);
    EXPECT_EQ(kept.code, "XYZ");
}

TEST(TournamentRecords, EventPrizesComeFromTheRewardsByPosition) {
    TournamentModeData t = Read(TOURNAMENT);
    EXPECT_EQ(t.GetEventPrizeByPosition(2), EventReward(2, "F", "https://img/silver.png"));
    EXPECT_FALSE(t.GetEventPrizeByPosition(3));

    std::optional<PotPrize> first = t.GetFirstPrizeByPosition(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->prize, AmountType(60, "EUR"));
    EXPECT_FALSE(t.GetFirstPrizeByPosition(2));  // a position without prizes
    EXPECT_FALSE(t.GetFirstPrizeByPosition(9));

    t.leftPanelPrize = {};
    t.SetupEventPrizes();
    EXPECT_EQ(t.pot.allPrizesByPosition, t.prizesPot);
    EXPECT_EQ(t.leftPanelPrize, EventReward(1, "R", "https://img/gold.png"));

    t.rewards.push_back(t.rewards[0]);
    t.rewards.back().position = 7;
    std::vector<std::optional<EventReward>> events = t.ConvertPrizesToEventFormat();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1]->position, 2);
    EXPECT_EQ(events[2], EventReward(7, "R", "https://img/gold.png"));

    t.rewards.clear();
    t.SetupEventPrizes();
    EXPECT_EQ(t.leftPanelPrize, EventReward());
}

TEST(TournamentRecords, PrizeTitlesInALanguageOrOneEmptyTextPerReward) {
    TournamentModeData t = Read(TOURNAMENT);
    std::vector<Localization> es = t.GetPrizesLocalized("es");
    ASSERT_EQ(es.size(), 2u);
    EXPECT_EQ(es[0].name, "Primero");
    EXPECT_EQ(es[1].name, "Segundo");
    EXPECT_EQ(t.GetPrizesLocalized("en").size(), 1u);
    EXPECT_EQ(t.GetPrizesLocalized("fr"), std::vector<Localization>(2));
}

TEST(TournamentRecords, ListsFilterByTypeIgnoringCaseAndByEnd) {
    int64_t now = 1'900'000'000'000'000;  // microseconds since 1970
    Engine::DateTime::SetUtcNowSource([&] { return now; });
    Engine::DateTime utcNow = Engine::DateTime::UtcNow();

    TournamentList list;
    auto add = [&](std::string id, std::string type, std::string end) {
        TournamentModeData t;
        t.id = std::move(id);
        t.type = std::move(type);
        t.end = std::move(end);
        list.items.push_back(t);
    };
    add("a", "event", utcNow.AddMinutes(-1).ToRoundTrip());
    add("b", "tournament", utcNow.AddMinutes(1).ToRoundTrip());
    add("c", "Event", utcNow.AddDays(2).ToRoundTrip());
    add("d", "event", "not a date");

    std::vector<std::string> ids;
    for (const auto& t : list.GetByType("EVENT")) ids.push_back(t.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "c", "d"}));

    ids.clear();
    for (const auto& t : list.GetAllValidTournamentsByCode()) ids.push_back(t.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"b", "c"}));
    Engine::DateTime::SetUtcNowSource({});
}

TEST(TournamentRecords, AnEndedTournamentWithoutPositionKeepsMinusOne) {
    std::optional<TournamentEndDataList> list = Engine::Json::FromJson<TournamentEndDataList>(R"({"items": [
        {"section": 2, "id": "h1", "pendingRead": true, "tournId": "t-1", "state": "E", "score": 900,
         "blocked": false, "tourn": {"id": "t-1", "state": "e"}},
        {"tournId": "t-2", "tourn": {"state": "P"}}
      ]})");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->items.size(), 2u);
    const TournamentEndData& ended = list->items[0];
    EXPECT_EQ(ended.section, GameSectionType::finished);
    EXPECT_TRUE(ended.pendingRead);
    EXPECT_EQ(ended.position, -1);
    EXPECT_EQ(ended.score, 900);
    EXPECT_TRUE(ended.IsFinished());  // the tournament's state, in any case
    EXPECT_FALSE(list->items[1].IsFinished());
    EXPECT_EQ(list->items[1].score, -1);
}

TEST(TournamentRecords, ScoreBoardAndTheSecondLayoutRead) {
    std::optional<TournamentScoreData> board = Engine::Json::FromJson<TournamentScoreData>(R"({"items": [
        {"playerId": "p1", "tournId": "t-1", "avatarId": 3, "avatar": "a3", "avatarUrl": "https://a/3",
         "nickname": "ana", "totalGems": 12345678901.5, "multi": 2, "video": "v", "score": 99.25,
         "position": 1, "country": "ES"}]})");
    ASSERT_TRUE(board);
    EXPECT_DOUBLE_EQ(board->items[0].totalGems, 12345678901.5);
    EXPECT_DOUBLE_EQ(board->items[0].score, 99.25);
    EXPECT_EQ(board->items[0].avatarImage, nullptr);

    std::optional<TournamentData> t = Engine::Json::FromJson<TournamentData>(R"({
        "id": "t", "logo": 4, "title": [{"lang": "en", "name": "Cup"}, {"lang": "es", "name": "Copa"}],
        "minPlayers": 2, "minFees": 1, "fee": {"type": "R", "amount": 2, "currency": "EUR"},
        "pot": {"type": "R", "amount": 10, "gems": 5, "fake": 1},
        "rewards": [{"position": 1, "title": [{"lang": "es", "name": "Oro"}]}, {"position": 2}],
        "rules": [{"lang": "es", "name": "Reglas"}], "live": true})");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->logo, 4);
    EXPECT_EQ(t->pot.gems, 5);
    EXPECT_EQ(t->GetTitle("es").name, "Copa");
    EXPECT_EQ(t->GetTitle("de"), Localization());
    EXPECT_EQ(t->GetRulesLocalized("es").name, "Reglas");
    EXPECT_EQ(t->GetRulesLocalized("en"), Localization());
    ASSERT_EQ(t->GetPrizesLocalized("es").size(), 1u);
    EXPECT_EQ(t->GetPrizesLocalized("en").size(), 2u);
}
