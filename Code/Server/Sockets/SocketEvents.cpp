#include "Code/Server/Sockets/SocketEvents.h"

namespace VEDErire {

std::string_view EventNames::GetNameFor(SocketEventTypes type) {
    switch (type) {
        case SocketEventTypes::Connect:
            return Connect;
        case SocketEventTypes::Connecting:
            return Connecting;
        case SocketEventTypes::Connect_error:
            return Connect_error;
        case SocketEventTypes::Connect_timeout:
            return Connect_timeout;
        case SocketEventTypes::Disconnect:
            return Disconnect;
        case SocketEventTypes::Error:
            return Error;
        case SocketEventTypes::Reconnect:
            return Reconnect;
        case SocketEventTypes::Reconnect_attempt:
            return Reconnect_attempt;
        case SocketEventTypes::Reconnect_failed:
            return Reconnect_failed;
        case SocketEventTypes::Reconnect_error:
            return Reconnect_error;
        case SocketEventTypes::Reconnecting:
            return Reconnecting;
    }
    return {};
}

std::string Error::ToString() const {
    return std::string("Code: ") + (Code == SocketErrors::User ? "User" : "Internal") + " Message: \"" +
           Message + "\"";
}

}  // namespace VEDErire
