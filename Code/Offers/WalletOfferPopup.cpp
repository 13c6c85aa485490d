/*
 * Shows the wallet's first offer in a popup, runs its countdown and routes its two buttons. SetUp
 * binds buttons and captions, ShowFirstOffer copies the offer into _payment and starts the
 * countdown from it, and GoToWallet later hands that same copy to the wallet popup. Refusing,
 * going to the deposits and running out of time all end in GoBack, which clears m_isVisible, the
 * flag the countdown's finish callback tests. BuildLooks fills the widget references, and the
 * other methods skip a reference that is empty.
 */
#include "Code/Offers/WalletOfferPopup.h"

#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/UI/Utilities/Chrono.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

using OfferPopupCommon::Localized;

void WalletOfferPopup::SetUp(const std::string& titleKey) {
    PopUp::Init();
    m_isVisible = true;
    if (Engine::Text* text = m_titleText.Get()) text->SetText(Localized(localizationManager, titleKey));
    if (Engine::Text* text = _timeLeft.Get())
        text->SetText(Localized(localizationManager, "#TIME_REMAINING", true));
    ZUVManager* app = ZUVManager::Instance();
    // Settled before the deposit button is bound, since both its handler and its caption depend on
    // it. Without an app or its settings the flag is false and the button leads to the deposits.
    _isNoPaymentsVersion =
        app && app->Settings() && app->Settings()->Value.BuildType == BUILD_TYPE::NoPayments;
    // Replaced, not added: one handler on each button however often the popup opens.
    if (Engine::Button* close = closeButton.Get()) {
        close->onClick.Clear();
        close->onClick.Add(this, &WalletOfferPopup::RefuseReward);
    }
    if (Engine::Button* deposit = m_depositButton.Get()) {
        deposit->onClick.Clear();
        if (_isNoPaymentsVersion)
            deposit->onClick.Add(this, &WalletOfferPopup::OpenFullVersion);
        else
            deposit->onClick.Add(this, &WalletOfferPopup::GoToDeposits);
    }
    if (Engine::Text* text = m_depositButtonText.Get())
        text->SetText(_isNoPaymentsVersion ? Localized(localizationManager, "#DOWNLOAD_FULL_VERSION")
                                           : Localized(localizationManager, "#DEPOSIT_DAILYREWARD", true));
}

// With no data manager or an empty offer list nothing is touched: _payment and the texts keep what
// an earlier offer left there, and the false result is the caller's sole sign of it.
bool WalletOfferPopup::ShowFirstOffer() {
    if (!dataManager || dataManager->GetWalletData().offers.empty()) return false;
    // Copied before SetCountdown, which reads the end from _payment. The copy also keeps
    // GoToWallet on the offer the player saw, even if the wallet's list changes meanwhile.
    _payment = dataManager->GetWalletData().offers.front();
    if (Engine::Text* text = m_realText.Get()) text->SetText(StringUtilities::GetDollarString(_payment.real));
    if (Engine::Text* text = m_bonusText.Get())
        text->SetText(StringUtilities::GetDollarString(_payment.bonus));
    SetCountdown();
    return true;
}

void WalletOfferPopup::SetCountdown() {
    Chrono* chrono = m_countdown_chrono.Get();
    if (!chrono) return;
    // The callback runs after this method has returned, so it holds a Ref and looks the popup up
    // again when the time runs out. A popup already closed fails the m_isVisible test and does not
    // step the popups back a second time.
    Engine::Ref<WalletOfferPopup> self(this);
    // The popup closes itself when the offer runs out.
    chrono->SetActionAfterFinish([self] {
        if (WalletOfferPopup* popup = self.Get(); popup && popup->m_isVisible) popup->GoBack();
    });
    std::optional<Engine::DateTime> end = OfferPopupCommon::LocalEnd(_payment.end);
    // An offer without an end still shows its amounts; the chrono is switched off and its text
    // blanked, so no countdown from an earlier offer stays on view.
    if (!end) {
        chrono->SetEnabled(false);
        chrono->SetTexts("");
        return;
    }
    // Whole days are not shown: hours of the day, minutes and seconds.
    chrono->SetCountDownByEndDateTime(*end, false, false, false);
}

void WalletOfferPopup::RefuseReward() {
    OfferPopupCommon::SendPersonalOfferEvent("RefuseOffer");
    if (Engine::Button* close = closeButton.Get())
        close->onClick.Remove(this, &WalletOfferPopup::RefuseReward);
    GoBack();
}

void WalletOfferPopup::GoToDeposits() {
    OfferPopupCommon::SendPersonalOfferEvent("GoToDeposit");
    // Closing comes first: GoBack steps the popup manager back, and after the wallet popup had
    // opened that step would fall on the wrong popup. _payment is untouched by closing, so
    // GoToWallet can still pass it on.
    ClosePopup();
    GoToWallet();
}

void WalletOfferPopup::ClosePopup() {
    if (CoinsBar* bar = OfferPopupCommon::Bar()) bar->QuitOnTop();
    GoBack();
}

void WalletOfferPopup::GoToWallet() {
    PopsManager* pops = popupsManager ? popupsManager : AppAccess::Popups();
    if (pops) pops->ShowWalletPopUp({std::any(_payment)}, {});
}

void WalletOfferPopup::OpenFullVersion() {
    OfferPopupCommon::OpenFullVersion(dataManager);
}

void WalletOfferPopup::GoBack() {
    if (Engine::Button* close = closeButton.Get()) close->onClick.Clear();
    // Cleared before the manager steps back, so a countdown finishing from here on does nothing.
    m_isVisible = false;
    if (Chrono* chrono = m_countdown_chrono.Get()) chrono->SetEnabled(false);
    if (popupsManager) popupsManager->GoBack();
}

void WalletOfferPopup::OpenPanelDeposit(const std::string&) {
    // Reset first, so that an empty offer list leaves default values here instead of the previous
    // offer.
    _payment = WalletData::Payments{};
    if (dataManager && !dataManager->GetWalletData().offers.empty())
        _payment = dataManager->GetWalletData().offers.front();
    if (Engine::Button* close = closeButton.Get()) {
        close->onClick.Clear();
        close->onClick.Add(this, &WalletOfferPopup::ClosePopup);
    }
    if (Engine::Button* deposit = m_depositButton.Get()) deposit->onClick.Clear();
}

void WalletOfferPopup::PopUpCancel() {
    UIEvents::OnAlertOk.Remove(this, &WalletOfferPopup::OpenWithdrawView);
}

void WalletOfferPopup::OpenWithdrawView() {
    UIEvents::OnAlertOk.Remove(this, &WalletOfferPopup::OpenWithdrawView);
}

void WalletOfferPopup::BuildLooks(Engine::GameObject& root, WalletOfferPopup* popup,
                                  const std::string& title) {
    using namespace WidgetBuild;
    Stretch(&root);
    Engine::GameObject* panel =
        TintedBox("Panel", root.transform(), {900, 1100}, {0, 0}, {0.1f, 0.16f, 0.32f, 1});
    Engine::Transform* t = panel->transform();
    popup->m_titleText = Label("Title", t, {820, 110}, {0, 450});
    popup->m_titleText->SetFontSize(60);
    popup->m_titleText->SetText(title);
    popup->m_descriptionText = Label("Description", t, {820, 120}, {0, 330});
    popup->m_descriptionText->SetFontSize(32);
    // With positions measured between centres, this box spans -390 to -10 and the bonus box 10 to
    // 390, which leaves a gap of 20 between them and 60 to each edge of the 900 wide panel.
    Engine::GameObject* real = TintedBox("RealBox", t, {380, 300}, {-200, 90}, {0.2f, 0.5f, 0.3f, 1});
    popup->m_realImage = real->GetComponent<Engine::Image>();
    Label("RealLabel", real->transform(), {360, 60}, {0, 100})->SetText("CASH");
    popup->m_realText = Label("RealText", real->transform(), {360, 120}, {0, -20});
    popup->m_realText->SetFontSize(72);
    Engine::GameObject* bonus = TintedBox("BonusBox", t, {380, 300}, {200, 90}, {0.5f, 0.35f, 0.1f, 1});
    Label("BonusLabel", bonus->transform(), {360, 60}, {0, 100})->SetText("BONUS CASH");
    popup->m_bonusText = Label("BonusText", bonus->transform(), {360, 120}, {0, -20});
    popup->m_bonusText->SetFontSize(72);
    popup->_timeLeft = Label("TimeLeft", t, {820, 60}, {0, -130});
    popup->_timeLeft->SetFontSize(30);
    Engine::Text* countdown = Label("Countdown", t, {820, 90}, {0, -210});
    countdown->SetFontSize(56);
    // The chrono sits on the countdown label's own object, so the two live and die together.
    popup->m_countdown_chrono = countdown->gameObject()->AddComponent<Chrono>();
    Engine::Text* caption = nullptr;
    // TextButton hands its label back through caption. The deposit label stays unset here because
    // SetUp picks its words by build variant.
    popup->m_depositButton = TextButton("DepositButton", t, {480, 130}, {0, -400}, &caption);
    popup->m_depositButtonText = caption;
    caption = nullptr;
    popup->closeButton = TextButton("CloseButton", t, {100, 100}, {390, 490}, &caption);
    caption->SetText("X");
}

}  // namespace VEDErire
