/*
 * Holds the animation components to the ease equations and to their rules for loops, pauses, stops
 * and missing settings. The central test runs through a table: each entry builds a component,
 * starts a one-second pass and hands back a sampler, whose readings are compared with the entry's
 * expected function over eight frames. The other tests each follow one component through repeated
 * passes or edge cases, stepping exact fractions of a second. They identify running tweens by the
 * names the components give them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Code/Core/Log.h"
#include "Code/UI/Animations/AxisTranslationAnimation.h"
#include "Code/UI/Animations/FadeAnimation.h"
#include "Code/UI/Animations/LoadingPointsAnimation.h"
#include "Code/UI/Animations/ReflectionAnimation.h"
#include "Code/UI/Animations/RotationAnimation.h"
#include "Code/UI/Animations/ScaleAndHighlightAnimation.h"
#include "Code/UI/Animations/ScaleAnimation.h"
#include "Code/UI/Animations/ScrollMovementAnimation.h"
#include "Code/UI/Animations/TranslationAnimation.h"
#include "Code/UI/Animations/UpDownAnimation.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Tween.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Tests/Support/FrameRunner.h"

using namespace VEDErire;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Tweening;
using Engine::Vector2;
using Engine::Vector3;
using Loop = BaseAnimation::LoopType;

namespace {

constexpr double DT = 0.125;  // exact in binary: pass ends fall on frames
constexpr float PI = 3.14159265358979f;

// The standard ease equations, written out here so that the components are held to them rather than
// to the engine's own table.
namespace Formula {
float Linear(float t) {
    return t;
}
float OutQuad(float t) {
    return 1 - (1 - t) * (1 - t);
}
float InQuart(float t) {
    return t * t * t * t;
}
float InOutSine(float t) {
    return (1 - std::cos(PI * t)) / 2;
}
// The power leaves 1/1024 at the end of the pass, so the last value is set to 1 outright.
float OutExpo(float t) {
    return t >= 1 ? 1 : 1 - std::pow(2.f, -10 * t);
}
// Rises above 1 before it settles, so a value driven by it goes past its end and comes back.
float OutBack(float t) {
    const float s = 1.70158f, u = t - 1;
    return 1 + u * u * ((s + 1) * u + s);
}
// The mirror image of the ease above: it stays below zero until t is about 0.63, so the value
// first moves away from its goal.
float InBack(float t) {
    const float s = 1.70158f;
    return t * t * ((s + 1) * t - s);
}
// With the tween engine's default amplitude, the back eases' 1.70158, and a period of 0.3.
float OutElastic(float t) {
    // The decaying swing is not quite zero at the end of the pass, so both ends are fixed here.
    if (t <= 0 || t >= 1) return t <= 0 ? 0.f : 1.f;
    // The shift s makes the sine start at -1/a. Multiplied by a this gives -1, and the added 1
    // makes the curve begin at 0.
    const float a = 1.70158f, p = 0.3f, s = p / (2 * PI) * std::asin(1 / a);
    return a * std::pow(2.f, -10 * t) * std::sin((t - s) * 2 * PI / p) + 1;
}
// Four parabolas joined end to end, each with its time shifted to its own middle before squaring;
// the comma makes the shift happen before the result is computed. At 0.5 the second one applies:
// the shifted time is about -0.045, which gives 0.7656.
float OutBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}
}  // namespace Formula

// The cast is unchecked, so it may be used only on objects that have a rectangle, such as those
// made by CreateUI.
RectTransform* Rect(GameObject* go) {
    return static_cast<RectTransform*>(go->transform());
}

// The turn about the depth axis in degrees, 0..360.
float DepthDegrees(Engine::Quaternion q) {
    // The arc tangent lies between -180 and 180 degrees. Negative turns are moved up by a full
    // circle, so -90 reads as 270.
    float a = std::atan2(2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z)) * 180 / PI;
    return a < 0 ? a + 360 : a;
}

// A struct, so that its members are public and the table's start functions, which are not members,
// can build elements and step frames through it.
struct EasedAnimationsTest : ::testing::Test {
    // Elements made here run a single pass. Tests about default loops create their component
    // directly, so that its own loop settings stay in force.
    template <class T>
    T* Element(const std::string& name, Engine::Transform* parent = nullptr) {
        T* animation = GameObject::CreateUI(name, parent)->AddComponent<T>();
        animation->_animationID = "test";
        animation->_loop = Loop::None;
        return animation;
    }

    // A vertical or horizontal view of 100 over a centred content of 500.
    Engine::ScrollRect* ScrollView(bool vertical) {
        GameObject* view = GameObject::CreateUI("Scroll");
        Rect(view)->SetSizeDelta({100, 100});
        auto* scroll = view->AddComponent<Engine::ScrollRect>();
        GameObject* content = GameObject::CreateUI("Content", view->transform());
        // Content of 500 in a view of 100 leaves 400 to scroll, which puts the content's centre
        // between -200 and 200 along the scrolled axis.
        Rect(content)->SetSizeDelta(vertical ? Vector2{100, 500} : Vector2{500, 100});
        scroll->SetContent(Rect(content));
        scroll->SetHorizontal(!vertical);
        scroll->SetVertical(vertical);
        // Eases such as in-back leave the range of 0 to 1 for a while, and a clamped view would
        // cut those values off.
        scroll->SetMovementType(Engine::ScrollRect::MovementType::Unrestricted);
        // With inertia the view could drift on by itself and blur the values that the animation
        // sets.
        scroll->SetInertia(false);
        return scroll;
    }

    Tests::FrameRunner run;
};

// Starts a component's one-second pass and gives back how to read the value it animates.
using Sampler = std::function<float()>;
struct EasedCase {
    const char* name;
    // Builds the element, starts its pass and returns the reader. Time must not have advanced in
    // the pass by then, since the first sample is compared with one frame.
    std::function<Sampler(EasedAnimationsTest&)> start;
    // The value expected at a time of the pass.
    std::function<float(float)> expected;
};

}  // namespace

// All passes last one second, so the time in seconds is also the ease's argument. Each expected
// function maps it to the unit the sampler reads, such as degrees, alpha or position.
TEST_F(EasedAnimationsTest, EachComponentFollowsItsEaseThroughThePass) {
    const std::vector<EasedCase> cases = {
        {"fade in, linear",
         [](EasedAnimationsTest& f) {
             auto* fade = f.Element<FadeAnimation>("Fade in");
             fade->ExecuteAnimation();
             return [fade] { return fade->OpacityGroup()->alpha(); };
         },
         [](float t) { return Formula::Linear(t); }},
        {"fade out, in-quart",
         [](EasedAnimationsTest& f) {
             auto* fade = f.Element<FadeAnimation>("Fade out");
             fade->ConfigurateAnimation(false, 0, {});
             fade->_ease = Engine::Ease::InQuart;
             fade->ExecuteAnimation();
             return [fade] { return fade->OpacityGroup()->alpha(); };
         },
         [](float t) { return 1 - Formula::InQuart(t); }},
        {"scale 0.5 to 1.5, out-back",
         [](EasedAnimationsTest& f) {
             auto* scale = f.Element<ScaleAnimation>("Scale");
             // The scale covers a distance of exactly 1, so the expected value is the ease plus
             // 0.5. It passes 1.5 on the way, because the ease overshoots.
             scale->ConfigurateAnimation({0.5f, 0.5f}, {1.5f, 1.5f}, 1, Loop::None, Engine::Ease::OutBack);
             scale->ExecuteAnimation();
             return [scale] { return scale->transform()->localScale().y; };
         },
         [](float t) { return 0.5f + Formula::OutBack(t); }},
        {"rotation through 540 degrees, linear",
         [](EasedAnimationsTest& f) {
             auto* rotation = f.Element<RotationAnimation>("Rotation");
             // One and a half turns show that the rotation does not take the shorter way: at 0.75
             // s it has turned 405 degrees, which reads as 45. None of the eight samples falls on
             // a full turn, where 0 and 360 could be confused.
             rotation->_rotationDegrees = 540;
             rotation->ExecuteAnimation();
             return [rotation] { return DepthDegrees(rotation->transform()->localRotation()); };
         },
         [](float t) { return std::fmod(540 * t, 360.f); }},
        {"translation between markers, in-out-sine",
         [](EasedAnimationsTest& f) {
             auto* move = f.Element<TranslationAnimation>("Move");
             Engine::Transform* from = GameObject::CreateUI("From")->transform();
             Engine::Transform* to = GameObject::CreateUI("To")->transform();
             from->SetLocalPosition({-40, 10, 0});
             to->SetLocalPosition({60, 60, 0});
             // The first argument makes the pass begin at the start marker, so x runs from -40 to
             // 60 whatever the element's own position was.
             move->ConfigurateAnimation(true, from, to, Loop::None, Engine::Ease::InOutSine, 1);
             move->ExecuteAnimation();
             return [move] { return move->transform()->localPosition().x; };
         },
         [](float t) { return -40 + 100 * Formula::InOutSine(t); }},
        {"vertical scroll from the top, out-expo",
         [](EasedAnimationsTest& f) {
             auto* scroll = f.Element<ScrollMovementAnimation>("Scroller");
             // The normalized position is 1 at the top and 0 at the bottom, so scrolling from
             // start to end makes it fall.
             scroll->_scrollRect = f.ScrollView(true);
             scroll->_ease = Engine::Ease::OutExpo;
             scroll->ExecuteAnimation();
             Engine::ScrollRect* view = scroll->GetScrollRect();
             return [view] { return view->verticalNormalizedPosition(); };
         },
         [](float t) { return 1 - Formula::OutExpo(t); }},
        {"horizontal scroll from the right, in-back",
         [](EasedAnimationsTest& f) {
             auto* scroll = f.Element<ScrollMovementAnimation>("Scroller");
             scroll->_scrollRect = f.ScrollView(false);
             scroll->_verticalMovement = false;
             // Reversed, the horizontal position starts at 1, the right end, and falls to 0. The
             // in-back ease first pushes it above 1.
             scroll->_scrollStartToEnd = false;
             scroll->_ease = Engine::Ease::InBack;
             scroll->ExecuteAnimation();
             Engine::ScrollRect* view = scroll->GetScrollRect();
             return [view] { return view->horizontalNormalizedPosition(); };
         },
         [](float t) { return 1 - Formula::InBack(t); }},
        {"up-down scale, the engine's default ease",
         [](EasedAnimationsTest& f) {
             auto* bob = f.Element<UpDownAnimation>("Bob");
             // Scale and movement are separate tweens with their own time, ease and loop. Only the
             // scale's settings are changed here, and only the scale is sampled.
             bob->_scaleAnimationTime = 1;
             bob->_animationScale = {2, 2, 2};
             bob->_loopScale = Loop::None;
             bob->ExecuteAnimation();
             return [bob] { return bob->transform()->localScale().x; };
         },
         [](float t) { return 1 + Formula::OutQuad(t); }},
        {"up-down move, out-elastic",
         [](EasedAnimationsTest& f) {
             auto* bob = f.Element<UpDownAnimation>("Bob");
             // The added position is relative to where the element stands when the animation runs,
             // so this has to be set before: y goes from 5 to 15.
             bob->transform()->SetLocalPosition({0, 5, 0});
             bob->_moveAnimationTime = 1;
             bob->_addAnimationPosition = {0, 10, 0};
             bob->_easeMovement = Engine::Ease::OutElastic;
             bob->_loopMovement = Loop::None;
             bob->ExecuteAnimation();
             return [bob] { return bob->transform()->localPosition().y; };
         },
         [](float t) { return 5 + 10 * Formula::OutElastic(t); }},
        {"the second of four loading dots, linear after its quarter delays",
         [](EasedAnimationsTest& f) {
             auto* dots = f.Element<LoadingPointsAnimation>("Dots");
             for (int i = 0; i < 4; ++i)
                 dots->_points.push_back(
                     GameObject::CreateUI("Dot", dots->transform())->AddComponent<Engine::Text>());
             dots->ExecuteAnimation();
             // This dot stays opaque for half a second and then fades at a rate of one per second,
             // so the last sample, at 1 s, finds it at 0.5.
             Engine::Text* second = dots->_points[1].Get();
             return [second] { return second->color().a; };
         },
         [](float t) { return t <= 0.5f ? 1.f : 1 - (t - 0.5f); }},
        {"shine turned a quarter sweeping right, out-bounce",
         [](EasedAnimationsTest& f) {
             auto* shine = f.Element<ReflectionAnimation>("Card");
             Rect(shine->gameObject())->SetSizeDelta({200, 100});
             GameObject* light = GameObject::CreateUI("Light", shine->transform());
             Rect(light)->SetSizeDelta({20, 300});
             // The quarter turn makes the shine's height count as its width. Using the unturned 20
             // would start the sweep at -110 instead of -250.
             light->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 0, 90));
             shine->_reflectionToMove = Rect(light);
             shine->_ease = Engine::Ease::OutBounce;
             shine->ExecuteAnimation();
             return [light] { return light->transform()->localPosition().x; };
         },
         // Turned, the shine is 300 wide: it runs from 150 + 100 outside the left edge to as far right.
         [](float t) { return -250 + 500 * Formula::OutBounce(t); }},
        {"scale-and-highlight scale: in-quart up, out-bounce back",
         [](EasedAnimationsTest& f) {
             auto* pulse = f.Element<ScaleAndHighlightAnimation>("Pulse");
             // Without a pause the second divides into half a second up and half a second back. At
             // 0.25 s the scale is 1 + 0.0625, halfway through the in-quart rise.
             pulse->_timeBetweenRepeat = 0;
             pulse->_endScale = {2, 2};
             pulse->ExecuteAnimation();
             return [pulse] { return pulse->transform()->localScale().x; };
         },
         [](float t) {
             return t <= 0.5f ? 1 + Formula::InQuart(t / 0.5f) : 2 - Formula::OutBounce((t - 0.5f) / 0.5f);
         }},
        {"scale-and-highlight highlight: in-quart up, out-expo back",
         [](EasedAnimationsTest&) {
             GameObject* element = GameObject::CreateUI("Pulse");
             // Inactive until the image is assigned, so the component already has its highlight
             // when activation lets it set itself up.
             element->SetActive(false);
             auto* pulse = element->AddComponent<ScaleAndHighlightAnimation>();
             pulse->_loop = Loop::None;
             auto* glow = GameObject::CreateUI("Glow", element->transform())->AddComponent<Engine::Image>();
             // The glow's own alpha of 0.8 does not appear in the expected curve, which climbs
             // from 0 to 0.5 and returns to 0.
             glow->SetColor({1, 0.5f, 0.25f, 0.8f});
             pulse->_highlightImage = glow;
             pulse->_timeBetweenRepeat = 0;
             element->SetActive(true);
             pulse->ExecuteAnimation();
             return [glow] { return glow->color().a; };
         },
         [](float t) {
             return t <= 0.5f ? 0.5f * Formula::InQuart(t / 0.5f)
                              : 0.5f - 0.5f * Formula::OutExpo((t - 0.5f) / 0.5f);
         }},
        {"axis move to a target, out-bounce",
         [](EasedAnimationsTest& f) {
             auto* slide = f.Element<AxisTranslationAnimation>("Panel");
             f.run.Step(DT);  // its start keeps the rectangle and where it stands, on a screen of a size
             GameObject* marker = GameObject::CreateUI("Marker");
             // The marker is also 30 higher, but the sampled movement is along x, so only the 80
             // counts.
             marker->transform()->SetPosition(slide->transform()->position() + Vector3{80, 30, 0});
             slide->_targetTransform = marker->transform();
             slide->_ease = Engine::Ease::OutBounce;
             slide->MoveToTarget(0);
             return [slide] { return Rect(slide->gameObject())->anchoredPosition().x; };
         },
         [](float t) { return 80 * Formula::OutBounce(t); }},
    };

    for (const EasedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The element is started before the loop steps, so that frame 1 is the first eighth of its
        // pass.
        Sampler sample = c.start(*this);
        for (int frame = 1; frame <= 8; ++frame) {
            run.Step(DT);
            const float t = static_cast<float>(frame * DT);
            EXPECT_NEAR(sample(), c.expected(t), 2e-3f) << "at " << t << " s";
        }
        // Ends what the finished case left running, such as the dots' later fades, before the next
        // one starts.
        Tweening::KillAll();
    }
}

// The component is created directly to keep its default loops, which the configure call must leave
// alone.
TEST_F(EasedAnimationsTest, AFadeWithTheDefaultLoopsFadesWithoutEndAndCallsBackAfterEveryPass) {
    auto* fade = GameObject::CreateUI("Blink")->AddComponent<FadeAnimation>();
    fade->_animationTime = 0.5f;
    int passes = 0;
    fade->ConfigurateAnimation(true, 0.25f, [&passes] { ++passes; });
    EXPECT_EQ(fade->Loop(), Loop::Restart);
    EXPECT_EQ(fade->_loopIterations, -1);
    fade->ExecuteAnimation();
    EXPECT_EQ(fade->OpacityGroup()->alpha(), 0.f);
    run.RunFor(0.5, DT);
    EXPECT_NEAR(fade->OpacityGroup()->alpha(), 0.5f, 1e-5f);  // a quarter waited, a quarter faded
    run.RunFor(2.25, DT);
    // The delay is spent only once: 0.25 s and five passes of 0.5 s make 2.75 s, exactly the time
    // run so far.
    EXPECT_EQ(passes, 5);
    // Each pass starts again from invisible.
    run.RunFor(0.125, DT);
    EXPECT_NEAR(fade->OpacityGroup()->alpha(), 0.25f, 1e-5f);
}

TEST_F(EasedAnimationsTest, LaterTranslationPassesRunFromTheStartMarkerInTheFullTime) {
    struct Case {
        const char* name;
        Loop loop;
        bool initInStart;
        // x at 0.25, 0.75 and 1.25 s: from 50, halfway between the markers at 0 and 100.
        float x[3];
    };
    // Starting at 50, the first pass has half the distance and takes half a second: x is 75 at
    // 0.25 s and 100 at 0.5 s. Restart then jumps to 0 and is at 25 by 0.75 s, while yoyo turns
    // round and is at 75. Starting from the marker, the first pass already takes a whole second.
    const Case cases[] = {
        {"restart: a half pass in half the time, then whole passes", Loop::Restart, false, {75, 25, 75}},
        {"yoyo: a half pass out, then whole passes back and forth", Loop::Yoyo, false, {75, 75, 25}},
        {"from the start marker the first pass takes the full time", Loop::Restart, true, {25, 75, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* move = GameObject::CreateUI("Ferry")->AddComponent<TranslationAnimation>();
        move->transform()->SetLocalPosition({50, 0, 0});
        // This marker is left where it was created, at the origin, so the start position is zero.
        Engine::Transform* from = GameObject::CreateUI("From")->transform();
        Engine::Transform* to = GameObject::CreateUI("To")->transform();
        to->SetLocalPosition({100, 0, 0});
        move->ConfigurateAnimation(c.initInStart, from, to, c.loop, Engine::Ease::Linear, 1);
        move->ExecuteAnimation();
        for (int i = 0; i < 3; ++i) {
            run.RunFor(i == 0 ? 0.25 : 0.5, DT);
            EXPECT_NEAR(move->transform()->localPosition().x, c.x[i], 1e-3f) << "sample " << i;
        }
        move->StopAnimation();
        // A stop must end the tween itself; otherwise the next frame would undo the reset that
        // follows.
        EXPECT_FALSE(move->CurrentTween().IsActive());
        move->ResetToStartPosition();
        EXPECT_EQ(move->transform()->localPosition(), Vector3{});
    }
}

// The first pass normally takes a share of the time given by the remaining distance over the
// distance between the markers. Here that distance is zero, so the full second is used and no
// division by zero arises: after half of it the 30 have shrunk to 15.
TEST_F(EasedAnimationsTest, TranslationMarkersThatCoincideTakeTheFullTime) {
    auto* move = GameObject::CreateUI("Still")->AddComponent<TranslationAnimation>();
    move->transform()->SetLocalPosition({30, 0, 0});
    Engine::Transform* marker = GameObject::CreateUI("Marker")->transform();
    move->ConfigurateAnimation(false, marker, marker, Loop::Restart, Engine::Ease::Linear, 1);
    move->ExecuteAnimation();
    run.RunFor(0.5, DT);
    EXPECT_NEAR(move->transform()->localPosition().x, 15, 1e-3f);
    // The later passes run from the marker to itself, so the element has to stay put at 0.
    run.RunFor(2, DT);
    EXPECT_NEAR(move->transform()->localPosition().x, 0, 1e-3f);
}

// Incremental passes continue from where the last one ended: two and a half passes of 100 degrees
// give 250, and the third ends at 300, after which the tween is gone.
TEST_F(EasedAnimationsTest, IncrementalRotationsAddUpAndFiniteLoopsEnd) {
    auto* spin = GameObject::CreateUI("Spin")->AddComponent<RotationAnimation>();
    spin->_rotationDegrees = 100;
    spin->_loop = Loop::Incremental;
    spin->_loopIterations = 3;
    spin->ExecuteAnimation();
    run.RunFor(2.5, DT);
    EXPECT_NEAR(DepthDegrees(spin->transform()->localRotation()), 250, 1e-2f);
    run.RunFor(2, DT);
    EXPECT_NEAR(DepthDegrees(spin->transform()->localRotation()), 300, 1e-2f);
    EXPECT_TRUE(Tweening::TweensById(spin->AnimationName()).empty());
}

TEST_F(EasedAnimationsTest, ZeroDurationsAndEmptyListsNeitherCrashNorHang) {
    // Platform log lines reach the console only with debug reporting on.
    Log::SetConfigSource([] {
        // Static, so that the pointer handed out stays valid after the function has returned.
        static const ErrorMonitorConfig debug{true, "debug"};
        return &debug;
    });
    auto* once = Element<FadeAnimation>("Once");
    // A single pass without duration has to end on its final value, fully visible, and not stay at
    // the start.
    once->_animationTime = 0;
    once->ExecuteAnimation();
    auto* endless = GameObject::CreateUI("Endless")->AddComponent<FadeAnimation>();
    // An endless loop of passes that take no time must not spin within one frame. At least one
    // pass per frame is expected, ten in the ten frames below.
    endless->_animationTime = 0;
    int passes = 0;
    endless->ConfigurateAnimation(true, 0, [&passes] { ++passes; });
    endless->ExecuteAnimation();
    auto* dots = Element<LoadingPointsAnimation>("No dots");
    // These components have nothing to animate. The dots must create no tween, and the ones that
    // need a view, a marker or a shine must say so in a warning.
    dots->ExecuteAnimation();
    auto* scroll = Element<ScrollMovementAnimation>("No view");
    scroll->ExecuteAnimation();
    auto* move = Element<TranslationAnimation>("No markers");
    move->ExecuteAnimation();
    auto* shine = Element<ReflectionAnimation>("No shine");
    shine->ExecuteAnimation();

    run.Steps(10, DT);
    EXPECT_EQ(once->OpacityGroup()->alpha(), 1.f);
    EXPECT_GE(passes, 10);
    EXPECT_TRUE(Tweening::TweensById(dots->AnimationName()).empty());
    EXPECT_TRUE(run.Logged(Engine::LogType::Warning, "no scroll view"));
    EXPECT_TRUE(run.Logged(Engine::LogType::Warning, "no end marker"));
    EXPECT_TRUE(run.Logged(Engine::LogType::Warning, "no shine"));
    // The configuration source is shared beyond this test, so it is taken away again at the end.
    Log::SetConfigSource({});
}

TEST_F(EasedAnimationsTest, AScrollToAnElementBringsItToTheViewsOrigin) {
    auto* scroll = Element<ScrollMovementAnimation>("Bullets");
    Engine::ScrollRect* view = ScrollView(true);
    GameObject* target = GameObject::CreateUI("Third", view->content());
    target->transform()->SetLocalPosition({0, 150, 0});
    scroll->_scrollRect = view;
    scroll->_scrollTarget = Rect(target);
    scroll->_ease = Engine::Ease::InOutSine;
    // The target is on the view's origin when the content's centre is at -150. The scroll
    // therefore covers 50 from its start at -200, and halfway through the ease it is at -175.
    scroll->ExecuteAnimation();
    // From the top (content centre at 50 - 250) to where the target, 150 up the content, sits at 0.
    run.RunFor(0.5, DT);
    EXPECT_NEAR(view->content()->anchoredPosition().y, -200 + 50 * Formula::InOutSine(0.5f), 1e-3f);
    run.RunFor(0.5, DT);
    EXPECT_NEAR(view->transform()->InverseTransformPoint(target->transform()->position()).y, 0, 1e-3f);

    // At once, from anywhere.
    view->content()->SetAnchoredPosition({0, 120});
    // No frame is stepped before the check, so the jump must be complete when the call returns.
    scroll->ScrollToElementInstant(Rect(target), true);
    EXPECT_NEAR(view->transform()->InverseTransformPoint(target->transform()->position()).y, 0, 1e-3f);
}

// The same steps run with and without waiting. The second run comes in the middle of the scale-up:
// when waiting it must leave the tween untouched, otherwise it must put a new one in its place.
TEST_F(EasedAnimationsTest, AWaitingPulseIgnoresRunsUntilItsScaleUpHasCompleted) {
    for (bool waitFinish : {true, false}) {
        SCOPED_TRACE(waitFinish ? "waiting" : "not waiting");
        auto* pulse = Element<ScaleAndHighlightAnimation>("Balance");
        pulse->_waitFinish = waitFinish;
        pulse->_timeBetweenRepeat = 0;
        pulse->_endScale = {2, 2};
        pulse->ExecuteAnimation();
        // The tween handles are kept so that identity can be compared later. The number of tweens
        // is one in either case and would not reveal a restart.
        const std::vector<Engine::Tween> first = Tweening::TweensById(pulse->ScaleSequenceName());
        ASSERT_EQ(first.size(), 1u);
        EXPECT_TRUE(pulse->IsRunning());
        run.RunFor(0.25, DT);
        pulse->ExecuteAnimation();
        const std::vector<Engine::Tween> second = Tweening::TweensById(pulse->ScaleSequenceName());
        ASSERT_EQ(second.size(), 1u);
        EXPECT_EQ(first.front() == second.front(), waitFinish);
        // Once the scale-up is over a run always restarts both chains.
        run.RunFor(0.5, DT);
        // Only the scale-up counts as running. The way back is still in progress here, and a
        // waiting pulse accepts a new run during it.
        EXPECT_FALSE(pulse->IsRunning());
        pulse->ExecuteAnimation();
        const std::vector<Engine::Tween> third = Tweening::TweensById(pulse->ScaleSequenceName());
        ASSERT_EQ(third.size(), 1u);
        EXPECT_FALSE(third.front() == second.front());
        Tweening::KillAll();
    }
}

// Stopping must also end the waiting state. If the pulse still took itself to be scaling up, it
// would ignore each later run.
TEST_F(EasedAnimationsTest, AWaitingPulseStoppedInItsScaleUpRunsAgain) {
    auto* pulse = Element<ScaleAndHighlightAnimation>("Balance");
    pulse->_waitFinish = true;
    pulse->ExecuteAnimation();
    run.RunFor(0.25, DT);
    pulse->StopAnimation();
    EXPECT_TRUE(Tweening::TweensById(pulse->ScaleSequenceName()).empty());
    pulse->ExecuteAnimation();
    EXPECT_EQ(Tweening::TweensById(pulse->ScaleSequenceName()).size(), 1u);
}

TEST_F(EasedAnimationsTest, TheHighlightKeepsItsColourAndResetRestoresIt) {
    GameObject* element = GameObject::CreateUI("Stars");
    // The image is assigned while the element is inactive, so that its original colour can be
    // noted when the component sets itself up.
    element->SetActive(false);
    auto* pulse = element->AddComponent<ScaleAndHighlightAnimation>();
    auto* glow = GameObject::CreateUI("Glow", element->transform())->AddComponent<Engine::Image>();
    glow->SetColor({1, 0.5f, 0.25f, 0.8f});
    pulse->_highlightImage = glow;
    element->SetActive(true);
    pulse->ExecuteAnimation();
    run.RunFor(1.25, DT);
    const Engine::Color mid = glow->color();
    // The alpha is zeroed on both sides because the pulse changes it. Red, green and blue must
    // stay as they were.
    EXPECT_EQ((Engine::Color{mid.r, mid.g, mid.b, 0}), (Engine::Color{1, 0.5f, 0.25f, 0}));
    EXPECT_GT(mid.a, 0.f);
    EXPECT_GT(element->transform()->localScale().x, 0.f);

    pulse->StopAnimation();
    // Comes after the stop, as a tween still running would overwrite the restored values in the
    // next frame.
    pulse->Reset();
    EXPECT_EQ(glow->color(), (Engine::Color{1, 0.5f, 0.25f, 0.8f}));
    EXPECT_EQ(element->transform()->localScale(), Vector3::One());
    EXPECT_EQ(glow->transform()->localScale(), Vector3::One());
}

TEST_F(EasedAnimationsTest, AShineRepeatsAfterItsPauseAndStopsWithItsElement) {
    for (Loop loop : {Loop::Restart, Loop::Yoyo}) {
        SCOPED_TRACE(loop == Loop::Restart ? "restart" : "yoyo");
        auto* shine = Element<ReflectionAnimation>("Card");
        shine->_loop = loop;
        Rect(shine->gameObject())->SetSizeDelta({200, 100});
        GameObject* light = GameObject::CreateUI("Light", shine->transform());
        Rect(light)->SetSizeDelta({100, 100});
        shine->_reflectionToMove = Rect(light);
        shine->_animationTime = 0.5f;
        shine->_timeBetweenRepeat = 0.25f;
        // Moving upwards, the shine uses the heights: it sweeps from -100 to 100, half the card
        // plus half the light on either side.
        shine->_direction = ReflectionAnimation::Direction::TOP;
        shine->ExecuteAnimation();
        auto y = [light] { return light->transform()->localPosition().y; };
        run.RunFor(0.5, DT);
        EXPECT_NEAR(y(), 100, 1e-3f);  // (100 + 100) / 2 above the middle
        // The repeat starts the frame after, waits its pause and sweeps again.
        run.RunFor(0.375, DT);
        // Of the 0.375 s, the pause takes 0.25 and the sweep 0.125, a quarter of its half second.
        // Restart is therefore at -50 on its way up and yoyo at 50 on its way down.
        EXPECT_NEAR(y(), loop == Loop::Restart ? -100 + 200 * 0.25f : 100 - 200 * 0.25f, 1e-3f);
        // A repeat must replace the earlier sweep, not add a second tween under the same name.
        EXPECT_EQ(Tweening::TweensById(shine->AnimationName()).size(), 1u);

        shine->StopAnimation();
        EXPECT_TRUE(Tweening::TweensById(shine->AnimationName()).empty());
        const float stopped = y();
        // This is longer than a pause and a sweep together, so a repeat that was still scheduled
        // would show.
        run.RunFor(1, DT);
        EXPECT_EQ(y(), stopped);
    }
}

TEST_F(EasedAnimationsTest, AShineOnAnInactiveElementDoesNotLaunchAndNoneMovesNothing) {
    GameObject* hidden = GameObject::CreateUI("Hidden");
    // The card itself remains active and only its parent is switched off, so the component has to
    // consider the whole hierarchy.
    auto* off = Element<ReflectionAnimation>("Card", hidden->transform());
    GameObject* offLight = GameObject::CreateUI("Light", off->transform());
    offLight->transform()->SetLocalPosition({5, 5, 0});
    off->_reflectionToMove = Rect(offLight);
    hidden->SetActive(false);
    off->ExecuteAnimation();

    auto* still = Element<ReflectionAnimation>("Still");
    // Without a direction both end points are zero. The light is placed there, away from its (5,
    // 5), and then stays.
    still->_direction = ReflectionAnimation::Direction::NONE;
    GameObject* stillLight = GameObject::CreateUI("Light", still->transform());
    stillLight->transform()->SetLocalPosition({5, 5, 0});
    still->_reflectionToMove = Rect(stillLight);
    still->ExecuteAnimation();

    run.RunFor(0.5, DT);
    EXPECT_EQ(offLight->transform()->localPosition(), (Vector3{5, 5, 0}));
    // The first sweep has a name of its own, so it is looked up apart from the repeats.
    EXPECT_TRUE(Tweening::TweensById(off->FirstIterationName()).empty());
    EXPECT_EQ(stillLight->transform()->localPosition(), Vector3{});
    EXPECT_EQ(still->InitialPosition(), Vector3{});
    EXPECT_EQ(still->EndPosition(), Vector3{});
}

TEST_F(EasedAnimationsTest, AStoppedShineNeverLaunchesItsPendingSweep) {
    auto* shine = Element<ReflectionAnimation>("Card");
    GameObject* light = GameObject::CreateUI("Light", shine->transform());
    light->transform()->SetLocalPosition({5, 5, 0});
    shine->_reflectionToMove = Rect(light);
    shine->ExecuteAnimation();
    // Stopped in the same frame it was started, before the sweep itself has launched. The light
    // still at (5, 5) shows that it was not even moved to its starting point.
    shine->StopAnimation();
    run.RunFor(0.5, DT);
    EXPECT_EQ(light->transform()->localPosition(), (Vector3{5, 5, 0}));
}

TEST_F(EasedAnimationsTest, AnAxisMoveWithoutATargetLeavesTheRunningMoveAlone) {
    auto* slide = Element<AxisTranslationAnimation>("Form");
    Rect(slide->gameObject())->SetAnchoredPosition({10, 20});
    // The original position is recorded when the component starts, so a frame must pass between
    // placing the element and moving it away.
    run.Step(DT);
    EXPECT_EQ(slide->OriginalPosition(), (Vector2{10, 20}));
    Rect(slide->gameObject())->SetAnchoredPosition({60, 20});
    slide->ReturnToOriginalPosition(0);
    const Engine::Tween returning = slide->CurrentTween();
    // No target is set yet. The call must return without killing the tween that is bringing the
    // element back, which is why the handle was kept.
    slide->MoveToTarget(0);
    EXPECT_TRUE(slide->CurrentTween() == returning);
    EXPECT_TRUE(returning.IsActive());
    run.RunFor(1, DT);
    EXPECT_EQ(Rect(slide->gameObject())->anchoredPosition(), (Vector2{10, 20}));

    // Along y, the target's height is taken and x stays where the element started.
    GameObject* marker = GameObject::CreateUI("Marker");
    marker->transform()->SetPosition(slide->transform()->position() + Vector3{40, -30, 0});
    slide->_targetTransform = marker->transform();
    slide->_moveAlongX = false;
    // The argument is a delay, so after the first half second the element must not have moved at
    // all.
    slide->MoveToTarget(0.5f);
    run.RunFor(0.5, DT);
    EXPECT_EQ(Rect(slide->gameObject())->anchoredPosition(), (Vector2{10, 20}));
    run.RunFor(1, DT);
    EXPECT_NEAR(Rect(slide->gameObject())->anchoredPosition().y, -30, 1e-3f);
    EXPECT_NEAR(Rect(slide->gameObject())->anchoredPosition().x, 10, 1e-3f);
    slide->MoveToTarget(0);
    // Killed before any frame has passed, so the tween must end even though it has not yet moved
    // anything.
    slide->KillAnimation();
    EXPECT_FALSE(slide->CurrentTween().IsActive());
}

// The two tweens have different names, so one stop call has to look after both of them.
TEST_F(EasedAnimationsTest, AnUpDownStopKillsBothItsTweens) {
    auto* bob = GameObject::CreateUI("Arrow")->AddComponent<UpDownAnimation>();
    bob->_addAnimationPosition = {0, 10, 0};
    bob->ExecuteAnimation();
    EXPECT_EQ(Tweening::TweensById(bob->ScaleAnimationName()).size(), 1u);
    EXPECT_EQ(Tweening::TweensById(bob->MoveAnimationName()).size(), 1u);
    // Half a second goes into the way out and a quarter into the way back. Yoyo plays the ease
    // backwards, so halfway through the return the height is 10 times 0.75, or 7.5.
    run.RunFor(0.75, DT);
    // Yoyo by default: half a second out, then back.
    EXPECT_NEAR(bob->transform()->localPosition().y, 10 * Formula::OutQuad(0.5f), 1e-3f);
    bob->StopAnimation();
    EXPECT_TRUE(Tweening::TweensById(bob->ScaleAnimationName()).empty());
    EXPECT_TRUE(Tweening::TweensById(bob->MoveAnimationName()).empty());
}
