#pragma once

#include <string>

#include "Code/UI/SideMenus/SideMenuWidgets.h"

namespace Engine {
class Image;
}

namespace VEDErire {

// The settings menu: music, games music, sounds and vibrations, and the way to the languages.
class SideMenuSettings : public LobbySideMenu {
public:
    void Init() override;
    void Localize() override;
    void AddListeners() override;
    void ClearListeners() override;
    void AnimationFinished(bool showing) override;

    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<SideMenuButton> _languageButton;
    Engine::Ref<SideMenuSwitch> _appMusicSwitch;
    Engine::Ref<SideMenuSwitch> _gamesMusicSwitch;
    Engine::Ref<SideMenuSwitch> _soundsSwitch;
    Engine::Ref<SideMenuSwitch> _vibrationSwitch;
    bool _isSwitchingLanguage = false;
};

// The language menu: Spanish, English or French; a change goes to the server and the lobby is
// signed in again in the new language.
class SideMenuLanguage : public LobbySideMenu {
public:
    void Init() override;
    void Localize() override;
    void AddListeners() override;
    void ClearListeners() override;
    void AnimationFinished(bool showing) override;

    // What a tap on the language of that code does.
    void SelectLanguage(const std::string& iso);

    Engine::Ref<Engine::Text> _languageTitle;
    Engine::Ref<Engine::Text> _spanishText;
    Engine::Ref<Engine::Text> _englishText;
    Engine::Ref<Engine::Text> _frenchText;
    Engine::Ref<Engine::Button> _spanishButton;
    Engine::Ref<Engine::Button> _englishButton;
    Engine::Ref<Engine::Button> _frenchButton;
    Engine::Ref<Engine::GameObject> _spanishSelected;
    Engine::Ref<Engine::GameObject> _englishSelected;
    Engine::Ref<Engine::GameObject> _frenchSelected;
    std::string _languageSelected;

private:
    void ShowTick(const std::string& iso);
    void UpdateLanguage(bool success);
};

}  // namespace VEDErire
