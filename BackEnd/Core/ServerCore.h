#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace BackEnd {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// The value of the first header of that name, compared without case; empty when there is none.
std::string FindHeader(const HeaderList& headers, std::string_view name);

struct HttpRequest {
    std::string method;
    std::string target;  // path and query exactly as sent
    std::string path;    // still percent-encoded
    std::string query;   // without "?"
    HeaderList headers;  // in arrival order, names as the client wrote them
    std::string body;
    std::string peer;  // the client's IP address ("127.0.0.1"); empty when unknown

    std::string Header(std::string_view name) const { return FindHeader(headers, name); }
};

struct HttpReply {
    int status = 200;
    HeaderList headers;
    std::string body;
    bool chunked = false;  // sent in chunked encoding, its length untold
    // The answer to a HEAD: the headers only, with the length of the body a GET would get.
    std::optional<std::size_t> headOfLength;

    static HttpReply Json(int status, std::string body);
    // {"message": text}, the shape of the operator's error replies.
    static HttpReply JsonError(int status, std::string_view message);
};

struct SocketFrame {
    bool binary = false;
    std::string data;

    bool operator==(const SocketFrame&) const = default;
};

class ServerCore;
namespace Detail {
class HttpSession;
}

// The answer a request waits for. Copies share it; the first answer counts and may come from any
// thread, now or later (a reply held back, a slow reply).
class ReplySlot {
public:
    ReplySlot() = default;
    bool KeepAlive() const { return m_keepAlive; }
    void Send(HttpReply reply) const;
    // Sent after `delay` of real time.
    void SendAfter(HttpReply reply, std::chrono::milliseconds delay) const;
    // The whole Content-Length announced, half the body sent, then the connection closed.
    void SendCutShort(HttpReply reply) const;
    // The connection is reset, no reply.
    void Drop() const;

private:
    friend class Detail::HttpSession;
    ReplySlot(std::shared_ptr<Detail::HttpSession> session, bool keepAlive)
        : m_session(std::move(session)), m_keepAlive(keepAlive) {}
    std::shared_ptr<Detail::HttpSession> m_session;
    bool m_keepAlive = false;
};

// Runs on one of the server's I/O threads; with more than one, calls for different connections may
// come at the same time (those of one connection come one after the other).
using RequestHandler = std::function<void(HttpRequest request, ReplySlot reply)>;

// What happens on the web-socket port. The callbacks run one at a time, in turn with the tasks given
// to ServerCore::Post, whatever the number of I/O threads.
struct SocketHandlers {
    // Whether the upgrade is taken; a refusal answers 404 with a JSON error.
    std::function<bool(int socketId, const HttpRequest& handshake)> accept;
    std::function<void(int socketId)> opened;
    std::function<void(int socketId, const SocketFrame& frame)> received;
    std::function<void(int socketId)> pinged;  // each ping is answered with a pong
    // The connection is over, however it ended; byClient when the client sent a close frame.
    std::function<void(int socketId, bool byClient, int code, const std::string& reason)> closed;
};

// An HTTPS server and a WSS server on 127.0.0.1 (TLS 1.2 and later), on I/O threads of their own.
// Every method may be called from any thread.
class ServerCore {
public:
    // What one client may hold, and how long a connection may sit.
    struct Limits {
        std::chrono::milliseconds handshake{10'000};  // TCP accepted to TLS established
        // To the end of a request's header: from the handshake for a connection's first request, from
        // the request's first byte for the next ones.
        std::chrono::milliseconds header{10'000};
        // A kept-alive connection waiting for its next request. An open push socket has none: its
        // pings tell whether it lives.
        std::chrono::milliseconds idle{60'000};
        // Open connections of one client address, both ports together; the next one is closed at once.
        std::size_t connectionsPerClient = 64;
        // After a failed accept (out of descriptors, say), the wait before the port accepts again.
        std::chrono::milliseconds acceptRetry{100};
    };
    struct Options {
        std::uint16_t httpsPort = 0;  // 0: a free port the system picks
        std::uint16_t wssPort = 0;
        std::string certificateChainPem;
        std::string privateKeyPem;
        std::size_t bodyLimit = 64 * 1024 * 1024;  // a larger request gets 413
        // Requests of a method whose path starts with a prefix that may carry a body of another
        // limit (uploads to storage); the first that covers a request counts.
        struct BodyAllowance {
            std::string method;
            std::string pathPrefix;
            std::size_t limit = 0;
        };
        std::vector<BodyAllowance> bodyAllowances;
        Limits limits;
        unsigned ioThreads = 1;  // 0 counts as 1
    };
    // May be called from several I/O threads at once.
    using NoteSink = std::function<void(std::string)>;

    // A port already taken or a certificate that does not load throws from here; Open does not.
    ServerCore(Options options, RequestHandler handler, SocketHandlers sockets, NoteSink notes = {});
    // Empty, with `error` set, when the ports or the certificate fail.
    static std::unique_ptr<ServerCore> Open(Options options, RequestHandler handler, SocketHandlers sockets,
                                            NoteSink notes, std::string& error);
    ~ServerCore();
    ServerCore(const ServerCore&) = delete;
    ServerCore& operator=(const ServerCore&) = delete;

    std::uint16_t HttpsPort() const;
    std::uint16_t WssPort() const;
    // Closes the ports and every connection and joins the I/O threads; replies not yet sent are lost.
    void Stop();
    // Runs `task` on an I/O thread, after the tasks posted before it and never at once with them or
    // with the socket callbacks.
    void Post(std::function<void()> task);

    void SendText(int socketId, std::string text);
    void SendBinary(int socketId, std::string bytes);
    // Bytes written as they are under the web-socket framing, in order with the frames.
    void SendRaw(int socketId, std::string bytes);
    void CloseSocket(int socketId, std::uint16_t code, std::string reason);
    // The TCP connection is reset without a close frame.
    void DropSocket(int socketId);

    struct State;

private:
    std::shared_ptr<State> m_state;
};

}  // namespace BackEnd
