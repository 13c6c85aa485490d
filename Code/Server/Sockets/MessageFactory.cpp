/*
 * Holds one parser slot per message kind and builds a typed record from frame text by calling the
 * slot's parser. Registration and lookup share one table and the same check on the kind, so an
 * index outside the table is never used.
 */
#include "Code/Server/Sockets/MessageFactory.h"

#include <array>

#include "Code/Core/Log.h"

namespace VEDErire {

namespace {

using Parsers = std::array<MessageFactory::Parser, MESSAGE_TYPE_COUNT>;

// Built on first use, so it is ready with ping and pong even when another file registers during
// static initialization.
Parsers& Table() {
    static Parsers parsers = [] {
        Parsers p;
        p[static_cast<std::size_t>(MessageType::ping)] =
            [](std::string_view json) -> std::unique_ptr<IMessage> {
            auto record = Engine::Json::FromJson<Ping>(json);
            return record ? std::make_unique<Ping>(std::move(*record)) : nullptr;
        };
        p[static_cast<std::size_t>(MessageType::pong)] =
            [](std::string_view json) -> std::unique_ptr<IMessage> {
            auto record = Engine::Json::FromJson<Pong>(json);
            return record ? std::make_unique<Pong>(std::move(*record)) : nullptr;
        };
        return p;
    }();
    return parsers;
}

// With 26 kinds, 1 to 25 pass except 21 (replay); 0 and 26 are refused.
bool Buildable(MessageType type) {
    const auto index = static_cast<int32_t>(type);
    return index > 0 && index < MESSAGE_TYPE_COUNT && type != MessageType::replay;
}

}  // namespace

MessageFactory::Parser MessageFactory::Register(MessageType type, Parser parser) {
    if (!Buildable(type)) {
        Log::Show("[Sockets MessageFactory] No parser can be registered for kind " +
                      std::to_string(static_cast<int32_t>(type)),
                  Log::LogType::ERROR);
        return {};
    }
    Parser& slot = Table()[static_cast<std::size_t>(type)];
    // The old parser is moved out before the slot is overwritten, so a caller can put it back
    // later.
    Parser previous = std::move(slot);
    slot = std::move(parser);
    return previous;
}

bool MessageFactory::HasParser(MessageType type) {
    return Buildable(type) && static_cast<bool>(Table()[static_cast<std::size_t>(type)]);
}

std::unique_ptr<IMessage> MessageFactory::CreateFromJson(MessageType type, std::string_view json) {
    // Calling an empty std::function would throw, so a kind without a parser stops here.
    if (!HasParser(type)) return nullptr;
    return Table()[static_cast<std::size_t>(type)](json);
}

}  // namespace VEDErire
