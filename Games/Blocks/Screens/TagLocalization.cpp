/*
 * Picks one language for the game's tag table, loads its texts and pushes them into text elements.
 * Start-up waits briefly and then runs Initialise, which reads the settings asset, matches the
 * player's language code against the enabled languages and fires the initialised event. The text
 * components subscribe to that event and to the language-changed event while enabled, and read the
 * shared table again on each. The table must therefore be filled before either event fires.
 * Lookups never fail: a missing table or tag reads as an empty string.
 */
#include "Games/Blocks/Screens/TagLocalization.h"

#include <algorithm>
#include <cctype>

#include "Code/Core/ZUVManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Device/Device.h"
#include "Engine/Settings/BuildSettings.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Text.h"

namespace QNU::Localization {

namespace {
// The cast to unsigned char matters: std::toupper is undefined for negative values, which plain
// char can hold for non-ASCII bytes.
std::string Upper(std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return text;
}

// "{0}" and "{1}" replaced by the values.
std::string Format(std::string text, const std::string& first, const std::string* second) {
    // The search resumes after the inserted value, so a value that itself contains the mark cannot
    // loop forever. "{0} of {1}" with "3" and "10" becomes "3 of {1}" and then "3 of 10".
    auto replace = [&text](const std::string& mark, const std::string& value) {
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    };
    replace("{0}", first);
    if (second) replace("{1}", *second);
    return text;
}
}  // namespace

// On failure the default settings come back: localization is on but the language list is empty, so
// Initialise ends up with localization unsupported.
LocalizationSettings LocalizationSettings::Load() {
    std::optional<std::string> text = Engine::BuildSettings::Load(ASSET_NAME);
    if (!text) {
        Engine::Debug::LogError(std::string("Blocks: the settings asset \"") + ASSET_NAME + "\" is missing");
        return {};
    }
    std::string error;
    std::optional<LocalizationSettings> settings =
        Engine::Json::FromJson<LocalizationSettings>(*text, &error);
    if (!settings) {
        Engine::Debug::LogError(std::string("Blocks: the settings asset \"") + ASSET_NAME +
                                "\" is damaged (" + error + ")");
        return {};
    }
    return std::move(*settings);
}

void LocalizationManager::Awake() {
    if (!CreationStep()) return;
    StartRoutine(StartLater());
}

// GetCurrentLanguage may have initialised the table during the delay; Initialise then returns at
// once.
Engine::Routine LocalizationManager::StartLater() {
    co_await Engine::WaitSeconds(START_DELAY);
    Initialise();
}

std::string LocalizationManager::PlayerLanguage() const {
    if (playerLanguageForTests) return *playerLanguageForTests;
    // By itself the game follows the device's language, as the platform does for a player without one.
    VEDErire::ZUVManager* platform = VEDErire::ZUVManager::Instance();
    return platform ? platform->Language() : Engine::Device::SystemLanguageCode();
}

// Runs its body once. Only enabled languages with both a code and a text file are offered; if none
// remain, localization counts as unsupported.
void LocalizationManager::Initialise() {
    if (hasInitialised) return;
    if (!localizationSettings) localizationSettings = LocalizationSettings::Load();
    allLocalizedLanaguages.clear();
    if (localizationSettings->useLocalization)
        for (const LocalizedLanguage& lang : localizationSettings->localizedLanguages)
            if (lang.isLanguageEnabled && !lang.languageCode.empty() && !lang.localizedTextFile.empty())
                allLocalizedLanaguages.push_back(lang);
    isLocalizationSupported = !allLocalizedLanaguages.empty();
    bool chosen = false;
    if (isLocalizationSupported) {
        // The comparison is exact and the table's codes are upper case, so "de" has to become "DE"
        // first. A code with a region, such as "pt-BR", matches only an entry written "PT-BR".
        const std::string code = Upper(PlayerLanguage());
        auto found =
            std::find_if(allLocalizedLanaguages.begin(), allLocalizedLanaguages.end(),
                         [&code](const LocalizedLanguage& lang) { return lang.languageCode == code; });
        if (found != allLocalizedLanaguages.end()) {
            currentLanaguage = *found;
            Fill(currentLanaguage);
            Engine::Preferences::SetString(CURRENT_LANG_KEY, currentLanaguage.languageCode);
            // Stays false for English, which makes LocalizedText leave the scene's own text alone.
            hasLanguageChanged = currentLanaguage.languageCode != "EN";
            chosen = true;
        }
    }
    // Without a match the language is a bare "EN" entry: no tag file is read and the stored
    // preference is not touched. isLocalizationSupported can still be true here.
    if (!chosen) {
        currentLanaguage = LocalizedLanguage{};
        currentLanaguage.languageCode = "EN";
    }
    // Set before the event, so a listener that calls GetCurrentLanguage does not start a second
    // initialisation.
    hasInitialised = true;
    OnLocalizationInitializedEvent.Invoke(currentLanaguage, isLocalizationSupported);
}

void LocalizationManager::Fill(const LocalizedLanguage& lang) {
    std::optional<std::string> text = Engine::BuildSettings::ReadAssetText(lang.localizedTextFile);
    if (!text) {
        // The old texts are dropped as well, so the previous language does not linger under the
        // new code.
        Engine::Debug::LogError("Blocks: the texts of \"" + lang.localizedTextFile + "\" are missing");
        localizedTags.clear();
        return;
    }
    localizedTags = ReadTagTable(*text, lang.localizedTextFile);
}

std::string LocalizationManager::GetTextWithTag(const std::string& tag) const {
    auto found = localizedTags.find(tag);
    return found == localizedTags.end() ? std::string() : found->second;
}

// The table is filled before the event because listeners read it straight away. The flag is set
// for "EN" too: once another language has been shown, going back to English needs the table's
// texts.
void LocalizationManager::SetLocalizedLanguage(const LocalizedLanguage& lang) {
    currentLanaguage = lang;
    Fill(lang);
    Engine::Preferences::SetString(CURRENT_LANG_KEY, lang.languageCode);
    hasLanguageChanged = true;
    OnLanguageChangedEvent.Invoke(currentLanaguage);
}

// May initialise ahead of the start delay. With localization supported but no match for the
// player, this returns the bare "EN" entry.
std::optional<LocalizedLanguage> LocalizationManager::GetCurrentLanguage() {
    Initialise();
    if (!isLocalizationSupported) return std::nullopt;
    return currentLanaguage;
}

// Zero until Initialise has built the list.
int LocalizationManager::EnabledLanguageCount() const {
    return static_cast<int>(allLocalizedLanaguages.size());
}

std::string LocalizationExtentions::TextWithTag(const std::string& tag) {
    const LocalizationManager* table = LocalizationManager::Existing();
    return table ? table->GetTextWithTag(tag) : std::string();
}

void LocalizationExtentions::SetTextWithTag(Engine::Text* text, const std::string& tag) {
    if (text) text->SetText(TextWithTag(tag));
}

// A lone value always fills {0}, whichever argument carried it: with value1 empty and value2 "5",
// "Level {0}" becomes "Level 5". Any {1} then stays as written.
std::string LocalizationExtentions::FormattedTextWithTag(const std::string& tag, const std::string& value1,
                                                         const std::string& value2) {
    const std::string text = TextWithTag(tag);
    if (!value1.empty() && !value2.empty()) return Format(text, value1, &value2);
    if (!value1.empty()) return Format(text, value1, nullptr);
    if (!value2.empty()) return Format(text, value2, nullptr);
    return text;
}

void LocalizationExtentions::SetFormattedTextWithTag(Engine::Text* text, const std::string& tag,
                                                     const std::string& value1, const std::string& value2) {
    if (text) text->SetText(FormattedTextWithTag(tag, value1, value2));
}

void LocalizedText::Awake() {
    thisText = gameObject()->GetComponent<Engine::Text>();
}

void LocalizedText::Start() {
    // The tag is set after the component is added: a component without one stops here.
    if (txtTag.empty()) SetEnabled(false);
}

// The initialised event fires once, so an element enabled later would miss it; the closing Refresh
// covers that case. The handlers capture this and must be removed in OnDisable.
void LocalizedText::OnEnable() {
    _initialised = LocalizationManager::OnLocalizationInitializedEvent.Add(
        [this](const LocalizedLanguage&, bool supported) {
            if (supported) Refresh();
        });
    _changed =
        LocalizationManager::OnLanguageChangedEvent.Add([this](const LocalizedLanguage&) { Refresh(); });
    Refresh();
}

void LocalizedText::OnDisable() {
    LocalizationManager::OnLocalizationInitializedEvent.Remove(_initialised);
    LocalizationManager::OnLanguageChangedEvent.Remove(_changed);
}

void LocalizedText::Refresh() {
    // In English the scene's own text stays.
    const LocalizationManager* table = LocalizationManager::Existing();
    if (!table || !table->hasLanguageChanged || txtTag.empty()) return;
    LocalizationExtentions::SetTextWithTag(thisText.Get(), txtTag);
}

void LocalizedTextFormatted::Awake() {
    thisText = gameObject()->GetComponent<Engine::Text>();
}

void LocalizedTextFormatted::Start() {
    // The tag is set after the component is added: a component without one stops here.
    if (txtTag.empty()) SetEnabled(false);
}

void LocalizedTextFormatted::OnEnable() {
    _initialised = LocalizationManager::OnLocalizationInitializedEvent.Add(
        [this](const LocalizedLanguage&, bool) { Refresh(); });
    _changed =
        LocalizationManager::OnLanguageChangedEvent.Add([this](const LocalizedLanguage&) { Refresh(); });
    Refresh();
}

void LocalizedTextFormatted::OnDisable() {
    LocalizationManager::OnLocalizationInitializedEvent.Remove(_initialised);
    LocalizationManager::OnLanguageChangedEvent.Remove(_changed);
}

// Unlike LocalizedText, this does not check hasLanguageChanged, because the values have to be
// filled in for English too. Values changed afterwards show only at the next refresh.
void LocalizedTextFormatted::Refresh() {
    if (txtTag.empty()) return;
    LocalizationExtentions::SetFormattedTextWithTag(thisText.Get(), txtTag, formattedValue1, formattedValue2);
}

}  // namespace QNU::Localization
