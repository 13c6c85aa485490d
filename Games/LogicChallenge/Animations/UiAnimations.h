#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Tween.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystemHandlers.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Sprite.h"

namespace Logic {

// A tween of the elapsed seconds, 0 to `seconds`, handed to `step` at every frame; `unscaled`
// runs it on real time so that a paused game still plays it.
Engine::Tween ElapsedTween(const Engine::Object* target, float seconds, bool unscaled,
                           std::function<void(float elapsed)> step);

void SetUniformScale(Engine::Transform* transform, float scale);

// Press feedback: down shrinks the element, up bounces it back to full size on real time.
class BounceOnClickAnimation : public Engine::Behaviour,
                               public Engine::IPointerDownHandler,
                               public Engine::IPointerUpHandler {
public:
    float _scaleDownOnClick = 0.9f;
    float _clickBounceBackSeconds = 0.2f;

    void OnEnable() override;
    void OnDestroy() override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void BounceOnClick();
};

// How a button or label comes in when it is shown.
class ButtonAnimations : public Engine::Behaviour {
public:
    enum class AnimationType { PlayButton = 0, FadeIn = 1, ScaleIn = 2, ScaleInBounce = 3 };

    AnimationType _animationType = AnimationType::ScaleInBounce;
    float _fadeInSeconds = 0.3f;
    float _scaleInSeconds = 0.4f;
    float _startScalePercent = 0.5f;

    void OnEnable() override;
    void OnDestroy() override;

private:
    void FadeIn();
    void ScaleIn();
    void ScaleInBounce();

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

// Clouds drifting across: each moves from its start mark to its end mark in its own seconds, then
// starts again from its restart mark, for as long as the component stays active.
class CloudsAnimation : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::Transform>> _cloudTransforms;
    std::vector<Engine::Ref<Engine::Transform>> _startTransforms;
    std::vector<Engine::Ref<Engine::Transform>> _endTransforms;
    std::vector<Engine::Ref<Engine::Transform>> _startAfterResetTransforms;
    std::vector<float> _speeds;

    void OnEnable() override;
    void OnDestroy() override;

private:
    void Pass(std::size_t cloud, const Engine::Transform* from);
};

// One number of the start countdown: grows in, rests, then swells and fades out on real time.
class CountdownAnimation : public Engine::Behaviour {
public:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    float _numberScaleInSeconds = 0.25f;
    float _stayBeforeFadeoutSeconds = 0.35f;
    float _fadeOutSeconds = 0.3f;

    void Awake() override;
    void OnDestroy() override;
    void PlayNumberAnimation();
    bool Playing() const;

private:
    void SetOpacity(float alpha);
};

// The game-over panel's entrance, on real time: the panel bounces in, its parts grow and fade in
// one after the other, and last the submit button, which can be pressed only then.
class GameOverAnimation : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> _resultsPanel;
    std::vector<Engine::Ref<Engine::Transform>> _scaleInTransforms;
    std::vector<Engine::Ref<Engine::CanvasGroup>> _fadeInCanvas;
    Engine::Ref<Engine::Button> _submitButton;
    Engine::Ref<Engine::CanvasGroup> _submitCanvas;
    float _bounceElasticity = 1.5f;
    float _scaleInPanelSeconds = 0.4f;
    float _insdeElementsAnimationSeconds = 0.2f;

    void OnDestroy() override;
    void PlayAnimation();
    bool Playing() const;
};

// A panel that bounces in on real time when enabled and fades out before it is hidden.
class PanelScaleInFadeOut : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> _panel;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    bool _scaleIn = true;
    bool _fadeOut = true;
    float _bounceElasticity = 1.2f;
    float _scaleInSeconds = 0.3f;
    float _fadeOutSeconds = 0.2f;

    void OnDestroy() override;
    void EnablePanel(bool enable);
    bool Animating() const;

private:
    Engine::Transform* Panel();
    void SetOpacity(float alpha);
};

// The title's entrance: the word and the character move in, then the two labels grow into place.
class TitleAnimation : public Engine::Behaviour {
public:
    Engine::Ref<Engine::CanvasGroup> _withShadowPanel;
    Engine::Ref<Engine::CanvasGroup> _withPanel;
    Engine::Ref<Engine::Transform> _logicTransform, _logicStart, _logicEnd;
    Engine::Ref<Engine::Transform> _characterTransform, _characterStart, _characterEnd;
    Engine::Ref<Engine::Transform> _withShadowTransform;
    Engine::Ref<Engine::Transform> _withTransform;
    float _speed = 0.6f;

    void OnEnable() override;
    void OnDestroy() override;
};

// The mascot's look for each mini-game.
enum class CharacterType { PinkDino = 0, PurpleDino = 1, GreenDino = 2, OrangeDino = 3, YellowDino = 4, BlueDino = 5 };

struct CharacterSprite {
    CharacterType Type = CharacterType::PinkDino;
    Engine::Sprite Tail, Body, Head, EyeLids;
    bool UseEars = false;
};

class CharacterAnimation : public Engine::Behaviour {
public:
    std::vector<CharacterSprite> _characterSprites;
    Engine::Ref<Engine::Image> _tail, _body, _head, _eyeLids;
    Engine::Ref<Engine::GameObject> _ears;

    void ChangeCharacter(CharacterType type);
};

// Keeps a list's rectangle below a height the layout cannot handle.
class ScrollSolver : public Engine::Behaviour {
public:
    static constexpr float MAX_HEIGHT = 1000000;

    void Update() override;
};

}  // namespace Logic
