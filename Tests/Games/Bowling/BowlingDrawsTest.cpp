/*
 * Plays out the random draws of a bowling scene and the golden pins that hang on them. Build runs
 * the first frame, which draws the golden frames; the oil is drawn when the home screen goes, and
 * a pin's place when CreateGoldenBowl puts it up. Answers or a seed must therefore be set before
 * Build. Tests about the pins overwrite _goldenRounds after Build, so that frame 1 is golden
 * whatever was drawn. OnUserFinishedLaunch then records a ball, and the spawner works out the
 * bonus from that ball's pins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Games/Bowling/BowlingKit.h"
#include "Tests/Games/Bowling/BowlingFixture.h"

namespace {

using VEDErire::ZuvRandom;

class BowlingDrawsTest : public Tests::BowlingTest {};

TEST_F(BowlingDrawsTest, TheGoldenFramesAreDrawnAtSceneStartWithoutRepeats) {
    struct Case {
        const char* name;
        std::deque<int32_t> draws;
        std::vector<int32_t> golden;
    };
    // The first draw is the number of golden frames and the rest are the frames. In the first case
    // 2 asks for two frames, 5 is taken, the second 5 is dropped and 7 completes the list.
    const Case cases[] = {
        {"2, then 5, 5, 7: a repeat costs a draw", {2, 5, 5, 7}, {5, 7}},
        {"one frame", {1, 8}, {8}},
        {"three frames", {3, 2, 4, 2, 6}, {2, 4, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh adapter and platform. The answers go in after this reset and
        // before Build, which uses them up.
        SetUp();
        AnswerDraws(c.draws);
        Build();
        EXPECT_EQ(manager->_goldenRounds, c.golden);
        // Goes through all ten frames, so a frame wrongly called golden fails as well as one left
        // out.
        for (int32_t frame = 1; frame <= 10; ++frame)
            EXPECT_EQ(manager->SetGoldBallInRound(frame),
                      std::find(c.golden.begin(), c.golden.end(), frame) != c.golden.end());
        Clear();
    }
}

TEST_F(BowlingDrawsTest, TheOilIsDrawnWhenTheHomeScreenHasGone) {
    // The golden frames first (one: frame 3), then the oil's step.
    AnswerDraws({1, 3, 4});
    Build();
    EXPECT_TRUE(manager->IsHomeShown());
    EXPECT_EQ(manager->oil, 0) << "not before the home screen has gone";
    Bowling::VedErireAdapter::HomeScreenRemoved();
    EXPECT_TRUE(manager->IsStarted());
    EXPECT_FALSE(manager->IsHomeShown());
    // The third answer, 4, times 10.
    EXPECT_EQ(manager->oil, 40);
}

TEST_F(BowlingDrawsTest, OneSeedGivesOneLaneInEveryDrawOrder) {
    struct Lane {
        std::vector<int32_t> golden;
        float oil;
        Engine::Vector3 pin;
    };
    // Plays one scene from its seed up to the first golden pin and returns what was drawn. SetUp
    // makes a new platform and Clear removes the scene, so two calls share nothing but the seed.
    const auto play = [this] {
        SetUp();
        platform->seed = 90210;
        Build();
        Bowling::VedErireAdapter::HomeScreenRemoved();
        Lane lane{manager->_goldenRounds, manager->oil, {}};
        // The drawn frames are already copied into lane. Drawn frames start at 2, so frame 1 has
        // to be made golden by hand for a pin to appear now, with its place as the next draws
        // after the oil.
        manager->_goldenRounds = {1};
        rounds->CreateGoldenBowl();
        lane.pin = rounds->GetRound(0)->goldenBowl.at(0)->transform()->position();
        Clear();
        return lane;
    };
    const Lane first = play();
    const Lane second = play();
    EXPECT_EQ(first.golden, second.golden);
    EXPECT_EQ(first.oil, second.oil);
    EXPECT_EQ(first.pin.x, second.pin.x);
    EXPECT_EQ(first.pin.z, second.pin.z);

    // The draws in their order from the same seed: frames, oil, then x and z of the pin.
    ZuvRandom::InitState(90210);
    const int32_t count = ZuvRandom::Range(1, 4);
    std::vector<int32_t> golden;
    // A repeated frame uses up a draw here just as in the game. Without that, the oil and the pin
    // below would be read from the wrong point of the sequence.
    while (static_cast<int32_t>(golden.size()) < count) {
        const int32_t frame = ZuvRandom::Range(2, 9);
        if (std::find(golden.begin(), golden.end(), frame) == golden.end()) golden.push_back(frame);
    }
    const float oil = static_cast<float>(ZuvRandom::Range(1, 11) * 10);
    // The limits are the fixture's markers: minX and maxX at -0.4 and 0.4, minZ and maxZ at 15 and
    // 16. x has to be drawn before z.
    const float x = ZuvRandom::Range(-0.4f, 0.4f);
    const float z = ZuvRandom::Range(15.0f, 16.0f);
    EXPECT_EQ(first.golden, golden);
    EXPECT_EQ(first.oil, oil);
    EXPECT_FLOAT_EQ(first.pin.x, x);
    EXPECT_FLOAT_EQ(first.pin.y, 0.5f) << "at the spawner's height";
    EXPECT_FLOAT_EQ(first.pin.z, z);
    // Counts the second scene only, because each play replaced the platform.
    EXPECT_EQ(platform->seedRequests, 1);
}

TEST_F(BowlingDrawsTest, WithoutAMatchTheDrawsComeFromTheSourceAsItStands) {
    platform->zuvGame = false;
    ZuvRandom::InitState(5);
    const int32_t expected = ZuvRandom::Range(1, 4);
    // The draw for expected has moved the source on; seeding again winds it back, so Build starts
    // from the same state. A scene that asked for a seed of its own would lose it.
    ZuvRandom::InitState(5);
    Build();
    EXPECT_EQ(platform->seedRequests, 0);
    EXPECT_EQ(static_cast<int32_t>(manager->_goldenRounds.size()), expected);
}

// A golden pin of frame 1 standing for its first ball.
struct KnockCase {
    const char* name;
    int goldenPins;
    // What the pin is told it was hit by; of the two used here, only "Ball" can earn a bonus.
    const char* touchedBy;
    // How far the pin is then shifted along z. A touch counts only together with a real move: 0.3
    // is enough and 0.008 is not.
    float moved;
    int rackPins;
    // Each knocked golden pin pays the ball's rack pins plus 10: 1 * (7 + 10) = 17 and 2 * (4 +
    // 10) = 28.
    int bonus;
};

TEST_F(BowlingDrawsTest, AGoldenPinPaysOnlyWhenTheBallKnocksIt) {
    const KnockCase cases[] = {
        {"knocked with seven rack pins", 1, "Ball", 0.3f, 7, 17},
        {"two golden pins with four rack pins", 2, "Ball", 0.3f, 4, 28},
        {"pushed over by a rack pin", 1, "Pin", 0.3f, 7, 0},
        {"touched by the ball but barely moved", 1, "Ball", 0.008f, 7, 0},
    };
    for (const KnockCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Build();
        manager->_goldenRounds = {1};
        rounds->CreateGoldenBowl();
        Bowling::BowlingRound& frame = *rounds->GetRound(0);
        EXPECT_TRUE(frame.isGolden);
        // CreateGoldenBowl has put up one pin, so the count starts at 1 and adds only those still
        // wanted.
        for (int extra = 1; extra < c.goldenPins; ++extra)
            frame.goldenBowl.emplace_back(spawner->InstanceGoldenBowl());
        ASSERT_EQ(static_cast<int>(frame.goldenBowl.size()), c.goldenPins);
        runner.Step();
        for (const auto& pin : frame.goldenBowl) {
            pin->GetComponent<Bowling::GoldenBowl>()->OnCollisionEnter(c.touchedBy, 2.5f);
            pin->transform()->Translate({0, 0, c.moved});
        }
        // The pin compares its position in a frame of its own, so one has to pass before the ball
        // is recorded.
        runner.Step();
        EXPECT_EQ(frame.showGoldenBonus, c.bonus > 0);
        rounds->OnUserFinishedLaunch(c.rackPins);
        EXPECT_EQ(spawner->GetTotalBonusPoints(), c.bonus);
        EXPECT_EQ(spawner->GetBonusPointsInRound(1, 1), c.bonus);
        // The bonus belongs to the first ball of frame 1 and must not show under the second.
        EXPECT_EQ(spawner->GetBonusPointsInRound(1, 2), 0);
        Clear();
    }
}

TEST_F(BowlingDrawsTest, AKnockedGoldenPinLosesItsBodyAtOnceAndGoesWithItsFireworksLater) {
    Build();
    // Replaces the fixture's bare pin before one is created. This one has a child as its body, and
    // both effects, so that their coming and going can be seen.
    spawner->goldenBowl = Engine::Template("GoldenBowl", [](Engine::GameObject& pin) {
        Engine::GameObject::Create("Body", pin.transform());
        auto* golden = pin.AddComponent<Bowling::GoldenBowl>();
        golden->m_fireworks = Engine::Template("Fireworks", [](Engine::GameObject&) {});
        golden->m_pickUpFX = Engine::Template("PickUp", [](Engine::GameObject&) {});
    });
    manager->_goldenRounds = {1};
    rounds->CreateGoldenBowl();
    const Engine::Ref<Engine::GameObject> pin = rounds->GetRound(0)->goldenBowl.at(0);
    // The fireworks object is there only after the pin's first frame.
    runner.Step();
    auto* golden = pin->GetComponent<Bowling::GoldenBowl>();
    // A Ref turns false once its object is destroyed, which is how the end of the pin and of its
    // fireworks is noticed below.
    const Engine::Ref<Engine::GameObject> fireworks = golden->m_fireworksObject;
    ASSERT_TRUE(fireworks);
    EXPECT_EQ(fireworks->transform()->parent(), spawner->transform()) << "beside the pin";
    golden->OnCollisionEnter("Ball", 5);
    EXPECT_FLOAT_EQ(golden->_audioLevel, 1);
    pin->transform()->Translate({0.2f, 0, 0});
    runner.Step();
    runner.Step();
    ASSERT_TRUE(pin);
    EXPECT_EQ(pin->transform()->childCount(), 0) << "its body is gone";
    EXPECT_NE(spawner->transform()->Find("PickUp(Clone)"), nullptr) << "the pick-up effect where the pin was";
    const double knockedAt = runner.clock().MonotonicSeconds();
    // The limit of 600 frames only keeps the test from running on if the pin stays.
    ASSERT_TRUE(runner.StepUntil([&] { return !pin; }, 60 * 10));
    EXPECT_GE(runner.clock().MonotonicSeconds() - knockedAt, 6.1);
    EXPECT_FALSE(fireworks);
    // The ball is recorded after the pin has been destroyed and still pays 3 + 10 = 13, so the
    // knock must be remembered outside the pin.
    rounds->OnUserFinishedLaunch(3);
    EXPECT_EQ(spawner->GetTotalBonusPoints(), 13) << "the bonus outlives the pin";
}

TEST_F(BowlingDrawsTest, AMissedGoldenPinIsTakenAwayBeforeTheSecondBall) {
    Build();
    manager->_goldenRounds = {1};
    rounds->CreateGoldenBowl();
    const Engine::Ref<Engine::GameObject> pin = rounds->GetRound(0)->goldenBowl.at(0);
    rounds->OnUserFinishedLaunch(6);
    // The missed pin is still standing after the ball; this call empties the frame's list, and the
    // object itself is gone after the next frame.
    rounds->RemoveGoldenBowls();
    runner.Step();
    EXPECT_FALSE(pin) << "destroyed";
    EXPECT_TRUE(rounds->GetRound(0)->goldenBowl.empty());
    EXPECT_EQ(spawner->GetTotalBonusPoints(), 0);
}

TEST_F(BowlingDrawsTest, AFrameThatIsNotGoldenGetsNoPin) {
    // One golden frame, frame 5, while the scene stands at frame 1.
    AnswerDraws({1, 5});
    Build();
    rounds->CreateGoldenBowl();
    EXPECT_FALSE(rounds->GetRound(0)->isGolden);
    EXPECT_TRUE(rounds->GetRound(0)->goldenBowl.empty());
}

TEST_F(BowlingDrawsTest, BonusesOfOneBallAddUpAndOthersStandApart) {
    Build();
    // 3 and 5 fill frame 1 and 10 is the first ball of frame 2. The pins are recorded first,
    // because the points are worked out from them.
    for (int pins : {3, 5, 10}) rounds->OnUserFinishedLaunch(pins);
    spawner->addBonusBowlToRound(1, 2);
    spawner->addBonusBowlToRound(1, 2);
    spawner->addBonusBowlToRound(2, 1);
    // One entry per ball: the two bonuses of frame 1's second ball share the first, and frame 2
    // has its own.
    EXPECT_EQ(spawner->bonusNumBowlsList, (std::vector<int32_t>{2, 1}));
    // Two bonuses of 5 + 10 points; the ball of 10 pays 10 + 10 = 20, which makes 50 in all.
    EXPECT_EQ(spawner->GetBonusPointsInRound(1, 2), 2 * 15);
    EXPECT_EQ(spawner->GetBonusPointsInRound(2, 1), 20);
    EXPECT_EQ(spawner->GetTotalBonusPoints(), 50);
}

TEST_F(BowlingDrawsTest, TheTutorialPlacesAPinForEverySecondBallAndTwoInFrameTwo) {
    Build(true);
    // The pre-launch of each ball: the first ball of a frame creates, the second removes, and from
    // the scene's second ball on it creates once more.
    const auto preLaunch = [this](bool firstBall, bool secondOfScene) {
        if (firstBall)
            rounds->CreateGoldenBowl();
        else
            rounds->RemoveGoldenBowls();
        if (secondOfScene) rounds->CreateGoldenBowl();
    };
    // The very first ball creates, but gets no pin.
    preLaunch(true, false);
    EXPECT_TRUE(rounds->GetRound(0)->goldenBowl.empty()) << "frame 1, first ball";
    rounds->OnUserFinishedLaunch(4);
    preLaunch(false, true);
    EXPECT_EQ(rounds->GetRound(0)->goldenBowl.size(), 1u) << "frame 1, second ball";
    rounds->OnUserFinishedLaunch(2);
    // The first ball of frame 2 creates twice, once as a first ball and once as a later ball of
    // the scene, hence the two pins.
    preLaunch(true, true);
    EXPECT_TRUE(rounds->GetRound(0)->goldenBowl.empty());
    EXPECT_EQ(rounds->GetRound(1)->goldenBowl.size(), 2u) << "frame 2, first ball";
}

}  // namespace
