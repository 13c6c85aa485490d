#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Code/Server/Sockets/MessageType.h"
#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {

// One push message, either way on the channel.
class IMessage {
public:
    virtual ~IMessage() = default;

    // Sets "action" to the kind's name.
    virtual void SetAction(MessageType type) = 0;
    virtual std::unique_ptr<IMessage> Clone() const = 0;
    // The kind named by "action"; a name that is no kind is logged once and reads as unknown.
    virtual MessageType GetMessageType() const = 0;
    // The frame text: the record's fields in declaration order, "action" and "timeStamp" first.
    virtual std::string ToJson() const = 0;
    virtual std::uint64_t GetTimeStamp() const = 0;
    virtual void SetTimeStamp(std::uint64_t timeStamp) = 0;
};

// The fields every message starts with. A kind's record derives from MessageRecord below and lists
// these two first in its own ZUV_RECORD line.
struct Message : IMessage {
    std::string action;
    std::uint64_t timeStamp = 0;

    void SetAction(MessageType type) override;
    MessageType GetMessageType() const override;
    std::uint64_t GetTimeStamp() const override { return timeStamp; }
    void SetTimeStamp(std::uint64_t value) override { timeStamp = value; }
    std::unique_ptr<IMessage> Clone() const override { return std::make_unique<Message>(*this); }
    std::string ToJson() const override { return Engine::Json::ToJson(*this); }

    ZUV_RECORD(Message, action, timeStamp)

private:
    // The kind read from `action`, kept for as long as `action` stays the text it was read from.
    mutable std::string m_typeOf;
    mutable MessageType m_type = MessageType::unknown;
    mutable bool m_typeKnown = false;
};

// Gives a kind's record its copy and its JSON.
template <class Derived>
struct MessageRecord : Message {
    std::unique_ptr<IMessage> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    std::string ToJson() const override { return Engine::Json::ToJson(static_cast<const Derived&>(*this)); }
};

// The heartbeat the client sends.
struct Ping : MessageRecord<Ping> {
    Ping() { SetAction(MessageType::ping); }
    ZUV_RECORD(Ping, action, timeStamp)
};

// The server's answer to a ping.
struct Pong : MessageRecord<Pong> {
    Pong() { SetAction(MessageType::pong); }
    ZUV_RECORD(Pong, action, timeStamp)
};

}  // namespace VEDErire
