/*
 * Keeps the real and practice balance labels in step with the data layer. One listener on the
 * balance-loaded event is held by its id: Init adds it, UnSuscribe and OnDestroy drop it. Init and
 * every event end in the same refresh, which reads the balance afresh instead of receiving it with
 * the event.
 */
#include "Code/Lobby/Profile/MiniUserDataPanelView.h"

#include <cmath>

#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Localization/CurrencySymbols.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void MiniUserDataPanelView::Init() {
    LayoutItem::Init();
    // A repeated Init replaces the earlier listener, so one event still causes one refresh.
    if (m_balanceId) EventsManager::OnBalanceLoaded.Remove(m_balanceId);
    m_balanceId = EventsManager::OnBalanceLoaded.Add([this] { OnUpdatedBalance(); });
    OnUpdatedBalance();
}

void MiniUserDataPanelView::UnSuscribe() {
    LayoutItem::UnSuscribe();
    if (m_balanceId) EventsManager::OnBalanceLoaded.Remove(m_balanceId);
    m_balanceId = 0;
}

void MiniUserDataPanelView::OnDestroy() {
    if (m_balanceId) EventsManager::OnBalanceLoaded.Remove(m_balanceId);
    m_balanceId = 0;
    LayoutItem::OnDestroy();
}

std::string MiniUserDataPanelView::RealText(float amount, const std::string& currency) {
    // 12 has no fraction and is formatted with "n0"; 12.5 is formatted with "n2".
    const bool whole = std::floor(amount) == amount;
    std::string text = Converters::NumberLocalized(amount, whole ? "n0" : "n2", Converters::GetCultureInfo());
    ZUVManager* app = AppAccess::App();
    LocalizationManager* texts = app ? app->GetLocalizationManager() : nullptr;
    if (texts && texts->currencySymbols) text += texts->currencySymbols->GetSymbol(currency, false);
    return text;
}

void MiniUserDataPanelView::OnUpdatedBalance() {
    DataManager* data = AppAccess::Data();
    const PlayerBalance* balance = data ? data->GetBalance() : nullptr;
    // With no balance loaded yet, both labels keep the text they have.
    if (!balance) return;
    if (Engine::Text* fake = fakeTextField.Get())
        fake->SetText(Converters::ConvertToKMB(static_cast<double>(balance->fake), false) + " @");
    if (Engine::Text* real = realTextField.Get()) real->SetText(RealText(balance->real, balance->currency));
}

}  // namespace VEDErire
