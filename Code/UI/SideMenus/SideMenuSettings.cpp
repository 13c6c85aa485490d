/*
 * Lets the player switch sound and vibration options and choose the language. Init shows the
 * stored values, and AddListeners then sends each change to the data manager; app music is also
 * started or stopped at once. The language entry raises a flag and hides the menu, and
 * AnimationFinished opens LANGUAGE, whose own closing leads back to SETTINGS. A new language is
 * written into the player's data, sent off, and followed by a new login once the answer comes.
 */
#include "Code/UI/SideMenus/SideMenuSettings.h"

#include "Code/Core/AudioController.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvAudioController.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/SideMenuManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// Null at any step, whether no app or no audio controller, gives null, which the caller takes as
// nothing to play.
AudioController* LobbyAudio(ZUVManager* app) {
    if (!app) app = ZUVManager::Instance();
    return app ? app->audioManager.Get() : nullptr;
}

// Writes to the label inside a switch; a null switch or a switch without a label is skipped.
void Caption(SideMenuSwitch* entry, const std::string& text) {
    if (Engine::Text* label = entry ? entry->switchLabel.Get() : nullptr) label->SetText(text);
}

}  // namespace

void SideMenuSettings::Init() {
    LobbySideMenu::Init();
    // Without the data manager there are no stored values to show, so the switches keep the state
    // they were built with.
    if (!dataManager) return;
    // Forced: showing the stored values runs no handler.
    if (SideMenuSwitch* s = _appMusicSwitch.Get()) s->SetSwitchValue(dataManager->IsLocalAppMusicOn(), true);
    if (SideMenuSwitch* s = _gamesMusicSwitch.Get())
        s->SetSwitchValue(dataManager->IsLocalGamesMusicOn(), true);
    if (SideMenuSwitch* s = _soundsSwitch.Get()) s->SetSwitchValue(dataManager->IsLocalSoundsOn(), true);
    if (SideMenuSwitch* s = _vibrationSwitch.Get())
        s->SetSwitchValue(dataManager->IsLocalVibrationOn(), true);
}

void SideMenuSettings::Localize() {
    SetCaption(_titleText.Get(), Localized("#POP_LATERAL_MENU_SETTINGS_BUTTON_TEXT", true));
    SetCaption(_languageButton.Get(), Localized("#POP_LATERAL_MENU_LANGUAGE_BUTTON_TEXT", true));
    Caption(_appMusicSwitch.Get(), Localized("#POP_LATERAL_MENU_APP_MUSIC_BUTTON_TEXT", true));
    Caption(_gamesMusicSwitch.Get(), Localized("#POP_LATERAL_MENU_GAMES_MUSIC_BUTTON_TEXT", true));
    Caption(_soundsSwitch.Get(), Localized("#POP_LATERAL_MENU_SOUNDS_BUTTON_TEXT", true));
    Caption(_vibrationSwitch.Get(), Localized("#POP_LATERAL_MENU_VIBRATIONS_BUTTON_TEXT", false));
}

void SideMenuSettings::AddListeners() {
    SideMenu::AddListeners();
    Engine::Ref<SideMenuSettings> self(this);
    Bind(_languageButton.Get(), [self] {
        if (!self) return;
        // Raised before the hide, because AnimationFinished uses it to tell a move to LANGUAGE
        // from a plain way back to MAIN.
        self->_isSwitchingLanguage = true;
        if (self->sideMenuManager) self->sideMenuManager->HideView(false);
    });
    if (SideMenuSwitch* s = _appMusicSwitch.Get())
        s->onValueChanged = [self](bool on) {
            if (!self || !self->dataManager) return;
            // The choice is stored before the audio is looked up, so it is kept even when there is
            // no controller to act on it.
            self->dataManager->SetLocalAppMusic(on);
            if (AudioController* audio = LobbyAudio(self->zUVManager)) {
                if (on)
                    audio->PlayMusic(0, 3);
                else
                    audio->StopMusic();
            }
        };
    // The player may change this switch only if the app's settings allow it. Missing settings
    // count as not allowed, and the switch is then disabled instead of getting a handler.
    if (SideMenuSwitch* s = _gamesMusicSwitch.Get()) {
        ZUVManager* app = zUVManager ? zUVManager : ZUVManager::Instance();
        const SO_VedErireSettings* settings = app ? app->Settings() : nullptr;
        if (settings && settings->Value.GameMusicSetting())
            s->onValueChanged = [self](bool on) {
                if (self && self->dataManager) self->dataManager->SetLocalGamesMusic(on);
            };
        else
            s->DisableSwitch();
    }
    if (SideMenuSwitch* s = _soundsSwitch.Get())
        s->onValueChanged = [self](bool on) {
            if (self && self->dataManager) self->dataManager->SetLocalSounds(on);
        };
    if (SideMenuSwitch* s = _vibrationSwitch.Get())
        s->onValueChanged = [self](bool on) {
            if (self && self->dataManager) self->dataManager->SetLocalVibration(on);
        };
}

void SideMenuSettings::ClearListeners() {
    // The switches are released through DisableSwitch, the buttons through Unbind. AddListeners
    // assigns the switch handlers afresh.
    SideMenu::ClearListeners();
    for (SideMenuSwitch* s :
         {_appMusicSwitch.Get(), _gamesMusicSwitch.Get(), _soundsSwitch.Get(), _vibrationSwitch.Get()})
        if (s) s->DisableSwitch();
    Unbind(_languageButton.Get());
}

void SideMenuSettings::AnimationFinished(bool showing) {
    SideMenu::AnimationFinished(showing);
    // The end of a show changes nothing. Only the end of a hide opens another menu, and the flag
    // is lowered before that so the next hide leads to MAIN again.
    if (showing || !sideMenuManager) return;
    if (_isSwitchingLanguage) {
        _isSwitchingLanguage = false;
        sideMenuManager->OpenSideMenu(SideMenuManager::Type::LANGUAGE, false);
        return;
    }
    sideMenuManager->OpenSideMenu(SideMenuManager::Type::MAIN, false);
}

void SideMenuLanguage::Init() {
    LobbySideMenu::Init();
    LocalizationManager* texts = localizationManager;
    // The localization manager's code is preferred, and the menu's own playerLanguage is used when
    // there is no manager.
    ShowTick(texts ? texts->GetPlayerLanguageCode() : playerLanguage);
}

void SideMenuLanguage::Localize() {
    SetCaption(_languageTitle.Get(), Localized("#POP_LATERAL_MENU_LANGUAGE_BUTTON_TEXT", true));
    SetCaption(_spanishText.Get(), Localized("#SPANISH", true));
    SetCaption(_englishText.Get(), Localized("#ENGLISH", true));
    SetCaption(_frenchText.Get(), Localized("#FRENCH", true));
}

void SideMenuLanguage::AddListeners() {
    SideMenu::AddListeners();
    Engine::Ref<SideMenuLanguage> self(this);
    // These codes must match the ones ShowTick compares with, or a tap would select a language
    // without ticking it.
    const std::pair<Engine::Button*, const char*> entries[] = {
        {_spanishButton.Get(), "es"}, {_englishButton.Get(), "en"}, {_frenchButton.Get(), "fr"}};
    for (const auto& [button, code] : entries) {
        if (!button) continue;
        // Cleared before adding, so that calling AddListeners twice still leaves one handler and a
        // tap selects the language once.
        button->onClick.Clear();
        // The code is copied into a string owned by the handler. The named capture is needed too:
        // before C++20 a lambda cannot capture a structured binding directly.
        button->onClick.Add([self, iso = std::string(code)] {
            if (self) self->SelectLanguage(iso);
        });
    }
}

void SideMenuLanguage::ClearListeners() {
    SideMenu::ClearListeners();
    for (Engine::Button* button : {_spanishButton.Get(), _englishButton.Get(), _frenchButton.Get()})
        if (button) button->onClick.Clear();
}

void SideMenuLanguage::AnimationFinished(bool showing) {
    SideMenu::AnimationFinished(showing);
    if (!showing && sideMenuManager) sideMenuManager->OpenSideMenu(SideMenuManager::Type::SETTINGS, false);
}

// The codes differ, so at most one tick is on: "en" turns on the English one and turns off the
// other two, and an unknown code such as "de" leaves none.
void SideMenuLanguage::ShowTick(const std::string& iso) {
    if (Engine::GameObject* tick = _spanishSelected.Get()) tick->SetActive(iso == "es");
    if (Engine::GameObject* tick = _englishSelected.Get()) tick->SetActive(iso == "en");
    if (Engine::GameObject* tick = _frenchSelected.Get()) tick->SetActive(iso == "fr");
}

void SideMenuLanguage::SelectLanguage(const std::string& iso) {
    _languageSelected = iso;
    // The tick moves at once, before the data is changed or any answer has come.
    ShowTick(iso);
    if (!dataManager) return;
    PlayerData& player = dataManager->GetPlayerData();
    // Choosing the language already in the player's data ends here, with no request and no new
    // login.
    if (player.language == iso) return;
    // player refers to the data the manager holds, so the change is made on a copy and handed over
    // through SetPlayerData. UpdatePlayerData takes no data of its own, hence it comes second.
    PlayerData changed = player;
    changed.language = iso;
    dataManager->SetPlayerData(changed, false);
    Engine::Ref<SideMenuLanguage> self(this);
    dataManager->UpdatePlayerData(true, [self](bool success) {
        if (self) self->UpdateLanguage(success);
    });
}

// Whatever the answer: the lobby is rebuilt in the language now kept.
void SideMenuLanguage::UpdateLanguage(bool) {
    // Signing in again may let go of this menu's references: the managers are kept here first.
    UIManager* ui = uiManager;
    SideMenuManager* menus = sideMenuManager;
    PopsManager* pops = popupsManager;
    // layoutManager is a member without a local copy, so this step has to come before ReLogin.
    // After that call only the three locals are used.
    if (layoutManager)
        if (LayoutBackground* background = layoutManager->GetLayoutBackground())
            background->OnSafeAreaHideTop();
    if (ui) ui->ReLogin();
    if (menus) menus->HideView(true);
    if (pops) {
        pops->ForceClose(false);
        pops->GoBack();
    }
}

}  // namespace VEDErire
