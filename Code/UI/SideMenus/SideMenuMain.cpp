/*
 * Drives the menu that leads to the other side menus. Some taps act at once, such as opening the
 * profile or the store, while others only raise a flag through SwitchTo and slide the menu out.
 * When the slide ends, AnimationFinished reads the flags and opens the sub-menu asked for, so they
 * carry the choice from the tap to the end of the animation. Pro tips take one more step: their
 * data is requested first, and the answer reaches ConfigProTips, which opens the menu.
 */
#include "Code/UI/SideMenus/SideMenuMain.h"

#include <algorithm>
#include <cctype>

#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/SideMenuManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Popups/ConfirmPopup.h"
#include "Code/UI/SideMenus/SideMenuProTips.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void SideMenuMain::Init() {
    LobbySideMenu::Init();
    // The label holds plain text built at this moment, so a later change of game shows only after
    // FeedEnvironmentInfo runs again.
    FeedEnvironmentInfo();
}

void SideMenuMain::Localize() {
    SetCaption(_profileButton.Get(), Localized("#PROFILE", true));
    SetCaption(_tipsButton.Get(), Localized("#BECOME_A_PRO", true));
    SetCaption(_storeButton.Get(), Localized("#STORE", true));
    SetCaption(_accountButton.Get(), Localized("#ACCOUNT", false));
    SetCaption(_helpButton.Get(), Localized("#HELP", true));
    SetCaption(_settingsButton.Get(), Localized("#POP_LATERAL_MENU_SETTINGS_BUTTON_TEXT", true));
    SetCaption(_otherGamesButton.Get(), Localized("#OTHER_GAMES", true));
    SetCaption(_supportButton.Get(), Localized("#SUPPORT", true));
}

void SideMenuMain::AddListeners() {
    SideMenu::AddListeners();
    Engine::Ref<SideMenuMain> self(this);
    Bind(_profileButton.Get(), [self] {
        // The handlers hold a Ref and test it before use, because a tap handler may outlive the
        // menu.
        if (!self) return;
        if (self->viewsManager && self->dataManager)
            self->viewsManager->OpenUserProfile(self->dataManager->GetPlayerId(), false, nullptr, true);
        // Tested a second time, since opening the profile may already have let go of this menu.
        if (self) self->Close();
    });
    Bind(_tipsButton.Get(), [self] {
        if (self) self->SwitchTo(self->_isSwitchingProTips);
    });
    Bind(_storeButton.Get(), [self] {
        if (!self) return;
        if (self->viewsManager) self->viewsManager->OpenView(ViewTypes::PRIZES, true, true);
        // Set after OpenView returns, so code that runs inside that call still sees the earlier
        // value.
        if (self->dataManager) self->dataManager->ComeFromSideMenu = true;
        self->Close();
    });
    Bind(_accountButton.Get(), [self] {
        if (self) self->SwitchTo(self->_isSwitchingAccount);
    });
    Bind(_helpButton.Get(), [self] {
        if (self) self->SwitchTo(self->_isSwitchingHelp);
    });
    Bind(_settingsButton.Get(), [self] {
        if (self) self->SwitchTo(self->_isSwitchingSettings);
    });
    Bind(_otherGamesButton.Get(), [self] {
        if (!self) return;
        if (self->dataManager) self->dataManager->logged = false;
        self->Close();
        // The exit event comes last, when logged is already false and Close has been called, so
        // its listeners find both done.
        ZuvEvents::ZuvExit();
    });
    Bind(_supportButton.Get(), [self] {
        if (self && self->popupsManager)
            self->popupsManager->OpenPopup(PopupTypes::SUPPORT_MESSAGE, true, true);
    });
    // In a multi-game build the tips are a game's: shown only while one is selected.
    if (zUVManager && zUVManager->IsMultiGames())
        Show(_tipsButton.Get(), dataManager && dataManager->IsGameSelected());
}

void SideMenuMain::ClearListeners() {
    SideMenu::ClearListeners();
    for (SideMenuButton* entry :
         {_profileButton.Get(), _tipsButton.Get(), _storeButton.Get(), _accountButton.Get(),
          _helpButton.Get(), _settingsButton.Get(), _otherGamesButton.Get(), _supportButton.Get()})
        Unbind(entry);
}

// The argument is one of the _isSwitching members itself, not a copy. It is raised before HideView
// so that AnimationFinished finds it even if the hide ends within the call.
void SideMenuMain::SwitchTo(bool& flag) {
    flag = true;
    if (sideMenuManager) sideMenuManager->HideView(false);
}

// A raised flag is looked at before showing, and one call serves one flag. A tap on help, for
// example, raises _isSwitchingHelp and hides the menu; this method then lowers the flag and opens
// HELP. Account, settings and help lower their flag before opening, so a further call does not
// open the same menu again.
void SideMenuMain::AnimationFinished(bool showing) {
    SideMenu::AnimationFinished(showing);
    if (!sideMenuManager) return;
    if (_isSwitchingAccount) {
        _isSwitchingAccount = false;
        sideMenuManager->OpenSideMenu(SideMenuManager::Type::ACCOUNT, false);
    } else if (_isSwitchingSettings) {
        _isSwitchingSettings = false;
        sideMenuManager->OpenSideMenu(SideMenuManager::Type::SETTINGS, false);
    } else if (_isSwitchingHelp) {
        _isSwitchingHelp = false;
        sideMenuManager->OpenSideMenu(SideMenuManager::Type::HELP, false);
    } else if (_isSwitchingProTips) {
        // This flag stays up until ConfigProTips lowers it, that is, until the answer arrives.
        // Without a dataManager there is nothing to wait for, and the menu opens with no data.
        Engine::Ref<SideMenuMain> self(this);
        if (dataManager)
            dataManager->GetProTipsData([self](const std::optional<ProTipsData>& data) {
                if (self) self->ConfigProTips(data);
            });
        else
            ConfigProTips(std::nullopt);
    } else if (!showing) {
        // Its own back button: no menu follows, so the close layer and the dimmer go too, or
        // they would cover the lobby with nothing left to close.
        sideMenuManager->ReleaseCloseLayer();
    }
}

void SideMenuMain::ConfigProTips(const std::optional<ProTipsData>& data) {
    _isSwitchingProTips = false;
    if (!sideMenuManager) return;
    // The menu is opened before it is fetched, and the data is passed on only if the cast finds a
    // SideMenuProTips.
    sideMenuManager->OpenSideMenu(SideMenuManager::Type::PROTIPS, false);
    if (auto* tips =
            dynamic_cast<SideMenuProTips*>(sideMenuManager->GetSideMenu(SideMenuManager::Type::PROTIPS)))
        tips->ConfigProTips(data);
}

void SideMenuMain::OpenLegalBrowser() {
    PopUpUnsubscribe();
    // The menu's own manager is preferred, and the global instance serves when that pointer is
    // null.
    if (ZUVManager* app = zUVManager ? zUVManager : ZUVManager::Instance()) app->GoToc();
}

void SideMenuMain::PopUpUnsubscribe() {
    // Does nothing unless the current popup is a ConfirmPopup. Clear empties the back event as a
    // whole, not one handler in it.
    if (auto* confirm = dynamic_cast<ConfirmPopup*>(popupsManager ? popupsManager->Current() : nullptr))
        confirm->backEvent.Clear();
}

// Builds the label piece by piece. With version 2.1, an environment named DEV, scene "ludo" and
// game version 1.4 it reads "2.1-DEV - LUDO: 1.4"; in PRODUCTION it is just "2.1". With no current
// game the text stops after the environment.
void SideMenuMain::FeedEnvironmentInfo() {
    Engine::Text* label = _versionText.Get();
    if (!label) return;
    ZUVManager* app = zUVManager ? zUVManager : ZUVManager::Instance();
    std::string text = app ? app->ZUV_VERSION : std::string();
    const SO_VedErireSettings* settings = app ? app->Settings() : nullptr;
    // Missing settings count as PRODUCTION, so the label then shows no environment.
    const ENVIRONMENT environment = settings ? settings->Value.Environment : ENVIRONMENT::PRODUCTION;
    if (environment != ENVIRONMENT::PRODUCTION) {
        text += std::string("-") + EnvironmentName(environment);
        if (const GameConfig* game = dataManager ? dataManager->CurrentGameConfig() : nullptr) {
            std::string scene = game->Scene;
            // Works on a local copy, so the game's configuration keeps its spelling. The parameter
            // is an unsigned char because toupper is undefined for negative values other than EOF.
            std::transform(scene.begin(), scene.end(), scene.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            text += " - " + scene + ": " + game->GameVersion;
        }
    }
    label->SetText(text);
}

}  // namespace VEDErire
