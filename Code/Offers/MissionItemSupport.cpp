/*
 * Helpers shared by the reward screens for localized texts, reward labels, the balance bar,
 * analytics and alerts. They look up managers through AppAccess on each call and keep nothing
 * between calls, so a missing manager turns a call into a fallback or a no-op. The one flow over
 * time is ReloadBalanceThenFly, which subscribes to the balance event, requests a reload and runs
 * the caller's callbacks as the reply and the animation come in.
 */
#include "Code/Offers/MissionItemSupport.h"

#include <memory>
#include <utility>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Engine/UI/Text.h"

namespace VEDErire::MissionRewards {

std::string Localized(const std::string& key, bool upper) {
    ZUVManager* app = AppAccess::App();
    LocalizationManager* texts = app ? app->GetLocalizationManager() : nullptr;
    // Without a localization manager the key itself is returned, and `upper` has no effect on it.
    return texts ? texts->GetLocalizedText(key, upper) : key;
}

std::string InLanguage(const std::vector<Localization>& texts) {
    return AppAccess::InLanguage(texts);
}

CoinsBar* Bar() {
    UIManager* ui = AppAccess::Ui();
    LayoutManager* layout = ui ? ui->layoutManager() : nullptr;
    return layout ? layout->GetCoinsBar() : nullptr;
}

AppTextStyles* TextStyles() {
    UIManager* ui = AppAccess::Ui();
    return ui ? ui->AppTextStyles() : nullptr;
}

void WriteReward(Engine::Text* label, float amount, const std::string& currencyId) {
    if (!label) return;
    // Without the styles the label still gets a plain text: the cast drops the fraction, so
    // 1500.75 of currency "X" reads "1500 X".
    if (AppTextStyles* styles = TextStyles())
        styles->FormatAndStylingTextPlay(label, amount, currencyId, false, false, true, false);
    else
        label->SetText(std::to_string(static_cast<long long>(amount)) + " " + currencyId);
}

void SaveBalance() {
    if (CoinsBar* bar = Bar()) bar->SaveLastBalanceForAnimation();
}

void ReloadBalanceThenFly(std::function<void()> landed, std::function<void()> arrived) {
    // The id exists only after Add returns, yet the handler needs it to remove itself; both share
    // this heap slot, which is filled in between.
    auto handler = std::make_shared<Engine::Event<>::Id>();
    // Both monies can fly: what follows the landing runs once.
    auto then = std::make_shared<std::function<void()>>(std::move(landed));
    // The first call empties the shared slot before running it, so a second call from the other
    // money finds null and does nothing. An empty `landed` is skipped the same way.
    std::function<void()> once = [then] {
        if (std::function<void()> run = std::exchange(*then, nullptr)) run();
    };
    *handler = EventsManager::OnBalanceLoaded.Add([handler, once, arrived] {
        // Removed first, so that later balance loads, which other screens may cause, don't replay
        // this claim's animation.
        EventsManager::OnBalanceLoaded.Remove(*handler);
        if (arrived) arrived();
        if (CoinsBar* bar = Bar()) {
            bar->AnimateBalance(true, true, once);
        } else {
            // With no bar there is nothing to animate, but the caller's follow-up must still run.
            once();
        }
    });
    DataManager* data = AppAccess::Data();
    ServerDataManager* server = data ? data->ServerManager() : nullptr;
    // Requested only after the handler is subscribed, so that even an immediate reply would find
    // it.
    if (ServerPlayerCalls* calls = server ? server->playerCalls() : nullptr) calls->UpdateBalance(true);
}

void SendEvent(const std::string& eventName, const std::string& property) {
    ZUVManager* app = AppAccess::App();
    if (AnalyticsConnector* analytics = app ? app->analytics() : nullptr)
        analytics->SendEngagementEventWithProperty(eventName, property, "true", false, false);
}

void Alert(const std::string& title, const std::string& description) {
    if (PopsManager* pops = AppAccess::Popups()) pops->ShowAlertPopup(title, description, "#ACCEPT", false);
}

}  // namespace VEDErire::MissionRewards
