#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class Animation;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Sumtor {

// The fades and moves of the tutorial's widgets: from t = 0.01, grown by the frame time, the look
// at t / time clamped to [0, 1] until t reaches the time.
float FadeShare(float t, float time);
Engine::Color BlendColor(Engine::Color from, Engine::Color to, float share);

// A tinted image of the scripted tutorial (the text panel, the dimming background) that fades
// between its hidden and its shown colour.
class NewTutorialPanel : public Engine::Behaviour {
public:
    float _fadeInOutTime = 0.4f;
    Engine::Color _panelInitColor{0, 0, 0, 0};
    Engine::Color _panelFinalColor{0, 0, 0, 0.7f};
    Engine::Ref<Engine::Image> _image;

    void Start() override;
    Engine::Routine FadeIn();
    Engine::Routine FadeOut();
    void DisablePanel();

private:
    Engine::Routine Fade(Engine::Color from, Engine::Color to);
    void SetLook(Engine::Color color);
};

// The tutorial's text: set at once, shown and hidden by fading its alpha group.
class NewTutorialText : public Engine::Behaviour {
public:
    float _fadeInOutTime = 0.4f;
    Engine::Ref<Engine::CanvasGroup> _myCanvas;
    Engine::Ref<Engine::Text> _text;

    void Start() override;
    void ChangeText(const std::string& text);
    Engine::Routine FadeIn();
    Engine::Routine FadeOut();
    void DisableText();
    float Alpha() const;

private:
    Engine::Routine Fade(float from, float to);
};

// The pointing hand: fades, moves between the markers and plays its tap.
class NewTutorialHand : public Engine::Behaviour {
public:
    float _fadeInOutTime = 0.4f;
    Engine::Color _panelInitColor{1, 1, 1, 0};
    Engine::Color _panelFinalColor{1, 1, 1, 1};
    Engine::Ref<Engine::Animation> _myAnim;
    Engine::Ref<Engine::Image> _myHand;
    Engine::Ref<Engine::GameObject> _blurPoint;
    // Its word, which fades with it.
    Engine::Ref<Engine::Text> _label;
    // Where it waits at start: the column-1 marker.
    Engine::Ref<Engine::Transform> _startMarker;

    static constexpr const char* TAP_CLIP = "HandTap";

    Engine::Animation* MyAnim() const;
    void Start() override;
    Engine::Routine FadeIn();
    Engine::Routine FadeOut();
    Engine::Routine MoveTo(Engine::Vector3 from, Engine::Vector3 to, float time);
    void SetHandPosition(Engine::Vector3 position);
    void DisableHand();
    // The tap's animation; the times it was played.
    void PlayTap();
    int TapsPlayed() const { return m_taps; }

private:
    Engine::Routine Fade(Engine::Color from, Engine::Color to);
    void SetLook(Engine::Color color);
    int m_taps = 0;
};

}  // namespace Sumtor
