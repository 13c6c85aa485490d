#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace VEDErire {

// The life-cycle events of a socket.
enum class SocketEventTypes : int32_t {
    Connect = 0,
    Connecting = 1,
    Connect_error = 2,
    Connect_timeout = 3,
    Disconnect = 4,
    Error = 5,
    Reconnect = 6,
    Reconnect_attempt = 7,
    Reconnect_failed = 8,
    Reconnect_error = 9,
    Reconnecting = 10,
};

// The names the events are registered and raised under.
struct EventNames {
    static constexpr std::string_view Connect = "connect";
    static constexpr std::string_view Connecting = "connecting";
    static constexpr std::string_view Connect_error = "connect_error";
    static constexpr std::string_view Connect_timeout = "connect_timeout";
    static constexpr std::string_view Disconnect = "disconnect";
    static constexpr std::string_view Error = "error";
    static constexpr std::string_view Reconnect = "reconnect";
    static constexpr std::string_view Reconnect_attempt = "reconnect_attempt";
    static constexpr std::string_view Reconnect_failed = "reconnect_failed";
    static constexpr std::string_view Reconnect_error = "reconnect_error";
    static constexpr std::string_view Reconnecting = "reconnecting";

    static std::string_view GetNameFor(SocketEventTypes type);
};

enum class SocketErrors : int32_t { Internal = 0, User = 1 };

// The one argument of the "error" event.
struct Error {
    SocketErrors Code = SocketErrors::Internal;
    std::string Message;

    // Code: Internal Message: "..."
    std::string ToString() const;
};

}  // namespace VEDErire
