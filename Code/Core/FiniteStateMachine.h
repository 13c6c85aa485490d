#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace VEDErire {

class IState {
public:
    virtual ~IState() = default;
    virtual std::string GetId() const = 0;
    virtual void Enter() {}
    virtual void Exit() {}
};

// A string-keyed state machine: leave the old state, enter the new one.
class FiniteStateMachine {
public:
    void AddState(std::shared_ptr<IState> state) {
        std::string id = state->GetId();
        if (m_states.contains(id)) throw std::logic_error("state registered twice: " + id);
        m_states.emplace(std::move(id), std::move(state));
    }
    void ChangeState(const std::string& id) {
        auto it = m_states.find(id);
        if (it == m_states.end()) throw std::logic_error("state not registered: " + id);
        if (m_current) m_current->Exit();
        m_current = it->second.get();
        m_current->Enter();
    }
    IState* CurrentState() const { return m_current; }

private:
    std::map<std::string, std::shared_ptr<IState>> m_states;
    IState* m_current = nullptr;
};

// The app state without a match in progress.
class ZuvStateless : public IState {
public:
    static constexpr const char* ID = "ZuvStateless";
    std::string GetId() const override { return ID; }
};

}  // namespace VEDErire
