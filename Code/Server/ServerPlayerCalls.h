#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Code/Server/NetworkController.h"
#include "Code/Server/ServerPlayerCallsJson.h"
#include "Code/Server/ServerPlayerCallsServicesJson.h"
#include "Code/Server/SocialLoginResult.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Routine.h"

namespace VEDErire {

class DataManager;
class ErrorManager;
struct FullLocalizedError;
class ServerDataManager;
class ZUVManager;
struct ReplayMessage;

// The sign-in, profile and player-service endpoints. Every login ends by marking the load "auth"
// answered; the login is complete once "auth", "withDrawInfo" and "playData" have all answered
// since the last reset, and the first failure of any of them fails it.
class ServerPlayerCalls final : public INotifyNetworkConnectionStatus {
public:
    // The install-attribution record: uploaded once at first launch and sent with requests.
    struct AttributionData {
        std::string playerId;
        std::string trackingId;
        std::string idfv;
        std::string gpsadid;
        std::string appsFlyerId;
        std::string adid;
        std::string network;
        std::string adgroup;
        std::string campaign;
        std::string creative;
        std::string clickLabel;
        std::string trackerName;
        std::string trackerToken;

        // Nothing filled in yet.
        bool IsDefaultState() const { return *this == AttributionData{}; }
        bool operator==(const AttributionData&) const = default;

        ZUV_RECORD(AttributionData, playerId, trackingId, idfv, gpsadid, appsFlyerId, adid, network, adgroup,
                   campaign, creative, clickLabel, trackerName, trackerToken)
    };

    using HeaderSet = std::vector<std::pair<std::string, std::string>>;
    using InitialDataLoaded = std::function<void(bool)>;
    using LoadCallback = std::function<void(bool, const std::string&)>;

    static constexpr const char* PLAY_DATA = "playData";
    static constexpr const char* WITHDRAW_INFO_ID = "withDrawInfo";
    static constexpr const char* AUTH_ID = "auth";
    static constexpr const char* NEED_UPDATE = "NEED_UPDATE";
    static constexpr const char* IDENTITY_PROVIDER_GOOGLE = "Google";
    static constexpr const char* IDENTITY_PROVIDER_APPLE = "Apple";
    static constexpr const char* IDENTITY_PROVIDER_DRAVONEX = "DravOnex";
    // Seconds allowed to the quick-account re-login.
    static constexpr int TIME_OUT = 10;
    // Seconds allowed to the sign-in and refresh POSTs.
    static constexpr int LOGIN_TIME_OUT = 20;
    // A login whose answers do not all arrive (a dropped duplicate load, a reply that never
    // comes) fails after this many seconds instead of leaving its caller waiting.
    static constexpr int LOGIN_WAIT = LOGIN_TIME_OUT + 20 + 5;
    // The app code of a forced update.
    static constexpr const char* FORCED_UPDATE_CODE = "400";

    explicit ServerPlayerCalls(ServerDataManager* manager);
    ~ServerPlayerCalls() override;
    ServerPlayerCalls(const ServerPlayerCalls&) = delete;
    ServerPlayerCalls& operator=(const ServerPlayerCalls&) = delete;

    ServerDataManager* serverDataManager() const { return m_serverDataManager; }

    // --- network-status listener (nothing to do here)
    int GetNetworkConnectionStatus() const override { return NetworkConnectionStatus; }
    void SetNetworkConnectionStatus(int status) override { NetworkConnectionStatus = status; }
    void OnNetworkConnectionTurnedOn() override {}
    void OnNetworkConnectionTurnedOff() override {}
    int NetworkConnectionStatus = 3;

    // --- sign-in roads; each answers initialDataLoaded once with the outcome of the whole login
    // Quick account: POST "auth/vederire/id". skipCheckConnection is kept for callers and unused.
    void SimpleLoginAndRegister(const std::string& username, const AvatarImages& avatarImages,
                                const std::string& language, InitialDataLoaded initialDataLoaded,
                                bool skipCheckConnection = false);
    // Re-login of the stored quick account: GET "auth/vederire/credentials".
    void BasicAutoLogin(InitialDataLoaded initialDataLoaded);
    // Keeps the running login's callback unless a new one is given (the session check gives none).
    void RefreshForBasicLogin(InitialDataLoaded initialDataLoaded = {});
    // E-mail sign-in; an empty e-mail or password answers false at once and sends nothing.
    void Login(const std::string& email, const std::string& pass, InitialDataLoaded initialDataLoaded);
    // Sign-in with the stored refresh token.
    void LoginAuto(InitialDataLoaded initialDataLoaded);
    // An empty username refreshes with the stored token, and sends nothing while the stored
    // login has not expired. The password lives only in the request body.
    void UserLogin(const std::string& username, const std::string& pass,
                   InitialDataLoaded initialDataLoaded = {});

    // --- Google and Apple sign-in
    // POST "auth/vederire/sign-fed", or "auth/vederire/sign-up-fed" on a device with a quick
    // account that is not switching, after a network check. mailing is not sent.
    void SocialLogin(const SocialLoginResult& result, InitialDataLoaded initialDataLoaded,
                     bool isSwitchingAccount, bool mailing);
    // Renews a provider's session: POST "/auth/vederire/refresh-fed"; the running first-time flag stays.
    void SocialRefresh(const SocialLoginResult& result, InitialDataLoaded initialDataLoaded);
    // The provider to sign in with again after a mismatch; a federated warning is on screen.
    const std::string& MakeReLoginWith() const { return _makeReLoginWith; }
    bool IsSocialErrorShown() const { return ProccessErrorSocialResponseLaunched; }

    // --- account checks
    // Asks the back end whether the e-mail may register: POST "auth/vederire/check-email", unsigned.
    // callback answers once: true only for the exact reply "email_OK".
    void VerifyEmail(const std::string& email, std::function<void(bool)> callback);

    // --- completion of a login
    void OnGetInitialData(bool success, const std::string& callbackId, bool clearPlayerData);
    int SetLoadingBarCallback(std::function<void()> callback, std::function<void()> callbackError);
    void RemoveLoadingBarCallback();
    // Starts the withdrawal-information and lobby-data loads; login marks the first answered.
    void GetInitialData(bool login);
    bool IsAllDataReceived() const;
    void ResetCallbacks();
    const std::map<std::string, bool>& LoginCallbacks() const { return m_loginCallbacks; }
    // A login is running and its callback has not been answered.
    bool IsLoginPending() const { return static_cast<bool>(m_initialDataLoaded); }

    // --- initial-data loads
    // The player record as GetPlayerData reads it; then its player id and balance are stored.
    // callback(success, callbackID); a missing player ("{}") answers false.
    void GetUserGame(LoadCallback callback, std::string callbackID);

    // --- registration and password calls (each after a network check; offline they only log)
    using DefaultData = ServerPlayerCallsJson::DefaultData;
    // The outcome is EventsManager::UserRegistered or a released error. The password goes only
    // into the request body; mailing is not sent (no body carries it).
    void Register(const std::string& nickname, const std::string& email, const std::string& pass,
                  const std::string& city, const std::string& country, const std::string& countryFull,
                  const std::string& birthdate, bool depositDone, bool mailing);
    // Answers passwordChangedCallback once the server has; offline it is not called.
    void ChangePassword(const std::string& oldPass, const std::string& newPass,
                        std::function<void(bool)> passwordChangedCallback);
    // Offline also shows the no-network alert.
    void PasswordForgotten(const std::string& username);
    void ResendEmail(const std::string& username);
    // First-launch attribution, signed with the downloaded key pair; the reply is the analytics id.
    void SetInitalPlayerData(const AttributionData& data, std::function<void(bool)> callback = {});

    // --- the player record and the profile
    using TextCallback = std::function<void(const std::string&)>;
    // (ok, nickname, message)
    using NickCallback = std::function<void(bool, const std::string&, const std::string&)>;
    // Seconds a profile update waits for the player to be first-time or registered.
    static constexpr int PROFILE_UPDATE_WAIT = 10;
    static constexpr const char* TUTORIAL_SCENE = "Tutorial";
    static constexpr const char* TUTORIAL_MANAGER = "TutorialManager";

    // GET "player": fills the model from the record; result gets the reply, "ERROR" (also for an
    // unreadable reply, which leaves the model as it was) or the empty text for a missing player.
    // id and hideLoading are kept for callers and unused.
    void GetPlayerData(const std::string& id, TextCallback result, bool update, bool notify,
                       bool hideLoading);
    // Reads the balances alone.
    void UpdateBalance(bool notify);
    void GetDefault();
    // Another player's short profile; EventsManager::Trigger_PackedUserLoaded on success.
    void GetAnyUserData(const std::string& userId);
    // Another player's profile page; EventsManager::Trigger_ProfileUserLoaded on success.
    void GetAnyUserProfileData(const std::string& userId);
    // Unsigned. autoAlias asks for a random nickname with its country; otherwise the reply text
    // about nickName is answered. Answers once, also when the transport ends without a reply.
    void GetAvailableNick(NickCallback callback, bool autoAlias, const std::string& nickName);
    // Unsigned; callback(false, "") when the server cannot say. Answers once.
    void GetOnBoardingType(std::function<void(bool, const std::string&)> callback);
    // PUT "player" with the editable fields of the model's record.
    void UpdatePlayerData(bool notify, std::function<void(bool)> success);
    // PUT "player" with the changed nickname and avatar; result "OK" or "ERROR". Waits at most
    // PROFILE_UPDATE_WAIT seconds for the player to be first-time or registered.
    void UpdatePlayerProfileData(TextCallback result);
    void UpdateTutorialSeen();
    // result "OK" or "ERROR".
    void UpdateSkippedTutorial(TextCallback result);

    // --- player services (ServerPlayerCallsServices.cpp)
    using SeasonPassCallback = std::function<void(bool, const std::optional<FullLocalizedError>&)>;
    using FramesCallback = std::function<void(int)>;
    // The support form's topics, signed or (before sign-in) unsigned; none on failure.
    void UpdateSupportTopics(std::function<void(const std::optional<SupportTopics>&)> callback,
                             bool signedRequest);
    // callback(true, fake after, fake before), then the player's prizes and balance are read
    // again; a refused or unreadable code answers (false, 0, 0) and changes nothing.
    void UpdatePrize(const std::string& prizeCode, std::function<void(bool, float, float)> callback);
    // Both wait, frame by frame, until the device ids are refreshed; the ids must outlive the call.
    void SendServerEvent(const DeviceIds& deviceIds, const std::string& event,
                         std::function<void(bool)> callback);
    void SendPublicServerEvent(const DeviceIds& deviceIds, const std::string& event);
    // callback "OK", or "ERROR" for a failure or an empty reply.
    void SubscribeEvent(const std::string& eventId, TextCallback callback);
    // The first block of a recording goes unsigned; later ones are signed and fail silently.
    // callback(message.blockNumber) on success.
    void SendFrames(const ReplayMessage& message, FramesCallback callback);
    // Uploads the local file at videoPath to the storage address path; callback(0) on success.
    void SendFramesFile(const std::string& path, const std::string& videoPath, FramesCallback callback);
    void ServerFileUpdated(const std::string& matchId);
    // result(false) for a failure or an empty reply.
    void SendDeleteAccount(std::function<void(bool)> result);
    void SendClaimOfferReward(const std::string& popupOfferId, const std::string& type,
                              std::function<void(bool)> callback);
    // "CANCEL" cancels, any other action pays; keeps the pass and the new balance. Answers once,
    // also offline.
    void ManageSeasonPass(const std::string& action, SeasonPassCallback callback);
    // The player's profile as the server answers it; none on failure.
    void UpdateSocialMediaInfo(const std::vector<PackedUserData::SocialMedia>& socialMedia,
                               std::function<void(const std::optional<PackedUserData>&)> result);

    // --- header sets, in their fixed order
    HeaderSet GenerateLoginHeaders() const;
    HeaderSet GenerateJsonLoginHeaders() const;
    HeaderSet GenerateLoginHeadersWithPlayerID() const;
    HeaderSet GenerateBasicHeaders() const;

    bool IsFirstTimeGetPlayer() const { return _isFirstTimeGetPlayer; }

private:
    enum class QuickReply { Created, Refreshed };

    void ProccessLoginResponse(const ServerSessionData& reply, QuickReply kind, unsigned generation);
    void ProccessUserLoginResult(const ServerPlayerCallsJson::UserLoginResult& reply, unsigned generation);
    void ProccessAuthenticationResult(const AuthenticationResult& authenticationResult, bool firstTimeInGame);
    void ProccessErrorResponse(const std::string& text, bool clearPlayerData, unsigned generation);
    void UpdateLoggedExpires(const std::string& expiration);
    Engine::Routine SocialUserLogin(SocialLoginResult result, InitialDataLoaded initialDataLoaded,
                                    bool isSwitchingAccount);
    void SocialUserRefresh(SocialLoginResult result, InitialDataLoaded initialDataLoaded);
    void ProccessSocialLoginResponse(const ServerPlayerCallsJson::UserLoginResult& loginResult,
                                     const SocialLoginResult& socialResult, bool keepFirstTime,
                                     unsigned generation);
    void ProccessErrorSocialResponse(const std::string& text);
    void ProccessErrorSignUpResponse(const FullLocalizedError& error, const std::string& provider);
    // The federated login of that generation failed: its caller hears it now.
    void FailSocialLogin(unsigned generation);
    Engine::Routine ShowSocialWarningWhenUiIsOpen(std::string description);
    // False when there is no popup manager to show it.
    bool ShowWarningPopup(const std::string& description, std::function<void()> onClose,
                          const std::string& title = {});
    // The text of a provider mismatch in the error's extra information; empty when it names none.
    std::string ProviderMismatchText(const std::string& extraInfo);
    // A new login: answers of older ones are ignored from now on, and a watchdog bounds it.
    unsigned BeginLogin();
    void FinishLogin();
    Engine::Routine LoginWatchdog(unsigned generation);
    void StartRoutine(Engine::Routine routine);
    void PostLostPass(const std::string& url, std::string username, std::function<void()> sent,
                      const char* failureLine);
    Engine::Routine ValidateEmailBackend(std::string email, std::function<void(bool)> callback);

    // --- registration and password calls
    // Runs the network check with this family as the listener; NetworkConnectionStatus holds the result.
    Engine::Routine CheckNetworkConnection();
    Engine::Routine CognitoSignUp(PlayerData record, ServerPlayerCallsJson::UserRegisterData body);
    Engine::Routine ChangePass(std::string oldPass, std::string newPass,
                               std::function<void(bool)> passwordChangedCallback);
    Engine::Routine ForgotPass(std::string username);
    Engine::Routine ResendConfirmation(std::string username);
    Engine::Routine SendSetInitalPlayerData(AttributionData data, std::function<void(bool)> callback);
    // Only "Content-Type": "application/json".
    static HeaderSet PasswordHeaders();

    // --- the player record and the profile
    enum class PlayerReply { Read, Failed, Missing };
    using PlayerRecordHandler = std::function<void(PlayerReply, const UserGame*, const std::string& reply)>;
    // The one reading of the player record: GET "player", then the model filled in its order.
    void ReadPlayerRecord(bool notify, PlayerRecordHandler handler);
    void ApplyPlayerRecord(const UserGame& userGame, bool notify);
    void CreateMatches(const UserGame& userGame);
    Engine::Routine GetBalance(bool notify);
    Engine::Routine GetUserData(std::string userId);
    Engine::Routine GetUserProfileData(std::string userId);
    Engine::Routine GetRandomNick(NickCallback callback, bool autoAlias, std::string nickName);
    Engine::Routine GetRandomOnboarding(std::function<void(bool, const std::string&)> callback);
    Engine::Routine UpdatePlayerOnServer(bool notify, std::function<void(bool)> success);
    Engine::Routine UpdatePlayeProfileOnServer(TextCallback result);
    Engine::Routine SetLeaugeTutorialSeen();
    Engine::Routine PostSkippedTutorial(TextCallback result);
    // One signed PUT of "player" behind one loading request, released exactly once: with the
    // announced error on a failure, else when the transport has finished.
    Engine::Routine PutPlayer(std::string body, HeaderSet addHeaders, TextCallback handler);
    std::string Url(const std::string& path) const;

    // --- player services
    Engine::Routine GetSupportTopics(std::function<void(const std::optional<SupportTopics>&)> callback,
                                     bool signedRequest);
    Engine::Routine UpdatePrizeOnServer(std::string query, std::function<void(bool, float, float)> callback);
    Engine::Routine PostServerEvent(const DeviceIds* deviceIds, std::string event, bool signedRequest,
                                    std::function<void(bool)> callback);
    Engine::Routine LiveEventsSubscribe(std::string body, TextCallback callback);
    Engine::Routine PostSendFrames(std::string url, bool firstTime, std::string body, int blockNumber,
                                   FramesCallback callback);
    Engine::Routine PutFramesFile(std::string path, std::string videoPath, FramesCallback callback);
    Engine::Routine PostDeleteAccount(std::function<void(bool)> result);
    Engine::Routine ClaimOfferReward(std::string url, std::string body, std::function<void(bool)> callback);
    Engine::Routine ManageSeasonPassSubscription(std::string url, SeasonPassCallback callback);
    Engine::Routine UpdateSocialMedia(std::string body,
                                      std::function<void(const std::optional<PackedUserData>&)> result);

    ServerDataManager* m_serverDataManager;
    DataManager* dataManager = nullptr;
    ZUVManager* zuvManager = nullptr;
    ErrorManager* errorManager = nullptr;
    std::map<std::string, bool> m_loginCallbacks;
    InitialDataLoaded m_initialDataLoaded;
    std::function<void()> _loadingCallback;
    std::function<void()> _loadingCallbackError;
    bool _isFirstTimeGetPlayer = true;
    std::string _tryLogInWithProvider;
    std::string _makeReLoginWith;
    bool ProccessErrorSocialResponseLaunched = false;

    unsigned m_loginGeneration = 0;
    // Handlers of requests in flight check this before touching the family.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace VEDErire
