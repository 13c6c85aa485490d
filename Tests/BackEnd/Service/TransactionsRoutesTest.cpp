#include <gtest/gtest.h>

#include <filesystem>

#include "Tests/BackEnd/LocalBackEndFixture.h"

namespace {

using Tests::BackEndKeys;
using Tests::JsonField;

class TransactionsRoutesTest : public Tests::LocalBackEndFixture {};

// The history routes of the local back end: the movements of the start-up file, kept by currency
// from the last part of the path; the refunds are the wallet's (LocalBackEndWalletTest).
TEST_F(TransactionsRoutesTest, TheMovementsByCurrencyAndTheRefundsComeFromTheirFiles) {
    const BackEndKeys keys = QuickAccount().keys;

    auto all = client->SendSigned("GET", "v1/player/transactions/", keys);
    ASSERT_EQ(all.status, 200) << all.body;
    EXPECT_EQ(JsonField(all.body, "/count"), "8");
    struct Case {
        const char* path;
        const char* count;
        const char* firstType;
    } cases[] = {{"v1/player/transactions/real", "5", "R"},
                 {"v1/player/transactions/fake", "1", "F"},
                 {"v1/player/transactions/stars", "2", "ST"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto reply = client->SendSigned("GET", c.path, keys);
        ASSERT_EQ(reply.status, 200) << reply.body;
        EXPECT_EQ(JsonField(reply.body, "/count"), c.count);
        EXPECT_EQ(JsonField(reply.body, "/items/0/type"), c.firstType);
    }
}

}  // namespace
