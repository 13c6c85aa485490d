#pragma once

#include <optional>

#include "Code/Lobby/ProTipsData.h"
#include "Code/UI/SideMenus/SideMenuWidgets.h"

namespace VEDErire {

// The menu the top bar opens: profile, store, support and the way out to the other games, and
// the entries that slide it out and open a sub-menu (account, help, settings, become a pro).
class SideMenuMain : public LobbySideMenu {
public:
    void Init() override;
    void Hidden(SideMenuManager::Type) override {}
    void Localize() override;
    void AddListeners() override;
    void ClearListeners() override;
    void AnimationFinished(bool showing) override;

    // The answer of the pro-tips request: the become-a-pro menu opens with it (none: failed).
    void ConfigProTips(const std::optional<ProTipsData>& data);
    // A confirm handler: unsubscribes itself and opens the terms and conditions.
    void OpenLegalBrowser();
    // Drops that handler and its back action from the confirm dialog.
    void PopUpUnsubscribe();
    // The version label: the version, and outside PRODUCTION the environment and the game's.
    void FeedEnvironmentInfo();

    Engine::Ref<SideMenuButton> _profileButton;
    Engine::Ref<SideMenuButton> _tipsButton;
    Engine::Ref<SideMenuButton> _storeButton;
    Engine::Ref<SideMenuButton> _accountButton;
    Engine::Ref<SideMenuButton> _helpButton;
    Engine::Ref<SideMenuButton> _settingsButton;
    Engine::Ref<SideMenuButton> _otherGamesButton;
    Engine::Ref<SideMenuButton> _supportButton;
    Engine::Ref<Engine::Text> _versionText;

    bool _isSwitchingHelp = false;
    bool _isSwitchingAccount = false;
    bool _isSwitchingSettings = false;
    bool _isSwitchingProTips = false;

private:
    void SwitchTo(bool& flag);
};

}  // namespace VEDErire
