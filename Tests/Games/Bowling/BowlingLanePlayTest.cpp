/*
 * Plays the complete lane scene on a manual clock and checks how the state machine, input, pins,
 * rounds and recorder work together. Start brings the scene to the first waiting ball; a test then
 * releases it directly or flicks it with injected pointer events and steps frames until the state
 * it wants is current. KnockWhenRolling lays chosen pins in the pit, so that scores do not depend
 * on where the ball goes. Pointer events take effect in later frames, which is why presses and
 * lifts are followed by steps. The last test plays a whole match twice and demands identical
 * results.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics3D/Physics.h"
#include "Engine/Physics3D/Rigidbody.h"
#include "Engine/UI/Camera.h"
#include "Games/Bowling/BowlingKit.h"
#include "Games/Bowling/BowlingRoundsProgress.h"
#include "Games/Bowling/GameEvents.h"
#include "Games/Bowling/GameManager.h"
#include "Games/Bowling/GameStateMachine.h"
#include "Games/Bowling/GameStates.h"
#include "Games/Bowling/InputManager.h"
#include "Games/Bowling/Lane.h"
#include "Games/Bowling/LaneMath.h"
#include "Games/Bowling/Recorder.h"
#include "Games/Bowling/SceneLinker.h"
#include "Games/Bowling/Scenes/BowlingScenes.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Tests/Games/Kits/RecordingPlatform.h"
#include "Tests/Support/FrameRunner.h"

using namespace Bowling;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// One frame per fixed step, so that every frame's pointer movement is one step's.
constexpr double STEP = 0.02;
// The limit for one wait: 3000 frames of 0.02 seconds are 60 simulated seconds. A state that does
// not come makes StepUntil return false instead of looping on.
constexpr int BALL_FRAMES = 3000;

// Keeps a pin turning about its own axis: still standing, never at rest. Set again after the
// step too, as the pin's flat foot brakes the turn within a step.
struct Rocker : Engine::Behaviour {
    void FixedUpdate() override { Rock(); }
    void Update() override { Rock(); }
    void Rock() {
        // Pins without a body are skipped, and so are kinematic ones, whose movement is not left
        // to the physics.
        if (auto* body = GetComponent<Engine::Rigidbody>(); body && !body->isKinematic()) {
            // A reset pin rests asleep until touched.
            body->WakeUp();
            // Turning about the vertical leaves the pin upright, so the motion keeps it from
            // resting without tipping it over.
            body->SetAngularVelocity({0, 3, 0});
        }
    }
};

// The whole lane scene on the manual clock, against a recording platform.
class BowlingLanePlay : public ::testing::Test {
protected:
    void SetUp() override {
        // The adapter and the random source outlive a test, so they are reset before the scene is
        // built; otherwise an earlier test could influence this one.
        Kits::VedErireAdapter::ResetForTests();
        VEDErire::ZuvRandom::ResetForTests();
        platform = std::make_shared<Tests::RecordingPlatform>();
        Kits::VedErireAdapter::SetPlatformForTests(platform);
        runner = std::make_unique<Tests::FrameRunner>();
        // The pointer positions in the tests are pixels of this screen: 540 is the middle of its
        // width and 1800 lies close to its top at 1920.
        Engine::Screen::SetResolution(1080, 1920);
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the runner goes while the adapter is still in place, then the
        // shared state is cleared.
        runner.reset();
        Kits::VedErireAdapter::ResetForTests();
        VEDErire::ZuvRandom::ResetForTests();
    }

    // The scene, its home screen gone and its presentation tapped away: the first ball waits.
    void Start() {
        lane = BuildBowlingLane({});
        Step();
        // Reads the next tag, not the current one, because a requested state becomes current at a
        // later update of the machine.
        ASSERT_EQ(machine().GetNextStateTag(), GameStateTag::HOME_SCREEN);
        Bowling::VedErireAdapter::HomeScreenRemoved();
        Step();
        ASSERT_EQ(machine().GetCurrentStateTag(), GameStateTag::PRESENTATION);
        Tap();
        ASSERT_TRUE(StepUntil(GameStateTag::LAUNCHING));
    }

    // Usable once BuildBowlingLane has filled `lane`; before that there is no manager to follow.
    GameStateMachine& machine() { return *lane.manager->gameStateMachine; }
    void Step(int frames = 1) { runner->Steps(frames, STEP); }
    // Waits for the state to be current, so a request that is merely pending does not end the
    // wait. Callers must check the returned value.
    bool StepUntil(GameStateTag tag, int frames = BALL_FRAMES) {
        return runner->StepUntil([&] { return machine().GetCurrentStateTag() == tag; }, frames, STEP);
    }
    // Just queues the event. Nothing reacts to it until frames are stepped.
    void Pointer(Engine::PointerEvent::Kind kind, Vector2 at) {
        Engine::PointerEvent event;
        event.kind = kind;
        event.position = at;
        Engine::Input::InjectPointer(event);
    }
    // A tap away from the ball, at the top of the screen.
    void Tap() {
        // Press and lift go into separate frames, so that the scene sees a held pointer in
        // between.
        Pointer(Engine::PointerEvent::Kind::Down, {540, 1800});
        Step();
        Pointer(Engine::PointerEvent::Kind::Up, {540, 1800});
        Step();
    }
    // Converts with the camera as it stands at this moment. A position computed before a camera
    // change no longer hits the same spot.
    Vector2 OnScreen(Vector3 world) {
        const Vector3 p = lane.camera->ProjectToScreen(world);
        return {p.x, p.y};
    }
    // Grabs the ball, swings it back, and flicks it up with dx and dy pixels a step. The physics
    // step runs before the frame's input: a press or a lift is seen a frame later.
    void Flick(float dx, float dy) {
        // The camera cuts to the throw after the frame's scripts: grab the ball where it is seen.
        Step(2);
        Vector2 at = OnScreen(lane.ball->transform()->position());
        Pointer(Engine::PointerEvent::Kind::Down, at);
        Step(2);
        // Asserted here because a press that missed the ball would make the moves below aim the
        // lane instead of throwing.
        ASSERT_EQ(lane.input->state(), InputState::THROWING);
        // The swing goes 90 pixels down in six steps before the flick turns upward.
        for (int i = 0; i < 6; ++i) {
            at.y -= 15;
            Pointer(Engine::PointerEvent::Kind::Move, at);
            Step();
        }
        // The ball may leave the hand during the upward moves, which ends THROWING and the loop.
        // Sixty steps bound a flick that does not release it.
        for (int i = 0; i < 60 && lane.input->state() == InputState::THROWING; ++i) {
            at = at + Vector2{dx, dy};
            Pointer(Engine::PointerEvent::Kind::Move, at);
            Step();
        }
        // Sent even if the ball has already gone, so that no pointer stays pressed into the next
        // throw.
        Pointer(Engine::PointerEvent::Kind::Up, at);
        Step(2);
    }
    // Once the ball rolls, these pins lie in the pit, side by side along the lane.
    void KnockWhenRolling(std::vector<int> indices) {
        // The pins are moved after the ball has started rolling, so they go down as part of this
        // ball and not before it.
        ASSERT_TRUE(StepUntil(GameStateTag::BALL_ROLLING));
        float x = -0.9f;
        for (int i : indices) {
            Engine::GameObject* pin = lane.pins[static_cast<std::size_t>(i)];
            // The offset is added before use: the first pin lies at x -0.73 and a tenth would lie
            // at 0.8.
            pin->transform()->SetPosition({x += 0.17f, -0.43f, 4.6f});
            pin->transform()->SetRotation(Engine::Quaternion::AngleAxis(90, {1, 0, 0}));
        }
    }
    bool AtSpot(int i) {
        const Vector3 p = lane.pins[static_cast<std::size_t>(i)]->transform()->position();
        // Compares with the linked spot and leaves 0.01 of slack, since a placed pin may settle
        // slightly.
        return Vector3::Distance(p, lane.linker->BowlPins[static_cast<std::size_t>(i)]->position()) < 0.01f;
    }

    std::shared_ptr<Tests::RecordingPlatform> platform;
    // Held by pointer so that a test can end one run and begin another with TearDown and SetUp.
    std::unique_ptr<Tests::FrameRunner> runner;
    // Refers to the scene built last. After a rebuild it must be assigned again before a helper
    // uses it.
    BowlingLane lane;
};

TEST_F(BowlingLanePlay, PresentationEndsOnATapOrAfterThirteenSecondsOutsideTheTutorial) {
    struct Case {
        bool tutorial;
        bool tap;
        double wait;
        GameStateTag after;
    };
    // The waits of 12.9 and 13.1 seconds bracket the limit. At 13.1 the expected state is already
    // LAUNCHING, because PRE_LAUNCH passes within those last frames. The tutorial waits for a tap
    // however long it takes, here 30 seconds.
    const Case cases[] = {
        {false, true, 0, GameStateTag::PRE_LAUNCH},
        {true, true, 0, GameStateTag::PRE_LAUNCH},
        {false, false, 12.9, GameStateTag::PRESENTATION},
        {false, false, 13.1, GameStateTag::LAUNCHING},
        {true, false, 30, GameStateTag::PRESENTATION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tutorial << " " << c.tap << " " << c.wait);
        // gtest runs SetUp once per test, so the fixture is recycled by hand to give each case a
        // fresh scene and clock.
        TearDown();
        SetUp();
        BowlingLaneOptions options;
        options.tutorial = c.tutorial;
        lane = BuildBowlingLane(options);
        Step();
        Bowling::VedErireAdapter::HomeScreenRemoved();
        Step();
        ASSERT_EQ(machine().GetCurrentStateTag(), GameStateTag::PRESENTATION);
        if (c.tap) {
            // Pressed in the presentation's first frame: it ends at the next.
            Pointer(Engine::PointerEvent::Kind::Down, {540, 1800});
            Step();
            // After one frame the change is requested but not yet made; the next frame makes
            // PRE_LAUNCH current.
            EXPECT_EQ(machine().GetNextStateTag(), GameStateTag::PRE_LAUNCH);
            Step();
            EXPECT_EQ(machine().GetCurrentStateTag(), c.after);
            Pointer(Engine::PointerEvent::Kind::Up, {540, 1800});
            continue;
        }
        runner->RunFor(c.wait, STEP);
        EXPECT_EQ(machine().GetCurrentStateTag(), c.after);
    }
}

TEST_F(BowlingLanePlay, StrikeStartsANewFrameWithAFullRack) {
    Start();
    // Bypasses the pointer. The aim does not matter, as the pins are laid down by hand.
    lane.input->ReleaseBall();
    KnockWhenRolling({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    ASSERT_TRUE(StepUntil(GameStateTag::LAUNCH_REPLAY));
    EXPECT_TRUE(lane.rounds->GetRound(0)->IsStrike());
    // A strike leaves no second ball, so the turn is already back at 0 when the replay begins.
    EXPECT_EQ(lane.manager->turn, 0u);
    ASSERT_TRUE(StepUntil(GameStateTag::LAUNCHING));
    // GetCurrentRound counts from one while GetRound takes an index from zero: after the strike in
    // round 0 the current one is 2.
    EXPECT_EQ(lane.rounds->GetCurrentRound(), 2);
    EXPECT_TRUE(lane.manager->fallenBowlsIndicesAtTurnStart.empty());
    Step();
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(lane.pins[static_cast<std::size_t>(i)]->activeSelf()) << i;
        EXPECT_TRUE(AtSpot(i)) << i;
    }
    EXPECT_EQ(lane.input->state(), InputState::NONE);
    // The waiting ball is kinematic, so gravity and collisions leave it where the input holds it.
    EXPECT_TRUE(lane.ball->GetComponent<Engine::Rigidbody>()->isKinematic());
}

TEST_F(BowlingLanePlay, NineDownLeaveTheLastPinAloneForTheSecondBall) {
    Start();
    lane.input->ReleaseBall();
    KnockWhenRolling({0, 1, 2, 3, 4, 5, 6, 7, 8});
    // Passing through POST_LAUNCH first proves that the ball was finished before the second one is
    // awaited.
    ASSERT_TRUE(StepUntil(GameStateTag::POST_LAUNCH));
    ASSERT_TRUE(StepUntil(GameStateTag::LAUNCHING));
    EXPECT_EQ(lane.rounds->GetRound(0)->firstThrow, 9);
    EXPECT_EQ(lane.manager->turn, 1u);
    EXPECT_EQ(lane.manager->fallenBowlsIndicesAtTurnStart, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    // Fallen pins are switched off rather than left lying, and they must not come back before the
    // frame is over.
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(lane.pins[static_cast<std::size_t>(i)]->activeSelf()) << i;
    EXPECT_TRUE(lane.pins[9]->activeSelf());
    EXPECT_TRUE(AtSpot(9));

    lane.input->ReleaseBall();
    KnockWhenRolling({9});
    ASSERT_TRUE(StepUntil(GameStateTag::LAUNCH_REPLAY));
    // The second count holds just the newly fallen pin, 1 and not 10. Together with the first 9 it
    // makes the spare.
    EXPECT_EQ(lane.rounds->GetRound(0)->secondThrow, 1);
    EXPECT_TRUE(lane.rounds->GetRound(0)->IsSpare());
    EXPECT_EQ(lane.manager->turn, 0u);
    // The replay shows the second ball with the nine hidden again.
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(lane.pins[static_cast<std::size_t>(i)]->activeSelf()) << i;
}

TEST_F(BowlingLanePlay, PinsStillRockingSixSecondsAfterTheEndAreCountedAtTheMark) {
    Start();
    lane.pins[6]->AddComponent<Rocker>();
    float reachedAt = -1;
    // Keeps the time of the first report, so that a repeated event could not move the start of the
    // six seconds.
    const auto id = GameEvents::BallReachedEndOfLane().Add([&] {
        if (reachedAt < 0) reachedAt = Engine::Time::time();
    });
    lane.input->ReleaseBall();
    KnockWhenRolling({0, 1, 2});
    ASSERT_TRUE(StepUntil(GameStateTag::POST_LAUNCH));
    // The handler refers to a local variable of this test, so it is removed before that variable
    // goes out of scope.
    GameEvents::BallReachedEndOfLane().Remove(id);
    ASSERT_GE(reachedAt, 0);
    // Two frames, 0.04 seconds, of tolerance cover the gap between the event, the state change and
    // this reading.
    EXPECT_NEAR(Engine::Time::time() - reachedAt, 6, 2 * STEP);
    EXPECT_NEAR(lane.manager->replayDurationAfterBallReachedEnd, 6, 2 * STEP);
    Step();
    ASSERT_NE(lane.rounds->GetRound(0), nullptr);
    // At least three, because the rolling ball may knock down further pins besides the three laid
    // in the pit.
    EXPECT_GE(lane.rounds->GetRound(0)->firstThrow, 3);
}

TEST_F(BowlingLanePlay, ReplayPlaysTheRollBackWithThePhysicsOffThenHandsBack) {
    Start();
    lane.input->ReleaseBall();
    ASSERT_TRUE(StepUntil(GameStateTag::LAUNCH_REPLAY));
    EXPECT_GT(lane.recorder->GetRecordDuration(), 1);
    EXPECT_EQ(lane.recorder->state(), RecorderState::REPLAYING);
    // With the simulation off and the bodies kinematic, the recorded poses are not disturbed by
    // gravity or contacts.
    EXPECT_FALSE(Engine::Physics::autoSimulation());
    for (Engine::GameObject* pin : lane.pins) EXPECT_TRUE(pin->GetComponent<Engine::Rigidbody>()->isKinematic());
    // The ball comes down the lane again.
    float furthest = -100;
    while (machine().GetCurrentStateTag() == GameStateTag::LAUNCH_REPLAY) {
        furthest = std::max(furthest, lane.ball->transform()->position().z);
        Step();
    }
    // The furthest point is compared, not the last one, which shows that the replay carried the
    // ball past the end mark at some moment.
    EXPECT_GT(furthest, GameState_LaunchReplay::REACHED_END_Z);
    // Leaving the replay must restore the simulation, the recorder and the time scale, or the next
    // ball would roll in a changed world.
    EXPECT_TRUE(Engine::Physics::autoSimulation());
    EXPECT_EQ(lane.recorder->state(), RecorderState::IDLE);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1);
    ASSERT_TRUE(StepUntil(GameStateTag::LAUNCHING));
}

TEST_F(BowlingLanePlay, TapSkipsTheReplay) {
    Start();
    lane.input->ReleaseBall();
    ASSERT_TRUE(StepUntil(GameStateTag::LAUNCH_REPLAY));
    // Lets the replay run a little, so the tap interrupts it under way and not in its first frame.
    Step(3);
    Tap();
    EXPECT_NE(machine().GetCurrentStateTag(), GameStateTag::LAUNCH_REPLAY);
    // Ten frames are 0.2 seconds, a tight limit that a replay running to its end would miss.
    ASSERT_TRUE(StepUntil(GameStateTag::LAUNCHING, 10));
}

TEST_F(BowlingLanePlay, AimDragsAreClampedAndASlowLiftThrowsNothing) {
    Start();
    // Slide right in the position area, far past the limit.
    Vector2 at = OnScreen({0.3f, 0, lane.input->transform()->position().z - 0.9f});
    Pointer(Engine::PointerEvent::Kind::Down, at);
    Step(2);
    ASSERT_EQ(lane.input->state(), InputState::ADJUSTING_POSITION);
    for (int i = 0; i < 20; ++i) {
        at.x += 2;
        Pointer(Engine::PointerEvent::Kind::Move, at);
        Step();
    }
    Pointer(Engine::PointerEvent::Kind::Up, at);
    Step(2);
    // The drag ends exactly on the limit, on the positive side because the pointer moved right.
    EXPECT_FLOAT_EQ(lane.input->transform()->position().x, lane.input->maxHorizontalDistance);

    // Turn in the yaw area past 40 degrees.
    lane.input->Reset();
    // Where the press lands selects the drag: 0.9 behind the input's position slides it, 2.5 ahead
    // of it turns it.
    at = OnScreen({0.2f, 0, lane.input->transform()->position().z + 2.5f});
    Pointer(Engine::PointerEvent::Kind::Down, at);
    Step(2);
    ASSERT_EQ(lane.input->state(), InputState::ADJUSTING_YAW);
    // A quarter degree a step at full speed: 200 steps would turn 50.
    for (int i = 0; i < 200; ++i) {
        at.x += 3;
        Pointer(Engine::PointerEvent::Kind::Move, at);
        Step();
    }
    Pointer(Engine::PointerEvent::Kind::Up, at);
    Step(2);
    const Vector3 forward = LaneMath::Forward(lane.input->transform()->rotation());
    // The magnitude is compared, since the limit is what matters here and not the sign that a
    // rightward drag produces.
    EXPECT_NEAR(std::fabs(LaneMath::SignedAngle(forward, {0, 0, 1}, {0, 1, 0})), 40, 0.3f);

    // Grab, then lift slowly: 9 pixels in the last step.
    lane.input->Reset();
    Step();
    at = OnScreen(lane.ball->transform()->position());
    Pointer(Engine::PointerEvent::Kind::Down, at);
    Step(2);
    ASSERT_EQ(lane.input->state(), InputState::THROWING);
    for (int i = 0; i < 4; ++i) {
        // The pointer goes down 9 pixels twice and then up 9 twice, so it is lifted where it began
        // while still moving upward slowly.
        at.y -= 9 * (i < 2 ? 1 : -1);
        Pointer(Engine::PointerEvent::Kind::Move, at);
        Step();
    }
    Pointer(Engine::PointerEvent::Kind::Up, at);
    Step(2);
    EXPECT_EQ(lane.input->state(), InputState::NONE);
    EXPECT_EQ(machine().GetCurrentStateTag(), GameStateTag::LAUNCHING);
    // After the refused throw the ball must be back at the input's position, ready to be grabbed
    // again.
    EXPECT_LT(Vector3::Distance(lane.ball->transform()->position(), lane.input->transform()->position()), 1e-4f);
}

TEST_F(BowlingLanePlay, TouchOnTheBallWithLaunchingOffFallsToTheAreaBehind) {
    Start();
    // With launching off, a press on the ball must still start one of the aiming drags. Which one
    // is left open, hence the two inequalities.
    lane.input->EnableLaunch(false);
    const Vector2 at = OnScreen(lane.ball->transform()->position());
    Pointer(Engine::PointerEvent::Kind::Down, at);
    Step(2);
    EXPECT_NE(lane.input->state(), InputState::THROWING);
    EXPECT_NE(lane.input->state(), InputState::NONE);
    Pointer(Engine::PointerEvent::Kind::Up, at);
    Step();
}

// Pins' poses after every ball, and the frames' counts, of a match played by flicks.
struct MatchTrace {
    // Positions are kept as the bits of their floats, so the two runs are compared exactly and not
    // within a tolerance.
    std::vector<std::uint32_t> poses;
    std::vector<int32_t> counts;
    // Stays -1 for an unfinished match, a value that the range check in the test rejects.
    int32_t points = -1;
    bool complete = false;
};

// A free function cannot reach the fixture's protected helpers, so the test passes them in as
// callables.
MatchTrace PlayFlickedMatch(BowlingLanePlay& test, const std::function<void(float, float)>& flick,
                            const std::function<bool(GameStateTag)>& until, const std::function<void()>& tap,
                            const BowlingLane& lane) {
    MatchTrace trace;
    // Eleven sideways and four upward speeds share no common factor, so no pair repeats within 21
    // balls. Ball 5, for example, flies with dx 1 and dy 27.
    const float dxs[] = {0, 3, -2, 6, -5, 1, 0, -1, 4, 2, -3};
    // The longest match has 21 balls: two in each of nine frames and three in the tenth. Strikes
    // end the loop earlier through IsGameComplete.
    for (int ball = 0; ball < 21; ++ball) {
        // A timeout leaves the loop with `complete` still to be read, so the test fails on that
        // flag.
        if (!until(GameStateTag::LAUNCHING)) break;
        flick(dxs[ball % 11], 24 + static_cast<float>(ball % 4) * 3);
        if (!until(GameStateTag::LAUNCH_REPLAY)) break;
        for (Engine::GameObject* pin : lane.pins) {
            // Read as soon as the replay state is current, and before the tap that skips it.
            const Vector3 p = pin->GetComponent<Engine::Rigidbody>()->position();
            for (float v : {p.x, p.y, p.z}) trace.poses.push_back(std::bit_cast<std::uint32_t>(v));
        }
        tap();
        if (lane.rounds->IsGameComplete()) break;
    }
    (void)test;
    for (int i = 0; i < 12; ++i)
        if (const BowlingRound* round = lane.rounds->GetRound(i)) {
            // Both counts are stored even if the second ball was not thrown, which keeps two
            // entries per frame.
            trace.counts.push_back(round->firstThrow);
            trace.counts.push_back(round->secondThrow);
        }
    trace.complete = lane.rounds->IsGameComplete();
    // The points are worked out for a finished match and left at -1 otherwise.
    trace.points = trace.complete ? lane.rounds->FinishGameAndCalculatePoints() : -1;
    return trace;
}

TEST_F(BowlingLanePlay, SeededMatchPlayedByFlicksReachesTheTenthFrameTheSameTwice) {
    MatchTrace runs[2];
    for (MatchTrace& run : runs) {
        // Both runs start from a reset random source and a new scene; anything carried over from
        // the first would spoil the comparison.
        TearDown();
        SetUp();
        Start();
        run = PlayFlickedMatch(
            *this, [this](float dx, float dy) { Flick(dx, dy); },
            [this](GameStateTag tag) { return StepUntil(tag); }, [this] { Tap(); }, lane);
        EXPECT_TRUE(run.complete);
        ASSERT_TRUE(StepUntil(GameStateTag::GAME_FINISHED, 400));
        EXPECT_FALSE(lane.input->enabled());
        // SetUp makes a new platform for each run, so one request means that a single seed served
        // the whole match.
        EXPECT_EQ(platform->seedRequests, 1);
    }
    EXPECT_GE(runs[0].counts.size(), 20u);
    EXPECT_GE(runs[0].points, 0);
    EXPECT_LE(runs[0].points, 300);
    // Equal vectors must also be equally long, so a run that needed another ball would be noticed
    // too.
    EXPECT_EQ(runs[0].poses, runs[1].poses);
    EXPECT_EQ(runs[0].counts, runs[1].counts);
    EXPECT_EQ(runs[0].points, runs[1].points);
    // Flicks down the lane knock pins.
    int32_t knocked = 0;
    // Negative counts are left out of the sum, so a mark for a ball that was not thrown cannot
    // lower it.
    for (int32_t c : runs[0].counts) knocked += c > 0 ? c : 0;
    EXPECT_GT(knocked, 0);
}

}  // namespace
