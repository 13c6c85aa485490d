/*
 * Decides which language the app shows and serves texts, pictures and flags in it. LoadFromAssets
 * builds the manager and fills its tables; each text or picture lookup then first forces or lifts
 * English through ApplyEnglishOutsideLobby and refreshes the choice through UpdateLanguage. Those
 * steps share m_language and the two column indexes, so a lookup can change the manager's state
 * and their order matters. The language comes from the player record, then from the value already
 * in use, then from the device.
 */
#include "Code/UI/Localization/LocalizationManager.h"

#include <algorithm>

#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Localization/CountriesInfo.h"
#include "Code/UI/Localization/CurrencySymbols.h"
#include "Code/UI/Localization/ImagesLocalization.h"
#include "Code/UI/Localization/LocalizationAssets.h"
#include "Code/UI/Localization/OutsideLocationChooser.h"
#include "Code/UI/Localization/TextsLocalization.h"
#include "Engine/Device/Device.h"
#include "Engine/Text/Unicode.h"

namespace VEDErire {
namespace {

// The asset's settings: the fallback, the default flag's sprite name and where the four tables are.
struct LocalizationManagerAsset {
    // These initial values serve as defaults: they stay in use when the settings asset cannot be
    // read.
    std::string fallbackISO = "en_GB";
    std::string defaultFlag;
    std::string localization = "/Localization/Texts.tsv";
    std::string imagesLocalization = "Localization/ImagesLocalization.json";
    std::string countriesFlags = "Localization/Countries.json";
    std::string currencySymbols = "Localization/CurrencySymbols.json";
    ZUV_RECORD(LocalizationManagerAsset, fallbackISO, defaultFlag, localization, imagesLocalization,
               countriesFlags, currencySymbols)
};

// LanguageCodes returns a reference, so the empty list used when there is no text table must
// outlive the call; the static provides that.
const std::vector<std::string>& NoCodes() {
    static const std::vector<std::string> none;
    return none;
}

// The player record, when the app manager and its data manager exist and the record has arrived;
// asking for a text must not make an empty one, which would read as the player's data.
PlayerData* CurrentPlayer() {
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    return data && data->HasPlayerData() ? &data->GetPlayerData() : nullptr;
}

std::string PlayerLanguage() {
    const PlayerData* player = CurrentPlayer();
    return player ? player->language : std::string();
}

// The position doubles as the column of a language in each row of texts; -1 stands for a code that
// is not in the table.
int IndexOf(const std::vector<std::string>& codes, std::string_view code) {
    auto found = std::find(codes.begin(), codes.end(), code);
    return found == codes.end() ? -1 : static_cast<int>(found - codes.begin());
}

// Turns each two-character sequence of a backslash and an "n" into one real line break. After a
// match the scan resumes two characters on, so both are dropped. Text without the sequence returns
// early and is left as it is.
void ReplaceLineBreaks(std::string& text) {
    std::size_t at = text.find("\\n");
    if (at == std::string::npos) return;
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (; at != std::string::npos; at = text.find("\\n", from)) {
        out.append(text, from, at - from);
        out += '\n';
        from = at + 2;
    }
    out.append(text, from, std::string::npos);
    text = std::move(out);
}

}  // namespace

LocalizationManager::LocalizationManager() {
    OnEnable();
}

LocalizationManager::~LocalizationManager() {
    OnDisable();
}

// Starts from a blank state: -1 marks the indexes as not yet worked out. It also drops the
// listeners of OnPlayerLanguageChanged, so anyone interested must subscribe after this has run.
void LocalizationManager::OnEnable() {
    OnPlayerLanguageChanged.Clear();
    m_wasForcedToEnglish = false;
    m_currentLanguageIndex = -1;
    m_currentLanguageFallbackIndex = -1;
    m_language.clear();
    m_previousLanguage.clear();
    m_tempText = nullptr;
    EventsManager::OnUserLogged.Add(this, &LocalizationManager::OnUserLogged);
}

// The login handler was registered with this object's address, so it has to be removed before the
// object goes away; the destructor relies on this.
void LocalizationManager::OnDisable() {
    m_tempText = nullptr;
    EventsManager::OnUserLogged.Remove(this, &LocalizationManager::OnUserLogged);
    OnPlayerLanguageChanged.Clear();
}

std::shared_ptr<LocalizationManager> LocalizationManager::LoadFromAssets() {
    auto manager = std::make_shared<LocalizationManager>();
    LocalizationManagerAsset asset;
    // This comes first because it supplies the paths used below. A failed read does not stop
    // loading, which goes on with the defaults.
    ReadLocalizationAsset(ASSET_PATH, asset);
    manager->fallbackISO = asset.fallbackISO;
    if (!asset.defaultFlag.empty())
        manager->defaultFlag = Engine::Sprite::Create(asset.defaultFlag, CountriesInfo::FLAG_SIZE);
    manager->Localization = TextsLocalization::LoadFromFile(asset.localization);
    manager->ImagesLocalization = ImagesLocalization::LoadFromAsset(asset.imagesLocalization);
    manager->countriesFlags = CountriesInfo::LoadFromAsset(asset.countriesFlags);
    manager->currencySymbols = CurrencySymbols::LoadFromAsset(asset.currencySymbols);
    return manager;
}

const std::vector<std::string>& LocalizationManager::LanguageCodes() const {
    return Localization ? Localization->LanguageCodes : NoCodes();
}

bool LocalizationManager::HasLanguage(std::string_view code) const {
    return IndexOf(LanguageCodes(), code) >= 0;
}

// ---------------------------------------------------------------- the current language

std::string LocalizationManager::GetCorrectLanguageCode() const {
    // The player's own language wins. Without one, a language already in use is kept, and the
    // device is asked only while m_language is still empty.
    if (!PlayerLanguage().empty()) return GetPlayerLanguageCode();
    if (m_language.empty()) return GetSystemLanguageCode();
    return m_language;
}

// A player language of "es_ES" is cut to "es" and used if the table has that column. Otherwise the
// fallback is cut the same way, so "en_GB" gives "en"; that result is not checked against the
// table.
std::string LocalizationManager::GetPlayerLanguageCode() const {
    std::string language = PlayerLanguage();
    if (language.empty()) return GetSystemLanguageCode();
    std::string code = Converters::FromISOToLanguageCode(language);
    if (HasLanguage(code)) return code;
    return Converters::FromISOToLanguageCode(fallbackISO);
}

std::string LocalizationManager::GetSystemLanguageCode() const {
    std::string code = Converters::FromISOToLanguageCode(
        Converters::FromSystemLanguageToISO(Engine::Device::CurrentSystemLanguage()));
    // A device in German gets the fallback even when the table has a German column.
    if (HasLanguage(code) && code != "de") return code;
    return Converters::FromISOToLanguageCode(fallbackISO);
}

// The table is searched by the language part alone, but the full form is returned: "es_ES" is
// checked as "es" and comes back as "es_ES".
std::string LocalizationManager::GetSystemLanguageISO() const {
    std::string iso = Converters::FromSystemLanguageToISO(Engine::Device::CurrentSystemLanguage());
    if (HasLanguage(Converters::FromISOToLanguageCode(iso))) return iso;
    return fallbackISO;
}

// Needs both a language and a country from the player, else the device decides. Language "es" with
// country "ES" gives "es_ES" when the table has "es".
std::string LocalizationManager::GetPlayerLanguageISO() const {
    const PlayerData* player = CurrentPlayer();
    if (!player || player->language.empty() || player->country.empty()) return GetSystemLanguageISO();
    if (LanguageCodes().empty()) return fallbackISO;
    if (HasLanguage(player->language)) return player->language + "_" + player->country;
    return fallbackISO;
}

// Texts stay in the chosen language while the lobby is open or the tutorial runs, and are English
// otherwise. A missing manager or data manager counts as neither. Repeated calls in the same
// situation change nothing, so lookups can call this every time.
void LocalizationManager::ApplyEnglishOutsideLobby() {
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    const bool lobbyOpen = manager && manager->zuvIsOpen;
    const bool tutorialRunning = data && data->IsRunningTutorial;
    if (lobbyOpen || tutorialRunning)
        RestorePreviousLanguage();
    else
        ForceEnglish();
}

void LocalizationManager::ForceEnglish() {
    // A second pass would store the forced English as the previous language and lose the one to
    // return to.
    if (m_wasForcedToEnglish) return;
    m_previousLanguage = m_language;
    m_wasForcedToEnglish = true;
    m_language = ENGLISH;
}

void LocalizationManager::RestorePreviousLanguage() {
    if (!m_wasForcedToEnglish) return;
    // The saved language is empty when English was forced before any language had been chosen;
    // GetCorrectLanguageCode then supplies the value.
    m_language = m_previousLanguage.empty() ? GetCorrectLanguageCode() : m_previousLanguage;
    m_wasForcedToEnglish = false;
    m_previousLanguage.clear();
}

void LocalizationManager::UpdateLanguage() {
    // While English is forced m_language must stay as it is, or the next refresh would undo the
    // forcing.
    if (!m_wasForcedToEnglish) m_language = GetCorrectLanguageCode();
    const std::vector<std::string>& codes = LanguageCodes();
    // A language without a column leaves the earlier index in place.
    if (int index = IndexOf(codes, m_language); index >= 0) m_currentLanguageIndex = index;
    // With columns "es", "en", "fr" the fallback index is 1; without an English column it is 0,
    // the first one.
    int english = IndexOf(codes, ENGLISH);
    m_currentLanguageFallbackIndex = english >= 0 ? english : 0;
}

void LocalizationManager::OnUserLogged() {
    // The refresh comes before the event, so listeners that ask for the language or its index see
    // the updated state.
    UpdateLanguage();
    OnPlayerLanguageChanged.Invoke();
}

// ---------------------------------------------------------------- lookups

std::string LocalizationManager::GetLocalizedText(const std::string& key, bool toUpper) {
    // Before the app manager exists the caller gets the key itself back, whereas a key without a
    // row later gives an empty text.
    if (!ZUVManager::Instance()) return key;
    m_languageCodesCount = static_cast<int>(LanguageCodes().size());
    // Forcing or restoring has to come before UpdateLanguage, which turns the resulting m_language
    // into column indexes.
    ApplyEnglishOutsideLobby();
    UpdateLanguage();
    if (m_currentLanguageIndex < 0 && m_currentLanguageFallbackIndex < 0) return {};
    if (!Localization) return {};
    auto found = Localization->KeyValues.find(key);
    if (found == Localization->KeyValues.end()) return {};
    // Points into the table's own row and is cleared before returning, so it does not outlast this
    // lookup.
    m_tempText = &found->second;
    // A row shorter than the header lacks its last texts: they read as empty.
    auto textAt = [this](int i) -> const std::string* {
        return i >= 0 && static_cast<std::size_t>(i) < m_tempText->size() ? &(*m_tempText)[i] : nullptr;
    };
    // Tries the current language, then the fallback column, then the first one, moving on when a
    // text is absent or empty. With columns "es", "en", "fr" and a row of only two texts, French
    // (index 2) finds nothing and the English text at index 1 is used.
    int i = m_currentLanguageIndex;
    if (i < 0 || !textAt(i) || textAt(i)->empty()) i = m_currentLanguageFallbackIndex;
    if (!textAt(i) || textAt(i)->empty()) i = 0;
    const std::string* chosen = textAt(i);
    std::string text = chosen ? *chosen : std::string();
    m_tempText = nullptr;
    // This must precede the upper-casing, which would turn the "n" of the sequence into "N" and
    // leave it unrecognized.
    ReplaceLineBreaks(text);
    return toUpper ? Engine::Text::Unicode::ToUpper(text) : text;
}

std::optional<Engine::Sprite> LocalizationManager::GetLocalizedImage(const std::string& key) {
    if (!ImagesLocalization) {
        Log::Show("ERROR: No ImagesLocalization Object referenced!", Log::LogType::ERROR);
        return std::nullopt;
    }
    ApplyEnglishOutsideLobby();
    UpdateLanguage();
    if (m_currentLanguageIndex < 0 && m_currentLanguageFallbackIndex < 0) return std::nullopt;
    // Pictures are chosen by the language code, not by the column indexes, so the fallback column
    // used for texts has no effect here.
    return ImagesLocalization->GetImageTranslated(key, m_language);
}

std::optional<Engine::Sprite> LocalizationManager::GetCountryFlag(std::string_view iso) const {
    if (iso.empty() || !countriesFlags) return defaultFlag;
    std::string_view code = CountryTranslation::CountryPartOf(iso);
    // An empty code would otherwise match a country that has no country part and return its flag.
    if (code.empty()) return defaultFlag;
    for (const Country& country : countriesFlags->countries)
        if (country.CountryPart() == code) return country.countryFlag;
    return defaultFlag;
}

// The chooser is created on first use and then reused. The manager owns it, so the reference must
// not be kept beyond the manager's life.
OutsideLocationChooser& LocalizationManager::OutsideChooser() {
    if (!m_outsideChooser) m_outsideChooser = std::make_unique<OutsideLocationChooser>(*this);
    return *m_outsideChooser;
}

}  // namespace VEDErire
