#pragma once

#include <string>
#include <vector>

#include "Code/Core/Localization.h"
#include "Engine/Core/Event.h"

namespace VEDErire {

class LocalizationManager;

// Picks, from a server-sent list of texts, the one for the player's language.
class OutsideLocationChooser {
public:
    explicit OutsideLocationChooser(const LocalizationManager& owner) : m_owner(owner) {}

    // The name of the entry in the player's language, else of the "en" entry, else empty.
    std::string Get(const std::vector<Localization>& localizations) const;

private:
    const LocalizationManager& m_owner;
};

// The app's text service. Until the text table exists a key stands for its own text.
class LocalizationManager {
public:
    static constexpr const char* FALLBACK_LANGUAGE = "en";

    LocalizationManager();
    LocalizationManager(const LocalizationManager&) = delete;
    LocalizationManager& operator=(const LocalizationManager&) = delete;

    // The text of a key ("#" and upper-case words) in the current language, upper-cased when asked.
    std::string GetLocalizedText(const std::string& key, bool toUpper = false) const;

    // The player's two-letter language: the one chosen in the app, else the device's.
    std::string GetPlayerLanguageCode() const;
    // An empty code goes back to the device language.
    void SetPlayerLanguageCode(const std::string& code);
    Engine::Event<> OnPlayerLanguageChanged;

    const OutsideLocationChooser& OutsideChooser() const { return m_outsideChooser; }

private:
    std::string m_playerLanguage;
    OutsideLocationChooser m_outsideChooser;
};

}  // namespace VEDErire
