/*
 * Runs the whole back end inside the process: it opens the data folder and database, starts a
 * store thread and a network core, and joins them with callbacks. A request comes in from the
 * core; key pair and content downloads are answered straight away, and everything else is posted
 * to the store thread, whose replies leave after the commit. Socket events take the same way in,
 * and pushes to sockets wait for the commit too. Startup finishes configuring the API before the
 * core opens, apart from the two callbacks that need the core itself. Shutdown stops the core
 * first and the store thread after it.
 */
#include "BackEnd/Service/LocalBackEnd.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <system_error>
#include <thread>
#include <vector>

#include "BackEnd/Core/CertificateAuthority.h"
#include "BackEnd/Core/ServerCore.h"
#include "BackEnd/Service/ApiRoutes.h"
#include "BackEnd/Store/Database.h"
#include "BackEnd/Store/PlayerStore.h"
#include "BackEnd/Store/StorageFolder.h"
#include "BackEnd/Store/StoreThread.h"
#include "BackEnd/Store/WalletStore.h"
#include "Engine/Codec/Crypto.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Log.h"
#include "Engine/Settings/BuildSettings.h"

namespace BackEnd {

namespace {

const char* DATABASE_FILE = "backend.sqlite3";
const char* APP_SETTINGS_FILE = "app-settings.json";
const char* PAYOUT_KEY_FILE = "payout-mac.key";
const char* IAM_KEY_FILE = "app-iam.key";
// The app's cipher of its downloaded key pair: the same build setting the app reads.
const char* APP_CIPHER_SETTING = "LocalStore";

// "/cdn/games/common/conf/{environment}/IAM.json": the key pair the app signs its calls made
// before a session with.
bool IsIamFile(std::string_view path) {
    constexpr std::string_view PREFIX = "/cdn/games/common/conf/";
    constexpr std::string_view NAME = "/IAM.json";
    if (!path.starts_with(PREFIX) || !path.ends_with(NAME)) return false;
    const std::string_view environment = path.substr(PREFIX.size(), path.size() - PREFIX.size() - NAME.size());
    return !environment.empty() && environment.find('/') == std::string_view::npos;
}

// The pair as "IAM.json" holds it, each value enciphered as the app deciphers it; empty when the
// app's cipher setting has no usable key.
std::string IamFile(const ApiRoutes::IamKeys& keys) {
    // The pair is enciphered once at startup and the finished text is kept, so a changed setting
    // takes effect at the next start.
    std::optional<std::string> text = Engine::BuildSettings::Load(APP_CIPHER_SETTING);
    Engine::Json::Document doc;
    std::string_view key, iv;
    // DES takes a key of 8 bytes, and CBC an initial block of the same size as its 8-byte cipher
    // block, so other lengths are refused here.
    if (!text || !doc.Parse(*text) || !doc.Root().Find("SIMPLE_KEY").GetString(key) ||
        !doc.Root().Find("SIMPLE_IV").GetString(iv) || key.size() != 8 || iv.size() != 8) {
        Engine::Debug::LogWarning(std::string("ZuvBackEnd: the build setting \"") + APP_CIPHER_SETTING +
                                  "\" has no usable simple cipher; the app gets no key pair");
        return {};
    }
    auto bytes = [](std::string_view t) {
        return std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(t.data()), t.size());
    };
    auto encipher = [&](const std::string& value) -> std::optional<std::string> {
        std::optional<std::vector<uint8_t>> cipher = Engine::Crypto::DesCbcEncrypt(bytes(key), bytes(iv), bytes(value));
        if (!cipher) return std::nullopt;
        // Cipher output is arbitrary bytes, which a JSON string cannot carry as they are, hence
        // Base64.
        return Engine::Crypto::Base64Encode(*cipher);
    };
    std::optional<std::string> access = encipher(keys.accessKeyId), secret = encipher(keys.secretKey);
    if (!access || !secret) return {};
    Engine::Json::Writer w;
    w.BeginObject();
    w.Key("ACCESS_KEY");
    w.String(*access);
    w.Key("SECRET_KEY");
    w.String(*secret);
    w.EndObject();
    return w.Take();
}

// Gives the text with its quotes and escapes, ready to be put into hand-built JSON; a path C:\data
// comes out as "C:\\data".
std::string JsonText(const std::string& text) {
    Engine::Json::Writer writer;
    writer.String(text);
    return writer.Take();
}

// Binary mode keeps the bytes as they are on disk. An empty file gives an empty string, and
// nullopt means that it could not be opened.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The extension is matched exactly, case included: "a.png" is image/png, but "a.PNG" falls to the
// general binary type.
std::string ContentType(const std::filesystem::path& path) {
    static const std::map<std::string, std::string> TYPES = {
        {".json", "application/json"}, {".txt", "text/plain"}, {".png", "image/png"},
        {".jpg", "image/jpeg"},        {".html", "text/html"},
    };
    auto it = TYPES.find(path.extension().string());
    return it == TYPES.end() ? "application/octet-stream" : it->second;
}

}  // namespace

// Members are destroyed in reverse order of declaration, so their order here is part of the
// design: `api` comes after the database and player store it is built on, and the two that run
// threads come last. Callbacks hold a plain pointer to this struct, which stays valid because the
// struct is on the heap and only its owner changes.
struct LocalBackEnd::State {
    Options options;
    std::unique_ptr<Database> db;
    std::unique_ptr<PlayerStore> players;
    std::unique_ptr<ApiRoutes> api;
    std::optional<StorageFolder> storage;  // the uploads, read here, written on the store thread
    std::string iamFile;  // "IAM.json" as served; "{}" when there is no pair to hand out
    std::optional<CertificateAuthority> authority;
    // Once the core listens; read by the payment pages.
    std::atomic<std::uint16_t> httpsPort{0};
    std::unique_ptr<ServerCore> core;  // stops first, its threads use the rest
    // Goes first: its queued tasks hold the connections of `core`.
    std::unique_ptr<StoreThread> store;

    HttpReply Content(const HttpRequest& request) const;
    void Handle(HttpRequest request, ReplySlot slot);
    // The API's answer, worked out on the store thread and sent once its batch is committed.
    void Answer(HttpRequest request, ReplySlot slot);
};

HttpReply LocalBackEnd::State::Content(const HttpRequest& request) const {
    // Handle sends everything under "/cdn/" here except PUT, so POST and DELETE on a content path
    // end in this 405.
    if (request.method != "GET" && request.method != "HEAD")
        return HttpReply::JsonError(405, "content files are read with GET or HEAD");
    const bool head = request.method == "HEAD";
    // The path must begin with "/cdn/": "/cdn/a/b.json" leaves "a/b.json". Handle checks that
    // before it calls.
    std::string relative = request.path.substr(std::string_view("/cdn/").size());
    // An uploaded recording, readable by anyone as its upload asked.
    if (std::optional<StorageKey> key = StorageKey::Parse(relative)) {
        const char* type = key->ContentType();
        if (head) {
            // Only the size is asked for, so a HEAD on a large recording does not load it.
            if (std::optional<std::uintmax_t> size = storage->Size(*key)) {
                HttpReply reply{200, {{"Content-Type", type}}, {}};
                reply.headOfLength = static_cast<std::size_t>(*size);
                return reply;
            }
        } else if (std::optional<std::string> bytes = storage->Read(*key)) {
            return HttpReply{200, {{"Content-Type", type}}, std::move(*bytes)};
        }
    }
    // Reached when the path names no stored recording. The GET is worked out in full and its body
    // dropped, so status, type and length agree with what a GET would give, refusals included. The
    // inner call has the method GET and cannot come back here.
    if (head) {
        HttpReply got = Content(HttpRequest{"GET", request.target, request.path, request.query, {}, {}, {}});
        got.headOfLength = got.body.size();
        got.body.clear();
        return got;
    }
    // Only plain names below the content folder: no "..", no escapes, no hidden files.
    for (char c : relative)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '-' || c == '_' || c == '.'))
            return HttpReply::JsonError(404, "no such file");
    std::filesystem::path path = std::filesystem::path(relative).lexically_normal();
    // An absolute path must go before the join below, since joining an absolute path to `root`
    // would discard `root`: "/cdn//etc/x" leaves "/etc/x". The ".." test looks at the text as
    // sent, so "a..b" is refused as well.
    if (relative.empty() || relative.find("..") != std::string::npos || path.is_absolute())
        return HttpReply::JsonError(404, "no such file");
    // A regular file whose real place, links followed, is still under the folder.
    std::error_code ec;
    // Both sides are made canonical, otherwise a content folder that is itself reached through a
    // link would not compare as the parent of its own files.
    const std::filesystem::path root = std::filesystem::canonical(options.assetsFolder / "Content", ec);
    if (ec) return HttpReply::JsonError(404, "no such file");
    const std::filesystem::path full = std::filesystem::canonical(root / path, ec);
    if (ec || !std::filesystem::is_regular_file(full, ec)) return HttpReply::JsonError(404, "no such file");
    const std::filesystem::path inside = full.lexically_relative(root);
    // With the root /srv/Content, a link leading to /srv/other gives "../other" and is refused; a
    // file in the folder gives a path such as "img/a.png".
    if (inside.empty() || *inside.begin() == "..") return HttpReply::JsonError(404, "no such file");
    std::optional<std::string> bytes = ReadFile(full);
    if (!bytes) return HttpReply::JsonError(404, "no such file");
    return HttpReply{200, {{"Content-Type", ContentType(full)}}, std::move(*bytes)};
}

// Chooses between an answer on the calling thread and one on the store thread. The order of the
// tests matters: the key pair's path also begins with "/cdn/" and would otherwise be looked up as
// a content file.
void LocalBackEnd::State::Handle(HttpRequest request, ReplySlot slot) {
    static constexpr std::string_view ROUTED[] = {"GET", "HEAD", "POST", "PUT", "DELETE"};
    if (std::find(std::begin(ROUTED), std::end(ROUTED), request.method) == std::end(ROUTED)) {
        HttpReply refusal = HttpReply::JsonError(405, "no route takes " + request.method);
        refusal.headers.emplace_back("Allow", "GET, HEAD, POST, PUT, DELETE");
        return slot.Send(std::move(refusal));
    }
    if (IsIamFile(request.path) && request.method == "GET")
        return slot.Send(HttpReply::Json(200, iamFile));
    // Uploads are checked against the players and matches, on the store thread.
    if (request.path.starts_with("/cdn/") && request.method != "PUT") return slot.Send(Content(request));
    Answer(std::move(request), std::move(slot));
}

void LocalBackEnd::State::Answer(HttpRequest request, ReplySlot slot) {
    // The request and slot move into the task, because this function returns before the task runs.
    store->Post([this, request = std::move(request), slot = std::move(slot)] {
        StoreThread& thread = *store;
        // The first answer counts: a handler that throws after answering sends nothing more.
        auto answered = std::make_shared<bool>(false);
        auto answer = [&thread, slot, answered](HttpReply reply) {
            if (*answered) return;
            *answered = true;
            // The reply is handed to the store thread and not to the slot, so the client is not
            // told of a change before it is stored.
            thread.Reply(std::move(reply), [slot](HttpReply stored) { slot.Send(std::move(stored)); });
        };
        try {
            // Pages and storage return their reply at once, or nothing when the request is not
            // theirs. The API comes last and gets the callback instead, which it can also call
            // after this task has ended.
            if (std::optional<HttpReply> page = api->AnswerPage(request)) return answer(std::move(*page));
            if (std::optional<HttpReply> upload = api->AnswerStorage(request))
                return answer(std::move(*upload));
            api->Answer(request, answer);
        } catch (const std::exception& e) {
            Engine::Debug::LogWarning(std::string("ZuvBackEnd: a request handler threw: ") + e.what());
            // Does nothing when the handler had already answered before it threw.
            answer(HttpReply::JsonError(500, "internal error"));
        }
    });
}

// Builds the parts in the order of their dependencies. Each failure returns null, and whatever was
// built so far is torn down with `state`; `error` receives the reason from the failing step.
std::unique_ptr<LocalBackEnd> LocalBackEnd::Start(Options options, std::string& error) {
    auto state = std::make_unique<State>();
    // Filled in before the API is made, which is given this clock; the default counts whole
    // seconds since the system clock's epoch.
    if (!options.clock)
        options.clock = [] {
            return static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                                 std::chrono::system_clock::now().time_since_epoch())
                                                 .count());
        };
    std::error_code ec;
    // The folder holds the authority's key and the players' keys: the owner's alone, when made here.
    if (std::filesystem::create_directories(options.dataFolder, ec))
        std::filesystem::permissions(options.dataFolder, std::filesystem::perms::owner_all, ec);
    // Decides by the result, not by `ec`: the folder may have existed before, and then nothing was
    // created.
    if (!std::filesystem::is_directory(options.dataFolder)) {
        error = "the data folder " + options.dataFolder.string() + " cannot be made";
        return nullptr;
    }
    state->authority = CertificateAuthority::LoadOrCreate(options.dataFolder, error);
    if (!state->authority) return nullptr;
    std::optional<ServerIdentity> identity = state->authority->IssueServerIdentity(error);
    if (!identity) return nullptr;
    state->db = Database::Open((options.dataFolder / DATABASE_FILE).string(), error);
    if (!state->db) return nullptr;
    state->players = std::make_unique<PlayerStore>(*state->db);
    state->api =
        std::make_unique<ApiRoutes>(*state->db, *state->players, options.assetsFolder, options.clock);
    // One transaction, one sync to the disk, for all the tables and the start-up rows.
    Transaction prepare(*state->db);
    // The order counts: the tables and rows are prepared inside the transaction, and the commit is
    // tried only when both succeeded.
    if (!prepare.Ok() || !state->players->Prepare() || !state->api->Prepare() || !prepare.Commit()) {
        error = "the database could not be prepared: " + state->db->LastError();
        return nullptr;
    }
    state->api->SetAccountLimit(options.accountsPerMinute);
    state->api->SetRecording(options.dataFolder, options.recording);
    state->storage.emplace(options.dataFolder / "storage");
    // Copied only now, after the clock has been filled in; `options` itself is still read further
    // down.
    state->options = options;
    std::string payoutKey = WalletStore::LoadOrCreateKey(options.dataFolder / PAYOUT_KEY_FILE, error);
    if (payoutKey.empty()) return nullptr;
    // Made on the first start and kept in the data folder, never in the code.
    std::string iamSecret = WalletStore::LoadOrCreateKey(options.dataFolder / IAM_KEY_FILE, error);
    if (iamSecret.empty()) return nullptr;
    // Braced initialisers run left to right, so the secret is hashed before it is moved away. The
    // id is "LOCALAPP" and 12 hash digits, 20 characters in all, and stays the same for as long as
    // the secret does.
    ApiRoutes::IamKeys iam{"LOCALAPP" + PlayerStore::Sha256Hex(iamSecret).substr(0, 12), std::move(iamSecret)};
    for (char& c : iam.accessKeyId) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    state->iamFile = IamFile(iam);
    // Without a usable cipher the app receives an empty object and the API is given no pair
    // either, so the two sides agree.
    if (state->iamFile.empty()) state->iamFile = "{}";
    else state->api->SetIamKeys(std::move(iam));
    // Created before the core opens, because the first request or socket may need to post to it
    // immediately.
    state->store = std::make_unique<StoreThread>(*state->db, StoreThread::Options{}, [](std::string note) {
        Engine::Debug::LogWarning("ZuvBackEnd: " + note);
    });
    StoreThread* store = state->store.get();
    // Lets the API pass work to the store thread's offloader, with `then` as the step that follows
    // it. The plain pointer holds because the store thread lives in the same `state` as the API.
    state->api->SetOffloader([store](std::function<void()> work, std::function<void()> then) {
        store->Offload(std::move(work), std::move(then));
    });
    state->api->SetSignInLimits(
        {options.signInFailuresPerEmail, options.signInFailuresPerClient, options.signInWindowSeconds});

    ServerCore::Options core;
    core.httpsPort = options.httpsPort;
    core.wssPort = options.wssPort;
    core.certificateChainPem = identity->certificatePem;
    core.privateKeyPem = identity->privateKeyPem;
    core.bodyLimit = options.bodyLimit;
    // Videos and frame blocks are larger than any other request.
    core.bodyAllowances = {
        {"PUT", "/cdn/", std::max(options.recording.videoBytes, options.recording.backupBytes)},
        {"POST", "/v1/player/replay/", options.recording.blockBytes},
        {"POST", "/v1/player/screen-recording", options.recording.blockBytes},
    };
    core.limits = options.connections;
    // hardware_concurrency may return 0 when the number is unknown; the clamp makes that 1, and a
    // machine with 16 threads gets 4. A non-zero option is used as it is.
    core.ioThreads =
        options.ioThreads ? options.ioThreads : std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    State* s = state.get();
    // The back end's own address, never the Host header a client sends.
    state->api->SetWallet(std::move(payoutKey), [s] {
        const std::uint16_t port = s->httpsPort.load();
        return port ? "https://127.0.0.1:" + std::to_string(port) : std::string();
    });
    SocketHandlers sockets;
    // The sockets' events go to the store thread in the order they come; the upgrade waits for
    // its answer there.
    sockets.accept = [s](int id, const HttpRequest& handshake) {
        auto answer = std::make_shared<std::promise<bool>>();
        std::future<bool> accepted = answer->get_future();
        s->store->Post(
            [s, id, handshake, answer] { answer->set_value(s->api->AcceptSocket(id, handshake)); });
        try {
            return accepted.get();
        } catch (const std::future_error&) {
            return false;  // stopped before it ran, or it threw
        }
    };
    sockets.received = [s](int id, const SocketFrame& frame) {
        s->store->Post([s, id, frame] { s->api->SocketReceived(id, frame); });
    };
    sockets.closed = [s](int id, bool, int, const std::string&) {
        s->store->Post([s, id] { s->api->SocketClosed(id); });
    };
    // From here on requests can arrive on other threads, so what they need from `state` has to be
    // set above this call.
    state->core = ServerCore::Open(
        core, [s](HttpRequest request, ReplySlot slot) { s->Handle(std::move(request), std::move(slot)); },
        std::move(sockets), [](std::string note) { Engine::Debug::LogWarning("ZuvBackEnd: " + note); },
        error);
    if (!state->core) return nullptr;
    // Publishes the port to the address callback given to SetWallet, which may already be running
    // on another thread; hence the atomic.
    state->httpsPort = state->core->HttpsPort();
    ServerCore* server = state->core.get();
    // A push tells of a change: it goes once the change is stored, and not when it is not. Set on
    // the store thread, which may be at work already.
    store->Post([s, store, server] {
        // `text` is moved twice, into the commit callback and then into the send; the callback is
        // `mutable` because a captured value is const otherwise and could not be moved from.
        s->api->SetPusher([store, server](int socketId, std::string text) {
            store->AfterCommit([server, socketId, text = std::move(text)](bool stored) mutable {
                if (stored) server->SendText(socketId, std::move(text));
            });
        });
        // Unlike a push, a close goes out at once, without waiting for the commit.
        s->api->SetSocketCloser([server](int socketId, std::uint16_t code, std::string reason) {
            server->CloseSocket(socketId, code, std::move(reason));
        });
    });
    return std::unique_ptr<LocalBackEnd>(new LocalBackEnd(std::move(state)));
}

LocalBackEnd::LocalBackEnd(std::unique_ptr<State> state) : m_state(std::move(state)) {}

LocalBackEnd::~LocalBackEnd() {
    // Stops the threads while every member still exists, before the members are destroyed one by
    // one.
    Stop();
}

void LocalBackEnd::Stop() {
    // The core goes first so that no further requests or socket events are posted while the store
    // thread is being stopped.
    if (m_state->core) m_state->core->Stop();
    if (m_state->store) m_state->store->Stop();
}

std::string LocalBackEnd::ApiHost() const {
    return "https://127.0.0.1:" + std::to_string(HttpsPort());
}
std::string LocalBackEnd::BaseUrl() const {
    return ApiHost() + "/";
}
std::string LocalBackEnd::WsUrl() const {
    return "wss://127.0.0.1:" + std::to_string(WssPort()) + "/";
}
std::string LocalBackEnd::ContentUrl() const {
    return BaseUrl() + "cdn/";
}
// The certificate that a client has to trust to accept this server; AppSettingsJson lists its path
// for the app.
std::filesystem::path LocalBackEnd::AuthorityFile() const {
    return m_state->authority->CertificateFile();
}
std::uint16_t LocalBackEnd::HttpsPort() const {
    return m_state->core->HttpsPort();
}
std::uint16_t LocalBackEnd::WssPort() const {
    return m_state->core->WssPort();
}

// All four environments point to this one server, so the app reaches it whichever of them it is
// set to. The values go through JsonText, while the text around them is fixed and must stay valid
// JSON by hand.
std::string LocalBackEnd::AppSettingsJson() const {
    std::string environment =
        "{ \"apiHost\": " + JsonText(ApiHost()) + ", \"bucketUrl\": " + JsonText(ContentUrl()) + " }";
    // The app adds "wss://" and its stage path ("/sandbox") to this host.
    std::string socket = JsonText("127.0.0.1:" + std::to_string(WssPort()));
    return "{\n  \"ServerEndpoints\": { \"SAND_BOX\": " + environment + ", \"PRODUCTION\": " + environment +
           ", \"BETA\": " + environment + ", \"DEVELOPMENT\": " + environment +
           " },\n  \"WebsocketsEndpoints\": { \"SAND_BOX\": " + socket + ", \"PRODUCTION\": " + socket +
           ", \"BETA\": " + socket + ", \"DEVELOPMENT\": " + socket +
           " },\n  \"ContentNetwork\": { \"baseUrl\": " + JsonText(ContentUrl()) +
           " },\n  \"TlsAuthorities\": { \"files\": [" + JsonText(AuthorityFile().string()) + "] }\n}\n";
}

// Writes a temporary file beside the target and renames it into place, so a reader finds the old
// settings or the new ones, not half of a file. Being in the same folder keeps the rename within
// one file system.
std::optional<std::filesystem::path> LocalBackEnd::WriteAppSettings(std::string& error) const {
    std::filesystem::path path = m_state->options.dataFolder / APP_SETTINGS_FILE;
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << AppSettingsJson();
        // One test covers all three steps: a failed open or write leaves the stream in a failed
        // state, and flush then reports it. The enclosing block closes the file before the rename,
        // which Windows can refuse for an open file.
        if (!out.flush()) {
            error = "cannot write " + temporary.string();
            return std::nullopt;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        error = "cannot write " + path.string() + ": " + ec.message();
        return std::nullopt;
    }
    return path;
}

}  // namespace BackEnd
