#pragma once

#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/EventSystemHandlers.h"

namespace Engine {
class Animator;
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace Engine

namespace Bowling {

// The title screen: the logo plays, then "tap to start" blinks; the first tap fades to black and
// the game starts.
class HomeScreen : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    static constexpr float BLINK_SECONDS = 1.2f;
    static constexpr float BLINK_PAUSE = 0.4f;

    void Start() override;
    void FixedUpdate() override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    // The first tap only: "WELCOME" for the tutorial, the fade, then the game.
    void OnTapped();
    bool IsBlinking() const { return m_textBlinking; }
    bool IsHiding() const { return m_hiding; }

    Engine::Ref<Engine::Image> transitionScreen;
    // Optional: without one the text blinks from the first step.
    Engine::Ref<Engine::Animator> logoAnimation;
    Engine::Ref<Engine::CanvasGroup> tapToStartText;

private:
    Engine::Routine Blink();
    Engine::Routine Hide();

    bool m_hiding = false;
    bool m_textBlinking = false;
};

// The lane's oil, shown before the first ball.
class PresentationScreen : public Engine::Behaviour {
public:
    void Start() override;

    Engine::Ref<Engine::Text> oilLabel;
};

// "End the match?": confirming ends it through the state machine.
class ConfirmationMessagePopup : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnCancel();
    void OnConfirm();
    // Fades out, switches itself off and then runs the follow-up.
    void Hide(std::function<void()> then = {});

    Engine::Ref<Engine::CanvasGroup> group;
    Engine::Ref<Engine::Button> cancelButton;
    Engine::Ref<Engine::Button> confirmButton;
};

// The game's older pause screen, kept beside the platform's popup: follow camera, volumes, the
// rules.
class PauseScreen : public Engine::Behaviour {
public:
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void OnCameraButtonTapped();
    void OnSfxSliderChanged(float value);
    void OnExitButtonTapped();
    void OnCloseButtonTapped();
    void ShowTutorial();
    void Hide();
    bool IsShown() const { return m_showed; }

    Engine::Ref<Engine::GameObject> followCameraOnButton;
    Engine::Ref<Engine::GameObject> followCameraOffButton;
    Engine::Ref<Engine::Slider> m_sfxSlider;
    Engine::Ref<Engine::Slider> m_musicSlider;
    Engine::Ref<Engine::Button> tutorialButton;
    Engine::Ref<Engine::CanvasGroup> group;
    // Switches the throw input off while shown (false) and on again; set by the scene.
    std::function<void(bool)> m_inputManager;

private:
    void ShowCamera(bool on);
    bool m_showed = false;
};

}  // namespace Bowling
