/*
 * Fetches configuration, catalogue, location and URL-check results for the game and hands them to
 * callbacks, events or the data manager. Public calls build a coroutine and pass it to Start,
 * which gives it to ZUVManager and returns without waiting. Server endpoints go through
 * m_serverDataManager, while the two content-network files are plain web requests. The typed
 * loaders receive their text in a shared optional string: empty means no answer, "ERROR" means a
 * failed call, anything else is the reply to parse. Routines that touch this object after a wait
 * first test a weak copy of m_alive, because the object may be gone by then.
 */
#include "Code/Server/ServerMiscCalls.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>

#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerSessionData.h"
#include "Code/UI/Core/UIEvents.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Net/WebRequest.h"

namespace VEDErire {
namespace {

struct ContentNetwork {
    std::string baseUrl;
    ZUV_RECORD(ContentNetwork, baseUrl)
};

// A text shorter than the prefix is simply unequal: substr clamps the length, so no length test is
// needed first.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Fills the first occurrence only, and returns the text unchanged when the placeholder is absent.
// Each path template holds a given placeholder once, so one pass per placeholder is enough.
std::string Replace(std::string text, std::string_view placeholder, std::string_view value) {
    std::size_t at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, placeholder.size(), value);
    return text;
}

// A failed exchange: no reply, an HTTP error status, or an error text.
bool Failed(const Engine::WebRequest& request) {
    // The status is tested as well as the result, so 399 still passes here and 400 does not.
    return request.result() != Engine::WebRequest::Result::Success || request.responseCode() >= 400 ||
           !request.error().empty();
}

// Text for the log. A positive response code means the server did reply, so the status is shown;
// otherwise the transport result and its error text are the only clues.
std::string Outcome(const Engine::WebRequest& request) {
    return request.responseCode() > 0
               ? "status " + std::to_string(request.responseCode())
               : std::string(Engine::ToString(request.result())) + " (" + request.error() + ")";
}

// Whether the text is one JSON list with nothing after it: the first '[' closes at the last
// character. Only the nesting is followed, strings skipped; the read of the list checks the rest.
bool IsOneList(std::string_view text) {
    // The four whitespace characters JSON allows around a value; other characters at either end
    // count as content.
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && space(text[begin])) ++begin;
    while (end > begin && space(text[end - 1])) --end;
    // Tested before the scan, so blank text and a bare object such as {} are refused here, and the
    // loop can rely on starting at a '['.
    if (begin == end || text[begin] != '[') return false;
    // Example: in [1],[2] the depth returns to 0 at index 2 while the last index is 6, so the
    // answer is false. This matters because ActiveGamesRoutine pastes the text into an object,
    // where anything after the list could be read as further members.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = begin; i < end; ++i) {
        const char c = text[i];
        if (inString) {
            // A backslash skips the character after it, so an escaped quote does not end the
            // string and brackets behind it are still ignored.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Both bracket kinds share one counter, so [} counts as closed here; the JSON read
            // that follows has to reject it.
            ++depth;
        } else if ((c == ']' || c == '}') && --depth == 0) {
            return i == end - 1;
        }
    }
    // Reached when the list never closes, as in [1 or when a string is left open.
    return false;
}

}  // namespace

// The server client is kept as a plain pointer and is not owned; it may be null, which the
// routines test before using it.
ServerMiscCalls::ServerMiscCalls(ServerDataManager* manager)
    : m_serverDataManager(manager), zuvManager(ZUVManager::Instance()) {}

ServerMiscCalls::~ServerMiscCalls() = default;

// ---------------------------------------------------------------- addresses

std::string ServerMiscCalls::ContentBaseUrl() {
    ContentNetwork settings = LoadSettingsRecord<ContentNetwork>(CONTENT_SETTINGS_NAME);
    std::string base = settings.baseUrl;
    if (base.empty()) {
        Engine::Debug::LogWarning(
            "ServerMiscCalls: the content network has no address (setting ContentNetwork)");
        return {};
    }
    // The files are read without a signature: only a verified TLS connection vouches for them.
    if (!StartsWith(base, "https://")) {
        Engine::Debug::LogError(
            "ServerMiscCalls: the content network address is not https; nothing is asked");
        return {};
    }
    // The path templates have no leading slash, so the base must end in one. back() is valid
    // because an empty base has already returned.
    if (base.back() != '/') base += '/';
    return base;
}

std::string ServerMiscCalls::EnvironmentPath(ENVIRONMENT environment) {
    std::string name = EnvironmentName(environment);
    // The cast to unsigned char comes first because tolower is undefined for negative values,
    // which a plain char can hold.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::string ServerMiscCalls::S3URL(std::string_view gameId, ENVIRONMENT environment) {
    std::string base = ContentBaseUrl();
    // The empty result is passed on rather than a bare path, since ContentGet recognises an empty
    // address and answers with a failure.
    if (base.empty()) return {};
    // The two placeholders are filled one after the other: game id 7 in SAND_BOX gives
    // games/7/conf/sand_box/config.json after the base.
    std::string path = Replace(S3_CONFIG_PATH, "{0}", EscapeDataString(gameId));
    return base + Replace(path, "{1}", EnvironmentPath(environment));
}

std::string ServerMiscCalls::S3CommonIAM(ENVIRONMENT environment) {
    std::string base = ContentBaseUrl();
    if (base.empty()) return {};
    return base + Replace(S3_COMMON_IAM_PATH, "{0}", EnvironmentPath(environment));
}

// Returns a pointer into the manager's own settings, not a copy, or null when the manager or its
// settings are absent. Callers here use it at once to build an address and don't carry it across a
// wait.
const VedErireSettings* ServerMiscCalls::Settings() const {
    ZUVManager* manager = zuvManager.Get();
    return manager && manager->Settings() ? &manager->Settings()->Value : nullptr;
}

std::string ServerMiscCalls::RecordTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it is copied into a string and then
    // released with free. On failure the raw type name is used, and free on a null pointer does
    // nothing.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    constexpr std::string_view NAMESPACE = "VEDErire::";
    // Only a leading namespace is cut: VEDErire::ConfigAppData is logged as ConfigAppData.
    if (StartsWith(name, NAMESPACE)) name.erase(0, NAMESPACE.size());
    return name;
}

// On false the routine has no runner and its callback cannot be counted on. A caller that owes an
// answer in that case must give it itself, as GetS3Config, GetIAMConfig and CheckURL do.
bool ServerMiscCalls::Start(const char* name, Engine::Routine routine) {
    ZUVManager* manager = zuvManager.Get();
    if (!manager) {
        Engine::Debug::LogError(std::string("ServerMiscCalls: no app manager runs ") + name +
                                "; it is dropped");
        return false;
    }
    manager->StartRoutine(name, std::move(routine));
    return true;
}

// ---------------------------------------------------------------- app configuration

void ServerMiscCalls::GetAppConfigData(std::function<void(const ConfigAppData&, bool received)> callback) {
    // Shared between this call's wrapper and GetDataCall, because both use it after this method
    // has returned. GetDataCall sets it just after a reply has been read and before it calls back.
    auto received = std::make_shared<bool>(false);
    std::function<void(const ConfigAppData&)> done;
    if (callback)
        done = [callback = std::move(callback), received](const ConfigAppData& config) {
            // The flag is read when the reply arrives; a bool captured by value would still hold
            // the false from the start.
            callback(config, *received);
        };
    // With no callback given, done stays empty, and GetDataCall tests for that before calling it.
    Start("GetAppConfigData",
          GetDataCall<ConfigAppData>(std::move(done), ConfigAppData(), "games/config", received));
}

// Leaves one of three states in reply for GetDataCall: the text, "ERROR", or nothing. "ERROR"
// still leads to a callback with the default record, while nothing ends the call without one.
Engine::Routine ServerMiscCalls::FetchUnsigned(std::string typeName, std::string endPoint,
                                               std::shared_ptr<std::optional<std::string>> reply) {
    Log::Show("GetDataCall " + typeName + " at " + std::to_string(Engine::Time::time()) + " s");
    // Taken before the wait, since afterwards this object may no longer exist to be asked. The
    // parameters are held by value in the coroutine, so they stay usable either way.
    std::weak_ptr<int> alive = m_alive;
    ServerDataManager* server = m_serverDataManager;
    if (!server) {
        Engine::Debug::LogError("ServerMiscCalls: no server client for " + endPoint);
        *reply = "ERROR";
        co_return;
    }
    // Arguments are named before the wait: temporaries inside a co_await expression are not safe
    // with every compiler.
    std::string url = server->BASE_API_URL() + endPoint;
    // The lambda shares ownership of reply and does not capture this, so writing the answer does
    // not depend on this object still existing.
    ServerDataManager::ResultCallback onReply = [reply](const std::string& text) { *reply = text; };
    Engine::Routine get = server->AWSGetWithoutSession(std::move(url), std::string(), std::move(onReply));
    co_await std::move(get);
    if (alive.expired()) {
        Log::Show("ServerMiscCalls: " + endPoint + " answered after its server client was gone",
                  Log::LogType::WARNING);
        co_return;
    }
    // The reply itself is not written: only its size.
    if (!*reply)
        Engine::Debug::LogWarning("ServerMiscCalls: " + endPoint +
                                  " gave no answer (a repeated call is dropped)");
    else if (endPoint == "games/config" && **reply != "ERROR")
        Log::Show("games/config answered " + std::to_string((*reply)->size()) + " bytes");
}

// ---------------------------------------------------------------- content network

Engine::Routine ServerMiscCalls::ContentGet(std::string url, std::string what,
                                            std::function<void(const std::optional<std::string>&)> done) {
    std::weak_ptr<int> alive = m_alive;
    if (url.empty()) {
        Engine::Debug::LogWarning("ServerMiscCalls: the " + what +
                                  " is not asked: no content-network address");
        // The caller still gets its answer: nullopt makes GetS3Config and GetIAMConfig report
        // false.
        done(std::nullopt);
        co_return;
    }
    std::shared_ptr<Engine::WebRequest> request = Engine::WebRequest::Get(url);
    // A file that never answers must not hold start-up for ever.
    request->SetTimeout(ServerDataManager::TIME_OUT);
    std::shared_ptr<Engine::WebRequestAsyncOperation> sent = request->SendWebRequest();
    co_await sent;
    // Once this object is gone, done is not called; the request is only disposed of.
    if (alive.expired()) {
        Log::Show("ServerMiscCalls: the " + what + " arrived after its server client was gone",
                  Log::LogType::WARNING);
        request->Dispose();
        co_return;
    }
    // Stays empty for a failed exchange only. A successful one with no content gives a present but
    // empty string, which then goes to the JSON read of the caller.
    std::optional<std::string> body;
    if (Failed(*request))
        Engine::Debug::LogWarning("ServerMiscCalls: the " + what +
                                  " could not be downloaded: " + Outcome(*request));
    else
        body = request->downloadHandler() ? request->downloadHandler()->text() : std::string();
    // The body is already a separate string, so the request can be released before done runs its
    // own work.
    request->Dispose();
    done(body);
}

void ServerMiscCalls::GetS3Config(std::function<void(bool)> callback) {
    const VedErireSettings* settings = Settings();
    // Without settings the address is empty, so the failure takes ContentGet's no-address path and
    // reaches the callback from there.
    std::string url = settings ? S3URL(settings->GameID, settings->Environment) : std::string();
    if (!settings)
        Engine::Debug::LogWarning("ServerMiscCalls: no build settings to name the remote configuration");
    // A local copy for the lambda, which then needs no this; the data manager is looked up when
    // the file arrives, not now.
    Engine::Ref<ZUVManager> host = zuvManager;
    bool started = Start(
        "GetS3Config",
        ContentGet(url, "remote configuration", [host, callback](const std::optional<std::string>& body) {
            bool success = false;
            if (body) {
                std::optional<ConfigData> config = Engine::Json::FromJson<ConfigData>(*body);
                DataManager* data = host ? host->GetDataManager() : nullptr;
                if (!config)
                    Engine::Debug::LogWarning("ServerMiscCalls: the remote configuration could not be read");
                else if (!data)
                    Engine::Debug::LogWarning(
                        "ServerMiscCalls: no data manager keeps the remote configuration");
                else {
                    // Success is set only after the configuration has been stored, so a file that
                    // reads well but has no data manager still reports false.
                    data->SetConfig(std::move(*config));
                    success = true;
                }
            }
            if (callback) callback(success);
        }));
    // The lambda holds a copy of callback, not a moved one, so it is still usable here when
    // nothing was started.
    if (!started && callback) callback(false);
}

void ServerMiscCalls::GetIAMConfig(std::function<void(bool)> callback) {
    const VedErireSettings* settings = Settings();
    std::string url = settings ? S3CommonIAM(settings->Environment) : std::string();
    // Guards the plain server pointer below, which is written to only while this object still
    // exists.
    std::weak_ptr<int> alive = m_alive;
    ServerDataManager* server = m_serverDataManager;
    bool started = Start(
        "GetIAMConfig",
        ContentGet(url, "access-key file", [alive, server, callback](const std::optional<std::string>& body) {
            std::optional<IAMAccess> access = body ? Engine::Json::FromJson<IAMAccess>(*body) : std::nullopt;
            if (body && !access)
                Engine::Debug::LogWarning("ServerMiscCalls: the access-key file could not be read");
            // A failed load writes an empty record over whatever was there, so keys from an
            // earlier load do not linger.
            if (!alive.expired() && server) server->iAMAccess = access.value_or(IAMAccess{});
            if (callback) callback(access.has_value());
        }));
    // Gives the same result as a failed download. No wait has happened yet, so server needs no
    // lifetime test here.
    if (!started) {
        if (server) server->iAMAccess = IAMAccess{};
        if (callback) callback(false);
    }
}

// ---------------------------------------------------------------- catalogue

Engine::Routine ServerMiscCalls::GetTextRoutine(std::string endPoint,
                                                std::shared_ptr<std::optional<std::string>> reply) {
    // The counterpart of FetchUnsigned for calls that go through AWSGet, with the same three
    // states in reply. GetRecordRoutine passes "ERROR" or unreadable text on as an absent record.
    std::weak_ptr<int> alive = m_alive;
    ServerDataManager* server = m_serverDataManager;
    if (!server) {
        Engine::Debug::LogError("ServerMiscCalls: no server client for " + endPoint);
        *reply = "ERROR";
        co_return;
    }
    std::string url = server->BASE_API_URL() + endPoint;
    ServerDataManager::ResultCallback onReply = [reply](const std::string& text) { *reply = text; };
    Engine::Routine get = server->AWSGet(std::move(url), std::move(onReply));
    co_await std::move(get);
    if (alive.expired())
        Log::Show("ServerMiscCalls: " + endPoint + " answered after its server client was gone",
                  Log::LogType::WARNING);
    else if (!*reply)
        Engine::Debug::LogWarning("ServerMiscCalls: " + endPoint +
                                  " gave no answer (a repeated call, no session or maintenance)");
}

void ServerMiscCalls::GetCarousel(std::function<void(const std::optional<CarouselData>&)> callback) {
    Start("GetCarousel", GetRecordRoutine<CarouselData>("games/carousel-banner", std::move(callback)));
}

void ServerMiscCalls::GetProTips(std::function<void(const std::optional<ProTipsData>&)> callback) {
    Start("GetProTips", GetRecordRoutine<ProTipsData>("games/protips", std::move(callback)));
}

void ServerMiscCalls::GetActiveGames(
    std::function<void(const std::optional<std::vector<ActiveGame>>&)> callback) {
    Start("GetActiveGames", ActiveGamesRoutine(std::move(callback)));
}

Engine::Routine ServerMiscCalls::ActiveGamesRoutine(
    std::function<void(const std::optional<std::vector<ActiveGame>>&)> callback) {
    std::weak_ptr<int> alive = m_alive;
    ServerDataManager* server = m_serverDataManager;
    if (!server) {
        Engine::Debug::LogError("ServerMiscCalls: no server client for games");
        if (callback) callback(std::nullopt);
        co_return;
    }
    // Raised only after the server client is known to exist, so the early return above leaves no
    // loading display to take down.
    UIEvents::Trigger_ShowLoading();
    std::string url = server->BASE_API_URL() + "games";
    // Tells silence from failure after the wait: a failed call still runs the reply callback, a
    // dropped one does not.
    auto answered = std::make_shared<bool>(false);
    ServerDataManager::ResultCallback onReply = [alive, callback, answered](const std::string& text) {
        *answered = true;
        // Stays absent through each failure branch, while a reply of [] gives a present, empty
        // list. Callers can therefore tell no games from no answer.
        std::optional<std::vector<ActiveGame>> games;
        if (text == ServerDataManager::ERROR) {
            Log::Show("ServerMiscCalls: the active games failed", Log::LogType::ERROR);
        } else if (!IsOneList(text)) {
            Log::Show("ServerMiscCalls: the active games reply is not a list", Log::LogType::ERROR);
        } else if (auto read = Engine::Json::FromJson<ActiveGames>("{\"games\":" + text + "}")) {
            // Read once, as the one member of a record; malformed JSON fails here.
            games = std::move(read->games);
        } else {
            // Reached when the brackets balance but the wrapped text does not parse, as with [}.
            Log::Show("ServerMiscCalls: the active games reply is not a list", Log::LogType::ERROR);
        }
        // Tested inside the reply itself, which runs before the routine resumes from its wait.
        if (callback && !alive.expired()) callback(games);
    };
    Engine::Routine get =
        server->AWSGet(std::move(url), std::move(onReply), {}, {}, false, {}, {},
                       /*skipBlockedCall=*/true, /*releaseError=*/true, /*retryAttempts=*/0);
    co_await std::move(get);
    if (!alive.expired() && !*answered)
        Engine::Debug::LogWarning(
            "ServerMiscCalls: games gave no answer (a repeated call, no session or maintenance)");
    // Pairs with the ShowLoading above and runs even when this object is gone, since it touches no
    // member.
    UIEvents::Trigger_HideLoading(false);
}

// ---------------------------------------------------------------- URL check

void ServerMiscCalls::CheckURL(const std::string& url) {
    // With no app manager the listeners still hear a result, false, instead of waiting for one.
    if (!Start("CheckURL", CheckURLRoutine(url))) EventsManager::ResultCheckUrl(url, false);
}

Engine::Routine ServerMiscCalls::CheckURLRoutine(std::string url) {
    std::weak_ptr<int> alive = m_alive;
    if (url.empty()) {
        EventsManager::ResultCheckUrl(url, false);
        co_await Engine::NextFrame{};
        co_return;
    }
    ZUVManager* manager = zuvManager.Get();
    NetworkController* controller = manager ? manager->GetNetworkController() : nullptr;
    // Without a controller the connection test is skipped and the address is asked directly.
    if (controller) {
        Engine::Routine check = controller->CheckNetworkConnection(this, {}, false);
        co_await std::move(check);
        // Must come before the next test, which reads a member of this object.
        if (alive.expired()) co_return;
        // The check is given this object as its listener, and the status arrives through
        // SetNetworkConnectionStatus. It starts at 0, so a status that was never set counts as
        // offline.
        if (NetworkConnectionStatus == 0) {
            Log::Show("ServerMiscCalls: no connection; the URL is not checked", Log::LogType::WARNING);
            co_return;
        }
    }
    // HEAD asks for the status and headers without the body, which is enough to tell whether the
    // address answers.
    std::shared_ptr<Engine::WebRequest> request = Engine::WebRequest::Head(url);
    request->SetTimeout(ServerDataManager::TIME_OUT);
    std::shared_ptr<Engine::WebRequestAsyncOperation> sent = request->SendWebRequest();
    co_await sent;
    // Worked out before Dispose, because it reads the result, status and error text from the
    // request.
    bool exists = !Failed(*request);
    request->Dispose();
    EventsManager::ResultCheckUrl(url, exists);
}

}  // namespace VEDErire

// ---------------------------------------------------------------- geolocation

namespace VEDErire {

void ServerMiscCalls::GetGeolocation(std::function<void(const GeolocationData&)> callback) {
    // No received flag is passed, so the callback can't tell a failed call from a reply that
    // leaves the record at its defaults.
    Start("GetGeolocation", GetDataCall<GeolocationData>(std::move(callback), GeolocationData(), "utils/gl"));
}

void ServerMiscCalls::GetGeolocationByCoordinates(std::function<void(bool)> callback,
                                                  const Coordinates& coordinates) {
    // The callback is copied into the routine, so it is still usable here if Start refuses.
    if (!Start("GetGeolocationByCoordinates", GeolocationByCoordinatesRoutine(callback, coordinates)) &&
        callback)
        callback(false);
}

// The coordinates are taken by value: the caller's reference may have ended by the time the
// routine runs.
Engine::Routine ServerMiscCalls::GeolocationByCoordinatesRoutine(std::function<void(bool)> callback,
                                                                 Coordinates coordinates) {
    ServerDataManager* server = m_serverDataManager;
    if (!server) {
        Engine::Debug::LogError("ServerMiscCalls: no server client for the position lookup");
        if (callback) callback(false);
        co_return;
    }
    Engine::Ref<ZUVManager> host = zuvManager;
    Engine::Routine post = server->AWSPost(
        server->BASE_API_URL() + "utils/gpl", Engine::Json::ToJson(coordinates),
        [host, callback](const std::string& reply) {
            bool success = false;
            DataManager* data = host ? host->GetDataManager() : nullptr;
            ConfigAppData* config = data ? data->AppConfig() : nullptr;
            // The reply is read into this local record first, so one that breaks off partway
            // cannot leave the stored location half changed.
            GeolocationData geo;
            if (reply == ServerDataManager::ERROR)
                Log::Show("ERROR GETTING GEOLOCATION BY COORDINATES", Log::LogType::ERROR);
            else if (!Engine::Json::FromJsonOverwrite(reply, geo))
                Engine::Debug::LogWarning(
                    "ServerMiscCalls: the utils/gpl reply could not be read; the location stays");
            else if (!config)
                Engine::Debug::LogWarning("ServerMiscCalls: no app configuration keeps the location");
            else {
                // Replaces the whole stored location, and only after the reply was read and a
                // configuration was found to hold it.
                config->geo = std::move(geo);
                success = true;
            }
            if (callback) callback(success);
        });
    co_await std::move(post);
}

}  // namespace VEDErire
