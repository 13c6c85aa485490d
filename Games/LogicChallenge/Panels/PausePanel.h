#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
class GamePausePopUp;
}  // namespace VEDErire

namespace Kits {
class GameLocalizationManager;
}  // namespace Kits

namespace Logic {

class PanelScaleInFadeOut;

// The platform's pause popup, filled and wired for this game: the two volumes (decibels), resume,
// and ending the match at once.
class PausePanel : public Engine::Behaviour {
public:
    static constexpr float MIN_VOLUME = -40.0f;
    static constexpr float MAX_VOLUME = 20.0f;

    Engine::Ref<VEDErire::GamePausePopUp> _pausePopup;
    Engine::Ref<PanelScaleInFadeOut> _panelAnimations;

    void Start() override;
    void ConfigurePausePopUp(bool enable);
    void Hide();
    void Btn_OnResumeButtonClick();
    void Btn_OnHomeButtonClick();
    void UpdateMusic(float value);
    void UpdateSound(float value);
    void InitializeSoundConfiguration();

private:
    Kits::GameLocalizationManager* _gameLocalizationManager = nullptr;
};

// The sound settings of the title menu: the same two volumes over a narrower range.
class SettingsPanel : public Engine::Behaviour {
public:
    static constexpr float MIN_VOLUME = -20.0f;
    static constexpr float MAX_VOLUME = 20.0f;

    Engine::Ref<PanelScaleInFadeOut> _panelAnimations;
    Engine::Ref<Engine::Text> _settingsMenuTitle;
    Engine::Ref<Engine::Slider> _musicVolumeSlider;
    Engine::Ref<Engine::Slider> _soundVolumeSlider;

    void Start() override;
    void EnablePanel(bool enable);
    void UpdateMusic(float value);
    void UpdateSound(float value);
};

// The volumes as both panels change them: kept in the game's preferences until the next save and
// handed to the audio at once.
void ChangeMusicVolume(float value);
void ChangeSoundVolume(float value);

// The pause popup over a parent, hidden until the game is paused.
PausePanel* BuildPausePanel(Engine::Transform* parent);
// The settings panel over a parent, hidden until opened.
SettingsPanel* BuildSettingsPanel(Engine::Transform* parent);

}  // namespace Logic
