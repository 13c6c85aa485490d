#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Pool {

// The stored sound switch on a labelled button: "Sound On" in white, "Sound Off" in its colour.
// It flips each time its object becomes active.
class PESoundButton : public Engine::Behaviour {
public:
    Engine::Color color{0.6f, 0.6f, 0.6f, 1};
    Engine::Ref<Engine::Text> _text;

    void Awake() override;
    void OnEnable() override;
    bool enable() const { return _enable; }
    void SetEnable(bool on);
    // The handler the panel's sound button shares.
    void Flip() { SetEnable(!_enable); }

private:
    bool _enable = true;
};

// A button that clicks when pressed.
class PEButtonTap : public Engine::Behaviour {
public:
    void Start() override;
    void Click();
};

// The game's own pause panel: on/off switches for music, sound, crowd, vibration and aim guides,
// each showing its picture.
class PauseManager : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> musicButton, soundButton, crowdButton, vibrateButton, aimGuidesButton;
    // The pictures' colours standing for on and off.
    Engine::Color toggleOn{0.2f, 0.75f, 0.3f, 1};
    Engine::Color toggleOff{0.45f, 0.45f, 0.45f, 1};
    Engine::Ref<PESoundButton> soundSwitch;

    void OnEnable() override;
    void MusicButton();
    void SoundButton();
    void VibrateButton();
    void AimGuidesButton();
    void CrowdButton();
    void TerminarAhora() {}
    void SacarTutorial() {}

private:
    void Show(Engine::Image* picture, bool on) const;
};

}  // namespace Pool
