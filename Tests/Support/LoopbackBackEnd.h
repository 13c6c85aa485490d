#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "BackEnd/Core/ServerCore.h"

namespace Tests {

class FrameRunner;

using HeaderList = BackEnd::HeaderList;
using BackEnd::FindHeader;

// A request as the server read it, and the reply a route gives (the back end's own types).
using LoopbackRequest = BackEnd::HttpRequest;
using LoopbackReply = BackEnd::HttpReply;

// Runs on the back end's server thread: keep it quick and touch shared test state only under a lock.
using LoopbackHandler = std::function<LoopbackReply(const LoopbackRequest&)>;

// What goes wrong with a reply.
struct LoopbackFault {
    enum class Kind {
        Hold,       // kept until Release(): client time-outs run on the manual clock
        Delay,      // sent after `value` real milliseconds
        Drop,       // the connection is reset, no reply
        Status,     // the status `value` (500, 599) with a JSON error body
        Malformed,  // the body replaced by text that is not JSON
        Truncated,  // the first half of the body, with a matching Content-Length
        CutShort,   // the full Content-Length announced, half the body sent, then the connection closed
    };
    Kind kind = Kind::Drop;
    int value = 0;

    static LoopbackFault Hold() { return {Kind::Hold}; }
    static LoopbackFault Delay(int milliseconds) { return {Kind::Delay, milliseconds}; }
    static LoopbackFault Drop() { return {Kind::Drop}; }
    static LoopbackFault Status(int status) { return {Kind::Status, status}; }
    static LoopbackFault Malformed() { return {Kind::Malformed}; }
    static LoopbackFault Truncated() { return {Kind::Truncated}; }
    static LoopbackFault CutShort() { return {Kind::CutShort}; }
};

// What a signed route expects; see ExpectSignature.
struct LoopbackCredentials {
    std::string accessKeyId;
    std::string secret;
    std::string sessionToken;
    std::string region = "eu-west-1";
    std::string service = "execute-api";
};

using LoopbackFrame = BackEnd::SocketFrame;

// One web-socket connection as the server saw it.
struct LoopbackSocket {
    int id = 0;
    std::string target;
    std::string path;
    std::string query;
    HeaderList handshakeHeaders;  // in arrival order
    std::vector<LoopbackFrame> received;
    bool open = false;            // the upgrade completed and the connection has not ended
    bool ended = false;           // the connection is over, however it ended
    bool closedByClient = false;  // the client sent a close frame
    int clientCloseCode = 0;
    std::string clientCloseReason;
    int pingsReceived = 0;  // ping control frames from the client (each answered with a pong)
};

// Answers to a frame a client sent (for example "pong" to "ping"); runs on the server thread.
using LoopbackSocketReplier =
    std::function<std::vector<LoopbackFrame>(int socketId, const LoopbackFrame& received)>;

// The stand-in for the operator's servers: scripted routes and faults on the back end's HTTPS and WSS
// server core (127.0.0.1, a server thread of its own). Every method may be called from any thread; handlers
// and repliers run on the server thread. Path patterns are exact, "*" for all, or end in "*" for a prefix.
class LoopbackBackEnd {
public:
    struct Options {
        std::uint16_t httpsPort = 0;  // 0: an ephemeral port
        std::uint16_t wssPort = 0;
        bool unknownAuthority = false;  // present a certificate of an authority nothing trusts
        bool wrongHostName = false;     // present a trusted certificate for another host name
    };

    LoopbackBackEnd();
    explicit LoopbackBackEnd(Options options);
    ~LoopbackBackEnd();
    LoopbackBackEnd(const LoopbackBackEnd&) = delete;
    LoopbackBackEnd& operator=(const LoopbackBackEnd&) = delete;

    std::string BaseUrl() const;  // "https://127.0.0.1:PORT/"
    std::string WsUrl() const;    // "wss://127.0.0.1:PORT/"
    std::string CaFile() const;   // the authority to add to Engine::TlsSettings
    std::uint16_t HttpsPort() const;
    std::uint16_t WssPort() const;
    // Closes the ports and every connection; what was recorded stays readable.
    void Stop();

    // The most specific route answers: an exact path before a prefix, a longer prefix before a
    // shorter one, a later registration of the same method and pattern replaces the earlier one.
    // Method "*" matches every method. Unknown routes answer 404 with a JSON error.
    void Route(std::string method, std::string pattern, LoopbackHandler handler);
    void RouteJson(std::string method, std::string pattern, int status, std::string body);
    // A content-network file: plain GET, never signature-checked.
    void ServeFile(std::string path, std::string bytes, std::string contentType);
    // Requests matching the pattern must carry a valid signature for these credentials, or get 403
    // with {"message": "..."}.
    void ExpectSignature(std::string pattern, LoopbackCredentials credentials);

    std::vector<LoopbackRequest> Requests() const;
    std::size_t RequestCount() const;
    // Blocks the calling thread; use StepUntilIo while a client on the frame loop has to progress.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;
    void ClearRequests();

    // The fault applies to the next `count` requests whose path matches (count < 0: to every one);
    // faults added earlier are used first.
    void Fault(LoopbackFault fault, std::string pattern = "*", int count = 1);
    void ClearFaults();
    std::size_t HeldCount() const;
    bool WaitForHeld(std::size_t count, std::chrono::milliseconds timeout) const;
    // Sends every held reply.
    void Release();

    // Upgrades on matching paths are accepted; others get 404. The replier answers on every
    // connection the pattern accepts, until SetReplier changes it for one of them.
    void AcceptSockets(std::string pattern, LoopbackSocketReplier replier = {});
    void SetReplier(int socketId, LoopbackSocketReplier replier);
    std::vector<LoopbackSocket> Sockets() const;
    LoopbackSocket Socket(int id) const;  // an empty record (id 0) for an unknown id
    std::size_t SocketCount() const;
    // Waits until `count` sockets are open at once.
    bool WaitForSockets(std::size_t count, std::chrono::milliseconds timeout) const;
    bool WaitForFrames(int socketId, std::size_t count, std::chrono::milliseconds timeout) const;
    bool WaitForSocketClosed(int socketId, std::chrono::milliseconds timeout) const;
    void SendText(int socketId, std::string text);
    void SendBinary(int socketId, std::string bytes);
    // A close frame with this code and reason.
    void CloseSocket(int socketId, std::uint16_t code, std::string reason);
    // An abrupt end: the TCP connection is reset without a close frame.
    void DropSocket(int socketId);
    // Bytes written as they are under the web-socket framing, in order with the frames: for
    // malformed-frame cases.
    void SendRaw(int socketId, std::string bytes);

    // What the server noticed that a test cannot see in a reply (failed handshakes, bad frames).
    std::vector<std::string> Notes() const;

    struct State;

private:
    std::shared_ptr<State> m_state;
};

// Steps frames until the condition holds, for at most `budget` of real time, while the client's
// sockets do real I/O. Frames advance the manual clock by `dt`; the default 0 keeps the time a test
// controls still while it waits on the network.
bool StepUntilIo(FrameRunner& runner, const std::function<bool()>& condition,
                 std::chrono::milliseconds budget = std::chrono::seconds(10), double dt = 0);
// As StepUntilIo, but the clock stands still while a request is in flight: on a loaded machine
// the frames would otherwise run a request past its time-out before the back end answers it.
bool StepUntilIoAnswered(FrameRunner& runner, const std::function<bool()>& condition,
                         std::chrono::milliseconds budget, double dt);

}  // namespace Tests
