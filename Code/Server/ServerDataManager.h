#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Code/Server/AuthenticationResult.h"
#include "Code/Server/ErrorManager.h"
#include "Code/Server/NetworkController.h"
#include "Code/Server/ServerEndpoints.h"
#include "Code/Server/ServerSessionData.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class WebRequest;
}

namespace VEDErire {

template <class T>
class ServerEndpointCallByWebRequest;
class DataManager;
class ServerBankCalls;
class ServerGameHistoryCalls;
class ServerLoyaltyCalls;
class ServerMatchCalls;
class ServerMiscCalls;
class ServerNotificationsCalls;
class ServerPlayerCalls;
class ServerRankingCalls;
class ServerSocialCalls;
class ServerTournamentCalls;
class ZUVManager;
struct VedErireSettings;

// The only HTTP client of the back end. Every request kind is a routine: it checks the network,
// drops a repeat of the same call within a second, makes sure the session is fresh, builds the
// header set in its fixed order, signs it with AWS Signature Version 4, sends, and hands the
// reply text, or "ERROR", to the caller's callbacks. Status 599 puts the app into maintenance.
//
// Routines do nothing until they are run: start them on the app manager or co_await them in
// another routine. A routine outliving its manager ends at its next step with a log line.
class ServerDataManager final : public INotifyNetworkConnectionStatus {
public:
    // The identity provider's part of the last sign-in, as the authentication endpoints name it.
    using AuthenticationResult = VEDErire::AuthenticationResult;

    static constexpr const char* AWS_API_REGION = "eu-west-1";
    static constexpr const char* MAINTENANCE_ERROR = "599";
    static constexpr int TIME_OUT = 20;
    // Uploads to the storage bucket are larger and get longer.
    static constexpr int STORAGE_TIME_OUT = 30;
    static constexpr const char* ERROR = "ERROR";
    static constexpr const char* SUCCESS = "SUCCESS";
    // What a POST that is not waited for hands back at once.
    static constexpr const char* SENT = "OK";
    // A repeat of a call key within this many real seconds is dropped.
    static constexpr double REPEAT_WINDOW_SECONDS = 1.0;
    // Keys older than this are forgotten.
    static constexpr double CALL_MEMORY_SECONDS = 10.0;

    // A header set in the order it is signed and sent.
    using HeaderSet = std::vector<std::pair<std::string, std::string>>;
    using Bytes = std::vector<std::uint8_t>;
    using ResultCallback = std::function<void(const std::string&)>;
    using ErrorCallback = std::function<void(const FullLocalizedError&)>;
    using BlockedCallback = std::function<void()>;
    // The reply, or "ERROR" with the error that was released.
    using DeleteCallback = std::function<void(const std::string&, const std::optional<FullLocalizedError>&)>;
    // The signed address and header set, or "ERROR" with {ExtraInfo: ErrorDescription}.
    using PayPalCallback = std::function<void(const std::string&, const HeaderSet&)>;

    // Creates the ten endpoint families. Either argument may be null (tools, benchmarks): the
    // values they would give are then empty.
    ServerDataManager(DataManager* dataManager, ZUVManager* zuvManager);
    ~ServerDataManager() override;
    ServerDataManager(const ServerDataManager&) = delete;
    ServerDataManager& operator=(const ServerDataManager&) = delete;

    // The addresses of the current environment, read on every use; empty text for an
    // environment outside the four, or when its setting is missing or not https (logged).
    std::string BASE_API_URL() const;
    std::string BASE_S3_URL() const;
    // The hosts and the unsigned calls' token come from the setting "ServerEndpoints".
    const ServerEndpoints& Endpoints() const { return m_endpoints; }
    void SetEndpoints(ServerEndpoints endpoints);

    // --- request routines
    Engine::Routine AWSGet(std::string url, ResultCallback result, std::string query = {},
                           ErrorCallback callbackFunction = {}, bool skipCheckConnection = false,
                           BlockedCallback callbackBlocked = {}, std::string customGameId = {},
                           bool skipBlockedCall = false, bool releaseError = true, int retryAttempts = 0);
    // A timeOut of 0 or less would wait for ever: it is taken as TIME_OUT. A POST that must not
    // arrive twice (a payment) asks for a single-use connection, which the transport never resends on.
    Engine::Routine AWSPost(std::string url, std::string postData, ResultCallback result,
                            ErrorCallback fullLocalizedError = {}, bool releaseError = true,
                            HeaderSet addHeaders = {}, bool waitResponse = true, bool sendFullError = false,
                            bool showLocalizedErrorFromServer = false, int timeOut = TIME_OUT,
                            bool singleUseConnection = false);
    Engine::Routine AWSPut(std::string url, std::string postData, ResultCallback result,
                           ErrorCallback fullLocalizedError = {}, HeaderSet addHeaders = {});
    Engine::Routine AWSDelete(std::string url, DeleteCallback result);
    // A public-read upload to the storage bucket; the content type defaults to "video/mp4".
    Engine::Routine AWSPutBytes(std::string url, Bytes bytes, ResultCallback result,
                                std::optional<HeaderSet> replaceHeaders = {}, std::string contentType = {});
    Engine::Routine AWSPutBytesAsJsonToS3(std::string url, Bytes bytes, ResultCallback result,
                                          std::optional<HeaderSet> replaceHeaders = {});
    // Unsigned, with the placeholder token; bodyJson is hashed into the headers but not sent.
    Engine::Routine AWSGetWithoutSession(std::string url, std::string bodyJson, ResultCallback result,
                                         std::string query = {},
                                         std::optional<HeaderSet> replaceHeaders = {});
    Engine::Routine AWSPostWithoutSession(std::string url, std::string bodyJson, ResultCallback result,
                                          ErrorCallback fullLocalizedError = {});
    // Signed with the downloaded key pair instead of a session.
    Engine::Routine AWSPost_IAM(std::string url, std::string postData, ResultCallback result,
                                ErrorCallback fullLocalizedError = {});
    // A signed GET whose success hands back the signed address and headers for the caller to open.
    Engine::Routine PayPalGet(std::string url, PayPalCallback result, std::string query = {},
                              std::optional<HeaderSet> replaceHeaders = {});

    // --- signing helpers
    // Signature headers for a storage GET of the url; empty without a session.
    HeaderSet GetSecurityHeadersForGET(const std::string& url);
    // The caller's set signed for a POST of bodyJson to destinationURL, with X-Amz-Date and
    // Authorization added; unchanged (logged) without a session.
    HeaderSet GenerateAuth(const std::string& destinationURL, HeaderSet headers, const std::string& bodyJson);
    // The signed set AWSPost sends for this call, in order (the engine writes content-length
    // itself from the body); nullopt without a session or for an address that cannot be signed.
    std::optional<HeaderSet> SignedPostHeaders(const std::string& url, const std::string& postData,
                                               const HeaderSet& addHeaders = {});

    // --- checks
    // The duplicate guard on the real monotonic clock: false (with a warning) when the same key
    // was tried less than a second ago, also while game time is paused.
    bool CheckCall(const std::string& call, const BlockedCallback& callbackBlocked = {});
    // Refreshes an expired login and loads the stored session when none is held. A wait for an
    // identity provider's refresh ends after TIME_OUT seconds as a failed refresh.
    Engine::Routine CheckValidToken();
    bool CheckMaintenanceError(const std::string& errorCode, const std::string& contentError = {});
    void FinishMaintenance();
    void OnSocialRefresh(bool success, bool connectivityError = false);

    // The text after the first "?", or empty text.
    static std::string ExtractURLQueryParams(const std::string& url);
    // A query value from typed or server-sent text, percent-encoded (RFC 3986 unreserved stay).
    static std::string EscapeQueryValue(std::string_view value);

    // --- network-status listener
    int GetNetworkConnectionStatus() const override { return m_networkConnectionStatus; }
    void SetNetworkConnectionStatus(int status) override { m_networkConnectionStatus = status; }
    void OnNetworkConnectionTurnedOn() override;
    void OnNetworkConnectionTurnedOff() override;

    // --- endpoint families
    ServerPlayerCalls* playerCalls() const { return m_playerCalls.get(); }
    ServerMatchCalls* matchCalls() const { return m_matchCalls.get(); }
    ServerNotificationsCalls* notificationsCalls() const { return m_notificationsCalls.get(); }
    ServerGameHistoryCalls* gameHistoryCalls() const { return m_gameHistoryCalls.get(); }
    ServerBankCalls* bankCalls() const { return m_bankCalls.get(); }
    ServerRankingCalls* rankingCalls() const { return m_rankingCalls.get(); }
    ServerMiscCalls* miscellaneusCalls() const { return m_miscCalls.get(); }
    ServerTournamentCalls* tournamentCalls() const { return m_tournamentCalls.get(); }
    ServerSocialCalls* socialCalls() const { return m_socialCalls.get(); }
    VEDErire::ServerLoyaltyCalls* ServerLoyaltyCalls() const { return m_loyaltyCalls.get(); }

    // The current session; its credentials sign every signed request. Secrets: never logged.
    ServerSessionData serverSessionData;
    AuthenticationResult authenticationResult;
    // The downloaded key pair of AWSPost_IAM, both values enciphered.
    IAMAccess iAMAccess;
    // The time of the key under the last duplicate check, in real seconds.
    double lastCallTime = 0;

private:
    // The sign-in calls build their own header sets from the same values.
    friend class VEDErire::ServerPlayerCalls;
    struct Reply;

    // --- steps shared by the routines
    Engine::Routine CheckNetwork(bool skipCheckConnection);
    bool NetworkIsDown() const;
    // The guard with the key as a log line may show it (no body).
    bool CheckCallShown(const std::string& call, const std::string& shownAs,
                        const BlockedCallback& callbackBlocked);
    bool HasSigningSession(std::string_view variant) const;
    Engine::Routine PutToStorage(std::string variant, std::string url, std::string key, std::string shownKey,
                                 Bytes bytes, ResultCallback result, std::optional<HeaderSet> replaceHeaders,
                                 std::string contentType, bool publicRead);
    bool Sign(HeaderSet& headers, std::string_view method, const std::string& address,
              std::string_view service, const std::string& payloadHash, const std::string& accessKeyId,
              const std::string& secretKey) const;
    static Engine::Routine Exchange(std::shared_ptr<Engine::WebRequest> request,
                                    std::shared_ptr<Reply> reply);
    FullLocalizedError GetError(const std::string& text) const;
    void ReleaseError(const FullLocalizedError& error) const;
    ErrorManager* Errors() const;
    const VedErireSettings* Settings() const;
    std::string SecureAddress(const std::string& value, const char* what, bool bucket) const;

    // --- header values
    std::string SdkVersion() const;
    std::string GameId() const;
    std::string InstanceId() const;
    std::string AnalyticsId() const;
    std::string PlayerId() const;
    std::string StoreVersion() const;
    std::string Geo() const;
    std::string HotMatches() const;
    std::string IsGeneralApp() const;
    std::string SessionIdHeader() const;
    void SetGameVersionToHeaders(HeaderSet& headers) const;
    void AddGeoCountryCode(HeaderSet& headers) const;
    void AddAtrribtution(HeaderSet& headers) const;
    void AddBuildType(HeaderSet& headers) const;

    // --- header sets, in each variant's order
    HeaderSet GetHeaders(const std::string& customGameId) const;
    HeaderSet PostHeaders(const std::string& bodyHash, std::size_t length, const HeaderSet& addHeaders) const;
    HeaderSet PutHeaders(const std::string& bodyHash, std::size_t length, const HeaderSet& addHeaders) const;
    HeaderSet DeleteHeaders() const;
    HeaderSet PutBytesHeaders(const std::string& bodyHash, std::size_t length, const std::string& contentType,
                              bool publicRead) const;
    HeaderSet IamHeaders(const std::string& bodyHash, std::size_t length) const;
    HeaderSet PayPalHeaders() const;
    HeaderSet PostWithoutSessionHeaders(const std::string& bodyHash, std::size_t length) const;
    HeaderSet GetWithoutSessionHeaders(const std::string& bodyHash, std::size_t length) const;

    DataManager* m_dataManager;
    Engine::Ref<ZUVManager> m_zuvManager;
    // Routines hold a weak copy and end quietly once the manager is gone.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);

    std::unique_ptr<VEDErire::ServerPlayerCalls> m_playerCalls;
    std::unique_ptr<ServerMatchCalls> m_matchCalls;
    std::unique_ptr<ServerNotificationsCalls> m_notificationsCalls;
    std::unique_ptr<ServerGameHistoryCalls> m_gameHistoryCalls;
    std::unique_ptr<ServerBankCalls> m_bankCalls;
    std::unique_ptr<ServerRankingCalls> m_rankingCalls;
    std::unique_ptr<ServerMiscCalls> m_miscCalls;
    std::unique_ptr<ServerSocialCalls> m_socialCalls;
    std::unique_ptr<ServerTournamentCalls> m_tournamentCalls;
    std::unique_ptr<VEDErire::ServerLoyaltyCalls> m_loyaltyCalls;

    // The call object of the last unsigned GET; its failure handler reads the status from it.
    std::shared_ptr<ServerEndpointCallByWebRequest<std::string>> m_lastUnsignedGet;

    ServerEndpoints m_endpoints;
    mutable std::set<std::string> m_reportedSettings;
    std::unordered_map<std::string, double> m_lastCalls;
    bool m_refreshed = false;
    int m_networkConnectionStatus = static_cast<int>(NetworkConnection::NetworkStatus::ACTIVE);
    bool m_reportedNoChecker = false;
};

}  // namespace VEDErire
