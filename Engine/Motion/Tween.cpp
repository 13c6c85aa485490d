/*
 * Builds tweens and sequences and implements the handles that control them. A starter fills a core
 * with a getter, a setter, an end value and a duration, registers it with the running
 * application's engine and returns a handle that shares the core. Handle methods check the core's
 * state before they touch it, and a tween adopted by a sequence is no longer controlled through
 * its own handle. The Tweening functions act on the engine as a whole, finding tweens by target or
 * id.
 */
#include "Engine/Motion/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/EulerAngles.h"
#include "Engine/Motion/MotionSystem.h"
#include "Engine/Motion/TweenEngine.h"

namespace Engine {

using detail::OffsetPathCore;
using detail::SequenceCore;
using detail::TweenCore;
using detail::ValueTweenCore;

// Makes handles from cores, which only the motion module may do.
class TweenFactory {
public:
    static Tween Make(std::shared_ptr<TweenCore> core) { return Tween(std::move(core)); }
    template <class T>
    static Tweener<T> Make(std::shared_ptr<ValueTweenCore<T>> core) {
        return Tweener<T>(std::move(core));
    }
    static Sequence Make(std::shared_ptr<SequenceCore> core) { return Sequence(std::move(core)); }
};

namespace {

constexpr float PI = 3.14159265358979f;

// Goes through Get, which creates the MotionSystem when an application runs. It serves calls that
// need an engine to work on, such as registering a tween or changing the defaults.
TweenEngine* CurrentEngine() {
    MotionSystem* m = MotionSystem::Get();
    return m ? &m->tweens() : nullptr;
}

// Goes through Find, so queries and kills don't create a MotionSystem. Callers treat null as
// having no tweens.
TweenEngine* ExistingEngine() {
    MotionSystem* m = MotionSystem::Find();
    return m ? &m->tweens() : nullptr;
}

// Hands a new tween to the running application's engine; without one it never plays.
void Register(const std::shared_ptr<TweenCore>& core) {
    if (TweenEngine* e = CurrentEngine()) {
        e->Add(core);
        return;
    }
    Debug::LogError("A tween was made with no application running; it will not play");
    // The caller still gets a handle to this core. Being inactive, it turns the setters and
    // controls on that handle into no-ops, so chained calls need no check.
    core->active = false;
    core->isPlaying = false;
}

// A null target leaves the core as it was, which is why DoSetTarget clears both fields before
// calling this.
void Aim(TweenCore& core, const Object* target) {
    if (!target) return;
    core.target = target;
    core.hasTarget = true;
}

template <class T>
std::shared_ptr<ValueTweenCore<T>> NewValue(const Object* target, std::function<T()> getter,
                                            std::function<void(T)> setter, T end, float duration) {
    auto core = std::make_shared<ValueTweenCore<T>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->endValue = end;
    // NaN and infinite durations become 0, as do negative ones, so later arithmetic works on a
    // finite length.
    core->duration = std::isfinite(duration) ? std::max(0.f, duration) : 0.f;
    Aim(*core, target);
    // The core is registered with its accessors, end value and duration in place. Callers that set
    // more, such as a start value or an ease, do so after this and so override whatever
    // registration put there.
    Register(core);
    return core;
}

template <class T>
Tweener<T> MakeValue(const Object* target, std::function<T()> getter, std::function<void(T)> setter, T end,
                     float duration, bool snapping = false) {
    auto core = NewValue<T>(target, std::move(getter), std::move(setter), end, duration);
    core->snapping = snapping;
    return TweenFactory::Make<T>(std::move(core));
}

// Logs and returns true for a null target. The starters then return an empty handle, whose methods
// accept a missing core, so a chained call on the result does nothing.
bool Missing(const void* target, const char* what) {
    if (target) return false;
    Debug::LogError(std::string("Tween::") + what + " on a null target");
    return true;
}

float NormalizeAngle(float a) {
    // fmod keeps the sign of its first argument, so -30 stays -30 and needs 360 added to become
    // 330.
    a = std::fmod(a, 360.f);
    return a < 0 ? a + 360.f : a;
}

// Turns each axis the short way round.
Vector3 ShortestTurn(const Vector3& start, const Vector3& end) {
    // Both angles are first brought into 0..360, so their difference lies within one turn and a
    // single correction is enough. From 350 to 10 gives -340, which becomes 20. Whole extra turns
    // in the end value are lost: 370 counts as 10.
    auto axis = [](float from, float to) {
        float d = NormalizeAngle(to) - NormalizeAngle(from);
        if (d > 180) d -= 360;
        if (d < -180) d += 360;
        return d;
    };
    return {axis(start.x, end.x), axis(start.y, end.y), axis(start.z, end.z)};
}

Tween MakeOffsets(const Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                  float duration, std::vector<Vector3> offsets, bool snapping) {
    auto core = std::make_shared<OffsetPathCore>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->duration = std::isfinite(duration) ? std::max(0.f, duration) : 0.f;
    core->snapping = snapping;
    // Legs of equal length.
    const std::size_t legs = offsets.size();
    // legEnds runs parallel to offsets and holds the time at which each leg is finished. A
    // duration of 1 with four offsets gives 0.25, 0.5, 0.75 and 1.
    for (std::size_t i = 0; i < legs; ++i)
        core->legEnds.push_back(core->duration * double(i + 1) / double(legs));
    core->offsets = std::move(offsets);
    Aim(*core, target);
    Register(core);
    return TweenFactory::Make(core);
}

int Swings(int vibrato, float duration) {
    // vibrato is a rate per second: 10 over half a second gives 5 legs. The minimum of 2 leaves
    // room for one swing out and the leg that returns to the start.
    return std::max(2, static_cast<int>(static_cast<float>(std::max(vibrato, 0)) * duration));
}

// Swings alternate between the punch and its opposite and shrink linearly. With 4 legs and
// elasticity 1 the factors are 1, -0.75, 0.5 and then zero. Elasticity scales only the opposite
// swings, so at 0 the value returns to its start without passing it.
std::vector<Vector3> PunchOffsets(Vector3 punch, float duration, int vibrato, float elasticity) {
    elasticity = std::clamp(elasticity, 0.f, 1.f);
    const int legs = Swings(vibrato, duration);
    std::vector<Vector3> out;
    for (int i = 0; i < legs - 1; ++i) {
        float k = 1 - static_cast<float>(i) / static_cast<float>(legs);
        out.push_back(i % 2 == 0 ? punch * k : punch * (-elasticity * k));
    }
    // The closing zero offset brings the value back to where it began.
    out.push_back({});
    return out;
}

std::vector<Vector3> ShakeOffsets(Vector3 strength, float duration, int vibrato, float randomness,
                                  bool fadeOut) {
    std::mt19937 fallback(7);
    TweenEngine* e = CurrentEngine();
    // The engine's generator is used so that SetRandomSeed makes shakes repeatable. The local one
    // only stands in when no application runs, in which case the tween won't play anyway.
    std::mt19937& rng = e ? e->random : fallback;
    // randomness is in degrees and must not be negative, because the distribution needs its lower
    // bound at or below its upper one. At 0 each swing goes exactly opposite to the last.
    std::uniform_real_distribution<float> turn(-randomness, randomness);
    std::uniform_real_distribution<float> start(0.f, 360.f);
    const int legs = Swings(vibrato, duration);
    std::vector<Vector3> out;
    float angle = start(rng);
    for (int i = 0; i < legs - 1; ++i) {
        // Each swing goes roughly the other way from the last one.
        if (i > 0) angle += 180 + turn(rng);
        // The direction leaves the xy plane only when there is strength along z. A flat shake also
        // skips the extra random draw, so the two kinds consume the generator differently for the
        // same seed.
        float lift = strength.z != 0 ? turn(rng) * PI / 180.f : 0.f;
        float a = angle * PI / 180.f;
        Vector3 d{std::cos(a) * std::cos(lift), std::sin(a) * std::cos(lift), std::sin(lift)};
        // With fading and 4 legs, the three swings have strengths of 1, 0.75 and 0.5. Without it
        // they all keep full strength.
        float k = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(legs) : 1.f;
        out.push_back(Vector3::Scale(d, strength) * k);
    }
    out.push_back({});
    return out;
}

Vector3 LocalEuler(Transform* t) {
    return EulerAngles(t->localRotation());
}

}  // namespace

// ---------------------------------------------------------------- handles

namespace detail {

namespace {
// Gate for the methods that play, pause, move or end a tween. An empty or inactive handle is
// refused silently, while a sequenced tween gives a warning, because its time is driven by the
// sequence. The DoSet methods test only IsActive, so they still reach a tween inside a sequence.
bool Controllable(const std::shared_ptr<TweenCore>& c) {
    if (!c || !c->active) return false;
    if (c->isSequenced) {
        Debug::LogWarning("A tween inside a sequence is controlled by its sequence");
        return false;
    }
    return true;
}
}  // namespace

bool TweenHandle::IsActive() const {
    return m_core && m_core->active;
}
bool TweenHandle::IsPlaying() const {
    return IsActive() && m_core->isPlaying;
}
// Doesn't ask for an active core. The handle shares ownership of it, so the result can still be
// read after the tween has been killed.
bool TweenHandle::IsComplete() const {
    return m_core && m_core->isComplete;
}
bool TweenHandle::IsInSequence() const {
    return m_core && m_core->isSequenced;
}
float TweenHandle::Duration(bool includeLoops) const {
    if (!m_core) return 0;
    return static_cast<float>(includeLoops ? m_core->FullDuration() : m_core->duration);
}
float TweenHandle::Elapsed(bool includeLoops) const {
    if (!m_core) return 0;
    // Without loops this is the position in the current pass. With a duration of 3, two completed
    // loops and a position of 1, the looped figure is 7. A complete tween reports its full
    // duration directly.
    if (!includeLoops) return static_cast<float>(m_core->position);
    if (m_core->isComplete) return static_cast<float>(m_core->FullDuration());
    return static_cast<float>(m_core->completedLoops * m_core->duration + m_core->position);
}
float TweenHandle::ElapsedPercentage(bool includeLoops) const {
    if (!m_core) return 0;
    // A tween without length can't be divided by its duration, so it is either not begun (0) or
    // complete (1).
    if (m_core->duration <= 0) return m_core->isComplete ? 1.f : 0.f;
    // Endless tweens have a negative loop count and no finite total to compare with, so they fall
    // through to the fraction of the current pass.
    if (includeLoops && m_core->loops >= 0) return Elapsed(true) / Duration(true);
    return static_cast<float>(m_core->position / m_core->duration);
}
int TweenHandle::CompletedLoops() const {
    return m_core ? m_core->completedLoops : 0;
}
int TweenHandle::Loops() const {
    return m_core ? m_core->loops : 0;
}
float TweenHandle::Delay() const {
    return m_core ? m_core->delay : 0;
}
float TweenHandle::timeScale() const {
    return m_core ? m_core->timeScale : 1;
}
TweenId TweenHandle::id() const {
    return m_core ? m_core->id : TweenId{};
}

void TweenHandle::Play() {
    if (Controllable(m_core)) detail::Play(*m_core);
}
void TweenHandle::Pause() {
    if (Controllable(m_core)) detail::Pause(*m_core);
}
void TweenHandle::TogglePause() {
    if (!Controllable(m_core)) return;
    if (m_core->isPlaying)
        detail::Pause(*m_core);
    else
        detail::Play(*m_core);
}
void TweenHandle::Restart(bool includeDelay) {
    if (Controllable(m_core)) detail::Restart(*m_core, includeDelay);
}
void TweenHandle::Rewind(bool includeDelay) {
    if (Controllable(m_core)) detail::Rewind(*m_core, includeDelay);
}
void TweenHandle::Goto(float to, bool andPlay) {
    if (Controllable(m_core)) detail::GotoTime(*m_core, to, andPlay);
}
void TweenHandle::Complete() {
    if (Controllable(m_core)) detail::Complete(*m_core);
}
void TweenHandle::Kill(bool complete) {
    if (Controllable(m_core)) detail::Kill(*m_core, complete);
}

WaitUntil TweenHandle::WaitForCompletion() const {
    // The condition holds the core, not the handle, so it works after the handle is gone. It also
    // becomes true when the tween is killed early, otherwise a waiting coroutine would never
    // continue.
    return WaitUntil([c = m_core] { return !c || !c->active || c->isComplete; });
}
WaitUntil TweenHandle::WaitForKill() const {
    return WaitUntil([c = m_core] { return !c || !c->active; });
}

void TweenHandle::DoSetEase(Ease ease, const float* overshoot, const float* period) {
    if (!IsActive()) return;
    // Unset becomes OutQuad here, so the core holds a concrete ease. Any curve set earlier is
    // dropped, and a null overshoot or period keeps the value the core already had.
    m_core->ease = ease == Ease::Unset ? Ease::OutQuad : ease;
    m_core->curve.reset();
    if (overshoot) m_core->overshoot = *overshoot;
    if (period) m_core->period = *period;
}
void TweenHandle::DoSetCurve(const AnimationCurve& curve) {
    if (!IsActive()) return;
    m_core->curve = std::make_shared<const AnimationCurve>(curve);
}
void TweenHandle::DoSetLoops(int loops, const LoopType* type) {
    if (!IsActive()) return;
    // Zero loops count as one, and anything below -1 as endless. Inside a sequence endless becomes
    // one, since the sequence needs a finite length.
    if (loops == 0) loops = 1;
    if (loops < -1) loops = -1;
    if (loops == -1 && m_core->isSequenced) {
        Debug::LogWarning("Endless loops are not allowed inside a sequence; one loop is kept");
        loops = 1;
    }
    m_core->loops = loops;
    if (type) {
        m_core->loopType = *type;
    } else if (TweenEngine* e = ExistingEngine()) {
        m_core->loopType = e->defaults.loopType;
    }
}
void TweenHandle::DoSetDelay(float seconds) {
    if (IsActive()) m_core->delay = std::isfinite(seconds) ? std::max(0.f, seconds) : 0.f;
}
void TweenHandle::DoSetId(TweenId id) {
    if (IsActive()) m_core->id = std::move(id);
}
void TweenHandle::DoSetTarget(const Object* target) {
    if (!IsActive()) return;
    // Both fields are reset first, so passing null detaches the tween from its target.
    m_core->target = nullptr;
    m_core->hasTarget = false;
    Aim(*m_core, target);
}
void TweenHandle::DoSetUpdate(bool unscaled) {
    if (IsActive()) m_core->unscaled = unscaled;
}
void TweenHandle::DoSetAutoKill(bool autoKill) {
    if (IsActive()) m_core->autoKill = autoKill;
}
void TweenHandle::DoSetRelative(bool relative) {
    // Once startup is done, the start and end values are settled, so the flag can no longer change
    // what they mean. From also marks startup as done, so a later call here has no effect.
    if (IsActive() && !m_core->startupDone) m_core->isRelative = relative;
}
void TweenHandle::DoSetTimeScale(float scale) {
    // Negative scales become 0, which means that a tween can't be run backwards this way. NaN and
    // infinity give the normal speed.
    if (IsActive()) m_core->timeScale = std::isfinite(scale) ? std::max(0.f, scale) : 1.f;
}
void TweenHandle::DoSetCallback(Slot slot, std::function<void()> callback) {
    if (!IsActive()) return;
    // An empty function is stored as null, so passing one removes the callback. Each slot holds
    // one callback, and setting it again replaces the previous one.
    TweenCallback cb =
        callback ? std::make_shared<const std::function<void()>>(std::move(callback)) : nullptr;
    switch (slot) {
        case Slot::Start:
            m_core->onStart = std::move(cb);
            break;
        case Slot::Play:
            m_core->onPlay = std::move(cb);
            break;
        case Slot::Pause:
            m_core->onPause = std::move(cb);
            break;
        case Slot::Rewind:
            m_core->onRewind = std::move(cb);
            break;
        case Slot::Update:
            m_core->onUpdate = std::move(cb);
            break;
        case Slot::StepComplete:
            m_core->onStepComplete = std::move(cb);
            break;
        case Slot::Complete:
            m_core->onComplete = std::move(cb);
            break;
        case Slot::Kill:
            m_core->onKill = std::move(cb);
            break;
    }
}

}  // namespace detail

// ---------------------------------------------------------------- tweeners

template <class T>
detail::ValueTweenCore<T>* Tweener<T>::Value() const {
    // The cast gives null for an empty handle or a core of another value type. Inactive cores are
    // refused too, which keeps the changing methods off killed tweens, while startValue and
    // endValue cast for themselves and can still read them.
    auto* c = dynamic_cast<ValueTweenCore<T>*>(this->m_core.get());
    return c && c->active ? c : nullptr;
}

// Swaps the direction: the tween starts at the given end value and finishes at the present one.
// With the property at 2 and an end of 10, it runs from 10 to 2. If relative, an end of 3 makes it
// run from 5 to 2. The start is written at once, so the property jumps before the first update.
template <class T>
Tweener<T>& Tweener<T>::From(bool isRelative) {
    ValueTweenCore<T>* c = Value();
    // TargetGone is tested before the getter runs, because the getters made by the starters hold a
    // raw pointer to the target.
    if (!c || c->TargetGone()) return *this;
    if (c->playedOnce) {
        Debug::LogWarning("Tweener.From: the tween has already started");
        return *this;
    }
    using V = detail::TweenValue<T>;
    T current = c->getter ? c->getter() : c->startValue;
    T from = isRelative || c->isRelative ? V::Add(current, c->endValue) : c->endValue;
    c->startValue = from;
    c->endValue = current;
    c->isRelative = false;
    c->hasManualStart = true;
    // ComputeChange works from the start and end values, so it has to follow both assignments.
    // Startup is then marked as done, because nothing is left to read from the property.
    c->ComputeChange();
    c->startupDone = true;
    if (c->setter) c->setter(from);
    return *this;
}

// Sets both ends explicitly. With the property at 2, a relative end of 3 becomes 5, and a relative
// fromValue of 1 becomes 3, so the tween runs from 3 to 5. Both offsets count from the same
// current value, read once before anything is written.
template <class T>
Tweener<T>& Tweener<T>::From(T fromValue, bool setImmediately, bool isRelative) {
    ValueTweenCore<T>* c = Value();
    if (!c || c->TargetGone()) return *this;
    if (c->playedOnce) {
        Debug::LogWarning("Tweener.From: the tween has already started");
        return *this;
    }
    using V = detail::TweenValue<T>;
    T current = c->getter ? c->getter() : c->startValue;
    if (c->isRelative) c->endValue = V::Add(current, c->endValue);
    c->startValue = isRelative ? V::Add(current, fromValue) : fromValue;
    c->isRelative = false;
    c->hasManualStart = true;
    c->ComputeChange();
    c->startupDone = true;
    // Without setImmediately the property keeps its present value until the tween itself writes to
    // it.
    if (setImmediately && c->setter) c->setter(c->startValue);
    return *this;
}

template <class T>
Tweener<T>& Tweener<T>::ChangeStartValue(T newStartValue, float newDuration) {
    ValueTweenCore<T>* c = Value();
    if (!c) return *this;
    c->startValue = newStartValue;
    c->hasManualStart = true;
    // Before startup the change hasn't been computed yet, so only a started tween needs it redone.
    // A newDuration of 0 or less keeps the old duration.
    if (c->startupDone) c->ComputeChange();
    if (newDuration > 0) c->duration = newDuration;
    return *this;
}

template <class T>
Tweener<T>& Tweener<T>::ChangeEndValue(T newEndValue, float newDuration) {
    ValueTweenCore<T>* c = Value();
    if (!c) return *this;
    c->endValue = newEndValue;
    // The new end is an absolute value, even if the tween was created as relative.
    c->isRelative = false;
    if (c->startupDone) c->ComputeChange();
    if (newDuration > 0) c->duration = newDuration;
    return *this;
}

template <class T>
T Tweener<T>::startValue() const {
    auto* c = dynamic_cast<ValueTweenCore<T>*>(this->m_core.get());
    return c ? c->startValue : T{};
}

template <class T>
T Tweener<T>::endValue() const {
    auto* c = dynamic_cast<ValueTweenCore<T>*>(this->m_core.get());
    return c ? c->endValue : T{};
}

// The member templates are defined in this source file, so other files can link only against the
// types instantiated here. A tween over a further value type needs its own line.
template class Tweener<float>;
template class Tweener<Vector2>;
template class Tweener<Vector3>;
template class Tweener<Color>;

// ---------------------------------------------------------------- sequences

detail::SequenceCore* Sequence::Open(const char* operation) const {
    // The isSequence flag is what makes the static_cast valid. Empty and inactive sequences return
    // null without a message, while one that has started logs an error. Callers must treat null as
    // "leave everything unchanged".
    auto* s = static_cast<SequenceCore*>(m_core && m_core->isSequence ? m_core.get() : nullptr);
    if (!s || !s->active) return nullptr;
    if (s->Locked()) {
        Debug::LogError(std::string("Sequence.") + operation +
                        ": the sequence has started and takes no more entries");
        return nullptr;
    }
    return s;
}

namespace {
// Searches nested sequences recursively. If sequence A holds B, appending A to B would make a
// cycle that could not be measured or played, and this finds it because A contains B.
bool Contains(const TweenCore& outer, const TweenCore* inner) {
    if (&outer == inner) return true;
    if (!outer.isSequence) return false;
    for (const auto& item : static_cast<const SequenceCore&>(outer).items)
        if (item.tween && Contains(*item.tween, inner)) return true;
    return false;
}
}  // namespace

// Checks a tween and takes it over for this sequence. The tween is changed only after every check
// has passed, so a refused one keeps running by itself. Callers run Open first, so that a locked
// sequence doesn't capture a tween it can't place.
bool Sequence::Adopt(const Tween& tween, const char* operation) const {
    const std::shared_ptr<TweenCore>& c = tween.core();
    const char* problem = nullptr;
    if (!c || !c->active)
        problem = "the tween is not active";
    else if (c->isSequenced)
        problem = "the tween is already in a sequence";
    else if (c->playedOnce)
        problem = "the tween has already started";
    else if (Contains(*c, m_core.get()))
        problem = "a sequence can't contain itself";
    if (problem) {
        Debug::LogError(std::string("Sequence.") + operation + ": " + problem);
        return false;
    }
    if (c->loops < 0) {
        Debug::LogWarning("Endless loops are not allowed inside a sequence; one loop is kept");
        // Must happen before the callers measure or place the tween, because an endless one has no
        // usable length.
        c->loops = 1;
    }
    c->isSequenced = true;
    // The sequence now decides when the tween runs and ends, so it may not remove itself on
    // finishing, and an earlier pause is undone.
    c->autoKill = false;
    c->isPlaying = true;
    return true;
}

Sequence& Sequence::Append(const Tween& tween) {
    SequenceCore* s = Open("Append");
    if (!s || !Adopt(tween, "Append")) return *this;
    // lastInsert takes the sequence's end as it was before Add, which is where this tween starts.
    // After appending tweens of 2 and 1 seconds, a Join therefore starts at 2, together with the
    // second.
    s->lastInsert = s->duration;
    s->Add(s->duration, tween.core(), nullptr);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    SequenceCore* s = Open("Join");
    if (!s || !Adopt(tween, "Join")) return *this;
    s->Add(s->lastInsert, tween.core(), nullptr);
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    SequenceCore* s = Open("Prepend");
    if (!s || !Adopt(tween, "Prepend")) return *this;
    // The existing entries move back by the tween's span before it is placed at 0. In the other
    // order the new tween would be shifted along with them.
    s->ShiftAll(SequenceCore::Span(*tween.core()));
    s->lastInsert = 0;
    s->Add(0, tween.core(), nullptr);
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const Tween& tween) {
    SequenceCore* s = Open("Insert");
    if (!s || !Adopt(tween, "Insert")) return *this;
    // Negative positions are moved to 0. A following Join starts at this position, not at the end
    // of the sequence.
    double at = std::max(0.f, atPosition);
    s->lastInsert = at;
    s->Add(at, tween.core(), nullptr);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Only the length grows and lastInsert stays, so a Join after the interval still lines up with
    // the tween before it, whereas an Append starts after the gap.
    if (SequenceCore* s = Open("AppendInterval")) s->duration += std::max(0.f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (SequenceCore* s = Open("PrependInterval")) s->ShiftAll(std::max(0.f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (SequenceCore* s = Open("AppendCallback"); s && callback)
        s->Add(s->duration, nullptr, std::make_shared<const std::function<void()>>(std::move(callback)));
    return *this;
}

// Placed at 0 without shifting anything, because a callback takes no time.
Sequence& Sequence::PrependCallback(std::function<void()> callback) {
    if (SequenceCore* s = Open("PrependCallback"); s && callback)
        s->Add(0, nullptr, std::make_shared<const std::function<void()>>(std::move(callback)));
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    if (SequenceCore* s = Open("InsertCallback"); s && callback)
        s->Add(std::max(0.f, atPosition), nullptr,
               std::make_shared<const std::function<void()>>(std::move(callback)));
    return *this;
}

// ---------------------------------------------------------------- starters

Tweener<float> Tween::To(std::function<float()> g, std::function<void(float)> s, float end, float d) {
    return MakeValue<float>(nullptr, std::move(g), std::move(s), end, d);
}
Tweener<Vector2> Tween::To(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 end, float d) {
    return MakeValue<Vector2>(nullptr, std::move(g), std::move(s), end, d);
}
Tweener<Vector3> Tween::To(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float d) {
    return MakeValue<Vector3>(nullptr, std::move(g), std::move(s), end, d);
}
Tweener<Color> Tween::To(std::function<Color()> g, std::function<void(Color)> s, Color end, float d) {
    return MakeValue<Color>(nullptr, std::move(g), std::move(s), end, d);
}
// Unlike the shortcuts for transforms, these overloads accept a null target. The tween then simply
// belongs to no object.
Tweener<float> Tween::To(const Object* t, std::function<float()> g, std::function<void(float)> s, float end,
                         float d) {
    return MakeValue<float>(t, std::move(g), std::move(s), end, d);
}
Tweener<Vector2> Tween::To(const Object* t, std::function<Vector2()> g, std::function<void(Vector2)> s,
                           Vector2 end, float d) {
    return MakeValue<Vector2>(t, std::move(g), std::move(s), end, d);
}
Tweener<Vector3> Tween::To(const Object* t, std::function<Vector3()> g, std::function<void(Vector3)> s,
                           Vector3 end, float d) {
    return MakeValue<Vector3>(t, std::move(g), std::move(s), end, d);
}
Tweener<Color> Tween::To(const Object* t, std::function<Color()> g, std::function<void(Color)> s, Color end,
                         float d) {
    return MakeValue<Color>(t, std::move(g), std::move(s), end, d);
}

Tweener<float> Tween::Fade(const Object* target, std::function<Color()> getter,
                           std::function<void(Color)> setter, float endAlpha, float duration) {
    // The check has to come first: the lambdas below are never empty themselves, so an empty
    // getter or setter inside them would only show up as an exception when the tween runs.
    if (!getter || !setter) {
        Debug::LogError("Tween::Fade needs a getter and a setter");
        return {};
    }
    auto get = [getter] { return getter().a; };
    auto set = [getter, setter](float a) {
        // The colour is read again for each write, so changes made to red, green or blue while the
        // fade runs are kept.
        Color c = getter();
        c.a = a;
        setter(c);
    };
    return MakeValue<float>(target, get, set, endAlpha, duration);
}

Tweener<float> Tween::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    auto core = NewValue<float>(nullptr, nullptr, std::move(onValue), to, duration);
    // There is no getter to read a start from, so the start is given by hand and marked as such.
    core->startValue = from;
    core->hasManualStart = true;
    return TweenFactory::Make<float>(std::move(core));
}

Tween Tween::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    // The delay is the duration of a tween with no getter or setter, so all it does is let time
    // pass. A negative or non-finite delay becomes 0.
    auto core = NewValue<float>(nullptr, nullptr, nullptr, 0.f, delay);
    core->unscaled = ignoreTimeScale;
    core->ease = Ease::Linear;
    // Called at the end of each pass, so that an OnComplete added later does not replace it.
    if (callback) core->onStepComplete = std::make_shared<const std::function<void()>>(std::move(callback));
    return TweenFactory::Make(core);
}

Tween Tween::Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                   float duration, int vibrato, float elasticity) {
    return MakeOffsets(nullptr, std::move(getter), std::move(setter), duration,
                       PunchOffsets(punch, duration, vibrato, elasticity), false);
}

Tween Tween::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                   Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return MakeOffsets(nullptr, std::move(getter), std::move(setter), duration,
                       ShakeOffsets(strength, duration, vibrato, randomness, fadeOut), false);
}

Sequence Tween::NewSequence() {
    auto core = std::make_shared<SequenceCore>();
    Register(core);
    return TweenFactory::Make(core);
}

Tweener<Vector3> Tween::Move(Transform* t, Vector3 end, float d, bool snapping) {
    if (Missing(t, "Move")) return {};
    // The lambdas hold a raw pointer to the transform. It is also passed as the target, which lets
    // the tween notice that the object has gone before calling them.
    return MakeValue<Vector3>(
        t, [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, d, snapping);
}

namespace {
// One axis of a vector property, the others left as they are when each step is written.
template <class Get, class Set>
Tweener<float> Axis(Transform* t, int axis, Get get, Set set, float end, float d, bool snapping) {
    // Get and set must address the same property in the same space, since each write starts from
    // what get returns.
    auto read = [t, axis, get] {
        Vector3 v = get(t);
        return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
    };
    auto write = [t, axis, get, set](float x) {
        // Reading the vector anew for each write lets MoveX and MoveY run on one transform
        // together. A stored copy would make each undo the other's axis.
        Vector3 v = get(t);
        (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = x;
        set(t, v);
    };
    return MakeValue<float>(t, read, write, end, d, snapping);
}
constexpr auto WORLD_GET = [](Transform* t) { return t->position(); };
constexpr auto WORLD_SET = [](Transform* t, Vector3 v) { t->SetPosition(v); };
constexpr auto LOCAL_GET = [](Transform* t) { return t->localPosition(); };
constexpr auto LOCAL_SET = [](Transform* t, Vector3 v) { t->SetLocalPosition(v); };
constexpr auto SCALE_GET = [](Transform* t) { return t->localScale(); };
constexpr auto SCALE_SET = [](Transform* t, Vector3 v) { t->SetLocalScale(v); };
}  // namespace

Tweener<float> Tween::MoveX(Transform* t, float end, float d, bool snapping) {
    if (Missing(t, "MoveX")) return {};
    return Axis(t, 0, WORLD_GET, WORLD_SET, end, d, snapping);
}
Tweener<float> Tween::MoveY(Transform* t, float end, float d, bool snapping) {
    if (Missing(t, "MoveY")) return {};
    return Axis(t, 1, WORLD_GET, WORLD_SET, end, d, snapping);
}
Tweener<float> Tween::MoveZ(Transform* t, float end, float d, bool snapping) {
    if (Missing(t, "MoveZ")) return {};
    return Axis(t, 2, WORLD_GET, WORLD_SET, end, d, snapping);
}
Tweener<Vector3> Tween::LocalMove(Transform* t, Vector3 end, float d, bool snapping) {
    if (Missing(t, "LocalMove")) return {};
    return MakeValue<Vector3>(
        t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end, d, snapping);
}
Tweener<float> Tween::LocalMoveX(Transform* t, float end, float d, bool snapping) {
    if (Missing(t, "LocalMoveX")) return {};
    return Axis(t, 0, LOCAL_GET, LOCAL_SET, end, d, snapping);
}
Tweener<float> Tween::LocalMoveY(Transform* t, float end, float d, bool snapping) {
    if (Missing(t, "LocalMoveY")) return {};
    return Axis(t, 1, LOCAL_GET, LOCAL_SET, end, d, snapping);
}
Tweener<float> Tween::LocalMoveZ(Transform* t, float end, float d, bool snapping) {
    if (Missing(t, "LocalMoveZ")) return {};
    return Axis(t, 2, LOCAL_GET, LOCAL_SET, end, d, snapping);
}
Tweener<Vector3> Tween::Scale(Transform* t, Vector3 end, float d) {
    if (Missing(t, "Scale")) return {};
    return MakeValue<Vector3>(
        t, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end, d);
}
Tweener<Vector3> Tween::Scale(Transform* t, float end, float d) {
    // The null check is left to the vector overload, which reports the error under the same name.
    return Scale(t, Vector3{end, end, end}, d);
}
Tweener<float> Tween::ScaleX(Transform* t, float end, float d) {
    if (Missing(t, "ScaleX")) return {};
    return Axis(t, 0, SCALE_GET, SCALE_SET, end, d, false);
}
Tweener<float> Tween::ScaleY(Transform* t, float end, float d) {
    if (Missing(t, "ScaleY")) return {};
    return Axis(t, 1, SCALE_GET, SCALE_SET, end, d, false);
}
Tweener<float> Tween::ScaleZ(Transform* t, float end, float d) {
    if (Missing(t, "ScaleZ")) return {};
    return Axis(t, 2, SCALE_GET, SCALE_SET, end, d, false);
}

namespace {
// Tweens Euler angles and builds a quaternion from them at each write. The getter's angles lie in
// 0..360, so a plain difference from 350 to 10 would turn by -340.
Tweener<Vector3> MakeRotation(Transform* t, bool local, Vector3 end, float d, RotateMode mode) {
    std::function<Vector3()> get;
    std::function<void(Vector3)> set;
    if (local) {
        get = [t] { return EulerAngles(t->localRotation()); };
        set = [t](Vector3 v) { t->SetLocalRotation(Quaternion::Euler(v.x, v.y, v.z)); };
    } else {
        get = [t] { return EulerAngles(t->rotation()); };
        set = [t](Vector3 v) { t->SetRotation(Quaternion::Euler(v.x, v.y, v.z)); };
    }
    auto core = NewValue<Vector3>(t, std::move(get), std::move(set), end, d);
    // Fast swaps the plain difference for the short way, here 20 degrees. LocalAxisAdd treats the
    // end as an amount to add to the starting angles, and other modes keep the plain difference.
    if (mode == RotateMode::Fast) core->changeOf = &ShortestTurn;
    if (mode == RotateMode::LocalAxisAdd) core->isRelative = true;
    return TweenFactory::Make<Vector3>(std::move(core));
}
}  // namespace

Tweener<Vector3> Tween::Rotate(Transform* t, Vector3 end, float d, RotateMode mode) {
    if (Missing(t, "Rotate")) return {};
    return MakeRotation(t, false, end, d, mode);
}
Tweener<Vector3> Tween::LocalRotate(Transform* t, Vector3 end, float d, RotateMode mode) {
    if (Missing(t, "LocalRotate")) return {};
    return MakeRotation(t, true, end, d, mode);
}

Tween Tween::PunchPosition(Transform* t, Vector3 punch, float d, int vibrato, float elasticity,
                           bool snapping) {
    if (Missing(t, "PunchPosition")) return {};
    // Works on the local position, so the punch follows the parent's axes and goes on while the
    // parent moves.
    return MakeOffsets(
        t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, d,
        PunchOffsets(punch, d, vibrato, elasticity), snapping);
}
Tween Tween::PunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    if (Missing(t, "PunchScale")) return {};
    return MakeOffsets(
        t, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, d,
        PunchOffsets(punch, d, vibrato, elasticity), false);
}
Tween Tween::PunchRotation(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    if (Missing(t, "PunchRotation")) return {};
    // The punch is given in degrees per Euler axis, because the value being offset is the local
    // rotation read as Euler angles.
    return MakeOffsets(
        t, [t] { return LocalEuler(t); },
        [t](Vector3 v) { t->SetLocalRotation(Quaternion::Euler(v.x, v.y, v.z)); }, d,
        PunchOffsets(punch, d, vibrato, elasticity), false);
}
Tween Tween::ShakePosition(Transform* t, float d, float strength, int vibrato, float randomness,
                           bool snapping, bool fadeOut) {
    // An equal strength on all axes includes z, so this form shakes in depth as well. To stay in
    // the xy plane, use the vector form with z at 0.
    return ShakePosition(t, d, Vector3{strength, strength, strength}, vibrato, randomness, snapping, fadeOut);
}
Tween Tween::ShakePosition(Transform* t, float d, Vector3 strength, int vibrato, float randomness,
                           bool snapping, bool fadeOut) {
    if (Missing(t, "ShakePosition")) return {};
    // The random offsets are drawn now and stored in the tween, not drawn while it plays. Creation
    // order therefore decides which random numbers each shake gets for a given seed.
    return MakeOffsets(
        t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, d,
        ShakeOffsets(strength, d, vibrato, randomness, fadeOut), snapping);
}
Tween Tween::ShakeScale(Transform* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeScale(t, d, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}
Tween Tween::ShakeScale(Transform* t, float d, Vector3 strength, int vibrato, float randomness,
                        bool fadeOut) {
    if (Missing(t, "ShakeScale")) return {};
    return MakeOffsets(
        t, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, d,
        ShakeOffsets(strength, d, vibrato, randomness, fadeOut), false);
}
Tween Tween::ShakeRotation(Transform* t, float d, float strength, int vibrato, float randomness,
                           bool fadeOut) {
    return ShakeRotation(t, d, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}
Tween Tween::ShakeRotation(Transform* t, float d, Vector3 strength, int vibrato, float randomness,
                           bool fadeOut) {
    if (Missing(t, "ShakeRotation")) return {};
    return MakeOffsets(
        t, [t] { return LocalEuler(t); },
        [t](Vector3 v) { t->SetLocalRotation(Quaternion::Euler(v.x, v.y, v.z)); }, d,
        ShakeOffsets(strength, d, vibrato, randomness, fadeOut), false);
}

Tweener<Vector2> Tween::AnchorPos(RectTransform* t, Vector2 end, float d, bool snapping) {
    if (Missing(t, "AnchorPos")) return {};
    return MakeValue<Vector2>(
        t, [t] { return t->anchoredPosition(); }, [t](Vector2 v) { t->SetAnchoredPosition(v); }, end, d,
        snapping);
}
Tweener<float> Tween::AnchorPosX(RectTransform* t, float end, float d, bool snapping) {
    if (Missing(t, "AnchorPosX")) return {};
    return MakeValue<float>(
        t, [t] { return t->anchoredPosition().x; },
        [t](float x) {
            // The other coordinate is read at the moment of writing, so AnchorPosX and AnchorPosY
            // can run side by side.
            t->SetAnchoredPosition({x, t->anchoredPosition().y});
        },
        end, d, snapping);
}
Tweener<float> Tween::AnchorPosY(RectTransform* t, float end, float d, bool snapping) {
    if (Missing(t, "AnchorPosY")) return {};
    return MakeValue<float>(
        t, [t] { return t->anchoredPosition().y; },
        [t](float y) {
            t->SetAnchoredPosition({t->anchoredPosition().x, y});
        },
        end, d, snapping);
}
Tweener<Vector2> Tween::SizeDelta(RectTransform* t, Vector2 end, float d, bool snapping) {
    if (Missing(t, "SizeDelta")) return {};
    return MakeValue<Vector2>(
        t, [t] { return t->sizeDelta(); }, [t](Vector2 v) { t->SetSizeDelta(v); }, end, d, snapping);
}

// ---------------------------------------------------------------- the engine

namespace {
// Each handle shares its core with the engine, so the returned list stays usable even if tweens in
// it are killed while the caller goes through it.
std::vector<Tween> Handles(const std::vector<std::shared_ptr<TweenCore>>& cores) {
    std::vector<Tween> out;
    out.reserve(cores.size());
    for (const auto& c : cores) out.push_back(TweenFactory::Make(c));
    return out;
}
}  // namespace

int Tweening::Kill(const TweenId& targetOrId, bool complete) {
    TweenEngine* e = ExistingEngine();
    return e ? e->Kill(targetOrId, complete) : 0;
}
int Tweening::Kill(const Object* target, const TweenId& id, bool complete) {
    TweenEngine* e = ExistingEngine();
    // The cast selects the engine's overload that takes a target address together with an id.
    return e ? e->Kill(static_cast<const void*>(target), id, complete) : 0;
}
int Tweening::KillAll(bool complete) {
    TweenEngine* e = ExistingEngine();
    return e ? e->KillAll(complete) : 0;
}
int Tweening::Complete(const TweenId& targetOrId) {
    TweenEngine* e = ExistingEngine();
    return e ? e->Complete(targetOrId) : 0;
}
bool Tweening::IsTweening(const TweenId& targetOrId, bool alsoCheckIfIsPlaying) {
    TweenEngine* e = ExistingEngine();
    return e && !e->Find(targetOrId, alsoCheckIfIsPlaying).empty();
}
std::vector<Tween> Tweening::PlayingTweens() {
    TweenEngine* e = ExistingEngine();
    return e ? Handles(e->All(true)) : std::vector<Tween>{};
}
std::vector<Tween> Tweening::TweensById(const TweenId& id, bool playingOnly) {
    TweenEngine* e = ExistingEngine();
    if (!e) return {};
    std::vector<std::shared_ptr<TweenCore>> found;
    for (auto& c : e->All(playingOnly))
        if (!id.IsEmpty() && c->id == id) found.push_back(c);
    return Handles(found);
}
std::vector<Tween> Tweening::TweensByTarget(const Object* target, bool playingOnly) {
    TweenEngine* e = ExistingEngine();
    return e ? Handles(e->FindByTarget(target, playingOnly)) : std::vector<Tween>{};
}
int Tweening::TotalActiveTweens() {
    TweenEngine* e = ExistingEngine();
    return e ? static_cast<int>(e->All(false).size()) : 0;
}
int Tweening::TotalPlayingTweens() {
    TweenEngine* e = ExistingEngine();
    return e ? static_cast<int>(e->All(true).size()) : 0;
}
void Tweening::SetTweensCapacity(int tweeners, int sequences) {
    // Uses CurrentEngine, so capacity can be set before the first tween exists. Defaults and
    // SetRandomSeed do the same.
    if (TweenEngine* e = CurrentEngine()) e->SetCapacity(tweeners, sequences);
}
TweenCapacity Tweening::Capacity() {
    TweenEngine* e = ExistingEngine();
    return e ? e->capacity : TweenCapacity{};
}
TweenDefaults& Tweening::Defaults() {
    if (TweenEngine* e = CurrentEngine()) return e->defaults;
    // With no application running, callers get this static object, so the returned reference is
    // valid without a null check. Otherwise it refers into the engine and must not be kept beyond
    // the application's life.
    static TweenDefaults detached;
    return detached;
}
void Tweening::SetRandomSeed(std::uint32_t seed) {
    if (TweenEngine* e = CurrentEngine()) e->random.seed(seed);
}

}  // namespace Engine
