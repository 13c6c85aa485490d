#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Core/AsyncOperation.h"
#include "Engine/Core/Event.h"
#include "Engine/Net/TransferLimits.h"

namespace Engine {

class WebRequest;
namespace detail {
struct WebTransfer;
}

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// Receives a response body. The base keeps every byte; subclasses can turn the bytes into
// something else once the response is complete. The kind of content picks the body's size cap
// (TransferLimits): past it the request ends as a DataProcessingError and the transfer stops.
class DownloadHandler {
public:
    explicit DownloadHandler(ContentKind kind = ContentKind::Record) : m_kind(kind) {}
    virtual ~DownloadHandler() = default;

    ContentKind contentKind() const { return m_kind; }

    const std::vector<std::uint8_t>& data() const { return m_data; }
    std::string text() const { return std::string(m_data.begin(), m_data.end()); }
    bool isDone() const { return m_done; }
    // Why the content could not be processed; empty otherwise.
    const std::string& error() const { return m_error; }

protected:
    // Each piece of the body as it arrives, also while the loop waits between frames; false stops
    // the request as a DataProcessingError.
    virtual bool ReceiveData(std::span<const std::uint8_t> bytes);
    // Once, after a response with a status below 400 has fully arrived. False (with `error` set)
    // ends the request as a DataProcessingError.
    virtual bool CompleteContent(std::string& /*error*/) { return true; }

    std::vector<std::uint8_t> m_data;

private:
    friend struct detail::WebTransfer;
    ContentKind m_kind;
    bool m_done = false;
    std::string m_error;
};

// Keeps the body in memory: read it with data() or text(). A record or JSON text unless told
// otherwise (a file or a video is allowed to be larger).
class DownloadHandlerBuffer final : public DownloadHandler {
public:
    explicit DownloadHandlerBuffer(ContentKind kind = ContentKind::Record) : DownloadHandler(kind) {}
};

// A request body: bytes and the content type they are sent with.
class UploadHandlerRaw {
public:
    explicit UploadHandlerRaw(std::vector<std::uint8_t> data, std::string contentType = {})
        : m_data(std::move(data)), m_contentType(std::move(contentType)) {}

    const std::vector<std::uint8_t>& data() const { return m_data; }
    // Sent as Content-Type unless the request sets that header itself; empty means
    // application/octet-stream.
    const std::string& contentType() const { return m_contentType; }
    void SetContentType(std::string contentType) { m_contentType = std::move(contentType); }
    float progress() const { return m_progress; }

private:
    friend struct detail::WebTransfer;
    std::vector<std::uint8_t> m_data;
    std::string m_contentType;
    float m_progress = 0;
};

// What SendWebRequest returns: a routine can co_await it and resumes in the frame after the
// request completes.
class WebRequestAsyncOperation final : public AsyncOperation {
public:
    // The request; null once it has been destroyed. A request made by a factory lives at least
    // as long as its operation.
    WebRequest* webRequest() const { return m_request; }

private:
    friend class WebRequest;
    friend struct detail::WebTransfer;
    WebRequest* m_request = nullptr;
    std::shared_ptr<WebRequest> m_owner;
};

// An HTTP or HTTPS request that runs across frames: the application's network poller moves it on
// at the start of each frame and while the app's loop waits between frames (Application::
// WaitForNextFrame), and never blocks the frame. Completion is raised only at the start of a frame.
// TLS peers are always verified (chain and host name) against the system store and TlsSettings'
// extra authorities. Main thread only.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    static constexpr int DEFAULT_REDIRECT_LIMIT = 32;

    // Every method but HEAD gets a DownloadHandlerBuffer, so that error bodies can be read too.
    WebRequest(std::string url, std::string method);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body, std::string contentType);
    static std::shared_ptr<WebRequest> Post(std::string url, std::vector<std::uint8_t> body,
                                            std::string contentType);
    static std::shared_ptr<WebRequest> Put(std::string url, std::vector<std::uint8_t> body);
    static std::shared_ptr<WebRequest> Put(std::string url, std::string body);
    static std::shared_ptr<WebRequest> Delete(std::string url);
    static std::shared_ptr<WebRequest> Head(std::string url);

    // --- before sending (later changes are refused with a log line)
    const std::string& url() const;
    void SetUrl(std::string url);
    const std::string& method() const;
    void SetMethod(std::string method);
    // Sent in the order set; setting a name again (in any case) replaces its value in place.
    // Names must be HTTP tokens and values free of line breaks; Content-Length and
    // Transfer-Encoding belong to the transport and are refused.
    void SetRequestHeader(std::string_view name, std::string_view value);
    std::optional<std::string> GetRequestHeader(std::string_view name) const;
    const HttpHeaders& requestHeaders() const;
    void SetUploadHandler(std::shared_ptr<UploadHandlerRaw> handler);
    const std::shared_ptr<UploadHandlerRaw>& uploadHandler() const;
    void SetDownloadHandler(std::shared_ptr<DownloadHandler> handler);
    const std::shared_ptr<DownloadHandler>& downloadHandler() const;
    // 0 follows none.
    int redirectLimit() const;
    void SetRedirectLimit(int limit);

    // On: the request opens a connection of its own and closes it after. The transport sends a
    // request once more when a reused connection dies before any reply byte; a request that must
    // never arrive twice (a payment) turns this on, so it never rides a reused connection.
    bool singleUseConnection() const;
    void SetSingleUseConnection(bool on);

    // On: log lines leave the address out (a page's address may be its secret).
    bool addressPrivate() const;
    void SetAddressPrivate(bool on);

    // Seconds on the application's real-time clock, 0 for none. May change while in flight: it
    // is checked at every poll, and a request past it ends as a ConnectionError "Request timeout".
    int timeout() const;
    void SetTimeout(int seconds);

    // Starts the request; it completes in a later frame. Once per request: a second call logs an
    // error and returns the first operation.
    std::shared_ptr<WebRequestAsyncOperation> SendWebRequest();
    // Ends a request in flight as a ConnectionError "Request aborted"; completion is raised at once.
    void Abort();
    // Aborts a request in flight and lets go of the handlers. Safe at any time, more than once,
    // and before or after the application is gone.
    void Dispose();

    // --- the outcome
    bool isDone() const;
    Result result() const;
    // Empty on success; the transport's reason, "Request timeout", or the HTTP status line.
    const std::string& error() const;
    // 0 until a status line has arrived.
    long responseCode() const;
    // Case-insensitive; the first value when the name came more than once.
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    // Every header of the final response, in the order received.
    const HttpHeaders& GetResponseHeaders() const;
    float downloadProgress() const;
    float uploadProgress() const;
    std::uint64_t downloadedBytes() const;
    std::uint64_t uploadedBytes() const;

    // Raised once when the request completes (not when it is disposed, nor when the application
    // closes under it).
    Event<WebRequest&> completed;

    // Blocks until a socket of a request in flight is ready or the milliseconds pass. For tools
    // and tests that have nothing else to do between frames; never call it inside a frame.
    static void WaitForNetworkActivity(int maxMilliseconds);
    // Requests started and not yet ended, for tools and tests that let time pass only while
    // nothing waits on the network.
    static std::size_t InFlightCount();

private:
    friend struct detail::WebTransfer;
    std::shared_ptr<detail::WebTransfer> m_transfer;
};

const char* ToString(WebRequest::Result result);

}  // namespace Engine
