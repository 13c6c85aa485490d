#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/Motion/Tween.h"

namespace Engine {
class Canvas;
class Text;
}  // namespace Engine

namespace Bubble {

// The floating score over a popped, fallen or missed bubble: the number over an outline copy of
// it, red for nothing or a loss, yellow for a gain. It grows, fades and hides itself.
class ScoreView : public Engine::Behaviour {
public:
    static constexpr float WAIT_BEFORE_SHOW = 0.2f;
    static constexpr float WAIT_BEFORE_HIDE = 0.3f;
    static constexpr float END_SCALE = 1.5f;

    float fadeDuration = 0.4f;
    Engine::Ref<Engine::Text> scoreText;
    Engine::Ref<Engine::Text> scoreTextBorder;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Color redColor{0.85f, 0.1f, 0.1f, 1};
    Engine::Color yellowColor{1, 0.8f, 0.1f, 1};

    void Initialize(int score);
    void AnimateScore();

    void OnEnable() override;
    void OnDisable() override;

    static Engine::Template PlaceholderTemplate();

private:
    void SetTextsAlpha(float alpha);

    Engine::Sequence _animation;
};

}  // namespace Bubble
