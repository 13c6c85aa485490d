/*
 * Loads the app settings, holds the player's switches and best scores over Preferences, and ties
 * the switches to toggle buttons. Initialise reads the stored switches; until then the fields keep
 * their default of on. A press flips a field, stores it and raises a static event, and the buttons
 * repaint from that event rather than from the press. Button and profile meet only through those
 * events and the live instance, so either can be absent.
 */
#include "Games/Blocks/ProfileManager.h"

#include <charconv>
#include <functional>

#include "Engine/Core/Log.h"
#include "Engine/Settings/BuildSettings.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Games/Blocks/Feedback.h"
#include "Games/Blocks/InputManager.h"

namespace QNU {

using Engine::Preferences;

namespace {

const Engine::Color ON_LOOK{0.35f, 0.8f, 0.4f, 1};
const Engine::Color OFF_LOOK{0.45f, 0.45f, 0.5f, 1};

// 0 or missing is enabled; a switch stores 1 when turned off.
bool ReadSwitch(const char* key) {
    return Preferences::GetInt(key, 0) == 0;
}

// The stored number is the reverse of the field: turning sound off stores 1. The event comes last,
// so a listener that reads the field or the key finds the new state.
void Flip(bool& value, const char* key, Engine::Event<bool>& changed) {
    value = !value;
    Preferences::SetInt(key, value ? 0 : 1);
    changed.Invoke(value);
}

}  // namespace

AppSettings AppSettings::Load() {
    std::optional<std::string> text = Engine::BuildSettings::Load(ASSET_NAME);
    if (!text) return {};
    std::string error;
    std::optional<AppSettings> settings = Engine::Json::FromJson<AppSettings>(*text, &error);
    if (!settings) {
        // Damaged text is reported and then replaced as a whole by the defaults; no partly read
        // settings are used.
        Engine::Debug::LogError("Blocks: the settings asset \"AppSettings\" is damaged (" + error + "); defaults are used");
        return {};
    }
    return std::move(*settings);
}

// These names are part of stored keys, so changing one would leave the best scores and saved games
// under the old key behind. A value outside the enum counts as Classic.
const char* GameModeName(GameMode mode) {
    switch (mode) {
        case GameMode::Tutorial:
            return "Tutorial";
        case GameMode::Classic:
            return "Classic";
        case GameMode::Timed:
            return "Timed";
        case GameMode::Blast:
            return "Blast";
        case GameMode::Advance:
            return "Advance";
    }
    return "Classic";
}

// The first one to wake stays the instance; a later one neither replaces it nor clears it when
// destroyed.
void ProfileManager::Awake() {
    if (!_instance) _instance = this;
}

void ProfileManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

// Splits at commas and trims spaces, which from_chars would not skip: "1, 3,x,5" gives 1, 3 and 5,
// with a warning for x. Order and duplicates are kept.
std::vector<int> ProfileManager::ParseCounts(const std::string& text) {
    std::vector<int> counts;
    std::size_t start = 0;
    // The bound includes the end of the text, so an empty text or a trailing comma yields one last
    // empty part. Such a part is skipped without a warning; start then passes the end and the loop
    // stops.
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        std::string part = text.substr(start, end - start);
        const auto first = part.find_first_not_of(' ');
        const auto last = part.find_last_not_of(' ');
        int value = 0;
        if (first != std::string::npos) {
            const char* b = part.data() + first;
            const char* e = part.data() + last + 1;
            auto [ptr, ec] = std::from_chars(b, e, value);
            // The whole part must be read: "3a" stops before its end and is refused, as is a
            // number too large for int.
            if (ec == std::errc() && ptr == e)
                counts.push_back(value);
            else
                Engine::Debug::LogWarning("Blocks: \"" + part + "\" in a review count list is no number");
        }
        start = end + 1;
    }
    return counts;
}

void ProfileManager::Initialise() {
    if (hasInitialised) return;
    // Settings put in place beforehand, with appSettingsSet true, are kept instead of being loaded
    // from the asset.
    if (!appSettingsSet) {
        appSettings = AppSettings::Load();
        appSettingsSet = true;
    }
    if (appSettings.showReviewPopupOnLaunch && !appSettings.reviewPopupAppLaunchCount.empty())
        appLaunchReviewSessions = ParseCounts(appSettings.reviewPopupAppLaunchCount);
    if (appSettings.showReviewPopupOnGameOver && !appSettings.reviewPopupGameOverCount.empty())
        gameOverReviewSessions = ParseCounts(appSettings.reviewPopupGameOverCount);
    // Set before the events below, so a listener that calls GetAppSettings does not start a second
    // initialisation. All four switches are also read before the first event goes out.
    hasInitialised = true;
    isMusicEnabled = ReadSwitch(MUSIC_KEY);
    isVibrationEnabled = ReadSwitch(VIBRATION_KEY);
    isNotificationEnabled = ReadSwitch(NOTIFICATION_KEY);
    isSoundEnabled = ReadSwitch(SOUND_KEY);
    // Only switches that are off are announced, as the fields start out on.
    if (!isSoundEnabled) OnSoundStatusChangedEvent.Invoke(false);
    if (!isMusicEnabled) OnMusicStatusChangedEvent.Invoke(false);
    if (!isVibrationEnabled) OnVibrationStatusChangedEvent.Invoke(false);
    if (!isNotificationEnabled) OnNotificationStatusChangedEvent.Invoke(false);
    // Turns off the field alone; the player's stored choice stays as it was.
    if (!appSettings.enableVibrations) isVibrationEnabled = false;
}

// The first call may initialise the profile, and so raise the switch events before it returns. The
// reference points into this object and lasts no longer than it.
const AppSettings& ProfileManager::GetAppSettings() {
    if (!hasInitialised) Initialise();
    return appSettings;
}

int ProfileManager::GetBestScore(GameMode mode) {
    return Preferences::GetInt(std::string(BEST_SCORE_KEY) + GameModeName(mode), 0);
}

// Stores the score without comparing it to the old one; the caller decides whether it is a best.
void ProfileManager::SetBestScore(int score, GameMode mode) {
    Preferences::SetInt(std::string(BEST_SCORE_KEY) + GameModeName(mode), score);
}

void ProfileManager::ToggleSoundStatus() {
    Flip(isSoundEnabled, SOUND_KEY, OnSoundStatusChangedEvent);
}

void ProfileManager::ToggleMusicStatus() {
    Flip(isMusicEnabled, MUSIC_KEY, OnMusicStatusChangedEvent);
}

void ProfileManager::TogglVibrationStatus() {
    Flip(isVibrationEnabled, VIBRATION_KEY, OnVibrationStatusChangedEvent);
}

void ProfileManager::ToggleNotificationStatus() {
    Flip(isNotificationEnabled, NOTIFICATION_KEY, OnNotificationStatusChangedEvent);
}

// Subscribing and removing both find the event through kind, so kind must not change while the
// button listens; the removal would go to another event.
Engine::Event<bool>& ProfileToggleButton::StatusEvent() const {
    switch (kind) {
        case Kind::Music:
            return ProfileManager::OnMusicStatusChangedEvent;
        case Kind::Vibration:
            return ProfileManager::OnVibrationStatusChangedEvent;
        case Kind::Notification:
            return ProfileManager::OnNotificationStatusChangedEvent;
        case Kind::Sound:
            break;
    }
    return ProfileManager::OnSoundStatusChangedEvent;
}

// Without a profile the switch reads on, the same as the profile's own defaults.
bool ProfileToggleButton::Enabled() const {
    const ProfileManager* profile = ProfileManager::Instance();
    if (!profile) return true;
    switch (kind) {
        case Kind::Music:
            return profile->isMusicEnabled;
        case Kind::Vibration:
            return profile->isVibrationEnabled;
        case Kind::Notification:
            return profile->isNotificationEnabled;
        case Kind::Sound:
            break;
    }
    return profile->isSoundEnabled;
}

void ProfileToggleButton::Start() {
    Engine::Button* pressed = button.Get();
    if (!pressed) return;
    pressed->onClick.Add(std::function<void()>([this] {
        InputManager* gate = InputManager::Instance();
        // An accepted press closes the shared gate for 0.25 s, so a quick second press on this or
        // another gated button is ignored. With no gate present, every press counts.
        if (gate && !gate->canInput(0.25f, true)) return;
        UIFeedback::PlayButtonPressEffect();
        // Looked up at each press, so a profile created after this button started is found too.
        ProfileManager* profile = ProfileManager::Instance();
        if (!profile) return;
        switch (kind) {
            case Kind::Sound:
                profile->ToggleSoundStatus();
                break;
            case Kind::Music:
                profile->ToggleMusicStatus();
                break;
            case Kind::Vibration:
                profile->TogglVibrationStatus();
                break;
            case Kind::Notification:
                profile->ToggleNotificationStatus();
                break;
        }
    }));
}

void ProfileToggleButton::OnEnable() {
    if (!_listening) {
        _listener = StatusEvent().Add([this](bool on) { Show(on); });
        _listening = true;
    }
    // Changes made while the button was disabled raised events it did not hear, so the look is
    // read afresh each time.
    Show(Enabled());
}

void ProfileToggleButton::OnDisable() {
    if (_listening) StatusEvent().Remove(_listener);
    _listening = false;
}

// shownOn follows the switch even when there is no image to colour.
void ProfileToggleButton::Show(bool on) {
    shownOn = on;
    if (Engine::Image* picture = image.Get()) picture->SetColor(on ? ON_LOOK : OFF_LOOK);
}

}  // namespace QNU
