#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Code/UI/Localization/OutsideLocationChooser.h"
#include "Engine/Core/Event.h"
#include "Engine/UI/Sprite.h"

namespace VEDErire {

class CountriesInfo;
class CurrencySymbols;
class ImagesLocalization;
class TextsLocalization;

// The app's one text service: owns the text table and the pictures, countries and currency
// symbols, decides the current language and answers every lookup by key ("#OPS"). A mini-game
// in front (the lobby closed, no first-run tutorial) gets English.
class LocalizationManager {
public:
    static constexpr const char* ENGLISH = "en";
    // Where LoadFromAssets reads its settings (the table references and the fallback), below Assets/.
    static constexpr const char* ASSET_PATH = "Localization/LocalizationManager.json";

    // Set with the asset.
    std::string fallbackISO = "en_GB";
    std::optional<Engine::Sprite> defaultFlag;
    std::shared_ptr<TextsLocalization> Localization;
    std::shared_ptr<VEDErire::ImagesLocalization> ImagesLocalization;
    std::shared_ptr<CountriesInfo> countriesFlags;
    std::shared_ptr<CurrencySymbols> currencySymbols;

    // The player's language has been taken again (after sign-in).
    Engine::Event<> OnPlayerLanguageChanged;

    // Enables the asset: its run-time state starts afresh and it listens for the sign-in.
    LocalizationManager();
    // Disables it: the listeners of OnPlayerLanguageChanged go and so does its own subscription.
    ~LocalizationManager();
    LocalizationManager(const LocalizationManager&) = delete;
    LocalizationManager& operator=(const LocalizationManager&) = delete;

    // The manager with the tables named by ASSET_PATH; a table that cannot be read is logged and
    // stays empty, so that lookups answer with empty texts.
    static std::shared_ptr<LocalizationManager> LoadFromAssets();

    // The text of a key in the current language (else English, else the first column), with each
    // backslash-n turned into a line break, upper-cased when asked. Empty for a key the table lacks;
    // the key itself before the app manager exists.
    std::string GetLocalizedText(const std::string& key, bool toUpper = false);

    std::string GetCorrectLanguageCode() const;
    std::string GetPlayerLanguageCode() const;
    std::string GetSystemLanguageCode() const;
    std::string GetSystemLanguageISO() const;
    std::string GetPlayerLanguageISO() const;

    // Takes the current language and its column, and the English column, again.
    void UpdateLanguage();
    void ForceEnglish();
    void RestorePreviousLanguage();
    // The user has signed in: the player's language is taken and announced.
    void OnUserLogged();

    // The picture of a key in the current language; nothing without an images table (logged), for
    // a key without an entry, or for a language without pictures.
    std::optional<Engine::Sprite> GetLocalizedImage(const std::string& key);
    // The flag of the country of a code ("es_ES" or "ES"); defaultFlag for an empty code or one
    // that matches no country.
    std::optional<Engine::Sprite> GetCountryFlag(std::string_view iso) const;

    // Chooses among texts the server sends already translated; made on first use.
    OutsideLocationChooser& OutsideChooser();

    // The current language code (empty until a lookup or UpdateLanguage has taken one).
    const std::string& CurrentLanguage() const { return m_language; }

private:
    void OnEnable();
    void OnDisable();
    // English while a mini-game is in front, the previous language back in the lobby.
    void ApplyEnglishOutsideLobby();
    bool HasLanguage(std::string_view code) const;
    const std::vector<std::string>& LanguageCodes() const;

    std::unique_ptr<OutsideLocationChooser> m_outsideChooser;
    std::string m_language;
    int m_currentLanguageIndex = -1;
    int m_currentLanguageFallbackIndex = -1;
    std::string m_previousLanguage;
    bool m_wasForcedToEnglish = false;
    int m_languageCodesCount = 0;
    // The texts of the key last looked up.
    const std::vector<std::string>* m_tempText = nullptr;
};

}  // namespace VEDErire
