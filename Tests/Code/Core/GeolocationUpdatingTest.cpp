#include "Code/Core/GeolocationUpdating.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZUVManagerTemplate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Storage/Preferences.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/ScratchFolder.h"

using namespace VEDErire;

namespace {

class GeolocationUpdatingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Preferences::Reload();
        manager = Engine::Instantiate(MakeZUVManagerTemplate())->GetComponent<ZUVManager>();
    }
    void TearDown() override {
        Engine::DateTime::SetUtcNowSource({});
        Engine::Preferences::Reload();
    }

    int Refreshes() const {
        return static_cast<int>(std::count_if(run.logs().begin(), run.logs().end(), [](const auto& line) {
            return line.second == "GeolocationUpdating: refresh due";
        }));
    }
    // Game seconds in the largest frames the clock allows.
    void Wait(double seconds) { run.RunFor(seconds, Engine::Time::maximumDeltaTime()); }

    Engine::Testing::ScratchDataFolder scratch;
    Tests::FrameRunner run;
    ZUVManager* manager = nullptr;
};

}  // namespace

TEST_F(GeolocationUpdatingTest, FreshForThirtyMinutesAfterTheLastRefresh) {
    int64_t now = 1'700'000'000'000'000;  // microseconds since 1970
    Engine::DateTime::SetUtcNowSource([&] { return now; });
    GeolocationData geo;
    geo.country = "ES";
    GeolocationUpdating updating(geo, manager);
    EXPECT_EQ(updating.geolocationData().country, "ES");
    EXPECT_TRUE(updating.IsUpdated());
    now += 30LL * 60 * 1'000'000;
    EXPECT_TRUE(updating.IsUpdated());
    now += 35LL * 60 * 1'000'000;
    EXPECT_FALSE(updating.IsUpdated());
    updating.SaveCurrentTime();
    EXPECT_TRUE(updating.IsUpdated());
    // A clock set back counts the same way.
    now -= 65LL * 60 * 1'000'000;
    EXPECT_FALSE(updating.IsUpdated());
}

TEST_F(GeolocationUpdatingTest, RefreshesEveryHourAndAMatchPostponesIt) {
    GeolocationUpdating updating({}, manager);
    updating.StartCountdown();
    Wait(3590);
    EXPECT_EQ(Refreshes(), 0);
    Wait(20);
    EXPECT_EQ(Refreshes(), 1);
    EXPECT_TRUE(updating.IsCountingDown());  // the next hour has begun

    manager->isZuvGame = true;
    Wait(3600);
    EXPECT_EQ(Refreshes(), 1);
    EXPECT_TRUE(updating.IsCountingDown());

    // Forced during a match: no refresh, but the hour starts again from now.
    Wait(1800);
    updating.ForceUpdate();
    EXPECT_EQ(Refreshes(), 1);
    manager->isZuvGame = false;
    Wait(1900);
    EXPECT_EQ(Refreshes(), 1);
    Wait(1750);
    EXPECT_EQ(Refreshes(), 2);

    updating.Stop();
    EXPECT_FALSE(updating.IsCountingDown());
    Wait(3700);
    EXPECT_EQ(Refreshes(), 2);
}
