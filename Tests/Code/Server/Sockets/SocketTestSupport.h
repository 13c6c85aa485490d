#pragma once

#include <string>

#include "Code/Server/Sockets/MessageFactory.h"

namespace VEDErire::Testing {

// A record the tests send and receive: a notification with a sequence number.
struct NumberedNote : MessageRecord<NumberedNote> {
    NumberedNote() { SetAction(MessageType::notification); }
    explicit NumberedNote(int32_t n) : NumberedNote() { seq = n; }
    int32_t seq = 0;
    ZUV_RECORD(NumberedNote, action, timeStamp, seq)
};

// Lets "notification" frames be read as NumberedNote while it lives.
class NumberedNoteParser {
public:
    NumberedNoteParser() : m_previous(MessageFactory::Register<NumberedNote>(MessageType::notification)) {}
    ~NumberedNoteParser() { MessageFactory::Register(MessageType::notification, std::move(m_previous)); }
    NumberedNoteParser(const NumberedNoteParser&) = delete;
    NumberedNoteParser& operator=(const NumberedNoteParser&) = delete;

private:
    MessageFactory::Parser m_previous;
};

inline std::string NoteFrame(int32_t n) {
    return R"({"action":"notification","timeStamp":5,"seq":)" + std::to_string(n) + "}";
}

}  // namespace VEDErire::Testing
