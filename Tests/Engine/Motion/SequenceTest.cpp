/*
 * Drives tween sequences frame by frame and checks the values they write and the order in which
 * their callbacks run. A small recorder turns each callback into a line of text, so a whole
 * timeline can be compared as one list. Entries are added before the first step, since a sequence
 * that has started refuses more, and from then on the nested tweens are controlled by their
 * sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Tween.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LogCapture.h"

using namespace Engine;

namespace {

constexpr double DT = 0.25;

// Collects callback names in the order they run. The callbacks hold a pointer to the Trace, so it
// must stay where it is while they can still be called.
struct Trace {
    std::vector<std::string> lines;
    std::function<void()> Note(std::string s) {
        return [this, s] { lines.push_back(s); };
    }
    // Hands over the lines and leaves the list empty, so each check sees just what ran since the
    // previous one.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

}  // namespace

TEST(Sequence, NestedTweensAndCallbacksRunInTimelineOrder) {
    Tests::FrameRunner run;
    Trace trace;
    float a = 0, b = 0;
    Tween first = Tween::To([&] { return a; }, [&](float v) { a = v; }, 1.f, 0.5f)
                      .SetEase(Ease::Linear)
                      .OnStart(trace.Note("first start"))
                      .OnComplete(trace.Note("first complete"));
    Tween second = Tween::To([&] { return b; }, [&](float v) { b = v; }, 1.f, 1)
                       .SetEase(Ease::Linear)
                       .OnStart(trace.Note("second start"))
                       .OnComplete(trace.Note("second complete"));
    // Join starts the second tween together with the first, at 0. The interval follows the longer
    // one, from 1 to 1.25 s, and the callback inserted at 0.25 s doesn't move the end.
    Sequence s = Tween::NewSequence()
                     .AppendCallback(trace.Note("A"))
                     .Append(first)
                     .Join(second)
                     .AppendInterval(0.25f)
                     .InsertCallback(0.25f, trace.Note("B at 0.25"))
                     .AppendCallback(trace.Note("C at 1.25"))
                     .OnStart(trace.Note("sequence start"))
                     .OnComplete(trace.Note("sequence complete"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
    EXPECT_TRUE(first.IsInSequence());

    // The first frame covers 0 to 0.25 s and runs everything due in it, including the callback
    // exactly at its end. The first tween is then halfway through its 0.5 s.
    run.Step(DT);
    EXPECT_EQ(trace.Take(),
              (std::vector<std::string>{"sequence start", "A", "first start", "second start", "B at 0.25"}));
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.25f);
    run.Step(DT);
    EXPECT_EQ(trace.Take(), (std::vector<std::string>{"first complete"}));
    run.Steps(2, DT);
    EXPECT_EQ(trace.Take(), (std::vector<std::string>{"second complete"}));
    run.Step(DT);
    EXPECT_EQ(trace.Take(), (std::vector<std::string>{"C at 1.25", "sequence complete"}));
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(first.IsActive());  // nested tweens go with their sequence
}

TEST(Sequence, NestedDelaysChainAndPrependShifts) {
    Tests::FrameRunner run;
    Transform* t = GameObject::Create("t")->transform();
    std::vector<float> xs;
    // The second move's delay counts as part of its entry: 0.25 s in front, 0.5 s, then 0.25 + 0.5
    // s make 1.5 s.
    Sequence s = Tween::NewSequence()
                     .Append(Tween::LocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear))
                     .Append(Tween::LocalMoveX(t, 3, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f))
                     .PrependInterval(0.25f)
                     .OnUpdate([&] { xs.push_back(t->localPosition().x); });
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    run.Steps(6, DT);
    // 0.25 s wait, 0 -> 1, the second one's delay, then 1 -> 3 from where the first one ended.
    EXPECT_EQ(xs, (std::vector<float>{0, 0.5f, 1, 1, 2, 3}));
}

TEST(Sequence, LoopsReplayTheTimelineAndYoyoPlaysItBack) {
    // The frame runner is made anew for each type, so no tween of the first pass runs on in the
    // second.
    for (LoopType type : {LoopType::Restart, LoopType::Yoyo}) {
        Tests::FrameRunner run;
        Trace trace;
        float v = 0;
        Tween::NewSequence()
            .Append(Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.f, 1).SetEase(Ease::Linear))
            .InsertCallback(0.5f, trace.Note("half"))
            .SetLoops(2, type)
            .OnStepComplete(trace.Note("loop"));
        std::vector<float> seen;
        for (int i = 0; i < 8; ++i) {
            run.Step(DT);
            seen.push_back(v);
        }
        // At exactly 1 s a restarting sequence already shows the start of its next loop, 0, while
        // the yoyo shows its turning point, 1. The last loop ends on its final value in both
        // cases.
        if (type == LoopType::Restart)
            EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f, 0.75f, 1}));
        else
            EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0}));
        // The callback runs once in each loop, also when the yoyo passes it backwards.
        EXPECT_EQ(trace.Take(), (std::vector<std::string>{"half", "loop", "half", "loop"}));
    }
}

// Covers who controls a tween: a started sequence refuses entries, a nested tween ignores its own
// Kill, and a destroyed target removes its tween without ending the sequence.
TEST(Sequence, KillsItsTweensTakesNothingOnceStartedAndOutlivesADeadTarget) {
    Tests::FrameRunner run;
    Testing::LogCapture logs;
    auto* doomed = GameObject::Create("doomed");
    Transform* kept = GameObject::Create("kept")->transform();
    int nestedKills = 0;
    Tween nested = Tween::LocalMoveX(doomed->transform(), 5, 1).OnKill([&] { ++nestedKills; });
    Sequence s =
        Tween::NewSequence().Append(nested).Join(Tween::LocalMoveY(kept, 2, 1).SetEase(Ease::Linear));
    // One step starts the sequence; after that Append must report an error and leave the tween
    // outside.
    run.Step(DT);
    Tween refused = Tween::LocalMoveZ(kept, 1, 1);
    s.Append(refused);
    EXPECT_TRUE(logs.Has(LogType::Error, "takes no more entries"));
    EXPECT_FALSE(refused.IsInSequence());  // it plays on its own instead
    nested.Kill();                         // only its sequence controls it
    EXPECT_TRUE(nested.IsActive());

    DestroyImmediate(doomed);
    run.Step(DT);
    EXPECT_FALSE(nested.IsActive());
    EXPECT_EQ(nestedKills, 0);  // killed for its target: no callback
    EXPECT_TRUE(s.IsActive());
    // Half of the 1 s move to 2 has passed, so the loss of the other tween didn't hold this one
    // up.
    EXPECT_FLOAT_EQ(kept->localPosition().y, 1);

    s.Kill();
    EXPECT_FALSE(s.IsActive());
    // The count includes nested tweens, so a total of 1 also shows that the kill took the
    // sequence's contents with it.
    EXPECT_EQ(Tweening::TotalActiveTweens(), 1);  // the refused one
    refused.Kill();
    // A sequence can't take a tween already in one, nor itself.
    Sequence other = Tween::NewSequence();
    Tween lone = Tween::LocalMoveX(kept, 1, 1);
    Tween::NewSequence().Append(lone);
    // The first Append is refused but still returns the sequence, so the chain goes on to the
    // second error.
    other.Append(lone).Append(other);
    EXPECT_TRUE(logs.Has(LogType::Error, "already in a sequence"));
    EXPECT_TRUE(logs.Has(LogType::Error, "can't contain itself"));
}

// Completing early must jump to the final value and run what is left in timeline order: the
// tween's callback, the one at the end, then the sequence's own.
TEST(Sequence, CompleteRunsEveryRemainingCallbackOnce) {
    Tests::FrameRunner run;
    Trace trace;
    float v = 0;
    Sequence s =
        Tween::NewSequence()
            .Append(
                Tween::To([&] { return v; }, [&](float x) { v = x; }, 4.f, 1).OnComplete(trace.Note("tween")))
            .AppendCallback(trace.Note("end"))
            .OnComplete(trace.Note("sequence"));
    run.Step(DT);
    EXPECT_EQ(Tweening::Complete("seq"), 0);  // not found before it has that id
    EXPECT_TRUE(s.IsActive());
    s.SetId("seq");
    // Returns how many it completed. The earlier call with the same id found none and left the
    // sequence running.
    EXPECT_EQ(Tweening::Complete("seq"), 1);
    EXPECT_FLOAT_EQ(v, 4);
    EXPECT_EQ(trace.Take(), (std::vector<std::string>{"tween", "end", "sequence"}));
    EXPECT_FALSE(s.IsActive());
}

// The inner sequence takes the span from 0.25 to 0.75 s of the outer one, so its callbacks are
// placed relative to that start.
TEST(Sequence, NestedSequencesKeepTheirOrder) {
    Tests::FrameRunner run;
    Trace trace;
    float v = 0;
    Sequence inner = Tween::NewSequence()
                         .AppendCallback(trace.Note("inner begins"))
                         .Append(Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.f, 0.5f)
                                     .OnComplete(trace.Note("inner tween")))
                         .AppendCallback(trace.Note("inner ends"));
    Tween::NewSequence()
        .AppendCallback(trace.Note("outer begins"))
        .AppendInterval(0.25f)
        .Append(inner)
        .AppendCallback(trace.Note("outer ends"));
    // At 0.5 s the inner tween is only halfway, so nothing has ended yet.
    run.Steps(2, DT);
    EXPECT_EQ(trace.Take(), (std::vector<std::string>{"outer begins", "inner begins"}));
    // The inner tween, the inner end and the outer end all fall at 0.75 s, and the inner ones must
    // come first.
    run.Steps(2, DT);
    EXPECT_EQ(trace.Take(), (std::vector<std::string>{"inner tween", "inner ends", "outer ends"}));
    EXPECT_FLOAT_EQ(v, 1);
}
