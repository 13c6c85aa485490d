/*
 * Sends the game's HTTPS calls to its backend and to S3 storage and passes the outcome to
 * callbacks. A signed routine checks the network, refuses quick repeats, renews the session if it
 * has expired, builds a header set, trims it with PrepareForWire, signs it, sends it through
 * Exchange and then sorts success, maintenance and other failures. The order matters: the
 * signature covers the headers, address and body hash, so nothing it covers may change after Sign.
 * The routines share the session credentials, the table of recent calls and the maintenance flag
 * kept by the data manager. They can be suspended while the manager is destroyed, so they test a
 * weak copy of m_alive before touching members again.
 */
#include "Code/Server/ServerDataManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/Storage/StorageUtilities.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/DeviceInfo.h"
#include "Code/Server/ServerBankCalls.h"
#include "Code/Server/ServerEndpointCallByWebRequest.h"
#include "Code/Server/ServerGameHistoryCalls.h"
#include "Code/Server/ServerLoyaltyCalls.h"
#include "Code/Server/ServerMatchCalls.h"
#include "Code/Server/ServerMiscCalls.h"
#include "Code/Server/ServerNotificationsCalls.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/Server/ServerRankingCalls.h"
#include "Code/Server/ServerSocialCalls.h"
#include "Code/Server/ServerTournamentCalls.h"
#include "Engine/Codec/Crypto.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Time.h"
#include "Engine/Device/Device.h"
#include "Engine/Net/SigV4Signer.h"
#include "Engine/Net/WebRequest.h"

namespace VEDErire {

using HeaderSet = ServerDataManager::HeaderSet;

namespace {

// Service names that go into the signature. AWS refuses a signature made for another service, so
// API addresses take EXECUTE_API and bucket addresses take S3.
constexpr std::string_view EXECUTE_API = "execute-api";
constexpr std::string_view S3 = "s3";
// SHA-256 of the empty text: the body hash of GET and DELETE.
constexpr const char* EMPTY_BODY_HASH = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
// Compared with the country code in AddGeoCountryCode: a code equal to this text counts as no
// country, and the header is left out.
constexpr const char* NO_IOS_PLATFORM = "NO_IOS_PLATFORM";
constexpr const char* JSON_TYPE = "application/json";
constexpr const char* JSON_UTF8_TYPE = "application/json; charset=utf-8";
// Type given to the upload handler by AWSPost_IAM and AWSPostWithoutSession. Their header sets
// name application/json as content-type, and MakeRequest sets that header after the handler is
// attached.
constexpr const char* FORM_TYPE = "application/x-www-form-urlencoded";
// Used by AWSPutBytes when the caller passes an empty content type.
constexpr const char* VIDEO_TYPE = "video/mp4";

// Capitalised on purpose of the wire format: x-wyf-hot-matches and isGeneralApp are sent as "True"
// or "False", whereas game-selected is written in lower case elsewhere.
const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// The sizes are compared first because std::equal takes no end for b and would read past a shorter
// one. The casts to unsigned char are needed since tolower is undefined for negative char values.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

// Lower-case hex, 64 characters. The same text goes into X-Amz-Content-SHA256 and into the
// signature, so it has to be taken from exactly the bytes that are sent.
std::string BodyHash(const std::string& body) {
    return Engine::Crypto::HexLower(Engine::Crypto::Sha256(std::string_view(body)));
}

std::string BodyHash(const ServerDataManager::Bytes& body) {
    return Engine::Crypto::HexLower(Engine::Crypto::Sha256(std::span<const std::uint8_t>(body)));
}

// The address split as the signer needs it; the Host header is what the engine writes itself.
struct AddressParts {
    // Stays false for an address that cannot be split; the texts are then still empty, because
    // SplitAddress fills them after its last check.
    bool ok = false;
    std::string host;
    // Starts with "/" whenever ok is true.
    std::string path;
    // Held without the leading question mark; empty when the address has none.
    std::string query;
};

// Cuts the address by hand into views and copies the pieces at the end. With an https scheme,
// "host:443/v1/a?x=1#top" gives host "host", path "/v1/a" and query "x=1". An address without
// "://", without a host or with an '@' in the host part comes back with ok false.
AddressParts SplitAddress(std::string_view url) {
    AddressParts parts;
    const std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return parts;
    const bool https = EqualsIgnoreCase(url.substr(0, scheme), "https");
    std::string_view rest = url.substr(scheme + 3);
    // A fragment is not part of an HTTP request, so it must not be signed either. Without a '#',
    // find returns npos and substr keeps the whole text.
    rest = rest.substr(0, rest.find('#'));
    // The host also ends at a '?', so "host?x=1" is split properly: its remainder starts with the
    // question mark and the path is empty until the "/" is filled in below.
    const std::size_t pathStart = rest.find_first_of("/?");
    std::string_view authority = rest.substr(0, pathStart);
    std::string_view remainder =
        pathStart == std::string_view::npos ? std::string_view() : rest.substr(pathStart);
    // Credentials in an address are never sent.
    if (authority.empty() || authority.find('@') != std::string_view::npos) return parts;
    // A default port is left out of the Host header, and the signed host has to equal the sent
    // one. The colon belongs to the pattern, so "host:8443" keeps its port, and ":443" under plain
    // http is kept as well. The size test leaves an authority made of nothing but the port alone.
    const std::string_view defaultPort = https ? ":443" : ":80";
    if (authority.size() > defaultPort.size() && authority.ends_with(defaultPort))
        authority.remove_suffix(defaultPort.size());
    const std::size_t question = remainder.find('?');
    parts.host = std::string(authority);
    parts.path = std::string(remainder.substr(0, question));
    if (question != std::string_view::npos) parts.query = std::string(remainder.substr(question + 1));
    // An empty path is requested as "/", and the signature must be made over that same path.
    if (parts.path.empty()) parts.path = "/";
    parts.ok = true;
    return parts;
}

// The address as a log line may show it: query values can carry what a player typed, so only
// the parameter names are written.
std::string ShownAddress(std::string_view url) {
    // Copies everything before the question mark and rewrites the rest pair by pair: "?name=Bob&x"
    // becomes "?name=*&x=*". A pair without '=' is taken as a name, since find then returns npos
    // and the whole pair is kept.
    const std::size_t question = url.find('?');
    std::string shown(url.substr(0, question));
    if (question == std::string_view::npos) return shown;
    std::string_view query = url.substr(question + 1);
    shown += '?';
    bool first = true;
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        std::string_view pair = query.substr(0, amp);
        if (!first) shown += '&';
        shown += std::string(pair.substr(0, pair.find('='))) + "=*";
        first = false;
        // The last pair has no '&' after it. A query that ends in '&' stops at the loop condition
        // instead, because nothing is left after the prefix is removed.
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return shown;
}

// For callers that hold the query apart from the address. The question mark is added so that
// ShownAddress masks the values; an empty query adds nothing, not even a lone '?'.
std::string ShownQuery(const std::string& query) {
    return query.empty() ? std::string() : ShownAddress("?" + query);
}

// Stands in the log where the duplicate key has the body, so that its content is not written out.
std::string ShownBody(std::size_t size) {
    return " (body of " + std::to_string(size) + " bytes)";
}

// "yyyyMMddTHHmmssZ" in UTC.
std::string AmzDate() {
    // The clock is read once, so all six fields come from the same instant. UTC is what the
    // signature scheme requires; a local time would be off by the zone and be refused.
    const Engine::DateTime now = Engine::DateTime::UtcNow();
    // The text takes 16 characters for a four-digit year; month, day and time fields are padded to
    // two digits, so month 3 is written "03".
    char text[32];
    std::snprintf(text, sizeof(text), "%04d%02d%02dT%02d%02d%02dZ", now.Year(), now.Month(), now.Day(),
                  now.Hour(), now.Minute(), now.Second());
    return text;
}

// Makes the address differ from call to call so that no cache answers it. With ticks at 500, "a=1"
// becomes "a=1&noCache=500" and an empty query becomes "noCache=500". Because the value changes,
// callers build the address once and use that one copy for both signing and sending.
std::string NoCache(const std::string& query) {
    const std::string ticks = "noCache=" + std::to_string(Engine::DateTime::Now().ticks);
    return query.empty() ? ticks : query + "&" + ticks;
}

// Refuses control characters other than tab, and DEL. A carriage return or line feed would end the
// header line early and turn the rest of the value into something else. Bytes from 0x80 up and
// empty values pass.
bool SendableValue(std::string_view value) {
    return std::none_of(value.begin(), value.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && u != '\t') || u == 0x7f;
    });
}

// The set as it can go on the wire. The engine writes Content-Length from the body itself and
// sends none on a request without one, so a bodiless set leaves it out instead of signing a
// header that never arrives; the same goes for values a header line cannot carry.
void PrepareForWire(HeaderSet& headers, bool hasBody, bool dropEmpty, std::string_view variant) {
    std::erase_if(headers, [&](const std::pair<std::string, std::string>& header) {
        // Settled before the other two tests, so a bodied request keeps its length whatever
        // dropEmpty says. An empty text posted by a caller that passes hasBody as true still keeps
        // "0".
        if (EqualsIgnoreCase(header.first, "content-length")) return !hasBody;
        // Dropped without a log line, since an empty value is an ordinary case here: the header
        // getters return empty text when a manager is absent. SignedPostHeaders is the caller in
        // this code that asks for it.
        if (dropEmpty && header.second.empty()) return true;
        if (!SendableValue(header.second)) {
            Log::Show(
                std::string(variant) + ": header " + header.first + " left out: its value cannot be sent",
                Log::LogType::WARNING);
            return true;
        }
        return false;
    });
}

// The caller's extra headers after the built ones; a name already in the set (or one the
// signature owns) would be sent twice or break the signature.
void AddExtraHeaders(HeaderSet& headers, const HeaderSet& extra, std::string_view variant) {
    // The built value wins over the caller's. Names are also compared with extras added earlier in
    // this loop, so of two extras with the same name the first is kept.
    for (const auto& [name, value] : extra) {
        const bool taken = EqualsIgnoreCase(name, "Host") || EqualsIgnoreCase(name, "Authorization") ||
                           EqualsIgnoreCase(name, "X-Amz-Date") ||
                           std::any_of(headers.begin(), headers.end(),
                                       [&](const auto& h) { return EqualsIgnoreCase(h.first, name); });
        if (taken) {
            Log::Show(std::string(variant) + ": extra header " + name + " is already in the set; left out",
                      Log::LogType::WARNING);
            continue;
        }
        headers.emplace_back(name, value);
    }
}

// Every request carries a token or the device's details: none goes out over plain HTTP.
bool SecureTarget(std::string_view address) {
    // The scheme is matched without regard to case. An empty or relative address fails here too,
    // for instance one built on the empty text that BASE_API_URL returns when its setting is
    // unusable.
    if (StartsWithIgnoreCase(address, "https://")) return true;
    Log::Show("ServerDataManager: " + ShownAddress(address) + " is not a secure (https) address; not sent",
              Log::LogType::ERROR);
    return false;
}

// Null for an address that must not be used.
std::shared_ptr<Engine::WebRequest> MakeRequest(const std::string& method, const std::string& address,
                                                const HeaderSet& headers,
                                                std::optional<ServerDataManager::Bytes> body,
                                                const std::string& uploadType, int timeOut) {
    // The null is not an error for most callers to handle: Exchange turns it into a failed reply,
    // which then takes the same path as a lost connection.
    if (!SecureTarget(address)) return nullptr;
    auto request = std::make_shared<Engine::WebRequest>(address, method);
    // No body and an empty body differ. Without a value no upload handler is attached, while an
    // optional holding zero bytes still gets one.
    if (body)
        request->SetUploadHandler(std::make_shared<Engine::UploadHandlerRaw>(std::move(*body), uploadType));
    // The engine writes the length from the body, so the one in the set is not handed over. It was
    // still present when the set was signed, which is why its value has to be the real body size.
    for (const auto& [name, value] : headers)
        if (!EqualsIgnoreCase(name, "content-length")) request->SetRequestHeader(name, value);
    // In seconds.
    request->SetTimeout(timeOut);
    return request;
}

// Copies the characters byte for byte without converting them, so the bytes sent are the ones
// BodyHash was given as text.
ServerDataManager::Bytes ToBytes(const std::string& text) {
    return ServerDataManager::Bytes(text.begin(), text.end());
}

void LogStart(std::string_view variant, const std::string& url) {
    Log::Show(std::string(variant) + " CALL: " + ShownAddress(url) +
              " START: " + Engine::DateTime::Now().ToRoundTrip());
}

// Ends a routine whose manager is gone; true when it is.
bool Gone(const std::weak_ptr<int>& alive, std::string_view variant) {
    // Testing the weak pointer reads nothing of the manager, so it works after the manager's
    // destruction. Routines copy it before their first co_await, because m_alive itself may no
    // longer exist afterwards, and test it after each wait before they use a member.
    if (!alive.expired()) return false;
    Log::Show(std::string(variant) + ": the server manager is gone; the call ends", Log::LogType::WARNING);
    return true;
}

}  // namespace

// What came back from one request.
struct ServerDataManager::Reply {
    // Exchange sets exactly one of the three flags. An HTTP error means the server answered with a
    // refusal; a network error covers the remaining failures, including a request that could not
    // be built.
    bool ok = false;
    bool networkError = false;
    bool httpError = false;
    // Stays 0 when no request was made, so it can never be taken for the maintenance status in
    // that case.
    long code = 0;
    std::string error;
    // Filled on failure as well: the body of a refused call is what GetError and
    // CheckMaintenanceError work from.
    std::string text;
};

namespace {

// The parameter is a template placeholder, so this helper accepts the manager's nested Reply
// without naming it. The address goes through ShownAddress and the content is given as a byte
// count, so neither query values nor reply text reach the log.
void LogFailure(std::string_view prefix, const std::string& address, const auto& reply) {
    Log::Show(std::string(prefix) + ShownAddress(address) + " -- ESPECIAL INFO (Networ Error) " +
                  TrueFalse(reply.networkError) + " - (http Error) " + TrueFalse(reply.httpError) + " Code " +
                  std::to_string(reply.code) + " Error " + reply.error + " Content " +
                  std::to_string(reply.text.size()) + " bytes",
              Log::LogType::ERROR);
}

}  // namespace

// ---------------------------------------------------------------- construction

ServerDataManager::ServerDataManager(DataManager* dataManager, ZUVManager* zuvManager)
    : m_dataManager(dataManager), m_zuvManager(zuvManager), m_endpoints(ServerEndpoints::Load()) {
    // The groups receive this manager while it is still being built. The managers and endpoints
    // are already set, but a group's constructor must not reach for a group created after it: when
    // the player calls are built, the other pointers are still null.
    m_playerCalls = std::make_unique<VEDErire::ServerPlayerCalls>(this);
    m_matchCalls = std::make_unique<ServerMatchCalls>(this);
    m_notificationsCalls = std::make_unique<ServerNotificationsCalls>(this);
    m_gameHistoryCalls = std::make_unique<ServerGameHistoryCalls>(this);
    m_bankCalls = std::make_unique<ServerBankCalls>(this);
    m_rankingCalls = std::make_unique<ServerRankingCalls>(this);
    m_miscCalls = std::make_unique<ServerMiscCalls>(this);
    m_socialCalls = std::make_unique<ServerSocialCalls>(this);
    m_tournamentCalls = std::make_unique<ServerTournamentCalls>(this);
    m_loyaltyCalls = std::make_unique<VEDErire::ServerLoyaltyCalls>(this);
}

// Defined here because a unique_ptr needs the complete type to delete its object, and the includes
// above supply the types of the call groups.
ServerDataManager::~ServerDataManager() = default;

// Forgetting what was reported lets a wrong address in the new set be logged, even if the same
// value was reported before.
void ServerDataManager::SetEndpoints(ServerEndpoints endpoints) {
    m_endpoints = std::move(endpoints);
    m_reportedSettings.clear();
}

// Null when the manager or its settings object is absent, so callers need a fallback: the sandbox
// environment for the addresses, an empty game id, no build-type header. The pointer leads into
// the manager's own object and is fetched anew on each use instead of being stored.
const VedErireSettings* ServerDataManager::Settings() const {
    ZUVManager* manager = m_zuvManager.Get();
    return manager && manager->Settings() ? &manager->Settings()->Value : nullptr;
}

ErrorManager* ServerDataManager::Errors() const {
    ZUVManager* manager = m_zuvManager.Get();
    return manager ? manager->GetErrorManager() : nullptr;
}

// ---------------------------------------------------------------- base addresses

std::string ServerDataManager::SecureAddress(const std::string& value, const char* what, bool bucket) const {
    // Checks a configured address and brings it to one form. An API host may have no path beyond
    // "/", since BASE_API_URL adds its own; a bucket may have one. A query, a blank or line break,
    // or a scheme other than https makes either of them unusable, and the result is then empty.
    std::string address = value;
    const bool https = StartsWithIgnoreCase(address, "https://");
    const AddressParts parts = SplitAddress(address);
    const bool bare = parts.ok && parts.query.empty() && (bucket || parts.path == "/") &&
                      address.find_first_of(" \t\r\n") == std::string::npos;
    if (!https || !bare) {
        // The insert succeeds just the first time for a given setting name and value, so a wrong
        // setting is logged once and not on every call. SetEndpoints empties the set.
        if (m_reportedSettings.insert(std::string(what) + value).second)
            Log::Show(std::string("ServerDataManager: the setting ") + what +
                          (value.empty() ? " is not set" : " is not a secure (https) address") +
                          "; no request can be sent",
                      Log::LogType::ERROR);
        return {};
    }
    // The two kinds end differently because of what is appended. A bucket path "/img" becomes
    // "/img/" so that an object name can follow directly; an API host loses its trailing slash
    // because "/v1/" or "/beta/" brings one.
    if (bucket) {
        if (!address.ends_with('/')) address += '/';
    } else {
        while (address.ends_with('/')) address.pop_back();
    }
    return address;
}

// Without settings the sandbox environment is used. BETA gets "/beta/", the other environments
// "/v1/", both ending in a slash so that callers append a bare path. An empty result means there
// is no usable host; an address built on it has no scheme and is refused when it is signed or
// sent.
std::string ServerDataManager::BASE_API_URL() const {
    const VedErireSettings* settings = Settings();
    const ENVIRONMENT environment = settings ? settings->Environment : ENVIRONMENT::SAND_BOX;
    const ServerEnvironmentAddresses* addresses = m_endpoints.For(environment);
    if (!addresses) return {};
    std::string host = SecureAddress(addresses->apiHost, "apiHost", false);
    if (host.empty()) return {};
    return host + (environment == ENVIRONMENT::BETA ? "/beta/" : "/v1/");
}

// Same choice of environment as BASE_API_URL, but no version segment is added. A result that is
// not empty ends in a slash.
std::string ServerDataManager::BASE_S3_URL() const {
    const VedErireSettings* settings = Settings();
    const ServerEnvironmentAddresses* addresses =
        m_endpoints.For(settings ? settings->Environment : ENVIRONMENT::SAND_BOX);
    if (!addresses) return {};
    return SecureAddress(addresses->bucketUrl, "bucketUrl", true);
}

// ---------------------------------------------------------------- header values

std::string ServerDataManager::SdkVersion() const {
    // Like the other getters in this group, it yields empty text when the value is missing.
    // PrepareForWire then keeps the empty header, except for signed POSTs, which drop it.
    return ZUVManager::ZuvVersionServer.value_or(std::string());
}

std::string ServerDataManager::GameId() const {
    const VedErireSettings* settings = Settings();
    return settings ? settings->GameID : std::string();
}

std::string ServerDataManager::InstanceId() const {
    return m_dataManager ? m_dataManager->GetDeviceId() : std::string();
}

std::string ServerDataManager::AnalyticsId() const {
    ZUVManager* manager = m_zuvManager.Get();
    AnalyticsConnector* analytics = manager ? manager->analytics() : nullptr;
    return analytics ? analytics->GetAnalyticsId() : std::string();
}

std::string ServerDataManager::PlayerId() const {
    return m_dataManager ? m_dataManager->GetLocalPlayerId() : std::string();
}

// Lower case, so the server sees one spelling of the store whatever the setting's capitals.
std::string ServerDataManager::StoreVersion() const {
    ZUVManager* manager = m_zuvManager.Get();
    return manager ? Lower(manager->GetTargetStore()) : std::string();
}

std::string ServerDataManager::Geo() const {
    return m_dataManager ? m_dataManager->GetGeolocationHeader() : std::string();
}

// "False" also stands for a missing data manager.
std::string ServerDataManager::HotMatches() const {
    return TrueFalse(m_dataManager && m_dataManager->IsHotMatches);
}

std::string ServerDataManager::IsGeneralApp() const {
    ZUVManager* manager = m_zuvManager.Get();
    return TrueFalse(manager && manager->IsMultiGames());
}

// With no data manager a fixed sentence is sent in place of an id, so this header is not empty in
// that case.
std::string ServerDataManager::SessionIdHeader() const {
    return m_dataManager ? m_dataManager->SessionId() : std::string("sessionId not created by backend");
}

// Two headers that belong together. With a game selected, its own version is sent and
// game-selected is "true"; with none, the app's version is sent and the flag is "false". The flag
// tells the receiver which of the two the version number belongs to.
void ServerDataManager::SetGameVersionToHeaders(HeaderSet& headers) const {
    const GameConfig* game = m_dataManager ? m_dataManager->CurrentGameConfig() : nullptr;
    headers.emplace_back("X-Wyf-Game-Version", game ? game->GameVersion : Engine::Device::AppVersion());
    headers.emplace_back("game-selected", game ? "true" : "false");
}

// Leaves the header out altogether when there is no country, instead of sending an empty or
// placeholder value.
void ServerDataManager::AddGeoCountryCode(HeaderSet& headers) const {
    const std::string code = m_dataManager ? m_dataManager->GetGeoCountryCode() : std::string();
    if (!code.empty() && code != NO_IOS_PLATFORM) headers.emplace_back("x-wyf-geo-country-code", code);
}

// One header carries one of two JSON shapes: the attribution if the analytics connector has one
// that is no longer in its default state, otherwise the device ids. Without a connector a default
// DeviceIds is written, so the header is present in each case.
void ServerDataManager::AddAtrribtution(HeaderSet& headers) const {
    ZUVManager* manager = m_zuvManager.Get();
    AnalyticsConnector* analytics = manager ? manager->analytics() : nullptr;
    std::string json;
    if (analytics && analytics->m_attribution && !analytics->m_attribution->IsDefaultState())
        json = Engine::Json::ToJson(*analytics->m_attribution);
    else
        json = Engine::Json::ToJson(analytics ? analytics->m_deviceIds : DeviceIds{});
    headers.emplace_back("X-Wyf-Attribution", std::move(json));
}

// Adds nothing for a full build or when there are no settings, so a missing header covers both.
// NoPayments is sent by name; another build type is sent as its enum number, and renumbering the
// enum would change what the server receives.
void ServerDataManager::AddBuildType(HeaderSet& headers) const {
    const VedErireSettings* settings = Settings();
    if (!settings || settings->BuildType == BUILD_TYPE::Full) return;
    headers.emplace_back("X-Wyf-Build-Type", settings->BuildType == BUILD_TYPE::NoPayments
                                                 ? std::string("NoPayments")
                                                 : std::to_string(static_cast<int>(settings->BuildType)));
}

// ---------------------------------------------------------------- header sets

HeaderSet ServerDataManager::GetHeaders(const std::string& customGameId) const {
    // The set for AWSGet. Unlike the POST set it names the player in "player-Id" and adds store
    // version, device details and the hot-matches flag.
    HeaderSet h;
    h.emplace_back("X-Amz-Content-SHA256", EMPTY_BODY_HASH);
    // Taken out again before signing: AWSGet tells PrepareForWire that the request has no body.
    h.emplace_back("content-length", "0");
    h.emplace_back("content-type", JSON_TYPE);
    h.emplace_back("X-Wyf-Sdk-Version", SdkVersion());
    // A caller can ask about another game than the configured one; an empty text means the
    // configured id.
    h.emplace_back("X-Wyf-Game-Id", customGameId.empty() ? GameId() : customGameId);
    h.emplace_back("X-Wyf-Instance-Id", InstanceId());
    h.emplace_back("X-Wyf-Os", std::string(Engine::Device::PlatformName(Engine::Device::Platform())));
    // The session's keys are temporary AWS credentials, which are valid only together with their
    // token. The token therefore has to come from the same session as the keys used to sign.
    h.emplace_back("X-Amz-Security-Token", serverSessionData.Credentials.SessionToken);
    h.emplace_back("player-Id", PlayerId());
    h.emplace_back("X-Wyf-Analytics-Player-Id", AnalyticsId());
    h.emplace_back("x-wyf-store-version", StoreVersion());
    h.emplace_back("x-wyf-device-info", Engine::Json::ToJson(DeviceInfo::Current()));
    h.emplace_back("x-wyf-geo", Geo());
    h.emplace_back("x-wyf-hot-matches", HotMatches());
    h.emplace_back("isGeneralApp", IsGeneralApp());
    h.emplace_back("sessionId", SessionIdHeader());
    SetGameVersionToHeaders(h);
    AddGeoCountryCode(h);
    AddAtrribtution(h);
    AddBuildType(h);
    return h;
}

// The hash and length must be those of the body that is sent. Here the player id travels as
// X-Wyf-Identity-Id, and the content type names the charset, which the PUT set does not.
// SignedPostHeaders later strips the headers that came out empty.
HeaderSet ServerDataManager::PostHeaders(const std::string& bodyHash, std::size_t length,
                                         const HeaderSet& addHeaders) const {
    HeaderSet h;
    h.emplace_back("X-Amz-Content-SHA256", bodyHash);
    h.emplace_back("content-length", std::to_string(length));
    h.emplace_back("content-type", JSON_UTF8_TYPE);
    h.emplace_back("X-Wyf-Sdk-Version", SdkVersion());
    h.emplace_back("X-Wyf-Game-Id", GameId());
    h.emplace_back("X-Wyf-Instance-Id", InstanceId());
    h.emplace_back("X-Wyf-Os", std::string(Engine::Device::PlatformName(Engine::Device::Platform())));
    h.emplace_back("X-Wyf-Analytics-Player-Id", AnalyticsId());
    h.emplace_back("x-wyf-geo", Geo());
    h.emplace_back("X-Wyf-Identity-Id", PlayerId());
    h.emplace_back("X-Amz-Security-Token", serverSessionData.Credentials.SessionToken);
    h.emplace_back("isGeneralApp", IsGeneralApp());
    h.emplace_back("sessionId", SessionIdHeader());
    SetGameVersionToHeaders(h);
    AddExtraHeaders(h, addHeaders, "AWSPost");
    AddAtrribtution(h);
    AddGeoCountryCode(h);
    AddBuildType(h);
    return h;
}

// A smaller set than the POST's: no geolocation and no player id. The caller's extras come last,
// so they are compared with the complete set and cannot repeat one of its names.
HeaderSet ServerDataManager::PutHeaders(const std::string& bodyHash, std::size_t length,
                                        const HeaderSet& addHeaders) const {
    HeaderSet h;
    h.emplace_back("X-Amz-Content-SHA256", bodyHash);
    h.emplace_back("content-length", std::to_string(length));
    h.emplace_back("content-type", JSON_TYPE);
    h.emplace_back("X-Wyf-Sdk-Version", SdkVersion());
    h.emplace_back("X-Wyf-Game-Id", GameId());
    h.emplace_back("X-Wyf-Instance-Id", InstanceId());
    h.emplace_back("X-Wyf-Os", std::string(Engine::Device::PlatformName(Engine::Device::Platform())));
    h.emplace_back("X-Wyf-Analytics-Player-Id", AnalyticsId());
    h.emplace_back("X-Amz-Security-Token", serverSessionData.Credentials.SessionToken);
    h.emplace_back("isGeneralApp", IsGeneralApp());
    h.emplace_back("sessionId", SessionIdHeader());
    SetGameVersionToHeaders(h);
    AddAtrribtution(h);
    AddGeoCountryCode(h);
    AddBuildType(h);
    AddExtraHeaders(h, addHeaders, "AWSPut");
    return h;
}

// Built for a request without a body: the hash is the constant for empty text, and the length "0"
// is removed by PrepareForWire before signing. There is no country header in this set.
HeaderSet ServerDataManager::DeleteHeaders() const {
    HeaderSet h;
    h.emplace_back("X-Amz-Content-SHA256", EMPTY_BODY_HASH);
    h.emplace_back("content-length", "0");
    h.emplace_back("content-type", JSON_TYPE);
    h.emplace_back("X-Wyf-Sdk-Version", SdkVersion());
    h.emplace_back("X-Wyf-Game-Id", GameId());
    h.emplace_back("X-Wyf-Instance-Id", InstanceId());
    h.emplace_back("X-Wyf-Os", std::string(Engine::Device::PlatformName(Engine::Device::Platform())));
    h.emplace_back("X-Wyf-Analytics-Player-Id", AnalyticsId());
    h.emplace_back("X-Amz-Security-Token", serverSessionData.Credentials.SessionToken);
    h.emplace_back("isGeneralApp", IsGeneralApp());
    h.emplace_back("sessionId", SessionIdHeader());
    SetGameVersionToHeaders(h);
    AddAtrribtution(h);
    AddBuildType(h);
    return h;
}

// For storage uploads. The content type is the caller's choice, since S3 stores it with the object
// and serves it again on download.
HeaderSet ServerDataManager::PutBytesHeaders(const std::string& bodyHash, std::size_t length,
                                             const std::string& contentType, bool publicRead) const {
    HeaderSet h;
    h.emplace_back("X-Amz-Content-SHA256", bodyHash);
    h.emplace_back("content-length", std::to_string(length));
    h.emplace_back("content-type", contentType);
    h.emplace_back("X-Wyf-Sdk-Version", SdkVersion());
    h.emplace_back("X-Wyf-Game-Id", GameId());
    h.emplace_back("X-Wyf-Instance-Id", InstanceId());
    h.emplace_back("X-Wyf-Os", std::string(Engine::Device::PlatformName(Engine::Device::Platform())));
    h.emplace_back("X-Wyf-Analytics-Player-Id", AnalyticsId());
    // Makes the stored object readable by anyone. AWSPutBytes asks for it, AWSPutBytesAsJsonToS3
    // does not. S3 expects x-amz- headers to be covered by the signature, so it must be in the set
    // before Sign runs.
    if (publicRead) h.emplace_back("x-amz-acl", "public-read");
    h.emplace_back("X-Amz-Security-Token", serverSessionData.Credentials.SessionToken);
    h.emplace_back("isGeneralApp", IsGeneralApp());
    h.emplace_back("sessionId", SessionIdHeader());
    SetGameVersionToHeaders(h);
    AddAtrribtution(h);
    AddBuildType(h);
    return h;
}

// Carries no X-Amz-Security-Token, because AWSPost_IAM signs with the key pair from iAMAccess; the
// session's token does not belong to that pair. Instance, analytics and attribution values are
// absent as well.
HeaderSet ServerDataManager::IamHeaders(const std::string& bodyHash, std::size_t length) const {
    HeaderSet h;
    h.emplace_back("X-Amz-Content-SHA256", bodyHash);
    h.emplace_back("content-length", std::to_string(length));
    h.emplace_back("content-type", JSON_TYPE);
    h.emplace_back("X-Wyf-Sdk-Version", SdkVersion());
    h.emplace_back("X-Wyf-Game-Id", GameId());
    h.emplace_back("X-Wyf-Os", std::string(Engine::Device::PlatformName(Engine::Device::Platform())));
    h.emplace_back("x-wyf-store-version", StoreVersion());
    h.emplace_back("x-wyf-device-info", Engine::Json::ToJson(DeviceInfo::Current()));
    h.emplace_back("isGeneralApp", IsGeneralApp());
    h.emplace_back("sessionId", SessionIdHeader());
    SetGameVersionToHeaders(h);
    AddBuildType(h);
    return h;
}

// A short set without content type or content hash; PayPalGet gives the empty-body hash straight
// to Sign. After a successful call the signed set is handed to the caller.
HeaderSet ServerDataManager::PayPalHeaders() const {
    HeaderSet h;
    h.emplace_back("X-Wyf-Game-Id", GameId());
    h.emplace_back("X-Wyf-Instance-Id", InstanceId());
    h.emplace_back("X-Wyf-Os", std::string(Engine::Device::PlatformName(Engine::Device::Platform())));
    h.emplace_back("X-Amz-Security-Token", serverSessionData.Credentials.SessionToken);
    h.emplace_back("isGeneralApp", IsGeneralApp());
    h.emplace_back("sessionId", SessionIdHeader());
    AddBuildType(h);
    return h;
}

// Has the shape of a signed set, but the token is the fixed one from the endpoint settings, so no
// player session is needed. AWSPostWithoutSession sends it without an Authorization header.
HeaderSet ServerDataManager::PostWithoutSessionHeaders(const std::string& bodyHash,
                                                       std::size_t length) const {
    HeaderSet h;
    h.emplace_back("X-Amz-Content-SHA256", bodyHash);
    h.emplace_back("content-length", std::to_string(length));
    h.emplace_back("content-type", JSON_TYPE);
    h.emplace_back("X-Wyf-Sdk-Version", SdkVersion());
    h.emplace_back("X-Wyf-Game-Id", GameId());
    h.emplace_back("X-Wyf-Instance-Id", InstanceId());
    h.emplace_back("X-Wyf-Os", std::string(Engine::Device::PlatformName(Engine::Device::Platform())));
    h.emplace_back("X-Wyf-Analytics-Player-Id", AnalyticsId());
    h.emplace_back("X-Amz-Security-Token", m_endpoints.unsignedSecurityToken);
    h.emplace_back("isGeneralApp", IsGeneralApp());
    h.emplace_back("sessionId", SessionIdHeader());
    SetGameVersionToHeaders(h);
    AddBuildType(h);
    AddAtrribtution(h);
    return h;
}

// Differs from the unsigned POST set by carrying store version and device details and by leaving
// the attribution out. AWSGetWithoutSession has the length removed before sending.
HeaderSet ServerDataManager::GetWithoutSessionHeaders(const std::string& bodyHash, std::size_t length) const {
    HeaderSet h;
    h.emplace_back("X-Amz-Content-SHA256", bodyHash);
    h.emplace_back("content-length", std::to_string(length));
    h.emplace_back("content-type", JSON_TYPE);
    h.emplace_back("X-Wyf-Sdk-Version", SdkVersion());
    h.emplace_back("X-Wyf-Game-Id", GameId());
    h.emplace_back("X-Wyf-Instance-Id", InstanceId());
    h.emplace_back("X-Wyf-Os", std::string(Engine::Device::PlatformName(Engine::Device::Platform())));
    h.emplace_back("X-Wyf-Analytics-Player-Id", AnalyticsId());
    h.emplace_back("x-wyf-store-version", StoreVersion());
    h.emplace_back("x-wyf-device-info", Engine::Json::ToJson(DeviceInfo::Current()));
    h.emplace_back("X-Amz-Security-Token", m_endpoints.unsignedSecurityToken);
    h.emplace_back("isGeneralApp", IsGeneralApp());
    h.emplace_back("sessionId", SessionIdHeader());
    SetGameVersionToHeaders(h);
    AddBuildType(h);
    return h;
}

// ---------------------------------------------------------------- signing

bool ServerDataManager::Sign(HeaderSet& headers, std::string_view method, const std::string& address,
                             std::string_view service, const std::string& payloadHash,
                             const std::string& accessKeyId, const std::string& secretKey) const {
    // Adds X-Amz-Date and Authorization to the set in place. The method, address and body hash
    // must be the ones really sent, and headers must not be edited afterwards, or the server
    // computes another signature and refuses the call. If the address cannot be split, the result
    // is false and the set is unchanged.
    const AddressParts parts = SplitAddress(address);
    if (!parts.ok) {
        Log::Show("ServerDataManager: " + ShownAddress(address) + " cannot be signed", Log::LogType::ERROR);
        return false;
    }
    // A set supplied by a caller may have been signed before. Old values left in it would stand
    // beside the new ones and contradict them. Host is removed because the signer gets it
    // separately, from the address.
    std::erase_if(headers, [](const auto& h) {
        return EqualsIgnoreCase(h.first, "Host") || EqualsIgnoreCase(h.first, "Authorization") ||
               EqualsIgnoreCase(h.first, "X-Amz-Date");
    });
    // Read once and used for both the header and the signature; two readings could fall in
    // different seconds and would not match.
    const std::string date = AmzDate();
    headers.emplace_back("X-Amz-Date", date);
    Engine::SigV4Request request;
    request.service = std::string(service);
    request.region = AWS_API_REGION;
    request.method = std::string(method);
    request.host = parts.host;
    request.path = parts.path;
    request.query = parts.query;
    // Copied after the date has been added and before Authorization is: the date has to be
    // covered, while the signature cannot cover itself.
    request.headers = headers;
    request.payloadHash = payloadHash;
    headers.emplace_back("Authorization",
                         Engine::SigV4Signer::Sign(request, {accessKeyId, secretKey}, date).authorization);
    return true;
}

// Gives AWSPost its complete header set, and other callers can use it to send the same post
// themselves. Empty means that there is no session to sign with or that the address could not be
// split; either way the reason has been logged.
std::optional<HeaderSet> ServerDataManager::SignedPostHeaders(const std::string& url,
                                                              const std::string& postData,
                                                              const HeaderSet& addHeaders) {
    if (!HasSigningSession("AWSPost")) return std::nullopt;
    const std::string hash = BodyHash(postData);
    HeaderSet headers = PostHeaders(hash, postData.size(), addHeaders);
    // Must come before Sign: a header that is signed but then dropped would break the signature.
    // Signed POSTs also drop headers with an empty value.
    PrepareForWire(headers, true, true, "AWSPost");
    const Credentials& keys = serverSessionData.Credentials;
    if (!Sign(headers, "POST", url, EXECUTE_API, hash, keys.AccessKeyId, keys.SecretKey)) return std::nullopt;
    return headers;
}

// For callers that download from storage on their own. The set is valid for a GET of exactly this
// address, signed for S3, and for a short time only, because AWS compares X-Amz-Date with its
// clock. An empty set means that signing was not possible.
HeaderSet ServerDataManager::GetSecurityHeadersForGET(const std::string& url) {
    if (!HasSigningSession("GetSecurityHeadersForGET")) return {};
    HeaderSet headers;
    headers.emplace_back("X-Amz-Content-SHA256", EMPTY_BODY_HASH);
    headers.emplace_back("content-length", "0");
    headers.emplace_back("content-type", JSON_TYPE);
    headers.emplace_back("X-Amz-Security-Token", serverSessionData.Credentials.SessionToken);
    PrepareForWire(headers, false, false, "GetSecurityHeadersForGET");
    const Credentials& keys = serverSessionData.Credentials;
    if (!Sign(headers, "GET", url, S3, EMPTY_BODY_HASH, keys.AccessKeyId, keys.SecretKey)) return {};
    return headers;
}

// Signs a caller's own header set for a POST of bodyJson. The set is taken by value and comes back
// without added headers if there is no session or the address cannot be split. PrepareForWire is
// not applied here, so the caller has to pass headers that can go out as they are.
HeaderSet ServerDataManager::GenerateAuth(const std::string& destinationURL, HeaderSet headers,
                                          const std::string& bodyJson) {
    if (!HasSigningSession("GenerateAuth")) return headers;
    const Credentials& keys = serverSessionData.Credentials;
    Sign(headers, "POST", destinationURL, EXECUTE_API, BodyHash(bodyJson), keys.AccessKeyId, keys.SecretKey);
    return headers;
}

// Looks at the key pair alone; the session token is not tested. Routines call it after
// CheckValidToken, which may just have loaded the stored credentials.
bool ServerDataManager::HasSigningSession(std::string_view variant) const {
    const Credentials& keys = serverSessionData.Credentials;
    if (!keys.AccessKeyId.empty() && !keys.SecretKey.empty()) return true;
    Log::Show(std::string(variant) + ": no session to sign with; the request is not sent",
              Log::LogType::WARNING);
    return false;
}

// ---------------------------------------------------------------- shared steps

Engine::Routine ServerDataManager::CheckNetwork(bool skipCheckConnection) {
    // Passes this manager to the checker and waits for it; callers then ask NetworkIsDown. Without
    // a checker it returns at once and m_networkConnectionStatus keeps the value it had.
    ZUVManager* manager = m_zuvManager.Get();
    NetworkController* checker = manager ? manager->GetNetworkController() : nullptr;
    if (!checker) {
        // The flag limits the warning to one per manager, since this point is reached by nearly
        // every call.
        if (!m_reportedNoChecker)
            Log::Show("ServerDataManager: no network checker; requests go out unchecked",
                      Log::LogType::WARNING);
        m_reportedNoChecker = true;
        co_return;
    }
    co_await checker->CheckNetworkConnection(this, {}, skipCheckConnection);
}

bool ServerDataManager::NetworkIsDown() const {
    return m_networkConnectionStatus == static_cast<int>(NetworkConnection::NetworkStatus::NONE);
}

// Sends the request and copies the outcome into reply. Both are shared pointers held by value, so
// they live through the wait, and the body uses no member of the manager. Callers test Gone after
// it returns.
Engine::Routine ServerDataManager::Exchange(std::shared_ptr<Engine::WebRequest> request,
                                            std::shared_ptr<Reply> reply) {
    // Treated as a network error with code 0, so callers need no separate branch for an address
    // that could not be signed or was refused.
    if (!request) {
        reply->networkError = true;
        reply->error = "the request could not be built";
        co_return;
    }
    co_await request->SendWebRequest();
    // Read after the wait, because status, error and body exist once the request has ended.
    reply->code = request->responseCode();
    reply->error = request->error();
    reply->text = request->downloadHandler() ? request->downloadHandler()->text() : std::string();
    switch (request->result()) {
        case Engine::WebRequest::Result::Success:
            reply->ok = true;
            break;
        case Engine::WebRequest::Result::ProtocolError:
            reply->httpError = true;
            break;
        default:
            reply->networkError = true;
            break;
    }
}

// Without an error manager the server's raw text is kept as the second value under the general
// key, so callers still get an error to pass on.
FullLocalizedError ServerDataManager::GetError(const std::string& text) const {
    if (ErrorManager* errors = Errors()) return errors->GetError(text);
    return FullLocalizedError{ErrorManager::GENERAL_ERROR_KEY, text};
}

void ServerDataManager::ReleaseError(const FullLocalizedError& error) const {
    if (ErrorManager* errors = Errors())
        errors->ReleaseError(error);
    else
        Log::Show("ServerDataManager: no error manager to release the error", Log::LogType::WARNING);
}

// ---------------------------------------------------------------- duplicate guard

bool ServerDataManager::CheckCall(const std::string& call, const BlockedCallback& callbackBlocked) {
    // For calls made outside the routines below. The key may hold a whole address or body, so the
    // log shows its length instead of its text.
    return CheckCallShown(call, "(a key of " + std::to_string(call.size()) + " characters)", callbackBlocked);
}

// Returns true when the call may go ahead. One table serves the different kinds of call, so keys
// begin with the variant's name: a GET and a PUT to one address do not block each other. The key
// is compared in full but is not logged; shownAs is the masked text for the log.
bool ServerDataManager::CheckCallShown(const std::string& call, const std::string& shownAs,
                                       const BlockedCallback& callbackBlocked) {
    // The real clock: a clock that stops with the time scale would block a key for ever.
    const double now = Engine::Time::realtimeSinceStartupAsDouble();
    // Old keys are dropped on each call, which keeps the table from growing with each new address
    // and body. A key dropped here counts as new a few lines below.
    std::erase_if(m_lastCalls,
                  [now](const auto& entry) { return !(now - entry.second < CALL_MEMORY_SECONDS); });
    auto found = m_lastCalls.find(call);
    if (found == m_lastCalls.end()) {
        m_lastCalls.emplace(call, now);
        return true;
    }
    lastCallTime = found->second;
    // The time moves forward even when the call is about to be blocked, so steady repeats go on
    // being blocked. With a window of 2 s, calls at 10.0, 11.5 and 13.0 s: the second is 1.5 s
    // after the first, the third 1.5 s after the second, and both are refused.
    found->second = now;
    // Measured from the previous call, whose time was saved in lastCallTime before the entry was
    // overwritten.
    if (std::abs(now - lastCallTime) >= REPEAT_WINDOW_SECONDS) return true;
    Log::Show("Blocked repeated call " + shownAs, Log::LogType::WARNING);
    if (callbackBlocked) callbackBlocked();
    return false;
}

// ---------------------------------------------------------------- session check

Engine::Routine ServerDataManager::CheckValidToken() {
    // Renews an expired session and fills in missing credentials before a signed call. Which way
    // it renews depends on what is stored: a refresh token with a provider, a refresh token alone,
    // or just a player id. It reports no result; callers find out through HasSigningSession.
    const std::weak_ptr<int> alive = m_alive;
    if (m_dataManager && Engine::DateTime::Now() > m_dataManager->GetExpireTime()) {
        const std::string provider = m_dataManager->GetLocalData()->GetIdentityProvider();
        if (m_dataManager->hasRefreshToken() && !provider.empty()) {
            // Cleared before the provider is asked, because the answer may arrive during that very
            // call. Clearing it afterwards would erase the answer and make the wait run to its
            // deadline.
            m_refreshed = false;
            // The callback may come long after the manager is gone, so it tests its own copy of
            // the weak pointer before it touches the manager.
            m_dataManager->SocialSDKRefreshLogin(
                [this, alive](bool success, bool connectivityError) {
                    if (!alive.expired()) OnSocialRefresh(success, connectivityError);
                },
                provider);
            // The provider may never answer (another sign-in in progress): the wait is bounded.
            const double deadline = Engine::Time::realtimeSinceStartupAsDouble() + TIME_OUT;
            // A named awaiter: GCC 12 destroys a temporary with captures inside co_await twice.
            Engine::WaitUntil refreshedOrLate([this, alive, deadline] {
                return alive.expired() || m_refreshed ||
                       Engine::Time::realtimeSinceStartupAsDouble() >= deadline;
            });
            // Skipped when the provider answered at once. Otherwise the wait ends on an answer, on
            // the deadline or when the manager disappears, which the condition tests first so that
            // it reads no member of a destroyed manager.
            if (!m_refreshed) co_await refreshedOrLate;
            if (Gone(alive, "CheckValidToken")) co_return;
            if (!m_refreshed)
                Log::Show("CheckValidToken: the " + provider + " refresh did not answer in " +
                              std::to_string(TIME_OUT) + " s; going on as after a failed refresh",
                          Log::LogType::WARNING);
        } else if (m_dataManager->hasRefreshToken()) {
            // A refresh token without a stored provider. Neither this call nor the basic login
            // below is awaited here.
            m_playerCalls->UserLogin("", "");
        } else if (m_dataManager->hasPlayerId()) {
            m_playerCalls->RefreshForBasicLogin();
        }
    }
    // Takes the locally stored credentials when the session has none yet. A session that already
    // holds credentials is not overwritten.
    if (serverSessionData.IsEmpty() && m_dataManager)
        serverSessionData = m_dataManager->GetLocalData()->GetCredentials();
    // Gives up at least one frame even when nothing had to be renewed. The manager can be
    // destroyed in that frame, so callers test Gone after awaiting this routine.
    co_await Engine::NextFrame{};
}

// Any answer ends the wait, a failed one too; CheckValidToken goes on either way and the outcome
// is not looked at here.
void ServerDataManager::OnSocialRefresh(bool /*success*/, bool /*connectivityError*/) {
    m_refreshed = true;
}

// ---------------------------------------------------------------- maintenance

bool ServerDataManager::CheckMaintenanceError(const std::string& errorCode, const std::string& contentError) {
    // The code is the HTTP status as text. True means that the reply was a maintenance notice; the
    // signed routines and the unsigned POST then end without calling their result callback, and
    // the popup informs the player.
    const bool maintenance = errorCode == MAINTENANCE_ERROR;
    // Written in both directions: a failure with another code clears the flag, because the server
    // answered with something other than maintenance or was not reached.
    if (m_dataManager) m_dataManager->IsMaintenance = maintenance;
    if (!maintenance) return false;
    // The reply carries the languages at its top level ({"en": ..., "es": ...}).
    LocalizedText text;
    // A reply that is not JSON does not stop the handling; the maintenance state still holds and a
    // warning is logged.
    if (!Engine::Json::FromJsonOverwrite(contentError, text.message))
        Log::Show("ServerDataManager: the maintenance reply is not a message; it is shown empty",
                  Log::LogType::WARNING);
    if (m_dataManager) m_dataManager->MaintenanceText = text;
    Log::Show("ServerDataManager: the server is in maintenance", Log::LogType::WARNING);
    const VedErireSettings* settings = Settings();
    Engine::Scene* initial =
        settings ? Engine::SceneManager::GetSceneByName(settings->InitialScene) : nullptr;
    // The popup is held back while the initial scene is loaded. With no settings, or a scene name
    // that is not found, initial is null and the popup is shown.
    if (ZUVManager* manager = m_zuvManager.Get(); manager && !(initial && initial->isLoaded()))
        manager->ShowMaintenancePopup(true);
    return true;
}

// Called after each successful reply, since an answer shows that the server is working again.
void ServerDataManager::FinishMaintenance() {
    if (m_dataManager) m_dataManager->IsMaintenance = false;
}

// ---------------------------------------------------------------- helpers for callers

std::string ServerDataManager::ExtractURLQueryParams(const std::string& url) {
    // Everything after the first question mark, further question marks or a fragment included:
    // "a?x=1" gives "x=1". Without a question mark the result is empty.
    const std::size_t question = url.find('?');
    return question == std::string::npos ? std::string() : url.substr(question + 1);
}

// Uses the signer's own encoding, so the value is sent in the form the signature is computed over.
// A space becomes "%20" and not "+", which would be signed as a different character.
std::string ServerDataManager::EscapeQueryValue(std::string_view value) {
    return Engine::SigV4Signer::UriEncode(value);
}

void ServerDataManager::OnNetworkConnectionTurnedOn() {
    Log::Show("Turn On the network");
}

void ServerDataManager::OnNetworkConnectionTurnedOff() {
    Log::Show("Turn Off the network");
}

// ---------------------------------------------------------------- signed GET

Engine::Routine ServerDataManager::AWSGet(std::string url, ResultCallback result, std::string query,
                                          ErrorCallback callbackFunction, bool skipCheckConnection,
                                          BlockedCallback callbackBlocked, std::string customGameId,
                                          bool skipBlockedCall, bool releaseError, int retryAttempts) {
    // Copied before the first wait, as in the routines below. The parameters are taken by value
    // for the same reason: the coroutine keeps its own copies while it is suspended, when the
    // caller's variables may be gone.
    const std::weak_ptr<int> alive = m_alive;
    LogStart("AWSGet", url);
    co_await CheckNetwork(skipCheckConnection);
    if (Gone(alive, "AWSGet")) co_return;
    if (NetworkIsDown()) {
        Log::Show("AWSGet: no network for " + ShownAddress(url), Log::LogType::WARNING);
        if (result) result(ERROR);
        co_return;
    }
    // The key is made from the address and query before noCache is added; with the tick count in
    // it no two calls would ever be equal. A blocked call ends here without calling result;
    // callbackBlocked is the notice for that case.
    if (!skipBlockedCall &&
        !CheckCallShown("AWSGet:" + url + query, "AWSGet:" + ShownAddress(url) + ShownQuery(query),
                        callbackBlocked))
        co_return;
    // Has to come before the headers are built, because they carry the session token that this
    // step may replace.
    co_await CheckValidToken();
    if (Gone(alive, "AWSGet") || !HasSigningSession("AWSGet")) co_return;

    // The question mark is added here, so url must come without a query of its own; parameters
    // belong in query.
    const std::string address = url + "?" + NoCache(query);
    HeaderSet headers = GetHeaders(customGameId);
    PrepareForWire(headers, false, false, "AWSGet");
    // A reference into the shared session. It is used up to Sign with no co_await in between, so
    // another routine cannot exchange the credentials halfway.
    const Credentials& keys = serverSessionData.Credentials;
    auto reply = std::make_shared<Reply>();
    std::shared_ptr<Engine::WebRequest> request;
    // If signing fails, request stays null and Exchange reports a network error.
    if (Sign(headers, "GET", address, EXECUTE_API, EMPTY_BODY_HASH, keys.AccessKeyId, keys.SecretKey))
        request = MakeRequest("GET", address, headers, std::nullopt, {}, TIME_OUT);
    co_await Exchange(request, reply);
    if (Gone(alive, "AWSGet")) co_return;

    if (reply->ok) {
        FinishMaintenance();
        Log::Show("AWSGet END: " + ShownAddress(address));
        if (result) result(reply->text);
        co_return;
    }
    LogFailure("=> ERROR DE GET, CALL: ", address, *reply);
    // Tested before the retries: during maintenance a repeat would only meet the same answer.
    if (CheckMaintenanceError(std::to_string(reply->code), reply->text)) co_return;
    // Repeats after any other failure, HTTP errors included. The repeat is a full run with a fresh
    // network and session check, a new date and a new signature; starting with 2 attempts, at most
    // three requests are sent. Only the last run reaches the callbacks.
    if (retryAttempts > 0) {
        Log::Show("Retrying GET call: " + ShownAddress(url) + " with " + std::to_string(retryAttempts) +
                      " attempts left",
                  Log::LogType::WARNING);
        // The true stands for skipBlockedCall: the first attempt's key is still in the table and
        // would block its own repeat.
        co_await AWSGet(url, result, query, callbackFunction, skipCheckConnection, callbackBlocked,
                        customGameId, true, releaseError, retryAttempts - 1);
        co_return;
    }
    const FullLocalizedError error = GetError(reply->text);
    // A caller with an error callback takes over completely: the error is not released and result
    // is not called.
    if (callbackFunction) {
        callbackFunction(error);
        co_return;
    }
    // Connection failures are not released to the error manager from here; the caller just
    // receives ERROR.
    if (releaseError && reply->httpError) ReleaseError(error);
    if (result) result(ERROR);
}

// ---------------------------------------------------------------- signed POST

Engine::Routine ServerDataManager::AWSPost(std::string url, std::string postData, ResultCallback result,
                                           ErrorCallback fullLocalizedError, bool releaseError,
                                           HeaderSet addHeaders, bool waitResponse, bool sendFullError,
                                           bool showLocalizedErrorFromServer, int timeOut,
                                           bool singleUseConnection) {
    // Same path as AWSGet, but without retries, so a post is not repeated by this routine. The
    // flags decide how much the caller learns: waitResponse whether there is a reply at all, the
    // others which failure callbacks run.
    const std::weak_ptr<int> alive = m_alive;
    LogStart("AWSPost", url);
    if (timeOut <= 0) {
        Log::Show("AWSPost: a time-out of " + std::to_string(timeOut) + " s would never end; using " +
                      std::to_string(TIME_OUT) + " s",
                  Log::LogType::WARNING);
        timeOut = TIME_OUT;
    }
    co_await CheckNetwork(false);
    if (Gone(alive, "AWSPost")) co_return;
    if (NetworkIsDown()) {
        Log::Show("AWSPost: no network for " + ShownAddress(url), Log::LogType::WARNING);
        if (result) result(ERROR);
        co_return;
    }
    // The whole body is part of the key, so two different posts to one address do not block each
    // other. A repeat ends here without a callback, since none is passed.
    if (!CheckCallShown("AWSPost:" + url + postData,
                        "AWSPost:" + ShownAddress(url) + ShownBody(postData.size()), {}))
        co_return;
    co_await CheckValidToken();
    if (Gone(alive, "AWSPost")) co_return;

    // SignedPostHeaders makes this test too because it can be called by itself; testing here ends
    // the routine before any result is reported.
    if (!HasSigningSession("AWSPost")) co_return;
    const std::optional<HeaderSet> headers = SignedPostHeaders(url, postData, addHeaders);
    std::shared_ptr<Engine::WebRequest> request;
    if (headers)
        request = MakeRequest("POST", url, *headers,
                              postData.empty() ? std::nullopt : std::optional<Bytes>(ToBytes(postData)),
                              JSON_UTF8_TYPE, timeOut);
    if (request && singleUseConnection) request->SetSingleUseConnection(true);

    // Fire and forget: result gets SENT straight away, which says nothing about delivery, and a
    // later reply changes neither the maintenance flag nor the caller's state.
    if (!waitResponse) {
        // Nobody waits for the answer; a failure can only be logged.
        if (request) {
            const std::string shown = ShownAddress(url);
            // Captures the masked address by value and not the manager, so it can run after the
            // manager has been destroyed.
            request->completed.Add([shown](Engine::WebRequest& done) {
                if (done.result() != Engine::WebRequest::Result::Success)
                    Log::Show("AWSPost (not waited for) failed: " + shown + " Code " +
                                  std::to_string(done.responseCode()) + " Error " + done.error(),
                              Log::LogType::ERROR);
            });
            request->SendWebRequest();
        }
        if (result) result(SENT);
        co_return;
    }

    auto reply = std::make_shared<Reply>();
    co_await Exchange(request, reply);
    if (Gone(alive, "AWSPost")) co_return;
    if (reply->ok) {
        FinishMaintenance();
        if (result) result(reply->text);
        co_return;
    }
    LogFailure("ERROR DE POST, CALL: ", url, *reply);
    if (CheckMaintenanceError(std::to_string(reply->code), reply->text)) co_return;
    // The raw server text for callers that read the error themselves, otherwise the fixed ERROR.
    const std::string failure = sendFullError ? reply->text : std::string(ERROR);
    // Here the error manager shows the server's text directly. Neither fullLocalizedError nor
    // ReleaseError runs on this path, but result is still called.
    if (showLocalizedErrorFromServer) {
        if (ErrorManager* errors = Errors()) errors->ShowLocalizedServerError(reply->text);
        if (result) result(failure);
        co_return;
    }
    const FullLocalizedError error = GetError(reply->text);
    if (fullLocalizedError) fullLocalizedError(error);
    // With releaseError off, fullLocalizedError is the one notice of the failure and result is not
    // called. With it on, both are called, and the error is released too if the server had
    // answered.
    if (!releaseError) co_return;
    if (reply->httpError) ReleaseError(error);
    if (result) result(failure);
}

// ---------------------------------------------------------------- signed PUT and DELETE

Engine::Routine ServerDataManager::AWSPut(std::string url, std::string postData, ResultCallback result,
                                          ErrorCallback fullLocalizedError, HeaderSet addHeaders) {
    // Follows AWSPost's path but always waits for the reply and always attaches a body, even an
    // empty one.
    const std::weak_ptr<int> alive = m_alive;
    LogStart("AWSPut", url);
    co_await CheckNetwork(false);
    if (Gone(alive, "AWSPut")) co_return;
    if (NetworkIsDown()) {
        Log::Show("AWSPut: no network for " + ShownAddress(url), Log::LogType::WARNING);
        if (result) result(ERROR);
        co_return;
    }
    if (!CheckCallShown("AWSPut:" + url + postData,
                        "AWSPut:" + ShownAddress(url) + ShownBody(postData.size()), {}))
        co_return;
    co_await CheckValidToken();
    if (Gone(alive, "AWSPut") || !HasSigningSession("AWSPut")) co_return;

    const std::string hash = BodyHash(postData);
    HeaderSet headers = PutHeaders(hash, postData.size(), addHeaders);
    PrepareForWire(headers, true, false, "AWSPut");
    const Credentials& keys = serverSessionData.Credentials;
    auto reply = std::make_shared<Reply>();
    std::shared_ptr<Engine::WebRequest> request;
    if (Sign(headers, "PUT", url, EXECUTE_API, hash, keys.AccessKeyId, keys.SecretKey))
        request = MakeRequest("PUT", url, headers, ToBytes(postData), JSON_TYPE, TIME_OUT);
    co_await Exchange(request, reply);
    if (Gone(alive, "AWSPut")) co_return;
    if (reply->ok) {
        FinishMaintenance();
        if (result) result(reply->text);
        co_return;
    }
    LogFailure("ERROR DE PUT, CALL: ", url, *reply);
    if (CheckMaintenanceError(std::to_string(reply->code), reply->text)) co_return;
    const FullLocalizedError error = GetError(reply->text);
    // Either the caller's callback handles the error or the error manager does, not both. Unlike
    // in the GET and POST, a connection failure is released here as well. Result receives ERROR in
    // both cases.
    if (fullLocalizedError)
        fullLocalizedError(error);
    else
        ReleaseError(error);
    if (result) result(ERROR);
}

// The callback has two parts, the reply text and an optional error, so it is the one place where
// the caller learns of a failure. The error is also released to the error manager each time,
// including when there is no network.
Engine::Routine ServerDataManager::AWSDelete(std::string url, DeleteCallback result) {
    const std::weak_ptr<int> alive = m_alive;
    LogStart("AWSDelete", url);
    co_await CheckNetwork(false);
    if (Gone(alive, "AWSDelete")) co_return;
    if (NetworkIsDown()) {
        Log::Show("AWSDelete: no network for " + ShownAddress(url), Log::LogType::WARNING);
        const FullLocalizedError error = GetError(ErrorManager::NO_NETWORK_CONNECTION);
        ReleaseError(error);
        if (result) result(ERROR, error);
        co_return;
    }
    if (!CheckCallShown("AWSDelete:" + url, "AWSDelete:" + ShownAddress(url), {})) co_return;
    co_await CheckValidToken();
    if (Gone(alive, "AWSDelete") || !HasSigningSession("AWSDelete")) co_return;

    HeaderSet headers = DeleteHeaders();
    PrepareForWire(headers, false, false, "AWSDelete");
    const Credentials& keys = serverSessionData.Credentials;
    auto reply = std::make_shared<Reply>();
    std::shared_ptr<Engine::WebRequest> request;
    if (Sign(headers, "DELETE", url, EXECUTE_API, EMPTY_BODY_HASH, keys.AccessKeyId, keys.SecretKey))
        request = MakeRequest("DELETE", url, headers, std::nullopt, {}, TIME_OUT);
    co_await Exchange(request, reply);
    if (Gone(alive, "AWSDelete")) co_return;
    if (reply->ok) {
        FinishMaintenance();
        // An empty second part is how the callback recognises success.
        if (result) result(reply->text, std::nullopt);
        co_return;
    }
    LogFailure("ERROR DE DELETE", {}, *reply);
    if (CheckMaintenanceError(std::to_string(reply->code), reply->text)) co_return;
    const FullLocalizedError error = GetError(reply->text);
    ReleaseError(error);
    if (result) result(ERROR, error);
}

// ---------------------------------------------------------------- storage uploads

Engine::Routine ServerDataManager::AWSPutBytes(std::string url, Bytes bytes, ResultCallback result,
                                               std::optional<HeaderSet> replaceHeaders,
                                               std::string contentType) {
    // Not a coroutine itself: it fills in the type and returns the routine of PutToStorage,
    // passing true to make the object publicly readable.
    if (contentType.empty()) contentType = VIDEO_TYPE;
    // Both keys are made before url is moved into the call below; afterwards it would be empty.
    // The bytes are not part of the key, so two uploads to one address inside the repeat window
    // block each other even if their content differs.
    std::string key = "AWSPutBytes:" + url;
    std::string shownKey = "AWSPutBytes:" + ShownAddress(url);
    return PutToStorage("AWSPutBytes", std::move(url), std::move(key), std::move(shownKey), std::move(bytes),
                        std::move(result), std::move(replaceHeaders), std::move(contentType), true);
}

Engine::Routine ServerDataManager::AWSPutBytesAsJsonToS3(std::string url, Bytes bytes, ResultCallback result,
                                                         std::optional<HeaderSet> replaceHeaders) {
    // Every byte array reads "System.Byte[]" in the key: two uploads to one address block each other.
    std::string key = "AWSPutBytesAsJsonToS3:" + url + "System.Byte[]";
    std::string shownKey = "AWSPutBytesAsJsonToS3:" + ShownAddress(url) + "System.Byte[]";
    return PutToStorage("AWSPutBytesAsJsonToS3", std::move(url), std::move(key), std::move(shownKey),
                        std::move(bytes), std::move(result), std::move(replaceHeaders), JSON_TYPE, false);
}

// The signed storage PUT both uploads share: public-read uploads carry "x-amz-acl".
Engine::Routine ServerDataManager::PutToStorage(std::string variant, std::string url, std::string key,
                                                std::string shownKey, Bytes bytes, ResultCallback result,
                                                std::optional<HeaderSet> replaceHeaders,
                                                std::string contentType, bool publicRead) {
    // The variant's name is a string of the routine's own, because it is used in log lines after
    // each wait.
    const std::weak_ptr<int> alive = m_alive;
    LogStart(variant, url);
    co_await CheckNetwork(false);
    if (Gone(alive, variant)) co_return;
    if (NetworkIsDown()) {
        Log::Show(variant + ": no network for " + ShownAddress(url), Log::LogType::WARNING);
        if (result) result(ERROR);
        co_return;
    }
    if (!CheckCallShown(key, shownKey, {})) co_return;
    co_await CheckValidToken();
    if (Gone(alive, variant) || !HasSigningSession(variant)) co_return;

    // Taken before the bytes are moved into the request; later there would be nothing left to
    // hash.
    const std::string hash = BodyHash(bytes);
    // A caller's set replaces the built one entirely, so it must bring what storage needs, such as
    // the session token and a content hash that matches these bytes. It is trimmed and signed like
    // the built set.
    HeaderSet headers =
        replaceHeaders ? *replaceHeaders : PutBytesHeaders(hash, bytes.size(), contentType, publicRead);
    PrepareForWire(headers, true, false, variant);
    const Credentials& keys = serverSessionData.Credentials;
    auto reply = std::make_shared<Reply>();
    std::shared_ptr<Engine::WebRequest> request;
    // Signed for S3 instead of the API, and sent with a time limit of its own.
    if (Sign(headers, "PUT", url, S3, hash, keys.AccessKeyId, keys.SecretKey))
        request = MakeRequest("PUT", url, headers, std::move(bytes), contentType, STORAGE_TIME_OUT);
    co_await Exchange(request, reply);
    if (Gone(alive, variant)) co_return;
    if (reply->ok) {
        FinishMaintenance();
        if (result) result(reply->text);
        co_return;
    }
    LogFailure("ERROR DE PUT, CALL: ", url, *reply);
    if (CheckMaintenanceError(std::to_string(reply->code), reply->text)) co_return;
    // A failed upload yields a log line and ERROR; no localized error is made for it.
    if (result) result(ERROR);
}

// ---------------------------------------------------------------- the downloaded key pair

Engine::Routine ServerDataManager::AWSPost_IAM(std::string url, std::string postData, ResultCallback result,
                                               ErrorCallback fullLocalizedError) {
    // Works without a player session: neither CheckValidToken nor HasSigningSession is called, and
    // the keys come from iAMAccess. Network check, duplicate guard and reply handling are those of
    // the other routines.
    const std::weak_ptr<int> alive = m_alive;
    LogStart("AWSPost_IAM", url);
    co_await CheckNetwork(false);
    if (Gone(alive, "AWSPost_IAM")) co_return;
    if (NetworkIsDown()) {
        Log::Show("AWSPost_IAM: no network for " + ShownAddress(url), Log::LogType::WARNING);
        if (result) result(ERROR);
        co_return;
    }
    if (!CheckCallShown("AWSPost_IAM:" + url + postData,
                        "AWSPost_IAM:" + ShownAddress(url) + ShownBody(postData.size()), {}))
        co_return;

    // An absent or undecipherable pair signs with empty keys; the server then refuses the call.
    auto decipher = [](const std::string& value, const char* which) {
        // An absent value gives empty text silently, one that cannot be deciphered gives empty
        // text and an error line. The two keys are treated separately, so the log tells which one
        // failed.
        if (value.empty()) return std::string();
        std::optional<std::string> plain = StorageUtilities::SimpleAESDecrypt(value);
        if (!plain)
            Log::Show(std::string("AWSPost_IAM: the downloaded ") + which + " could not be deciphered",
                      Log::LogType::ERROR);
        return plain.value_or(std::string());
    };
    const std::string accessKey = decipher(iAMAccess.ACCESS_KEY, "access key");
    const std::string secretKey = decipher(iAMAccess.SECRET_KEY, "secret key");
    const std::string hash = BodyHash(postData);
    HeaderSet headers = IamHeaders(hash, postData.size());
    PrepareForWire(headers, true, false, "AWSPost_IAM");
    auto reply = std::make_shared<Reply>();
    std::shared_ptr<Engine::WebRequest> request;
    if (Sign(headers, "POST", url, EXECUTE_API, hash, accessKey, secretKey))
        request = MakeRequest("POST", url, headers, ToBytes(postData), FORM_TYPE, TIME_OUT);
    co_await Exchange(request, reply);
    if (Gone(alive, "AWSPost_IAM")) co_return;
    if (reply->ok) {
        FinishMaintenance();
        if (result) result(reply->text);
        co_return;
    }
    LogFailure("ERROR DE POST, CALL: ", url, *reply);
    if (CheckMaintenanceError(std::to_string(reply->code), reply->text)) co_return;
    // The caller gets both the error and ERROR; nothing is released to the error manager from
    // here.
    if (fullLocalizedError) fullLocalizedError(GetError(reply->text));
    if (result) result(ERROR);
}

// ---------------------------------------------------------------- payment-provider GET

Engine::Routine ServerDataManager::PayPalGet(std::string url, PayPalCallback result, std::string query,
                                             std::optional<HeaderSet> replaceHeaders) {
    // Differs from AWSGet in what it delivers: on success result receives the address and the
    // signed headers, not the reply text. On failure it receives ERROR and a single pair made of
    // the error's extra info and description.
    const std::weak_ptr<int> alive = m_alive;
    LogStart("PayPalGet", url);
    co_await CheckNetwork(false);
    if (Gone(alive, "PayPalGet")) co_return;
    if (NetworkIsDown()) {
        Log::Show("PayPalGet: no network for " + ShownAddress(url), Log::LogType::WARNING);
        const FullLocalizedError error = GetError(ErrorManager::NO_NETWORK_CONNECTION);
        if (result) result(ERROR, {{error.ExtraInfo, error.ErrorDescription}});
        co_return;
    }
    if (!CheckCallShown("PayPalGet:" + url + query, "PayPalGet:" + ShownAddress(url) + ShownQuery(query), {}))
        co_return;
    co_await CheckValidToken();
    if (Gone(alive, "PayPalGet") || !HasSigningSession("PayPalGet")) co_return;

    // No noCache is added, and the question mark appears only with a query, so the caller gets
    // back a plain address that fits the signature.
    const std::string address = query.empty() ? url : url + "?" + query;
    // A caller's set replaces the built one as a whole; Sign removes an old date or Authorization
    // from it first.
    HeaderSet headers = replaceHeaders ? *replaceHeaders : PayPalHeaders();
    PrepareForWire(headers, false, false, "PayPalGet");
    const Credentials& keys = serverSessionData.Credentials;
    auto reply = std::make_shared<Reply>();
    std::shared_ptr<Engine::WebRequest> request;
    if (Sign(headers, "GET", address, EXECUTE_API, EMPTY_BODY_HASH, keys.AccessKeyId, keys.SecretKey))
        request = MakeRequest("GET", address, headers, std::nullopt, {}, TIME_OUT);
    co_await Exchange(request, reply);
    if (Gone(alive, "PayPalGet")) co_return;
    if (reply->ok) {
        FinishMaintenance();
        // These headers include X-Amz-Date and Authorization, so they fit a GET of this same
        // address and lose their validity soon after signing.
        if (result) result(address, headers);
        co_return;
    }
    LogFailure("ERROR DE GET, CALL: ", address, *reply);
    if (CheckMaintenanceError(std::to_string(reply->code), reply->text)) co_return;
    const FullLocalizedError error = GetError(reply->text);
    if (result) result(ERROR, {{error.ExtraInfo, error.ErrorDescription}});
}

// ---------------------------------------------------------------- unsigned calls

Engine::Routine ServerDataManager::AWSPostWithoutSession(std::string url, std::string bodyJson,
                                                         ResultCallback result,
                                                         ErrorCallback fullLocalizedError) {
    // Sends without Authorization and therefore skips the session check; it can run before a
    // player has signed in.
    const std::weak_ptr<int> alive = m_alive;
    LogStart("AWSPostWithoutSession", url);
    co_await CheckNetwork(false);
    if (Gone(alive, "AWSPostWithoutSession")) co_return;
    if (NetworkIsDown()) {
        Log::Show("AWSPostWithoutSession: no network for " + ShownAddress(url), Log::LogType::WARNING);
        if (result) result(ERROR);
        co_return;
    }
    // The signed POST's key: an unsigned and a signed post of the same call block each other.
    if (!CheckCallShown("AWSPost:" + url + bodyJson,
                        "AWSPost:" + ShownAddress(url) + ShownBody(bodyJson.size()), {}))
        co_return;

    HeaderSet headers = PostWithoutSessionHeaders(BodyHash(bodyJson), bodyJson.size());
    PrepareForWire(headers, true, false, "AWSPostWithoutSession");
    auto reply = std::make_shared<Reply>();
    const std::shared_ptr<Engine::WebRequest> request =
        MakeRequest("POST", url, headers, ToBytes(bodyJson), FORM_TYPE, TIME_OUT);
    co_await Exchange(request, reply);
    if (Gone(alive, "AWSPostWithoutSession")) co_return;
    if (reply->ok) {
        FinishMaintenance();
        if (result) result(reply->text);
        co_return;
    }
    LogFailure("ERROR PUBLIC POST, CALL: ", url, *reply);
    if (CheckMaintenanceError(std::to_string(reply->code), reply->text)) co_return;
    if (fullLocalizedError) fullLocalizedError(GetError(reply->text));
    if (result) result(ERROR);
}

Engine::Routine ServerDataManager::AWSGetWithoutSession(std::string url, std::string bodyJson,
                                                        ResultCallback result, std::string query,
                                                        std::optional<HeaderSet> replaceHeaders) {
    // Unlike the other routines it does no network check and goes straight to the duplicate guard.
    const std::weak_ptr<int> alive = m_alive;
    LogStart("AWSGetWithoutSession", url);
    if (!CheckCallShown("AWSGetWithoutSession:" + url + query,
                        "AWSGetWithoutSession:" + ShownAddress(url) + ShownQuery(query), {}))
        co_return;

    const std::string address = url + "?" + NoCache(query);
    HeaderSet headers;
    // A caller's set gets the build-type header added and nothing else; the built set already has
    // it.
    if (replaceHeaders) {
        headers = *replaceHeaders;
        AddBuildType(headers);
    } else {
        headers = GetWithoutSessionHeaders(BodyHash(bodyJson), bodyJson.size());
    }
    PrepareForWire(headers, false, false, "AWSGetWithoutSession");

    // The call runs inside this routine, so the routine ends exactly when the call does. Its
    // failure handler reads the status from its own call: another unsigned GET may have started.
    if (!SecureTarget(address)) {
        if (result) result(ERROR);
        co_return;
    }
    using Call = ServerEndpointCallByWebRequest<std::string>;
    // A holder for the call, which does not exist yet while its handlers are being written; it is
    // filled after Create returns. It is weak because the call keeps the handler: a strong pointer
    // inside it would form a cycle, and neither would ever be freed.
    auto self = std::make_shared<std::weak_ptr<Call>>();
    auto call = Call::Create(
        address, headers, 3, TIME_OUT, false,
        [this, alive, result](const std::string& reply) {
            if (alive.expired()) return;
            FinishMaintenance();
            if (result) result(reply);
        },
        [this, alive, result, address, self](const std::string& reply) {
            if (alive.expired()) return;
            // Null if the call is already gone; the reply is then described with code 0 and an
            // empty error instead of reading a dead request.
            const std::shared_ptr<Call> failedCall = self->lock();
            const Engine::WebRequest* request = failedCall ? failedCall->Uwr.get() : nullptr;
            Reply failed;
            failed.code = request ? request->responseCode() : 0;
            failed.error = request ? request->error() : std::string();
            failed.httpError = request && request->result() == Engine::WebRequest::Result::ProtocolError;
            // Whatever is not an HTTP error counts as a network error, a missing request included,
            // which matches how Exchange sorts its results.
            failed.networkError = !failed.httpError;
            failed.text = reply;
            // The answer is not used here: the maintenance state is updated, but the caller still
            // receives ERROR below, unlike in the other routines.
            CheckMaintenanceError(std::to_string(failed.code), reply);
            LogFailure("=> ERROR AWSGetWithoutSession, call: ", address, failed);
            if (result) result(ERROR);
        },
        false);
    *self = call;
    // Holds the unsigned GET started last; a later one takes its place. The failure handler does
    // not read it, since by then it may belong to another call.
    m_lastUnsignedGet = call;
    // The local pointer keeps the call alive for the whole wait, even if m_lastUnsignedGet has
    // been replaced meanwhile.
    co_await call->CallEndpoint();
}

}  // namespace VEDErire
