#pragma once

// The tween machinery behind the Tween handles. Internal to the motion module.

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Motion/AnimationCurve.h"
#include "Engine/Motion/Ease.h"
#include "Engine/Motion/TweenId.h"

namespace Engine {

enum class LoopType { Restart, Yoyo, Incremental };

namespace detail {

// Callbacks are shared so that one may replace itself while it runs.
using TweenCallback = std::shared_ptr<const std::function<void()>>;

enum class GotoMode {
    Update,  // a frame, a completion or a sequence step: every callback
    Goto,    // an explicit jump: no OnStart
    Rewind,  // back to the start: no callbacks
};

class TweenCore {
public:
    explicit TweenCore(bool sequence) : isSequence(sequence) {}
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    const bool isSequence;

    // --- settings
    TweenId id;
    Ref<const Object> target;  // reads as empty once the object is destroyed
    bool hasTarget = false;
    double duration = 0;
    int loops = 1;  // -1 loops without end
    LoopType loopType = LoopType::Restart;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    float overshoot = Easing::DEFAULT_OVERSHOOT;
    float period = 0;
    std::shared_ptr<const AnimationCurve> curve;
    bool unscaled = false;
    bool autoKill = true;
    bool isRelative = false;
    float timeScale = 1;

    // --- state
    bool active = true;  // false once killed
    bool isPlaying = true;
    bool isComplete = false;
    bool startupDone = false;
    bool playedOnce = false;
    bool delayComplete = false;
    double elapsedDelay = 0;
    double position = 0;  // within the current loop
    int completedLoops = 0;
    bool isSequenced = false;
    // Changes on every move, so that a callback that moves or kills the tween is noticed.
    unsigned stamp = 0;

    TweenCallback onStart, onPlay, onPause, onRewind, onUpdate, onStepComplete, onComplete, onKill;

    bool TargetGone() const { return hasTarget && !target; }
    double FullDuration() const;
    // The eased fraction at a time within one loop.
    float EasedAt(double time) const;

    // Captures the start values. False when the target is gone.
    virtual bool Startup() = 0;
    // Puts the target where the tween now stands. False when the target is gone.
    virtual bool Apply(int prevLoops, int newCompletedSteps, bool inverse, GotoMode mode) = 0;
    // Forgets getters, setters and callbacks once killed, which also breaks cycles through
    // handles that callbacks captured.
    virtual void Release();
};

// Moves a tween to a place in its timeline and raises its callbacks. False when it was killed
// because its target is gone.
bool Goto(TweenCore& t, double toPosition, int toLoops, GotoMode mode);
// One frame of a tween that is not in a sequence: delay, progress, completion, automatic kill.
void Advance(TweenCore& t, double deltaTime);
// Splits time since the start (after the delay) into loops and a position.
void Split(const TweenCore& t, double elapsed, double& position, int& loops);

void Kill(TweenCore& t, bool complete);
void Complete(TweenCore& t);
void Play(TweenCore& t);
void Pause(TweenCore& t);
void Rewind(TweenCore& t, bool includeDelay);
void Restart(TweenCore& t, bool includeDelay);
void GotoTime(TweenCore& t, double to, bool andPlay);
// Kills a tween whose target is gone without touching it or calling back.
void KillForMissingTarget(TweenCore& t, bool warn);
void Fire(const TweenCallback& callback);

// Arithmetic of the values a tween can carry.
template <class T>
struct TweenValue;
template <>
struct TweenValue<float> {
    static float Add(float a, float b) { return a + b; }
    static float Sub(float a, float b) { return a - b; }
    static float Mul(float a, float k) { return a * k; }
    static float Snap(float a) { return std::round(a); }
};
template <>
struct TweenValue<Vector2> {
    static Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
    static Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
    static Vector2 Mul(Vector2 a, float k) { return a * k; }
    static Vector2 Snap(Vector2 a) { return {std::round(a.x), std::round(a.y)}; }
};
template <>
struct TweenValue<Vector3> {
    static Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
    static Vector3 Sub(Vector3 a, Vector3 b) { return a - b; }
    static Vector3 Mul(Vector3 a, float k) { return a * k; }
    static Vector3 Snap(Vector3 a) { return {std::round(a.x), std::round(a.y), std::round(a.z)}; }
};
template <>
struct TweenValue<Color> {
    static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static Color Mul(Color a, float k) { return {a.r * k, a.g * k, a.b * k, a.a * k}; }
    static Color Snap(Color a) { return a; }
};

// A value carried from a start to an end through a getter and a setter.
template <class T>
class ValueTweenCore final : public TweenCore {
public:
    ValueTweenCore() : TweenCore(false) {}

    std::function<T()> getter;
    std::function<void(T)> setter;
    T startValue{};
    T endValue{};
    T changeValue{};
    bool hasManualStart = false;
    bool snapping = false;
    // How far the value travels between a start and an end (Euler angles turn the short way).
    T (*changeOf)(const T& start, const T& end) = nullptr;

    bool Startup() override;
    bool Apply(int prevLoops, int newCompletedSteps, bool inverse, GotoMode mode) override;
    void Release() override;

    void ComputeChange();
};

// A vector carried through offsets from where it started, one leg after the other (punches and
// shakes); it ends where it started.
class OffsetPathCore final : public TweenCore {
public:
    OffsetPathCore() : TweenCore(false) {}

    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    Vector3 startValue;
    std::vector<Vector3> offsets;
    std::vector<double> legEnds;  // end of each leg, in seconds
    bool snapping = false;

    bool Startup() override;
    bool Apply(int prevLoops, int newCompletedSteps, bool inverse, GotoMode mode) override;
    void Release() override;
};

// A timeline of nested tweens and callbacks.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() : TweenCore(true) { ease = Ease::Linear; }

    struct Item {
        double start = 0;
        std::shared_ptr<TweenCore> tween;
        TweenCallback callback;
        double local = -1;  // where the nested tween was last put, in sequence seconds from its start
    };
    std::vector<Item> items;  // by start, in insertion order among equals
    double lastInsert = 0;    // where the last appended or inserted tween started (for Join)
    double lastLocal = 0;     // the sequence time last applied
    bool fresh = true;        // nothing applied since the start: callbacks at 0 are still due

    bool Startup() override { return true; }
    bool Apply(int prevLoops, int newCompletedSteps, bool inverse, GotoMode mode) override;
    void Release() override;

    bool Locked() const { return startupDone || playedOnce; }
    void Add(double at, std::shared_ptr<TweenCore> tween, TweenCallback callback);
    void ShiftAll(double by);
    static double Span(const TweenCore& t);

private:
    double LocalAt(double position) const;
    // Plays the timeline from one time to another; false when a callback moved or killed the sequence.
    bool Run(double from, double to, bool includeFrom);
    void RewindChildren();
    void PlaceChild(Item& item, double local);
};

}  // namespace detail
}  // namespace Engine
