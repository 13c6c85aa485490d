#include "Code/Core/TransactionRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace VEDErire;
using Type = TransactionData::Type;

namespace {

constexpr const char* FEED = R"({"transactions": [
    {"id": "1", "betId": "b", "gameId": "g", "matchId": "m", "leagueId": "", "gameIcon": "i", "eventName": "e",
     "subName": "s", "created": "2030-01-01T00:00:00Z", "isChl": true, "amount": -1.5, "type": 1,
     "balance": 10.25, "currency": "EUR"},
    {"id": "2", "type": 3, "amount": 2},
    {"id": "3", "type": 2, "amount": 100, "currency": "GG"},
    {"id": "4", "type": 4, "amount": 20},
    {"id": "5", "type": 5, "amount": 3},
    {"id": "6", "amount": 1}
  ], "count": 6})";

std::vector<std::string> Ids(const std::vector<TransactionData>& items) {
    std::vector<std::string> ids;
    for (const TransactionData& t : items) ids.push_back(t.id);
    return ids;
}

}  // namespace

TEST(TransactionRecords, TheFeedReadsEveryKeyAndTypesAsIntegers) {
    std::optional<TransactionFeed> feed = Engine::Json::FromJson<TransactionFeed>(FEED);
    ASSERT_TRUE(feed);
    EXPECT_EQ(feed->count, 6);
    ASSERT_EQ(feed->transactions.size(), 6u);
    const TransactionData& first = feed->transactions[0];
    EXPECT_TRUE(first.isChl);
    EXPECT_FLOAT_EQ(first.amount, -1.5f);
    EXPECT_FLOAT_EQ(first.balance, 10.25f);
    EXPECT_EQ(first.type, Type::REAL);
    EXPECT_EQ(feed->transactions[5].type, Type::REAL);  // missing: the default
    EXPECT_NE(Engine::Json::ToJson(first).find("\"type\":1,"), std::string::npos);
    EXPECT_FALSE(Engine::Json::FromJson<TransactionFeed>(R"({"transactions": [{"id": "1"})"));
}

TEST(TransactionRecords, FilteringCountsBonusCashAsRealMoney) {
    std::vector<TransactionData> items = Engine::Json::FromJson<TransactionFeed>(FEED)->transactions;
    struct Case {
        Type type;
        std::vector<std::string> ids;
    };
    const Case cases[] = {
        {Type::ALL, {"1", "2", "3", "4", "5", "6"}},
        {Type::REAL, {"1", "2", "6"}},
        {Type::BONUS, {"1", "2", "6"}},
        {Type::FAKE, {"3"}},
        {Type::DEPOSIT, {"4"}},
        {Type::STARS, {"5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(Ids(TransactionDataFiltered::FilterData(items, c.type)), c.ids);
        EXPECT_EQ(Ids(TransactionDataFiltered(items, c.type).items), c.ids);
    }
}
