#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/ConfigAppData.h"
#include "Code/Core/ConfigData.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Server/ServerBankCallsJson.h"
#include "Code/Server/ServerPlayerCallsJson.h"
#include "Code/Server/ServerSessionData.h"
#include "Code/UI/LocalizedText.h"
#include "Code/Wallet/PopupOffers.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/Event.h"

namespace VEDErire {

class GeolocationUpdating;
class LocalDataManager;
class NotificationManager;
struct PackedUserData;
struct PlayerBalance;
struct PlayerData;
class PlayFacade;
class ServerDataManager;
class ZUVManager;

// The client model and the facade between the screens and games and the server client. One
// instance, made and owned by the app manager. Ready once both start-up files of the content
// network have answered, successfully or not.
class DataManager {
public:
    // Currency of the round in play.
    enum class GameMode { REAL = 0, GG = 1, ST = 2 };

    static constexpr const char* NO_SESSION_ID = "sessionId not created by backend";
    static constexpr const char* TUTORIAL_DONE = "DONE";

    explicit DataManager(ZUVManager* zuvManager);
    ~DataManager();
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    // ---- start-up

    // Builds the owned services, then asks for the two content-network files and "games/config".
    // Runs once.
    void Init();
    bool IsInitialized() const { return m_initialized; }
    // Runs the action at once when ready (returning 0), else when ready; the id removes it again.
    Engine::Event<>::Id AddOnDataManagerInitialized(std::function<void()> action);
    void RemoveOnDataManagerInitialized(Engine::Event<>::Id id);
    // Clears both answered flags and asks for the remote configuration and the access-key file.
    void DownloadConfig();
    // Asks for the app configuration; isEnterZuv enters the platform when the answer allows it.
    void GetConfigAppData(bool isEnterZuv);
    void OnAppConfigDataLoaded(const ConfigAppData& config);

    void SetConfig(ConfigData config) { m_config = std::move(config); }
    const ConfigData& GetConfig() const { return m_config; }
    // The app configuration; null until "games/config" has answered once.
    const ConfigAppData* AppConfig() const { return m_configAppData ? &*m_configAppData : nullptr; }
    ConfigAppData* AppConfig() { return m_configAppData ? &*m_configAppData : nullptr; }

    // Creates the hourly geolocation refresh once.
    void CheckGeolocationUpdating(const GeolocationData& geo);
    GeolocationUpdating* GeoLocUpdating() const { return m_geoLocUpdating.get(); }

    void OnNetworkConnectionTurnedOn();
    void OnNetworkConnectionTurnedOff();

    // ---- owned services

    LocalDataManager* GetLocalData() const { return localDataManager.get(); }
    ServerDataManager* ServerManager() const { return _serverManager.get(); }
    PlayFacade* GetPlayFacade() const { return m_playFacade.get(); }
    NotificationManager* GetNotificationManager() const { return m_notificationManager.get(); }
    DeviceIds& GetDeviceIds() { return m_deviceIds; }

    // ---- session, credentials and local settings (the stored preferences)

    // The stored session's id, or NO_SESSION_ID when there is none.
    std::string SessionId() const;
    // The stored session; an empty record when none is stored.
    ServerSessionData GetServerSessionData() const;
    void SetServerSessionData(const ServerSessionData& sd);
    const ServerSessionData& serverSession() const { return serverSessionData; }

    bool hasPlayerId() const;
    bool HasSession() const;
    std::string GetLocalPlayerId() const;
    // The signed-in player's id; the stored one until the player record is in the model.
    std::string GetPlayerId() const { return GetLocalPlayerId(); }
    // An empty id deletes the stored one, saved.
    void SetLocalPlayerId(const std::string& id, bool save);

    bool hasRefreshToken() const;
    bool IsRegisteredUser() const { return hasRefreshToken(); }
    std::string GetRefreshToken() const;
    void SetRefreshToken(const std::string& token);

    // The login expires the seconds from now.
    void UpdateLoggedExpires(double seconds);
    void SetExpirationTime(const Engine::DateTime& date);
    // The stored login expiry ("ExpireTime"); DateTime::MinValue() when none is stored.
    Engine::DateTime GetExpireTime() const;

    bool hasPendingConfirm() const;
    void SetPendingConfirm();
    void DeletePendingConfirm();

    // The stored device id, made on first use.
    std::string GetDeviceId();
    bool isAbleTransparentLogin() const { return false; }
    void SaveTutorialData(const std::string& step);
    std::string GetTutorialSavedData() const { return std::string(); }
    void SetQTShown(bool shown);

    bool IsLocalAppMusicOn() const;
    bool IsLocalGamesMusicOn() const;
    bool IsLocalSoundsOn() const;
    bool IsLocalVibrationOn() const;
    void SetLocalAppMusic(bool on);
    void SetLocalGamesMusic(bool on);
    void SetLocalSounds(bool on);
    void SetLocalVibration(bool on);
    std::string GetLocalLastCardUsed() const;
    void SetLocalLastCardUsed(const std::string& id);
    bool GetLocalMinFeeHasBeenSeen() const;
    void SetLocalMinFeeHasBeenSeen(bool seen);

    // The identity provider's silent refresh; callback(success, connectivityError). Until the
    // sign-in integration registers its connector nothing starts and nothing calls back.
    using SocialRefreshConnector =
        std::function<void(const std::string& provider, std::function<void(bool, bool)> callback)>;
    void SocialSDKRefreshLogin(std::function<void(bool, bool)> callback, const std::string& provider);
    void AddSocialRefreshConnector(SocialRefreshConnector connector) {
        m_socialRefresh = std::move(connector);
    }

    // ---- sign-in and log-out

    // The answer of a sign-in: (success, noNetwork). One slot: a new sign-in takes it from a
    // pending one, and each completion answers it at most once.
    using LoginCallback = std::function<void(bool success, bool noNetwork)>;
    // E-mail and password; offline answers (false, true) and sends nothing.
    void Login(const std::string& email, const std::string& pass, LoginCallback callback);
    // The start's silent sign-in: the provider refresh, the refresh token or the quick account.
    void LoginAuto(LoginCallback callback);
    bool IsSocialRefreshAvailable() const;
    // Quick account with a nickname and an avatar; offline answers (false, true).
    void SimpleLoginAndRegister(const std::string& username, const AvatarImages& avatarImages,
                                const std::string& language, LoginCallback callback);
    void OnInitialDataLoaded(bool success);
    void OnDataLoaded(bool success);
    bool IsLoginPending() const { return static_cast<bool>(m_loginCallback); }
    // Full log-out: the model, the stored session and the preferences are reset.
    void LogOut();
    // Signs a provider out; deleteData also deletes the stored tokens and player id.
    void LogOut(const std::string& provider, bool deleteData);
    void ClearAllData();
    void ClearPlayerData();
    // The login's withdrawal-information load: GET "player/payouts/"; callback(success, callbackId).
    void GetWithdrawInfo(std::function<void(bool, const std::string&)> callback, std::string callbackId);

    // ---- player data and balance

    // The kept player record; an empty one is made and kept on first use, so there always is one.
    PlayerData& GetPlayerData();
    bool HasPlayerData() const { return _playerData != nullptr; }
    // Keeps a copy; notify raises EventsManager::PlayerDataLoaded.
    void SetPlayerData(const PlayerData& playerData, bool notify);
    // Takes nickname and avatar address from a fresher short profile, and tells the listeners,
    // only when either differs.
    void SetPlayerDataFromUserData(const PackedUserData& userData);

    // The kept balance. With player data but no balance yet an empty balance is kept (without
    // notice); with neither there is none (null).
    PlayerBalance* GetBalance();
    // "ST" gives stars; "GG" and "F" practice money; any other code real money. 0 with no balance.
    float GetBalanceByCurrency(const std::string& currency);
    // Keeps the balance and the given player's cards, rank and multiplier; notify raises
    // EventsManager::BalanceUpdated unless StopBalanceNotification is set. A low balance is
    // reported to analytics on every call.
    void SetPlayerBalance(const PlayerBalance& balance, const PlayerData& playerData, bool notify);
    void SetPlayerBalance(const PlayerBalance& balance, bool notify);

    // ---- model

    // The selected game of a multi-game build.
    bool IsGameSelected() const { return _gameConfig.has_value(); }
    const GameConfig* CurrentGameConfig() const { return _gameConfig ? &*_gameConfig : nullptr; }
    void SetCurrentGameConfig(std::optional<GameConfig> game) { _gameConfig = std::move(game); }

    // The app configuration's geolocation header; empty before the first configuration.
    std::string GetGeolocationHeader() const;
    // A header that takes the place of the configuration's, for tools and tests; empty text goes
    // back to the configuration's.
    void SetGeolocationHeader(std::string header) { m_geolocationHeader = std::move(header); }
    // The signed-in player's country code (the player record's); empty before any player data.
    std::string GetGeoCountryCode() const;
    void SetGeoCountryCode(std::string code);

    std::vector<std::string>& PaymentMethods() { return _paymentsMethods; }
    std::string PaymentProvider;

    // The wallet's pop-up offers, as the last player record carried them.
    const PopupOffers& GetOffersData() const { return _popupOffers; }
    void SetOffersData(const PopupOffers& offers) { _popupOffers = offers; }
    // A redeemed friend share code; its code travels with every deposit while it is kept.
    std::optional<ServerBankCallsJson::RedeemCodeDataResult> m_friendCodeBonushCash;

    // The server reported maintenance (set and cleared by the transport); its message.
    bool IsMaintenance = false;
    LocalizedText MaintenanceText;

    // ---- context of the round in play
    GameMode gameMode = GameMode::REAL;
    std::string tournamentId;
    std::string turnId;
    std::string tournamentIdEvent;
    std::string friendIdToChallenge;
    std::string friendNameToChallenge;
    bool respondingChallenge = false;
    bool errorEndingTournament = false;
    bool pendingVideoReward = false;

    // The pushed practice-money balance is not applied while a video reward applies its own.
    void DisconnectFakeBalanceSocket() { m_fakeBalanceSocketConnected = false; }
    void ConnectFakeBalanceSocket() { m_fakeBalanceSocketConnected = true; }
    bool IsFakeBalanceSocketConnected() const { return m_fakeBalanceSocketConnected; }

    // ---- session and sign-in state
    // The initial data of a sign-in has arrived.
    bool logged = false;
    bool userIsLogged() const { return logged; }
    std::string CurrentOnboardingId;
    bool FirstTimeInGame = false;
    bool StopBalanceNotification = false;
    const std::string& RandomNickname() const { return m_randomNickname; }
    void SetRandomNickname(std::string nickname) { m_randomNickname = std::move(nickname); }

    // ---- screen hints: kept here for screens that pass context across scene changes
    bool UserIsRelogin = false;
    bool IsHotMatches = false;
    bool IsActiveAdvertising = true;
    bool FirstTimeLayoutPlay = false;
    bool SendFirstTime = false;
    bool AllowBannersSafeArea = true;
    bool IsLoadGame = true;
    bool IsDepositBuySpins = false;
    bool ComeFromGame = false;
    bool ComeFromLogin = false;
    bool IsRunningTutorial = false;
    bool IsWebViewOpen = false;
    bool ComeMatchResultView = false;
    bool ComeTournamentResultView = false;
    bool ComeFromSideMenu = false;
    bool ShowSharePanel = false;
    bool ShowRatingPopup = false;
    bool ShowInactiveBattleCupsPopup = false;
    bool ReseatedScrollGamesPanelPosition = false;
    bool ComeFromClickTutorialButton = false;
    // One flag behind two pairs of accessors.
    bool showPrizesPlayAnimation = false;
    bool GetShowPrizesPlayAnimation() const { return showPrizesPlayAnimation; }
    void SetShowPrizesPlayAnimation(bool on) { showPrizesPlayAnimation = on; }
    bool IsPrizesLevelUpdatePlaying() const { return showPrizesPlayAnimation; }
    void SetPrizesLevelUpdatePlaying(bool on) { showPrizesPlayAnimation = on; }
    bool IsPrizesPlayAnimationPlaying() const { return _isPrizePlayAnimationPlaying; }
    void SetIsPrizesPlayAnimationPlaying(bool on) { _isPrizePlayAnimationPlaying = on; }

    // Both answered flags: [0] the remote configuration, [1] the access-key file.
    const std::array<bool, 2>& ConfigReceived() const { return m_configReceived; }

private:
    void OnGotS3Config(bool success);
    void OnGotIAMConfig(bool success);
    void TrySetInitialized();
    // Callbacks of requests in flight check this before touching the data manager.
    std::weak_ptr<DataManager*> Alive() const { return m_alive; }

    ZUVManager* _zuvManager;
    std::unique_ptr<LocalDataManager> localDataManager;
    std::unique_ptr<ServerDataManager> _serverManager;
    std::unique_ptr<PlayFacade> m_playFacade;
    std::unique_ptr<NotificationManager> m_notificationManager;
    DeviceIds m_deviceIds;
    std::unique_ptr<GeolocationUpdating> m_geoLocUpdating;

    ConfigData m_config;
    std::unique_ptr<PlayerData> _playerData;
    std::unique_ptr<PlayerBalance> playerBalance;
    std::optional<ConfigAppData> m_configAppData;
    ServerSessionData serverSessionData;
    std::optional<GameConfig> _gameConfig;
    std::vector<std::string> _paymentsMethods;
    PopupOffers _popupOffers;
    std::string m_geolocationHeader;

    bool m_initialized = false;
    bool m_initStarted = false;
    Engine::Event<> OnInitialized;
    std::array<bool, 2> m_configReceived{false, false};
    // Whether each of the two files loaded, for the readiness line.
    std::array<bool, 2> m_configLoaded{false, false};
    bool _isEnterZuv = false;
    bool m_updatedScore = false;
    std::string m_randomNickname;
    bool _isPrizePlayAnimationPlaying = false;
    SocialRefreshConnector m_socialRefresh;
    LoginCallback m_loginCallback;
    bool _socialProcessInProgress = false;
    bool m_fakeBalanceSocketConnected = true;

    std::shared_ptr<DataManager*> m_alive;
};

}  // namespace VEDErire
