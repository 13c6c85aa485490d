#include <gtest/gtest.h>

#include <filesystem>

#include "Tests/BackEnd/LocalBackEndFixture.h"

namespace {

using Tests::BackEndKeys;
using Tests::JsonField;

class BattleCupsRoutesTest : public Tests::LocalBackEndFixture {};

// The battle-cups routes of the local back end: the running cup from its start-up file, and
// neither earned cups nor finished results until a cup ends.
TEST_F(BattleCupsRoutesTest, TheRunningCupComesFromItsFileAndTheOtherRoutesAnswerNothing) {
    const BackEndKeys keys = QuickAccount().keys;

    auto cup = client->SendSigned("GET", "v1/battle-cups?showFullRanking=true&forceShowPopup=false", keys);
    ASSERT_EQ(cup.status, 200) << cup.body;
    EXPECT_EQ(JsonField(cup.body, "/showBattleCupButton"), "true");
    EXPECT_EQ(JsonField(cup.body, "/hasBattleCupActive"), "true");
    EXPECT_EQ(JsonField(cup.body, "/players/0/rank"), "1");
    EXPECT_EQ(JsonField(cup.body, "/currentPlayer/rank"), "4");

    auto earned = client->SendSigned("GET", "v1/battle-cups/earned-cups?matchId=m-1", keys);
    EXPECT_EQ(earned.status, 200);
    EXPECT_EQ(earned.body, "{}");
    auto results = client->SendSigned("GET", "v1/battle-cups/results", keys);
    EXPECT_EQ(results.status, 200);
    EXPECT_EQ(results.body, "{}");
    // Unsigned, the cup is refused.
    EXPECT_EQ(client->Send("GET", "v1/battle-cups").status, 403);
}

}  // namespace
