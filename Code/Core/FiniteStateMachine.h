#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace VEDErire {

class IState {
public:
    virtual ~IState() = default;
    virtual std::string GetID() const = 0;
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;
};

// A string-keyed state machine: leave the old state, enter the new one. The app states and the
// tutorials' steps run on it. Asking for a state it does not hold, or adding one twice, is a
// programming error of the caller and throws std::logic_error.
class FiniteStateMachine {
public:
    using States = std::vector<std::shared_ptr<IState>>;

    FiniteStateMachine() = default;
    explicit FiniteStateMachine(const States& states);
    FiniteStateMachine(std::initializer_list<std::shared_ptr<IState>> states);

    void Add(std::shared_ptr<IState> state);
    void SetState(const std::string& id);
    // The state of that id, or null (with a log line) when the machine does not hold it.
    IState* GetState(const std::string& id) const;
    void Update();

    IState* Current() const { return m_current; }

    // The states in the order they were added.
    States::const_iterator begin() const { return m_order.begin(); }
    States::const_iterator end() const { return m_order.end(); }

private:
    std::map<std::string, std::shared_ptr<IState>> m_states;
    States m_order;
    IState* m_current = nullptr;
};

}  // namespace VEDErire
