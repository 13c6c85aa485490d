/*
 * Shows a guest's or a registered player's panel and ties its entries to popups, views and the
 * sign-out. Init ends in Populate, which picks the panel from the stored refresh token, so the
 * choice is made anew on each Init. The entries that open a view hide the menu first, while
 * personal info, withdrawal, password and deletion open a popup without hiding it here. Handlers
 * hold a Ref to the menu and test the manager pointers, since a press or a popup's answer comes
 * long after the binding.
 */
#include "Code/UI/SideMenus/SideMenuAccount.h"

#include <any>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/SideMenuManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/View.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void SideMenuAccount::Init() {
    LobbySideMenu::Init();
    if (Engine::RectTransform* panel = _sideMenuPanel.Get()) {
        // The size is remembered on the first Init only. Later calls restore it, so changes made
        // to the panel in between do not carry over or add up.
        if (!m_sizeKept) {
            _initialSideMenuSize = panel->sizeDelta();
            m_sizeKept = true;
        }
        panel->SetSizeDelta(_initialSideMenuSize);
    }
    Populate();
}

// Captions of both panels are set whichever one is showing, so Populate can switch panels without
// localizing again.
void SideMenuAccount::Localize() {
    SetCaption(_headerText.Get(), Localized("#ACCOUNT", true));
    SetCaption(_personalInfoButton.Get(), Localized("#PERSONAL_INFO", true));
    SetCaption(_balanceButton.Get(), Localized("#BALANCE", true));
    SetCaption(_withdrawButton.Get(), Localized("#POP_WITHDROW_TITLE_TEXT", true));
    SetCaption(_refundsButton.Get(), Localized("#REFUNDS", true));
    SetCaption(_changePasswordButton.Get(), Localized("#CHANGE_PASSWORD", true));
    SetCaption(_closeSessionButton.Get(), Localized("#POP_ACCOUNT_LATERAL_LOGOUT", true));
    SetCaption(_deleteAccountButton.Get(), Localized("#DELETE_ACCOUNT", true));
    SetCaption(_unregisteredBalanceButton.Get(), Localized("#BALANCE", true));
    SetCaption(_unregisteredSaveAccountButton.Get(),
               Localized("#POP_ACCOUNT_LATERAL_SAVE_ACCOUNT_BUTTON_TEXT", true));
    SetCaption(_unregisteredLoginButton.Get(), Localized("#PROMO_VIEW_LOGIN_BUTTON", true));
    SetCaption(_unregisteredDeleteAccountButton.Get(), Localized("#DELETE_USER", true));
}

void SideMenuAccount::Pressed(const char* name) {
    // Falls back to the shared instance when the menu's own pointer is not set; with neither, the
    // press goes unreported but the caller carries on.
    ZUVManager* app = zUVManager ? zUVManager : ZUVManager::Instance();
    if (AnalyticsConnector* analytics = app ? app->analytics() : nullptr)
        analytics->SendEngagementEventWithProperty(ANALYTICS_EVENT, name, "Pressed", false, false);
}

// Shared by the balance entries of both panels.
void SideMenuAccount::OpenBalance() {
    Pressed("Balance");
    if (sideMenuManager) sideMenuManager->HideView(true);
    if (viewsManager) viewsManager->OpenView(ViewTypes::TRANSACTIONS, true, true);
    // Raised after OpenView has returned, so code that runs inside that call still sees the flag's
    // earlier value.
    if (dataManager) dataManager->ComeFromSideMenu = true;
}

void SideMenuAccount::OpenDelete() {
    Pressed("DeleteAccount");
    if (popupsManager) {
        popupsManager->OpenPopup(PopupTypes::DELETE_ACCOUNT, true, true);
        // Populate names no popup, so it has to follow the OpenPopup it belongs to.
        popupsManager->Populate({});
    }
}

// Nothing is signed out here: the work sits in the confirm action and runs only if the player
// accepts.
void SideMenuAccount::ConfirmLogOut() {
    Pressed("LogOut");
    if (!popupsManager) return;
    Engine::Ref<SideMenuAccount> self(this);
    popupsManager->ShowConfirmPopup(
        "#WARNING", "#CLOSE_SESSION_CONFIRM_DESCRIPTION",
        [self] {
            // The menu may be gone by the time the player confirms. The app's data manager then
            // takes over, so the sign-out does not depend on the menu still existing.
            DataManager* data = self ? self->dataManager : nullptr;
            if (!data)
                if (ZUVManager* app = ZUVManager::Instance()) data = app->GetDataManager();
            if (data) {
                data->LogOut();
                data->GetLocalData()->SetLeagueAccessHasBeenSeen(false, true);
            }
            // Called even when no data manager was found.
            ZuvEvents::ZuvExit();
        },
        {}, "#CLOSE_SESSION", true, false, {}, "#CANCEL");
}

void SideMenuAccount::AddListeners() {
    SideMenu::AddListeners();
    // Each handler copies this Ref. It tests as empty once the menu is gone, and the press then
    // does nothing.
    Engine::Ref<SideMenuAccount> self(this);
    Bind(_personalInfoButton.Get(), [self] {
        if (!self) return;
        self->Pressed("PersonalInfo");
        if (!self->popupsManager) return;
        // The popup is told which layout is active; without a layout manager it gets index 0.
        const int page = self->layoutManager ? self->layoutManager->GetActiveLayoutIndex() : 0;
        self->popupsManager->OpenPopup(PopupTypes::PERSONAL_INFO, true, true);
        self->popupsManager->Populate({false, page});
    });
    Bind(_balanceButton.Get(), [self] {
        if (self) self->OpenBalance();
    });
    Bind(_withdrawButton.Get(), [self] {
        if (!self) return;
        self->Pressed("Withdraw");
        if (!self->popupsManager) return;
        self->popupsManager->OpenPopup(PopupTypes::WITHDRAW, true, true);
        self->popupsManager->Populate({});
    });
    Bind(_refundsButton.Get(), [self] {
        if (!self) return;
        self->Pressed("Refunds");
        if (self->sideMenuManager) self->sideMenuManager->HideView(true);
        if (self->viewsManager) self->viewsManager->OpenView(ViewTypes::REFUNDS, true, true);
        if (self->dataManager) self->dataManager->ComeFromSideMenu = true;
    });
    Bind(_changePasswordButton.Get(), [self] {
        if (!self) return;
        self->Pressed("ChangePassword");
        if (self->popupsManager) self->popupsManager->OpenPopup(PopupTypes::CHANGE_PASSWORD, true, true);
    });
    Bind(_closeSessionButton.Get(), [self] {
        if (self) self->ConfirmLogOut();
    });
    Bind(_deleteAccountButton.Get(), [self] {
        if (self) self->OpenDelete();
    });
    Bind(_unregisteredBalanceButton.Get(), [self] {
        if (self) self->OpenBalance();
    });
    Bind(_unregisteredSaveAccountButton.Get(), [self] {
        if (self) self->SaveAccount();
    });
    Bind(_unregisteredLoginButton.Get(), [self] {
        if (!self) return;
        if (self->sideMenuManager) self->sideMenuManager->HideView(true);
        // The menu and the rest of the UI are hidden before the login view opens, the same order
        // as in SaveAccount.
        if (self->uiManager) self->uiManager->HideAllUI();
        if (ViewsManager* views = self->viewsManager)
            views->OpenLogin(false, false, views->GetView(ViewTypes::LOGIN));
    });
    Bind(_unregisteredDeleteAccountButton.Get(), [self] {
        if (self) self->OpenDelete();
    });
}

void SideMenuAccount::ClearListeners() {
    SideMenu::ClearListeners();
    // This list must match the entries bound in AddListeners. A button added there but not here
    // would keep its handler after the listeners are cleared.
    for (SideMenuButton* entry :
         {_personalInfoButton.Get(), _balanceButton.Get(), _withdrawButton.Get(), _refundsButton.Get(),
          _changePasswordButton.Get(), _closeSessionButton.Get(), _deleteAccountButton.Get(),
          _unregisteredBalanceButton.Get(), _unregisteredSaveAccountButton.Get(),
          _unregisteredLoginButton.Get(), _unregisteredDeleteAccountButton.Get()})
        Unbind(entry);
}

void SideMenuAccount::AnimationFinished(bool showing) {
    SideMenu::AnimationFinished(showing);
    // Acts only when a hiding animation has ended: the main menu then takes this menu's place. The
    // end of a showing animation opens nothing.
    if (!showing && sideMenuManager) sideMenuManager->OpenSideMenu(SideMenuManager::Type::MAIN, false);
}

void SideMenuAccount::Populate() {
    // A missing data manager counts as a guest. A true value therefore also proves that
    // dataManager is set, which the lines after the early return rely on.
    const bool registered = dataManager && dataManager->hasRefreshToken();
    if (Engine::GameObject* panel = _unregisteredPanel.Get()) panel->SetActive(!registered);
    if (Engine::GameObject* panel = _registeredPanel.Get()) panel->SetActive(registered);
    if (!registered) return;
    // A Google or Apple account has no password of ours to change.
    const bool federated = !dataManager->GetLocalData()->GetIdentityProvider().empty();
    // Set in both directions, so the entry comes back when a password account follows a federated
    // one.
    Show(_changePasswordButton.Get(), !federated);
}

void SideMenuAccount::SaveAccount() {
    // A registration still awaiting confirmation gets an alert instead of a second registration;
    // the menu is hidden in both cases.
    if (dataManager && dataManager->hasPendingConfirm()) {
        if (sideMenuManager) sideMenuManager->HideView(true);
        if (popupsManager) popupsManager->ShowAlertPopup("#WARNING", "#POP_ALREADY_SAVED", "#ACCEPT", false);
        return;
    }
    if (sideMenuManager) sideMenuManager->HideView(true);
    if (uiManager) uiManager->HideAllUI();
    if (viewsManager) viewsManager->OpenRegister(nullptr);
    // The register view marks itself as reached from the side menu through this flag.
    if (dataManager) dataManager->ComeFromSideMenu = true;
}

}  // namespace VEDErire
