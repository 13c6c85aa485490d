#pragma once

#include "Code/UI/SideMenus/SideMenuWidgets.h"
#include "Engine/Core/Math.h"

namespace Engine {
class RectTransform;
}

namespace VEDErire {

// The account menu: a registered player's data, balance, withdrawals, password, sign-out and
// deletion; a guest's balance, saving the account and signing in.
class SideMenuAccount : public LobbySideMenu {
public:
    static constexpr const char* ANALYTICS_EVENT = "AccountScreen";

    void Init() override;
    void Localize() override;
    void AddListeners() override;
    void ClearListeners() override;
    void AnimationFinished(bool showing) override;

    // Shows the panel of a guest or of a registered player.
    void Populate();
    void SaveAccount();

    Engine::Ref<Engine::RectTransform> _sideMenuPanel;
    Engine::Ref<Engine::Text> _headerText;
    Engine::Ref<Engine::GameObject> _registeredPanel;
    Engine::Ref<Engine::GameObject> _unregisteredPanel;
    Engine::Vector2 _initialSideMenuSize{};

    Engine::Ref<SideMenuButton> _personalInfoButton;
    Engine::Ref<SideMenuButton> _balanceButton;
    Engine::Ref<SideMenuButton> _withdrawButton;
    Engine::Ref<SideMenuButton> _refundsButton;
    Engine::Ref<SideMenuButton> _changePasswordButton;
    Engine::Ref<SideMenuButton> _closeSessionButton;
    Engine::Ref<SideMenuButton> _deleteAccountButton;
    Engine::Ref<SideMenuButton> _unregisteredBalanceButton;
    Engine::Ref<SideMenuButton> _unregisteredSaveAccountButton;
    Engine::Ref<SideMenuButton> _unregisteredLoginButton;
    Engine::Ref<SideMenuButton> _unregisteredDeleteAccountButton;

private:
    void Pressed(const char* name);
    void OpenBalance();
    void OpenDelete();
    void ConfirmLogOut();
    bool m_sizeKept = false;
};

}  // namespace VEDErire
