#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Games/Bubble/Main.h"
#include "Games/Kits/Presenter/PausePopupView.h"

namespace VEDErire {
class GamePausePopUp;
}

namespace Bubble {

class TimerData;

// The frame that holds the platform's shared pause popup.
using PauseView = Kits::Presenter::PausePopupView<Kit>;

// Opens the shared pause popup with the game's texts, volumes and actions, and stops the match
// clocks while it is open.
class PausePresenter : public Presenter {
public:
    Engine::Ref<VEDErire::GamePausePopUp> _pausePopup;

    void Start() override;
    void ChangedState(State state) override;
    void ConfigurePausePopUp();
    void ClickedHome();
    void ClickedResume();
    void ClickedTutorial();
    void OnSoundSliderChangedValue(float value);
    void OnEffectsSliderChangedValue(float value);
    float GetStoredMusicVolume() const;
    float GetStoredSFXVolume() const;

    PauseView* View() const { return _view; }

    static Engine::Template PlaceholderTemplate();

private:
    PauseView* _view = nullptr;
    TimerData* _timerData = nullptr;
};

}  // namespace Bubble
