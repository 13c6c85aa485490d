/*
 * Checks the playing of a match from the outside: aiming, volleys and their roll-back, rows
 * reaching the limit, the clock, the pause, the closing popup and the sound settings. The tests
 * build a seeded scene, start it through the driver, and then either play whole volleys or call
 * the presenters and the state object directly to reach a moment that is hard to hit by play.
 * Results are read from the views, the current state and the platform recorder. Tests that end
 * under the popup put the time scale back, because it is static and outlives the scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Code/UI/GamePausePopUp.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/LineRenderer.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Text.h"
#include "Games/BrickBreaker/Play/Balls.h"
#include "Games/BrickBreaker/Play/Bricks.h"
#include "Games/BrickBreaker/Play/Shooter.h"
#include "Games/BrickBreaker/Screens/Screens.h"
#include "Games/BrickBreaker/ZuvConnection.h"
#include "Tests/Games/BrickBreaker/BrickBreakerFixture.h"
#include "Tests/Games/Kits/RecorderLog.h"

namespace {

using BrickBreaker::State;

class BrickBreakerPlayTest : public Tests::BrickBreakerTest {
protected:
    template <class T>
    static T* Find() {
        return Engine::FindObjectOfType<T>();
    }
    BrickBreaker::StateData* States() { return driver.Scene().states; }
    std::string TimeText() { return Find<BrickBreaker::HudView>()->timeTxt->text(); }
    // The world x of a point of the screen's width.
    float WorldX(float viewport) {
        // The viewport value is a share of the width, so 0.02 on a screen 1080 pixels wide is
        // pixel 21.6, converted from there to world units.
        const Engine::Camera* camera = driver.Scene().camera;
        return camera->ScreenToWorldPoint({viewport * static_cast<float>(camera->pixelWidth()), 0, 0}).x;
    }
};

TEST_F(BrickBreakerPlayTest, TheAimTakesPullsWithinTheAngleAndHelpsNearTheSideWalls) {
    Build();
    ASSERT_TRUE(driver.Start());
    auto* shooter = Find<BrickBreaker::ShooterPresenter>();
    auto* line = shooter->View()->_lineRenderer.Get();
    const float band = WorldX(0.02f);
    struct Case {
        const char* what;
        Engine::Vector3 from, to;
        bool fires;
        Engine::Vector3 direction;
    };
    // The drag of (0.1, -2) points back along about (-0.05, 0.99875) once normalised. Near the
    // wall the sideways part is expected to be 0.1 instead of 0.05, and normalising again gives
    // about 0.0996, so the shot leaves the wall at nearly twice the plain slant.
    const float slant = 0.1f / std::hypot(0.1f, 0.99875f);
    // A pull fires the opposite way: (-1, -2) gives (1, 2) over the root of 5. A drag upwards is
    // the exception and still fires straight up. The short drag of (0.2, -0.4) is about 0.45 long
    // and so stays under the half unit, while (-2, -0.2) is long enough but only some 6 degrees
    // off the horizontal.
    const std::vector<Case> cases = {
        {"a drag under half a unit", {0, -2, 0}, {0.2f, -2.4f, 0}, false, {}},
        {"pulled straight down", {0, -2, 0}, {0, -4, 0}, true, {0, 1, 0}},
        {"dragged up", {0, -2, 0}, {0, 1, 0}, true, {0, 1, 0}},
        {"pulled back and to the left",
         {0, -2, 0},
         {-1, -4, 0},
         true,
         {1 / std::sqrt(5.f), 2 / std::sqrt(5.f), 0}},
        {"too flat", {0, -2, 0}, {-2, -2.2f, 0}, false, {}},
        {"back where it began", {0, -2, 0}, {0, -2, 0}, false, {}},
        {"near the left wall, nearly upright", {band, -2, 0}, {band + 0.01f, -4, 0}, true, {0, 1, 0}},
        {"near the left wall, a little slanted",
         {band, -2, 0},
         {band + 0.1f, -4, 0},
         true,
         {-slant, std::sqrt(1 - slant * slant), 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A case that fires leaves the state in Shoot, so each one is put back to waiting before
        // the next drag.
        States()->ChangeState(State::WaitShoot);
        ASSERT_TRUE(shooter->AllowedShoot());
        shooter->StartDrag(c.from);
        shooter->ContinueDrag({(c.from.x + c.to.x) / 2, (c.from.y + c.to.y) / 2, 0});
        shooter->ContinueDrag(c.to);
        // Read before the release, which sets this point back to zero.
        const Engine::Vector3 tip = line->GetPosition(1);
        shooter->EndDrag();
        EXPECT_EQ(State() == State::Shoot, c.fires);
        if (c.fires) {
            const Engine::Vector3 d = driver.Scene().game->ShootDirection();
            EXPECT_NEAR(d.x, c.direction.x, 1e-4);
            EXPECT_NEAR(d.y, c.direction.y, 1e-4);
            // The line showed the aim, as long as the drag up to 3.5.
            EXPECT_NEAR(std::hypot(tip.x, tip.y),
                        std::min(std::hypot(c.to.x - c.from.x, c.to.y - c.from.y), 3.5f), 1e-3);
        }
        // A drag that is too short draws no line, whereas one that is too flat does draw it, in
        // the wrong-aim colour.
        if (std::string(c.what) == "a drag under half a unit") {
            EXPECT_EQ(tip.x * tip.x + tip.y * tip.y, 0);
        }
        if (std::string(c.what) == "too flat") {
            EXPECT_EQ(line->startColor(), shooter->View()->_wrongLineColor);
        }
        // The line collapses after every release.
        EXPECT_EQ(line->GetPosition(1).x, 0);
        EXPECT_EQ(line->GetPosition(1).y, 0);
    }
}

TEST_F(BrickBreakerPlayTest, TheVolleyGrowsByOneAndTheTurnEndsAtTheFirstRollBackAfterTheLastLanding) {
    Build();
    ASSERT_TRUE(driver.Start());
    auto* spawner = Find<BrickBreaker::BallSpawnerPresenter>();
    auto* game = driver.Scene().game;
    // The launch point starts at the spawner; a one-ball volley ends as the ball lands.
    EXPECT_NEAR(game->FirstFinishedBallPosition().y, BrickBreaker::Field::FLOOR, 1e-4);
    EXPECT_NEAR(game->FirstFinishedBallPosition().x, 0, 1e-4);
    ASSERT_TRUE(driver.Play({0.2f, 1, 0}));
    EXPECT_EQ(spawner->BallsAmount(), 2);
    ASSERT_TRUE(driver.Play({-0.2f, 1, 0}));
    ASSERT_EQ(spawner->BallsAmount(), 3);
    // A volley of three, held once all three are out, then brought down by hand.
    game->SetShootDirection({0, 1, 0});
    States()->ShootBall();
    run.RunFor(0.4);
    ASSERT_EQ(State(), State::CheckCollision);
    ASSERT_EQ(spawner->Balls().size(), 3u);
    // The first ball reported sets the next launch point, here x = 2. The second then has 5 units
    // to roll, from -3, and the third has 2, from 4, so the ball that landed last is home before
    // the one that landed in the middle.
    const float landings[] = {2, -3, 4};
    for (int i = 0; i < 3; ++i) {
        BrickBreaker::BallItem* ball = spawner->Balls()[static_cast<std::size_t>(i)].Get();
        // Physics goes off before the ball is moved, so that it stays where it is put.
        ball->DisablePhysics();
        ball->transform()->SetPosition({landings[i], BrickBreaker::Field::FLOOR, 0});
    }
    for (int i = 0; i < 3; ++i) spawner->OnFinishedBall(spawner->Balls()[static_cast<std::size_t>(i)].Get());
    EXPECT_NEAR(game->FirstFinishedBallPosition().x, 2, 1e-4);
    // The three landings have already raised the amount for the next volley to 4, but the state
    // does not change until a roll-back has ended.
    EXPECT_EQ(State(), State::CheckCollision);
    EXPECT_EQ(spawner->BallsAmount(), 4);
    // The last ball's roll-back (2 units) ends first: the turn ends then, the other still rolls.
    ASSERT_TRUE(driver.StepUntilState(State::WaitShoot, 20));
    EXPECT_TRUE(spawner->Balls()[1]->IsShown());
    EXPECT_FALSE(spawner->Balls()[2]->IsShown());
    EXPECT_EQ(spawner->View()->_amountBallsTxt->text(), "4");
    // Aiming starts from the new launch point.
    auto* line = Find<BrickBreaker::ShooterPresenter>()->View()->_lineRenderer.Get();
    EXPECT_NEAR(line->transform()->position().x, 2, 1e-4);
}

TEST_F(BrickBreakerPlayTest, ARowStillHoldingBricksBelowTheLimitEndsTheMatchAnEmptyOneDoesNot) {
    Build();
    ASSERT_TRUE(driver.Start());
    ASSERT_TRUE(driver.Play({0.1f, 1, 0}));
    auto* view = Find<BrickBreaker::BricksPresenter>()->View();
    ASSERT_EQ(view->Rows().size(), 2u);
    // Gives the slide that followed the volley time to finish before the rows are moved by hand.
    run.RunFor(0.5);
    BrickBreaker::BricksRow* first = view->Rows()[0].Get();
    BrickBreaker::BricksRow* second = view->Rows()[1].Get();
    // Emptied and put just above the limit: its step down crosses it and the match goes on.
    for (const auto& brick : first->_bricks) brick->gameObject()->SetActive(false);
    // This is 0.2 above the limit of -9.3, so a single step down is enough to cross it.
    first->transform()->SetPosition({0, -9.1f, 0});
    view->MoveDownBricksRows();
    run.RunFor(0.5);
    EXPECT_LT(first->transform()->position().y, -9.3f);
    EXPECT_EQ(State(), State::WaitShoot);
    // One with bricks crosses it: game over during the slide.
    second->transform()->SetPosition({0, -9.1f, 0});
    second->MoveDown();
    run.RunFor(0.5);
    EXPECT_EQ(State(), State::GameOver);
    EXPECT_NEAR(BrickBreaker::GameData::LIMIT_POSITION_Y, -9.3f, 1e-6);
}

TEST_F(BrickBreakerPlayTest, TheClockStartsAtTheFirstShotAndPausesWithThePauseRefusedWhileFiring) {
    Tests::RecorderLog recorder;
    Build();
    ASSERT_TRUE(driver.Start());
    auto* hud = Find<BrickBreaker::HudPresenter>();
    // A pause before the first shot pauses nothing yet begun on the clock.
    hud->ClickedPause();
    ASSERT_EQ(State(), State::Pause);
    EXPECT_EQ(Engine::Time::timeScale(), 0);
    Find<BrickBreaker::PausePresenter>()->ClickedResume();
    // Resuming is not immediate: the state stays in Pause until the next frame has run, hence the
    // single step before the next check.
    EXPECT_EQ(State(), State::Pause);
    run.Step();
    EXPECT_EQ(State(), State::WaitFirstShoot);
    run.RunFor(3);
    EXPECT_EQ(TimeText(), "5:00");
    EXPECT_FALSE(driver.Scene().timers->IsPlayTimerInitialized());
    // The first shot: the pause is refused while the volley is fired.
    driver.Scene().game->SetShootDirection({0, 1, 0});
    States()->ShootBall();
    hud->ClickedPause();
    EXPECT_EQ(State(), State::Shoot);
    run.Step();
    ASSERT_EQ(State(), State::CheckCollision);
    // Two seconds and a little more have gone, which leaves just under 298 seconds. The text still
    // reads 4:58, so a second that has begun counts as a whole one.
    run.RunFor(2.05);
    EXPECT_EQ(TimeText(), "4:58");
    // Paused in flight and back to it with the balls still out.
    hud->ClickedPause();
    ASSERT_EQ(State(), State::Pause);
    // Frames go on running for five seconds here, yet the text must not move while the game is
    // paused.
    run.RunFor(5);
    EXPECT_EQ(TimeText(), "4:58");
    Find<BrickBreaker::PausePresenter>()->ClickedResume();
    run.Step();
    EXPECT_EQ(State(), State::CheckCollision);
    ASSERT_TRUE(driver.StepUntilState(State::WaitShoot, 600));
    // Pause was clicked three times but is recorded twice, since the click during firing was
    // refused. The first pause has no matching resume, because the clock had not begun; the begin
    // comes with the first shot, and the last pair belongs to the pause in flight.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"pause", "begin", "pause", "resume"}));
}

TEST_F(BrickBreakerPlayTest, TheClockEndsTheMatchAtFiveMinutesRedFromHalfAMinuteLeft) {
    Build();
    ASSERT_TRUE(driver.Start());
    ASSERT_TRUE(driver.Play({0, 1, 0}));
    auto* view = Find<BrickBreaker::HudView>();
    // The rows are kept from the bottom: only the clock ends this match.
    auto* bricks = Find<BrickBreaker::BricksPresenter>();
    bricks->gameObject()->SetActive(false);
    std::vector<std::pair<std::string, bool>> seen;
    // Each pass is one second, and the volley above has already used part of the five minutes, so
    // 300 passes are enough to reach zero. A new volley goes up whenever the last one is back. The
    // three times picked out lie just before the colour change, at it, and at the end.
    for (int second = 0; second < 300 && State() != State::GameOver; ++second) {
        run.RunFor(1);
        if (State() == State::WaitShoot) {
            driver.Scene().game->SetShootDirection({0, 1, 0});
            States()->ShootBall();
        }
        const std::string text = TimeText();
        if (text == "0:31" || text == "0:30" || text == "0:01")
            seen.push_back({text, view->timeTxt->color() == Engine::Color{1, 0, 0, 1}});
    }
    EXPECT_EQ(State(), State::GameOver);
    EXPECT_EQ(TimeText(), "0:00");
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front(), (std::pair<std::string, bool>{"0:31", false}));
    EXPECT_TRUE(seen.back().second);
}

TEST_F(BrickBreakerPlayTest, TheGameOverPopupSendsTheFinalScoreAndItsButtonEndsTheMatchOnce) {
    Build();
    ASSERT_TRUE(driver.Start());
    ASSERT_TRUE(driver.Play({0.15f, 1, 0}));
    const int score = driver.Scene().game->TotalScore();
    Find<BrickBreaker::HudPresenter>()->ClickedPause();
    Find<BrickBreaker::PausePresenter>()->ClickedHome();
    ASSERT_EQ(State(), State::GameOver);
    // Time stays stopped under the popup; the score is sent as it opens.
    EXPECT_EQ(Engine::Time::timeScale(), 0);
    EXPECT_EQ(platform->finalScores, std::vector<float>{static_cast<float>(score)});
    EXPECT_TRUE(platform->gameEnds.empty());
    auto* popup = Find<BrickBreaker::GameOverPresenter>();
    EXPECT_EQ(popup->View()->_finalScoreValueTxt->text(), std::to_string(score));
    // Three taps must still leave one entry among the recorded ends.
    for (int tap = 0; tap < 3; ++tap) popup->SendScore();
    EXPECT_EQ(platform->gameEnds, std::vector<float>{static_cast<float>(score)});
    // The scale is still 0 from the popup and would stay so for whatever runs next.
    Engine::Time::SetTimeScale(1);
}

TEST_F(BrickBreakerPlayTest, AStandAloneMatchReadsTestAndReachesNothingOfThePlatform) {
    // Both flags are cleared before Build, so that the scene finds no platform from its first
    // moment.
    platform->present = false;
    platform->zuvGame = false;
    Build();
    ASSERT_TRUE(driver.Start());
    // The aim moves from x = 0.3 down to -0.3 in steps of 0.12 until a point is scored. Without a
    // point, the empty list of running scores below would prove nothing.
    for (int volley = 0; volley < 6 && driver.Scene().game->TotalScore() == 0; ++volley)
        ASSERT_TRUE(driver.Play({0.3f - 0.12f * static_cast<float>(volley), 1, 0}));
    EXPECT_EQ(Find<BrickBreaker::HudView>()->scoreTitleTxt->text(), "TEST");
    Find<BrickBreaker::HudPresenter>()->ClickedPause();
    Find<BrickBreaker::PausePresenter>()->ClickedHome();
    Find<BrickBreaker::GameOverPresenter>()->SendScore();
    EXPECT_GT(driver.Scene().game->TotalScore(), 0);
    EXPECT_TRUE(platform->runningScores.empty());
    EXPECT_TRUE(platform->finalScores.empty());
    EXPECT_TRUE(platform->gameEnds.empty());
    EXPECT_EQ(platform->seedRequests, 0);
    Engine::Time::SetTimeScale(1);
}

TEST_F(BrickBreakerPlayTest, EveryMatchStartsAtItsOwnVolumesWithTheTrackItsFirstDrawPicked) {
    // Values left by an earlier session are put in place before the build. The match must replace
    // 0.45 with its own 0.1 and turn the music back on, and leave the key without the prefix at
    // 0.9.
    Engine::Preferences::SetFloat("BrickBreaker.musicVolume", 0.45f);
    Engine::Preferences::DeleteKey("BrickBreaker.musicOn");
    // The shared keys stay another game's.
    Engine::Preferences::SetFloat("musicVolume", 0.9f);
    Build(777);
    run.Step();
    auto* audio = driver.Scene().audio;
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat(audio->MusicVolumeKey(), 0), 0.1f);
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat(audio->SoundsVolumeKey(), 0), 0.3f);
    EXPECT_EQ(Engine::Preferences::GetInt("BrickBreaker.musicOn", 0), 1);
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("musicVolume", 0), 0.9f);
    // The track was the seed's first draw: the first row's draws come after it.
    ASSERT_TRUE(driver.Start());
    // Seeding again disturbs the shared generator, so it waits until the match has started. The
    // first draw, 0 or 1, is the index of the track that should be playing.
    VEDErire::ZuvRandom::InitState(777);
    const int track = VEDErire::ZuvRandom::Range(0, 2);
    EXPECT_EQ(audio->_musicSource->clip, audio->_musicTracks[static_cast<std::size_t>(track)]);
}

}  // namespace
