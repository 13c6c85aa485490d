#include "Tests/Support/LoopbackBackEnd.h"

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "Engine/Net/SigV4Signer.h"
#include "Engine/Net/WebRequest.h"
#include "Engine/Net/WebSocket.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/TestCertificates.h"

namespace Tests {

namespace {

LoopbackReply JsonError(int status, std::string_view message) {
    return LoopbackReply::JsonError(status, message);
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

}  // namespace

struct LoopbackBackEnd::State {
    struct RouteEntry {
        std::string method;
        std::string pattern;
        LoopbackHandler handler;
        // Set for routes made by ServeFile, which are answered without a signature check.
        bool file = false;
    };
    struct FaultEntry {
        LoopbackFault fault;
        std::string pattern;
        // Matching requests still to be hit. The entry is erased when this counts down to 0; a
        // negative value is never counted down.
        int remaining;
    };
    struct SignatureEntry {
        std::string pattern;
        LoopbackCredentials credentials;
    };
    struct SocketEntry {
        LoopbackSocket info;
        LoopbackSocketReplier replier;
    };

    // Set before the server core is created and not changed afterwards, so it is read without the
    // mutex.
    std::string caFile;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    bool stopped = false;
    std::vector<RouteEntry> routes;
    std::vector<FaultEntry> faults;
    std::vector<SignatureEntry> signatures;
    std::vector<LoopbackRequest> requests;
    // Finished replies waiting for Release, each with the slot it will go out through.
    std::vector<std::pair<BackEnd::ReplySlot, LoopbackReply>> held;
    std::vector<std::pair<std::string, LoopbackSocketReplier>> socketPatterns;
    // Entries stay after a socket ends, so a test can still read its frames and close code.
    std::map<int, SocketEntry> sockets;
    std::vector<std::string> notes;
    // Last, so that it stops first: its server thread calls into everything above.
    std::unique_ptr<BackEnd::ServerCore> core;

    // The lock is released before notifying, so a woken waiter can take the mutex at once.
    void Note(std::string text) {
        {
            std::lock_guard lock(mutex);
            notes.push_back(std::move(text));
        }
        changed.notify_all();
    }
    // The predicate runs with the mutex held, so it must read the fields directly; calling a
    // method that locks would deadlock. On timeout the result is the predicate's last value.
    template <class Pred>
    bool WaitFor(std::chrono::milliseconds timeout, Pred pred) const {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, timeout, pred);
    }
    // Runs f under the mutex, so f must not lock it again. An id not seen before gets a new entry.
    template <class F>
    void UpdateSocket(int id, F f) {
        {
            std::lock_guard lock(mutex);
            f(sockets[id]);
        }
        changed.notify_all();
    }

    void Handle(LoopbackRequest request, const BackEnd::ReplySlot& slot);
    LoopbackReply Answer(const LoopbackRequest& request);
    bool AcceptSocket(int id, const LoopbackRequest& handshake);
    void Received(int id, const LoopbackFrame& frame);
};

// Chooses the route and credentials under the mutex, but copies them out so that the signature
// check and the handler run without it. The signature is checked first, so a badly signed request
// to an unknown path gets 403 rather than 404.
LoopbackReply LoopbackBackEnd::State::Answer(const LoopbackRequest& request) {
    LoopbackHandler handler;
    bool file = false;
    std::optional<LoopbackCredentials> credentials;
    {
        std::lock_guard lock(mutex);
        std::size_t best = 0;
        bool found = false;
        for (auto& route : routes) {
            // The method only filters and adds nothing to the score: a "*" route registered after
            // a GET route with the same pattern wins for GET too.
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
        // Decided by the winning route, so a served file needs no signature even when its path
        // falls under a signed pattern.
        if (!file) {
            std::size_t bestSig = 0;
            for (auto& sig : signatures) {
                if (!Matches(sig.pattern, request.path)) continue;
                std::size_t s = Specificity(sig.pattern);
                // Ties go to the later entry here too, so expecting a signature again for the same
                // pattern overrides the earlier credentials.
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
            // Noted as well as sent, so a test can read the reason even if the app hides the
            // response body.
            Note("signature refused for " + request.method + " " + request.target + ": " + check.reason);
            return JsonError(403, check.reason);
        }
    }
    // Empty when no route matched.
    if (!handler) return JsonError(404, "no route for " + request.method + " " + request.path);
    // An exception leaving the handler would unwind into the server core, so it becomes a note and
    // a 500 reply.
    try {
        return handler(request);
    } catch (const std::exception& e) {
        Note("handler for " + request.path + " threw: " + e.what());
        return JsonError(500, std::string("handler threw: ") + e.what());
    }
}

// Records the request before anything else, so even a dropped one counts in Requests and wakes
// WaitForRequests.
void LoopbackBackEnd::State::Handle(LoopbackRequest request, const BackEnd::ReplySlot& slot) {
    std::optional<LoopbackFault> fault;
    {
        std::lock_guard lock(mutex);
        requests.push_back(request);
        // The first matching fault in the order they were added is used, however specific its
        // pattern, and at most one applies to a request.
        for (auto it = faults.begin(); it != faults.end(); ++it) {
            if (!Matches(it->pattern, request.path)) continue;
            fault = it->fault;
            // With a count of 2, the first match leaves 1 and the second erases the entry. The
            // fault has been copied by then, and the loop must end here because erasing
            // invalidates the iterator.
            if (it->remaining > 0 && --it->remaining == 0) faults.erase(it);
            break;
        }
    }
    changed.notify_all();

    // Leaves before Answer, so the route's handler does not run. The other kinds, Status included,
    // run it first and its side effects take place.
    if (fault && fault->kind == LoopbackFault::Kind::Drop) return slot.Drop();
    LoopbackReply reply = Answer(request);
    if (!fault) return slot.Send(std::move(reply));

    switch (fault->kind) {
        case LoopbackFault::Kind::Drop:
            break;
        case LoopbackFault::Kind::Status:
            slot.Send(JsonError(fault->value, "injected failure " + std::to_string(fault->value)));
            break;
        case LoopbackFault::Kind::Malformed:
            reply.body = "<html>this is not json";
            slot.Send(std::move(reply));
            break;
        case LoopbackFault::Kind::Truncated:
            // Keeps the first half, rounded down: a body of 101 bytes is cut to 50.
            reply.body.resize(reply.body.size() / 2);
            slot.Send(std::move(reply));
            break;
        case LoopbackFault::Kind::CutShort:
            slot.SendCutShort(std::move(reply));
            break;
        case LoopbackFault::Kind::Delay:
            // The fault's value is a delay in milliseconds here, where for Status it is the HTTP
            // status.
            slot.SendAfter(std::move(reply), std::chrono::milliseconds(fault->value));
            break;
        // The reply is already worked out, so changing the route before Release does not alter it.
        case LoopbackFault::Kind::Hold: {
            {
                std::lock_guard lock(mutex);
                held.emplace_back(slot, std::move(reply));
            }
            changed.notify_all();
            break;
        }
    }
}

bool LoopbackBackEnd::State::AcceptSocket(int id, const LoopbackRequest& request) {
    std::optional<LoopbackSocketReplier> replier;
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
        // A refused handshake leaves no entry, so it does not show in Sockets or SocketCount.
        if (!replier) return false;
        // The entry exists from here on but is not marked open until the opened callback runs,
        // which is what WaitForSockets counts.
        auto& entry = sockets[id];
        entry.info.id = id;
        entry.info.target = request.target;
        entry.info.path = request.path;
        entry.info.query = request.query;
        entry.info.handshakeHeaders = request.headers;
        entry.replier = *replier;
    }
    changed.notify_all();
    return true;
}

// Stores the frame, then calls a copy of the replier without the mutex and sends its answers in
// order. Waiters are woken before that, so WaitForFrames can return while the answers are still to
// be sent.
void LoopbackBackEnd::State::Received(int id, const LoopbackFrame& frame) {
    LoopbackSocketReplier replier;
    {
        std::lock_guard lock(mutex);
        auto& entry = sockets[id];
        entry.info.received.push_back(frame);
        replier = entry.replier;
    }
    changed.notify_all();
    if (!replier) return;
    for (auto& reply : replier(id, frame)) {
        if (reply.binary)
            core->SendBinary(id, std::move(reply.data));
        else
            core->SendText(id, std::move(reply.data));
    }
}

LoopbackBackEnd::LoopbackBackEnd() : LoopbackBackEnd(Options{}) {}

LoopbackBackEnd::LoopbackBackEnd(Options options) : m_state(std::make_shared<State>()) {
    State& s = *m_state;
    // If both options are set, the unknown authority wins.
    const CertificateSet& served = options.unknownAuthority ? TestCertificates::Unknown()
                                   : options.wrongHostName  ? TestCertificates::WrongName()
                                                            : TestCertificates::Trusted();
    // The trusted authority's file is handed out whichever certificate is served, so a client that
    // verifies against it refuses the connection in the other two cases.
    s.caFile = TestCertificates::Trusted().caFile;

    BackEnd::ServerCore::Options core;
    core.httpsPort = options.httpsPort;
    core.wssPort = options.wssPort;
    core.certificateChainPem = served.serverCertificatePem;
    core.privateKeyPem = served.serverKeyPem;
    BackEnd::SocketHandlers sockets;
    // These callbacks hold State by plain reference. That works because State owns the core and
    // destroys it before its other members.
    sockets.accept = [&s](int id, const LoopbackRequest& handshake) { return s.AcceptSocket(id, handshake); };
    sockets.opened = [&s](int id) { s.UpdateSocket(id, [](State::SocketEntry& e) { e.info.open = true; }); };
    sockets.received = [&s](int id, const LoopbackFrame& frame) { s.Received(id, frame); };
    sockets.pinged = [&s](int id) {
        s.UpdateSocket(id, [](State::SocketEntry& e) { e.info.pingsReceived++; });
    };
    sockets.closed = [&s](int id, bool byClient, int code, const std::string& reason) {
        s.UpdateSocket(id, [&](State::SocketEntry& e) {
            e.info.open = false;
            e.info.ended = true;
            e.info.closedByClient = byClient;
            // The code and reason are kept only when the client closed; otherwise those fields
            // stay as they were.
            if (byClient) {
                e.info.clientCloseCode = code;
                e.info.clientCloseReason = reason;
            }
        });
    };
    // A port already taken is a broken test set-up; it throws from here.
    s.core = std::make_unique<BackEnd::ServerCore>(
        core, [&s](LoopbackRequest request, BackEnd::ReplySlot slot) { s.Handle(std::move(request), slot); },
        std::move(sockets), [&s](std::string note) { s.Note(std::move(note)); });
}

LoopbackBackEnd::~LoopbackBackEnd() {
    Stop();
}

// Runs its work once; later calls, such as the destructor's after an explicit Stop, return early.
void LoopbackBackEnd::Stop() {
    State& s = *m_state;
    {
        std::lock_guard lock(s.mutex);
        if (s.stopped) return;
        s.stopped = true;
    }
    // Called without the mutex, because server callbacks still running need it to finish.
    s.core->Stop();
    std::vector<std::pair<BackEnd::ReplySlot, LoopbackReply>> held;
    {
        std::lock_guard lock(s.mutex);
        // Replies never released are discarded, not sent. They are swapped out so that their slots
        // are destroyed after the mutex is released.
        held.swap(s.held);
        // Marks every socket as ended, so a test waiting in WaitForSocketClosed wakes up.
        for (auto& [id, entry] : s.sockets) {
            entry.info.open = false;
            entry.info.ended = true;
        }
    }
    s.changed.notify_all();
}

std::string LoopbackBackEnd::BaseUrl() const {
    return "https://127.0.0.1:" + std::to_string(HttpsPort()) + "/";
}
std::string LoopbackBackEnd::WsUrl() const {
    return "wss://127.0.0.1:" + std::to_string(WssPort()) + "/";
}
std::string LoopbackBackEnd::CaFile() const {
    return m_state->caFile;
}
std::uint16_t LoopbackBackEnd::HttpsPort() const {
    return m_state->core->HttpsPort();
}
std::uint16_t LoopbackBackEnd::WssPort() const {
    return m_state->core->WssPort();
}

void LoopbackBackEnd::Route(std::string method, std::string pattern, LoopbackHandler handler) {
    std::lock_guard lock(m_state->mutex);
    auto& routes = m_state->routes;
    // Registering the same method and pattern again replaces the old route and moves it to the
    // end, where it wins ties. This must come before the moves below, as the comparison reads both
    // strings.
    std::erase_if(routes, [&](auto& r) { return r.method == method && r.pattern == pattern; });
    routes.push_back({std::move(method), std::move(pattern), std::move(handler), false});
}

void LoopbackBackEnd::RouteJson(std::string method, std::string pattern, int status, std::string body) {
    Route(std::move(method), std::move(pattern), [status, body = std::move(body)](const LoopbackRequest&) {
        return LoopbackReply::Json(status, body);
    });
}

// Also replaces a GET route that Route registered under the same path. A path ending in a star
// serves the same bytes for the whole prefix.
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

// Counts requests since the last ClearRequests, including those that arrived before this call.
bool LoopbackBackEnd::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    return m_state->WaitFor(timeout, [&] { return m_state->requests.size() >= count; });
}

void LoopbackBackEnd::ClearRequests() {
    std::lock_guard lock(m_state->mutex);
    m_state->requests.clear();
}

void LoopbackBackEnd::Fault(LoopbackFault fault, std::string pattern, int count) {
    // A stored 0 would never be counted down and the fault would stay for good, so it is turned
    // away here. A negative count has that lasting effect until ClearFaults.
    if (count == 0) return;
    std::lock_guard lock(m_state->mutex);
    m_state->faults.push_back({fault, std::move(pattern), count});
}

// Replies already held by a Hold fault stay held until Release.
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

// Sends in the order the replies were held, with the mutex released. One that is held after the
// swap waits for the next Release.
void LoopbackBackEnd::Release() {
    std::vector<std::pair<BackEnd::ReplySlot, LoopbackReply>> held;
    {
        std::lock_guard lock(m_state->mutex);
        held.swap(m_state->held);
    }
    for (auto& [slot, reply] : held) slot.Send(std::move(reply));
}

// Affects new handshakes only: a socket keeps the replier it was accepted with until SetReplier
// changes it.
void LoopbackBackEnd::AcceptSockets(std::string pattern, LoopbackSocketReplier replier) {
    std::lock_guard lock(m_state->mutex);
    auto& patterns = m_state->socketPatterns;
    std::erase_if(patterns, [&](auto& p) { return p.first == pattern; });
    patterns.emplace_back(std::move(pattern), std::move(replier));
}

// Returns copies in ascending id order, ended sockets included.
std::vector<LoopbackSocket> LoopbackBackEnd::Sockets() const {
    std::lock_guard lock(m_state->mutex);
    std::vector<LoopbackSocket> out;
    for (auto& [id, entry] : m_state->sockets) out.push_back(entry.info);
    return out;
}

// An unknown id gives a default-constructed LoopbackSocket.
LoopbackSocket LoopbackBackEnd::Socket(int id) const {
    std::lock_guard lock(m_state->mutex);
    auto it = m_state->sockets.find(id);
    return it == m_state->sockets.end() ? LoopbackSocket{} : it->second.info;
}

// Counts ended sockets too, unlike WaitForSockets, which counts the open ones.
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

// The count is the total received on the socket so far, not frames arriving after the call. An id
// not yet known is waited for.
bool LoopbackBackEnd::WaitForFrames(int id, std::size_t count, std::chrono::milliseconds timeout) const {
    return m_state->WaitFor(timeout, [&] {
        auto it = m_state->sockets.find(id);
        return it != m_state->sockets.end() && it->second.info.received.size() >= count;
    });
}

// Returns at once for a socket that has already ended, whichever side ended it.
bool LoopbackBackEnd::WaitForSocketClosed(int id, std::chrono::milliseconds timeout) const {
    return m_state->WaitFor(timeout, [&] {
        auto it = m_state->sockets.find(id);
        return it != m_state->sockets.end() && it->second.info.ended;
    });
}

void LoopbackBackEnd::SendText(int id, std::string text) {
    m_state->core->SendText(id, std::move(text));
}

void LoopbackBackEnd::SendBinary(int id, std::string bytes) {
    m_state->core->SendBinary(id, std::move(bytes));
}

void LoopbackBackEnd::CloseSocket(int id, std::uint16_t code, std::string reason) {
    m_state->core->CloseSocket(id, code, std::move(reason));
}

void LoopbackBackEnd::SetReplier(int id, LoopbackSocketReplier replier) {
    // In order with the frames the server thread handles.
    std::shared_ptr<State> state = m_state;
    state->core->Post([state, id, replier = std::move(replier)]() mutable {
        std::lock_guard lock(state->mutex);
        auto it = state->sockets.find(id);
        // An id that was never accepted is ignored; looking it up with find avoids creating an
        // entry for it.
        if (it != state->sockets.end()) it->second.replier = std::move(replier);
    });
}

void LoopbackBackEnd::SendRaw(int id, std::string bytes) {
    m_state->core->SendRaw(id, std::move(bytes));
}

void LoopbackBackEnd::DropSocket(int id) {
    m_state->core->DropSocket(id);
}

std::vector<std::string> LoopbackBackEnd::Notes() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->notes;
}

// The budget is real time, while dt moves only the app's manual clock, so a long wait also ages
// the app's timers by one dt per frame.
bool StepUntilIo(FrameRunner& runner, const std::function<bool()>& condition,
                 std::chrono::milliseconds budget, double dt) {
    const auto end = std::chrono::steady_clock::now() + budget;
    while (!condition()) {
        // Asked once more at the deadline, in case the condition came true since the loop's check.
        if (std::chrono::steady_clock::now() >= end) return condition();
        runner.Step(dt);
        // Let the server thread and the kernel move the bytes; nothing waits for time to pass.
        std::this_thread::yield();
    }
    return true;
}

// Like StepUntilIo, but the app's clock stands still while a request is in flight or a socket is
// connecting, so slow I/O cannot run out the app's own timeouts. With dt at 1/60, 600 frames of
// waiting would otherwise pass as 10 seconds.
bool StepUntilIoAnswered(FrameRunner& runner, const std::function<bool()>& condition,
                         std::chrono::milliseconds budget, double dt) {
    const auto end = std::chrono::steady_clock::now() + budget;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) return condition();
        // Read before the step, so the frame that starts a request still advances by dt and the
        // clock stops from the next one.
        const bool waiting =
            Engine::WebRequest::InFlightCount() > 0 || Engine::WebSocket::ConnectingCount() > 0;
        runner.Step(waiting ? 0 : dt);
        std::this_thread::yield();
    }
    return true;
}

}  // namespace Tests
