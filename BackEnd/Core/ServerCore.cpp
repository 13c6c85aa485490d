#include "BackEnd/Core/ServerCore.h"

#include <openssl/ssl.h>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "Engine/Codec/JsonRecord.h"

namespace BackEnd {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

namespace {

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

std::string JsonMessage(std::string_view message) {
    Engine::Json::Writer writer;
    writer.BeginObject();
    writer.Key("message");
    writer.String(message);
    writer.EndObject();
    return writer.Take();
}

void Reset(tcp::socket& socket) {
    beast::error_code ec;
    socket.set_option(asio::socket_base::linger(true, 0), ec);
    socket.close(ec);
}

HttpRequest ToRequest(const http::request<http::string_body>& req, const tcp::socket& socket) {
    HttpRequest r;
    beast::error_code ec;
    const tcp::endpoint remote = socket.remote_endpoint(ec);
    if (!ec) r.peer = remote.address().to_string();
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

class WsSession;

}  // namespace

std::string FindHeader(const HeaderList& headers, std::string_view name) {
    for (auto& [n, v] : headers)
        if (EqualsIgnoreCase(n, name)) return v;
    return {};
}

HttpReply HttpReply::Json(int status, std::string body) {
    return {status, {{"Content-Type", "application/json"}}, std::move(body)};
}

HttpReply HttpReply::JsonError(int status, std::string_view message) {
    return Json(status, JsonMessage(message));
}

struct ServerCore::State {
    // Declared first so that it goes last: sessions it still owns refer to the rest.
    asio::io_context io;
    ssl::context tls{ssl::context::tls_server};
    tcp::acceptor httpsAcceptor{io};
    tcp::acceptor wssAcceptor{io};
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::thread thread;
    std::uint16_t httpsPort = 0;
    std::uint16_t wssPort = 0;
    std::size_t bodyLimit = 0;
    RequestHandler handler;
    SocketHandlers socketHandlers;
    NoteSink notes;

    std::mutex mutex;  // guards `stopped`; the rest belongs to the server thread
    bool stopped = false;
    std::map<int, std::weak_ptr<WsSession>> sockets;
    int nextSocketId = 1;

    void Note(std::string text) {
        if (notes) notes(std::move(text));
    }
    void Accept(tcp::acceptor& acceptor, bool socketsPort);
    void StartSocket(beast::ssl_stream<beast::tcp_stream> stream, http::request<http::string_body> request);
    template <class F>
    void WithSocket(int id, F f);
};

using State = ServerCore::State;

namespace Detail {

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

    asio::io_context& Io() { return m_state.io; }

    // Sends a reply; the connection stays for the next request when both sides want it.
    void Send(const HttpReply& reply, bool keepAlive) {
        if (m_answered) return;
        m_answered = true;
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

    void SendCutShort(const HttpReply& reply) {
        if (m_answered) return;
        m_answered = true;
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

    void Drop() {
        if (m_answered) return;
        m_answered = true;
        Reset(beast::get_lowest_layer(m_stream).socket());
    }

private:
    void Continue(std::function<void()> then) {
        auto raw = std::make_shared<std::string>("HTTP/1.1 100 Continue\r\n\r\n");
        asio::async_write(
            m_stream, asio::buffer(*raw),
            [self = shared_from_this(), raw, then = std::move(then)](beast::error_code ec, std::size_t) {
                if (!ec) then();
            });
    }

    void Read() {
        m_answered = false;
        m_parser.emplace();
        m_parser->body_limit(m_state.bodyLimit);
        http::async_read_header(
            m_stream, m_buffer, *m_parser, [self = shared_from_this()](beast::error_code ec, std::size_t) {
                if (ec) return self->Ended(ec);
                // Answer "Expect: 100-continue" at once, or the client waits a
                // second before the body.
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
                        self->Send(HttpReply::JsonError(426, "this port accepts web-socket upgrades only"),
                                   false);
                    }
                    return;
                }
                bool keepAlive = req.keep_alive();
                HttpRequest request = ToRequest(req, beast::get_lowest_layer(self->m_stream).socket());
                ReplySlot slot(self, keepAlive);
                if (!self->m_state.handler) return slot.Send(HttpReply::JsonError(404, "no route"));
                try {
                    self->m_state.handler(std::move(request), slot);
                } catch (const std::exception& e) {
                    self->m_state.Note(std::string("request handler threw: ") + e.what());
                    self->Send(HttpReply::JsonError(500, "internal error"), false);
                }
            });
    }

    void Ended(beast::error_code ec) {
        if (ec == http::error::end_of_stream || ec == asio::error::eof ||
            ec == ssl::error::stream_truncated || ec == asio::error::operation_aborted ||
            ec == asio::error::connection_reset)
            return Shutdown();
        if (ec == http::error::body_limit) {
            m_state.Note("request body over the limit");
            return Send(HttpReply::JsonError(413, "request body too large"), false);
        }
        m_state.Note("bad request: " + ec.message());
        // A malformed request gets a plain 400 and the connection ends.
        Send(HttpReply::JsonError(400, "malformed request: " + ec.message()), false);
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
    bool m_answered = false;
};

}  // namespace Detail

void ReplySlot::Send(HttpReply reply) const {
    if (!m_session) return;
    asio::post(m_session->Io(), [session = m_session, reply = std::move(reply), keepAlive = m_keepAlive] {
        session->Send(reply, keepAlive);
    });
}

void ReplySlot::SendAfter(HttpReply reply, std::chrono::milliseconds delay) const {
    if (!m_session) return;
    auto timer = std::make_shared<asio::steady_timer>(m_session->Io(), delay);
    timer->async_wait([timer, session = m_session, reply = std::move(reply),
                       keepAlive = m_keepAlive](beast::error_code) { session->Send(reply, keepAlive); });
}

void ReplySlot::SendCutShort(HttpReply reply) const {
    if (!m_session) return;
    asio::post(m_session->Io(),
               [session = m_session, reply = std::move(reply)] { session->SendCutShort(reply); });
}

void ReplySlot::Drop() const {
    if (!m_session) return;
    asio::post(m_session->Io(), [session = m_session] { session->Drop(); });
}

namespace {

class WsSession : public std::enable_shared_from_this<WsSession> {
public:
    WsSession(State& state, int id, beast::ssl_stream<beast::tcp_stream> stream)
        : m_state(state), m_id(id), m_ws(std::move(stream)) {}

    void Start(http::request<http::string_body> req) {
        m_ws.read_message_max(m_state.bodyLimit);
        // Bounds the closing handshake with a client that never answers; no idle limit, no pings.
        websocket::stream_base::timeout timeouts{std::chrono::seconds(10), websocket::stream_base::none(),
                                                 false};
        m_ws.set_option(timeouts);
        m_ws.control_callback([&state = m_state, id = m_id](websocket::frame_type kind, beast::string_view) {
            if (kind == websocket::frame_type::ping && state.socketHandlers.pinged)
                state.socketHandlers.pinged(id);
        });
        auto request = std::make_shared<http::request<http::string_body>>(std::move(req));
        m_ws.async_accept(*request, [self = shared_from_this(), request](beast::error_code ec) {
            if (ec) {
                self->m_state.Note("web-socket accept failed: " + ec.message());
                self->Closed(false, 0, {});
                return;
            }
            if (self->m_state.socketHandlers.opened) self->m_state.socketHandlers.opened(self->m_id);
            self->Read();
        });
    }

    void Send(SocketFrame frame, bool raw = false) {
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
            SocketFrame frame{!self->m_ws.got_text(), beast::buffers_to_string(self->m_buffer.data())};
            self->m_buffer.consume(self->m_buffer.size());
            if (self->m_state.socketHandlers.received)
                self->m_state.socketHandlers.received(self->m_id, frame);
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
        if (m_reported) return;
        m_reported = true;
        if (m_state.socketHandlers.closed) m_state.socketHandlers.closed(m_id, byClient, code, reason);
    }

    State& m_state;
    int m_id;
    websocket::stream<beast::ssl_stream<beast::tcp_stream>> m_ws;
    beast::flat_buffer m_buffer;
    struct Outgoing {
        SocketFrame frame;
        bool raw;
    };
    std::deque<Outgoing> m_outbox;
    bool m_closing = false;
    bool m_reported = false;
};

}  // namespace

void ServerCore::State::Accept(tcp::acceptor& acceptor, bool socketsPort) {
    acceptor.async_accept([this, &acceptor, socketsPort](beast::error_code ec, tcp::socket socket) {
        if (ec) return;  // closed by Stop
        // As servers on the internet do: without it a reply written behind the TLS session tickets
        // waits for the client's delayed acknowledgement, some 40 ms on every new connection.
        beast::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        std::make_shared<Detail::HttpSession>(*this, std::move(socket), socketsPort)->Run();
        Accept(acceptor, socketsPort);
    });
}

void ServerCore::State::StartSocket(beast::ssl_stream<beast::tcp_stream> stream,
                                    http::request<http::string_body> req) {
    HttpRequest request = ToRequest(req, beast::get_lowest_layer(stream).socket());
    int id = nextSocketId++;
    bool accepted = socketHandlers.accept && socketHandlers.accept(id, request);
    if (!accepted) {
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
    auto session = std::make_shared<WsSession>(*this, id, std::move(stream));
    sockets[id] = session;
    session->Start(std::move(req));
}

template <class F>
void ServerCore::State::WithSocket(int id, F f) {
    asio::post(io, [this, id, f = std::move(f)]() mutable {
        std::shared_ptr<WsSession> session;
        auto it = sockets.find(id);
        if (it != sockets.end()) session = it->second.lock();
        if (session)
            f(*session);
        else
            Note("no live web socket " + std::to_string(id));
    });
}

ServerCore::ServerCore(Options options, RequestHandler handler, SocketHandlers sockets, NoteSink notes)
    : m_state(std::make_shared<State>()) {
    State& s = *m_state;
    s.bodyLimit = options.bodyLimit;
    s.handler = std::move(handler);
    s.socketHandlers = std::move(sockets);
    s.notes = std::move(notes);
    SSL_CTX_set_min_proto_version(s.tls.native_handle(), TLS1_2_VERSION);
    s.tls.use_certificate_chain(asio::buffer(options.certificateChainPem));
    s.tls.use_private_key(asio::buffer(options.privateKeyPem), ssl::context::pem);

    auto open = [&](tcp::acceptor& acceptor, std::uint16_t port) {
        tcp::endpoint endpoint(asio::ip::make_address_v4("127.0.0.1"), port);
        acceptor.open(endpoint.protocol());
        acceptor.set_option(asio::socket_base::reuse_address(true));
        acceptor.bind(endpoint);
        acceptor.listen();
        return acceptor.local_endpoint().port();
    };
    s.httpsPort = open(s.httpsAcceptor, options.httpsPort);
    s.wssPort = open(s.wssAcceptor, options.wssPort);
    s.Accept(s.httpsAcceptor, false);
    s.Accept(s.wssAcceptor, true);
    s.work.emplace(s.io.get_executor());
    s.thread = std::thread([&s] { s.io.run(); });
}

std::unique_ptr<ServerCore> ServerCore::Open(Options options, RequestHandler handler, SocketHandlers sockets,
                                             NoteSink notes, std::string& error) {
    try {
        return std::make_unique<ServerCore>(std::move(options), std::move(handler), std::move(sockets),
                                            std::move(notes));
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

ServerCore::~ServerCore() {
    Stop();
}

void ServerCore::Stop() {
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
        for (auto& [id, weak] : s.sockets)
            if (auto session = weak.lock()) session->Drop();
        s.io.stop();
    });
    s.work.reset();
    if (s.thread.joinable()) s.thread.join();
}

std::uint16_t ServerCore::HttpsPort() const {
    return m_state->httpsPort;
}
std::uint16_t ServerCore::WssPort() const {
    return m_state->wssPort;
}

void ServerCore::Post(std::function<void()> task) {
    asio::post(m_state->io, std::move(task));
}

void ServerCore::SendText(int id, std::string text) {
    m_state->WithSocket(id, [text = std::move(text)](WsSession& ws) mutable {
        ws.Send({false, std::move(text)});
    });
}

void ServerCore::SendBinary(int id, std::string bytes) {
    m_state->WithSocket(id, [bytes = std::move(bytes)](WsSession& ws) mutable {
        ws.Send({true, std::move(bytes)});
    });
}

void ServerCore::SendRaw(int id, std::string bytes) {
    m_state->WithSocket(id, [bytes = std::move(bytes)](WsSession& ws) mutable {
        ws.Send({true, std::move(bytes)}, true);
    });
}

void ServerCore::CloseSocket(int id, std::uint16_t code, std::string reason) {
    m_state->WithSocket(
        id, [code, reason = std::move(reason)](WsSession& ws) mutable { ws.Close(code, std::move(reason)); });
}

void ServerCore::DropSocket(int id) {
    m_state->WithSocket(id, [](WsSession& ws) { ws.Drop(); });
}

}  // namespace BackEnd
