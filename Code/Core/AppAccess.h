#pragma once

#include <string>
#include <vector>

namespace VEDErire {

class AnalyticsConnector;
class DataManager;
class LocalizationManager;
struct Localization;
class Dispatcher;
class PopsManager;
class UIManager;
class ViewsManager;
class ZUVManager;

// The app manager and the parts the lobby's screens ask it for, each null while the app manager
// (or that part of it) is missing: one place for what every screen file would write again.
namespace AppAccess {

ZUVManager* App();
DataManager* Data();
UIManager* Ui();
Dispatcher* AppDispatcher();
PopsManager* Popups();
ViewsManager* Views();
LocalizationManager* Texts();
AnalyticsConnector* Analytics();
// The build has no payments: no deposit or purchase section.
bool IsNoPaymentsBuild();
// The key's text in the current language; empty without a localization manager.
std::string Localized(const std::string& key, bool upper = false);
// A server text in the player's language; empty without a localization manager.
std::string InLanguage(const std::vector<Localization>& texts);

}  // namespace AppAccess
}  // namespace VEDErire
