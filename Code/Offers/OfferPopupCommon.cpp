/*
 * Small steps that the offer popups share: texts, the coins bar, moving on to the next offer,
 * reading an end date, opening the store page and reporting events. They hold no state; managers
 * are looked up through ZUVManager or handed in by the popup, and a missing one makes the step do
 * nothing or fall back. Bad server data, such as an unreadable date or a store address that isn't
 * https, is logged and skipped.
 */
#include "Code/Offers/OfferPopupCommon.h"

#include <algorithm>
#include <cctype>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/ConfigAppData.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvApiGames.h"
#include "Code/Offers/OffersVisualization.h"
#include "Code/UI/Animations/ShowPopUpAnimation.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Utilities/ExternalLinkOpener.h"
#include "Code/UI/Widgets/CoinsBar.h"

namespace VEDErire::OfferPopupCommon {

// Works byte by byte on its own copy of the text. The lambda takes an unsigned char because
// std::toupper is undefined for the negative values a plain char can hold.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Unlike MissionRewards::Localized, uppercasing is done here, after the lookup, so it also applies
// to the key when that is the fallback: "#later" becomes "#LATER".
std::string Localized(LocalizationManager* localization, const std::string& key, bool upper) {
    std::string text = localization ? localization->GetLocalizedText(key) : key;
    return upper ? Upper(std::move(text)) : text;
}

CoinsBar* Bar() {
    ZUVManager* app = ZUVManager::Instance();
    UIManager* ui = app ? app->GetUIManager() : nullptr;
    LayoutManager* layout = ui ? ui->layoutManager() : nullptr;
    return layout ? layout->GetCoinsBar() : nullptr;
}

void NextOffer(DataManager* data, const std::string& type) {
    // Marked as viewed before the check below, so that the check already runs with this offer
    // recorded.
    if (data) data->SetOfferViewed(type);
    ZUVManager* app = ZUVManager::Instance();
    if (OffersVisualization* offers = app ? app->GetOffersVisualization() : nullptr)
        offers->CheckShowOffers(false);
}

// An empty result tells the popup to go without a countdown; a parsed end is returned in the
// device's local time.
std::optional<Engine::DateTime> LocalEnd(const std::string& end) {
    std::optional<Engine::DateTime> parsed = Engine::DateTime::ParseRoundTrip(end);
    if (!parsed) {
        Log::Show("Offer popup: the offer's end is no date; no countdown", Log::LogType::WARNING);
        return std::nullopt;
    }
    return parsed->ToLocalTime();
}

void OpenFullVersion(DataManager* data) {
    const ConfigAppData* config = data ? data->AppConfig() : nullptr;
    if (!config) return;
    const std::string& url = config->fullVersionStoreUrl;
    // Store pages open over https only.
    if (url.rfind("https://", 0) != 0) {
        Log::Show("Offer popup: the full version's store address is not https; not opened",
                  Log::LogType::WARNING);
        return;
    }
    ExternalLinkOpener::Open(url);
}

void SendPersonalOfferEvent(const std::string& pressed) {
    ZUVManager* app = ZUVManager::Instance();
    if (AnalyticsConnector* analytics = app ? app->analytics() : nullptr)
        analytics->SendEngagementEventWithProperty("Personal_Offer", "Pressed", pressed, false, false);
}

// Goes through ZuvApi, not the analytics connector that SendPersonalOfferEvent uses, and its last
// flag is true where that one passes false.
void SendPopupOfferEvent(const std::string& shown) {
    ZUVManager* app = ZUVManager::Instance();
    if (ZuvApiGames* api = app ? app->ZuvApi() : nullptr)
        api->SendEngagementEvent("Popup_Offer", "Show popup", shown, false, true);
}

void PlayHideAnimation(ShowPopUpAnimation* animation) {
    // Popups without a hide animation may pass null.
    if (animation) animation->Hide();
}

}  // namespace VEDErire::OfferPopupCommon
