/*
 * Runs the help menu, where the entries act only after a confirm popup. The two page entries pass
 * through AskToLeaveFor, and the subscription entry sends its request from the popup's accept
 * action, with the result coming back to SeasonPassAnswer. Because popups and replies answer
 * later, handlers that use the menu hold a Ref and test it first. The prompt for guests also
 * depends on m_registerPromptPending, which a lost connection clears.
 */
#include "Code/UI/SideMenus/SideMenuHelp.h"

#include <cmath>

#include "Code/Core/DataManager.h"
#include "Code/Core/WalletRecords.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/SideMenuManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Utilities/ExternalLinkOpener.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void SideMenuHelp::Init() {
    LobbySideMenu::Init();
    const SeasonPassData* pass = dataManager ? &dataManager->GetWalletData().seasonPass : nullptr;
    // Tests only whether the pass is active, not whether it was canceled; CancelSubscription
    // handles a pass that is both.
    Show(_cancelSubscriptionButton.Get(), pass && pass->active);
}

void SideMenuHelp::Localize() {
    SetCaption(_titleText.Get(), Localized("#HELP", true));
    SetCaption(_faqButton.Get(), Localized("#POP_HELP_CENTER_FAQ_BUTTON_TEXT", false));
    SetCaption(_legalNoteButton.Get(), Localized("#LEGAL", false));
    SetCaption(_cancelSubscriptionButton.Get(), Localized("#CANCEL_SUBSCRIPTION", true));
}

void SideMenuHelp::AddListeners() {
    SideMenu::AddListeners();
    Engine::Ref<SideMenuHelp> self(this);
    Bind(_faqButton.Get(), [self] {
        // The settings are loaded on each press, so no address is kept in the menu.
        if (self) self->AskToLeaveFor(HelpAddresses::Load().FAQ_URL);
    });
    Bind(_legalNoteButton.Get(), [self] {
        if (self) self->AskToLeaveFor(HelpAddresses::Load().LEGAL_URL);
    });
    Bind(_cancelSubscriptionButton.Get(), [self] {
        if (self) self->CancelSubscription();
    });
}

void SideMenuHelp::ClearListeners() {
    SideMenu::ClearListeners();
    Unbind(_faqButton.Get());
    Unbind(_legalNoteButton.Get());
    Unbind(_cancelSubscriptionButton.Get());
}

void SideMenuHelp::AnimationFinished(bool showing) {
    SideMenu::AnimationFinished(showing);
    if (!showing && sideMenuManager) sideMenuManager->OpenSideMenu(SideMenuManager::Type::MAIN, false);
}

void SideMenuHelp::AskToLeaveFor(std::string url) {
    if (!popupsManager) return;
    // The addresses come from a settings file that an override may replace: only web pages open.
    popupsManager->ShowConfirmPopup(
        "#POP_CONFIRM_LEAVE_APP", "#ASK_WEB_BROWSER", [url] { ExternalLinkOpener::Open(url); }, {}, "#ACCEPT",
        true, false, {}, "#CANCEL");
}

void SideMenuHelp::OpenRegisterPopup() {
    if (!popupsManager) return;
    // Arms the prompt. GoToRegister and a lost connection both disarm it, after which a late
    // accept does nothing.
    m_registerPromptPending = true;
    Engine::Ref<SideMenuHelp> self(this);
    popupsManager->ShowConfirmPopup(
        "#WARNING", "#ONLY_REGISTERED",
        [self] {
            if (self && self->m_registerPromptPending) self->GoToRegister();
        },
        {}, "#REGISTER", true, false, {}, "#CANCEL");
}

void SideMenuHelp::GoToRegister() {
    m_registerPromptPending = false;
    if (sideMenuManager) sideMenuManager->HideView(true);
    if (uiManager) uiManager->HideAllUI();
    if (viewsManager) viewsManager->OpenRegister(nullptr);
}

void SideMenuHelp::OnNetworkConnectionTurnedOff() {
    // Does nothing while another menu is current, so that one is not closed by mistake.
    if (!sideMenuManager || sideMenuManager->Current() != this) return;
    sideMenuManager->HideView(true);
    m_registerPromptPending = false;
    // The entries stay dead until AddListeners runs again.
    ClearListeners();
}

void SideMenuHelp::BackToMain() {
    // The prompt may be answered after another menu has become current; that one is left alone.
    if (sideMenuManager && sideMenuManager->Current() == this) sideMenuManager->HideView(false);
}

void SideMenuHelp::CancelSubscription() {
    if (!popupsManager || !dataManager) return;
    Engine::Ref<SideMenuHelp> self(this);
    // A pass already canceled gets a notice, and no second request is sent.
    if (dataManager->GetWalletData().seasonPass.canceled) {
        popupsManager->ShowConfirmPopup(
            "#CANCELED_SUBSCRIPTION", "#CANCELED_SUBSCRIPTION_CORRECT",
            [self] {
                if (self) self->BackToMain();
            },
            {}, "#ACCEPT", true, false, {}, "#CANCEL");
        return;
    }
    popupsManager->ShowConfirmPopup(
        "#CANCEL_SUBSCRIPTION", "#CANCEL_SUBSCRIPTION_DESCRIPTION",
        [self] {
            if (!self || !self->dataManager) return;
            self->dataManager->ManageSeasonPass(
                "CANCEL", [self](bool success, const std::optional<FullLocalizedError>&) {
                    if (self) self->SeasonPassAnswer(success);
                });
            // The popup closes without waiting for the reply; SeasonPassAnswer reports the result
            // in an alert of its own.
            if (self->popupsManager) self->popupsManager->ForceClose(false);
        },
        {}, "#CANCEL_SUBSCRIPTION", true, false, {}, "#CANCEL");
}

void SideMenuHelp::SeasonPassAnswer(bool success) {
    if (!popupsManager) return;
    if (!success) {
        popupsManager->ShowAlertPopup("#ERROR", "#ERROR_GENERAL", "#ACCEPT", false);
        return;
    }
    // Read when the reply arrives, from the wallet data held at that moment; without a data
    // manager it counts as zero.
    const float daysLeft = dataManager ? dataManager->GetWalletData().seasonPass.daysLeft : 0.0f;
    std::string text = Localized("#ACTIVE_SUBSCRIPTION", false);
    // Fractions of a day are dropped, not rounded: 12.9 becomes "12" and 0.5 becomes "0".
    const std::string days = std::to_string(static_cast<long long>(std::trunc(daysLeft)));
    // Only the first placeholder is filled; a translation without one is shown unchanged.
    if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, days);
    // The day count is already in the text, so finished strings are passed here, not the keys that
    // the other alerts take.
    popupsManager->ShowAlertPopupLocalized(Localized("#CANCEL_SUBSCRIPTION_CORRECT", false), text,
                                           PopsManager::ACCEPT, false);
}

}  // namespace VEDErire
