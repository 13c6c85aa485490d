/*
 * Steps frames of known length and compares state names, normalized times and recorded event calls
 * with values worked out by hand, first for the animation state machine and then for the simpler
 * clip player. A small controller with a looping idle state and a one-shot popup state serves
 * several tests, and a helper puts it on a new object next to a component that records the events
 * it receives. Parameters and Play requests made between steps are acted on at the next step, so
 * the tests set, step, then check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Motion/Animation.h"
#include "Engine/Motion/Animator.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LogCapture.h"

using namespace Engine;

namespace {

// A quarter second is exact in binary, so sums of steps land exactly on marks such as 0.5 and 1,
// and the events and exit times there fall in a predictable frame.
constexpr double DT = 0.25;

// Idle loops; the trigger "Show" plays Show once, whose middle calls "OnShown", then goes back.
std::shared_ptr<RuntimeAnimatorController> PopupController() {
    auto c = std::make_shared<RuntimeAnimatorController>();
    c->AddParameter("Show", AnimatorParameterType::Trigger);
    auto& layer = c->AddLayer("Base Layer");
    auto show = std::make_shared<AnimationClip>("Show", 1.f, false);
    show->AddEventAtNormalizedTime(0.5f, "OnShown");
    // Idle is added first and is the state the tests find on entry. Its way out depends on the
    // trigger alone, not on the loop: the first test leaves it at normalized time 0.25.
    layer.AddState("Idle", std::make_shared<AnimationClip>("Idle", 1.f, true))
        .AddTransition("Show")
        .AddCondition(AnimatorConditionMode::If, 0, "Show");
    auto& shown = layer.AddState("Show", show);
    shown.tag = "popup";
    auto& back = shown.AddTransition("Idle");
    // No condition is added to this transition, so the exit time alone sends Show back, at
    // normalized time 1, the end of its single run.
    back.hasExitTime = true;
    back.exitTime = 1;
    return c;
}

// Keeps the handled events in order of arrival. Handlers are registered under the component and a
// name, and Unregister takes the same pair. The lambdas capture this, so the component has to live
// as long as they can be called.
struct Receiver : Behaviour {
    std::vector<std::string> calls;
    void Awake() override {
        AnimationEvents::Register(this, "OnShown", [this] { calls.push_back("OnShown"); });
        // Takes the event itself, so the recorded line also proves that the int parameter arrived.
        AnimationEvents::Register(this, "Count", [this](const AnimationEvent& e) {
            calls.push_back("Count " + std::to_string(e.intParameter));
        });
    }
};

// Plain pointers with no ownership: dropping a Rig leaves the object and its components as they
// are.
struct Rig {
    GameObject* go;
    Receiver* receiver;
    Animator* animator;
};

// Adds the receiver before the animator and sets the controller last, so the listener is on the
// object before there is anything to play. A caller that keeps its own pointer still shares the
// same controller.
Rig MakeRig(std::shared_ptr<RuntimeAnimatorController> controller) {
    auto* go = GameObject::Create("animated");
    auto* receiver = go->AddComponent<Receiver>();
    auto* animator = go->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(std::move(controller));
    return {go, receiver, animator};
}

}  // namespace

TEST(Animator, TriggerReachesItsStateWhichFiresItsEventAndReturns) {
    Tests::FrameRunner run;
    Rig rig = MakeRig(PopupController());
    Animator& a = *rig.animator;
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));  // the entry state before the first frame
    run.Step(DT);
    AnimatorStateInfo idle = a.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(idle.IsName("Idle"));
    EXPECT_TRUE(idle.IsName("Base Layer.Idle"));
    EXPECT_FALSE(idle.IsName("Show"));
    EXPECT_FLOAT_EQ(idle.normalizedTime, 0.25f);

    // The frame that takes the trigger enters Show at time 0 and adds nothing to it. The following
    // steps bring Show to 0.25, 0.5 (the event), 0.75 and 1 (the exit).
    a.SetTrigger("Show");
    run.Step(DT);
    AnimatorStateInfo show = a.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(show.IsName("Show"));
    EXPECT_TRUE(show.IsTag("popup"));
    EXPECT_FLOAT_EQ(show.length, 1);
    EXPECT_FALSE(show.loop);
    run.Step(DT);
    EXPECT_TRUE(rig.receiver->calls.empty());
    run.Step(DT);  // half way through Show
    EXPECT_EQ(rig.receiver->calls, (std::vector<std::string>{"OnShown"}));
    run.Steps(2, DT);  // the exit time is reached: back to Idle, and the used trigger is gone
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // Two more seconds are enough for a second run of Show to reach its event, so a count still at
    // 1 proves that the trigger was used up.
    run.Steps(8, DT);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(rig.receiver->calls.size(), 1u);
}

// Builds a two-state controller for each row, checks that the default value keeps it in A, then
// applies the change and checks whether one step leads to B.
TEST(Animator, ConditionsOnEachKindOfParameter) {
    using Mode = AnimatorConditionMode;
    using Type = AnimatorParameterType;
    struct Case {
        const char* name;
        Type type;
        Mode mode;
        float threshold;
        float initial;  // the parameter's default, which leaves the condition false
        std::function<void(Animator&)> set;
        bool moves;
    };
    // Several rows sit right at a border: with threshold 2, Greater moves for 3 but not for 2, and
    // NotEqual with 4 moves for 5 but not for 4.
    const Case cases[] = {
        {"bool on", Type::Bool, Mode::If, 0, 0, [](Animator& a) { a.SetBool("p", true); }, true},
        {"bool off", Type::Bool, Mode::IfNot, 0, 1, [](Animator& a) { a.SetBool("p", false); }, true},
        {"bool still on", Type::Bool, Mode::IfNot, 0, 1, [](Animator& a) { a.SetBool("p", true); }, false},
        {"int greater", Type::Int, Mode::Greater, 2, 0, [](Animator& a) { a.SetInteger("p", 3); }, true},
        {"int not greater", Type::Int, Mode::Greater, 2, 0, [](Animator& a) { a.SetInteger("p", 2); }, false},
        {"int equals", Type::Int, Mode::Equals, 4, 0, [](Animator& a) { a.SetInteger("p", 4); }, true},
        {"int not equal", Type::Int, Mode::NotEqual, 4, 4, [](Animator& a) { a.SetInteger("p", 5); }, true},
        {"int equal again", Type::Int, Mode::NotEqual, 4, 4, [](Animator& a) { a.SetInteger("p", 4); },
         false},
        {"float less", Type::Float, Mode::Less, 0.5f, 1, [](Animator& a) { a.SetFloat("p", 0.2f); }, true},
        {"float not less", Type::Float, Mode::Less, 0.5f, 1, [](Animator& a) { a.SetFloat("p", 0.7f); },
         false},
        {"trigger reset", Type::Trigger, Mode::If, 0, 0,
         [](Animator& a) {
             // Both calls come before the same step, so the state machine gets no frame in which
             // to take the trigger.
             a.SetTrigger("p");
             a.ResetTrigger("p");
         },
         false},
    };
    for (const Case& c : cases) {
        Tests::FrameRunner run;
        auto controller = std::make_shared<RuntimeAnimatorController>();
        auto& p = controller->AddParameter("p", c.type);
        // One number fills the defaults of all three kinds, whatever the row's type: 4 gives float
        // 4, int 4 and bool true.
        p.defaultFloat = c.initial;
        p.defaultInt = static_cast<int>(c.initial);
        p.defaultBool = c.initial != 0;
        auto& layer = controller->AddLayer("Base Layer");
        // The transition names B before B exists, so its target has to be resolved by name later
        // than this line.
        layer.AddState("A").AddTransition("B").AddCondition(c.mode, c.threshold, "p");
        layer.AddState("B");
        Rig rig = MakeRig(controller);
        run.Step(DT);
        // If the default already met the condition, A would be left here and the check after the
        // change would prove nothing.
        EXPECT_TRUE(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("A")) << c.name;
        c.set(*rig.animator);
        run.Step(DT);
        EXPECT_EQ(rig.animator->GetCurrentAnimatorStateInfo(0).IsName("B"), c.moves) << c.name;
    }
}

// One animator goes through several phases, and each starts from the state and time the previous
// one left, so the blocks can't be reordered without new expected values.
TEST(Animator, PlayTransitionsSpeedAndUpdateModes) {
    Tests::FrameRunner run;
    Testing::LogCapture logs;
    auto controller = PopupController();
    auto& layer = controller->layers[0];
    layer.AddState("Fade", std::make_shared<AnimationClip>("Fade", 2.f, false));
    // The first state is Idle, which now has two ways out: the trigger to Show and this timed one
    // to Fade.
    auto& blend = layer.states[0].AddTransition("Fade");
    blend.hasExitTime = true;
    // Normalized, unlike the duration below: Idle lasts 1 s, so the blend starts at 0.5 s, on the
    // second step.
    blend.exitTime = 0.5f;
    blend.duration = 0.5f;  // seconds
    Rig rig = MakeRig(controller);
    Animator& a = *rig.animator;

    run.Step(DT);
    run.Step(DT);  // Idle passes its exit time: a half-second blend into Fade begins
    EXPECT_TRUE(a.IsInTransition(0));
    EXPECT_TRUE(a.GetNextAnimatorStateInfo(0).IsName("Fade"));
    // Fade's own time runs during the blend, so after these two steps it has already played 0.5 s.
    run.Steps(2, DT);
    EXPECT_FALSE(a.IsInTransition(0));
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Fade"));
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);  // 0.5 s of 2

    a.Play("Show", 0, 1);  // at its end; applied at the next advance
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Fade"));
    // With speed 0 the step adds no time, which shows that a pending Play and the exit time are
    // still handled.
    a.speed = 0;
    run.Step(DT);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));  // Show at its end leaves at once
    a.speed = 1;
    // Play sets 0.25 and the same step then adds 0.25 s of a 1 s clip, giving 0.5. Entering by the
    // trigger adds nothing in its first frame.
    a.Play("Show", -1, 0.25f);
    run.Step(DT);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    a.Play("Show");  // already playing: goes on
    run.Step(DT);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);

    // Disabling only the component keeps its state and time, so it can go on from 0.75.
    // Deactivating the whole object, further down, does not.
    a.SetEnabled(false);
    run.Step(DT);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
    a.SetEnabled(true);
    Time::SetTimeScale(0);
    run.Step(DT);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
    // The time scale is still 0, so this step moves only because of the mode: 0.75 + 0.25 reaches
    // the exit time.
    a.updateMode = AnimatorUpdateMode::UnscaledTime;
    run.Step(DT);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));  // Show ran to its exit time on real time

    // Deactivating the object starts it over from the entry state with default parameters.
    a.SetTrigger("Show");
    rig.go->SetActive(false);
    rig.go->SetActive(true);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0);

    a.Play("Nowhere");
    a.SetBool("Show", true);  // a trigger, not a bool
    a.SetFloat("missing", 1);
    // The capture has been open since the start of the test, so the three calls above must be the
    // only ones that warned.
    EXPECT_EQ(logs.Warnings(), 3);
    EXPECT_EQ(logs.Errors(), 0);
}

TEST(Animator, EventsAddedAtRunTimeAndOnesWithoutHandler) {
    Tests::FrameRunner run;
    Testing::LogCapture logs;
    Rig rig = MakeRig(PopupController());
    // The clips come in the order of their states and are the ones the animator plays, so events
    // added to them take effect without setting the controller again.
    auto clips = rig.animator->runtimeAnimatorController()->animationClips();
    ASSERT_EQ(clips.size(), 2u);
    AnimationClip& idle = *clips[0];
    EXPECT_EQ(idle.name, "Idle");
    AnimationEvent e;
    e.time = 0.5f;
    e.functionName = "Count";
    e.intParameter = 3;
    idle.AddEvent(e);
    // The same event object is changed and added again. The two "Count 3" calls below depend on
    // the clip having kept its own copy of the first one.
    e.time = 0.75f;
    e.functionName = "Nobody";
    idle.AddEvent(e);
    // "Count" is due at 0.5 and 1.5 s, "Nobody" at 0.75 and 1.75 s, yet the second miss adds no
    // further error.
    run.Steps(8, DT);  // two loops of the idle clip
    EXPECT_EQ(rig.receiver->calls, (std::vector<std::string>{"Count 3", "Count 3"}));
    EXPECT_EQ(logs.Errors(), 1);  // reported once for the object and name
    EXPECT_TRUE(logs.Has(LogType::Error, "'Nobody'"));

    idle.SetEvents({});
    AnimationEvents::Unregister(rig.receiver, "Count");
    run.Steps(4, DT);
    EXPECT_EQ(rig.receiver->calls.size(), 2u);
}

TEST(Animation, PlaysClipsByNameStopsAtTheEndAndCallsEvents) {
    Tests::FrameRunner run;
    auto* go = GameObject::Create("badge");
    auto* receiver = go->AddComponent<Receiver>();
    auto* anim = go->AddComponent<Animation>();
    auto badge = std::make_shared<AnimationClip>("Badge", 1.f, false);
    badge->AddEventAtNormalizedTime(0.5f, "OnShown");
    anim->AddClip(badge, "Badge");
    anim->AddClip(std::make_shared<AnimationClip>("Glow", 0.5f, true), "Glow");
    EXPECT_EQ(anim->GetClipCount(), 2);
    EXPECT_FALSE(anim->isPlaying());

    EXPECT_TRUE(anim->Play("Badge"));
    run.Steps(2, DT);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"OnShown"}));
    EXPECT_FLOAT_EQ(anim->GetState("Badge")->normalizedTime(), 0.5f);
    run.Steps(2, DT);
    EXPECT_FALSE(anim->IsPlaying("Badge"));  // stopped at its end, rewound
    EXPECT_FLOAT_EQ(anim->GetState("Badge")->time, 0);

    anim->Play("Glow");
    // 1.25 s is two full loops of 0.5 s and 0.25 s of a third.
    run.Steps(5, DT);
    EXPECT_TRUE(anim->IsPlaying("Glow"));  // loops
    EXPECT_FLOAT_EQ(anim->GetState("Glow")->time, 0.25f);
    anim->Play("Badge");
    EXPECT_FALSE(anim->IsPlaying("Glow"));  // one clip at a time
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FALSE(anim->Play("Missing"));

    // The default clip plays by itself when the component is enabled.
    auto* notice = GameObject::Create("notice");
    // Inactive while it is set up, so that the clip is in place before the component is first
    // enabled.
    notice->SetActive(false);
    auto* auto_ = notice->AddComponent<Animation>();
    auto_->clip = std::make_shared<AnimationClip>("Notice", 2.f);
    notice->SetActive(true);
    EXPECT_TRUE(auto_->IsPlaying("Notice"));
}
