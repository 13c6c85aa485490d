#pragma once

// Small helpers the league screens share.

#include <string>

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace VEDErire {

class AppTextStyles;
class DataManager;
class LocalizationManager;

namespace League {

LocalizationManager* Localization();
DataManager* Data();
AppTextStyles* TextStyles();
// The key's text; the key itself without a localization manager.
std::string Localized(const std::string& key, bool upper = false);
// The key's text with {0} replaced by value.
std::string LocalizedFormat(const std::string& key, const std::string& value, bool upper = false);
void Write(Engine::Text* label, const std::string& text);
void Show(Engine::GameObject* go, bool show);
// The amount in the currency's style, plain where the lobby's styles are not there.
void StyledAmount(Engine::Text* label, float amount, const std::string& currency, bool isPrize, bool kmb,
                  bool decimals);
// The currency symbol of the platform currency ("$" by default).
std::string PlatformSymbol();
std::string SymbolOf(const std::string& iso);
// The shell's top bar, shown in the background's default top colour, or hidden.
void ShowTopBar(bool show);
void SendEngagement(const std::string& event, const std::string& key, const std::string& value);

}  // namespace League
}  // namespace VEDErire
