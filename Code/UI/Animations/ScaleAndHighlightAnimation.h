#pragma once

#include <string>

#include "Code/UI/Animations/BaseAnimation.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Image;
}

namespace VEDErire {

// A pulse: after a pause the element scales up while a highlight over it brightens, then both go
// back. The highlight keeps its own colour; only its opacity moves.
class ScaleAndHighlightAnimation : public BaseAnimation {
public:
    // True: a run asked for while the scale-up half is still going is ignored.
    bool _waitFinish = false;
    float _timeBetweenRepeat = 1;
    float _animationGoTime = 0.5f;
    float _animationBackTime = 0.5f;
    Engine::Ease _easeForScaleGo = Engine::Ease::InQuart;
    Engine::Ease _easeForScaleBack = Engine::Ease::OutBounce;
    Engine::Vector2 _initialScale{1, 1};
    Engine::Vector2 _endScale{1, 1};
    Engine::Ease _easeForHighlightGo = Engine::Ease::InQuart;
    Engine::Ease _easeForHighlightBack = Engine::Ease::OutExpo;
    Engine::Ref<Engine::Image> _highlightImage;
    float _initialHighlightAlpha = 0;
    float _endHighlightAlpha = 0.5f;

    // Remembers the highlight's colour.
    void OnCreate() override;
    void ExecuteAnimation(bool stopPreviousAnimation = true) override;
    void StopAnimation() override;
    // Back to scale 1 and the highlight's own colour.
    void Reset();

    bool IsRunning() const { return _running; }
    std::string HighlightSequenceName() const { return _animationName + "Sequence_HighLight"; }
    std::string ScaleSequenceName() const { return _animationName + "Sequence_Scale"; }

protected:
    const char* FullTypeName() const override { return "VEDErire::ScaleAndHighlightAnimation"; }

private:
    Engine::Color _highlightColor = Engine::Color::White();
    bool _running = false;
};

}  // namespace VEDErire
