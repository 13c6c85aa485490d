#include "Engine/Net/WebSocket.h"

#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include <algorithm>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <charconv>
#include <chrono>
#include <deque>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <limits>
#include <mutex>
#include <optional>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Net/TlsSettings.h"
#include "Engine/Net/TransferLimits.h"

namespace Engine {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

namespace {

// The io_context every web socket of an application shares. Sockets keep it alive, so one that
// outlives the application can still be torn down safely.
struct NetIo {
    asio::io_context context;
    bool polled = true;
    std::vector<std::weak_ptr<WebSocket::Impl>> live;
    // While the loop waits between frames the sockets move on, but their events are kept here
    // and raised at the start of the next frame, in the order they happened.
    bool waiting = false;
    std::vector<std::function<void()>> deferred;

    void Poll() {
        if (context.stopped()) context.restart();
        context.poll();
    }
    void RaiseDeferred() {
        // Handlers may close or open sockets, and so defer nothing: take the list first.
        std::vector<std::function<void()>> raise = std::move(deferred);
        deferred.clear();
        for (auto& event : raise) event();
    }
    // Runs what the sockets get ready until the time, or less once something ran.
    void RunUntil(std::chrono::steady_clock::time_point until) {
        waiting = true;
        if (context.stopped()) context.restart();
        if (context.run_one_until(until) > 0) context.poll();
        waiting = false;
    }
    // Runs what is ready until nothing is left: used once nobody polls any more.
    void Drain() {
        for (int i = 0; i < 1000; ++i) {
            if (context.stopped()) context.restart();
            if (context.poll() == 0) break;
        }
    }
};

// What a client trusts: the system's authorities and the extras of TlsSettings, in one TLS context
// that every socket shares. Reading and parsing the system's store costs tens of milliseconds, so
// it is done once, on a thread of its own, and again only when the extra authorities change.
struct Trust {
    std::shared_ptr<ssl::context> context;
    std::vector<std::string> warnings, errors;  // logged on the main thread, once
    bool reported = false;
};

// The extra authorities as the settings name them, with their text when it could be read.
using AuthorityTexts = std::vector<std::pair<std::string, std::optional<std::string>>>;

AuthorityTexts ReadExtraAuthorities() {
    AuthorityTexts texts;
    for (const std::string& path : TlsSettings::ExtraAuthorityFiles()) {
        std::ifstream in(path, std::ios::binary);
        std::optional<std::string> pem;
        if (in) pem.emplace(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        texts.emplace_back(path, std::move(pem));
    }
    return texts;
}

std::shared_ptr<Trust> BuildTrust(const AuthorityTexts& extras) {
    auto trust = std::make_shared<Trust>();
    trust->context = std::make_shared<ssl::context>(ssl::context::tls_client);
    ssl::context& tls = *trust->context;
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    beast::error_code ec;
    tls.set_default_verify_paths(ec);
    if (ec) trust->warnings.push_back("system trust store not loaded: " + ec.message());
    for (const auto& [path, pem] : extras) {
        if (pem) tls.add_certificate_authority(asio::buffer(*pem), ec);
        if (!pem || ec)
            trust->errors.push_back("could not load authority file " + path + ": " +
                                    (pem ? ec.message() : std::string("cannot be read")));
    }
    tls.set_verify_mode(ssl::verify_peer);
    return trust;
}

// The shared trust for the current extras: made in the background the first time, kept while the
// extras read the same.
std::shared_future<std::shared_ptr<Trust>> CurrentTrust() {
    using namespace std::chrono_literals;
    static std::mutex guard;
    static AuthorityTexts builtFor;
    static std::shared_future<std::shared_ptr<Trust>> built;
    // The last handle on a future of std::async waits for its work: a build still running when the
    // extras change again is kept here until it is done, so that the frame never waits for it.
    static std::vector<std::shared_future<std::shared_ptr<Trust>>> superseded;
    AuthorityTexts extras = ReadExtraAuthorities();
    std::lock_guard lock(guard);
    std::erase_if(superseded, [](const auto& f) { return f.wait_for(0s) == std::future_status::ready; });
    if (!built.valid() || extras != builtFor) {
        if (built.valid() && built.wait_for(0s) != std::future_status::ready) superseded.push_back(built);
        built = std::async(std::launch::async, [extras] { return BuildTrust(extras); }).share();
        builtFor = std::move(extras);
    }
    return built;
}

}  // namespace

struct WebSocket::Impl : std::enable_shared_from_this<WebSocket::Impl> {
    using Stream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

    WebSocket* owner = nullptr;
    std::string url;
    std::string host;
    std::string port;
    std::string target;
    bool hostIsAddress = false;
    std::vector<std::pair<std::string, std::string>> headers;

    WebSocketState state = WebSocketState::Closed;
    bool started = false;
    bool closeRaised = false;
    std::shared_ptr<NetIo> io;
    std::shared_future<std::shared_ptr<Trust>> pendingTrust;
    std::shared_ptr<ssl::context> tls;
    std::optional<asio::steady_timer> trustWait;
    std::optional<tcp::resolver> resolver;
    std::unique_ptr<Stream> ws;
    beast::flat_buffer buffer;
    std::deque<WebSocketMessage> outbox;
    // Keep-alive on the app clock: seconds, 0 when off.
    double pingInterval = 0;
    double silenceLimit = 0;
    double lastHeard = 0;
    double lastPing = 0;
    bool pinging = false;
    bool writing = false;  // one write at a time on the stream
    std::uint64_t messageLimit = 0;

    std::string Describe() const { return "WebSocket " + url; }
    // Whether the wait between frames has something to move: a handshake, a write, a ping, a
    // close. An open socket that only reads gets its bytes at the frame.
    bool Moving() const {
        return state == WebSocketState::Connecting || state == WebSocketState::Closing || writing || pinging;
    }
    // Raises one of the owner's events now, or at the next frame when the loop is waiting.
    template <class Raise>
    void RaiseEvent(Raise raise) {
        if (io && io->waiting) {
            io->deferred.push_back([self = shared_from_this(), raise = std::move(raise)] {
                if (self->owner) raise(*self->owner);
            });
            return;
        }
        if (owner) raise(*owner);
    }

    bool ParseUrl(std::string& error);
    void Start();
    void StartWithTrust();
    void Connected();
    void Handshaken();
    void Read();
    void Write();
    void CheckTimers(double now);
    void Fail(const std::string& what);
    // A message grew past the size cap: the connection is dropped.
    void TooBig();
    void RaiseClose(std::uint16_t code, const std::string& reason);
    // Cuts the connection without a closing handshake; pending operations end as aborted.
    void Abort();
    std::string TlsDetail(const beast::error_code& ec) const;
};

namespace {

double AppSeconds() {
    return Application::Exists() ? Application::Current().clock().MonotonicSeconds() : 0;
}

// Polls the sockets at the start of each frame, after raising what happened while the loop
// waited, then runs their keep-alive timers. While the loop waits, handshakes and writes move on.
class WebSocketPoller {
public:
    WebSocketPoller() : io(std::make_shared<NetIo>()) {
        Application& app = Application::Current();
        app.AddIdleWork({[io = io] {
                             for (auto& weak : io->live)
                                 if (auto impl = weak.lock(); impl && impl->Moving()) return true;
                             return false;
                         },
                         [io = io](std::chrono::steady_clock::time_point until) { io->RunUntil(until); }});
        app.AddSystem(Application::Phase::BeginFrame, [io = io] {
            io->RaiseDeferred();
            io->Poll();
            const double now = AppSeconds();
            // A timer may end a connection, and its handlers may open new ones: walk a copy.
            std::vector<std::weak_ptr<WebSocket::Impl>> live = io->live;
            for (auto& weak : live)
                if (auto impl = weak.lock()) impl->CheckTimers(now);
        });
    }
    ~WebSocketPoller();

    std::shared_ptr<NetIo> io;
};

WebSocketPoller::~WebSocketPoller() {
    // The application is going: end every connection quietly and let the aborted operations finish.
    io->polled = false;
    io->deferred.clear();
    for (auto& weak : io->live) {
        if (auto impl = weak.lock()) {
            impl->closeRaised = true;
            impl->state = WebSocketState::Closed;
            impl->Abort();
        }
    }
    io->Drain();
}

}  // namespace

std::size_t WebSocket::ConnectingCount() {
    if (!Application::Exists()) return 0;
    auto* poller = Application::Current().FindService<WebSocketPoller>();
    if (!poller) return 0;
    std::size_t connecting = 0;
    for (auto& weak : poller->io->live)
        if (auto impl = weak.lock(); impl && impl->state == WebSocketState::Connecting) ++connecting;
    return connecting;
}

bool WebSocket::Impl::ParseUrl(std::string& error) {
    constexpr std::string_view SCHEME = "wss://";
    std::string_view rest = url;
    if (rest.substr(0, SCHEME.size()) != SCHEME) {
        error = "only wss:// addresses are supported";
        return false;
    }
    rest.remove_prefix(SCHEME.size());
    std::size_t slash = rest.find_first_of("/?");
    std::string_view authority = rest.substr(0, slash);
    target = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
    if (target.front() == '?') target.insert(0, "/");
    port = "443";
    if (!authority.empty() && authority.front() == '[') {
        std::size_t close = authority.find(']');
        if (close == std::string_view::npos) {
            error = "unterminated IPv6 address";
            return false;
        }
        host = std::string(authority.substr(1, close - 1));
        authority.remove_prefix(close + 1);
        if (!authority.empty() && authority.front() != ':') {
            error = "unexpected text after the IPv6 address";
            return false;
        }
        if (!authority.empty()) port = std::string(authority.substr(1));
    } else {
        std::size_t colon = authority.find(':');
        host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) port = std::string(authority.substr(colon + 1));
    }
    if (host.empty()) {
        error = "no host";
        return false;
    }
    unsigned value = 0;
    auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (ec != std::errc{} || end != port.data() + port.size() || value == 0 || value > 65535) {
        error = "bad port \"" + port + "\"";
        return false;
    }
    boost::system::error_code addressError;
    asio::ip::make_address(host, addressError);
    hostIsAddress = !addressError;
    return true;
}

void WebSocket::Impl::Start() {
    pendingTrust = CurrentTrust();
    StartWithTrust();
}

void WebSocket::Impl::StartWithTrust() {
    using namespace std::chrono_literals;
    if (state != WebSocketState::Connecting) return;
    // Only the first connection, or the first after the extra authorities changed, waits here.
    if (pendingTrust.wait_for(0s) != std::future_status::ready) {
        if (!trustWait) trustWait.emplace(io->context);
        trustWait->expires_after(2ms);
        trustWait->async_wait([weak = weak_from_this()](beast::error_code ec) {
            if (auto self = weak.lock(); self && !ec) self->StartWithTrust();
        });
        return;
    }
    const std::shared_ptr<Trust> trust = pendingTrust.get();
    pendingTrust = {};
    if (!trust->reported) {
        trust->reported = true;
        for (const std::string& w : trust->warnings) Debug::LogWarning(Describe() + ": " + w);
        for (const std::string& e : trust->errors) Debug::LogError(Describe() + ": " + e);
    }
    tls = trust->context;

    ws = std::make_unique<Stream>(io->context, *tls);
    SSL* native = ws->next_layer().native_handle();
    X509_VERIFY_PARAM* param = SSL_get0_param(native);
    if (hostIsAddress) {
        X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str());
    } else {
        SSL_set_tlsext_host_name(native, host.c_str());
        X509_VERIFY_PARAM_set1_host(param, host.c_str(), host.size());
    }

    auto connect = [self = shared_from_this()](const tcp::resolver::results_type& endpoints) {
        beast::get_lowest_layer(*self->ws).async_connect(
            endpoints, [self](beast::error_code ec, const tcp::endpoint&) {
                if (self->state != WebSocketState::Connecting) return;
                if (ec)
                    return self->Fail("could not connect to " + self->host + ":" + self->port + ": " +
                                      ec.message());
                self->Connected();
            });
    };
    if (hostIsAddress) {
        auto address = asio::ip::make_address(host);
        auto endpoints = tcp::resolver::results_type::create(
            tcp::endpoint(address, static_cast<unsigned short>(std::stoi(port))), host, port);
        connect(endpoints);
        return;
    }
    resolver.emplace(io->context);
    // Only a weak reference: a pending look-up cannot be cancelled and must not keep the socket.
    resolver->async_resolve(
        host, port,
        [weak = weak_from_this(), connect](beast::error_code ec, tcp::resolver::results_type results) {
            auto self = weak.lock();
            if (!self || self->state != WebSocketState::Connecting) return;
            if (ec) return self->Fail("could not resolve " + self->host + ": " + ec.message());
            connect(results);
        });
}

void WebSocket::Impl::Connected() {
    ws->next_layer().async_handshake(
        ssl::stream_base::client, [self = shared_from_this()](beast::error_code ec) {
            if (self->state != WebSocketState::Connecting) return;
            if (ec) return self->Fail("TLS handshake with " + self->host + " failed: " + self->TlsDetail(ec));
            self->Handshaken();
        });
}

std::string WebSocket::Impl::TlsDetail(const beast::error_code& ec) const {
    std::string text = ec.message();
    long verify = SSL_get_verify_result(ws->next_layer().native_handle());
    if (verify != X509_V_OK) text += " (" + std::string(X509_verify_cert_error_string(verify)) + ")";
    return text;
}

void WebSocket::Impl::Handshaken() {
    ws->set_option(websocket::stream_base::decorator([headers = headers](websocket::request_type& req) {
        for (auto& [name, value] : headers) req.set(name, value);
    }));
    // Read() holds messages to the cap itself. The stream's own cap would refuse a message at its
    // frame header, but its closing handshake then meets the rest of the message still arriving
    // and reports that instead, so the cause could not be told.
    messageLimit = std::min<std::uint64_t>(TransferLimits::Current().webSocketMessageBytes,
                                           std::numeric_limits<std::size_t>::max() - 1);
    ws->read_message_max(0);
    // Control frames (the peer's pongs above all) prove the connection alive as well as data does.
    ws->control_callback([weak = weak_from_this()](websocket::frame_type, beast::string_view) {
        if (auto self = weak.lock()) self->lastHeard = AppSeconds();
    });
    std::string hostHeader = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    if (port != "443") hostHeader += ":" + port;
    ws->async_handshake(hostHeader, target, [self = shared_from_this()](beast::error_code ec) {
        if (self->state != WebSocketState::Connecting) return;
        if (ec) return self->Fail("web-socket handshake with " + self->host + " failed: " + ec.message());
        self->state = WebSocketState::Open;
        self->lastHeard = self->lastPing = AppSeconds();
        self->RaiseEvent([](WebSocket& owner) { owner.OnOpen.Invoke(); });
        if (self->state == WebSocketState::Closed) return;  // closed from OnOpen
        self->Read();
        // OnOpen may have sent, and so started the first write itself.
        if (!self->outbox.empty() && !self->writing) self->Write();
    });
}

void WebSocket::Impl::Read() {
    // A message is read a little at a time so that its size is known as it grows: one byte past the
    // cap tells it is too big, and nothing more of it is read.
    const std::size_t room = static_cast<std::size_t>(messageLimit) + 1 - buffer.size();
    ws->async_read_some(buffer, room, [self = shared_from_this()](beast::error_code ec, std::size_t) {
        if (self->state == WebSocketState::Closed) return;
        if (ec == websocket::error::closed) {
            auto reason = self->ws->reason();
            std::uint16_t code = reason.code == websocket::close_code::none ? CLOSE_NO_STATUS : reason.code;
            self->state = WebSocketState::Closed;
            return self->RaiseClose(code, std::string(reason.reason.data(), reason.reason.size()));
        }
        if (ec) return self->Fail("connection to " + self->host + " lost: " + ec.message());
        self->lastHeard = AppSeconds();
        if (self->buffer.size() > self->messageLimit) return self->TooBig();
        if (!self->ws->is_message_done()) return self->Read();
        WebSocketMessage message;
        auto data = self->buffer.data();
        if (self->ws->got_text()) {
            message.kind = WebSocketMessage::Kind::Text;
            message.text = beast::buffers_to_string(data);
        } else {
            message.kind = WebSocketMessage::Kind::Binary;
            message.bytes.resize(asio::buffer_size(data));
            asio::buffer_copy(asio::buffer(message.bytes), data);
        }
        self->buffer.consume(self->buffer.size());
        self->RaiseEvent(
            [message = std::move(message)](WebSocket& owner) { owner.OnMessage.Invoke(message); });
        if (self->state == WebSocketState::Open || self->state == WebSocketState::Closing) self->Read();
    });
}

void WebSocket::Impl::Write() {
    const WebSocketMessage& next = outbox.front();
    const bool text = next.kind == WebSocketMessage::Kind::Text;
    writing = true;
    ws->text(text);
    auto buffer = text ? asio::buffer(next.text) : asio::buffer(next.bytes);
    ws->async_write(buffer, [self = shared_from_this()](beast::error_code ec, std::size_t) {
        self->writing = false;
        if (self->state == WebSocketState::Closed) return;
        self->outbox.pop_front();
        // A failed write also ends the pending read, which reports the loss.
        if (ec) return self->outbox.clear();
        if (!self->outbox.empty() && self->state == WebSocketState::Open) self->Write();
    });
}

void WebSocket::Impl::CheckTimers(double now) {
    if (state != WebSocketState::Open) return;
    if (silenceLimit > 0 && now - lastHeard >= silenceLimit) {
        return Fail("nothing heard for " + std::to_string(static_cast<int>(silenceLimit)) + " s");
    }
    if (pingInterval > 0 && !pinging && now - lastPing >= pingInterval) {
        // One ping at a time; the stream serialises it with a pending write or close.
        pinging = true;
        lastPing = now;
        ws->async_ping({}, [self = shared_from_this()](beast::error_code) {
            // A failed ping also ends the pending read, which reports the loss.
            self->pinging = false;
        });
    }
}

void WebSocket::Impl::Fail(const std::string& what) {
    if (state == WebSocketState::Closed) return;
    state = WebSocketState::Closed;
    Debug::LogError(Describe() + ": " + what);
    Abort();
    RaiseEvent([what](WebSocket& owner) { owner.OnError.Invoke(what); });
    RaiseClose(CLOSE_ABNORMAL, {});
}

void WebSocket::Impl::TooBig() {
    if (state == WebSocketState::Closed) return;
    state = WebSocketState::Closed;
    const std::string what = "a message larger than the " + std::to_string(messageLimit) +
                             "-byte limit (setting " + TransferLimits::SETTING +
                             ".webSocketMessageBytes) arrived; the connection is dropped";
    Debug::LogError(Describe() + ": " + what);
    // At once: a closing handshake would first have to read the rest of the message.
    Abort();
    buffer.consume(buffer.size());
    RaiseEvent([what](WebSocket& owner) { owner.OnError.Invoke(what); });
    RaiseClose(CLOSE_TOO_BIG, "message too big");
}

void WebSocket::Impl::RaiseClose(std::uint16_t code, const std::string& reason) {
    if (closeRaised) return;
    closeRaised = true;
    outbox.clear();
    RaiseEvent([code, reason](WebSocket& owner) { owner.OnClose.Invoke(code, reason); });
}

void WebSocket::Impl::Abort() {
    if (resolver) resolver->cancel();
    if (trustWait) trustWait->cancel();
    if (ws) {
        beast::error_code ec;
        beast::get_lowest_layer(*ws).socket().close(ec);
    }
}

WebSocket::WebSocket(std::string url) : m_impl(std::make_shared<Impl>()) {
    m_impl->owner = this;
    m_impl->url = std::move(url);
}

WebSocket::~WebSocket() {
    m_impl->owner = nullptr;
    m_impl->state = WebSocketState::Closed;
    m_impl->Abort();
    // With the application gone nobody polls: finish the aborted operations here.
    if (m_impl->io && !m_impl->io->polled) m_impl->io->Drain();
}

void WebSocket::SetHeader(std::string name, std::string value) {
    if (m_impl->started) {
        Debug::LogError(m_impl->Describe() + ": SetHeader after Connect is ignored (" + name + ")");
        return;
    }
    if (name.empty() || name.find_first_of(":\r\n ") != std::string::npos ||
        value.find_first_of("\r\n") != std::string::npos) {
        Debug::LogError(m_impl->Describe() + ": invalid header \"" + name + "\" ignored");
        return;
    }
    m_impl->headers.emplace_back(std::move(name), std::move(value));
}

void WebSocket::SetPingInterval(double seconds) {
    m_impl->pingInterval = seconds > 0 ? seconds : 0;
}

void WebSocket::SetCloseAfterSilence(double seconds) {
    m_impl->silenceLimit = seconds > 0 ? seconds : 0;
}

void WebSocket::Connect() {
    Impl& impl = *m_impl;
    if (impl.started) {
        Debug::LogError(impl.Describe() + ": Connect called twice; make a new WebSocket to reconnect");
        return;
    }
    if (!Application::Exists()) {
        Debug::LogError(impl.Describe() + ": no running Application to poll the connection");
        return;
    }
    impl.started = true;
    impl.io = Application::Current().Service<WebSocketPoller>().io;
    impl.io->live.push_back(m_impl);
    std::erase_if(impl.io->live, [](auto& w) { return w.expired(); });
    impl.state = WebSocketState::Connecting;
    std::string error;
    if (!impl.ParseUrl(error)) {
        // Reported from the next poll, like every other failure.
        asio::post(impl.io->context, [self = m_impl, error] { self->Fail("bad address: " + error); });
        return;
    }
    impl.Start();
}

void WebSocket::SendText(std::string text) {
    WebSocketMessage message;
    message.kind = WebSocketMessage::Kind::Text;
    message.text = std::move(text);
    Impl& impl = *m_impl;
    if (impl.state == WebSocketState::Closing || impl.state == WebSocketState::Closed) {
        Debug::LogError(impl.Describe() + ": SendText while not open; the frame is dropped");
        return;
    }
    impl.outbox.push_back(std::move(message));
    if (impl.state == WebSocketState::Open && !impl.writing) impl.Write();
}

void WebSocket::SendBinary(std::vector<std::uint8_t> bytes) {
    WebSocketMessage message;
    message.kind = WebSocketMessage::Kind::Binary;
    message.bytes = std::move(bytes);
    Impl& impl = *m_impl;
    if (impl.state == WebSocketState::Closing || impl.state == WebSocketState::Closed) {
        Debug::LogError(impl.Describe() + ": SendBinary while not open; the frame is dropped");
        return;
    }
    impl.outbox.push_back(std::move(message));
    if (impl.state == WebSocketState::Open && !impl.writing) impl.Write();
}

void WebSocket::Close(std::uint16_t code, std::string reason) {
    Impl& impl = *m_impl;
    // Codes a peer may send: 1000-1003, 1007-1014 and the registered and private ranges.
    const bool validCode =
        (code >= 1000 && code <= 1003) || (code >= 1007 && code <= 1014) || (code >= 3000 && code <= 4999);
    if (!validCode || reason.size() > 123) {
        Debug::LogError(impl.Describe() + ": Close refused: code " + std::to_string(code) +
                        (validCode ? "" : " may not be sent") +
                        (reason.size() > 123 ? ", reason over 123 bytes" : ""));
        return;
    }
    switch (impl.state) {
        case WebSocketState::Closing:
        case WebSocketState::Closed:
            return;
        case WebSocketState::Connecting:
            impl.state = WebSocketState::Closed;
            impl.Abort();
            asio::post(impl.io->context, [self = m_impl] {
                self->RaiseClose(CLOSE_ABNORMAL, "closed before the connection opened");
            });
            return;
        case WebSocketState::Open:
            impl.state = WebSocketState::Closing;
            impl.ws->async_close(
                websocket::close_reason(static_cast<websocket::close_code>(code), reason),
                [self = m_impl](beast::error_code ec) {
                    if (self->state == WebSocketState::Closed) return;
                    if (ec) return self->Fail("closing failed: " + ec.message());
                    auto r = self->ws->reason();
                    self->state = WebSocketState::Closed;
                    std::uint16_t answered = r.code == websocket::close_code::none ? CLOSE_NO_STATUS : r.code;
                    self->RaiseClose(answered, std::string(r.reason.data(), r.reason.size()));
                });
            return;
    }
}

WebSocketState WebSocket::State() const {
    return m_impl->state;
}

const std::string& WebSocket::Url() const {
    return m_impl->url;
}

}  // namespace Engine
