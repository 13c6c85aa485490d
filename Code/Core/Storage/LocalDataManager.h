#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Code/Core/Storage/StorageManager.h"
#include "Code/Server/ServerSessionData.h"
#include "Engine/Core/DateTime.h"

namespace VEDErire {

// The only door to the stored preferences and to the stored items "ServerSessionData" and
// "PlayerScore". Every setter takes `save`: when true, that one preference file is written at
// once; otherwise only memory changes until the next save of the key or of all preferences.
// A "has" query is true for a non-empty text or a True flag; a getter of an absent key gives
// empty text, 0 or false.
class LocalDataManager {
public:
    static constexpr const char* PLAYER_ID = "playerID";
    static constexpr const char* REFRESH_TOKEN = "refreshToken";
    static constexpr const char* WAITING_VIDEO = "waitingVideo";
    static constexpr const char* INSTANCE_ID = "instanceId";
    static constexpr const char* PENDING_CONFIRM = "pendingConfirm";
    static constexpr const char* QUICK_TUTORIAL_SHOWN = "QuickTutorialShown";
    static constexpr const char* LAST_CARD_USED = "lastCardUsed";
    static constexpr const char* MIN_FEE_HAS_BEEN_SEEN = "minFeeHasBeenSeen";
    static constexpr const char* PROMO_VIEW_HAS_BEEN_SEEN = "PromoViewHasBeenSeen";
    static constexpr const char* TUTORIAL_STEP = "TutorialStep";
    static constexpr const char* WALLET_TUTORIAL_HAS_BEEN_SEEN = "WalletTutorialHasBeenSeen";
    static constexpr const char* INITIAL_TUTORIAL_HAS_BEEN_SEEN = "InitialTutorialHasBeenSeen";
    static constexpr const char* HISTORY_TUTORIAL_HAS_BEEN_SEEN = "HistoryTutorialHasBeenSeen";
    static constexpr const char* REPLAY_TUTORIAL_HAS_BEEN_SEEN = "ReplayTutorialHasBeenSeen";
    static constexpr const char* PLAY_TUTORIAL_HAS_BEEN_SEEN = "PlayTutorialHasBeenSeen";
    static constexpr const char* REGISTER_TUTORIAL_HAS_BEEN_SEEN = "RegisterTutorialHasBeenSeen";
    static constexpr const char* REGISTER_REWARD_TUTORIAL_HAS_BEEN_SEEN = "RegisterRewardTutorialHasBeenSeen";
    static constexpr const char* LEAGUE_REAL_TUTORIAL_HAS_BEEN_SEEN = "LeagueRealTutorialHasBeenSeen";
    static constexpr const char* LEAGUE_NOT_DEPOSIT_TUTORIAL_HAS_BEEN_SEEN =
        "LeagueNotDepositTutorialHasBeenSeen";
    static constexpr const char* LEAGUE_FAKE_TUTORIAL_HAS_BEEN_SEEN = "LeagueFakeTutorialHasBeenSeen";
    static constexpr const char* LEAGUE_ACCESS_HAS_BEEN_SEEN = "LeagueAccessHasBeenSeen";
    static constexpr const char* SHOW_AD = "showAd";
    static constexpr const char* TRANSPARENT_SIGN_UP = "TransparentSignUp";
    static constexpr const char* ONBOARDING_TYPE = "OnboardingType";
    static constexpr const char* NOTIFICATION_PERMISSION_ASKED = "notificationPermissionAsked";
    static constexpr const char* DEVICE_COUNTRY = "deviceCountry";
    static constexpr const char* ACCESS_TOKEN = "accessToken";
    static constexpr const char* IDENTITY_PROVIDER = "identityProvider";
    static constexpr const char* CURRENT_LEVEL = "currentLevel";
    static constexpr const char* STARTER_PACK_MILESTONE = "starterPackMilestone";
    static constexpr const char* FIRST_TUTORIAL_STARTED = "FirstTutorialStarted";
    static constexpr const char* FIRST_TUTORIAL_ENDED = "FirstTutorialEnded";
    static constexpr const char* ANALYTICS_ID = "AnalyticsId";
    static constexpr const char* EXPIRE_TIME = "ExpireTime";
    static constexpr const char* TUTORIAL_MATCHES = "TutorialMatches";
    static constexpr const char* FIRST_TIME_VIDEO_BLOCKS = "FirstTimeVideoBlocksSended";
    static constexpr const char* RECORDING_GUID = "RecordingGuid";
    static constexpr const char* APP_MUSIC = "AppMusic";
    static constexpr const char* GAMES_MUSIC = "GamesMusic";
    static constexpr const char* SOUNDS = "Sounds";
    static constexpr const char* VIBRATIONS = "Vibrations";
    static constexpr const char* ACTIVE_GAME_ID = "ActiveGameId";
    // Read but never written, and not part of the logout reset.
    static constexpr const char* TUTORIAL_DATA = "tutorialData";
    static constexpr const char* TOURN_CODES = "tournCodes";

    static constexpr const char* SERVER_SESSION_DATA = "ServerSessionData";
    static constexpr const char* PLAYER_SCORE = "PlayerScore";

    // One row of the logout reset: key, value type and the value the rest of the app assumes.
    struct ResetEntry {
        const char* key;
        int valueType;
        const char* value;
        // The value from before the reset is kept (sound settings and the permission question).
        bool kept;
    };
    // Every key, in the order the reset rebuilds the list.
    static const std::vector<ResetEntry>& ResetTable();

    // The assets come from ZUVManager::Instance(); the store reads its files at once.
    LocalDataManager();
    LocalDataManager(std::shared_ptr<PreferencesData> preferences, std::shared_ptr<StorageData> storageData);

    StorageManager storage;

    void SetPlayerId(const std::string& playerId, bool save);
    std::string GetPlayerId() const;
    bool hasPlayerID() const;
    void DeletePlayerID(bool save);

    // An empty token deletes the stored one.
    void SetRefreshToken(const std::string& token, bool save);
    std::string GetRefreshToken() const;
    bool hasRefreshToken() const;
    void DeleteRefreshToken(bool save);

    void SetWaitingVideo(const std::string& video, bool save);
    std::string GetWaitingVideo() const;
    bool hasWaitingVideo() const;
    void DeleteWaitingVideo(bool save);

    // The stored id; on first use the device's identifier (or a new GUID) is stored and saved.
    std::string GetDeviceId();
    // The first id stored wins.
    void SetDeviceId(const std::string& deviceId, bool save);
    bool hasDeviceId() const;

    void SetPendingConfirm(bool save);
    void DeletePendingConfirm(bool save);
    bool hasPedendingConfirm() const;

    void SetQTShown(bool shown, bool save);
    bool GetQTShown() const;
    bool hasQTShown() const;

    void SetLastCardUsed(const std::string& card, bool save);
    std::string GetLastCardUsed() const;

    void SetMinFeeHasBeenSeen(bool seen, bool save);
    bool GetMinFeeHasBeenSeen() const;
    void SetPromoViewHasBeenSeen(bool seen, bool save);
    bool GetPromoViewHasBeenSeen() const;

    void SetTutorialStep(const std::string& step, bool save);
    std::string GetTutorialStep() const;
    void DeleteTutorialStep(bool save);

    void SetWalletTutorialHasBeenSeen(bool seen, bool save);
    bool GetWalletTutorialHasBeenSeen() const;
    void SetInitialTutorialHasBeenSeen(bool seen, bool save);
    bool GetInitialTutorialHasBeenSeen() const;
    void SetHistoryTutorialHasBeenSeen(bool seen, bool save);
    bool GetHistoryTutorialHasBeenSeen() const;
    void SetReplayTutorialHasBeenSeen(bool seen, bool save);
    bool GetReplayTutorialHasBeenSeen() const;
    void SetPlayTutorialHasBeenSeen(bool seen, bool save);
    bool GetPlayTutorialHasBeenSeen() const;
    void SetRegisterTutorialHasBeenSeen(bool seen, bool save);
    bool GetRegisterTutorialHasBeenSeen() const;
    void SetRegisterRewardTutorialHasBeenSeen(bool seen, bool save);
    bool GetRegisterRewardTutorialHasBeenSeen() const;
    void SetLeagueRealTutorialHasBeenSeen(bool seen, bool save);
    bool GetLeagueRealTutorialHasBeenSeen() const;
    void SetLeagueNotDepositTutorialHasBeenSeen(bool seen, bool save);
    bool GetLeagueNotDepositTutorialHasBeenSeen() const;
    void SetLeagueFakeTutorialHasBeenSeen(bool seen, bool save);
    bool GetLeagueFakeTutorialHasBeenSeen() const;
    void SetLeagueAccessHasBeenSeen(bool seen, bool save);
    bool GetLeagueAccessHasBeenSeen() const;

    void SetTransparentSignUp(bool transparent, bool save);
    bool hasTransparentSignUp() const;
    void DeleteTransparentSignUp(bool save);

    void SetOnboardingType(const std::string& type, bool save);
    std::string GetOnboardingType() const;

    // Nothing happens when the value is the stored one.
    void SetNotificationPermissionAsked(bool asked, bool save);
    bool GetNotificationPermissionAsked() const;

    // The first country stored wins.
    void SetDeviceCountry(const std::string& country, bool save);
    bool hasDeviceCountry() const;
    std::string GetDeviceCountry() const;

    // An empty token or provider is ignored.
    void SetAccessToken(const std::string& token, bool save);
    std::string GetAccessToken() const;
    void DeleteAccessToken(bool save);
    void SetIdentityProvider(const std::string& provider, bool save);
    std::string GetIdentityProvider() const;
    void DeleteIdentityProvider(bool save);

    void SetCurrentLevel(int32_t level, bool save);
    int32_t GetCurrentLevel() const;
    // Sets -1, "no level stored".
    void DeleteCurrentLevel(bool save);

    void SetStarterPackMilestone(const std::string& milestone, bool save);
    std::string GetStarterPackMilestone() const;
    // Sets "NONE".
    void DeleteStarterPackMilestone(bool save);

    // Both set True and save.
    void SetFirstTutorialStarted();
    bool GetFirstTutorialStarted() const;
    void SetFirstTutorialEnded();
    bool GetFirstTutorialEnded() const;

    // Only while a player id is stored.
    void SetAnalyticsID(const std::string& analyticsId, bool save);
    std::string GetAnalyticsId() const;
    void DeleteAnalyticsID(bool save);

    void SetExpireTime(const Engine::DateTime& date, bool save);
    // DateTime::MinValue() when nothing readable is stored.
    Engine::DateTime GetExpireTime() const;
    // Only while a player id is stored.
    void DeleteExpireTime(bool save);

    void SetTutorialMatches(int32_t matches, bool save);
    int32_t GetTutorialMatches() const;
    void SetFirstTimeVideoBlocks(int32_t blocks, bool save);
    int32_t GetFirstTimeVideoBlocks() const;
    void SetRecordingGuid(const std::string& guid, bool save);
    std::string GetRecordingGuid() const;

    void SetAppMusic(bool on, bool save);
    bool IsAppMusicOn() const;
    void SetGamesMusic(bool on, bool save);
    bool IsGamesMusicOn() const;
    void SetSounds(bool on, bool save);
    bool IsSoundsOn() const;
    void SetVibrations(bool on, bool save);
    bool IsVibrationOn() const;

    void SetActiveGameId(const std::string& gameId, bool save);
    std::string GetActiveGameId() const;

    std::string GetTutorialSavedData() const;
    bool hasTutorialInfo() const;
    bool hasStoredTournaments() const;

    // The session's JSON text into "ServerSessionData"; that file is always written, whatever
    // `save` says. False (logged) when the item is missing or the file was not written.
    bool SetCredentials(const std::string& sessionJson, bool save);
    // The stored session's JSON text; empty when there is none.
    std::string GetCredentialsJSON();
    // The session itself: serialized into "ServerSessionData" as above.
    bool SetCredentials(const ServerSessionData& session, bool save);
    // The stored session read back; an empty record when none is stored or the text is unreadable.
    ServerSessionData GetCredentials();
    // Writes the session in memory back to its file; the session stays.
    bool RestoreCredentials();

    // The logout reset: the key table's values, except that the sound settings and
    // "notificationPermissionAsked" keep theirs. Nothing is written here.
    void DeleteAllExceptNotificationPermissionAsked();

    // Stands in for the platform's device identifier (tests play a device without one); an
    // empty function restores the platform's.
    static void SetDeviceIdentifierSourceForTests(std::function<std::string()> source);

private:
    PreferencesData& Prefs() const { return storage.AppPreferences(); }
    void StoreString(const char* key, const std::string& value, bool save);
    void StoreBool(const char* key, bool value, bool save);
    void StoreInt(const char* key, int32_t value, bool save);
    bool HasText(const char* key) const;
};

}  // namespace VEDErire
