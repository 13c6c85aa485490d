#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/ConfigAppData.h"
#include "Code/Core/ConfigData.h"
#include "Code/Core/LeagueRecords.h"
#include "Code/Core/MatchFlow.h"
#include "Code/Core/TransactionRecords.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Server/ErrorManager.h"
#include "Code/Server/ServerBankCalls.h"
#include "Code/Server/ServerBankCallsJson.h"
#include "Code/Server/ServerLoyaltyCalls.h"
#include "Code/Server/ServerMiscCalls.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/Server/ServerPlayerCallsJson.h"
#include "Code/Server/ServerSessionData.h"
#include "Code/Server/SocialLoginResult.h"
#include "Code/Server/Sockets/PushMessages.h"
#include "Code/UI/Localization/LocalizedText.h"
#include "Code/Wallet/PopupOffers.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"

namespace VEDErire {

struct Coordinates;
class GamesFacade;
class ImageService;
class AppleKeychainManager;
class GeolocationUpdating;
class LocalDataManager;
struct FindOpponentData;
struct FindOpponentLiveData;
struct GameStats;
struct MatchBeginData;
struct MatchEndData;
struct MatchLiveBeginData;
struct MatchEndDataList;
struct PlayBaseModeData;
struct PlayerMatchScore;
struct SeedData;
struct Stats;
class NotificationManager;
class IMessage;
class WebsocketsWrapper;
struct PackedUserData;
struct PlayerBalance;
struct PlayerData;
struct PlayerLevels;
class PlayFacade;
class SocialFacade;
class ServerDataManager;
class ZUVManager;

// The client model and the facade between the screens and games and the server client. One
// instance, made and owned by the app manager. Ready once both start-up files of the content
// network have answered, successfully or not. Its match side is the app states' IMatchFlow: the
// match methods of the same names below implement it.
class DataManager : public IMatchFlow {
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
    // `received` false: the server gave no readable configuration and `config` is the default.
    void OnAppConfigDataLoaded(const ConfigAppData& config, bool received = true);

    void SetConfig(ConfigData config) { m_config = std::move(config); }
    const ConfigData& GetConfig() const { return m_config; }
    // The app configuration; null until "games/config" has answered once.
    const ConfigAppData* AppConfig() const { return m_configAppData ? &*m_configAppData : nullptr; }
    ConfigAppData* AppConfig() { return m_configAppData ? &*m_configAppData : nullptr; }

    // Creates the hourly geolocation refresh once.
    void CheckGeolocationUpdating(const GeolocationData& geo);
    GeolocationUpdating* GeoLocUpdating() const { return m_geoLocUpdating.get(); }
    // Asks the server's reading of the player's location; the answer goes to OnGeolocationLoaded.
    void UpdateGeolocation();
    // A location that names something replaces the configuration's and stamps the refresh time;
    // an empty one (a failed refresh) changes nothing.
    void OnGeolocationLoaded(const GeolocationData& geo);
    // The server turns the device position into the configuration's location.
    void GetGeolocationByCoordinates(std::function<void(bool)> callback, const Coordinates& coordinates);

    void OnNetworkConnectionTurnedOn();
    void OnNetworkConnectionTurnedOff();

    // ---- owned services

    LocalDataManager* GetLocalData() const { return localDataManager.get(); }
    ServerDataManager* ServerManager() const { return _serverManager.get(); }
    PlayFacade* GetPlayFacade() const { return m_playFacade.get(); }
    SocialFacade* GetSocialFacade() const { return m_socialFacade.get(); }
    VEDErire::NotificationManager* NotificationManager() const { return m_notificationManager.get(); }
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
    // Done when the server counts 2 or more matches played, or has sent no statistics yet;
    // otherwise only once the stored tutorial step is "DONE".
    bool HasUserCompleteTheOnboarding() const;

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

    // ---- Google and Apple sign-in
    // A connector of the sign-in integration runs the provider's sign-in or silent refresh and
    // answers (success, result) on the main loop.
    using SocialConnectorCallback = std::function<void(bool, const SocialLoginResult&)>;
    using SocialConnector = std::function<void(SocialConnectorCallback)>;
    // How long a silent refresh may wait for its provider before it counts as failed.
    static constexpr float SOCIAL_REFRESH_WAIT = 30.f;
    void AddGoogleLoginConnector(SocialConnector connector) { m_loginGoogleConnector = std::move(connector); }
    void AddGoogleRefreshConnector(SocialConnector connector) {
        m_refreshGoogleConnector = std::move(connector);
    }
    void AddGoogleLogOutConnector(std::function<void()> connector) {
        m_logOutGoogleConnetor = std::move(connector);
    }
    void AddAppleLoginConnector(SocialConnector connector) { m_loginAppleConnector = std::move(connector); }
    void AddAppleRefreshConnector(SocialConnector connector) {
        m_refreshAppleConnector = std::move(connector);
    }
    void AddAppleLogOutConnector(std::function<void()> connector) {
        m_logOutAppleConnetor = std::move(connector);
    }
    void AddAppleIOSAppCredentialConnector(std::function<void()> connector) {
        m_credentialStatusAppleConnetor = std::move(connector);
    }
    void AddAppCredentialsConnector(std::function<void(std::function<void(bool)>)> connector) {
        m_appCredentialConnector = std::move(connector);
    }
    void AddAppleManualLoginConnector(LoginCallback connector) {
        m_manuallogingAppleConnetor = std::move(connector);
    }
    bool ApplePlatformSupported() const { return static_cast<bool>(m_loginAppleConnector); }

    // The provider's sign-in, or its silent refresh when one is possible.
    void SocialMediaSDKLogin(LoginCallback callback, const std::string& provider, bool isSwitchingAccount,
                             bool mailing, bool isFromLogin);
    void SocialSDKLogin(LoginCallback callback, const std::string& provider, bool isFromLogin);
    // One at a time: a call while another waits for its provider is dropped and never answered.
    // An empty provider takes the stored one.
    void SocialSDKRefreshLogin(LoginCallback callback, const std::string& provider);
    void SocialLogin(const SocialLoginResult& result, bool isSwitchingAccount, bool mailing);
    void SocialRefresh(const SocialLoginResult& result);
    // The e-mail sign-in, answered to the Apple manual-login connector.
    void AppleManualLogin(const std::string& user, const std::string& pass);
    // Signs in with the keychain's account; an empty account or password answers false at once.
    void AutoLoginTransparent(LoginCallback callback);
    bool IsSocialProcessInProgress() const { return _socialProcessInProgress; }

    // ---- native credential storage: not used on this platform
    void SaveUserAccountInKeychain(const std::string& user, const std::string& pass,
                                   std::function<void(bool)> callback);
    void CheckNativeStorage(std::function<void()> finished);
    void CheckAppCredentials(std::function<void(bool)> callback);
    std::string GetUserIdentifierAccountInKeychain() const { return std::string(); }
    void RevokeIOSAppCredential();
    void DeleteSharedWebCredentialsIniCloudKeychain(const std::string& accountName,
                                                    std::function<void(bool)> callback);
    void DeleteNativeStorage() {}
    void CheckUserIdentifierNativeStorage() {}
    void SaveUserIdentifierAccountInKeychain(const std::string& /*userIdentifier*/) {}
    void DeleteUserIdentifierAccountInKeychain() {}
    void SaveSharedWebCredentialsIniCloudKeychain(const std::string& /*user*/, const std::string& /*pass*/) {}
    AppleKeychainManager* GetKeychainManager() const { return m_appleKeychainManager.get(); }
    // Full log-out: the model, the stored session and the preferences are reset.
    void LogOut();
    // Signs a provider out; deleteData also deletes the stored tokens and player id.
    void LogOut(const std::string& provider, bool deleteData);
    void ClearAllData();
    void ClearPlayerData();
    // The login's withdrawal-information load: GET "player/payouts/"; callback(success, callbackId).
    void GetWithdrawInfo(std::function<void(bool, const std::string&)> callback, std::string callbackId);

    // ---- account helpers: one-line forwards to the player endpoints (DataManagerAccount.cpp)

    // (ok, nickname, message)
    using NickCallback = std::function<void(bool, const std::string&, const std::string&)>;
    void VerifyEmail(const std::string& email, std::function<void(bool)> callback);
    void CheckNickName(const std::string& nickname, NickCallback callback);
    void GetRandomName(NickCallback callback, bool autoAlias, const std::string& nickName);
    void ChangePassword(const std::string& oldPass, const std::string& newPass,
                        std::function<void(bool)> callback);
    void PasswordForgotten(const std::string& userName);
    void ResendEmail(const std::string& userName);
    // callback(ok) once the server has taken the request to delete the account.
    void DeleteUserAccount(std::function<void(bool)> callback);
    // The e-mail goes lower-cased; the outcome is EventsManager::OnUserRegistered or a server error.
    void Register(const std::string& nickname, const std::string& email, const std::string& pass,
                  const std::string& city, const std::string& country, const std::string& countryFull,
                  const std::string& birthdate, bool depositDone, bool mailing);
    // The stored onboarding type, else the server's ("X005" when it cannot say), then loadTutorial.
    void GetOnBoarding(std::function<void()> loadTutorial);

    // The games of the multi-game lobby; "activeGamesLoaded" is posted when they arrive.
    void GetActiveGames();
    void OnActiveGamesLoaded(const std::optional<std::vector<ServerMiscCalls::ActiveGame>>& games);
    // False while no list is held.
    bool IsGameActive(const std::string& gameId) const;
    const std::optional<std::vector<ServerMiscCalls::ActiveGame>>& ActiveGames() const {
        return _activeGames;
    }

    // ---- wallet, offers and statistics of the player record

    const WalletData& GetWalletData() const { return _walletData; }
    // notify raises EventsManager::WalletDataLoaded.
    void SetWalletData(const WalletData& wd, bool notify);
    // The server's default win amount goes into the wallet.
    void SetDefault(const ServerPlayerCallsJson::DefaultData& defaults);
    // Null before the player record (or a match end) brought them.
    const Stats* PlayerStats() const { return _playerStats ? &*_playerStats : nullptr; }
    void SetStats(const Stats& stats);
    const GameStats* PlayerGameStats() const { return _playerStatsGame ? &*_playerStatsGame : nullptr; }
    // With no level stored yet the reached level is stored too.
    void SetStats(const GameStats& stats);
    // Stores CalculateCurrentLevel() as "currentLevel".
    void UpdateLevelReached();
    // The highest level of the configuration's table, not below the stored one, whose wins the
    // game statistics reach; 0 when none does.
    int32_t CalculateCurrentLevel() const;
    TransactionFeed& GetTransactions() { return transactions; }
    BonusData& GetBonusData() { return bonusData; }
    void SetBonusData(const BonusData& data) { bonusData = data; }
    // The player's payout data, as the last payout reply brought it.
    WithdrawData& GetWithdrawData() { return _withdrawData; }
    void SetWithdrawData(const WithdrawData& data) { _withdrawData = data; }
    // Keeps the feed; notify raises EventsManager::TransactionsLoaded.
    void SetTransactions(const TransactionFeed& feed, bool notify);
    // Puts the pass into the kept wallet and tells the wallet's listeners.
    void SetSeasonPassData(const SeasonPassData& pass);
    // The play cell of the round in play; null when none is chosen.
    PlayBaseModeData* PlayData() const { return playData.get(); }
    void SetPlayData(std::shared_ptr<PlayBaseModeData> data) { playData = std::move(data); }
    std::map<RankingData::Type, RankingData>& Ranking() { return ranking; }

    // ---- offers, wallet helpers, levels and leagues (DataManagerServices.cpp)

    // Marks as shown the deposit plan, the deposit roulette and the starter pack of that type, and
    // every claimable offer of that type.
    void SetOfferViewed(const std::string& type);
    // Marks every claimable offer of that type as claimed.
    void SetOfferClaimed(const std::string& type);
    // The offer takes the first place of the wallet's offers; the wallet's listeners are told.
    // A null offer is ignored.
    void SetSpecialOffer(const WalletData::Payments* offer);
    TransactionDataFiltered GetTransactionsFiltered(TransactionData::Type type) const;
    bool GetDepositDone();
    // The first deposit: analytics hears of it once, and the leagues' tutorials are re-armed.
    void SetDepositDone();
    // Keeps a redeemed friend code until the next sign-in or log-out.
    void UpdateFriendCode(const ServerBankCallsJson::RedeemCodeDataResult& result);
    void DeletingUserFriendCode();
    const std::optional<ServerBankCallsJson::RedeemCodeDataResult>& friendCodeBonushCash() const {
        return m_friendCodeBonushCash;
    }
    const std::optional<ServerBankCallsJson::RedeemCodeDataResult>& promoCode() const { return m_promoCode; }
    void UpdatePromoCode(const std::optional<ServerBankCallsJson::RedeemCodeDataResult>& result) {
        m_promoCode = result;
    }
    // -1 with no level stored; else the computed level when above the stored one, otherwise -1.
    int32_t IsNewLevelReached() const;
    // Exactly at the configured number of matches, for a player without an account.
    bool ReachedMatchesAmountToShowRegisterReward() const;
    void SetMissionOfferClaimed();
    // Both rankings, empty, where missing.
    void InitRanking();
    void SetRankingDirty();

    // ---- forwards to the wallet, reward, league and service endpoints (DataManagerServices.cpp)
    // Each hands its arguments to the endpoint family, which keeps what it parsed here, raises its
    // event and answers the callback.

    void GetPaymentProvider(ServerBankCalls::TextCallback callback);
    void GetPaymentProviders(ServerBankCalls::ProvidersCallback callback);
    void BeginBuyTransaction(float amount, const std::string& currency, const std::string& paymentId,
                             ServerBankCalls::PayPalCallback callback);
    void BeginBuyTransactionWithCreditCard(ServerBankCalls::CreditCardCallback callback, float amount,
                                           const std::string& currency, const std::string& alias,
                                           const std::string& paymentId);
    void BeginBuyTransactionWithWallet(const std::string& paymentId, const std::string& method,
                                       const std::string& orderId,
                                       ServerBankCalls::WalletResultCallback callback);
    void BeginBuyTransactionWithApplePay(const std::string& paymentId, const std::string& DS_XPAYDATA,
                                         const std::string& DS_XPAYTYPE, const std::string& DS_XPAYORIGEN,
                                         ServerBankCalls::WalletResultCallback callback);
    void SendBraintreeTransaction(const std::string& nonce, const std::string& deviceData,
                                  const std::string& paymentId, const std::string& type, float amount,
                                  ServerBankCalls::OutcomeCallback callback);
    void GetBraintreeToken(ServerBankCalls::BraintreeTokenCallback callback);
    // Carries the kept friend code, if any.
    void SendPaymentWebview(float amount, const std::string& promoId, const std::string& paymentId,
                            ServerBankCalls::WebviewCallback callback, const std::string& provider);
    void SendApplePayNativePayment(ServerBankCalls::NativeApplePayParameters parameters,
                                   const std::string& applePayTokenData,
                                   ServerBankCalls::TextCallback result);
    void GetApplePayPaymentData(ServerBankCalls::ApplePayInfoCallback callback,
                                const ServerBankCalls::ApplePayPaymentSelected& paymentSelected);
    void GetPaymentId(float amount, const std::string& currency, ServerBankCalls::PaymentCallback callback);
    void BuyGG(const WalletData::Payments& payment, ServerBankCalls::OutcomeCallback callback);
    void BeginBonusOffersDate(const std::string& startDate, const std::string& paymentId,
                              const std::string& offerType, ServerBankCalls::OfferCallback callback);
    void UpdateOffersFromServer();
    void RedeemBonusCashCode(const std::string& code, ServerBankCalls::RedeemCallback callback);
    void GetTransactionsHistory(TransactionData::Type type, std::function<void(bool)> finished = {});
    void GetRefundsHistory(ServerBankCalls::RefundsCallback callback);
    void SendWithDraw(float amount, const std::string& currency, const PlayerPayoutData& payoutData);
    void SendWithdrawCreditCard(float amount, const std::string& currency);
    void UpdatePayoutData(const PlayerPayoutData& payoutData, ServerBankCalls::SuccessCallback callback);
    void DeletePayout(const std::string& id, const std::string& route,
                      ServerBankCalls::OutcomeCallback callback);
    void DeleteBankCard(const std::string& alias);
    void UpdateBonusData();
    void ManageSeasonPass(const std::string& action, ServerPlayerCalls::SeasonPassCallback callback);
    void SendClaimOfferReward(const std::string& popupOfferId, const std::string& type,
                              std::function<void(bool)> callback);

    void GetLoyaltyProgramData(ServerLoyaltyCalls::LoyaltyCallback callback,
                               bool ignoreRouletteManuallyClosed,
                               ServerLoyaltyCalls::AllowClaimCallback callbackAllowClaim = {});
    void SendClaimReward(ServerLoyaltyCalls::ClaimCallback callback, bool isRoulette,
                         const ServerLoyaltyCalls::RouletteData& rouletteData);
    void SendClaimLevelReward(const RewardData& rewardData, ServerLoyaltyCalls::AmountCallback callback,
                              ServerLoyaltyCalls::OfferCallback callbackOffer);
    void SendClaimAchievement(ServerLoyaltyCalls::BoolCallback callback, const std::string& betId);
    void SendRefuseReward(ServerLoyaltyCalls::BoolCallback callback);
    void SendClaimNoRegisteredUser(const UnregisteredClaimData& claimData,
                                   ServerLoyaltyCalls::BoolCallback callback);
    void GetPrizesSectionData(ServerLoyaltyCalls::PrizesCallback callback);
    void SendBuyPrizeBySpins(const std::string& prizeId, ServerLoyaltyCalls::BuyCallback callback,
                             const std::optional<ShippingInfo>& shippingInfo = std::nullopt);
    void UpdatePrize(const std::string& prizeCode, std::function<void(bool, float, float)> callback);

    void GetMissions();
    void GetVideoAds(ServerMiscCalls::VideoAdListCallback callback);
    void SetVideoAdAsWached(ServerMiscCalls::VideoWatchedCallback callback);
    void SetVideoListAdAsWached(ServerMiscCalls::VideoAdListCallback callback, const std::string& id);
    void SetDataAboutVideos(const std::string& videoData);
    void CheckToShowVideoRewardButton(
        const std::string& videoInfo,
        std::function<void(const ServerMiscCalls::PremiumVideoRewardAnswer&)> callback);
    // loadForLater is the screen's own concern and goes no further.
    void GetBattleCups(ServerMiscCalls::BattleCupsCallback callback, bool showFullRanking,
                       bool forceShowPopup, bool loadForLater);
    void GetEarnCups(ServerMiscCalls::EarnCupsCallback callback, const std::string& matchId);
    void GetBattleCupsFinished(ServerMiscCalls::BattleCupsCallback callback, const std::string& battleCupId);

    void UpdatePlayerData(bool notify, std::function<void(bool)> callback);
    void UpdatePlayerProfileData(ServerPlayerCalls::TextCallback callback);
    void UpdateUserSocialMedia(const std::vector<PackedUserData::SocialMedia>& socialMedia,
                               std::function<void(const std::optional<PackedUserData>&)> callback);
    void GetAnyUserData(const std::string& userId);
    void GetAnyUserProfileData(const std::string& userId);
    void UpdateSkippedTutorial(ServerPlayerCalls::TextCallback callback);
    void UpdateSupportTopics(std::function<void(const std::optional<SupportTopics>&)> callback,
                             bool withoutSession);
    void SubscriveLiveEvent(const std::string& eventId, ServerPlayerCalls::TextCallback callback);
    void SendFrames(const ReplayMessage& message, ServerPlayerCalls::FramesCallback callback);
    void SendFramesFile(const std::string& path, const std::string& videoPath,
                        ServerPlayerCalls::FramesCallback callback);
    void FileUpdated(const std::string& matchId);
    void GetCarouselData(std::function<void(const std::optional<CarouselData>&)> callback);
    void GetProTipsData(std::function<void(const std::optional<ProTipsData>&)> callback);
    void CheckURL(const std::string& url);
    void SendSupportMessage(const std::string& message, const std::string& email, const std::string& topic,
                            const std::string& matchId, ServerMiscCalls::SupportErrorCallback callback = {});
    void RequestShowAppRatingFromServer(const std::string& placement, std::function<void(bool)> callback);
    void SetReceivedAppRatingFromServer();
    void SendAppRatingApp(int32_t appRating, bool userPostponedToRate,
                          std::function<void(const ServerMiscCalls::RatingAppAnswer&)> callback);
    void SendDataToEngagement(const std::string& eventName, ServerMiscCalls::EngagementEventData eventData,
                              bool isCross);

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

    // Battle cups: the data manager only holds what the lobby keeps here.
    using BattleCupsSocketsData = BattleCupsMessage::BattleCupsSocketsData;
    // The last cups push; none while none is pending.
    const std::optional<BattleCupsSocketsData>& BattleCupsEarnCupsSocketsData() const {
        return _battleCupsSocketsData;
    }
    void SetBattleCupsEarnCupsSocketsData(std::optional<BattleCupsSocketsData> data) {
        _battleCupsSocketsData = std::move(data);
    }
    // The results of the last finished cup; none before any.
    const std::optional<ServerMiscCalls::BattleCupsData>& BattleCupsResultsData() const {
        return _battleCupsResultsData;
    }
    void SetBattleCupsResultsData(std::optional<ServerMiscCalls::BattleCupsData> data) {
        _battleCupsResultsData = std::move(data);
    }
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
    // The lobby repeats its automatic sign-in (a language change, the network back).
    bool isRelogin = false;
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

    // ---- matches, scores and challenges (DataManagerMatches.cpp)

    // The stored item that keeps the last score of the round in play.
    static constexpr const char* PLAYER_SCORE = "PlayerScore";
    // A stored score older than this is not sent again at sign-in.
    static constexpr double STORED_SCORE_MAX_AGE_SECONDS = 3600;
    // The longest wait for the end-of-match answer, in real seconds: the end's network check and
    // session refresh, its 20 s request, and a margin. Past it the end counts as failed.
    static constexpr double MATCH_END_WAIT_SECONDS = 45;

    using MatchEndCallback = std::function<void(const MatchEndData*)>;

    // On EventsManager::OnStartMatching: after a network check, asks the server for a match of the
    // bet; always ends in SetMatchData.
    void NewMatch(const std::string& betId);
    // Keeps the match (none clears it); notify raises ZuvEvents::MatchAdquired(found).
    void SetMatchData(const MatchBeginData* match, bool notify);
    const MatchBeginData* GetMatchData() const { return matchData.get(); }
    const MatchEndData* GetLastMatchEndData() const { return _lastMatchEndData.get(); }
    void SetLastMatchEndData(const MatchEndData* data);
    // The seed inputs of the round in play: the match's, or the tournament cell's during a turn.
    SeedData GetSeedData() const;
    void GetMatchGameData();
    void GetReadyMatchLive(std::function<void(const std::optional<MatchLiveBeginData>&)> callback,
                           const std::string& betId);
    void GetOpponentMatchLive(std::function<void(const FindOpponentLiveData&)> callback,
                              const std::string& matchId);
    void GetFinderOpponents(std::function<void(const FindOpponentData*, const FindOpponentData*)> callback);
    void GetMatchResults(const std::string& matchId);
    std::string GetTopicId() const;

    // The stored score of the round in play, in memory; null when the store has no such item.
    PlayerMatchScore* StoredScore() const;
    // Fills the stored score in memory; the file is not written.
    void SaveScore(float value);
    // A running score: stored (file written), then sent as the match's "SCORE" or the turn's score.
    void PushPartialScoreToServer(float value, std::function<void(bool)> callback);
    void TournamentPushScore(const std::string& tournament, const std::string& turn, float value,
                             std::function<void(bool)> callback);
    // The game's final score: stored (file written) before the end goes out, so that a crash
    // re-sends this score and not the last running one.
    void LocalGameEnds(float score);
    void TournamentTurnEnd(const std::string& tournament, const std::string& turn, float value);
    void OnFullScoreSent(bool success);
    void ResetStoredData();
    void ResetPlayerMatchData();
    void SetResponseReceivedFromMatch(bool received) { _hasReceivedGameEndResponse = received; }
    bool HasReceivedGameEndResponse() const { return _hasReceivedGameEndResponse; }
    void SetMatchEndCallback(MatchEndCallback callback) { _matchEndCallback = std::move(callback); }
    // Waits, frame by frame on the app manager, for the end answer (at most MATCH_END_WAIT_SECONDS)
    // and, while the first-run tutorial is not done, for the tutorial scene; then hands the result
    // (possibly none) to the match-end callback.
    void ChangeStateFromMatchToApi();
    // The dispatcher notice "tutorialLoadedFromMatch".
    void TutorialLoadedFromMatch() { _tutorialLoadedFromMatch = true; }
    // On EventsManager::OnUserLogged: the stored score's re-send, once per run.
    void OnUserLogged();
    void UploadScores();
    void OnEndScoreSent(bool success);

    void StartNewChallengeProcess(const std::string& otherPlayerId, const std::string& name);
    void StartResponseChallengeProcess(const std::string& otherPlayerId, const std::string& name);
    void ResetChallenge();
    bool IsChallengingFriend() const { return !friendIdToChallenge.empty(); }
    bool IsRespondingChallenge() const { return respondingChallenge; }
    // On EventsManager::OnStartChallenge.
    void SendChallenge(const std::string& betId);
    void SendChallengeResponse(const std::string& matchId, bool accepted);
    void GetChallengesTurns(std::function<void(bool, const std::string&)> callback,
                            const std::string& callbackId);

    // ---- tournaments, my-games history and leagues (DataManagerTournaments.cpp)

    void GetTournament(const std::string& tournamentId);
    void GetTournamentHistory(std::function<void(bool, const std::string&)> callback,
                              const std::string& callbackId);
    void GetTournamentActiveTurns(std::function<void(bool, const std::string&)> callback,
                                  const std::string& callbackId);
    void GetTournamentResults(const std::string& tournamentId);
    // Registers a turn; an event that needs a fresh location refreshes it first and asks for the
    // turn when the refresh has answered.
    void GetTurn(const std::string& tournamentId, bool checkGeolocation);
    // After a network check, keeps the tournament as the round's play cell and starts the turn.
    void TournamentTurnStart(const TournamentModeData& tournament, const std::string& tournamentId,
                             const std::string& turnId);
    // Tournaments are not kept on the device.
    void StoreTournament(const TournamentModeData& /*tournament*/) {}
    void DeleteStoredTournament(const std::string& /*tournamentId*/) {}
    void DeleteStoredTournaments() {}
    // A turn request waits for the geolocation refresh.
    bool m_checkGeolocationByEvent = false;

    // The match history goes to the games facade.
    void SetMatchHistory(MatchEndDataList list);

    using RankingCallback = std::function<void(const std::optional<FullLocalizedError>&)>;
    void LoadRanking(RankingCallback callback, bool isReal, bool isOnlyGameLeague,
                     std::function<void()> callbackBlocked, const std::string& customGameId);
    void LoadDataLeagues(std::function<void(const LeaguesData*)> callback);
    void LoadEndRanking(std::function<void(const RankingEndData*)> callback);
    // The real-money or practice-money ranking; an empty one is made on first use.
    RankingData& GetRankingData(bool real);
    // Keeps the ranking, no longer dirty.
    void SetRanking(RankingData rankingData, bool real);

    GamesFacade* GetGamesFacade() const { return m_gamesFacade.get(); }

    // IMatchFlow's readers of the round in play.
    std::shared_ptr<PlayBaseModeData> GetPlayData() const override { return playData; }
    const GameStats* GetPlayerStatsGame() const override { return PlayerGameStats(); }
    // The picture cache of avatars and icons.
    ImageService* GetImageService() const { return imageService.get(); }

    // The play cell of the round in play; a TournamentModeData during a tournament turn.
    std::shared_ptr<PlayBaseModeData> playData;

    // Both answered flags: [0] the remote configuration, [1] the access-key file.
    const std::array<bool, 2>& ConfigReceived() const { return m_configReceived; }

    // ---- push channel (DataManagerPush.cpp)
    // Adds the balance and experience listeners on every connect and reconnect.
    void OnWebSocketsConnected();
    void OnWebSocketsDisconnected();
    void AddMessageListeners();
    void RemoveMessageListeners();
    // Only the practice-money listener: the video reward credits its own balance meanwhile.
    void ConnectFakeBalanceSocket();
    void DisconnectFakeBalanceSocket();
    void OnExperienceLevelUpdated(const IMessage& message);
    void OnBalanceSocketsUpdated(const IMessage& message);
    // The experience data the last pushed one replaced; null before any.
    const PlayerLevels* LastPlayerExperienceData() const { return _lastPlayerExperienceData.get(); }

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
    std::unique_ptr<SocialFacade> m_socialFacade;
    std::unique_ptr<VEDErire::NotificationManager> m_notificationManager;
    DeviceIds m_deviceIds;
    std::unique_ptr<GeolocationUpdating> m_geoLocUpdating;

    ConfigData m_config;
    std::unique_ptr<PlayerData> _playerData;
    std::unique_ptr<PlayerBalance> playerBalance;
    std::optional<ConfigAppData> m_configAppData;
    ServerSessionData serverSessionData;
    std::optional<GameConfig> _gameConfig;
    std::vector<std::string> _paymentsMethods;
    std::optional<BattleCupsSocketsData> _battleCupsSocketsData;
    std::optional<ServerMiscCalls::BattleCupsData> _battleCupsResultsData;
    PopupOffers _popupOffers;
    std::string m_geolocationHeader;
    WalletData _walletData;
    std::optional<GameStats> _playerStatsGame;
    std::optional<Stats> _playerStats;
    TransactionFeed transactions;
    std::map<RankingData::Type, RankingData> ranking;
    BonusData bonusData;
    WithdrawData _withdrawData;
    std::optional<std::vector<ServerMiscCalls::ActiveGame>> _activeGames;
    std::optional<ServerBankCallsJson::RedeemCodeDataResult> m_promoCode;
    // The friend code's two log-in and log-out subscriptions while it is kept.
    Engine::Event<>::Id m_friendCodeLoggedId = 0;
    Engine::Event<>::Id m_friendCodeLoggedOutId = 0;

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
    LoginCallback m_loginCallback;
    bool _socialProcessInProgress = false;
    bool m_fakeBalanceSocketConnected = true;
    bool _isSwitchingAccount = false;
    bool _mailing = true;
    // Counts refreshes, so that a provider's answer after its wait has ended counts for nothing.
    unsigned m_socialRefreshGeneration = 0;
    std::unique_ptr<AppleKeychainManager> m_appleKeychainManager;
    SocialConnector m_loginGoogleConnector;
    SocialConnector m_refreshGoogleConnector;
    SocialConnector m_loginAppleConnector;
    SocialConnector m_refreshAppleConnector;
    std::function<void()> m_logOutGoogleConnetor;
    std::function<void()> m_logOutAppleConnetor;
    std::function<void()> m_credentialStatusAppleConnetor;
    std::function<void(std::function<void(bool)>)> m_appCredentialConnector;
    LoginCallback m_manuallogingAppleConnetor;

    void OnSocialSDKLogin(bool success, const SocialLoginResult& result);
    void OnSocialSDKRefresh(unsigned generation, bool success, const SocialLoginResult& result);
    // Answers the held sign-in (false, noNetwork), empties the slot, hides the loading indicator.
    void FailSocialSignIn();
    // The log-out connectors of a full log-out.
    void RunLogOutConnectors();

    // ---- round in play (DataManagerMatches.cpp)
    // Init's part for the round in play: the games facade and the match-flow subscriptions.
    void InitMatches();
    void ReleaseMatches();
    Engine::Routine WaitForMatchEnd(unsigned generation);
    // The end failed or got no answer in time: as a failed end answer.
    void EndAsFailed();
    std::unique_ptr<MatchBeginData> matchData;
    std::unique_ptr<MatchEndData> _lastMatchEndData;
    std::unique_ptr<GamesFacade> m_gamesFacade;
    bool _hasReceivedGameEndResponse = false;
    bool _tutorialLoadedFromMatch = false;
    MatchEndCallback _matchEndCallback;
    // Counts the ends of rounds, so that an answer that comes after its wait was given up on
    // cannot settle a later round.
    unsigned m_matchEndGeneration = 0;
    std::uint64_t m_startMatchingId = 0;
    std::uint64_t m_startChallengeId = 0;
    std::uint64_t m_userLoggedId = 0;

    // ---- push channel (DataManagerPush.cpp)
    void InitPushChannel();
    void ReleasePushChannel();
    WebsocketsWrapper* PushChannel() const;
    std::unique_ptr<PlayerLevels> _lastPlayerExperienceData;
    WebsocketsWrapper* m_websockets = nullptr;
    std::weak_ptr<const void> m_websocketsAlive;

    std::shared_ptr<DataManager*> m_alive;
    std::unique_ptr<ImageService> imageService;
};

}  // namespace VEDErire
