// The server core against clients that hold connections open, send half a request or come in
// numbers: each is cut at its deadline or refused at the cap, and the server goes on serving.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "BackEnd/Core/ServerCore.h"
#include "Tests/Support/TestCertificates.h"

namespace {

using BackEnd::HttpReply;
using BackEnd::HttpRequest;
using BackEnd::ReplySlot;
using BackEnd::ServerCore;
using namespace std::chrono_literals;

// The bound of every wait: it only stops a broken server from hanging the test.
constexpr auto BOUND = 30s;

// What the server notes, waited on as it comes.
class Notes {
public:
    ServerCore::NoteSink Sink() {
        return [this](std::string note) {
            {
                std::lock_guard lock(m_mutex);
                m_notes.push_back(std::move(note));
            }
            m_changed.notify_all();
        };
    }
    bool WaitFor(const std::string& fragment) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, BOUND, [&] { return CountLocked(fragment) > 0; });
    }
    int Count(const std::string& fragment) {
        std::lock_guard lock(m_mutex);
        return CountLocked(fragment);
    }

private:
    int CountLocked(const std::string& fragment) const {
        int n = 0;
        for (const auto& note : m_notes) n += note.find(fragment) != std::string::npos;
        return n;
    }
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_notes;
};

// Every limit long, so that a case sets only the one it is about.
ServerCore::Limits LongLimits() {
    ServerCore::Limits limits;
    limits.handshake = limits.header = limits.idle = 60s;
    return limits;
}

// A server core on the test certificates: every request answers 200, every web-socket frame comes back.
struct TestServer {
    explicit TestServer(ServerCore::Limits limits, unsigned ioThreads = 1,
                        BackEnd::RequestHandler handler = {}) {
        const auto& certificates = Tests::TestCertificates::Trusted();
        ServerCore::Options options;
        options.certificateChainPem = certificates.serverCertificatePem;
        options.privateKeyPem = certificates.serverKeyPem;
        options.limits = limits;
        options.ioThreads = ioThreads;
        if (!handler)
            handler = [](HttpRequest, ReplySlot slot) { slot.Send(HttpReply::Json(200, R"({"ok":true})")); };
        BackEnd::SocketHandlers sockets;
        sockets.accept = [](int, const HttpRequest&) { return true; };
        sockets.received = [this](int id, const BackEnd::SocketFrame& frame) {
            core->SendText(id, frame.data);
        };
        core = std::make_unique<ServerCore>(options, handler, sockets, notes.Sink());
    }
    Notes notes;
    std::unique_ptr<ServerCore> core;
};

// A blocking connection to 127.0.0.1, plain or TLS; every read and write is bounded by BOUND.
class Connection {
public:
    enum class Read { Data, Closed, TimedOut };

    explicit Connection(std::uint16_t port) {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        timeval bound{std::chrono::duration_cast<std::chrono::seconds>(BOUND).count(), 0};
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
        ::setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof bound);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~Connection() {
        if (m_ssl) SSL_free(m_ssl);
        if (m_fd >= 0) ::close(m_fd);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The TLS handshake, trusting the test authority; false when the server refused or cut it.
    bool Handshake() {
        m_ssl = SSL_new(Context());
        SSL_set_fd(m_ssl, m_fd);
        return SSL_connect(m_ssl) == 1;
    }
    bool Write(const std::string& bytes) {
        if (m_ssl) return SSL_write(m_ssl, bytes.data(), static_cast<int>(bytes.size())) > 0;
        return ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    Read ReadSome() {
        char buffer[4096];
        errno = 0;
        const int n = m_ssl ? SSL_read(m_ssl, buffer, sizeof buffer)
                            : static_cast<int>(::recv(m_fd, buffer, sizeof buffer, 0));
        if (n > 0) {
            m_pending.append(buffer, static_cast<std::size_t>(n));
            return Read::Data;
        }
        ERR_clear_error();
        return errno == EAGAIN || errno == EWOULDBLOCK ? Read::TimedOut : Read::Closed;
    }
    // Reads until the server closes the connection; false when it was still open at the bound.
    bool WaitClosed() {
        for (;;) {
            switch (ReadSome()) {
                case Read::Data:
                    m_pending.clear();
                    break;
                case Read::Closed:
                    return true;
                case Read::TimedOut:
                    return false;
            }
        }
    }
    // The head and body of the next reply; empty when the connection ended first.
    std::string ReadReply() {
        std::size_t end;
        while ((end = m_pending.find("\r\n\r\n")) == std::string::npos)
            if (ReadSome() != Read::Data) return {};
        std::size_t length = 0;
        if (auto at = m_pending.find("Content-Length: "); at != std::string::npos && at < end)
            length = std::stoul(m_pending.substr(at + 16));
        while (m_pending.size() < end + 4 + length)
            if (ReadSome() != Read::Data) return {};
        std::string reply = m_pending.substr(0, end + 4 + length);
        m_pending.erase(0, reply.size());
        return reply;
    }
    // A request on a kept-alive connection and its reply.
    std::string Get(const std::string& path) {
        if (!Write("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")) return {};
        return ReadReply();
    }
    // The upgrade of the web-socket port; true once the server switched protocols.
    bool Upgrade() {
        Write(
            "GET /sandbox HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        return ReadReply().starts_with("HTTP/1.1 101");
    }
    // A short text frame, masked as a client's must be.
    bool SendFrame(const std::string& text) {
        const unsigned char mask[4] = {1, 2, 3, 4};
        std::string frame = {'\x81', static_cast<char>(0x80 | text.size())};
        frame.append(reinterpret_cast<const char*>(mask), 4);
        for (std::size_t i = 0; i < text.size(); ++i) frame += static_cast<char>(text[i] ^ mask[i % 4]);
        return Write(frame);
    }
    // The text of the next short unmasked frame from the server; empty when the connection ended.
    std::string ReadFrame() {
        auto length = [&] { return static_cast<std::size_t>(m_pending[1] & 0x7f); };
        while (m_pending.size() < 2 || m_pending.size() < 2 + length())
            if (ReadSome() != Read::Data) return {};
        std::string text = m_pending.substr(2, length());
        m_pending.erase(0, 2 + text.size());
        return text;
    }

    bool connected = false;

private:
    static SSL_CTX* Context() {
        static SSL_CTX* context = [] {
            SSL_CTX* c = SSL_CTX_new(TLS_client_method());
            SSL_CTX_load_verify_locations(c, Tests::TestCertificates::Trusted().caFile.c_str(), nullptr);
            SSL_CTX_set_verify(c, SSL_VERIFY_PEER, nullptr);
            return c;
        }();
        return context;
    }

    int m_fd = -1;
    SSL* m_ssl = nullptr;
    std::string m_pending;
};

class ServerCoreHardeningTest : public ::testing::Test {
protected:
    // A write to a connection the server cut must fail, not end the test process.
    static void SetUpTestSuite() { std::signal(SIGPIPE, SIG_IGN); }
};

// Each row holds one deadline short; a connection that stops at that point is closed by the server,
// and one that goes on is served.
TEST_F(ServerCoreHardeningTest, AConnectionThatStallsIsClosedAtItsDeadline) {
    enum class Stall { BeforeTls, InHeader, InUpgrade, AfterReply };
    struct Row {
        const char* name;
        Stall stall;
        std::chrono::milliseconds ServerCore::Limits::*limit;
        const char* note;  // what the server notes, if anything
    };
    const Row rows[] = {
        {"no TLS handshake", Stall::BeforeTls, &ServerCore::Limits::handshake, "TLS handshake failed"},
        {"half a request header", Stall::InHeader, &ServerCore::Limits::header,
         "header not complete in time"},
        {"half an upgrade header", Stall::InUpgrade, &ServerCore::Limits::header,
         "header not complete in time"},
        {"idle after a reply", Stall::AfterReply, &ServerCore::Limits::idle, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ServerCore::Limits limits = LongLimits();
        limits.*row.limit = 500ms;
        TestServer server(limits);
        const bool sockets = row.stall == Stall::InUpgrade;
        Connection stalled(sockets ? server.core->WssPort() : server.core->HttpsPort());
        ASSERT_TRUE(stalled.connected);
        if (row.stall != Stall::BeforeTls) {
            ASSERT_TRUE(stalled.Handshake());
        }
        if (row.stall == Stall::InHeader) {
            ASSERT_TRUE(stalled.Write("GET /v1/player HTTP/1.1\r\nHost: 12"));
        }
        if (row.stall == Stall::InUpgrade) {
            ASSERT_TRUE(stalled.Write("GET /sandbox HTTP/1.1\r\nUpgrade: web"));
        }
        if (row.stall == Stall::AfterReply) {
            ASSERT_NE(stalled.Get("/v1/player").find("200 OK"), std::string::npos);
        }
        EXPECT_TRUE(stalled.WaitClosed()) << "still open at the bound";
        if (row.note) {
            EXPECT_TRUE(server.notes.WaitFor(row.note));
        }

        // The server goes on: a client that keeps to the deadlines is served.
        Connection next(server.core->HttpsPort());
        ASSERT_TRUE(next.Handshake());
        EXPECT_NE(next.Get("/v1/player").find("200 OK"), std::string::npos);
    }
}

TEST_F(ServerCoreHardeningTest, APushSocketOutlivesTheIdleDeadlineOfTheApiPort) {
    ServerCore::Limits limits = LongLimits();
    limits.idle = 100ms;
    TestServer server(limits);
    Connection push(server.core->WssPort());
    ASSERT_TRUE(push.Handshake());
    ASSERT_TRUE(push.Upgrade());
    // An API connection opened later goes idle and is closed: the push socket's deadline, had it
    // one, would have passed before.
    Connection api(server.core->HttpsPort());
    ASSERT_TRUE(api.Handshake());
    ASSERT_NE(api.Get("/v1/player").find("200 OK"), std::string::npos);
    ASSERT_TRUE(api.WaitClosed());
    ASSERT_TRUE(push.SendFrame("still here"));
    EXPECT_EQ(push.ReadFrame(), "still here");
}

TEST_F(ServerCoreHardeningTest, TheConnectionPastTheCapOfAClientIsRefusedWhileItsOthersWork) {
    ServerCore::Limits limits = LongLimits();
    limits.connectionsPerClient = 3;
    TestServer server(limits);
    // Both ports count together.
    std::vector<std::unique_ptr<Connection>> open;
    for (std::uint16_t port : {server.core->HttpsPort(), server.core->HttpsPort(), server.core->WssPort()}) {
        open.push_back(std::make_unique<Connection>(port));
        ASSERT_TRUE(open.back()->Handshake());
    }
    ASSERT_TRUE(open[2]->Upgrade());
    for (std::uint16_t port : {server.core->HttpsPort(), server.core->WssPort()}) {
        Connection over(port);
        EXPECT_FALSE(over.Handshake()) << "port " << port;
    }
    EXPECT_TRUE(server.notes.WaitFor("refused"));
    EXPECT_EQ(server.notes.Count("refused"), 1) << "a flood is noted once";
    EXPECT_NE(open[0]->Get("/v1/player").find("200 OK"), std::string::npos);
    ASSERT_TRUE(open[2]->SendFrame("ping"));
    EXPECT_EQ(open[2]->ReadFrame(), "ping");

    // A closed connection gives its place back: a new one is served once the server saw the close.
    open[1].reset();
    bool served = false;
    for (auto end = std::chrono::steady_clock::now() + BOUND;
         !served && std::chrono::steady_clock::now() < end;) {
        Connection again(server.core->HttpsPort());
        served = again.Handshake() && again.Get("/v1/player").find("200 OK") != std::string::npos;
    }
    EXPECT_TRUE(served);
}

TEST_F(ServerCoreHardeningTest, SeveralIoThreadsServeRequestsAtOnce) {
    constexpr int CLIENTS = 4;
    std::mutex mutex;
    std::condition_variable changed;
    int inside = 0;
    // Each handler waits until every client's is running: on one thread they could not all be.
    auto handler = [&](HttpRequest, ReplySlot slot) {
        std::unique_lock lock(mutex);
        ++inside;
        changed.notify_all();
        const bool together = changed.wait_for(lock, BOUND, [&] { return inside >= CLIENTS; });
        slot.Send(HttpReply::Json(together ? 200 : 500, "{}"));
    };
    TestServer server(LongLimits(), CLIENTS, handler);
    std::vector<std::string> replies(CLIENTS);
    std::vector<std::thread> clients;
    for (int i = 0; i < CLIENTS; ++i)
        clients.emplace_back([&, i] {
            Connection c(server.core->HttpsPort());
            if (c.Handshake()) replies[i] = c.Get("/v1/player");
        });
    for (auto& t : clients) t.join();
    for (const auto& reply : replies) EXPECT_NE(reply.find("200 OK"), std::string::npos) << reply;
}

TEST_F(ServerCoreHardeningTest, PostedTasksRunInOrderAndOneAtATimeOnSeveralThreads) {
    constexpr int TASKS = 2000;
    TestServer server(LongLimits(), 4);
    std::atomic<bool> running{false};
    std::atomic<int> overlaps{0};
    std::vector<int> order;
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    for (int i = 0; i < TASKS; ++i)
        server.core->Post([&, i] {
            if (running.exchange(true)) ++overlaps;
            order.push_back(i);
            running = false;
            if (i == TASKS - 1) {
                std::lock_guard lock(mutex);
                finished = true;
                done.notify_all();
            }
        });
    std::unique_lock lock(mutex);
    ASSERT_TRUE(done.wait_for(lock, BOUND, [&] { return finished; }));
    EXPECT_EQ(overlaps, 0);
    ASSERT_EQ(order.size(), static_cast<std::size_t>(TASKS));
    for (int i = 0; i < TASKS; ++i) ASSERT_EQ(order[i], i);
}

}  // namespace
