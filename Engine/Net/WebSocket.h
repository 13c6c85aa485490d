#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"

namespace Engine {

enum class WebSocketState { Connecting, Open, Closing, Closed };

struct WebSocketMessage {
    enum class Kind { Text, Binary };
    Kind kind = Kind::Text;
    std::string text;                 // for Text
    std::vector<std::uint8_t> bytes;  // for Binary
};

// A secure web-socket client ("wss://host:port/path?query"). All I/O runs on the main thread, polled
// at the start of each frame by the running Application; handshakes and writes also move on while
// the app's loop waits between frames. Nothing here blocks the frame, and every event is raised at
// the start of a frame. The certificate chain and the host name are always verified, against the
// system store plus TlsSettings' extra authorities. Reconnecting, pings and time-outs are the
// caller's job.
class WebSocket {
public:
    static constexpr std::uint16_t CLOSE_NORMAL = 1000;
    static constexpr std::uint16_t CLOSE_NO_STATUS = 1005;
    static constexpr std::uint16_t CLOSE_ABNORMAL = 1006;
    static constexpr std::uint16_t CLOSE_TOO_BIG = 1009;

    explicit WebSocket(std::string url);
    // Ends the connection at once, without raising any event.
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    // An extra handshake header; headers go out in the order set. Only before Connect.
    void SetHeader(std::string name, std::string value);
    // A ping frame every `seconds` of the app clock while open; 0 (the default) sends none.
    void SetPingInterval(double seconds);
    // The connection counts as lost (OnError, then OnClose(CLOSE_ABNORMAL)) when nothing, not even a
    // pong, has arrived for `seconds` of the app clock while open; 0 (the default) waits forever.
    void SetCloseAfterSilence(double seconds);
    // Starts connecting; once per object. Failures arrive as OnError then OnClose(CLOSE_ABNORMAL).
    void Connect();
    // Queued and sent in order; frames sent while connecting go out once open.
    void SendText(std::string text);
    void SendBinary(std::vector<std::uint8_t> bytes);
    // Starts the closing handshake; OnClose follows with the code the server answers. Closing while
    // still connecting abandons the attempt with OnClose(CLOSE_ABNORMAL).
    void Close(std::uint16_t code = CLOSE_NORMAL, std::string reason = {});

    WebSocketState State() const;
    const std::string& Url() const;

    // Sockets of the running app still connecting, for tests that let time pass only while
    // nothing waits on the network (the first connect may wait for the trust store to load).
    static std::size_t ConnectingCount();

    Event<> OnOpen;
    Event<const WebSocketMessage&> OnMessage;
    Event<const std::string&> OnError;
    // Raised once per connection: the server's code and reason, CLOSE_ABNORMAL when it was lost, or
    // CLOSE_TOO_BIG (after OnError) when a message grew past TransferLimits' cap: the client drops
    // the connection at once rather than read the rest of the message.
    Event<std::uint16_t, const std::string&> OnClose;

    struct Impl;

private:
    std::shared_ptr<Impl> m_impl;
};

}  // namespace Engine
