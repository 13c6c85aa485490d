/*
 * Checks how a match's booster offers are drawn from the seeded generator, handed out in turn, and
 * refused when the configuration cannot work. The fixture seeds the global generator and then
 * registers a boosters model beside a match model and a grid model; that registration draws the
 * whole sequence. To count the draws taken, a test compares the generator's next number with one
 * from a fresh replay of the same seed. The probe must directly follow the registration, because
 * the replay reseeds the same global generator.
 */
#include "Games/Bubble/Models/BoosterData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "Code/Core/ZuvRandom.h"
#include "Games/Bubble/Grid/BubbleData.h"
#include "Games/Bubble/Models/GameData.h"
#include "Tests/Support/LogCapture.h"

using Bubble::BoosterData;
using Bubble::BoosterDataConfig;
using Bubble::BoosterId;
using VEDErire::ZuvRandom;

namespace {

// Wide on purpose: with a range of two, different generator states would agree by chance half the
// time. 1 << 30 still fits in an int.
constexpr int PROBE_RANGE = 1 << 30;

// The word the generator gives after `draws` draws from the seed.
int ProbeAfter(int seed, int draws) {
    // This overwrites the global generator's state, so a caller takes its own probe before
    // calling. The replay's bounds of 0 and 2 stand in for draws with other bounds, which relies
    // on a draw advancing the generator equally whatever its range.
    ZuvRandom::InitState(seed);
    for (int i = 0; i < draws; ++i) ZuvRandom::Range(0, 2);
    return ZuvRandom::Range(0, PROBE_RANGE);
}

BoosterDataConfig Config(std::vector<BoosterId> available, int total = 25) {
    BoosterDataConfig config = BoosterDataConfig::Shipped();
    config.BoostersAvailable = std::move(available);
    config.TotalGameplayBoosters = total;
    return config;
}

const std::vector<BoosterId> FIVE = {BoosterId::Bicolor, BoosterId::GoldBall, BoosterId::SuperSonic,
                                     BoosterId::MultiplierBy2, BoosterId::ExtraTime};
// The shortest list that can keep three offers in a row different, so from the third entry on
// there is one choice left.
const std::vector<BoosterId> THREE = {BoosterId::GoldBall, BoosterId::SuperSonic, BoosterId::ExtraTime};

// The boosters model registered with a match model, as the composition root registers them.
class BoosterModels : public ::testing::Test {
protected:
    // Seeds the source and registers the models: the sequence is drawn then.
    BoosterData& Register(int seed, BoosterDataConfig config = BoosterDataConfig::Shipped(), bool tutorial = false) {
        // The seed and the tutorial flag must be in place before SetData, which draws the sequence
        // and depends on both. The flag is written on each call, so a tutorial registration does
        // not leak into the next one.
        ZuvRandom::InitState(seed);
        game.IsTutorial = tutorial;
        boosters.emplace_back(std::move(config));
        BoosterData& model = boosters.back();
        models.emplace_back();
        Bubble::DataModels& registry = models.back();
        registry.AddModel(&game);
        registry.AddModel(&grid);
        registry.AddModel(&model);
        model.SetData(nullptr, &registry);
        return model;
    }
    // The generator is shared by the whole process, so a seed left here would reach the tests that
    // follow.
    void TearDown() override { ZuvRandom::ResetForTests(); }

    Bubble::GameData game;
    Bubble::BubbleData grid;
    // A deque leaves its elements in place when it grows at the end, so references returned by
    // earlier Register calls, and the pointers in the registries, outlast later calls. A vector
    // could move them.
    std::deque<BoosterData> boosters;
    std::deque<Bubble::DataModels> models;
};

}  // namespace

TEST_F(BoosterModels, EachOfferDiffersFromTheTwoBeforeItAndTheSequenceTakesItsDraws) {
    struct Case {
        const char* name;
        std::vector<BoosterId> available;
        int total;
        // With n boosters and T offers: five and 25 give 4 + 23 * 2 = 50, four and 10 give 3 + 8 *
        // 1 = 11. With three boosters the second term is zero, since excluding the two previous
        // offers leaves one candidate and nothing to draw.
        int draws;  // (n - 1) + (T - 2) * (n - 3)
    };
    const std::vector<Case> cases = {
        {"five boosters, 25 offers", FIVE, 25, 50},
        {"four boosters, 10 offers", {BoosterId::Bicolor, BoosterId::GoldBall, BoosterId::SuperSonic,
                                      BoosterId::ExtraTime}, 10, 11},
        {"three boosters, 25 offers", THREE, 25, 2},
        {"five boosters, 2 offers", FIVE, 2, 4},
    };
    for (const Case& c : cases) {
        for (int seed : {0, 1, 7, 42, 99}) {
            SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
            const std::vector<BoosterId> sequence = Register(seed, Config(c.available, c.total)).GeneratedBoosters();
            // Taken before ProbeAfter reseeds. It matches the replay when registration consumed
            // the expected number of draws, so an extra or missing draw shows up even if the
            // sequence itself looks right.
            const int next = ZuvRandom::Range(0, PROBE_RANGE);
            EXPECT_EQ(next, ProbeAfter(seed, c.draws)) << "draws taken";
            ASSERT_EQ(sequence.size(), static_cast<std::size_t>(c.total));
            const std::set<BoosterId> allowed(c.available.begin(), c.available.end());
            for (std::size_t i = 0; i < sequence.size(); ++i) {
                EXPECT_TRUE(allowed.count(sequence[i])) << "entry " << i;
                // The guards also keep the unsigned index from wrapping below zero.
                if (i >= 1) {
                    EXPECT_NE(sequence[i], sequence[i - 1]) << "entry " << i;
                }
                if (i >= 2) {
                    EXPECT_NE(sequence[i], sequence[i - 2]) << "entry " << i;
                }
            }
        }
    }
}

TEST_F(BoosterModels, ThreeBoostersCycleWithPeriodThree) {
    for (int seed : {3, 11, 64}) {
        SCOPED_TRACE(seed);
        const std::vector<BoosterId> sequence = Register(seed, Config(THREE)).GeneratedBoosters();
        ASSERT_EQ(sequence.size(), 25u);
        // Three different entries at the start, each later one differing from the two before it,
        // force the pattern A B C A B C, so entry 24 equals entry 0.
        EXPECT_EQ(std::set<BoosterId>(sequence.begin(), sequence.begin() + 3).size(), 3u);
        for (std::size_t i = 3; i < sequence.size(); ++i) EXPECT_EQ(sequence[i], sequence[i - 3]) << "entry " << i;
    }
}

TEST_F(BoosterModels, OneSeedOffersTheSameBoostersAndOtherSeedsOthers) {
    const std::vector<BoosterId> first = Register(21).GeneratedBoosters();
    // Registering reseeds, so equality here shows that nothing left over from the first
    // registration affects the second.
    EXPECT_EQ(Register(21).GeneratedBoosters(), first);
    std::set<std::vector<BoosterId>> seen;
    for (int seed = 0; seed < 10; ++seed) seen.insert(Register(seed).GeneratedBoosters());
    // Two different sequences among the ten are enough; single seeds may still coincide.
    EXPECT_GT(seen.size(), 1u);
}

TEST_F(BoosterModels, OffersWalkTheSequenceAndStartAgainAfterItsLastEntry) {
    BoosterData& model = Register(8);
    const std::vector<BoosterId> sequence = model.GeneratedBoosters();
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        const Bubble::BoosterDataValues* values = model.GenerateRandomBooster();
        ASSERT_NE(values, nullptr);
        EXPECT_EQ(values->Type, sequence[i]) << "offer " << i;
    }
    // GetNewBooster continues from where the GenerateRandomBooster calls stopped: both move the
    // same position in the sequence, which wraps after 25 offers.
    EXPECT_EQ(model.GetNewBooster(), sequence[0]) << "offer 25 is entry 0 again";
    EXPECT_EQ(model.GetNewBooster(), sequence[1]);
}

TEST_F(BoosterModels, ATutorialMatchFirstOffersSuperSonicWhereverTheDrawPutIt) {
    int movedFromOneOrTwo = 0;
    for (int seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        const std::vector<BoosterId> drawn = Register(seed).GeneratedBoosters();
        const std::vector<BoosterId> tutorial = Register(seed, BoosterDataConfig::Shipped(), true).GeneratedBoosters();
        ASSERT_EQ(tutorial.size(), drawn.size());
        EXPECT_EQ(tutorial[0], BoosterId::SuperSonic);
        // Only entry 0 is overwritten and nothing is swapped. A draw of GoldBall, SuperSonic,
        // ExtraTime becomes SuperSonic, SuperSonic, ExtraTime, so the spacing rule need not hold
        // at the start of a tutorial.
        EXPECT_TRUE(std::equal(tutorial.begin() + 1, tutorial.end(), drawn.begin() + 1));
        if (drawn[1] == BoosterId::SuperSonic || drawn[2] == BoosterId::SuperSonic) ++movedFromOneOrTwo;
    }
    // Makes sure the loop really met the case where SuperSonic was drawn later than first.
    EXPECT_GT(movedFromOneOrTwo, 0) << "some seed drew SuperSonic second or third";
}

TEST_F(BoosterModels, AConfigurationThatCannotKeepOffersApartIsRefusedAndOffersNone) {
    struct Case {
        const char* name;
        BoosterDataConfig config;
        const char* fault;
    };
    const std::vector<Case> cases = {
        {"two boosters", Config({BoosterId::GoldBall, BoosterId::ExtraTime}), "2 boosters available"},
        {"a booster twice", Config({BoosterId::GoldBall, BoosterId::ExtraTime, BoosterId::GoldBall}),
         "offered twice"},
        {"no boosters", Config({}), "0 boosters available"},
        {"one offer", Config(FIVE, 1), "TotalGameplayBoosters 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must exist before Register, because the refusal is logged during registration.
        Engine::Testing::LogCapture log;
        BoosterData& model = Register(5, c.config);
        EXPECT_TRUE(log.Has(Engine::LogType::Error, c.fault)) << log.All();
        const int next = ZuvRandom::Range(0, PROBE_RANGE);
        // Zero replayed draws means the generator still stands at its seed: the configuration is
        // rejected before the first draw.
        EXPECT_EQ(next, ProbeAfter(5, 0)) << "nothing drawn";
        EXPECT_TRUE(model.GeneratedBoosters().empty());
        EXPECT_EQ(model.GetNewBooster(), BoosterId::None);
        EXPECT_EQ(model.GenerateRandomBooster(), nullptr);
    }
}

TEST_F(BoosterModels, ABicolorBallIsDressedWithItsBoosterAndBothColours) {
    Bubble::BubbleDataConfig colours;
    for (Bubble::BubbleColor colour : {Bubble::BubbleColor::Red, Bubble::BubbleColor::Green})
        colours.Bubbles.push_back({colour, {}, {}, {}, {}});
    // Filled before Register and assigned in place, so the address handed to the registry refers
    // to the grid that knows both colours.
    grid = Bubble::BubbleData(colours);
    BoosterData& model = Register(2);
    EXPECT_EQ(model.CurrentBoosterUsed(), BoosterId::None);
    model.SetBicolorData(Bubble::BubbleColor::Red, Bubble::BubbleColor::Green);
    const Bubble::BoosterDataItem item = model.GetBoosterData(BoosterId::Bicolor);
    ASSERT_NE(item.BoosterData, nullptr);
    EXPECT_EQ(item.BoosterData->Type, BoosterId::Bicolor);
    ASSERT_NE(item.OriginalColorData, nullptr);
    ASSERT_NE(item.SubColorData, nullptr);
    EXPECT_EQ(item.OriginalColorData->Type, Bubble::BubbleColor::Red);
    EXPECT_EQ(item.SubColorData->Type, Bubble::BubbleColor::Green);
    EXPECT_EQ(model.GetBoosterData(BoosterId::None).BoosterData, nullptr) << "no values for no booster";

    model.SetCurrentBoosterUsed(BoosterId::Bicolor);
    model.SetIsBoosterActive(true);
    EXPECT_FALSE(model.IsBoosterNotActive());
    // One reset clears both the active flag and the booster in use.
    model.ResetBoosterType();
    EXPECT_TRUE(model.IsBoosterNotActive());
    EXPECT_EQ(model.CurrentBoosterUsed(), BoosterId::None);
}
