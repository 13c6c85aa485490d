#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"
#include "Engine/Motion/AnimationCurve.h"
#include "Engine/Motion/Ease.h"
#include "Engine/Motion/TweenCore.h"
#include "Engine/Motion/TweenId.h"

namespace Engine {

class Object;
class Transform;
class RectTransform;
template <class T>
class Tweener;
class Sequence;

// How a rotation tween turns towards its end angles: the short way on each axis, through the whole
// difference (more than a turn if asked), or by the angles added to where it starts.
enum class RotateMode { Fast, FastBeyond360, LocalAxisAdd };

namespace detail {

// What every tween handle offers. A handle stays valid after its tween is killed: it then reads as
// inactive and its operations do nothing.
class TweenHandle {
public:
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsInSequence() const;
    // One loop, or every loop when includeLoops (infinite for endless loops); the delay is not counted.
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const;
    int Loops() const;
    float Delay() const;
    float timeScale() const;
    TweenId id() const;

    void Play();
    void Pause();
    void TogglePause();
    void Restart(bool includeDelay = true);
    void Rewind(bool includeDelay = true);
    // Jumps to a time (after the delay, loops included) and plays on or stays paused there.
    void Goto(float to, bool andPlay = false);
    // Jumps to the end, calling back; does nothing to endless loops.
    void Complete();
    void Kill(bool complete = false);

    // For routines: `co_await tween.WaitForCompletion();` resumes once the tween completes or is killed.
    WaitUntil WaitForCompletion() const;
    WaitUntil WaitForKill() const;

    bool operator==(const TweenHandle& o) const { return m_core == o.m_core; }
    const std::shared_ptr<TweenCore>& core() const { return m_core; }

protected:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenCore> core) : m_core(std::move(core)) {}

    void DoSetEase(Ease ease, const float* overshoot, const float* period);
    void DoSetCurve(const AnimationCurve& curve);
    void DoSetLoops(int loops, const LoopType* type);
    void DoSetDelay(float seconds);
    void DoSetId(TweenId id);
    void DoSetTarget(const Object* target);
    void DoSetUpdate(bool unscaled);
    void DoSetAutoKill(bool autoKill);
    void DoSetRelative(bool relative);
    void DoSetTimeScale(float scale);
    enum class Slot { Start, Play, Pause, Rewind, Update, StepComplete, Complete, Kill };
    void DoSetCallback(Slot slot, std::function<void()> callback);

    std::shared_ptr<TweenCore> m_core;
};

// The chainable settings, returning the handle's own type.
template <class Self>
class TweenBuilder : public TweenHandle {
public:
    Self& SetEase(Ease ease) { return DoSetEase(ease, nullptr, nullptr), Me(); }
    // Back eases: how far past the end they swing (1.70158 by default).
    Self& SetEase(Ease ease, float overshoot) { return DoSetEase(ease, &overshoot, nullptr), Me(); }
    // Elastic eases: amplitude and period.
    Self& SetEase(Ease ease, float amplitude, float period) {
        return DoSetEase(ease, &amplitude, &period), Me();
    }
    Self& SetEase(const AnimationCurve& curve) { return DoSetCurve(curve), Me(); }
    // -1 loops without end; 0 counts as 1.
    Self& SetLoops(int loops) { return DoSetLoops(loops, nullptr), Me(); }
    Self& SetLoops(int loops, LoopType type) { return DoSetLoops(loops, &type), Me(); }
    Self& SetDelay(float seconds) { return DoSetDelay(seconds), Me(); }
    Self& SetId(TweenId id) { return DoSetId(std::move(id)), Me(); }
    // The object the tween animates: once destroyed, the tween is killed without touching it.
    Self& SetTarget(const Object* target) { return DoSetTarget(target), Me(); }
    // True runs on unscaled time, so that a time scale of 0 does not stop it.
    Self& SetUpdate(bool unscaled) { return DoSetUpdate(unscaled), Me(); }
    Self& SetAutoKill(bool autoKill = true) { return DoSetAutoKill(autoKill), Me(); }
    // The end value is read as an offset from the start value.
    Self& SetRelative(bool relative = true) { return DoSetRelative(relative), Me(); }
    // The playing rate: 2 plays twice as fast.
    Self& SetTimeScale(float scale) { return DoSetTimeScale(scale), Me(); }

    Self& OnStart(std::function<void()> f) { return DoSetCallback(Slot::Start, std::move(f)), Me(); }
    Self& OnPlay(std::function<void()> f) { return DoSetCallback(Slot::Play, std::move(f)), Me(); }
    Self& OnPause(std::function<void()> f) { return DoSetCallback(Slot::Pause, std::move(f)), Me(); }
    Self& OnRewind(std::function<void()> f) { return DoSetCallback(Slot::Rewind, std::move(f)), Me(); }
    Self& OnUpdate(std::function<void()> f) { return DoSetCallback(Slot::Update, std::move(f)), Me(); }
    Self& OnStepComplete(std::function<void()> f) {
        return DoSetCallback(Slot::StepComplete, std::move(f)), Me();
    }
    Self& OnComplete(std::function<void()> f) { return DoSetCallback(Slot::Complete, std::move(f)), Me(); }
    Self& OnKill(std::function<void()> f) { return DoSetCallback(Slot::Kill, std::move(f)), Me(); }

protected:
    using TweenHandle::TweenHandle;

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

}  // namespace detail

// A running tween or sequence. Tweens start playing on their own, are advanced once per frame in the
// animation phase (after routines, before LateUpdate) and are killed when they complete unless told
// otherwise.
class Tween : public detail::TweenBuilder<Tween> {
public:
    Tween() = default;
    template <class S>
    Tween(const detail::TweenBuilder<S>& other) : TweenBuilder(other.core()) {}

    // --- any value through a getter and a setter
    static Tweener<float> To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                             float duration);
    static Tweener<Vector2> To(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                               Vector2 endValue, float duration);
    static Tweener<Vector3> To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                               Vector3 endValue, float duration);
    static Tweener<Color> To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                             float duration);
    // The same on an object's property: the tween is killed, untouched, when the object is destroyed.
    static Tweener<float> To(const Object* target, std::function<float()> getter,
                             std::function<void(float)> setter, float endValue, float duration);
    static Tweener<Vector2> To(const Object* target, std::function<Vector2()> getter,
                               std::function<void(Vector2)> setter, Vector2 endValue, float duration);
    static Tweener<Vector3> To(const Object* target, std::function<Vector3()> getter,
                               std::function<void(Vector3)> setter, Vector3 endValue, float duration);
    static Tweener<Color> To(const Object* target, std::function<Color()> getter,
                             std::function<void(Color)> setter, Color endValue, float duration);
    // The alpha of a colour property, the other channels left as they are (fades of graphics).
    static Tweener<float> Fade(const Object* target, std::function<Color()> getter,
                               std::function<void(Color)> setter, float endAlpha, float duration);
    // A number from one value to another, handed to a function at every step.
    static Tweener<float> Value(float from, float to, float duration, std::function<void(float)> onValue);
    // Calls back after a delay; on unscaled time unless told otherwise.
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);
    // Swings a vector towards an offset and back, overshooting less each time (vibrato swings a
    // second; elasticity 0 never goes past the start, 1 as far back as forth). Ends where it began.
    static Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                       float duration, int vibrato = 10, float elasticity = 1);
    // Shakes a vector around where it began, each axis within its strength; randomness (degrees)
    // turns each swing away from the opposite of the last; fadeOut calms it towards the end.
    static Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                       Vector3 strength, int vibrato = 10, float randomness = 90, bool fadeOut = true);
    static Sequence NewSequence();

    // --- transforms (the transform is the target)
    static Tweener<Vector3> Move(Transform* t, Vector3 end, float duration, bool snapping = false);
    static Tweener<float> MoveX(Transform* t, float end, float duration, bool snapping = false);
    static Tweener<float> MoveY(Transform* t, float end, float duration, bool snapping = false);
    static Tweener<float> MoveZ(Transform* t, float end, float duration, bool snapping = false);
    static Tweener<Vector3> LocalMove(Transform* t, Vector3 end, float duration, bool snapping = false);
    static Tweener<float> LocalMoveX(Transform* t, float end, float duration, bool snapping = false);
    static Tweener<float> LocalMoveY(Transform* t, float end, float duration, bool snapping = false);
    static Tweener<float> LocalMoveZ(Transform* t, float end, float duration, bool snapping = false);
    static Tweener<Vector3> Scale(Transform* t, Vector3 end, float duration);
    static Tweener<Vector3> Scale(Transform* t, float end, float duration);
    static Tweener<float> ScaleX(Transform* t, float end, float duration);
    static Tweener<float> ScaleY(Transform* t, float end, float duration);
    static Tweener<float> ScaleZ(Transform* t, float end, float duration);
    // Euler angles in degrees, of the world rotation or the local one.
    static Tweener<Vector3> Rotate(Transform* t, Vector3 end, float duration,
                                   RotateMode mode = RotateMode::Fast);
    static Tweener<Vector3> LocalRotate(Transform* t, Vector3 end, float duration,
                                        RotateMode mode = RotateMode::Fast);
    static Tween PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1, bool snapping = false);
    static Tween PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
    static Tween PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    static Tween ShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10,
                               float randomness = 90, bool snapping = false, bool fadeOut = true);
    static Tween ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90, bool snapping = false, bool fadeOut = true);
    static Tween ShakeScale(Transform* t, float duration, float strength = 1, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
    static Tween ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Transform* t, float duration, float strength = 90, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    // --- rectangles of the user interface
    static Tweener<Vector2> AnchorPos(RectTransform* t, Vector2 end, float duration, bool snapping = false);
    static Tweener<float> AnchorPosX(RectTransform* t, float end, float duration, bool snapping = false);
    static Tweener<float> AnchorPosY(RectTransform* t, float end, float duration, bool snapping = false);
    static Tweener<Vector2> SizeDelta(RectTransform* t, Vector2 end, float duration, bool snapping = false);

private:
    friend class TweenFactory;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenBuilder(std::move(core)) {}
};

// A tween of one kind of value, with the operations that need it.
template <class T>
class Tweener : public detail::TweenBuilder<Tweener<T>> {
public:
    Tweener() = default;

    // Runs from the end value to where the target is now, and puts the target at the end value
    // at once (relative: at the current value plus the end value).
    Tweener& From(bool isRelative = false);
    // Runs from the given value to the end value.
    Tweener& From(T fromValue, bool setImmediately = true, bool isRelative = false);
    // A new start value (and duration, when positive), used from the next frame on.
    Tweener& ChangeStartValue(T newStartValue, float newDuration = -1);
    Tweener& ChangeEndValue(T newEndValue, float newDuration = -1);

    T startValue() const;
    T endValue() const;

private:
    friend class TweenFactory;
    explicit Tweener(std::shared_ptr<detail::TweenCore> core)
        : detail::TweenBuilder<Tweener<T>>(std::move(core)) {}
    detail::ValueTweenCore<T>* Value() const;
};

// A timeline of tweens, intervals and callbacks. Nested tweens are driven by the sequence only; their
// delays count inside it, endless loops become one loop, and they can't be controlled on their own.
// A sequence takes no more entries once it has started playing.
class Sequence : public detail::TweenBuilder<Sequence> {
public:
    Sequence() = default;

    Sequence& Append(const Tween& tween);
    // Starts with the last tween appended, joined or inserted.
    Sequence& Join(const Tween& tween);
    Sequence& Prepend(const Tween& tween);
    Sequence& Insert(float atPosition, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& PrependCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);

private:
    friend class TweenFactory;
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : TweenBuilder(std::move(core)) {}
    detail::SequenceCore* Open(const char* operation) const;
    bool Adopt(const Tween& tween, const char* operation) const;
};

struct TweenDefaults {
    Ease ease = Ease::OutQuad;
    float overshoot = Easing::DEFAULT_OVERSHOOT;
    float period = 0;
    bool autoKill = true;
    LoopType loopType = LoopType::Restart;  // of SetLoops without a type
    bool unscaled = false;
    float timeScale = 1;  // every tween's playing rate
};

struct TweenCapacity {
    int tweeners = 200;
    int sequences = 50;
};

// The tween engine of the running application: finding, killing and completing tweens by id or
// target, counts and settings. Only tweens that are not nested in a sequence are found.
class Tweening {
public:
    // Kills the tweens whose id or target is this (completing them first when asked); returns how many.
    static int Kill(const TweenId& targetOrId, bool complete = false);
    // Kills the tweens with both this target and this id.
    static int Kill(const Object* target, const TweenId& id, bool complete);
    static int KillAll(bool complete = false);
    static int Complete(const TweenId& targetOrId);
    static bool IsTweening(const TweenId& targetOrId, bool alsoCheckIfIsPlaying = false);
    static std::vector<Tween> PlayingTweens();
    static std::vector<Tween> TweensById(const TweenId& id, bool playingOnly = false);
    static std::vector<Tween> TweensByTarget(const Object* target, bool playingOnly = false);
    static int TotalActiveTweens();
    static int TotalPlayingTweens();

    // Room for this many tweens and sequences; more are made as needed.
    static void SetTweensCapacity(int tweeners, int sequences);
    static TweenCapacity Capacity();
    static TweenDefaults& Defaults();
    // Shakes draw from this seed from now on.
    static void SetRandomSeed(std::uint32_t seed);
};

extern template class Tweener<float>;
extern template class Tweener<Vector2>;
extern template class Tweener<Vector3>;
extern template class Tweener<Color>;

}  // namespace Engine
