/*
 * Checks the bingo background in a built scene: its colour comes from the match and repeats for a
 * second player, and its shake steps fire at their configured seconds left. Elapsed seconds are
 * sent over the bus by hand, so the test need not wait out a match.
 */
#include <gtest/gtest.h>

#include "Code/Core/Dispatcher.h"
#include "Engine/Native/Haptics.h"
#include "Engine/UI/Image.h"
#include "Games/Bingo/EventConstants.h"
#include "Games/Bingo/MatchFrame.h"
#include "Tests/Games/Bingo/BingoSceneFixture.h"

namespace {

class BackgroundTest : public Tests::BingoSceneTest {};

TEST_F(BackgroundTest, TheBackgroundIsTheMatchsOwnDrawAndTheSameForTwoPlayersOfIt) {
    Engine::Color first{};
    // The scene is built afresh for each client; the first pass stores the colour and the second
    // compares with it.
    for (int client = 0; client < 2; ++client) {
        Build();
        runner.Step();
        auto* view = Engine::FindObjectOfType<Bingo::BingoBackgroundView>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->_background->color(), scene.game->Getbackground());
        if (client == 0)
            first = view->_background->color();
        else
            EXPECT_EQ(view->_background->color(), first);
    }
}

TEST_F(BackgroundTest, AShakeStepFiresAtItsSecondsLeftWithItsHaptic) {
    Build();
    auto* view = Engine::FindObjectOfType<Bingo::BackgroundVibrationView>();
    ASSERT_NE(view, nullptr);
    // The first value is the seconds left at which a step fires. The second step has no haptic, so
    // it must shake in silence.
    view->_vibrationConfigurations = {{10, 0.5f, 30, 20, Bingo::VibrationType::Pop},
                                      {5, 0.5f, 30, 20, Bingo::VibrationType::None}};
    Play();
    runner.Step();
    const int duration = static_cast<int>(scene.timers->DurationPlayTime());
    // Cleared once, before the loop, so the haptic counts add up: the last case still expects 1,
    // from the step before it.
    Engine::Haptics::ClearRecorded();
    const Engine::Vector3 rest = view->Background()->localPosition();
    struct Case {
        int elapsed;
        std::size_t haptics;
        bool shakes;
    };
    // The bus carries elapsed seconds, so ten left is the duration minus 10. Eleven left matches
    // no step.
    for (const Case& c : {Case{duration - 11, 0, false}, Case{duration - 10, 1, true}, Case{duration - 5, 1, true}}) {
        scene.main->Bus()->Invoke<int>(Bingo::EventConstants::SECOND_ELAPSED, c.elapsed);
        runner.RunFor(0.1);
        std::size_t pops = 0;
        for (const Engine::Haptics::Event& e : Engine::Haptics::recorded())
            pops += e.kind == Engine::Haptics::Event::Kind::Impact && e.impact == Engine::HapticImpact::Medium;
        EXPECT_EQ(pops, c.haptics) << c.elapsed;
        EXPECT_EQ(view->Background()->localPosition() != rest, c.shakes) << c.elapsed;
        // The first 0.1 seconds look into the half-second shake; 0.6 more is past its end, when
        // the background must be exactly back at rest.
        runner.RunFor(0.6);
        EXPECT_EQ(view->Background()->localPosition(), rest);
    }
}

}  // namespace
