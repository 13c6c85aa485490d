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
        client.emplace(backEnd->BaseUrl(), backEnd->AuthorityFile().string(), options.clock);
        keys = QuickAccount().keys;
    }

    std::string Programme(bool ignoreManualClose = false) {
        auto reply = client->SendSigned(
            "GET",
            std::string("v1/loyalty?ignoreRouletteManuallyClosed=") + (ignoreManualClose ? "true" : "false"),
            keys);
        EXPECT_EQ(reply.status, 200) << reply.body;
        return reply.body;
    }
    int Claim(const std::string& body = "") {
        return client->SendSigned("POST", "v1/loyalty", keys, body).status;
    }
    // Spins today's roulette on the slot the programme shows; the prize, or -1 when refused.
    double SpinTheWheel() {
        const std::string programme = Programme(true);
        if (JsonField(programme, "/isRoulette") != "true") return -1;
        const std::string slot = JsonField(programme, "/selected");
        if (Claim(R"({"position":)" + slot + R"(,"availabilityStatus":"available"})") != 200) return -1;
        return std::stod(JsonField(programme, "/awards/" + slot + "/quantity"));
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
    // The day's roulette comes next; once spun, the day is done.
    const double spun = SpinTheWheel();
    ASSERT_GT(spun, 0);
    programme = Programme();
    EXPECT_EQ(JsonField(programme, "/isRoulette"), "false");
    EXPECT_EQ(JsonField(programme, "/isAbleToClaim"), "false");
    EXPECT_EQ(JsonField(programme, "/awards/0/collected"), "true");
    // A second claim the same day is refused and credits nothing.
    EXPECT_EQ(Claim(), 409);
    EXPECT_EQ(std::stod(Practice()), std::stod(before) + 100 + spun);

    now += 1800;
    programme = Programme();
    EXPECT_EQ(JsonField(programme, "/isAbleToClaim"), "true");
    EXPECT_EQ(JsonField(programme, "/selected"), "1");
    EXPECT_EQ(JsonField(programme, "/awards/1/collected"), "false");
    ASSERT_EQ(Claim(), 200);
    EXPECT_EQ(std::stod(Practice()), std::stod(before) + 250 + spun);
}

// The state is kept in the store: a restart of the back end knows today's claim and spin.
TEST_F(LoyaltyRoutesTest, TheClaimSurvivesARestart) {
    ASSERT_EQ(Claim(), 200);
    ASSERT_GT(SpinTheWheel(), 0);
    backEnd.reset();
    BackEnd::LocalBackEnd::Options options;
    options.dataFolder = scratch.Path() / "backend";
    options.assetsFolder = ZUV_BACKEND_ASSETS_DIR;
    options.clock = [this] { return now; };
    std::string error;
    backEnd = BackEnd::LocalBackEnd::Start(options, error);
    ASSERT_TRUE(backEnd) << error;
    client.emplace(backEnd->BaseUrl(), backEnd->AuthorityFile().string(), options.clock);
    EXPECT_EQ(JsonField(Programme(true), "/isAbleToClaim"), "false");
    EXPECT_EQ(Claim(), 409);
}

// Once the day's reward is claimed the programme is the roulette, on a slot fixed for the day: a
// refusal keeps it from opening by itself, only the slot shown is paid, and one spin a day.
TEST_F(LoyaltyRoutesTest, AfterTheDailyClaimOneSpinOfTheRoulettePaysTheSlotShown) {
    ASSERT_EQ(Claim(), 200);
    const std::string before = Practice();
    std::string programme = Programme();
    EXPECT_EQ(JsonField(programme, "/isRoulette"), "true");
    EXPECT_EQ(JsonField(programme, "/available"), "true");
    EXPECT_EQ(JsonField(programme, "/isAbleToClaim"), "true");
    EXPECT_EQ(JsonField(programme, "/availabilityStatus"), "available");
    EXPECT_EQ(JsonField(programme, "/awards/0/quantityText"), "50 GG");
    EXPECT_EQ(JsonField(programme, "/awards/7/quantityText"), "1000 GG");
    EXPECT_EQ(JsonField(programme, "/awards/8/type"), "");
    const int slot = std::stoi(JsonField(programme, "/selected"));
    ASSERT_GE(slot, 0);
    ASSERT_LT(slot, 8);
    const double prize = std::stod(JsonField(programme, "/awards/" + std::to_string(slot) + "/quantity"));

    // Closed by hand: the automatic check no longer offers it, the player's own request does.
    EXPECT_EQ(Claim(R"({"close":true})"), 200);
    EXPECT_EQ(JsonField(Programme(), "/available"), "false");
    EXPECT_EQ(JsonField(Programme(), "/isAbleToClaim"), "true");
    EXPECT_EQ(JsonField(Programme(true), "/available"), "true");
    EXPECT_EQ(JsonField(Programme(true), "/selected"), std::to_string(slot));

    EXPECT_EQ(Claim(R"({"availabilityStatus":"available"})"), 400);
    EXPECT_EQ(
        Claim(R"({"position":)" + std::to_string((slot + 1) % 8) + R"(,"availabilityStatus":"available"})"),
        409);
    EXPECT_EQ(Practice(), before);
    EXPECT_EQ(Claim(R"({"position":)" + std::to_string(slot) + R"(,"availabilityStatus":"available"})"), 200);
    EXPECT_DOUBLE_EQ(std::stod(Practice()), std::stod(before) + prize);
    EXPECT_EQ(Claim(R"({"position":)" + std::to_string(slot) + R"(,"availabilityStatus":"available"})"), 409);
    EXPECT_DOUBLE_EQ(std::stod(Practice()), std::stod(before) + prize);
    programme = Programme(true);
    EXPECT_EQ(JsonField(programme, "/isRoulette"), "false");
    EXPECT_EQ(JsonField(programme, "/isAbleToClaim"), "false");

    // The next day starts with the daily reward again.
    now += 1800;
    programme = Programme();
    EXPECT_EQ(JsonField(programme, "/isRoulette"), "false");
    EXPECT_EQ(JsonField(programme, "/isAbleToClaim"), "true");
    EXPECT_EQ(JsonField(programme, "/selected"), "1");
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
