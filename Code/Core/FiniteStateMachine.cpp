/*
 * Registers states by id and moves between them, with m_states owning the lookup and m_order
 * keeping the order of adding.
 */
#include "Code/Core/FiniteStateMachine.h"

#include <stdexcept>

#include "Code/Core/Log.h"

namespace VEDErire {

FiniteStateMachine::FiniteStateMachine(const States& states) {
    for (const auto& state : states) Add(state);
}

FiniteStateMachine::FiniteStateMachine(std::initializer_list<std::shared_ptr<IState>> states) {
    for (const auto& state : states) Add(state);
}

void FiniteStateMachine::Add(std::shared_ptr<IState> state) {
    if (!state) throw std::logic_error("State is null");
    std::string id = state->GetID();
    if (m_states.contains(id)) throw std::logic_error("State already added to the FMS");
    // Copied here first because the next line moves the pointer away.
    m_order.push_back(state);
    m_states.emplace(std::move(id), std::move(state));
}

void FiniteStateMachine::SetState(const std::string& id) {
    auto it = m_states.find(id);
    if (it == m_states.end()) throw std::logic_error("State: " + id + " not in the FMS");
    // Reached only for a known id, so a failed call leaves the current state running. Setting the
    // current id again exits and re-enters it.
    if (m_current) m_current->OnExit();
    m_current = it->second.get();
    // m_current is already switched, so OnEnter sees the new state as Current().
    m_current->OnEnter();
}

IState* FiniteStateMachine::GetState(const std::string& id) const {
    auto it = m_states.find(id);
    if (it != m_states.end()) return it->second.get();
    Log::Show(id + " not found", Log::LogType::MESSAGE);
    return nullptr;
}

void FiniteStateMachine::Update() {
    if (m_current) m_current->OnUpdate();
}

}  // namespace VEDErire
