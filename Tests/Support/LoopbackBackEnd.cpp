#include "Tests/Support/LoopbackBackEnd.h"

#include "Engine/Codec/JsonRecord.h"

#include <openssl/ssl.h>

#include <algorithm>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "Engine/Net/SigV4Signer.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/TestCertificates.h"

namespace Tests {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

namespace {

constexpr std::size_t BODY_LIMIT = 64 * 1024 * 1024;

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

std::string ToString(beast::string_view s) {
    return std::string(s.data(), s.size());
}

// The body of a JSON error: {"message": text}.
std::string JsonMessage(std::string_view message) {
    Engine::Json::Writer writer;
    writer.BeginObject();
    writer.Key("message");
    writer.String(message);
    writer.EndObject();
    return writer.Take();
}

LoopbackReply JsonError(int status, std::string_view message) {
    return LoopbackReply::Json(status, JsonMessage(message));
}

bool Matches(std::string_view pattern, std::string_view path) {
    if (pattern == "*") return true;
    if (!pattern.empty() && pattern.back() == '*')
        return path.substr(0, pattern.size() - 1) == pattern.substr(0, pattern.size() - 1);
    return pattern == path;
}

// How specific a matching pattern is: exact paths beat any prefix, longer prefixes beat shorter.
std::size_t Specificity(std::string_view pattern) {
    if (pattern.empty() || pattern.back() != '*') return SIZE_MAX;
    return pattern.size() - 1;
}

void Reset(tcp::socket& socket) {
    beast::error_code ec;
    socket.set_option(asio::socket_base::linger(true, 0), ec);
    socket.close(ec);
}

class HttpSession;
class WsSession;

}  // namespace

std::string FindHeader(const HeaderList& headers, std::string_view name) {
    for (auto& [n, v] : headers)
        if (EqualsIgnoreCase(n, name)) return v;
    return {};
}

LoopbackReply LoopbackReply::Json(int status, std::string body) {
    return {status, {{"Content-Type", "application/json"}}, std::move(body)};
}

struct LoopbackBackEnd::State {
    struct RouteEntry {
        std::string method;
        std::string pattern;
        LoopbackHandler handler;
        bool file = false;
    };
    struct FaultEntry {
        LoopbackFault fault;
        std::string pattern;
        int remaining;
    };
    struct SignatureEntry {
        std::string pattern;
        LoopbackCredentials credentials;
    };
    struct Held {
        std::shared_ptr<HttpSession> session;
        LoopbackReply reply;
        bool keepAlive;
    };
    struct SocketEntry {
        LoopbackSocket info;
        std::weak_ptr<WsSession> session;
    };

    // Declared first so that it goes last: sessions it still owns refer to it.
    asio::io_context io;
    ssl::context tls{ssl::context::tls_server};
    tcp::acceptor httpsAcceptor{io};
    tcp::acceptor wssAcceptor{io};
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::thread thread;
    std::uint16_t httpsPort = 0;
    std::uint16_t wssPort = 0;
    std::string caFile;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    bool stopped = false;
    std::vector<RouteEntry> routes;
    std::vector<FaultEntry> faults;
    std::vector<SignatureEntry> signatures;
    std::vector<LoopbackRequest> requests;
    std::vector<Held> held;
    std::vector<std::pair<std::string, LoopbackSocketReplier>> socketPatterns;
    std::map<int, SocketEntry> sockets;
    int nextSocketId = 1;
    std::vector<std::string> notes;

    void Note(std::string text) {
        std::lock_guard lock(mutex);
        notes.push_back(std::move(text));
    }
    template <class Pred>
    bool WaitFor(std::chrono::milliseconds timeout, Pred pred) const {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, timeout, pred);
    }

    void Accept(tcp::acceptor& acceptor, bool sockets);
    void Handle(const std::shared_ptr<HttpSession>& session, LoopbackRequest request, bool keepAlive);
    LoopbackReply Answer(const LoopbackRequest& request);
    void StartSocket(beast::ssl_stream<beast::tcp_stream> stream, http::request<http::string_body> request);
};

namespace {

using State = LoopbackBackEnd::State;

LoopbackRequest ToRequest(const http::request<http::string_body>& req) {
    LoopbackRequest r;
    r.method = ToString(req.method_string());
    r.target = ToString(req.target());
    auto q = r.target.find('?');
    r.path = r.target.substr(0, q);
    if (q != std::string::npos) r.query = r.target.substr(q + 1);
    for (auto const& field : req)
        r.headers.emplace_back(ToString(field.name_string()), ToString(field.value()));
    r.body = req.body();
    return r;
}

class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(State& state, tcp::socket socket, bool socketsPort)
        : m_state(state), m_stream(std::move(socket), state.tls), m_socketsPort(socketsPort) {}

    void Run() {
        m_stream.async_handshake(ssl::stream_base::server, [self = shared_from_this()](beast::error_code ec) {
            if (ec) {
                self->m_state.Note("TLS handshake failed: " + ec.message());
                return;
            }
            self->Read();
        });
    }

    // Sends a reply; the connection stays for the next request when both sides want it.
    void Send(const LoopbackReply& reply, bool keepAlive) {
        auto res = std::make_shared<http::response<http::string_body>>();
        res->result(static_cast<unsigned>(reply.status));
        res->version(11);
        for (auto& [n, v] : reply.headers) res->insert(n, v);
        res->body() = reply.body;
        res->keep_alive(keepAlive);
        if (reply.chunked)
            res->chunked(true);
        else
            res->prepare_payload();
        http::async_write(m_stream, *res,
                          [self = shared_from_this(), res](beast::error_code ec, std::size_t) {
                              if (ec) {
                                  self->m_state.Note("reply not sent: " + ec.message());
                                  return;
                              }
                              if (res->keep_alive())
                                  self->Read();
                              else
                                  self->Shutdown();
                          });
    }

    // Announces the whole body, sends half of it and ends the connection.
    void SendCutShort(const LoopbackReply& reply) {
        http::response<http::string_body> res;
        res.result(static_cast<unsigned>(reply.status));
        res.version(11);
        for (auto& [n, v] : reply.headers) res.insert(n, v);
        res.content_length(reply.body.size());
        std::ostringstream head;
        head << res.base();
        auto raw = std::make_shared<std::string>(head.str() + reply.body.substr(0, reply.body.size() / 2));
        asio::async_write(m_stream, asio::buffer(*raw),
                          [self = shared_from_this(), raw](beast::error_code, std::size_t) {
                              // A plain TCP close, no TLS close: a reset could discard the bytes still
                              // queued.
                              beast::error_code ec;
                              auto& socket = beast::get_lowest_layer(self->m_stream).socket();
                              socket.shutdown(tcp::socket::shutdown_both, ec);
                              socket.close(ec);
                          });
    }

    void Drop() { Reset(beast::get_lowest_layer(m_stream).socket()); }

    void Continue(std::function<void()> then) {
        auto raw = std::make_shared<std::string>("HTTP/1.1 100 Continue\r\n\r\n");
        asio::async_write(
            m_stream, asio::buffer(*raw),
            [self = shared_from_this(), raw, then = std::move(then)](beast::error_code ec, std::size_t) {
                if (!ec) then();
            });
    }

private:
    void Read() {
        m_parser.emplace();
        m_parser->body_limit(BODY_LIMIT);
        http::async_read_header(
            m_stream, m_buffer, *m_parser, [self = shared_from_this()](beast::error_code ec, std::size_t) {
                if (ec) return self->Ended(ec);
                // Answer "Expect: 100-continue" at once, or the client waits a second before the body.
                auto& header = self->m_parser->get();
                auto expect = header[http::field::expect];
                if (EqualsIgnoreCase(std::string_view(expect.data(), expect.size()), "100-continue"))
                    self->Continue([self] { self->ReadBody(); });
                else
                    self->ReadBody();
            });
    }

    void ReadBody() {
        http::async_read(
            m_stream, m_buffer, *m_parser, [self = shared_from_this()](beast::error_code ec, std::size_t) {
                if (ec) return self->Ended(ec);
                http::request<http::string_body> req = self->m_parser->release();
                if (self->m_socketsPort) {
                    if (websocket::is_upgrade(req)) {
                        self->m_state.StartSocket(std::move(self->m_stream), std::move(req));
                    } else {
                        self->Send(JsonError(426, "this port accepts web-socket upgrades only"), false);
                    }
                    return;
                }
                bool keepAlive = req.keep_alive();
                self->m_state.Handle(self, ToRequest(req), keepAlive);
            });
    }

    void Ended(beast::error_code ec) {
        if (ec == http::error::end_of_stream || ec == asio::error::eof ||
            ec == ssl::error::stream_truncated || ec == asio::error::operation_aborted ||
            ec == asio::error::connection_reset)
            return Shutdown();
        m_state.Note("bad request: " + ec.message());
        // A malformed request gets a plain 400 and the connection ends.
        Send(JsonError(400, "malformed request: " + ec.message()), false);
    }

    void Shutdown() {
        m_stream.async_shutdown([self = shared_from_this()](beast::error_code) {
            beast::error_code ignored;
            beast::get_lowest_layer(self->m_stream).socket().close(ignored);
        });
    }

    State& m_state;
    beast::ssl_stream<beast::tcp_stream> m_stream;
    beast::flat_buffer m_buffer;
    std::optional<http::request_parser<http::string_body>> m_parser;
    bool m_socketsPort;
};

class WsSession : public std::enable_shared_from_this<WsSession> {
public:
    WsSession(State& state, int id, beast::ssl_stream<beast::tcp_stream> stream,
              LoopbackSocketReplier replier)
        : m_state(state), m_id(id), m_ws(std::move(stream)), m_replier(std::move(replier)) {}

    void Start(http::request<http::string_body> req) {
        m_ws.read_message_max(BODY_LIMIT);
        // Bounds the closing handshake with a client that never answers; no idle limit, no pings.
        websocket::stream_base::timeout timeouts{std::chrono::seconds(10), websocket::stream_base::none(),
                                                 false};
        m_ws.set_option(timeouts);
        m_ws.control_callback([&state = m_state, id = m_id](websocket::frame_type kind, beast::string_view) {
            if (kind != websocket::frame_type::ping) return;
            {
                std::lock_guard lock(state.mutex);
                state.sockets[id].info.pingsReceived++;
            }
            state.changed.notify_all();
        });
        auto request = std::make_shared<http::request<http::string_body>>(std::move(req));
        m_ws.async_accept(*request, [self = shared_from_this(), request](beast::error_code ec) {
            if (ec) {
                self->m_state.Note("web-socket accept failed: " + ec.message());
                self->Closed(false, 0, {});
                return;
            }
            {
                std::lock_guard lock(self->m_state.mutex);
                self->m_state.sockets[self->m_id].info.open = true;
            }
            self->m_state.changed.notify_all();
            self->Read();
        });
    }

    void Send(LoopbackFrame frame, bool raw = false) {
        if (m_closing) return;
        m_outbox.push_back({std::move(frame), raw});
        if (m_outbox.size() == 1) Write();
    }

    void Close(std::uint16_t code, std::string reason) {
        if (m_closing) return;
        m_closing = true;
        m_ws.async_close(websocket::close_reason(static_cast<websocket::close_code>(code), reason),
                         [self = shared_from_this()](beast::error_code ec) {
                             if (ec && ec != asio::error::operation_aborted)
                                 self->m_state.Note("close failed: " + ec.message());
                         });
    }

    void SetReplier(LoopbackSocketReplier replier) { m_replier = std::move(replier); }

    void Drop() {
        m_closing = true;
        Reset(beast::get_lowest_layer(m_ws).socket());
    }

private:
    void Read() {
        m_ws.async_read(m_buffer, [self = shared_from_this()](beast::error_code ec, std::size_t) {
            if (ec) {
                if (ec == websocket::error::closed) {
                    auto reason = self->m_ws.reason();
                    self->Closed(!self->m_closing, reason.code, ToString(reason.reason));
                } else {
                    if (!self->m_closing) self->m_state.Note("web-socket read ended: " + ec.message());
                    self->Closed(false, 0, {});
                }
                return;
            }
            LoopbackFrame frame{!self->m_ws.got_text(), beast::buffers_to_string(self->m_buffer.data())};
            self->m_buffer.consume(self->m_buffer.size());
            {
                std::lock_guard lock(self->m_state.mutex);
                self->m_state.sockets[self->m_id].info.received.push_back(frame);
            }
            self->m_state.changed.notify_all();
            if (self->m_replier)
                for (auto& reply : self->m_replier(self->m_id, frame)) self->Send(std::move(reply));
            self->Read();
        });
    }

    void Write() {
        auto done = [self = shared_from_this()](beast::error_code ec, std::size_t) {
            self->m_outbox.pop_front();
            if (ec) {
                self->m_outbox.clear();
                return;
            }
            if (!self->m_outbox.empty()) self->Write();
        };
        const Outgoing& next = m_outbox.front();
        if (next.raw) {
            asio::async_write(m_ws.next_layer(), asio::buffer(next.frame.data), std::move(done));
            return;
        }
        m_ws.text(!next.frame.binary);
        m_ws.async_write(asio::buffer(next.frame.data), std::move(done));
    }

    void Closed(bool byClient, int code, std::string reason) {
        {
            std::lock_guard lock(m_state.mutex);
            auto& info = m_state.sockets[m_id].info;
            info.open = false;
            info.ended = true;
            info.closedByClient = byClient;
            if (byClient) {
                info.clientCloseCode = code;
                info.clientCloseReason = std::move(reason);
            }
        }
        m_state.changed.notify_all();
    }

    State& m_state;
    int m_id;
    websocket::stream<beast::ssl_stream<beast::tcp_stream>> m_ws;
    beast::flat_buffer m_buffer;
    struct Outgoing {
        LoopbackFrame frame;
        bool raw;
    };
    std::deque<Outgoing> m_outbox;
    LoopbackSocketReplier m_replier;
    bool m_closing = false;
};

}  // namespace

void LoopbackBackEnd::State::Accept(tcp::acceptor& acceptor, bool socketsPort) {
    acceptor.async_accept([this, &acceptor, socketsPort](beast::error_code ec, tcp::socket socket) {
        if (ec) return;  // closed by Stop
        // As servers on the internet do: without it a reply written behind the TLS session tickets
        // waits for the client's delayed acknowledgement, some 40 ms on every new connection.
        beast::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        std::make_shared<HttpSession>(*this, std::move(socket), socketsPort)->Run();
        Accept(acceptor, socketsPort);
    });
}

LoopbackReply LoopbackBackEnd::State::Answer(const LoopbackRequest& request) {
    LoopbackHandler handler;
    bool file = false;
    std::optional<LoopbackCredentials> credentials;
    {
        std::lock_guard lock(mutex);
        std::size_t best = 0;
        bool found = false;
        for (auto& route : routes) {
            if (route.method != "*" && route.method != request.method) continue;
            if (!Matches(route.pattern, request.path)) continue;
            std::size_t s = Specificity(route.pattern);
            // Equal specificity: the later registration wins.
            if (!found || s >= best) {
                best = s;
                found = true;
                handler = route.handler;
                file = route.file;
            }
        }
        if (!file) {
            std::size_t bestSig = 0;
            for (auto& sig : signatures) {
                if (!Matches(sig.pattern, request.path)) continue;
                std::size_t s = Specificity(sig.pattern);
                if (!credentials || s >= bestSig) {
                    bestSig = s;
                    credentials = sig.credentials;
                }
            }
        }
    }
    if (credentials) {
        Engine::SigV4ReceivedRequest received{request.method, request.path, request.query, request.headers,
                                              request.body};
        Engine::SigV4Expectation expected{credentials->accessKeyId, credentials->secret,
                                          credentials->sessionToken, credentials->region,
                                          credentials->service};
        auto check = Engine::SigV4Verifier::Verify(received, expected);
        if (!check.ok) {
            Note("signature refused for " + request.method + " " + request.target + ": " + check.reason);
            return JsonError(403, check.reason);
        }
    }
    if (!handler) return JsonError(404, "no route for " + request.method + " " + request.path);
    try {
        return handler(request);
    } catch (const std::exception& e) {
        Note("handler for " + request.path + " threw: " + e.what());
        return JsonError(500, std::string("handler threw: ") + e.what());
    }
}

void LoopbackBackEnd::State::Handle(const std::shared_ptr<HttpSession>& session, LoopbackRequest request,
                                    bool keepAlive) {
    std::optional<LoopbackFault> fault;
    {
        std::lock_guard lock(mutex);
        requests.push_back(request);
        for (auto it = faults.begin(); it != faults.end(); ++it) {
            if (!Matches(it->pattern, request.path)) continue;
            fault = it->fault;
            if (it->remaining > 0 && --it->remaining == 0) faults.erase(it);
            break;
        }
    }
    changed.notify_all();

    if (fault && fault->kind == LoopbackFault::Kind::Drop) return session->Drop();
    LoopbackReply reply = Answer(request);
    if (!fault) return session->Send(reply, keepAlive);

    switch (fault->kind) {
        case LoopbackFault::Kind::Drop:
            break;
        case LoopbackFault::Kind::Status:
            session->Send(JsonError(fault->value, "injected failure " + std::to_string(fault->value)),
                          keepAlive);
            break;
        case LoopbackFault::Kind::Malformed:
            reply.body = "<html>this is not json";
            session->Send(reply, keepAlive);
            break;
        case LoopbackFault::Kind::Truncated:
            reply.body.resize(reply.body.size() / 2);
            session->Send(reply, keepAlive);
            break;
        case LoopbackFault::Kind::CutShort:
            session->SendCutShort(reply);
            break;
        case LoopbackFault::Kind::Delay: {
            auto timer = std::make_shared<asio::steady_timer>(io, std::chrono::milliseconds(fault->value));
            timer->async_wait(
                [timer, session, reply, keepAlive](beast::error_code) { session->Send(reply, keepAlive); });
            break;
        }
        case LoopbackFault::Kind::Hold: {
            {
                std::lock_guard lock(mutex);
                held.push_back({session, std::move(reply), keepAlive});
            }
            changed.notify_all();
            break;
        }
    }
}

void LoopbackBackEnd::State::StartSocket(beast::ssl_stream<beast::tcp_stream> stream,
                                         http::request<http::string_body> req) {
    LoopbackRequest request = ToRequest(req);
    std::optional<LoopbackSocketReplier> replier;
    int id = 0;
    {
        std::lock_guard lock(mutex);
        std::size_t best = 0;
        for (auto& [pattern, r] : socketPatterns) {
            if (!Matches(pattern, request.path)) continue;
            std::size_t s = Specificity(pattern);
            if (!replier || s >= best) {
                best = s;
                replier = r;
            }
        }
        if (replier) {
            id = nextSocketId++;
            auto& entry = sockets[id];
            entry.info.id = id;
            entry.info.target = request.target;
            entry.info.path = request.path;
            entry.info.query = request.query;
            entry.info.handshakeHeaders = request.headers;
        }
    }
    if (!replier) {
        Note("web-socket upgrade refused for " + request.path);
        auto res = std::make_shared<http::response<http::string_body>>(http::status::not_found, 11);
        res->set(http::field::content_type, "application/json");
        res->body() = JsonMessage("no web-socket endpoint at " + std::string(request.path));
        res->keep_alive(false);
        res->prepare_payload();
        auto s = std::make_shared<beast::ssl_stream<beast::tcp_stream>>(std::move(stream));
        http::async_write(*s, *res, [s, res](beast::error_code, std::size_t) {
            beast::error_code ec;
            beast::get_lowest_layer(*s).socket().shutdown(tcp::socket::shutdown_both, ec);
            beast::get_lowest_layer(*s).socket().close(ec);
        });
        return;
    }
    auto session = std::make_shared<WsSession>(*this, id, std::move(stream), *replier);
    {
        std::lock_guard lock(mutex);
        sockets[id].session = session;
    }
    changed.notify_all();
    session->Start(std::move(req));
}

LoopbackBackEnd::LoopbackBackEnd() : LoopbackBackEnd(Options{}) {}

LoopbackBackEnd::LoopbackBackEnd(Options options) : m_state(std::make_shared<State>()) {
    State& s = *m_state;
    const CertificateSet& served = options.unknownAuthority ? TestCertificates::Unknown()
                                   : options.wrongHostName  ? TestCertificates::WrongName()
                                                            : TestCertificates::Trusted();
    s.caFile = TestCertificates::Trusted().caFile;
    SSL_CTX_set_min_proto_version(s.tls.native_handle(), TLS1_2_VERSION);
    s.tls.use_certificate_chain(asio::buffer(served.serverCertificatePem));
    s.tls.use_private_key(asio::buffer(served.serverKeyPem), ssl::context::pem);

    auto open = [&](tcp::acceptor& acceptor, std::uint16_t port) {
        tcp::endpoint endpoint(asio::ip::make_address_v4("127.0.0.1"), port);
        acceptor.open(endpoint.protocol());
        acceptor.set_option(asio::socket_base::reuse_address(true));
        acceptor.bind(endpoint);
        acceptor.listen();
        return acceptor.local_endpoint().port();
    };
    // A port already taken is a broken test set-up; it throws from here.
    s.httpsPort = open(s.httpsAcceptor, options.httpsPort);
    s.wssPort = open(s.wssAcceptor, options.wssPort);
    s.Accept(s.httpsAcceptor, false);
    s.Accept(s.wssAcceptor, true);
    s.work.emplace(s.io.get_executor());
    s.thread = std::thread([&s] { s.io.run(); });
}

LoopbackBackEnd::~LoopbackBackEnd() {
    Stop();
}

void LoopbackBackEnd::Stop() {
    State& s = *m_state;
    {
        std::lock_guard lock(s.mutex);
        if (s.stopped) return;
        s.stopped = true;
    }
    asio::post(s.io, [&s] {
        beast::error_code ec;
        s.httpsAcceptor.close(ec);
        s.wssAcceptor.close(ec);
        std::vector<std::shared_ptr<WsSession>> live;
        {
            std::lock_guard lock(s.mutex);
            for (auto& [id, entry] : s.sockets)
                if (auto session = entry.session.lock()) live.push_back(session);
        }
        for (auto& session : live) session->Drop();
        s.io.stop();
    });
    s.work.reset();
    if (s.thread.joinable()) s.thread.join();
    std::vector<State::Held> held;
    {
        std::lock_guard lock(s.mutex);
        held.swap(s.held);
        for (auto& [id, entry] : s.sockets) {
            entry.info.open = false;
            entry.info.ended = true;
        }
    }
    s.changed.notify_all();
}

std::string LoopbackBackEnd::BaseUrl() const {
    return "https://127.0.0.1:" + std::to_string(m_state->httpsPort) + "/";
}
std::string LoopbackBackEnd::WsUrl() const {
    return "wss://127.0.0.1:" + std::to_string(m_state->wssPort) + "/";
}
std::string LoopbackBackEnd::CaFile() const {
    return m_state->caFile;
}
std::uint16_t LoopbackBackEnd::HttpsPort() const {
    return m_state->httpsPort;
}
std::uint16_t LoopbackBackEnd::WssPort() const {
    return m_state->wssPort;
}

void LoopbackBackEnd::Route(std::string method, std::string pattern, LoopbackHandler handler) {
    std::lock_guard lock(m_state->mutex);
    auto& routes = m_state->routes;
    std::erase_if(routes, [&](auto& r) { return r.method == method && r.pattern == pattern; });
    routes.push_back({std::move(method), std::move(pattern), std::move(handler), false});
}

void LoopbackBackEnd::RouteJson(std::string method, std::string pattern, int status, std::string body) {
    Route(std::move(method), std::move(pattern), [status, body = std::move(body)](const LoopbackRequest&) {
        return LoopbackReply::Json(status, body);
    });
}

void LoopbackBackEnd::ServeFile(std::string path, std::string bytes, std::string contentType) {
    std::lock_guard lock(m_state->mutex);
    auto& routes = m_state->routes;
    std::erase_if(routes, [&](auto& r) { return r.method == "GET" && r.pattern == path; });
    routes.push_back(
        {"GET", std::move(path),
         [bytes = std::move(bytes), contentType = std::move(contentType)](const LoopbackRequest&) {
             return LoopbackReply{200, {{"Content-Type", contentType}}, bytes};
         },
         true});
}

void LoopbackBackEnd::ExpectSignature(std::string pattern, LoopbackCredentials credentials) {
    std::lock_guard lock(m_state->mutex);
    m_state->signatures.push_back({std::move(pattern), std::move(credentials)});
}

std::vector<LoopbackRequest> LoopbackBackEnd::Requests() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->requests;
}

std::size_t LoopbackBackEnd::RequestCount() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->requests.size();
}

bool LoopbackBackEnd::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    return m_state->WaitFor(timeout, [&] { return m_state->requests.size() >= count; });
}

void LoopbackBackEnd::ClearRequests() {
    std::lock_guard lock(m_state->mutex);
    m_state->requests.clear();
}

void LoopbackBackEnd::Fault(LoopbackFault fault, std::string pattern, int count) {
    if (count == 0) return;
    std::lock_guard lock(m_state->mutex);
    m_state->faults.push_back({fault, std::move(pattern), count});
}

void LoopbackBackEnd::ClearFaults() {
    std::lock_guard lock(m_state->mutex);
    m_state->faults.clear();
}

std::size_t LoopbackBackEnd::HeldCount() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->held.size();
}

bool LoopbackBackEnd::WaitForHeld(std::size_t count, std::chrono::milliseconds timeout) const {
    return m_state->WaitFor(timeout, [&] { return m_state->held.size() >= count; });
}

void LoopbackBackEnd::Release() {
    State& s = *m_state;
    asio::post(s.io, [&s] {
        std::vector<State::Held> held;
        {
            std::lock_guard lock(s.mutex);
            held.swap(s.held);
        }
        for (auto& h : held) h.session->Send(h.reply, h.keepAlive);
    });
}

void LoopbackBackEnd::AcceptSockets(std::string pattern, LoopbackSocketReplier replier) {
    std::lock_guard lock(m_state->mutex);
    auto& patterns = m_state->socketPatterns;
    std::erase_if(patterns, [&](auto& p) { return p.first == pattern; });
    patterns.emplace_back(std::move(pattern), std::move(replier));
}

std::vector<LoopbackSocket> LoopbackBackEnd::Sockets() const {
    std::lock_guard lock(m_state->mutex);
    std::vector<LoopbackSocket> out;
    for (auto& [id, entry] : m_state->sockets) out.push_back(entry.info);
    return out;
}

LoopbackSocket LoopbackBackEnd::Socket(int id) const {
    std::lock_guard lock(m_state->mutex);
    auto it = m_state->sockets.find(id);
    return it == m_state->sockets.end() ? LoopbackSocket{} : it->second.info;
}

std::size_t LoopbackBackEnd::SocketCount() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->sockets.size();
}

bool LoopbackBackEnd::WaitForSockets(std::size_t count, std::chrono::milliseconds timeout) const {
    return m_state->WaitFor(timeout, [&] {
        std::size_t open = 0;
        for (auto& [id, entry] : m_state->sockets) open += entry.info.open ? 1 : 0;
        return open >= count;
    });
}

bool LoopbackBackEnd::WaitForFrames(int id, std::size_t count, std::chrono::milliseconds timeout) const {
    return m_state->WaitFor(timeout, [&] {
        auto it = m_state->sockets.find(id);
        return it != m_state->sockets.end() && it->second.info.received.size() >= count;
    });
}

bool LoopbackBackEnd::WaitForSocketClosed(int id, std::chrono::milliseconds timeout) const {
    return m_state->WaitFor(timeout, [&] {
        auto it = m_state->sockets.find(id);
        return it != m_state->sockets.end() && it->second.info.ended;
    });
}

namespace {
template <class F>
void WithSocket(State& s, int id, F f) {
    asio::post(s.io, [&s, id, f = std::move(f)]() mutable {
        std::shared_ptr<WsSession> session;
        {
            std::lock_guard lock(s.mutex);
            auto it = s.sockets.find(id);
            if (it != s.sockets.end()) session = it->second.session.lock();
        }
        if (session)
            f(*session);
        else
            s.Note("no live web socket " + std::to_string(id));
    });
}
}  // namespace

void LoopbackBackEnd::SendText(int id, std::string text) {
    WithSocket(*m_state, id, [text = std::move(text)](WsSession& ws) mutable {
        ws.Send({false, std::move(text)});
    });
}

void LoopbackBackEnd::SendBinary(int id, std::string bytes) {
    WithSocket(*m_state, id, [bytes = std::move(bytes)](WsSession& ws) mutable {
        ws.Send({true, std::move(bytes)});
    });
}

void LoopbackBackEnd::CloseSocket(int id, std::uint16_t code, std::string reason) {
    WithSocket(*m_state, id, [code, reason = std::move(reason)](WsSession& ws) mutable {
        ws.Close(code, std::move(reason));
    });
}

void LoopbackBackEnd::SetReplier(int id, LoopbackSocketReplier replier) {
    WithSocket(*m_state, id,
               [replier = std::move(replier)](WsSession& ws) mutable { ws.SetReplier(std::move(replier)); });
}

void LoopbackBackEnd::SendRaw(int id, std::string bytes) {
    WithSocket(*m_state, id, [bytes = std::move(bytes)](WsSession& ws) mutable {
        ws.Send({true, std::move(bytes)}, true);
    });
}

void LoopbackBackEnd::DropSocket(int id) {
    WithSocket(*m_state, id, [](WsSession& ws) { ws.Drop(); });
}

std::vector<std::string> LoopbackBackEnd::Notes() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->notes;
}

bool StepUntilIo(FrameRunner& runner, const std::function<bool()>& condition,
                 std::chrono::milliseconds budget, double dt) {
    const auto end = std::chrono::steady_clock::now() + budget;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) return condition();
        runner.Step(dt);
        // Let the server thread and the kernel move the bytes; nothing waits for time to pass.
        std::this_thread::yield();
    }
    return true;
}

}  // namespace Tests
