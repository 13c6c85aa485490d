#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Bowling {

// The game's own interface around the lane: owns the HUD with its score bar, pin status and pause
// button, and switches the home, presentation, replay, pause and results screens.
class UIManager : public Engine::Behaviour {
public:
    void Awake() override;
    void Start() override;

    void ConfigurePausePopUp();
    void OnPauseButtonPressed();
    void OnHidePopupButtonTapped();
    void OnExitButtonTapped();
    void HidePauseMenu();
    void OnCameraButtonTapped(bool on);
    void OnMusicSliderChangedValue(float value);
    void OnSoundSliderChangedValue(float value);
    void ShowResultsScreenAndHidePause();
    void SetGameplayUIVisible(bool visible, bool animated);
    // After every ball and before every ball: score bar, oil and hide labels, pin status.
    void UpdateUI();
    void UpdatePins();
    void ShowPresentation();
    void ShowUIForFirstTime();
    void ShowReplayScreen();
    void HideReplayScreen();
    void SetPauseButtonVisible(bool visible);
    void OnPinsStatusButtonTapped();
    void SetShowPinsStatusCamera(bool show);
    void OnHidePinsStatusTapped();
    void showPointsBar();
    void hidePointsBar();
    bool IsFollowCameraActive() const;
    float GetInitialStoredMusicVolume() const;
    float GetStoredSFXVolume() const;
    float GetStoredMusicVolume() const;

    // The screens the game manager switches directly.
    Engine::Ref<Engine::GameObject> presentationScreen;
    Engine::Ref<Engine::GameObject> replayScreen;
    Engine::Ref<Engine::GameObject> resultsMenu;
};

// The game's interface object (with its UIManager) and the home screen, built under a parent.
Engine::GameObject* BuildBowlingUI(Engine::Transform* parent);
Engine::GameObject* BuildBowlingHome(Engine::Transform* parent);

}  // namespace Bowling
