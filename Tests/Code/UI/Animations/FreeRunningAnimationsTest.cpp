/*
 * Drives the free-running UI animation components through simulated frames and compares the
 * resulting transforms, colours and animator states with values worked out in the test. A test
 * builds its objects, attaches a component, sets its public fields and then lets the fixture's
 * frame runner advance the engine. Fields that steer how a component begins are set before the
 * first step, or while the object is still inactive. Expected values for the sine motions are
 * computed from the engine's own clock, read after the last step, so that both sides use the same
 * time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Code/UI/Animations/DelayAnimation.h"
#include "Code/UI/Animations/RotatingAnimation.h"
#include "Code/UI/Animations/SineAnimations.h"
#include "Code/UI/Animations/YoyoAnimations.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Animator.h"
#include "Engine/Motion/EulerAngles.h"
#include "Engine/UI/Image.h"
#include "Tests/Support/FrameRunner.h"

using namespace VEDErire;
using Engine::GameObject;

namespace {

// The cast is unchecked, so pass only objects whose transform really is a RectTransform, such as
// those made with CreateUI. The test that uses a plain GameObject::Create calls transform()
// directly instead.
Engine::RectTransform* Rect(GameObject* go) {
    return static_cast<Engine::RectTransform*>(go->transform());
}

// An animator whose "Show" trigger enters a short state and leaves it, so that each trigger can be
// counted as one entry.
std::shared_ptr<Engine::RuntimeAnimatorController> ShowController() {
    auto controller = std::make_shared<Engine::RuntimeAnimatorController>();
    controller->AddParameter("Show", Engine::AnimatorParameterType::Trigger);
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Idle");
    auto& shown = layer.AddState("Shown");
    auto& back = shown.AddTransition("Idle");
    // The way back carries no condition, so exit time alone returns the animator to Idle. Another
    // visit to Shown then needs another trigger.
    back.hasExitTime = true;
    back.exitTime = 0.05f;
    layer.AddAnyStateTransition("Shown").AddCondition(Engine::AnimatorConditionMode::If, 0, "Show");
    // Without this, a trigger arriving while Shown is active could re-enter the state from itself,
    // and a test watching for Idle-to-Shown changes would miss it.
    layer.anyStateTransitions.back().canTransitionToSelf = false;
    return controller;
}

class FreeRunningAnimationsTest : public ::testing::Test {
protected:
    Tests::FrameRunner run;
};

}  // namespace

TEST_F(FreeRunningAnimationsTest, DelayAnimationFiresFirstWithinTheRandomStartThenEveryTwoSeconds) {
    GameObject* go = GameObject::CreateUI("Badge");
    go->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(ShowController());
    go->AddComponent<DelayAnimation>();
    auto* animator = go->GetComponent<Engine::Animator>();
    const float started = Engine::Time::time();
    std::vector<float> shows;
    bool wasShown = false;
    // The window fits exactly four entries. With a first one between 0.1 and 0.7 s, the fourth
    // falls between 6.1 and 6.7 s, before the 6.9 s limit, and a fifth could not come before 8.1
    // s.
    while (Engine::Time::time() - started < 6.9f) {
        run.Step();
        const bool shown = animator->GetCurrentAnimatorStateInfo(0).IsName("Shown");
        // Only the change into Shown is counted. The state can last several frames, and counting
        // each of them would record one trigger more than once.
        if (shown && !wasShown) shows.push_back(Engine::Time::time() - started);
        wasShown = shown;
    }
    ASSERT_EQ(shows.size(), 4u);
    EXPECT_GE(shows[0], 0.1f);
    EXPECT_LE(shows[0], 0.7f + 0.05f);
    for (std::size_t i = 1; i < shows.size(); ++i) {
        EXPECT_NEAR(shows[i] - shows[i - 1], 2.f, 0.05f);
    }
}

TEST_F(FreeRunningAnimationsTest, DelayAnimationPlayOnAnInactiveElementDoesNothingAndStopEndsTheTriggers) {
    GameObject* go = GameObject::CreateUI("Badge");
    go->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(ShowController());
    auto* delay = go->AddComponent<DelayAnimation>();
    // Cleared before the first step, so that the only triggers are those the test asks for through
    // Play.
    delay->m_autoPlay = false;
    run.Step();
    go->SetActive(false);
    delay->Play(true);
    EXPECT_EQ(run.ErrorCount(), 0);  // no routine asked of an inactive host
    go->SetActive(true);
    auto* animator = go->GetComponent<Engine::Animator>();
    // Three seconds outlast the longest first delay plus a whole period, 0.7 + 2 = 2.7 s, so the
    // earlier Play on the inactive object has had time to show any effect.
    run.RunFor(3);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    delay->Play(true);
    EXPECT_TRUE(run.StepUntil([&] { return animator->GetCurrentAnimatorStateInfo(0).IsName("Shown"); }, 60));
    delay->Stop();
    // Gives the Shown state already entered time to run out. Otherwise the wait below would see
    // that old entry and take it for a new trigger after Stop.
    run.RunFor(0.2);
    EXPECT_FALSE(
        run.StepUntil([&] { return animator->GetCurrentAnimatorStateInfo(0).IsName("Shown"); }, 300));
}

TEST_F(FreeRunningAnimationsTest, SineMotionsFollowTheGameTimeFromTheirStartingState) {
    GameObject* go = GameObject::CreateUI("Icon");
    Rect(go)->SetAnchoredPosition({10, 5});
    Rect(go)->SetLocalScale({2, 2, 1});
    auto* bounce = go->AddComponent<BounceAnimation>();
    auto* scale = go->AddComponent<ScaleAnimationIcon>();
    GameObject* tinted = GameObject::CreateUI("Tinted");
    auto* image = tinted->AddComponent<Engine::Image>();
    tinted->AddComponent<ColorAnimation>();
    run.Steps(20);
    const float t = Engine::Time::time();
    EXPECT_NEAR(Rect(go)->anchoredPosition().x, 10.f, 1e-4f);
    // The wave is added to the starting height of 5, and its phase is the absolute game time, not
    // the time since the component was added.
    EXPECT_NEAR(Rect(go)->anchoredPosition().y, 5 + bounce->bounceHeight * std::sin(t * 2), 1e-3f);
    // The wave multiplies the starting scale of 2, so the swing grows with it: a scaleAmount of
    // 0.1 would give 1.8 to 2.2.
    EXPECT_NEAR(Rect(go)->localScale().x, 2 * (1 + scale->scaleAmount * std::sin(t * 2)), 1e-4f);
    // Maps the sine from -1..1 to 0..1. At sine 1, k is 1 and the image has no red and full blue;
    // at sine -1 it is the reverse.
    const float k = (std::sin(t * 2) + 1) / 2;
    EXPECT_NEAR(image->color().r, 1 - k, 1e-4f);
    EXPECT_NEAR(image->color().b, k, 1e-4f);
    EXPECT_NEAR(image->color().a, 1.f, 1e-6f);

    // A paused game stops them.
    Engine::Time::SetTimeScale(0);
    const Engine::Vector2 held = Rect(go)->anchoredPosition();
    run.Steps(10);
    EXPECT_EQ(Rect(go)->anchoredPosition(), held);
    Engine::Time::SetTimeScale(1);
}

TEST_F(FreeRunningAnimationsTest, AMotionWithoutARectangleOrImageLogsAnErrorAndStaysStill) {
    GameObject* plain = GameObject::Create("Plain");
    plain->transform()->SetLocalPosition({1, 2, 3});
    plain->AddComponent<BounceAnimation>();
    plain->AddComponent<TiltAndBounceAnimation>();
    plain->AddComponent<ColorAnimation>();
    run.Steps(10);
    // Ten frames but three errors, one for each component added: a missing part must not be
    // reported again on every frame.
    EXPECT_EQ(run.ErrorCount(), 3);
    EXPECT_EQ(plain->transform()->localPosition(), (Engine::Vector3{1, 2, 3}));
}

TEST_F(FreeRunningAnimationsTest, TiltAndBounceStopsBackInPlaceAndAStopBeforeItsStartChangesNothing) {
    GameObject* cup = GameObject::CreateUI("Cup");
    Rect(cup)->SetAnchoredPosition({0, 40});
    Rect(cup)->SetLocalRotation(Engine::Quaternion::Euler(0, 0, 7));
    auto* tilt = cup->AddComponent<TiltAndBounceAnimation>();
    tilt->StopAnimation();  // before its Start: nothing to restore yet
    EXPECT_EQ(Rect(cup)->anchoredPosition(), (Engine::Vector2{0, 40}));
    EXPECT_NEAR(Engine::EulerAngles(Rect(cup)->localRotation()).z, 7.f, 1e-3f);
    run.Steps(20);
    // The early stop also outlasts the component's start: twenty frames later it still has not
    // begun to move, and only ResumeAnimation sets it going.
    EXPECT_EQ(Rect(cup)->anchoredPosition(), (Engine::Vector2{0, 40}));  // stopped, it stays

    tilt->ResumeAnimation();
    run.Steps(20);
    const float s = std::sin(Engine::Time::time() * 2);
    // The absolute value keeps the bounce above the resting place, so y stays between 40 and 60.
    EXPECT_NEAR(Rect(cup)->anchoredPosition().y, 40 + std::fabs(s) * 20, 1e-3f);
    tilt->StopAnimation();
    EXPECT_EQ(Rect(cup)->anchoredPosition(), (Engine::Vector2{0, 40}));
    // The position returns to where it was, but the rotation is levelled: the 7 degree roll set at
    // the beginning is not restored.
    EXPECT_EQ(Rect(cup)->localRotation(), Engine::Quaternion::Identity());
}

TEST_F(FreeRunningAnimationsTest, RotatingAnimationTurnsInStepsAtItsVelocityAndStopsWhenDisabled) {
    GameObject* host = GameObject::CreateUI("Spinner");
    GameObject* icon = GameObject::CreateUI("Icon", host->transform());
    auto* image = icon->AddComponent<Engine::Image>();
    // The host is inactive while the spinner is added and filled in, so the component first
    // becomes active with its angle and target already set.
    host->SetActive(false);
    auto* spinner = host->AddComponent<RotatingAnimation>();
    spinner->m_rotationAngle = 30;
    spinner->m_targetGraphic = image;
    host->SetActive(true);
    auto z = [&] { return Engine::EulerAngles(icon->transform()->localRotation()).z; };
    int steps = 0;
    float last = z();
    for (int frame = 0; frame < 60; ++frame) {
        run.Step(0.025);
        if (std::fabs(z() - last) > 1e-3f) {
            // DeltaAngle takes the short way round, so a turn from 0 to 330 degrees counts as -30
            // and not as 330.
            EXPECT_NEAR(Engine::DeltaAngle(last, z()), -30.f, 1e-2f);
            ++steps;
        }
        last = z();
    }
    EXPECT_EQ(steps, 15);  // 1.5 s at 10 a second, a step every fourth frame of 25 ms
    spinner->SetEnabled(false);
    run.Steps(20, 0.025);
    EXPECT_NEAR(z(), last, 1e-3f);
}

TEST_F(FreeRunningAnimationsTest, YoyoMovesSwingToTheirOffsetsAndBackWithoutEnd) {
    GameObject* hand = GameObject::CreateUI("Hand");
    hand->transform()->SetLocalPosition({5, 0, 0});
    auto* movement = hand->AddComponent<HandMovement>();
    movement->_horizontal = movement->_zoom = true;
    movement->_time = 0.5f;
    movement->_offset = 1.5f;
    GameObject* balloon = GameObject::Create("Balloon");
    auto* floating = balloon->AddComponent<FloatingAnimation>();
    floating->_floatDuration = 0.5f;
    // One frame on its own lets the components start, so that the half seconds below line up with
    // the legs of the swing.
    run.Step();
    run.RunFor(0.5);
    // The offset is added to the starting position, 5 + 1.5 = 6.5, whereas the scale checked next
    // reaches 1.5 itself.
    EXPECT_NEAR(hand->transform()->localPosition().x, 6.5f, 0.05f);
    EXPECT_NEAR(hand->transform()->localScale().x, 1.5f, 0.02f);
    EXPECT_NEAR(balloon->transform()->position().y, 0.5f, 0.02f);
    run.RunFor(0.5);
    EXPECT_NEAR(hand->transform()->localPosition().x, 5.f, 0.05f);
    EXPECT_NEAR(balloon->transform()->position().y, 0.f, 0.02f);
    run.RunFor(0.5);
    // A third leg outward shows that the motion repeats and does not end after one trip there and
    // back.
    EXPECT_NEAR(hand->transform()->localPosition().x, 6.5f, 0.05f);
}

TEST_F(FreeRunningAnimationsTest, DeformedAnimationFollowsItsWobbleAndLevelsItsRoll) {
    GameObject* card = GameObject::Create("Card");
    card->transform()->SetRotation(Engine::Quaternion::Euler(0, 0, 40));
    card->AddComponent<DeformedAnimation>();
    run.Steps(120);
    const float t = Engine::Time::time();
    const Engine::Vector3 angles = Engine::EulerAngles(card->transform()->rotation());
    // Euler angles may be read back as 359.8 for a roll of -0.2, so the differences are taken with
    // DeltaAngle. The roll began at 40 and must have nearly vanished after 120 frames.
    EXPECT_NEAR(Engine::DeltaAngle(angles.z, 0), 0.f, 0.5f);
    // The tilt trails its moving goal by a few degrees at most.
    EXPECT_NEAR(Engine::DeltaAngle(angles.x, std::sin(t) * 30), 0.f, 5.f);
    EXPECT_NEAR(Engine::DeltaAngle(angles.y, std::cos(t) * 30), 0.f, 5.f);
}
