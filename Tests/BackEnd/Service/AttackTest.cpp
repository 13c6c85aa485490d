// Requests a player with a local account could send to take what is not theirs or to wear the
// server down: each is refused, and nothing moves.
#include <gtest/gtest.h>

#include <string>

#include "Tests/BackEnd/LocalBackEndFixture.h"

namespace {

class AttackTest : public Tests::LocalBackEndFixture {
protected:
    // The player's balances as the app reads them ("real", "fake"), in the record's own text.
    struct Balances {
        std::string real;
        std::string practice;
        bool operator==(const Balances&) const = default;
    };
    Balances BalancesOf(const Tests::BackEndAccount& account) {
        auto reply = client->SendSigned("GET", "v1/player", account.keys);
        EXPECT_EQ(reply.status, 200) << reply.body << reply.error;
        return {Tests::JsonField(reply.body, "/real"), Tests::JsonField(reply.body, "/fake")};
    }
};

}  // namespace
