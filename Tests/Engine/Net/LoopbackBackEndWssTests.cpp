/*
 * Runs the loopback TLS back end's web-socket side against two kinds of client. A hand-written raw
 * client sends bytes that a correct client would not, to reach the server's protocol-error path
 * and its refusal of unknown paths. The other tests use Engine::WebSocket and step a FrameRunner
 * until a condition holds on the client, the server or both. Those tests register the back end's
 * authority file with TlsSettings before connecting and clear it as their last step, since that
 * setting is not tied to one socket.
 */
#include <gtest/gtest.h>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>

#include "Engine/Net/TlsSettings.h"
#include "Engine/Net/WebSocket.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/LoopbackBackEnd.h"
#include "Tests/Support/TestCertificates.h"

namespace {

using namespace std::chrono_literals;
namespace asio = boost::asio;
using Tests::LoopbackBackEnd;

// A hand-written client: upgrades, then writes the given bytes and reads until the server closes.
struct RawSocket {
    // Declaration order matters: the stream refers to both the io_context and the TLS context, so
    // they must be built before it and destroyed after it.
    asio::io_context io;
    asio::ssl::context tls{asio::ssl::context::tls_client};
    asio::ssl::stream<asio::ip::tcp::socket> stream{io, tls};

    // Connects and shakes hands synchronously with Asio's throwing overloads, so a failure leaves
    // the constructor as an exception. The authority file and verify mode are set first because
    // the handshake is where the certificate is checked.
    explicit RawSocket(std::uint16_t port) {
        tls.load_verify_file(Tests::TestCertificates::Trusted().caFile);
        stream.set_verify_mode(asio::ssl::verify_peer);
        stream.next_layer().connect({asio::ip::make_address("127.0.0.1"), port});
        stream.handshake(asio::ssl::stream_base::client);
    }
    std::string Upgrade(const std::string& path) {
        asio::write(
            stream,
            asio::buffer("GET " + path +
                         " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                         "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                         "Sec-WebSocket-Version: 13\r\n\r\n"));
        asio::streambuf head;
        // read_until may take in bytes beyond the blank line. The returned text then holds them
        // too, so callers compare only its start.
        asio::read_until(stream, head, "\r\n\r\n");
        return {asio::buffers_begin(head.data()), asio::buffers_end(head.data())};
    }
    std::string WriteThenReadToEnd(const std::string& bytes) {
        asio::write(stream, asio::buffer(bytes));
        std::string out;
        boost::system::error_code ec;
        // A failed read returns 0 bytes, so the last append adds nothing, and any error, an
        // orderly close included, ends the loop.
        char buf[512];
        while (!ec) out.append(buf, stream.read_some(asio::buffer(buf), ec));
        // Answer the server's TLS close as a well-behaved client does.
        stream.shutdown(ec);
        stream.next_layer().close(ec);
        return out;
    }
};

TEST(LoopbackBackEndSockets, ClosesAConnectionThatSendsAMalformedFrameAndGoesOn) {
    LoopbackBackEnd backEnd;
    backEnd.AcceptSockets("/live");
    RawSocket raw(backEnd.WssPort());
    EXPECT_EQ(raw.Upgrade("/live").rfind("HTTP/1.1 101", 0), 0u);
    ASSERT_TRUE(backEnd.WaitForSockets(1, 10s));
    // Client frames must be masked; this one is not.
    const std::string answer = raw.WriteThenReadToEnd(std::string("\x81\x02hi", 4));
    // The server fails the connection with a close frame: protocol error, 1002.
    ASSERT_GE(answer.size(), 4u);
    EXPECT_EQ(static_cast<unsigned char>(answer[0]), 0x88);
    // After the two header bytes the close code comes high byte first: 0x03 and 0xEA give 3 * 256
    // + 234 = 1002.
    EXPECT_EQ((static_cast<unsigned char>(answer[2]) << 8) | static_cast<unsigned char>(answer[3]), 1002);

    auto socket = backEnd.Sockets().front();
    ASSERT_TRUE(backEnd.WaitForSocketClosed(socket.id, 10s));
    // The earlier value is a copy taken before the close, so the record is fetched again by id.
    socket = backEnd.Socket(socket.id);
    EXPECT_FALSE(socket.open);
    EXPECT_TRUE(socket.received.empty());
    bool noted = false;
    for (auto& n : backEnd.Notes()) noted |= n.find("web-socket read ended") != std::string::npos;
    EXPECT_TRUE(noted);

    // Upgrades elsewhere are refused with 404, and the server still takes new connections.
    RawSocket refused(backEnd.WssPort());
    EXPECT_EQ(refused.Upgrade("/other").rfind("HTTP/1.1 404", 0), 0u);
    RawSocket again(backEnd.WssPort());
    EXPECT_EQ(again.Upgrade("/live").rfind("HTTP/1.1 101", 0), 0u);
    ASSERT_TRUE(backEnd.WaitForSockets(1, 10s));
    // The closed first socket still counts and the refused upgrade never did: "/live" twice makes
    // 2.
    EXPECT_EQ(backEnd.SocketCount(), 2u);
}

TEST(LoopbackBackEndSockets, RepliesPerConnectionWhenTold) {
    Tests::FrameRunner runner;
    LoopbackBackEnd backEnd;
    backEnd.AcceptSockets("*", [](int, const Tests::LoopbackFrame& f) {
        return std::vector<Tests::LoopbackFrame>{{false, "echo " + f.data}};
    });
    Engine::TlsSettings::AddTrustedAuthorityFile(backEnd.CaFile());
    Engine::WebSocket a(backEnd.WsUrl() + "a"), b(backEnd.WsUrl() + "b");
    std::vector<std::string> gotA, gotB;
    a.OnMessage.Add([&](const Engine::WebSocketMessage& m) { gotA.push_back(m.text); });
    b.OnMessage.Add([&](const Engine::WebSocketMessage& m) { gotB.push_back(m.text); });
    a.Connect();
    b.Connect();
    // Both ends must be ready: the loop below finds b's id in the server's list, and idB would
    // stay 0 if "/b" were not there yet.
    ASSERT_TRUE(Tests::StepUntilIo(runner, [&] {
        return a.State() == Engine::WebSocketState::Open && b.State() == Engine::WebSocketState::Open &&
               backEnd.SocketCount() == 2;
    }));
    int idB = 0;
    for (auto& s : backEnd.Sockets())
        if (s.path == "/b") idB = s.id;
    // Replaces the replier for b alone. An empty vector sends nothing back, so "ignored" gets no
    // answer and "ping" gets "pong", while a keeps the echoing one.
    backEnd.SetReplier(idB, [](int, const Tests::LoopbackFrame& f) {
        return f.data == "ping" ? std::vector<Tests::LoopbackFrame>{{false, "pong"}}
                                : std::vector<Tests::LoopbackFrame>{};
    });
    // The change is queued on the server before these frames leave the client (at the next frame).
    b.SendText("ignored");
    b.SendText("ping");
    a.SendText("ping");
    ASSERT_TRUE(Tests::StepUntilIo(runner, [&] { return gotA.size() == 1 && gotB.size() == 1; }));
    EXPECT_EQ(gotA, (std::vector<std::string>{"echo ping"}));
    EXPECT_EQ(gotB, (std::vector<std::string>{"pong"}));
    Engine::TlsSettings::ClearExtraAuthorities();
}

TEST(LoopbackBackEndSockets, WaitsForFramesAndEndsOpenSocketsOnStop) {
    Tests::FrameRunner runner;
    LoopbackBackEnd backEnd;
    backEnd.AcceptSockets("*");
    Engine::TlsSettings::AddTrustedAuthorityFile(backEnd.CaFile());
    Engine::WebSocket ws(backEnd.WsUrl());
    std::vector<std::uint16_t> closes;
    ws.OnClose.Add([&](std::uint16_t code, const std::string&) { closes.push_back(code); });
    ws.Connect();
    ws.SendText("one");
    ws.SendText("two");
    ASSERT_TRUE(Tests::StepUntilIo(runner, [&] { return backEnd.SocketCount() == 1; }));
    const int id = backEnd.Sockets().front().id;
    // Polls with a zero timeout because the client's frames go out as the runner steps; a blocking
    // wait here would hold up the sender it waits for.
    ASSERT_TRUE(Tests::StepUntilIo(runner, [&] { return backEnd.WaitForFrames(id, 2, 0ms); }));
    EXPECT_FALSE(backEnd.WaitForFrames(id, 3, 0ms));
    // No connection has id 99, and the wait reports false for it.
    EXPECT_FALSE(backEnd.WaitForFrames(99, 1, 0ms));

    backEnd.Stop();
    ASSERT_TRUE(Tests::StepUntilIo(runner, [&] { return !closes.empty(); }));
    // Stopping the server ends the connection without a normal close, which the client reports
    // once as CLOSE_ABNORMAL. The socket's record and its two frames can still be read afterwards.
    EXPECT_EQ(closes, (std::vector<std::uint16_t>{Engine::WebSocket::CLOSE_ABNORMAL}));
    EXPECT_FALSE(backEnd.Socket(id).open);
    EXPECT_EQ(backEnd.Socket(id).received.size(), 2u);
    Engine::TlsSettings::ClearExtraAuthorities();
}

}  // namespace
