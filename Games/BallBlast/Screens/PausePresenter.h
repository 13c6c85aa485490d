#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Games/BallBlast/Main.h"
#include "Games/Kits/Presenter/PausePopupView.h"

namespace VEDErire {
class GamePausePopUp;
}

namespace BallBlast {

class TimerData;

// The frame that holds the platform's shared pause popup.
using PauseView = Kits::Presenter::PausePopupView<Kit>;

// The shared pause popup with the game's texts, volumes, vibration switch and actions; the match's
// clocks stop while it is open.
class PausePresenter : public Presenter {
public:
    static constexpr float FIRST_MUSIC_VOLUME = 0.8f;
    static constexpr float FIRST_EFFECTS_VOLUME = 1.0f;

    Engine::Ref<VEDErire::GamePausePopUp> _pausePopup;

    void Start() override { Initialize(); }
    void Initialize();
    void OnActivated() override;
    void ChangedState(State state) override;
    void ConfigurePausePopUp();
    void ClickedResume();
    void ClickedHome();
    void ClickedTutorial();
    void OnSoundSliderChangedValue(float value);
    void OnEffectsSliderChangedValue(float value);
    void OnVibrationChangedState(bool on);
    bool GetStoredVibrationConfig() const;
    float GetStoredMusicVolume() const;
    float GetStoredSFXVolume() const;

    PauseView* View() const { return _view; }

    static Engine::Template PlaceholderTemplate();

private:
    Engine::Routine RefreshVibration();

    PauseView* _view = nullptr;
    TimerData* _timerData = nullptr;
    bool _hasClickedResume = false;
};

}  // namespace BallBlast
