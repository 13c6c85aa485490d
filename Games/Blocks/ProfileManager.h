#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Codec/JsonRecord.h"
#include "Games/Blocks/GamePlaySettings.h"
#include "Games/Blocks/Screens/ScreenSettings.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace QNU {

// The settings asset "AppSettings".
struct AppSettings {
    static constexpr const char* ASSET_NAME = "AppSettings";

    int currentAndroidStore = 0;
    std::string privacyPolicyURL;
    bool enableSupportURL = true;
    std::string supportURL;
    std::string appleID;
    bool showReviewPopupOnLaunch = true;
    // Comma-separated session numbers.
    std::string reviewPopupAppLaunchCount;
    bool showReviewPopupOnGameOver = true;
    std::string reviewPopupGameOverCount;
    float minRatingToNavigateToStore = 4.5f;
    bool showAppleStoreReviewPopupOniOS = true;
    bool neverShowReviewPopupIfRated = true;
    std::string amazonReviewURL;
    std::string samsungReviewURL;
    bool enableVibrations = true;
    int defaultGemsAmount = 240;
    int watchVideoRewardAmount = 35;
    int rescueGameGemsAmount = 35;
    bool useDailyRewards = true;
    DailyRewardSettings dailyRewardsSettings;
    ZUV_RECORD(AppSettings, currentAndroidStore, privacyPolicyURL, enableSupportURL, supportURL, appleID,
               showReviewPopupOnLaunch, reviewPopupAppLaunchCount, showReviewPopupOnGameOver, reviewPopupGameOverCount,
               minRatingToNavigateToStore, showAppleStoreReviewPopupOniOS, neverShowReviewPopupIfRated,
               amazonReviewURL, samsungReviewURL, enableVibrations, defaultGemsAmount, watchVideoRewardAmount,
               rescueGameGemsAmount, useDailyRewards, dailyRewardsSettings)

    // The shipped asset (Assets/Settings/AppSettings.json); missing or damaged: a log line and the defaults.
    static AppSettings Load();
};

// The player's sound, music, vibration and notification switches and best scores. Usable before
// it initialises: every switch then reads on.
class ProfileManager final : public Engine::Behaviour {
public:
    static constexpr const char* SOUND_KEY = "isSoundEnabled";
    static constexpr const char* MUSIC_KEY = "isMusicEnabled";
    static constexpr const char* VIBRATION_KEY = "isVibrationEnabled";
    static constexpr const char* NOTIFICATION_KEY = "isNotificationEnabled";
    static constexpr const char* BEST_SCORE_KEY = "bestScore_";

    static inline Engine::Event<bool> OnSoundStatusChangedEvent;
    static inline Engine::Event<bool> OnMusicStatusChangedEvent;
    static inline Engine::Event<bool> OnVibrationStatusChangedEvent;
    static inline Engine::Event<bool> OnNotificationStatusChangedEvent;

    AppSettings appSettings;
    bool appSettingsSet = false;
    bool isSoundEnabled = true;
    bool isMusicEnabled = true;
    bool isVibrationEnabled = true;
    bool isNotificationEnabled = true;
    std::vector<int> appLaunchReviewSessions;
    std::vector<int> gameOverReviewSessions;
    bool hasInitialised = false;

    // The live one, or none.
    static ProfileManager* Instance() { return _instance; }

    void Awake() override;
    void OnDestroy() override;

    void Initialise();
    const AppSettings& GetAppSettings();
    static int GetBestScore(GameMode mode);
    static void SetBestScore(int score, GameMode mode);
    bool IsSoundEnabled() const { return isSoundEnabled; }
    bool IsMusicEnabled() const { return isMusicEnabled; }
    bool IsVibrationEnabled() const { return isVibrationEnabled; }
    bool IsNotificationEnabled() const { return isNotificationEnabled; }
    void ToggleSoundStatus();
    void ToggleMusicStatus();
    void TogglVibrationStatus();
    void ToggleNotificationStatus();

    // Vibration as the profile has it; on while no profile exists.
    static bool VibrationOn() { return !_instance || _instance->isVibrationEnabled; }
    // Comma-separated numbers; a part that is no number is left out.
    static std::vector<int> ParseCounts(const std::string& text);

private:
    static inline ProfileManager* _instance = nullptr;
};

// A switch of the profile on a button: the on or off picture, and a press that flips it.
class ProfileToggleButton : public Engine::Behaviour {
public:
    enum class Kind { Sound, Music, Vibration, Notification };

    Kind kind = Kind::Sound;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> image;
    // The two looks, as colours of plain shapes.
    bool shownOn = true;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(bool on);
    Engine::Event<bool>& StatusEvent() const;
    bool Enabled() const;

private:
    Engine::Event<bool>::Id _listener = 0;
    bool _listening = false;
};

class SoundButton final : public ProfileToggleButton {
public:
    SoundButton() { kind = Kind::Sound; }
};
class MusicButton final : public ProfileToggleButton {
public:
    MusicButton() { kind = Kind::Music; }
};
class VibrationButton final : public ProfileToggleButton {
public:
    VibrationButton() { kind = Kind::Vibration; }
};
class NotificationButton final : public ProfileToggleButton {
public:
    NotificationButton() { kind = Kind::Notification; }
};

// The mode's name as stored keys carry it ("Classic").
const char* GameModeName(GameMode mode);

}  // namespace QNU
