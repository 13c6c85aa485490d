#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Tests/BackEnd/LocalBackEndFixture.h"

namespace {

using Tests::BackEndKeys;
using Tests::JsonField;

constexpr std::int64_t DAY = 86400;

// The back end on a clock the test moves by hand.
class LoyaltyRoutesTest : public Tests::LocalBackEndFixture {
protected:
    void SetUp() override {
        BackEnd::LocalBackEnd::Options options;
        options.dataFolder = scratch.Path() / "backend";
        options.assetsFolder = ZUV_BACKEND_ASSETS_DIR;
        options.clock = [this] { return now; };
        std::string error;
        backEnd = BackEnd::LocalBackEnd::Start(options, error);
        ASSERT_TRUE(backEnd) << error;
        client.emplace(backEnd->BaseUrl(), backEnd->AuthorityFile().string());
        keys = QuickAccount().keys;
    }

    std::string Programme() {
        auto reply = client->SendSigned("GET", "v1/loyalty?ignoreRouletteManuallyClosed=false", keys);
        EXPECT_EQ(reply.status, 200) << reply.body;
        return reply.body;
    }
    int Claim(const std::string& body = "") {
        return client->SendSigned("POST", "v1/loyalty", keys, body).status;
    }
    std::string Practice() { return JsonField(client->SendSigned("GET", "v1/player", keys).body, "/fake"); }

    // Twenty minutes before midnight: the next day comes within the session's hour.
    std::int64_t now = 20001 * DAY - 1200;
    BackEndKeys keys;
};

// A new player may claim day 1 at once; the claim credits its award and the next day opens the
// next award, not before.
TEST_F(LoyaltyRoutesTest, DayOneIsClaimableAtOnceAndEachClaimWaitsForTheNextDay) {
    const std::string before = Practice();
    std::string programme = Programme();
    EXPECT_EQ(JsonField(programme, "/isRoulette"), "false");
    EXPECT_EQ(JsonField(programme, "/available"), "true");
    EXPECT_EQ(JsonField(programme, "/isAbleToClaim"), "true");
    EXPECT_EQ(JsonField(programme, "/availabilityStatus"), "available");
    EXPECT_EQ(JsonField(programme, "/selected"), "0");
    EXPECT_EQ(JsonField(programme, "/awards/6/type"), "R");
    EXPECT_EQ(JsonField(programme, "/awards/0/quantityText"), "100 GG");
    EXPECT_EQ(JsonField(programme, "/awards/0/collected"), "false");

    ASSERT_EQ(Claim(), 200);
    EXPECT_EQ(std::stod(Practice()), std::stod(before) + 100);
    programme = Programme();
    EXPECT_EQ(JsonField(programme, "/isAbleToClaim"), "false");
    EXPECT_EQ(JsonField(programme, "/awards/0/collected"), "true");
    // A second claim the same day is refused and credits nothing.
    EXPECT_EQ(Claim(), 409);
    EXPECT_EQ(std::stod(Practice()), std::stod(before) + 100);

    now += 1800;
    programme = Programme();
    EXPECT_EQ(JsonField(programme, "/isAbleToClaim"), "true");
    EXPECT_EQ(JsonField(programme, "/selected"), "1");
    EXPECT_EQ(JsonField(programme, "/awards/1/collected"), "false");
    ASSERT_EQ(Claim(), 200);
    EXPECT_EQ(std::stod(Practice()), std::stod(before) + 250);
}

// The state is kept in the store: a restart of the back end knows today's claim.
TEST_F(LoyaltyRoutesTest, TheClaimSurvivesARestart) {
    ASSERT_EQ(Claim(), 200);
    backEnd.reset();
    BackEnd::LocalBackEnd::Options options;
    options.dataFolder = scratch.Path() / "backend";
    options.assetsFolder = ZUV_BACKEND_ASSETS_DIR;
    options.clock = [this] { return now; };
    std::string error;
    backEnd = BackEnd::LocalBackEnd::Start(options, error);
    ASSERT_TRUE(backEnd) << error;
    client.emplace(backEnd->BaseUrl(), backEnd->AuthorityFile().string());
    EXPECT_EQ(JsonField(Programme(), "/isAbleToClaim"), "false");
}

// A refusal, a roulette claim and a damaged body change nothing; an unsigned request is refused.
TEST_F(LoyaltyRoutesTest, RefusalRouletteAndBadBodiesLeaveTheProgrammeAsItWas) {
    const std::string before = Practice();
    EXPECT_EQ(Claim(R"({"close":true})"), 200);
    EXPECT_EQ(Claim(R"({"position":3,"availabilityStatus":"available"})"), 409);
    EXPECT_EQ(Claim("{not json"), 400);
    EXPECT_EQ(Claim("[1,2]"), 400);
    EXPECT_EQ(Practice(), before);
    EXPECT_EQ(JsonField(Programme(), "/isAbleToClaim"), "true");
    EXPECT_EQ(client->Send("GET", "v1/loyalty").status, 403);
    EXPECT_EQ(client->Send("POST", "v1/loyalty").status, 403);
}

}  // namespace
