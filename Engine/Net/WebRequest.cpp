#include "Engine/Net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <tuple>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Net/TlsSettings.h"

namespace Engine {
namespace detail {
namespace {

constexpr const char* ABORTED = "Request aborted";
constexpr const char* TIMED_OUT = "Request timeout";
// A Content-Length larger than this is not trusted for reserving memory up front.
constexpr curl_off_t MAX_RESERVE = 16 * 1024 * 1024;

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool IsToken(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s) {
        if (std::isalnum(static_cast<unsigned char>(c))) continue;
        if (std::strchr("!#$%&'*+-.^_`|~", c) == nullptr || c == 0) return false;
    }
    return true;
}

bool IsFieldValue(std::string_view s) {
    return s.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
    for (const auto& [key, value] : headers)
        if (EqualsIgnoreCase(key, name)) return value;
    return std::nullopt;
}

// The query often carries tokens: logs show the address without it.
std::string_view ForLog(std::string_view url) {
    return url.substr(0, url.find_first_of("?#"));
}

void EnsureCurlInitialised() {
    static const bool ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!ok) Debug::LogError("WebRequest: the network library failed to initialise");
}

}  // namespace

class WebRequestPoller;

// Everything a WebRequest is: what the caller set, the outcome, and the transfer in flight. Shared
// by the request and, while it runs, by the poller.
struct WebTransfer : std::enable_shared_from_this<WebTransfer> {
    enum class Stage { Ready, Sending, Done };
    enum class Notify { All, OperationOnly, Nobody };
    using Result = WebRequest::Result;

    WebRequest* owner = nullptr;
    std::string url;
    std::string method;
    int timeout = 0;
    int redirectLimit = WebRequest::DEFAULT_REDIRECT_LIMIT;
    bool singleUseConnection = false;
    bool privateAddress = false;
    HttpHeaders requestHeaders;
    std::shared_ptr<UploadHandlerRaw> upload;
    std::shared_ptr<DownloadHandler> download;
    bool disposed = false;

    Stage stage = Stage::Ready;
    Result result = Result::InProgress;
    std::string error;
    long responseCode = 0;
    std::string statusLine;
    HttpHeaders responseHeaders;
    float downloadProgress = 0;
    float uploadProgress = 0;
    std::uint64_t downloadedBytes = 0;
    std::uint64_t uploadedBytes = 0;
    std::weak_ptr<WebRequestAsyncOperation> operation;
    // Held only while sending: it keeps the operation, and through it a shared request, alive.
    std::shared_ptr<WebRequestAsyncOperation> pendingOperation;

    // The transfer in flight.
    WebRequestPoller* poller = nullptr;
    CURL* easy = nullptr;
    bool added = false;
    curl_slist* headerList = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::shared_ptr<UploadHandlerRaw> sendingBody;
    std::shared_ptr<DownloadHandler> receiving;
    double startTime = 0;
    bool handlerRefused = false;
    std::uint64_t bodyLimit = 0;  // the receiving handler's cap, once the body begins
    std::string overLimit;        // why the body was cut off at its cap, when it was
    bool ended = false;           // the transport reported the end in this poll
    std::string earlyFailure;
    Notify earlyNotify = Notify::All;
    bool endQueued = false;  // ended outside the frame's poll, which reports it

    // The address as log lines show it.
    std::string LogUrl() const {
        return privateAddress ? std::string("(a private address)") : std::string(ForLog(url));
    }

    bool Modifiable(const char* what) const {
        if (stage == Stage::Ready && !disposed) return true;
        Debug::LogError(std::string("WebRequest: cannot set ") + what + " of " + method + " " + LogUrl() +
                        (disposed ? " after Dispose" : " once it was sent"));
        return false;
    }

    // The outcome once the transport reports the end of the transfer.
    std::pair<Result, std::string> Resolve(CURLcode code) {
        if (code == CURLE_OK) {
            if (responseCode >= 400)
                return {Result::ProtocolError,
                        statusLine.empty() ? "HTTP error " + std::to_string(responseCode) : statusLine};
            if (receiving) {
                std::string why;
                if (!receiving->CompleteContent(why))
                    return {Result::DataProcessingError,
                            why.empty() ? "the content could not be processed" : why};
            }
            return {Result::Success, {}};
        }
        if (code == CURLE_WRITE_ERROR && !overLimit.empty()) return {Result::DataProcessingError, overLimit};
        if (code == CURLE_WRITE_ERROR && handlerRefused)
            return {Result::DataProcessingError, "the download handler refused the data"};
        return {Result::ConnectionError,
                errorBuffer[0] ? std::string(errorBuffer) : curl_easy_strerror(code)};
    }

    // Sets the outcome and raises completion. The transfer must already be off the poller.
    // `endedAfterFrame`: the frame before the wait in which the transfer ended, or -1 for now.
    void Finish(Result outcome, std::string why, Notify notify, int endedAfterFrame = -1) {
        if (stage == Stage::Done) return;
        stage = Stage::Done;
        result = outcome;
        error = std::move(why);
        if (outcome != Result::ConnectionError) {
            downloadProgress = 1;
            uploadProgress = 1;
            if (sendingBody) sendingBody->m_progress = 1;
        }
        if (receiving) {
            receiving->m_done = true;
            if (outcome == Result::DataProcessingError) receiving->m_error = error;
        }
        receiving.reset();
        sendingBody.reset();
        if (outcome != Result::Success && error != ABORTED && notify != Notify::Nobody)
            Debug::LogError("WebRequest: " + method + " " + LogUrl() + " failed: " + error);

        std::shared_ptr<WebRequestAsyncOperation> op = std::move(pendingOperation);
        auto complete = [&op, endedAfterFrame] {
            if (endedAfterFrame >= 0)
                op->CompleteEndedAfter(endedAfterFrame);
            else
                op->Complete();
        };
        if (notify == Notify::Nobody) {
            if (op) {
                op->completed.Clear();
                complete();
            }
            return;
        }
        // The owner may be destroyed by its own handlers; nothing of it is used afterwards.
        if (notify == Notify::All && owner) owner->completed.Invoke(*owner);
        if (op) complete();
    }

    // The cap on the body the handler keeps; without a handler nothing is kept, nor capped.
    std::uint64_t BodyLimit() {
        if (bodyLimit == 0 && receiving) bodyLimit = TransferLimits::Current().For(receiving->contentKind());
        return bodyLimit;
    }

    std::string OverLimitReason() const {
        return "the reply is larger than the " + std::to_string(bodyLimit) + "-byte limit (setting " +
               TransferLimits::SettingName(receiving->contentKind()) + ")";
    }

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
        auto& t = *static_cast<WebTransfer*>(user);
        const std::size_t n = size * count;
        t.downloadedBytes += n;
        // Past the cap the transfer ends here: the rest of the body is never read.
        if (t.receiving && t.downloadedBytes > t.BodyLimit()) {
            t.overLimit = t.OverLimitReason();
            return 0;
        }
        if (t.receiving && !t.receiving->ReceiveData({reinterpret_cast<const std::uint8_t*>(data), n})) {
            t.handlerRefused = true;
            return 0;
        }
        return n;
    }

    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
        auto& t = *static_cast<WebTransfer*>(user);
        const std::size_t n = size * count;
        std::string_view line(data, n);
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
        if (line.starts_with("HTTP/")) {
            // A new response (after a redirect): only the last one's headers count.
            t.responseHeaders.clear();
            t.statusLine = std::string(line);
            std::size_t space = line.find(' ');
            if (space != std::string_view::npos)
                t.responseCode = std::strtol(t.statusLine.c_str() + space + 1, nullptr, 10);
        } else if (line.empty()) {
            curl_off_t length = -1;
            if (t.receiving && t.easy &&
                curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK &&
                length > 0) {
                // A body announced past the cap ends the transfer before any of it is read. The
                // body of a redirect is skipped by the transport, whatever its length.
                const bool redirect = t.responseCode >= 300 && t.responseCode < 400;
                if (!redirect && static_cast<std::uint64_t>(length) > t.BodyLimit()) {
                    t.overLimit = t.OverLimitReason();
                    return 0;
                }
                if (t.responseCode < 300)
                    t.receiving->m_data.reserve(static_cast<std::size_t>(std::min(length, MAX_RESERVE)));
            }
        } else if (line.front() == ' ' || line.front() == '\t') {
            if (!t.responseHeaders.empty()) {
                auto& value = t.responseHeaders.back().second;
                value += ' ';
                value += Trim(line);
            }
        } else if (std::size_t colon = line.find(':'); colon != std::string_view::npos) {
            t.responseHeaders.emplace_back(std::string(Trim(line.substr(0, colon))),
                                           std::string(Trim(line.substr(colon + 1))));
        }
        return n;
    }

    static int OnProgress(void* user, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal,
                          curl_off_t upNow) {
        auto& t = *static_cast<WebTransfer*>(user);
        if (downTotal > 0)
            t.downloadProgress = std::min(1.f, static_cast<float>(downNow) / static_cast<float>(downTotal));
        if (upTotal > 0)
            t.uploadProgress = std::min(1.f, static_cast<float>(upNow) / static_cast<float>(upTotal));
        t.uploadedBytes = static_cast<std::uint64_t>(std::max<curl_off_t>(upNow, 0));
        if (t.sendingBody) t.sendingBody->m_progress = t.uploadProgress;
        return 0;
    }
};

// Moves every request of the application on: at the beginning of each frame, where endings are
// reported and handlers run, and while the loop waits between frames, where bytes move but every
// ending waits for the next frame. An ending seen in the wait counts as completed in the frame
// before it, so that a routine awaiting the request resumes in the first frame that can see it.
class WebRequestPoller {
public:
    WebRequestPoller() : m_app(&Application::Current()) {
        EnsureCurlInitialised();
        m_multi = curl_multi_init();
        m_system = m_app->AddSystem(Application::Phase::BeginFrame, [this] { Poll(); });
        m_idle =
            m_app->AddIdleWork({[this] { return m_running > 0 || m_added; },
                                [this](std::chrono::steady_clock::time_point until) { Advance(until); }});
    }

    ~WebRequestPoller() {
        // The application is closing and its objects are gone: end what is in flight without
        // running game code.
        std::vector<std::shared_ptr<WebTransfer>> all = std::move(m_active);
        all.insert(all.end(), m_early.begin(), m_early.end());
        m_early.clear();
        m_waitEndings.clear();
        for (auto& t : all) {
            Release(*t);
            t->Finish(WebRequest::Result::ConnectionError, ABORTED, WebTransfer::Notify::Nobody);
        }
        if (!all.empty())
            Debug::Log("WebRequest: " + std::to_string(all.size()) +
                       " request(s) aborted as the application closed");
        m_app->RemoveSystem(m_system);
        m_app->RemoveIdleWork(m_idle);
        if (m_multi) curl_multi_cleanup(m_multi);
    }

    WebRequestPoller(const WebRequestPoller&) = delete;
    WebRequestPoller& operator=(const WebRequestPoller&) = delete;

    void Start(const std::shared_ptr<WebTransfer>& t) {
        t->poller = this;
        t->startTime = Time::realtimeSinceStartupAsDouble();
        std::string why;
        if (!Configure(*t, why)) {
            t->earlyFailure = std::move(why);
            m_early.push_back(t);
            return;
        }
        if (CURLMcode code = curl_multi_add_handle(m_multi, t->easy); code != CURLM_OK) {
            t->earlyFailure = curl_multi_strerror(code);
            m_early.push_back(t);
            return;
        }
        t->added = true;
        m_active.push_back(t);
        m_added = true;
    }

    // Takes a transfer off the poller and frees its transport; the outcome is the caller's to set.
    void Detach(WebTransfer& t) {
        std::erase_if(m_active, [&t](const auto& p) { return p.get() == &t; });
        std::erase_if(m_early, [&t](const auto& p) { return p.get() == &t; });
        Release(t);
    }

    // Outside the frame's poll no handler may run: an ending asked for there (a download handler
    // that aborts its own request while the loop waits) is reported by the next poll.
    bool EndsLater() const { return m_deferEndings; }
    void EndAtNextPoll(WebTransfer& t, WebTransfer::Notify notify) {
        std::erase_if(m_active, [&t](const auto& p) { return p.get() == &t; });
        Release(t);
        t.endQueued = true;
        t.earlyFailure = ABORTED;
        t.earlyNotify = notify;
        m_early.push_back(t.shared_from_this());
    }

    std::size_t InFlight() const { return m_active.size() + m_early.size(); }

    void Poll() {
        if (m_active.empty() && m_early.empty() && m_waitEndings.empty()) return;
        struct Ending {
            std::shared_ptr<WebTransfer> transfer;
            bool byTransport;
            CURLcode code;
            WebRequest::Result result;
            std::string error;
            int endedAfterFrame = -1;
        };
        const int previousFrame = Time::frameCount() - 1;
        std::vector<Ending> endings;
        for (auto& t : m_early)
            // Those queued by an ending asked for in the wait ended there; the rest in a frame.
            endings.push_back({t, false, CURLE_OK, WebRequest::Result::ConnectionError, t->earlyFailure,
                               t->endQueued ? previousFrame : -1});
        m_early.clear();
        // Those taken off the poller since (aborted or disposed) were finished there.
        for (auto& [t, code] : m_waitEndings)
            if (t->poller == this) endings.push_back({t, true, code, {}, {}, previousFrame});
        m_waitEndings.clear();

        if (!m_active.empty()) {
            Perform(false);
            for (auto& [t, code] : TakeEndings()) endings.push_back({t, true, code, {}, {}, -1});
            const double now = Time::realtimeSinceStartupAsDouble();
            for (auto& t : m_active) {
                if (t->ended) continue;
                if (t->timeout > 0 && now - t->startTime >= t->timeout) {
                    endings.push_back({t, false, CURLE_OK, WebRequest::Result::ConnectionError, TIMED_OUT});
                } else if (t->pendingOperation) {
                    t->pendingOperation->SetProgress(t->downloadProgress);
                }
            }
        }

        // Everything ending leaves the poller before any handler runs, so handlers may start,
        // abort or dispose requests freely.
        for (auto& e : endings) {
            Detach(*e.transfer);
            if (e.byTransport) std::tie(e.result, e.error) = e.transfer->Resolve(e.code);
        }
        for (auto& e : endings) {
            auto notify = e.byTransport ? WebTransfer::Notify::All : e.transfer->earlyNotify;
            e.transfer->Finish(e.result, std::move(e.error), notify, e.endedAfterFrame);
        }
    }

    void Wait(int maxMilliseconds) {
        if (m_active.empty() || !m_multi) return;
        int ready = 0;
        curl_multi_poll(m_multi, nullptr, 0, std::max(0, maxMilliseconds), &ready);
    }

    // The loop's wait between frames: the sockets are waited on and the transfers moved on until the
    // time; what ends is kept for the next poll.
    void Advance(std::chrono::steady_clock::time_point until) {
        using namespace std::chrono;
        const auto left = duration_cast<milliseconds>(until - steady_clock::now()).count();
        int ready = 0;
        curl_multi_poll(m_multi, nullptr, 0, static_cast<int>(std::max<long long>(0, left)), &ready);
        Perform(true);
        for (auto& ending : TakeEndings()) m_waitEndings.push_back(std::move(ending));
    }

private:
    // The transfers the transport reported ended since it was last asked, with their codes.
    std::vector<std::pair<std::shared_ptr<WebTransfer>, CURLcode>> TakeEndings() {
        std::vector<std::pair<std::shared_ptr<WebTransfer>, CURLcode>> ended;
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
            WebTransfer* t = nullptr;
            if (message->msg != CURLMSG_DONE ||
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t) != CURLE_OK || !t)
                continue;
            t->ended = true;
            ended.emplace_back(t->shared_from_this(), message->data.result);
        }
        return ended;
    }

    // One turn of the transport. Handles released from inside its callbacks go once it returns.
    // `endsLater`: outside the frame's poll, where an ending a callback asks for waits for the poll.
    void Perform(bool endsLater) {
        m_performing = true;
        m_deferEndings = endsLater;
        curl_multi_perform(m_multi, &m_running);
        m_added = false;
        m_deferEndings = false;
        m_performing = false;
        for (auto& retired : m_retired) {
            curl_multi_remove_handle(m_multi, retired.easy);
            curl_easy_cleanup(retired.easy);
            curl_slist_free_all(retired.headers);
        }
        m_retired.clear();
    }

    void Release(WebTransfer& t) {
        if (t.easy) {
            long code = 0;
            if (curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code) == CURLE_OK && code > 0)
                t.responseCode = code;
            curl_off_t sent = 0;
            if (curl_easy_getinfo(t.easy, CURLINFO_SIZE_UPLOAD_T, &sent) == CURLE_OK && sent > 0)
                t.uploadedBytes = static_cast<std::uint64_t>(sent);
            if (m_performing) {
                // Asked from inside a transport callback, where a handle must not be removed: it
                // goes once the transport returns, and keeps what its callbacks point at until then.
                m_retired.push_back({t.easy, t.headerList, t.shared_from_this()});
                t.headerList = nullptr;
            } else {
                if (t.added) curl_multi_remove_handle(m_multi, t.easy);
                curl_easy_cleanup(t.easy);
            }
        }
        t.easy = nullptr;
        t.added = false;
        curl_slist_free_all(t.headerList);
        t.headerList = nullptr;
        t.poller = nullptr;
    }

    static bool ValidUrl(const std::string& url, std::string& why) {
        CURLU* parsed = curl_url();
        bool ok = parsed && curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
        char* scheme = nullptr;
        char* host = nullptr;
        if (ok) ok = curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK;
        if (ok) ok = std::strcmp(scheme, "http") == 0 || std::strcmp(scheme, "https") == 0;
        if (ok) ok = curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK && host && host[0];
        curl_free(scheme);
        curl_free(host);
        curl_url_cleanup(parsed);
        if (!ok) why = "Malformed URL (http or https expected): " + std::string(ForLog(url));
        return ok;
    }

    // Where the system's authorities are: the transport's hashed directory when it has one, or
    // else its bundle file read into memory.
    void FindSystemTrust() {
        if (m_systemTrustFound) return;
        m_systemTrustFound = true;
        const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
        const bool ninth = info && info->age >= CURLVERSION_NINTH;
        std::error_code ignored;
        if (ninth && info->capath && std::filesystem::is_directory(info->capath, ignored)) {
            m_systemDirectory = info->capath;
            return;
        }
        std::vector<std::string> candidates;
        if (ninth && info->cainfo) candidates.emplace_back(info->cainfo);
        candidates.emplace_back("/etc/ssl/certs/ca-certificates.crt");
        candidates.emplace_back("/etc/pki/tls/certs/ca-bundle.crt");
        for (const auto& path : candidates) {
            std::ifstream in(path, std::ios::binary);
            if (!in) continue;
            m_systemBundle.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            if (!m_systemBundle.empty()) return;
        }
        Debug::LogError("WebRequest: no system certificate store was found");
    }

    // The extra authorities of TlsSettings as one PEM text, read again for every request so that
    // a change to the settings applies to the next one.
    std::string ExtraAuthorities() {
        std::string pems;
        for (const auto& path : TlsSettings::ExtraAuthorityFiles()) {
            std::ifstream in(path, std::ios::binary);
            std::string pem;
            if (in) pem.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            if (pem.empty()) {
                if (m_unreadable.insert(path).second)
                    Debug::LogError("WebRequest: cannot read trusted authority file " + path);
                continue;
            }
            pems += pem;
            pems += '\n';
        }
        return pems;
    }

    // Trust is the system store plus the extras. With a hashed directory the bundle file is left
    // out: parsing all of it costs more at every handshake than the lookups of the one issuer needed.
    template <class Set>
    void ApplyTrust(CURL* e, Set& set) {
        FindSystemTrust();
        std::string extras = ExtraAuthorities();
        if (!m_systemDirectory.empty()) {
            set(curl_easy_setopt(e, CURLOPT_CAINFO, nullptr));
            set(curl_easy_setopt(e, CURLOPT_CAPATH, m_systemDirectory.c_str()));
        } else if (!extras.empty()) {
            extras = m_systemBundle + "\n" + extras;
        }
        if (!extras.empty()) {
            curl_blob blob{extras.data(), extras.size(), CURL_BLOB_COPY};
            set(curl_easy_setopt(e, CURLOPT_CAINFO_BLOB, &blob));
        }
    }

    bool Configure(WebTransfer& t, std::string& why) {
        if (t.disposed) {
            why = "Request was disposed";
            return false;
        }
        if (!IsToken(t.method)) {
            why = "Invalid HTTP method \"" + t.method + "\"";
            return false;
        }
        if (!ValidUrl(t.url, why)) {
            if (t.privateAddress) why = "Malformed URL (http or https expected)";
            return false;
        }
        if (!m_multi || !(t.easy = curl_easy_init())) {
            why = "could not create a network transfer";
            return false;
        }
        CURL* e = t.easy;
        bool ok = true;
        auto set = [&ok](CURLcode code) { ok = ok && code == CURLE_OK; };
        set(curl_easy_setopt(e, CURLOPT_URL, t.url.c_str()));
        set(curl_easy_setopt(e, CURLOPT_PRIVATE, &t));
        set(curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer));
        set(curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L));
        set(curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https"));
        set(curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"));
        set(curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, t.redirectLimit > 0 ? 1L : 0L));
        set(curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(t.redirectLimit)));
        if (t.singleUseConnection) {
            set(curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L));
            set(curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L));
        }
        set(curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WebTransfer::OnBody));
        set(curl_easy_setopt(e, CURLOPT_WRITEDATA, &t));
        set(curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &WebTransfer::OnHeader));
        set(curl_easy_setopt(e, CURLOPT_HEADERDATA, &t));
        set(curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L));
        set(curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &WebTransfer::OnProgress));
        set(curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t));
        // Peers are always verified; there is deliberately no way to turn this off.
        set(curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L));
        set(curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L));
        ApplyTrust(e, set);

        t.sendingBody = t.upload;
        t.receiving = t.download;
        if (t.method == "HEAD") {
            set(curl_easy_setopt(e, CURLOPT_NOBODY, 1L));
        } else if (t.sendingBody) {
            // Never a null pointer: with one the transport would read the body from stdin.
            static const char EMPTY[1] = {0};
            const auto& bytes = t.sendingBody->data();
            set(curl_easy_setopt(e, CURLOPT_POSTFIELDS,
                                 bytes.empty() ? EMPTY : reinterpret_cast<const char*>(bytes.data())));
            set(curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(bytes.size())));
            if (t.method != "POST") set(curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, t.method.c_str()));
        } else if (t.method == "GET") {
            set(curl_easy_setopt(e, CURLOPT_HTTPGET, 1L));
        } else if (t.method == "POST") {
            set(curl_easy_setopt(e, CURLOPT_POSTFIELDS, ""));
            set(curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(0)));
        } else {
            set(curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, t.method.c_str()));
        }

        // The caller's headers first and in the caller's order; then what the body needs.
        std::vector<std::string> lines;
        for (const auto& [name, value] : t.requestHeaders)
            lines.push_back(value.empty() ? name + ";" : name + ": " + value);
        const bool hasContentType = FindHeader(t.requestHeaders, "Content-Type").has_value();
        if (t.sendingBody && !hasContentType) {
            const std::string& type = t.sendingBody->contentType();
            lines.push_back("Content-Type: " +
                            (type.empty() ? std::string("application/octet-stream") : type));
        } else if (t.method == "POST" && !hasContentType) {
            lines.emplace_back("Content-Type:");  // no form type on an empty POST
        }
        // Waiting for "100 Continue" costs a round trip and, with servers that never send it, a second.
        if (!FindHeader(t.requestHeaders, "Expect")) lines.emplace_back("Expect:");
        for (const auto& line : lines) {
            curl_slist* next = curl_slist_append(t.headerList, line.c_str());
            if (!next) {
                ok = false;
                break;
            }
            t.headerList = next;
        }
        set(curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList));
        if (!ok) why = "could not configure the network transfer";
        return ok;
    }

    Application* m_app;
    CURLM* m_multi = nullptr;
    int m_system = 0;
    int m_idle = 0;
    // Transfers the transport still moves, as its last turn counted them, and whether some were
    // added since.
    int m_running = 0;
    bool m_added = false;
    std::vector<std::shared_ptr<WebTransfer>> m_active;
    std::vector<std::shared_ptr<WebTransfer>> m_early;
    // Ended while the loop waited, reported by the next poll.
    std::vector<std::pair<std::shared_ptr<WebTransfer>, CURLcode>> m_waitEndings;
    std::string m_systemDirectory;
    std::string m_systemBundle;
    bool m_systemTrustFound = false;
    std::set<std::string> m_unreadable;
    struct Retired {
        CURL* easy;
        curl_slist* headers;
        std::shared_ptr<WebTransfer> transfer;
    };
    std::vector<Retired> m_retired;
    bool m_performing = false;
    bool m_deferEndings = false;
};

}  // namespace detail

using detail::WebTransfer;

bool DownloadHandler::ReceiveData(std::span<const std::uint8_t> bytes) {
    m_data.insert(m_data.end(), bytes.begin(), bytes.end());
    return true;
}

WebRequest::WebRequest(std::string url, std::string method) : m_transfer(std::make_shared<WebTransfer>()) {
    WebTransfer& t = *m_transfer;
    t.owner = this;
    t.url = std::move(url);
    std::transform(method.begin(), method.end(), method.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    t.method = std::move(method);
    if (t.method != "HEAD") t.download = std::make_shared<DownloadHandlerBuffer>();
}

WebRequest::~WebRequest() {
    WebTransfer& t = *m_transfer;
    // Whatever completion a Dispose below raises must not reach back into this object.
    t.owner = nullptr;
    if (auto op = t.operation.lock()) op->m_request = nullptr;
    Dispose();
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>(std::move(url), "GET");
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
    return Post(std::move(url), std::vector<std::uint8_t>(body.begin(), body.end()), std::move(contentType));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::vector<std::uint8_t> body,
                                             std::string contentType) {
    auto request = std::make_shared<WebRequest>(std::move(url), "POST");
    request->SetUploadHandler(std::make_shared<UploadHandlerRaw>(std::move(body), std::move(contentType)));
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::vector<std::uint8_t> body) {
    auto request = std::make_shared<WebRequest>(std::move(url), "PUT");
    request->SetUploadHandler(
        std::make_shared<UploadHandlerRaw>(std::move(body), "application/octet-stream"));
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::string body) {
    auto request = std::make_shared<WebRequest>(std::move(url), "PUT");
    request->SetUploadHandler(std::make_shared<UploadHandlerRaw>(
        std::vector<std::uint8_t>(body.begin(), body.end()), "text/plain; charset=utf-8"));
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Delete(std::string url) {
    return std::make_shared<WebRequest>(std::move(url), "DELETE");
}

std::shared_ptr<WebRequest> WebRequest::Head(std::string url) {
    return std::make_shared<WebRequest>(std::move(url), "HEAD");
}

const std::string& WebRequest::url() const {
    return m_transfer->url;
}

void WebRequest::SetUrl(std::string url) {
    if (m_transfer->Modifiable("the URL")) m_transfer->url = std::move(url);
}

const std::string& WebRequest::method() const {
    return m_transfer->method;
}

void WebRequest::SetMethod(std::string method) {
    if (!m_transfer->Modifiable("the method")) return;
    std::transform(method.begin(), method.end(), method.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    m_transfer->method = std::move(method);
}

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    WebTransfer& t = *m_transfer;
    if (!t.Modifiable("a header")) return;
    if (!detail::IsToken(name) || !detail::IsFieldValue(value)) {
        Debug::LogError("WebRequest: refused header \"" + std::string(name) +
                        "\": bad name or line break in value");
        return;
    }
    if (detail::EqualsIgnoreCase(name, "Content-Length") ||
        detail::EqualsIgnoreCase(name, "Transfer-Encoding")) {
        Debug::LogError("WebRequest: refused header \"" + std::string(name) +
                        "\": it is set by the transport");
        return;
    }
    for (auto& [key, old] : t.requestHeaders)
        if (detail::EqualsIgnoreCase(key, name)) {
            old = std::string(value);
            return;
        }
    t.requestHeaders.emplace_back(std::string(name), std::string(value));
}

std::optional<std::string> WebRequest::GetRequestHeader(std::string_view name) const {
    return detail::FindHeader(m_transfer->requestHeaders, name);
}

const HttpHeaders& WebRequest::requestHeaders() const {
    return m_transfer->requestHeaders;
}

void WebRequest::SetUploadHandler(std::shared_ptr<UploadHandlerRaw> handler) {
    if (m_transfer->Modifiable("the upload handler")) m_transfer->upload = std::move(handler);
}

const std::shared_ptr<UploadHandlerRaw>& WebRequest::uploadHandler() const {
    return m_transfer->upload;
}

void WebRequest::SetDownloadHandler(std::shared_ptr<DownloadHandler> handler) {
    if (m_transfer->Modifiable("the download handler")) m_transfer->download = std::move(handler);
}

const std::shared_ptr<DownloadHandler>& WebRequest::downloadHandler() const {
    return m_transfer->download;
}

bool WebRequest::singleUseConnection() const {
    return m_transfer->singleUseConnection;
}

void WebRequest::SetSingleUseConnection(bool on) {
    if (m_transfer->Modifiable("the connection use")) m_transfer->singleUseConnection = on;
}

bool WebRequest::addressPrivate() const {
    return m_transfer->privateAddress;
}

void WebRequest::SetAddressPrivate(bool on) {
    if (m_transfer->Modifiable("the address's privacy")) m_transfer->privateAddress = on;
}

int WebRequest::redirectLimit() const {
    return m_transfer->redirectLimit;
}

void WebRequest::SetRedirectLimit(int limit) {
    if (m_transfer->Modifiable("the redirect limit")) m_transfer->redirectLimit = std::max(0, limit);
}

int WebRequest::timeout() const {
    return m_transfer->timeout;
}

void WebRequest::SetTimeout(int seconds) {
    if (seconds < 0) Debug::LogError("WebRequest: a negative timeout means none");
    m_transfer->timeout = std::max(0, seconds);
}

std::shared_ptr<WebRequestAsyncOperation> WebRequest::SendWebRequest() {
    WebTransfer& t = *m_transfer;
    if (t.stage != WebTransfer::Stage::Ready) {
        Debug::LogError("WebRequest: " + t.method + " " + t.LogUrl() +
                        " was already sent; a request is sent once");
        if (auto op = t.operation.lock()) return op;
        auto op = std::make_shared<WebRequestAsyncOperation>();
        op->m_request = this;
        op->m_owner = weak_from_this().lock();
        op->Complete();
        return op;
    }
    auto op = std::make_shared<WebRequestAsyncOperation>();
    op->m_request = this;
    op->m_owner = weak_from_this().lock();
    t.operation = op;
    t.pendingOperation = op;
    t.stage = WebTransfer::Stage::Sending;
    if (!Application::Exists()) {
        t.Finish(Result::ConnectionError, "No application is running", WebTransfer::Notify::All);
        return op;
    }
    Application::Current().Service<detail::WebRequestPoller>().Start(m_transfer);
    return op;
}

void WebRequest::Abort() {
    WebTransfer& t = *m_transfer;
    if (t.stage != WebTransfer::Stage::Sending || t.endQueued) return;
    if (t.poller && t.poller->EndsLater()) return t.poller->EndAtNextPoll(t, WebTransfer::Notify::All);
    if (t.poller) t.poller->Detach(t);
    t.Finish(Result::ConnectionError, detail::ABORTED, WebTransfer::Notify::All);
}

void WebRequest::Dispose() {
    WebTransfer& t = *m_transfer;
    if (t.stage == WebTransfer::Stage::Sending && !t.endQueued) {
        if (t.poller && t.poller->EndsLater()) {
            t.poller->EndAtNextPoll(t, WebTransfer::Notify::OperationOnly);
        } else {
            if (t.poller) t.poller->Detach(t);
            t.Finish(Result::ConnectionError, detail::ABORTED, WebTransfer::Notify::OperationOnly);
        }
    }
    t.disposed = true;
    t.upload.reset();
    t.download.reset();
}

bool WebRequest::isDone() const {
    return m_transfer->stage == WebTransfer::Stage::Done;
}
WebRequest::Result WebRequest::result() const {
    return m_transfer->result;
}
const std::string& WebRequest::error() const {
    return m_transfer->error;
}
long WebRequest::responseCode() const {
    return m_transfer->responseCode;
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    return detail::FindHeader(m_transfer->responseHeaders, name);
}

const HttpHeaders& WebRequest::GetResponseHeaders() const {
    return m_transfer->responseHeaders;
}
float WebRequest::downloadProgress() const {
    return m_transfer->downloadProgress;
}
float WebRequest::uploadProgress() const {
    return m_transfer->uploadProgress;
}
std::uint64_t WebRequest::downloadedBytes() const {
    return m_transfer->downloadedBytes;
}
std::uint64_t WebRequest::uploadedBytes() const {
    return m_transfer->uploadedBytes;
}

void WebRequest::WaitForNetworkActivity(int maxMilliseconds) {
    if (!Application::Exists()) return;
    if (auto* poller = Application::Current().FindService<detail::WebRequestPoller>())
        poller->Wait(maxMilliseconds);
}

std::size_t WebRequest::InFlightCount() {
    if (!Application::Exists()) return 0;
    auto* poller = Application::Current().FindService<detail::WebRequestPoller>();
    return poller ? poller->InFlight() : 0;
}

const char* ToString(WebRequest::Result result) {
    switch (result) {
        case WebRequest::Result::InProgress:
            return "InProgress";
        case WebRequest::Result::Success:
            return "Success";
        case WebRequest::Result::ConnectionError:
            return "ConnectionError";
        case WebRequest::Result::ProtocolError:
            return "ProtocolError";
        case WebRequest::Result::DataProcessingError:
            return "DataProcessingError";
    }
    return "Unknown";
}

}  // namespace Engine
