#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace VEDErire {

// A caller's callback answered at most once, from whichever path gets there first (the reply, the
// transport giving up, a time-out). Copies share the one callback.
template <class... Args>
class AnswerOnce {
public:
    explicit AnswerOnce(std::function<void(Args...)> callback)
        : m_callback(std::make_shared<std::function<void(Args...)>>(std::move(callback))) {}
    void operator()(Args... args) const {
        std::function<void(Args...)> callback = std::move(*m_callback);
        *m_callback = nullptr;
        if (callback) callback(args...);
    }
    bool Pending() const { return static_cast<bool>(*m_callback); }

private:
    std::shared_ptr<std::function<void(Args...)>> m_callback;
};

}  // namespace VEDErire
