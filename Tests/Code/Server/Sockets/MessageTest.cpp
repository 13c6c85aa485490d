/*
 * Checks the message layer without a socket: kind names against enum values, the JSON a record
 * writes, the reading of an action into a kind, and the factory that turns a frame into a typed
 * record. The fixture gives the app's log a debug-level config for the length of a test. Tests
 * that expect errors open a LogCapture before the call and then count and search its lines.
 */
#include "Code/Server/Sockets/Message.h"

#include <gtest/gtest.h>

#include "Code/Core/Log.h"
#include "Code/Server/Sockets/MessageFactory.h"
#include "Engine/Core/Log.h"
#include "Tests/Code/Server/Sockets/SocketTestSupport.h"
#include "Tests/Support/LogCapture.h"

namespace VEDErire {
namespace {

using Testing::NumberedNote;

class MessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConfigSource([this] { return &debug; });
    }
    // The source lambda points into this fixture, so it is replaced before `debug` is destroyed; a
    // later log call would otherwise read a dead object.
    void TearDown() override { Log::SetConfigSource({}); }

    ErrorMonitorConfig debug{true, "debug"};
};

TEST_F(MessageTest, EveryKindNameReadsBackToItsValueAndOnlyItsExactName) {
    const char* names[] = {"unknown",
                           "ping",
                           "pong",
                           "friendRequest",
                           "friendRequestAccept",
                           "friendRequestReject",
                           "playerDataChange",
                           "connect",
                           "disconnect",
                           "matchEnd",
                           "rankEnd",
                           "tournEnd",
                           "challenge",
                           "playerRealBalanceChange",
                           "playerFakeBalanceChange",
                           "playerStarsBalanceChange",
                           "notification",
                           "intersitial",
                           "onPlayerTournChange",
                           "showUserRating",
                           "onPaypalDepositChange",
                           "replay",
                           "playerExperienceLevelChange",
                           "matchesPending",
                           "onPlayerBattleCupChange",
                           "onPlayerBattleCupFinished"};
    // The loop casts the index to the enum, so the table must stand in enum order. This check
    // stops the build when a kind is added without its name here.
    static_assert(std::size(names) == MESSAGE_TYPE_COUNT);
    for (int32_t i = 0; i < MESSAGE_TYPE_COUNT; ++i) {
        EXPECT_EQ(MessageTypeName(static_cast<MessageType>(i)), names[i]);
        EXPECT_EQ(ParseMessageType(names[i]), static_cast<MessageType>(i));
    }
    // Case and surrounding spaces count, and "3" is not taken as the number of friendRequest.
    for (const char* other : {"Ping", "PONG", "3", "", " ping", "ping ", "friendrequest"})
        EXPECT_EQ(ParseMessageType(other), std::nullopt) << other;
    // 99 lies past the 26 names, and the lookup falls back to "unknown" instead of indexing out of
    // range.
    EXPECT_EQ(MessageTypeName(static_cast<MessageType>(99)), "unknown");
}

TEST_F(MessageTest, AFrameStartsWithActionAndTimeStampThenTheKindsOwnFields) {
    Ping ping;
    ping.timeStamp = 1767225600123;
    // Compared as whole text, so field order and the lack of spaces are part of what is checked.
    EXPECT_EQ(ping.ToJson(), R"({"action":"ping","timeStamp":1767225600123})");
    EXPECT_EQ(ping.GetMessageType(), MessageType::ping);
    NumberedNote note(7);
    EXPECT_EQ(note.ToJson(), R"({"action":"notification","timeStamp":0,"seq":7})");

    // The clone keeps its derived type and its own fields: raising the original to 8 leaves 7 in
    // the copy.
    auto copy = note.Clone();
    note.seq = 8;
    ASSERT_NE(dynamic_cast<NumberedNote*>(copy.get()), nullptr);
    EXPECT_EQ(static_cast<NumberedNote&>(*copy).seq, 7);
    EXPECT_EQ(copy->GetMessageType(), MessageType::notification);
}

TEST_F(MessageTest, AnActionThatIsNoKindReadsAsUnknownAndIsLoggedWithoutItsText) {
    Engine::Testing::LogCapture log;
    Message message;
    message.action = "s3cr3tAction";
    EXPECT_EQ(message.GetMessageType(), MessageType::unknown);
    // The second read of an unchanged action must not log again: two reads, one error line.
    EXPECT_EQ(message.GetMessageType(), MessageType::unknown);
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "[WebSocket Message] Unknown message type received : "));
    EXPECT_EQ(log.All().find("s3cr3t"), std::string::npos);
    // A changed action is read again.
    message.action = "matchEnd";
    EXPECT_EQ(message.GetMessageType(), MessageType::matchEnd);
}

TEST_F(MessageTest, TheFactoryBuildsPingAndPongAndWhatIsRegistered) {
    auto pong = MessageFactory::CreateFromJson(MessageType::pong, R"({"action":"pong","timeStamp":42})");
    ASSERT_NE(dynamic_cast<Pong*>(pong.get()), nullptr);
    EXPECT_EQ(pong->GetTimeStamp(), 42u);
    // An empty object is enough, as missing fields do not keep a ping from being built.
    EXPECT_NE(dynamic_cast<Ping*>(MessageFactory::CreateFromJson(MessageType::ping, "{}").get()), nullptr);

    {
        Testing::NumberedNoteParser parser;
        auto note = MessageFactory::CreateFromJson(MessageType::notification, Testing::NoteFrame(3));
        ASSERT_NE(dynamic_cast<NumberedNote*>(note.get()), nullptr);
        EXPECT_EQ(static_cast<NumberedNote&>(*note).seq, 3);
        // Text that is no object gives no record.
        EXPECT_EQ(MessageFactory::CreateFromJson(MessageType::notification, "[1]"), nullptr);
    }
    // Kinds never built from a frame refuse a parser.
    Engine::Testing::LogCapture log;
    for (MessageType kind : {MessageType::unknown, MessageType::replay}) {
        EXPECT_FALSE(MessageFactory::Register<NumberedNote>(kind));
        EXPECT_FALSE(MessageFactory::HasParser(kind));
        EXPECT_EQ(MessageFactory::CreateFromJson(kind, R"({"action":"replay"})"), nullptr);
    }
    // Six refused calls, three for each kind, leave two error lines in all.
    EXPECT_EQ(log.Errors(), 2);
}

}  // namespace
}  // namespace VEDErire
