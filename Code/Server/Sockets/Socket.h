#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Code/Server/Sockets/SocketEvents.h"

namespace VEDErire {

class IMessage;
class Socket;
class SocketManager;

// What an event hands its callbacks besides the socket and the message: the "error" event one Error.
using SocketArguments = std::vector<std::any>;
using SocketCallback =
    std::function<void(Socket& socket, const IMessage* message, const SocketArguments& args)>;
// Identifies one registration, for Off.
using SocketCallbackId = std::uint64_t;

struct EventDescriptor {
    SocketCallbackId Id = 0;
    SocketCallback Callback;
    bool OnlyOnce = false;
    bool AutoDecodePayload = true;
};

// The callbacks of one socket, by event name, in registration order.
class EventTable {
public:
    SocketCallbackId Register(std::string_view name, SocketCallback callback, bool onlyOnce,
                              bool autoDecodePayload);
    void Unregister(std::string_view name, SocketCallbackId id);
    void Clear() { m_table.clear(); }
    std::size_t Count(std::string_view name) const;

    // Runs every callback of the name in order; a failing one is logged and the rest still run.
    // Returns the reasons of the failures, for the caller to report.
    std::vector<std::string> Call(std::string_view name, Socket& socket, const IMessage* message,
                                  const SocketArguments& args);

private:
    std::map<std::string, std::vector<EventDescriptor>, std::less<>> m_table;
    SocketCallbackId m_nextId = 0;
};

// One namespace of a manager; only the root "/" is used.
class Socket {
public:
    Socket(SocketManager& manager, std::string nameSpace);
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    SocketManager& Manager() const { return m_manager; }
    const std::string& Namespace() const { return m_namespace; }
    std::string Id;
    bool IsOpen() const { return m_isOpen; }
    bool AutoDecodePayload = true;

    SocketCallbackId On(SocketEventTypes type, SocketCallback callback);
    SocketCallbackId On(std::string_view eventName, SocketCallback callback);
    // Removed after its first call.
    SocketCallbackId Once(SocketEventTypes type, SocketCallback callback);
    SocketCallbackId Once(std::string_view eventName, SocketCallback callback);
    void Off(SocketEventTypes type, SocketCallbackId id);
    void Off(std::string_view eventName, SocketCallbackId id);

    EventTable& Events() { return m_events; }

    // Used by the manager.
    void Open() { m_isOpen = true; }
    // Closes the socket for good: it forgets every callback.
    void Disconnect();
    std::vector<std::string> EmitEvent(std::string_view name, const SocketArguments& args);

private:
    SocketManager& m_manager;
    std::string m_namespace;
    bool m_isOpen = false;
    EventTable m_events;
};

}  // namespace VEDErire
