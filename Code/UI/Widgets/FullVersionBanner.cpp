/*
 * Fills the banner's texts and sends a tap on its button to the store page. Each enable runs Init
 * again, which looks up the manager, writes the texts and renews the click listener. Download
 * reports the tap to analytics according to the page type, then opens the address from the app
 * configuration. The listener stays while the banner is disabled and goes when it is destroyed.
 */
#include "Code/UI/Widgets/FullVersionBanner.h"

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/ConfigAppData.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Utilities/ExternalLinkOpener.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void FullVersionBanner::OnEnable() {
    Init();
}

void FullVersionBanner::OnDestroy() {
    ClearListeners();
}

void FullVersionBanner::Init() {
    _zuvManager = ZUVManager::Instance();
    Localize();
    // Without this, every further enable would add another listener and one tap would run Download
    // several times.
    ClearListeners();
    if (Engine::Button* button = _yesButton.Get()) button->onClick.Add(this, &FullVersionBanner::Download);
}

void FullVersionBanner::Localize() {
    ZUVManager* manager = _zuvManager.Get();
    LocalizationManager* texts = manager ? manager->GetLocalizationManager() : nullptr;
    // The header is emptied even when no localization is available; body and button then keep the
    // text they had.
    if (Engine::Text* header = _headerText.Get()) header->SetText("");
    if (!texts) return;
    if (Engine::Text* body = _bodyText.Get()) body->SetText(texts->GetLocalizedText(BODY_KEY));
    if (Engine::Text* yes = _yesText.Get()) yes->SetText(texts->GetLocalizedText(BUTTON_KEY, true));
}

void FullVersionBanner::ClearListeners() {
    if (Engine::Button* button = _yesButton.Get()) button->onClick.Remove(this, &FullVersionBanner::Download);
}

void FullVersionBanner::Download() {
    ZUVManager* manager = _zuvManager.Get();
    // Covers a call before Init as well as a reference that has become empty.
    if (!manager) manager = ZUVManager::Instance();
    if (AnalyticsConnector* analytics = manager ? manager->analytics() : nullptr) {
        // Any other page type sends no event, but the link still opens.
        if (type == ViewTypes::LAYOUT_WALLET)
            analytics->SendEngagementEventWithProperty("MoneyScreen", "FullVersion", "Pressed", false, true);
        else if (type == ViewTypes::LAYOUT_GAMES)
            analytics->SendEngagementEventWithProperty("CastleScreen", "FullVersion", "Pressed", false, true);
    }
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    const ConfigAppData* config = data ? data->AppConfig() : nullptr;
    if (!config) {
        Log::Show("FullVersionBanner: no app configuration with the full version's address",
                  Log::LogType::WARNING);
        return;
    }
    // The address comes from the server: only web pages open.
    ExternalLinkOpener::Open(config->fullVersionStoreUrl);
}

}  // namespace VEDErire
