/*
 * Gives typed access to the player's stored values. A setter passes its key and value to one of
 * the three Store helpers, which change the preferences in memory and, on request, write that one
 * key. Getters and "has" queries read the same memory through Prefs(), so a value set without
 * saving is visible at once. The session takes another path: it is kept as JSON text in a
 * StoredCredentials item fetched from storage and written on its own. Both constructors initialise
 * storage before any other method can run, and the logout reset rebuilds the whole preference list
 * from ResetTable().
 */
#include "Code/Core/Storage/LocalDataManager.h"

#include "Code/Core/Log.h"
#include "Code/Core/Storage/InvariantText.h"
#include "Code/Core/Storage/StoredCredentials.h"
#include "Engine/Core/Log.h"
#include "Engine/Device/Device.h"

namespace VEDErire {
namespace {

// These codes go from the reset rows into the PreferenceValue records unchanged, so they have to
// be the ones PreferencesData itself uses.
constexpr int STRING = PreferencesData::STRING_TYPE;
constexpr int INT = PreferencesData::INT_TYPE;
constexpr int BOOL = PreferencesData::BOOL_TYPE;

// The local static is built on the first call, so the override is usable even during the start-up
// of other static objects. The reference lets the test setter and DeviceIdentifier() work on the
// same function object.
std::function<std::string()>& DeviceIdentifierSource() {
    static std::function<std::string()> source;
    return source;
}

std::string DeviceIdentifier() {
    // An empty std::function tests as false, which is how the platform's identifier becomes the
    // default. The result may be empty text; GetDeviceId() deals with that.
    if (DeviceIdentifierSource()) return DeviceIdentifierSource()();
    return Engine::Device::UniqueIdentifier();
}

}  // namespace

const std::vector<LocalDataManager::ResetEntry>& LocalDataManager::ResetTable() {
    using L = LocalDataManager;
    // Values are text whatever the row's type: flags use the "True" / "False" form of
    // InvariantText::FromBool and numbers are plain decimals such as "-1". In a row whose last
    // field is true the value given here is not used by the reset, which puts the current one in
    // its place. That replacement is read with GetBool, so such a row must be of type BOOL.
    static const std::vector<ResetEntry> table = {
        {L::PLAYER_ID, STRING, "", false},
        {L::REFRESH_TOKEN, STRING, "", false},
        {L::WAITING_VIDEO, STRING, "", false},
        {L::INSTANCE_ID, STRING, "", false},
        {L::PENDING_CONFIRM, BOOL, "False", false},
        {L::QUICK_TUTORIAL_SHOWN, BOOL, "False", false},
        {L::LAST_CARD_USED, STRING, "", false},
        {L::MIN_FEE_HAS_BEEN_SEEN, BOOL, "False", false},
        {L::PROMO_VIEW_HAS_BEEN_SEEN, BOOL, "False", false},
        {L::TUTORIAL_STEP, STRING, "", false},
        {L::WALLET_TUTORIAL_HAS_BEEN_SEEN, BOOL, "False", false},
        {L::INITIAL_TUTORIAL_HAS_BEEN_SEEN, BOOL, "True", false},
        {L::HISTORY_TUTORIAL_HAS_BEEN_SEEN, BOOL, "True", false},
        {L::REPLAY_TUTORIAL_HAS_BEEN_SEEN, BOOL, "True", false},
        {L::PLAY_TUTORIAL_HAS_BEEN_SEEN, BOOL, "True", false},
        {L::REGISTER_TUTORIAL_HAS_BEEN_SEEN, BOOL, "True", false},
        {L::REGISTER_REWARD_TUTORIAL_HAS_BEEN_SEEN, BOOL, "True", false},
        {L::LEAGUE_REAL_TUTORIAL_HAS_BEEN_SEEN, BOOL, "True", false},
        {L::LEAGUE_NOT_DEPOSIT_TUTORIAL_HAS_BEEN_SEEN, BOOL, "True", false},
        {L::LEAGUE_FAKE_TUTORIAL_HAS_BEEN_SEEN, BOOL, "True", false},
        {L::LEAGUE_ACCESS_HAS_BEEN_SEEN, BOOL, "False", false},
        {L::SHOW_AD, BOOL, "False", false},
        {L::TRANSPARENT_SIGN_UP, BOOL, "False", false},
        {L::ONBOARDING_TYPE, STRING, "", false},
        {L::NOTIFICATION_PERMISSION_ASKED, BOOL, "False", true},
        {L::DEVICE_COUNTRY, STRING, "", false},
        {L::ACCESS_TOKEN, STRING, "", false},
        {L::IDENTITY_PROVIDER, STRING, "", false},
        {L::CURRENT_LEVEL, INT, "-1", false},
        {L::STARTER_PACK_MILESTONE, STRING, "NONE", false},
        {L::FIRST_TUTORIAL_STARTED, BOOL, "False", false},
        {L::FIRST_TUTORIAL_ENDED, BOOL, "False", false},
        {L::ANALYTICS_ID, STRING, "", false},
        {L::EXPIRE_TIME, STRING, "", false},
        {L::TUTORIAL_MATCHES, INT, "0", false},
        {L::FIRST_TIME_VIDEO_BLOCKS, INT, "0", false},
        {L::RECORDING_GUID, STRING, "", false},
        {L::APP_MUSIC, BOOL, "True", true},
        {L::GAMES_MUSIC, BOOL, "True", true},
        {L::SOUNDS, BOOL, "True", true},
        {L::VIBRATIONS, BOOL, "True", true},
        {L::ACTIVE_GAME_ID, STRING, "", false},
    };
    return table;
}

LocalDataManager::LocalDataManager() {
    storage.Init();
}

LocalDataManager::LocalDataManager(std::shared_ptr<PreferencesData> preferences,
                                   std::shared_ptr<StorageData> storageData) {
    // The pointers arrive by value and are handed on as rvalues, so they must not be used after
    // this call.
    storage.Init(std::move(preferences), std::move(storageData));
}

// The source is shared by the whole process, not held per manager, and stays until it is replaced.
// It has an effect only while no device id is stored, because GetDeviceId() otherwise returns the
// stored one without asking.
void LocalDataManager::SetDeviceIdentifierSourceForTests(std::function<std::string()> source) {
    DeviceIdentifierSource() = std::move(source);
}

// Memory changes first because saving takes only the key and writes what the preferences hold; in
// the reverse order the old value would reach the file. StoreBool and StoreInt keep the same
// order.
void LocalDataManager::StoreString(const char* key, const std::string& value, bool save) {
    Prefs().SetString(key, value);
    if (save) storage.SavePreferencesItemByID(key);
}

void LocalDataManager::StoreBool(const char* key, bool value, bool save) {
    Prefs().SetBool(key, value);
    if (save) storage.SavePreferencesItemByID(key);
}

void LocalDataManager::StoreInt(const char* key, int32_t value, bool save) {
    Prefs().SetInt(key, value);
    if (save) storage.SavePreferencesItemByID(key);
}

// An absent key and one holding empty text give the same answer, which is why the text keys tested
// here are deleted by storing "" and not by removing an entry.
bool LocalDataManager::HasText(const char* key) const {
    return !Prefs().GetString(key).empty();
}

// Signed-in player.

void LocalDataManager::SetPlayerId(const std::string& playerId, bool save) {
    StoreString(PLAYER_ID, playerId, save);
}
std::string LocalDataManager::GetPlayerId() const {
    return Prefs().GetString(PLAYER_ID);
}
bool LocalDataManager::hasPlayerID() const {
    return HasText(PLAYER_ID);
}
void LocalDataManager::DeletePlayerID(bool save) {
    const bool has = hasPlayerID();
    // Only the presence of the id is logged, never the id itself.
    Log::Show("DeletePlayerID has: " + InvariantText::FromBool(has) +
              " save: " + InvariantText::FromBool(save));
    // The check looks at memory, not at the file: when the text is already empty nothing is stored
    // or written, even with save true. Once the id is gone, SetAnalyticsID(), DeleteAnalyticsID()
    // and DeleteExpireTime() do nothing, so call those first.
    if (has) StoreString(PLAYER_ID, "", save);
}

void LocalDataManager::SetRefreshToken(const std::string& token, bool save) {
    // Empty text already means "no token", so it goes through the delete path, which logs the call
    // and writes nothing when no token was stored. SetAccessToken() differs: there an empty token
    // leaves the stored one in place.
    if (token.empty()) {
        DeleteRefreshToken(save);
        return;
    }
    StoreString(REFRESH_TOKEN, token, save);
}
std::string LocalDataManager::GetRefreshToken() const {
    return Prefs().GetString(REFRESH_TOKEN);
}
bool LocalDataManager::hasRefreshToken() const {
    return HasText(REFRESH_TOKEN);
}
void LocalDataManager::DeleteRefreshToken(bool save) {
    const bool has = hasRefreshToken();
    Log::Show("DeleteRefreshToken has: " + InvariantText::FromBool(has) +
              " save: " + InvariantText::FromBool(save));
    if (has) StoreString(REFRESH_TOKEN, "", save);
}

void LocalDataManager::SetWaitingVideo(const std::string& video, bool save) {
    StoreString(WAITING_VIDEO, video, save);
}
std::string LocalDataManager::GetWaitingVideo() const {
    return Prefs().GetString(WAITING_VIDEO);
}
bool LocalDataManager::hasWaitingVideo() const {
    return HasText(WAITING_VIDEO);
}
void LocalDataManager::DeleteWaitingVideo(bool save) {
    if (hasWaitingVideo()) StoreString(WAITING_VIDEO, "", save);
}

// Device.

std::string LocalDataManager::GetDeviceId() {
    if (!hasDeviceId()) {
        std::string id = DeviceIdentifier();
        // Empty text would leave hasDeviceId() false and the device without a usable id, so a new
        // GUID takes its place.
        if (id.empty()) id = Engine::Device::NewGuid();
        // Saved at once because a generated GUID cannot be obtained a second time; kept only in
        // memory, it would be replaced by a different one at the next start.
        StoreString(INSTANCE_ID, id, true);
    }
    return Prefs().GetString(INSTANCE_ID);
}
void LocalDataManager::SetDeviceId(const std::string& deviceId, bool save) {
    // The check also covers an id chosen by GetDeviceId(), so a caller with its own id must set it
    // before the first such call. The logout reset empties the key, after which a new id is
    // accepted.
    if (!hasDeviceId()) StoreString(INSTANCE_ID, deviceId, save);
}
bool LocalDataManager::hasDeviceId() const {
    return HasText(INSTANCE_ID);
}

void LocalDataManager::SetDeviceCountry(const std::string& country, bool save) {
    // Storing an empty country does not count as the first one, since the query stays false and a
    // later call can still set it.
    if (!hasDeviceCountry()) StoreString(DEVICE_COUNTRY, country, save);
}
bool LocalDataManager::hasDeviceCountry() const {
    return HasText(DEVICE_COUNTRY);
}
std::string LocalDataManager::GetDeviceCountry() const {
    return Prefs().GetString(DEVICE_COUNTRY);
}

// Flags.

void LocalDataManager::SetPendingConfirm(bool save) {
    StoreBool(PENDING_CONFIRM, true, save);
}
void LocalDataManager::DeletePendingConfirm(bool save) {
    // A flag that is already false is left alone, which spares a file write when save is true.
    if (hasPedendingConfirm()) StoreBool(PENDING_CONFIRM, false, save);
}
bool LocalDataManager::hasPedendingConfirm() const {
    return Prefs().GetBool(PENDING_CONFIRM);
}

void LocalDataManager::SetQTShown(bool shown, bool save) {
    StoreBool(QUICK_TUTORIAL_SHOWN, shown, save);
}
bool LocalDataManager::GetQTShown() const {
    return Prefs().GetBool(QUICK_TUTORIAL_SHOWN);
}
bool LocalDataManager::hasQTShown() const {
    return Prefs().GetBool(QUICK_TUTORIAL_SHOWN);
}

void LocalDataManager::SetLastCardUsed(const std::string& card, bool save) {
    StoreString(LAST_CARD_USED, card, save);
}
std::string LocalDataManager::GetLastCardUsed() const {
    return Prefs().GetString(LAST_CARD_USED);
}

void LocalDataManager::SetMinFeeHasBeenSeen(bool seen, bool save) {
    StoreBool(MIN_FEE_HAS_BEEN_SEEN, seen, save);
}
bool LocalDataManager::GetMinFeeHasBeenSeen() const {
    return Prefs().GetBool(MIN_FEE_HAS_BEEN_SEEN);
}
void LocalDataManager::SetPromoViewHasBeenSeen(bool seen, bool save) {
    StoreBool(PROMO_VIEW_HAS_BEEN_SEEN, seen, save);
}
bool LocalDataManager::GetPromoViewHasBeenSeen() const {
    return Prefs().GetBool(PROMO_VIEW_HAS_BEEN_SEEN);
}

void LocalDataManager::SetTutorialStep(const std::string& step, bool save) {
    StoreString(TUTORIAL_STEP, step, save);
}
std::string LocalDataManager::GetTutorialStep() const {
    return Prefs().GetString(TUTORIAL_STEP);
}
void LocalDataManager::DeleteTutorialStep(bool save) {
    // There is no check for an existing step, so with save true the file is written even if the
    // text was already empty.
    StoreString(TUTORIAL_STEP, "", save);
}

// The tutorial flags all follow one pattern.
#define ZUV_BOOL_PREFERENCE(Name, Key)                       \
    void LocalDataManager::Set##Name(bool seen, bool save) { \
        StoreBool(Key, seen, save);                          \
    }                                                        \
    bool LocalDataManager::Get##Name() const {               \
        return Prefs().GetBool(Key);                         \
    }

// Each line defines one setter and one getter; the first gives SetWalletTutorialHasBeenSeen, which
// calls StoreBool with WALLET_TUTORIAL_HAS_BEEN_SEEN. A new flag also needs its key constant, its
// two declarations in the class and a row in ResetTable(). After a logout reset the wallet and
// league access flags read False and the other nine True, so True does not prove that the player
// saw that tutorial.
ZUV_BOOL_PREFERENCE(WalletTutorialHasBeenSeen, WALLET_TUTORIAL_HAS_BEEN_SEEN)
ZUV_BOOL_PREFERENCE(InitialTutorialHasBeenSeen, INITIAL_TUTORIAL_HAS_BEEN_SEEN)
ZUV_BOOL_PREFERENCE(HistoryTutorialHasBeenSeen, HISTORY_TUTORIAL_HAS_BEEN_SEEN)
ZUV_BOOL_PREFERENCE(ReplayTutorialHasBeenSeen, REPLAY_TUTORIAL_HAS_BEEN_SEEN)
ZUV_BOOL_PREFERENCE(PlayTutorialHasBeenSeen, PLAY_TUTORIAL_HAS_BEEN_SEEN)
ZUV_BOOL_PREFERENCE(RegisterTutorialHasBeenSeen, REGISTER_TUTORIAL_HAS_BEEN_SEEN)
ZUV_BOOL_PREFERENCE(RegisterRewardTutorialHasBeenSeen, REGISTER_REWARD_TUTORIAL_HAS_BEEN_SEEN)
ZUV_BOOL_PREFERENCE(LeagueRealTutorialHasBeenSeen, LEAGUE_REAL_TUTORIAL_HAS_BEEN_SEEN)
ZUV_BOOL_PREFERENCE(LeagueNotDepositTutorialHasBeenSeen, LEAGUE_NOT_DEPOSIT_TUTORIAL_HAS_BEEN_SEEN)
ZUV_BOOL_PREFERENCE(LeagueFakeTutorialHasBeenSeen, LEAGUE_FAKE_TUTORIAL_HAS_BEEN_SEEN)
ZUV_BOOL_PREFERENCE(LeagueAccessHasBeenSeen, LEAGUE_ACCESS_HAS_BEEN_SEEN)

#undef ZUV_BOOL_PREFERENCE

void LocalDataManager::SetTransparentSignUp(bool transparent, bool save) {
    StoreBool(TRANSPARENT_SIGN_UP, transparent, save);
}
bool LocalDataManager::hasTransparentSignUp() const {
    return Prefs().GetBool(TRANSPARENT_SIGN_UP);
}
void LocalDataManager::DeleteTransparentSignUp(bool save) {
    if (hasTransparentSignUp()) StoreBool(TRANSPARENT_SIGN_UP, false, save);
}

void LocalDataManager::SetOnboardingType(const std::string& type, bool save) {
    StoreString(ONBOARDING_TYPE, type, save);
}
std::string LocalDataManager::GetOnboardingType() const {
    return Prefs().GetString(ONBOARDING_TYPE);
}

void LocalDataManager::SetNotificationPermissionAsked(bool asked, bool save) {
    // An equal value returns before the save as well, so repeating a call with save true does not
    // write a value that was set earlier with save false. An absent key reads as False, so passing
    // false then creates no entry.
    if (asked == GetNotificationPermissionAsked()) return;
    StoreBool(NOTIFICATION_PERMISSION_ASKED, asked, save);
}
bool LocalDataManager::GetNotificationPermissionAsked() const {
    return Prefs().GetBool(NOTIFICATION_PERMISSION_ASKED);
}

// Federated sign-in.

void LocalDataManager::SetAccessToken(const std::string& token, bool save) {
    // A sign-in answer without a token therefore cannot wipe the stored one; clearing it takes
    // DeleteAccessToken().
    if (!token.empty()) StoreString(ACCESS_TOKEN, token, save);
}
std::string LocalDataManager::GetAccessToken() const {
    return Prefs().GetString(ACCESS_TOKEN);
}
void LocalDataManager::DeleteAccessToken(bool save) {
    StoreString(ACCESS_TOKEN, "", save);
}

void LocalDataManager::SetIdentityProvider(const std::string& provider, bool save) {
    if (!provider.empty()) StoreString(IDENTITY_PROVIDER, provider, save);
}
std::string LocalDataManager::GetIdentityProvider() const {
    return Prefs().GetString(IDENTITY_PROVIDER);
}
void LocalDataManager::DeleteIdentityProvider(bool save) {
    StoreString(IDENTITY_PROVIDER, "", save);
}

// Progress.

void LocalDataManager::SetCurrentLevel(int32_t level, bool save) {
    StoreInt(CURRENT_LEVEL, level, save);
}
int32_t LocalDataManager::GetCurrentLevel() const {
    return Prefs().GetInt(CURRENT_LEVEL);
}
void LocalDataManager::DeleteCurrentLevel(bool save) {
    // The same value as the key's row in ResetTable(), so a deleted level and a reset one read
    // alike. Both differ from an absent key, which reads as 0.
    StoreInt(CURRENT_LEVEL, -1, save);
}

void LocalDataManager::SetStarterPackMilestone(const std::string& milestone, bool save) {
    StoreString(STARTER_PACK_MILESTONE, milestone, save);
}
std::string LocalDataManager::GetStarterPackMilestone() const {
    return Prefs().GetString(STARTER_PACK_MILESTONE);
}
void LocalDataManager::DeleteStarterPackMilestone(bool save) {
    // Matches the reset row. The getter then returns the text "NONE", not empty text, so callers
    // must compare with that word to detect a missing milestone.
    StoreString(STARTER_PACK_MILESTONE, "NONE", save);
}

void LocalDataManager::SetFirstTutorialStarted() {
    // Within this class only the logout reset turns this flag off again, and the same holds for
    // the "ended" flag below.
    StoreBool(FIRST_TUTORIAL_STARTED, true, true);
}
bool LocalDataManager::GetFirstTutorialStarted() const {
    return Prefs().GetBool(FIRST_TUTORIAL_STARTED);
}
void LocalDataManager::SetFirstTutorialEnded() {
    StoreBool(FIRST_TUTORIAL_ENDED, true, true);
}
bool LocalDataManager::GetFirstTutorialEnded() const {
    return Prefs().GetBool(FIRST_TUTORIAL_ENDED);
}

void LocalDataManager::SetAnalyticsID(const std::string& analyticsId, bool save) {
    // Without a stored player id the call is dropped silently, so at sign-in SetPlayerId() has to
    // come first.
    if (hasPlayerID()) StoreString(ANALYTICS_ID, analyticsId, save);
}
std::string LocalDataManager::GetAnalyticsId() const {
    return Prefs().GetString(ANALYTICS_ID);
}
void LocalDataManager::DeleteAnalyticsID(bool save) {
    // At sign-out this must run before DeletePlayerID(); in the other order the check fails and
    // the analytics id stays stored. DeleteExpireTime() depends on the same order.
    if (hasPlayerID()) StoreString(ANALYTICS_ID, "", save);
}

void LocalDataManager::SetExpireTime(const Engine::DateTime& date, bool save) {
    // Stored as round-trip text, so the date comes back with its kind and does not depend on the
    // device's locale.
    StoreString(EXPIRE_TIME, InvariantText::FromDate(date), save);
}
Engine::DateTime LocalDataManager::GetExpireTime() const {
    // No real date is earlier than MinValue(), so a comparison with the current time treats a
    // missing or unreadable expiry as already past.
    return InvariantText::ToDate(Prefs().GetString(EXPIRE_TIME)).value_or(Engine::DateTime::MinValue());
}
void LocalDataManager::DeleteExpireTime(bool save) {
    if (hasPlayerID()) StoreString(EXPIRE_TIME, "", save);
}

void LocalDataManager::SetTutorialMatches(int32_t matches, bool save) {
    StoreInt(TUTORIAL_MATCHES, matches, save);
}
int32_t LocalDataManager::GetTutorialMatches() const {
    return Prefs().GetInt(TUTORIAL_MATCHES);
}
void LocalDataManager::SetFirstTimeVideoBlocks(int32_t blocks, bool save) {
    StoreInt(FIRST_TIME_VIDEO_BLOCKS, blocks, save);
}
int32_t LocalDataManager::GetFirstTimeVideoBlocks() const {
    return Prefs().GetInt(FIRST_TIME_VIDEO_BLOCKS);
}
void LocalDataManager::SetRecordingGuid(const std::string& guid, bool save) {
    StoreString(RECORDING_GUID, guid, save);
}
std::string LocalDataManager::GetRecordingGuid() const {
    return Prefs().GetString(RECORDING_GUID);
}

// Sound.

void LocalDataManager::SetAppMusic(bool on, bool save) {
    // This switch and the three after it are marked as kept in ResetTable(). The logout reset
    // reads them from memory, so a choice made without saving survives it too.
    StoreBool(APP_MUSIC, on, save);
}
bool LocalDataManager::IsAppMusicOn() const {
    return Prefs().GetBool(APP_MUSIC);
}
void LocalDataManager::SetGamesMusic(bool on, bool save) {
    StoreBool(GAMES_MUSIC, on, save);
}
bool LocalDataManager::IsGamesMusicOn() const {
    return Prefs().GetBool(GAMES_MUSIC);
}
void LocalDataManager::SetSounds(bool on, bool save) {
    StoreBool(SOUNDS, on, save);
}
bool LocalDataManager::IsSoundsOn() const {
    return Prefs().GetBool(SOUNDS);
}
void LocalDataManager::SetVibrations(bool on, bool save) {
    StoreBool(VIBRATIONS, on, save);
}
bool LocalDataManager::IsVibrationOn() const {
    return Prefs().GetBool(VIBRATIONS);
}

void LocalDataManager::SetActiveGameId(const std::string& gameId, bool save) {
    StoreString(ACTIVE_GAME_ID, gameId, save);
}
std::string LocalDataManager::GetActiveGameId() const {
    return Prefs().GetString(ACTIVE_GAME_ID);
}

std::string LocalDataManager::GetTutorialSavedData() const {
    return Prefs().GetString(TUTORIAL_DATA);
}
bool LocalDataManager::hasTutorialInfo() const {
    return HasText(TUTORIAL_DATA);
}
// Reports only whether some text is present; its content is not checked.
bool LocalDataManager::hasStoredTournaments() const {
    return HasText(TOURN_CODES);
}

// Stored items.

bool LocalDataManager::SetCredentials(const std::string& sessionJson, bool /*save*/) {
    // The pointer leads to the item that storage holds, so the assignment below changes what
    // SaveStorageItemByID() writes.
    auto* credentials = storage.GetStorageItemByID<StoredCredentials>(SERVER_SESSION_DATA);
    if (!credentials) {
        Engine::Debug::LogWarning(
            "Local store: there is no \"ServerSessionData\" item; the session is not kept");
        return false;
    }
    credentials->credentialsJSON = sessionJson;
    // When the write fails, the new session still stays in memory: GetCredentialsJSON() returns
    // it, and RestoreCredentials() can try the write again.
    return storage.SaveStorageItemByID(SERVER_SESSION_DATA);
}

std::string LocalDataManager::GetCredentialsJSON() {
    auto* credentials = storage.GetStorageItemByID<StoredCredentials>(SERVER_SESSION_DATA);
    // A missing item and an item with no session both give empty text, so GetCredentials() needs
    // just one test for the two cases.
    return credentials ? credentials->credentialsJSON : std::string();
}

bool LocalDataManager::SetCredentials(const ServerSessionData& session, bool save) {
    // The argument is now text, so this picks the other overload, which does the lookup, the
    // warning and the write.
    return SetCredentials(Engine::Json::ToJson(session), save);
}

ServerSessionData LocalDataManager::GetCredentials() {
    ServerSessionData session;
    std::string text = GetCredentialsJSON();
    // Having no session is a normal state and returns quietly; the warning is kept for text that
    // is present but unreadable.
    if (text.empty()) return session;
    // Parsing goes into a second record because a failed read may already have filled some fields.
    // The untouched one is returned in that case, so callers never see half a session.
    ServerSessionData read;
    // The error text names only the position, never the stored values.
    if (!Engine::Json::FromJsonOverwrite(text, read)) {
        Engine::Debug::LogWarning("Local store: the stored session could not be read; signing in again");
        // The unreadable text stays stored, and starting a new sign-in is left to the caller, who
        // sees only an empty record.
        return session;
    }
    return read;
}

bool LocalDataManager::RestoreCredentials() {
    return storage.SaveStorageItemByID(SERVER_SESSION_DATA);
}

// Logout reset.

void LocalDataManager::DeleteAllExceptNotificationPermissionAsked() {
    PreferencesData& preferences = Prefs();
    std::vector<PreferencesData::PreferenceValue> items;
    items.reserve(ResetTable().size());
    // The new list is built completely before the old one is replaced, because kept rows still
    // read the old values. With vibrations switched off, GetBool gives false and the row becomes
    // "False" in place of the table's "True", while the player id simply becomes "".
    for (const ResetEntry& entry : ResetTable()) {
        std::string value = entry.value;
        if (entry.kept) value = InvariantText::FromBool(preferences.GetBool(entry.key));
        items.push_back({entry.key, std::move(value), entry.valueType, true});
    }
    // The whole list is replaced, so a key without a row in ResetTable() is not in the new one. A
    // new preference needs a row there to be present after logout.
    preferences.PreferencesItems = std::move(items);
    // Has to follow the assignment, so that the lookup by key is filled from the new items and not
    // from the old ones.
    preferences.FillPreferencesDictionary();
}

}  // namespace VEDErire
