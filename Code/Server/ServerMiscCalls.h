#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Code/Core/ConfigAppData.h"
#include "Code/Core/GeolocationGPS.h"
#include "Code/Core/Log.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Lobby/CarouselData.h"
#include "Code/Lobby/ProTipsData.h"
#include "Code/Server/ErrorManager.h"
#include "Code/Server/NetworkController.h"
#include "Code/Server/ServerMiscCallsJson.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace VEDErire {

class DataManager;
class ServerDataManager;
class ZUVManager;

// The games, configuration and catalogue endpoints: the app configuration, the two start-up files
// of the content network, the active games, the lobby carousel, the pro tips and the URL check.
// Each operation starts its routine on the app manager and returns at once; every routine ends in
// its callback or with a logged reason, and every request it makes has a time-out.
class ServerMiscCalls : public INotifyNetworkConnectionStatus {
public:
    // The two paths on the content network; the base address is the setting "ContentNetwork".
    static constexpr const char* S3_CONFIG_PATH = "games/{0}/conf/{1}/config.json";
    static constexpr const char* S3_COMMON_IAM_PATH = "games/common/conf/{0}/IAM.json";
    static constexpr const char* CONTENT_SETTINGS_NAME = "ContentNetwork";

    struct AppsFlyerUrl {
        std::string name;
        std::string url;
        std::string id;
        ZUV_RECORD(AppsFlyerUrl, name, url, id)
    };
    // One game of the multi-game lobby.
    struct ActiveGame {
        std::string id;
        std::string name;
        std::string imageUrl;
        std::string storeUrl;
        std::vector<AppsFlyerUrl> appsFlyerUrls;
        ZUV_RECORD(ActiveGame, id, name, imageUrl, storeUrl, appsFlyerUrls)
    };
    // The "games" reply, a bare array, read under this one key.
    struct ActiveGames {
        std::vector<ActiveGame> games;
        ZUV_RECORD(ActiveGames, games)
    };

    // The service endpoints' records.
    using VideoAds = ServerMiscCallsJson::VideoAds;
    using VideoAdList = ServerMiscCallsJson::VideoAdList;
    using VideoAdResult = ServerMiscCallsJson::VideoAdResult;
    using PremiumVideoRewardAnswer = ServerMiscCallsJson::PremiumVideoRewardAnswer;
    using PremiumVideoMatchAnswer = ServerMiscCallsJson::PremiumVideoMatchAnswer;
    using BattleCupsData = ServerMiscCallsJson::BattleCupsData;
    using BattleCupPlayer = ServerMiscCallsJson::BattleCupPlayer;
    using EarnCupsData = ServerMiscCallsJson::EarnCupsData;
    using ShowAppRatingResponse = ServerMiscCallsJson::ShowAppRatingResponse;
    using AppRatingResponse = ServerMiscCallsJson::AppRatingResponse;
    using RatingAppAnswer = ServerMiscCallsJson::RatingAppAnswer;
    using SupportMsg = ServerMiscCallsJson::SupportMsg;
    using EngagementEventData = ServerMiscCallsJson::EngagementEventData;

    using VideoAdListCallback = std::function<void(bool, const std::optional<VideoAdList>&)>;
    // (success, practice balance after the reward, practice balance before it).
    using VideoWatchedCallback = std::function<void(bool, float, float)>;
    using BattleCupsCallback = std::function<void(const std::optional<BattleCupsData>&)>;
    using EarnCupsCallback = std::function<void(const std::optional<EarnCupsData>&)>;
    using SupportErrorCallback = std::function<void(const FullLocalizedError&)>;

    static constexpr const char* UPDATE_MISSIONS_NOTICE = "updateMissions";
    static constexpr int MISSIONS_RETRIES = 3;

    explicit ServerMiscCalls(ServerDataManager* manager);
    ~ServerMiscCalls() override;
    ServerMiscCalls(const ServerMiscCalls&) = delete;
    ServerMiscCalls& operator=(const ServerMiscCalls&) = delete;

    ServerDataManager* serverDataManager() const { return m_serverDataManager; }

    // The content network's base address ("https://…/"), read on every use; empty (logged) when
    // it is missing or not https.
    static std::string ContentBaseUrl();
    // The lower-case name of the environment: SAND_BOX gives "sand_box".
    static std::string EnvironmentPath(ENVIRONMENT environment);
    // The two file addresses; empty when there is no base address.
    static std::string S3URL(std::string_view gameId, ENVIRONMENT environment);
    static std::string S3CommonIAM(ENVIRONMENT environment);

    // The app configuration; a failed load answers the record's defaults.
    // `received` is false when the reply was an error or unreadable: the callback then gets the
    // default configuration.
    void GetAppConfigData(std::function<void(const ConfigAppData&, bool received)> callback);
    // The game's remote configuration into the data manager; false on any failure.
    void GetS3Config(std::function<void(bool)> callback);
    // The access-key file into the server client; a failure leaves an empty key pair there.
    void GetIAMConfig(std::function<void(bool)> callback);
    // Absent on failure; an empty list for an empty reply.
    void GetActiveGames(std::function<void(const std::optional<std::vector<ActiveGame>>&)> callback);
    void GetCarousel(std::function<void(const std::optional<CarouselData>&)> callback);
    void GetProTips(std::function<void(const std::optional<ProTipsData>&)> callback);
    // Whether the address answers: raises EventsManager::ResultCheckUrl, or nothing while offline.
    void CheckURL(const std::string& url);
    // The server's reading of the player's location ("utils/gl", unsigned); a new, empty record
    // after a failure.
    void GetGeolocation(std::function<void(const GeolocationData&)> callback);
    // The server turns a device position into the app configuration's location ("utils/gpl");
    // false, with the location kept, on a failure or a reply that cannot be read.
    void GetGeolocationByCoordinates(std::function<void(bool)> callback, const Coordinates& coordinates);

    // --- videos and adverts
    // The rewarded-video list; (false, nothing) after a failure.
    void GetVideoAds(VideoAdListCallback callback);
    // Reports the rewarded video watched and applies its practice-money reward while the pushed
    // practice balance is not applied; (false, the balance as it was twice) after a failure.
    void SetVideoAdAsWatched(VideoWatchedCallback callback);
    void SetVideoListAdAsWatched(VideoAdListCallback callback, const std::string& id);
    // The advert report (JSON text, passed on unchanged); the answer is only logged.
    void SendDataAbutVideos(const std::string& data);
    // Whether to offer a premium advert for the report; an answer without an offer after a failure.
    void CheckToShowVideoRewardButton(const std::string& videoInfo,
                                      std::function<void(const PremiumVideoRewardAnswer&)> callback);

    // --- missions, app rating and battle cups
    // Posts "updateMissions" with the missions, or with none after a failure.
    void GetMissions();
    void RequestShowAppRating(const std::string& placement, std::function<void(bool)> callback);
    void SetReceivedAppRatingFromServer();
    // A default answer (no redirect) after a failure.
    void SendAppRatingApp(int32_t appRating, bool userPostponedToRate,
                          std::function<void(const RatingAppAnswer&)> callback);
    void GetBattleCups(BattleCupsCallback callback, bool showFullRanking, bool forceShowPopup);
    void GetEarnCups(EarnCupsCallback callback, const std::string& matchId);
    // No record for an empty reply or an empty object.
    void GetBattleCupsFinished(BattleCupsCallback callback, const std::string& battleCupId);

    // --- support and analytics
    // Raises EventsManager::SupportMessageSent once with the outcome; an HTTP error also goes to the
    // error callback. Signed once a player id is stored, unsigned before.
    void SendSupport(const std::string& msg, const std::string& email, const std::string& topicMessage,
                     const std::string& matchID, SupportErrorCallback fullLocalizedError = {});
    // Forwards an analytics event; the reply is ignored.
    void SendDataToEngagement(const std::string& eventName, EngagementEventData data, bool isCross);

    // The typed loader of the unsigned GET on BASE_API_URL + endPoint: the callback gets a new T
    // read from the reply, or dataClass as it was when the load or the reading failed. The caller
    // starts the routine.
    template <class T>
    Engine::Routine GetDataCall(std::function<void(const T&)> callback, T dataClass, std::string endPoint,
                                std::shared_ptr<bool> received = nullptr);

    // Network-status listener; only the status is kept.
    int NetworkConnectionStatus = 0;
    int GetNetworkConnectionStatus() const override { return NetworkConnectionStatus; }
    void SetNetworkConnectionStatus(int status) override { NetworkConnectionStatus = status; }
    void OnNetworkConnectionTurnedOn() override {}
    void OnNetworkConnectionTurnedOff() override {}

private:
    // Runs the unsigned GET; `reply` is left empty when the transport gave no answer (logged).
    Engine::Routine FetchUnsigned(std::string typeName, std::string endPoint,
                                  std::shared_ptr<std::optional<std::string>> reply);
    // A plain HTTPS GET of a content-network file with a time-out; the body, or nothing (logged).
    Engine::Routine ContentGet(std::string url, std::string what,
                               std::function<void(const std::optional<std::string>&)> done);
    Engine::Routine ActiveGamesRoutine(
        std::function<void(const std::optional<std::vector<ActiveGame>>&)> callback);
    template <class T>
    Engine::Routine GetRecordRoutine(std::string endPoint,
                                     std::function<void(const std::optional<T>&)> callback);
    Engine::Routine GetTextRoutine(std::string endPoint, std::shared_ptr<std::optional<std::string>> reply);
    Engine::Routine CheckURLRoutine(std::string url);
    Engine::Routine GeolocationByCoordinatesRoutine(std::function<void(bool)> callback,
                                                    Coordinates coordinates);

    // --- service endpoints
    // A signed GET of BASE_API_URL + endPoint into `reply` (left empty when the call was dropped).
    // With loading, the call holds one loading request and releases it exactly once: with the
    // error it announces, or when the call has ended.
    Engine::Routine ServiceGet(std::string endPoint, std::string query, bool skipBlockedCall,
                               int retryAttempts, std::shared_ptr<std::optional<std::string>> reply,
                               bool loading = false);
    // A signed POST with the standard flags into `reply`; loading as for ServiceGet.
    Engine::Routine ServicePost(std::string endPoint, std::string body,
                                std::shared_ptr<std::optional<std::string>> reply, bool loading = false);
    Engine::Routine VideoAdsRoutine(VideoAdListCallback callback);
    Engine::Routine VideoWatchedRoutine(VideoWatchedCallback callback);
    Engine::Routine VideoListWatchedRoutine(std::string endPoint, VideoAdListCallback callback);
    Engine::Routine LoggedPostRoutine(const char* what, std::string endPoint, std::string body, bool loading);
    Engine::Routine PremiumAdRoutine(std::string videoInfo,
                                     std::function<void(const PremiumVideoRewardAnswer&)> callback);
    Engine::Routine MissionsRoutine();
    Engine::Routine ShowAppRatingRoutine(std::string query, std::function<void(bool)> callback);
    Engine::Routine AppRatingRoutine(std::string body, std::function<void(const RatingAppAnswer&)> callback);
    Engine::Routine BattleCupsRoutine(std::string endPoint, std::string query, bool emptyIsNone,
                                      BattleCupsCallback callback);
    Engine::Routine EarnCupsRoutine(std::string query, EarnCupsCallback callback);
    Engine::Routine SupportRoutine(std::string body, bool signedPost,
                                   SupportErrorCallback fullLocalizedError);
    DataManager* Model() const;

    // Starts on the app manager; without one the routine is dropped with a log line and false.
    bool Start(const char* name, Engine::Routine routine);
    const VedErireSettings* Settings() const;
    static std::string RecordTypeName(const std::type_info& type);

    ServerDataManager* m_serverDataManager;
    Engine::Ref<ZUVManager> zuvManager;
    // Routines hold a weak copy and end quietly once this object is gone.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

template <class T>
Engine::Routine ServerMiscCalls::GetDataCall(std::function<void(const T&)> callback, T dataClass,
                                             std::string endPoint, std::shared_ptr<bool> received) {
    std::weak_ptr<int> alive = m_alive;
    const std::string typeName = RecordTypeName(typeid(T));
    auto reply = std::make_shared<std::optional<std::string>>();
    Engine::Routine fetch = FetchUnsigned(typeName, endPoint, reply);
    co_await std::move(fetch);
    // Gone, or no answer: FetchUnsigned has said which.
    if (alive.expired() || !*reply) co_return;
    if (**reply == "ERROR") {
        Log::Show("ERROR GETTING FROM SERVER " + typeName, Log::LogType::ERROR);
    } else {
        T fresh{};
        if (Engine::Json::FromJsonOverwrite(**reply, fresh)) {
            dataClass = std::move(fresh);
            if (received) *received = true;
        } else
            Log::Show("GetDataCall: the " + typeName + " reply of " + endPoint + " could not be read",
                      Log::LogType::ERROR);
    }
    if (callback) callback(dataClass);
}

template <class T>
Engine::Routine ServerMiscCalls::GetRecordRoutine(std::string endPoint,
                                                  std::function<void(const std::optional<T>&)> callback) {
    std::weak_ptr<int> alive = m_alive;
    auto reply = std::make_shared<std::optional<std::string>>();
    Engine::Routine get = GetTextRoutine(endPoint, reply);
    co_await std::move(get);
    // Gone, or no answer: GetTextRoutine has said which.
    if (alive.expired() || !*reply) co_return;
    std::optional<T> record;
    if (**reply == "ERROR") {
        Log::Show("ServerMiscCalls: " + endPoint + " failed", Log::LogType::ERROR);
    } else {
        record = Engine::Json::FromJson<T>(**reply);
        if (!record)
            Log::Show("ServerMiscCalls: the " + endPoint + " reply could not be read", Log::LogType::ERROR);
    }
    if (callback) callback(record);
}

}  // namespace VEDErire
