/*
 * Drives a purchase popup from the SeasonPassData handed to Populate, which wires the buttons and
 * writes the benefit lines and both prices. The buy button runs DecideWhereToGo, which picks one
 * of two paths. When the balance covers the price, a confirm popup leads to OnNotificationClick,
 * which saves the coins bar's balance, sends the request and hands the answer to
 * AfterBalancePurchase. Otherwise BuySeassonPass stores the pass's payment and opens the wallet
 * popup with it. Managers are looked up through AppAccess at each use and tested for null, so a
 * missing one skips its step.
 */
#include "Code/Offers/SeasonPackPopup.h"

#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/OutsideLocationChooser.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Code/Wallet/LayoutWalletHelpers.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// Null when the UI manager, its layout or the bar is missing, so callers test the result.
CoinsBar* Bar() {
    UIManager* ui = AppAccess::Ui();
    LayoutManager* layout = ui ? ui->layoutManager() : nullptr;
    return layout ? layout->GetCoinsBar() : nullptr;
}

// The coins fly from the balance saved before the purchase; every popup closes.
void AnimateAndClose() {
    // The two steps are independent: without a coins bar the popups still close, and without a
    // popup manager the coins still fly.
    if (CoinsBar* bar = Bar()) bar->AnimateBalance(true, true, {});
    if (PopsManager* pops = AppAccess::Popups()) pops->ForceClose(false);
}

// The data layer reports a failure itself; the popups step back.
void AfterBalancePurchase(bool result) {
    // A free function, because the purchase answer can arrive after the popup object is gone; it
    // touches no member.
    PopsManager* pops = AppAccess::Popups();
    if (!pops) return;
    if (!result) {
        pops->GoBack();
        return;
    }
    // Nothing closes here on success. AnimateAndClose runs from the accept button, and as a plain
    // function pointer it keeps no link to the popup.
    pops->ShowConfirmPopup("#SEASON_PASS_TITLE", "#SEASON_PASS_BUY_SUCCESS", &AnimateAndClose, {}, "#ACCEPT",
                           false, false, {}, "");
}

}  // namespace

std::string SeasonPackPopup::MonthlyPrice(float amount, const std::string& month) {
    // The size tag opens after the amount and is not closed, so the slash and the month shrink
    // while the price keeps its full size.
    return "$" + WalletTab::DefaultNumber(amount) + "<size=75%>/" + month;
}

bool SeasonPackPopup::PaysFromBalance(bool depositDone, float real, float bonus, float offerPrice) {
    // An exact match is enough: with real 20, bonus 6 and a price of 14, 20 - 6 = 14 passes; with
    // bonus 7 the 13 left does not. Without a deposit the amounts are not looked at.
    return depositDone && real - bonus >= offerPrice;
}

void SeasonPackPopup::Populate(const std::vector<std::any>& args) {
    if (Engine::Button* buy = _buySeassonPass.Get()) {
        // Cleared first so that a second Populate does not leave two handlers and start the
        // purchase twice on one click.
        buy->onClick.Clear();
        buy->onClick.Add(this, &SeasonPackPopup::DecideWhereToGo);
    }
    if (Engine::Button* close = _closeButton.Get()) {
        close->onClick.Clear();
        close->onClick.Add(this, &SeasonPackPopup::GoBack);
    }
    // The pointer form of any_cast gives null for another type instead of throwing. With no
    // argument or a foreign one, the pass from an earlier call stays and is shown again.
    if (!args.empty())
        if (const auto* data = std::any_cast<SeasonPassData>(&args.front())) _seasonPassData = *data;
    if (_seasonPassData) SetOffersTexts(*_seasonPassData);
}

void SeasonPackPopup::SetOffersTexts(const SeasonPassData& data) {
    if (Engine::Transform* panel = _offersPanel.Get()) {
        // Lines from an earlier call go first, or the benefits would pile up. Counting down keeps
        // the remaining indices valid even if a child leaves the list as soon as it is destroyed.
        for (int i = panel->childCount() - 1; i >= 0; --i) Engine::Destroy(panel->GetChild(i)->gameObject());
        LocalizationManager* localization = WalletTab::Localization();
        for (const LocalizedBenefits& benefit : data.seasonPassBenefits.benefits) {
            Engine::GameObject* line = _lineOfferText ? Engine::Instantiate(_lineOfferText, panel) : nullptr;
            Engine::Text* text = line ? line->GetComponentInChildren<Engine::Text>(true) : nullptr;
            if (text && localization)
                text->SetText(localization->OutsideChooser().Get(benefit.localizedBenefit));
        }
    }
    const std::string month = WalletTab::Localized("#MONTH");
    // Mind the names: _realOfferText takes the regular price and _realPrizeText the offer price.
    WalletTab::Write(_realOfferText.Get(), MonthlyPrice(data.price, month));
    WalletTab::Write(_realPrizeText.Get(), MonthlyPrice(data.offerPrice, month));
}

void SeasonPackPopup::DecideWhereToGo() {
    DataManager* data = AppAccess::Data();
    if (!data || !_seasonPassData) return;
    const PlayerBalance* balance = data->GetBalance();
    // The null test must stay first, since the arguments after it read through the balance
    // pointer.
    const bool fromBalance = balance && PaysFromBalance(data->GetPlayerData().depositDone, balance->real,
                                                        balance->bonus, _seasonPassData->offerPrice);
    PopsManager* pops = AppAccess::Popups();
    // The balance path needs the confirm popup, so without a popup manager it is not taken either;
    // BuySeassonPass then only records the payment, as GoToWallet has nothing to open.
    if (!fromBalance || !pops) {
        BuySeassonPass();
        return;
    }
    // The callback holds a Ref rather than a bare pointer and tests it on click, because the
    // confirm popup may outlast this one.
    pops->ShowConfirmPopup(
        "#SEASON_PASS_TITLE", "#SEASON_PASS_MONEY",
        [self = Engine::Ref<SeasonPackPopup>(this)] {
            if (SeasonPackPopup* popup = self.Get()) popup->OnNotificationClick();
        },
        [] {}, "#BUY", true, false, {}, "#CANCEL");
}

void SeasonPackPopup::BuySeassonPass() {
    // Stored before GoToWallet, which passes on whatever _payment holds at that moment.
    if (_seasonPassData) _payment = _seasonPassData->GetSeasonPayment();
    GoToWallet();
}

void SeasonPackPopup::OnNotificationClick() {
    if (PopsManager* pops = AppAccess::Popups()) pops->ForceClose(false);
    // Has to precede the request: the saved amount is where AnimateAndClose's coin animation
    // starts, and the purchase changes the balance.
    if (CoinsBar* bar = Bar()) bar->SaveLastBalanceForAnimation();
    DataManager* data = AppAccess::Data();
    // At this point the popups are already closed; without the data manager no request is sent.
    if (!data) return;
    // The popup may be gone by the time the answer comes: then the answer is handled without it.
    data->ManageSeasonPass("BUY_REAL", [self = Engine::Ref<SeasonPackPopup>(this)](
                                           bool result, const std::optional<FullLocalizedError>& error) {
        // Both branches end in AfterBalancePurchase, so the player sees the same outcome whether
        // or not the popup still exists.
        if (SeasonPackPopup* popup = self.Get())
            popup->OnGetMoneyFromRealBalance(result, error);
        else
            AfterBalancePurchase(result);
    });
}

void SeasonPackPopup::OnGetMoneyFromRealBalance(bool result, const std::optional<FullLocalizedError>&) {
    AfterBalancePurchase(result);
}

void SeasonPackPopup::ShowConfirm() {
    PopsManager* pops = AppAccess::Popups();
    if (!pops) return;
    pops->ShowConfirmPopup("#SEASON_PASS_TITLE", "#SEASON_PASS_BUY_SUCCESS", &AnimateAndClose, {}, "#ACCEPT",
                           false, false, {}, "");
}

void SeasonPackPopup::OnBalanceUpdatedAnimation() {
    AnimateAndClose();
}

void SeasonPackPopup::GoToWallet() {
    // The std::any holds its own copy of the payment, so the wallet does not depend on this popup
    // staying alive.
    if (PopsManager* pops = AppAccess::Popups()) pops->ShowWalletPopUp({std::any(_payment)}, {});
}

void SeasonPackPopup::GoBack() {
    if (PopsManager* pops = AppAccess::Popups()) pops->GoBack();
}

// Builds the layout and fills the popup's references. The buttons do nothing until Populate adds
// their handlers, and the "$0/MONTH" texts stand until SetOffersTexts replaces them.
Engine::Template SeasonPackPopup::MakeTemplate() {
    return Engine::Template(
        "SeasonPackPopup",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            Stretch(&root);
            auto* popup = root.AddComponent<SeasonPackPopup>();
            const Engine::Color light{1, 1, 1, 1};
            Engine::GameObject* panel =
                TintedBox("Panel", root.transform(), {900, 1100}, {0, 0}, {0.14f, 0.3f, 0.45f, 1});
            Engine::Transform* t = panel->transform();
            FitLabel("Title", t, {800, 80}, {0, 470}, 48, "SEASON PASS", {0.98f, 0.78f, 0.22f, 1});
            Engine::GameObject* lines = Element("Benefits", t, {800, 500}, {0, 120});
            // Keep this element for benefit lines only: SetOffersTexts destroys every child it
            // finds here.
            popup->_offersPanel = lines->transform();
            // A nested template, not a visible line; SetOffersTexts makes one instance per benefit
            // and looks for the Text among the instance's children.
            popup->_lineOfferText = Engine::Template(
                "BenefitLine",
                [](Engine::GameObject& line) {
                    if (Engine::RectTransform* rect = RectOf(&line)) rect->SetSizeDelta({800, 60});
                    Engine::Text* text = FitLabel("Text", line.transform(), {780, 60}, {}, 30, "BENEFIT");
                    (void)text;
                },
                true);
            popup->_realOfferText =
                FitLabel("RegularPrice", t, {400, 60}, {-200, -220}, 36, "$0/MONTH", light);
            popup->_realPrizeText = FitLabel("OfferPrice", t, {400, 80}, {200, -220}, 48, "$0/MONTH", light);
            popup->_buySeassonPass =
                LabelledButton("Buy", t, {420, 110}, {0, -380}, {0.18f, 0.62f, 0.34f, 1}, "BUY", 44, light);
            popup->_closeButton =
                LabelledButton("Close", t, {90, 90}, {390, 490}, {0.45f, 0.47f, 0.52f, 1}, "X", 40, light);
        },
        true);
}

}  // namespace VEDErire
