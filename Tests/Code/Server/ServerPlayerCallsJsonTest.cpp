// The sign-in family's records read and written field by field.
#include <gtest/gtest.h>

#include "Code/Server/ServerPlayerCallsJson.h"
#include "Code/Server/ServerPlayerCallsServicesJson.h"
#include "Engine/Codec/JsonRecord.h"

using namespace VEDErire;

namespace {

TEST(ServerPlayerCallsJsonTest, APrizeBalanceTheReplyDidNotGiveReadsMinusOne) {
    // The before object names real and fake but not bonus, so bonus reads -1 while real reads 2;
    // the empty after object gives -1 for fake as well.
    auto prize =
        Engine::Json::FromJson<PrizeResult>(R"({"code":"P1","before":{"real":2,"fake":10},"after":{}})");
    ASSERT_TRUE(prize);
    EXPECT_FLOAT_EQ(prize->before.real, 2);
    EXPECT_FLOAT_EQ(prize->before.bonus, -1);
    EXPECT_FLOAT_EQ(prize->after.fake, -1);
    // Text that stops after a key gives no record at all, rather than one filled with defaults.
    EXPECT_FALSE(Engine::Json::FromJson<PrizeResult>(R"({"code":)"));
}

TEST(ServerPlayerCallsJsonTest, TheUnusedRegistrationBodyKeepsItsKeysInOrder) {
    EXPECT_EQ(Engine::Json::ToJson(ServerPlayerCallsJson::SimpleResiterData{}),
              R"({"password":"","language":"","country":"","countryFull":"","city":""})");
}

}  // namespace
