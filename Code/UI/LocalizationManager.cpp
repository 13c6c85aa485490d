/*
 * Tracks the player's language code, announces its changes and picks server texts by it. The code
 * is stored in lower case; while none is stored the device's language takes its place, and the
 * chooser asks for it anew at each call.
 */
#include "Code/UI/LocalizationManager.h"

#include <algorithm>

#include "Engine/Device/Device.h"

namespace VEDErire {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

// Changes ASCII letters only, so the bytes of accented UTF-8 characters pass through intact:
// "café" becomes "CAFé".
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; });
    return text;
}

}  // namespace

std::string OutsideLocationChooser::Get(const std::vector<Localization>& localizations) const {
    std::string player = Lower(m_owner.GetPlayerLanguageCode());
    for (const Localization& entry : localizations)
        if (Lower(entry.lang) == player) return entry.name;
    // A second pass, so a fallback entry cannot beat a later one in the player's language.
    for (const Localization& entry : localizations)
        if (Lower(entry.lang) == LocalizationManager::FALLBACK_LANGUAGE) return entry.name;
    return {};
}

LocalizationManager::LocalizationManager() : m_outsideChooser(*this) {}

std::string LocalizationManager::GetLocalizedText(const std::string& key, bool toUpper) const {
    // No text table yet: the key is its own text.
    return toUpper ? Upper(key) : key;
}

std::string LocalizationManager::GetPlayerLanguageCode() const {
    return m_playerLanguage.empty() ? Engine::Device::SystemLanguageCode() : m_playerLanguage;
}

void LocalizationManager::SetPlayerLanguageCode(const std::string& code) {
    std::string lower = Lower(code);
    if (lower == m_playerLanguage) return;
    m_playerLanguage = std::move(lower);
    // Invoked after the new code is stored, so a listener that asks for the language gets the new
    // one. Setting "ES" after "es" has already returned above without an event.
    OnPlayerLanguageChanged.Invoke();
}

}  // namespace VEDErire
