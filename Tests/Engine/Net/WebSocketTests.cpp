/*
 * Drives WebSocket clients against a loopback TLS server and checks the events they raise, the
 * frames the server receives and the state that follows. Network work advances while the runner
 * steps frames, so a test starts an action and then waits with StepUntilIo for a condition.
 * Recorder turns events into short lines, which lets a test compare a connection's whole life with
 * one list. Open covers the usual start and returns the server's id for the connection, which the
 * back end needs to send on it, close it or drop it.
 */
#include "Engine/Net/WebSocket.h"

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Net/TlsSettings.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LoopbackBackEnd.h"
#include "Tests/Support/TestCertificates.h"
#include "Tests/Support/TransferLimitsOverride.h"

namespace {

using Engine::WebSocket;
using Engine::WebSocketMessage;
using Engine::WebSocketState;
using Tests::LoopbackBackEnd;
using Tests::LoopbackFrame;
using Tests::StepUntilIo;

// Everything a socket raised, in order, as short lines: "open", "text:hi", "binary:3", "error",
// "close:1000:bye".
struct Recorder {
    std::vector<std::string> events;
    // Holds one entry for each "text:" or "binary:" line in events, in the same order. Tests read
    // payload bytes here, because a binary line gives only the size.
    std::vector<WebSocketMessage> messages;
    std::string lastError;

    // The handlers keep this recorder's address, so it must not move or go away while the socket
    // can still raise events. Handlers added to the same socket later run beside these.
    void Attach(WebSocket& ws) {
        ws.OnOpen.Add([this] { events.push_back("open"); });
        ws.OnMessage.Add([this](const WebSocketMessage& m) {
            messages.push_back(m);
            events.push_back(m.kind == WebSocketMessage::Kind::Text
                                 ? "text:" + m.text
                                 : "binary:" + std::to_string(m.bytes.size()));
        });
        ws.OnError.Add([this](const std::string& e) {
            lastError = e;
            events.push_back("error");
        });
        ws.OnClose.Add([this](std::uint16_t code, const std::string& reason) {
            events.push_back("close:" + std::to_string(code) + ":" + reason);
        });
    }
    bool Has(const std::string& e) const {
        return std::find(events.begin(), events.end(), e) != events.end();
    }
    // Looks at the last event only, so it also fails if anything is raised after the close. A text
    // message that reads "close:" cannot match, since its line starts with "text:".
    bool Closed() const { return !events.empty() && events.back().rfind("close:", 0) == 0; }
};

class WebSocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The list of extra authorities is static and outlives a fixture, so each test starts from
        // an empty one and trusts just its own back end.
        Engine::TlsSettings::ClearExtraAuthorities();
        Engine::TlsSettings::AddTrustedAuthorityFile(backEnd.CaFile());
    }
    void TearDown() override { Engine::TlsSettings::ClearExtraAuthorities(); }

    // Connects a socket to the back end's path and waits until both ends see it open.
    int Open(WebSocket& ws, Recorder& rec) {
        rec.Attach(ws);
        ws.Connect();
        // Waiting for a close as well as an open ends the wait early when the connection fails;
        // the next check then prints the recorded error.
        EXPECT_TRUE(StepUntilIo(runner, [&] { return rec.Has("open") || rec.Closed(); })) << "never opened";
        EXPECT_TRUE(rec.Has("open")) << rec.lastError;
        EXPECT_TRUE(
            StepUntilIo(runner, [&] { return backEnd.SocketCount() > 0 && backEnd.Sockets().back().open; }));
        // Gives 0 when the server has seen no socket, which avoids calling back() on an empty
        // list. Otherwise it is the newest connection, so a test that opens a second socket gets
        // the second id.
        return backEnd.SocketCount() ? backEnd.Sockets().back().id : 0;
    }

    LoopbackBackEnd backEnd;
    Tests::FrameRunner runner;
};

TEST_F(WebSocketTest, OpensWithItsHandshakeHeadersInOrderWithoutBlockingTheFrame) {
    backEnd.AcceptSockets("/live/*");
    WebSocket ws(backEnd.WsUrl() + "live/v1?token=abc&game=g1");
    ws.SetHeader("X-Wyf-Game-Id", "rowyig");
    ws.SetHeader("sessionId", "65gimbex3i");
    ws.SetHeader("Authorization", "Bearer t0k3n");
    Recorder rec;
    rec.Attach(ws);
    EXPECT_EQ(ws.State(), WebSocketState::Closed);

    // Stays -1 if the open handler never runs, which makes the later comparison with frameBefore
    // fail.
    int openedInFrame = -1;
    ws.OnOpen.Add([&] { openedInFrame = Engine::Time::frameCount(); });
    const int frameBefore = Engine::Time::frameCount();
    ws.Connect();
    // Connect only starts the work: nothing is raised until a frame polls the socket.
    EXPECT_EQ(ws.State(), WebSocketState::Connecting);
    EXPECT_TRUE(rec.events.empty());
    ASSERT_TRUE(StepUntilIo(runner, [&] { return rec.Has("open") || rec.Closed(); }));
    EXPECT_EQ(rec.events, (std::vector<std::string>{"open"})) << rec.lastError;
    EXPECT_EQ(ws.State(), WebSocketState::Open);
    EXPECT_GT(openedInFrame, frameBefore);

    // The client may see the connection open before the back end has listed it, so the server's
    // side needs a wait of its own.
    ASSERT_TRUE(StepUntilIo(runner, [&] { return backEnd.SocketCount() == 1; }));
    auto socket = backEnd.Sockets().front();
    EXPECT_EQ(socket.path, "/live/v1");
    EXPECT_EQ(socket.query, "token=abc&game=g1");
    // Keeps just the three headers set above, in the order they arrived. The handshake's other
    // headers are left out, so they cannot upset the comparison.
    std::vector<std::string> extra;
    for (auto& [name, value] : socket.handshakeHeaders)
        if (name == "X-Wyf-Game-Id" || name == "sessionId" || name == "Authorization")
            extra.push_back(name + "=" + value);
    EXPECT_EQ(extra, (std::vector<std::string>{"X-Wyf-Game-Id=rowyig", "sessionId=65gimbex3i",
                                               "Authorization=Bearer t0k3n"}));
    EXPECT_EQ(Tests::FindHeader(socket.handshakeHeaders, "Host"),
              "127.0.0.1:" + std::to_string(backEnd.WssPort()));
}

TEST_F(WebSocketTest, ExchangesTextAndBinaryFramesInOrder) {
    // The server answers "ping" with "pong" and echoes binary frames reversed.
    backEnd.AcceptSockets("*", [](int, const LoopbackFrame& f) {
        // "hello" and the "move" lines get an empty list, meaning no answer. That keeps the
        // client's message count predictable: one pong, one reversed binary frame and the two
        // frames the server sends itself.
        if (!f.binary)
            return f.data == "ping" ? std::vector<LoopbackFrame>{{false, "pong"}}
                                    : std::vector<LoopbackFrame>{};
        return std::vector<LoopbackFrame>{{true, std::string(f.data.rbegin(), f.data.rend())}};
    });
    WebSocket ws(backEnd.WsUrl() + "match");
    Recorder rec;
    rec.Attach(ws);
    ws.Connect();
    // Sent before the connection opens: queued and sent in order once it does.
    ws.SendText("hello");
    ws.SendText("ping");
    ASSERT_TRUE(StepUntilIo(runner, [&] { return rec.Has("text:pong") || rec.Closed(); })) << rec.lastError;
    const int id = backEnd.Sockets().front().id;

    const std::vector<std::uint8_t> bytes{0x00, 0xFF, 0x10, 0x80};
    ws.SendBinary(bytes);
    ASSERT_TRUE(StepUntilIo(runner, [&] { return rec.messages.size() >= 2; }));
    for (int i = 0; i < 20; ++i) ws.SendText("move " + std::to_string(i));
    backEnd.SendText(id, "state {\"turn\":1}");
    // The length is given because the data holds a zero byte. Built from the literal alone, the
    // string would end after the first byte.
    backEnd.SendBinary(id, std::string("\x01\x00\x02", 3));
    ASSERT_TRUE(StepUntilIo(runner, [&] { return rec.messages.size() >= 4; }));
    // 23 is hello, ping, one binary frame and twenty moves. The server's list is read only after
    // this wait, as the indexes below reach received[22].
    ASSERT_TRUE(StepUntilIo(runner, [&] { return backEnd.Socket(id).received.size() >= 23; }));

    EXPECT_EQ(rec.messages[0].text, "pong");
    ASSERT_EQ(rec.messages[1].kind, WebSocketMessage::Kind::Binary);
    EXPECT_EQ(rec.messages[1].bytes, (std::vector<std::uint8_t>{0x80, 0x10, 0xFF, 0x00}));
    EXPECT_EQ(rec.messages[2].kind, WebSocketMessage::Kind::Text);
    EXPECT_EQ(rec.messages[2].text, "state {\"turn\":1}");
    EXPECT_EQ(rec.messages[3].bytes, (std::vector<std::uint8_t>{0x01, 0x00, 0x02}));

    auto received = backEnd.Socket(id).received;
    EXPECT_EQ(received[0], (LoopbackFrame{false, "hello"}));
    EXPECT_EQ(received[1], (LoopbackFrame{false, "ping"}));
    EXPECT_EQ(received[2], (LoopbackFrame{true, std::string("\x00\xFF\x10\x80", 4)}));
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(received[3 + i].data, "move " + std::to_string(i));
    }
    EXPECT_EQ(runner.ErrorCount(), 0);
}

TEST_F(WebSocketTest, ReportsTheServersCloseCodeAndReason) {
    backEnd.AcceptSockets("*");
    WebSocket ws(backEnd.WsUrl());
    Recorder rec;
    const int id = Open(ws, rec);
    // A close that the server starts is a normal end: the client raises no "error" event and logs
    // nothing, even with an application code such as 4001.
    backEnd.CloseSocket(id, 4001, "kicked by the tournament");
    ASSERT_TRUE(StepUntilIo(runner, [&] { return rec.Closed(); }));
    EXPECT_EQ(rec.events, (std::vector<std::string>{"open", "close:4001:kicked by the tournament"}));
    EXPECT_EQ(ws.State(), WebSocketState::Closed);
    EXPECT_EQ(runner.ErrorCount(), 0);
}

TEST_F(WebSocketTest, ClosesWithACloseFrameTheServerSees) {
    backEnd.AcceptSockets("*");
    WebSocket ws(backEnd.WsUrl());
    Recorder rec;
    const int id = Open(ws, rec);
    ws.Close(WebSocket::CLOSE_NORMAL, "bye");
    // Close only starts the closing handshake here. The state is Closing until the server's answer
    // arrives, and the close event comes after that.
    EXPECT_EQ(ws.State(), WebSocketState::Closing);
    ASSERT_TRUE(StepUntilIo(runner, [&] { return rec.Closed(); }));
    // The server answers with the code; Beast sends no reason back.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"open", "close:1000:"}));
    ASSERT_TRUE(StepUntilIo(runner, [&] { return !backEnd.Socket(id).open; }));
    auto socket = backEnd.Socket(id);
    EXPECT_TRUE(socket.closedByClient);
    EXPECT_EQ(socket.clientCloseCode, 1000);
    EXPECT_EQ(socket.clientCloseReason, "bye");
    // Closing twice, or sending after closing, does nothing but say so.
    ws.Close();
    ws.SendText("late");
    EXPECT_TRUE(runner.Logged(Engine::LogType::Error, "SendText while not open"));
}

TEST_F(WebSocketTest, ADroppedConnectionReportsAnErrorThen1006) {
    backEnd.AcceptSockets("*");
    WebSocket ws(backEnd.WsUrl());
    Recorder rec;
    const int id = Open(ws, rec);
    // The connection ends without a close frame, so there is no code from the server to report.
    // The client raises the error first and then 1006 with an empty reason.
    backEnd.DropSocket(id);
    ASSERT_TRUE(StepUntilIo(runner, [&] { return rec.Closed(); }));
    EXPECT_EQ(rec.events, (std::vector<std::string>{"open", "error", "close:1006:"}));
    EXPECT_NE(rec.lastError.find("lost"), std::string::npos) << rec.lastError;
    EXPECT_EQ(ws.State(), WebSocketState::Closed);
    EXPECT_TRUE(runner.Logged(Engine::LogType::Error, "lost"));
    runner.Steps(3);  // nothing more is raised
    EXPECT_EQ(rec.events.size(), 3u);
}

TEST_F(WebSocketTest, FailsCleanlyWhenTheConnectionCannotBeMade) {
    // Only /ok is accepted on this back end, so the "not-here" case passes the TLS check and then
    // fails at the upgrade.
    backEnd.AcceptSockets("/ok");
    LoopbackBackEnd stranger(LoopbackBackEnd::Options{.unknownAuthority = true});
    stranger.AcceptSockets("*");
    LoopbackBackEnd wrongName(LoopbackBackEnd::Options{.wrongHostName = true});
    wrongName.AcceptSockets("*");
    LoopbackBackEnd gone;
    // The address is taken while the server still runs. After Stop nothing listens on that port,
    // which gives a well-formed URL that cannot be reached.
    const std::string closedPort = gone.WsUrl();
    gone.Stop();

    struct Case {
        const char* what;
        std::string url;
        const char* error;
    };
    const Case cases[] = {
        {"unknown authority", stranger.WsUrl(), "certificate verify failed"},
        {"trusted certificate for another host", wrongName.WsUrl(), "mismatch"},
        {"closed port", closedPort, "could not connect"},
        {"refused upgrade", backEnd.WsUrl() + "not-here", "handshake"},
        {"not secure", "ws://127.0.0.1:1/", "only wss://"},
        {"no host", "wss:///path", "no host"},
        {"bad port", "wss://127.0.0.1:99999/", "bad port"},
    };
    // Faults in the URL itself, such as port 99999 above the limit of 65535, are reported the same
    // way as network failures: one error, then close 1006. A caller therefore needs just one path
    // for failed connections.
    for (auto& c : cases) {
        WebSocket ws(c.url);
        Recorder rec;
        rec.Attach(ws);
        ws.Connect();
        ASSERT_TRUE(StepUntilIo(runner, [&] { return rec.Closed(); }))
            << c.what << " " << testing::PrintToString(rec.events);
        EXPECT_EQ(rec.events, (std::vector<std::string>{"error", "close:1006:"})) << c.what;
        EXPECT_NE(rec.lastError.find(c.error), std::string::npos) << c.what << ": " << rec.lastError;
        EXPECT_TRUE(runner.Logged(Engine::LogType::Error, c.error)) << c.what;
        EXPECT_EQ(ws.State(), WebSocketState::Closed);
    }
    // The certificate failures stop the client before any WebSocket is set up, and the refused
    // upgrade does not count as one either.
    EXPECT_EQ(stranger.SocketCount(), 0u);
    EXPECT_EQ(wrongName.SocketCount(), 0u);
    EXPECT_EQ(backEnd.SocketCount(), 0u);
}

TEST_F(WebSocketTest, VerifiesTheServerByAddressOrByName) {
    backEnd.AcceptSockets("*");
    // The server's certificate has to cover both the address and the name. Each pass uses a new
    // socket, which is destroyed at the end of the pass.
    for (const std::string host : {"127.0.0.1", "localhost"}) {
        WebSocket ws("wss://" + host + ":" + std::to_string(backEnd.WssPort()) + "/by-" + host);
        Recorder rec;
        rec.Attach(ws);
        ws.Connect();
        ASSERT_TRUE(StepUntilIo(runner, [&] { return rec.Has("open") || rec.Closed(); })) << host;
        EXPECT_EQ(rec.events, (std::vector<std::string>{"open"})) << host << ": " << rec.lastError;
    }
    // The count must reach 2 although the clients are already gone, so ended connections stay in
    // the list. Index 1 is the one made by name.
    ASSERT_TRUE(StepUntilIo(runner, [&] { return backEnd.SocketCount() == 2; }));
    EXPECT_EQ(Tests::FindHeader(backEnd.Sockets()[1].handshakeHeaders, "Host"),
              "localhost:" + std::to_string(backEnd.WssPort()));
}

TEST_F(WebSocketTest, AMalformedFrameFromTheServerEndsTheConnectionAndTheLoopGoesOn) {
    backEnd.AcceptSockets("*");
    WebSocket ws(backEnd.WsUrl());
    Recorder rec;
    const int id = Open(ws, rec);
    // Opcode 3 is reserved.
    backEnd.SendRaw(id, std::string("\x83\x00", 2));
    ASSERT_TRUE(StepUntilIo(runner, [&] { return rec.Closed(); }));
    EXPECT_EQ(rec.events, (std::vector<std::string>{"open", "error", "close:1006:"}));
    EXPECT_TRUE(runner.Logged(Engine::LogType::Error, "lost"));

    WebSocket next(backEnd.WsUrl());
    Recorder again;
    Open(next, again);
    EXPECT_EQ(next.State(), WebSocketState::Open);
}

TEST_F(WebSocketTest, AMessagePastItsCapClosesTheConnectionWith1009AndTheLoopGoesOn) {
    // Lowers the cap for the life of this object, that is, until the test ends. It is made before
    // the sockets, so both of them run under the 1024-byte cap.
    Tests::TransferLimitsOverride limits(R"("webSocketMessageBytes": 1024)");
    backEnd.AcceptSockets("*");
    WebSocket ws(backEnd.WsUrl());
    Recorder rec;
    const int id = Open(ws, rec);
    const std::string atCap(1024, 'a');
    backEnd.SendText(id, atCap);
    // The first message, at exactly 1024 bytes, is still delivered. This one has 1,048,576 bytes
    // and ends the connection, so the text queued behind it must not show up in the events.
    backEnd.SendText(id, std::string(1 << 20, 'b'));
    backEnd.SendText(id, "never read");
    ASSERT_TRUE(StepUntilIo(runner, [&] { return rec.Closed(); }));
    EXPECT_EQ(rec.events,
              (std::vector<std::string>{"open", "text:" + atCap, "error", "close:1009:message too big"}));
    const std::string limit = "1024-byte limit (setting TransferLimits.webSocketMessageBytes)";
    EXPECT_NE(rec.lastError.find(limit), std::string::npos) << rec.lastError;
    EXPECT_TRUE(runner.Logged(Engine::LogType::Error, limit));
    EXPECT_EQ(ws.State(), WebSocketState::Closed);

    WebSocket next(backEnd.WsUrl());
    Recorder again;
    const int nextId = Open(next, again);
    backEnd.SendText(nextId, "hello");
    ASSERT_TRUE(StepUntilIo(runner, [&] { return again.Has("text:hello"); }));
}

TEST_F(WebSocketTest, RefusesMisuseWithAClearError) {
    backEnd.AcceptSockets("*");
    WebSocket ws(backEnd.WsUrl());
    Recorder rec;
    const int id = Open(ws, rec);
    ASSERT_NE(id, 0);

    struct Case {
        const char* what;
        std::function<void()> act;
        const char* logged;
    };
    // Each of these calls must be refused with a log line and leave the connection open. The
    // 123-byte limit on the reason comes from the 125 bytes a control frame can carry, less two
    // for the close code.
    const Case cases[] = {
        {"connect twice", [&] { ws.Connect(); }, "Connect called twice"},
        {"header after connect", [&] { ws.SetHeader("X-Late", "1"); }, "SetHeader after Connect"},
        {"reserved close code", [&] { ws.Close(1006, ""); }, "code 1006 may not be sent"},
        {"long close reason", [&] { ws.Close(1000, std::string(200, 'r')); }, "reason over 123 bytes"},
    };
    for (auto& c : cases) {
        c.act();
        EXPECT_TRUE(runner.Logged(Engine::LogType::Error, c.logged)) << c.what;
        EXPECT_EQ(ws.State(), WebSocketState::Open) << c.what;
    }
    WebSocket fresh(backEnd.WsUrl());
    // Header checks happen in SetHeader itself, so this socket never needs to connect. A space is
    // not allowed in a header name, and a line break in a value would start a second header.
    fresh.SetHeader("Bad Name", "x");
    fresh.SetHeader("X-Split", "a\r\nInjected: 1");
    EXPECT_TRUE(runner.Logged(Engine::LogType::Error, "invalid header \"Bad Name\""));
    EXPECT_TRUE(runner.Logged(Engine::LogType::Error, "invalid header \"X-Split\""));

    // The socket still works after all of that.
    ws.SendText("still here");
    // Exactly one received frame shows that none of the refused calls put data on the wire.
    ASSERT_TRUE(StepUntilIo(runner, [&] { return backEnd.Socket(id).received.size() == 1; }));
    EXPECT_EQ(rec.events, (std::vector<std::string>{"open"}));
}

TEST_F(WebSocketTest, ClosingWhileConnectingAbandonsTheAttempt) {
    backEnd.AcceptSockets("*");
    WebSocket ws(backEnd.WsUrl());
    Recorder rec;
    rec.Attach(ws);
    ws.Connect();
    // No connection exists yet, so there is no closing handshake: the state goes straight to
    // Closed, skipping Closing. The close carries 1006 and its own reason, with no error event.
    ws.Close();
    EXPECT_EQ(ws.State(), WebSocketState::Closed);
    ASSERT_TRUE(StepUntilIo(runner, [&] { return rec.Closed(); }));
    // Gives the abandoned attempt some frames in which a late "open" or "error" could still
    // appear.
    runner.Steps(5);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"close:1006:closed before the connection opened"}));
}

TEST_F(WebSocketTest, CanBeDestroyedAtAnyPointOfItsLife) {
    backEnd.AcceptSockets("*");
    // Destroyed while connecting, while open with frames queued, and from its own handler.
    {
        WebSocket connecting(backEnd.WsUrl());
        connecting.Connect();
        // One frame lets the connection work begin, and the socket is then destroyed at the end of
        // the block.
        runner.Step();
    }
    {
        WebSocket open(backEnd.WsUrl());
        Recorder rec;
        Open(open, rec);
        // No frame is stepped after these sends, so the destructor runs with up to 100,000 bytes
        // still waiting.
        for (int i = 0; i < 10; ++i) open.SendText(std::string(10000, 'x'));
    }
    // Held by a pointer so that the open handler can destroy the socket while the socket is
    // raising that very event.
    auto self = std::make_unique<WebSocket>(backEnd.WsUrl());
    bool destroyed = false;
    self->OnOpen.Add([&] {
        self.reset();
        destroyed = true;
    });
    self->Connect();
    ASSERT_TRUE(StepUntilIo(runner, [&] { return destroyed; }));
    // Work left over from the three destroyed sockets gets a chance to finish here; it must
    // neither fail nor log an error.
    runner.Steps(5);
    EXPECT_EQ(runner.ErrorCount(), 0);
}

TEST_F(WebSocketTest, FramesSentFromOnOpenGoOutInOrder) {
    backEnd.AcceptSockets("*");
    WebSocket ws(backEnd.WsUrl());
    ws.OnOpen.Add([&] {
        ws.SendText("first from open");
        ws.SendText("second from open");
    });
    ws.Connect();
    // Sent before the connection opens, so it must leave ahead of the frames that the open handler
    // adds, although that handler was registered first.
    ws.SendText("queued");
    ASSERT_TRUE(StepUntilIo(
        runner, [&] { return backEnd.SocketCount() == 1 && backEnd.Sockets().back().received.size() == 3; }));
    auto received = backEnd.Sockets().back().received;
    EXPECT_EQ(received[0].data, "queued");
    EXPECT_EQ(received[1].data, "first from open");
    EXPECT_EQ(received[2].data, "second from open");
}

TEST_F(WebSocketTest, PingsAtItsIntervalOnTheAppClock) {
    backEnd.AcceptSockets("*");
    WebSocket ws(backEnd.WsUrl());
    ws.SetPingInterval(10);
    Recorder rec;
    const int id = Open(ws, rec);
    // Moves the app clock on by 9.5 seconds without really waiting. The interval is 10, so no ping
    // is due yet; the next half second makes it due, and another 10 brings the second.
    runner.Step(9.5);
    backEnd.SendText(id, "marker");  // lets a frame round-trip while the clock is before the ping
    ASSERT_TRUE(StepUntilIo(runner, [&] { return rec.Has("text:marker"); }));
    EXPECT_EQ(backEnd.Socket(id).pingsReceived, 0);
    runner.Step(0.5);
    ASSERT_TRUE(StepUntilIo(runner, [&] { return backEnd.Socket(id).pingsReceived == 1; }));
    runner.Step(10);
    ASSERT_TRUE(StepUntilIo(runner, [&] { return backEnd.Socket(id).pingsReceived == 2; }));
    EXPECT_EQ(ws.State(), WebSocketState::Open);
    EXPECT_EQ(runner.ErrorCount(), 0);
}

TEST_F(WebSocketTest, ClosesAfterItsSilenceAndAnyFrameRestartsTheWait) {
    backEnd.AcceptSockets("*");
    WebSocket ws(backEnd.WsUrl());
    ws.SetCloseAfterSilence(15);
    Recorder rec;
    const int id = Open(ws, rec);
    runner.Step(10);
    backEnd.SendText(id, "still there");
    ASSERT_TRUE(StepUntilIo(runner, [&] { return rec.Has("text:still there"); }));
    // The message came at about 10 seconds and restarted the wait. The clock now stands near 24.5,
    // yet only 14.5 seconds of silence have passed, so the socket stays open; half a second more
    // reaches 15.
    runner.Step(14.5);
    EXPECT_EQ(ws.State(), WebSocketState::Open);
    runner.Step(0.5);
    // There is no StepUntilIo here: the close must be raised within the step that reaches the
    // limit, without waiting for the server.
    ASSERT_TRUE(rec.Closed());
    EXPECT_EQ(rec.events.back(), "close:1006:");
    EXPECT_TRUE(rec.Has("error"));
    EXPECT_NE(rec.lastError.find("nothing heard for 15 s"), std::string::npos) << rec.lastError;
    EXPECT_EQ(ws.State(), WebSocketState::Closed);
    ASSERT_TRUE(StepUntilIo(runner, [&] { return backEnd.Socket(id).ended; }));
}

// Uses no fixture, because the runner has to be destroyed before the socket, and a fixture's
// runner would live until the end of the test. The authority is therefore added and cleared by
// hand.
TEST(WebSocket, OutlivingItsApplicationIsSafe) {
    LoopbackBackEnd backEnd;
    backEnd.AcceptSockets("*");
    Engine::TlsSettings::AddTrustedAuthorityFile(backEnd.CaFile());
    std::unique_ptr<WebSocket> ws;
    {
        Tests::FrameRunner runner;
        ws = std::make_unique<WebSocket>(backEnd.WsUrl());
        bool open = false;
        ws->OnOpen.Add([&] { open = true; });
        ws->Connect();
        ASSERT_TRUE(StepUntilIo(runner, [&] { return open; }));
        // The handler refers to the local variable open, which ends with this block while the
        // socket lives on, so it is removed first.
        ws->OnOpen.Clear();
    }
    // The application ended the connection quietly.
    EXPECT_EQ(ws->State(), WebSocketState::Closed);
    ws.reset();
    Engine::TlsSettings::ClearExtraAuthorities();

    // Without any application, Connect only says why it cannot run.
    std::vector<std::string> errors;
    Engine::Debug::SetConsoleEcho(false);
    // With no FrameRunner left to ask through Logged, the test collects the log lines itself. The
    // sink refers to the local errors list and is removed before that list goes away.
    int sink = Engine::Debug::AddSink([&](Engine::LogType, std::string_view m) { errors.emplace_back(m); });
    WebSocket orphan(backEnd.WsUrl());
    orphan.Connect();
    Engine::Debug::RemoveSink(sink);
    Engine::Debug::SetConsoleEcho(true);
    // Without an application the attempt is not even begun, so the state is Closed directly after
    // Connect and not Connecting.
    EXPECT_EQ(orphan.State(), WebSocketState::Closed);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no running Application"), std::string::npos);
}

}  // namespace
