/*
 * Shows the player's season pass in the wallet, either as on sale or as held, and opens the season
 * pack popup with its data. SetUpPanelSection wires the buttons, subscribes to the balance and
 * logout events and takes the first pass from its argument. After that, each loaded balance runs
 * UpdatePanel, which rereads the pass from the data manager, and both routes end in ShowState.
 * Logout stops the refreshes, and OnDestroy drops both subscriptions.
 */
#include "Code/Offers/SeasonPassPanel.h"

#include <any>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/Tooltip.h"
#include "Code/Wallet/LayoutWalletHelpers.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

// The argument is ignored: the answer comes from the data manager's current wallet data, where an
// empty type means there is no pass to show.
bool SeasonPassPanel::CheckSectionExistence(const WalletData&) {
    DataManager* data = AppAccess::Data();
    return data && !data->GetWalletData().seasonPass.type.empty();
}

void SeasonPassPanel::SetUpPanelSection(const WalletData& walletData) {
    if (Engine::Button* button = _button.Get()) {
        // Removing before adding lets the setup run again without doubling the handler. Only this
        // panel's own handler is taken off here, while the info button below loses all of its
        // listeners.
        button->onClick.Remove(this, &SeasonPassPanel::OpenSeassonPopUp);
        button->onClick.Add(this, &SeasonPassPanel::OpenSeassonPopUp);
    }
    if (Engine::Button* info = _infoButton.Get()) {
        info->onClick.Clear();
        info->onClick.Add(this, &SeasonPassPanel::ShowTooltip);
    }
    if (Tooltip* tooltip = _tooltip.Get()) tooltip->SetMessage(WalletTab::Localized("#SEASON_PASS_ACTIVE"));
    // Same remove-then-add pattern as for the button. On the first setup there is nothing to
    // remove, so Remove has to accept a handler that was not added.
    EventsManager::OnBalanceLoaded.Remove(this, &SeasonPassPanel::UpdatePanel);
    EventsManager::OnBalanceLoaded.Add(this, &SeasonPassPanel::UpdatePanel);
    EventsManager::OnUserLoggedOut.Remove(this, &SeasonPassPanel::QuitEventsSubscription);
    EventsManager::OnUserLoggedOut.Add(this, &SeasonPassPanel::QuitEventsSubscription);
    _seasonPassData = walletData.seasonPass;
    ShowState(*_seasonPassData);
}

void SeasonPassPanel::ShowState(const SeasonPassData& pass) {
    // The two objects get opposite values, so one shows at a time: an active pass hides the sale
    // view and shows the held one.
    WalletTab::Show(_fullSeassonPass.Get(), !pass.active);
    WalletTab::Show(_redeemedSeasonPass.Get(), pass.active);
}

void SeasonPassPanel::ShowTooltip() {
    if (Tooltip* tooltip = _tooltip.Get()) tooltip->Show();
}

void SeasonPassPanel::UpdatePanel() {
    DataManager* data = AppAccess::Data();
    // If either view is gone, the stored pass is left as it was, and OpenSeassonPopUp goes on
    // using it.
    if (!data || !_fullSeassonPass.Get() || !_redeemedSeasonPass.Get()) return;
    _seasonPassData = data->GetWalletData().seasonPass;
    ShowState(*_seasonPassData);
}

// Runs on logout, so later balance loads no longer touch the panel. The logout handler itself
// stays until OnDestroy, and another SetUpPanelSection subscribes to balance loads again.
void SeasonPassPanel::QuitEventsSubscription() {
    EventsManager::OnBalanceLoaded.Remove(this, &SeasonPassPanel::UpdatePanel);
}

void SeasonPassPanel::OpenSeassonPopUp() {
    PopsManager* pops = AppAccess::Popups();
    if (!_seasonPassData || !pops) return;
    // Opening comes first because Populate names no popup and so relies on the right one being
    // open.
    pops->OpenPopup(PopupTypes::SEASON_PACK, true, true);
    // The any must hold a SeasonPassData, hence the dereference: SeasonPackPopup::Populate casts
    // to exactly that type and would ignore an optional.
    pops->Populate({std::any(*_seasonPassData)});
}

void SeasonPassPanel::CleanBeforeErasing() {
    // Destroys the whole object, not just this component; unsubscribing is left to OnDestroy.
    Engine::Destroy(gameObject());
}

void SeasonPassPanel::OnDestroy() {
    // The events are static and outlive the panel, so a handler left behind would be called on a
    // destroyed object. After a logout this one is already gone and the call changes nothing.
    EventsManager::OnBalanceLoaded.Remove(this, &SeasonPassPanel::UpdatePanel);
    EventsManager::OnUserLoggedOut.Remove(this, &SeasonPassPanel::QuitEventsSubscription);
}

Engine::Template SeasonPassPanel::PlaceholderTemplate() {
    return Engine::Template(
        "SeasonPassPanel",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            constexpr float H = 300;
            if (Engine::RectTransform* rect = RectOf(&root)) {
                // Anchors and pivot all sit at the top centre, so the panel keeps its 1000 by 300
                // size and hangs down from the parent's top edge.
                rect->SetAnchors({0.5f, 1}, {0.5f, 1});
                rect->SetPivot({0.5f, 1});
                rect->SetSizeDelta({1000, H});
            }
            root.AddComponent<Engine::Image>()->SetColor({0.14f, 0.36f, 0.5f, 1});
            auto* panel = root.AddComponent<SeasonPassPanel>();
            Engine::Transform* t = root.transform();
            const Engine::Color light{1, 1, 1, 1};
            const Engine::Color gold{0.98f, 0.78f, 0.22f, 1};
            FitLabel("Title", t, {700, 60}, {-100, 100}, 40, "SEASON PASS", gold);
            // The sale and held views cover the same area with their labels in the same spot,
            // which works because ShowState shows just one of them.
            Engine::GameObject* sale = Element("OnSale", t, {1000, H});
            FitLabel("Label", sale->transform(), {700, 60}, {-100, 20}, 34, "MONTHLY PASS ON SALE", light);
            panel->_fullSeassonPass = sale;
            Engine::GameObject* held = Element("Held", t, {1000, H});
            FitLabel("Label", held->transform(), {700, 60}, {-100, 20}, 34, "PASS ACTIVE", light);
            // Starts hidden, so before the first ShowState the panel reads as on sale, not as both
            // at once.
            held->SetActive(false);
            panel->_redeemedSeasonPass = held;
            panel->_button = LabelledButton("Open", t, {360, 90}, {-100, -90}, {0.18f, 0.62f, 0.34f, 1},
                                            "SEE PASS", 34, light);
            panel->_infoButton =
                LabelledButton("Info", t, {90, 90}, {420, 100}, {0.3f, 0.5f, 0.7f, 1}, "i", 40, light);
            Engine::GameObject* tipHolder = Element("Tooltip", t, {1000, H});
            auto* tooltip = tipHolder->AddComponent<Tooltip>();
            Engine::GameObject* bubble = TintedBox("Bubble", tipHolder->transform(), {600, 200}, {100, 0},
                                                   {0.05f, 0.05f, 0.1f, 0.95f});
            tooltip->_message = FitLabel("Message", bubble->transform(), {560, 120}, {0, 20}, 30, "", light);
            tooltip->_closeButton = LabelledButton("Close", bubble->transform(), {200, 60}, {0, -65},
                                                   {0.4f, 0.4f, 0.45f, 1}, "OK", 28, light);
            tooltip->_popup = bubble;
            tipHolder->SetActive(false);
            panel->_tooltip = tooltip;
        },
        true);
}

}  // namespace VEDErire
