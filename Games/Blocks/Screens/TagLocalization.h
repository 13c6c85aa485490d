#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Games/Blocks/Singleton.h"

namespace Engine {
class Text;
}

namespace QNU::Localization {

// One language of the game's own tag table; its texts are an XML file of the assets.
struct LocalizedLanguage {
    std::string languageName;
    bool isLanguageEnabled = true;
    std::string langaugeDisplayName;
    // Upper case, e.g. "EN".
    std::string languageCode;
    std::string languageFlag;
    // The XML file's path under the assets; empty when the language has none.
    std::string localizedTextFile;
    ZUV_RECORD(LocalizedLanguage, languageName, isLanguageEnabled, langaugeDisplayName, languageCode,
               languageFlag, localizedTextFile)
};

// The settings asset of the tag table.
struct LocalizationSettings {
    static constexpr const char* ASSET_NAME = "BlocksLocalizationSettings";

    bool useLocalization = true;
    std::vector<LocalizedLanguage> localizedLanguages;
    int defaultLangauge = 0;
    bool localizeToSystemDetectedLanguage = true;
    ZUV_RECORD(LocalizationSettings, useLocalization, localizedLanguages, defaultLangauge,
               localizeToSystemDetectedLanguage)

    // The shipped asset; a missing or damaged one logs an error and gives no language.
    static LocalizationSettings Load();
};

// Reads a tag file: the "name" and "text" attributes of each "string" element under the root, each
// name once. No entity is expanded and nothing is fetched; a damaged file is logged and reads empty.
std::map<std::string, std::string> ReadTagTable(const std::string& xml, const std::string& fileName);

// The game's own tag table: the texts of one language, chosen from the player's language.
class LocalizationManager final : public QNU::Singleton<LocalizationManager> {
public:
    static constexpr float START_DELAY = 0.1f;
    static constexpr const char* CURRENT_LANG_KEY = "currentLang";

    static inline Engine::Event<const LocalizedLanguage&, bool> OnLocalizationInitializedEvent;
    static inline Engine::Event<const LocalizedLanguage&> OnLanguageChangedEvent;

    std::map<std::string, std::string> localizedTags;
    std::optional<LocalizationSettings> localizationSettings;
    LocalizedLanguage currentLanaguage;
    std::vector<LocalizedLanguage> allLocalizedLanaguages;
    bool hasInitialised = false;
    bool isLocalizationSupported = false;
    bool hasLanguageChanged = false;
    // The player's language code; the platform's when unset (see PlayerLanguage).
    std::optional<std::string> playerLanguageForTests;

    void Awake() override;
    void Initialise();
    // The tag's text; empty when the tag is missing (also before the table is read).
    std::string GetTextWithTag(const std::string& tag) const;
    void SetLocalizedLanguage(const LocalizedLanguage& lang);
    // The current language, chosen on first use; none when localization is not supported.
    std::optional<LocalizedLanguage> GetCurrentLanguage();
    // The enabled languages offered to the player.
    int EnabledLanguageCount() const;

private:
    Engine::Routine StartLater();
    void Fill(const LocalizedLanguage& lang);
    std::string PlayerLanguage() const;
};

// The tag table's texts set on text elements.
struct LocalizationExtentions {
    LocalizationExtentions() = delete;
    static void SetTextWithTag(Engine::Text* text, const std::string& tag);
    // Formats the tag's text with the values that are not empty ({0}, {1}).
    static void SetFormattedTextWithTag(Engine::Text* text, const std::string& tag, const std::string& value1,
                                        const std::string& value2);
    static std::string FormattedTextWithTag(const std::string& tag, const std::string& value1,
                                            const std::string& value2);
    // The tag's text of the scene's table; empty without one.
    static std::string TextWithTag(const std::string& tag);
};

// Keeps its text in the chosen language; in English the scene's own text stays.
class LocalizedText final : public Engine::Behaviour {
public:
    std::string txtTag;
    Engine::Ref<Engine::Text> thisText;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    Engine::Event<const LocalizedLanguage&, bool>::Id _initialised = 0;
    Engine::Event<const LocalizedLanguage&>::Id _changed = 0;
};

// Keeps its formatted text in the chosen language.
class LocalizedTextFormatted final : public Engine::Behaviour {
public:
    std::string txtTag;
    std::string formattedValue1;
    std::string formattedValue2;
    Engine::Ref<Engine::Text> thisText;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    Engine::Event<const LocalizedLanguage&, bool>::Id _initialised = 0;
    Engine::Event<const LocalizedLanguage&>::Id _changed = 0;
};

}  // namespace QNU::Localization
