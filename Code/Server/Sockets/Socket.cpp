#include "Code/Server/Sockets/Socket.h"

#include <exception>

#include "Code/Core/Log.h"

namespace VEDErire {

SocketCallbackId EventTable::Register(std::string_view name, SocketCallback callback, bool onlyOnce,
                                      bool autoDecodePayload) {
    if (!callback) return 0;
    const SocketCallbackId id = ++m_nextId;
    auto it = m_table.find(name);
    if (it == m_table.end()) it = m_table.emplace(std::string(name), std::vector<EventDescriptor>{}).first;
    it->second.push_back({id, std::move(callback), onlyOnce, autoDecodePayload});
    return id;
}

void EventTable::Unregister(std::string_view name, SocketCallbackId id) {
    auto it = m_table.find(name);
    if (it == m_table.end()) return;
    std::erase_if(it->second, [id](const EventDescriptor& d) { return d.Id == id; });
    if (it->second.empty()) m_table.erase(it);
}

std::size_t EventTable::Count(std::string_view name) const {
    auto it = m_table.find(name);
    return it == m_table.end() ? 0 : it->second.size();
}

std::vector<std::string> EventTable::Call(std::string_view name, Socket& socket, const IMessage* message,
                                          const SocketArguments& args) {
    std::vector<std::string> failures;
    auto it = m_table.find(name);
    if (it == m_table.end()) return failures;
    Log::Show("[ Sockets EventTable ] Call - " + std::string(name));
    // Callbacks may register, remove or clear while they run: call a copy, drop the one-shots by id.
    const std::vector<EventDescriptor> descriptors = it->second;
    std::vector<SocketCallbackId> once;
    for (const EventDescriptor& d : descriptors)
        if (d.OnlyOnce) once.push_back(d.Id);
    for (SocketCallbackId id : once) Unregister(name, id);
    for (const EventDescriptor& d : descriptors) {
        try {
            d.Callback(socket, message, args);
        } catch (const std::exception& ex) {
            Log::Show("[Sockets EventDescriptor] Call " + std::string(ex.what()), Log::LogType::ERROR);
            failures.emplace_back(ex.what());
        } catch (...) {
            Log::Show("[Sockets EventDescriptor] Call unknown failure", Log::LogType::ERROR);
            failures.emplace_back("unknown failure");
        }
    }
    return failures;
}

Socket::Socket(SocketManager& manager, std::string nameSpace)
    : m_manager(manager), m_namespace(std::move(nameSpace)) {}

SocketCallbackId Socket::On(SocketEventTypes type, SocketCallback callback) {
    return On(EventNames::GetNameFor(type), std::move(callback));
}

SocketCallbackId Socket::On(std::string_view eventName, SocketCallback callback) {
    return m_events.Register(eventName, std::move(callback), false, AutoDecodePayload);
}

SocketCallbackId Socket::Once(SocketEventTypes type, SocketCallback callback) {
    return Once(EventNames::GetNameFor(type), std::move(callback));
}

SocketCallbackId Socket::Once(std::string_view eventName, SocketCallback callback) {
    return m_events.Register(eventName, std::move(callback), true, AutoDecodePayload);
}

void Socket::Off(SocketEventTypes type, SocketCallbackId id) {
    Off(EventNames::GetNameFor(type), id);
}

void Socket::Off(std::string_view eventName, SocketCallbackId id) {
    m_events.Unregister(eventName, id);
}

void Socket::Disconnect() {
    m_isOpen = false;
    m_events.Clear();
}

std::vector<std::string> Socket::EmitEvent(std::string_view name, const SocketArguments& args) {
    return m_events.Call(name, *this, nullptr, args);
}

}  // namespace VEDErire
