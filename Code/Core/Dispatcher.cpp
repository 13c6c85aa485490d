/*
 * Handles notices without payload, and the operations that need no payload type, on the
 * name-to-slot map kept in the header.
 */
#include "Code/Core/Dispatcher.h"

namespace VEDErire {

Dispatcher::ListenerId Dispatcher::AddListener(std::string_view name, std::function<void()> listener) {
    Slot<>& slot = Obtain<Slot<>>(name);
    return {slot.serial, slot.event.Add(std::move(listener))};
}

void Dispatcher::Invoke(std::string_view name) {
    Raise<Slot<>>(name);
}

void Dispatcher::RemoveListener(std::string_view name, ListenerId id) {
    auto it = m_events.find(name);
    // The serial check rejects an id from a replaced event, whose handler number could match a
    // different listener in the new one.
    if (it != m_events.end() && it->second->serial == id.event) it->second->Remove(id.handler);
}

bool Dispatcher::HasEvent(std::string_view name) const {
    return m_events.find(name) != m_events.end();
}

std::size_t Dispatcher::ListenerCount(std::string_view name) const {
    auto it = m_events.find(name);
    return it == m_events.end() ? 0 : it->second->Count();
}

}  // namespace VEDErire
