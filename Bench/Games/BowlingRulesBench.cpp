/*
 * Times a whole bowling match on the game's rule classes, driven by a fixed list of pin counts
 * instead of a player. The round keeper, golden pin spawner, manager and match clock are created
 * in a fresh application and linked by hand. Each ball then places or clears golden pins, hits
 * those of the current round, reports its count and refreshes the score cells. The final total
 * comes from the match report, while building and destroying the application stay outside the
 * measured time.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Games/Bowling/BowlingKit.h"
#include "Games/Bowling/BowlingRoundsProgress.h"
#include "Games/Bowling/GameManager.h"
#include "Games/Bowling/GoldenBowl.h"
#include "Games/Bowling/GoldenBowlSpawner.h"
#include "Games/Bowling/MatchResult.h"
#include "Games/Bowling/TimeManager.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Tests/Games/Kits/RecordingPlatform.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

// A varied game of ten frames: strikes, spares, open frames and a tenth frame with two bonus balls.
constexpr std::array<int, 17> BALLS{10, 7, 2, 9, 1, 10, 10, 8, 1, 6, 4, 10, 3, 5, 10, 10, 10};

// One seeded platform match of the rules with the pin counts given, headless: the draws, each
// ball's golden pins (the golden ones knocked by the ball), its count, the ten score-bar cells
// refreshed after every ball, then the results popup with the final score.
void BM_BowlingRulesMatch(benchmark::State& state) {
    Engine::Debug::SetConsoleEcho(false);
    Engine::Debug::SetEnabled(false);
    int points = 0, balls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Kits::VedErireAdapter::ResetForTests();
        VEDErire::ZuvRandom::ResetForTests();
        auto platform = std::make_shared<Tests::RecordingPlatform>();
        Kits::VedErireAdapter::SetPlatformForTests(platform);
        auto clock = std::make_shared<Engine::ManualClock>();
        auto app = std::make_unique<Engine::Application>(clock);
        state.ResumeTiming();

        auto* manager = Engine::GameObject::Create("GameManager")->AddComponent<Bowling::GameManager>();
        auto* rounds =
            Engine::GameObject::Create("RoundsProgress")->AddComponent<Bowling::BowlingRoundsProgress>();
        Engine::GameObject* area = Engine::GameObject::Create("GoldenBowlSpawner");
        auto* spawner = area->AddComponent<Bowling::GoldenBowlSpawner>();
        spawner->minXPos = -0.4f, spawner->maxXPos = 0.4f, spawner->minZPos = 15, spawner->maxZPos = 16;
        spawner->goldenBowl = Engine::Template(
            "GoldenBowl", [](Engine::GameObject& pin) { pin.AddComponent<Bowling::GoldenBowl>(); });
        spawner->roundsProgress = rounds;
        rounds->goldenBowlSpawner = spawner;
        manager->roundsProgress = rounds;
        manager->goldenBowlSpawner = spawner;
        auto* matchClock = Engine::GameObject::Create("Clock")->AddComponent<Bowling::TimeManager>();
        // The manual clock moves only here, so a frame lasts 1/60 s of game time whatever the
        // host's speed. With one frame before the balls and two for each, 17 balls take 35 frames,
        // about 0.58 s.
        const auto step = [&] {
            clock->Advance(FRAME);
            app->Step();
        };
        step();
        Bowling::VedErireAdapter::HomeScreenRemoved();
        std::vector<Bowling::RunningTotalReport> cells(Bowling::BowlingRoundsProgress::sc_totalGameRounds);
        bool secondBall = false;
        for (int pins : BALLS) {
            if (secondBall)
                rounds->RemoveGoldenBowls();
            else
                rounds->CreateGoldenBowl();
            if (!balls) matchClock->Init();
            step();
            for (const auto& golden : rounds->CurrentRound().goldenBowl) {
                golden->GetComponent<Bowling::GoldenBowl>()->OnCollisionEnter("Ball", 4);
                golden->transform()->Translate({0, 0, 0.5f});
            }
            step();
            // Read before the count is reported, since that can change the round's state. A first
            // ball of 7 makes the next one a second ball, which clears the golden pins; a 10
            // leaves secondBall false, so the next ball creates new ones.
            const bool wasFirst = !rounds->CurrentRound().HasFirstThrowBeenLaunched();
            rounds->OnUserFinishedLaunch(pins);
            secondBall = wasFirst && pins < 10;
            // A strike or spare takes its bonus from later balls, so the cells of earlier rounds
            // can still change and are refreshed too.
            for (int i = 0; i < static_cast<int>(cells.size()); ++i)
                cells[static_cast<std::size_t>(i)].Refresh(rounds->GetAccumulatedPointsForRound(i));
            ++balls;
            if (rounds->IsGameComplete()) break;
        }
        points += Bowling::MatchReport::ResultsPopupOpened().total;

        state.PauseTiming();
        // Destroyed by hand while timing is paused; left to the end of the loop body, the teardown
        // would be measured.
        app.reset();
        state.ResumeTiming();
    }
    // Both sums run over all iterations and are divided by their number here, so matches of 17
    // balls show 17 however often they repeat.
    state.counters["points"] = benchmark::Counter(points, benchmark::Counter::kAvgIterations);
    state.counters["balls"] = benchmark::Counter(balls, benchmark::Counter::kAvgIterations);
    Kits::VedErireAdapter::ResetForTests();
}
BENCHMARK(BM_BowlingRulesMatch)->Unit(benchmark::kMillisecond);

}  // namespace
