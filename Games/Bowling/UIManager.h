#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace VEDErire {
class GamePausePopUp;
}

namespace Bowling {

class ConfirmationMessagePopup;
class PointsBar;

// The game's own interface around the lane: owns the HUD with its score bar, pin status and pause
// button, and switches the home, presentation, replay, pause and results screens.
class UIManager : public Engine::Behaviour {
public:
    static constexpr const char* FOLLOW_CAMERA_KEY = "zUvTZW_follow_camera";
    static constexpr const char* MUSIC_VOLUME_KEY = "zUvTZW_music_volume";
    static constexpr const char* SOUND_VOLUME_KEY = "zUvTZW_sound_volume";
    static constexpr float PLAY_PLANE_DISTANCE = 0.35f;
    static constexpr float RESULTS_PLANE_DISTANCE = 0.55f;
    static constexpr float FADE_SECONDS = 0.4f;

    void Awake() override;
    void OnEnable() override;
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

    // "#GAMEPLAY_OIL" with the oil in percent: "Oil: 40 % ".
    static std::string OilText(float oil);
    // The click of every button of the game's screens.
    static void PlayClick();

    // The screens the game manager switches directly.
    Engine::Ref<Engine::GameObject> presentationScreen;
    Engine::Ref<Engine::GameObject> replayScreen;
    Engine::Ref<Engine::GameObject> resultsMenu;

    Engine::Ref<Engine::CanvasGroup> gameplayUI;
    Engine::Ref<VEDErire::GamePausePopUp> pauseMenu;
    Engine::Ref<Engine::Image> transitionScreen;
    Engine::Ref<Engine::CanvasGroup> startTextForFirstLaunch;
    Engine::Ref<Engine::GameObject> hidePointsBarButton;
    Engine::Ref<Engine::GameObject> showPointsBarButton;
    Engine::Ref<PointsBar> m_topPointsBar;
    // Pin n at index n - 1; children 1 and 2 show while it stands.
    std::array<Engine::Ref<Engine::GameObject>, 10> m_pinsStatus;
    Engine::Ref<Engine::Text> m_oildLabel;
    Engine::Ref<Engine::Text> m_hideLabel;
    Engine::Ref<Engine::GameObject> m_pauseButton;
    Engine::Ref<Engine::GameObject> m_hidePinsStatusButton;
    Engine::Ref<Engine::Canvas> _canvas;
    float tempYPosition = 0;
    Engine::Ref<ConfirmationMessagePopup> exitConfirmation;
    // The HUD's clock display, handed to the match clock when the clock has none.
    Engine::Ref<Engine::Text> clockLabel;
    // The throw's on-lane controls, hidden until the HUD first appears (scene data).
    std::vector<Engine::Ref<Engine::GameObject>> laneControls;
    // Blends the lane camera to the pins' view (true) or back to the throw's; set by the scene.
    std::function<void(bool)> pinsStatusCamera;

private:
    void SetCanvasPlaneDistance(float distance);
    void OpenResults();
    Engine::Routine FirstAppearance();
    void SlideBar(bool show);
};

// The game's interface object (with its UIManager) and the home screen, built under a parent.
Engine::GameObject* BuildBowlingUI(Engine::Transform* parent);
Engine::GameObject* BuildBowlingHome(Engine::Transform* parent);

}  // namespace Bowling
