/*
 * Spins a roulette built in a bare scene, frame by frame, and checks where it stops, how fast it
 * goes, which callbacks it makes and what its prize slots and bulbs show. The fixture swaps the
 * random source for a fixed draw, so the number of extra turns, and with it the target angle, is
 * known before a spin starts. A spin turns until Turning goes false, then a win animation of about
 * three seconds keeps Running true. A new spin is ignored until that has ended, which is why tests
 * that spin again first run 3.1 seconds more.
 */
#include "Code/Offers/RouletteWheel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Animator.h"
#include "Engine/Motion/EulerAngles.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/FrameRunner.h"

using namespace VEDErire;

namespace {

// The raw draw that makes Random::Range(2, 6) give `turns`.
uint32_t DrawFor(int turns) {
    // Four turn counts share the 32-bit range in quarters, so the offset from the minimum goes
    // into the top two bits. With a minimum of 2, 3 turns become 0x40000000 and 5 become
    // 0xc0000000, the lowest draw of their quarter.
    return static_cast<uint32_t>(turns - RouletteWheel::MIN_EXTRA_TURNS) << 30;
}

class RouletteWheelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The roulette is built inside the loading callback, which also fills the two pointers.
        // The lines after this call dereference them, so the callback must have run by the time
        // LoadScene returns.
        run.LoadScene("RouletteWheel", [this](Engine::Scene&) {
            Engine::GameObject* root = Engine::GameObject::CreateUI("Roulette", nullptr);
            RouletteGame::Build(*root);
            game = root->GetComponent<RouletteGame>();
            wheel = game->_rouletteWheel.Get();
        });
        // Two extra turns are the default. A test that wants another count has to call SetTurns
        // before SpinTo, because a spin under way keeps its target.
        SetTurns(2);
        game->SetAfterStopAction([this] { ++stops; });
        game->SetonFinish([this] { ++finishes; });
    }
    // The random source is shared state that outlives the fixture, so the fixed draw is taken out
    // again; otherwise later tests in the same process would go on drawing it.
    void TearDown() override { Engine::Random::SetSource({}); }

    void SetTurns(int turns) {
        Engine::Random::SetSource([turns] { return DrawFor(turns); });
    }
    // Steps until the wheel has stopped; the frames it took.
    int StepUntilStopped() {
        int frames = 0;
        // The frame limit keeps a wheel that never stops from hanging the run. Reaching it is not
        // a failure here, so the caller's own checks have to notice.
        while (wheel->Turning() && frames < 100000) {
            run.Step();
            ++frames;
        }
        return frames;
    }
    // Reads the transform, not the wheel's own position, so it tells what is drawn. The angle may
    // come back in another turn than CurrentPos, so compare it modulo 360.
    float ShownAngle() const { return Engine::EulerAngles(wheel->transform()->rotation()).z; }

    Tests::FrameRunner run;
    RouletteGame* game = nullptr;
    RouletteWheel* wheel = nullptr;
    int stops = 0;
    int finishes = 0;
};

TEST_F(RouletteWheelTest, StopAngleIsTheSlotLessWholeTurnsOfTwoToFive) {
    struct Case {
        int choice;
        int turns;
    };
    for (const Case c : {Case{1, 2}, Case{3, 2}, Case{8, 3}, Case{5, 4}, Case{2, 5}}) {
        SCOPED_TRACE(::testing::Message() << "slot " << c.choice << ", " << c.turns << " turns");
        SetTurns(c.turns);
        wheel->SpinTo(c.choice);
        // Slots lie 45 degrees apart in the negative direction and slot 1 is at zero: slot 3 with
        // 2 turns gives -90 - 720 = -810.
        EXPECT_FLOAT_EQ(wheel->RotateTo(),
                        -45.f * static_cast<float>(c.choice - 1) - 360.f * static_cast<float>(c.turns));
        StepUntilStopped();
        // Exact equality is meant: the wheel must end on the target itself, not merely near it.
        EXPECT_EQ(wheel->CurrentPos(), wheel->RotateTo());
        run.RunFor(3.1);
        EXPECT_FALSE(wheel->Running());
    }
}

TEST_F(RouletteWheelTest, TheExtraTurnsAreOnlyTwoToFiveWhateverTheSourceDraws) {
    // The draws sit on the edges of the quarters: 0x3fffffff is the last of the first, 0x40000000
    // the first of the second, and 0xbfffffff and 0xc0000000 meet at the start of the last.
    for (uint32_t draw : {0u, 1u, 0x3fffffffu, 0x40000000u, 0xbfffffffu, 0xc0000000u, 0xffffffffu}) {
        Engine::Random::SetSource([draw] { return draw; });
        const int before = wheel->CurrentChoice();
        wheel->SpinTo(before);
        // Works back from the target to the turns: what is left after the slot's own angle,
        // divided by 360. For slot 1, a target of -1080 gives 3.
        const float turns = (-45.f * static_cast<float>(before - 1) - wheel->RotateTo()) / 360.f;
        EXPECT_GE(turns, 2.f) << draw;
        EXPECT_LE(turns, 5.f) << draw;
        EXPECT_FLOAT_EQ(turns, std::round(turns));
        StepUntilStopped();
        run.RunFor(3.1);
    }
}

TEST_F(RouletteWheelTest, FirstSpinAcceleratesThenStopsExactlyOnceAtTheSlot) {
    // The selection counts from zero while slots count from one.
    game->SetSelected(2);  // slot 3
    game->Spin();
    EXPECT_FALSE(game->_closeButton->gameObject()->activeSelf());
    EXPECT_FALSE(game->_spinButton->interactable());
    // 810 degrees from rest: about 4.6 seconds, peaking near 349 degrees per second.
    float peak = 0;
    int frames = 0;
    while (wheel->Turning() && frames < 2000) {
        run.Step();
        peak = std::max(peak, wheel->CurrentSpeed());
        ++frames;
    }
    // About 4.6 s of motion, and a short crawl at the minimum speed onto the exact stop.
    EXPECT_NEAR(frames * Tests::FrameRunner::FRAME, 4.8, 0.5);
    EXPECT_NEAR(peak, 349, 10);
    EXPECT_EQ(stops, 1);
    EXPECT_FLOAT_EQ(wheel->CurrentPos(), -90.f - 720.f);
    // -810 degrees is -90 within one turn, which is 270 when positive. Adding 360 before fmod
    // gives 270 whether the angle is reported as -90 or as 270.
    EXPECT_NEAR(std::fmod(ShownAngle() + 360.f, 360.f), 270.f, 0.01f);
    // The after-stop call is not repeated while the win animation runs.
    run.RunFor(2.9);
    EXPECT_EQ(stops, 1);
    // The finish is bracketed: not yet 2.9 seconds after the stop, but done at 3.1.
    EXPECT_EQ(finishes, 0);
    EXPECT_TRUE(wheel->Running());
    run.RunFor(0.2);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(wheel->Running());
}

TEST_F(RouletteWheelTest, ASecondSpinDuringTheTurnOrTheWinIsIgnored) {
    wheel->SpinTo(4);
    const float target = wheel->RotateTo();
    run.RunFor(1);
    // The other turn count makes a wrongly accepted spin plain: slot 7 with 5 turns would move the
    // target from -855 to -2070.
    SetTurns(5);
    wheel->SpinTo(7);
    EXPECT_EQ(wheel->RotateTo(), target);
    StepUntilStopped();
    run.RunFor(1.5);
    wheel->SpinTo(7);
    EXPECT_EQ(wheel->RotateTo(), target);
    EXPECT_EQ(wheel->CurrentChoice(), 4);
    // Together with the 1.5 seconds above this makes 3.1, so the win animation has ended, and both
    // callbacks must have come once for the one accepted spin.
    run.RunFor(1.6);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(finishes, 1);
}

TEST_F(RouletteWheelTest, TheNextSpinStartsFromTheLastSpeedAndTheSameSlotTurnsWholeTurns) {
    wheel->SpinTo(3);
    StepUntilStopped();
    const float endSpeed = wheel->CurrentSpeed();
    EXPECT_GE(endSpeed, RouletteWheel::MIN_SPEED);
    run.RunFor(3.1);
    EXPECT_EQ(wheel->CurrentSpeed(), endSpeed);
    // Without the reduction to one turn the start would still be -810, and the new target of -90 -
    // 1080 = -1170 would be only 360 degrees away.
    SetTurns(3);
    wheel->SpinTo(3);
    // The start is the last stop reduced to one turn: the same slot is exactly three turns away.
    EXPECT_FLOAT_EQ(wheel->CurrentPos() - wheel->RotateTo(), 3 * 360.f);
    // One frame is enough to show that the wheel speeds up from the carried speed instead of
    // starting again from zero.
    run.Step();
    EXPECT_GT(wheel->CurrentSpeed(), endSpeed);
    StepUntilStopped();
    EXPECT_EQ(stops, 2);
}

TEST_F(RouletteWheelTest, SlotsWithoutQuantityShowTheirImageLargerAndRaised) {
    RouletteWheel* w = wheel;
    auto* rect = dynamic_cast<Engine::RectTransform*>(w->wheelPrizes[0]->transform());
    // Size and height are read before Initialize, so the expected values are ratios to the built
    // layout and hold if that layout changes.
    const float size = rect->sizeDelta().x;
    const float y = rect->anchoredPosition().y;
    std::vector<Engine::Sprite> images(8, Engine::Sprite::Create("prize", {10, 10}));
    std::vector<std::string> quantities = {"", "100 GG", "", "5", "1", "2", "3", "4"};
    game->Initialize(images, quantities);
    auto* first = dynamic_cast<Engine::RectTransform*>(w->wheelPrizes[0]->transform());
    auto* second = dynamic_cast<Engine::RectTransform*>(w->wheelPrizes[1]->transform());
    EXPECT_FLOAT_EQ(first->sizeDelta().x, size * 1.2f);
    EXPECT_FLOAT_EQ(first->anchoredPosition().y, y * 1.15f);
    EXPECT_FLOAT_EQ(second->sizeDelta().x, size);
    EXPECT_FLOAT_EQ(second->anchoredPosition().y, y);
    EXPECT_FALSE(w->wheelQuantities[0]->gameObject()->activeSelf());
    EXPECT_TRUE(w->wheelQuantities[1]->gameObject()->activeSelf());
    EXPECT_EQ(w->wheelQuantities[1]->text(), "100 GG");
    EXPECT_TRUE(w->wheelPrizes[7]->gameObject()->activeSelf());
}

TEST_F(RouletteWheelTest, BulbsChaseWhileTurningFlashOnTheStopAndGoBackToRegular) {
    RouletteLights* rim = wheel->wheelLights[0].Get();
    RouletteLights* needle = wheel->needleLights.Get();
    auto intensity = [](RouletteLights* strip) { return strip->_lights[0]->GetInteger("intensity"); };
    run.RunFor(1);
    EXPECT_EQ(rim->Requested(), RouletteLights::Pattern::Regular);
    wheel->SpinTo(2);
    EXPECT_EQ(rim->Requested(), RouletteLights::Pattern::Spin);
    EXPECT_EQ(intensity(rim), 2);
    // The chase runs along the strip: over half a second several bulbs have been lit in turn.
    std::set<int> seenLit;
    // Lit bulbs are gathered over many frames because one frame cannot tell a moving light from a
    // fixed one.
    for (int frame = 0; frame < 30; ++frame) {
        run.Step();
        for (int i = 0; i < static_cast<int>(rim->_lights.size()); ++i)
            if (rim->_lights[static_cast<std::size_t>(i)]->GetCurrentAnimatorStateInfo(0).IsTag("on"))
                seenLit.insert(i);
    }
    EXPECT_GE(seenLit.size(), 3u);
    StepUntilStopped();
    EXPECT_EQ(needle->Requested(), RouletteLights::Pattern::PingPong);
    EXPECT_EQ(intensity(rim), 1);
    // The animators need a few frames to reach their new state after the stop changes the pattern.
    run.Steps(3);
    int on = 0;
    for (auto& bulb : rim->_lights)
        if (bulb->GetCurrentAnimatorStateInfo(0).IsTag("on")) ++on;
    EXPECT_EQ(on, static_cast<int>(rim->_lights.size()));
    run.RunFor(3.1);
    EXPECT_EQ(rim->Requested(), RouletteLights::Pattern::Regular);
    EXPECT_EQ(needle->Requested(), RouletteLights::Pattern::Regular);
    EXPECT_EQ(intensity(needle), 1);
}

TEST_F(RouletteWheelTest, PingPongStepsTurnAtBothEnds) {
    RouletteLights* needle = wheel->needleLights.Get();  // three bulbs
    ASSERT_EQ(needle->_lights.size(), 3u);
    std::vector<int> walk = {1};
    // The same bulb 1 is followed first by 0 and later by 2, so the strip has to remember its
    // direction between calls; the position passed in is not enough.
    for (int i = 0; i < 6; ++i) walk.push_back(needle->PingPongNext(walk.back()));
    EXPECT_EQ(walk, (std::vector<int>{1, 0, 1, 2, 1, 0, 1}));
}

}  // namespace
