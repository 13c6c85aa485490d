#pragma once

// Small helpers the wallet tab's sections and popups share.

#include "Code/Analytics/AnalyticsValue.h"
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace VEDErire {

class AnalyticsConnector;
class DataManager;
class LocalizationManager;
class PopsManager;

namespace WalletTab {

LocalizationManager* Localization();
AnalyticsConnector* Analytics();
// The key's text; the key itself without a localization manager.
std::string Localized(const std::string& key, bool upper = false);
void Write(Engine::Text* label, const std::string& text);
void Show(Engine::GameObject* go, bool show);
// The build has no payments: no deposit or purchase section.
bool IsNoPayments();
// The currency's symbol (GetSymbol(iso, false)); the code itself without the symbol table.
std::string Symbol(const std::string& iso);
// The number as the default number format writes it ("20", "20.5").
std::string DefaultNumber(float value);
// An engagement event with its properties, neither cross-promoted nor sent to the server.
void SendEvent(const std::string& name, AnalyticsProperties properties);
// The guest's dialogue "#WARNING" / "#ONLY_REGISTERED": its "#REGISTER" hides the whole UI and
// opens the registration view without owner; back runs onBack. No decline button.
void AskToRegister(std::function<void()> onBack);

}  // namespace WalletTab
}  // namespace VEDErire
