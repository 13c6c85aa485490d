/*
 * Keeps a message's kind in step with its action text: setting a kind writes both, and reading it
 * parses again only after the text has changed.
 */
#include "Code/Server/Sockets/Message.h"

#include "Code/Core/Log.h"

namespace VEDErire {

void Message::SetAction(MessageType type) {
    action = std::string(MessageTypeName(type));
    m_typeOf = action;
    m_type = type;
    m_typeKnown = true;
}

MessageType Message::GetMessageType() const {
    // The flag matters for an empty action, which equals the untouched m_typeOf and would
    // otherwise return unknown without a log line.
    if (m_typeKnown && m_typeOf == action) return m_type;
    m_typeOf = action;
    m_typeKnown = true;
    if (auto type = ParseMessageType(action)) {
        m_type = *type;
    } else {
        m_type = MessageType::unknown;
        // The name itself comes from the server: only its length is logged.
        Log::Show("[WebSocket Message] Unknown message type received : no kind of that name (" +
                      std::to_string(action.size()) + " characters)",
                  Log::LogType::ERROR);
    }
    return m_type;
}

}  // namespace VEDErire
