#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "Code/Server/Sockets/Message.h"

namespace VEDErire {

// Builds the typed record of an incoming frame. Each kind has at most one parser; ping and pong
// have theirs from the start, the others are registered by the code that owns their records.
class MessageFactory {
public:
    // Reads the frame text into a new record, or gives none when the text does not fit.
    using Parser = std::function<std::unique_ptr<IMessage>(std::string_view json)>;

    // Sets the kind's parser (an empty one removes it) and returns the one it replaces. Kinds that
    // are never built from a frame (unknown, replay) are refused with a log line.
    static Parser Register(MessageType type, Parser parser);
    // The parser that reads the frame into a T, a record derived from MessageRecord<T>.
    template <class T>
    static Parser Register(MessageType type) {
        return Register(type, [](std::string_view json) -> std::unique_ptr<IMessage> {
            auto record = Engine::Json::FromJson<T>(json);
            if (!record) return nullptr;
            return std::make_unique<T>(std::move(*record));
        });
    }
    static bool HasParser(MessageType type);

    // The record for the kind, or none when the kind has no parser or the text does not fit it.
    static std::unique_ptr<IMessage> CreateFromJson(MessageType type, std::string_view json);
};

}  // namespace VEDErire
