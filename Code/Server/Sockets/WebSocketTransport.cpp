#include "Code/Server/Sockets/WebSocketTransport.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "Code/Core/Log.h"
#include "Code/Server/Sockets/MessageFactory.h"
#include "Code/Server/Sockets/SocketManager.h"
#include "Engine/Net/WebSocket.h"

namespace VEDErire {

namespace {

constexpr const char* ENGINE_IO_VERSION = "4";

// Frames carry tokens: logs name the kind and the size only.
std::string Describe(std::string_view kind, std::size_t bytes) {
    return std::string(kind) + " (" + std::to_string(bytes) + " bytes)";
}

}  // namespace

WebSocketTransport::WebSocketTransport(SocketManager& manager) : m_manager(manager) {}

WebSocketTransport::~WebSocketTransport() = default;

std::string WebSocketTransport::BuildAddress(const std::string& uri, const SocketOptions& options) {
    std::string_view rest = uri;
    std::string scheme;
    if (auto sep = rest.find("://"); sep != std::string_view::npos) {
        scheme = std::string(rest.substr(0, sep));
        std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        rest.remove_prefix(sep + 3);
    }
    rest = rest.substr(0, rest.find_first_of("?#"));
    const bool secure = scheme == "wss" || scheme == "https";
    return std::string(secure ? "wss://" : "ws://") + std::string(rest) + "?EIO=" + ENGINE_IO_VERSION +
           "&transport=websocket" + options.BuildQueryParams();
}

void WebSocketTransport::Open() {
    if (m_state != TransportStates::Closed) return;
    auto socket = std::make_unique<Engine::WebSocket>(BuildAddress(m_manager.Uri(), m_manager.Options));
    for (const auto& [name, value] : m_manager.Headers()) socket->SetHeader(name, value);
    socket->SetPingInterval(PING_FREQUENCY_MS / 1000.0);
    socket->SetCloseAfterSilence(CLOSE_AFTER_SILENCE_MS / 1000.0);
    Engine::WebSocket* raw = socket.get();
    raw->OnOpen.Add([this, raw] { OnOpen(raw); });
    raw->OnMessage.Add([this, raw](const Engine::WebSocketMessage& frame) { OnMessage(raw, frame); });
    raw->OnError.Add([this, raw](const std::string& reason) { OnError(raw, reason); });
    raw->OnClose.Add([this, raw](std::uint16_t, const std::string&) { OnClosed(raw); });
    m_implementation = std::move(socket);
    m_state = TransportStates::Connecting;
    raw->Connect();
}

void WebSocketTransport::Close() {
    m_state = TransportStates::Closed;
    if (!m_implementation) {
        Log::Show("[Sockets WebSocketTransport] Close - WebSocket Implementation already null!",
                  Log::LogType::WARNING);
        return;
    }
    const auto state = m_implementation->State();
    if (state == Engine::WebSocketState::Open || state == Engine::WebSocketState::Connecting)
        m_implementation->Close();
    // Old ones whose closing handshake is over can go; the one just closed stays until its own is.
    std::erase_if(m_released, [](const auto& ws) { return ws->State() == Engine::WebSocketState::Closed; });
    m_released.push_back(std::move(m_implementation));
}

bool WebSocketTransport::IsResponseClosed() const {
    return !m_implementation || m_implementation->State() == Engine::WebSocketState::Closed ||
           m_implementation->State() == Engine::WebSocketState::Closing;
}

bool WebSocketTransport::Finished() const {
    return m_state == TransportStates::Closed && !m_implementation &&
           std::all_of(m_released.begin(), m_released.end(),
                       [](const auto& ws) { return ws->State() == Engine::WebSocketState::Closed; });
}

void WebSocketTransport::Send(const IMessage& message) {
    if (m_state == TransportStates::Closed || m_state == TransportStates::Paused || !m_implementation) {
        Log::Show("[Sockets WebSocketTransport] Send: dropped while the transport is closed",
                  Log::LogType::WARNING);
        return;
    }
    try {
        std::string json = message.ToJson();
        const MessageType type = message.GetMessageType();
        if (type != MessageType::ping)
            Log::Show("[Sockets WebSocketTransport] Send: " +
                      Describe(type == MessageType::replay ? "IMAGES" : MessageTypeName(type), json.size()));
        m_implementation->SendText(std::move(json));
    } catch (const std::exception& ex) {
        m_manager.EmitError(std::string("Send failed: ") + ex.what());
    }
}

void WebSocketTransport::OnOpen(Engine::WebSocket* sender) {
    if (sender != m_implementation.get()) return;
    // A handler of the manager may let it go; it lives until this one returns.
    auto keep = m_manager.weak_from_this().lock();
    Log::Show("[Sockets WebSocketTransport] OnOpen");
    m_state = TransportStates::Opening;
    // The first frame of every connection; its pong proves the connection.
    Ping ping;
    m_manager.SendMessage(ping);
}

void WebSocketTransport::OnMessage(Engine::WebSocket* sender, const Engine::WebSocketMessage& frame) {
    if (sender != m_implementation.get()) return;
    // A handler of the manager may let it go; it lives until this one returns.
    auto keep = m_manager.weak_from_this().lock();
    if (frame.kind == Engine::WebSocketMessage::Kind::Binary) {
        Log::Show("[Sockets WebSocketTransport] OnBinary");
        return;
    }
    OnText(frame.text);
}

std::unique_ptr<IMessage> WebSocketTransport::ParseFrame(const std::string& text) {
    Message base;
    std::string error;
    if (!Engine::Json::FromJsonOverwrite(text, base, &error)) {
        // The reader's error names the kind and the offset only, never the frame's text.
        Log::Show("[Sockets WebSocketTransport] OnMessage: " + error, Log::LogType::ERROR);
        Log::Show("[Sockets WebSocketTransport] OnMessage(Message): " + Describe("unreadable", text.size()),
                  Log::LogType::ERROR);
        return nullptr;
    }
    const MessageType type = base.GetMessageType();
    if (type != MessageType::pong)
        Log::Show("[Sockets WebSocketTransport] OnMessage: " + Describe(MessageTypeName(type), text.size()));
    std::unique_ptr<IMessage> record = MessageFactory::CreateFromJson(type, text);
    if (!record)
        Log::Show("[Sockets WebSocketTransport] OnMessage- It was not possible parse message: " +
                      Describe(MessageTypeName(type), text.size()),
                  Log::LogType::ERROR);
    return record;
}

void WebSocketTransport::OnText(const std::string& text) {
    std::unique_ptr<IMessage> record = ParseFrame(text);
    if (!record) return;
    const MessageType type = record->GetMessageType();
    if (type == MessageType::pong && m_state == TransportStates::Opening) {
        m_state = TransportStates::Open;
        m_manager.OnTransportConnected(*this);
        // The manager may have closed this transport from a connect handler.
        if (m_state == TransportStates::Closed) return;
    }
    m_manager.OnPacket(*record);
}

void WebSocketTransport::OnError(Engine::WebSocket* sender, const std::string& reason) {
    if (sender != m_implementation.get()) return;
    // A handler of the manager may let it go; it lives until this one returns.
    auto keep = m_manager.weak_from_this().lock();
    // Recovery is the heartbeat's: the opening or the pong time-out reconnects.
    Log::Show("[Sockets WebSocketTransport] OnError: Request Finished with Error! : " + reason);
}

void WebSocketTransport::OnClosed(Engine::WebSocket* sender) {
    if (sender != m_implementation.get()) return;
    // A handler of the manager may let it go; it lives until this one returns.
    auto keep = m_manager.weak_from_this().lock();
    Log::Show("[Sockets WebSocketTransport] OnClosed ");
    Close();
}

}  // namespace VEDErire
