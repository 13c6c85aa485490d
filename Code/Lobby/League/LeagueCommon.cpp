/*
 * Gives the league screens null-tolerant routes to the game's shared managers, and builds text,
 * amount, top-bar and analytics helpers on them. The accessors walk down from the ZUVManager
 * singleton, look it up afresh on each call and return null where a link is missing. The helpers
 * then fall back to plainer text or do nothing, so the screens need no checks of their own for a
 * missing manager.
 */
#include "Code/Lobby/League/LeagueCommon.h"

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/ConfigAppData.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/CurrencySymbols.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"

namespace VEDErire::League {

LocalizationManager* Localization() {
    ZUVManager* manager = ZUVManager::Instance();
    return manager ? manager->GetLocalizationManager() : nullptr;
}

DataManager* Data() {
    ZUVManager* manager = ZUVManager::Instance();
    return manager ? manager->GetDataManager() : nullptr;
}

AppTextStyles* TextStyles() {
    ZUVManager* manager = ZUVManager::Instance();
    UIManager* ui = manager ? manager->GetUIManager() : nullptr;
    return ui ? ui->AppTextStyles() : nullptr;
}

std::string Localized(const std::string& key, bool upper) {
    LocalizationManager* localization = Localization();
    // Without a manager the key comes back exactly as given, so upper has no effect then.
    return localization ? localization->GetLocalizedText(key, upper) : key;
}

std::string LocalizedFormat(const std::string& key, const std::string& value, bool upper) {
    // Upper case is asked for before the value goes in, so the value keeps its own case.
    return StringUtilities::FormatPlaceholders(Localized(key, upper), {value});
}

void Write(Engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

void Show(Engine::GameObject* go, bool show) {
    if (go) go->SetActive(show);
}

void StyledAmount(Engine::Text* label, float amount, const std::string& currency, bool isPrize, bool kmb,
                  bool decimals) {
    if (!label) return;
    // The plain fallback ignores isPrize, kmb and decimals and cuts off the fraction: 12.9 becomes
    // the currency's emoji followed by 12.
    if (AppTextStyles* styles = TextStyles())
        styles->FormatAndStylingTextPlay(label, amount, currency, false, isPrize, kmb, decimals);
    else
        label->SetText(AppTextStyles::GetEmojiByCurrency(currency, false) +
                       std::to_string(static_cast<int>(amount)));
}

std::string SymbolOf(const std::string& iso) {
    LocalizationManager* localization = Localization();
    if (localization && localization->currencySymbols)
        return localization->currencySymbols->GetSymbol(iso, true);
    // Without a symbol table only the dollar code is turned into a symbol; another code, such as
    // EUR, is returned unchanged.
    return iso == ConfigAppData::ISO_DOLLAR ? std::string("$") : iso;
}

std::string PlatformSymbol() {
    DataManager* data = Data();
    const ConfigAppData* config = data ? data->AppConfig() : nullptr;
    return SymbolOf(config ? config->platformCurrency : std::string(ConfigAppData::ISO_DOLLAR));
}

void ShowTopBar(bool show) {
    ZUVManager* manager = ZUVManager::Instance();
    UIManager* ui = manager ? manager->GetUIManager() : nullptr;
    LayoutManager* layout = ui ? ui->layoutManager() : nullptr;
    if (!layout) return;
    LayoutBackground* background = layout->GetLayoutBackground();
    // White stands in when the layout has no background to take the default colour from.
    layout->ActiveTopBar(show, background ? background->defaultTopColor : Engine::Color::White());
}

void SendEngagement(const std::string& event, const std::string& key, const std::string& value) {
    ZUVManager* manager = ZUVManager::Instance();
    if (AnalyticsConnector* analytics = manager ? manager->analytics() : nullptr)
        analytics->SendEngagementEventWithProperty(event, key, value, false, false);
}

}  // namespace VEDErire::League
