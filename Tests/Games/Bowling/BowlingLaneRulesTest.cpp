/*
 * Checks the lane's rules as calculations on small tables of inputs and expected results, without
 * building the scene. They cover oil, curl and gutter push, fallen pins and crash sounds, throw
 * strength and swing, state changes, replay playback and the announcements over it. In most tests
 * a case starts from fresh values and can be moved or removed freely. The state machine test and
 * the overlay test carry state from one step to the next, so their order is part of what they
 * check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Physics3D/Physics.h"
#include "Games/Bowling/BowlingRoundsProgress.h"
#include "Games/Bowling/GameStateMachine.h"
#include "Games/Bowling/GameStates.h"
#include "Games/Bowling/InputManager.h"
#include "Games/Bowling/Lane.h"
#include "Games/Bowling/LaneMath.h"
#include "Games/Bowling/Recorder.h"
#include "Games/Bowling/ReplayScreen.h"
#include "Tests/Support/FrameRunner.h"

using namespace Bowling;
using Engine::Quaternion;
using Engine::Vector3;

namespace {

TEST(BowlingLaneOil, FactorGripAndCurlFollowTheOil) {
    struct Case {
        float oil, factor, curl;
    };
    // The factor is (oil - 20) / 80 held between 0 and 1, so 30 gives 10 / 80 = 0.125. The curl
    // falls from 15 to 5 with it: 15 - 10 * 0.125 = 13.75.
    const Case cases[] = {{10, 0, 15}, {20, 0, 15}, {30, 0.125f, 13.75f}, {60, 0.5f, 10}, {100, 1, 5}, {130, 1, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oil);
        EXPECT_FLOAT_EQ(OilFactor(c.oil), c.factor);
        Engine::PhysicMaterial dry, oiled, lane;
        dry.dynamicFriction = 0.4f, dry.staticFriction = 0.5f, dry.bounciness = 0.2f;
        oiled.dynamicFriction = 0.0f, oiled.staticFriction = 0.1f, oiled.bounciness = 0.6f;
        SetLaneGrip(lane, dry, oiled, c.oil);
        // Each property is blended separately from dry to oiled. At 60 oil the factor is 0.5:
        // dynamic friction becomes 0.2, static friction 0.3 and bounciness 0.4.
        EXPECT_FLOAT_EQ(lane.dynamicFriction, 0.4f - 0.4f * c.factor);
        EXPECT_FLOAT_EQ(lane.staticFriction, 0.5f - 0.4f * c.factor);
        EXPECT_FLOAT_EQ(lane.bounciness, 0.2f + 0.4f * c.factor);
        CurlEffect curl;
        const Vector3 force = curl.Force({0, 0.05f, 0}, {0, 0, 5}, {0, 2, 0}, c.oil);
        // Read after Force, because the oil passed to that call decides the strength.
        EXPECT_FLOAT_EQ(curl.maxCurlForce, c.curl);
        // The sideways force is the strength times the vertical spin: with 60 oil and a spin of 2
        // it is 10 * 2 = 20.
        EXPECT_FLOAT_EQ(force.x, c.curl * 2);
    }
}

TEST(BowlingLaneOil, CurlActsOnlyOnTheLaneWithSpinAboutTheVertical) {
    struct Case {
        const char* what;
        Vector3 position, velocity, spin;
        float x;
    };
    // ballRadius 0.108: the curl holds up to a centre 0.064 high.
    const Case cases[] = {
        {"spin to the right", {0, 0.06f, 0}, {0, 0, 5}, {0, 1, 0}, 10},
        {"spin to the left", {0, 0.06f, 0}, {0, 0, 5}, {0, -0.5f, 0}, -5},
        {"spin about the lane axis only", {0, 0.06f, 0}, {0, 0, 5}, {0, 0, 30}, 0},
        {"in the air", {0, 0.07f, 0}, {0, 0, 5}, {0, 1, 0}, 0},
        {"at rest", {0, 0.06f, 0}, {0, 0, 0}, {0, 1, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CurlEffect curl;
        // At 60 oil the strength is 10, so a spin of -0.5 pushes with -5. The sign of the spin
        // chooses the side.
        EXPECT_FLOAT_EQ(curl.Force(c.position, c.velocity, c.spin, 60).x, c.x);
    }
}

TEST(BowlingLaneOil, PushTowardTheGutterGrowsWithTheDistanceFromTheCentre) {
    LaneCurvatureEffect push;
    // A lane 1 wide has its edges at 0.5 from the centre, which makes the positions below easy to
    // read as fractions.
    push.laneWidth = 1;
    push.ballRadius = 0.1f;
    struct Case {
        Vector3 position, velocity;
        float x;
    };
    // Outside the dead zone the push is proportional to the distance: 0.075 at the edge and half
    // of that, 0.0375, at 0.25. It points outward, so it is negative on the left.
    const Case cases[] = {
        {{0.05f, 0.05f, 0}, {0, 0, 5}, 0},           // the dead zone
        {{0.25f, 0.05f, 0}, {0, 0, 5}, 0.0375f},     // half way to the edge
        {{-0.5f, 0.05f, 0}, {0, 0, 5}, -0.075f},     // at the left edge
        {{0.25f, 0.11f, 0}, {0, 0, 5}, 0},           // in the air
        {{0.25f, 0.05f, 0}, {0, 0, 0}, 0},           // at rest
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(push.Force(c.position, c.velocity).x, c.x) << c.position.x;
}

TEST(BowlingLanePins, PinDownTestTiltSlideAndLift) {
    const Vector3 spot{0.3f, 0, 1};
    struct Case {
        const char* what;
        Vector3 position;
        float tiltDegrees;
        bool down;
    };
    // Tilt, slide and lift are varied one at a time, with a value on either side of each limit,
    // because any one of them is enough to count the pin as down.
    const Case cases[] = {
        {"standing", spot, 0, false},
        {"leaning 20 degrees in place", spot, 20, true},
        {"leaning 15 degrees", spot, 15, false},
        {"slid 0.25", spot + Vector3{0.25f, 0, 0}, 0, false},
        {"slid 0.31", spot + Vector3{0, 0, 0.31f}, 0, true},
        {"lifted 0.03", spot + Vector3{0, 0.03f, 0}, 0, true},
        {"lifted 0.01", spot + Vector3{0, 0.01f, 0}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The test for a fallen pin takes the pin's up direction, not an angle, so the tilt is
        // first turned into a vector.
        const Vector3 up = LaneMath::Up(Quaternion::AngleAxis(c.tiltDegrees, {1, 0, 0}));
        EXPECT_EQ(HasBowlFallen(c.position, up, spot), c.down);
    }
}

TEST(BowlingLanePins, CrashSoundCountsTheStandingPinsOfTheStruckGroup) {
    struct Case {
        // Numbered from one, unlike the indices in `down`: pin 2 is index 1.
        int32_t pin;
        std::vector<int32_t> down;  // indices down at the start of the ball
        int32_t standing;
        NativeBowlingSound sound;
    };
    // Pin 2 heads a group of six, itself included. With indices 3 and 6 down, four remain. Pins of
    // the back row such as 7 and 10 have an empty group and do not count even themselves.
    const Case cases[] = {
        {1, {}, 10, NativeBowlingSound::BallWithLotsOfBowls},
        {1, {0, 1, 2}, 7, NativeBowlingSound::BallWith5To7Bowls},
        {2, {3, 6}, 4, NativeBowlingSound::BallWith2To5Bowls},
        {3, {}, 6, NativeBowlingSound::BallWith5To7Bowls},
        {4, {6, 7}, 1, NativeBowlingSound::BallWith0To2Bowls},
        {5, {}, 3, NativeBowlingSound::BallWith2To5Bowls},
        {6, {8}, 2, NativeBowlingSound::BallWith2To5Bowls},
        {7, {}, 0, NativeBowlingSound::BallWith0To2Bowls},
        {10, {}, 0, NativeBowlingSound::BallWith0To2Bowls},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pin);
        EXPECT_EQ(StandingInCrashGroup(c.pin, c.down), c.standing);
        // The names of the sounds overlap at their limits, and the table settles one: two standing
        // pins already choose BallWith2To5Bowls.
        EXPECT_EQ(CrashSound(c.standing), c.sound);
    }
    // The number may have two digits and may be followed by other text. A name without one gives
    // 0, which is no pin's number.
    EXPECT_EQ(PinNumber("Bowl_10"), 10);
    EXPECT_EQ(PinNumber("Bowl_3 (clone)"), 3);
    EXPECT_EQ(PinNumber("CentralLaneFloor"), 0);
}

TEST(BowlingThrow, SpeedTorqueAndAlignment) {
    InputManager input;
    struct Speed {
        float dy, speed;
    };
    // The speed rises evenly from 5 at 10 pixels to 10 at 30 and is held outside that range: 20
    // pixels are half way and give 7.5.
    for (const Speed& c : {Speed{9, 5}, Speed{10, 5}, Speed{20, 7.5f}, Speed{30, 10}, Speed{45, 10}})
        EXPECT_FLOAT_EQ(input.ThrowSpeed(c.dy), c.speed) << c.dy;
    struct Torque {
        float dx, torque;
    };
    // Direction is dropped, so -20 and 20 give the same torque. It grows from 1 to 40 over 40
    // pixels: 1 + 39 * 20 / 40 = 20.5.
    for (const Torque& c : {Torque{0, 1}, Torque{20, 20.5f}, Torque{-20, 20.5f}, Torque{40, 40}, Torque{80, 40}})
        EXPECT_FLOAT_EQ(input.ThrowTorque(c.dx), c.torque) << c.dx;
    struct Swing {
        float degrees, kept;
    };
    // The kept part matches the sixth power of the cosine: at 30 degrees the squared cosine is
    // 0.75, and 0.75 cubed is 0.422.
    for (const Swing& c : {Swing{0, 1}, Swing{20, 0.688f}, Swing{30, 0.422f}}) {
        const Vector3 d = LaneMath::Forward(Quaternion::AngleAxis(c.degrees, {0, 1, 0}));
        EXPECT_NEAR(InputManager::AlignmentFactor(d, {0, 0, 1}), c.kept, 0.001f) << c.degrees;
    }
}

TEST(BowlingThrow, SwingPositionFollowsThePointerHeight) {
    InputManager input;
    // The key times -0.5 and 1 are the two ends of the swing, and the positions expected below
    // stay within them.
    input.chargeTrajectory = Engine::AnimationCurve{{-0.5f, 0, 0, 0}, {1, 1, 0, 0}};
    struct Case {
        float y, p;
    };
    // Screen 1000 high, tracked over its lower 550 pixels.
    const Case cases[] = {{0, 1}, {-10, 1}, {275, 0.25f}, {550, -0.5f}, {900, -0.5f}};
    // A low pointer means a full swing back. Half way up the tracked part, at 275 of 550, the
    // position is 1 - 1.5 * 0.5 = 0.25; heights outside it are held at the ends.
    for (const Case& c : cases) EXPECT_NEAR(input.SwingPosition(c.y, 1000), c.p, 1e-5f) << c.y;
}

// A state that writes down what the machine makes of it.
struct Probe : GameState {
    Probe(GameStateTag tag, std::vector<std::string>& log) : tag(tag), log(log) {}
    GameStateTag GetTag() const override { return tag; }
    void OnEnter() override { log.push_back(std::string("enter ") + TagName(tag)); }
    void OnUpdate(float) override { log.push_back(std::string("update ") + TagName(tag)); }
    void OnExit() override { log.push_back(std::string("exit ") + TagName(tag)); }
    GameStateTag tag;
    // A reference to the test's list, which must outlive the states writing to it.
    std::vector<std::string>& log;
};

TEST(BowlingStateMachine, PendingRuleLastRequestWinsAndTheCurrentTagIsIgnored) {
    // Declared before the states and the machine, so that it is destroyed after them.
    std::vector<std::string> log;
    std::vector<std::unique_ptr<GameState>> states;
    for (GameStateTag tag : {GameStateTag::PRE_LAUNCH, GameStateTag::LAUNCHING, GameStateTag::BALL_ROLLING})
        states.push_back(std::make_unique<Probe>(tag, log));
    states.push_back(std::make_unique<Probe>(GameStateTag::LAUNCHING, log));  // refused
    // Exists before the machine is built, since the refusal of the duplicate is logged by the
    // constructor.
    Tests::FrameRunner runner;
    GameStateMachine machine(std::move(states));
    EXPECT_TRUE(runner.Logged(Engine::LogType::Error, "a second state for LAUNCHING"));

    // Without a request an update does nothing, and no state is current.
    machine.Update(0.1f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(machine.GetCurrentStateTag(), GameStateTag::NONE);

    machine.GoToState(GameStateTag::LAUNCHING);
    machine.GoToState(GameStateTag::PRE_LAUNCH);
    // Requests wait for the next update. The second replaces the first, so LAUNCHING is neither
    // entered nor left.
    EXPECT_EQ(machine.GetCurrentStateTag(), GameStateTag::NONE);
    machine.Update(0.1f);
    machine.Update(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"enter PRE_LAUNCH", "update PRE_LAUNCH"}));
    // The update that enters a state does not count toward its time: 0.25 is expected, not 0.35.
    EXPECT_FLOAT_EQ(machine.GetState(GameStateTag::PRE_LAUNCH)->TimeInCurrentState(), 0.25f);

    log.clear();
    // Asking for the state that is already current must not leave and enter it again, which would
    // restart its time.
    machine.GoToState(GameStateTag::PRE_LAUNCH);
    machine.Update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"update PRE_LAUNCH"}));

    log.clear();
    machine.GoToState(GameStateTag::BALL_ROLLING);
    machine.Update(0.1f);
    // The old state leaves before the new one enters, and neither receives an update in that
    // frame.
    EXPECT_EQ(log, (std::vector<std::string>{"exit PRE_LAUNCH", "enter BALL_ROLLING"}));
    EXPECT_FALSE(machine.GetState(GameStateTag::PRE_LAUNCH)->isCurrentState);
    EXPECT_TRUE(runner.Logged(Engine::LogType::Log, "[GameStateMachine - GoToState] PRE_LAUNCH => BALL_ROLLING"));

    machine.GoToState(GameStateTag::PAUSE_MENU);
    EXPECT_TRUE(runner.Logged(Engine::LogType::Error, "no state for PAUSE_MENU"));
    // An unknown tag is logged and dropped, so the machine keeps its present target.
    EXPECT_EQ(machine.GetNextStateTag(), GameStateTag::BALL_ROLLING);
}

TEST(BowlingReplay, PlaybackBlendsBetweenTheRecordedFrames) {
    Record record;
    const Quaternion turned = Quaternion::AngleAxis(90, {1, 0, 0});
    // Time, position and rotation of three frames at uneven intervals. At 0.3, half way from 0.2
    // to 0.4, x is half way from 0 to 2.
    record.entries = {{0.1f, {0, 0, 0}, Quaternion::Identity()}, {0.2f, {0, 0, 1}, turned}, {0.4f, {2, 0, 1}, turned}};
    struct Case {
        float time;
        bool moves;
        Vector3 position;
    };
    const Case cases[] = {
        {0.05f, false, {}},         // before the first entry: the cursor stays at 0
        {0.1f, false, {}},          // at the first entry, still cursor 0
        {0.15f, true, {0, 0, 0.5f}},
        {0.2f, true, {0, 0, 1}},
        {0.3f, true, {1, 0, 1}},
        {0.5f, false, {}},          // past the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        // Starts at 0 for each case, because Sample moves it forward.
        std::size_t cursor = 0;
        Vector3 p;
        Quaternion r;
        ASSERT_EQ(Recorder::Sample(record, cursor, c.time, p, r), c.moves);
        // Where nothing moves, the outputs have no expected value and are not compared.
        if (!c.moves) continue;
        EXPECT_NEAR(p.x, c.position.x, 1e-5f);
        EXPECT_NEAR(p.z, c.position.z, 1e-5f);
    }
    // Half way through the turn: the normalized blend of the two rotations.
    std::size_t cursor = 0;
    Vector3 p;
    Quaternion r;
    ASSERT_TRUE(Recorder::Sample(record, cursor, 0.15f, p, r));
    const Quaternion half = Quaternion::AngleAxis(45, {1, 0, 0});
    // A quaternion and its negative describe the same rotation, so the absolute value of the
    // product is compared with 1.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(r, half)), 1, 1e-5f);
    // The cursor only moves on.
    EXPECT_EQ(cursor, 1u);
    // Continues with the same cursor, which names the entry after the sampled time: 1 for 0.15 and
    // 2 for 0.3.
    ASSERT_TRUE(Recorder::Sample(record, cursor, 0.3f, p, r));
    EXPECT_EQ(cursor, 2u);
}

// Without a second argument the round looks as it does after its first ball, as the mark for a
// ball not yet thrown stays in place.
BowlingRound Frame(int32_t first, int32_t second = BowlingRound::sc_notThrowedYet) {
    BowlingRound round;
    round.firstThrow = first;
    round.secondThrow = second;
    return round;
}

TEST(BowlingReplay, OverlayNamesEachBallAndCountsTheStrikesInARow) {
    // One screen serves the whole table, because it counts the strikes in a row. The cases must
    // stay in order: the fourth strike says 4 just because three came before it.
    ReplayScreen screen;
    struct Case {
        const char* what;
        BowlingRound frame;
        bool gutter;
        bool strike;
        OverlayLabel subtitle, action;
    };
    const Case cases[] = {
        {"first strike", Frame(10), false, true, {}, {}},
        {"second", Frame(10), false, true, {"#GAMEPLAY_STRIKE_DOUBLE", ""}, {}},
        {"third", Frame(10), false, true, {"#GAMEPLAY_STRIKE_TURKEY", ""}, {}},
        {"fourth", Frame(10), false, true, {"#GAMEPLAY_STRIKE_IN_A_ROW", "4"}, {}},
        {"fifth", Frame(10), false, true, {"#GAMEPLAY_STRIKE_IN_A_ROW", "5"}, {}},
        {"seven pins", Frame(7), false, false, {}, {"#GAMEPLAY_PINS", "7"}},
        {"the spare", Frame(7, 3), false, false, {}, {"#GAMEPLAY_SPARE", ""}},
        {"a strike after the spare", Frame(10), false, true, {}, {}},
        {"one pin on the second ball", Frame(8, 1), false, false, {}, {"#GAMEPLAY_PIN", ""}},
        {"a gutter ball", Frame(0), true, false, {}, {"#GAMEPLAY_GUTTERBALL", ""}},
        {"on the lane, no pin", Frame(0), false, false, {}, {"#GAMEPLAY_PINS", "0"}},
        {"second ball in the gutter", Frame(4, 0), true, false, {}, {"#GAMEPLAY_GUTTERBALL", ""}},
    };
    for (const Case& c : cases) {
        // The names matter more than usual here, as several cases have identical frames and differ
        // by their place in the run.
        SCOPED_TRACE(c.what);
        // Announce changes the round it is given, so it gets a copy and the table stays constant.
        BowlingRound frame = c.frame;
        const OverlayAnnouncement said = screen.Announce(frame, c.gutter, 0);
        EXPECT_EQ(said.strike, c.strike);
        EXPECT_EQ(said.subtitle, c.subtitle);
        EXPECT_EQ(said.action, c.action);
        EXPECT_FALSE(said.bonus);
    }
}

TEST(BowlingReplay, GoldenBonusIsAnnouncedOnce) {
    ReplayScreen screen;
    BowlingRound frame = Frame(7);
    frame.showGoldenBonus = true;
    const OverlayAnnouncement first = screen.Announce(frame, false, 17);
    EXPECT_TRUE(first.bonus);
    EXPECT_EQ(first.bonusPoints, 17);
    EXPECT_EQ(ReplayScreen::BonusText(first.bonusPoints), "BONUS\n17");
    // Announcing clears the flag in the round itself, and that is what keeps the second call from
    // repeating the bonus.
    EXPECT_FALSE(frame.showGoldenBonus);
    EXPECT_FALSE(screen.Announce(frame, false, 17).bonus);
}

TEST(BowlingReplay, FollowCamerasTrackTheBallDownTheLane) {
    struct Case {
        float z, t;
    };
    // The time runs evenly from z -14.8 to 3.5, a length of 18.3: at -5.65 the ball has covered
    // 9.15, which is 0.5. It is capped at 0.99 and does not reach 1.
    for (const Case& c : {Case{-20, 0}, Case{-14.8f, 0}, Case{-5.65f, 0.5f}, Case{3.5f, 0.99f}, Case{10, 0.99f}})
        EXPECT_NEAR(FollowTime(c.z), c.t, 1e-5f) << c.z;
}

}  // namespace
