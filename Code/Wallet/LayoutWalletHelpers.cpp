/*
 * Gives wallet code null-tolerant access to managers and widgets. Managers are looked up anew
 * through AppAccess on each use, so no pointer is kept here between calls. Without its manager, a
 * text falls back to its input, while an event or dialogue is dropped.
 */
#include "Code/Wallet/LayoutWalletHelpers.h"

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/CurrencySymbols.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"

namespace VEDErire::WalletTab {

LocalizationManager* Localization() {
    ZUVManager* app = AppAccess::App();
    return app ? app->GetLocalizationManager() : nullptr;
}

AnalyticsConnector* Analytics() {
    return AppAccess::Analytics();
}

std::string Localized(const std::string& key, bool upper) {
    LocalizationManager* localization = Localization();
    return localization ? localization->GetLocalizedText(key, upper) : key;
}

void Write(Engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

void Show(Engine::GameObject* go, bool show) {
    if (go) go->SetActive(show);
}

bool IsNoPayments() {
    return AppAccess::IsNoPaymentsBuild();
}

std::string Symbol(const std::string& iso) {
    LocalizationManager* localization = Localization();
    // The manager can exist without its symbol table, so both are tested before the lookup.
    if (localization && localization->currencySymbols)
        return localization->currencySymbols->GetSymbol(iso, false);
    return iso;
}

void SendEvent(const std::string& name, AnalyticsProperties properties) {
    if (AnalyticsConnector* analytics = Analytics())
        analytics->SendEngagementCustomNameWithPropertiesEvent(name, std::move(properties), false, false);
}

void AskToRegister(std::function<void()> onBack) {
    PopsManager* pops = AppAccess::Popups();
    // Without the popups manager nothing is shown and onBack is not run either, so callers can't
    // count on it.
    if (!pops) return;
    pops->ShowConfirmPopup(
        "#WARNING", "#ONLY_REGISTERED",
        [] {
            // Hiding comes first, so that the registration view opened next isn't hidden with the
            // rest. Both managers are fetched when the button is pressed.
            if (UIManager* ui = AppAccess::Ui()) ui->HideAllUI();
            if (ViewsManager* views = AppAccess::Views()) views->OpenRegister(nullptr);
        },
        std::move(onBack), "#REGISTER", true, false, {}, "");
}

}  // namespace VEDErire::WalletTab
