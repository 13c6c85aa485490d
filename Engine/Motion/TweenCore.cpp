/*
 * Moves tweens along their timelines, writes the resulting values through setters and raises
 * callbacks. Advance, Complete and GotoTime turn elapsed time into a loop count and a position
 * with Split, then hand both to Goto, which starts the tween up on its first move, stores the new
 * place, calls the virtual Apply and fires callbacks. A sequence's Apply runs its timeline and
 * sends nested tweens through the same Goto. Callbacks may move or kill the tween that raised
 * them, so active and stamp are checked again after they run.
 */
#include "Engine/Motion/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "Engine/Core/Log.h"

namespace Engine::detail {

namespace {

// A script's exception in a getter or setter is logged and ends that tween, as a callback's
// exception is logged and the frame goes on.
template <class F>
bool Guarded(TweenCore& t, const char* what, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Exception in a tween ") + what + ": " + e.what());
    } catch (...) {
        Debug::LogError(std::string("Unknown exception in a tween ") + what);
    }
    // Clearing active is how Goto learns of a setter that threw: it then skips the remaining
    // callbacks. This path does not raise onKill.
    t.active = false;
    t.isPlaying = false;
    return false;
}

}  // namespace

double TweenCore::FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return duration * loops;
}

float TweenCore::EasedAt(double time) const {
    // Avoids dividing by zero below; a tween without length stands at its end value.
    if (duration <= 0) return 1;
    if (curve) {
        // The curve is read over its own time span, whatever the tween's duration.
        double fraction = time / duration;
        // With a curve keyed from 1 to 3 and a duration of 4, time 1 gives fraction 0.25 and reads
        // the curve at 1.5.
        return curve->Evaluate(
            static_cast<float>(curve->StartTime() + fraction * (curve->EndTime() - curve->StartTime())));
    }
    return Easing::Evaluate(ease, static_cast<float>(time), static_cast<float>(duration), overshoot, period);
}

void TweenCore::Release() {
    onStart = onPlay = onPause = onRewind = onUpdate = onStepComplete = onComplete = onKill = nullptr;
}

void Fire(const TweenCallback& callback) {
    if (!callback || !*callback) return;
    // Holds the function alive if the callback replaces or clears the field it was called from.
    TweenCallback keep = callback;
    try {
        (*keep)();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Exception in a tween callback: ") + e.what());
    } catch (...) {
        Debug::LogError("Unknown exception in a tween callback");
    }
}

void Split(const TweenCore& t, double elapsed, double& position, int& loops) {
    // With no length, a finite tween finishes in one move, and an endless one counts one more loop
    // per call.
    if (t.duration <= 0) {
        position = 0;
        loops = t.loops < 0 ? t.completedLoops + 1 : t.loops;
        return;
    }
    // The exact end keeps position at duration instead of wrapping to 0, so the end value is
    // shown. With duration 2 and 3 loops, elapsed 4 gives 2 loops at position 0, but elapsed 6
    // gives 3 loops at position 2.
    if (t.loops >= 0 && elapsed >= t.duration * t.loops) {
        position = t.duration;
        loops = t.loops;
        return;
    }
    double whole = std::floor(elapsed / t.duration);
    // Capped before the cast, because converting a double beyond the range of int is undefined.
    loops = static_cast<int>(std::min(whole, static_cast<double>(std::numeric_limits<int>::max() - 1)));
    position = std::max(0.0, elapsed - whole * t.duration);
}

bool Goto(TweenCore& t, double toPosition, int toLoops, GotoMode mode) {
    // A nested Goto raises the stamp again, so this call can tell that its own move is out of date
    // and must stop raising callbacks.
    const unsigned stamp = ++t.stamp;
    auto moved = [&t, stamp] { return !t.active || t.stamp != stamp; };
    // Start values are captured on the first move, not at creation. A failed Startup leaves
    // startupDone false and ends the move here.
    if (!t.startupDone) {
        if (t.TargetGone()) {
            KillForMissingTarget(t, true);
            return false;
        }
        if (!t.Startup()) return false;
        t.startupDone = true;
        if (moved()) return true;
    }
    // playedOnce is not cleared by Rewind, so onStart fires once in a tween's life. A jump in Goto
    // mode leaves it unset, and the next Update still raises onStart.
    if (mode == GotoMode::Update && !t.playedOnce) {
        t.playedOnce = true;
        Fire(t.onStart);
        if (moved()) return true;
        Fire(t.onPlay);
        if (moved()) return true;
    }
    const int prevLoops = t.completedLoops;
    const bool wasComplete = t.isComplete;
    // Stored before Apply, which takes no position and reads these fields instead.
    t.position = toPosition;
    t.completedLoops = toLoops;
    t.isComplete = t.loops >= 0 && toLoops >= t.loops;
    const int steps = mode != GotoMode::Rewind && toLoops > prevLoops ? toLoops - prevLoops : 0;
    // Odd loops of a yoyo run backwards; at the very end the count of loops tells the direction.
    const bool inverse =
        t.loopType == LoopType::Yoyo && (toPosition < t.duration ? toLoops % 2 != 0 : toLoops % 2 == 0);
    // In a two-loop yoyo of one second, position 0.25 of the second loop is read at 0.75. The end,
    // position 1 with 2 loops done, is also inverse and is read at 0, so the tween finishes where
    // it began.
    if (!t.Apply(prevLoops, steps, inverse, mode)) {
        KillForMissingTarget(t, true);
        return false;
    }
    if (moved() || mode == GotoMode::Rewind) return true;
    Fire(t.onUpdate);
    if (moved()) return true;
    // One call for each loop finished by this move: going from 1 completed loop to 4 raises it
    // three times.
    for (int i = 0; i < steps; ++i) {
        Fire(t.onStepComplete);
        if (moved()) return true;
    }
    // Applying an already finished tween again does not raise onComplete a second time.
    if (t.isComplete && !wasComplete) Fire(t.onComplete);
    return true;
}

void Advance(TweenCore& t, double deltaTime) {
    if (!t.delayComplete) {
        t.elapsedDelay += deltaTime;
        if (t.elapsedDelay < t.delay) return;
        // Time left over after the delay goes into the tween: delay 0.5 with 0.75 elapsed moves it
        // by 0.25 in this same frame.
        deltaTime = t.elapsedDelay - t.delay;
        t.elapsedDelay = t.delay;
        t.delayComplete = true;
    }
    double position;
    int loops;
    // No separate clock is kept; elapsed time is rebuilt from loops and position. Duration 2, one
    // loop done, position 1.5 and a step of 1 give 4.5, which splits into 2 loops and position
    // 0.5.
    Split(t, t.completedLoops * t.duration + t.position + deltaTime, position, loops);
    if (!Goto(t, position, loops, GotoMode::Update)) return;
    // Checked afresh because a callback may have rewound, restarted or killed the tween during
    // Goto.
    if (t.active && t.isComplete) {
        t.isPlaying = false;
        if (t.autoKill) Kill(t, false);
    }
}

void Kill(TweenCore& t, bool complete) {
    if (!t.active) return;
    if (complete) Complete(t);
    // Complete may already have killed the tween through autoKill, or a callback may have; without
    // this check onKill would fire twice.
    if (!t.active) return;
    // Cleared before the nested kills and onKill, so a callback that calls Kill again returns at
    // once.
    t.active = false;
    t.isPlaying = false;
    if (t.isSequence)
        for (auto& item : static_cast<SequenceCore&>(t).items)
            if (item.tween) Kill(*item.tween, false);
    Fire(t.onKill);
}

void Complete(TweenCore& t) {
    // An endless tween has no end to jump to.
    if (!t.active || t.isComplete || t.loops < 0) return;
    t.delayComplete = true;
    t.elapsedDelay = t.delay;
    double position;
    int loops;
    Split(t, t.FullDuration(), position, loops);
    if (!Goto(t, position, loops, GotoMode::Update)) return;
    if (t.active && t.isComplete) {
        t.isPlaying = false;
        // A nested tween stays active after completing, since its sequence may rewind or loop and
        // Run skips inactive tweens.
        if (t.autoKill && !t.isSequenced) Kill(t, false);
    }
}

void Play(TweenCore& t) {
    if (!t.active || t.isPlaying || t.isComplete) return;
    t.isPlaying = true;
    // Before the first move, onPlay is left to Goto, which raises it right after onStart.
    if (t.playedOnce) Fire(t.onPlay);
}

void Pause(TweenCore& t) {
    if (!t.active || !t.isPlaying) return;
    t.isPlaying = false;
    Fire(t.onPause);
}

void Rewind(TweenCore& t, bool includeDelay) {
    if (!t.active) return;
    // Read before Goto resets these fields; a tween already at its start raises no onRewind.
    const bool away = t.position > 0 || t.completedLoops > 0 || t.isComplete;
    t.isPlaying = false;
    if (t.startupDone && away) {
        if (!Goto(t, 0, 0, GotoMode::Rewind)) return;
        Fire(t.onRewind);
        if (!t.active) return;
    }
    t.position = 0;
    t.completedLoops = 0;
    t.isComplete = false;
    // Without includeDelay, a delay that has already run out is not waited for again.
    if (includeDelay) {
        t.elapsedDelay = 0;
        t.delayComplete = false;
    }
}

void Restart(TweenCore& t, bool includeDelay) {
    if (!t.active) return;
    Rewind(t, includeDelay);
    if (!t.active) return;
    t.isPlaying = true;
    if (t.playedOnce) Fire(t.onPlay);
}

void GotoTime(TweenCore& t, double to, bool andPlay) {
    if (!t.active) return;
    // The time counts from the end of the delay. For an endless tween the upper bound is infinity,
    // so only negative times are clamped.
    to = std::clamp(to, 0.0, t.FullDuration());
    t.delayComplete = true;
    t.elapsedDelay = t.delay;
    double position;
    int loops;
    Split(t, to, position, loops);
    if (!Goto(t, position, loops, GotoMode::Goto)) return;
    if (!t.active) return;
    t.isPlaying = andPlay && !t.isComplete;
    if (t.isComplete && t.autoKill && !t.isSequenced) Kill(t, false);
}

void KillForMissingTarget(TweenCore& t, bool warn) {
    if (!t.active) return;
    t.active = false;
    t.isPlaying = false;
    // Nested tweens pass warn as false, so a whole sequence logs at most one warning.
    if (t.isSequence)
        for (auto& item : static_cast<SequenceCore&>(t).items)
            if (item.tween) KillForMissingTarget(*item.tween, false);
    if (warn)
        Debug::LogWarning("Tween killed: its target was destroyed" +
                          (t.id.IsEmpty() ? std::string() : " (id " + t.id.ToString() + ")"));
}

// ---------------------------------------------------------------- values

template <class T>
void ValueTweenCore<T>::ComputeChange() {
    // The value runs to start plus change, not to endValue itself: if changeOf returns 20 for 350
    // to 10, the tween ends at 370.
    changeValue = changeOf ? changeOf(startValue, endValue) : TweenValue<T>::Sub(endValue, startValue);
}

template <class T>
bool ValueTweenCore<T>::Startup() {
    if (!hasManualStart && getter) {
        if (!Guarded(*this, "getter", [this] { startValue = getter(); })) return false;
        // Turns the offset into an absolute end: start 5 and end 3 become end 8. It must run only
        // once, which startupDone in Goto ensures.
        if (isRelative) endValue = TweenValue<T>::Add(startValue, endValue);
    }
    ComputeChange();
    return true;
}

template <class T>
bool ValueTweenCore<T>::Apply(int, int, bool inverse, GotoMode) {
    if (TargetGone()) return false;
    // Without a setter the tween still runs and raises its callbacks.
    if (!setter) return true;
    using V = TweenValue<T>;
    double at = inverse ? duration - position : position;
    T value = V::Add(startValue, V::Mul(changeValue, EasedAt(at)));
    if (loopType == LoopType::Incremental) {
        // At the end of a loop, completedLoops already includes the loop being shown, so one is
        // taken off. With start 0, change 10 and 3 loops, the end is 10 + 2 * 10 = 30.
        int done = position < duration ? completedLoops : completedLoops - 1;
        if (done > 0) value = V::Add(value, V::Mul(changeValue, static_cast<float>(done)));
    }
    if (snapping) value = V::Snap(value);
    Guarded(*this, "setter", [this, &value] { setter(value); });
    return true;
}

template <class T>
void ValueTweenCore<T>::Release() {
    TweenCore::Release();
    getter = nullptr;
    setter = nullptr;
}

// The template members are defined in this source file, so only these types link; another type
// needs a TweenValue specialization and a line here.
template class ValueTweenCore<float>;
template class ValueTweenCore<Vector2>;
template class ValueTweenCore<Vector3>;
template class ValueTweenCore<Color>;

bool OffsetPathCore::Startup() {
    if (getter && !Guarded(*this, "getter", [this] { startValue = getter(); })) return false;
    return true;
}

bool OffsetPathCore::Apply(int, int, bool inverse, GotoMode) {
    if (TargetGone()) return false;
    if (!setter || offsets.empty()) return true;
    double at = inverse ? duration - position : position;
    // Finds the first leg ending after this time. With leg ends 1 and 3, time 1 already belongs to
    // the second leg, and time 3 falls past the last, so the index is clamped below. legEnds must
    // ascend and have an entry for each offset.
    std::size_t leg =
        static_cast<std::size_t>(std::upper_bound(legEnds.begin(), legEnds.end(), at) - legEnds.begin());
    leg = std::min(leg, offsets.size() - 1);
    double legStart = leg == 0 ? 0 : legEnds[leg - 1];
    double legLength = legEnds[leg] - legStart;
    Vector3 from = leg == 0 ? Vector3{} : offsets[leg - 1];
    Vector3 to = offsets[leg];
    // Each leg is eased from its own start, and a leg without length counts as finished.
    float k = legLength > 0 ? Easing::Evaluate(ease, static_cast<float>(at - legStart),
                                               static_cast<float>(legLength), overshoot, period)
                            : 1;
    Vector3 value = startValue + from + (to - from) * k;
    if (snapping) value = TweenValue<Vector3>::Snap(value);
    Guarded(*this, "setter", [this, &value] { setter(value); });
    return true;
}

void OffsetPathCore::Release() {
    TweenCore::Release();
    getter = nullptr;
    setter = nullptr;
}

// ---------------------------------------------------------------- sequences

double SequenceCore::Span(const TweenCore& t) {
    // Endless loops count as one, so the span stays finite. Delay 0.5, duration 1 and 3 loops take
    // 3.5 seconds.
    return t.delay + t.duration * std::max(t.loops, 1);
}

void SequenceCore::Add(double at, std::shared_ptr<TweenCore> tween, TweenCallback callback) {
    double end = at + (tween ? Span(*tween) : 0);
    // Inserting after equal starts keeps items sorted and in insertion order, which Run relies on.
    auto it =
        std::upper_bound(items.begin(), items.end(), at, [](double a, const Item& i) { return a < i.start; });
    items.insert(it, Item{at, std::move(tween), std::move(callback), -1});
    duration = std::max(duration, end);
}

void SequenceCore::ShiftAll(double by) {
    for (Item& item : items) item.start += by;
    duration += by;
    lastInsert += by;
}

double SequenceCore::LocalAt(double at) const {
    // Returned untouched to avoid the trip through float in EasedAt. Any other ease bends the
    // sequence's time and may make it run backwards.
    if (ease == Ease::Linear && !curve) return at;
    return duration * EasedAt(at);
}

bool SequenceCore::Apply(int prevLoops, int steps, bool inverse, GotoMode mode) {
    if (mode == GotoMode::Rewind) {
        RewindChildren();
        lastLocal = 0;
        fresh = true;
        return true;
    }
    const bool yoyo = loopType == LoopType::Yoyo;
    // A complete sequence has completedLoops equal to loops, one past the index of its last loop.
    const int currentLoop = isComplete ? loops - 1 : completedLoops;
    const bool currentBackward = yoyo && currentLoop % 2 != 0;
    if (steps > 0 && prevLoops != currentLoop) {
        // Finish the loop we were in, then enter the one we stand in now at its start.
        const bool prevBackward = yoyo && prevLoops % 2 != 0;
        const double prevEnd = prevBackward ? 0 : duration;
        // Restart loops from 0.8 of loop 0 to 0.2 of loop 3, with duration 1, run 0.8 to 1, rewind
        // the children, then run 0 to 0.2. Loops passed over entirely are not played.
        if (!Run(lastLocal, prevEnd, fresh)) return true;
        fresh = false;
        lastLocal = prevEnd;
        if (yoyo) {
            // Skipped loops cancel out in pairs; one left over means a pass the other way.
            if (currentBackward == prevBackward) {
                const double otherEnd = prevBackward ? duration : 0;
                if (!Run(lastLocal, otherEnd, false)) return true;
                lastLocal = otherEnd;
            }
        } else {
            RewindChildren();
            // Makes callbacks at time 0 due again in the new loop.
            fresh = true;
            lastLocal = 0;
        }
    }
    const double to = LocalAt(inverse ? duration - position : position);
    // When a callback moved the sequence, lastLocal belongs to that newer move and must not be
    // overwritten.
    if (!Run(lastLocal, to, fresh)) return true;
    fresh = false;
    lastLocal = to;
    return true;
}

bool SequenceCore::Run(double from, double to, bool includeFrom) {
    const unsigned st = stamp;
    auto moved = [this, st] { return !active || stamp != st; };
    if (to >= from) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            Item& item = items[i];
            if (item.callback) {
                // The start of the range is left out unless includeFrom is set, so a callback at 2
                // fires in a run from 1 to 2 and not again in the run from 2 to 3.
                bool reached = (item.start > from || (includeFrom && item.start >= from)) && item.start <= to;
                if (reached) {
                    Fire(item.callback);
                    if (moved()) return false;
                }
                continue;
            }
            if (!item.tween || !item.tween->active) continue;
            double local = to - item.start;
            if (local < 0) continue;
            // A child that has been passed is clamped to its end, so a large step still finishes
            // it; the next test then leaves it alone.
            local = std::min(local, Span(*item.tween));
            if (local == item.local) continue;
            PlaceChild(item, local);
            if (moved()) return false;
        }
    } else {
        // Going back visits items in reverse, so that where children drive the same value the
        // earliest one writes last.
        for (std::size_t i = items.size(); i-- > 0;) {
            Item& item = items[i];
            if (item.callback) {
                if (item.start < from && item.start >= to) {
                    Fire(item.callback);
                    if (moved()) return false;
                }
                continue;
            }
            if (!item.tween || !item.tween->active || item.local < 0) continue;
            double local = std::clamp(to - item.start, 0.0, Span(*item.tween));
            if (local == item.local) continue;
            PlaceChild(item, local);
            if (moved()) return false;
        }
    }
    return true;
}

void SequenceCore::PlaceChild(Item& item, double local) {
    TweenCore& c = *item.tween;
    const bool backward = local < item.local;
    item.local = local;
    double elapsed = local - c.delay;
    if (elapsed < 0) {
        // Still within the nested tween's delay: nothing to show going forward.
        if (!backward || !c.startupDone) return;
        // Moving back into the child's delay puts it at its start, undoing what it had shown.
        elapsed = 0;
    }
    // The sequence accounts for the child's delay itself; Advance is not involved.
    c.delayComplete = true;
    c.elapsedDelay = c.delay;
    double position;
    int loops;
    Split(c, elapsed, position, loops);
    // The result is ignored: a child whose target is gone dies alone and the sequence goes on.
    Goto(c, position, loops, GotoMode::Update);
}

void SequenceCore::RewindChildren() {
    for (std::size_t i = items.size(); i-- > 0;) {
        Item& item = items[i];
        if (!item.tween || item.local < 0) continue;
        // Marks the child as not yet reached, so a backward Run skips it and a forward one places
        // it again.
        item.local = -1;
        TweenCore& c = *item.tween;
        if (!c.active) continue;
        if (c.startupDone) Goto(c, 0, 0, GotoMode::Rewind);
        c.position = 0;
        c.completedLoops = 0;
        c.isComplete = false;
    }
}

void SequenceCore::Release() {
    TweenCore::Release();
    // Nested tweens are released before the list lets go of them, as one held elsewhere would
    // otherwise keep its callbacks.
    for (Item& item : items)
        if (item.tween) item.tween->Release();
    items.clear();
}

}  // namespace Engine::detail
