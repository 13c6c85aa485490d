#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class Behaviour;
class AsyncOperation;
struct RoutineState;

// The return type of a routine: a coroutine that the frame loop resumes. Create one by calling a
// function returning Routine, then hand it to Behaviour::StartRoutine (or co_await it inside another
// routine, which starts it on the same host and waits for its end).
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    Handle Release() { return std::exchange(m_handle, {}); }

private:
    explicit Routine(Handle h) : m_handle(h) {}
    Handle m_handle;
};

// Refers to a started routine; empty once it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : m_state(std::move(state)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    std::shared_ptr<RoutineState> State() const { return m_state.lock(); }

private:
    std::weak_ptr<RoutineState> m_state;
};

enum class RoutineWait {
    None,
    NextFrame,
    EndOfFrame,
    ScaledTime,
    RealTime,
    Until,
    While,
    Routine,
    Async,
    Ready
};

struct RoutineState {
    Routine::Handle handle;
    std::weak_ptr<const void> hostLife;
    Behaviour* host = nullptr;
    std::string name;
    RoutineWait wait = RoutineWait::None;
    int waitFrame = 0;      // frame in which the wait began
    double waitTarget = 0;  // time at which a timed wait ends
    std::function<bool()> condition;
    std::shared_ptr<RoutineState> awaited;
    std::shared_ptr<AsyncOperation> operation;
    std::vector<std::weak_ptr<RoutineState>> waiters;
    std::weak_ptr<RoutineState> self;
    bool running = false;
    bool stopped = false;
    bool done = false;
};

namespace detail {
void SetWait(RoutineState& state, RoutineWait wait);
void SetTimedWait(RoutineState& state, RoutineWait wait, float seconds);
void SetConditionWait(RoutineState& state, RoutineWait wait, std::function<bool()> condition);
std::shared_ptr<RoutineState> StartChild(RoutineState& parent, Routine child);
bool OperationReady(const AsyncOperation& op);
void AwaitOperation(RoutineState& state, std::shared_ptr<AsyncOperation> op);
void AwaitRoutine(RoutineState& state, std::shared_ptr<RoutineState> child);
}  // namespace detail

struct Routine::promise_type {
    RoutineState* state = nullptr;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    struct RoutineAwaiter {
        std::shared_ptr<RoutineState> child;
        bool await_ready() const noexcept { return !child || child->done; }
        void await_suspend(Handle h) { detail::AwaitRoutine(*h.promise().state, child); }
        void await_resume() const noexcept {}
    };
    struct OperationAwaiter {
        std::shared_ptr<AsyncOperation> op;
        bool await_ready() const { return !op || detail::OperationReady(*op); }
        void await_suspend(Handle h) { detail::AwaitOperation(*h.promise().state, op); }
        void await_resume() const noexcept {}
    };

    RoutineAwaiter await_transform(Routine&& child) { return {detail::StartChild(*state, std::move(child))}; }
    RoutineAwaiter await_transform(const RoutineHandle& handle) { return {handle.State()}; }
    template <class T>
    requires std::is_base_of_v<AsyncOperation, T> OperationAwaiter await_transform(std::shared_ptr<T> op) {
        return {std::static_pointer_cast<AsyncOperation>(std::move(op))};
    }
    template <class A>
    requires requires(A a, Handle h) { a.await_suspend(h); }
    A&& await_transform(A&& awaitable) { return std::forward<A>(awaitable); }
};

inline Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}
inline Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

// The waits a routine can co_await. With GCC 12, an awaitable that owns something (a WaitUntil
// with capturing lambda) may be destroyed twice when it is a temporary inside the co_await
// expression: bind it to a named local first (`WaitUntil ready(...); co_await ready;`).
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { detail::SetWait(*h.promise().state, RoutineWait::NextFrame); }
    void await_resume() const noexcept {}
};
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { detail::SetWait(*h.promise().state, RoutineWait::EndOfFrame); }
    void await_resume() const noexcept {}
};
// Scaled seconds: never pass while the time scale is 0.
struct WaitSeconds {
    explicit WaitSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        detail::SetTimedWait(*h.promise().state, RoutineWait::ScaledTime, seconds);
    }
    void await_resume() const noexcept {}
};
struct WaitRealSeconds {
    explicit WaitRealSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        detail::SetTimedWait(*h.promise().state, RoutineWait::RealTime, seconds);
    }
    void await_resume() const noexcept {}
};
// Resumes in the first later frame in which the condition holds (tested once per frame).
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        detail::SetConditionWait(*h.promise().state, RoutineWait::Until, std::move(condition));
    }
    void await_resume() const noexcept {}
};
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        detail::SetConditionWait(*h.promise().state, RoutineWait::While, std::move(condition));
    }
    void await_resume() const noexcept {}
};

}  // namespace Engine
