/*
 * Runs an HTTPS port and a web-socket port on the loopback address, both driven by one io_context
 * and a pool of threads. Accept hands a new connection to Accepted, which takes a place under the
 * client's cap and starts an HttpSession; that does the TLS handshake and reads requests. On the
 * HTTPS port they go to the handler, which answers through a ReplySlot; on the other an upgrade
 * moves the stream into a WsSession. Replies and socket calls are posted to strands, so they may
 * come from other threads. Stop ends the threads before the ports close.
 */
#include "BackEnd/Core/ServerCore.h"

#include <openssl/ssl.h>

#include <algorithm>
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
#include <vector>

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

// Linger on with a time of 0 makes close send a reset and discard unsent data, in place of the
// normal close. Errors are dropped, as the connection may be gone already.
void Reset(tcp::socket& socket) {
    beast::error_code ec;
    socket.set_option(asio::socket_base::linger(true, 0), ec);
    socket.close(ec);
}

// Copies what it needs, so the result outlives the parsed message. /a?b=1 gives the path /a and
// the query b=1; without a question mark the path is the whole target and the query stays empty.
// The peer is empty when the client has already gone.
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

// Open connections per client address, both ports together.
class ClientCounts : public std::enable_shared_from_this<ClientCounts> {
public:
    explicit ClientCounts(std::size_t cap) : m_cap(cap) {}

    // Held while the connection lives; its end frees the place.
    struct Place {
        Place(std::shared_ptr<ClientCounts> c, std::string a) : counts(std::move(c)), address(std::move(a)) {}
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
        // The place holds a share of the counts, so it can still be given back when a session is
        // destroyed after the State has let go of them.
        ~Place() { counts->Release(address); }
        std::shared_ptr<ClientCounts> counts;
        std::string address;
    };

    // Empty when the address already holds the cap; `first` tells the first refusal since it last
    // held fewer, so that a flood is noted once.
    std::shared_ptr<Place> Take(const std::string& address, bool& first) {
        std::lock_guard lock(m_mutex);
        Entry& entry = m_open[address];
        // With a cap of 2, the third connection gets first = true and the fourth false; once one
        // closes, Release clears the mark and the next refusal is a first again. The constructor
        // of ServerCore keeps the cap at 1 or more, so an entry just made here is never refused
        // and left in the map at zero.
        if (entry.open >= m_cap) {
            first = !entry.refused;
            entry.refused = true;
            return nullptr;
        }
        ++entry.open;
        return std::make_shared<Place>(shared_from_this(), address);
    }

private:
    struct Entry {
        std::size_t open = 0;
        bool refused = false;
    };
    void Release(const std::string& address) {
        std::lock_guard lock(m_mutex);
        auto it = m_open.find(address);
        if (it == m_open.end()) return;
        // An address with nothing open is erased, so the map grows with the clients connected now
        // and not with those seen over time.
        if (--it->second.open == 0)
            m_open.erase(it);
        else
            it->second.refused = false;
    }

    std::size_t m_cap;
    std::mutex m_mutex;
    std::map<std::string, Entry> m_open;
};

using Place = std::shared_ptr<ClientCounts::Place>;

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

// What the server and its sessions share. The limits and callbacks are filled in before the
// threads start and not written afterwards, so sessions read them without a lock; the socket table
// and the next id belong to the serial queue.
struct ServerCore::State {
    // Declared first so that it goes last: sessions it still owns refer to the rest.
    asio::io_context io;
    // The serial queue: Post's tasks, the socket callbacks, the socket table and every connection of
    // the web-socket port (few and long-lived) run on it. Each HTTPS connection has a strand of its own.
    asio::strand<asio::io_context::executor_type> serial = asio::make_strand(io);
    ssl::context tls{ssl::context::tls_server};

    // A port, and what its accept loop keeps between tries.
    struct Port {
        // Both run on the port's executor, so the accept and retry handlers of one port do not
        // overlap.
        tcp::acceptor acceptor;
        asio::steady_timer retry;
        bool sockets;
        bool failing = false;  // the last accept failed: noted once until one succeeds
        Port(asio::any_io_executor executor, bool socketsPort)
            : acceptor(executor), retry(executor), sockets(socketsPort) {}
    };
    Port https{asio::make_strand(io), false};
    Port wss{serial, true};

    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::vector<std::thread> threads;
    std::uint16_t httpsPort = 0;
    std::uint16_t wssPort = 0;
    // The limit for request bodies that no allowance covers, and for each web-socket message.
    std::size_t bodyLimit = 0;
    std::vector<Options::BodyAllowance> bodyAllowances;
    Limits limits;
    std::shared_ptr<ClientCounts> clients;
    // Runs on the strand of the connection the request came in on. With several I/O threads it can
    // be called for different connections at once and has to guard what it shares; the same goes
    // for the note sink.
    RequestHandler handler;
    SocketHandlers socketHandlers;
    NoteSink notes;

    std::mutex mutex;  // guards `stopped`
    bool stopped = false;
    // On the serial queue.
    std::map<int, std::weak_ptr<WsSession>> sockets;
    int nextSocketId = 1;

    void Note(std::string text) {
        if (notes) notes(std::move(text));
    }
    std::size_t LargestBodyLimit() const {
        std::size_t largest = bodyLimit;
        for (const Options::BodyAllowance& a : bodyAllowances) largest = std::max(largest, a.limit);
        return largest;
    }
    // The first allowance that fits wins, not the longest prefix: with POST /a at 10 listed before
    // POST /a/b at 20, a POST to /a/b gets 10. The method is compared with its case, and the
    // target still carries its query.
    std::size_t BodyLimitFor(std::string_view method, std::string_view target) const {
        for (const Options::BodyAllowance& a : bodyAllowances)
            if (method == a.method && target.starts_with(a.pathPrefix)) return a.limit;
        return bodyLimit;
    }
    void Accept(Port& port);
    void Accepted(Port& port, tcp::socket socket);
    void StartSocket(beast::ssl_stream<beast::tcp_stream> stream, http::request<http::string_body> request,
                     Place place);
    template <class F>
    void WithSocket(int id, F f);
};

using State = ServerCore::State;

namespace Detail {

// One connection, one request at a time: the next header is read only after the reply has been
// written. The session is kept alive by its pending operations and the reply slots given out; when
// the last of these goes, the session goes and its socket closes with it. So a callback that
// returns without starting anything can end the connection.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(State& state, tcp::socket socket, bool socketsPort, Place place)
        : m_state(state),
          m_stream(std::move(socket), state.tls),
          m_socketsPort(socketsPort),
          m_place(std::move(place)) {}

    void Run() {
        // The deadline sits on the TCP layer under the TLS stream; when it passes, that layer
        // closes the socket and the pending operation ends with a timeout.
        Lowest().expires_after(m_state.limits.handshake);
        m_stream.async_handshake(ssl::stream_base::server, [self = shared_from_this()](beast::error_code ec) {
            if (ec) {
                self->m_state.Note("TLS handshake failed: " + ec.message());
                return;
            }
            // A new connection gets the header's deadline for its first request; idle is for between
            // requests.
            self->ReadHeader();
        });
    }

    // The connection's strand: what runs there never runs at once.
    asio::any_io_executor Executor() { return m_stream.get_executor(); }

    // Sends a reply; the connection stays for the next request when both sides want it.
    void Send(const HttpReply& reply, bool keepAlive) {
        // One reply per request: the first of Send, SendCutShort and Drop wins, and later ones do
        // nothing until ReadHeader clears the mark.
        if (m_answered) return;
        m_answered = true;
        auto res = std::make_shared<http::response<http::string_body>>();
        res->result(static_cast<unsigned>(reply.status));
        res->version(11);
        // insert, unlike set, keeps repeated fields, so several headers of one name all go out.
        for (auto& [n, v] : reply.headers) res->insert(n, v);
        res->body() = reply.body;
        res->keep_alive(keepAlive);
        // A given length is announced whatever the body holds. It goes before chunked, and only
        // without either is the length taken from the body.
        if (reply.headOfLength)
            res->content_length(*reply.headOfLength);
        else if (reply.chunked)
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
                                  self->WaitForRequest();
                              else if (self->m_drain)
                                  self->Drain(0);
                              else
                                  self->Shutdown();
                          });
    }

    // Promises the whole body but sends half: for 10 bytes the header says 10, 5 follow, and the
    // connection ends. The client sees a reply that broke off.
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
                              auto& socket = self->Lowest().socket();
                              socket.shutdown(tcp::socket::shutdown_both, ec);
                              socket.close(ec);
                          });
    }

    void Drop() {
        if (m_answered) return;
        m_answered = true;
        Reset(Lowest().socket());
    }

private:
    beast::tcp_stream& Lowest() { return beast::get_lowest_layer(m_stream); }

    void Continue(std::function<void()> then) {
        auto raw = std::make_shared<std::string>("HTTP/1.1 100 Continue\r\n\r\n");
        asio::async_write(
            m_stream, asio::buffer(*raw),
            [self = shared_from_this(), raw, then = std::move(then)](beast::error_code ec, std::size_t) {
                if (!ec) then();
            });
    }

    // Until the next request's first byte the kept-alive connection is idle; from there its header has
    // a deadline of its own, so that a header sent a byte at a time cannot hold the connection.
    void WaitForRequest() {
        // A client may send its next request before it has the last reply. Those bytes are in the
        // buffer already, and waiting on the socket for more could run into the idle limit.
        if (m_buffer.size() > 0) return ReadHeader();
        Lowest().expires_after(m_state.limits.idle);
        m_stream.async_read_some(m_buffer.prepare(4096),
                                 [self = shared_from_this()](beast::error_code ec, std::size_t n) {
                                     if (ec == beast::error::timeout) return;  // closed as idle
                                     if (ec) return self->Ended(ec);
                                     self->m_buffer.commit(n);
                                     self->ReadHeader();
                                 });
    }

    void ReadHeader() {
        m_answered = false;
        // A parser serves a single message, so each request gets a new one.
        m_parser.emplace();
        // The parser can refuse a Content-Length while it reads the header, before the path is
        // known, so it starts with the largest limit there is; the one for this path follows
        // below.
        m_parser->body_limit(m_state.LargestBodyLimit());
        Lowest().expires_after(m_state.limits.header);
        http::async_read_header(
            m_stream, m_buffer, *m_parser, [self = shared_from_this()](beast::error_code ec, std::size_t) {
                if (ec == beast::error::timeout) {
                    self->m_state.Note("a request header not complete in time: connection closed");
                    return;
                }
                if (ec) return self->Ended(ec);
                // Otherwise the header's deadline would also cut off a long body.
                self->Lowest().expires_never();
                // The header told the path: its own limit holds for the body.
                auto& head = self->m_parser->get();
                const std::size_t limit = self->m_state.BodyLimitFor(
                    std::string_view(head.method_string().data(), head.method_string().size()),
                    std::string_view(head.target().data(), head.target().size()));
                // A declared length over the limit is refused before the body is read; one equal
                // to it passes. A chunked body declares none, and the parser's own limit stops it
                // during the read.
                const auto length = self->m_parser->content_length();
                if (length && *length > limit) return self->Ended(http::error::body_limit);
                self->m_parser->body_limit(limit);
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
                        // This port's connections run on the serial queue, so StartSocket may use
                        // the socket table from here. Stream and place move on to the new session,
                        // and this one ends once the callback returns.
                        self->m_state.StartSocket(std::move(self->m_stream), std::move(req),
                                                  std::move(self->m_place));
                    } else {
                        self->Send(HttpReply::JsonError(426, "this port accepts web-socket upgrades only"),
                                   false);
                    }
                    return;
                }
                bool keepAlive = req.keep_alive();
                HttpRequest request = ToRequest(req, self->Lowest().socket());
                // The slot keeps the session alive, so the handler may keep a copy and answer
                // after it has returned, even from another thread.
                ReplySlot slot(self, keepAlive);
                if (!self->m_state.handler) return slot.Send(HttpReply::JsonError(404, "no route"));
                try {
                    self->m_state.handler(std::move(request), slot);
                } catch (const std::exception& e) {
                    self->m_state.Note(std::string("request handler threw: ") + e.what());
                    // This runs at once, while a reply sent through the slot is only posted, so a
                    // handler that sends and then throws still gives the client the 500.
                    self->Send(HttpReply::JsonError(500, "internal error"), false);
                }
            });
    }

    void Ended(beast::error_code ec) {
        // The client closed or lost the connection, or the operation was cancelled, so no reply is
        // tried. What gets past this test is a request that can still be refused with one.
        if (ec == http::error::end_of_stream || ec == asio::error::eof ||
            ec == ssl::error::stream_truncated || ec == asio::error::operation_aborted ||
            ec == asio::error::connection_reset)
            return Shutdown();
        // The client may still be sending what was refused: read it away before the close, or the
        // reset of a socket with unread bytes could discard the refusal before the client reads it.
        m_drain = true;
        if (ec == http::error::body_limit) {
            m_state.Note("request body over the limit");
            return Send(HttpReply::JsonError(413, "request body too large"), false);
        }
        m_state.Note("bad request: " + ec.message());
        // A malformed request gets a plain 400 and the connection ends.
        Send(HttpReply::JsonError(400, "malformed request: " + ec.message()), false);
    }

    // Reads and drops what the client still sends after a refusal, up to a bound in bytes and time,
    // then closes.
    void Drain(std::size_t dropped) {
        constexpr std::size_t DRAIN_BYTES = 8 * 1024 * 1024;
        if (dropped >= DRAIN_BYTES) return Shutdown();
        // Set once, so the whole drain shares one deadline of at most 2 seconds; renewing it on
        // each read would let a slow sender hold on. With up to 64 KiB a read, the 8 MiB bound
        // takes 128 reads or more.
        if (dropped == 0)
            Lowest().expires_after(std::min(m_state.limits.header, std::chrono::milliseconds(2000)));
        m_buffer.consume(m_buffer.size());
        m_stream.async_read_some(m_buffer.prepare(64 * 1024),
                                 [self = shared_from_this(), dropped](beast::error_code ec, std::size_t n) {
                                     if (ec == beast::error::timeout) return;  // the client kept on
                                     if (ec) return self->Shutdown();
                                     self->Drain(dropped + n);
                                 });
    }

    void Shutdown() {
        // The close handshake gets as long as a TLS handshake; a peer that never answers it is cut.
        Lowest().expires_after(m_state.limits.handshake);
        m_stream.async_shutdown([self = shared_from_this()](beast::error_code) {
            beast::error_code ignored;
            self->Lowest().socket().close(ignored);
        });
    }

    State& m_state;
    beast::ssl_stream<beast::tcp_stream> m_stream;
    // A read can run past the end of a request; the surplus stays here for the next one.
    beast::flat_buffer m_buffer;
    std::optional<http::request_parser<http::string_body>> m_parser;
    bool m_socketsPort;
    Place m_place;  // this client's place under its connection cap
    bool m_answered = false;
    bool m_drain = false;  // a refused request: read the rest away before the close
};

}  // namespace Detail

// Posted to the connection's strand, so a slot can be used from another thread without touching
// the session while one of its callbacks runs. An empty slot does nothing.
void ReplySlot::Send(HttpReply reply) const {
    if (!m_session) return;
    asio::post(m_session->Executor(), [session = m_session, reply = std::move(reply),
                                       keepAlive = m_keepAlive] { session->Send(reply, keepAlive); });
}

void ReplySlot::SendAfter(HttpReply reply, std::chrono::milliseconds delay) const {
    if (!m_session) return;
    auto timer = std::make_shared<asio::steady_timer>(m_session->Executor(), delay);
    // The handler holds its own timer, which would otherwise be destroyed, and so cancelled, on
    // return. The error is ignored: the reply goes out either way.
    timer->async_wait([timer, session = m_session, reply = std::move(reply),
                       keepAlive = m_keepAlive](beast::error_code) { session->Send(reply, keepAlive); });
}

void ReplySlot::SendCutShort(HttpReply reply) const {
    if (!m_session) return;
    asio::post(m_session->Executor(),
               [session = m_session, reply = std::move(reply)] { session->SendCutShort(reply); });
}

void ReplySlot::Drop() const {
    if (!m_session) return;
    asio::post(m_session->Executor(), [session = m_session] { session->Drop(); });
}

namespace {

// A web socket from its upgrade on. Its callbacks and the calls made through WithSocket run on the
// serial queue, so the outbox and flags need no lock. Pending operations keep it alive; the socket
// table has only a weak pointer.
class WsSession : public std::enable_shared_from_this<WsSession> {
public:
    WsSession(State& state, int id, beast::ssl_stream<beast::tcp_stream> stream, Place place)
        : m_state(state), m_id(id), m_ws(std::move(stream)), m_place(std::move(place)) {}

    void Start(http::request<http::string_body> req) {
        // The web-socket layer keeps its own time from here.
        beast::get_lowest_layer(m_ws).expires_never();
        m_ws.read_message_max(m_state.bodyLimit);
        // Bounds the closing handshake with a client that never answers; no idle limit, no pings.
        websocket::stream_base::timeout timeouts{std::chrono::seconds(10), websocket::stream_base::none(),
                                                 false};
        m_ws.set_option(timeouts);
        // Holds the state and the id and not the session: a shared pointer to the session stored
        // inside its own stream would keep it from ever being freed.
        m_ws.control_callback([&state = m_state, id = m_id](websocket::frame_type kind, beast::string_view) {
            if (kind == websocket::frame_type::ping && state.socketHandlers.pinged)
                state.socketHandlers.pinged(id);
        });
        auto request = std::make_shared<http::request<http::string_body>>(std::move(req));
        m_ws.async_accept(*request, [self = shared_from_this(), request](beast::error_code ec) {
            if (ec) {
                self->m_state.Note("web-socket accept failed: " + ec.message());
                // closed is reported here although opened was not, so the callbacks have to cope
                // with one without the other.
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
        // The stream takes one write at a time. The frame being written stays at the front, so a
        // size of 1 means none was under way. With A, B and C sent in a row, A starts here, its
        // completion starts B, and B's starts C.
        if (m_outbox.size() == 1) Write();
    }

    void Close(std::uint16_t code, std::string reason) {
        if (m_closing) return;
        // Stops further sends and later tells Read that this side began the closing. The read
        // still pending takes in the client's answer and reports the end.
        m_closing = true;
        m_ws.async_close(websocket::close_reason(static_cast<websocket::close_code>(code), reason),
                         [self = shared_from_this()](beast::error_code ec) {
                             if (ec && ec != asio::error::operation_aborted)
                                 self->m_state.Note("close failed: " + ec.message());
                         });
    }

    // Skips the closing handshake. The reset makes the pending read fail, which reports the end
    // with code 0; the flag keeps that failure from being noted.
    void Drop() {
        m_closing = true;
        Reset(beast::get_lowest_layer(m_ws).socket());
    }

private:
    void Read() {
        m_ws.async_read(m_buffer, [self = shared_from_this()](beast::error_code ec, std::size_t) {
            if (ec) {
                // This error means that a close frame came in, so there is a code and reason to
                // pass on. Other errors are a broken connection, reported with code 0 and not as
                // the client's doing.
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
            // Reading appends to the buffer, so without this the next message would start with the
            // old one.
            self->m_buffer.consume(self->m_buffer.size());
            if (self->m_state.socketHandlers.received)
                self->m_state.socketHandlers.received(self->m_id, frame);
            self->Read();
        });
    }

    void Write() {
        auto done = [self = shared_from_this()](beast::error_code ec, std::size_t) {
            // The frame is removed only now because the write read from it in place; adding to the
            // end of a deque does not move the elements already there.
            self->m_outbox.pop_front();
            if (ec) {
                self->m_outbox.clear();
                return;
            }
            if (!self->m_outbox.empty()) self->Write();
        };
        const Outgoing& next = m_outbox.front();
        // Raw bytes go straight to the TLS layer, past the web-socket framing: the client gets
        // them exactly as given, with no frame header added.
        if (next.raw) {
            asio::async_write(m_ws.next_layer(), asio::buffer(next.frame.data), std::move(done));
            return;
        }
        // The text setting stays on the stream, so it is set anew for each message.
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
    Place m_place;
    bool m_closing = false;
    bool m_reported = false;
};

}  // namespace

void ServerCore::State::Accept(Port& port) {
    // An HTTPS connection gets a strand of its own; those of the web-socket port share the serial one.
    asio::any_io_executor executor = port.sockets ? asio::any_io_executor(serial) : asio::make_strand(io);
    // The new socket is tied to this executor, so its callbacks run there. One accept is pending
    // per port; its handler starts the next, at once or after the pause.
    port.acceptor.async_accept(executor, [this, &port](beast::error_code ec, tcp::socket socket) {
        if (ec == asio::error::operation_aborted || !port.acceptor.is_open()) return;  // closed by Stop
        if (ec) {
            // Out of descriptors or memory, or a connection gone before its accept: none of these
            // lasts, so the port tries again after a pause instead of going deaf.
            if (!port.failing)
                Note(std::string(port.sockets ? "web-socket" : "HTTPS") + " port: accept failed (" +
                     ec.message() + "); trying again");
            port.failing = true;
            port.retry.expires_after(limits.acceptRetry);
            port.retry.async_wait([this, &port](beast::error_code waited) {
                if (!waited) Accept(port);
            });
            return;
        }
        if (port.failing) Note(std::string(port.sockets ? "web-socket" : "HTTPS") + " port: accepting again");
        port.failing = false;
        Accepted(port, std::move(socket));
        Accept(port);
    });
}

void ServerCore::State::Accepted(Port& port, tcp::socket socket) {
    beast::error_code ec;
    const tcp::endpoint remote = socket.remote_endpoint(ec);
    if (ec) return;  // gone already
    const std::string address = remote.address().to_string();
    bool first = false;
    // Taken before the TLS handshake, so a client over its cap is turned away without that work.
    Place place = clients->Take(address, first);
    if (!place) {
        if (first)
            Note("connections of " + address + " refused: it holds " +
                 std::to_string(limits.connectionsPerClient) + " already");
        return Reset(socket);
    }
    // As servers on the internet do: without it a reply written behind the TLS session tickets
    // waits for the client's delayed acknowledgement, some 40 ms on every new connection.
    socket.set_option(tcp::no_delay(true), ec);
    std::make_shared<Detail::HttpSession>(*this, std::move(socket), port.sockets, std::move(place))->Run();
}

void ServerCore::State::StartSocket(beast::ssl_stream<beast::tcp_stream> stream,
                                    http::request<http::string_body> req, Place place) {
    HttpRequest request = ToRequest(req, beast::get_lowest_layer(stream).socket());
    // A refused upgrade uses up its number too, so ids rise from 1 with gaps and are not handed
    // out again.
    int id = nextSocketId++;
    bool accepted = socketHandlers.accept && socketHandlers.accept(id, request);
    if (!accepted) {
        Note("web-socket upgrade refused for " + request.path);
        auto res = std::make_shared<http::response<http::string_body>>(http::status::not_found, 11);
        res->set(http::field::content_type, "application/json");
        res->body() = JsonMessage("no web-socket endpoint at " + std::string(request.path));
        res->keep_alive(false);
        res->prepare_payload();
        // There is no session for a refused socket, so the completion handler owns the stream, the
        // reply and a share of the place; the client counts as connected until the write ends.
        auto s = std::make_shared<beast::ssl_stream<beast::tcp_stream>>(std::move(stream));
        beast::get_lowest_layer(*s).expires_after(limits.handshake);
        http::async_write(*s, *res, [s, res, place](beast::error_code, std::size_t) {
            beast::error_code ec;
            beast::get_lowest_layer(*s).socket().shutdown(tcp::socket::shutdown_both, ec);
            beast::get_lowest_layer(*s).socket().close(ec);
        });
        return;
    }
    auto session = std::make_shared<WsSession>(*this, id, std::move(stream), std::move(place));
    // Entered before Start. A task that accept posted for this id runs after this function, so it
    // finds the session.
    sockets[id] = session;
    session->Start(std::move(req));
}

template <class F>
void ServerCore::State::WithSocket(int id, F f) {
    // Posting puts calls from other threads in line with the socket callbacks, and calls from one
    // thread keep their order. When the id is unknown or its session has ended, that is noted and
    // f is dropped.
    asio::post(serial, [this, id, f = std::move(f)]() mutable {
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
    s.bodyAllowances = options.bodyAllowances;
    s.limits = options.limits;
    s.clients = std::make_shared<ClientCounts>(std::max<std::size_t>(1, options.limits.connectionsPerClient));
    s.handler = std::move(handler);
    s.socketHandlers = std::move(sockets);
    s.notes = std::move(notes);
    SSL_CTX_set_min_proto_version(s.tls.native_handle(), TLS1_2_VERSION);
    // These throw on PEM that cannot be used, as opening a port does when it is taken; Open turns
    // either into its error text.
    s.tls.use_certificate_chain(asio::buffer(options.certificateChainPem));
    s.tls.use_private_key(asio::buffer(options.privateKeyPem), ssl::context::pem);

    auto open = [&](tcp::acceptor& acceptor, std::uint16_t port) {
        // Only this machine can connect. Port 0 lets the system choose a free one, so the real
        // port is read back from the acceptor.
        tcp::endpoint endpoint(asio::ip::make_address_v4("127.0.0.1"), port);
        acceptor.open(endpoint.protocol());
        acceptor.set_option(asio::socket_base::reuse_address(true));
        acceptor.bind(endpoint);
        acceptor.listen();
        return acceptor.local_endpoint().port();
    };
    s.httpsPort = open(s.https.acceptor, options.httpsPort);
    s.wssPort = open(s.wss.acceptor, options.wssPort);
    // Both accepts are queued before a thread runs, so the settings above are complete when the
    // first callback comes.
    s.Accept(s.https);
    s.Accept(s.wss);
    s.work.emplace(s.io.get_executor());
    for (unsigned i = 0; i < std::max(1u, options.ioThreads); ++i)
        s.threads.emplace_back([&s] { s.io.run(); });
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

// Call it from outside the server's callbacks: it joins the I/O threads, and a thread cannot join
// itself. A second call returns at once, even while the first is still at work.
void ServerCore::Stop() {
    State& s = *m_state;
    {
        std::lock_guard lock(s.mutex);
        if (s.stopped) return;
        s.stopped = true;
    }
    // The sockets are dropped on their own queue; then io.stop() makes run() return without
    // waiting for what is pending, so replies not yet written are lost.
    asio::post(s.serial, [&s] {
        for (auto& [id, weak] : s.sockets)
            if (auto session = weak.lock()) session->Drop();
        s.io.stop();
    });
    s.work.reset();
    for (std::thread& thread : s.threads)
        if (thread.joinable()) thread.join();
    // No I/O thread runs any more: the ports are this thread's to close.
    beast::error_code ec;
    s.https.retry.cancel();
    s.wss.retry.cancel();
    s.https.acceptor.close(ec);
    s.wss.acceptor.close(ec);
}

std::uint16_t ServerCore::HttpsPort() const {
    return m_state->httpsPort;
}
std::uint16_t ServerCore::WssPort() const {
    return m_state->wssPort;
}

// Tasks run one at a time, in line with the socket callbacks, so they can share data with them
// without a lock. A long one holds up the whole web-socket port.
void ServerCore::Post(std::function<void()> task) {
    asio::post(m_state->serial, std::move(task));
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

// Cuts the connection with a reset, so the client gets no code or reason; CloseSocket is the
// orderly way.
void ServerCore::DropSocket(int id) {
    m_state->WithSocket(id, [](WsSession& ws) { ws.Drop(); });
}

}  // namespace BackEnd
