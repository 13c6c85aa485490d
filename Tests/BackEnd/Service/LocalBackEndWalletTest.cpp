#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "BackEnd/Service/LocalBackEnd.h"
#include "Tests/BackEnd/BackEndClient.h"
#include "Tests/BackEnd/LocalBackEndFixture.h"
#include "Tests/Support/ScratchFolder.h"

namespace {

using BackEnd::LocalBackEnd;
using Tests::BackEndKeys;
using Tests::JsonField;

// The player record of the local back end carries the wallet's presets and packs.
class LocalBackEndWalletTest : public Tests::LocalBackEndFixture {
protected:
    BackEndKeys QuickAccount() { return LocalBackEndFixture::QuickAccount("Nick", "device-w").keys; }
};

}  // namespace

TEST_F(LocalBackEndWalletTest, ThePlayerRecordCarriesPresetsPacksAndTheFreeDepositLimit) {
    BackEndKeys keys = QuickAccount();
    auto player = client->SendSigned("GET", "v1/player", keys);
    ASSERT_EQ(player.status, 200) << player.body;
    EXPECT_EQ(JsonField(player.body, "/payments/0/id"), "deposit-10");
    EXPECT_EQ(JsonField(player.body, "/payments/1/currency"), "EUR");
    EXPECT_EQ(JsonField(player.body, "/payments/3/id"), "deposit-100");
    EXPECT_EQ(JsonField(player.body, "/paymentsGG/0/id"), "gg-100");
    EXPECT_EQ(JsonField(player.body, "/freeDepositLimit"), "500");
    // The record's own fields are still there.
    EXPECT_FALSE(JsonField(player.body, "/playerId").empty());
    EXPECT_EQ(JsonField(player.body, "/multiPlayerBets/0/id"), "practice-1");
}
