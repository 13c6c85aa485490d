/*
 * Checks the behaviour that the animation components share, using fades and scalings as examples:
 * how runs are named, replaced, started, looped and cleaned up. Most tests make an element,
 * execute its animation and then look up tweens by the component's animation name, the key that
 * ties a run to its component. The tweens can be counted as soon as the execute call returns, so
 * frames are stepped only where time matters.
 */
#include "Code/UI/Animations/BaseAnimation.h"

#include <gtest/gtest.h>

#include <string>

#include "Code/UI/Animations/FadeAnimation.h"
#include "Code/UI/Animations/ScaleAnimation.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Tween.h"
#include "Engine/UI/Canvas.h"
#include "Tests/Support/FrameRunner.h"

using namespace VEDErire;
using Engine::GameObject;
using Engine::Tweening;

namespace {

// An eighth has an exact binary value, so eight frames add up to exactly one second.
constexpr double DT = 0.125;

class BaseAnimationTest : public ::testing::Test {
protected:
    // The id is set after the component is added, and the loop settings keep their defaults, so an
    // element made here runs without end unless a test changes that.
    template <class T>
    T* Element(const std::string& name, const std::string& id) {
        T* animation = GameObject::CreateUI(name)->AddComponent<T>();
        animation->_animationID = id;
        return animation;
    }

    Tests::FrameRunner run;
};

}  // namespace

// Both twins have the same type, object name and id, which leaves the instance id as the only part
// that can separate their tweens.
TEST_F(BaseAnimationTest, ARunIsNamedByTypeObjectInstanceAndIdSoThatTwinsNeverShareTweens) {
    auto* first = Element<FadeAnimation>("Coin", "pop");
    auto* second = Element<FadeAnimation>("Coin", "pop");
    first->ExecuteAnimation(true);
    second->ExecuteAnimation(true);

    // For an instance id of 42 the whole name would read VEDErire::FadeAnimation_Coin_42_pop.
    EXPECT_EQ(first->AnimationName(), "VEDErire::FadeAnimation_Coin_" +
                                          std::to_string(first->gameObject()->GetInstanceID()) + "_pop");
    EXPECT_NE(first->AnimationName(), second->AnimationName());
    EXPECT_EQ(Tweening::TweensById(first->AnimationName()).size(), 1u);
    EXPECT_EQ(Tweening::TweensById(second->AnimationName()).size(), 1u);

    first->StopAnimation();
    EXPECT_FALSE(first->AnimationActive());
    EXPECT_TRUE(Tweening::TweensById(first->AnimationName()).empty());
    ASSERT_EQ(Tweening::TweensById(second->AnimationName()).size(), 1u);
    // The twin goes on fading.
    run.Step(DT);
    // The second fade has had one frame and is above zero. The first was stopped before any frame
    // and still has its starting alpha.
    EXPECT_GT(second->OpacityGroup()->alpha(), 0.f);
    EXPECT_EQ(first->OpacityGroup()->alpha(), 0.f);
}

// The argument decides whether the earlier run is killed: two calls with true leave one tween, and
// a further call with false adds a second under the same name.
TEST_F(BaseAnimationTest, ANewRunStopsThePreviousOneUnlessToldNotTo) {
    auto* fade = Element<FadeAnimation>("Panel", "in");
    fade->ExecuteAnimation(true);
    fade->ExecuteAnimation(true);
    EXPECT_EQ(Tweening::TweensById(fade->AnimationName()).size(), 1u);
    fade->ExecuteAnimation(false);
    EXPECT_EQ(Tweening::TweensById(fade->AnimationName()).size(), 2u);
}

TEST_F(BaseAnimationTest, StartAlphaZeroHidesTheElementUntilItRunsAndARunShowsAnInactiveElement) {
    GameObject* element = GameObject::CreateUI("Badge");
    // The element is inactive while the component is added, so the flag is already set when
    // activation lets the component set itself up.
    element->SetActive(false);
    auto* scale = element->AddComponent<ScaleAnimation>();
    scale->StartAlphaZero = true;
    element->SetActive(true);  // created now
    ASSERT_NE(element->GetComponent<Engine::CanvasGroup>(), nullptr);
    EXPECT_EQ(scale->OpacityGroup(), element->GetComponent<Engine::CanvasGroup>());
    EXPECT_EQ(scale->OpacityGroup()->alpha(), 0.f);
    EXPECT_EQ(scale->AnimationTarget(), element->transform());

    element->SetActive(false);
    // The run itself must switch the element on and lift the alpha that the flag had put to zero.
    scale->ExecuteAnimation(true);
    EXPECT_TRUE(element->activeSelf());
    EXPECT_TRUE(scale->AnimationActive());
    EXPECT_EQ(scale->OpacityGroup()->alpha(), 1.f);
    // Only one opacity group, the element's own.
    EXPECT_EQ(element->GetComponents<Engine::CanvasGroup>().size(), 1u);
}

// The flag is set after the component was added and still counts, because it is looked at when the
// component starts, in the first frame.
TEST_F(BaseAnimationTest, AutoStartRunsWhenTheComponentStarts) {
    auto* manual = Element<ScaleAnimation>("Manual", "a");
    auto* automatic = Element<ScaleAnimation>("Automatic", "a");
    automatic->AutoStartAnimation = true;
    run.Step(DT);
    EXPECT_FALSE(manual->AnimationActive());
    EXPECT_TRUE(automatic->AnimationActive());
    EXPECT_FALSE(Tweening::TweensById(automatic->AnimationName()).empty());
}

TEST_F(BaseAnimationTest, TheDefaultLoopsWithoutEndAndLoopTypeNoneRunsOnePass) {
    auto* endless = Element<ScaleAnimation>("Endless", "a");
    auto* once = Element<ScaleAnimation>("Once", "a");
    once->_loop = BaseAnimation::LoopType::None;
    endless->ExecuteAnimation(true);
    once->ExecuteAnimation(true);
    ASSERT_EQ(Tweening::TweensById(endless->AnimationName()).size(), 1u);
    EXPECT_EQ(Tweening::TweensById(endless->AnimationName()).front().Loops(), -1);
    EXPECT_EQ(Tweening::TweensById(once->AnimationName()).front().Loops(), 1);

    // Nine frames make 1.125 s, long enough for the single pass to end while the endless tween
    // lives on.
    run.Steps(9, DT);
    EXPECT_FALSE(Tweening::TweensById(endless->AnimationName()).empty());
    EXPECT_TRUE(Tweening::TweensById(once->AnimationName()).empty());
    // One pass stays marked active until the next stop.
    EXPECT_TRUE(once->AnimationActive());
}

TEST_F(BaseAnimationTest, DestroyingTheComponentKillsItsTweens) {
    auto* fade = Element<FadeAnimation>("Gone", "a");
    fade->ExecuteAnimation(true);
    // The name is copied first, since the component can no longer be asked once it is destroyed.
    const std::string name = fade->AnimationName();
    Engine::DestroyImmediate(fade);
    EXPECT_TRUE(Tweening::TweensById(name).empty());
    run.Step(DT);
}
