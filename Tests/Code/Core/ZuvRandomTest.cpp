/*
 * Compares ZuvRandom with a MersenneTwister "twin" started on the same seed: as long as both take
 * the same number of words, their draws stay equal. This checks the values and also how much of
 * the sequence a call uses up. The generator behind ZuvRandom is static, so the fixture resets it
 * before and after a test.
 */
#include <gtest/gtest.h>

#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvRandom.h"
#include "Code/UI/MersenneTwister.h"
#include "Engine/Core/GameObject.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ScratchFolder.h"
#include "Tests/Support/SettingsOverride.h"

using VEDErire::MersenneTwister;
using VEDErire::ZuvRandom;

namespace {

class ZuvRandomTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZuvRandom::ResetForTests();
        VEDErire::Log::SetConfigSource([this] { return &debug; });
    }
    void TearDown() override {
        // The source set in SetUp captures this fixture, so it has to be dropped before the
        // fixture is destroyed.
        VEDErire::Log::SetConfigSource({});
        ZuvRandom::ResetForTests();
    }

    VEDErire::ErrorMonitorConfig debug{true, "debug"};
    Engine::Testing::LogCapture log;
};

}  // namespace

TEST_F(ZuvRandomTest, DrawingBeforeAnySeedingGivesTheDefaultSeedsSequence) {
    // Declared before the override that is given its path, so it is destroyed after it.
    Engine::Testing::ScratchFolder scratch;
    Tests::SettingsOverride settings(scratch.Path(), R"({"ZuvRandom":{"seed":12345678}})");
    EXPECT_EQ(ZuvRandom::seed(), 12345678u);
    MersenneTwister twin(12345678u);
    // The common Mersenne Twister refills its state after 624 words, so 1200 draws also compare
    // numbers beyond the first refill.
    for (int i = 0; i < 1200; ++i) ASSERT_EQ(ZuvRandom::Range(0, 1000000), twin.NextInt(0, 1000000)) << i;
}

TEST_F(ZuvRandomTest, TheShippedDefaultSeedHasEightDigits) {
    EXPECT_GE(ZuvRandom::seed(), 10000000u);
    EXPECT_LE(ZuvRandom::seed(), 99999999u);
}

TEST_F(ZuvRandomTest, InitStateStartsAFreshGeneratorOnTheValue) {
    ZuvRandom::InitState(int32_t{777});
    int32_t first = ZuvRandom::Range(0, 1 << 30);
    // Moves the generator far from its start, so the repeated first draw can only come from a
    // fresh start. The signed and unsigned overloads must agree on 777.
    for (int i = 0; i < 1500; ++i) ZuvRandom::Range(0, 10);
    ZuvRandom::InitState(uint32_t{777});
    EXPECT_EQ(ZuvRandom::Range(0, 1 << 30), first);

    // A negative int is taken as its unsigned word.
    ZuvRandom::InitState(int32_t{-5});
    MersenneTwister twin(static_cast<uint32_t>(-5));
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(ZuvRandom::Range(-50, 50), twin.NextInt(-50, 50));
    }
}

TEST_F(ZuvRandomTest, IntRangeExcludesMaxAndAlwaysDraws) {
    ZuvRandom::InitState(int32_t{31});
    MersenneTwister twin(31u);
    for (int i = 0; i < 50; ++i) {
        // With 4 excluded, 3 is the sole possible result, yet a word is still taken.
        EXPECT_EQ(ZuvRandom::Range(3, 4), 3);
        twin.NextInt(0, 2);  // one word each, as Range(3, 4) takes
    }
    // Equal only if the fifty calls above used fifty words; skipping the draw for a one-value
    // range would put the two out of step.
    EXPECT_EQ(ZuvRandom::Range(0, 1000), twin.NextInt(0, 1000));
    for (int i = 0; i < 500; ++i) {
        int32_t value = ZuvRandom::Range(-2, 3);
        EXPECT_GE(value, -2);
        EXPECT_LE(value, 2);
    }
}

TEST_F(ZuvRandomTest, FloatRangeScalesTheNextFloatAndReachesBothEnds) {
    ZuvRandom::InitState(int32_t{3});
    MersenneTwister twin(3u);
    bool sawOne = false;
    bool sawZero = false;
    // Both ends are rare, hence the high limit; the loop stops once both were seen. The fixed seed
    // makes the outcome the same on every run.
    for (int i = 0; i < 400000 && !(sawOne && sawZero); ++i) {
        float unit = twin.NextFloat();
        float value = ZuvRandom::Range(0.0f, 1.0f);
        ASSERT_EQ(value, unit);
        sawOne |= value == 1.0f;
        sawZero |= value == 0.0f;
    }
    EXPECT_TRUE(sawOne);
    EXPECT_TRUE(sawZero);

    for (int i = 0; i < 100; ++i) {
        float unit = twin.NextFloat();
        // The formula is min + (max - min) * unit: for -2 and 6 a unit of 0.5 gives 2.
        EXPECT_EQ(ZuvRandom::Range(-2.0f, 6.0f), -2.0f + 8.0f * unit);
    }
    // Equal bounds are allowed: they still take a word.
    EXPECT_EQ(ZuvRandom::Range(2.5f, 2.5f), 2.5f);
    twin.NextFloat();
    EXPECT_EQ(ZuvRandom::Value(), twin.NextFloat());
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(ZuvRandomTest, FloatRangeWithMinAboveMaxLogsAndGivesMinWithoutADraw) {
    ZuvRandom::InitState(int32_t{8});
    MersenneTwister twin(8u);
    EXPECT_EQ(ZuvRandom::Range(5.0f, 1.0f), 5.0f);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "In parameters are not the minimum/maximum value expected"));
    // The twin has not drawn yet, so this matches only if the rejected call took no word.
    EXPECT_EQ(ZuvRandom::Value(), twin.NextFloat());
}

TEST_F(ZuvRandomTest, InitStateWithoutArgumentTakesTheManagersMatchSeed) {
    {
        // No manager: the generator is kept and the reason logged.
        ZuvRandom::InitState(int32_t{55});
        MersenneTwister twin(55u);
        ZuvRandom::InitState();
        // The failed call must leave seed 55 in place, so the next draw is still the first of that
        // sequence.
        EXPECT_TRUE(log.Has(Engine::LogType::Error, "no platform manager"));
        EXPECT_EQ(ZuvRandom::Range(0, 1000), twin.NextInt(0, 1000));
    }
    Tests::FrameRunner run;
    auto* manager = Engine::GameObject::Create("ZUVManager")->AddComponent<VEDErire::ZUVManager>();
    // InitState without an argument depends on the manager being registered as the instance.
    ASSERT_EQ(VEDErire::ZUVManager::Instance(), manager);
    manager->CurrentSeed = 918273645;
    ZuvRandom::InitState();
    MersenneTwister twin(918273645u);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(ZuvRandom::Range(0, 52), twin.NextInt(0, 52));
    }
}
