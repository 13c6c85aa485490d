// The pool scene played by pointer: the aim by tap and drag, the force slider, the spin selector,
// the pause menu, the sounds of a shot, and seeded matches of several shots.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Code/UI/GamePausePopUp.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventData.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Text.h"
#include "Games/Pool/PEGameHud.h"
#include "Games/Pool/PEPocketLabels.h"
#include "Games/Pool/PESoundManager.h"
#include "Games/Pool/PoolHome.h"
#include "Games/Pool/Settings/PEGameSettings.h"
#include "Tests/Games/Pool/PoolSceneFixture.h"

namespace Tests {
namespace {

float Degrees(Engine::Vector2 d) {
    return std::atan2(-d.x, d.y) * 57.29578f;
}

// How many times a named effect started playing.
int Plays(const std::string& effect) {
    const Pool::PESoundManager* sounds = Pool::PESoundManager::instance();
    const Pool::Sound* sound = sounds ? sounds->Find(effect) : nullptr;
    if (!sound || !sound->source) return 0;
    int n = 0;
    for (const auto& call : sound->source->calls())
        if (call.what == "Play") ++n;
    return n;
}

TEST_F(PoolSceneTest, ATapAimsAtThePointItLandsOnInsideTheRingToo) {
    Open();
    const Engine::Vector3 cue = CueBall();
    // Far up the table, to a side, and closer than the too-close ring.
    const Engine::Vector3 points[] = {{2, 3, 0}, {-3, -1, 0}, {3.5f, -5, 0}, {cue.x + 0.3f, cue.y + 0.4f, 0}};
    for (const Engine::Vector3& p : points) {
        TapAt(p);
        const Engine::Vector2 d{p.x - cue.x, p.y - cue.y};
        EXPECT_NEAR(aim().angle(), Degrees(d), 0.5f) << p.x << "," << p.y;
        EXPECT_TRUE(aim().visible());
    }
}

TEST_F(PoolSceneTest, ADragTurnsTheAimOnlyOnceThePointerIsOutsideTheRing) {
    Open();
    const Engine::Vector3 cue = CueBall();
    TapAt({cue.x, cue.y + 5, 0});
    // Held inside the ring past the tap's time: the aim holds still.
    driver->Press(Screen({cue.x + 0.2f, cue.y + 0.2f, 0}));
    for (int i = 0; i < 15; ++i) driver->Move(Screen({cue.x + 0.2f, cue.y + 0.3f, 0}));
    const float held = aim().angle();
    EXPECT_NEAR(held, Degrees({0.2f, 0.3f}), 0.5f);
    // Out of the ring, around to the left: the aim turns the same way.
    for (int i = 0; i <= 10; ++i) {
        const float a = 0.2f + 0.12f * i;
        driver->Move(Screen({cue.x + 3 * std::cos(a + 1.2f), cue.y + 3 * std::sin(a + 1.2f), 0}));
    }
    const float turned = aim().angle();
    driver->Release(Screen({cue.x + 3 * std::cos(2.4f), cue.y + 3 * std::sin(2.4f), 0}));
    EXPECT_GT(turned, held + 5);
    EXPECT_EQ(play().shotCount(), 0);
}

TEST_F(PoolSceneTest, TheForceSliderFiresAtForceTimesPullAboveTheLeastPull) {
    struct Case {
        float pull;
        bool fires;
    } cases[] = {{0.0f, false}, {0.03f, false}, {0.05f, false}, {0.06f, true}, {0.5f, true}, {1.0f, true}};
    for (const Case& c : cases) {
        if (runner) Engine::Time::SetTimeScale(1);
        driver.reset();
        runner.reset();
        Open();
        Pool::PECueForce& force = *scene.cueForce;
        Engine::PointerEventData data(nullptr);
        force.OnPointerDown(data);
        EXPECT_FALSE(aim().enable);
        scene.slider->SetValue(c.pull);
        // The stick draws back with the pull (a slider left at 0 has nothing to tell it).
        if (c.pull > 0) {
            EXPECT_FLOAT_EQ(scene.table.cue->value(), c.pull);
        }
        force.OnPointerUp(data);
        ASSERT_TRUE(runner->StepUntil([&] { return play().shotCount() > 0 || aim().enable; }, 120)) << c.pull;
        if (c.fires) {
            EXPECT_EQ(play().shotCount(), 1) << c.pull;
            EXPECT_NEAR(play()._currBall->body()->velocity().Magnitude(), 1.2f * force.force * c.pull, 0.02f)
                << c.pull;
        } else {
            EXPECT_EQ(play().shotCount(), 0) << c.pull;
            EXPECT_TRUE(aim().enable) << c.pull;
            EXPECT_TRUE(play().ReadyForShot()) << c.pull;
        }
    }
}

TEST_F(PoolSceneTest, AFullPullByPointerFiresAlongTheAimAndHidesTheSlider) {
    Open();
    TapAt({0, 3, 0});
    const Engine::Vector2 dir = aim().GetDirection();
    Pull(1.0f);
    ASSERT_TRUE(runner->StepUntil([&] { return play().shotCount() == 1; }, 120));
    const Engine::Vector2 v = play()._currBall->body()->velocity();
    EXPECT_NEAR(v.Magnitude(), 1.2f * scene.cueForce->force, 0.3f);
    EXPECT_NEAR((v.x * dir.x + v.y * dir.y) / v.Magnitude(), 1, 1e-3f);
    runner->RunFor(0.5);
    EXPECT_FALSE(scene.cueForce->_canvasGroup->blocksRaycasts());
    EXPECT_EQ(Plays("hit_1"), 1);
    // Back once the shot is resolved.
    ASSERT_TRUE(WaitReady());
    runner->RunFor(0.5);
    EXPECT_NEAR(scene.cueForce->_canvasGroup->alpha(), 1, 1e-3f);
}

TEST_F(PoolSceneTest, TheSpinSelectorMovesItsMarkersAndTheShotSpinsTheCueBall) {
    Open();
    driver->Click(scene.spinButton->gameObject());
    ASSERT_TRUE(play().cogePos);
    EXPECT_FALSE(play().controlsShown());
    EXPECT_FALSE(aim().visible() && play().controlsShown());
    // The spin and cue group is put away under the large picture.
    ASSERT_EQ(play().paloGiro.Get(), scene.spinButton->gameObject());
    EXPECT_FALSE(play().paloGiro->activeSelf());
    // Dragged to the right on the large picture, and let go there.
    const Engine::Vector3 rest = play().circuloRojoRest;
    driver->Drag(Screen(rest), Screen(rest + Engine::Vector3{1.5f, -0.6f, 0}), 6);
    EXPECT_NEAR(play().circuloRojo.x, rest.x + 1.5f, 0.05f);
    EXPECT_NEAR(play().circuloRojoMini.x - play().circuloRojoMiniRest.x, 1.5f / 6, 0.02f);
    // A press outside the picture leaves the marker where it is.
    driver->Drag(Screen({3.5f, 6, 0}), Screen({3.6f, 6, 0}), 3);
    EXPECT_NEAR(play().circuloRojo.x, rest.x + 1.5f, 0.05f);
    // Closed, the marker keeps its place until the shot.
    const Engine::Vector3 set = play().circuloRojo;
    driver->Click(scene.spinClose->gameObject());
    EXPECT_FALSE(play().cogePos);
    EXPECT_TRUE(play().controlsShown());
    EXPECT_TRUE(play().paloGiro->activeSelf());
    EXPECT_EQ(play().circuloRojo, set);
    Pull(0.7f);
    ASSERT_TRUE(runner->StepUntil([&] { return play().shotCount() == 1; }, 120));
    EXPECT_GT(play()._currBall->body()->angularVelocity(), 0);
    EXPECT_EQ(play().circuloRojo, rest);
}

TEST_F(PoolSceneTest, PauseStopsTheClockAndTimeAndResumeRestartsThem) {
    // Continued before the first shot the recording stays as it is; after it, it resumes.
    for (bool afterFirstShot : {false, true}) {
        if (runner) Engine::Time::SetTimeScale(1);
        driver.reset();
        runner.reset();
        paused = resumed = 0;
        Open();
        if (afterFirstShot) {
            TapAt({3.5f, -4, 0});
            Pull(0.3f);
            ASSERT_TRUE(runner->StepUntil([&] { return play().gameStarted; }, 120));
            runner->RunFor(1);
        }
        driver->Click(scene.pauseButton->gameObject());
        const float before = play().timer;
        EXPECT_EQ(paused, 1);
        EXPECT_EQ(Engine::Time::timeScale(), 0);
        EXPECT_TRUE(aim().pause);
        EXPECT_TRUE(play().tiempoParado);
        runner->RunFor(2);
        EXPECT_EQ(play().timer, before);
        driver->Click(scene.popup->_resumeMatchButton->gameObject());
        EXPECT_EQ(Engine::Time::timeScale(), 1);
        EXPECT_FALSE(aim().pause);
        runner->RunFor(0.5);
        EXPECT_EQ(resumed, afterFirstShot ? 1 : 0);
        if (afterFirstShot)
            EXPECT_LT(play().timer, before);
        else
            EXPECT_EQ(play().timer, before);
    }
}

TEST_F(PoolSceneTest, EndingTheMatchFromThePauseIsALoss) {
    Open();
    driver->Click(scene.pauseButton->gameObject());
    // The button clicks as it is pressed.
    EXPECT_EQ(Plays("click"), 1);
    scene.menu->OnConfirmLeavingGameButtonPressed();
    runner->Steps(2);
    ASSERT_EQ(ends, std::vector<bool>{false});
    EXPECT_EQ(Engine::Time::timeScale(), 1);
    EXPECT_TRUE(play().gameOver());
}

TEST_F(PoolSceneTest, AShotSoundsItsStrikeItsCushionsBallsAndPocket) {
    Open();
    auto shoot = [this](Engine::Vector3 at, int shot) {
        TapAt(at);
        Pull(1.0f);
        ASSERT_TRUE(runner->StepUntil([&] { return play().shotCount() == shot; }, 120));
        ASSERT_TRUE(WaitReady());
    };
    // Sideways into the cushion: the strike and the cushion.
    shoot({-3, CueBall().y, 0}, 1);
    EXPECT_EQ(Plays("hit_1"), 1);
    EXPECT_GT(Plays("board_hit_0"), 0);
    // Into the rack: balls click on their own sources.
    shoot(Ball1(), 2);
    EXPECT_EQ(Plays("hit_1"), 2);
    int clicks = 0;
    for (const auto& ball : scene.table.balls->InstantiateBalls())
        if (ball && ball->_audioSource) clicks += static_cast<int>(ball->_audioSource->calls().size());
    EXPECT_GT(clicks, 0);
    // A ball dropped into a pocket.
    const int pockets = Plays("pocket_2");
    Pool::PEBall* ball = nullptr;
    for (const auto& b : scene.table.balls->InstantiateBalls())
        if (b && !b->leaving()) ball = b.Get();
    ASSERT_NE(ball, nullptr);
    ball->transform()->SetPosition(scene.table.pockets[0]->transform()->position());
    runner->Steps(2);
    EXPECT_EQ(Plays("pocket_2"), pockets + 1);
}

TEST_F(PoolSceneTest, WithTheSoundSwitchOffTheNamedEffectsAreSilent) {
    Open();
    Pool::PEGameSettings::instance()->SetSound(false);
    TapAt({-3, CueBall().y, 0});
    Pull(1.0f);
    ASSERT_TRUE(runner->StepUntil([&] { return play().shotCount() == 1; }, 120));
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Plays("hit_1"), 0);
    EXPECT_EQ(Plays("board_hit_0"), 0);
    Pool::PEGameSettings::instance()->SetSound(true);
}

// A seeded match played by pointer: each shot taps at the rack's first ball left, pulls and lets
// go; the positions and score it ends with.
struct Played {
    std::vector<Engine::Vector3> balls;
    std::vector<float> angles;
    int64_t score = 0;
    int shots = 0;
};

class PoolScenePlayTest : public PoolSceneTest {
protected:
    Played PlayMatch(int shots) {
        Played played;
        Open();
        for (int i = 0; i < shots && !play().gameOver(); ++i) {
            Pool::PEBall* target = nullptr;
            for (const auto& b : scene.table.balls->InstantiateBalls())
                if (b && !b->leaving()) {
                    target = b.Get();
                    break;
                }
            if (!target) break;
            TapAt(target->transform()->position());
            Pull(0.85f);
            runner->StepUntil([&] { return play().shotCount() == i + 1; }, 120);
            if (!WaitReady()) break;
            played.angles.push_back(aim().angle());
        }
        for (const auto& b : scene.table.balls->InstantiateBalls())
            if (b) played.balls.push_back(b->transform()->position());
        played.score = scene.table.hud->score();
        played.shots = play().shotCount();
        return played;
    }
};

TEST_F(PoolScenePlayTest, ASeededMatchPlayedByPointerGoesShotByShotAndRepeatsExactly) {
    const Played first = PlayMatch(4);
    EXPECT_EQ(first.shots, 4);
    EXPECT_TRUE(play().gameStarted);
    EXPECT_LT(play().timer, Pool::PEGamePlay::tiempoJuego);
    EXPECT_EQ(platform->runningScores.size(), play().ballNumbers().size());
    if (runner) Engine::Time::SetTimeScale(1);
    driver.reset();
    runner.reset();
    VEDErire::ZuvRandom::ResetForTests();
    const Played second = PlayMatch(4);
    EXPECT_EQ(second.shots, first.shots);
    EXPECT_EQ(second.angles, first.angles);
    EXPECT_EQ(second.balls, first.balls);
    EXPECT_EQ(second.score, first.score);
}

}  // namespace
}  // namespace Tests

namespace Tests {
namespace {

float Alpha(const Engine::Ref<Engine::Graphic>& g) {
    return g ? g->color().a : -1;
}

TEST_F(PoolSceneTest, EachLostCueBallIsCrossedOutOnTheLivesIndicatorAndAnnounced) {
    Open();
    Pool::PEGameHud& hud = *scene.table.hud;
    // The opening shot is never charged; each later miss costs the cue ball in play.
    auto miss = [this](int shot) {
        TapAt({-3, CueBall().y, 0});
        Pull(0.2f);
        ASSERT_TRUE(runner->StepUntil([&] { return play().shotCount() == shot; }, 120));
        ASSERT_TRUE(WaitReady());
        runner->RunFor(1.2);
    };
    miss(1);
    EXPECT_EQ(Alpha(hud.tachadaInicial), 0);
    miss(2);
    EXPECT_NEAR(Alpha(hud.tachadaInicial), 1, 1e-3f);
    EXPECT_NEAR(Alpha(hud.verdeInicial), 0, 1e-3f);
    EXPECT_NEAR(Alpha(hud.rayada1), 1, 1e-3f);
    EXPECT_NEAR(hud.ballAnuncios->color().a, 1, 1e-3f);
    EXPECT_EQ(hud.ballAnuncios->text(), "Cue ball lost");
    miss(3);
    EXPECT_NEAR(Alpha(hud.tachada1), 1, 1e-3f);
    EXPECT_NEAR(Alpha(hud.rayada2), 1, 1e-3f);
    // The third loses the match: no spare is left to bring in.
    TapAt({-3, CueBall().y, 0});
    Pull(0.2f);
    ASSERT_TRUE(runner->StepUntil([&] { return play().gameOver(); }, 1200));
    EXPECT_EQ(ends, std::vector<bool>{false});
    EXPECT_EQ(Alpha(hud.rayada2), 0);
}

TEST_F(PoolSceneTest, TheHomeScreensPlayButtonUncoversTheTableOnce) {
    Kits::MatchPlatform::SetPlatformForTests(nullptr);
    Open({true});
    ASSERT_TRUE(scene.home);
    EXPECT_TRUE(scene.home->gameObject()->activeInHierarchy());
    driver->Click(UiDriver::Find("Canvas/Home/PlayButton"));
    EXPECT_FALSE(scene.home->gameObject()->activeInHierarchy());
    EXPECT_TRUE(scene.home->isOpening);
    // No match: the table waits for its first shot, and nothing goes to a platform.
    EXPECT_FALSE(play().gameStarted);
    EXPECT_EQ(play().timer, Pool::PEGamePlay::tiempoJuego);
}

}  // namespace
}  // namespace Tests

namespace Tests {
namespace {

TEST_F(PoolSceneTest, ThePauseDuringTheEightBallSequenceShowsThePopupAndLetsTheSequenceRun) {
    Open();
    scene.table.labels->Gira(nullptr);
    runner->Step();
    ASSERT_TRUE(scene.table.labels->isBola8Running());
    driver->Click(scene.pauseButton->gameObject());
    EXPECT_TRUE(scene.popup->gameObject()->activeInHierarchy());
    EXPECT_EQ(Engine::Time::timeScale(), 1);
    EXPECT_FALSE(scene.menu->enable());
    // The three steps end and the clock runs again.
    ASSERT_TRUE(runner->StepUntil([&] { return !scene.table.labels->isBola8Running(); }, 600));
    EXPECT_FALSE(play().tiempoParado);
}

}  // namespace
}  // namespace Tests
